"""Figures of two posting groups typed on one line, as DEMO on Østergård (10001) with the statement started: in
"Afskrivninger oversigt drift" "Pct." of 6410 01 typed 25,00, Tab twice, "Levetid" 7,00 and Down. The line stops
with "Der er ændret i mere end én gruppe beløb på linien. Ret én gruppe ad gangen." in the error panel, both
figures stay as typed and nothing is stored; "Fortryd" (Ctrl+Z) takes the line back to what it held."""

import journey
from opgoerelse_tal import amount, figure, line_figure, to_cell

AFSKRIVNINGER, KONTO = "Afskrivninger oversigt drift", "6410 01"
FLERE_GRUPPER = "Der er ændret i mere end én gruppe beløb på linien. Ret én gruppe ad gangen."


def panel_shows(j, text):
    cells = (j.control("listFejl") or {}).get("cells", [])
    return any(text in cell for row in cells for cell in row)


def stored_and_opened_nothing(j, postings, what):
    """Fails where what was typed (a line refused, keys typed on after it) stored a posting, the postings before it
    counted, or left a window open over the picture."""
    if j.sql("SELECT count(*) FROM postering")[0][0] != postings:
        raise journey.JourneyFailure(f"{what} stored a posting")
    modal = [w["title"] for w in j.windows() if w["modal"]]
    if modal:
        raise journey.JourneyFailure(f"{what} opened {modal}")


def two_groups(j, account, first, tabs, second):
    """Types first (title, text) into the account's line, Tab tabs times, second (title, text) and Down: the line
    stops with 1702014, both figures shown as typed, nothing stored. Ctrl+Z then undoes the line."""
    before = {title: line_figure(j, account, title) for title, _ in (first, second)}
    for title, typed in (first, second):
        if before[title] == amount(typed):
            raise journey.JourneyFailure(f'"{title}" of {account} already holds {typed}')
    postings = j.sql("SELECT count(*) FROM postering")[0][0]
    to_cell(j, account, first[0])
    j.type(first[1])
    j.key(*["Tab"] * tabs)
    j.type(second[1])
    j.key("Down")
    j.wait(lambda: panel_shows(j, FLERE_GRUPPER), "1702014 in the error panel")
    j.wait_idle()
    for title, typed in (first, second):
        if figure(j, account, title) != amount(typed):
            raise journey.JourneyFailure(f'"{title}" of {account} shows {figure(j, account, title)}, typed {typed}')
    stored_and_opened_nothing(j, postings, "the refused line")
    j.key("ctrl+z")
    for title, _ in (first, second):
        j.wait(lambda: figure(j, account, title) == before[title], f'"{title}" of {account} back at {before[title]}')
    if j.sql("SELECT count(*) FROM postering")[0][0] != postings:
        raise journey.JourneyFailure("the line undone stored a posting")


def body(j):
    j.step("log-on, the statement started and its depreciation overview")
    j.log_on()
    j.start_statement()
    j.choose_item("mniAOD")
    j.wait_window(AFSKRIVNINGER)

    j.step('"Pct." 25,00, Tab twice, "Levetid" 7,00, Down')
    two_groups(j, KONTO, ("Pct.", "25,00"), 2, ("Levetid", "7,00"))


if __name__ == "__main__":
    journey.run("opgoerelse_to_grupper", body)
