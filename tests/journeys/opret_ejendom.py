"""A property created by DEMO from the task selection's menu item "Opret &ejendom", by keyboard: the dialog
"Opret ny ejendom (minimumskrav)" stores it in his district, and the task selection opens it."""

import journey

NAVN = "Nyt Landbrug"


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


journey.run("opret_ejendom", body)
