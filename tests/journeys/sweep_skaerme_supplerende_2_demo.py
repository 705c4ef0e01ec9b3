"""The own menus of the screens that the second half of "Menu > Supplerende opgørelse" with the task "Suppl. opgørelse"
chosen open, as DEMO on Østergård (10001): each item of a screen's menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_supplerende_2_demo", [("Menu", "Supplerende opgørelse")], part=(1, 2),
           prepare=lambda j: _sweep.choose_task(j, "alt+e", "mniSupplerendeOpgoerelse"), screens=True)
