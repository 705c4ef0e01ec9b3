"""The sweep of the first items of "Menu > Administration", and of "Redigér", as DEMO on Østergård (10001): error
texts, help, legalisations, deleted properties and the district."""

import _sweep

ITEMS = ["Fejltekster", "Hjælp sammenhænge", "Legalisering", "Slettede ejendomme...", "Skift kreds..."]

_sweep.run("sweep_administration_demo", [("Menu", "Administration", item) for item in ITEMS] + [("Redigér",)])
