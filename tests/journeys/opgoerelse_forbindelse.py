"""A lost answer on a statement picture's line, as DEMO on Østergård (10001): in "Korn" a new "Beløb ultimo" is typed
on 1010 05 and the stand-in ends right after storing its status posting, before its answer; once it is back and the
connection is made again, the picture reads back the status posting the server stored and shows the line as the
server holds it, at the typed amount, without an error and with no message that the change may be kept, before
anything is typed again: the change is stored once. "Næste" then goes on from the grain to the pigs, as before the
reconnect: the new session is told the open picture."""

import journey

LINE, ULTIMO = "1010 05", 8
KORN, SVIN = "Korn", "Svin"
TYPED = -1190587.0
BOX = "Ingen forbindelse"
MAYBE_KEPT = "ændringen kan være gemt"
STATUS_POSTINGS = "SELECT belob_oere FROM postering WHERE system_nummer = 5001 AND konto = 101005 AND " \
    "posterings_type = 'U' ORDER BY id"


def amount(text):
    return round(float(text.replace(".", "").replace(",", ".")), 2)


def line(j):
    for row in j.grid("grPrimaerKonti").get("cells", []):
        if len(row) > ULTIMO and row[3].strip() == LINE:
            return row
    return None


def body(j):
    j.step("log-on and the grain picture")
    j.log_on()
    j.start_statement()
    j.key_until(["alt+ae"], lambda: j.window_titles()[-1:] == [KORN], f'"Næste" to the picture "{KORN}"')
    before = amount(j.wait(lambda: line(j), f"the line {LINE}")[ULTIMO])
    stored_before = j.sql(STATUS_POSTINGS)

    j.step(f'a new "Beløb ultimo" on {LINE}')
    grid = j.grid("grPrimaerKonti")
    row = next(i for i, r in enumerate(grid["cells"]) if len(r) > ULTIMO and r[3].strip() == LINE)
    j.wait_focus_in("grPrimaerKonti")
    for _ in range(40):
        current = j.grid("grPrimaerKonti").get("row")
        if current == row:
            break
        j.key("Down" if current < row else "Up")
        j.wait(lambda: j.grid("grPrimaerKonti").get("row") != current, "the cursor to move", deadline=5)
    j.tab_to("grPrimaerKonti", ULTIMO)
    j.key("ctrl+a")
    j.type(f"{TYPED:.2f}".replace(".", ","))
    j.key("Return")

    j.step("the stand-in ends after storing the status posting, before its answer")
    j.wait_window(BOX)
    j.stop_standin()
    j.start_standin()
    j.key("Return")
    j.wait_no_window(BOX)

    j.step("the picture reads the status posting back and shows the stored line")
    j.wait(lambda: (r := line(j)) and amount(r[ULTIMO]) == TYPED, f"the line at the typed amount: {line(j)}")
    stored = j.sql(STATUS_POSTINGS)
    if len(stored) != len(stored_before) + 1:
        raise journey.JourneyFailure(f"the status postings {stored_before} became {stored}")
    if MAYBE_KEPT in str(j.texts()):
        raise journey.JourneyFailure("the picture says that a change it read back may be kept")

    j.step('"Næste" goes on to the pigs: the line is not left changed')
    j.key_until(["alt+ae"], lambda: j.window_titles()[-1:] != [KORN], '"Næste" on from the picture')
    if j.window_titles()[-1:] != [SVIN]:
        raise journey.JourneyFailure(f'"Næste" from "{KORN}" went to {j.window_titles()[-1:]}, not "{SVIN}"')
    if j.sql(STATUS_POSTINGS) != stored:
        raise journey.JourneyFailure(f"the status postings {j.sql(STATUS_POSTINGS)}")


if __name__ == "__main__":
    journey.run("opgoerelse_forbindelse", body, standin_args=["--end-after-store", "autoGenererStatuspostering"])
