"""The account link "El og vand, privat andel" of Østergård (10001) as DEMO, opened from "Kontoplan" by Ctrl+R and
"&Rediger kontokobling", whose new line's save loses its answer: Ctrl+Y, 6010 00 and "Beløb" 50/100 typed and Down
store the line, and the stand-in leaves the call unanswered; after "Etabler forbindelse" nothing is sent by itself:
the grid shows the line as stored, once. "Ann&uller" closes "Kontokoblinger redigering", the line stored once."""

import journey
from _kontokobling import OVERSIGT, open_link_overview

EDITOR = "Kontokoblinger redigering"
LINKS = "grKontokobOversigt"
GRID = "grKoblDetail"
BOX = "Ingen forbindelse"


def saves(j):
    """The saves of a property's line the stand-in has carried out, answered or not."""
    return j.standin_calls("saveEjendomDetailKobling")


def lines(j):
    """The link's lines on 6010 00 in the stand-in's database."""
    return j.sql("SELECT count(*) FROM kobling_niveau WHERE konto_nummer = 331000 AND linie_nr > 0 "
                 "AND system_nummer = 5001 AND medlemmer LIKE '%\"kontoGrundkonto\":6010,%'")[0][0]


def rows_on(j, account):
    """The grid's rows of the lines on the account, as its "Nummer" shows it."""
    g = j.grid(GRID)
    number = j.grid_column(GRID, "Nummer")
    return [r for r, cells in enumerate(g.get("cells", []))
            if r >= g.get("fixedRows", 2) and len(cells) > number and cells[number].strip() == account]


def in_grid(j, grid, around):
    """Whether the focus is in the grid or in its cell editor, which stands on the control around the grid."""
    focus = j.probe("focus") or {}
    return focus.get("name") == grid or (focus.get("class", "").startswith("TGrid") and around in focus.get("within", []))


def body(j):
    j.step('log-on, "Menu" > "Kontoplan", Ctrl+R')
    open_link_overview(j)
    j.key("alt+n")
    j.wait(lambda: (j.control("rbEjendom") or {}).get("checked"), '"Eje&ndom" checked')

    j.step('the link on 3310 00, "&Rediger kontokobling"')
    name = j.grid_column(LINKS, "Navn")

    def link_row():
        g = j.grid(LINKS)
        for r, cells in enumerate(g.get("cells", [])):
            if r >= g.get("fixedRows", 1) and len(cells) > name and cells[name].strip() == "El og vand, privat andel":
                return r
        return None

    j.wait(lambda: link_row() is not None, 'the link "El og vand, privat andel"')
    for _ in range(10):
        if in_grid(j, LINKS, "fmKontokobOversigt"):
            break
        j.key("Tab")
    j.wait(lambda: in_grid(j, LINKS, "fmKontokobOversigt"), "the focus in the links")
    j.go_to_row(LINKS, link_row())
    j.key_until(["ctrl+i"], lambda: EDITOR in j.window_titles(), f'"{EDITOR}" to open')
    j.wait_window(EDITOR, active=True)
    j.wait(lambda: in_grid(j, GRID, "frmKoblingDetail"), "the focus in the lines")
    j.wait(lambda: len(rows_on(j, "3310 00")) == 1 and len(rows_on(j, "7110 00")) == 1, "the link's two lines")

    j.step('Ctrl+Y, 6010 00, "Beløb" 50/100 and Down: the answer is lost')
    rows = len(j.grid(GRID).get("cells", []))
    j.key("ctrl+y")
    j.wait(lambda: len(j.grid(GRID).get("cells", [])) > rows, "a new line")
    j.tab_to(GRID, j.grid_column(GRID, "Nummer"))
    j.type("601000")
    j.tab_to(GRID, j.grid_column(GRID, "Grundlag"))
    j.type("B")
    j.tab_to(GRID, j.grid_column(GRID, "Værdi"))
    j.type("50")
    j.tab_to(GRID, j.grid_column(GRID, "Divisor"))
    j.type("100")
    j.key("Down")
    j.wait_window(BOX)

    j.step('"Etabler forbindelse": the stored line is found, nothing sent again')
    j.key("Return")
    j.wait_no_window(BOX)
    j.wait(lambda: lines(j) == 1, f"one line on 6010 00: {lines(j)}")
    by = j.grid_column(GRID, "Af")

    def stored():
        shown = rows_on(j, "6010 00")
        return len(shown) == 1 and j.grid(GRID)["cells"][shown[0]][by].strip() == "DEMO"

    j.wait(stored, 'the line on 6010 00 shown once, with its "Ajourført"')
    j.wait_idle()
    if saves(j) != 1:
        raise journey.JourneyFailure(f"the line's save went {saves(j)} times, not once")

    j.step('"Ann&uller" closes the editor; what was saved stays')
    j.key_until(["alt+u"], lambda: EDITOR not in j.window_titles(), f'"{EDITOR}" to close')
    j.wait_window(OVERSIGT, active=True)
    if saves(j) != 1 or lines(j) != 1:
        raise journey.JourneyFailure(f"after closing: {saves(j)} saves, {lines(j)} lines on 6010 00")


journey.run("kontokobling_linie_tabt_svar", body, standin_args=["--drop-answers", "saveEjendomDetailKobling:1"])
