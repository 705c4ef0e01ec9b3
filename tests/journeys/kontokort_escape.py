"""The account card opened from the cash book of Østergård (10001) as DEMO with F12 on a posting, its lines answered
slowly by the stand-in, and Escape typed at once after F12, before the card could be seen: the card, a question the
user has not seen, takes no key typed before it showed or while the keys that brought it were still coming, so the
Escape is dropped and the card stays open; the program beeps for it, unless it was typed at the cash book below before
the window manager gave the card the focus, where Qt drops it before the program sees it. An Escape typed once the card takes keys closes it, and the
cash book has the keys again; where that Escape comes after the wait's own window has shown (a loaded machine may
take that long to type it), it is that window's "Afbryd": the load stops, the card stays open without lines, and the
next Escape closes it. The card never stays open with its lines after an Escape it took."""

import journey

CARDS = 5
CARD = "Kontokort"


def card_lines(j):
    cells = j.grid("gridPosteringer").get("cells", [])
    return len(cells) > 2 and any(c.strip() for c in cells[2])


def card_open(j):
    return any(w["title"] == CARD for w in j.windows())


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
        beeps = j.beeps()
        after = j.key_run_watched(["F12", "Escape"], 30, lambda: any(w["title"] == CARD and w["active"]
                                                                      for w in j.windows()))
        j.wait_window(CARD, active=True)
        loading = not card_lines(j)
        # Typed while the lines load, the Escape is held by the wait and dropped once the card gets it.
        j.wait_or_settled(lambda: j.beeps() > beeps or not card_open(j), "the at-once Escape to be dropped")
        if not card_open(j):
            raise journey.JourneyFailure("the card closed on an Escape typed before it could be seen")
        if not after <= j.beeps() - beeps <= 1:
            raise journey.JourneyFailure(f"{j.beeps() - beeps} beeps for the one Escape typed before the card showed"
                                         f"{', once it had the focus' if after else ''}")
        print(f"card {card}: the at-once Escape dropped, {j.beeps() - beeps} beep"
              f"{', typed once the card had the focus' if after else ''}", flush=True)

        j.step(f"card {card}: Escape once the card takes keys")
        j.key("Escape")
        closed = j.wait_or_settled(lambda: not card_open(j), "the card to close", deadline=10)
        if not closed:
            if card_lines(j):
                raise journey.JourneyFailure("the card's Escape was lost: the card stays open with its lines")
            j.step(f"card {card}: the wait's window took the Escape; Escape again")
            j.key("Escape")
            j.wait_no_window(CARD, deadline=10)
        j.wait_focus_in("framePosteringsGrid")
        if card == 1 and not loading:
            raise journey.JourneyFailure("the card's lines came before its Escape: the slow answer did not hold them")


journey.run("kontokort_escape", body, standin_args=("--slow-answers", "udtraekKontokort:600"))
