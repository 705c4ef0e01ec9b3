"""The output of a posted invoice of Østergård (10001) as DEMO, by keyboard: "&Fakturaindtastning" opens on the
invoice saved last (one generated posted invoice to Hansens Kornhandel); Ctrl+U previews it in the country's
"Standard faktura" and Esc closes the preview; "Send PDF" writes fak<number>.pdf in the invoicing's PDF folder,
whose text holds the customer, each line's text and the total as the stand-in has them, and hands it to the mail
program of [mail] program (a fake that keeps its arguments) with the subject, the mail text, the one attachment
and the customer's address; the screen tells "faktura vedhæftet ny mail..."."""

import os
import subprocess

import journey


def danish(amount):
    whole, frac = f"{amount:.2f}".split(".")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    return ".".join(groups) + "," + frac


def body(j):
    invoice = j.sql("SELECT id, faktura_nr, navn, pris_oere FROM faktura_blanket WHERE system_nummer = 5001 "
                    "ORDER BY noegle DESC LIMIT 1")[0]
    blanket, number, customer, total_oere = invoice
    texts = [r[0] for r in j.sql("SELECT json_extract(vaerdi, '$.vareBetegnelse') FROM faktura_linie "
                                 "WHERE blanket = ? ORDER BY loebe_nr", blanket)]
    address = j.sql("SELECT json_extract(vaerdi, '$.emailAdresse1') FROM faktura_kunde WHERE system_nummer = 5001 "
                    "AND navn = ?", customer)[0][0]

    # The fake mail program keeps its arguments, one a line, and a copy of what it was handed.
    args_file = j.fake_mail_program(os.path.join(j.dir, "mailed.pdf"))

    j.step("log-on and Fakturaindtastning on the posted invoice")
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait(lambda: (j.control("edFakturaNr") or {}).get("text", "").strip() == str(number),
           f"invoice {number} saved last")

    j.step("Ctrl+U previews it")
    before = set(j.window_titles())
    j.key_until(["ctrl+u"], lambda: set(j.window_titles()) - before, "the preview")
    preview = next(iter(set(j.window_titles()) - before))
    j.key("Escape")
    j.wait_no_window(preview)

    j.step("Send PDF mails it")
    j.choose_item("mniSendPDF")
    j.wait_text("faktura vedhæftet ny mail...")
    lines = j.wait(lambda: os.path.exists(args_file) and open(args_file).read().splitlines(), "the mail's arguments")
    attachment = lines[lines.index("--attach") + 1]
    if os.path.basename(attachment) != f"fak{number}.pdf" or os.path.basename(os.path.dirname(attachment)) != \
            "fakturering":
        raise journey.JourneyFailure(f"the attachment is {attachment}")
    if lines[lines.index("--subject") + 1] != f"{customer} faktura {number}":
        raise journey.JourneyFailure(f"the subject is {lines[lines.index('--subject') + 1]}")
    if "Din meddelelse er klar til at blive sendt med vedhæftet faktura" not in lines[lines.index("--body") + 1]:
        raise journey.JourneyFailure("the body is not the mail text")
    if lines[-1] != address or lines.count("--attach") != 1:
        raise journey.JourneyFailure(f"the mail goes to {lines[-1]} with {lines.count('--attach')} attachments")
    text = subprocess.run(["pdftotext", "-layout", os.path.join(j.dir, "mailed.pdf"), "-"], capture_output=True,
                          text=True, check=True).stdout
    for wanted in [customer, danish(total_oere / 100)] + texts:
        if wanted not in text:
            raise journey.JourneyFailure(f"the PDF does not show {wanted!r}:\n{text}")


journey.run("faktura_udskrift", body, standin_args=("--generate-invoices", "10001:1"))
