"""The own menus of the screens that the first fifth of "Menu > Opgørelse af regnskab" opens with the task "Opgørelse"
chosen, as DEMO on Østergård (10001): each item of a screen's menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_opgoerelse_1_demo", [("Menu", "Opgørelse af regnskab")], part=(0, 5),
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"), screens=True)
