"""The sweep as the farmer BONDE on his own Østergård (10001): "Funktioner", "Opsætning" and "Hjælp"."""

import _sweep

_sweep.run("sweep_funktioner_bonde", [("Funktioner",), ("Opsætning",), ("Hjælp",)],
           user="BONDE", password="bonde")
