"""The customer list of Østergård (10001) as DEMO, by keyboard, with 120 customers more than the demo's:
"Kundelis&te" (Ctrl+L) from "Fakturaindtastning"; F5 reads a first page of 85 and moving to its end the next 40
(SQL count); Ctrl+O on the default row creates "Stenstrup Hestepension" in the card with the next customer
account, which the chart holds with its name (SQL); a customer renamed "Hansen; Søn" in the card is written quoted
by Ctrl+Ø; Ctrl+Del asks 1637007 and deletes the ticked customers but keeps the default row; "L&uk" closes."""

import os

import journey

GENERATED = 120
DEFAULT_ROW = "999999999998"


def card_field(j, name):
    # The list and the invoice entry have fields of the same names.
    return next((c.get("text") for c in j.texts("frmKundeOpret") if c.get("name") == name), None)


def in_list(j):
    # The list's cell editor, in the "V&ælg" column after F5, counts as the list.
    focus = j.probe("focus") or {}
    return focus.get("window") == "Kundeliste" and (focus.get("name") == "grKundeliste"
                                                    or focus.get("class", "").startswith("TGrid"))


def rows(j):
    grid = j.grid("grKundeliste")
    return grid.get("rowCount", 0) - grid.get("fixedRows", 1)


def row_of(j, number):
    for r, row in enumerate(j.grid("grKundeliste").get("cells", [])):
        if row and row[0].strip() == number:
            return r
    return None


def tick(j, number):
    """Ticks the row's "V&ælg" (Alt+Æ puts the cursor in that column)."""
    j.go_to_row("grKundeliste", j.wait(lambda: row_of(j, number), f"customer {number} in the list"), page_keys=True)
    j.key("alt+ae")
    j.wait(lambda: j.grid("grKundeliste").get("col") == 1, 'the cursor in "Vælg"', deadline=5)
    j.key("space")


def no_to_question(j):
    if any(w["title"] == "Bekræft" for w in j.windows()):
        j.key("n")
    return True


def customers(j, where=""):
    return j.sql(f"SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001 {where}")[0][0]


