"""A fast typist down a column of the statement, as DEMO on Østergård (10001): in "Maskinstation" "Beløb ultimo" of
3010 00, 3110 00, 3210 00 and 3310 00 typed at 40 ms a key with Down between, never waiting for the screen, the
stand-in answering at its own speed. Each line then shows its own figure whole or the one it held, no fragment of a
figure is stored, each line kept has one status posting more holding its figure and the others none, and the
"Driftsresultat" of printout 600 (its PDF text) has moved by exactly the figures kept."""

import journey
from _aarsrapport import driftsresultat, printed_result_page
from opgoerelse_tal import figure, line_figure, to_cell

MASKINSTATION, COLUMN = "Maskinstation", "Beløb ultimo"
FIGURES = [("3010 00", "2325568,74"), ("3110 00", "1614743,03"), ("3210 00", "1266914,51"), ("3310 00", "756971,15")]
KEY_MS = 40
KEYSYMS = {",": "comma", "-": "minus"}


def status(j, line, year):
    return j.sql(f"SELECT count(*), COALESCE(SUM(belob_oere), 0) FROM postering WHERE system_nummer = 5001 AND "
                 f"konto = {int(line.replace(' ', ''))} AND posterings_type = 'U' AND dato = {year}1231")[0]


def body(j):
    j.step("log-on, the statement started and its machine station")
    j.log_on()
    j.start_statement()
    year = j.statement_year()
    j.choose_item("mniVM")
    j.wait_window(MASKINSTATION)
    before = {line: line_figure(j, line, COLUMN) for line, _ in FIGURES}
    rows = {line: status(j, line, year) for line, _ in FIGURES}
    result_before = j.result_sql(year)

    j.step(f'four closings typed down "{COLUMN}" at {KEY_MS} ms a key, Down between')
    to_cell(j, FIGURES[0][0], COLUMN)
    j.key("ctrl+a")
    keys = []
    for _, typed in FIGURES:
        keys += [KEYSYMS.get(c, c) for c in typed] + ["Down"]
    j.key_run(keys, KEY_MS)
    j.wait_idle()

    j.step("each line its own figure whole or the one it held; a status posting for each figure kept")
    moved = 0
    outcome = []
    for line, typed in FIGURES:
        figure_typed = round(float(typed.replace(",", ".")), 2)
        shown = j.wait(lambda: (f := figure(j, line, COLUMN)) is not None and (f,), f'"{COLUMN}" of {line}')[0]
        count, oere = status(j, line, year)
        if shown == figure_typed:
            if (count, oere) != (rows[line][0] + 1, round(figure_typed * 100)):
                raise journey.JourneyFailure(f"{line} shows {typed} but its status postings are {count}, {oere}")
            moved -= round((figure_typed - before[line]) * 100)
            outcome.append(f"{line} kept")
        elif shown == before[line]:
            if (count, oere) != rows[line]:
                raise journey.JourneyFailure(f"{line} kept {shown} but its status postings became {count}, {oere}")
            outcome.append(f"{line} dropped")
        else:
            raise journey.JourneyFailure(f"{line} shows {shown}: neither {typed} nor the {before[line]:.2f} it held")
    print("figures: " + ", ".join(outcome), flush=True)
    if j.client_errors():
        raise journey.JourneyFailure(f"client errors reported: {j.client_errors()}")

    j.step("printout 600")
    expected = result_before + moved
    report_year, shown = driftsresultat(printed_result_page(j))
    if report_year != year or shown != round(expected / 100):
        raise journey.JourneyFailure(f'"Driftsresultat" of {report_year} shows {shown}, expected '
                                     f'{round(expected / 100)}: {result_before / 100:.2f} moved by {moved / 100:.2f}')


if __name__ == "__main__":
    journey.run("opgoerelse_hurtig", body)
