"""Invoicing's master data typed by keyboard alone on Østergård (10001) as DEMO: in "Indbetalingsmåde" (Ctrl+I from
"Fakturaindtastning") Ctrl+Y makes method 6 (the next free number is 4), whose cells Tab walks in the columns' order:
"Nr", "Aktiv" (ticked by Space, which stays there), "Type", "Supplerende tekst", "Reg. nr" (a bank transfer's) and the
account; it is stored as typed, under its number, and is the active one (SQL); a method left without a type is refused
with the panel's reason, nothing stored (SQL), then dropped by Ctrl+Z and the dialog closed by Alt+U, nothing stored. In the customer card (Ctrl+O, Ctrl+Y from its name field) a new customer is typed, Ctrl+E from a text field
chooses its terms and Ctrl+I the new method, and Ctrl+M stores it with them (SQL)."""

import journey

KUNDE = "Lundgaard Frugt"
METODE = ("6", "Egen bank", "1234", "0007654321")


def focus(j):
    return j.probe("focus") or {}


def grid(j):
    return j.grid("grid")


def panel_text(j, window):
    # The entry's panel has the same name.
    panel = next((c for c in j.texts(window) if c.get("name") == "listFejl"), {})
    return " ".join(cell for row in panel.get("cells", []) for cell in row)


def step_to(j, column, row):
    """Tab once and wait for the cursor in the column of the row."""
    j.key("Tab")
    j.wait(lambda: (g := grid(j)).get("col") == g["cells"][0].index(column) and g.get("row") == row,
           f'Tab to "{column}" (the cursor is in column {grid(j).get("col")}, row {grid(j).get("row")})', deadline=5)


def new_row(j):
    rows = grid(j)["rowCount"]
    j.key("ctrl+y")
    return j.wait(lambda: (g := grid(j)).get("rowCount") > rows and g.get("col") == 0 and g["row"], "a new row")


def card_field(j, name):
    # The invoice entry has fields of the same names.
    return next((c.get("text") for c in j.texts("frmKundeOpret") if c.get("name") == name), None)


def methods(j):
    return j.sql("SELECT count(*) FROM faktura_indbetalmaade WHERE system_nummer = 5001")[0][0]


