"""The sweep as the farmer BONDE on his own Østergård (10001): "Menu > Registrering", "Funktioner", "Opsætning"
and "Hjælp"."""

import _sweep

_sweep.run("sweep_funktioner_bonde", [("Menu", "Registrering"), ("Funktioner",), ("Opsætning",), ("Hjælp",)],
           user="BONDE", password="bonde")
