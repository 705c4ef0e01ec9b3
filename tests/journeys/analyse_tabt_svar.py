"""The distribution by branches of Østergård (10001) as DEMO, whose posting loses its answer: "Fordeling på
&driftsgrene" of "&Supplerende opgørelse" opens with the crops' sales; 100 typed into its "Kvæg" (branch 30) and
Tab post the difference, and the stand-in stores the pair and leaves the call unanswered. "Etabler forbindelse"
finds the pair stored and sends nothing again: one pair, the cell at 100 with no message; 100 typed there again
posts nothing more."""

import os

import journey

LINIE = "Salg af afgrøder"
GRID = "grAnalyse"
# The analysis's postings on the account of the crops' sales since the journey began, branch and amount.
PAR = ("SELECT kode_produktionsgren, belob_oere FROM postering WHERE system_nummer = 5001 AND konto = 101000 "
       "AND posterings_type = 'I' AND id > ? ORDER BY kode_produktionsgren DESC")


def amount(text):
    return round(float(text.replace(".", "").replace(",", ".") or "0"), 2)


def column(j, title):
    return j.grid_column(GRID, title)


def row_of(j, text):
    """The grid row of the line; None while the grid shows none."""
    g = j.grid(GRID)
    for r, cells in enumerate(g.get("cells", [])):
        if r >= g.get("fixedRows", 1) and len(cells) > 2 and cells[2] == text:
            return r
    return None


def cell(j, row, col):
    return j.grid(GRID)["cells"][row][col]


def saves(j):
    """The posting saves the stand-in has answered or left unanswered, by its request log."""
    with open(os.path.join(j.dir, "standin.log"), encoding="utf-8", errors="replace") as f:
        return f.read().count("savePostering")


def to_cell(j, row, col):
    j.go_to_row(GRID, row)
    for _ in range(30):
        if j.grid(GRID).get("col") == col:
            return
        j.key("shift+Tab" if j.grid(GRID).get("col", 0) > col else "Tab")
    j.wait(lambda: j.grid(GRID).get("col") == col, f"the cursor in column {col}", deadline=5)


def body(j):
    j.step("log-on, the statement and the distribution by branches")
    j.log_on()
    j.start_statement()
    begun = j.sql("SELECT COALESCE(max(id), 0) FROM postering")[0][0]
    j.choose_item("mniAnalyseDriftsgrene")
    row = j.wait(lambda: row_of(j, LINIE), "the crops' sales listed")
    kvaeg = column(j, "Kvæg")
    before = amount(cell(j, row, kvaeg))
    # The picture opens with its buttons' first in focus: Tab goes on to the grid.
    j.tab_into(GRID)
    to_cell(j, row, kvaeg)

    j.step('100 into "Kvæg", Tab: the answer is lost')
    j.type("100")
    j.key("Tab")
    j.wait_window("Ingen forbindelse")

    j.step('"Etabler forbindelse": the pair found stored and not sent again')
    j.key("Return")
    j.wait_no_window("Ingen forbindelse")
    pair = [(30, round((100 - before) * 100)), (0, round((before - 100) * 100))]
    j.wait(lambda: j.sql(PAR, begun) == pair, f"the pair stored once: {j.sql(PAR, begun)}")
    j.wait(lambda: amount(cell(j, row, kvaeg)) == 100, "the cell at 100")
    j.wait_idle()
    if saves(j) != 1:
        raise journey.JourneyFailure(f"the pair sent {saves(j)} times")
    if any("kan være gemt" in t.get("text", "") for t in j.texts()):
        raise journey.JourneyFailure("the panel tells of a change that may be kept")

    j.step("100 again: nothing more is posted")
    to_cell(j, row, kvaeg)
    j.key("ctrl+a")
    j.type("100")
    j.key("Tab")
    j.wait_idle()
    if j.sql(PAR, begun) != pair or saves(j) != 1:
        raise journey.JourneyFailure(f"posted again: {j.sql(PAR, begun)}, {saves(j)} saves")
    if amount(cell(j, row, kvaeg)) != 100:
        raise journey.JourneyFailure(f"the cell shows {cell(j, row, kvaeg)}")


journey.run("analyse_tabt_svar", body, standin_args=["--drop-answers", "PosteringerFacade.savePostering:1"])
