"""The sweep of the task's editing ("Redigér": undo and the task edited) as DEMO on Østergård (10001) with the
task "Opgørelse" chosen. "Ny opgave" from the menu is left out: the focus coming back to the task's panel
saves the new task before its period is typed, which the stand-in refuses."""

import _sweep

_sweep.run("sweep_opgoerelse_opgave_demo", [("Redigér", "Fortryd"), ("Redigér", "Ret opgave")],
           prepare=lambda j: _sweep.choose_task(j, "alt+oslash", "mniOpgoerelse"))
