"""The own menus of the screens that "Menu > Ejendom" and "Menu > Økonomistyring" (the follow-up asks, once it is up,
whether to create the budget task of the accounts' period) open, as DEMO on Østergård (10001): each item of a screen's
menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_oekonomistyring_demo", [("Menu", "Ejendom"), ("Menu", "Økonomistyring")],
           late_questions={"mniBudgetKontrol": "Bekræft"}, screens=True)
