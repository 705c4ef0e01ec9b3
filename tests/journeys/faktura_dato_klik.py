"""Invoice entry of Østergård (10001) as DEMO: Ctrl+A starts a form for Søndergård (2); its "Faktura dato" changed
and left by a click into the first line's "Varebetegnelse" stores the form with the date (SQL), and the clicked cell
keeps the focus: the text typed next goes into that line, which is stored with it (SQL)."""

import datetime

import journey

VAREBETEGNELSE = 1
NYESTE = "SELECT id, json_extract(vaerdi, '$.fakturaDato') FROM faktura_blanket WHERE system_nummer = 5001 " \
         "ORDER BY noegle DESC LIMIT 1"


def focus(j):
    return j.probe("focus") or {}


def body(j):
    j.step("log-on and Fakturaindtastning")
    j.log_on()
    j.choose_item("mniFaktura")
    j.wait_window("Fakturaindtastning", active=True)
    j.wait_idle()

    j.step("Ctrl+A and Søndergård")
    j.key_until(["ctrl+a"], lambda: focus(j).get("name") == "edKundenr", "a new form")
    j.type("2")
    j.key("Tab")
    j.wait(lambda: (j.control("ednavn") or {}).get("text") == "Søndergård", "Søndergård's name")
    blanket = j.wait(lambda: j.sql(NYESTE)[0][0], "the form stored")
    j.wait_idle()

    j.step("a changed invoice date left by a click into line 1")
    # No key leaves the date for a cell of the lines but the grid's first: the user clicks.
    dx, dy, dw, dh = j.control("odFakturaDato")["rect"]
    j.click(dx + dw // 2, dy + dh // 2)
    j.wait(lambda: focus(j).get("name") == "odFakturaDato", "the focus in the invoice date")
    dato = datetime.date.today() - datetime.timedelta(days=3)
    j.key("Home")
    j.type(dato.strftime("%d%m%Y"))
    x, y, w, h = j.grid("grBlanketLinier")["rect"]
    # Under the one-row heading, in the second column (after the item number's 90 pixels).
    j.click(x + 200, y + 30)
    j.wait(lambda: j.sql(NYESTE)[0] == (blanket, int(dato.strftime("%Y%m%d"))), "the form stored with the new date")
    j.wait_idle()
    f = focus(j)
    g = j.grid("grBlanketLinier")
    if not f.get("class", "").startswith("TGrid") or g.get("col") != VAREBETEGNELSE or g.get("row") != 1:
        raise journey.JourneyFailure(f"after the click the focus is in {f.get('class')} {f.get('name')}, the lines' "
                                     f"cursor in column {g.get('col')}, row {g.get('row')}")

    j.step("the text typed goes into the clicked cell")
    j.type("Kørsel")
    j.key("Down")
    j.wait(lambda: j.sql("SELECT json_extract(vaerdi, '$.vareBetegnelse') FROM faktura_linie WHERE blanket = ?",
                         blanket) == [("Kørsel",)], "the line stored with the typed text")


journey.run("faktura_dato_klik", body)
