"""A bank line of Østergård (10001) coupled into three postings in a reconciled period, as DEMO by keyboard: the
cash book reconciled up to today, "Konter bankdata" of a file of one line on the account of a link, the link's
dialog transferred, and the question whether to undo the reconciliation answered. No stores nothing and keeps
the three lines in the grid with their error; Yes on one of them stores all three, the voucher balancing, and the
reconciliation is undone."""

import os

import journey
from _kassebog import answer_refresh, fetch_bank_file, open_cash_book

AFSTEMT = "Perioden er afstemt. Vil du ophæve afstemningen?"
KOBLING = "Vil du alligevel danne posteringer efter kontokoblingen?"
LINIER = [(331000, -80000), (601000, 100000), (711000, -20000)]


def stored(j, bilag):
    return sorted(j.sql("SELECT konto, belob_oere FROM eksternpostering WHERE system_nummer = 5001 AND bilag = ?",
                        bilag))


def question(j, text):
    """The message box asking text, when it shows."""
    return any(text in c.get("text", "") for w in j.windows() for c in j.texts(w["name"]))


def body(j):
    j.step("log-on and the cash book")
    day = open_cash_book(j)
    aar = day // 10000

    j.step("the cash book reconciled up to today")
    j.key_until(["ctrl+a"], lambda: not answer_refresh(j) and any("Afstem kasseomsætning" in t
                                                                  for t in j.window_titles()),
                '"Afstem kasseomsætning"', tries=4, each=10)
    j.wait(lambda: j.grid("ogAfstemningsLinie").get("rowCount") == 5, "the three accounts' lines")
    j.key("alt+t")
    j.wait_focus("edtilDato")
    j.key("ctrl+a")
    j.type(f"{day % 100:02d}{day // 100 % 100:02d}{aar % 100:02d}")
    j.key("Tab")
    j.wait(lambda: (j.control("edtilDato") or {}).get("text") == f"{day % 100:02d}-{day // 100 % 100:02d}-{aar % 100:02d}",
           "today as the period's end")
    # The cell editor of the expected balance takes the keys.
    j.wait(lambda: not answer_refresh(j) and (j.probe("focus") or {}).get("class") == "TGridNumEditField",
           "the focus in the balances")
    # The balances are read again for the period; each typed as the cash book holds it.
    j.wait_idle()
    for row in j.grid("ogAfstemningsLinie")["cells"][2:]:
        j.type(row[4].replace(".", ""))
        j.key("Down")
    j.key("alt+a")
    j.wait(lambda: not answer_refresh(j) and j.sql(
        "SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand = 'A' AND til_dato = ?",
        day)[0][0] == 1, "the year reconciled up to today")
    j.key_until(["alt+u"], lambda: not any("Afstem kasseomsætning" in t for t in j.window_titles()),
                '"Afstem kasseomsætning" closed')

    j.step("a bank file of one line on the account of a link, coupled into three")
    sti = os.path.join(j.dir, "bank.csv")
    with open(sti, "wb") as f:
        f.write((f"Dato;Tekst;Beløb;Bilag\r\n{day % 100:02d}-{day // 100 % 100:02d}-{aar};"
                 f"\"SEAS-NVE el aconto\";-1.000,00;9221\r\n").encode("cp1252"))

    def konter(svar):
        fetch_bank_file(j, sti, "SEAS-NVE el aconto")
        j.key_until(["alt+e"], lambda: question(j, KOBLING), f'"{KOBLING}"')
        j.key("j")
        j.wait_window("Kontokoblinger", active=True)
        j.wait_idle()
        j.key("alt+e")
        j.wait_no_window("Kontokoblinger")
        j.wait(lambda: question(j, AFSTEMT), f'"{AFSTEMT}"', deadline=None)
        j.key(svar)

    konter("n")
    j.wait_no_window("Bemærkning")
    j.wait_idle()
    assert stored(j, 9221) == [], stored(j, 9221)
    lines = [r for r in j.grid("grPosteringer")["cells"] if len(r) > 3 and r[3] == "9221"]
    assert len(lines) == 3, lines
    assert j.sql("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand = 'A' "
                 "AND til_dato = ?", day)[0][0] == 1, "still reconciled"

    j.step("Yes on another line of the voucher stores all three")
    g = j.grid("grPosteringer")
    rows = [i for i, r in enumerate(g["cells"]) if len(r) > 3 and r[3] == "9221"]
    target = next(i for i in rows if i != g["row"])
    j.go_to_row("grPosteringer", target)
    j.wait(lambda: question(j, AFSTEMT), f'"{AFSTEMT}" again')
    j.key("j")
    j.wait(lambda: stored(j, 9221) == LINIER, f"voucher 9221 stored whole: {stored(j, 9221)}")
    j.wait_idle()
    assert sum(b for _, b in stored(j, 9221)) == 0
    assert j.sql("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand = 'A' "
                 "AND til_dato = ?", day)[0][0] == 0, "the reconciliation undone"


journey.run("kassebog_afstemt_kobling", body)
