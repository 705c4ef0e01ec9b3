"""The print templates of Østergård (10001) as DEMO, by keyboard: "Ops&ætning udskrifter" under "Fakturerin&g"
opens the designer; "Å&bn skabelon" (Ctrl+O) lists the templates and "Ov&erfør" opens the country's invoice
template "Standard faktura"; "Ge&m skabelon som" at "Eje&ndom" stores it as the property's own (SQL: a new row of system 5001 with the design, the country's row as
it was); Ctrl+U previews it with the sample data; the screens are looked at under Xvfb; no client error report reaches the stand-in."""

import journey

NAME = "Østergårds faktura"


def titles(j):
    return j.window_titles()


def grid_row_of(j, grid, text):
    for r, row in enumerate(j.grid(grid).get("cells", [])):
        if any(cell.strip() == text for cell in row):
            return r
    return None


def info(j):
    return {c.get("name"): c.get("text", "") for c in j.texts()
            if c.get("name") in ("lblNiveau", "lblSkabelontype", "lblSkabelonnavn")}


def body(j):
    j.step("log-on and Ops&ætning udskrifter")
    j.log_on()
    country = j.sql("SELECT id, skabelon, version FROM udskrift_skabelon WHERE kreds_nummer <= 0 AND "
                    "system_nummer <= 0 AND skabelontype = 'UDSKTYPE_FAKTURA' AND navn = 'Standard faktura'")
    if len(country) != 1:
        raise journey.JourneyFailure(f"the stand-in holds {len(country)} country templates \"Standard faktura\"")
    j.choose_item("mniOpsaetningUdskrifter")
    j.wait(lambda: any(t.startswith("Opsætning udskrifter") for t in titles(j)), '"Opsætning udskrifter"')
    j.wait(lambda: (j.probe("focus") or {}).get("name") == "flDesign", "the designer started, its work area focused")

    j.step("Ctrl+O, the country's invoice template, Ov&erfør")
    j.key_until(["ctrl+o"], lambda: "Vis Skabelon" in titles(j), '"Vis Skabelon"')
    row = j.wait(lambda: (r := grid_row_of(j, "grSkabelon", "Standard faktura")) is not None and (r,),
                 '"Standard faktura" in the list')[0]
    for _ in range(12):
        if (j.probe("focus") or {}).get("name") == "grSkabelon":
            break
        j.key("Tab")
    j.wait_focus("grSkabelon")
    j.go_to_row("grSkabelon", row)
    j.key("alt+e")
    j.wait_no_window("Vis Skabelon")
    j.wait(lambda: info(j).get("lblSkabelonnavn") == "Skabelonnavn: Standard faktura"
           and info(j).get("lblNiveau") == "Niveau: L", "the template's level and name in the information line")
    j.screenshot("opsaetning_udskrifter")

    j.step("Ge&m skabelon som at Eje&ndom")
    j.choose_item("mniGemSom")
    j.wait_window("Gem Skabelon", active=True)
    j.key("alt+n")
    j.wait_focus("rbEjendom")
    # Tab goes into the templates' grid, Ctrl+Tab out of it to the name.
    j.key("Tab")
    j.wait_focus("grSkabelon")
    j.key("ctrl+Tab")
    j.wait_focus("edNavn")
    j.key("End", "shift+Home")
    j.type(NAME)
    j.wait(lambda: (j.control("edNavn") or {}).get("text") == NAME, "the name typed")
    j.screenshot("gem_skabelon", "Gem Skabelon")
    j.key("Return")
    j.wait_no_window("Gem Skabelon")
    stored = j.wait(lambda: j.sql("SELECT skabelon FROM udskrift_skabelon WHERE kreds_nummer = 4 AND "
                                  "system_nummer = 5001 AND skabelontype = 'UDSKTYPE_FAKTURA' AND navn = ?", NAME),
                    "the property's template stored")
    if "<report" not in stored[0][0]:
        raise journey.JourneyFailure(f"the stored design begins {stored[0][0][:80]!r}")
    if j.sql("SELECT id, skabelon, version FROM udskrift_skabelon WHERE id = ?", country[0][0]) != country:
        raise journey.JourneyFailure("the country's template changed")
    j.wait(lambda: info(j).get("lblNiveau") == "Niveau: E" and info(j).get("lblSkabelonnavn")
           == f"Skabelonnavn: {NAME}", "the stored template current")

    j.step("Ctrl+U previews the template with the sample data")
    j.key_until(["ctrl+u"], lambda: "Vis udskrift" in titles(j), 'the preview "Vis udskrift"')
    j.screenshot("vis_udskrift", "Vis udskrift")
    j.key("alt+l")
    j.wait_no_window("Vis udskrift")


journey.run("opsaetning_udskrifter", body)
