"""The Control review as DEMO on Østergård (10001): "Control (&Y)" opens "Control" on the period after the last
checked day (31 May, so 1 June to 31 December) with "E-faktura ajourført efter:" checked for the consent to
the district's mailbox; a to-date before the from-date is refused with 1100045 and the cursor goes back to the
from-date; corrected, "&Start" opens the review, which "N&æste" takes to "E-faktura og NemFaktura Plus" with the May
invoice and its document, served by the stand-in, in the viewer at the screen's right edge, its frame whole on
the screen;
a line changed to 3110 00 asks both questions of the checked May, is saved on Yes and split 70/30 by the
account link into two lines, the invoice's sum unchanged; "&Parkér" leaves it storing no e-invoice date; "Klar til
link" follows, where the June invoice's first line, marked with document 9101 in its "Bilag" column, is linked by
"Lin&k"; "N&æste" goes on to task selection.
Before the split, letters typed into a line's amount are refused and the amount kept, nothing stored; and the
program killed between a line's save and its questions' answers, then started again, finds the line whole as
it was and shows it so. At the end, the program killed while the account link's split of a stored line is offered
finds the line whole on the linked account after its restart, the invoice's sum unchanged."""

import os
import signal

import time

import journey


def date_text(j, name):
    return (j.control(name) or {}).get("text", "")


def documents_served(j):
    """How many archived documents the stand-in has served."""
    with open(os.path.join(j.dir, "standin.log"), encoding="utf-8", errors="replace") as log:
        return sum(" arkiv.dokument " in line and line.rstrip().endswith(" 200 ok") for line in log)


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


def focus_detail(j, line=0):
    """Clicks the lines' grid on its first line, then goes down to the line (0 the first); its row. The grid has
    no key of its own."""
    x, y, _w, _h = j.control("grDetail")["rect"]
    # A synchronous move to where the pointer already is waits for a motion that never comes.
    j._xdotool("mousemove", str(x + 5), str(y + 5))
    j.click(x + 110, y + 55)
    j.wait(lambda: (j.control("grDetail") or {}).get("focus"), "the lines' grid")
    row = j.grid("grDetail").get("fixedRows", 0) + line
    for _ in range(8):
        if j.grid("grDetail").get("row") == row:
            break
        j.key("Down")
    j.wait(lambda: j.grid("grDetail").get("row") == row, f"line {line} of the lines' grid", deadline=5)
    return row


def detail_row(j, text):
    """The cells of the lines' grid's line that holds the text."""
    return next((row for row in j.grid("grDetail").get("cells", []) if text in row), [])


def to_einvoices(j):
    """From the started review to "E-faktura og NemFaktura Plus" on the May invoice."""
    # The steps before it: "N&æste" in the review, and "&Afstem" in the account deviations' window, which the
    # account step opens beside the review and which ends that step.
    account_window = lambda: any(w["class"] == "TfrmControlAccount" for w in j.windows())

    def next_window():
        try:
            j.wait(lambda: account_window() or "E-faktura og NemFaktura Plus" in j.window_titles(),
                   "the next step's window", deadline=30)
        except journey.JourneyFailure:
            pass

    for _ in range(40):
        if "E-faktura og NemFaktura Plus" in j.window_titles():
            break
        if account_window():
            j.wait(lambda: (c := j.control("btnAfstem")) and c["enabled"], 'the account window\'s "&Afstem"')
            j.key_until(["alt+a"], lambda: not account_window(), "the account window closed by \"&Afstem\"")
            # "&Afstem" goes on to the next step itself: the review has the keyboard while it fetches that
            # step, and a "N&æste" pressed then would skip it.
            next_window()
        elif any(w["active"] and w["class"] == "TfrmKasseregistreringControl" for w in j.windows()):
            # "N&æste" only while the review has the keyboard: pressed as a step's window opens, it would end
            # that step.
            j.key("alt+ae")
            next_window()
        else:
            time.sleep(0.5)
    j.wait(lambda: "E-faktura og NemFaktura Plus" in j.window_titles(), "the e-invoice step")
    j.wait(lambda: any("9001" in cell for row in j.grid("grMaster").get("cells", []) for cell in row),
           "the May invoice (voucher 9001) listed")


def restart_client(j):
    """The killed program started again and logged on."""
    os.remove(j.probe_path)
    j.start_client()
    j.log_on()


