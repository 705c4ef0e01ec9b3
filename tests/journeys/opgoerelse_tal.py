"""The statement's figures follow what the consultant types, as DEMO on Østergård (10001): "Bevægelser" of the bank
(a balance line) and "Indkomst" of the milk sales (a result line) are finished in "Slut postering" with exactly their
change, once, and the line then shows the figure typed; "Beløb ultimo" of the grain sales and of the subsidies (result
lines of two pictures, with "Næste" and back between) is one status posting each holding the closing figure typed,
and the lines' "Indkomst" moves by the change typed. At the end "Årets resultat" of the income disposition, the
"DURAD" preview and the "Driftsresultat" of printout 600 (its PDF text) have moved by exactly the sum of the changes
typed on the result lines; the bank's change, against the cash, moves none of them."""

import journey
from _aarsrapport import driftsresultat, printed_result_page

BANK, KORN, MAELK, TILSKUD = "6010 00", "1010 00", "1210 00", "1310 00"
INDLAAN, KORN_BILLEDE, SVIN, TILSKUD_BILLEDE = "Indlån og andre tilgodehavender", "Korn", "Svin", \
    "Tilskud og andre indtægter"
IDS = "Indkomstdisponering og skatteberegning"
KASSE = 611000


def amount(text):
    return round(float(text.replace(".", "").replace(",", ".")), 2)


def grid(j):
    return j.control("grPrimaerKonti") or {}


def column(g, title):
    for row in g.get("cells", [])[:g.get("fixedRows", 1)]:
        titles = [c.strip() for c in row]
        if title in titles:
            return titles.index(title)
    return None


def row_of(g, account):
    # The account stands in the fourth column but where a picture leaves out one before it.
    col = column(g, "Konto")
    col = 3 if col is None else col
    for i, row in enumerate(g.get("cells", [])):
        if len(row) > col and row[col].strip() == account:
            return i
    return None


def figure(j, account, title):
    """The figure in the column of the account's line; None while the picture shows no such line (as it reloads)."""
    g = grid(j)
    r, c = row_of(g, account), column(g, title)
    return amount(g["cells"][r][c]) if r is not None and c is not None and g["cells"][r][c].strip() else None


def line_figure(j, account, title):
    """The figure once the picture shows the line."""
    return j.wait(lambda: (f := figure(j, account, title)) is not None and (f,), f'"{title}" of {account}')[0]


def to_cell(j, account, title):
    # The picture may open with its cell's editor taking the keys, inside the grid's panel.
    j.wait_focus_in("panPrimaer")
    target = j.wait(lambda: row_of(grid(j), account), f"the line {account}")
    col = column(grid(j), title)
    if col is None:
        raise journey.JourneyFailure(f'no column "{title}" in the picture')
    # One key at a time, each waited for, so that the cursor does not run past the cell.
    for _ in range(40):
        at = grid(j)
        if at.get("row") == target and at.get("col") == col:
            return
        key = "Tab" if at.get("row") == target else "Down" if at.get("row") < target else "Up"
        j.key(key)
        j.wait(lambda: (g := grid(j)).get("row") != at.get("row") or g.get("col") != at.get("col"), f"{key} to move")
    raise journey.JourneyFailure(f'the cursor did not reach "{title}" of {account}')


def type_into(j, account, title, value):
    # The cell reached holds its text marked, which the figure typed replaces (Ctrl+A may be a command of the
    # picture: "Åben specifikation..." in the depreciation overviews).
    to_cell(j, account, title)
    j.type(f"{value:.2f}".replace(".", ","))
    j.key("Return")


def slut_postering(j, account, title, change, text):
    """Types the line's figure changed by change; "Slut postering" proposes exactly the change and posts it against
    the cash. Answers the typed figure."""
    konto = int(account.replace(" ", ""))
    typed = round(line_figure(j, account, title) + change, 2)
    adjusting = j.sql("SELECT count(*) FROM postering WHERE posterings_type = 'E'")[0][0]
    type_into(j, account, title, typed)
    j.wait_window("Slut postering")
    # The dialog opens in the counter-account; the text is some Tabs away.
    j.wait_focus("kneModKonto")
    j.tab_into("edPosteringstekst")
    proposed = j.wait(lambda: (c := j.control("neOensketBeloeb")) and c.get("text", "").strip() and c["text"],
                      "the amount proposed")
    if amount(proposed) != change:
        raise journey.JourneyFailure(f'"Slut postering" proposes {proposed} for a change of {change:.2f}')
    j.type(text)
    for _ in range(12):
        if (j.probe("focus") or {}).get("name") == "kneModKonto":
            break
        j.key("Tab")
    j.wait_focus("kneModKonto")
    j.type(str(KASSE))
    j.key("Return")
    j.wait_no_window("Slut postering")
    pair = j.sql("SELECT konto, belob_oere FROM postering WHERE id IN (SELECT id FROM postering WHERE tekst = ?1 "
                 "UNION SELECT modpostering_id FROM postering WHERE tekst = ?1) ORDER BY konto", text)
    oere = round(change * 100)
    if pair != sorted([(konto, oere), (KASSE, -oere)]) or \
            j.sql("SELECT count(*) FROM postering WHERE posterings_type = 'E'")[0][0] != adjusting + 2:
        raise journey.JourneyFailure(f"posted {pair} for a change of {change:.2f} on {account}")
    j.wait(lambda: figure(j, account, title) == typed, f'"{title}" of {account} at {typed:.2f}')
    return typed


