"""A new account link of Østergård (10001) as DEMO, from "Kontoplan" by Ctrl+R and Ctrl+Y: "Kontonr" of
"Kontokoblinger redigering" starts empty; five digits and Tab keep the field with "Ugyldigt kontonummer" in the panel;
the sixth digit makes the account, a seventh is not taken, and Tab goes on to "Navn". Escape closes the editor with no
link stored."""

import journey
from _kontokobling import OVERSIGT, open_link_overview

EDITOR = "Kontokoblinger redigering"


def account(j):
    return (j.control("edKonto") or {}).get("text")


def panel(j):
    return [row[0] for row in (j.control("listFejl") or {}).get("cells", []) if row]


def body(j):
    j.step('log-on, "Menu" > "Kontoplan", Ctrl+R and Ctrl+Y')
    open_link_overview(j)
    j.key_until(["ctrl+y"], lambda: EDITOR in j.window_titles(), f'"{EDITOR}" to open')
    j.wait_window(EDITOR, active=True)
    j.wait_focus("edKonto")
    if account(j) != "":
        raise journey.JourneyFailure(f'"Kontonr" shows "{account(j)}" before anything is typed')

    j.step('five digits and Tab: the field stays, with the message')
    j.type("10100")
    j.key("Tab")
    j.wait(lambda: "Ugyldigt kontonummer" in panel(j), f'"Ugyldigt kontonummer" in the panel: {panel(j)}')
    j.wait_focus("edKonto")

    j.step("the sixth digit makes the account, a seventh is not taken, Tab goes on")
    j.key("End")
    j.type("09")
    j.wait(lambda: account(j) == "101000", f'"Kontonr" 101000: {account(j)}')
    j.key("Tab")
    j.wait_focus("edkoblingNavn")
    j.wait(lambda: account(j) == "1010 00", f'"Kontonr" shown as 1010 00: {account(j)}')

    j.step("Escape closes the editor, no link stored")
    j.key_until(["Escape"], lambda: EDITOR not in j.window_titles(), f'"{EDITOR}" to close')
    j.wait_window(OVERSIGT, active=True)
    stored = j.sql("SELECT count(*) FROM kobling_niveau WHERE konto_nummer = 101000")[0][0]
    if stored:
        raise journey.JourneyFailure(f"{stored} rows of a link on 1010 00 stored")


journey.run("kontokobling_konto", body)
