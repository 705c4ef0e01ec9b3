"""Keys typed while the program waits for the server are kept, as in a program that blocks while it waits: the
cash book of Østergård (10001) as DEMO, opened while the stand-in answers its last load call (the payment types)
slowly, takes F5 typed during that wait, and "Find posteringer" opens once the wait has ended, not before."""

import journey

SLOW_MS = 3000


def waiting(j):
    return any(w.get("name") == "frmServerWait" for w in j.windows())


def body(j):
    j.step("log-on and the cash book, whose payment types come slowly")
    j.log_on()
    j.key("alt+k")
    j.key("alt+s")
    j.wait_window("Kasseregistrering")

    j.step("F5 while the last load call waits")
    j.wait(lambda: waiting(j), "the wait for the payment types")
    j.key("F5")
    if "Find posteringer" in j.window_titles():
        raise journey.JourneyFailure('"Find posteringer" opened while the call still waited')
    j.wait_window("Find posteringer", active=True)
    if waiting(j):
        raise journey.JourneyFailure('"Find posteringer" opened before the call was answered')
    j.key("Escape")
    j.wait_no_window("Find posteringer")
    j.wait_focus_in("framePosteringsGrid")


journey.run("kasseregistrering_taster_under_kald", body,
            standin_args=("--slow-answers", f"listEjendomsBetalingsarter:{SLOW_MS}"))
