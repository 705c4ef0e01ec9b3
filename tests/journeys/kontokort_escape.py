"""The account card opened from the cash book of Østergård (10001) as DEMO with F12 on a posting and closed with
Escape at once, while its lines still load (the stand-in answers them slowly): an Escape typed before the lines came
closes the card once they have, and the cash book has the keys again. An Escape that comes after the wait's own
window has shown (a loaded machine may take that long to type it) is that window's "Afbryd": the load stops, the card
stays open without lines, and the next Escape closes it. The card never stays open with its lines."""

import journey

CARDS = 5


def card_lines(j):
    cells = j.grid("gridPosteringer").get("cells", [])
    return len(cells) > 2 and any(c.strip() for c in cells[2])


def body(j):
    j.step("log-on and the cash book")
    j.log_on()
    j.key("alt+k")
    j.key("alt+s")
    j.wait_window("Kasseregistrering")
    j.wait(lambda: len(j.grid("grPosteringer").get("cells", [])) > 3, "the postings")
    j.key("ctrl+Home")
    for card in range(1, CARDS + 1):
        j.step(f"card {card}: F12 and Escape at once")
        j.key("F12")
        j.wait_window("Kontokort", active=True)
        loading = not card_lines(j)
        j.key("Escape")
        closed = j.wait_or_settled(lambda: not any(w["title"] == "Kontokort" for w in j.windows()),
                                   "the card to close", deadline=10)
        if not closed:
            if card_lines(j):
                raise journey.JourneyFailure("the card's Escape was lost: the card stays open with its lines")
            j.step(f"card {card}: the wait's window took the Escape; Escape again")
            j.key("Escape")
            j.wait_no_window("Kontokort", deadline=10)
        j.wait_focus_in("framePosteringsGrid")
        if card == 1 and not loading:
            raise journey.JourneyFailure("the card's lines came before its Escape: the slow answer did not hold them")


journey.run("kontokort_escape", body, standin_args=("--slow-answers", "udtraekKontokort:600"))