def closing_amount(j, account, change, year):
    """Types "Beløb ultimo" changed by change: one status posting of the year's last day holds the typed closing
    figure, and "Indkomst" moves by the change."""
    konto = int(account.replace(" ", ""))
    before = line_figure(j, account, "Beløb ultimo")
    income = line_figure(j, account, "Indkomst")
    typed = round(before + change, 2)
    type_into(j, account, "Beløb ultimo", typed)
    status = f"SELECT belob_oere FROM postering WHERE konto = {konto} AND posterings_type = 'U' AND dato = {year}1231"
    j.wait(lambda: j.sql(status) == [(round(typed * 100),)], f"the closing figure of {account} stored once")
    j.wait(lambda: figure(j, account, "Beløb ultimo") == typed, f'"Beløb ultimo" of {account} at {typed:.2f}')
    j.wait(lambda: figure(j, account, "Indkomst") == round(income + change, 2),
           f'"Indkomst" of {account} moved by {change:.2f} from {income:.2f}')
    return income


def next_picture(j, title):
    j.key_until(["alt+ae"], lambda: j.window_titles()[-1:] == [title], f'"Næste" to the picture "{title}"')


def back_to(j, title):
    j.key_until(["alt+Left"], lambda: j.window_titles()[-1:] == [title], f'"Billed tilbage" to "{title}"')


def shown_result(j, name, label):
    """The figure beside the label in any grid of that name, as shown (None until it shows)."""
    for window in j.windows():
        for c in j.texts(window["name"]):
            if c.get("name") != name:
                continue
            for row in c.get("cells", []):
                cells = [x.strip() for x in row]
                if label in cells:
                    values = [x for x in cells[cells.index(label) + 1:] if x and x.lstrip("-")[:1].isdigit()]
                    if values:
                        return values[0]
    return None


def matches(shown, oere):
    """A figure shown with its øre, or in whole kroner, against øre."""
    if "," in shown:
        return round(amount(shown) * 100) == oere
    return int(shown.replace(".", "")) == round(oere / 100)


def body(j):
    j.step("log-on and the statement started")
    j.log_on()
    j.start_statement()
    line_figure(j, BANK, "Bevægelser")
    year = j.statement_year()
    result_before = j.result_sql(year)

    j.step('"Bevægelser" of the bank: "Slut postering" posts the change against the cash')
    slut_postering(j, BANK, "Bevægelser", -500.0, "Bankens bevægelser")
    bank = [figure(j, BANK, t) for t in ("Primo", "Bevægelser", "Ultimo")]
    if round(bank[0] + bank[1], 2) != bank[2]:
        raise journey.JourneyFailure(f"the bank line does not add up: {bank}")

    j.step('"Næste"; "Beløb ultimo" of the grain sales, 1.000 more')
    next_picture(j, KORN_BILLEDE)
    korn_income = closing_amount(j, KORN, -1000.0, year)

    j.step('"Næste" twice; "Indkomst" of the milk sales, 300 more, and "Beløb ultimo" of the subsidies, 234 less')
    next_picture(j, SVIN)
    next_picture(j, TILSKUD_BILLEDE)
    slut_postering(j, MAELK, "Indkomst", -300.0, "Mere mælk")
    closing_amount(j, TILSKUD, 234.0, year)

    j.step("back to the grain, which keeps its figures, also after \"Beregn\"")
    back_to(j, SVIN)
    back_to(j, KORN_BILLEDE)
    j.wait(lambda: figure(j, KORN, "Indkomst") == round(korn_income - 1000, 2), "the grain's income as typed")
    j.key("ctrl+b")
    j.wait(lambda: figure(j, KORN, "Indkomst") == round(korn_income - 1000, 2), "the grain's income after \"Beregn\"")
    if j.sql("SELECT count(*) FROM postering WHERE posterings_type = 'U' AND konto IN (101000, 131000)")[0][0] != 2:
        raise journey.JourneyFailure("the status postings were stored more than once")

    # A profit positive: more sold grain and milk, less subsidy.
    moved = 100000 + 30000 - 23400
    expected = result_before + moved
    if j.result_sql(year) != result_before + 30000:
        raise journey.JourneyFailure("the postings of the result accounts moved by more than the milk's change")

    j.step(f'"Årets resultat" of "{IDS}"')
    j.choose_item("mniIDS")
    # A disposition calculated before asks whether to calculate it again; the figures follow the answer.
    asked = lambda: any(w["title"] == "Bekræft" for w in j.windows())
    j.wait(lambda: asked() or shown_result(j, "tgrDispLinier", "Årets resultat"), "the question or the figures")
    if asked():
        j.key("j")
        j.wait(lambda: not asked(), "the question answered")
    shown = j.wait(lambda: shown_result(j, "tgrDispLinier", "Årets resultat"), '"Årets resultat"')
    if not matches(shown, expected):
        raise journey.JourneyFailure(f'"Årets resultat" shows {shown}, expected {expected / 100:.2f}: the year\'s '
                                     f'{result_before / 100:.2f} moved by {moved / 100:.2f}')

    j.step('the "DURAD" preview')
    j.choose_item("mniGD")
    shown = j.wait(lambda: shown_result(j, "tgrPreviewLinier", "Årets resultat"), '"Årets resultat" in the preview')
    if not matches(shown, expected):
        raise journey.JourneyFailure(f'the preview\'s "Årets resultat" shows {shown}, expected {expected / 100:.2f}')

    j.step("printout 600")
    report_year, shown = driftsresultat(printed_result_page(j))
    if report_year != year or shown != round(expected / 100):
        raise journey.JourneyFailure(f'"Driftsresultat" of {report_year} shows {shown}, expected '
                                     f'{round(expected / 100)}')


if __name__ == "__main__":
    journey.run("opgoerelse_tal", body)
