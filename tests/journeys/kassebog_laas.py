"""A month of the cash book of Østergård (10001) closed as DEMO, by keyboard: a posting typed with VAT code 1
carries its VAT in the store, a bank file's two lines on an account with a link are split by the link's dialog,
one dialog for each line and each part stored once, and the year's first month is reconciled, checked for every
kind and locked: a posting into it is refused in Danish with nothing stored."""

import os

import journey
from _kassebog import answer_refresh, fetch_bank_file, open_cash_book

BILAG, BE, KONTONR, BELOEB, MOMS = 3, 5, 6, 11, 12
LAAST = "Perioden er låst. Posteringer i den kan ikke ændres."


def stored(j, bilag):
    return j.sql("SELECT konto, belob_oere, kode_moms, belob_moms_oere FROM eksternpostering "
                 "WHERE system_nummer = 5001 AND bilag = ?", bilag)


def body(j):
    j.step("log-on and the cash book")
    day = open_cash_book(j)
    aar = day // 10000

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
    j.new_posting_line()
    type_posting(f"{day % 100:02d}{day // 100 % 100:02d}{aar % 100:02d}", 98501, "201000", "-8000,00", "1")
    j.wait(lambda: stored(j, 98501) == [(201000, -800000, 1, -160000)], f"voucher 98501 with its VAT: {stored(j, 98501)}")

    j.step("a bank file with two lines on the account of a link")
    sti = os.path.join(j.dir, "bank.csv")
    dato = f"{day % 100:02d}-{day // 100 % 100:02d}-{aar}"
    with open(sti, "wb") as f:
        f.write((f"Dato;Tekst;Beløb;Bilag\r\n{dato};\"SEAS-NVE el aconto\";-1.850,00;98601\r\n"
                 f"{dato};\"SEAS-NVE el aconto\";-1.900,00;98602\r\n").encode("cp1252"))
    fetch_bank_file(j, sti, "SEAS-NVE el aconto")
    j.key_until(["alt+e"], lambda: any("Kontokoblinger" in t for t in j.window_titles()), '"Kontokoblinger"')
    # The link's dialog once for each line; Return on its last line transfers the parts.
    def kobling_felt():
        focus = j.probe("focus") or {}
        return focus.get("text") if "frmFRegKontoKobling" in focus.get("within", []) else None

    forrige = None
    for bilag in (98601, 98602):
        j.wait_window("Kontokoblinger", active=True)
        # The next line's dialog can open before the last one has gone: its own amount tells them apart.
        j.wait(lambda: kobling_felt() not in (None, forrige), f"the dialog of voucher {bilag}")
        forrige = kobling_felt()
        # The last line's split may still be saving: a key sent while the program waits is dropped.
        j.wait_idle()
        j.key("Return")
        j.wait(lambda: len(j.sql("SELECT id FROM eksternpostering WHERE system_nummer = 5001 AND bilag = ?", bilag))
               == 3, f"voucher {bilag} split")
    j.wait_no_window("Kontokoblinger")
    for bilag, oere in ((98601, -185000), (98602, -190000)):
        rows = sorted(j.sql("SELECT konto, belob_oere FROM eksternpostering WHERE system_nummer = 5001 AND bilag = ?",
                            bilag))
        assert [r[0] for r in rows] == [331000, 601000, 711000], rows
        assert sum(r[1] for r in rows if r[0] != 601000) == oere, rows

    j.step("the year's first month reconciled")
    j.key_until(["ctrl+a"], lambda: not answer_refresh(j) and any("Afstem kasseomsætning" in t
                                                                  for t in j.window_titles()),
                '"Afstem kasseomsætning"', tries=4, each=10)
    j.wait(lambda: j.grid("ogAfstemningsLinie").get("rowCount") == 5, "the three accounts' lines")
    fra = aar * 10000 + 101
    j.wait_focus("edfraDato")
    assert (j.control("edfraDato") or {}).get("text") == f"01-01-{aar % 100:02d}", j.control("edfraDato")
    j.key("Tab")
    for row in j.grid("ogAfstemningsLinie")["cells"][2:]:
        j.type(row[4].replace(".", ""))
        j.key("Down")
    j.key("alt+a")
    # The reconciled month touches the statement, which asks whether to refresh: No. The dialog goes on to the
    # next month, which the user leaves.
    j.wait(lambda: not answer_refresh(j) and (j.control("edfraDato") or {}).get("text") == f"01-02-{aar % 100:02d}",
           "February proposed next")
    assert j.sql("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand = 'A' "
                 "AND fra_dato = ? AND til_dato = ?", fra, fra + 30)[0][0] == 1, "January reconciled"
    j.key("alt+u")
    j.wait_no_window("Afstem kasseomsætning")

    j.step("the months up to it checked for every kind")
    j.key_until(["ctrl+t"], lambda: any("Tjek afstemningsperioder" in t for t in j.window_titles()),
                '"Tjek afstemningsperioder"')
    j.wait(lambda: j.grid("grTjekOgLaas").get("col") == 2, f"the cursor on the cash kind: {j.probe('focus')}")
    # The cursor starts on the last month's cash kind; each tick goes on to the next kind of that month.
    for _ in range(4):
        j.key("space")
    j.key("alt+t")
    j.wait_no_window("Tjek afstemningsperioder")
    # Last year's December, which the server's runs left checked, was so already.
    j.wait(lambda: j.sql("SELECT count(*) FROM kasse_tjeklaas WHERE system_nummer = 5001 AND tilstand = 'T'")[0][0]
           == 48, "last year's January to November and this January checked for the four kinds")

    j.step("and locked")
    j.key_until(["ctrl+l"], lambda: any("Lås afstemningsperioder" in t for t in j.window_titles()),
                '"Lås afstemningsperioder"')
    j.wait(lambda: j.grid("grTjekOgLaas").get("col") == 2, "the cursor on the cash kind")
    j.key("space")
    j.key("alt+l")
    j.wait_no_window("Lås afstemningsperioder")
    j.wait(lambda: j.sql("SELECT count(*) FROM kasse_tjeklaas WHERE system_nummer = 5001 AND art = 'K' "
                         "AND tilstand = 'L' AND fra_dato = ?", fra)[0][0] == 1, "the cash postings of January locked")

    j.step("a posting into a locked month is refused")
    j.new_posting_line()
    type_posting(f"1501{aar % 100:02d}", 98502, "201000", "-100,00")
    # The refused line stays, red; back on it the user reads why.
    j.wait(lambda: j.grid("grPosteringer").get("cells", [[""]])[j.grid("grPosteringer").get("row", 0) - 1][BILAG]
           == "98502", "the refused line above the new one")
    j.key("Up")
    j.wait_text(LAAST)
    assert not any("Vil du ophæve" in t for t in j.window_titles()), j.window_titles()
    assert stored(j, 98502) == [], stored(j, 98502)


journey.run("kassebog_laas", body)
