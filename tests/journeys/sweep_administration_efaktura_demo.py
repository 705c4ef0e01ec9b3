"""The sweep of the e-invoice and import items of "Menu > Administration" as DEMO on Østergård (10001)."""

import _sweep

ITEMS = ["Fejllog Efaktura (4)", "Efaktura oversigt (5)", "Efaktura kvitteringer (6)", "Indlæs fra postkasse",
         "Indlæs data", "Indlæs logo", "Flyt posteringer...", "Dialogue Konfiguration", "Opsætning indlæs kunder/varer"]

_sweep.run("sweep_administration_efaktura_demo", [("Menu", "Administration", item) for item in ITEMS])
