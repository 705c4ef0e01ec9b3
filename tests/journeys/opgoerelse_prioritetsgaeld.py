"""Both closing figures of a template-3 line typed, as DEMO on Østergård (10001) with the statement started and a
picture "Prioritetsgæld" over the mortgage accounts 6310 00 to 6310 99 (the demo has none): on 6310 00 "Kvantum 1"
typed, Tab, "Ultimo" typed, Down; then "Ultimo" first, Shift+Tab, "Kvantum 1", Down. Each time one status posting of
the year's last day holds both changes, and the line shows both figures typed; neither goes back without a word."""

import journey
from opgoerelse_tal import figure, line_figure, to_cell

PRIORITET, KONTO, KVANTUM, ULTIMO = "Prioritetsgæld", "6310 00", "Kvantum 1", "Ultimo"
STATUS = "FROM postering WHERE system_nummer = 5001 AND posterings_type = 'U' AND konto = 631000"


def typed(value, decimals):
    return f"{value:.{decimals}f}".replace(".", ",")


def body(j):
    j.step(f'log-on, the statement started and "{PRIORITET}"')
    j.log_on()
    j.start_statement()
    j.choose_item("mniFP")
    j.wait_window(PRIORITET)

    # The cell typed first, the key on to the other, and the changes of the quantity and the closing.
    for first, move, quantity_change, closing_change in ((KVANTUM, "Tab", 5, 100), (ULTIMO, "shift+Tab", 1, -50.5)):
        quantity = round(line_figure(j, KONTO, KVANTUM) + quantity_change, 1)
        closing = round(line_figure(j, KONTO, ULTIMO) + closing_change, 2)
        texts = {KVANTUM: typed(quantity, 1), ULTIMO: typed(closing, 2)}
        second = ULTIMO if first == KVANTUM else KVANTUM
        j.step(f'"{first}" {texts[first]}, {move}, "{second}" {texts[second]}, Down')
        rows = j.sql(f"SELECT count(*) {STATUS}")[0][0]
        sums = j.sql(f"SELECT COALESCE(SUM(belob_oere), 0), COALESCE(SUM(kvantum1_hundrededele), 0) {STATUS}")[0]
        to_cell(j, KONTO, first)
        j.type(texts[first])
        j.key(move)
        j.type(texts[second])
        j.key("Down")
        j.wait(lambda: figure(j, KONTO, ULTIMO) == closing and figure(j, KONTO, KVANTUM) == quantity,
               f'"{KVANTUM}" {texts[KVANTUM]} and "{ULTIMO}" {texts[ULTIMO]} on {KONTO}')
        j.wait_idle()
        stored = j.sql(f"SELECT belob_oere, kvantum1_hundrededele {STATUS} ORDER BY id")[rows:]
        if len(stored) != 1:
            raise journey.JourneyFailure(f"{len(stored)} status postings for the two figures: {stored}")
        after = j.sql(f"SELECT COALESCE(SUM(belob_oere), 0), COALESCE(SUM(kvantum1_hundrededele), 0) {STATUS}")[0]
        if after[0] - sums[0] == 0 or after[1] - sums[1] == 0:
            raise journey.JourneyFailure(f"the status posting {stored[0]} leaves a figure typed out")
        if figure(j, KONTO, ULTIMO) != closing or figure(j, KONTO, KVANTUM) != quantity:
            raise journey.JourneyFailure(f'{KONTO} shows "{KVANTUM}" {figure(j, KONTO, KVANTUM)} and "{ULTIMO}" '
                                         f'{figure(j, KONTO, ULTIMO)}, typed {texts[KVANTUM]} and {texts[ULTIMO]}')


if __name__ == "__main__":
    journey.run("opgoerelse_prioritetsgaeld", body, standin_args=["--picture", "FP:631000-631099"])
