"""The data-transfer companies and the district consent overview as LANDSADM, by keyboard: "Dataoverførsel
virksomheder" shows Foderstoffen's consents; "Eksporter aktive ejendomme til Excel" proposes the day's file,
which the user confirms with Enter, and writes the districts' active properties as ";" rows; "Dataoverførsel
kredsoversigt" shows district 4 first with the total that a count of its consents gives."""

import os
import subprocess
import time

import journey

FILE = "Q27 Dataoverførsel - Aktive ejendomme 2026-12-30.csv"

CONSENTS_IN_DISTRICT = (
    "SELECT count(*) FROM samtykke s JOIN ejendom e ON e.system_nummer = s.system_nummer "
    "JOIN dataoverforsel_virksomhed v ON (s.proj_nr > 0 AND v.proj_nr = s.proj_nr AND v.virk_nr = s.virk_nr) "
    "OR (s.proj_nr = 0 AND v.proj_nr = s.virk_nr AND v.virk_nr = 0) WHERE e.kreds_nr = ?")


def screenshot(j, name):
    """The screen as the user sees it, for a look at the window's layout."""
    path = os.path.join(j.dir, name)
    try:
        time.sleep(0.5)
        subprocess.run(["xwd", "-root", "-silent", "-out", path + ".xwd"], env=j.env(), check=True, timeout=20)
        subprocess.run(["convert", path + ".xwd", path + ".png"], check=True, timeout=20)
    except (OSError, subprocess.SubprocessError):
        pass


def label(j, name):
    return (j.control(name) or {}).get("text")


def body(j):
    j.step("log-on")
    j.log_on()

    j.step("Dataoverførsel virksomheder")
    j.choose_item("mniDataoverforselVirksomheder")
    j.wait_window("Dataoverførsel virksomheder", active=True)
    j.wait_text("Foderstoffen Øst A/S", "frmVirksomhedsTilladelserAfgiver")
    screenshot(j, "dataoverforsel_virksomheder")

    j.step("Eksporter aktive ejendomme til Excel, the proposed name confirmed")
    j.choose_item("mniEksporteraktiveejendommetilExcel")
    j.wait_window("Eksporter aktive ejendomme", active=True)
    j.key("Return")
    path = os.path.join(j.dir, "home", FILE)
    j.wait(lambda: os.path.exists(path) and os.path.getsize(path) > 0, f'the file "{FILE}" written')
    with open(path, encoding="cp1252", newline="") as f:
        lines = f.read().split("\r\n")
    if lines[1] != "kredsnr;kredsnavn;antal" or not any(l.startswith("4;Demo Landboforening;") for l in lines):
        raise journey.JourneyFailure(f"the file holds other rows: {lines}")

    j.step("Dataoverførsel kredsoversigt")
    j.choose_item("mniDataoverforselKredsoversigt")
    j.wait_window("Dataoverførsel kredsoversigt", active=True)
    count = j.sql(CONSENTS_IN_DISTRICT, 4)[0][0]
    j.wait(lambda: label(j, "lbAntalIAlt") == str(count), f"district 4's total {count}")
    screenshot(j, "dataoverforsel_kredsoversigt")


journey.run("dataoverforsel_virksomheder", body, user="LANDSADM", password="landsadm", property_number="")
