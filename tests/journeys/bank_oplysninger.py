"""The district's bank agreements as DEMO on Østergård (10001), by keyboard: "Bank oplysninger..." under
"Kre&ds" lists the Bank Connect agreement with the bank lines of Østergård and Vestergård (10002) and the ceased
PIN agreement; a stop date typed into Vestergård's line and the line left saves it, which gives Vestergård's
CVR number its one consent to the district's mailbox 3771/4002; a second change saved adds none, and a stop date
cleared stores the open end. "&Opret aftale..." signs the district up for the PIN solution the bank issued for
its CVR number, a wrong code refused in the panel first."""


import journey

TITEL = "Bank oplysninger "
SAMTYKKE = ("SELECT count(*) FROM samtykke WHERE system_nummer = 5002 AND proj_nr = 3771 AND virk_nr = 4002")
STOP = "SELECT mandat_til FROM efaktura_kreds_bankopl WHERE id = 'KBO-0002'"


def vestergaards_row(j):
    cells = j.grid("grdBankOpl").get("cells", [])
    return next((r for r, row in enumerate(cells) if row and row[0].strip() == "10002"), None)


def in_bank_lines(j):
    """The bank lines' grid or the editor of one of its cells has the focus."""
    focus = j.probe("focus") or {}
    return focus.get("name") == "grdBankOpl" or focus.get("class", "").startswith("TGrid")


def stop_date(j, date):
    """Types the stop date into Vestergård's line and leaves the line upwards, which saves it."""
    row = vestergaards_row(j)
    while j.grid("grdBankOpl").get("row") != row:
        j.key("Down" if j.grid("grdBankOpl").get("row", 0) < row else "Up")
    header = j.grid("grdBankOpl")["cells"][0]
    j.tab_to("grdBankOpl", next(c for c, text in enumerate(header) if text.strip() == "Stopdato"))
    if date:
        j.type(date)
    else:
        j.key("ctrl+a", "BackSpace")
    j.key("Return")
    j.key("Up")


def body(j):
    j.step("log-on and Bank oplysninger")
    j.log_on()
    assert j.sql(SAMTYKKE)[0][0] == 0
    j.choose_item("mniBankOplysninger")
    j.wait_window(TITEL, active=True)
    j.wait(lambda: vestergaards_row(j) is not None, "Vestergård's bank line")
    agreements = j.grid("grBcAftale")["cells"]
    assert any("BC-04-0009" in row[0] and row[3].strip() == "Ja" for row in agreements), agreements
    assert any("PIN-04-0011" in row[0] and row[3].strip() == "" for row in agreements), agreements
    j.screenshot("bank_oplysninger", TITEL)

    j.step("the bank lines by keyboard: a stop date saved gives the consent")
    # Ctrl+Tab leaves the agreements, Tab passes their two buttons to the bank lines.
    j.key("ctrl+Tab")
    j.key_until(["Tab"], lambda: in_bank_lines(j), "the bank lines' focus", tries=4)
    stop_date(j, "311230")
    j.wait(lambda: j.sql(STOP)[0][0] == 20301231, "the stop date saved")
    j.wait(lambda: j.sql(SAMTYKKE)[0][0] == 1, "Vestergård's consent")

    j.step("a second save adds no consent")
    stop_date(j, "301130")
    j.wait(lambda: j.sql(STOP)[0][0] == 20301130, "the second stop date saved")
    assert j.sql(SAMTYKKE)[0][0] == 1, j.sql(SAMTYKKE)

    j.step("the stop date cleared: a mandate without an end")
    stop_date(j, "")
    j.wait(lambda: j.sql(STOP)[0][0] == 99991231, "the open end saved")
    j.wait(lambda: j.grid("grdBankOpl")["cells"][vestergaards_row(j)][7] == "", "an empty stop date shown")

    j.step("Tilmeld ny aftale: the PIN solution signed up with the bank's code")
    j.key("alt+o")
    j.wait_window("Tilmeld ny aftale", active=True)
    # The first letter chooses the solution, whose first field then takes the focus.
    j.type("D")
    j.wait(lambda: (j.probe("focus") or {}).get("name") == "edBrugerId", "the PIN solution's user id")
    assert j.control("edCvr").get("text") == "12121212", j.control("edCvr")
    j.type("PIN-04-0015")
    j.key("Tab")
    j.type("1111")
    j.key("alt+o")
    j.wait_text("Aktiveringskoden er forkert.")
    j.screenshot("tilmeld_ny_aftale", "Tilmeld ny aftale")
    assert j.sql("SELECT count(*) FROM efaktura_bcaftale")[0][0] == 2
    j.key("ctrl+a")
    j.type("5823")
    j.key("alt+o")
    j.wait_no_window("Tilmeld ny aftale")
    j.wait(lambda: any("PIN-04-0015" in row[0] for row in j.grid("grBcAftale").get("cells", [])),
           "the new agreement listed")
    assert j.sql("SELECT count(*) FROM efaktura_bcaftale WHERE aftale_nr = 'PIN-04-0015' AND kreds_nr = 4 "
                 "AND betal_losning = 11")[0][0] == 1

    j.step("L&uk")
    j.key("alt+u")
    j.wait_no_window(TITEL)


journey.run("bank_oplysninger", body)
