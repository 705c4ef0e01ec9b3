"""A credit note of Østergård (10001) printed to PDF as DEMO, by keyboard: "Fakturaliste" hands the demo's posted
credit note to Hansens Kornhandel back; Ctrl+P opens the print dialog without a printer queue, which proposes the
credit note's own file Kred<number>.pdf; Enter prints it, and the PDF's text (pdftotext) holds the credit note, its
customer and its total, and asks for no payment: no payment slip, no due date, no terms and no interest."""

import os
import subprocess

import _fakturering
import journey


def body(j):
    number, customer, total = j.sql("SELECT faktura_nr, navn, pris_oere FROM faktura_blanket WHERE system_nummer = "
                                    "5001 AND blanket_type = 3 AND bogfoert = 1 ORDER BY faktura_nr LIMIT 1")[0]

    j.step("log-on, Fakturaindtastning, and the credit note from Fakturaliste")
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: (j.control("edKundenr") or {}).get("text", "").strip() != "", "the form saved last")
    _fakturering.from_list(j, lambda row: row[1].strip() == str(number), f"credit note {number}")
    j.wait(lambda: (j.control("edFakturaNr") or {}).get("text", "").strip() == str(number),
           f"credit note {number} in the screen")

    j.step("Ctrl+P proposes Kred<number>.pdf, and Enter prints it")
    j.key_until(["ctrl+p"], lambda: "Udskriv" in j.window_titles(), "the print dialog")
    target = j.wait(lambda: (c := j.control("filename")) and c.get("text"), "the PDF file proposed")
    if os.path.basename(target) != f"Kred{number}.pdf":
        raise journey.JourneyFailure(f"the print dialog proposes {target}")
    if os.path.exists(target):
        os.remove(target)
    j.key("Return")
    j.wait_no_window("Udskriv")
    j.wait(lambda: os.path.exists(target) and os.path.getsize(target) > 0, f"the PDF file {target}")

    j.step("the PDF shows the credit note and asks for no payment")
    text = subprocess.run(["pdftotext", "-layout", target, "-"], capture_output=True, text=True, check=True).stdout
    for wanted in ("Kreditnota", str(number), customer, _fakturering.danish(total / 100)):
        if wanted not in text:
            raise journey.JourneyFailure(f"the credit note does not show {wanted!r}:\n{text}")
    for unwanted in ("INDBETALINGSKORT", "Betales senest", "Betalingsbetingelser", "renteloven"):
        if unwanted in text:
            raise journey.JourneyFailure(f"the credit note shows {unwanted!r}:\n{text}")


journey.run("kreditnota_udskrift", body)
