"""A property move ordered by keyboard by the district's administrator KREDSADMIN in "Flyt, Kopi og Nedlæg ejendom"
(Menu > Kreds): "Ny" puts the cursor in the new row's "Ejendom", Søndergård's number 3001 is typed over the 0 the
cell shows, "Flyt" is chosen in the action box, the target 3007 typed, and the row left stores the order."""

import journey

FRA = 3001
TIL = 3007


def body(j):
    j.step("log-on and the property moves")
    j.log_on()
    j.choose_item("mniFlytNedlaegEjendom")
    j.wait_window("Flyt og nedlæg ejendomme - kreds: 4")
    j.wait(lambda: j.grid("grMain").get("cells"), "the grid")

    j.step("\"Ny\": the new row's property number")
    j.key("ctrl+y")
    j.wait(lambda: (j.probe("focus") or {}).get("class") == "TGridNumEditField" and j.grid("grMain").get("col") == 0,
           "the cursor in the new row's \"Ejendom\"")

    j.step(f"{FRA} typed whole, \"Flyt\" chosen, the target {TIL} typed and the row left")
    j.type(str(FRA))
    # The fourth digit fills the field, which moves on to the action box by itself.
    j.wait(lambda: j.grid("grMain").get("col") == 2, "the cursor in the action box")
    j.type("Flyt")
    j.tab_to("grMain", 3)
    j.type(str(TIL))
    j.key("Down")
    j.wait(lambda: j.sql("SELECT count(*) FROM ejendom_flytning WHERE niveau = 'K' AND kreds_fra = 4 AND "
                         "ejendom_fra = ? AND handling = 'F' AND ejendom_til = ?", FRA, TIL)[0][0] == 1,
           f"the move of {FRA} to {TIL} stored")
    j.wait_text("Søndergård", "")
    assert j.sql("SELECT count(*) FROM ejendom_flytning")[0][0] == 1


journey.run("flyt_ejendom", body, user="KREDSADMIN", password="kredsadm", property_number="")
