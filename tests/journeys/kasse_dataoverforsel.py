"""The cash book's first-generation posting rules as DEMO on Østergård (10001), keyboard only: on Foderstoffen's
delivered diesel "Dataoverførsel individuel (&Y)" opens on one new rule of the district mailbox 4001 with the codes
9, 2, 2 and 1; the goods text and 3110 00 typed and the row left store it as Østergård's own, once, though the
stand-in's answer to the save is lost after the store; "Dataoverførsel
s&øg kontering" lists Østergård's diesel rules, and "Ov&erfør" on the mailbox 4002's takes its 3210 00 into the
posting."""

import journey

MAILBOX_4001 = "Demo Landboforening, postkasse 4001"
MAILBOX_4002 = "Demo Landboforening, postkasse 4002"
RULE = ("SELECT konto_grund, konto_moms, kvantum1, kvantum2, konto_sum FROM kontering_regel WHERE ejer_niveau = 3 "
        "AND system_nummer = 5001 AND virk_id = '3771-4001' AND vare_tekst = 'Diesel'")


def column(j, grid, title):
    """The grid's column whose title rows hold the text."""
    g = j.grid(grid)
    for c in range(g.get("colCount", 0)):
        if any(title in row[c] for row in g["cells"][:g["fixedRows"]]):
            return c
    raise journey.JourneyFailure(f'no column "{title}" in {grid}: {g.get("cells", [])[:g.get("fixedRows", 0)]}')


def row_with(j, grid, text):
    """The first grid row with a cell of the text; None while the grid shows none."""
    g = j.grid(grid)
    for r, cells in enumerate(g.get("cells", [])):
        if r >= g.get("fixedRows", 1) and any(cell.strip() == text for cell in cells):
            return r
    return None


def body(j):
    j.step("log-on and the cash book")
    j.log_on()
    j.key("alt+k")
    j.key("alt+s")
    j.wait_window("Kasseregistrering")
    diesel = j.wait(lambda: row_with(j, "grPosteringer", "Diesel"), "the delivered diesel listed")
    konto = column(j, "grPosteringer", "Kontonr")
    j.wait(lambda: j.grid("grPosteringer")["cells"][diesel][konto].strip() == "3110 00", "the diesel on 3110 00")
    j.wait_focus_in("framePosteringsGrid")
    j.go_to_row("grPosteringer", diesel)

    j.step('"Dataoverførsel individuel (&Y)": one new rule of mailbox 4001')
    j.choose_item("mniDataoverforselIndividuel")
    j.wait_window("Dataoverførsel individuel", active=True)
    first = j.wait(lambda: (g := j.grid("gMain")) and g.get("rowCount", 0) > g.get("fixedRows", 2) and g["fixedRows"],
                   "the rules read")
    codes = [column(j, "gMain", t) for t in ("Moms", "Kvt", "Sum")]
    codes.insert(2, codes[1] + 1)
    j.wait(lambda: j.grid("gMain")["cells"][first][0].strip() == MAILBOX_4001
           and [j.grid("gMain")["cells"][first][c].strip() for c in codes] == ["9", "2", "2", "1"],
           f"a new rule of {MAILBOX_4001} with 9, 2, 2 and 1: {j.grid('gMain').get('cells')}")

    j.step("its goods text and account typed, the row left")
    j.wait(lambda: (j.probe("focus") or {}).get("window") == "Dataoverførsel individuel", "the focus in the screen")
    j.tab_to("gMain", column(j, "gMain", "Varetekst"))
    j.type("Diesel")
    j.tab_to("gMain", column(j, "gMain", "Kontonr"))
    j.type("311000")
    j.key("Down")
    # The save's answer is lost: "Etabler forbindelse", and the repeat stores the rule under its key, once.
    j.wait_window("Ingen forbindelse")
    j.key("Return")
    j.wait_no_window("Ingen forbindelse")
    j.wait(lambda: j.sql(RULE) == [(3110, 9, 2, 2, 1)], f"the rule stored as Østergård's own: {j.sql(RULE)}")
    j.key_until(["Escape"], lambda: "Dataoverførsel individuel" not in j.window_titles(), "the screen closed")

    j.step('"Dataoverførsel s&øg kontering": the rule of mailbox 4002 taken')
    j.wait_focus_in("framePosteringsGrid")
    j.choose_item("mniDataoverforselSogKontering")
    j.wait_window("Dataoverførsel søg kontering", active=True)
    target = j.wait(lambda: row_with(j, "gKonti", MAILBOX_4002), "the rule of mailbox 4002 listed")
    j.wait(lambda: row_with(j, "gKonti", MAILBOX_4001), "the new rule listed")
    j.wait_focus("eVaretekst")
    for _ in range(10):
        if (j.probe("focus") or {}).get("name") == "gKonti":
            break
        j.key("Tab")
    j.wait_focus("gKonti")
    j.go_to_row("gKonti", target)
    j.key("alt+e")
    j.wait_no_window("Dataoverførsel søg kontering")
    j.wait(lambda: j.grid("grPosteringer")["cells"][diesel][konto].strip() == "3210 00",
           "the posting on the rule's 3210 00")


journey.run("kasse_dataoverforsel", body, standin_args=["--drop-answers", "gemKonteringsregl:1"])
