"""The budget follow-up of Østergård (10001) as DEMO, printed by keyboard on a display without a printer queue:
"Udskriv" of its printout order, whole on the 1280x800 screen, says there is no printer and writes the printout
to a PDF file, whose realised result is the one the screen shows."""

import os
import shutil
import subprocess

import journey


def row_of(grid, text):
    for i, row in enumerate(grid.get("cells", [])):
        if row and row[0].strip().startswith(text):
            return i
    return None


def realised(j):
    """The screen's realised figure of the result line, as it shows it."""
    g = j.grid("gridResultat")
    heads = g.get("cells", [[]])[0]
    i = row_of(g, "Resultat")
    column = next((n for n, h in enumerate(heads) if h.startswith("Realiseret")), None)
    if i is None or column is None:
        return None
    return g["cells"][i][column].strip() or None


def kroner(text):
    """An amount as the screen and the printout write it ("-3.583.563", "66.736,58"), in whole kroner."""
    return round(float(text.replace(".", "").replace(",", ".")))


def body(j):
    j.step('log-on and "Budgetopfølgning"')
    j.log_on()
    j.choose_item("mniBudgetKontrol")
    j.wait_window("Budgetopfølgning")

    # The follow-up asks about its tasks a moment after it opens; the user answers No until it shows its lines.
    def ready():
        if any("Bekræft" in t for t in j.window_titles()):
            j.key("n")
            return None
        return realised(j)
    figure = j.wait(ready, "the follow-up's realised result")

    j.step('its printout order, "Udskriv" without a printer')
    j.key_until(["ctrl+p"], lambda: any("Udskrifter – Budgetopfølgning" in t for t in j.window_titles()),
                'the window "Udskrifter – Budgetopfølgning"', tries=4, each=10)
    j.wait(lambda: j.control("btnUdskriv"), 'the button "U&dskriv"')
    # Its settings grow it once shown; it stays whole on the 1280x800 screen.
    def on_screen():
        w = next((w for w in j.windows() if "Udskrifter – Budgetopfølgning" in w["title"]), None)
        x, y, wd, h = w["rect"] if w else (0, 0, 0, 0)
        return w and x >= 0 and y >= 0 and x + wd <= 1280 and y + h <= 800
    j.wait(on_screen, f"the printout order whole on the screen: {j.windows()}", deadline=10)
    j.key_until(["alt+d"], lambda: any("Gem som PDF" in t for t in j.window_titles()), 'the dialog "Gem som PDF"',
                tries=4, each=10)
    j.wait_text("Der er ikke tilknyttet en Windows printer.", "frmUdskriftsBestillingDialog")
    pdf = os.path.join(j.dir, "opfoelgning.pdf")
    j.type(pdf)
    j.key("Return")
    j.wait(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, f"the printout in {pdf}")

    j.step("the printout's realised result is the screen's")
    if shutil.which("pdftotext"):
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
        lines = [line.split() for line in text.splitlines() if line.strip().startswith("Resultat")]
        # The realised figure is the line's first amount, the columns in the screen's order.
        if not lines or len(lines[-1]) < 2 or kroner(lines[-1][1]) != kroner(figure):
            raise journey.JourneyFailure(f"the printout's result line {lines} lacks the screen's {figure}")


journey.run("budget_opfoelgning_pdf", body)
