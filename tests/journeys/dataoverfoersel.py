"""The data transfer worked through as DEMO on Østergård (10001), by keyboard: in "Varetekst moms" a VAT-correction
rule "0 Normal moms" for the purchase of Foderstoffen's waiting "Kalkammonsalpeter 27"; in "Varetekst individuel"
the supplier's goods-text rule places the line on 2110 00, and the stand-in posts the invoice once: the line
negative with the purchase's VAT, the total positive on the supplier's clearing account 6310 00. "Udlæs data"
then exports the cash book of the template "Kasse og status" with "Detailposter" (a line per posting) and, once
"Sum pr konto" is chosen and saved, with a line per account, each checked against the stand-in's postings."""

import os

import journey

KALK = "Kalkammonsalpeter 27"
LINIE = ("SELECT COUNT(*), SUM(belob_oere), SUM(belob_moms_oere), MIN(kode_moms) FROM eksternpostering WHERE "
         "system_nummer = 5001 AND idfelt1 = 'DA' AND tekst = 'Kalkammonsalpeter 27' AND konto = 211000")
FAKTURA = ("SELECT e.konto, e.belob_oere, e.belob_moms_oere FROM eksternpostering e JOIN leverance l ON "
           "l.nummer = e.idfelt2 WHERE e.system_nummer = 5001 AND e.idfelt1 = 'DA' AND l.faktura_nr = '70413' "
           "ORDER BY e.konto")
# The cash book's postings that the template "Kasse og status" exports: all but the internal ones, of its
# accounts, in the file's period.
EKSPORT = ("FROM eksternpostering WHERE system_nummer = 5001 AND posterings_type <> 'I' AND konto BETWEEN 100000 "
           "AND 899999 AND posterings_dato BETWEEN ? AND ?")
FOLDER_DIALOG = "Vælg mappen hvor udtræk skal gemmes"


def grid(j, name="grMaster"):
    return j.grid(name)


def column(j, title):
    """The grid's column whose title rows hold the text."""
    g = grid(j)
    for c in range(g.get("colCount", 0)):
        if any(title in row[c] for row in g["cells"][:g["fixedRows"]]):
            return c
    raise journey.JourneyFailure(f'no column "{title}" in {g["cells"][:g["fixedRows"]]}')


def row_of(j, text):
    for r, cells in enumerate(grid(j).get("cells", [])):
        if cells and cells[0].strip() == text:
            return r
    return None


def focus_in(j, name):
    focus = j.probe("focus") or {}
    return focus.get("name") == name or name in focus.get("within", [])


def tab_into(j, name, presses=30):
    """Tabs on until the focus is in the named control (a grid, or its cell's editor)."""
    for _ in range(presses):
        if focus_in(j, name):
            return
        j.key("Tab")
        try:
            j.wait(lambda: focus_in(j, name), f"the focus in {name}", deadline=0.3)
        except journey.JourneyFailure:
            pass
    j.wait(lambda: focus_in(j, name), f"the focus in {name}", deadline=5)


def export(j, folder):
    """"Udlæs til PC" into a new folder of the journey's; the cash-book extract's lines and its period."""
    path = os.path.join(j.dir, folder)
    os.makedirs(path)
    j.choose_item("mniUdlaesPC")
    j.wait_window(FOLDER_DIALOG, active=True)
    j.key("ctrl+a")
    j.type(path)
    j.key("Return")
    j.wait_no_window(FOLDER_DIALOG)
    files = j.wait(lambda: os.listdir(path), "the written files")
    kasse = [f for f in files if f.startswith("4-10001-kasse-")]
    if len(kasse) != 1:
        raise journey.JourneyFailure(f"the folder holds {files}, not one cash-book extract")
    with open(os.path.join(path, kasse[0]), "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")[:-1]
    fra, til = kasse[0].split("-")[3:5]

    def dato(ddmmaa):
        return int("20" + ddmmaa[4:6] + ddmmaa[2:4] + ddmmaa[0:2])
    j.wait_text("Filen " + os.path.join(path, kasse[0]) + " er gemt.")
    return lines, (dato(fra), dato(til))


