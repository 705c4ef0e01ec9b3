"""The sweep of "Supplerende oplysninger (Q)" and "Test" of "Menu > Administration" as DEMO on Østergård (10001):
the reference-number master, the national and the property's values, the national runs and the test windows."""

import _sweep

_sweep.run("sweep_administration_supplerende_demo", [("Menu", "Administration", "Supplerende oplysninger (Q)"),
                                                      ("Menu", "Administration", "Test")])
