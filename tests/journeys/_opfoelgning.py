"""What the journeys of the follow-ups of Østergård (10001) share: the screen's columns read, its questions
about its tasks answered, and its printout order written to a PDF file without a printer."""

import os
import subprocess


def row_of(grid, text):
    for i, row in enumerate(grid.get("cells", [])):
        if row and row[0].strip().startswith(text):
            return i
    return None


def heads(j):
    """The screen's headings of its figures' columns (those with a unit under the heading), each's first line."""
    cells = j.grid("gridResultat").get("cells", [])
    if len(cells) < 2:
        return None
    return [h.splitlines()[0].strip() for h, unit in zip(cells[0][1:], cells[1][1:]) if unit.strip()]


def answer_until(j, found):
    """The follow-ups ask about their tasks a moment after they open; the user answers No until they show their
    lines."""
    def ready():
        if any("Bekræft" in t for t in j.window_titles()):
            j.key("n")
            return None
        return found()
    return j.wait(ready, "the screen's lines")


def print_to_pdf(j, order, pdf):
    """Orders the screen's printout: Ctrl+P, the order whole on the screen, Alt+V shows it, "Udskriv" without a
    printer writes it to the PDF file; its text at the page's width."""
    j.key_until(["ctrl+p"], lambda: any(order in t for t in j.window_titles()), f'the window "{order}"', tries=4,
                each=10)
    j.wait(lambda: j.control("btnUdskriv"), 'the button "U&dskriv"')

    # Its settings grow it once shown; it stays whole on the 1280x800 screen.
    def on_screen():
        w = next((w for w in j.windows() if order in w["title"]), None)
        x, y, wd, h = w["rect"] if w else (0, 0, 0, 0)
        return w and x >= 0 and y >= 0 and x + wd <= 1280 and y + h <= 800
    j.wait(on_screen, f"the printout order whole on the screen: {j.windows()}", deadline=10)
    j.key_until(["alt+v"], lambda: "Vis udskrift" in j.window_titles(), 'the window "Vis udskrift"', tries=2,
                each=20)
    j.key_until(["Escape"], lambda: "Vis udskrift" not in j.window_titles(), 'the window "Vis udskrift" closed')
    j.wait(lambda: any(order in t for t in j.window_titles()), f'the window "{order}" back')
    j.key_until(["alt+d"], lambda: any("Gem som PDF" in t for t in j.window_titles()), 'the dialog "Gem som PDF"',
                tries=4, each=10)
    j.wait_text("Der er ikke tilknyttet en Windows printer.", "frmUdskriftsBestillingDialog")
    j.type(pdf)
    j.key("Return")
    j.wait(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, f"the printout in {pdf}")
    j.key_until(["Escape"], lambda: not any(order in t for t in j.window_titles()), f'the window "{order}" closed')
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
