"""Properties created by DEMO from the task selection's menu item "Opret &ejendom", by keyboard: the dialog
"Opret ny ejendom (minimumskrav)" stores them in his district, and the task selection opens each. The answer to the
first, "Tabtgård" at the proposed 10003, is lost after the stand-in stored it: once the connection is made again
the dialog finds it by its number and goes on as after its creation, and it stands once. The district's
administrator then gives the farmer access to the second in "Legalisering", whose window and dialog "Adgang til
ejendom" fit the 1280x800 screen with their OK."""

import journey

NAVN = "Nyt Landbrug"
TABT = "Tabtgård"
BOX = "Ingen forbindelse"


def on_screen(rect):
    """Whether the rectangle lies whole on the journeys' 1280x800 screen."""
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= 1280 and y + h <= 800


def opret(j, navn):
    """"Opret ejendom" from the task selection with the name typed at the proposed number, and OK: the number."""
    j.choose_item("mniOpretEjendom")
    j.wait_window("Opret ny ejendom (minimumskrav)")
    j.wait_focus("edNavn")
    nummer = j.wait(lambda: (j.control("edEjendomsNr") or {}).get("text", "").strip(), "the proposed number")
    j.type(navn)
    j.key("alt+o")
    return nummer


def opened(j, nummer, navn):
    """The dialog is gone, the property stands once and the task selection has opened it."""
    j.wait_no_window("Opret ny ejendom (minimumskrav)")
    j.wait(lambda: j.sql("SELECT count(*) FROM ejendom WHERE kreds_nr = 4 AND ejendoms_nummer = ? AND navn = ?",
                         int(nummer), navn)[0][0] == 1, f"property {nummer} stored")
    j.wait(lambda: (j.control("edEjendom") or {}).get("text", "").strip() == nummer, f"property {nummer} chosen")
    j.wait(lambda: any(navn in w["title"] for w in j.windows()), f"the main window's caption naming {navn}")
    stored = j.sql("SELECT ejendoms_nummer FROM ejendom WHERE navn = ?", navn)
    if stored != [(int(nummer),)]:
        raise journey.JourneyFailure(f"{navn} stands as {stored}")


def body(j):
    j.step(f"log-on and \"Opret ejendom\" of {TABT}, whose answer is lost")
    j.log_on()
    nummer = opret(j, TABT)
    if nummer != "10003":
        raise journey.JourneyFailure(f"the proposed number {nummer}")
    j.wait_window(BOX)
    j.key("Return")
    j.wait_no_window(BOX)

    j.step(f"{TABT} is found, stands once, and the task selection opens it")
    opened(j, nummer, TABT)

    j.step(f"\"Opret ejendom\" of {NAVN}, and the task selection opens it")
    nummer = opret(j, NAVN)
    opened(j, nummer, NAVN)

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


journey.run("opret_ejendom", body, standin_args=["--drop-answers", "opretNyEjendom:1"])
