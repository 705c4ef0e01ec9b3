"""The dialog "Opfrisk berørt" as DEMO on Østergård (10001), which the task selection opens when Menu >
"Opgave&valg" is chosen from the statement's first picture, with a Return typed on blind after the key that chose the
item: its Enter, or "v", the only item of the menu with that letter, typed at once after Alt+M or after a pause of half
a second. The choosing key begins a run: a Return 20 ms after it (as a rule before the dialog is on the screen) and one
140 ms after it (as a rule once it is there) are dropped, nothing is refreshed and the dialog stays open; the Return
beeps once where it came after the window manager gave the dialog the focus, and at most once where it came before (Qt
drops a key at the window below without a beep); an Escape typed 300 ms after the dialog was given the keys closes it,
refreshing nothing."""

import time

import journey

REFRESH = "Opfrisk berørt"
INDLAAN = "Indlån og andre tilgodehavender"
# What would refresh the touched periods: "OK", the dialog's default.
REFRESH_CALL = "opfriskBeroertEksterneData"
# The key that chooses "Opgave&valg", the pause after Alt+M in seconds, and the gap in ms to the Return typed on.
ROWS = [
    ("Return", 0, 20),
    ("Return", 0.5, 20),
    ("Return", 0, 140),
    ("Return", 0.5, 140),
    ("v", 0, 140),
    ("v", 0.5, 140),
]


def refresh_window(j):
    return next((w for w in j.windows() if w["title"] == REFRESH), None)


def body(j):
    j.step("log-on")
    j.log_on()
    failures = []

    def fail(text):
        j.step("FAULT: " + text)
        failures.append(text)

    for choosing, pause, gap in ROWS:
        row = f'"Opgave&valg" by {choosing} {"after a pause" if pause else "at once"}, a Return {gap} ms on'
        j.step(f"{row}: the statement's first picture")
        j.start_statement()
        j.wait(lambda: len((j.control("grPrimaerKonti") or {}).get("cells", [])) > 2, "the first picture's lines")
        j.wait_idle()
        beeps = j.beeps()
        calls = j.standin_calls(REFRESH_CALL)
        j.step(row)
        j.key("alt+m", settle=0, unseen=True)
        if pause:
            j.wait(lambda: j.probe("popup"), "the menu to open")
            time.sleep(pause)
        after = j.key_run_watched([choosing, "Return"], gap, lambda: (w := refresh_window(j)) and w["active"])
        # Seen once the window manager has given it the keys.
        if not j.wait_or_settled(lambda: (w := refresh_window(j)) and w["active"], f'the window "{REFRESH}"'):
            fail(f"{row}: the Return typed on refreshed the touched periods unseen"
                 if j.standin_calls(REFRESH_CALL) != calls else f'{row}: "{REFRESH}" did not come up')
            break
        j.step(f"{row}: an Escape 300 ms after the dialog was seen")
        time.sleep(0.3)
        j.key("Escape", settle=0, unseen=True)
        if not j.wait_or_settled(lambda: not refresh_window(j), f'the window "{REFRESH}" to close'):
            fail(f"{row}: the Escape 300 ms after the dialog was seen was dropped")
            break
        if j.standin_calls(REFRESH_CALL) != calls:
            fail(f"{row}: the Return typed on refreshed the touched periods unseen")
            break
        dropped = j.beeps() - beeps
        # A key typed before the window manager focused the dialog is dropped by Qt itself, without a beep; one typed
        # after it reaches the dialog, which drops it with a beep.
        j.step(f"{row}: {dropped} beeps for the Return typed on{' once it had the focus' if after else ''}")
        if not after <= dropped <= 1:
            fail(f"{row}: {dropped} beeps for one key dropped{', typed once it had the focus' if after else ''}")
        j.wait_window("Opgavevalg")
        j.wait(lambda: INDLAAN not in j.window_titles(), "the picture closed")
    if failures:
        raise journey.JourneyFailure("\n".join(failures))


journey.run("opfrisk_menu_hastig", body)
