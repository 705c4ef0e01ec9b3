"""The budget of Østergård (10001) as DEMO: a figure typed on "Budget" while the server is away, "Etabler
forbindelse" once it is back, the figure stored once; then "Budgetopfølgning" and "Økonomiopfølgning" with their
lines."""

import os

import journey

KONTO, BUDGET = "3010 00", 4
FIGUR = "-2100000"
OPGAVE = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1 AND opg_type = 1)"


def row_of(grid, account):
    for i, row in enumerate(grid.get("cells", [])):
        if row and row[0].strip().startswith(account):
            return i
    return None


def calls(j, operation):
    with open(os.path.join(j.dir, "standin.log"), encoding="utf-8", errors="replace") as log:
        return log.read().count(f"BudgetFacade.{operation} ")


def focus_grid(j, name):
    """Tabs from the screen's first control into the grid, as a user does."""
    for _ in range(20):
        focus = j.probe("focus") or {}
        if focus.get("name") == name or name in focus.get("within", []):
            return
        j.key("Tab")
    j.wait_focus_in(name, deadline=5)


def answer_questions(j, grid, title="Bekræft"):
    """The follow-up asks about its reconciliation date and the tasks of the statement periods a moment after it
    opens; the user answers No until the grid shows its lines."""
    def ready():
        if any(title in t for t in j.window_titles()):
            j.key("n")
            return False
        return len(j.grid(grid).get("cells", [])) > 3
    j.wait(ready, f"the lines of {grid}")


def body(j):
    j.step("log-on and Budget")
    j.log_on()
    j.choose_item("mniBudget")
    j.wait_window("Budget")
    j.wait(lambda: row_of(j.grid("gridResultat"), "Resultat") is not None, "the budget's lines")
    focus_grid(j, "gridResultat")
    # "Udfold alle linier"; a key pressed while the screen still sets itself up is pressed again.
    for _ in range(5):
        j.key("ctrl+shift+F9")
        try:
            target = j.wait(lambda: row_of(j.grid("gridResultat"), KONTO), f"the line {KONTO} unfolded", deadline=5)
            break
        except journey.JourneyFailure:
            pass
    else:
        raise journey.JourneyFailure(f"the line {KONTO} never unfolded")
    for _ in range(60):
        if j.grid("gridResultat").get("row") == target:
            break
        j.key("Down")
    j.wait(lambda: j.grid("gridResultat").get("row") == target, f"the cursor on {KONTO}")
    j.tab_to("gridResultat", BUDGET)

    j.step("a figure typed, the server away at its save")
    j.type(FIGUR)
    j.stop_standin()
    j.key("Return")
    j.wait_window("Ingen forbindelse")
    j.start_standin()
    j.step('"Etabler forbindelse"')
    j.key("Return")
    j.wait_no_window("Ingen forbindelse")

    j.step("the figure stored once")
    shown = "-2.100.000"
    j.wait(lambda: (g := j.grid("gridResultat")) and (i := row_of(g, KONTO)) is not None
           and g["cells"][i][BUDGET].strip() == shown, f"{KONTO} showing {shown}")
    typed = f"SELECT count(*), sum(beloeb_oere) FROM budget_tal WHERE tastet = 1 AND konto = 301000 AND opgave_id = {OPGAVE}"
    j.wait(lambda: j.sql(typed) == [(12, -210000000)], f"the figure stored in the task's 12 months: {j.sql(typed)}")
    # The stand-in logs a call once it has answered it, which may be a moment after the row is visible.
    j.wait(lambda: calls(j, "saveResultatBudgetLinie"), "the restarted server's log of the save")
    if calls(j, "saveResultatBudgetLinie") != 1:
        raise journey.JourneyFailure(f"the restarted server received {calls(j, 'saveResultatBudgetLinie')} saves of "
                                     "the line, expected one")

    j.step('"Kopier" "Kasseregistrering..." proposes the year up to the last reconciled day')
    last = j.sql("SELECT max(til_dato) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand IN ('A', 'B')")[0][0]
    year = f"{last // 10000 % 100:02d}"
    if not j.choose_path(j.menu_path("mniKopikasseregistrering")):
        raise journey.JourneyFailure('"Kasseregistrering..." cannot be reached in "Rediger" "Kopier"')
    j.wait_window("Kopi kasseregistrering", active=True)
    digits = lambda name: "".join(ch for ch in (j.control(name) or {}).get("text", "") if ch.isdigit())
    j.wait(lambda: digits("edTilDato") == f"{last % 100:02d}{last // 100 % 100:02d}{year}",
           f'"til" at the last reconciled day {last}: {digits("edTilDato")}')
    from_day = (last // 100 % 100) % 12 + 1
    from_year = last // 10000 - (1 if from_day > 1 else 0)
    if digits("edFraDato") != f"01{from_day:02d}{from_year % 100:02d}":
        raise journey.JourneyFailure(f'"fra" shows {digits("edFraDato")}, not the first day of the twelve months')
    j.key("alt+u")
    j.wait_no_window("Kopi kasseregistrering")

    j.step('"Budgetopfølgning" with its lines')
    j.choose_item("mniBudgetKontrol")
    j.wait_window("Budgetopfølgning")
    # Its last step after opening makes the tasks of the statement periods, asking first when there are any.
    j.wait(lambda: calls(j, "danBudgetOpgaverSomFindesIRegnskabet"), "the follow-up's steps after opening")
    answer_questions(j, "gridResultat")
    j.wait(lambda: row_of(j.grid("gridResultat"), "Resultat") is not None, "the follow-up's result line")

    j.step('"Økonomiopfølgning" with its lines and the raw trial balance')
    j.choose_item("mniOkonomiopfoelg")
    j.wait_window("Økonomiopfølgning")
    answer_questions(j, "gridResultat")

    def expected_result():
        g = j.grid("gridResultat")
        heads = g.get("cells", [[]])[0]
        i = row_of(g, "Resultat")
        if i is None or not any("Råbalance" in h for h in heads):
            return None
        column = next(n for n, h in enumerate(heads) if h.startswith("Forventet resultat"))
        return g["cells"][i][column].strip()
    result = j.wait(expected_result, 'the result line beside the column "Råbalance"')
    if result in ("", "0"):
        raise journey.JourneyFailure(f'"Forventet resultat" of the result line is {result!r}')


journey.run("budget", body)
