"""The sweep of the main window's "Menu" as DEMO on Østergård (10001): budget, invoicing, chart of accounts,
property and district items."""

import _sweep

_sweep.run("sweep_menu_demo", [("Menu", "Økonomistyring"), ("Menu", "Fakturering"), ("Menu", "Kontoplan"),
                               ("Menu", "Ejendom"), ("Menu", "Kreds"), ("Vis",)])
