"""The own menus of the screens that "Funktioner", "Vis" and "Redigér" of the task selection open, as DEMO on Østergård
(10001): each item of a screen's menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_funktioner_demo", [("Funktioner",), ("Vis",), ("Redigér",)], screens=True)
