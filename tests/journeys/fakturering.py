"""Invoicing worked through on Østergård (10001) as DEMO, by keyboard: Ctrl+E from the screen's opening focus in the
lines opens "Betalingsbetingelse", where Ctrl+Y makes the term 14 "Netto 14 dage", stored under its number; Ctrl+L and
Ctrl+O on the list's default row make the customer Bøgely Maskinstation in the card (stored with the next ordinary
number); Ctrl+R and Ctrl+Y make the items 60 and 61 in "Vareliste" on a VAT account (stored with its VAT code); Ctrl+A
starts a form for the new customer; a click into the empty line's "Varenummer" puts the editor on the cell, and the
item typed there is stored once; item 61 with the quantity 2,5 and straw make three lines; the sums under the grid
are those of the stored lines; Ctrl+B and a double Enter post it once, numbered, its postings summing to 0 with the
VAT on the VAT code; Ctrl+P prints it to a PDF file through the print dialog without a printer queue, whose text
(pdftotext) holds the number, the customer, the lines, the VAT and the total, and no "Att.:" line for a customer
without one; "Send PDF" hands fak<number>.pdf to the mail program of [mail] program (a fake that keeps its
arguments); a copy of it with its quantities negated is posted as a credit note that cancels it ("Kreditnota" in
the list, nothing left to pay, the customer's balance as before); the locked order of Hansens Kornhandel goes into a
new form through "Vis ordrer..."."""

import os
import subprocess

import journey

VARENR, ANTAL = 0, 3
KUNDE = "Bøgely Maskinstation"
# The two items made here, on the VAT account of machine work, and the demo's straw.
NYE_VARER = [("60", "Slåning af græs", "800"), ("61", "Rundballepresning", "45")]
LINIER = [("60", "1"), ("61", "2,5"), ("30", "4")]
NYESTE = "SELECT id FROM faktura_blanket WHERE system_nummer = 5001 ORDER BY noegle DESC LIMIT 1"


def amount(text):
    text = (text or "").strip().replace(".", "").replace(",", ".")
    return round(float(text), 2) if text else None


def danish(value):
    whole, frac = f"{abs(value):.2f}".split(".")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    return ("-" if value < 0 else "") + ".".join(groups) + "," + frac


def focus(j):
    return j.probe("focus") or {}


def in_lines(j):
    f = focus(j)
    return f.get("name") == "grBlanketLinier" or f.get("class", "").startswith("TGrid")


def to_col(j, col, row, grid="grBlanketLinier"):
    """Tab or Shift+Tab one cell at a time to the column of the row."""
    for _ in range(12):
        g = j.grid(grid)
        if g.get("col") == col:
            break
        if g.get("row") != row:
            raise journey.JourneyFailure(f"the cursor left line {row} for {g.get('row')}")
        j.key("Tab" if g.get("col") < col else "shift+Tab")
        j.wait(lambda: j.grid(grid).get("col") != g.get("col"), "the cursor to move", deadline=5)
    j.wait(lambda: j.grid(grid).get("col") == col, f"the cursor in column {col}", deadline=5)


def stored_lines(j, blanket):
    return j.sql("SELECT json_extract(vaerdi, '$.vareNr'), json_extract(vaerdi, '$.antal') FROM faktura_linie "
                 "WHERE blanket = ? ORDER BY loebe_nr", blanket)


def sums(j):
    return [amount((j.control(n) or {}).get("text"))
            for n in ("neMomspligtigIalt", "neEjMomspligtigIalt", "neMomsIalt", "nePrisIaltMMoms")]


def panel_shows(j, text):
    cells = (j.control("listFejl") or {}).get("cells", [])
    return any(text in cell for row in cells for cell in row)


def new_form(j, customer, name):
    """Ctrl+A, the customer's number and Tab: the form stored for the customer, whose id is answered."""
    j.key_until(["ctrl+a"], lambda: focus(j).get("name") == "edKundenr", "a new form")
    j.type(str(customer))
    j.key("Tab")
    j.wait(lambda: (j.control("ednavn") or {}).get("text") == name, f"{name}'s name")
    return j.wait(lambda: (r := j.sql(NYESTE.replace("SELECT id", "SELECT id, kunde_nr"))[0])[1] == customer and r[0],
                  f"the form stored for {name}")


