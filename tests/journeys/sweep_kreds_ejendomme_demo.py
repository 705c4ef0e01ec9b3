"""The sweep of the second half of "Menu > Kreds" (the properties, I/S composition, printout ordering, the export)
as DEMO on Østergård (10001)."""

import _sweep

_sweep.run("sweep_kreds_ejendomme_demo", [("Menu", "Kreds")], part=(1, 2))
