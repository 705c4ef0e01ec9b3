"""The data-transfer companies and the district consent overview as LANDSADM, by keyboard: "Dataoverførsel
virksomheder" shows Foderstoffen's consents and "Kontaktpersoner" saves its landline; "Eksporter aktive ejendomme
til Excel" proposes the day's file, which the user confirms with Enter, and writes the districts' active properties
as ";" rows; F5 finds district 12's consents by property; "Dataoverførsel kredsoversigt" shows district 4 first
with the total that a count of its consents gives."""

import os

import journey

FILE = "Q27 Dataoverførsel - Aktive ejendomme 2026-12-30.csv"

CONSENTS_IN_DISTRICT = (
    "SELECT count(*) FROM samtykke s JOIN ejendom e ON e.system_nummer = s.system_nummer "
    "JOIN dataoverforsel_virksomhed v ON (s.proj_nr > 0 AND v.proj_nr = s.proj_nr AND v.virk_nr = s.virk_nr) "
    "OR (s.proj_nr = 0 AND v.proj_nr = s.virk_nr AND v.virk_nr = 0) WHERE e.kreds_nr = ?")


def label(j, name):
    return (j.control(name) or {}).get("text")


def body(j):
    j.step("log-on")
    j.log_on()

    j.step("Dataoverførsel virksomheder")
    j.choose_item("mniDataoverforselVirksomheder")
    j.wait_window("Dataoverførsel virksomheder", active=True)
    j.wait_text("Foderstoffen Øst A/S", "frmVirksomhedsTilladelserAfgiver")
    j.screenshot("dataoverforsel_virksomheder")

    j.step("Kontaktpersoner: Foderstoffen's landline saved")
    j.key("ctrl+r")
    j.wait_window("kontaktpersoner", active=True)
    j.key("alt+a")
    j.wait_focus("edPersonAFastnet")
    j.type("55501234")
    j.key("Return")
    j.wait_no_window("kontaktpersoner")
    if j.sql("SELECT count(*) FROM dataoverforsel_virksomhed WHERE id = '1502-1' AND "
             "person_a_fastnet = '55501234'")[0][0] != 1:
        raise journey.JourneyFailure("the company's landline was not saved")
    j.wait_text("Foderstoffen Øst A/S", "frmVirksomhedsTilladelserAfgiver")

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

    j.step("Find ejendom: district 12's consents")
    j.key("F5")
    j.wait_window("Dataoverførsel find ejendom", active=True)
    j.key("alt+k")
    j.wait_focus("edKreds")
    j.type("12")
    j.key("F5")
    j.wait(lambda: any("Bakkegård" in cell for row in j.grid("ogMain").get("cells", []) for cell in row),
           "Bakkegård's consent found")
    j.screenshot("dataoverforsel_find_ejendom", "Dataoverførsel find ejendom")
    j.key("Return")
    j.wait_no_window("Dataoverførsel find ejendom")

    j.step("Dataoverførsel kredsoversigt")
    j.choose_item("mniDataoverforselKredsoversigt")
    j.wait_window("Dataoverførsel kredsoversigt", active=True)
    count = j.sql(CONSENTS_IN_DISTRICT, 4)[0][0]
    j.wait(lambda: label(j, "lbAntalIAlt") == str(count), f"district 4's total {count}")
    j.screenshot("dataoverforsel_kredsoversigt")


journey.run("dataoverforsel_virksomheder", body, user="LANDSADM", password="landsadm", property_number="")
