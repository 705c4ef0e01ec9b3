"""The budget by keyboard alone as DEMO on Østergård (10001): Alt+K puts the focus in the result grid and takes it
out again; at detail level 3 Ctrl+F8 steps the detail column as ">>" does; in "Budgetopgaver" the grid
keeps "Kopier budgetopgave..." while "Rediger" is opened with Alt+R, and Ctrl+Tab leaves the grid for "OK";
"Kolonneopsætning" opens in the middle of the screen."""

import journey


def in_grid(j, name):
    """The focus in the grid or in its cell editor (which lies on the grid's parent, a "TGrid...Field")."""
    focus = j.probe("focus") or {}
    if focus.get("name") == name or name in focus.get("within", []):
        return True
    return focus.get("class", "").startswith("TGrid") and j.control(name) is not None


def body(j):
    j.step("log-on and the budget")
    j.log_on()
    j.choose_item("mniBudget")
    j.wait(lambda: j.control("gridResultat"), "the budget's result grid")

    j.step("Alt+K into the result grid and out of it")
    if in_grid(j, "gridResultat"):
        raise journey.JourneyFailure("the budget opened with the focus in the result grid")
    # Keys typed while the screen still reads its lines are not the screen's: the user presses again.
    j.wait(lambda: in_grid(j, "gridResultat") or j.key("alt+k"), "the focus in the result grid after Alt+K",
           deadline=30)
    j.key("alt+k")
    j.wait(lambda: (j.probe("focus") or {}).get("name") == "cmbKolonneopsaetning",
           "the focus back in the column set-up after a second Alt+K", deadline=10)

    j.step("detail level 3 and Ctrl+F8")
    j.key("alt+3")
    j.wait(lambda: (j.control("btnNavNaeste") or {}).get("enabled"), 'the column step ">>"', deadline=20)
    j.key("alt+k")
    j.wait(lambda: in_grid(j, "gridResultat") or j.key("alt+k"), "the focus in the result grid", deadline=10)
    before = j.control("btnNavForrige") or {}
    if before.get("enabled"):
        raise journey.JourneyFailure('"<<" is enabled at the first detail column')
    j.key_until(["ctrl+F8"], lambda: (j.control("btnNavForrige") or {}).get("enabled"),
                'Ctrl+F8 to step on ("<<" enabled)')

    j.step('"Kolonneopsætning" in the middle of the screen')
    j.choose("alt+f", "mniOpsaetning")
    window = j.wait_window("Kolonneopsætning", active=True)
    left, top, width, _ = window["rect"]
    if abs(left + width / 2 - 640) > 40:
        raise journey.JourneyFailure(f'"Kolonneopsætning" opens at x {left}, {width} wide, on a screen 1280 wide')
    j.key_until(["Escape"], lambda: "Kolonneopsætning" not in j.window_titles(), '"Kolonneopsætning" closed')

    j.step('"Budgetopgaver" and Alt+R')
    j.choose("alt+f", "mniBudgetopgaver")
    j.wait_window("Budgetopgaver", active=True)
    j.wait(lambda: in_grid(j, "gridBudgetopgaver"), "the focus in the tasks' grid", deadline=20)
    j.key("alt+r")
    item = j.wait(lambda: j.menu_item("mniKopierBudgetopgave", (j.probe("popup") or {}).get("items", [])),
                  '"Rediger" open', deadline=10)
    if not item["enabled"]:
        raise journey.JourneyFailure('"Kopier budgetopgave..." is grey in "Rediger" opened with Alt+R')
    j.key("Escape", "Escape")
    j.wait(lambda: not j.probe("popup"), "the menu to close", deadline=10)

    j.step("Ctrl+Tab out of the tasks' grid and OK")
    j.key("ctrl+Tab")
    j.wait(lambda: (j.probe("focus") or {}).get("name") and not in_grid(j, "gridBudgetopgaver"),
           "the focus out of the tasks' grid after Ctrl+Tab", deadline=10)
    j.wait(lambda: (j.probe("focus") or {}).get("name") == "pbOK" or j.key("Tab"), '"OK" by Tab', deadline=10)
    j.key("space")
    j.wait_no_window("Budgetopgaver")


journey.run("budgettaster", body)
