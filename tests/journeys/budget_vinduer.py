"""The budget's windows of Østergård (10001) as DEMO: " &Vis udskrift" of the printout order shows the PDF in the
program's own document window (the display has no PDF program), and "Budget" closed with its close button at the end
of the menu bar leaves the main window its task selection, from which "Budget" opens again."""

import journey


def budget_up(j):
    j.choose_item("mniBudget")
    j.wait_window("Budget")
    j.wait(lambda: len(j.grid("gridResultat").get("cells", [])) > 3, "the budget's lines")


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def body(j):
    j.step("log-on and Budget")
    j.log_on()
    budget_up(j)

    j.step('"&Udskriv..." and " &Vis udskrift"')
    j.key_until(["ctrl+p"], lambda: any("Udskrifter - Budget" in t for t in j.window_titles()),
                'the window "Udskrifter - Budget"', tries=4, each=10)
    button = j.wait(lambda: j.control("btnVis"), 'the button " &Vis udskrift"')
    # The mouse's way to the button; its key, Alt+V, is pressed in the follow-ups' journey.
    j.click(*centre(button["rect"]))
    j.wait_window("Vis udskrift", deadline=60)
    j.wait_focus("btnOk")
    j.key("Return")
    j.wait_no_window("Vis udskrift")
    j.wait(lambda: j.control("btnLuk"), 'the order dialog\'s "L&uk"')
    j.key_until(["alt+u"], lambda: not any("Udskrifter - Budget" in t for t in j.window_titles()),
                'the window "Udskrifter - Budget" to close')

    j.step('"Budget" closed by its close button')
    budget = j.wait_window("Budget")
    x, y, width, _ = budget["rect"]
    # The module's close button lies at the right end of the menu bar, above the window's own area; a click the
    # program let go while it waited for the server is clicked again.
    def task_selection():
        return any(w["class"] == "TfrmOpgavevalg" for w in j.windows())
    for attempt in range(4):
        if any(w["class"] == "TfrmBudget" for w in j.windows()):
            j.click(x + width - 8, y - 12)
        try:
            j.wait(task_selection, '"Opgavevalg" back in the main window', deadline=10)
            break
        except journey.JourneyFailure:
            if attempt == 3:
                raise
    j.answer_refresh_question()

    j.step('"Budget" again from the task selection')
    budget_up(j)


journey.run("budget_vinduer", body)
