"""The annual report (printout 600) as DEMO on Østergård (10001): ordered on "Bestilling af udskrift Ejendom",
produced once, viewed, and its pages 1 to 3 printed to a PDF file through "Udskriv..." ("Udskriv til fil",
"Sider fra 1 til 3"); the file holds those three pages, and their "Driftsresultat" is what the postings of the
year give with the one sign (the cash book's, income positive; the statement's adjusting and internal postings,
kept debit positive, turned)."""

import journey
from _aarsrapport import driftsresultat, printed_result_page


def body(j):
    j.step("log-on")
    j.log_on()
    third = printed_result_page(j)

    j.step('"Driftsresultat" against the postings')
    year, shown = driftsresultat(third)
    expected = round(j.result_sql(year) / 100)
    if shown != expected:
        raise journey.JourneyFailure(f'"Driftsresultat" shows {shown}, the postings of {year} give {expected}')


journey.run("udskrift600", body)
