"""A control outcome's acceptance undone with its answer lost, as DEMO on Østergård (10001) with the statement started
and the bank's picture calculated ("Beregn", which runs its controls): in "Kontroller oversigt" (Ctrl+Q) the outcome the list opens on is accepted (F3), then
"Ophæv acc." (Ctrl+F3) asks the server's question, "j" confirms it, and the stand-in carries the undo out and leaves it
unanswered. Once the program has reconnected and read the list again the outcome stays withdrawn: the acceptance is
not sent again, by no key typed before and by no step of the reconnect."""

import os

import journey

TITEL, QUESTION, BOX = "Kontroller oversigt", "Advarsel", "Ingen forbindelse"
ACCEPTED = "SELECT count(*) FROM kontrol_udfald WHERE system_nummer = 5001 AND json_extract(data, '$.kontrolstatus') = 'A'"


def sent(j, operation):
    """The calls of the operation the stand-in has carried out, answered or not, by its request log."""
    with open(os.path.join(j.dir, "standin.log"), encoding="utf-8", errors="replace") as f:
        return f.read().count(f"KontrolFacade.{operation} ")


def body(j):
    j.step(f'log-on, the statement started, the bank\'s picture calculated and "{TITEL}"')
    j.log_on()
    j.start_statement()
    j.choose_item("mniBeregn")
    j.wait(lambda: j.sql("SELECT count(*) FROM kontrol_udfald WHERE system_nummer = 5001")[0][0], "the controls run")
    j.wait_idle()
    j.key_until(["ctrl+q"], lambda: TITEL in j.window_titles(), f'"{TITEL}"')
    j.wait_focus_in("grKontrolUdfald")

    j.step("F3 accepts the outcome the list opens on")
    accepted = j.sql(ACCEPTED)[0][0]
    j.key("F3")
    j.wait(lambda: j.sql(ACCEPTED)[0][0] == accepted + 1, "the outcome accepted")
    j.wait_idle()

    j.step('Ctrl+F3 and "j" to the server\'s question: the undo is carried out and its answer lost')
    j.key("ctrl+F3")
    j.wait_window(QUESTION)
    accepts = sent(j, "accepterKontroludfald")
    j.key("j")
    j.wait_no_window(QUESTION)
    if j.wait_or_settled(lambda: BOX in j.window_titles(), f'"{BOX}"'):
        j.key("Return")
        j.wait_no_window(BOX)
    j.wait(lambda: j.sql(ACCEPTED)[0][0] == accepted, "the acceptance undone on the server")
    j.wait_idle()
    if sent(j, "accepterKontroludfald") != accepts:
        raise journey.JourneyFailure(f"the acceptance was sent {sent(j, 'accepterKontroludfald') - accepts} times "
                                     "after the undo")
    if j.sql(ACCEPTED)[0][0] != accepted:
        raise journey.JourneyFailure("the outcome is accepted again after its undo")
    if TITEL not in j.window_titles():
        raise journey.JourneyFailure(f'"{TITEL}" closed: {j.window_titles()}')


if __name__ == "__main__":
    journey.run("kontroludfald_ophaev_tabt_svar", body,
                standin_args=["--drop-answers", "KontrolFacade.ophaevAcceptAfKontroludfald:1+1"])
