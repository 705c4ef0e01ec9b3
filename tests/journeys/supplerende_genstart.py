"""Supplementary information across a restart of the server, as DEMO on Østergård (10001): in the first picture's
"Supplerende oplysninger" 9 is typed for "Antal ansatte" and the row left; the stand-in ends right after the save's
first call, before its answer. Once it is back and the connection is made again, the value stands at 9, and 7 typed
next saves in the new session without an error."""

import journey

GRID = "grSupplerendeOplysninger"
ITEM = "Antal ansatte"
BOX = "Ingen forbindelse"
VALUE = "SELECT tal FROM suppl_vaerdi WHERE reference_nummer = 110100 AND niveau = 2 AND system_nummer = 5001"


def row_of(j, item=ITEM):
    g = j.grid(GRID)
    for r, cells in enumerate(g.get("cells", [])):
        if r >= g.get("fixedRows", 1) and any(c.strip() == item for c in cells):
            return r
    return None


def type_value(j, row, col, text):
    j.go_to_row(GRID, row)
    j.tab_to(GRID, col)
    j.key("ctrl+a")
    j.type(text)
    # Leaving the row saves it.
    j.key("Up" if row > j.grid(GRID).get("fixedRows", 1) else "Down")


def body(j):
    j.step("log-on, the statement and the first picture's supplementary information")
    j.log_on()
    j.start_statement()
    j.key("alt+s")
    row = j.wait(lambda: row_of(j), f'"{ITEM}" listed')
    col = j.grid(GRID)["cells"][row].index("3")
    j.tab_into(GRID)

    j.step("9 typed: the stand-in ends after the save's first call, before its answer")
    type_value(j, row, col, "9")
    j.wait_window(BOX)
    j.stop_standin()
    j.start_standin()
    j.key("Return")
    j.wait_no_window(BOX)
    j.wait(lambda: j.sql(VALUE) == [(900,)], f"the value at 9: {j.sql(VALUE)}")

    j.step("7 typed next: saved in the new session")
    type_value(j, row, col, "7")
    j.wait(lambda: j.sql(VALUE) == [(700,)], f"the value at 7: {j.sql(VALUE)}, {j.texts()}")
    j.wait_idle()
    if "serverfejl" in str(j.texts()):
        raise journey.JourneyFailure(f"an error is shown: {j.texts()}")


if __name__ == "__main__":
    journey.run("supplerende_genstart", body, standin_args=["--end-after-store", "saveSupplerendeOplysning"])
