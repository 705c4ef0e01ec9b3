"""The bank-data links of Østergård (10001) as DEMO, from the cash book's "Konter bankdata", whose save loses its
answer: in "Vælg opsætning bankdata" Ctrl+Y, "Testbank", the demo bank's filter "Demobanken", payment type "O" and
Up store a new link, and the stand-in leaves the call unanswered; after "Etabler forbindelse" nothing is sent by
itself: the list shows the one link stored, with its "Ajourført", and the stand-in holds it once."""

import os

import journey
from _kassebog import open_cash_book

TITEL = "Vælg opsætning bankdata"
GRID = "grSammenhaeng"
BOX = "Ingen forbindelse"


def column(j, title):
    return j.grid_column(GRID, title)


def rows_named(j, name):
    """The grid's rows of links of that name."""
    navn = column(j, "Navn")
    return [r for r in j.grid(GRID).get("cells", [])[j.grid(GRID).get("fixedRows", 1):] if r[navn].strip() == name]


def saves(j):
    """The saves of a link the stand-in has carried out, answered or not, by its request log."""
    with open(os.path.join(j.dir, "standin.log"), encoding="utf-8", errors="replace") as f:
        return f.read().count("gemBankdataSammenhaeng")


def links(j):
    return j.sql("SELECT count(*) FROM bankdata_sammenhaeng WHERE system_nummer = 5001 AND navn = 'Testbank'")


def body(j):
    j.step('log-on, the cash book and "Konter bankdata"')
    open_cash_book(j)
    j.choose_item("mniKonterBankdata")
    j.wait_window("Konter bankdata")

    j.step(f'Ctrl+B: "{TITEL}" with the demo link')
    j.key("ctrl+b")
    j.wait_window(TITEL, active=True)
    j.wait(lambda: rows_named(j, "Driftskonto i Demobanken"), "the demo link")
    j.wait_focus_in("frmVaelgOpsaetningBankdata")

    j.step('Ctrl+Y, "Testbank", "Demobanken", "O" and Up: the answer is lost')
    rows = len(j.grid(GRID).get("cells", []))
    j.key("ctrl+y")
    j.wait(lambda: len(j.grid(GRID).get("cells", [])) > rows, "a new line")
    j.tab_to(GRID, column(j, "Navn"))
    j.type("Testbank")
    j.tab_to(GRID, column(j, "Filternavn"))
    j.type("Demobanken")
    j.tab_to(GRID, column(j, "Betalingsart"))
    j.type("O")
    j.key("Up")
    j.wait_window(BOX)

    j.step('"Etabler forbindelse": the stored link is found, nothing sent again')
    j.key("Return")
    j.wait_no_window(BOX)
    af, dato = column(j, "Af"), column(j, "Dato")

    def shown():
        shown_rows = rows_named(j, "Testbank")
        return len(shown_rows) == 1 and shown_rows[0][af].strip() == "DEMO" and shown_rows[0][dato].strip()

    j.wait(shown, '"Testbank" shown once with its "Ajourført"')
    j.wait(lambda: links(j) == [(1,)], f'one link "Testbank": {links(j)}')
    j.wait_idle()
    if saves(j) != 1:
        raise journey.JourneyFailure(f"the link's save went {saves(j)} times, not once")
    if len(rows_named(j, "Testbank")) != 1:
        raise journey.JourneyFailure(f'"Testbank" shown {len(rows_named(j, "Testbank"))} times')

    j.step(f'Escape closes "{TITEL}", the link stored once')
    j.key_until(["Escape"], lambda: TITEL not in j.window_titles(), f'"{TITEL}" to close')
    j.wait_window("Konter bankdata", active=True)
    j.wait_idle()
    if saves(j) != 1 or links(j) != [(1,)]:
        raise journey.JourneyFailure(f"sent {saves(j)} times, stored {links(j)}")


journey.run("bankdata_tabt_svar", body, standin_args=["--drop-answers", "gemBankdataSammenhaeng:1"])
