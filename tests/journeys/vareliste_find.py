"""The item list's Find stores the item being typed, as DEMO on Østergård (10001), by keyboard: "Fakturaindtastning",
a new form for Søndergård, Funktioner > "Vareliste..."; item 10 "Hvede" gets "Rhvede" typed in "Varebetegnelse" and,
the cell not left, F5 ("Find") reads the list again: the stand-in holds "Rhvede" and the list shows it."""

import journey
from _fakturering import tab_into_item_list

NAVN = "SELECT json_extract(vaerdi, '$.navn') FROM faktura_vare WHERE system_nummer = 5001 AND vare_nr = '10'"


def item_row(j):
    cells = j.grid("grVareListe").get("cells", [])
    return next((r for r, row in enumerate(cells) if len(row) > 2 and row[2].strip() == "10"), None)


def column(j, title):
    g = j.grid("grVareListe")
    for c in range(g.get("colCount", 0)):
        if any(title in row[c] for row in g["cells"][:g["fixedRows"]]):
            return c
    raise journey.JourneyFailure(f'no column "{title}" in {g["cells"][:g["fixedRows"]]}')


def body(j):
    j.step("log-on, Fakturaindtastning and a form for Søndergård")
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.key_until(["ctrl+a"], lambda: (j.probe("focus") or {}).get("name") == "edKundenr", "a new form")
    j.type("2")
    j.key("Tab")
    j.wait(lambda: (j.control("ednavn") or {}).get("text") == "Søndergård", "Søndergård's name")

    j.step('Funktioner > "Vareliste..."')
    j.choose_item("mniVareliste")
    j.wait_window("Vareliste", active=True)
    j.wait(lambda: item_row(j) is not None, 'item 10 "Hvede" listed')

    tab_into_item_list(j)

    j.step('"Rhvede" typed in "Varebetegnelse", then F5')
    navn = column(j, "Varebetegnelse")
    j.go_to_row("grVareListe", item_row(j))
    j.tab_to("grVareListe", navn)
    j.type("Rhvede")
    j.key("F5")
    j.wait(lambda: j.sql(NAVN) == [("Rhvede",)], f'"Rhvede" stored: {j.sql(NAVN)}')
    j.wait(lambda: (r := item_row(j)) is not None and j.grid("grVareListe")["cells"][r][navn].strip() == "Rhvede",
           'the list read again shows "Rhvede"')


journey.run("vareliste_find", body)
