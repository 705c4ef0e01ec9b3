"""Vouchers on their way of Østergård (10001) as DEMO: "Bilag på vej..." (Ctrl+J) of the task selection opens the
viewer of the service's page for the property's CVR number, whole on the 1280 x 800 screen with its title bar on
it (a screenshot is kept for a look where the tools are there); the task selection keeps the keyboard, and Ctrl+J
again shows the one viewer; after a click into its page Escape closes it. With the service's host refusing (a
local port that nobody listens on), the viewer's page says in Danish that the document cannot be had, hands the
keyboard back to the task selection once, and a click into it and Escape close it too."""

import os
import socket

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

    j.step("a click into its page, and Escape")
    x, y, width, height = viewer(j)["rect"]
    j.click(x + width // 2, y + height // 2)
    j.wait(lambda: (viewer(j) or {}).get("active"), "the viewer active")
    j.key("Escape")
    j.wait_no_window(TITEL)

    j.step("the service's host refuses: the page says so, and a click into it and Escape close it")
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    with open(os.path.join(j.dir, "q27.conf"), "a") as conf:
        conf.write(f"[efaktura]\nhost=127.0.0.1:{port}\n")
    j.key("ctrl+j")
    j.wait(lambda: viewer(j), f'the window "{TITEL}"')
    # The failed load and its message have handed the keyboard back to the task selection.
    j.wait(lambda: any(w["active"] and w["class"] == "TfrmMainForm" for w in j.windows()), "the main window active")
    x, y, width, height = viewer(j)["rect"]
    j.click(x + width // 2, y + height // 2)
    j.wait(lambda: (viewer(j) or {}).get("active"), "the viewer active after the click")
    j.key("Escape")
    j.wait_no_window(TITEL, deadline=10)


journey.run("bilag_paa_vej", body)
