"""The statement's result as DEMO on Østergård (10001): the "GD" preview's "Årets resultat" is what the postings of
the task's year give with the one sign (the cash book's, income positive; the statement's adjusting and internal
postings, kept debit positive, turned)."""

import journey


def preview_result(j):
    for row in j.grid("tgrPreviewLinier").get("cells", []):
        if len(row) > 2 and row[1].strip() == "Årets resultat" and row[2].strip():
            return int(row[2].replace(".", ""))
    return None


def body(j):
    j.step("log-on and the statement started")
    j.log_on()
    j.start_statement()

    j.step('the "GD" preview')
    j.choose_item("mniGD")
    shown = j.wait(lambda: preview_result(j), '"Årets resultat" in the preview')
    # The preview heads its figures with the task's year.
    year = next(int(row[2]) for row in j.grid("tgrPreviewLinier")["cells"] if len(row) > 2 and row[2].strip().isdigit()
                and len(row[2].strip()) == 4)
    expected = round(j.result_sql(year) / 100)
    if shown != expected:
        raise journey.JourneyFailure(f'"Årets resultat" shows {shown}, the postings of {year} give {expected}')


journey.run("resultat", body)
