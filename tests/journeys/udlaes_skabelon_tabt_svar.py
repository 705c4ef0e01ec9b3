"""A new export template as DEMO on Østergård (10001) whose save loses its answer: in "Udlæs data" "Ny", the name
"R7 ny skabelon", "Hent Eksportfilter" → "Standard" → "Overfør" and "Gem"; the stand-in stores the template and
leaves the call unanswered. After "Etabler forbindelse" the screen shows the template the stand-in stored, found by its
name and level, with no word that the change may be kept; "Gem" again changes that one: one template of the name,
which the property's export record names."""

import journey

TITEL = "Udlæs data"
NAVN = "R7 ny skabelon"
FILTRE = "Eksportfilter - udlæs data"
SKABELONER = "SELECT id FROM udlaes_skabelon WHERE navn = ? AND system_nummer = 5001"


def row_with(j, grid, text):
    """The first grid row whose first cell reads the text; None while the grid shows none."""
    g = j.grid(grid)
    for r, cells in enumerate(g.get("cells", [])):
        if r >= g.get("fixedRows", 1) and cells and cells[0].strip() == text:
            return r
    return None


def export_record(j):
    return [str(r[0]) for r in j.sql("SELECT skabelon_id FROM udlaes_data WHERE system_nummer = 5001")]


def body(j):
    j.step("log-on and Udlæs data")
    j.log_on()
    j.choose_item("mniUdlaesData")
    j.wait_window(TITEL, active=True)
    j.wait(lambda: (j.control("edUdlaesskabelon") or {}).get("text") == "Kasse og status", "the template shown")

    j.step('"Ny", its name and the filter "Standard"')
    j.choose_item("mniNy")
    j.wait_focus("edUdlaesskabelon")
    j.type(NAVN)
    j.choose_item("mniHentFilter")
    j.wait_window(FILTRE, active=True)
    standard = j.wait(lambda: row_with(j, "grFiltre", "Standard"), "the filters listed")
    j.wait_focus_in("grFiltre")
    j.go_to_row("grFiltre", standard)
    j.key("alt+e")
    j.wait_no_window(FILTRE)
    j.wait(lambda: (j.control("edEksportfilternavn") or {}).get("text") == "Standard", "the filter taken")

    j.step('"Gem": the answer is lost')
    j.choose_item("mniGem")
    j.wait_window("Ingen forbindelse")
    j.key("Return")
    j.wait_no_window("Ingen forbindelse")
    gemt = j.wait(lambda: j.sql(SKABELONER, NAVN), "the template stored")
    j.wait(lambda: (j.control("edUdlaesskabelon") or {}).get("text") == NAVN, "the stored template shown")
    if any("ændringen kan være gemt" in (c.get("text") or "") for c in j.texts(TITEL)):
        raise journey.JourneyFailure("the stored template was found, yet the panel says it may be kept")

    j.step('"Gem" again: the stored one changed')
    j.choose_item("mniGem")
    j.wait(lambda: export_record(j) == [str(gemt[0][0])],
           f"the export record names the stored template: {export_record(j)}")
    if j.sql(SKABELONER, NAVN) != gemt:
        raise journey.JourneyFailure(f"the templates of the name: {j.sql(SKABELONER, NAVN)}")


journey.run("udlaes_skabelon_tabt_svar", body, standin_args=["--drop-answers", "saveUdlaesSkabelon:1"])
