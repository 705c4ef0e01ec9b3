"""The sweep of the first third of the statement's pictures in "Menu > Opgørelse af regnskab", of the pictures'
states and of "Start opgørelse", as DEMO on Østergård (10001) with the task "Opgørelse" chosen."""

import _sweep

_sweep.run("sweep_opgoerelse_demo", [("Menu", "Opgørelse af regnskab")], part=(0, 3),
           also=[("Vis", "Tilstande oversigt"), ("Funktioner", "Start opgørelse")],
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"))
