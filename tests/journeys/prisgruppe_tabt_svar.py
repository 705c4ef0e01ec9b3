"""A price group of Østergård (10001) as DEMO whose save loses its answer: "&Prisgrupper" opens on the property's
level; "Gå til prisgruppenummer" 40 and Enter go to "Svin 4", 77 typed into its "Talværdi 1 / Sats 1" and Down store it as the property's own version, and the
stand-in leaves the call unanswered. "Etabler forbindelse" sends it once more, which stores nothing twice (a group
is keyed by its number, level and date): one row, and the grid shows the group as the stand-in holds it, with no
message in the panel."""

import os

import journey

TITEL = "Prisgrupper"
GRUPPE = "40"
RAEKKER = "SELECT count(*) FROM prisgruppe_raekke WHERE art = 'P' AND system_nummer = 5001 AND noegle = 40"


def column(j, grid, title):
    """The grid's column whose title rows hold the text."""
    g = j.grid(grid)
    for c in range(g.get("colCount", 0)):
        if any(title in row[c] for row in g["cells"][:g["fixedRows"]]):
            return c
    raise journey.JourneyFailure(f'no column "{title}" in {grid}: {g.get("cells", [])[:g.get("fixedRows", 0)]}')


def row_of(j, grid, number):
    """The grid row of the group; None while the grid shows none."""
    g = j.grid(grid)
    for r, cells in enumerate(g.get("cells", [])):
        if r >= g.get("fixedRows", 1) and cells and cells[0].strip() == number:
            return r
    return None


def saves(j):
    """The saves of a price group the stand-in has answered or left unanswered, by its request log."""
    with open(os.path.join(j.dir, "standin.log"), encoding="utf-8", errors="replace") as f:
        return f.read().count("savePrisgruppe")


def body(j):
    j.step("log-on and the price groups")
    j.log_on()
    j.choose_item("mniPrisgrupper")
    j.wait_window(TITEL, active=True)
    raekke = j.wait(lambda: row_of(j, "grPrisgrupper", GRUPPE), "group 40 listed")
    sats = column(j, "grPrisgrupper", "Talværdi 1")
    before = j.sql(RAEKKER)[0][0]
    j.wait_focus("edGaaTilPrisgruppe")
    j.type(GRUPPE)
    j.key("Return")
    j.wait(lambda: j.grid("grPrisgrupper").get("row") == raekke, "the cursor on group 40")
    # Enter takes the cursor into the group's row of the grid, its editor open.
    j.wait(lambda: (f := j.probe("focus") or {}).get("name") == "grPrisgrupper" or f.get("class") == "TGridNumEditField",
           "the focus in the grid")

    j.step('77 into "Talværdi 1 / Sats 1", Down: the answer is lost')
    j.tab_to("grPrisgrupper", sats)
    j.key("ctrl+a")
    j.type("77")
    j.key("Down")
    j.wait_window("Ingen forbindelse")

    j.step('"Etabler forbindelse": sent once more, stored once')
    j.key("Return")
    j.wait_no_window("Ingen forbindelse")
    j.wait(lambda: saves(j) == 2, "the save sent once more")
    j.wait(lambda: j.sql(RAEKKER) == [(before + 1,)], f"one row of the property's own version: {j.sql(RAEKKER)}")
    j.wait(lambda: (r := row_of(j, "grPrisgrupper", GRUPPE)) is not None
           and j.grid("grPrisgrupper")["cells"][r][sats].strip() in ("77", "77,00"),
           "the grid shows the stored rate")
    if any("kan være gemt" in c.get("text", "") for c in j.texts()):
        raise journey.JourneyFailure("the panel tells of a change that may be kept")


journey.run("prisgruppe_tabt_svar", body, standin_args=["--drop-answers", "savePrisgruppe:1"])
