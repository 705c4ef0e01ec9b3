"""Log-on as DEMO on Østergård (10001), to the task selection."""

import journey


def body(j):
    j.step("log-on")
    j.log_on()
    j.step("the task selection shows the property")
    j.wait_text("Jens Hansen", "frmOpgavevalg")


journey.run("logon", body)
