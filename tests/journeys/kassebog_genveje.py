"""The cash book's short-cuts typed from its cells as DEMO on Østergård (10001), by keyboard under X11's key scheme,
where a line edit takes Ctrl+K and Ctrl+A for its own: from a stored posting's date cell "&Kontoplan..." (Ctrl+K)
and "&Afstem..." (Ctrl+A) open their windows and the cell is the posting's still; from a new line's date with one
digit typed, "&Afstem..." and "&Notat oversigt..." (Ctrl+N) cannot run and the screen says why in its error panel.
Nothing is stored by the keys and no client error reaches the stand-in."""

import journey
from _kassebog import answer_refresh, open_cash_book

# Each command's key, the title of the window it opens and the keys that close that window.
COMMANDS = [("ctrl+k", "Kontoplan", "alt+u"), ("ctrl+a", "Afstem kasseomsætning", "alt+u")]
# The commands that cannot run from a half-typed date; "Notater" is a title of a window they could open.
HALF_TYPED = [("ctrl+a", "Afstem kasseomsætning"), ("ctrl+n", "Notater")]


def cell(j, row, col):
    return j.grid("grPosteringer")["cells"][row][col]


def errors(j):
    return [row[0] for row in (j.control("listFejl") or {}).get("cells", []) if row and row[0].strip()]


def body(j):
    j.step("log-on and the cash book")
    open_cash_book(j)
    j.wait(lambda: len(j.grid("grPosteringer").get("cells", [])) > 3, "the postings")
    postings = j.sql("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001")[0][0]

    j.step("a stored posting's date cell")
    j.key("Up")
    j.wait(lambda: cell(j, j.grid("grPosteringer")["row"], 0).strip("_- "), "a stored posting's date")
    row = j.grid("grPosteringer")["row"]
    date = cell(j, row, 0)
    for keys, title, close in COMMANDS:
        j.step(f"{keys} from the date cell")
        j.key(keys)
        # The screen may first ask whether to refresh the statement: No.
        j.wait(lambda: not answer_refresh(j) and any(title in t for t in j.window_titles()), f'"{title}"')
        j.wait_window(title, active=True)
        j.key(close)
        j.wait_no_window(title)
        # A window closed may leave the screen asking whether to refresh the statement: No.
        j.wait_or_settled(lambda: answer_refresh(j), "the question whether to refresh")
        j.wait_focus_in("framePosteringsGrid")
        if j.grid("grPosteringer")["row"] != row or cell(j, row, 0) != date:
            raise journey.JourneyFailure(f"the posting's date cell moved or changed: {cell(j, row, 0)!r}")

    for keys, _ in HALF_TYPED:
        j.step(f"{keys} from the new line's date with a digit typed")
        j.new_posting_line()
        j.type("3")
        j.key(keys)
        j.wait(lambda: errors(j), "the error panel to say why")
        if any(title in t for t in j.window_titles() for _, title in HALF_TYPED):
            raise journey.JourneyFailure(f"a command ran from the half-typed date: {j.window_titles()}")
        j.key("Escape")
        j.key("ctrl+z")

    j.step("nothing stored, no client error")
    if j.sql("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001")[0][0] != postings:
        raise journey.JourneyFailure("the keys stored a posting")
    if j.client_errors():
        raise journey.JourneyFailure(f"client errors reported: {j.client_errors()}")


journey.run("kassebog_genveje", body)
