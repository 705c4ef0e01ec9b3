"""A fast typist at a line refused for figures of two posting groups, as DEMO on Østergård (10001) with the statement
started: in "Svin" "Stk ultimo" of 1110 00 typed −6744,2, Tab three times, "Indkomst" −8428002,00, and at once, blind,
Tab −5 Tab, 60 ms a key. The Tab that leaves the line has it refused with 1702014 while the keys come: "Indkomst" keeps
the figure typed (the minus flips no sign, the 5 adds no digit), each of the three keys beeps and nothing is stored."""

import journey
from opgoerelse_tal import amount, figure, line_figure, next_picture, to_cell
from opgoerelse_to_grupper import FLERE_GRUPPER, panel_shows, stored_and_opened_nothing

SVIN, KONTO = "Svin", "1110 00"
KVANTUM, INDKOMST = ("Stk ultimo", "-6744,2"), ("Indkomst", "-8428002,00")


def body(j):
    j.step('log-on, the statement started and "Næste" on to the pigs')
    j.log_on()
    j.start_statement()
    for title in ("Korn", SVIN):
        next_picture(j, title)

    j.step(f'"{KVANTUM[0]}" {KVANTUM[1]}, Tab three times, "{INDKOMST[0]}" {INDKOMST[1]}, then Tab −5 Tab blind')
    for title, typed in (KVANTUM, INDKOMST):
        if line_figure(j, KONTO, title) == amount(typed):
            raise journey.JourneyFailure(f'"{title}" of {KONTO} already holds {typed}')
    postings = j.sql("SELECT count(*) FROM postering")[0][0]
    to_cell(j, KONTO, KVANTUM[0])
    j.type(KVANTUM[1], delay=60)
    j.key("Tab", "Tab", "Tab")
    j.type(INDKOMST[1], delay=60)
    beeps = j.beeps()
    j.key_run(["Tab", "minus", "5", "Tab"], 60)
    j.wait(lambda: panel_shows(j, FLERE_GRUPPER), "1702014 in the error panel")
    j.wait_idle()

    shown = (j.probe("focus") or {}).get("text")
    if shown != INDKOMST[1]:
        raise journey.JourneyFailure(f'"{INDKOMST[0]}" of {KONTO} shows {shown!r} in its editor, typed {INDKOMST[1]}')
    if figure(j, KONTO, KVANTUM[0]) != amount(KVANTUM[1]):
        raise journey.JourneyFailure(f'"{KVANTUM[0]}" of {KONTO} shows {figure(j, KONTO, KVANTUM[0])}, typed '
                                     f'{KVANTUM[1]}')
    if j.beeps() != beeps + 3:
        raise journey.JourneyFailure(f"{j.beeps() - beeps} beeps for the minus, the 5 and the Tab typed blind")
    stored_and_opened_nothing(j, postings, "the refused line, or a key typed on blind after it,")


if __name__ == "__main__":
    journey.run("opgoerelse_to_grupper_hastig", body)
