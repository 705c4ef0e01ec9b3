"""The own menus of the screens that "Menu > Kontoplan" and "Menu > Færdiggørelse af udskrifter" open, as DEMO on
Østergård (10001): each item of a screen's menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_udskrifter_demo", [("Menu", "Kontoplan"), ("Menu", "Færdiggørelse af udskrifter")], screens=True)
