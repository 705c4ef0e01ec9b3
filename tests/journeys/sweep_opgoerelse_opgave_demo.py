"""The sweep of the task's editing ("Redigér": a new task, undo, the task edited) as DEMO on Østergård (10001)
with the task "Opgørelse" chosen."""

import _sweep

_sweep.run("sweep_opgoerelse_opgave_demo", [("Redigér",)],
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"))
