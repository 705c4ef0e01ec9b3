"""Figures of two posting groups typed on the grain's line, as DEMO on Østergård (10001) with the statement started:
in "Korn" "Kv1 ultimo" of 1010 00 typed one more, Tab, "á pris" 12,50 and Down. The line stops with 1702014 in the
error panel, both figures stay as typed and neither the quantity's status posting nor anything else is stored;
"Fortryd" (Ctrl+Z) takes the line back."""

import journey
from opgoerelse_tal import line_figure, next_picture
from opgoerelse_to_grupper import two_groups

KORN, KONTO = "Korn", "1010 00"


def body(j):
    j.step("log-on, the statement started and \"Næste\" to the grain")
    j.log_on()
    j.start_statement()
    next_picture(j, KORN)

    j.step('"Kv1 ultimo" one more, Tab, "á pris" 12,50, Down')
    kvantum = line_figure(j, KONTO, "Kv1 ultimo")
    two_groups(j, KONTO, ("Kv1 ultimo", f"{kvantum + 1:.1f}".replace(".", ",")), 1, ("á pris", "12,50"))


if __name__ == "__main__":
    journey.run("opgoerelse_to_grupper_korn", body)
