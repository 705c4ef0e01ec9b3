"""Dialogs chosen from the menus by keyboard as DEMO on Østergård (10001), with keys typed on blind after the Enter
that chose them, at the stand-in's own speed: "Momsfrister", "Opret ejendom" and "Slettede ejendomme..." with a second
Enter 20 ms later, "Prisgrupper" with a run of six keys at 60 ms, and the cash book's Funktioner > "Lås..." with a
second Enter. The Enter that chose the item begins the run: the dialog takes none of its keys, nothing is sent, and
the dialog stays open, each key it drops beeping (one typed before the window manager gave it the focus goes to the
window below, where Qt drops it without a beep), so at least as many beeps as keys came once it had the focus and no
more than the keys typed; an Escape once it has been seen closes it."""

import journey

# The menu item, the window it opens, a call its unseen answer would make, and the keys typed on after the Enter with
# their gap in ms.
ROWS = [
    ("mniMomsfrister", "Momsfrister", None, ["Return"], 20),
    ("mniOpretEjendom", "Opret ny ejendom (minimumskrav)", "opretNyEjendom", ["Return"], 20),
    ("mniSlettedeEjendomme", "Nedlagte ejendomme", None, ["Return"], 20),
    ("mniPrisgrupper", "Prisgrupper", None, ["Tab", "Down", "Tab", "Down", "Escape", "Escape"], 60),
]
CASH_BOOK_ROW = ("mniLaasAfstemningsPerioder", None, "tjekPosteringTilstand", ["Return"], 20)


def titles(j):
    return [w["title"] for w in j.windows()]


def body(j):
    j.step("log-on")
    j.log_on()
    j.wait_text("Jens Hansen", "frmOpgavevalg")
    failures = []

    def fail(text):
        j.step("FAULT: " + text)
        failures.append(text)

    def row(item, title, call, keys, gap):
        j.step(f"{item}: Enter and {len(keys)} keys on at {gap} ms")
        j.to_menu_item(item)
        before = titles(j)
        beeps = j.beeps()
        calls = j.standin_calls(call) if call else 0
        typed = ["Return", *keys]
        after = j.key_run_watched(typed, gap, lambda: any(
            w["active"] and w["title"] not in before and (title is None or w["title"] == title) for w in j.windows()))
        shown = j.wait_or_settled(
            lambda: next((t for t in titles(j) if t not in before and (title is None or t == title)), None),
            f'the window "{title}"')
        j.wait_idle()
        if call and j.standin_calls(call) != calls:
            fail(f'{item}: the keys typed on sent {call}')
        if not shown or shown not in titles(j):
            fail(f'{item}: the dialog was answered by the keys typed before it could be seen')
            return
        dropped = j.beeps() - beeps
        # A key typed before the window manager focused the dialog is dropped by Qt itself, without a beep; each one
        # typed after it reaches the dialog, which drops it with a beep.
        j.step(f"{item}: {dropped} beeps for the {len(keys)} keys typed on, {after} of them once it had the focus")
        if not after <= dropped <= len(keys):
            fail(f"{item}: {dropped} beeps for {len(keys)} keys dropped, {after} of them typed once it had the focus")
        j.step(f"{item}: an Escape once it has been seen closes it")
        j.key("Escape", settle=0)
        j.wait_no_window(shown, deadline=20)
        j.wait_idle()

    for r in ROWS:
        row(*r)
    j.step("the cash book")
    j.choose_item("mniKasseregistrering")
    j.wait_window("Kasseregistrering")
    row(*CASH_BOOK_ROW)
    if failures:
        raise journey.JourneyFailure("\n".join(failures))


journey.run("menu_dialog_hastig", body)
