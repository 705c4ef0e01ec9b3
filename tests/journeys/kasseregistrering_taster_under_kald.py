"""Keys typed while the program waits for the server are kept, as in a program that blocks while it waits: the
cash book of Østergård (10001) as DEMO, opened while the stand-in answers its last load call (the payment types)
slowly, takes F5 typed during that wait once its first page shows, and "Find posteringer" opens once the wait has
ended, not before. (An F5 typed before the list is there does nothing, as it does without a wait.)"""

import journey

# Long enough for the first page to come meanwhile on a loaded machine.
SLOW_MS = 5000


def waiting(j):
    return any(w.get("name") == "frmServerWait" for w in j.windows())


def postings_shown(j):
    # Below the two heading rows, a posting (its date first).
    return any(row and row[0].strip() for row in (j.grid("grPosteringer") or {}).get("cells", [])[2:])


def body(j):
    j.step("log-on and the cash book, whose payment types come slowly")
    j.log_on()
    j.key("alt+k")
    j.key("alt+s")
    j.wait_window("Kasseregistrering")

    j.step("F5 while the last load call waits, the first page shown")
    j.wait(lambda: waiting(j), "the wait for the payment types")
    # The first page comes from a thread of its own while the call waits; a wait over before it showed leaves
    # the step undone, and says so.
    j.wait(lambda: postings_shown(j) or not waiting(j), "the first page while the payment types are waited for")
    if not waiting(j):
        raise journey.JourneyFailure("the payment types came before the first page: F5 was not typed")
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
