"""A fast typist at lines refused for other reasons than two posting groups, as DEMO on Østergård (10001) with the
statement started, 60 ms a key and the keys for the next line typed on at once, blind: in "Korn" "Indkomst" of 1010 00
999999999,00 Down −5 Down, refused with "Beløbet er for stort..."; in "Ejendomsværdi" "BBR (Kvt2)" of 7010 00 3,5 Down
7 Down, refused with "Feltet kan kun indeholde hele tal.". Each refused cell keeps what the refusal left in it (the
minus flips no sign, the 7 is stored nowhere), each key typed on beeps, no dialog opens and nothing is posted."""

import journey
from opgoerelse_levetid_hastig import KEYSYMS
from opgoerelse_tal import amount, figure, line_figure, to_cell
from opgoerelse_to_grupper import panel_shows

FOR_STORT = "Beløbet er for stort. En postering kan højst være på 999.999.999,99."
HELE_TAL = "Feltet kan kun indeholde hele tal."
# The picture's item and title, the line and column, the figure refused, the keys typed on, the refusal and the figure
# the editor then shows (None: the one the cell held).
RUNS = [
    ("mniKK", "Korn", "1010 00", "Indkomst", "999999999,00", "-5", FOR_STORT, 999999999.00),
    ("mniEJ", "Ejendomsværdi", "7010 00", "BBR (Kvt2)", "3,5", "7", HELE_TAL, None),
]
KEYSYMS_MINUS = {**KEYSYMS, "-": "minus"}


def body(j):
    j.step("log-on and the statement started")
    j.log_on()
    j.start_statement()

    for item, picture, account, title, typed, on, refusal, kept in RUNS:
        j.step(f'"{picture}", "{title}" of {account} {typed} Down, and at once {on} Down, blind, 60 ms a key')
        j.choose_item(item)
        j.wait_window(picture)
        held = line_figure(j, account, title)
        to_cell(j, account, title)
        postings = j.sql("SELECT count(*) FROM postering")[0][0]
        beeps = j.beeps()
        keys = [KEYSYMS_MINUS.get(c, c) for c in typed] + ["Down"] + [KEYSYMS_MINUS.get(c, c) for c in on] + ["Down"]
        j.key_run(keys, 60)
        j.wait(lambda: panel_shows(j, refusal), f'"{refusal}" in the error panel')
        j.wait_idle()

        shown = (j.probe("focus") or {}).get("text") or ""
        if amount(shown) != (kept if kept is not None else held):
            raise journey.JourneyFailure(f'"{title}" of {account} shows {shown!r} in its editor after the refusal')
        if j.beeps() != beeps + len(on) + 1:
            raise journey.JourneyFailure(f"{j.beeps() - beeps} beeps for the {len(on) + 1} keys typed on blind")
        if j.sql("SELECT count(*) FROM postering")[0][0] != postings:
            raise journey.JourneyFailure("the refused line, or a key typed on after it, stored a posting")
        modal = [w["title"] for w in j.windows() if w["modal"]]
        if modal:
            raise journey.JourneyFailure(f"the keys typed blind opened {modal}")
        j.step('"Fortryd" (Ctrl+Z), the refusal read')
        j.key("ctrl+z")
        j.wait(lambda: figure(j, account, title) == held, f'"{title}" of {account} back at {held}')


if __name__ == "__main__":
    journey.run("opgoerelse_afvist_hastig", body)
