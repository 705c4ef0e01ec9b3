"""What the invoicing journeys share: the invoice list ("Fakturaliste") read and walked by keyboard, a form handed
back from it, the item list "Vareliste" tabbed into, the questions of posting it answered, a wait that may not be
cancelled, and amounts as the printouts write them."""

import journey

QUESTIONS = ("Bekræft", "Advarsel", "Bemærkning")


def list_rows(j):
    grid = j.grid("grFakturaListe")
    return grid.get("rowCount", 0) - grid.get("fixedRows", 1)


def from_list(j, test, what):
    """Ctrl+F, the first row of the list for which test(row) holds, and "Ov&erfør": the form in the screen."""
    j.key_until(["ctrl+f"], lambda: any("Fakturaliste" in t for t in j.window_titles()), '"Fakturaliste"')
    j.wait(lambda: list_rows(j) > 0, "the first page")
    target = j.wait(lambda: next((r for r, row in enumerate(j.grid("grFakturaListe").get("cells", []))
                                  if len(row) > 4 and test(row)), None), f"{what} in the list")
    # F5 finds again and puts the cursor in the list.
    j.key("F5")
    j.wait(lambda: (f := j.probe("focus") or {}).get("name") == "grFakturaListe"
           or f.get("class", "").startswith("TGrid"), "the focus in the list")
    j.go_to_row("grFakturaListe", target)
    j.key_until(["alt+e"], lambda: not any("Fakturaliste" in t for t in j.window_titles()), "the list closed")


def tab_into_item_list(j):
    """Tab from "Vareliste"'s search fields, where it opens, down to its list, whose cell editor takes the focus."""
    def in_list():
        return (j.probe("focus") or {}).get("class", "").startswith("TGrid")

    for _ in range(8):
        if in_list():
            break
        before = (j.probe("focus") or {}).get("name")
        j.key("Tab")
        j.wait(lambda: in_list() or (j.probe("focus") or {}).get("name") != before, "the focus to move", deadline=5)
    j.wait(in_list, "the focus in the item list")


def draft_in_screen(j, kunde, what):
    """Log-on, "Fakturaindtastning", and the draft of customer kunde handed back by "Fakturaliste"."""
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() != "", "the form saved last")
    from_list(j, lambda row: row[2].strip() == "Kladde" and row[3].strip() == str(kunde), what)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() == str(kunde), "the draft in the screen")


CASH_CUSTOMER = 999999999900


def cash_draft_in_screen(j):
    """Log-on, "Fakturaindtastning", and the cash customer's draft handed back by "Fakturaliste"; its id."""
    draft = j.sql("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND kunde_nr = ?",
                  CASH_CUSTOMER)[0][0]
    j.step("log-on, Fakturaindtastning, and the cash customer's draft from Fakturaliste")
    draft_in_screen(j, CASH_CUSTOMER, "the cash customer's draft")
    return draft


def paid_once(j, draft, number):
    """Invoice number, posted from draft, is paid by the one payment of type 2 "Betalt FA <number> Kunde <cash
    customer>"."""
    tekst = f"Betalt FA {number} Kunde {CASH_CUSTOMER}"
    payments = j.sql("SELECT kode_betalingsart FROM eksternpostering WHERE system_nummer = 5001 AND tekst = ?", tekst)
    if payments != [(2,)]:
        raise journey.JourneyFailure(f'"{tekst}" is stored as {payments}')
    if j.sql("SELECT betalt FROM faktura_blanket WHERE id = ?", draft)[0][0] != 1:
        raise journey.JourneyFailure(f"invoice {number} is not marked paid")


def open_window(j, titles):
    return next((t for t in j.window_titles() if t in titles), None)


def answer_until(j, done, what):
    """Answers the questions (Yes) and the VAT notice (OK) as they come, until done() holds; the titles answered."""
    answered = []
    for _ in range(8):
        shown = j.wait(lambda: done() or open_window(j, QUESTIONS + ("Momsvejledningen",)), f"a question or {what}")
        if shown is True:
            return answered
        answered.append(shown)
        j.key_until(["j" if shown in QUESTIONS else "Return"], lambda: shown not in j.window_titles(),
                    f'"{shown}" answered')
    raise journey.JourneyFailure(f"{what} did not come after {answered}")


WAIT_NOTE = "Ændringen kan ikke afbrydes undervejs"


def waiting(j):
    return any(w.get("name") == "frmServerWait" for w in j.windows())


def escape_during_wait(j, what):
    """Once the wait for what shows: it offers no cancel and says why, and Escape and Alt+B change nothing."""
    j.wait(lambda: waiting(j), what)
    texts = {c.get("name"): c.get("text", "") for c in j.texts("frmServerWait")}
    if WAIT_NOTE not in texts.get("lbIkkeAfbryd", "") or "pbAfbryd" in texts:
        raise journey.JourneyFailure(f"{what} shows {texts}")
    j.key("Escape", "alt+b")


def danish(value):
    """An amount as the printouts write it: 1.234,50."""
    whole, frac = f"{abs(value):.2f}".split(".")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    return ("-" if value < 0 else "") + ".".join(groups) + "," + frac
