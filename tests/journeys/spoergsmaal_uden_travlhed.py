"""A question that stands untouched keeps no processor busy, as DEMO on Østergård (10001) in the statement: the first
picture itself, its "Slet alt" question, and after "Næste" six times the VAT picture's question whether to calculate
it again ("Momsbilledet er berørt af ændringer siden den sidste beregning. Vil du beregne det igen?"); while each
stands, the idle passes between two looks a second apart stay at a handful. Answered yes, the warning it asks next
and the energy choices of its locked quarter stand as quietly, and so does the picture once they are cancelled, no
return shown."""

import journey

INDLAAN = "Indlån og andre tilgodehavender"
BEROERT = "Momsbilledet er berørt af ændringer siden den sidste beregning"


def body(j):
    j.step("log-on and the statement's first picture")
    j.log_on()
    j.start_statement()
    j.wait(lambda: j.control("grPrimaerKonti"), "the picture's lines")
    j.wait_idle()
    j.assert_quiet(f'the picture "{INDLAAN}"')

    j.step('"Slet alt" asks first')
    j.choose_item("mniSletAlt")
    j.wait_window("Bekræft", active=True)
    j.assert_quiet('the question of "Slet alt"')
    j.key("n")
    j.wait_no_window("Bekræft")

    j.step('"Næste" six times, to the VAT picture\'s question')
    for _ in range(6):
        titles = j.window_titles()
        j.key_until(["alt+ae"], lambda: j.window_titles() != titles, '"Næste" to the next picture')
    j.wait_window("Bekræft", active=True)
    j.wait_text(BEROERT)
    if "Moms" not in j.window_titles():
        raise journey.JourneyFailure(f"the question stands over {j.window_titles()}, not the VAT picture")
    j.assert_quiet("the VAT picture's question")

    j.step("the question answered yes: the warnings asked, one at a time")
    j.key("j")
    j.wait_text("Momsbeløbet afviger fra momskoden")
    j.assert_quiet("the VAT picture's warning")
    j.key("j")

    j.step("the energy choices of the locked quarter, cancelled: the picture stands without a return")
    j.wait(lambda: j.control("grMomsEnergiBeregn"), "the energy choices")
    j.assert_quiet("the energy choices")
    j.key("Escape")
    j.wait(lambda: not j.control("grMomsEnergiBeregn"), "the energy choices to close")
    j.wait_idle()
    j.assert_quiet("the VAT picture without a return")

if __name__ == "__main__":
    journey.run("spoergsmaal_uden_travlhed", body)
