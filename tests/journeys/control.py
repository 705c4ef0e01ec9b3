"""The Control review as DEMO on Østergård (10001): "Control (&Y)" opens "Control" on the period after the last
checked day (31 May, so 1 June to 31 December) with "E-faktura ajourført efter:" checked for the consent to
the district's mailbox; a to-date before the from-date is refused with 1100045 and the cursor goes back to the
from-date; corrected, "&Start" opens the review, which "N&æste" takes to "E-faktura og NemFaktura Plus" with the May invoice;
a line changed to 3110 00 asks both questions of the checked May, is saved on Yes and split 70/30 by the
account link into two lines, the invoice's sum unchanged; "&Parkér" leaves it storing no e-invoice date; "Klar til
link" follows, where the June invoice's first line, marked with document 9101 in its "Bilag" column, is linked by
"Lin&k"; "N&æste" goes on to task selection."""

import journey


def date_text(j, name):
    return (j.control(name) or {}).get("text", "")


def panel_shows(j, text):
    """Whether a line of the dialog's error panel holds the text."""
    cells = (j.control("listFejl") or {}).get("cells", [])
    return any(text in cell for row in cells for cell in row)


def message_box(j):
    """The open message box window, or None."""
    return next((w for w in j.windows() if w.get("class") == "QMessageBox"), None)


def question_text(j):
    """The text of the open message box's question; None without one."""
    box = message_box(j)
    if not box:
        return None
    return " ".join(c.get("text", "") for c in j.texts(box["name"]) if c.get("class") == "QLabel")


def answer_yes(j, previous=None):
    """Waits for a question other than the previous one, answers it Yes by its button's key; its text."""
    text = j.wait(lambda: (t := question_text(j)) and t != previous and t, "a question")
    box = message_box(j)
    buttons = [c for c in j.texts(box["name"]) if c.get("class") == "QPushButton"]
    yes = next(c["text"] for c in buttons if c["text"].replace("&", "") in ("Ja", "Yes"))
    j.key("alt+" + yes[yes.index("&") + 1].lower())
    j.wait(lambda: question_text(j) != text, "the question answered")
    return text