def tab_to_field(j, name, presses=20):
    for _ in range(presses):
        if focus(j).get("name") == name:
            return
        j.key("Tab")
    j.wait_focus(name, deadline=5)


def make_customer(j):
    """Ctrl+L, and Ctrl+O on the list's default row: a customer made in the card, whose number is answered."""
    j.key_until(["ctrl+l"], lambda: any("Kundeliste" in t for t in j.window_titles()), '"Kundeliste"')
    # F5 finds every customer and puts the cursor in the list.
    j.key("F5")
    j.wait(lambda: (f := focus(j)).get("name") == "grKundeliste" or f.get("class", "").startswith("TGrid"),
           "the focus in the list")
    default_row = j.wait(lambda: next((r for r, row in enumerate(j.grid("grKundeliste").get("cells", []))
                                       if row and row[0].strip() == "999999999998"), None), "the default row")
    for _ in range(30):
        row = j.grid("grKundeliste").get("row")
        if row == default_row:
            break
        j.key("Down" if row < default_row else "Up")
        j.wait(lambda: j.grid("grKundeliste").get("row") != row, "the cursor of the list to move", deadline=5)
    j.key_until(["ctrl+o"], lambda: any("Opret kunde" in t for t in j.window_titles()), '"Opret kunde"')
    j.wait_focus("ednavn")
    j.type(KUNDE)
    j.key("Tab")
    j.type("Bøgelyvej 3")
    tab_to_field(j, "edpostNummer")
    j.type("5771")
    tab_to_field(j, "edemailAdresse1")
    j.type("post@boegely.dk")
    j.key("Tab")
    j.key("ctrl+m")
    customer = j.wait(lambda: (r := j.sql("SELECT kunde_nr, konto FROM faktura_kunde WHERE system_nummer = 5001 AND "
                                          "navn = ? AND by_navn = 'Stenstrup'", KUNDE)) and r[0],
                      f"{KUNDE} stored")
    if not 0 < customer[0] < 999999999997:
        raise journey.JourneyFailure(f"{KUNDE} was numbered {customer[0]}")
    j.key_until(["alt+u"], lambda: "Opret kunde" not in j.window_titles(), "the card closed")
    j.key_until(["alt+u"], lambda: not any("Kundeliste" in t for t in j.window_titles()), "the list closed")
    return customer


def make_items(j):
    """Ctrl+R, and Ctrl+Y in "Vareliste" for each new item: number, name, account and price typed, stored once the
    row is left, with the VAT code of the account."""
    j.key_until(["ctrl+r"], lambda: any("Vareliste" in t for t in j.window_titles()), '"Vareliste"')
    j.wait(lambda: len(j.grid("grVareListe").get("cells", [])) > 5, "the items")
    for vare, navn, pris in NYE_VARER:
        j.key("ctrl+y")
        row = j.wait(lambda: (g := j.grid("grVareListe")).get("col") == 2 and not g["cells"][g["row"]][2].strip()
                     and g["row"], f"a new row for item {vare}")
        j.type(vare)
        for col, text in ((3, navn), (4, "142000"), (5, pris)):
            to_col(j, col, row, "grVareListe")
            j.type(text)
        j.key("Tab")
    j.key("Up")
    for vare, navn, _ in NYE_VARER:
        j.wait(lambda: j.sql("SELECT json_extract(vaerdi, '$.navn'), json_extract(vaerdi, '$.momsKode') FROM "
                             "faktura_vare WHERE system_nummer = 5001 AND vare_nr = ?", vare) == [(navn, 2)],
               f"item {vare} stored with VAT code 2 (it is "
               f"{j.sql('SELECT vaerdi FROM faktura_vare WHERE system_nummer = 5001 AND vare_nr = ?', vare)})")
    j.key_until(["alt+u"], lambda: not any("Vareliste" in t for t in j.window_titles()), '"Vareliste" closed')


