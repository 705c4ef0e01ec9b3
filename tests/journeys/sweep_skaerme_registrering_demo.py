"""The own menus of the screens that "Menu > Registrering" open, as DEMO on Østergård (10001): each item of a screen's
menu bar chosen once."""

import _sweep

_sweep.run("sweep_skaerme_registrering_demo", [("Menu", "Registrering")], screens=True)
