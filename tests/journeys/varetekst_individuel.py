"""Foderstoffen's waiting fertiliser placed by a goods-text rule, as DEMO on Østergård (10001), keyboard only:
"Varetekst individuel" with "Vis blanke" lists "Kalkammonsalpeter 27" with the machine learning's 2110 00 (87 %);
2110 00 typed and the row left saves the rule, the stand-in posts the line once on 2110 00 and the invoice's total
once on the supplier's clearing account 6310 00, and "Kasseregistrering" shows each posting once."""

import journey

KALK = "Kalkammonsalpeter 27"
LINIE = ("SELECT COUNT(*), SUM(belob_oere) FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = 'DA' "
         "AND tekst = 'Kalkammonsalpeter 27'")
FAKTURA = ("SELECT e.konto, e.belob_oere FROM eksternpostering e JOIN leverance l ON l.nummer = e.idfelt2 "
           "WHERE e.system_nummer = 5001 AND e.idfelt1 = 'DA' AND l.faktura_nr = '70413' ORDER BY e.konto")


def grid(j, name="grMaster"):
    return j.grid(name)


def column(j, title):
    """The grid's column whose title rows hold the text."""
    g = grid(j)
    for c in range(g.get("colCount", 0)):
        if any(title in row[c] for row in g["cells"][:g["fixedRows"]]):
            return c
    raise journey.JourneyFailure(f'no column "{title}" in {g["cells"][:g["fixedRows"]]}')


def row_of(j, text, name="grMaster"):
    """The grid's row of the text; None while the grid does not show it."""
    for r, cells in enumerate(grid(j, name).get("cells", [])):
        if cells and cells[0].strip() == text:
            return r
    return None


def rows_with(j, name, text):
    return sum(1 for cells in grid(j, name).get("cells", []) if any(text in cell for cell in cells))


def body(j):
    j.step("log-on")
    j.log_on()

    j.step('"Varetekst individuel"')
    j.choose_item("mniAKVareteksterIndividuel")
    j.wait_window("Varetekst - individuel", active=True)
    j.wait(lambda: grid(j).get("rowCount", 0) > grid(j).get("fixedRows", 1), "the rules listed")

    j.step('"Vis blanke" and F5')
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
    target = j.wait(lambda: row_of(j, KALK), f'"{KALK}" listed')
    ml, pct, konto = column(j, "Machinelearning"), column(j, "Pct"), column(j, "Kontonr")
    j.wait(lambda: grid(j)["cells"][row_of(j, KALK)][ml].strip() == "2110 00"
           and grid(j)["cells"][row_of(j, KALK)][pct].strip() == "87", "the proposal 2110 00 (87 %)")

    j.step("2110 00 typed and the row left")
    j.key("Tab", "Tab")
    # The grid, or the editor of its current cell.
    j.wait(lambda: (f := j.probe("focus") or {}).get("name") == "grMaster" or f.get("class", "").startswith("TGrid"),
           "the focus in the grid")
    for _ in range(20):
        row = grid(j).get("row")
        target = row_of(j, KALK)
        if row == target:
            break
        j.key("Down" if row < target else "Up")
        j.wait(lambda: grid(j).get("row") != row, "the grid's cursor to move", deadline=5)
    j.tab_to("grMaster", konto)
    j.type("211000")
    j.key("Up")
    j.wait(lambda: j.sql(LINIE)[0] == (1, -173750), f"the line posted once on 2110 00: {j.sql(LINIE)}")
    postings = j.sql(FAKTURA)
    if [p for p in postings if p[0] == 631000] != [(631000, 486250)] or sum(p[1] for p in postings) != 0:
        raise journey.JourneyFailure(f"the invoice's postings: {postings}")
    if j.sql("SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = ?", KALK)[0][0] != 1:
        raise journey.JourneyFailure("the rule is not stored once")

    j.step('"Luk"')
    j.key("alt+u")
    j.wait_no_window("Varetekst - individuel")

    j.step('"Kasseregistrering" shows each posting once')
    j.key("alt+k")
    j.key("alt+s")
    j.wait_window("Kasseregistrering")
    j.wait(lambda: rows_with(j, "grPosteringer", KALK) == 1, f'"{KALK}" once in the cash book')
    for text in ("Diesel", "Faktura 70413"):
        if rows_with(j, "grPosteringer", text) != 1:
            raise journey.JourneyFailure(f'"{text}" is not shown once in the cash book')


journey.run("varetekst_individuel", body)
