"""The cash book of Østergård (10001) as DEMO: Ctrl+H "Ophæv afstemning" starts on last year's December, Space marks
it and Alt+O undoes its reconciliation, and the stand-in leaves the call unanswered. "Ingen forbindelse" comes;
"Etabler forbindelse" sends nothing again: the screen says that the change may be kept, the server holds December
undone, no client error report arrives, and the undo opened again lists the months up to November."""

import os

import journey
from _kassebog import open_cash_book

TITEL = "Ophæv afstemning"
GRID = "grTjekOgLaas"
BOX = "Ingen forbindelse"
MULIGVIS_GEMT = "ændringen kan være gemt"


def undos(j):
    """The undos the stand-in has carried out, answered or not, by its request log."""
    with open(os.path.join(j.dir, "standin.log"), encoding="utf-8", errors="replace") as f:
        return f.read().count("ophaevAfstemOgTjek")


def open_undo(j):
    """Ctrl+H and the dialog with the cursor on the cash kind of its last period; that period's "Fra"."""
    j.key_until(["ctrl+h"], lambda: TITEL in j.window_titles(), f'"{TITEL}"')
    j.wait(lambda: j.grid(GRID).get("col") == 2, "the cursor on the cash kind")
    g = j.grid(GRID)
    last = len(g["cells"]) - 1
    j.wait(lambda: j.grid(GRID).get("row") == last, "the cursor on the last period")
    return g["cells"][last][0].strip()


def body(j):
    j.step("log-on and the cash book")
    open_cash_book(j)

    j.step('Ctrl+H, Space on December and Alt+O: the answer is lost')
    fra = open_undo(j)
    dag, maaned, aar = fra.split("-")
    assert (dag, maaned) == ("01", "12"), fra
    december = (2000 + int(aar)) * 10000 + 1201
    tilstande = "SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND til_dato >= ?"
    assert j.sql(tilstande, december)[0][0] > 0, "December reconciled to begin with"
    j.key("space")
    j.key("alt+o")
    j.wait_window(BOX)

    j.step('"Etabler forbindelse": the change may be kept, nothing sent again')
    j.key("Return")
    j.wait_no_window(BOX)
    j.wait_text(MULIGVIS_GEMT)
    j.wait(lambda: j.sql(tilstande, december) == [(0,)], "December undone on the server")
    j.wait_idle()
    if undos(j) != 1:
        raise journey.JourneyFailure(f"the undo went {undos(j)} times, not once")
    if j.client_errors():
        raise journey.JourneyFailure(f"a client error report arrived: {j.client_errors()}")
    # The cash book has read again; the text stays.
    j.wait_text(MULIGVIS_GEMT)

    j.step("the undo opened again ends with November")
    fra = open_undo(j)
    assert fra == f"01-11-{aar}", fra
    j.key("Escape")
    j.wait_no_window(TITEL)


journey.run("kassebog_ophaev_afstemning_tabt_svar", body,
            standin_args=["--drop-answers", "KasseregistreringFacade.ophaevAfstemOgTjek:1"])
