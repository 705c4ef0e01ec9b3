"""The sweep of "Menu > Registrering" as DEMO on Østergård (10001): the cash book, the status slip, e-invoicing,
the bank-data and import set-ups and the Control review, whose way out stores the posting defaults."""

import _sweep

_sweep.run("sweep_registrering_demo", [("Menu", "Registrering")])
