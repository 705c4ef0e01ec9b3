"""The sweep of the first items of "Menu > Kreds" (the district's data, control limits, price groups and bank data)
as DEMO on Østergård (10001)."""

import _sweep

ITEMS = ["Stamoplysninger kreds", "Kontrolgrænser", "Prisgrupper", "Kontering af prisgrupper", "Opsætning bankdata",
         "Opsætning indlæs data"]

_sweep.run("sweep_kreds_demo", [("Menu", "Kreds", item) for item in ITEMS])
