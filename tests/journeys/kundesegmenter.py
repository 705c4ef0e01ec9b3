"""The customer segments of "Stamdata" as DEMO on Østergård (10001): the page "Kundesegmenter" lists the three
segments of the stand-in, one a line; "Husdyrbrug uden jord" (669133) is ticked and stored, and "Planteavl"
(669130) ticked beside it is refused with the error panel's text of 1502063 and stored nowhere."""

import journey

SEGMENTER = ["Økologisk jordbrug", "Planteavl", "Husdyrbrug uden jord"]
UDELUKKET = "Kundesegmentet kan ikke kombineres med et af de valgte kundesegmenter."


def grid(j):
    return j.grid("grSupplerendeOplysninger")


def row_of(j, text):
    """The grid row whose cells hold the text; None while the grid does not show it."""
    for r, cells in enumerate(grid(j).get("cells", [])):
        if any(text in cell for cell in cells):
            return r
    return None


def go_to(j, text, col):
    """The grid's cursor on the row of the text, in the column."""
    target = j.wait(lambda: row_of(j, text), f'"{text}" in the segment grid')
    for _ in range(10):
        row = grid(j).get("row")
        if row == target:
            break
        j.key("Down" if row < target else "Up")
        j.wait(lambda: grid(j).get("row") != row, "the grid's cursor to move", deadline=5)
    j.tab_to("grSupplerendeOplysninger", col)


def stored(j, reference):
    return j.sql("SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = ? AND system_nummer = 5001 "
                 "AND boolsk = 1", reference)[0][0]


def body(j):
    j.step("log-on")
    j.log_on()

    j.step("Stamdata")
    j.choose_item("mniStamdata")
    j.wait_window("Stamdata", active=True)
    knap = j.wait(lambda: (c := j.control("rbKundesegmenter")) and c["enabled"] and c, '"Kundesegmenter" enabled')

    j.step("the page Kundesegmenter")
    # The page's radio button has no underlined letter: the user clicks it.
    x, y, w, h = knap["rect"]
    j.click(x + 6, y + h // 2)
    j.wait(lambda: (j.control("rbKundesegmenter") or {}).get("checked"), '"Kundesegmenter" chosen')
    j.wait(lambda: all(row_of(j, s) is not None for s in SEGMENTER), "the three segments in the grid")
    header = grid(j)["cells"][0]
    col = next(c for c, text in enumerate(header) if "Oplysning" in text)

    j.step("Husdyrbrug uden jord ticked")
    j.wait_focus_in("grSupplerendeOplysninger")
    go_to(j, "Husdyrbrug uden jord", col)
    j.type("J")
    j.key("Up")
    j.wait(lambda: stored(j, 669133) == 1, "669133 stored for the property")

    j.step("Planteavl beside it is refused")
    go_to(j, "Planteavl", col)
    j.type("J")
    j.key("Up")
    j.wait_text(UDELUKKET, "frmStamdata")
    if stored(j, 669130):
        raise journey.JourneyFailure("the refused segment 669130 was stored")


journey.run("kundesegmenter", body)
