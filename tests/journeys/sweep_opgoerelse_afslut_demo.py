"""The sweep of the end of "Menu > Opgørelse af regnskab" (the income disposition, VAT and the closing previews)
as DEMO on Østergård (10001) with the task "Opgørelse" chosen."""

import _sweep

MENUS = ["Disponering, skat og egenkapital", "Moms", "Afslut opgørelse"]

_sweep.run("sweep_opgoerelse_afslut_demo", [("Menu", "Opgørelse af regnskab", menu) for menu in MENUS],
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"))
