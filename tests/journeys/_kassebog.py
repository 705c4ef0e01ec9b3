"""What the journeys of the cash book of Østergård (10001) share: the cash book opened by keyboard, the
statement's deferred question answered, and a bank file fetched into "Konter bankdata"."""


def open_cash_book(j):
    """Log-on and "Kasseregistrering" by keyboard; answers the demo's last day of postings (today)."""
    j.log_on()
    j.key("alt+k")
    j.key("alt+s")
    j.wait_window("Kasseregistrering")
    return j.sql("SELECT max(posterings_dato) FROM eksternpostering WHERE system_nummer = 5001")[0][0]


def answer_refresh(j):
    """The screen's deferred question whether to refresh the statement the new data touch: No."""
    if any("Advarsel" in t for t in j.window_titles()) and any(
            "Vil du opfriske" in c.get("text", "") for c in j.texts()):
        j.key("n")
        return True
    return False


def fetch_bank_file(j, path, text):
    """"Konter bankdata", Ctrl+H and the file typed into "Hent bankfil": its lines shown, text among them."""
    j.choose_item("mniKonterBankdata")
    j.wait_window("Konter bankdata")
    j.key("ctrl+h")
    j.wait_window("Hent bankfil")
    j.wait_focus("fileNameEdit")
    j.type(path)
    j.key("Return")
    j.wait_no_window("Hent bankfil")
    j.wait_text(text, "frmKonterBankdata")
    j.wait_focus_in("frmKonterBankdata")
