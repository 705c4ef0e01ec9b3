"""The rows of scripts/check-lost-answers on a planted tree: a facade read in KaldOgVisFejl outside the read step
fails the check; one in LaesOgVisFejl, or through MedGenforsoeg beside a change, does not, nor does a change."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-lost-answers"

TABLE = """const TOperation kOperationer[] = {
    {"NotaterFacade", "gemNotat", MatchIListe, Opretter},
};
"""

FACADE = """notater::TNotaterFacadeStub &TNotaterFacadeCO::Stub()
{
    return FStub;
}

void TNotaterFacadeCO::findNotat(TNotatStateCO *Notat)
{
    Guarded(&HandleCallError, true, [&] { Notat->SetState(Stub().findNotat(Notat->ObjectID())); });
}

void TNotaterFacadeCO::gemNotat(TNotatStateCO *Notat)
{
    Guarded(&HandleObjectSaveError, Notat, [&] { Stub().gemNotat(Notat->GetState()); });
}
"""

# (what the screen does, its call, whether the check names the read)
ROWS = [
    ("a read in KaldOgVisFejl", "KaldOgVisFejl(fmErrorPanel, [&] { facade->findNotat(notat); });", True),
    ("a read in KaldOgVisFejlIBoks", "KaldOgVisFejlIBoks([&] { facade->findNotat(notat); });", True),
    ("a read answering a value in KaldOgVisFejl", "const auto n = KaldOgVisFejl(p, [&] {\n    return facade->findNotat(notat);\n});", True),
    ("a read in LaesOgVisFejl", "LaesOgVisFejl(fmErrorPanel, [&] { facade->findNotat(notat); });", False),
    ("a read in LaesOgVisFejlIBoks", "LaesOgVisFejlIBoks([&] { facade->findNotat(notat); });", False),
    (
        "a read through MedGenforsoeg beside a change",
        "KaldOgVisFejl(fmErrorPanel, [&] {\n    GemEnGang([&] { facade->gemNotat(notat); }, [&] { return true; });\n"
        "    MedGenforsoeg([&] { facade->findNotat(notat); });\n});",
        False,
    ),
    (
        "a read after a change, both in KaldOgVisFejl",
        "KaldOgVisFejl(fmErrorPanel, [&] {\n    GemEnGang([&] { facade->gemNotat(notat); }, [&] { return true; });\n"
        "    facade->findNotat(notat);\n});",
        True,
    ),
    ("a change alone", "KaldOgVisFejl(fmErrorPanel, [&] { GemEnGang([&] { facade->gemNotat(notat); }, [] { return true; }); });", False),
]


def read_faults(screen):
    """The lines of the check's output that name a read in KaldOgVisFejl, for a tree with the screen's call."""
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder)
        for rel, text in {
            "modules/main/TabtSvar.cpp": TABLE,
            "modules/notater/businessclasses/NotaterFacadeCO.cpp": FACADE,
            "modules/notater/forms/FNotat.cpp": "void TfrmNotat::Vis()\n{\n" + screen + "\n}\n",
        }.items():
            (src / rel).parent.mkdir(parents=True, exist_ok=True)
            (src / rel).write_text(text, encoding="utf-8")
        run = subprocess.run([sys.executable, str(CHECK), str(src)], capture_output=True, text=True)
        return [line for line in run.stderr.splitlines() if "a read, is called in KaldOgVisFejl" in line]


class CheckLostAnswersReads(unittest.TestCase):
    def test_a_facade_read_in_kald_og_vis_fejl_goes_through_the_read_step(self):
        for name, screen, named in ROWS:
            with self.subTest(name):
                faults = read_faults(screen)
                self.assertEqual(bool(faults), named, faults)
                if named:
                    self.assertIn("src/modules/notater/forms/FNotat.cpp:", faults[0])
                    self.assertIn("findNotat", faults[0])


if __name__ == "__main__":
    unittest.main()
