"""The sweep as the farmer BONDE on his own Østergård (10001): "Menu > Kontoplan", "Menu > Kreds" and
"Menu > Færdiggørelse af udskrifter"."""

import _sweep

_sweep.run("sweep_kontoplan_bonde",
           [("Menu", "Kontoplan"), ("Menu", "Kreds"), ("Menu", "Færdiggørelse af udskrifter")],
           user="BONDE", password="bonde")
