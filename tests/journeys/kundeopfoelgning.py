"""The customer follow-up of Østergård (10001) as DEMO, by keyboard: "Kundeo&pfølgning..." (Ctrl+D) from
"Fakturaindtastning" opens on the period from 1 January; F5 lists every customer with the balance of the postings on
its account (SQL); the riding club's row shows the posting that no invoice made (1628005) with its date and amount;
Ctrl+B shows the sums; Ctrl+U previews the debtor list chosen in "Vælg udskriftstype"; "L&uk" closes. Then "St&amdata faktura" of the main window's set-up menu shows the web
address the stand-in keeps, and a new one typed is stored by OK (SQL)."""

import journey

WINDOW = "Kundeopfølgning"


def rows(j):
    grid = j.grid("grKundeOpfoelgning")
    return grid.get("rowCount", 0) - grid.get("fixedRows", 1)


def amount(text):
    """The øre of an amount as the grid shows it ("12.500,00", "-500,00")."""
    text = text.strip().replace(".", "").replace(",", ".")
    return round(float(text) * 100) if text else 0


def row_of(j, number):
    for r, row in enumerate(j.grid("grKundeOpfoelgning").get("cells", [])):
        if len(row) > 1 and row[1].strip() == number:
            return r
    return None


def body(j):
    j.step("log-on, Fakturaindtastning and Kundeopfølgning")
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() != "", "the form saved last")
    j.key_until(["ctrl+d"], lambda: any(WINDOW in t for t in j.window_titles()), f'"{WINDOW}"')
    # The tests' day is 30 December 2026.
    j.wait(lambda: (j.control("edPeriodeFra") or {}).get("text") == "01-01-26", "the period from 1 January")

    j.step("F5 lists the customers with their balances")
    customers = j.sql("SELECT count(*) FROM faktura_kunde WHERE system_nummer = 5001")[0][0]
    j.key("F5")
    j.wait(lambda: rows(j) == customers, f"the {customers} customers (the list shows {rows(j)})")
    cells = j.grid("grKundeOpfoelgning").get("cells", [])
    for row in cells[1:]:
        number = row[1].strip()
        expected = j.sql("SELECT -coalesce(sum(e.belob_oere), 0) FROM eksternpostering e JOIN faktura_kunde k ON "
                         "k.system_nummer = e.system_nummer AND k.konto = e.konto WHERE k.system_nummer = 5001 AND "
                         "k.kunde_nr = ?", int(number))[0][0]
        if amount(row[5]) != expected:
            raise journey.JourneyFailure(f"customer {number} shows the balance {row[5]!r}, the postings give {expected}")

    j.step("the riding club's posting that no invoice made")
    error = j.sql("SELECT k.kunde_nr FROM faktura_kunde k WHERE k.system_nummer = 5001 AND EXISTS (SELECT 1 FROM "
                  "eksternpostering e WHERE e.system_nummer = 5001 AND e.konto = k.konto AND e.idfelt1 <> 'FA')")
    if len(error) != 1:
        raise journey.JourneyFailure(f"the stand-in holds {len(error)} customers with a posting no invoice made")
    j.go_to_row("grKundeOpfoelgning", j.wait(lambda: row_of(j, str(error[0][0])), f"customer {error[0][0]} in the list"))
    j.wait_text("som ikke kommer fra en faktura", window="frmKundeOpfoelgning")
    j.wait_text("-500 kr.", window="frmKundeOpfoelgning")

    j.step("Ctrl+B shows the sums")
    j.key("ctrl+b")
    j.wait_text(f"Antal kunder: {customers}.", window="frmKundeOpfoelgning")

    j.step("Ctrl+U previews the debtor list")
    j.key_until(["ctrl+u"], lambda: "Vælg udskriftstype" in j.window_titles(), '"Vælg udskriftstype"')
    j.wait_focus("rbKontoudtog")
    j.key("Down")
    j.wait(lambda: (j.probe("focus") or {}).get("name") == "rbDebitorliste", '"Debitorliste" chosen')
    before = set(j.window_titles())
    j.key("Return")
    j.wait(lambda: set(j.window_titles()) - before - {"Vælg udskriftstype"}, "the preview of the debtor list")
    preview = next(iter(set(j.window_titles()) - before))
    j.key("Escape")
    j.wait_no_window(preview)
    j.wait_window(WINDOW, active=True)

    j.step("L&uk closes the follow-up")
    j.key_until(["alt+u"], lambda: not any(WINDOW in t for t in j.window_titles()), "the follow-up closed")

    j.step("St&amdata faktura stores a new web address")
    j.choose_item("mniStamdataFaktura")
    j.wait_window("Stamdata faktura", active=True)
    j.wait(lambda: (j.control("edWebadresse") or {}).get("text") == "www.oestergaard.dk", "the stored web address")
    for _ in range(20):
        if (j.probe("focus") or {}).get("name") == "edWebadresse":
            break
        j.key("Tab")
    j.wait_focus("edWebadresse")
    j.key("End", "shift+Home")
    j.type("www.oestergaard-gods.dk")
    j.key("Return")
    j.wait_no_window("Stamdata faktura")
    j.wait(lambda: j.sql("SELECT count(*) FROM faktura_stamdata WHERE system_nummer = 5001 AND "
                         "json_extract(vaerdi, '$.webAdresse') = 'www.oestergaard-gods.dk'")[0][0] == 1,
           "the new web address stored")


journey.run("kundeopfoelgning", body)
