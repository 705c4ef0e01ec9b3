"""The sweep of the first half of "Menu > Supplerende opgørelse" (the analysis pictures: the distributions) as DEMO
on Østergård (10001) with the task "Suppl. opgørelse" chosen."""

import _sweep

_sweep.run("sweep_supplerende_demo", [("Menu", "Supplerende opgørelse")], part=(0, 2),
           prepare=lambda j: _sweep.choose_task(j, "alt+e", "mniSupplerendeOpgoerelse"))
