"""The statement as DEMO on Østergård (10001): "Start opgørelse" opens the first picture with its lines; a closing
amount changed there is posted through "Slut postering", and the stand-in ends right after storing the pair,
before its answer; once it is back the client finds the pair stored and sends nothing again: stored once, and the
picture shows the recalculated lines."""

import journey

BANK, KASSE = "6010 00", "6110 00"
ULTIMO = 7


def amount(text):
    return round(float(text.replace(".", "").replace(",", ".")), 2)


def line(grid, account):
    for row in grid["cells"]:
        if len(row) > ULTIMO and row[3].strip() == account:
            return row
    return None


def picture_grid(j):
    return j.control("grPrimaerKonti")


def body(j):
    j.step("log-on and the task Opgørelse")
    j.log_on()
    j.key("alt+oslash")
    # The chosen task shows its set-up in place of the side panel.
    j.wait(lambda: j.control("gbSkat"), "the statement task's set-up")

    j.step('"Start opgørelse"')
    j.choose("alt+f", "mniStartOpgoerelse")
    # The task asks whether to fetch the tax authority's control data; the demo has none to fetch.
    j.wait_window("Bekræft")
    j.key("n")
    j.wait_window("Indlån og andre tilgodehavender")

    j.step("the first picture shows its lines")
    grid = j.wait(lambda: (g := picture_grid(j)) and line(g, BANK) and line(g, KASSE) and g, "the picture's lines")
    bank_before = amount(line(grid, BANK)[ULTIMO])
    kasse_before = amount(line(grid, KASSE)[ULTIMO])
    posted_before = j.sql("SELECT count(*) FROM postering WHERE posterings_type = 'E'")[0][0]

    j.step("the bank's closing amount changed")
    j.wait_focus_in("grPrimaerKonti")
    for _ in range(12):
        if (picture_grid(j) or {}).get("col") == ULTIMO:
            break
        j.key("Tab")
    j.wait(lambda: (picture_grid(j) or {}).get("col") == ULTIMO, "the cursor in the closing amount")
    target = round(bank_before - 1258.32, 2)
    j.key("ctrl+a")
    j.type(f"{target:.2f}".replace(".", ","))
    j.key("Return")
    j.wait_window("Slut postering")
    j.wait_focus("edPosteringstekst")
    j.type("Bankafstemning")
    for _ in range(12):
        if (j.probe("focus") or {}).get("name") == "kneModKonto":
            break
        j.key("Tab")
    j.wait_focus("kneModKonto")
    j.type("611000")

    j.step("the stand-in ends after storing the pair, before its answer")
    j.key("Return")
    j.wait_window("Ingen forbindelse")
    j.stop_standin()
    j.start_standin()
    j.key("Return")
    j.wait_no_window("Ingen forbindelse")

    j.step("the pair found stored and not sent again")
    j.wait_no_window("Slut postering")
    rows = j.sql("SELECT konto, belob_oere, tekst FROM postering WHERE posterings_type = 'E' AND id > "
                 "(SELECT max(id) FROM postering) - 10 ORDER BY id")
    new = j.sql("SELECT count(*) FROM postering WHERE posterings_type = 'E'")[0][0] - posted_before
    if new != 2:
        raise journey.JourneyFailure(f"{new} adjusting postings stored, expected the posting and its counter-posting: "
                                     f"{rows}")
    stored = j.sql("SELECT konto, belob_oere FROM postering WHERE posterings_type = 'E' AND tekst = 'Bankafstemning'")
    if stored != [(601000, -125832)]:
        raise journey.JourneyFailure(f"the posting stored as {stored}")

    j.step("the picture recalculated")
    j.wait(lambda: (g := picture_grid(j)) and line(g, KASSE) and amount(line(g, KASSE)[ULTIMO]) ==
           round(kasse_before + 1258.32, 2), "the cash line moved by the counter-posting")
    j.wait(lambda: amount(line(picture_grid(j), BANK)[ULTIMO]) == target, "the bank line at the typed amount")


journey.run("opgoerelse", body, standin_args=["--end-after-store", "savePostering:1"])
