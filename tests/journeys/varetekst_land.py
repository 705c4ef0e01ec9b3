"""The national goods-text rules as the national administrator LANDSADM, by keyboard only: "Varetekst Land"
under "Dataoverførsel 2.0" lists the stand-in's rule "Mineralblanding svin"; a rule for "Kalkammonsalpeter 27"
on 2110 00 typed in the empty row and left is stored as typed, and the screen closes with "Luk"."""

import journey

GRID = "grMaster"
TEKST = "Kalkammonsalpeter 27"


def grid(j):
    return j.grid(GRID)


def row_of(j, text):
    """The grid row whose cells hold the text; None while the grid does not show it."""
    for r, cells in enumerate(grid(j).get("cells", [])):
        if any(text in cell for cell in cells):
            return r
    return None


def in_grid(j):
    """The focus in the grid or in its cell editor, which sits in the screen's own area beside nothing else."""
    focus = j.probe("focus") or {}
    return focus.get("name") == GRID or any(name in focus.get("within", []) for name in (GRID, "panMain"))


def tab_into_grid(j):
    """Tab from the filter's fields on until the focus is in the grid."""
    for _ in range(12):
        if in_grid(j):
            return
        before = j.probe("focus")
        j.key("Tab")
        j.wait(lambda: j.probe("focus") != before, "the focus to move on", deadline=5)
    j.wait(lambda: in_grid(j), "the focus in the grid", deadline=5)


def column(j, title):
    return next(c for c, text in enumerate(grid(j)["cells"][0]) if title in text)


def stored(j):
    return j.sql("SELECT count(*) FROM varetekst_land WHERE vare_tekst = ? AND konto_grund = 2110 AND "
                 "konto_spec = 0 AND tekst_type = 'V' AND ajour_ini = 'LANDSADM'", TEKST)[0][0]


def body(j):
    j.step("log-on")
    j.log_on()

    j.step("Varetekst Land")
    j.choose_item("mniAKVareteksterLand")
    j.wait_window("Varetekst - Land", active=True)
    first = j.wait(lambda: row_of(j, "Mineralblanding svin"), "the stored rule in the grid")

    j.step("a new rule in the empty row")
    tab_into_grid(j)
    konto = column(j, "Kontonr")
    for _ in range(5):
        if grid(j).get("row") == first + 1:
            break
        j.key("Down")
        j.wait(lambda: grid(j).get("row") is not None, "the grid's cursor", deadline=5)
    j.wait(lambda: grid(j).get("row") == first + 1, "the cursor in the empty row", deadline=5)
    j.tab_to(GRID, column(j, "Varetekst"))
    j.type(TEKST)
    j.tab_to(GRID, konto)
    j.type("211000")
    j.key("Up")
    j.wait(lambda: stored(j) == 1, "the rule stored as typed")

    j.step("Luk")
    j.key("alt+u")
    j.wait_no_window("Varetekst - Land")
    if stored(j) != 1:
        raise journey.JourneyFailure("the rule was stored more than once")


journey.run("varetekst_land", body, user="LANDSADM", password="landsadm")
