"""Three dialogs that read the server before the user can work them, each chosen from the main window's menu with Enter
and a second Enter typed at once, while the read (slow here) goes on, as DEMO on Østergård (10001): "Generelt..."
under Opsætning, "Momsfrister" under Menu > Administration and "Statusseddel" under Menu > Registrering, whose
"Vælg periode" shows once the slips are read. The second Enter is dropped with a beep: the dialog stays open and
nothing is saved or chosen; an Enter once it has been seen answers it."""

import journey

# The reads, slow enough for the second Enter to come while they wait.
SLOW = {"hentGenerelOpsaetning": 600, "listMomsTerminer": 600, "hentStatusSedler": 600}

# The menu item, the window that must stay open, the call its unseen answer makes, and the window its answer opens.
DIALOGS = [
    ("mniGenerelt", "Generel opsætning", "gemGenerelOpsaetning", None),
    ("mniMomsfrister", "Momsfrister", None, None),
    ("mniStatusSeddel", "Vælg periode", "hentStatusSeddelLinier", "Indberet Statusseddel"),
]


def open_title(j, title):
    return any(title == w["title"] for w in j.windows())


def body(j):
    j.step("log-on")
    j.log_on()
    j.wait_text("Jens Hansen", "frmOpgavevalg")
    failures = []

    def fail(text):
        j.step("FAULT: " + text)
        failures.append(text)

    for item, title, call, answer in DIALOGS:
        j.step(f"{item}: Enter and a second Enter 20 ms later")
        j.to_menu_item(item)
        beeps = j.beeps()
        calls = j.standin_calls(call) if call else 0
        j.key_run(["Return", "Return"], 20)
        if not j.wait_or_settled(lambda: open_title(j, title), f'the window "{title}"'):
            fail(f'"{title}" was answered by the Enter typed before it could be seen')
            continue
        j.wait_idle()
        if call and j.standin_calls(call) != calls:
            fail(f'"{title}": the second Enter sent {call}')
        if not open_title(j, title):
            fail(f'"{title}" was closed by the Enter typed before it could be seen')
            continue
        if j.beeps() - beeps != 1:
            fail(f'"{title}": {j.beeps() - beeps} beeps for the one Enter dropped')
        j.step(f"{item}: an Enter once it has been seen answers it")
        j.key("Return", settle=0)
        j.wait_no_window(title, deadline=20)
        if answer:
            j.wait_window(answer, active=True)
            j.key("Escape", settle=0)
            j.wait_no_window(answer, deadline=20)
        j.wait_idle()
    if failures:
        raise journey.JourneyFailure("\n".join(failures))


journey.run("dialog_efter_laesning", body,
            standin_args=[a for op, ms in SLOW.items() for a in ("--slow-answers", f"{op}:{ms}")])
