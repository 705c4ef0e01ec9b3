"""The sweep of the statement's first pictures in "Menu > Opgørelse af regnskab" (financial items, property value,
livestock) as DEMO on Østergård (10001) with the task "Opgørelse" chosen."""

import _sweep

MENUS = ["Finansielle aktiver og passiver", "Ejendomsværdi", "Husdyrbrug"]

_sweep.run("sweep_opgoerelse_demo", [("Menu", "Opgørelse af regnskab", menu) for menu in MENUS],
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"))
