"""The sweep of the task selection's panels as DEMO on Østergård (10001): each started once with "Start"."""

import _sweep

_sweep.run_panels("sweep_paneler_demo", late_questions={"lbOpgBudgetKontrol": "Bekræft"})