def post(j, blanket):
    """Ctrl+B and Enter twice at once on the start question: posted once."""
    j.key_until(["ctrl+b"], lambda: any("Bekræft" in t or "Bogfør" in t for t in j.window_titles()
                                        if "Fakturaindtastning" not in t and "Jens Hansen" not in t),
                "the posting question")
    j.key("Return", "Return")
    j.wait(lambda: j.sql("SELECT bogfoert FROM faktura_blanket WHERE id = ?", blanket)[0][0] == 1, "the form posted")
    j.wait(lambda: panel_shows(j, "bogført"), '"Fakturaen er bogført." in the panel')


def body(j):
    args_file = j.fake_mail_program()

    j.step("log-on and Fakturaindtastning; Ctrl+E from the lines opens the terms, where Ctrl+Y makes one")
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: in_lines(j), "the opening focus in the lines")
    j.key("ctrl+e")
    j.wait_window("Betalingsbetingelse", active=True)
    j.wait(lambda: len(j.grid("grid").get("cells", [])) > 3, "the terms")
    columns = j.grid("grid")["cells"][0]
    rows = j.grid("grid")["rowCount"]
    j.key("ctrl+y")
    row = j.wait(lambda: (g := j.grid("grid")).get("rowCount") > rows and g.get("col") == 0 and g["row"],
                 "the new term's row")
    j.type("14")
    for column, text in (("Navn", "Netto 14 dage"), ("Type", "Netto"), ("Betalingsdage", "14")):
        to_col(j, columns.index(column), row, "grid")
        j.type(text)
    j.key("Up")
    j.wait(lambda: j.sql("SELECT nr, betalings_type, betalings_dage FROM faktura_betalbeting WHERE system_nummer = "
                         "5001 AND navn = 'Netto 14 dage'") == [(14, 1, 14)], "the term stored with its number 14")
    j.key("alt+u")
    j.wait_no_window("Betalingsbetingelse")

    j.step("Alt+F, P steps between \"Konto&plan...\" and \"Kundeo&pfølgning...\"; Enter opens the one chosen")
    j.key("alt+f")
    j.wait(lambda: j.probe("popup"), "the functions menu")
    for item in ("mniKontoplan", "mniKundeopfoelgning"):
        j.key("p")
        j.wait(lambda: (j.probe("popup") or {}).get("active") == item, f"{item} chosen, nothing opened", deadline=5)
    j.key("Return")
    j.wait_window("Kundeopfølgning", active=True)
    j.key("alt+u")
    j.wait_no_window("Kundeopfølgning")

    j.step("a customer made in the card from Kundeliste")
    customer, account = make_customer(j)

    j.step("two items made in Vareliste")
    make_items(j)

    j.step("Ctrl+A and the new customer")
    blanket = new_form(j, customer, KUNDE)

    j.step("a click into the empty line's item number puts the editor there")
    grid = j.grid("grBlanketLinier")
    x, y, w, h = grid["rect"]
    header = grid["cells"][0]
    if header[VARENR] != "Varenummer":
        raise journey.JourneyFailure(f"the lines' columns are {header}")
    # No key opens the editor on the empty line of a fresh form as a click does: the first column's cell under the
    # one-row heading.
    j.click(x + 30, y + 30)
    editor = j.wait(lambda: (f := focus(j)).get("class", "").startswith("TGrid") and f, "the cell's editor")
    ex, ey, ew, eh = editor["rect"]
    if not (x <= ex < x + w and y <= ey < y + h):
        raise journey.JourneyFailure(f"the editor opened at {ex},{ey}, off the grid at {x},{y} ({header})")
    j.type(LINIER[0][0])
    j.key("Tab")
    j.wait(lambda: any(NYE_VARER[0][1] in c for c in j.grid("grBlanketLinier")["cells"][1]), "the item's text")

    j.step("two lines more by keyboard, one of 2,5")
    for number, (vare, antal) in enumerate(LINIER):
        if number > 0:
            j.key("Down")
            j.wait(lambda: j.grid("grBlanketLinier").get("row") == number + 1,
                   f"line {number + 1} (the grid: {j.grid('grBlanketLinier').get('row')} {j.grid('grBlanketLinier').get('cells')})", deadline=10)
            to_col(j, VARENR, number + 1)
            j.type(vare)
            j.key("Tab")
        to_col(j, ANTAL, number + 1)
        j.type(antal)
        j.key("Tab")
    j.key("Up")
    want = [(v, float(a.replace(",", "."))) for v, a in LINIER]
    j.wait(lambda: [(v, float(a)) for v, a in stored_lines(j, blanket)] == want,
           f"the three lines stored once as typed (they are {stored_lines(j, blanket)})")

    j.step("the sums are those of the stored lines")
    ialt, moms = j.sql("SELECT pris_oere, moms_oere FROM faktura_blanket WHERE id = ?", blanket)[0]
    j.wait(lambda: (s := sums(j))[2] == moms / 100 and s[3] == ialt / 100,
           f"VAT {moms / 100} and total {ialt / 100} under the grid (they are {sums(j)})")

    j.step("Ctrl+B and a double Enter post it once")
    post(j, blanket)
    number, voucher = j.sql("SELECT faktura_nr, bilags_nr FROM faktura_blanket WHERE id = ?", blanket)[0]
    postings = j.sql("SELECT count(*), sum(belob_oere), sum(belob_moms_oere), "
                     "sum(CASE WHEN kode_moms = 2 THEN belob_moms_oere ELSE 0 END) FROM eksternpostering "
                     "WHERE system_nummer = 5001 AND idfelt1 = 'FA' AND idfelt2 = ? AND bilag = ?", number, voucher)[0]
    if postings != (4, 0, moms, moms):
        raise journey.JourneyFailure(f"invoice {number} has the postings {postings} on voucher {voucher}")
    if j.sql("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND bilag = ? AND NOT "
             "(idfelt1 = 'FA' AND idfelt2 = ?)", voucher, number)[0][0]:
        raise journey.JourneyFailure(f"voucher {voucher} carries other postings too")

    j.step("Ctrl+P prints it to a PDF file without a printer queue")
    j.key_until(["ctrl+p"], lambda: "Udskriv" in j.window_titles(), "the print dialog")
    target = j.wait(lambda: (c := j.control("filename")) and c.get("text"), "the PDF file proposed")
    if (j.control("printers") or {}).get("text") != "Udskriv til fil (PDF)":
        raise journey.JourneyFailure(f"the print dialog offers {j.control('printers')}")
    j.key("Return")
    j.wait_no_window("Udskriv")
    j.wait(lambda: os.path.exists(target) and os.path.getsize(target) > 0, f"the PDF file {target}")
    text = subprocess.run(["pdftotext", "-layout", target, "-"], capture_output=True, text=True, check=True).stdout
    names = [r[0] for r in j.sql("SELECT json_extract(vaerdi, '$.vareBetegnelse') FROM faktura_linie WHERE "
                                 "blanket = ? ORDER BY loebe_nr", blanket)]
    for wanted in [str(number), KUNDE, danish(moms / 100), danish(ialt / 100)] + names:
        if wanted not in text:
            raise journey.JourneyFailure(f"the printed invoice does not show {wanted!r}:\n{text}")
    if "Att.:" in text:
        raise journey.JourneyFailure(f"the printed invoice shows an empty attention line:\n{text}")

    j.step('"Send PDF" hands fak<number>.pdf to the mail program')
    j.choose_item("mniSendPDF")
    j.wait_text("faktura vedhæftet ny mail...")
    args = j.wait(lambda: os.path.exists(args_file) and open(args_file).read().splitlines(), "the mail's arguments")
    address = j.sql("SELECT json_extract(vaerdi, '$.emailAdresse1') FROM faktura_kunde WHERE system_nummer = 5001 "
                    "AND kunde_nr = ?", customer)[0][0]
    if (os.path.basename(args[args.index("--attach") + 1]) != f"fak{number}.pdf" or args.count("--attach") != 1
            or args[args.index("--subject") + 1] != f"{KUNDE} faktura {number}" or args[-1] != address
            or address != "post@boegely.dk"):
        raise journey.JourneyFailure(f"the mail program was called with {args}")

    j.step("a negated copy is posted as a credit note that cancels the invoice")
    saldo = j.sql("SELECT -coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND "
                  "konto = ? AND idfelt2 <> ?", account, number)[0][0]
    j.choose_item("mniKopitilKladde")
    kopi = j.wait(lambda: (r := j.sql(NYESTE)[0][0]) != blanket and r, "the copy")
    j.wait(lambda: len(stored_lines(j, kopi)) == 3, "the copy's lines")
    for _ in range(10):
        if in_lines(j):
            break
        j.key("Tab")
    j.wait(lambda: in_lines(j) and j.grid("grBlanketLinier").get("row") == 1, "the focus on the copy's first line")
    for row, (_, antal) in enumerate(LINIER, start=1):
        if row > 1:
            j.key("Down")
            j.wait(lambda: j.grid("grBlanketLinier").get("row") == row, f"line {row} of the copy")
        to_col(j, ANTAL, row)
        j.type("-" + antal)
        j.key("Tab")
    j.key("Up")
    j.wait(lambda: [(v, float(a)) for v, a in stored_lines(j, kopi)] == [(v, -a) for v, a in want],
           f"the copy's quantities negated (they are {stored_lines(j, kopi)})")
    post(j, kopi)
    kredit, kind = j.sql("SELECT faktura_nr, blanket_type FROM faktura_blanket WHERE id = ?", kopi)[0]
    if kind != 3:
        raise journey.JourneyFailure(f"the negated copy was posted as type {kind}")

    j.step("the list calls it a credit note and leaves nothing to pay of the invoice")
    j.key_until(["ctrl+f"], lambda: any("Fakturaliste" in t for t in j.window_titles()), '"Fakturaliste"')

    def row_of(nr):
        for r in j.grid("grFakturaListe").get("cells", [])[1:]:
            if str(nr) in [c.strip() for c in r]:
                return r
        return None
    header = j.wait(lambda: j.grid("grFakturaListe").get("cells", [[]])[0], "the list's columns")
    credit_row = j.wait(lambda: row_of(kredit), f"credit note {kredit} in the list")
    invoice_row = j.wait(lambda: row_of(number), f"invoice {number} in the list")
    if "Kreditnota" not in credit_row:
        raise journey.JourneyFailure(f"credit note {kredit} is listed as {credit_row}")
    rest = amount(invoice_row[header.index("Restsaldo")])
    if rest != 0:
        raise journey.JourneyFailure(f"invoice {number} is listed with the rest {rest}")
    after = j.sql("SELECT -coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND "
                  "konto = ? AND idfelt2 NOT IN (?, ?)", account, number, kredit)[0][0]
    if after != saldo:
        raise journey.JourneyFailure(f"{KUNDE}'s balance went from {saldo} to {after}")
    j.key("alt+u")
    j.wait_no_window("Fakturaliste")

    j.step("the locked order of Hansens Kornhandel goes into a new form")
    order = j.sql("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 6 AND ordre_laast = 1 "
                  "AND kunde_nr = 1")[0][0]
    order_lines = len(stored_lines(j, order))
    ny = new_form(j, 1, "Hansens Kornhandel A/S")
    j.key_until(["ctrl+oslash"], lambda: any("ordre" in t.lower() for t in j.window_titles()), '"Vis ordrer"')
    j.wait(lambda: (j.control("edKundeNavn") or {}).get("text") == "Hansens Kornhandel A/S", "the orders' customer")
    j.wait(lambda: len(j.grid("grFakturaOrdrer").get("cells", [])) > 1, "the orders")
    for _ in range(6):
        if (focus(j).get("name") == "grFakturaOrdrer" or "grFakturaOrdrer" in focus(j).get("within", [])
                or focus(j).get("class", "").startswith("TGrid")):
            break
        j.key("Tab")
    j.key("space")
    j.wait(lambda: (j.control("btnOverfoer") or {}).get("enabled"), '"Overfør" enabled by the ticked order')
    j.key("alt+e")
    j.wait(lambda: len(stored_lines(j, ny)) == order_lines, f"the order's {order_lines} lines in the new form")


journey.run("fakturering", body)
