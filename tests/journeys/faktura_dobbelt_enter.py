"""A question takes no key before it has been seen: a draft of Østergård (10001) as DEMO, handed back by
"Fakturaliste" and posted with Ctrl+B, whose start question is answered with Enter and a second Enter typed 30 ms
after it. The second Enter reaches the box that the first brought up (the VAT notice "Momsvejledningen" or the next
question) before it has been on the screen long enough to be seen: that box stays open and nothing is posted. Escape
on each box then leaves the draft unposted."""

import time

import _fakturering
import journey

KONTANTKUNDE = 999999999900
BOXES = ("Bekræft", "Advarsel", "Bemærkning", "Momsvejledningen")


def open_box(j):
    return next((t for t in j.window_titles() if t in BOXES), None)


def body(j):
    draft, kunde = j.sql("SELECT id, kunde_nr FROM faktura_blanket WHERE system_nummer = 5001 AND blanket_type = 0 AND "
                         "bogfoert = 0 AND kunde_nr <> ? ORDER BY faktura_dato DESC LIMIT 1", KONTANTKUNDE)[0]

    j.step("log-on, Fakturaindtastning, and a draft from Fakturaliste")
    _fakturering.draft_in_screen(j, kunde, f"the draft of customer {kunde}")

    j.step("Ctrl+B; Enter on the start question and a second Enter 30 ms after it")
    j.key("ctrl+b")
    first = j.wait(lambda: open_box(j), "the start question")
    j.key("Return", settle=0.03)
    j.key("Return", unseen=True)
    second = j.wait(lambda: (b := open_box(j)) and b != first and b, "the box the first Enter brought up",
                    deadline=30)
    time.sleep(0.5)
    if open_box(j) != second:
        raise journey.JourneyFailure(f'"{second}" took the second Enter before it was seen')
    if j.sql("SELECT bogfoert FROM faktura_blanket WHERE id = ?", draft)[0][0] != 0:
        raise journey.JourneyFailure("the draft was posted by a key its question had not shown")

    j.step("Escape on each box leaves the draft unposted")
    for _ in range(6):
        shown = open_box(j)
        if not shown:
            break
        j.key_until(["Escape"], lambda: open_box(j) != shown, f'"{shown}" closed')
    if open_box(j):
        raise journey.JourneyFailure(f'"{open_box(j)}" is still open')
    if j.sql("SELECT bogfoert FROM faktura_blanket WHERE id = ?", draft)[0][0] != 0:
        raise journey.JourneyFailure("the draft was posted after Escape")


journey.run("faktura_dobbelt_enter", body)
