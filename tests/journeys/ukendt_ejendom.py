"""A property number that the district does not have, typed in "Opgavevalg" as DEMO: the server's refusal is
shown in the error panel, and the user opens Vestergård (10002, Anne Marie Vestergaard) instead. The refusal is
an answer for the user, so the stand-in receives no client error report (every journey checks that at its end)."""

import journey


def field_text(j, name):
    return (j.control(name) or {}).get("text", "")


def type_property(j, number):
    """The number in the property field; keys the program let go while it waited for the server, or that went to
    where the focus was moved meanwhile, are typed again."""
    for attempt in range(3):
        j.key_until(["alt+n"], lambda: (j.probe("focus") or {}).get("name") == "edEjendom", "the focus in edEjendom")
        j.key("ctrl+a")
        j.type(number)
        try:
            return j.wait(lambda: field_text(j, "edEjendom") == number, f"{number} in the property field", 5)
        except journey.JourneyFailure:
            if attempt == 2:
                raise


def shows_refusal(j):
    """The refusal in the task selection's error panel."""
    return any("Ejendommen findes ikke" in c.get("text", "") or
               any("Ejendommen findes ikke" in cell for row in c.get("cells", []) for cell in row)
               for c in j.texts("frmOpgavevalg"))


def body(j):
    j.step("log-on")
    j.log_on()
    j.wait_text("Jens Hansen", "frmOpgavevalg")

    j.step("an unknown property")
    type_property(j, "99999")
    j.key_until(["Return"], lambda: shows_refusal(j), "the refusal of the unknown property", each=15)

    j.step("Vestergård instead")
    type_property(j, "10002")
    j.key("Return")
    j.wait_text("Anne Marie Vestergaard", "frmOpgavevalg")


journey.run("ukendt_ejendom", body)
