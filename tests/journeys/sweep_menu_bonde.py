"""The sweep as the farmer BONDE on his own Østergård (10001): invoicing and property items of "Menu",
"Menu > Administration", "Redigér" and "Vis"."""

import _sweep

_sweep.run("sweep_menu_bonde", [("Menu", "Fakturering"), ("Menu", "Ejendom"), ("Menu", "Administration"),
                                ("Redigér",), ("Vis",)], user="BONDE", password="bonde")
