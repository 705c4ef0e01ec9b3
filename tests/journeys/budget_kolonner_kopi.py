"""The column set-up of "Økonomiopfølgning" of Østergård (10001) saved as a copy by DEMO, by keyboard: "Kolonne
opsætning...", nothing changed, "Gem som" "Kopi", OK and "Luk". The copy is the set-up in use and keeps the task of
every column, so that the screen's expected result ("Forv. resultat") is the original's on every line, and so are
the account lines of the printout 730 that "Udskriv" writes to a PDF file."""

import os
import re
import shutil

import journey
from _opfoelgning import answer_until, heads, print_to_pdf

ORDER = "Udskrifter – Økonomiopfølgning"


def expected(j):
    """The screen's expected result by line, once its column shows."""
    cells = j.grid("gridResultat").get("cells", [])
    column = next((c for c, h in enumerate(cells[0] if cells else []) if h.startswith("Forv")), None)
    if column is None:
        return None
    return {row[0].strip(): row[column].strip() for row in cells[2:] if len(row) > column and row[0].strip()}


def account_lines(text):
    """The printout's lines of accounts ("1010 00 ..."), page by page."""
    return [line.strip() for line in text.splitlines() if re.match(r"\s*\d{4} \d{2}\s", line)]


def body(j):
    j.step('log-on and "Økonomiopfølgning"')
    j.log_on()
    j.choose_item("mniOkonomiopfoelg")
    j.wait_window("Økonomiopfølgning")
    answer_until(j, lambda: (h := heads(j)) and any(x.startswith("Forv") for x in h) and h)
    original = j.wait(lambda: (e := expected(j)) and any(v not in ("", "0") for v in e.values()) and e,
                      "the expected result of the lines")
    printed = account_lines(print_to_pdf(j, ORDER, os.path.join(j.dir, "original.pdf")))
    if not printed:
        raise journey.JourneyFailure("the printout shows no account line")

    j.step('"Kolonne opsætning...", "Gem som" "Kopi", OK and "Luk"')
    j.choose("alt+f", "mniOpsaetning")
    j.wait_window("Kolonneopsætning", active=True)
    j.wait_idle()
    j.key_until(["alt+s"], lambda: "Gem kolonneopsætning" in j.window_titles(), '"Gem kolonneopsætning"')
    j.wait_focus("edKolonneopsaetning")
    j.key("ctrl+a")
    j.type("Kopi")
    j.key("Return")
    j.wait_no_window("Gem kolonneopsætning")
    j.wait_window("Kolonneopsætning", active=True)
    j.key_until(["alt+u"], lambda: "Kolonneopsætning" not in j.window_titles(), '"Kolonneopsætning" closed')

    j.step("the copy's expected result is the original's, on the screen and in the printout")
    # The screen reads its columns again, asking about its tasks as it opened.
    answer_until(j, lambda: (e := expected(j)) is not None and e)
    j.wait(lambda: expected(j) == original, f"the copy's expected result as the original's: {expected(j)}")
    rows = j.sql("SELECT k.opg_type, k.budget_opgave_id FROM budget_kolonne k JOIN budget_kolonne_opsaetning s "
                 "ON s.id = k.opsaetning_id WHERE s.system_nummer = 5001 AND s.navn = 'Kopi' AND s.aktuel = 1")
    if not rows or any(task is None for kind, task in rows if kind in (8, 9)):
        raise journey.JourneyFailure(f"the copy in use without its columns' tasks: {rows}")
    copied = account_lines(print_to_pdf(j, ORDER, os.path.join(j.dir, "kopi.pdf")))
    if copied != printed:
        raise journey.JourneyFailure("the copy's printout differs from the original's:\n"
                                     + "\n".join(f"{a}  |  {b}" for a, b in zip(printed, copied) if a != b))


if not shutil.which("pdftotext"):
    raise SystemExit("pdftotext is not installed")
journey.run("budget_kolonner_kopi", body)
