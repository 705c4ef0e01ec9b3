"""The cash book of Østergård (10001) as DEMO: voucher 9530 typed quickly in pairs on 2010 00 and 3010 00, the
answer of the seventh line (2010 00, +1.007,77) lost; while "Ingen forbindelse" is up, the same user's second log-on
stores a line alike. After "Etabler forbindelse" the voucher holds both, and the screen says that the change may
have been kept: the text shows once the line is read again and stays until the user moves on. Every other line is
stored once."""

import sqlite3

import journey
from _kassebog import new_line_on_last_day

BILAG, BE, KONTONR, BELOEB = 3, 5, 6, 11
VOUCHER = 9530
SEVENTH = 7
BOX = "Ingen forbindelse"
MAYBE_SAVED = "ændringen kan være gemt"


def account(nr):
    return 201000 if nr % 2 else 301000


def oere(nr):
    pair = nr if nr % 2 else nr - 1
    return (1 if nr % 2 else -1) * (100000 + pair * 100 + pair * 11)


def amount(nr):
    kr, rest = divmod(abs(oere(nr)), 100)
    return f"{'-' if oere(nr) < 0 else ''}{kr},{rest:02d}"


def fields(nr):
    return ((BILAG, str(VOUCHER)), (BE, "1"), (KONTONR, str(account(nr))), (BELOEB, amount(nr)))


def lines(j, nr):
    return j.sql("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND bilag = ? AND konto = ? "
                 "AND belob_oere = ?", VOUCHER, account(nr), oere(nr))[0][0]


def second_log_on_stores_a_twin(j):
    """A row like the seventh line's, as the same user's other log-on stores it: the next running number."""
    con = sqlite3.connect(j.db, timeout=10)
    try:
        columns = [row[1] for row in con.execute("PRAGMA table_info(eksternpostering)") if row[1] != "id"]
        picked = ", ".join("(SELECT max(loebenummer) + 1 FROM eksternpostering)" if c == "loebenummer" else c
                           for c in columns)
        con.execute(f"INSERT INTO eksternpostering ({', '.join(columns)}) SELECT {picked} FROM eksternpostering "
                    "WHERE system_nummer = 5001 AND bilag = ? AND konto = ? AND belob_oere = ?",
                    (VOUCHER, account(SEVENTH), oere(SEVENTH)))
        con.commit()
    finally:
        con.close()


def panel_says_maybe_saved(j):
    """The error panel's list, or a box, says that the change may have been kept."""
    for window in j.windows():
        for c in j.texts(window["name"]):
            cells = c.get("cells", []) if c.get("name") == "listFejl" else [[c.get("text", "")]]
            if any(MAYBE_SAVED in cell for row in cells for cell in row):
                return True
    return False


def body(j):
    j.step("log-on and the cash book")
    dato = new_line_on_last_day(j)

    j.step("the first line, field by field")
    tabs = j.first_posting_line(dato, fields(1))

    j.step(f"lines 2 to {SEVENTH} typed in one go each")
    for nr in range(2, SEVENTH + 1):
        j.type_posting_line(dato, fields(nr), tabs, f"a new line for line {nr}")
        j.key("Return")

    j.step("the seventh line's answer lost; the other log-on stores one alike")
    j.wait_window(BOX)
    j.wait(lambda: lines(j, SEVENTH) == 1, "the seventh line stored")
    second_log_on_stores_a_twin(j)

    j.step('"Etabler forbindelse": the voucher holds both, and the screen says the line may have been kept')
    j.key("Return")
    j.wait_no_window(BOX)
    j.wait(lambda: panel_says_maybe_saved(j), f'"{MAYBE_SAVED}" shown')
    j.wait_idle()
    if not panel_says_maybe_saved(j):
        raise journey.JourneyFailure(f'"{MAYBE_SAVED}" went before the user moved on')
    for nr in range(1, SEVENTH + 1):
        j.wait(lambda: lines(j, nr) == (2 if nr == SEVENTH else 1), f"line {nr} stored once, the seventh twice")
    j.step("the user moves on: the text goes")
    j.key("Up")
    j.wait(lambda: not panel_says_maybe_saved(j), f'"{MAYBE_SAVED}" gone once the user moved on')
    shown = sum(1 for cells in j.grid("grPosteringer").get("cells", [])
                if str(VOUCHER) in cells and amount(SEVENTH).replace(",", "") in "".join(cells).replace(".", "")
                .replace(",", ""))
    j.step(f"the grid shows {shown} lines of the seventh's amount")


journey.run("kassebog_tvilling_tabt_svar", body,
            standin_args=["--drop-answers", f"KasseregistreringFacade.savePostering:{SEVENTH - 1}+1"])