def body(j):
    aar = int(j.sql("SELECT max(til_dato) / 10000 FROM kasse_periodetilstand WHERE system_nummer = 5001 "
                    "AND tilstand = 'T'")[0][0])
    yy = f"{aar % 100:02d}"

    j.step("log-on and Control")
    j.log_on()
    j.choose_item("mniControl")
    j.wait_window("Control", active=True)
    j.wait(lambda: date_text(j, "opfriskFraDato") == f"01-06-{yy}", "the period from 1 June")
    assert date_text(j, "opfriskTilDato") == f"31-12-{yy}", date_text(j, "opfriskTilDato")
    assert date_text(j, "deKasseregTjekketTil") == f"31-05-{yy}", date_text(j, "deKasseregTjekketTil")
    consents = (j.control("lbSamtykkerModtager") or {}).get("cells", [])
    assert ["Demo Landboforening, postkasse 4001"] in consents, consents
    assert (j.control("eFakturaChk") or {}).get("checked"), "the e-invoice box is checked"
    j.wait_focus("opfriskFraDato")

    j.step("a to-date before the from-date")
    j.key("Tab")
    j.wait_focus("opfriskTilDato")
    j.type(f"3105{yy}")
    j.key("alt+s")
    j.wait(lambda: panel_shows(j, "Til-datoen ligger før fra-datoen."), "1100045 in the error panel")
    j.wait_focus("opfriskFraDato")
    assert j.sql("SELECT count(*) FROM klient_fejl")[0][0] == 0

    j.step("corrected and started")
    j.key("Tab")
    j.wait_focus("opfriskTilDato")
    j.type(f"3112{yy}")
    j.key("alt+s")
    j.wait(lambda: (c := j.control("btnNext")) and c["enabled"], 'the review\'s "N&æste"')

    j.step("on to the e-invoices")
    ajour = "SELECT vaerdi FROM ejendom_konfiguration WHERE system_nummer = 5001 AND noegle = 'EFAKTURAAJOURDATO'"
    before = j.sql(ajour)[0][0]
    # The steps before it: "N&æste" in the review, and "&Afstem" in the account deviations' window, which the
    # account step opens beside the review and which ends that step.
    account_window = lambda: any(w["class"] == "TfrmControlAccount" for w in j.windows())
    for _ in range(8):
        if "E-faktura og NemFaktura Plus" in j.window_titles():
            break
        if account_window():
            j.wait(lambda: (c := j.control("btnAfstem")) and c["enabled"], 'the account window\'s "&Afstem"')
            j.key_until(["alt+a"], lambda: not account_window(), "the account window closed by \"&Afstem\"")
        else:
            j.key("alt+ae")
            try:
                j.wait(lambda: account_window() or "E-faktura og NemFaktura Plus" in j.window_titles(),
                       "the next step's window", deadline=10)
            except journey.JourneyFailure:
                pass
    j.wait(lambda: "E-faktura og NemFaktura Plus" in j.window_titles(), "the e-invoice step")
    j.wait(lambda: any("9001" in cell for row in j.grid("grMaster").get("cells", []) for cell in row),
           "the May invoice (voucher 9001) listed")

    j.step("a line changed to 3110 00: both questions Yes, split by the account link")
    lines = "SELECT count(*) FROM eksternpostering WHERE idfelt2 = 70001"
    total = "SELECT sum(belob_oere) FROM eksternpostering WHERE idfelt2 = 70001"
    sum_before = j.sql(total)[0][0]
    # The lines' grid has no key of its own: the user clicks its first line.
    x, y, _w, _h = j.control("grDetail")["rect"]
    j.click(x + 110, y + 55)
    j.wait(lambda: (j.control("grDetail") or {}).get("focus"), "the lines' grid")
    header = j.grid("grDetail")["cells"][0]
    j.tab_to("grDetail", next(c for c, text in enumerate(header) if "Kontonr" in text))
    j.type("311000")
    j.key("Return")
    answer_yes(j, answer_yes(j))
    j.wait_window("Kontokoblinger", active=True)
    j.key("alt+e")
    j.wait(lambda: j.sql(lines + " AND posteringsundertype = 'KB'")[0][0] == 2, "the two coupled lines stored")
    assert j.sql(lines)[0][0] == 5, j.sql(lines)
    assert j.sql(total)[0][0] == sum_before, "the invoice's sum is unchanged"
    assert j.sql("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato = ?",
                 aar * 10000 + 501)[0][0] == 0, "May's states lifted by the answers"

    j.step("parked, on to the lines ready to link")
    j.key("alt+p")
    j.wait_no_window("E-faktura og NemFaktura Plus")
    assert j.sql(ajour)[0][0] == before, "parking stores no e-invoice date"
    j.wait_window("Klar til link", active=True)
    j.wait(lambda: any(row[1:2] == ["9101"] for row in j.grid("grMaster").get("cells", [])), "document 9101 listed")
    for _ in range(20):
        if (j.probe("focus") or {}).get("name") == "grMaster":
            break
        j.key("Tab")
    j.wait_focus("grMaster", deadline=5)
    target = next(i for i, row in enumerate(j.grid("grMaster")["cells"]) if row[1:2] == ["9101"])
    for _ in range(60):
        if j.grid("grMaster").get("row") == target:
            break
        j.key("Down")
    j.wait(lambda: j.grid("grMaster").get("row") == target, "the cursor on document 9101")

    j.step("the first June line marked with 9101 and linked")
    linked = ("SELECT count(*) FROM eksternpostering WHERE idfelt2 = 70002 AND tekst = 'Gødning NS 27' "
              "AND bilag = 9101 AND url_oprindelse = 'B' AND url <> ''")
    assert j.sql(linked)[0][0] == 0
    x, y, _w, _h = j.control("grDetail")["rect"]
    header = j.grid("grDetail")["cells"][0]
    bilag = next(c for c, text in enumerate(header) if text.strip() == "Bilag")
    # The click opens the cell of the first line's "Bilag" column.
    j.click(x + 110, y + 55)
    j.wait(lambda: (j.probe("focus") or {}).get("class") == "TGridNumEditField"
           and j.grid("grDetail").get("col") == bilag, "the first line's \"Bilag\" cell")
    j.key("ctrl+a")
    j.type("9101")
    j.key("Return")
    j.key("alt+k")
    j.wait(lambda: j.sql(linked)[0][0] == 1, "the line linked to document 9101")
    other = "SELECT bilag, url FROM eksternpostering WHERE idfelt2 = 70002 AND tekst = 'Planteværn'"
    assert j.sql(other)[0] == (9002, ""), j.sql(other)

    j.step("stepped through to task selection")
    j.key_until(["alt+ae"], lambda: "Opgavevalg" in j.window_titles(), "task selection after the last step",
                tries=8, each=10)


journey.run("control", body)
