"""The sweep of the budget, cash-book, e-invoice and import items of "Menu > Administration" as DEMO on Østergård
(10001)."""

import _sweep

ITEMS = ["Liniestyring...", "Kalkuleoversigt...", "Supplerende oplysninger budget...",
         "Suppl. oplysninger opret kodetabel...", "Indlæs Basisoplysninger...", "Data til faggrene (x)",
         "Budgetkonto-sammenhænge...", "Kassebog modtaget", "Fejllog Efaktura (4)", "Efaktura oversigt (5)",
         "Efaktura kvitteringer (6)", "Indlæs fra postkasse", "Indlæs data", "Indlæs logo", "Flyt posteringer...",
         "Dialogue Konfiguration", "Opsætning indlæs kunder/varer"]

_sweep.run("sweep_administration_budget_demo", [("Menu", "Administration", item) for item in ITEMS])
