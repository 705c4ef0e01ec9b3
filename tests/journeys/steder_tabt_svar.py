"""The places of Østergård (10001) as DEMO, opened from "Budgetopgaver", whose saves lose their answers: "Vis &alle",
Ctrl+Y, 4, "Nordmark" and 010127 as its first day, and Up store a new place, and the stand-in leaves the call
unanswered; after "Etabler forbindelse" nothing is sent by itself: the grid shows the place as stored, with its
"Ajourført", and its row is left. A second place, 5 "Sydmark", is stored as the stand-in ends; started again on its
database, "Etabler forbindelse" finds it the same way. "L&uk" closes "Steder", each place stored once."""

import os

import journey

TITEL = "Steder"
GRID = "grSteder"
BOX = "Ingen forbindelse"
FRA = "010127"


def in_grid(j):
    """The focus in the grid or in its cell editor (which lies on the grid's parent, a "TGrid...Field")."""
    focus = j.probe("focus") or {}
    if focus.get("name") == GRID or GRID in focus.get("within", []):
        return True
    return focus.get("class", "").startswith("TGrid") and j.control(GRID) is not None


def column(j, title):
    return j.grid_column(GRID, title)


def row_of(j, number):
    """The grid row of the place; None while the grid shows none."""
    g = j.grid(GRID)
    for r, cells in enumerate(g.get("cells", [])):
        if r >= g.get("fixedRows", 1) and cells and cells[0].strip() == number:
            return r
    return None


def saves(j):
    """The saves of a property's place the stand-in has carried out, answered or not, by its request log."""
    with open(os.path.join(j.dir, "standin.log"), encoding="utf-8", errors="replace") as f:
        return f.read().count("saveEjendomsSted")


def places(j, number):
    return j.sql(f"SELECT count(*) FROM sted WHERE system_nummer = 5001 AND kode = {number} AND dato_fra = 20270101")


def new_place(j, number, name):
    """Ctrl+Y in the grid, the place's number, name and first day typed, and Up."""
    j.wait(lambda: in_grid(j) or j.key("Tab"), "the focus in the places' grid by Tab", deadline=20)
    rows = len(j.grid(GRID).get("cells", []))
    j.key("ctrl+y")
    j.wait(lambda: len(j.grid(GRID).get("cells", [])) > rows, "a new line")
    j.type(number)
    j.key("Tab")
    j.type(name)
    j.tab_to(GRID, column(j, "Fra"))
    j.type(FRA)
    j.key("Up")


def shown_as_stored(j, number, name, sent):
    """The grid shows the place as the stand-in stored it, no refusal in sight, and it was sent that often."""
    by, day = column(j, "Af"), column(j, "Dato")

    def stored():
        r = row_of(j, number)
        cells = j.grid(GRID)["cells"][r] if r is not None else []
        return cells and cells[1].strip() == name and cells[by].strip() == "DEMO" and cells[day].strip()

    j.wait(stored, f'place {number} "{name}" shown with its "Ajourført"')
    j.wait(lambda: places(j, number) == [(1,)], f"one place {number}: {places(j, number)}")
    if any("Der findes allerede" in c.get("text", "") for c in j.texts()):
        raise journey.JourneyFailure("the save was sent again and refused")
    j.wait_idle()
    if saves(j) != sent:
        raise journey.JourneyFailure(f"the place's save went {saves(j)} times, not {sent}")
    # The row is left: the cursor goes up from the place.
    row = j.grid(GRID).get("row")
    j.key("Up")
    j.wait(lambda: j.grid(GRID).get("row") != row, f"the cursor to leave place {number}")


def body(j):
    j.step('log-on, "Budget" and "Budgetopgaver"')
    j.log_on()
    j.choose_item("mniBudget")
    j.wait(lambda: j.control("gridResultat"), "the budget's result grid")
    j.choose("alt+f", "mniBudgetopgaver")
    j.wait_window("Budgetopgaver", active=True)

    j.step('"Steder..." from the dialog\'s "Funktioner", "Vis alle"')
    path = j.wait(lambda: j.menu_path("mniSteder", j.probe("menus frmBudgetOpgaver") or []), '"Steder..."')
    if not j.choose_path(path):
        raise journey.JourneyFailure('"Funktioner" > "Steder..." cannot be reached by keyboard')
    j.wait_window(TITEL, active=True)
    j.wait(lambda: row_of(j, "3") is not None, "the property's own place 3")
    j.key("alt+a")
    j.wait(lambda: (j.control("rbAlle") or {}).get("checked"), '"Vis alle" checked')

    j.step('4 "Nordmark" and Up: the answer is lost')
    new_place(j, "4", "Nordmark")
    j.wait_window(BOX)

    j.step('"Etabler forbindelse": the stored place is found, nothing sent again')
    j.key("Return")
    j.wait_no_window(BOX)
    shown_as_stored(j, "4", "Nordmark", 1)

    j.step('5 "Sydmark" and Up: the stand-in ends once it has stored it')
    new_place(j, "5", "Sydmark")
    j.wait_window(BOX)
    j.stop_standin()
    j.start_standin()
    j.key("Return")
    j.wait_no_window(BOX)
    shown_as_stored(j, "5", "Sydmark", 2)

    j.step('"L&uk" closes "Steder"')
    j.key_until(["alt+u"], lambda: TITEL not in j.window_titles(), f'"{TITEL}" to close')
    j.wait_window("Budgetopgaver", active=True)


journey.run("steder_tabt_svar", body, standin_args=["--drop-answers", "saveEjendomsSted:1",
                                                     "--end-after-store", "saveEjendomsSted:1"])
