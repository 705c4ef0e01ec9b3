"""Invoice entry of Østergård (10001) as DEMO, by keyboard: "&Fakturaindtastning" opens on the form saved last;
Ctrl+A starts a form, Søndergård's number (2) and Tab fill its name and address and store it; Ctrl+R and
"Vareliste" hand combining, carting and straw into three lines numbered 5,000,000 apart (the second line's answer
is lost after the stand-in stored it: the client finds the line stored and sends it no more); the quantities 42, 6 and
40 give the line totals, and the six sums under the grid are those of the stored lines; Ctrl+Del deletes a line; Esc
returns to "Opgavevalg", whose task "Fakturerin&g" opens the screen again."""

import journey
from _fakturering import tab_into_item_list

ANTAL = 3
VARER = [("50", "42"), ("51", "6"), ("30", "40")]


def newest_form(j):
    rows = j.sql("SELECT id, kunde_nr FROM faktura_blanket WHERE system_nummer = 5001 ORDER BY noegle DESC LIMIT 1")
    return rows[0] if rows else (None, None)


def lines(j, blanket):
    return j.sql("SELECT loebe_nr, json_extract(vaerdi, '$.vareNr'), json_extract(vaerdi, '$.antal') "
                 "FROM faktura_linie WHERE blanket = ? ORDER BY loebe_nr", blanket)


def amount(text):
    text = (text or "").strip().replace(".", "").replace(",", ".")
    return round(float(text), 2) if text else None


