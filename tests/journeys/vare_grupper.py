"""The goods groups as the national administrator LANDSADM on Østergård (10001), by keyboard only: "Gruppe til
konto (&C)" filtered on account 211000 lists group 12/3 alone, and a VAT code typed in one of its plans at country
level is stored as the country's; "Vare til gruppe (&2)" finds the rules of "svin", and from it "Grupper..."
makes group 13/1 "Bindegarn", whose saving opens the transfer plan on it; the same numbers typed anew are refused
("Varegruppen findes allerede.") and the list shows 13/1 once; a copy of "Mineralblanding svin" ("Kopier. Samme
varetekst") given its own company and group 12/3 is refused and the rule stays in 12/4, listed once."""

import time

import journey

PLAN = "Dataoverførsel gruppe til konto"
VARER = "Dataoverførsel vare gruppe"
GRUPPER = "Dataoverførsel grupper"


def cells(j, grid):
    return j.grid(grid).get("cells", [])


def rows_with(j, grid, text):
    return [r for r, row in enumerate(cells(j, grid)) if any(text in c for c in row)]


def tab_until(j, name, presses=30):
    """Tab on until the focus is in the control of that name (or its cell editor); a grid is left with Ctrl+Tab."""
    for _ in range(presses):
        focus = j.probe("focus") or {}
        if focus.get("name") == name or name in focus.get("within", []):
            return
        before = focus
        j.key("ctrl+Tab" if focus.get("class") == "TQ27Grid" else "Tab")
        j.wait(lambda: j.probe("focus") != before, "the focus to move on", deadline=5)
    raise journey.JourneyFailure(f"Tab does not reach {name}")


def menu_command(j, menu_key, name):
    """Opens the active window's menu by its key and chooses the item of that object name with the arrow keys."""
    for _ in range(3):
        j.key(menu_key)
        try:
            j.wait(lambda: j.probe("popup"), "the menu to open", deadline=5)
        except journey.JourneyFailure:
            continue
        for _ in range(20):
            if (j.probe("popup") or {}).get("active") == name:
                j.key("Return")
                return
            j.key("Down")
        j.key("Escape")
    raise journey.JourneyFailure(f"the menu item {name} cannot be reached by keyboard")


def country_vat(j):
    return j.sql("SELECT count(*) FROM kontering_regel WHERE gruppe_id = 'G-12-3' AND ejer_niveau = 0 AND "
                 "system_nummer = -1 AND plan_nr = 2 AND konto_moms = 2 AND konto_moms_niveau = 0")[0][0]


