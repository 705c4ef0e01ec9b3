"""Vouchers on their way of Østergård (10001) as DEMO: "Bilag på vej..." (Ctrl+J) of the task selection opens the
viewer of the service's page for the property's CVR number, whole on the 1280 x 800 screen with its title bar on
it (a screenshot is kept for a look where the tools are there); the task selection keeps the keyboard, and Ctrl+J
again shows the one viewer."""

import journey

TITEL = "Bilag på vej"


def viewer(j):
    return next((w for w in j.windows() if w["title"] == TITEL), None)


def body(j):
    j.step("log-on")
    j.log_on()

    j.step("Bilag på vej... (Ctrl+J)")
    j.key("ctrl+j")
    shown = j.wait(lambda: viewer(j), f'the window "{TITEL}"')
    x, y, width, height = shown["rect"]
    if x < 0 or y < 0 or x + width > 1280 or y + height > 800:
        raise journey.JourneyFailure(f"the viewer is not whole on the screen: {shown['rect']}")
    main = next(w for w in j.windows() if w["class"] == "TfrmMainForm")
    if y < main["rect"][1]:
        raise journey.JourneyFailure(f"the viewer's title bar is above the main window's: {shown['rect']}")
    j.screenshot("bilag_paa_vej", TITEL, settle=3)

    j.step("the task selection keeps the keyboard")
    j.wait(lambda: any(w["active"] and w["class"] == "TfrmMainForm" for w in j.windows()),
           "the main window active")
    j.key("ctrl+j")
    j.wait(lambda: sum(1 for w in j.windows() if w["title"] == TITEL) == 1, "one viewer, shown again")


journey.run("bilag_paa_vej", body)
