"""The sweep of the task selection's panels as DEMO on Østergård (10001): each started once with "Start"."""

import _sweep

_sweep.run("sweep_paneler_demo", None, panels=True, late_questions={"lbOpgBudgetKontrol": "Bekræft"})
