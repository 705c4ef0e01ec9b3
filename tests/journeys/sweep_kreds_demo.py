"""The sweep of the first half of "Menu > Kreds" (the district's data, control limits, price groups, bank data) as
DEMO on Østergård (10001)."""

import _sweep

_sweep.run("sweep_kreds_demo", [("Menu", "Kreds")], part=(0, 2))
