"""The consents of Østergård (10001) as DEMO, by keyboard: "Samtykker" opens "Samtykker ejendom" with the
property's consents; in a new consent ("Ctrl+Y") an unknown reference number is refused with 1511002 and 9283
picks Demo Grovvarer A/S; leaving the row asks whether Vestergård (10002) should have it too, and Yes stores both.
"Vis udskrift" (Ctrl+U) opens the consents' printout as a PDF. A consent to the voucher archive (5003) left while
the stand-in is stopped brings the connection's box; once it is back the consent is stored once."""

import glob
import os
import subprocess
import tempfile
import time

import journey
from _samtykker import ARKIV, BOKS, GRID, GROVVARER, REFNR, TITEL, answer, new_consent, question_box, shows


def printouts():
    return set(glob.glob(os.path.join(tempfile.gettempdir(), "q27pdfprint*", "q27*.pdf")))


def body(j):
    j.step("log-on and Samtykker")
    j.log_on()
    j.choose_item("mniSamtykker")
    j.wait_window(TITEL, active=True)
    j.wait(lambda: shows(j, "Foderstoffen Øst A/S"), "Foderstoffen's consent listed")

    j.step("an unknown reference number")
    new_consent(j, "99999")
    j.wait_text("Der findes ingen virksomhed med dette referencenummer.")

    j.step("9283 picks Demo Grovvarer; Yes gives Vestergård the consent too")
    j.key("shift+Tab")
    j.wait(lambda: j.grid(GRID).get("col") == REFNR, "the reference-number cell")
    j.key("ctrl+a")
    j.type("9283")
    j.key("Tab")
    j.wait(lambda: shows(j, "Demo Grovvarer A/S"), "Demo Grovvarer A/S in the new consent")
    j.key("Up")
    answer(j, "Ja")
    j.wait(lambda: j.sql(GROVVARER + " AND system_nummer IN (5001, 5002)")[0][0] == 2, "both consents stored")

    j.step("Vis udskrift opens the PDF")
    before = printouts()
    started = time.time()
    j.key("ctrl+u")
    pdf = j.wait(lambda: next((p for p in printouts() - before if os.path.getmtime(p) >= started - 1), None),
                 "the consents' PDF written and opened", deadline=60)
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=False).stdout
    if "Samtykke" not in text:
        raise journey.JourneyFailure(f"the PDF does not show the consents:\n{text}")

    j.step("the archive's consent left while the stand-in is away")
    j.wait_window(TITEL, active=True)
    new_consent(j, "5003")
    j.wait(lambda: shows(j, "Demo Bilagsarkiv"), "Demo Bilagsarkiv in the new consent")
    j.stop_standin()
    j.key("Up")
    j.wait_window(BOKS)
    j.start_standin()
    j.key("Return")
    j.wait_no_window(BOKS)
    # The spouse question comes once the server answers again; a connection error on the row is left again.
    for _ in range(3):
        state = j.wait(lambda: "question" if question_box(j) else
                       "stored" if j.sql(ARKIV)[0][0] == 1 else
                       "error" if any("forbindelse" in c.get("text", "").lower() for c in j.texts("FrmTilladelserEjendom")) else None,
                       "the save to go on")
        if state == "question":
            answer(j, "Nej")
        elif state == "error":
            j.key("Down")
            j.key("Up")
        else:
            break
    j.wait(lambda: j.sql(ARKIV)[0][0] == 1, "the archive's consent stored once")
    if j.sql("SELECT count(*) FROM samtykke WHERE proj_nr = 5003")[0][0] != 1:
        raise journey.JourneyFailure("the archive's consent was stored for more than Østergård")


journey.run("samtykker", body)
