"""The sweep of the crops, the other turnover and depreciation in "Menu > Opgørelse af regnskab" as DEMO on
Østergård (10001) with the task "Opgørelse" chosen."""

import _sweep

MENUS = ["Markbrug/Foder", "Omsætning i øvrigt", "Afskrivning"]

_sweep.run("sweep_opgoerelse_drift_demo", [("Menu", "Opgørelse af regnskab", menu) for menu in MENUS],
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"))