def body(j):
    j.step("log-on")
    j.log_on()

    j.step('"Varetekst moms": a rule "0 Normal moms" for the purchase of the waiting text')
    j.choose_item("mniAKVareteksterMoms")
    j.wait_window("Momskorrektion - Tekster", active=True)
    j.wait(lambda: row_of(j, "Hundefoder") is not None, "the demo's rule listed")
    tab_into(j, "panMain")
    j.go_to_row("grMaster", j.wait(lambda: next((r for r, cells in enumerate(grid(j)["cells"])
                                                 if r >= grid(j)["fixedRows"] and not cells[0].strip()), None),
                                   "the empty line for a new rule"))
    j.tab_to("grMaster", column(j, "Varetekst"))
    j.type(KALK)
    j.tab_to("grMaster", column(j, "K/S"))
    j.type("K")
    j.tab_to("grMaster", column(j, "Moms Land"))
    j.type("0")
    j.key("Up")
    rule = "SELECT kskode, konto_moms_land FROM varetekst_moms WHERE vare_tekst = ?"
    j.wait(lambda: j.sql(rule, KALK) == [(0, 0)], f"the rule stored as a purchase with code 0: {j.sql(rule, KALK)}")
    j.key("Escape")
    j.wait_no_window("Momskorrektion - Tekster")

    j.step('"Varetekst individuel": the supplier\'s waiting line placed on 2110 00')
    j.choose_item("mniAKVareteksterIndividuel")
    j.wait_window("Varetekst - individuel", active=True)
    j.wait(lambda: grid(j).get("rowCount", 0) > grid(j).get("fixedRows", 1), "the rules listed")
    j.key("alt+v")
    j.wait_focus("eVaretekst")
    for _ in range(8):
        if (j.probe("focus") or {}).get("name") == "cbVisBlanke":
            break
        j.key("Tab")
    j.wait_focus("cbVisBlanke")
    j.key("space")
    j.wait(lambda: (j.control("cbVisBlanke") or {}).get("checked"), '"Vis blanke" ticked')
    j.key("F5")
    j.wait(lambda: row_of(j, KALK), f'"{KALK}" listed')
    konto = column(j, "Kontonr")
    tab_into(j, "panMain")
    j.go_to_row("grMaster", row_of(j, KALK))
    j.tab_to("grMaster", konto)
    j.type("211000")
    j.key("Up")

    j.step("the invoice posted once, with the signs and the VAT of the rules")
    j.wait(lambda: j.sql(LINIE)[0][0] == 1, f"the line posted on 2110 00: {j.sql(LINIE)}")
    if j.sql(LINIE)[0] != (1, -173750, -34750, 1):
        raise journey.JourneyFailure(f"the line is not posted negative with the purchase's VAT: {j.sql(LINIE)}")
    postings = j.sql(FAKTURA)
    if [p for p in postings if p[0] == 631000] != [(631000, 486250, 0)] or sum(p[1] for p in postings) != 0:
        raise journey.JourneyFailure(f"the invoice's postings: {postings}")
    j.key("alt+u")
    j.wait_no_window("Varetekst - individuel")

    j.step('"Udlæs data" with "Detailposter": a line per posting')
    j.choose_item("mniUdlaesData")
    j.wait_window("Udlæs data", active=True)
    j.wait(lambda: (j.control("edUdlaesskabelon") or {}).get("text") == "Kasse og status", "the template shown")
    lines, period = export(j, "detailposter")
    postings = j.sql("SELECT count(*) " + EKSPORT, *period)[0][0]
    if len(lines) != postings or not any(KALK in line for line in lines):
        raise journey.JourneyFailure(f"{len(lines)} lines for {postings} postings, the new one among them")

    j.step('"Sum pr konto" chosen and saved: a line per account')
    tab_into(j, "rgSpec", presses=40)
    j.key("Up")
    j.wait(lambda: (j.probe("focus") or {}).get("text") == "Sum pr konto", 'the focus on "Sum pr konto"')
    j.key("space")
    j.wait(lambda: (j.probe("focus") or {}).get("checked"), '"Sum pr konto" chosen')
    j.key("ctrl+m")
    j.wait(lambda: '"kontoSummering":false' in j.sql("SELECT medlemmer FROM udlaes_skabelon WHERE system_nummer = "
                                                     "5001 AND navn = 'Kasse og status'")[0][0].replace(" ", ""),
           '"Sum pr konto" saved')
    lines, period = export(j, "sum-pr-konto")
    accounts = j.sql("SELECT count(DISTINCT konto) " + EKSPORT, *period)[0][0]
    if len(lines) != accounts or len({line.split(";")[1] for line in lines}) != accounts:
        raise journey.JourneyFailure(f"{len(lines)} lines for {accounts} accounts")


journey.run("dataoverfoersel", body)
