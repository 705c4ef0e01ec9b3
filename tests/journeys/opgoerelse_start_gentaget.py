"""The statement started twenty times over as DEMO on Østergård (10001), by keyboard: "Opgørelse" (Alt+Ø), "Start
opgørelse", "Bekræft" answered "n" (no control data of the tax authority to fetch), the first picture, and back to
"Opgavevalg", each box answered as soon as it takes keys. Every start opens the first picture with its lines, the
statement's task stays the one chosen, no question is left open and no client error reaches the stand-in. The time
of the twenty rounds is printed: the key hold of the boxes is to cost a user no more than a tenth of it."""

import time

import journey

ROUNDS = 20
INDLAAN = "Indlån og andre tilgodehavender"


def body(j):
    j.step("log-on")
    j.log_on()
    task = j.sql("SELECT count(*) FROM opgavevalg WHERE system_nummer = 5001")[0][0]
    start = time.monotonic()
    for round_no in range(1, ROUNDS + 1):
        j.step(f"round {round_no}: the statement started and back")
        j.start_statement()
        j.wait(lambda: len((j.control("grPrimaerKonti") or {}).get("cells", [])) > 2, "the first picture's lines")
        j.choose_item("mniOpgavevalg")
        j.answer_refresh_question()
        j.wait_window("Opgavevalg")
        j.wait(lambda: INDLAAN not in j.window_titles(), "the picture closed")
    elapsed = time.monotonic() - start
    print(f"{ROUNDS} rounds of the statement's start: {elapsed:.1f} s", flush=True)

    j.step("the stand-in's task and errors")
    if j.sql("SELECT count(*) FROM opgavevalg WHERE system_nummer = 5001")[0][0] != task:
        raise journey.JourneyFailure("the rounds changed the property's task choices")
    if any(w["title"] in ("Bekræft", "Opfrisk berørt") for w in j.windows()):
        raise journey.JourneyFailure(f"a question is left open: {j.window_titles()}")
    if j.client_errors():
        raise journey.JourneyFailure(f"client errors reported: {j.client_errors()}")


if __name__ == "__main__":
    journey.run("opgoerelse_start_gentaget", body)
