"""The sweep of "Menu > Kreds" from the property lock on (the properties, I/S composition, printout ordering and
the export) as DEMO on Østergård (10001)."""

import _sweep

ITEMS = ["Ophæv lås på ejendom", "Opret ejendom", "Flyt, Kopi og Nedlæg ejendom", "I/S Sammensætning",
         "Udskriftsbestilling", "Udlæs fagoplysninger til Kontorløsning", "Bank oplysninger..."]

_sweep.run("sweep_kreds_ejendomme_demo", [("Menu", "Kreds", item) for item in ITEMS])
