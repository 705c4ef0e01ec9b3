"""The statement's mark after a lost answer, as DEMO on Østergård (10001): in "Maskinstation" "Beløb ultimo" of 3210 00
is typed 100 more, stored and answered, then 100 more again, stored with its answer lost. Once the connection is made
again ("Etabler forbindelse") the new session holds the statement's mark in place of the lost one, so 100 more once
again is stored, once, the line shows it without the refusal that another user has the statement open, and "Næste"
goes on."""

import journey
from opgoerelse_tal import figure, line_figure, type_into

MASKINSTATION, LINE, COLUMN = "Maskinstation", "3210 00", "Beløb ultimo"
BOX = "Ingen forbindelse"
IN_USE = "Opgørelsen er åben hos en anden bruger"
MARK = "SELECT bruger_id, session_id FROM opgoerelse_i_brug WHERE system_nummer = 5001"


def closing(j, year):
    """The status postings of the year's last day on the line's account: their number and sum in øre, which is the
    line's closing figure."""
    return j.sql(f"SELECT count(*), COALESCE(SUM(belob_oere), 0) FROM postering WHERE system_nummer = 5001 AND "
                 f"konto = 321000 AND posterings_type = 'U' AND dato = {year}1231")[0]


def refused(j):
    return IN_USE in str(j.texts())


def body(j):
    j.step("log-on, the statement started and its machine station")
    j.log_on()
    j.start_statement()
    year = j.statement_year()
    j.choose_item("mniVM")
    j.wait_window(MASKINSTATION)
    rows = closing(j, year)[0]

    j.step(f'"{COLUMN}" of {LINE} 100 more: stored and answered')
    first = round(line_figure(j, LINE, COLUMN) + 100, 2)
    type_into(j, LINE, COLUMN, first)
    j.wait(lambda: closing(j, year) == (rows + 1, round(first * 100)), f"one status posting closing at {first:.2f}")
    j.wait(lambda: figure(j, LINE, COLUMN) == first, f'"{COLUMN}" at {first:.2f}')
    lost = j.sql(MARK)
    if [user for user, _ in lost] != ["DEMO"]:
        raise journey.JourneyFailure(f"the statement's mark is {lost}")

    j.step('100 more again: stored, its answer lost; "Etabler forbindelse"')
    second = round(first + 100, 2)
    type_into(j, LINE, COLUMN, second)
    j.wait_window(BOX)
    j.key("Return")
    j.wait_no_window(BOX)
    j.wait(lambda: closing(j, year) == (rows + 2, round(second * 100)), f"the line stored at {second:.2f}")
    j.wait(lambda: figure(j, LINE, COLUMN) == second, f'"{COLUMN}" at what the server holds, {second:.2f}')
    mark = j.sql(MARK)
    if len(mark) != 1 or mark[0][0] != "DEMO" or mark == lost:
        raise journey.JourneyFailure(f"the new session does not hold the statement's mark: {lost} became {mark}")

    j.step("100 more once again: stored once, the line shows it")
    third = round(second + 100, 2)
    type_into(j, LINE, COLUMN, third)
    j.wait(lambda: closing(j, year) == (rows + 3, round(third * 100)) or refused(j),
           f"one more status posting closing at {third:.2f}")
    if refused(j):
        raise journey.JourneyFailure(f"the change was refused: {closing(j, year)}")
    j.wait(lambda: figure(j, LINE, COLUMN) == third, f'"{COLUMN}" at {third:.2f}')

    j.step('"Næste" goes on')
    j.key_until(["alt+ae"], lambda: j.window_titles()[-1:] != [MASKINSTATION], '"Næste" on from the picture')
    if closing(j, year) != (rows + 3, round(third * 100)) or j.sql(MARK) != mark:
        raise journey.JourneyFailure(f"after \"Næste\": {closing(j, year)}, the mark {j.sql(MARK)}")


if __name__ == "__main__":
    journey.run("opgoerelse_maerke", body, standin_args=["--drop-answers", "autoGenererStatuspostering:1+1"])
