"""The budget's alternatives of Østergård (10001) as DEMO: Budget > Funktioner > "Alternativ...", Ctrl+Y, 2 (an
alternative the demo has), Tab, "Rdobbelt" and Down are refused with "Alternativ nr. 2 findes allerede.", the new row
undone, the cursor on it; Down, Escape or "Fortryd rettelse" (Ctrl+Z, which clears the refusal too) then takes the
row away, the list as before and the dialog open. "L&uk" closes the dialog; nothing was stored."""

import journey

DIALOG = "frmAlternativ"
REFUSAL = "Alternativ nr. 2 findes allerede."
ALTERNATIVES = "SELECT alternativ_nr, tekst FROM budget_alternativ WHERE system_nummer = 5001 ORDER BY alternativ_nr"


def texts(j):
    return j.texts(DIALOG)


def grid(j):
    return next((c for c in texts(j) if c.get("name") == "grid"), {})


def rows(j):
    """The rows the grid shows below its titles, the empty line's blank cells left out."""
    g = grid(j)
    return [r for r in g.get("cells", [])[g.get("fixedRows", 1):] if any(cell.strip() for cell in r)]


def refused(j):
    return any(REFUSAL in c.get("text", "") or any(REFUSAL in cell for row in c.get("cells", []) for cell in row)
               for c in texts(j))


def body(j):
    j.step("log-on and Budget")
    j.log_on()
    j.choose_item("mniBudget")
    j.wait_window("Budget")
    j.wait(lambda: len(j.grid("gridResultat").get("cells", [])) > 3, "the budget's lines")
    stored = j.sql(ALTERNATIVES)

    j.step('"Alternativ..."')
    j.choose_item("Alternativer1")
    j.wait_window("Alternativer")
    j.wait(lambda: len(rows(j)) >= 2, "the alternatives listed")
    j.wait_focus_in("grid")
    before = rows(j)

    for leave in ("Down", "Escape", "ctrl+z"):
        j.step(f"a new alternative 2 refused, then {leave}")
        j.wait_idle()
        j.key("ctrl+y")
        j.wait(lambda: grid(j).get("row") is not None and len(grid(j).get("cells", [])) > len(before) + 1,
               "a new row")
        j.type("2")
        j.key("Tab")
        j.type("Rdobbelt")
        j.key("Down", settle=0)
        j.wait(lambda: refused(j), f'"{REFUSAL}"')
        j.wait_idle()
        if not refused(j) or not any(cells[0].strip() == "0" and not cells[1].strip() for cells in rows(j)):
            raise journey.JourneyFailure(f"the refused row is not shown undone, with its refusal: {rows(j)}")
        j.key(leave, settle=0)
        # "Fortryd rettelse" clears the refusal too.
        j.wait(lambda: rows(j) == before and (leave != "ctrl+z" or not refused(j)),
               f"the refused row gone by {leave} (shown: {rows(j)}, refused: {refused(j)})")
        if not any(w["name"] == DIALOG for w in j.windows()):
            raise journey.JourneyFailure(f"{leave} closed the dialog")

    j.step('"L&uk"')
    j.key("alt+u")
    j.wait_no_window("Alternativer")
    if j.sql(ALTERNATIVES) != stored:
        raise journey.JourneyFailure(f"stored: {j.sql(ALTERNATIVES)}, before: {stored}")


journey.run("alternativ_afvist", body)
