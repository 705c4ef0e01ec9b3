"""The statement as DEMO on Østergård (10001): the bank's closing amount is posted through "Slut postering" against
machine work for others (1420 00); in "Indtast posteringer" the bank's posting shows with its counter-posting, and a
voucher number typed over on its line is stored with that one counter-posting, which takes the number too: no new
counter-posting line, the bank line and the year's result where they were."""

import journey
import opgoerelse
from opgoerelse import BANK, INDLAAN, ULTIMO, amount, line, picture_grid

TEKST, BILAG, ACCOUNT = 2, 5, 10
MASKINARBEJDE = "1420 00"
BANK_POSTING = ("(SELECT id FROM postering WHERE system_nummer = 5001 AND posterings_type = 'E' AND konto = 601000 "
                "AND tekst = 'Rettelse')")
# The bank's posting and every posting linked to it as its counter-posting.
PAR = f"FROM postering WHERE id = {BANK_POSTING} OR modpostering_id = {BANK_POSTING}"


def grid(j):
    return j.grid("grPosteringer")


def row_of(j, account):
    """The row of the bank's posting, or of the posting on the other account."""
    return next((i for i, r in enumerate((grid(j) or {}).get("cells", [])) if len(r) > ACCOUNT
                 and r[ACCOUNT] == account and (account != BANK or r[TEKST] == "Rettelse")), None)


def body(j):
    bank_grid = opgoerelse.start_statement(j)

    j.step('the bank\'s closing amount posted through "Slut postering" against 1420 00')
    target = round(amount(line(bank_grid, BANK)[ULTIMO]) - 500, 2)
    opgoerelse.slut_postering(j, target, "Rettelse", "142000")
    j.key("Return")
    j.wait_no_window("Slut postering")
    stored = j.sql(f"SELECT konto, belob_oere {PAR} ORDER BY konto")
    if stored != [(142000, 50000), (601000, -50000)]:
        raise journey.JourneyFailure(f"the pair stored as {stored}")
    j.wait(lambda: amount(line(picture_grid(j), BANK)[ULTIMO]) == target, "the bank line at the typed amount")
    year = j.sql(f"SELECT dato {PAR}")[0][0] // 10000
    result = j.result_sql(year)

    j.step('"Indtast posteringer": the bank\'s posting with its counter-posting')
    # The cursor stays in the bank line's closing amount.
    j.key_until(["ctrl+i"], lambda: "Indtast posteringer" in j.window_titles(), '"Indtast posteringer"')
    j.wait_window("Indtast posteringer", active=True)
    j.wait_focus_in("framePosteringer")
    j.wait(lambda: row_of(j, BANK) is not None and row_of(j, MASKINARBEJDE) is not None,
           "the posting and its counter-posting")
    empty = j.wait(lambda: next((i for i, r in enumerate(grid(j)["cells"]) if len(r) > ACCOUNT and r[1] == " "
                                 and r[ACCOUNT] == "0000 00"), None), "the empty line")

    j.step('voucher 777 typed on the bank\'s line, the line left')
    j.go_to_row("grPosteringer", row_of(j, BANK))
    j.tab_to("grPosteringer", BILAG)
    j.key("ctrl+a")
    j.type("777")
    j.key("Return")
    # Left for the empty line at the end.
    j.go_to_row("grPosteringer", empty)
    j.wait(lambda: j.sql(f"SELECT konto, bilag, belob_oere {PAR} ORDER BY konto")
           == [(142000, 777, 50000), (601000, 777, -50000)], "the posting and its one counter-posting at voucher 777")
    counter = j.sql("SELECT count(*) FROM postering WHERE konto = 142000 AND posterings_type = 'E'")[0][0]
    if counter != 1:
        raise journey.JourneyFailure(f"{counter} adjusting postings on 1420 00")
    j.wait(lambda: grid(j)["cells"][row_of(j, MASKINARBEJDE)][BILAG].strip() == "777",
           "the counter-posting's line at voucher 777")
    # No second counter-posting line waits for its account below the bank's.
    below = grid(j)["cells"][row_of(j, BANK) + 1]
    if below[ACCOUNT] == "0000 00" and below[BILAG].strip() == "777":
        raise journey.JourneyFailure(f"a new counter-posting line below the bank's: {below}")

    j.step('"OK": the bank line and the year\'s result where they were')
    x, y, w, h = j.wait(lambda: j.control("btnOK"), '"OK"')["rect"]
    j.click(x + w // 2, y + h // 2)
    j.wait_no_window("Indtast posteringer")
    j.wait_window(INDLAAN)
    j.wait(lambda: amount(line(picture_grid(j), BANK)[ULTIMO]) == target, "the bank line where it was")
    if j.result_sql(year) != result:
        raise journey.JourneyFailure(f"the year's result {j.result_sql(year)}, {result} before")


journey.run("opgoerelse_modpostering", body)