def body(j):
    j.step("log-on and Fakturaindtastning; Ctrl+I opens the payment methods")
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() != "", "the form saved last")
    j.key_until(["ctrl+i"], lambda: any("Indbetalingsmåde" in t for t in j.window_titles()), '"Indbetalingsmåde"')
    j.wait(lambda: len(grid(j).get("cells", [])) > 3, "the methods")

    j.step("Ctrl+Y and a bank transfer typed cell by cell with Tab")
    nr, tekst, reg, konto = METODE
    row = new_row(j)
    j.type(nr)
    step_to(j, "Aktiv", row)
    j.key("space")
    j.wait(lambda: grid(j)["cells"][row][1] == "1", '"Aktiv" ticked', deadline=5)
    step_to(j, "Type", row)
    j.type("Bank")
    step_to(j, "Supplerende tekst", row)
    j.type(tekst)
    step_to(j, "Reg. nr", row)
    j.type(reg)
    step_to(j, "Bank/giro konto nr", row)
    j.type(konto)
    j.key("Tab")
    j.wait(lambda: j.sql("SELECT indbetal_maade_type, supplerende_tekst, reg_nr, konto_nr FROM faktura_indbetalmaade "
                         "WHERE system_nummer = 5001 AND nr = ?", int(nr)) == [(1, tekst, int(reg), konto)],
           f"method {nr} stored as typed (it is {j.sql('SELECT * FROM faktura_indbetalmaade WHERE nr = ?', int(nr))})")
    j.wait(lambda: j.sql("SELECT count(*) FROM ejendom_konfiguration k JOIN faktura_indbetalmaade m ON k.vaerdi = "
                         "CAST(m.id AS TEXT) WHERE k.system_nummer = 5001 AND k.noegle = 'AKT_INDBETALMAADE' AND "
                         "m.nr = ?", int(nr))[0][0] == 1, f"method {nr} the active one")

    j.key_until(["alt+u"], lambda: not any("Indbetalingsmåde" in t for t in j.window_titles()),
                '"Indbetalingsmåde" closed')

    j.step("a new customer typed in the card, its terms by Ctrl+E and its method by Ctrl+I from text fields")
    j.key_until(["ctrl+o"], lambda: any("kunde" in t.lower() for t in j.window_titles()
                                        if "Fakturaindtastning" not in t and "Jens Hansen" not in t), "the card")
    j.wait_focus_in("frmKundeOpret")
    for _ in range(20):
        if focus(j).get("name") == "ednavn":
            break
        j.key("Tab")
    j.wait_focus("ednavn", deadline=5)
    j.key_until(["ctrl+y"], lambda: card_field(j, "ednavn") == "", "a new customer")
    j.type(KUNDE)
    j.key("Tab")
    j.wait_focus("edadresse")
    j.type("Frugtvej 7")
    j.key_until(["ctrl+e"], lambda: any("Betalingsbetingelse" in t for t in j.window_titles()),
                '"Betalingsbetingelse" from the address field')
    j.wait(lambda: len(grid(j).get("cells", [])) > 3, "the terms")
    j.screenshot("betalingsbetingelse", "Betalingsbetingelse")
    terms = grid(j)["cells"]
    target = next(r for r, cells in enumerate(terms) if cells and cells[0].strip() == "91")
    for _ in range(20):
        if grid(j).get("row") == target:
            break
        current = grid(j).get("row")
        j.key("Down" if current < target else "Up")
        j.wait(lambda: grid(j).get("row") != current, "the cursor of the terms to move", deadline=5)
    j.key_until(["alt+e"], lambda: not any("Betalingsbetingelse" in t for t in j.window_titles()), "the term taken")
    j.wait(lambda: card_field(j, "edBetalBeting") == "Netto 8 dage", "the term in the card")
    j.wait_focus_in("frmKundeOpret")
    j.key_until(["ctrl+i"], lambda: any("Indbetalingsmåde" in t for t in j.window_titles()), '"Indbetalingsmåde"')
    j.wait(lambda: len(grid(j).get("cells", [])) > 3, "the methods")
    target = next(r for r, cells in enumerate(grid(j)["cells"]) if cells and cells[0].strip() == nr)
    for _ in range(20):
        if grid(j).get("row") == target:
            break
        current = grid(j).get("row")
        j.key("Down" if current < target else "Up")
        j.wait(lambda: grid(j).get("row") != current, "the cursor of the methods to move", deadline=5)
    j.key_until(["alt+e"], lambda: not any("Indbetalingsmåde" in t for t in j.window_titles()), "the method taken")
    j.wait(lambda: "Bankoverførsel" in (card_field(j, "edBetalMaade") or ""), "the method in the card")
    j.key("ctrl+m")
    stored = j.wait(lambda: j.sql(
        "SELECT json_extract(k.vaerdi, '$.adresse'), b.nr, m.nr FROM faktura_kunde k "
        "JOIN faktura_betalbeting b ON CAST(b.id AS TEXT) = json_extract(k.vaerdi, '$.betalbetingidx') "
        "JOIN faktura_indbetalmaade m ON CAST(m.id AS TEXT) = json_extract(k.vaerdi, '$.indbetalmaadeidx') "
        "WHERE k.system_nummer = 5001 AND k.navn = ?", KUNDE), f"{KUNDE} stored with its terms and method")
    if stored != [("Frugtvej 7", 91, int(nr))]:
        raise journey.JourneyFailure(f"{KUNDE} is stored as {stored}")

    j.step("a method without a type is refused, nothing stored, then dropped and the dialog closed")
    before = methods(j)
    j.key_until(["ctrl+i"], lambda: any("Indbetalingsmåde" in t for t in j.window_titles()), '"Indbetalingsmåde"')
    j.wait(lambda: len(grid(j).get("cells", [])) > 3, "the methods")
    row = new_row(j)
    j.type("5")
    step_to(j, "Aktiv", row)
    step_to(j, "Type", row)
    step_to(j, "Supplerende tekst", row)
    j.type("Uden type")
    j.key("Up")
    j.wait(lambda: "skal have en type" in panel_text(j, "frmIndbetalMaade"), "the refusal in the panel")
    if grid(j).get("row") != row or methods(j) != before:
        raise journey.JourneyFailure(f"the refused method left row {row} for {grid(j).get('row')} or was stored "
                                     f"({methods(j)} methods, {before} before)")
    j.screenshot("indbetalingsmaade", "Indbetalingsmåde")
    rows = grid(j)["rowCount"]
    j.key("ctrl+z")
    j.wait(lambda: grid(j).get("rowCount") < rows and "skal have en type" not in panel_text(j, "frmIndbetalMaade"),
           "the refused row dropped by Ctrl+Z")
    j.key_until(["alt+u"], lambda: not any("Indbetalingsmåde" in t for t in j.window_titles()),
                '"Indbetalingsmåde" closed after the refused row was dropped')
    if methods(j) != before:
        raise journey.JourneyFailure(f"{methods(j)} methods stored, {before} before")


journey.run("fakturering_tastatur", body)
