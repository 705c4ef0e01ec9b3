"""Log-on as DEMO on Østergård (10001), to the task selection."""

import glob

import journey


def body(j):
    j.step("log-on")
    j.log_on()
    j.step("the task selection shows the property")
    j.wait_text("Jens Hansen", "frmOpgavevalg")
    if not glob.glob("/dev/dri/renderD*"):
        j.step("no OpenGL driver loaded where it would draw in software")
        with open(f"/proc/{j.processes['client'].pid}/maps") as maps:
            loaded = [line.split()[-1] for line in maps if "_dri.so" in line or "libLLVM" in line]
        if loaded:
            raise journey.JourneyFailure("OpenGL's software driver is loaded: " + ", ".join(sorted(set(loaded))))


journey.run("logon", body)
