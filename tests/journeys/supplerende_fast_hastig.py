"""A fixed item typed by a fast hand that never waits for the screen, as DEMO on Østergård (10001): in "Korn"'s
"Supplerende oplysninger" "Lagerkapacitet i tons" is typed 1400,0 and Enter, and at once 1450,0 and Enter, 40 ms a key
and then 80 ms a key. The first Enter asks "Ret fast oplysning"; the question takes none of the keys typed on, each
that reaches the program beeps (one typed at the screen below before the window manager gives the question the focus
goes nowhere), and nothing is stored over the value. Seen on the screen, it is answered: Ann&uller leaves the stored value as
it was, OK stores 1400,0 from the task's year on and ends the older value the year before."""

import journey
from opgoerelse_tal import next_picture
from supplerende_genstart import GRID, row_of

ITEM = "Lagerkapacitet i tons"
QUESTION = "Ret fast oplysning"
KORN = "Korn"
VALUES = ("SELECT dato_start, dato_slut, tal FROM suppl_vaerdi WHERE reference_nummer = 110210 AND niveau = 2 "
          "AND system_nummer = 5001 ORDER BY dato_start")
# The figure, Enter, and the next figure, Enter.
KEYS = ["1", "4", "0", "0", "comma", "0", "Return", "1", "4", "5", "0", "comma", "0", "Return"]
DROPPED = len(KEYS) - KEYS.index("Return") - 1


def value_column(j, row):
    cells = [c.strip() for c in j.grid(GRID)["cells"][row]]
    return (cells.index("1200,0"),) if "1200,0" in cells else None


def cell(j, row, col):
    return j.grid(GRID)["cells"][row][col].strip()


def typed_blind(j, row, col, delay, stored):
    """The keys typed at once from the item's cell; returns the beeps of the keys the question dropped."""
    j.go_to_row(GRID, row)
    j.tab_to(GRID, col)
    j.key("ctrl+a")
    beeps = j.beeps()
    j.key_run(KEYS, delay)
    asked = j.wait_or_settled(lambda: any(w["title"] == QUESTION for w in j.windows()), f'"{QUESTION}"')
    if j.sql(VALUES) != stored:
        raise journey.JourneyFailure(f"stored before the question was answered: {j.sql(VALUES)}")
    if not asked:
        raise journey.JourneyFailure(f'"{QUESTION}" was not seen: {j.window_titles()}, {cell(j, row, col)}')
    # The question is seen once it holds no more keys: what the run of keys did is done by then.
    j.wait(lambda: (j.probe("keyhold") or {}).get("hold") is False, "the question to take keys")
    if j.sql(VALUES) != stored:
        raise journey.JourneyFailure(f"stored before the question was answered: {j.sql(VALUES)}")
    return j.beeps() - beeps


def body(j):
    j.step('log-on, the statement, "Korn" and its supplementary information')
    j.log_on()
    j.start_statement()
    year = j.statement_year()
    next_picture(j, KORN)
    j.key("alt+s")
    row = j.wait(lambda: row_of(j, ITEM), f'"{ITEM}" listed')
    col = j.wait(lambda: value_column(j, row), f'"{ITEM}" at 1200,0')[0]
    j.tab_into(GRID)
    stored = j.sql(VALUES)

    for delay, answer in ((40, "Escape"), (80, "Return")):
        j.step(f"1400,0 Enter 1450,0 Enter typed blind, {delay} ms a key")
        beeps = typed_blind(j, row, col, delay, stored)
        if beeps < 1 or beeps > DROPPED:
            raise journey.JourneyFailure(f"{beeps} beeps for the {DROPPED} keys typed on at the question")
        print(f"{delay} ms a key: {beeps} of {DROPPED} keys typed on beeped", flush=True)

        j.step(f"the question answered as seen: {answer}")
        j.key(answer)
        j.wait_no_window(QUESTION)
        j.wait_idle()
        if answer == "Escape":
            j.wait(lambda: cell(j, row, col) == "1200,0", f'"{ITEM}" back at 1200,0: {cell(j, row, col)}')
            if j.sql(VALUES) != stored:
                raise journey.JourneyFailure(f"Ann&uller stored: {j.sql(VALUES)}")
        else:
            expected = [(stored[0][0], (year - 1) * 10000 + 1231, stored[0][2]),
                        (year * 10000 + 101, year * 10000 + 1231, 140000), stored[1]]
            j.wait(lambda: j.sql(VALUES) == expected, f"OK to store 1400,0 for {year}: {j.sql(VALUES)}")
            j.wait(lambda: cell(j, row, col) == "1400,0", f'"{ITEM}" at 1400,0: {cell(j, row, col)}')


if __name__ == "__main__":
    journey.run("supplerende_fast_hastig", body)
