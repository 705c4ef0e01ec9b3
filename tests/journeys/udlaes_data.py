"""The data export as DEMO on Østergård (10001), by keyboard: "&Udlæs data" opens "Udlæs data" on the template
"Kasse og status" that the property's export record names, with its filter "Standard"; "Udlæs til &PC" asks for
a folder, and the folder typed into the folder browser receives the cash-book extract, the run's only one with
lines: the stand-in's postings of the template's types and accounts, in the code page with CR LF, reported in the
panel. "Udlæs &debet/kredit" writes the cash book's debit/credit file into a folder of its own the same way."""

import os

import journey

TITEL = "Udlæs data"


def body(j):
    j.step("log-on")
    j.log_on()

    j.step("Udlæs data")
    j.choose_item("mniUdlaesData")
    j.wait_window(TITEL, active=True)
    j.wait(lambda: (j.control("edUdlaesskabelon") or {}).get("text") == "Kasse og status", "the template shown")
    j.wait(lambda: (j.control("edEksportfilternavn") or {}).get("text") == "Standard", "its filter shown")

    j.step("Udlæs til PC into a folder")
    mappe = os.path.join(j.dir, "udtraek")
    os.makedirs(mappe)
    j.choose_item("mniUdlaesPC")
    j.wait_window("Vælg mappen hvor udtræk skal gemmes", active=True)
    # The folder browser's name field has the focus.
    j.key("ctrl+a")
    j.type(mappe)
    j.key("Return")
    j.wait_no_window("Vælg mappen hvor udtræk skal gemmes")
    filer = j.wait(lambda: os.listdir(mappe), "the written files")

    j.step("the files")
    if len(filer) != 1 or not filer[0].startswith("4-10001-kasse-"):
        raise journey.JourneyFailure(f"the folder holds {filer}, not the one cash-book extract")
    with open(os.path.join(mappe, filer[0]), "rb") as f:
        indhold = f.read()
    if not indhold.endswith(b"\r\n") or b"\n" in indhold.replace(b"\r\n", b""):
        raise journey.JourneyFailure("the lines are not ended by CR LF")
    linier = indhold.decode("cp1252").split("\r\n")[:-1]
    # The template's types (all but the internal ones) of the template's accounts in the file's period.
    fra, til = filer[0].split("-")[3:5]
    def dato(ddmmaa):
        return int("20" + ddmmaa[4:6] + ddmmaa[2:4] + ddmmaa[0:2])
    antal = j.sql("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND posterings_type <> 'I' "
                  "AND konto BETWEEN 100000 AND 899999 AND posterings_dato BETWEEN ? AND ?", dato(fra), dato(til))[0][0]
    if len(linier) != antal or antal == 0:
        raise journey.JourneyFailure(f"{len(linier)} lines written, the stand-in has {antal} postings")
    if any(len(linie.split(";")) != 4 for linie in linier):
        raise journey.JourneyFailure("a line is not date;account;text;amount")
    j.wait_text("Filen " + os.path.join(mappe, filer[0]) + " er gemt.")

    j.step("Udlæs debet/kredit to PC into another folder")
    debetkredit = os.path.join(j.dir, "debetkredit")
    os.makedirs(debetkredit)
    j.choose_item("mniDebetKredit")
    j.wait_window("Udlæs debet/kredit data", active=True)
    j.key_until(["alt+f"], lambda: j.probe("popup"), "its Funktioner menu")
    j.key("p")
    j.wait_window("Vælg mappen hvor udtræk skal gemmes", active=True)
    j.key("ctrl+a")
    j.type(debetkredit)
    j.key("Return")
    filer = j.wait(lambda: os.listdir(debetkredit), "the debit/credit file")
    if len(filer) != 1 or not filer[0].startswith("4-10001-kasse-"):
        raise journey.JourneyFailure(f"the folder holds {filer}, not the cash book's debit/credit file")
    j.wait_text("Filen " + os.path.join(debetkredit, filer[0]) + " er gemt.")
    j.key("alt+l")
    j.wait_no_window("Udlæs debet/kredit data")


journey.run("udlaes_data", body)
