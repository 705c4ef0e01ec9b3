"""The own menus of the screens that the third fifth of "Menu > Opgørelse af regnskab" opens with the task "Opgørelse"
chosen, as DEMO on Østergård (10001): each item of a screen's menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_opgoerelse_3_demo", [("Menu", "Opgørelse af regnskab")], part=(2, 5),
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"), screens=True)
