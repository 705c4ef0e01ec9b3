"""The sweep of "Menu > Supplerende opgørelse" from the sensitivity on (targets, projection and the distribution
controls) as DEMO on Østergård (10001) with the task "Suppl. opgørelse" chosen."""

import _sweep

ITEMS = ["Følsomhed på udbytter og priser", "Mål og potentiale", "Fremskrivning", "Fordelingskontroller"]

_sweep.run("sweep_supplerende_maal_demo", [("Menu", "Supplerende opgørelse", item) for item in ITEMS],
           prepare=lambda j: _sweep.choose_task(j, "alt+e", "mniSupplerendeOpgoerelse"))
