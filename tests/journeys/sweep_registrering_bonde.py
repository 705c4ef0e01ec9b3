"""The sweep of "Menu > Registrering" as the farmer BONDE on his own Østergård (10001)."""

import _sweep

_sweep.run("sweep_registrering_bonde", [("Menu", "Registrering")], user="BONDE", password="bonde")
