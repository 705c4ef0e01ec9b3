"""The fast typist of opgoerelse_levetid_hastig with the server slow, every call of the line's save and the picture's
reload answered in 300 ms: the lifetime typed, Enter, and at once, blind, three keys and Enter, at 40 and at 80 ms a
key, all while the line is saved. The Enter typed during the save, which the grid keeps for after it, goes when the
save opens "Slut postering": it beeps as each of the other keys does, and nothing is posted before the user, having
seen the dialog, posts the change with Enter."""

import journey
from opgoerelse_levetid_hastig import body

SLOW = ["PosteringerFacade.autoGenererStatuspostering", "PosteringerFacade.autoGenererEfterpostering",
        "OpgoerelseBillederFacade.beregnOpgoerelse", "OpgoerelseBillederFacade.DoBundledCalls"]

if __name__ == "__main__":
    journey.run("opgoerelse_levetid_langsom", body, standin_args=[a for op in SLOW for a in ("--slow-answers", f"{op}:300")])
