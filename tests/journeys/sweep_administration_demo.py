"""The sweep of the first part of "Menu > Administration", and of "Redigér", as DEMO on Østergård (10001): error
texts, help, legalisations, properties, pictures, VAT texts and the control definitions."""

import _sweep

ITEMS = ["Fejltekster", "Hjælp sammenhænge", "Legalisering", "Slettede ejendomme...", "Skift kreds...",
         "Billedrækkefølge", "Datatilknytning", "Momstekster", "Momsfrister", "Flytning og kopi af ejendomme (7)",
         "Kontroldefinition/opsamling", "Udskriv kontroldefinitioner/opsamlinger"]

_sweep.run("sweep_administration_demo", [("Menu", "Administration", item) for item in ITEMS] + [("Redigér",)])
