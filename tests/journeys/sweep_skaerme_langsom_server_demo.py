"""The own menus of "Menu > Supplerende opgørelse > Fordeling af dækningsbidrag" with the task "Suppl. opgørelse"
chosen, as DEMO on Østergård (10001), against a stand-in that answers the calls its windows make as they open
slowly, as a busy machine does: a window that comes late is waited for and closed before the next item is chosen."""

import _sweep

# The calls of the account card, the column set-up and the line check, each a second and a half.
SLOW = ("udtraekKontokort", "listKolonneOverskrift", "tjekLinie")

_sweep.run("sweep_skaerme_langsom_server_demo", [("Menu", "Supplerende opgørelse", "Fordeling af dækningsbidrag")],
           prepare=lambda j: _sweep.choose_task(j, "alt+e", "mniSupplerendeOpgoerelse"), screens=True,
           standin_args=[arg for operation in SLOW for arg in ("--slow-answers", f"{operation}:1500")])
