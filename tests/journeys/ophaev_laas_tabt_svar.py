"""The lock of Østergård's (10001) December undone as ADMIN in "Ophæv lås på ejendom" (Menu > Kreds), which opens on
the property chosen at log-on, its answer lost:
last year's cash postings are checked (Ctrl+T) and locked (Ctrl+L) in the cash book first; in the screen December's
"Kassepostering" is marked and Ctrl+O sends the undo, which the stand-in carries out and leaves unanswered. After
"Etabler forbindelse" the undo is not sent again: the panel says that the change may have been kept, and the page,
read again, shows December as the server holds it, checked."""

import os

import journey

TITEL = "Ophæv lås på ejendom"
GRID = "grTjekOgLaas"
BOX = "Ingen forbindelse"
KASSE = 2
TABT = "Forbindelsen til serveren har været afbrudt - ændringen kan være gemt."


def sends(j):
    """The calls of tjekPosteringTilstand the stand-in has carried out, answered or not, by its request log."""
    with open(os.path.join(j.dir, "standin.log"), encoding="utf-8", errors="replace") as f:
        return f.read().count("tjekPosteringTilstand")


def december(j):
    """December's row of the screen's period grid, and what its "Kassepostering" state shows; None until shown."""
    g = j.grid(GRID)
    cells = g.get("cells", [])
    for r in range(g.get("fixedRows", 2), len(cells)):
        if cells[r][0].startswith("01-12-"):
            return r, cells[r][KASSE + 1].strip()
    return None


def mark_in_dialog(j, key, title, ticks, confirm):
    """A dialog of the cash book opened by its key: its cursor starts on the last month's cash kind, and each tick
    marks a kind of that month (and of the months before it) and goes on to the next; the dialog's button
    confirms."""
    j.key_until([key], lambda: any(title in t for t in j.window_titles()), f'"{title}"')
    j.wait(lambda: j.grid(GRID).get("col") == KASSE, "the cursor on the cash kind")
    for _ in range(ticks):
        j.key("space")
    j.key(confirm)
    j.wait_no_window(title)


def body(j):
    j.step("log-on and the cash book: last year checked and locked")
    j.log_on()
    j.key("alt+k")
    j.key("alt+s")
    j.wait_window("Kasseregistrering")
    mark_in_dialog(j, "ctrl+t", "Tjek afstemningsperioder", 4, "alt+t")
    mark_in_dialog(j, "ctrl+l", "Lås afstemningsperioder", 1, "alt+l")
    december_cash = ("SELECT tilstand FROM kasse_tjeklaas WHERE system_nummer = 5001 AND art = 'K' "
                     "AND fra_dato = 20251201")
    j.wait(lambda: j.sql(december_cash) == [("L",)], "December's cash postings locked")

    j.step(f'back to "Opgavevalg" and "{TITEL}" on 10001')
    j.choose_item("mniOpgavevalg")
    j.wait_window("Opgavevalg", active=True)
    j.choose_item("mniOphaevLaas")
    j.wait_window(TITEL)
    # The screen opens on the property chosen at log-on.
    j.wait(lambda: (j.control("edEjendom") or {}).get("text") == "10001", "10001 shown")
    row, state = j.wait(lambda: december(j), "December in the period grid")
    if state != "Låst":
        raise journey.JourneyFailure(f'December\'s cash postings show "{state}", not "Låst"')

    j.step('December\'s "Kassepostering" marked and Ctrl+O: the answer is lost')
    j.wait(lambda: j.focus_in(GRID) or j.key("Tab"), "the focus in the period grid by Tab", deadline=20)
    for _ in range(20):
        g = j.grid(GRID)
        if (g.get("row"), g.get("col")) == (row, KASSE):
            break
        j.key("Down" if g.get("row", 0) < row else "Up" if g.get("row", 0) > row else
              "Right" if g.get("col", 0) < KASSE else "Left")
    else:
        raise journey.JourneyFailure(f"the cursor did not reach December's cash kind: {j.grid(GRID)}")
    j.key("space")
    before = sends(j)
    j.key("ctrl+o")
    j.wait_window(BOX)

    j.step('"Etabler forbindelse": the undo is not sent again, December shows checked')
    j.key("Return")
    j.wait_no_window(BOX)
    j.wait(lambda: (december(j) or (0, ""))[1] == "Tjekket", 'December\'s cash postings shown "Tjekket"')
    j.wait_text(TABT)
    j.wait(lambda: j.sql(december_cash) == [("T",)], "December's cash postings checked again")
    j.wait_idle()
    if any("Perioden er ikke låst" in c.get("text", "") for c in j.texts()):
        raise journey.JourneyFailure("the undo was sent again and refused")
    if sends(j) != before + 1:
        raise journey.JourneyFailure(f"the undo went {sends(j) - before} times, not once")


journey.run("ophaev_laas_tabt_svar", body, user="ADMIN", password="admin",
            standin_args=["--drop-answers", "KasseregistreringFacade.tjekPosteringTilstand:2+1"])
