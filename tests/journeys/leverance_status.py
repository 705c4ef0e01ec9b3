"""The delivery status as the national administrator LANDSADM, by keyboard but for one mouse step, the double
click on a delivery's status: "Status - afgiver (&1)" shows today's delivery of "Foderstoffen Øst A/S" red;
"Leverance..." lists it with its goods errors; once its goods texts have a goods group, the double click on its
status posts its lines and its total into 10001's cash book once, also when it is double-clicked again;
"Vis faktura..." on a display without a printer says so in the dialog (the printout's figures are the headless
tests'), and "Vis XML..." shows the delivery read-only.""" 

import sqlite3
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
    """The delivery's two goods texts placed in the fertiliser group 12/3, the rules "Ret vare..." saves from its
    "Kopier. Valgt gruppe", which that screen's own journeys and tests go through."""
    con = sqlite3.connect(j.db, timeout=10)
    try:
        con.execute("INSERT INTO vare_til_gruppe (id, nummer, virk_id, vare_tekst, deltekst, kskode, gruppe_id, "
                    "ajour_dato, ajour_ini) VALUES ('VG-91', 91, '1502-1', 'Kalkammonsalpeter 27 N', '', 0, "
                    "'G-12-3', 0, 'LANDSADM'), ('VG-92', 92, '1502-1', 'Bindegarn', '', 0, 'G-12-3', 0, 'LANDSADM')")
        con.commit()
    finally:
        con.close()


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
