"""The sweep of the task selection's panels as the farmer BONDE on his own Østergård (10001): each started once
with "Start"."""

import _sweep

_sweep.run("sweep_paneler_bonde", None, panels=True, late_questions={"lbOpgBudgetKontrol": "Bekræft"},
           user="BONDE", password="bonde")
