"""What the journeys of the account links of Østergård (10001) share: "Kontokoblinger oversigt" opened by keyboard."""

OVERSIGT = "Kontokoblinger oversigt"


def open_link_overview(j):
    """Log-on, "Menu" > "Kontoplan" and Ctrl+R: "Kontokoblinger oversigt" active."""
    j.log_on()
    j.choose_item("mniKontoplan")
    j.wait_window("Kontoplan", active=True)
    j.wait(lambda: j.control("grKonti"), "the chart's grid")
    j.key_until(["ctrl+r"], lambda: OVERSIGT in j.window_titles(), f'"{OVERSIGT}" to open')
    j.wait_window(OVERSIGT, active=True)
