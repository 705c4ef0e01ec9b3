"""The cash book of Østergård (10001) as DEMO: 200 postings typed one after the other, the server stopped at the
80th and every "Ingen forbindelse" box answered with Escape, which tries again: the box stays while the server
is away, and once it is started again Escape connects. Every posting is stored once, none twice."""

import time

import journey
from _kassebog import new_line_on_last_day

BILAG, BE, KONTONR, BELOEB = 3, 5, 6, 11
ANTAL = 200
STOP_VED = 80
FOERSTE_BILAG = 7001
BOKS = "Ingen forbindelse"


def fields(bilag, i):
    return ((BILAG, str(bilag)), (BE, "1"), (KONTONR, "201000"), (BELOEB, f"{i + 1},50"))


def stored(j):
    return j.sql("SELECT count(*), count(DISTINCT bilag) FROM eksternpostering WHERE system_nummer = 5001 AND "
                 "bilag BETWEEN ? AND ?", FOERSTE_BILAG, FOERSTE_BILAG + ANTAL - 1)[0]


def box_up(j):
    return any(BOKS in w["title"] for w in j.windows())


def body(j):
    j.step("log-on and the cash book")
    dato = new_line_on_last_day(j)

    # The first line is typed field by field, counting the Tabs between the fields; the others are typed
    # in one go, as a typist who knows the screen types them.
    j.step("the first posting, field by field")
    j.wait(j.at_new_posting_line, "a new line")
    tabs = j.first_posting_line(dato, fields(FOERSTE_BILAG, 0))

    started = time.monotonic()
    server_away = False
    for i in range(1, ANTAL):
        bilag = FOERSTE_BILAG + i
        j.type_posting_line(dato, fields(bilag, i), tabs, f"a new line for voucher {bilag}")
        if i + 1 == STOP_VED:
            j.step(f"the server stopped at posting {STOP_VED}")
            j.stop_standin()
            server_away = True
        j.key("Return")
        if server_away:
            j.wait_window(BOKS)
        if box_up(j):
            # Escape is the box's default: it tries again, and the box stays while the server is away.
            j.step("Escape at the box")
            j.key("Escape")
            if server_away:
                j.wait_text("Forbindelsen kunne ikke etableres", window="frmNoConnection", deadline=30)
                j.wait_window(BOKS, deadline=5)
                j.step("the server started, Escape again")
                j.start_standin()
                server_away = False
                j.key("Escape")
            j.wait_no_window(BOKS)
    j.step(f"{ANTAL - 1} postings typed in {time.monotonic() - started:.0f} s")

    j.step("each stored once, none twice")
    j.wait(lambda: stored(j) == (ANTAL, ANTAL), f"{ANTAL} postings stored once (stored, of them distinct): {stored(j)}")

journey.run("kasseregistrering_forbindelse", body)
