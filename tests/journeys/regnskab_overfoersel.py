"""The accounts transfers as DEMO on Østergård (10001), by keyboard: "Ov&erfør regnskaber" asks its three warnings of
this year's unfinished periods (Ja each); the year 2025 lists last year's tax return, and "Godkend" on it transfers
it behind the progress window. The stand-in is stopped while the transfer waits for it: the "Ingen forbindelse" box,
then the connection's error on the screen, no tax statement, no transfer stored and the row unticked (SQL). Once the
stand-in runs again, "Godkend" once more transfers the row, opens "Årsopgørelse fra SKAT", and one transfer stands in
all (SQL). "Overførsel &regnskabsdatabase" on the report year 2025: "Genoverf." of FØI ticked on the first row,
never transferred, is saved when the row is left (SQL). The accounts keeper REGNSKABER (type 15) starts in it, and the
district administrator KREDSADMIN opens it with district 4 alone, neither able to choose another district."""

import os
import signal
import time

import journey

TITEL = "Overfør regnskaber"
DATABASE = "Overførsel regnskabsdatabase"
SIDSTE_AAR = "5001-1530-2025"
GODKEND, FOI_GENOVERFOER = 2, 12
BOKS = "Ingen forbindelse"
FORBINDELSE_TABT = "Forbindelsen til serveren har været afbrudt"


def overfoersler(j):
    return j.sql("SELECT count(*) FROM regnskab_overfoersel WHERE regnskab_id = ?", SIDSTE_AAR)[0][0]


def answer_questions(j, title="Bekræft", keys=("j",), settle=3):
    """Answers every question of that title that comes up until none has come for a few seconds."""
    quiet_since = time.monotonic()
    while time.monotonic() - quiet_since < settle:
        if any(w["title"] == title for w in j.windows()):
            j.key(*keys)
            time.sleep(0.5)
            quiet_since = time.monotonic()
        else:
            time.sleep(0.2)


def in_grid(j, name):
    focus = j.probe("focus") or {}
    return focus.get("name") == name or focus.get("class", "").startswith("TGrid")


def to_grid(j, name):
    j.key_until(["Tab"], lambda: in_grid(j, name), f"the focus in {name}", tries=12, each=1)


def row_where(j, grid, col, text):
    for r, row in enumerate(j.grid(grid).get("cells", [])):
        if len(row) > col and row[col].strip() == text:
            return r
    return None


def go_to(j, grid, row, col):
    for _ in range(40):
        g = j.grid(grid)
        if g.get("row") == row:
            break
        j.key("Down" if g.get("row", 0) < row else "Up")
    j.wait(lambda: j.grid(grid).get("row") == row, f"the cursor in row {row}", deadline=5)
    j.tab_to(grid, col)


def tick_and_leave(j, grid, row, col):
    go_to(j, grid, row, col)
    j.key("space")
    # The row is committed when it is left.
    rows = j.grid(grid).get("rowCount", 0)
    j.key("Down" if row + 1 < rows else "Up")


def body(j):
    j.step("log-on and Overfør regnskaber")
    j.log_on()
    j.choose_item("mniOverfoerRegnskaber")
    j.wait_window(TITEL)
    j.step("this year's warnings, Ja each")
    answer_questions(j)
    j.wait(lambda: row_where(j, "grRegnskab", 1, "SKAT") is not None, "this year's tax return listed")
    j.screenshot("overfoer_regnskaber")

    j.step("the year 2025")
    j.key("alt+aring")
    j.wait(lambda: (j.probe("focus") or {}).get("name") == "oedAar", "the focus in the year")
    j.key("ctrl+a")
    j.type("2025")
    j.key("Return")
    answer_questions(j)
    j.wait(lambda: len([r for r in j.grid("grRegnskab").get("cells", []) if len(r) > 1 and r[1].strip() == "SKAT"])
           == 1, "last year's tax return alone")
    skat = row_where(j, "grRegnskab", 1, "SKAT")

    j.step("Godkend, and the stand-in stopped while the transfer waits for it")
    to_grid(j, "grRegnskab")
    tick_and_leave(j, "grRegnskab", skat, GODKEND)
    j.wait_window("Overfører selvangivelse")
    j._stop("standin", signal.SIGKILL)
    j.wait_window(BOKS, deadline=60)
    j.step("the stand-in started again, Escape at the box")
    j.start_standin(seed=False)
    j.key("Escape")
    j.wait_no_window(BOKS, deadline=60)
    j.wait_text(FORBINDELSE_TABT, window="frmRegnskab")
    if "Årsopgørelse fra SKAT" in j.window_titles():
        raise journey.JourneyFailure("the tax statement opened after a lost connection")
    if overfoersler(j) != 0:
        raise journey.JourneyFailure("the transfer was stored though the stand-in stopped before it")
    if j.sql("SELECT afsend_dato FROM regnskab_levering WHERE id = ?", SIDSTE_AAR)[0][0] != 0:
        raise journey.JourneyFailure("the row is marked sent")

    j.step("Godkend once more")
    j.wait(lambda: in_grid(j, "grRegnskab") or to_grid(j, "grRegnskab") or True, "the grid")
    tick_and_leave(j, "grRegnskab", skat, GODKEND)
    j.wait_window("Årsopgørelse fra SKAT", deadline=60)
    j.wait(lambda: overfoersler(j) == 1, "one transfer stored")
    j.key("Escape")
    j.wait_no_window("Årsopgørelse fra SKAT")
    if overfoersler(j) != 1:
        raise journey.JourneyFailure(f"{overfoersler(j)} transfers stored, not one")

    j.step("Overførsel regnskabsdatabase, report year 2025")
    j.choose_item("mniOverfoerselRegnskabsdatabase")
    j.wait_window(DATABASE)
    j.screenshot("overfoersel_regnskabsdatabase")
    j.key("alt+i")
    j.wait(lambda: (j.probe("focus") or {}).get("name") == "cmbIndberetningsAar", "the focus in the year")
    j.key("Down")
    j.wait(lambda: len(j.grid("grOverfoerselRegnskab").get("cells", [])) > 3, "the rows of 2025")
    to_grid(j, "grOverfoerselRegnskab")
    g = j.grid("grOverfoerselRegnskab")
    first = g.get("fixedRows", 2)
    ejendom = g["cells"][first][1].strip()
    j.step(f"Genoverf. of FØI on {ejendom}")
    tick_and_leave(j, "grOverfoerselRegnskab", first, FOI_GENOVERFOER)
    j.wait(lambda: j.sql("SELECT o.foi_genoverfoer FROM overfoert_regnskab o JOIN ejendom e ON e.system_nummer = "
                         "o.system_nummer WHERE e.ejendoms_nummer = ? AND o.dato_slut / 10000 = 2025",
                         int(ejendom))[0][0] == 1, "the repeat saved")


    for bruger, kode, via_menu in (("REGNSKABER", "regnskab", False), ("KREDSADMIN", "kredsadm", True)):
        j.step(f"{bruger} logs on without a property")
        j.log_on_again(bruger, kode)
        if via_menu:
            j.wait_window("Opgavevalg")
            j.choose_item("mniOverfoerselRegnskabsdatabase")
        j.wait_window(DATABASE)
        kreds = j.wait(lambda: j.control("cmbKreds"), "the district box")
        if kreds.get("enabled") or kreds.get("text") != "4":
            raise journey.JourneyFailure(f"{bruger} may choose the district or sees another: {kreds}")


journey.run("regnskab_overfoersel", body, standin_args=("--slow-answers", "saveRegnskab:4000"))
