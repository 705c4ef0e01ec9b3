"""Working down a column of the statement's pictures by keyboard as DEMO on Østergård (10001), with a stand-in that
makes each status posting in 1,5 s: in "Korn" "Beløb ultimo" of 1010 00 typed and Enter, and at once, during the
save, a figure and Enter: the closing is stored once, the typed-ahead figure nowhere, and the cursor stands on
1010 05 in "Kv1 ultimo", its first editable column. In "Ejendomsværdi" the column "Ultimo" of 6900 00, 7010 00 and
7110 00 typed with Down between the figures (Enter after the last): each is one status posting on its own line, the cursor staying in
"Ultimo"; then typed with Enter, which leaves the cursor on the next line's first editable column ("BBR (Kvt2)"),
from where the journey goes on to "Ultimo": each again one status posting on its own line."""

import journey
from opgoerelse_tal import column, figure, grid, line_figure, next_picture, row_of, to_cell

KORN_BILLEDE, EJENDOM = "Korn", "Ejendomsværdi"
EJENDOM_LINIER = ("6900 00", "7010 00", "7110 00")
LANGSOM = "PosteringerFacade.autoGenererStatuspostering:1500"


def status(j, account, year):
    konto = int(account.replace(" ", ""))
    return j.sql(f"SELECT count(*), COALESCE(SUM(belob_oere), 0), COALESCE(SUM(kvantum1_hundrededele), 0), "
                 f"COALESCE(SUM(kvantum2_hundrededele), 0) FROM postering WHERE konto = {konto} AND "
                 f"posterings_type = 'U' AND dato = {year}1231")[0]


def at_cell(j, account, title):
    g = grid(j)
    return g.get("row") == row_of(g, account) and g.get("col") == column(g, title)


def typed_figure(value):
    return f"{value:.2f}".replace(".", ",")


def settled_on(j, account, title):
    """The save and its reload done, the cursor in the cell."""
    j.wait_or_settled(lambda: False, "the save to end")
    j.wait(lambda: at_cell(j, account, title), f'the cursor in "{title}" of {account}')


def body(j):
    j.step("log-on and the statement started")
    j.log_on()
    j.start_statement()
    year = j.statement_year()
    next_picture(j, KORN_BILLEDE)

    j.step('"Korn": "Beløb ultimo" of 1010 00, Enter, and a figure typed during the save')
    typed = round(line_figure(j, "1010 00", "Beløb ultimo") - 1000, 2)
    korn, naeste = status(j, "1010 00", year), status(j, "1010 05", year)
    to_cell(j, "1010 00", "Beløb ultimo")
    j.key("ctrl+a")
    j.type(typed_figure(typed))
    j.key("Return")
    j.type("-1190587,00")
    j.key("Return")
    j.wait(lambda: status(j, "1010 00", year)[0] == korn[0] + 1, "the closing of 1010 00 stored")
    settled_on(j, "1010 05", "Kv1 ultimo")
    j.wait(lambda: figure(j, "1010 00", "Beløb ultimo") == typed, f'"Beløb ultimo" of 1010 00 at {typed:.2f}')
    if status(j, "1010 00", year)[:2] != (korn[0] + 1, round(typed * 100)):
        raise journey.JourneyFailure(f"1010 00 holds {status(j, '1010 00', year)}, typed {typed:.2f} once")
    if status(j, "1010 05", year) != naeste:
        raise journey.JourneyFailure("the figure typed during the save was stored on 1010 05")

    j.step(f'"{EJENDOM}": "Ultimo" of three lines typed with Down')
    j.choose_item("mniEJ")
    j.wait_window(EJENDOM)
    before = {a: status(j, a, year) for a in EJENDOM_LINIER}
    to_cell(j, EJENDOM_LINIER[0], "Ultimo")
    typed = {}
    for i, account in enumerate(EJENDOM_LINIER):
        typed[account] = round(line_figure(j, account, "Ultimo") + 100 + i, 2)
        j.key("ctrl+a")
        j.type(typed_figure(typed[account]))
        # Down between the figures; on the last line, where Down stores nothing, Enter.
        j.key("Down" if i + 1 < len(EJENDOM_LINIER) else "Return")
        j.wait(lambda: status(j, account, year)[0] == before[account][0] + 1, f"the closing of {account} stored")
        settled_on(j, EJENDOM_LINIER[min(i + 1, len(EJENDOM_LINIER) - 1)], "Ultimo")
    for account in EJENDOM_LINIER:
        if status(j, account, year)[:2] != (before[account][0] + 1, round(typed[account] * 100)):
            raise journey.JourneyFailure(f"{account} holds {status(j, account, year)}, typed {typed[account]:.2f}")

    j.step(f'"{EJENDOM}": "Ultimo" of the three lines typed with Enter')
    before = {a: status(j, a, year) for a in EJENDOM_LINIER}
    for i, account in enumerate(EJENDOM_LINIER):
        to_cell(j, account, "Ultimo")
        typed[account] = round(line_figure(j, account, "Ultimo") + 10, 2)
        j.key("ctrl+a")
        j.type(typed_figure(typed[account]))
        j.key("Return")
        j.wait(lambda: status(j, account, year)[0] == before[account][0] + 1, f"the closing of {account} stored")
        if i + 1 < len(EJENDOM_LINIER):
            settled_on(j, EJENDOM_LINIER[i + 1], "BBR (Kvt2)")
        else:
            settled_on(j, account, "Ultimo")
    for account in EJENDOM_LINIER:
        if status(j, account, year)[:2] != (before[account][0] + 1, round(typed[account] * 100)):
            raise journey.JourneyFailure(f"{account} holds {status(j, account, year)}, typed {typed[account]:.2f}")


if __name__ == "__main__":
    journey.run("opgoerelse_kolonne", body, standin_args=("--slow-answers", LANGSOM))
