"""The annual report (printout 600) as the user gets it on paper: ordered on "Bestilling af udskrift Ejendom",
produced once, viewed, and its first pages printed to a PDF file through "Udskriv..." ("Udskriv til fil", "Sider fra
1 til 3", or to its last page); its result statement on page 3 and its balance read back as text."""

import os
import re
import subprocess

import journey


def current_order(j):
    grid = j.grid("grBestilling")
    cells = grid.get("cells", [])
    return cells[grid["row"]][0].strip() if 0 <= grid.get("row", -1) < len(cells) else None


def focus_name(j):
    return (j.probe("focus") or {}).get("name")


def press(j, key, done, what, tries=3, deadline=10):
    """Presses the key until what it does shows. While a call of the program waits for the server (the ordering
    screen fetches the editions of the order the cursor rests on) its windows take no keys: the user, seeing
    nothing happen, presses again."""
    for _ in range(tries - 1):
        j.key(key)
        try:
            return j.wait(done, what, deadline)
        except journey.JourneyFailure:
            pass
    j.key(key)
    return j.wait(done, what)


def tab_to(j, name, presses=20):
    for _ in range(presses):
        if focus_name(j) == name:
            return
        j.key("Tab")
    j.wait(lambda: focus_name(j) == name, f"the focus in {name}", deadline=5)


def printed_result_page(j):
    """Orders, produces and views 600 A from the main window and prints its pages 1 to 3 to a PDF file; answers the
    text of page 3, the result statement."""
    return printed_pages(j)[2]


def printed_pages(j, last=3):
    """Orders, produces and views 600 A from the main window and prints its pages 1 to last (None: all) to a PDF
    file; answers the text of each page printed."""
    j.step("the ordering screen")
    j.choose_item("mniBestillingEjendom")
    j.wait_window("Bestilling")
    j.wait(lambda: any(len(r) > 1 and r[0].strip() == "600" for r in j.grid("grBestilling").get("cells", [])),
           "order 600 among the open orders")
    press(j, "alt+a", lambda: focus_name(j) == "grBestilling", "the focus in the open orders")

    j.step("600 A ticked and transferred")
    for _ in range(20):
        if current_order(j) == "600":
            break
        j.key("Down")
    j.wait(lambda: current_order(j) == "600", "the cursor on order 600")
    # The editions follow once the cursor rests; 600 has the district's own edition names.
    j.wait(lambda: any("Kredsens udgave A" in r for r in j.grid("grUdgaver").get("cells", [])), "the editions of 600")
    press(j, "alt+u", lambda: "gbUdgaver" in (j.probe("focus") or {}).get("within", []), "the focus in the editions")
    j.wait(lambda: j.grid("grUdgaver")["row"] == 2, "the cursor on edition A")
    press(j, "space", lambda: j.grid("grUdgaver")["cells"][2][0] == "1", "edition A ticked")
    press(j, "ctrl+f", lambda: len(j.grid("grValgteUdskrifter")["cells"]) > 2
          and j.grid("grValgteUdskrifter")["cells"][2][0].strip(), "a printout ready for ordering")
    ready = [r[:3] for r in j.grid("grValgteUdskrifter")["cells"][2:]]
    if ready != [["600", "Årsrapport", "A"]]:
        raise journey.JourneyFailure(f"ready for ordering: {ready}")

    j.step("the order started: the demo produced 600 A before, so it asks first")
    produced = j.sql("SELECT count(*) FROM udskrift_oversigt WHERE udskrift_nr = 600")[0][0]
    press(j, "ctrl+b", lambda: any(w["title"] == "Bekræft" for w in j.windows()), "the question")
    j.wait_text("Vil du danne den igen?")
    j.wait_focus_in("qt_msgbox_buttonbox")
    press(j, "j", lambda: not any(w["title"] == "Bekræft" for w in j.windows()), "the question answered")
    j.wait_window("Udskrifter-oversigt")
    j.wait_text("Bestillingen er igangsat")
    if j.sql("SELECT count(*) FROM udskrift_oversigt WHERE udskrift_nr = 600")[0][0] != produced + 1:
        raise journey.JourneyFailure("the order did not produce printout 600 once")
    grid = j.grid("grOversigt")
    if grid["cells"][grid["row"]][:3] != ["600", "Årsrapport", "A"]:
        raise journey.JourneyFailure(f"the overview's current row is {grid['cells'][grid['row']]}")

    j.step("viewed")
    press(j, "ctrl+u", lambda: not any("Udskrifter-oversigt" in w["title"] for w in j.windows()), "the viewer")
    j.wait_window("Vis udskrift", active=True)
    # The count shows "af 0" until the printout is unpacked.
    pages = int(j.wait(lambda: (c := j.control("lbSideAf")) and re.fullmatch(r"af [1-9]\d*", c["text"])
                       and c["text"][3:], "the viewer's page count"))
    if last is None:
        last = pages
    elif pages <= last:
        raise journey.JourneyFailure(f"the annual report has {pages} pages, the range 1-{last} would not be a part")

    j.step(f'pages 1 to {last} printed to a file through "Udskriv..."')
    pdf = os.path.join(j.dir, "aarsrapport.pdf")
    press(j, "ctrl+p", lambda: any(w["title"] == "Udskriv" and w["active"] for w in j.windows()), "the print dialog")
    j.wait(lambda: (c := j.control("printers")) and c["text"].startswith("Udskriv til fil"),
           'the printer "Udskriv til fil"')
    j.key("alt+v")
    j.wait(lambda: j.control("printRange"), "the print range")
    j.key("alt+f")
    j.wait_focus("filename")
    j.key("ctrl+a")
    j.type(pdf)
    tab_to(j, "printAll")
    j.key("Down")
    j.wait(lambda: j.control("printRange").get("checked"), '"Sider fra" chosen')
    j.key("Tab")
    j.wait_focus("from")
    j.key("ctrl+a")
    j.type("1")
    j.key("Tab")
    j.wait_focus("to")
    j.key("ctrl+a")
    j.type(str(last))
    j.key("alt+u")
    j.wait_no_window("Udskriv")

    text = j.wait(lambda: os.path.exists(pdf) and (out := subprocess.run(["pdftotext", "-layout", pdf, "-"],
                  capture_output=True, text=True)).returncode == 0 and out.stdout, "the PDF file")
    # pdftotext ends every page with a form feed.
    if text.count("\f") != last:
        raise journey.JourneyFailure(f"the file holds {text.count(chr(12))} pages, expected {last}:\n{text}")
    printed = text.split("\f")[:last]
    first, second, third = printed[:3]
    if "Årsrapport" not in first or "Indholdsfortegnelse" not in second or "Resultatopgørelse" not in third:
        raise journey.JourneyFailure(f"the file's pages are not the report's first three:\n{text}")

    return printed


def driftsresultat(page):
    """The year of the report's first column and its "Driftsresultat" in whole kroner, from the result statement."""
    year = int(re.search(r"Note\s+(\d{4})\s+\d{4}", page).group(1))
    shown = re.search(r"Driftsresultat\s+(-?[\d.]+)", page)
    if not shown:
        raise journey.JourneyFailure(f'no "Driftsresultat" on page 3:\n{page}')
    return year, int(shown.group(1).replace(".", ""))
