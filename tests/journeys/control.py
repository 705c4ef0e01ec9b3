"""The Control review as DEMO on Østergård (10001): "Control (&Y)" opens "Control" on the period after the last
checked day (31 May, so 1 June to 31 December) with "E-faktura ajourført efter:" checked for the consent to
the district's mailbox; a to-date before the from-date is refused with 1100045 and the cursor goes back to the
from-date; corrected, "&Start" opens the review, which "N&æste" takes to "E-faktura og NemFaktura Plus" with the May invoice;
"&Parkér" leaves it storing no e-invoice date, and "N&æste" goes on to task selection."""

import journey


def date_text(j, name):
    return (j.control(name) or {}).get("text", "")


def panel_shows(j, text):
    """Whether a line of the dialog's error panel holds the text."""
    cells = (j.control("listFejl") or {}).get("cells", [])
    return any(text in cell for row in cells for cell in row)


def body(j):
    aar = int(j.sql("SELECT max(til_dato) / 10000 FROM kasse_periodetilstand WHERE system_nummer = 5001 "
                    "AND tilstand = 'T'")[0][0])
    yy = f"{aar % 100:02d}"

    j.step("log-on and Control")
    j.log_on()
    j.choose_item("mniControl")
    j.wait_window("Control", active=True)
    j.wait(lambda: date_text(j, "opfriskFraDato") == f"01-06-{yy}", "the period from 1 June")
    assert date_text(j, "opfriskTilDato") == f"31-12-{yy}", date_text(j, "opfriskTilDato")
    assert date_text(j, "deKasseregTjekketTil") == f"31-05-{yy}", date_text(j, "deKasseregTjekketTil")
    consents = (j.control("lbSamtykkerModtager") or {}).get("cells", [])
    assert ["Demo Landboforening, postkasse 4001"] in consents, consents
    assert (j.control("eFakturaChk") or {}).get("checked"), "the e-invoice box is checked"
    j.wait_focus("opfriskFraDato")

    j.step("a to-date before the from-date")
    j.key("Tab")
    j.wait_focus("opfriskTilDato")
    j.type(f"3105{yy}")
    j.key("alt+s")
    j.wait(lambda: panel_shows(j, "Til-datoen ligger før fra-datoen."), "1100045 in the error panel")
    j.wait_focus("opfriskFraDato")
    assert j.sql("SELECT count(*) FROM klient_fejl")[0][0] == 0

    j.step("corrected and started")
    j.key("Tab")
    j.wait_focus("opfriskTilDato")
    j.type(f"3112{yy}")
    j.key("alt+s")
    j.wait(lambda: (c := j.control("btnNext")) and c["enabled"], 'the review\'s "N&æste"')

    j.step("on to the e-invoices")
    ajour = "SELECT vaerdi FROM ejendom_konfiguration WHERE system_nummer = 5001 AND noegle = 'EFAKTURAAJOURDATO'"
    before = j.sql(ajour)[0][0]
    j.key_until(["alt+ae"], lambda: "E-faktura og NemFaktura Plus" in j.window_titles(), "the e-invoice step",
                tries=8, each=10)
    j.wait(lambda: any("9001" in cell for row in j.grid("grMaster").get("cells", []) for cell in row),
           "the May invoice (voucher 9001) listed")

    j.step("parked, and stepped through to task selection")
    j.key("alt+p")
    j.wait_no_window("E-faktura og NemFaktura Plus")
    assert j.sql(ajour)[0][0] == before, "parking stores no e-invoice date"
    j.key_until(["alt+ae"], lambda: "Opgavevalg" in j.window_titles(), "task selection after the last step",
                tries=8, each=10)


journey.run("control", body)
