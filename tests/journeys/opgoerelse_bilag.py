"""The statement's postings as DEMO on Østergård (10001): in "Indtast posteringer" of the first picture an adjusting
posting typed with the archive's voucher number 10450 is stored with its counter-posting; "Link til arkivdokument"
links both to the voucher's document, a page of the stand-in, and "Fjern link til arkivdokument" takes the link away
again."""

import urllib.request

import journey

POSTING = "(SELECT id FROM postering WHERE system_nummer = 5001 AND konto = 601000 AND bilag = 10450)"
POSTING_COUNT = "SELECT count(*) FROM postering WHERE system_nummer = 5001 AND bilag = 10450 AND tekst = 'Revision'"

REGNSKAB, TYPE, TEKST, BILAG, SYMBOL, BELOB, ACCOUNT = 0, 1, 2, 5, 6, 9, 10


def grid(j):
    return j.grid("grPosteringer")


def body(j):
    def move(axis, target, back, on, presses):
        """Steps the grid's cursor with the keys until its row or column is the target."""
        for _ in range(presses):
            current = grid(j).get(axis)
            if current == target:
                return
            j.key(back if current > target else on)
            j.wait(lambda: grid(j).get(axis) != current, "the cursor to move", deadline=5)
        raise journey.JourneyFailure(f"the cursor does not reach {axis} {target}")

    def to_row(row):
        move("row", row, "Up", "Down", 60)

    def to_col(col):
        move("col", col, "shift+Tab", "Tab", 25)

    def menu(name):
        """Chooses the dialog's item in "Redigér" with the arrow keys, once it shows enabled."""
        for _ in range(5):
            j.key("alt+r")
            item = j.wait(lambda: j.menu_item(name, (j.probe("popup") or {}).get("items", [])), '"Redigér" open')
            if item["enabled"]:
                break
            j.key("Escape")
        else:
            raise journey.JourneyFailure(f"{name} stays grey")
        for _ in range(10):
            if (j.probe("popup") or {}).get("active") == name:
                break
            j.key("Down")
        j.key("Return")

    j.step("log-on and the first picture")
    j.log_on()
    j.start_statement()
    j.wait(lambda: len(j.grid("grPrimaerKonti").get("cells", [])) > 2, "the picture's lines")

    j.step('"Indtast posteringer": an adjusting posting with the archive\'s voucher number')
    j.wait_focus_in("grPrimaerKonti")
    j.key("ctrl+i")
    j.wait_window("Indtast posteringer", active=True)
    j.wait(lambda: len(grid(j).get("cells", [])) > 2, "the postings of the line's account")
    j.wait_focus_in("framePosteringer")
    # The dialog opens with an empty line for a new posting.
    row = j.wait(lambda: next((i for i, r in enumerate(grid(j)["cells"]) if len(r) > ACCOUNT and r[TYPE] == " "
                               and r[ACCOUNT] == "0000 00"), None), "the empty line")
    to_row(row)
    for col, value in ((REGNSKAB, "F"), (TYPE, "E"), (TEKST, "Revision"), (BILAG, "10450"), (BELOB, "18750"),
                       (ACCOUNT, "601000")):
        to_col(col)
        j.key("ctrl+a")
        j.type(value)
    # Left, the line gets its counter-posting below it, with the cursor on its account.
    j.key("Return")
    j.wait(lambda: grid(j).get("row") == row + 1, "the counter-posting's line")
    to_col(ACCOUNT)
    j.key("ctrl+a")
    j.type("701000")
    to_row(row)
    j.wait(lambda: j.sql(POSTING_COUNT) == [(2,)], "the posting and its counter-posting stored")
    j.step('"Link til arkivdokument"')
    menu("mniLinkTilArkivdokument")
    link = j.wait(lambda: (u := j.sql(f"SELECT url_oprindelse, url FROM postering WHERE id = {POSTING}")[0])
                  and u[0] == "A" and "/arkiv/dokument?" in u[1] and u[1], "the posting linked to the document")
    with urllib.request.urlopen(link, timeout=10) as page:
        if "Bilag 10450" not in page.read().decode("utf-8"):
            raise journey.JourneyFailure(f"the page at {link} does not show the voucher")
    j.wait(lambda: j.sql(f"SELECT url FROM postering WHERE modpostering_id = {POSTING}") == [(link,)],
           "the counter-posting stored with the link")
    j.wait(lambda: grid(j)["cells"][row][SYMBOL] == "i", "the posting's voucher symbol")

    j.step('"Fjern link til arkivdokument"')
    menu("mniFjernLinkTilArkivdokument")
    j.wait(lambda: j.sql(f"SELECT url_oprindelse, url FROM postering WHERE id = {POSTING}") == [(" ", "")],
           "the link gone from the posting")
    j.wait(lambda: grid(j)["cells"][row][SYMBOL].strip() == "", "the voucher symbol gone")
    j.wait(lambda: j.sql(f"SELECT url FROM postering WHERE modpostering_id = {POSTING}") == [("",)],
           "the counter-posting stored without it")

    j.step('"OK"')
    # Tab stays in the grid, which makes a new line at its end; the button is clicked.
    x, y, w, h = j.wait(lambda: j.control("btnOK"), '"OK"')["rect"]
    j.click(x + w // 2, y + h // 2)
    j.wait_no_window("Indtast posteringer")


journey.run("opgoerelse_bilag", body)
