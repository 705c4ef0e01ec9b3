"""A fast typist at "Slut postering", as DEMO on Østergård (10001) with the statement started: in "Afskrivninger
oversigt drift" the "Levetid" of 6410 01 typed 3 more with Enter, and at once, blind, three keys and Enter, at 40 and
at 80 ms a key. The Enter opens "Slut postering" while the keys come: it takes none of them, each that reaches the
program beeps (one typed at the picture below before the window manager gives the dialog the focus goes nowhere), and
nothing is posted on 6411 01 or 6449 01; the user, having seen it, posts the change with Enter against the account it
proposes, and exactly that pair is stored."""

import journey
from opgoerelse_tal import figure, line_figure, to_cell

AFSKRIVNINGER, LEVETID, KONTO = "Afskrivninger oversigt drift", "Levetid", "6410 01"
# The keys typed on after the Enter, and the speed of the whole run.
RUNS = [(["x", "y", "z"], 40), (["1", "2", "3"], 80)]
KEYSYMS = {",": "comma"}
PAIR = "FROM postering WHERE system_nummer = 5001 AND posterings_type = 'E' AND konto IN (641101, 644901)"


def typed_blind(j, keys, ms, postings, dropped):
    """Types the keys in one run, ms a key, at the cell the cursor stands in, its text marked; the key ending the
    first figure opens "Slut postering" while the others come. Checks that it is then the one window over the picture,
    that none of the postings (a FROM clause) were stored and that the keys dropped beeped: each one typed once the
    window manager had given the dialog the focus, and no more than the keys dropped (one typed between the dialog's
    showing and its focus goes to the picture below, where Qt drops it without a beep)."""
    rows = j.sql(f"SELECT count(*) {postings}")[0][0]
    beeps = j.beeps()
    focused = j.key_run_watched(keys, ms, lambda: any(w["title"] == "Slut postering" and w["active"]
                                                      for w in j.windows()))
    # The keys have all come once the program has taken them in and gone idle.
    j.wait_or_settled(lambda: "Slut postering" in j.window_titles(), '"Slut postering"')
    j.wait_idle()
    if j.sql(f"SELECT count(*) {postings}")[0][0] != rows:
        raise journey.JourneyFailure(f"the keys typed before the user saw \"Slut postering\" posted: "
                                     f"{j.sql(f'SELECT konto, belob_oere {postings} ORDER BY id')[rows:]}")
    modal = [w["title"] for w in j.windows() if w["modal"]]
    if modal != ["Slut postering"]:
        raise journey.JourneyFailure(f"the keys typed blind left {modal} open: {j.texts()}")
    if not focused <= j.beeps() - beeps <= dropped:
        raise journey.JourneyFailure(f"{j.beeps() - beeps} beeps for the {dropped} keys dropped, {focused} of them "
                                     "typed once the dialog had the focus")
    print(f"{j.beeps() - beeps} beeps for the {dropped} keys dropped, {focused} of them typed once the dialog had the "
          "focus", flush=True)
    j.wait_focus("kneModKonto")
    return rows


def body(j):
    j.step("log-on, the statement started and its depreciation overview")
    j.log_on()
    j.start_statement()
    j.choose_item("mniAOD")
    j.wait_window(AFSKRIVNINGER)

    for keys, ms in RUNS:
        before = line_figure(j, KONTO, LEVETID)
        typed = round(before + 3)

        j.step(f'"{LEVETID}" {typed},00 Enter and at once {" ".join(keys)} Enter, blind, {ms} ms a key')
        to_cell(j, KONTO, LEVETID)
        pair = typed_blind(j, [KEYSYMS.get(c, c) for c in f"{typed},00"] + ["Return", *keys, "Return"], ms, PAIR,
                           len(keys) + 1)
        beeps = j.beeps()

        j.step('"Slut postering" seen: Enter posts the change against the account it proposes')
        j.key("Return")
        j.wait_no_window("Slut postering")
        j.wait(lambda: figure(j, KONTO, LEVETID) == typed, f'"{LEVETID}" of {KONTO} at {typed}')
        stored = j.sql(f"SELECT konto, belob_oere {PAIR} ORDER BY id")[pair:]
        if sorted(stored) != [(641101, 300), (644901, -300)]:
            raise journey.JourneyFailure(f"posted {stored} for a lifetime 3 longer")
        if j.beeps() != beeps:
            raise journey.JourneyFailure("the user's Enter at the dialog seen beeped")


if __name__ == "__main__":
    journey.run("opgoerelse_levetid_hastig", body)
