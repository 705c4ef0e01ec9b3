"""Log-on as DEMO on Østergård (10001) with a double Enter 30 ms apart, as a fast user logs on: the second Enter is
typed while the program logs on, before "Opfrisk berørt" shows, and given back to it once the calls have ended. It
is dropped with a beep: the question stays on the screen and nothing is refreshed; a key typed once the question has
been seen answers it."""

import journey


def refresh_open(j):
    return any("Opfrisk berørt" in w["title"] for w in j.windows())


def body(j):
    j.step("log-on, its Enter twice 30 ms apart")
    j.fill_log_on()
    j.wait_idle()
    beeps = j.beeps()
    j.key_run(["Return", "Return"], 30)
    j.wait_window("Opgavevalg")
    j.step('"Opfrisk berørt" stays open, nothing refreshed')
    if not j.wait_or_settled(lambda: refresh_open(j), 'the window "Opfrisk berørt"'):
        raise journey.JourneyFailure('"Opfrisk berørt" did not stay on the screen: the second Enter answered it '
                                     f'unseen ({j.standin_calls("opfriskBeroertEksterneData")} refresh calls)')
    j.wait_idle()
    if j.standin_calls("opfriskBeroertEksterneData"):
        raise journey.JourneyFailure("the second Enter refreshed the touched periods")
    j.wait_text("Der er kommet data fra eksterne datakilder", "frmOpfriskEksterneData")
    if j.beeps() - beeps != 1:
        raise journey.JourneyFailure(f"{j.beeps() - beeps} beeps for the one Enter dropped")
    j.step("an Escape once it has been seen declines it")
    j.key("Escape", settle=0)
    j.wait_no_window("Opfrisk berørt", deadline=10)
    j.wait_idle()
    if j.standin_calls("opfriskBeroertEksterneData"):
        raise journey.JourneyFailure("the Escape refreshed the touched periods")


journey.run("logon_dobbelt_enter", body)
