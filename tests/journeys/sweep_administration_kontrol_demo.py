"""The sweep of the picture, VAT and control items of "Menu > Administration" as DEMO on Østergård (10001)."""

import _sweep

ITEMS = ["Billedrækkefølge", "Datatilknytning", "Momstekster", "Momsfrister", "Flytning og kopi af ejendomme (7)",
         "Kontroldefinition/opsamling", "Udskriv kontroldefinitioner/opsamlinger"]

_sweep.run("sweep_administration_kontrol_demo", [("Menu", "Administration", item) for item in ITEMS])
