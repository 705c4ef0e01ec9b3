"""The production branches of Østergård (10001) as DEMO, opened from "Kontoplan" by Ctrl+G, whose save loses its
answer: "Eje&ndom", Ctrl+Y, 77, "Testgren" and Up store a new branch, and the stand-in leaves the call unanswered;
after "Etabler forbindelse" nothing is sent by itself: the grid shows the branch as stored, with its "Ajourført",
and its row is left. "L&uk" closes "Produktionsgrene", the branch stored once."""

import journey

TITEL = "Produktionsgrene"
GRID = "grProduktionsgrene"
BOX = "Ingen forbindelse"


def row_of(j, number):
    """The grid row of the branch; None while the grid shows none."""
    g = j.grid(GRID)
    nr = j.grid_column(GRID, "Nr.")
    for r, cells in enumerate(g.get("cells", [])):
        if r >= g.get("fixedRows", 1) and len(cells) > nr and cells[nr].strip().lstrip("0") == number:
            return r
    return None


def saves(j):
    """The saves of a property's branch the stand-in has carried out, answered or not."""
    return j.standin_calls("saveEjendomsProduktionsgren")


def branches(j):
    return j.sql("SELECT count(*) FROM produktionsgren WHERE kreds_nr = 4 AND system_nummer = 5001 AND nummer = 77 "
                 "AND tekst = 'Testgren'")


def body(j):
    j.step('log-on, "Menu" > "Kontoplan"')
    j.log_on()
    j.choose_item("mniKontoplan")
    j.wait_window("Kontoplan", active=True)
    j.wait(lambda: j.control("grKonti"), "the chart's grid")

    j.step('Ctrl+G: "Produktionsgrene" at the property\'s level')
    j.key_until(["ctrl+g"], lambda: TITEL in j.window_titles(), f'"{TITEL}" to open')
    j.wait_window(TITEL, active=True)
    j.wait(lambda: row_of(j, "50") is not None, "the property's own branch 50")
    j.key("alt+n")
    j.wait(lambda: (j.control("rbEjendom") or {}).get("checked"), '"Eje&ndom" checked')

    j.step('Ctrl+Y, 77 "Testgren" and Up: the answer is lost')
    j.tab_into(GRID)
    rows = len(j.grid(GRID).get("cells", []))
    j.key("ctrl+y")
    j.wait(lambda: len(j.grid(GRID).get("cells", [])) > rows, "a new line")
    j.tab_to(GRID, j.grid_column(GRID, "Nr."))
    j.type("77")
    j.key("Tab")
    j.type("Testgren")
    j.key("Up")
    j.wait_window(BOX)

    j.step('"Etabler forbindelse": the stored branch is found, nothing sent again')
    j.key("Return")
    j.wait_no_window(BOX)
    by, day, name = j.grid_column(GRID, "Af"), j.grid_column(GRID, "Dato"), j.grid_column(GRID, "Navn")

    def stored():
        r = row_of(j, "77")
        cells = j.grid(GRID)["cells"][r] if r is not None else []
        return cells and cells[name].strip() == "Testgren" and cells[by].strip() == "DEMO" and cells[day].strip()

    j.wait(stored, 'branch 77 "Testgren" shown with its "Ajourført"')
    j.wait(lambda: branches(j) == [(1,)], f"one branch 77: {branches(j)}")
    if any("Der findes allerede" in c.get("text", "") for c in j.texts()):
        raise journey.JourneyFailure("the save was sent again and refused")
    j.wait_idle()
    if saves(j) != 1:
        raise journey.JourneyFailure(f"the branch's save went {saves(j)} times, not once")

    j.step("the row is left")
    row = j.grid(GRID).get("row")
    j.key("Up")
    j.wait(lambda: j.grid(GRID).get("row") != row, "the cursor to leave branch 77")

    j.step('"L&uk" closes "Produktionsgrene"')
    j.key_until(["alt+u"], lambda: TITEL not in j.window_titles(), f'"{TITEL}" to close')
    j.wait_window("Kontoplan", active=True)
    if saves(j) != 1 or branches(j) != [(1,)]:
        raise journey.JourneyFailure(f"after closing: {saves(j)} saves, {branches(j)} branches")


journey.run("produktionsgrene_tabt_svar", body, standin_args=["--drop-answers", "saveEjendomsProduktionsgren:1"])