def control_to_einvoices(j, yy):
    """From task selection through "Control" on its proposed period to the e-invoice step."""
    j.choose_item("mniControl")
    j.wait_window("Control", active=True)
    j.wait(lambda: date_text(j, "opfriskTilDato") == f"31-12-{yy}", "the period proposed")
    j.key("alt+s")
    j.wait(lambda: (c := j.control("btnNext")) and c["enabled"], 'the review\'s "N&æste"')
    to_einvoices(j)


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
    to_einvoices(j)
    # The invoice's document beside it, at the screen's right edge with its title bar on the screen too.
    viewer = j.wait(lambda: next((w for w in j.windows() if w["class"] == "TfrmChromiumViewer"), None),
                    "the document viewer")
    x, y, width, height = viewer["rect"]
    main = next(w for w in j.windows() if w["class"] == "TfrmMainForm")
    if y < main["rect"][1] or x + width > 1280 or y + height > 800:
        raise journey.JourneyFailure(f"the viewer's frame is not whole on the screen: {viewer['rect']}")
    # The document it shows is one the stand-in served, not an error page.
    j.wait(lambda: documents_served(j) > 0, "the invoice's document served")

    j.step("letters in a line's amount refused, the amount kept")
    first = "SELECT konto, belob_oere FROM eksternpostering WHERE idfelt2 = 70001 AND tekst = 'Foderblanding 1000 kg'"
    stored = j.sql(first)[0]
    row = focus_detail(j)
    header = j.grid("grDetail")["cells"][0]
    amount = next(c for c, text in enumerate(header) if text.strip() == "Beløb")
    shown = j.grid("grDetail")["cells"][row][amount]
    j.tab_to("grDetail", amount)
    j.type("abc")
    # The cell's editor is open on the amount as it was: the letters went nowhere.
    editor = j.wait(lambda: (f := j.probe("focus") or {}).get("class") == "TGridNumEditField" and f,
                    "the amount cell's editor")
    digits = lambda text: "".join(ch for ch in text if ch.isdigit())
    assert not any(ch.isalpha() for ch in editor["text"]) and digits(editor["text"]) == digits(shown), editor
    j.key("Return")
    j.wait(lambda: (j.probe("focus") or {}).get("class") != "TGridNumEditField", "the amount cell left")
    assert j.grid("grDetail")["cells"][row][amount] == shown, (shown, j.grid("grDetail")["cells"][row])
    assert message_box(j) is None, question_text(j)
    assert j.sql(first)[0] == stored, j.sql(first)
    assert j.sql("SELECT count(*) FROM klient_fejl")[0][0] == 0

    j.step("the program killed while a line's save waits for its answers, then started again")
    second = ("SELECT konto, belob_oere, count(*) FROM eksternpostering WHERE idfelt2 = 70001 "
              "AND tekst = 'Mineralfoder 100 kg'")
    lines = "SELECT count(*) FROM eksternpostering WHERE idfelt2 = 70001"
    total = "SELECT sum(belob_oere) FROM eksternpostering WHERE idfelt2 = 70001"
    old_line, count_before, sum_before = j.sql(second)[0], j.sql(lines)[0][0], j.sql(total)[0][0]
    account = next(c for c, text in enumerate(header) if "Kontonr" in text)
    focus_detail(j, line=1)
    j.tab_to("grDetail", account)
    j.type("311000")
    j.key("Return")
    first_question = answer_yes(j)
    # The second question is open: the server has the line, the answers that store it are not sent.
    j.wait(lambda: (t := question_text(j)) and t != first_question, "the second question")
    j._stop("client", signal.SIGKILL)
    after = j.sql(second)[0]
    assert after in (old_line, (311000, old_line[1], 1)), (old_line, after)
    assert j.sql(lines)[0][0] == count_before and j.sql(total)[0][0] == sum_before, j.sql(lines + ", " + total)
    restart_client(j)
    control_to_einvoices(j, yy)
    kept = f"{after[0] // 100} {after[0] % 100:02d}"
    j.wait(lambda: any(kept in cell for cell in detail_row(j, "Mineralfoder 100 kg")),
           f"the line shown on {kept} as stored")
    assert j.sql(second)[0] == after and j.sql(lines)[0][0] == count_before, j.sql(second)

    j.step("a line changed to 3110 00: both questions Yes, split by the account link")
    sum_before = j.sql(total)[0][0]
    focus_detail(j)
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
    j.wait_no_window("Kontokoblinger")
    j.wait_window("E-faktura og NemFaktura Plus", active=True)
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

    j.step("the program killed while the account link's split is offered, then started again")
    # The line is stored on the linked account before the split is offered: it stays whole, not split.
    control_to_einvoices(j, yy)
    old_line, count_before, sum_before = j.sql(second)[0], j.sql(lines)[0][0], j.sql(total)[0][0]
    focus_detail(j, line=next(i for i, row in enumerate(j.grid("grDetail")["cells"][j.grid("grDetail")["fixedRows"]:])
                              if "Mineralfoder 100 kg" in row))
    j.tab_to("grDetail", account)
    j.type("311000")
    j.key("Return")
    j.wait_window("Kontokoblinger", active=True)
    j._stop("client", signal.SIGKILL)
    assert j.sql(second)[0] == (311000, old_line[1], 1), (old_line, j.sql(second))
    assert j.sql(lines)[0][0] == count_before and j.sql(total)[0][0] == sum_before, j.sql(lines + ", " + total)
    restart_client(j)
    control_to_einvoices(j, yy)
    j.wait(lambda: any("3110 00" in cell for cell in detail_row(j, "Mineralfoder 100 kg")),
           "the line shown on 3110 00 as stored")
    assert j.sql(lines)[0][0] == count_before and j.sql(total)[0][0] == sum_before, j.sql(lines + ", " + total)


# The killed program's session keeps Østergård's lock until it has been idle this long; the program started again
# takes it over then.
journey.run("control", body, standin_args=["--lock-takeover-idle", "1"])
