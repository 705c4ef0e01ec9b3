"""The own menus of the screens that "Vis" and "Redigér" of the task selection open, as DEMO on Østergård (10001):
each item of a screen's menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_vis_demo", [("Vis",), ("Redigér",)], screens=True)
