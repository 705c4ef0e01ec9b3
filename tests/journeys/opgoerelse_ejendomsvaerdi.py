"""Figures typed over the statement's pictures as DEMO on Østergård (10001) with the statement started: the figure
"Ultimo" of 6010 05 already shows, typed again with Enter, changes nothing, nor does the calculator opened on the cell
(Ctrl+Enter) and cancelled, and "Næste" goes on; on the grain's line,
whose "Beløb ultimo" a status posting of the year's last day now holds, "Indkomst" typed is refused in "Slut
postering" with the stand-in's text and nothing is posted; in "Ejendomsværdi" "Ultimo" of 7110 00 and 6900 00 is each
one status posting holding the figure typed, the line shows it, the same figure typed again stores nothing, and
printout 600 prints both lines' new closing in its balance."""

import re

import journey
from _aarsrapport import printed_pages
from opgoerelse_tal import closing_amount, figure, line_figure, next_picture, to_cell, type_into

INDLAAN, KORN_BILLEDE, EJENDOM = "Indlån og andre tilgodehavender", "Korn", "Ejendomsværdi"
IKKE_GEMT = "Linien er ændret, men ikke gemt"
FASTSAT = "har en statuspostering på periodens sidste dag"
KASSE = "611000"


def postings(j):
    return j.sql("SELECT count(*) FROM postering")[0][0]


def status_rows(j, account, year):
    konto = int(account.replace(" ", ""))
    return j.sql(f"SELECT count(*), COALESCE(SUM(belob_oere), 0) FROM postering WHERE konto = {konto} AND "
                 f"posterings_type = 'U' AND dato = {year}1231")[0]


def not_trapped(j):
    if any(IKKE_GEMT in str(t) for t in j.texts()):
        raise journey.JourneyFailure("the picture says its line is changed though the figure typed is the one it held")


def closing_typed(j, account, change, year):
    """Types "Ultimo" of the line changed by change: one more status posting of the year's last day, which makes the
    line's closing the figure typed. Answers the figure."""
    before = line_figure(j, account, "Ultimo")
    rows = status_rows(j, account, year)[0]
    typed = round(before + change, 2)
    type_into(j, account, "Ultimo", typed)
    j.wait(lambda: status_rows(j, account, year) == (rows + 1, round(typed * 100)),
           f"one status posting making {account} close at {typed:.2f}")
    j.wait(lambda: figure(j, account, "Ultimo") == typed, f'"Ultimo" of {account} at {typed:.2f}')
    return typed


def balance_line(pages, account):
    """The balance's line of the account (as "6900-00") and its first figure, this year's, in whole kroner."""
    for page in pages:
        for text in page.splitlines():
            if account in text:
                rest = text.split(account, 1)[1]
                numbers = re.findall(r"(?<![\d,.])-?\d{1,3}(?:\.\d{3})*(?![\d,.])", rest)
                if numbers:
                    return text, int(numbers[0].replace(".", ""))
    raise journey.JourneyFailure(f"no line of {account} in the printed pages")


def body(j):
    j.step("log-on and the statement started")
    j.log_on()
    j.start_statement()
    year = j.statement_year()

    j.step('"Ultimo" of 6010 05 typed as it shows, Enter')
    shown = line_figure(j, "6010 05", "Ultimo")
    before = postings(j)
    type_into(j, "6010 05", "Ultimo", shown)
    not_trapped(j)
    j.step('the calculator on the cell, cancelled, then "Næste"')
    to_cell(j, "6010 05", "Ultimo")
    j.key("ctrl+Return")
    j.wait_window("Regnemaskine", active=True)
    j.key("Escape")
    j.wait_no_window("Regnemaskine")
    next_picture(j, KORN_BILLEDE)
    not_trapped(j)
    if postings(j) != before:
        raise journey.JourneyFailure("the figure the cell held, typed again, stored a posting")

    j.step('"Beløb ultimo" of the grain sales, then "Indkomst": refused in "Slut postering"')
    closing_amount(j, "1010 00", -1111.11, year)
    income = line_figure(j, "1010 00", "Indkomst")
    before = postings(j)
    type_into(j, "1010 00", "Indkomst", round(income - 300, 2))
    j.wait_window("Slut postering")
    # The dialog opens in the counter-account; the text is some Tabs away.
    j.wait_focus("kneModKonto")
    j.tab_into("edPosteringstekst")
    j.type("Mere korn solgt")
    for _ in range(12):
        if (j.probe("focus") or {}).get("name") == "kneModKonto":
            break
        j.key("Tab")
    j.wait_focus("kneModKonto")
    j.type(KASSE)
    j.key("Return")
    j.wait_text(FASTSAT, "frmStatusEfterPosteringLilleDialog")
    if postings(j) != before:
        raise journey.JourneyFailure("the refused adjusting posting was stored")
    j.key("Escape")
    j.wait_no_window("Slut postering")
    j.key("ctrl+z")
    j.wait(lambda: figure(j, "1010 00", "Indkomst") == income, '"Indkomst" of the grain as it was')
    if postings(j) != before:
        raise journey.JourneyFailure("the refused adjusting posting was stored")

    j.step(f'"{EJENDOM}": "Ultimo" of 7110 00 and 6900 00')
    j.choose_item("mniEJ")
    j.wait_window(EJENDOM)
    privat = closing_typed(j, "7110 00", 100.0, year)
    ejer = closing_typed(j, "6900 00", 444.44, year)

    j.step("the figure of 7110 00 typed again stores nothing")
    rows = status_rows(j, "7110 00", year)
    type_into(j, "7110 00", "Ultimo", privat)
    not_trapped(j)
    if status_rows(j, "7110 00", year) != rows or figure(j, "7110 00", "Ultimo") != privat:
        raise journey.JourneyFailure("the figure typed again changed the line or its status postings")

    j.step("printout 600's balance")
    pages = printed_pages(j, None)
    for account, typed in (("6900-00", ejer), ("7110-00", privat)):
        text, printed = balance_line(pages[3:], account)
        if printed != round(typed):
            raise journey.JourneyFailure(f"printout 600 prints {text.strip()!r}, typed {typed:.2f}")


if __name__ == "__main__":
    journey.run("opgoerelse_ejendomsvaerdi", body)
