"""The sweep of the task selection's "Funktioner", "Opsætning" and "Hjælp" as DEMO on Østergård (10001)."""

import _sweep

_sweep.run("sweep_funktioner_demo", [("Funktioner",), ("Opsætning",), ("Hjælp",)])
