"""The sweep of the last third of the statement's pictures in "Menu > Opgørelse af regnskab" (up to the closing
previews) as DEMO on Østergård (10001) with the task "Opgørelse" chosen."""

import _sweep

_sweep.run("sweep_opgoerelse_afslut_demo", [("Menu", "Opgørelse af regnskab")], part=(2, 3),
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"))
