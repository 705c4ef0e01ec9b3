"""The statement as DEMO on Østergård (10001), worked picture by picture: "Start opgørelse" opens the first picture
with its lines; a cell entered and left without a key typed leaves the picture free for "Næste" and "Billed tilbage";
the bank's closing amount is posted through "Slut postering" and the stand-in ends right after storing the pair,
before its answer; once it is back the client finds the pair stored and sends nothing again: stored once, and its
line adds up; "Næste" goes on after the posting, the grain's closing amount is changed in the second
picture, and back; the VAT picture and the distribution by branches show their first figures as the database
holds them, the VAT picture's linked accounts the grain at its new closing amount, the remarks overview its
rows; "Opgavevalg" closes the module."""

import journey

BANK, KASSE, KORN = "6010 00", "6110 00", "1010 00"
PRIMO, BEVAEGELSER, ULTIMO = 5, 6, 7
INDLAAN, KORN_BILLEDE = "Indlån og andre tilgodehavender", "Korn"
IKKE_GEMT = "Linien er ændret, men ikke gemt"


def amount(text):
    return round(float(text.replace(".", "").replace(",", ".")), 2)


def line(grid, account, col=ULTIMO):
    for row in (grid or {}).get("cells", []):
        if len(row) > col and row[3].strip() == account:
            return row
    return None


def picture_grid(j):
    return j.control("grPrimaerKonti")


def not_trapped(j):
    if any(IKKE_GEMT in str(t) for t in j.texts()):
        raise journey.JourneyFailure("the picture says its line is changed though no key was typed")


def to_column(j, col):
    j.wait_focus_in("grPrimaerKonti")
    for _ in range(16):
        if (picture_grid(j) or {}).get("col") == col:
            break
        j.key("Tab")
    j.wait(lambda: (picture_grid(j) or {}).get("col") == col, f"the cursor in column {col}")


def next_picture(j, title):
    j.key_until(["alt+ae"], lambda: j.window_titles()[-1:] == [title], f'"Næste" to the picture "{title}"')


def back_to(j, title):
    j.key_until(["alt+Left"], lambda: j.window_titles()[-1:] == [title], f'"Billed tilbage" to "{title}"')


def slut_postering(j, target, text, counter_account):
    """Types the bank's closing amount and fills "Slut postering" with the text and the counter-account, up to
    the Enter that saves it."""
    to_column(j, ULTIMO)
    j.key("ctrl+a")
    j.type(f"{target:.2f}".replace(".", ","))
    j.key("Return")
    j.wait_window("Slut postering")
    # The dialog opens in the counter-account; the text is some Tabs away.
    j.wait_focus("kneModKonto")
    j.tab_into("edPosteringstekst")
    if any("kontonummer" in str(t) for t in j.texts("Slut postering")):
        raise journey.JourneyFailure('"Slut postering" opens with a message before anything is typed in it')
    j.type(text)
    for _ in range(12):
        if (j.probe("focus") or {}).get("name") == "kneModKonto":
            break
        j.key("Tab")
    j.wait_focus("kneModKonto")
    j.type(counter_account)


def start_statement(j):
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
    j.wait_window(INDLAAN)

    j.step("the first picture shows its lines")
    return j.wait(lambda: (g := picture_grid(j)) and line(g, BANK) and line(g, KASSE) and g, "the picture's lines")


def enter_and_leave(j):
    j.step("a cell entered and left, then \"Næste\" and back")
    to_column(j, ULTIMO)
    j.key("Tab")
    next_picture(j, KORN_BILLEDE)
    not_trapped(j)
    back_to(j, INDLAAN)
    j.wait(lambda: line(picture_grid(j), BANK), "the first picture's lines again")


