"""The automatic posting's suppliers as DEMO on Østergård (10001), by keyboard: "Leverandør, mellemregning" opens
"Leverandør - Mellemregning" with the stand-in's suppliers and Foderstoffen's clearing account 6310 00 of the
property; 20 typed into Demo Grovvarer's "Anvend ikke" is stored as a fifth when Esc closes the screen, the typed
row stored first."""

import journey

TITEL = "Leverandør - Mellemregning"


def grid(j, name="grMaster"):
    return j.grid(name)


def row_of(j, text, name="grMaster"):
    """The grid row whose cells hold the text; None while the grid does not show it."""
    for r, cells in enumerate(grid(j, name).get("cells", [])):
        if any(text in cell for cell in cells):
            return r
    return None


def column_of(j, text):
    """The column whose title or sub-title is the text."""
    for cells in grid(j).get("cells", [])[:2]:
        for c, cell in enumerate(cells):
            if cell.strip() == text:
                return c
    raise journey.JourneyFailure(f'no column "{text}" in the supplier grid')


def go_to(j, text, col):
    """The supplier grid's cursor on the row of the text, in the column."""
    target = j.wait(lambda: row_of(j, text), f'"{text}" in the supplier grid')
    for _ in range(10):
        row = grid(j).get("row")
        if row == target:
            break
        j.key("Down" if row < target else "Up")
        j.wait(lambda: grid(j).get("row") != row, "the grid's cursor to move", deadline=5)
    j.tab_to("grMaster", col)


def anvend_ikke(j):
    return j.sql("SELECT ml_anvend_ikke FROM leverandoer WHERE id = 'LEV-2'")[0][0]


def body(j):
    j.step("log-on")
    j.log_on()

    j.step("Leverandør, mellemregning")
    j.choose_item("mniAKLeverandoerMellemregning")
    j.wait_window(TITEL, active=True)
    j.wait(lambda: row_of(j, "Demo Grovvarer A/S") is not None, "the suppliers listed")
    # The grid opens its cell editor in the panel that holds it.
    j.wait_focus_in("panMaster")

    j.step("Foderstoffen's account of the property")
    go_to(j, "Foderstoffen Øst A/S", 0)
    j.wait(lambda: row_of(j, "6310 00", "grDetail") is not None, "the clearing account 6310 00 shown")

    j.step("20 in Anvend ikke, Esc")
    if anvend_ikke(j) != 75:
        raise journey.JourneyFailure("the demo supplier's limit is not 75 % to begin with")
    go_to(j, "Demo Grovvarer A/S", column_of(j, "Anvend ikke"))
    j.type("20")
    j.key("Escape")
    j.wait_no_window(TITEL)
    j.wait(lambda: anvend_ikke(j) == 20, "20 % stored for Demo Grovvarer")


journey.run("leverandoer_mellemregning", body)
