"""What the consents' journeys share: the window, the grid's cells, the questions and a new consent typed by its
reference number."""

TITEL = "Samtykker ejendom"
GRID = "grid"
REFNR, VIRKSOMHED = 0, 1
GROVVARER = "SELECT count(*) FROM samtykke WHERE proj_nr = 1502 AND virk_nr = 3"
ARKIV = "SELECT count(*) FROM samtykke WHERE proj_nr = 5003 AND virk_nr = 1 AND system_nummer = 5001"
BOKS = "Ingen forbindelse"


def cells(j):
    return j.grid(GRID).get("cells", [])


def shows(j, text):
    return any(text in cell for row in cells(j) for cell in row)


def question_box(j):
    return next((w for w in j.windows() if w.get("title") == "Bekræft"), None)


def answer(j, button):
    """Answers the open question by its button's key ("Ja" or "Nej")."""
    box = j.wait(lambda: question_box(j), "the question")
    buttons = [c for c in j.texts(box["name"]) if c.get("class") == "QPushButton"]
    caption = next(c["text"] for c in buttons if c["text"].replace("&", "") == button)
    j.key("alt+" + caption[caption.index("&") + 1].lower())
    j.wait(lambda: question_box(j) is None, "the question answered")


def new_consent(j, refnr):
    """A new consent with the reference number typed into its first cell, the row not yet left."""
    j.key("ctrl+y")
    j.wait(lambda: j.grid(GRID).get("col") == VIRKSOMHED, "the new consent's company cell")
    j.key("shift+Tab")
    j.wait(lambda: j.grid(GRID).get("col") == REFNR, "the reference-number cell")
    j.key("ctrl+a")
    j.type(refnr)
    j.key("Tab")
