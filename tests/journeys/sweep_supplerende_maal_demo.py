"""The sweep of the second half of "Menu > Supplerende opgørelse" (sensitivity, targets, projection and the
distribution controls) as DEMO on Østergård (10001) with the task "Suppl. opgørelse" chosen."""

import _sweep

_sweep.run("sweep_supplerende_maal_demo", [("Menu", "Supplerende opgørelse")], part=(1, 2),
           prepare=lambda j: _sweep.choose_task(j, "alt+e", "mniSupplerendeOpgoerelse"))