def body(j):
    grid = start_statement(j)
    bank_before = amount(line(grid, BANK)[ULTIMO])
    kasse_before = amount(line(grid, KASSE)[ULTIMO])
    posted_before = j.sql("SELECT count(*) FROM postering WHERE posterings_type = 'E'")[0][0]
    enter_and_leave(j)

    j.step("the bank's closing amount changed")
    target = round(bank_before - 1258.32, 2)
    slut_postering(j, target, "Bankafstemning", "611000")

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

    j.step("the picture recalculated, its lines adding up")
    j.wait(lambda: (g := picture_grid(j)) and line(g, KASSE) and amount(line(g, KASSE)[ULTIMO]) ==
           round(kasse_before + 1258.32, 2), "the cash line moved by the counter-posting")
    j.wait(lambda: amount(line(picture_grid(j), BANK)[ULTIMO]) == target, "the bank line at the typed amount")
    bank = line(picture_grid(j), BANK)
    if round(amount(bank[PRIMO]) + amount(bank[BEVAEGELSER]), 2) != amount(bank[ULTIMO]):
        raise journey.JourneyFailure(f"the bank line does not add up: {bank}")

    j.step('"Næste" after the posting; the grain\'s closing amount changed in the second picture')
    next_picture(j, KORN_BILLEDE)
    korn_ultimo = 8
    j.wait(lambda: line(picture_grid(j), KORN, korn_ultimo), "the grain picture's lines")
    to_column(j, korn_ultimo)
    j.key("ctrl+a")
    j.type("-4835000")
    j.key("Return")
    j.wait(lambda: j.sql("SELECT belob_oere FROM postering WHERE konto = 101000 AND posterings_type = 'U' AND "
                         "tekst = 'Statuspostering'") == [(-483500000,)], "the grain's closing stored once")
    j.wait(lambda: amount(line(picture_grid(j), KORN, korn_ultimo)[korn_ultimo]) == -4835000,
           "the grain line at the typed amount")
    back_to(j, INDLAAN)
    next_picture(j, KORN_BILLEDE)
    not_trapped(j)

    j.step("the VAT picture's first quarter as the database holds it")
    j.choose_item("mniMX")
    j.wait_window("Bekræft", active=True)
    j.key("n")
    vat = j.wait(lambda: (g := j.control("grMomsOpgoerelse")) and g.get("colCount", 0) > 1 and g, "the quarters")
    rows = {row[0]: row for row in vat["cells"]}
    fra, til = (int("20" + "".join(reversed(rows[k][1].split("-")))) for k in ("Dato fra", "Dato til"))
    salg = j.sql("SELECT COALESCE(SUM(belob_moms_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND "
                 "posterings_dato BETWEEN ? AND ? AND kode_moms IN (SELECT moms_kode FROM moms_sats WHERE "
                 "forvalg = 'U' AND dato_fra <= ? AND (dato_til = 0 OR dato_til >= ?))", fra, til, til, fra)[0][0]
    if round(amount(rows["Salgsmoms"][1]) * 100) != salg:
        raise journey.JourneyFailure(f"the first quarter's sales VAT {rows['Salgsmoms'][1]}, the database {salg}")
    # Below the quarters the accounts linked to the picture, the grain at its closing amount typed above.
    linked = j.wait(lambda: (g := j.control("grTilknyttedeKonti")) and any(r[0].strip() == KORN for r in g["cells"])
                    and g, "the linked accounts")
    korn = next(r for r in linked["cells"] if r[0].strip() == KORN)
    if korn[1] != "Salg af korn" or amount(korn[6]) != -4835000:
        raise journey.JourneyFailure(f"the linked grain line {korn}")

    j.step("the distribution by branches in the statement's sign, as the database holds it")
    j.choose_item("mniAnalyseDriftsgrene")
    analyse = j.wait(lambda: (g := j.control("grAnalyse")) and any(r[2] == "Salg af afgrøder" and r[6].strip()
                                                                   for r in g["cells"]) and g, "the analysis")
    salg_afgroeder = next(r for r in analyse["cells"] if r[2] == "Salg af afgrøder")
    year = fra // 10000
    period = f"BETWEEN {year}0101 AND {year}1231"
    # The grain's sales at the closing figure typed above (its status posting of the year's last day), the other
    # accounts of the group as their postings give them; the query states them as the cash book does.
    status = f"system_nummer = 5001 AND posterings_type = 'U' AND dato = {year}1231"
    others = f"system_nummer = 5001 AND konto / 1000 = 101 AND konto NOT IN (SELECT konto FROM postering WHERE {status})"
    expected = j.sql(f"SELECT (SELECT COALESCE(SUM(belob_oere), 0) FROM eksternpostering WHERE {others} "
                     f"AND posterings_dato {period}) - (SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE "
                     f"{others} AND posterings_type IN ('E', 'I') AND dato {period}) - (SELECT "
                     f"COALESCE(SUM(belob_oere), 0) FROM postering WHERE {status} AND konto / 1000 = 101)")[0][0]
    if amount(salg_afgroeder[6]) != round(-expected / 100):
        raise journey.JourneyFailure(f"the crops' sales {salg_afgroeder[6]}, the database {-expected / 100:.2f}")

    j.step("the remarks overview opens with its rows")
    j.choose_item("mniBemaerkningerOversigt")
    # The property's own active remarks of the printout, the farmer's own aside (the centre's view).
    own = {r[0] for r in j.sql("SELECT json_extract(medlemmer, '$.navn') FROM bem_linie WHERE system_nummer = 5001 "
                                "AND json_extract(medlemmer, '$.bestillingsNummer') = 600 AND "
                                "json_extract(medlemmer, '$.aktiv') = 'J' AND "
                                "json_extract(medlemmer, '$.landmandsBem') = 0")}
    remarks = j.wait(lambda: (g := j.control("grBemerkninger")) and len(g["cells"]) > 2 and g, "the remarks")
    shown = {row[9] for row in remarks["cells"][2:] if row[0] == "600"}
    if not own or not own <= shown:
        raise journey.JourneyFailure(f"the property's remarks {sorted(own)} not among the rows {sorted(shown)}")

    j.step('"Opgavevalg" closes the module')
    j.choose_item("mniOpgavevalg")
    j.answer_refresh_question()
    j.wait_window("Opgavevalg")
    j.wait(lambda: not any(t in j.window_titles() for t in (INDLAAN, KORN_BILLEDE)), "the pictures closed")


if __name__ == "__main__":
    journey.run("opgoerelse", body, standin_args=["--end-after-store", "PosteringerFacade.savePostering"])
