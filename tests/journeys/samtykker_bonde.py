"""The consents of Østergård (10001) as the farmer BONDE, by keyboard: a new consent to Demo Grovvarer A/S (9283)
shows the company's consent text first; "Afvis samtykke" refuses the consent with 1511004 and stores nothing.
Accepted, the question whether Vestergård (10002) should have it too answered Yes, the consent is refused with
1005001, Vestergård being his to read only, and neither property gets it."""

import journey
import _samtykker as samtykker

ACCEPT = "Accepter samtykke"


def body(j):
    j.step("log-on and Samtykker")
    j.log_on()
    j.choose_item("mniSamtykker")
    j.wait_window(samtykker.TITEL, active=True)
    j.wait(lambda: samtykker.shows(j, "Foderstoffen Øst A/S"), "Foderstoffen's consent listed")

    j.step("the consent text declined")
    samtykker.new_consent(j, "9283")
    j.wait(lambda: samtykker.shows(j, "Demo Grovvarer A/S"), "Demo Grovvarer A/S in the new consent")
    j.key("Up")
    j.wait_window(ACCEPT, active=True)
    j.wait_text("lov til at sende mine fakturaer", "FrmTilladelserEjendomAccepterSamtykke")
    j.key("alt+f")
    j.wait_no_window(ACCEPT)
    j.wait_text("Samtykket er afvist og er ikke gemt.")
    if j.sql(samtykker.GROVVARER)[0][0] != 0:
        raise journey.JourneyFailure("the declined consent was stored")

    j.step("accepted, Yes for Vestergård: refused, neither stored")
    j.key("ctrl+z")
    j.wait(lambda: not samtykker.shows(j, "Demo Grovvarer A/S"), "the declined consent undone")
    j.key("Up")
    samtykker.new_consent(j, "9283")
    j.wait(lambda: samtykker.shows(j, "Demo Grovvarer A/S"), "Demo Grovvarer A/S in the new consent")
    j.key("Up")
    j.wait_window(ACCEPT, active=True)
    j.key("alt+a")
    j.wait_no_window(ACCEPT)
    samtykker.answer(j, "Ja")
    j.wait_text("Du har ikke adgang til denne funktion.")
    if j.sql(samtykker.GROVVARER)[0][0] != 0:
        raise journey.JourneyFailure("a consent was stored although Vestergård is BONDE's to read only")


journey.run("samtykker_bonde", body, user="BONDE", password="bonde")
