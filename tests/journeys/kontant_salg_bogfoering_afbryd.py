"""What a posting does after the server posted cannot be cancelled: Østergård (10001) as DEMO, on a day in early
January with December checked and reconciled, against a server that answers each read of forms after three seconds.
The cash customer's draft of 31 December, handed back by "Fakturaliste", is posted with Ctrl+B (its questions
answered Yes), and Escape and Alt+B are pressed while "Venter på svar fra serveren" shows for the read of the posted
invoice: the wait says that the change cannot be cancelled and offers no "Af&bryd", and "Kontering af kontant salg"
opens. Payment type 2, Enter, Enter on "OK" and Yes to the period's question pay it; the screen shows the invoice with
its number, and SQL holds it posted and paid by the one payment "Betalt FA <number> Kunde 999999999900"."""

import _fakturering
import journey

SLOW_MS = 3000


def body(j):
    draft = _fakturering.cash_draft_in_screen(j)

    j.step("Ctrl+B posts it, and Escape and Alt+B while the posted invoice is read")
    j.key("ctrl+b")
    _fakturering.answer_until(j, lambda: _fakturering.waiting(j), "the wait for the posted invoice")
    _fakturering.escape_during_wait(j, "the wait for the posted invoice")
    j.wait_window("Kontering af kontant salg", deadline=SLOW_MS / 1000 + 60)
    number = j.sql("SELECT faktura_nr FROM faktura_blanket WHERE id = ? AND bogfoert = 1", draft)
    if not number:
        raise journey.JourneyFailure(f"the draft {draft} is not posted")
    number = number[0][0]

    j.step("payment type 2, Enter, Enter on OK, and Yes to the period's question")
    j.wait_focus("edBetalingsart")
    j.type("2")
    j.key("Return")
    j.wait_focus("btnOK")
    j.key("Return")
    _fakturering.answer_until(j, lambda: "Kontering af kontant salg" not in j.window_titles(), "the payment stored")

    j.step("the screen shows the invoice, posted and paid once")
    j.wait(lambda: (j.control("edFakturaNr") or {}).get("text", "").strip() == str(number),
           f"invoice {number} in the screen", deadline=SLOW_MS / 1000 + 60)
    kind = (j.control("ocCmbBlankettype") or {}).get("text", "")
    if kind.strip() != "Faktura":
        raise journey.JourneyFailure(f'the screen shows invoice {number} as "{kind}"')
    j.wait_idle()
    _fakturering.paid_once(j, draft, number)


journey.run("kontant_salg_bogfoering_afbryd", body, date="2027-01-02",
            standin_args=["--slow-answers", f"FaktureringFacade.listBlanketter:{SLOW_MS}"])
