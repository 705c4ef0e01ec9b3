"""The sweep as the farmer BONDE on his own Østergård (10001): "Menu > Økonomistyring" (the budget, its follow-up
and the economic follow-up). The follow-up asks, once it is up, whether to create the budget task of the
accounts' period, which the demo lacks."""

import _sweep

_sweep.run("sweep_oekonomistyring_bonde", [("Menu", "Økonomistyring")],
           late_questions={"mniBudgetKontrol": "Bekræft"}, user="BONDE", password="bonde")
