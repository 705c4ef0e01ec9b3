"""A property created by DEMO from the task selection's menu item "Opret &ejendom", by keyboard: the dialog
"Opret ny ejendom (minimumskrav)" stores it in his district, and the task selection opens it. The district's
administrator then gives the farmer access to it in "Legalisering", whose window and dialog "Adgang til ejendom"
fit the 1280x800 screen with their OK."""

import journey

NAVN = "Nyt Landbrug"


def on_screen(rect):
    """Whether the rectangle lies whole on the journeys' 1280x800 screen."""
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= 1280 and y + h <= 800


def body(j):
    j.step("log-on and \"Opret ejendom\"")
    j.log_on()
    j.choose_item("mniOpretEjendom")
    j.wait_window("Opret ny ejendom (minimumskrav)")
    j.wait_focus("edNavn")
    nummer = j.wait(lambda: (j.control("edEjendomsNr") or {}).get("text", "").strip(), "the proposed number")

    j.step("the name typed and OK")
    j.type(NAVN)
    j.key("alt+o")
    j.wait_no_window("Opret ny ejendom (minimumskrav)")
    j.wait(lambda: j.sql("SELECT count(*) FROM ejendom WHERE kreds_nr = 4 AND ejendoms_nummer = ? AND navn = ?",
                         int(nummer), NAVN)[0][0] == 1, f"property {nummer} stored")

    j.step("the task selection opens it")
    j.wait(lambda: (j.control("edEjendom") or {}).get("text", "").strip() == nummer, f"property {nummer} chosen")
    j.wait(lambda: any(NAVN in w["title"] for w in j.windows()), f"the main window's caption naming {NAVN}")

    j.step("the district's administrator gives the farmer access to it in \"Legalisering\", which fits the screen")
    j.log_on_again("KREDSADMIN", "kredsadm")
    j.wait_window("Opgavevalg")
    j.choose_item("mniLegalisering")
    legalisering = j.wait_window("Legalisering")
    assert on_screen(legalisering["rect"]), legalisering
    j.key("alt+p")
    j.wait_focus("edPersonID")
    j.type("BONDE")
    j.wait(lambda: (j.control("sbAdgang") or {}).get("enabled"), '"Adgang til ejendom..." for BONDE')
    j.key_until(["ctrl+o"], lambda: any("Adgang til ejendom" in t for t in j.window_titles()),
                '"Adgang til ejendom"')
    dialog = j.wait_window("Adgang til ejendom", active=True)
    ok = j.wait(lambda: j.control("pbOk"), "its OK")
    assert on_screen(dialog["rect"]) and on_screen(ok["rect"]), (dialog, ok)
    j.key("ctrl+y")
    # The new line's property number is being typed in (the cell's editor floats on the dialog).
    j.wait(lambda: (j.probe("focus") or {}).get("class") == "TGridNumEditField"
           and j.grid("grLegaliseringer").get("col") == 0, "the new line's property number")
    j.type(nummer)
    j.tab_to("grLegaliseringer", 2)
    j.type("DLB04")
    j.tab_to("grLegaliseringer", 3)
    j.type("BONDE")
    j.tab_to("grLegaliseringer", 6)
    j.type("31")
    j.key("Return")
    j.wait(lambda: j.sql("SELECT count(*) FROM legalisering l JOIN ejendom e ON e.system_nummer = l.system_nummer "
                         "WHERE l.bruger_id = 'BONDE' AND l.bruger_type = 31 AND e.ejendoms_nummer = ?",
                         int(nummer))[0][0] == 1, f"BONDE's access to {nummer} stored")
    j.key("alt+o")
    j.wait_no_window("Adgang til ejendom")


journey.run("opret_ejendom", body)
