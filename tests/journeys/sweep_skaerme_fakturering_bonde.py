"""The own menus of the screens that "Menu > Fakturering" open, as the farmer BONDE on his own Østergård (10001): each
item of a screen's menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_fakturering_bonde", [("Menu", "Fakturering")],
           user="BONDE", password="bonde", screens=True)
