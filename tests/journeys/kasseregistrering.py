"""The cash book of Østergård (10001) as DEMO: three postings typed line by line, each stored once, and the
bank's sum moved by their amounts."""

import journey
from _kassebog import new_line_on_last_day

BILAG, BE, KONTONR, BELOEB = 3, 5, 6, 11
POSTERINGER = [("2001", "301000", "-1250,00"), ("2002", "401000", "-3400,50"), ("2003", "121000", "5000,00")]


def bank_sum(j):
    for row in j.grid("grSummer").get("cells", [])[1:]:
        if len(row) > 3 and row[1].strip() == "6010 00":
            return round(float(row[3].replace(".", "").replace(",", ".")), 2)
    return None


def stored(j, bilag):
    return j.sql("SELECT konto, belob_oere FROM eksternpostering WHERE system_nummer = 5001 AND bilag = ?",
                 int(bilag))


def body(j):
    j.step("log-on and the cash book")
    dato = new_line_on_last_day(j)
    before = j.wait(lambda: bank_sum(j), "the bank's sum")
    for bilag, konto, beloeb in POSTERINGER:
        j.step(f"voucher {bilag} typed")
        j.wait(j.at_new_posting_line, "a new line")
        j.type(dato)
        j.tab_to("grPosteringer", BILAG)
        j.type(bilag)
        j.tab_to("grPosteringer", BE)
        j.type("1")
        j.tab_to("grPosteringer", KONTONR)
        j.type(konto)
        j.tab_to("grPosteringer", BELOEB)
        j.type(beloeb)
        # Enter after the amount leaves the line, which queues it for saving, and opens the next.
        j.key("Return")

    j.step("each stored once")
    for bilag, konto, beloeb in POSTERINGER:
        oere = round(float(beloeb.replace(",", ".")) * 100)
        j.wait(lambda: stored(j, bilag) == [(int(konto), oere)], f"voucher {bilag} stored once as {konto} {oere}: "
               f"{stored(j, bilag)}")
    total = sum(float(b.replace(",", ".")) for _, _, b in POSTERINGER)
    j.step("the bank's sum moved by the three")
    j.wait(lambda: bank_sum(j) == round(before + total, 2), f"the bank's sum {before} + {total}")


journey.run("kasseregistrering", body)
