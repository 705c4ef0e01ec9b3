"""The sweep of the budget and cash-book items of "Menu > Administration" as DEMO on Østergård (10001)."""

import _sweep

ITEMS = ["Liniestyring...", "Kalkuleoversigt...", "Supplerende oplysninger budget...",
         "Suppl. oplysninger opret kodetabel...", "Indlæs Basisoplysninger...", "Data til faggrene (x)",
         "Budgetkonto-sammenhænge...", "Kassebog modtaget"]

_sweep.run("sweep_administration_budget_demo", [("Menu", "Administration", item) for item in ITEMS])
