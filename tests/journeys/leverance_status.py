"""The delivery status as the national administrator LANDSADM, by keyboard but for one mouse step, the double
click on a delivery's status: "Status - afgiver (&1)" shows today's delivery of "Foderstoffen Øst A/S" red;
"Leverance..." lists it with its goods errors; "Ret vare..." (Ctrl+V) gives both goods texts the group 12/3 by
"Kopier. Valgt gruppe" with both ticked; the double click on its status then posts its lines and its total into 10001's cash book once, also when it is double-clicked again;
"Vis faktura..." on a display without a printer says so in the dialog (the printout's figures are the headless
tests'), and "Vis XML..." shows the delivery read-only.""" 

import time

import journey

STATUS = "ogMain"
LEVERANCER = "ogOverst"


def grid(j, name):
    return j.grid(name)


def row_of(j, name, text):
    for r, cells in enumerate(grid(j, name).get("cells", [])):
        if any(text in cell for cell in cells):
            return r
    return None


def move_to(j, name, row, col, what):
    """Arrow keys until the grid's cursor stands in the cell."""
    for _ in range(80):
        g = grid(j, name)
        if g.get("row") == row and g.get("col") == col:
            return
        if g.get("row") is not None and g["row"] != row:
            j.key("Down" if g["row"] < row else "Up")
        elif g.get("col") is not None:
            j.key("Right" if g["col"] < col else "Left")
        time.sleep(0.05)
    j.wait(lambda: grid(j, name).get("row") == row and grid(j, name).get("col") == col, what, deadline=5)


def tab_into(j, name):
    """Tab on from the choices until the focus is in the grid."""
    for _ in range(15):
        focus = j.probe("focus") or {}
        if focus.get("name") == name or name in focus.get("within", []):
            return
        j.key("Tab")
        time.sleep(0.2)
    j.wait_focus_in(name, deadline=5)


def postings(j, number):
    return j.sql("SELECT count(*), coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND "
                 "idfelt1 = 'DA' AND idfelt2 = ?", number)[0]


def give_goods_a_group(j):
    """ "Ret vare..." (Ctrl+V, also from the note's cell) on the delivery's missing goods texts: each copied to the
    fertiliser group 12/3 by "Kopier. Valgt gruppe" (Ctrl+K), one rule for every company."""
    j.key("ctrl+v")
    j.wait_window("Dataoverførsel vare gruppe", active=True)
    j.wait_text("Bindegarn", "frmDataoverforselVareGruppe")
    # "&Vælg gruppe" gives the keyboard to its first field.
    j.key_until(["alt+v"], lambda: (j.probe("focus") or {}).get("name") == "neVaelgHoved", "the focus in H")
    j.type("12")
    j.key("Tab")
    j.wait_focus("neVaelgUnder")
    j.type("3")
    j.key("Tab")
    # Both missing texts ticked in "Vælg", then copied at once.
    # The cursor's tick box is the grid's cell editor, inside the errors' group.
    in_missing = lambda: "gbFejl" in (j.probe("focus") or {}).get("within", [])
    for _ in range(30):
        if in_missing():
            break
        j.key("shift+Tab")
    j.wait(in_missing, "the keyboard in the missing goods texts")
    missing = lambda: j.grid("gFejlVarer")
    for row in (1, 2):
        for _ in range(5):
            if missing().get("row") == row:
                break
            j.key("Down" if missing().get("row", 0) < row else "Up")
        j.wait(lambda: missing().get("row") == row and missing().get("col") == 0, f"the cursor on tick {row}")
        j.key("space")
        j.wait(lambda: missing()["cells"][row][0] not in ("0", ""), f"missing text {row} ticked")
    rules = "SELECT count(*) FROM vare_til_gruppe WHERE gruppe_id = 'G-12-3' AND virk_id IS NULL"
    j.key_until(["ctrl+k"], lambda: j.sql(rules)[0][0] == 2, "two rules of group 12/3 saved")
    j.key("Escape")
    j.wait_window("Dataoverførsel - leverance", active=True)


def double_click_status(j, row):
    x, y, w, h = j.probe(f"cell {LEVERANCER} 2 {row}")
    j._xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "--repeat", "2", "--delay", "80",
               "1")


def body(j):
    today = j.sql("SELECT nummer, faktura_nr FROM leverance WHERE virk_id = '1502-1' AND status = 1 ORDER BY dato "
                  "DESC LIMIT 1")[0]
    number, invoice = today

    j.step("log-on and Status - afgiver")
    j.log_on()
    j.choose_item("mniDataoverforselStatus")
    j.wait_window("Dataoverførsel - Status", active=True)
    j.wait_text("Foderstoffen Øst A/S", "frmDataoverforselStatus")
    row = j.wait(lambda: row_of(j, STATUS, "Foderstoffen Øst A/S"), "Foderstoffen's row")
    last = len(grid(j, STATUS)["cells"][0]) - 1
    tab_into(j, STATUS)
    move_to(j, STATUS, row, last, "the cursor on Foderstoffen's today")
    j.screenshot("status", "Dataoverførsel - Status")

    j.step("Leverance...")
    j.choose_item("mniLeveranceoversigt")
    j.wait_window("Dataoverførsel - leverance", active=True)
    j.wait(lambda: row_of(j, LEVERANCER, invoice), "the delivery in error listed")
    j.wait_text("Bindegarn", "frmDataoverforselLeverance")
    j.screenshot("leverance", "Dataoverførsel - leverance")

    j.step("Ret vare...: both goods texts to group 12/3")
    give_goods_a_group(j)

    j.step("double click on its status")
    delivery_row = row_of(j, LEVERANCER, invoice)
    # The note's editor has the keys: the rows are stepped with the arrows, the status is the mouse's.
    for _ in range(10):
        if grid(j, LEVERANCER).get("row") == delivery_row:
            break
        j.key("Down" if grid(j, LEVERANCER)["row"] < delivery_row else "Up")
        time.sleep(0.2)
    j.wait(lambda: grid(j, LEVERANCER).get("row") == delivery_row, "the cursor on the delivery", deadline=5)
    double_click_status(j, delivery_row)
    j.wait(lambda: postings(j, number)[0] == 3, "two lines and the total posted", deadline=60)
    j.wait(lambda: j.sql("SELECT status FROM leverance WHERE nummer = ?", number)[0][0] == 5, "the delivery posted")
    if postings(j, number) != (3, 0):
        raise journey.JourneyFailure(f"the postings of the delivery are {postings(j, number)}, not three summing to 0")

    j.step("double click again")
    double_click_status(j, delivery_row)
    time.sleep(2)
    if postings(j, number) != (3, 0):
        raise journey.JourneyFailure(f"a second double click posted again: {postings(j, number)}")

    j.step("Vis faktura...")
    j.wait(lambda: (j.control("btnVisFaktura") or {}).get("enabled"), "Vis faktura enabled")
    j.key("ctrl+f")
    # The display has no printer: the preview is refused in the dialog's error panel, and nothing else happens.
    j.wait_text("Der er ikke tilknyttet en Windows printer.", "frmDataoverforselLeverance")

    j.step("Vis XML...")
    j.wait_window("Dataoverførsel - leverance", active=True)
    j.key("ctrl+m")
    j.wait_window("Viser XML - rettelser gemmes ikke", active=True)
    j.key("Escape")
    j.wait_no_window("Viser XML")

    j.step("OK")
    j.wait_window("Dataoverførsel - leverance", active=True)
    j.key("Return")
    j.wait_no_window("Dataoverførsel - leverance")


journey.run("leverance_status", body, user="LANDSADM", password="landsadm")
