"""A month of the cash book of Østergård (10001) closed as DEMO, by keyboard: a posting typed with VAT code 1
carries its VAT in the store, last year's reconciled months are checked for every kind and locked, and a
posting into a locked month is refused in Danish with nothing stored."""

import journey

DATO, BILAG, BE, KONTONR, BELOEB, MOMS = 0, 3, 5, 6, 11, 12
LAAST = "Perioden er låst. Posteringer i den kan ikke ændres."


def stored(j, bilag):
    return j.sql("SELECT konto, belob_oere, kode_moms, belob_moms_oere FROM eksternpostering "
                 "WHERE system_nummer = 5001 AND bilag = ?", bilag)


def body(j):
    j.step("log-on and the cash book")
    j.log_on()
    j.key("alt+k")
    j.key("alt+s")
    j.wait_window("Kasseregistrering")
    day = j.sql("SELECT max(posterings_dato) FROM eksternpostering WHERE system_nummer = 5001")[0][0]
    aar = day // 10000

    def new_line():
        g = j.grid("grPosteringer")
        return g and g.get("col") == DATO and not g["cells"][g["row"]][DATO].strip("_- ")

    def new_posting():
        # "Ny" (Ctrl+Y) acts once the screen has set itself up; until then the user presses it again.
        j.wait(lambda: (j.control("tbNyPostering") or {}).get("enabled"), '"Ny" enabled')
        for _ in range(10):
            j.key("ctrl+y")
            try:
                j.wait(new_line, "a new line", deadline=5)
                return
            except journey.JourneyFailure:
                pass
        j.wait(new_line, "a new line")

    def type_posting(dato, bilag, konto, beloeb, moms=None):
        j.type(dato)
        j.tab_to("grPosteringer", BILAG)
        j.type(str(bilag))
        j.tab_to("grPosteringer", BE)
        j.type("1")
        j.tab_to("grPosteringer", KONTONR)
        j.type(konto)
        j.tab_to("grPosteringer", BELOEB)
        j.type(beloeb)
        if moms is not None:
            j.tab_to("grPosteringer", MOMS)
            j.type(moms)
        j.key("Return")

    j.step("a posting with VAT code 1 keeps a fifth of its amount as VAT")
    new_posting()
    type_posting(f"{day % 100:02d}{day // 100 % 100:02d}{aar % 100:02d}", 98501, "201000", "-8000,00", "1")
    j.wait(lambda: stored(j, 98501) == [(201000, -800000, 1, -160000)], f"voucher 98501 with its VAT: {stored(j, 98501)}")

    j.step("last year's months checked for every kind")
    j.key_until(["ctrl+t"], lambda: any("Tjek afstemningsperioder" in t for t in j.window_titles()),
                '"Tjek afstemningsperioder"')
    j.wait(lambda: j.grid("grTjekOgLaas").get("col") == 2, f"the cursor on the cash kind: {j.probe('focus')}")
    # The cursor starts on the last month's cash kind; each tick goes on to the next kind of that month.
    for _ in range(4):
        j.key("space")
    j.key("alt+t")
    j.wait_no_window("Tjek afstemningsperioder")
    # December, which the server's runs left checked, was so already.
    j.wait(lambda: j.sql("SELECT count(*) FROM kasse_tjeklaas WHERE system_nummer = 5001 AND tilstand = 'T'")[0][0]
           == 44, "January to November checked for the four kinds")

    j.step("and locked")
    j.key_until(["ctrl+l"], lambda: any("Lås afstemningsperioder" in t for t in j.window_titles()),
                '"Lås afstemningsperioder"')
    j.wait(lambda: j.grid("grTjekOgLaas").get("col") == 2, "the cursor on the cash kind")
    j.key("space")
    j.key("alt+l")
    j.wait_no_window("Lås afstemningsperioder")
    j.wait(lambda: j.sql("SELECT count(*) FROM kasse_tjeklaas WHERE system_nummer = 5001 AND art = 'K' "
                         "AND tilstand = 'L' AND fra_dato = ?", (aar - 1) * 10000 + 1201)[0][0] == 1,
           "the cash postings of December locked")

    j.step("a posting into a locked month is refused")
    new_posting()
    type_posting(f"1512{(aar - 1) % 100:02d}", 98502, "201000", "-100,00")
    # The refused line stays, red; back on it the user reads why.
    j.wait(lambda: j.grid("grPosteringer").get("cells", [[""]])[j.grid("grPosteringer").get("row", 0) - 1][BILAG]
           == "98502", "the refused line above the new one")
    j.key("Up")
    j.wait_text(LAAST)
    assert not any("Vil du ophæve" in t for t in j.window_titles()), j.window_titles()
    assert stored(j, 98502) == [], stored(j, 98502)


journey.run("kassebog_laas", body)
