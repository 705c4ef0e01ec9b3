"""The sweep of the statement's first pictures in "Menu > Opgørelse af regnskab" (financial items, property value,
livestock), of the pictures' states and of "Start opgørelse", as DEMO on Østergård (10001) with the task
"Opgørelse" chosen."""

import _sweep

MENUS = ["Finansielle aktiver og passiver", "Ejendomsværdi", "Husdyrbrug"]

_sweep.run("sweep_opgoerelse_demo", [("Menu", "Opgørelse af regnskab", menu) for menu in MENUS]
           + [("Vis", "Tilstande oversigt"), ("Funktioner", "Start opgørelse")],
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"))
