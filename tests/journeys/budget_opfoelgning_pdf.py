"""The follow-ups of Østergård (10001) as DEMO, printed by keyboard on a display without a printer queue: "Udskriv"
of the printout order of "Budgetopfølgning" and of "Økonomiopfølgning", whole on the 1280x800 screen, says there is
no printer and writes the printout to a PDF file. Read at the page's width, the printout heads each column the
screen shows once, over its own figures, prints the account texts whole, and its realised result is the one the
screen shows; Alt+V shows the printout."""

import os
import re
import shutil

import journey
from _opfoelgning import answer_until, heads, print_to_pdf, row_of


def realised(j):
    """The screen's realised figure of the result line, as it shows it."""
    g = j.grid("gridResultat")
    shown = g.get("cells", [[]])[0]
    i = row_of(g, "Resultat")
    column = next((n for n, h in enumerate(shown) if h.startswith("Realiseret")), None)
    if i is None or column is None:
        return None
    return g["cells"][i][column].strip() or None


def kroner(text):
    """An amount as the screen and the printout write it ("-3.583.563", "66.736,58"), in whole kroner."""
    return round(float(text.replace(".", "").replace(",", ".")))


def fields(line):
    """The fields of a line of the printout's text, two spaces or more apart, each with the column it ends in."""
    return [(m.group(0), m.end()) for m in re.finditer(r"\S+(?: \S+)*", line)]


def check_columns(text, shown, texts):
    """Each page heads the screen's columns once each, in its order, every amount under its column's heading, and
    the accounts' texts whole."""
    whole = 0
    for page in text.split("\f"):
        lines = page.splitlines()
        heading = next((line for line in lines if line.startswith("Konto")), None)
        if heading is None:
            continue
        columns = fields(heading)
        if [f for f, _ in columns] != ["Konto", "Tekst"] + shown:
            raise journey.JourneyFailure(f"the printout's headings {heading!r} are not the screen's {shown}")
        for line in lines:
            f = fields(line)
            if len(f) < 3 or not re.fullmatch(r"\d{4} \d{2}", f[0][0]):
                continue
            account = f[0][0].replace(" ", "")
            first = 2 if texts.get(account) else 1
            if first == 2 and f[1][0] != texts.get(account, f[1][0]):
                raise journey.JourneyFailure(f"the account text of {line!r} is not the screen's {texts[account]!r}")
            whole += first == 2
            # Each amount stands nearer to the end of its own column's heading than to any other's; a line with
            # empty cells keeps the order of its columns.
            ends = [e for _, e in columns[2:]]
            nearest = [min(range(len(ends)), key=lambda c: abs(ends[c] - end)) for _, end in f[first:]]
            own = list(range(len(shown))) if len(nearest) == len(shown) else sorted(set(nearest))
            if nearest != own:
                raise journey.JourneyFailure(f"the amounts of {line!r} do not stand under their headings {heading!r}")
    if not whole:
        raise journey.JourneyFailure(f"the printout shows no account with its text:\n{text}")


def account_texts(j):
    """The texts of the property's chart of accounts by account ("101000"), which the printout's lines carry."""
    return {f"{account:06d}": text for account, text in j.sql(
        "SELECT k.grundkonto * 100 + k.specifikation, k.navn FROM konto k JOIN ejendom e "
        "ON e.kontoplan_nr = k.kontoplan_nr WHERE e.ejendoms_nummer = 10001")}


def body(j):
    j.step('log-on and "Budgetopfølgning"')
    j.log_on()
    j.choose_item("mniBudgetKontrol")
    j.wait_window("Budgetopfølgning")
    figure = answer_until(j, lambda: realised(j))
    # The columns come in as the screen computes them; the deviation is among the last.
    shown = j.wait(lambda: (h := heads(j)) and "Afvigelse" in h and h, "the follow-up's columns")
    texts = account_texts(j)

    j.step('its printout order, "Vis udskrift" and "Udskriv" without a printer')
    text = print_to_pdf(j, "Udskrifter – Budgetopfølgning", os.path.join(j.dir, "opfoelgning.pdf"))

    j.step("the printout's columns and texts are the screen's, its realised result the screen's")
    check_columns(text, shown, texts)
    lines = [line.split() for line in text.splitlines() if line.strip().startswith("Resultat")]
    # The realised figure is the line's first amount, the columns in the screen's order.
    if not lines or len(lines[-1]) < 2 or kroner(lines[-1][1]) != kroner(figure):
        raise journey.JourneyFailure(f"the printout's result line {lines} lacks the screen's {figure}")

    j.step('"Økonomiopfølgning" and its printout order')
    j.choose_item("mniOkonomiopfoelg")
    j.wait_window("Økonomiopfølgning")
    shown = answer_until(j, lambda: (h := heads(j)) and any(x.startswith("Råbalance") for x in h) and h)
    text = print_to_pdf(j, "Udskrifter – Økonomiopfølgning", os.path.join(j.dir, "oekonomiopfoelgning.pdf"))

    j.step("the printout's columns and texts are the screen's")
    check_columns(text, shown, texts)


if not shutil.which("pdftotext"):
    raise SystemExit("pdftotext is not installed")
journey.run("budget_opfoelgning_pdf", body)
