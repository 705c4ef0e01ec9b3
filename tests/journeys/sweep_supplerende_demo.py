"""The sweep of the distributions in "Menu > Supplerende opgørelse" (the analysis pictures) as DEMO on Østergård
(10001) with the task "Suppl. opgørelse" chosen."""

import _sweep

ITEMS = ["Fordeling af dækningsbidrag", "Fordeling på driftsgrene", "Fordeling på driftsgrene 2",
         "Fordeling på aktiviteter", "Fordeling på steder"]

_sweep.run("sweep_supplerende_demo", [("Menu", "Supplerende opgørelse", item) for item in ITEMS],
           prepare=lambda j: _sweep.choose_task(j, "alt+e", "mniSupplerendeOpgoerelse"))
