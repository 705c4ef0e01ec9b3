"""The data-transfer messages and a voucher-posting rule as DEMO on Østergård (10001), by keyboard:
"Dataoverførsel, fejl og meddelelser" shows this week's runs (the invoice of "Foderstoffen Øst A/S"), not the
message of nine days ago; then "Bilagskontering, regler" takes a new rule, for Foderstoffen (voucher number 9280)
as a new rule is, stored when its row is left."""

import journey

GRID = "grMaster"


def cells(j):
    return j.grid(GRID).get("cells", [])


def column_of(j, caption):
    """The grid column whose title cells hold the caption."""
    for row in cells(j)[:2]:
        for c, text in enumerate(row):
            if caption in text:
                return c
    raise journey.JourneyFailure(f'no column "{caption}" in {cells(j)[:2]}')


def in_grid(j):
    """The focus in the grid or in its cell editor."""
    focus = j.probe("focus") or {}
    return focus.get("name") == GRID or GRID in focus.get("within", []) or focus.get("class", "").startswith("TGrid")


def rule_stored(j):
    return j.sql("SELECT count(*) FROM bilagskontering_regel WHERE system_nummer = 5001 AND tekst = "
                 "'Vognmand Hansen' AND virk_id = '1502-1' AND konto_grund = 3110 AND konto_spec = 0")[0][0]


def body(j):
    j.step("log-on")
    j.log_on()

    j.step("Dataoverførsel, fejl og meddelelser")
    j.choose_item("mniDataoverforselMeddelelse")
    j.wait_window("Dataoverførsel", active=True)
    j.wait_text("Foderstoffen Øst A/S", "frmDataoverforselMeddelelse")
    if any("Demo Maskinstation" in cell for row in cells(j) for cell in row):
        raise journey.JourneyFailure("the message of nine days ago is shown among the week's")
    j.key("alt+u")
    j.wait_no_window("Dataoverførsel")

    j.step("Bilagskontering, regler: a new rule")
    j.choose_item("mniAKBilagskontering")
    j.wait_window("Bilagskontering", active=True)
    j.wait_text("SEAS-NVE", "frmBilagskonteringAK")
    j.wait(lambda: in_grid(j), "the focus in the rules' grid")
    rows = len(cells(j))
    j.key_until(["ctrl+i"], lambda: len(cells(j)) > rows, "a new row in the rules")
    j.tab_to(GRID, column_of(j, "Tekst"))
    j.type("Vognmand Hansen")
    j.tab_to(GRID, column_of(j, "Kontonr"))
    j.type("311000")
    j.key("Tab")
    j.key("Up")
    j.wait(lambda: rule_stored(j), "the new rule stored for Foderstoffen on 3110 00")

    j.step("closed")
    j.key("alt+u")
    j.wait_no_window("Bilagskontering")


journey.run("dataoverforsel_meddelelser", body)
