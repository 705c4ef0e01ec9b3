"""The sweep of "Menu > Kontoplan" and "Menu > Færdiggørelse af udskrifter" as DEMO on Østergård (10001)."""

import _sweep

_sweep.run("sweep_kontoplan_demo", [("Menu", "Kontoplan"), ("Menu", "Færdiggørelse af udskrifter")])