def body(j):
    j.step("log-on and Fakturaindtastning")
    j.log_on()
    _, last_customer = newest_form(j)
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() == str(last_customer),
           "the form saved last")

    j.step("Ctrl+A and Søndergård")
    j.key_until(["ctrl+a"], lambda: (j.probe("focus") or {}).get("name") == "edKundenr", "a new form")
    j.type("2")
    j.key("Tab")
    j.wait(lambda: (j.control("ednavn") or {}).get("text") == "Søndergård", "Søndergård's name")
    j.wait(lambda: (j.control("edadresse") or {}).get("text") == "Søndergårdsvej 8", "Søndergård's address")
    blanket = j.wait(lambda: (f := newest_form(j))[1] == 2 and f[0], "the form stored for customer 2")

    j.step("three items from Vareliste")
    j.key_until(["ctrl+r"], lambda: any("Vareliste" in t for t in j.window_titles()), '"Vareliste"')
    j.wait(lambda: len(j.grid("grVareListe").get("cells", [])) > 5, "the items")
    tab_into_item_list(j)
    for vare, _ in VARER:
        cells = j.grid("grVareListe")["cells"]
        target = next(r for r, row in enumerate(cells) if len(row) > 2 and row[2].strip() == vare)
        j.go_to_row("grVareListe", target)
        for _ in range(5):
            if j.grid("grVareListe").get("col") == 0:
                break
            j.key("shift+Tab")
        j.key("space")
    j.key("alt+e")
    # The second line's answer is lost: "Etabler forbindelse", and the line is found stored, not sent again.
    j.wait_window("Ingen forbindelse")
    j.key("Return")
    j.wait_no_window("Ingen forbindelse")
    j.wait_no_window("Vareliste")
    j.wait(lambda: len(lines(j, blanket)) == 3, "three stored lines")
    numbers = [row[0] for row in lines(j, blanket)]
    if numbers != [5000000, 10000000, 15000000]:
        raise journey.JourneyFailure(f"the lines are numbered {numbers}")

    j.step("the quantities")
    j.wait(lambda: (j.probe("focus") or {}).get("class", "").startswith("TGrid") or
           (j.probe("focus") or {}).get("name") == "grBlanketLinier", "the focus in the lines")
    def row_of(vare):
        for r, row in enumerate(j.grid("grBlanketLinier").get("cells", [])):
            if row and row[0].strip() == vare:
                return r
        return None

    for vare, antal in VARER:
        j.go_to_row("grBlanketLinier", j.wait(lambda: row_of(vare), f"item {vare} in the lines"))
        j.tab_to("grBlanketLinier", ANTAL)
        j.type(antal)
        # Leaving the row stores the line.
        j.key("Down")
        j.wait(lambda: any(row[1] == vare and float(row[2] or 0) == float(antal) for row in lines(j, blanket)),
               f"the quantity {antal} of item {vare} stored")

    j.step("the sums agree with the stored lines")
    ialt, moms = j.sql("SELECT round(sum(antal * pris), 2), round(sum(CASE WHEN forvalg IN ('I', 'U') THEN "
                       "round(antal * pris * sats / 100, 2) ELSE 0 END), 2) FROM (SELECT "
                       "json_extract(vaerdi, '$.antal') AS antal, json_extract(vaerdi, '$.salgsPris') AS pris, "
                       "json_extract(vaerdi, '$.momsSats') AS sats, json_extract(vaerdi, '$.momsForvalg') AS forvalg "
                       "FROM faktura_linie WHERE blanket = ?)", blanket)[0]
    if ialt != 42 * 1100 + 6 * 650 + 40 * 350:
        raise journey.JourneyFailure(f"the stored lines total {ialt}")

    rabat = j.sql("SELECT coalesce(round(sum(round(json_extract(vaerdi, '$.antal') * json_extract(vaerdi, "
                  "'$.salgsPris') * coalesce(json_extract(vaerdi, '$.rabatPct'), 0) / 100, 2)), 2), 0) "
                  "FROM faktura_linie WHERE blanket = ?", blanket)[0][0]
    kurs = j.sql("SELECT json_extract(vaerdi, '$.valutakursIndtast') FROM faktura_blanket WHERE id = ?", blanket)[0][0]
    valuta = round((ialt - rabat) * 100 / kurs, 2) if kurs else 0

    def sums():
        return [amount((j.control(n) or {}).get("text"))
                for n in ("neMomspligtigIalt", "neEjMomspligtigIalt", "neMomsIalt", "nePrisIaltMMoms", "neRabatIalt",
                          "nePrisIaltValuta")]

    j.wait(lambda: (s := sums())[0] + s[1] == round(ialt - rabat, 2) and s[2] == moms
           and s[3] == round(ialt - rabat + moms, 2) and s[4] == rabat and s[5] == valuta,
           f"the six sums under the grid to be {ialt - rabat}, VAT {moms}, discount {rabat} and {valuta} in the "
           f"currency (they are {sums()})")

    j.step("Ctrl+Del removes a line")
    j.wait(lambda: (j.probe("focus") or {}).get("class", "").startswith("TGrid") or
           (j.probe("focus") or {}).get("name") == "grBlanketLinier", "the focus still in the lines")
    j.go_to_row("grBlanketLinier", j.wait(lambda: row_of(VARER[1][0]), f"item {VARER[1][0]} in the lines"))
    j.key("ctrl+Delete")
    # The item list hands its items over in the order of their numbers, and so the lines are numbered.
    rest = sorted((VARER[0][0], VARER[2][0]), key=int)
    j.wait(lambda: [row[1] for row in lines(j, blanket)] == rest, f"item {VARER[1][0]} deleted from the stored lines")

    j.step("Esc with nothing pending returns to Opgavevalg")
    j.key_until(["Escape"], lambda: any("Opgavevalg" in t for t in j.window_titles()), '"Opgavevalg"')
    # The task selection may ask first whether to refresh what the day's data touched.
    j.answer_refresh_question()

    j.step('the task "Fakturering" opens Fakturaindtastning again')
    j.key("alt+g")
    j.key_until(["alt+s"], lambda: any("Fakturaindtastning" in t for t in j.window_titles()), '"Fakturaindtastning"')
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() == "2", "the form saved last")


journey.run("fakturaindtastning", body, standin_args=["--drop-answers", "saveBlanketLinie:1+1"])
