"""A cash sale's payment cannot be cancelled once sent: Østergård (10001) as DEMO, on a day in early January with
December checked and reconciled, against a server that answers each save of a posting after three seconds. The cash
customer's draft of 31 December, handed back by "Fakturaliste", is posted with Ctrl+B (its questions answered Yes);
"Kontering af kontant salg" takes payment type 2, Enter and Enter on "OK", and Escape and Alt+B are pressed while
"Venter på svar fra serveren" shows, during the save the period's question answers and during the one that stores:
the wait says that the change cannot be cancelled and offers no "Af&bryd", the dialog closes with the invoice paid,
and SQL holds the one payment "Betalt FA <number> Kunde 999999999900" with type 2."""

import _fakturering
import journey

SLOW_MS = 3000


def body(j):
    draft = _fakturering.cash_draft_in_screen(j)

    j.step("Ctrl+B posts it")
    j.key("ctrl+b")
    _fakturering.answer_until(j, lambda: "Kontering af kontant salg" in j.window_titles(),
                              '"Kontering af kontant salg"')
    number = j.sql("SELECT faktura_nr FROM faktura_blanket WHERE id = ? AND bogfoert = 1", draft)[0][0]

    j.step("payment type 2, Enter, Enter on OK, and Escape while the save waits")
    j.wait_focus("edBetalingsart")
    j.type("2")
    j.key("Return")
    j.wait_focus("btnOK")
    j.key("Return")
    _fakturering.escape_during_wait(j, "the wait for the payment's save")

    j.step("Yes to the period's question, and Escape while the save that stores waits")
    asked = j.wait(lambda: _fakturering.open_window(j, _fakturering.QUESTIONS), "the period's question")
    j.key_until(["j"], lambda: asked not in j.window_titles(), f'"{asked}" answered Yes')
    _fakturering.escape_during_wait(j, "the wait for the payment's save")
    j.wait_no_window("Kontering af kontant salg", deadline=SLOW_MS / 1000 + 60)

    j.step("the payment is in the books once and the invoice paid")
    j.wait_idle()
    _fakturering.paid_once(j, draft, number)


journey.run("kontant_salg_afbryd", body, date="2027-01-02",
            standin_args=["--slow-answers", f"KasseregistreringFacade.savePostering:{SLOW_MS}"])
