"""The own menus of the screens that "Funktioner" of the task selection opens, as DEMO on Østergård (10001): each
item of a screen's menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_funktioner_demo", [("Funktioner",)], screens=True)
