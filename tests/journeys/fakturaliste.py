"""Posting and the invoice list of Østergård (10001) as DEMO, by keyboard, with 150 generated posted invoices:
"&Fakturaliste..." (Ctrl+F) from "Fakturaindtastning" shows the first page of the default period; F5 pressed as
soon as it shows, while the pages next to it may still be read, lists each form once, and Ctrl+End then reads the
rest in a few pages (the stand-in's log); "Ov&erfør" hands the riding club's straw draft back; Ctrl+B asks the start question and the VAT notice, whose ticked
"Vis ikke denne dialog igen." is sent as 200 (SQL), and posts the draft: numbered, its postings on the voucher
(SQL), 1630512 shown; the list again finds the new invoice at its head, and its "Betalt" ticked reaches the
server (SQL); "L&uk" closes the list."""

import os

import journey

GENERATED = 150


def panel_shows(j, text):
    cells = (j.control("listFejl") or {}).get("cells", [])
    return any(text in cell for row in cells for cell in row)


def straw_draft(j):
    rows = j.sql("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND kunde_nr = 5")
    return rows[0][0] if rows else None


def list_rows(j):
    grid = j.grid("grFakturaListe")
    return grid.get("rowCount", 0) - grid.get("fixedRows", 1)


def row_where(j, test):
    for r, row in enumerate(j.grid("grFakturaListe").get("cells", [])):
        if row and len(row) > 4 and test(row):
            return r
    return None


def open_list(j):
    j.key_until(["ctrl+f"], lambda: any("Fakturaliste" in t for t in j.window_titles()), '"Fakturaliste"')
    j.wait(lambda: list_rows(j) > 0, "the first page")


def list_calls(j):
    with open(os.path.join(j.dir, "standin.log"), "rb") as log:
        return log.read().decode(errors="replace").count("listFakturaListe")


def numbers_twice(j):
    numbers = [row[1].strip() for row in j.grid("grFakturaListe").get("cells", [])[1:] if row and len(row) > 4]
    return sorted({n for n in numbers if n not in ("", "0") and numbers.count(n) > 1})


def in_period(j):
    # The period the list proposes ("Fra dato", day, month, year): every kind of form from that day on.
    text = "".join(ch for ch in ((j.control("odfraDato") or {}).get("text") or "") if ch.isdigit())
    if len(text) not in (6, 8):
        raise journey.JourneyFailure(f'"Fra dato" shows {text!r}')
    year = int(text[4:]) + (2000 if len(text) == 6 else 0)
    start = year * 10000 + int(text[2:4]) * 100 + int(text[0:2])
    if start % 10000 not in (101, 630):
        raise journey.JourneyFailure(f"the proposed period starts on {start}")
    return j.sql("SELECT count(*) FROM faktura_blanket WHERE system_nummer = 5001 AND faktura_dato >= ?", start)[0][0]


def body(j):
    j.step("log-on, Fakturaindtastning and Fakturaliste")
    j.log_on()
    draft = straw_draft(j)
    if draft is None:
        raise journey.JourneyFailure("the demo holds no straw draft of the riding club")
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() != "", "the form saved last")
    open_list(j)
    # Find puts the cursor in the grid's "Vælg", a check box of its own.
    j.key_until(["F5"], lambda: (j.probe("focus") or {}).get("class") in ("TQ27Grid", "TGridCheckBoxField"),
                "the cursor in the list after F5")
    forms = in_period(j)
    expected = min(85, forms)
    j.wait(lambda: list_rows(j) == expected, f"the first page of {expected} (the list shows {list_rows(j)})")
    j.wait_idle()
    if list_rows(j) != expected or numbers_twice(j):
        raise journey.JourneyFailure(f"after the early F5 the list shows {list_rows(j)} rows, twice: {numbers_twice(j)}")

    j.step("Ctrl+End reads the rest of the period, each form once")
    calls = list_calls(j)
    j.key("ctrl+End", settle=0)
    j.wait(lambda: list_rows(j) == forms, f"every form of the period, {forms} (the list shows {list_rows(j)})")
    j.wait_idle()
    pages = -(-(forms - expected) // 40) + 2
    if list_rows(j) != forms or numbers_twice(j) or list_calls(j) - calls > pages:
        raise journey.JourneyFailure(f"after Ctrl+End the list shows {list_rows(j)} rows of {forms}, twice: "
                                     f"{numbers_twice(j)}, read in {list_calls(j) - calls} calls")

    j.step("Ov&erfør hands the straw draft back")
    target = j.wait(lambda: row_where(j, lambda r: r[2].strip() == "Kladde" and "Rideklub" in r[4]),
                    "the straw draft in the list")
    j.key("F5")
    j.wait(lambda: list_rows(j) == expected, "the first page after F5")
    j.go_to_row("grFakturaListe", target, page_keys=True)
    j.key_until(["alt+e"], lambda: not any("Fakturaliste" in t for t in j.window_titles()), "the list closed")
    j.wait(lambda: "Rideklub" in ((j.control("ednavn") or {}).get("text") or ""), "the draft in the screen")

    j.step("Ctrl+B: the start question, the VAT notice ticked, the posting")
    j.key("ctrl+b")
    j.wait(lambda: "Bekræft" in j.window_titles(), "the start question")
    j.key("j")
    j.wait(lambda: "Momsvejledningen" in j.window_titles(), "the VAT notice")
    j.wait_focus("cbCheckbox")
    j.key("space")
    j.key("Return")
    j.wait(lambda: j.sql("SELECT bogfoert FROM faktura_blanket WHERE id = ?", draft)[0][0] == 1, "the draft posted")
    number, voucher = j.sql("SELECT faktura_nr, bilags_nr FROM faktura_blanket WHERE id = ?", draft)[0]
    postings = j.sql("SELECT count(*), sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5001 AND "
                     "idfelt1 = 'FA' AND idfelt2 = ? AND bilag = ?", number, voucher)[0]
    if postings[0] != 2 or postings[1] != 0:
        raise journey.JourneyFailure(f"invoice {number} has the postings {postings} on voucher {voucher}")
    if j.sql("SELECT count(*) FROM faktura_momsvejledning_fravalgt WHERE bruger = 'DEMO' AND "
             "vejledning = 'FAKTURADATO'")[0][0] != 1:
        raise journey.JourneyFailure('the ticked "Vis ikke denne dialog igen." was not sent as 200')
    j.wait(lambda: panel_shows(j, "Fakturaen er bogført."), "1630512 in the error panel")

    j.step("the list shows the new invoice first; its Betalt ticked")
    open_list(j)
    # The grid's first row is its title row.
    j.wait(lambda: row_where(j, lambda r: r[1].strip() == str(number)) == 1, f"invoice {number} at the head")
    j.go_to_row("grFakturaListe", 1, page_keys=True)
    j.key("alt+ae")
    j.wait(lambda: j.grid("grFakturaListe").get("col") == 0, 'the cursor in "Vælg"', deadline=5)
    j.tab_to("grFakturaListe", 11)
    j.key("space")
    j.key("Down")
    j.wait(lambda: j.sql("SELECT betalt FROM faktura_blanket WHERE id = ?", draft)[0][0] == 1,
           "the invoice marked paid")

    j.step("L&uk closes the list")
    j.key_until(["alt+u"], lambda: not any("Fakturaliste" in t for t in j.window_titles()), "the list closed")


journey.run("fakturaliste", body, standin_args=("--generate-invoices", f"10001:{GENERATED}"))
