"""The sweep of "Menu > Registrering" as DEMO on Østergård (10001): the cash book, the status slip, the e-invoice
site, the bank-data set-ups and the Control review."""

import _sweep

_sweep.run("sweep_registrering_demo", [("Menu", "Registrering")])
