"""The mortgage loans' posting rules, by keyboard only. As DEMO, at Østergård's level, "Realkredit (&3)" shows
its loans; "Hent konteringsregel" (Ctrl+R) on the unlinked loan of Demo Kreditforening and "Ov&erfør" in the
choice link it to the first group, stored when its row is left; letters typed in "Privat %" change nothing. As the national administrator LANDSADM, at the
national level, "Ny oplysning" (Ctrl+Y) on the fixed-rate loan's turnover takes a line 105 "Rentesikring" on
5010 00, stored once as a national line when its row is left, and Esc closes the screen."""

import os

import journey

TITLE = "Dataoverførsel realkredit"
UNLINKED = "10001-2026-03"


def cells(j, grid):
    return j.grid(grid).get("cells", [])


def row_of(j, grid, text):
    for r, row in enumerate(cells(j, grid)):
        if any(text in cell for cell in row):
            return r
    return None


def column(j, grid, title):
    return next(c for c, text in enumerate(cells(j, grid)[0]) if title in text)


def in_grid(j, grid):
    focus = j.probe("focus") or {}
    return focus.get("name") == grid or grid in focus.get("within", [])


def open_screen(j):
    j.choose_item("mniRealkredit")
    j.wait_window(TITLE, active=True)
    j.wait(lambda: row_of(j, "gLaan", "Obligationslån") is not None, "the loans listed")


def national_line(j):
    return j.sql("SELECT count(*) FROM laan_til_konto WHERE laan_regel_id = 'LRG-1' AND lo_type = 0 AND "
                 "oplysningsnr = 105 AND kreds = -1 AND systemnr = -1 AND konto_grund = 5010 AND konto_spec = 0 AND "
                 "oplysnings_tekst = 'Rentesikring' AND ajour_init = 'LANDSADM'")[0][0]


def linked(j):
    return j.sql("SELECT laan_regel_id FROM laan WHERE laanenr = ?", UNLINKED)[0][0]


def private_share(j):
    return j.sql("SELECT priv_pct FROM laan WHERE laanenr = '10001-2015-01'")[0][0]


def body(j):
    j.step("log-on as DEMO, Realkredit (&3) and Hent konteringsregel on the unlinked loan")
    j.log_on()
    open_screen(j)
    j.screenshot("realkredit_ejendom", TITLE)
    target = j.wait(lambda: row_of(j, "gLaan", UNLINKED), "the unlinked loan listed")
    j.wait(lambda: in_grid(j, "gLaan"), "the focus in the loans", deadline=10)
    for _ in range(6):
        if j.grid("gLaan").get("row") == target:
            break
        j.key("Down")
        j.wait(lambda: j.grid("gLaan").get("row") is not None, "the loans' cursor", deadline=5)
    j.wait(lambda: j.grid("gLaan").get("row") == target, "the cursor on the unlinked loan", deadline=5)
    j.key_until(["ctrl+r"], lambda: any("Dataoverførsel konteringsregel" in w["title"] for w in j.windows()),
                "the posting-rule choice")
    j.wait_window("Dataoverførsel konteringsregel", active=True)
    j.wait(lambda: row_of(j, "gLaanType", "Fast rente") is not None, "the groups listed")
    j.screenshot("konteringsregel", "Dataoverførsel konteringsregel")
    j.key("alt+e")
    j.wait_no_window("Dataoverførsel konteringsregel")
    j.wait(lambda: "Fast rente" in cells(j, "gLaan")[target][column(j, "gLaan", "Forrentning")],
           "the group's codes in the loan's row")
    j.key("Up")
    j.wait(lambda: linked(j) == "LRG-1", "the loan stored with its group")

    j.step("letters in Privat % of the fixed-rate loan")
    fixed = row_of(j, "gLaan", "10001-2015-01")
    j.key_until(["Up"], lambda: j.grid("gLaan").get("row") == fixed, "the cursor on the fixed-rate loan")
    share = column(j, "gLaan", "Privat %")
    j.tab_to("gLaan", share)
    j.type("abc")
    j.key("Down")
    j.wait(lambda: j.grid("gLaan").get("row") == fixed + 1, "the cursor on the next loan", deadline=5)
    if "20,00" not in cells(j, "gLaan")[fixed][share] or private_share(j) != 2000:
        raise journey.JourneyFailure("letters changed the private share: " + cells(j, "gLaan")[fixed][share])

    j.key("Escape")
    j.wait_no_window(TITLE)

    j.step("LANDSADM: the national level and a new turnover line")
    # The program is ended and started again; the lock DEMO kept on Østergård leaves LANDSADM reading it,
    # which the national lines do not need.
    j._stop("client")
    os.remove(j.probe_path)
    j.user, j.password = "LANDSADM", "landsadm"
    j.start_client()
    j.log_on()
    open_screen(j)
    j.key("alt+l")
    j.wait(lambda: row_of(j, "gKonto", "Bidrag") is not None, "the fixed-rate loan's turnover lines")
    j.wait(lambda: row_of(j, "gKonto", "Opl.nr") is not None, "the national columns")
    j.screenshot("realkredit_land", TITLE)
    before = len(cells(j, "gKonto"))
    j.key_until(["ctrl+y"], lambda: len(cells(j, "gKonto")) == before + 1, "the new line")
    j.wait(lambda: j.grid("gKonto").get("col") == column(j, "gKonto", "Opl.nr"), "the cursor in Opl.nr", deadline=5)
    j.type("105")
    # The number's three digits fill it, and the cursor goes on by itself.
    j.tab_to("gKonto", column(j, "gKonto", "Oplysning"))
    j.type("Rentesikring")
    j.tab_to("gKonto", column(j, "gKonto", "Konto"))
    j.type("501000")
    j.key("Up")
    j.wait(lambda: national_line(j) == 1, "the national line stored")
    j.wait(lambda: row_of(j, "gKonto", "Rentesikring") is not None, "the line as the server answers it")

    j.step("Esc closes")
    j.key("Escape")
    j.wait_no_window(TITLE)
    if national_line(j) != 1:
        raise journey.JourneyFailure("the national line was stored more than once")


journey.run("realkredit", body)
