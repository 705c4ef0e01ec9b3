"""The sweep of the second third of the statement's pictures in "Menu > Opgørelse af regnskab" as DEMO on
Østergård (10001) with the task "Opgørelse" chosen."""

import _sweep

_sweep.run("sweep_opgoerelse_drift_demo", [("Menu", "Opgørelse af regnskab")], part=(1, 3),
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"))