def body(j):
    j.step("log-on")
    j.log_on()

    j.step("Gruppe til konto: the groups posting on 2110 00")
    j.choose_item("mniGruppeTilKonto")
    j.wait_window(PLAN, active=True)
    j.wait(lambda: rows_with(j, "gGruppe", "Foder"), "both groups listed")
    tab_until(j, "neKonto")
    j.type("211000")
    j.key("F5")
    j.wait(lambda: rows_with(j, "gGruppe", "Gødning") and not rows_with(j, "gGruppe", "Foder"),
           "group 12/3 alone")

    j.step("a VAT code of plan 2 at country level")
    j.key("alt+l")
    j.wait(lambda: (j.control("rbLand") or {}).get("checked"), "the country level")
    j.wait(lambda: rows_with(j, "gGruppe", "Gødning") and not rows_with(j, "gGruppe", "Foder"),
           "group 12/3 alone at country level")
    tab_until(j, "gGruppe")
    tab_until(j, "gbRegler")
    j.wait(lambda: len(cells(j, "gRegler")) > 3, "the plans of group 12/3")
    for _ in range(5):
        if j.grid("gRegler").get("row") == 3:
            break
        j.key("Down")
        time.sleep(0.2)
    j.wait(lambda: j.grid("gRegler").get("row") == 3, "the cursor on plan 2", deadline=5)
    j.tab_to("gRegler", 4)
    j.type("2")
    j.key("Up")
    j.wait(lambda: country_vat(j) == 1, "the VAT code stored as the country's")
    j.screenshot("gruppe_til_konto", PLAN)
    j.key("Escape")
    j.wait_no_window(PLAN)

    j.step("Vare til gruppe: the rules of svin")
    j.choose_item("mniVareTilGruppe")
    j.wait_window(VARER, active=True)
    tab_until(j, "eVaretekst")
    j.type("svin")
    j.key("F5")
    j.wait(lambda: rows_with(j, "gVarer", "Mineralblanding svin"), "the rules of svin")
    j.screenshot("vare_gruppe", VARER)

    j.step("a new group from Grupper...")
    tab_until(j, "neHoved")
    menu_command(j, "alt+f", "mniGrupper")
    j.wait_window(GRUPPER, active=True)
    j.wait(lambda: rows_with(j, "gGrupper", "Gødning"), "the groups listed")
    j.wait_focus_in("gGrupper")
    j.key("ctrl+y")
    j.wait(lambda: len(cells(j, "gGrupper")) > 4, "the new group's row")
    j.type("13")
    j.key("Tab")
    j.type("1")
    j.key("Tab")
    j.type("Bindegarn")
    j.screenshot("grupper", GRUPPER)
    j.key("Up")
    j.wait(lambda: j.sql("SELECT count(*) FROM vare_gruppe WHERE hovedgruppe = 13 AND undergruppe = 1 AND "
                         "hu_tekst = 'Bindegarn' AND ajour_ini = 'LANDSADM'")[0][0] == 1, "group 13/1 stored")
    j.wait_window(PLAN, active=True)
    j.key_until(["Escape"], lambda: not any(PLAN in w["title"] for w in j.windows()), "the plan to close")

    j.step("the same numbers typed anew: refused, the stored group listed once")
    j.wait_window(GRUPPER, active=True)
    rows = len(cells(j, "gGrupper"))
    j.key("ctrl+y")
    j.wait(lambda: len(cells(j, "gGrupper")) > rows, "the new group's row")
    j.type("13")
    j.key("Tab")
    j.type("1")
    j.key("Tab")
    j.type("Rb")
    j.key("Up")
    j.wait_text("Varegruppen findes allerede.")
    j.screenshot("grupper_findes", GRUPPER)
    if j.sql("SELECT count(*) FROM vare_gruppe WHERE hovedgruppe = 13 AND undergruppe = 1 AND hu_tekst = "
             "'Bindegarn'")[0][0] != 1 or j.sql("SELECT count(*) FROM vare_gruppe WHERE hu_tekst = 'Rb'")[0][0]:
        raise journey.JourneyFailure("the refused group changed the stored one")
    if len(rows_with(j, "gGrupper", "Bindegarn")) != 1:
        raise journey.JourneyFailure(f"group 13/1 is not listed once: {cells(j, 'gGrupper')}")
    j.key("ctrl+z")
    j.wait(lambda: not rows_with(j, "gGrupper", "Rb"), "the refused row undone")
    j.key_until(["Escape"], lambda: not any(GRUPPER in w["title"] for w in j.windows()), "the groups to close")

    j.step("a copy of a rule on its own company and goods text: refused, the rule listed once")
    j.wait_window(VARER, active=True)
    # Into the rules' grid: the cursor's cell editor is no child of the grid, but of its box.
    tab_until(j, "gbVarer")
    j.go_to_row("gVarer", rows_with(j, "gVarer", "Mineralblanding svin")[0])
    rows = len(cells(j, "gVarer"))
    j.key("ctrl+j")
    j.wait(lambda: len(cells(j, "gVarer")) > rows, "the copy's row")
    j.tab_to("gVarer", j.grid_column("gVarer", "Virksomhed"))
    j.type("F")
    j.tab_to("gVarer", j.grid_column("gVarer", "U"))
    j.type("3")
    j.key("Up")
    j.wait_text("Vareteksten findes allerede i en gruppe for virksomheden og delteksten.")
    j.screenshot("vare_gruppe_findes", VARER)
    if j.sql("SELECT count(*) FROM vare_til_gruppe WHERE vare_tekst = 'Mineralblanding svin' AND id = 'VG-2' AND "
             "gruppe_id = 'G-12-4'")[0][0] != 1 or j.sql("SELECT count(*) FROM vare_til_gruppe")[0][0] != 3:
        raise journey.JourneyFailure("the refused copy moved the stored rule")
    j.key("ctrl+z")
    j.wait(lambda: len(rows_with(j, "gVarer", "Mineralblanding svin")) == 1, "the rule listed once")
    j.key_until(["Escape"], lambda: not any(VARER in w["title"] for w in j.windows()), "the screen to close")


journey.run("vare_grupper", body, user="LANDSADM", password="landsadm")
