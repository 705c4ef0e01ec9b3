"""What the journeys of the cash book of Østergård (10001) share: the cash book opened by keyboard, a new line on the
demo's last day, the statement's deferred question answered, and a bank file fetched into "Konter bankdata"."""


def open_cash_book(j):
    """Log-on and "Kasseregistrering" by keyboard; answers the demo's last day of postings (today)."""
    j.log_on()
    j.key("alt+k")
    j.key("alt+s")
    j.wait_window("Kasseregistrering")
    return j.sql("SELECT max(posterings_dato) FROM eksternpostering WHERE system_nummer = 5001")[0][0]


def new_line_on_last_day(j):
    """Log-on, "Kasseregistrering" and a new posting line; answers the demo's last day of postings as its date is
    typed (ddmmyy)."""
    day = open_cash_book(j)
    j.new_posting_line()
    return f"{day % 100:02d}{day // 100 % 100:02d}{day // 10000 % 100:02d}"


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
