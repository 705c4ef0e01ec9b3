"""The own menus of the screens that the second sixth of "Menu > Administration" open, as DEMO on Østergård (10001):
each item of a screen's menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_administration_2_demo", [("Menu", "Administration")], part=(1, 6), screens=True)
