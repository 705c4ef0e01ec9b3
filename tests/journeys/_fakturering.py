"""What the invoicing journeys share: the invoice list ("Fakturaliste") read and walked by keyboard, a form handed
back from it, the questions of posting it answered, and amounts as the printouts write them."""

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


def draft_in_screen(j, kunde, what):
    """Log-on, "Fakturaindtastning", and the draft of customer kunde handed back by "Fakturaliste"."""
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() != "", "the form saved last")
    from_list(j, lambda row: row[2].strip() == "Kladde" and row[3].strip() == str(kunde), what)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() == str(kunde), "the draft in the screen")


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


def danish(value):
    """An amount as the printouts write it: 1.234,50."""
    whole, frac = f"{abs(value):.2f}".split(".")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    return ("-" if value < 0 else "") + ".".join(groups) + "," + frac
