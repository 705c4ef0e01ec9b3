"""A fast typist down the one editable column of a template-18 picture, as DEMO on Østergård (10001) with the
statement started and the stand-in answering in 60 ms: in "Afkastgrundlag" (a picture over the machine station's
accounts 3010 00 to 3410 00, which the demo has none of) "Bevægelser" of 3010 00, 3110 00 and 3210 00 typed blind at
60 ms a key with Tab between. The first figure's Tab opens "Slut postering" while the keys come: it takes none of the
others, each of their keys that reaches the program beeps (one typed at the picture below before the window manager
gives the dialog the focus goes nowhere), and nothing is posted; the user, having seen it, types the cash as the
counter-account and Enter, and exactly that pair is stored: the first line shows its figure, the others the ones
they held."""

import journey
from opgoerelse_levetid_hastig import KEYSYMS, typed_blind
from opgoerelse_tal import figure, line_figure, to_cell

AFKAST, BEVAEGELSER = "Afkastgrundlag", "Bevægelser"
FIGURES = [("3010 00", "1500,00"), ("3110 00", "2500,00"), ("3210 00", "3500,00")]
KASSE = "611000"
KEY_MS = SLOW_MS = 60
ADJUSTING = ("FROM postering WHERE system_nummer = 5001 AND posterings_type = 'E' AND konto IN "
             f"(301000, 311000, 321000, {KASSE})")


def body(j):
    j.step(f'log-on, the statement started and "{AFKAST}"')
    j.log_on()
    j.start_statement()
    j.choose_item("mniDA")
    j.wait_window(AFKAST)
    before = {line: line_figure(j, line, BEVAEGELSER) for line, _ in FIGURES}

    j.step(f'three figures typed down "{BEVAEGELSER}" at {KEY_MS} ms a key, Tab between')
    to_cell(j, FIGURES[0][0], BEVAEGELSER)
    keys = []
    for _, typed in FIGURES:
        keys += [KEYSYMS.get(c, c) for c in typed] + ["Tab"]
    adjusting = typed_blind(j, keys, KEY_MS, ADJUSTING, sum(len(typed) + 1 for _, typed in FIGURES[1:]))
    beeps = j.beeps()

    j.step('"Slut postering" seen: the cash as the counter-account, Enter')
    j.type(KASSE)
    j.key("Return")
    j.wait_no_window("Slut postering")
    line, typed = FIGURES[0]
    oere = round(float(typed.replace(",", ".")) * 100)
    j.wait(lambda: figure(j, line, BEVAEGELSER) == oere / 100, f'"{BEVAEGELSER}" of {line} at {typed}')
    stored = j.sql(f"SELECT konto, belob_oere {ADJUSTING} ORDER BY id")[adjusting:]
    if sorted(stored) != [(301000, oere), (int(KASSE), -oere)]:
        raise journey.JourneyFailure(f"posted {stored} for {typed} on {line}")
    for other, _ in FIGURES[1:]:
        if figure(j, other, BEVAEGELSER) != before[other]:
            raise journey.JourneyFailure(f'"{BEVAEGELSER}" of {other} moved to {figure(j, other, BEVAEGELSER)}')
    if j.beeps() != beeps:
        raise journey.JourneyFailure("the keys typed at the dialog seen beeped")


if __name__ == "__main__":
    journey.run("opgoerelse_bevaegelser_hastig", body, standin_args=[
        "--picture", "DA:301000-341000",
        *[a for op in ("PosteringerFacade.autoGenererEfterpostering", "OpgoerelseBillederFacade.beregnOpgoerelse",
                       "OpgoerelseBillederFacade.DoBundledCalls") for a in ("--slow-answers", f"{op}:{SLOW_MS}")]])
