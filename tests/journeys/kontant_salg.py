"""A cash sale of Østergård (10001) as DEMO, by keyboard, on a day in early January, with December checked and
reconciled: the cash customer's draft of 31 December, handed back by "Fakturaliste", is posted with Ctrl+B (the
start question, the VAT notice and the question whether to lift December's check answered Yes); "Kontering af
kontant salg" takes payment type 2, whose Enter and then Enter on the focused "OK" post the payment. The period's
question answered No stores nothing and the panel says "Fakturaen kunne ikke markeres som betalt."; Enter in the
payment type and on "OK" again, the question answered Yes, and the stand-in stores the payment and loses the answer:
after "Etabler forbindelse" the client finds the payment in the cash book and marks the invoice paid, and the dialog
closes. The payment posting "Betalt FA <number> Kunde 999999999900" is stored once with type 2 (SQL), the invoice is
paid and nothing is left open on the customer's account for it."""

import _fakturering
import journey

KUNDE = 999999999900


def body(j):
    draft = j.sql("SELECT id FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND kunde_nr = ?",
                  KUNDE)[0][0]
    if j.sql("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato = 20261201 AND "
             "tilstand = 'B'")[0][0] != 1:
        raise journey.JourneyFailure("the demo's December is not checked and reconciled")

    j.step("log-on, Fakturaindtastning, and the cash customer's draft from Fakturaliste")
    _fakturering.draft_in_screen(j, KUNDE, "the cash customer's draft")

    j.step("Ctrl+B posts it, December's check lifted")
    j.key("ctrl+b")
    asked = _fakturering.answer_until(j, lambda: "Kontering af kontant salg" in j.window_titles(),
                                      '"Kontering af kontant salg"')
    number = j.sql("SELECT faktura_nr FROM faktura_blanket WHERE id = ? AND bogfoert = 1", draft)
    if not number or "Advarsel" not in asked:
        raise journey.JourneyFailure(f"posted as {number} after {asked}")
    number = number[0][0]

    j.step("payment type 2, Enter, and Enter on the focused OK; No to the period's question")
    tekst = f"Betalt FA {number} Kunde {KUNDE}"
    j.wait_focus("edBetalingsart")
    j.type("2")
    j.key("Return")
    j.wait_focus("btnOK")
    j.screenshot("kontant_salg", "Kontering af kontant salg")
    j.key("Return")
    asked = j.wait(lambda: _fakturering.open_window(j, _fakturering.QUESTIONS), "the period's question")
    j.key_until(["n"], lambda: asked not in j.window_titles(), f'"{asked}" answered No')
    j.wait_text("Fakturaen kunne ikke markeres som betalt.")
    if j.sql("SELECT count(*) FROM eksternpostering WHERE tekst = ?", tekst) != [(0,)]:
        raise journey.JourneyFailure(f'"{tekst}" is stored after No')

    j.step("Enter in the payment type and on OK, Yes, and the answer of the stored payment lost")
    # OK greys out with the error, and the user goes back to the payment type.
    for _ in range(4):
        focus = (j.probe("focus") or {}).get("name")
        if focus == "edBetalingsart":
            break
        j.key("shift+Tab")
        j.wait(lambda: (j.probe("focus") or {}).get("name") != focus, "the focus to move", deadline=5)
    j.wait_focus("edBetalingsart")
    j.key("Return")
    j.wait_focus("btnOK")
    j.key("Return")
    paid = _fakturering.answer_until(j, lambda: "Ingen forbindelse" in j.window_titles(), '"Ingen forbindelse"')
    j.key("Return")
    j.wait_no_window("Ingen forbindelse")
    j.wait_no_window("Kontering af kontant salg")

    j.step("the payment is in the books once, the invoice paid, nothing left open")
    payments = j.wait(lambda: j.sql("SELECT kode_betalingsart FROM eksternpostering WHERE system_nummer = 5001 AND "
                                    "tekst = ?", tekst), f'the posting "{tekst}"')
    if payments != [(2,)] or not paid:
        raise journey.JourneyFailure(f'"{tekst}" is stored as {payments}, after the questions {paid}')
    if j.sql("SELECT betalt FROM faktura_blanket WHERE id = ?", draft)[0][0] != 1:
        raise journey.JourneyFailure(f"invoice {number} is not marked paid")
    account, = j.sql("SELECT konto FROM faktura_blanket WHERE id = ?", draft)[0]
    open_sum = j.sql("SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND "
                     "konto = ? AND idfelt1 = 'FA' AND idfelt2 = ?", account, number)[0][0]
    if open_sum != 0:
        raise journey.JourneyFailure(f"invoice {number} leaves {open_sum / 100} open on account {account}")


# The first two saves of the payment are answered with the period's question; the third is stored, its answer lost.
journey.run("kontant_salg", body, date="2027-01-02", standin_args=["--drop-answers", "KasseregistreringFacade.savePostering:2+1"])