def body(j):
    j.step("log-on, Fakturaindtastning and Kundeliste")
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() != "", "the form saved last")
    j.key_until(["ctrl+l"], lambda: any("Kundeliste" in t for t in j.window_titles()), '"Kundeliste"')
    total = customers(j)
    if total < 125:
        raise journey.JourneyFailure(f"the stand-in holds {total} customers")

    j.step("F5 reads 85, the end of the page the next 40")
    j.wait(lambda: rows(j) == 85, "the first page of 85")
    j.key("F5")
    j.wait(lambda: in_list(j), "the focus in the list")
    j.wait(lambda: rows(j) == 85, "the first page of 85 after F5")
    j.key("ctrl+End")
    j.wait(lambda: rows(j) == 125, f"the second page of 40 (the list shows {rows(j)})")
    j.key("ctrl+End")
    j.wait(lambda: rows(j) == total, f"all {total} customers")

    j.step("Ctrl+O on the default row creates Stenstrup Hestepension")
    j.go_to_row("grKundeliste", j.wait(lambda: row_of(j, DEFAULT_ROW), "the default row"), page_keys=True)
    j.key_until(["ctrl+o"], lambda: any("Opret kunde" in t for t in j.window_titles()), '"Opret kunde"')
    j.wait_focus("ednavn")
    # The card proposes the next free customer account.
    account = int("".join(ch for ch in (card_field(j, "edkontonr") or "") if ch.isdigit()) or 0)
    used = j.sql("SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001 AND konto = ?", account)[0][0]
    if account // 100 != 6210 or used:
        raise journey.JourneyFailure(f"the card proposes the account {account}, which {used} customers use")
    j.type("Stenstrup Hestepension")
    j.wait(lambda: card_field(j, "ednavn") == "Stenstrup Hestepension", "the name typed")
    for _ in range(3):
        j.key("Tab")
    j.wait_focus("edpostNummer")
    j.type("5771")
    j.key("Tab")
    j.wait(lambda: card_field(j, "edbyNavn") == "Stenstrup", "the town of 5771")
    j.key("ctrl+m")
    j.wait(lambda: customers(j, "AND navn = 'Stenstrup Hestepension' AND by_navn = 'Stenstrup' AND konto = ?"
                               .replace("?", str(account))) == 1, f"the customer stored on account {account}")
    j.wait(lambda: j.sql("SELECT count(*) FROM konto_niveau WHERE system_nummer = 5001 AND konto_nummer = ? AND "
                         "json_extract(medlemmer, '$.tekstKontoplan') = 'Stenstrup Hestepension'", account)[0][0] == 1,
           f"the account {account} in the chart")
    j.key_until(["alt+u"], lambda: "Opret kunde" not in j.window_titles(), 'the card closed')

    j.step("a customer renamed with a semicolon, exported quoted by Ctrl+Ø")
    renamed = str(j.sql("SELECT min(kunde_nr) FROM faktura_kunde WHERE system_nummer = 5001 AND "
                        "navn LIKE 'Maskinstation %'")[0][0])
    j.go_to_row("grKundeliste", j.wait(lambda: row_of(j, renamed), f"customer {renamed}"), page_keys=True)
    # The card asks whether the account of the miscellaneous debtors takes the customer's name: No.
    j.key_until(["ctrl+o"], lambda: any(t in ("Opret kunde", "Bekræft") for t in j.window_titles()), '"Opret kunde"')
    j.wait(lambda: no_to_question(j) and (j.probe("focus") or {}).get("window") == "Opret kunde"
           and (j.probe("focus") or {}).get("name") == "ednavn", "the card on its name")
    j.key("End", "shift+Home")
    j.type("Hansen; Søn")
    j.key("Tab")
    j.key("ctrl+m")
    # The account of the miscellaneous debtors keeps its own text: No to the question whether it takes the name.
    j.wait(lambda: no_to_question(j) and customers(j, f"AND kunde_nr = {renamed} AND navn = 'Hansen; Søn'") == 1,
           "the new name stored")
    j.key_until(["alt+u"], lambda: "Opret kunde" not in j.window_titles(), 'the card closed')
    j.wait(lambda: "Hansen; Søn" in (j.grid("grKundeliste").get("cells") or [[]] * 200)[row_of(j, renamed)][3],
           "the new name in the list")
    tick(j, renamed)
    path = os.path.join(j.dir, "kunder.csv")
    j.key_until(["ctrl+oslash"], lambda: any("Eksport af data" in t for t in j.window_titles()),
                "the export's file dialog")
    j.key("End", "shift+Home")
    j.type(path)
    j.key("Return")
    j.wait(lambda: os.path.exists(path) and os.path.getsize(path) > 0, "the CSV file")
    with open(path, "rb") as f:
        csv = f.read().decode("cp1252")
    if f'{renamed};621006;"Hansen; Søn";' not in csv or csv.count("\r\n") != 2:
        raise journey.JourneyFailure(f"the CSV file holds {csv!r}")

    j.step("Ctrl+Del asks 1637007 and keeps the default row")
    second = str(int(renamed) + 1)
    tick(j, second)
    tick(j, DEFAULT_ROW)
    before = customers(j)
    j.key("ctrl+Delete")
    j.wait_text("Der er 3 kunder. Vil du fortsætte?", window="")
    j.key("j")
    j.wait(lambda: customers(j) == before - 2, "the two ticked customers deleted")
    if customers(j, f"AND kunde_nr = {DEFAULT_ROW}") != 1:
        raise journey.JourneyFailure("the default customer was deleted")
    j.wait(lambda: row_of(j, renamed) is None and row_of(j, second) is None, "the deleted rows gone from the list")
    if row_of(j, DEFAULT_ROW) is None:
        raise journey.JourneyFailure("the default row left the list")

    j.step("L&uk closes the list")
    j.key_until(["alt+u"], lambda: not any("Kundeliste" in t for t in j.window_titles()), "the list closed")


journey.run("kundeliste", body, standin_args=("--generate-customers", f"10001:{GENERATED}"))
