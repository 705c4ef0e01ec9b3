"""The statement as DEMO on Østergård (10001) on a day early in January, the demo seeded that day: the first
picture shows its lines, a cell entered and left leaves it free, the bank's closing amount is posted through
"Slut postering" once and its line adds up, the VAT picture is worked out again through its questions, and
"Opgavevalg" closes the module."""

import journey
import opgoerelse
from opgoerelse import BANK, BEVAEGELSER, INDLAAN, PRIMO, ULTIMO, amount, line, picture_grid


def body(j):
    grid = opgoerelse.start_statement(j)
    opgoerelse.enter_and_leave(j)

    j.step("the bank's closing amount posted through \"Slut postering\"")
    target = round(amount(line(grid, BANK)[ULTIMO]) + 250, 2)
    posted_before = j.sql("SELECT count(*) FROM postering WHERE posterings_type = 'E'")[0][0]
    opgoerelse.slut_postering(j, target, "Renter januar", "611000")
    j.key("Return")
    j.wait_no_window("Slut postering")
    new = j.sql("SELECT count(*) FROM postering WHERE posterings_type = 'E'")[0][0] - posted_before
    if new != 2:
        raise journey.JourneyFailure(f"{new} adjusting postings stored, expected the posting and its counter-posting")
    j.wait(lambda: amount(line(picture_grid(j), BANK)[ULTIMO]) == target, "the bank line at the typed amount")
    bank = line(picture_grid(j), BANK)
    if round(amount(bank[PRIMO]) + amount(bank[BEVAEGELSER]), 2) != amount(bank[ULTIMO]):
        raise journey.JourneyFailure(f"the bank line does not add up: {bank}")

    j.step('the VAT picture worked out again: "Ja", the warnings accepted and the locked quarter\'s choice made')
    j.choose_item("mniMX")
    main = [t for t in j.window_titles() if "Jens Hansen" in t]

    def answered():
        extra = [t for t in j.window_titles() if t not in main + ["Moms", INDLAAN]]
        if not extra:
            return (g := j.control("grMomsOpgoerelse")) and g.get("colCount", 0) > 1 and g
        # Each question and warning is answered "Ja"; the choice of the locked quarter is taken as proposed.
        j.key("j" if "Bekræft" in extra else "Return")
        return None

    j.wait(answered, "the quarters after the questions")
    if not j.sql("SELECT count(*) FROM moms_energi_valg WHERE system_nummer = 5001")[0][0]:
        raise journey.JourneyFailure("the locked quarter's choice was not stored")

    j.step('"Opgavevalg" closes the module')
    j.choose_item("mniOpgavevalg")
    j.answer_refresh_question()
    j.wait_window("Opgavevalg")
    j.wait(lambda: INDLAAN not in j.window_titles(), "the picture closed")


journey.run("opgoerelse_januar", body, date="2027-01-04")
