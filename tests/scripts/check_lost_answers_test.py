#!/usr/bin/env python3
"""scripts/check-lost-answers on one planted tree and on variants of it, each a copy with files rewritten: a facade whose
save of a new row (a MatchIListe row of the rule table) a screen sends through GemEnGang, read back through TagGemt,
and three reads: findAlfa under the facade's one repeat after the reconnect (Guarded), hentAlfa in a try of its own that
hands its failure to the reconnect, hentBeta through a helper of the facade that does so. Each case names the files it
rewrites, what the check's output must hold (nothing: it passes) and what it must not."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-lost-answers"

TREE = {
    "modules/main/TabtSvar.cpp": """
const TRegel kOperationer[] = {
    {"AlfaFacade", "saveAlfa", MatchIListe, Opretter},
};
""",
    "modules/alfa/businessclasses/AlfaFacadeCO.h": """
class TAlfaFacadeCO
{
public:
    void saveAlfa(TAlfaStateCO *Alfa);
    bool alfaGemt(TAlfaStateCO *Alfa, TKOVObjectList *Kendte);
    void findAlfa(TAlfaStateCO *Alfa);
    void hentAlfa(TAlfaStateCO *Alfa);
    void hentBeta(TAlfaStateCO *Alfa);
};
""",
    "modules/alfa/businessclasses/AlfaFacadeCO.cpp": """
alfa::AlfaFacadeStub &TAlfaFacadeCO::Stub()
{
    return FStub;
}

void TAlfaFacadeCO::saveAlfa(TAlfaStateCO *Alfa)
{
    Stub().saveAlfa(Alfa->GetState());
}

bool TAlfaFacadeCO::alfaGemt(TAlfaStateCO *Alfa, TKOVObjectList *Kendte)
{
    return FacadeCalls::TagGemt(Alfa, Stub().listAlfa(), Kendte);
}

void TAlfaFacadeCO::findAlfa(TAlfaStateCO *Alfa)
{
    Guarded(&HandleCallError, true, [&] { Alfa->SetState(Stub().findAlfa(Alfa->ObjectID())); });
}

void TAlfaFacadeCO::hentAlfa(TAlfaStateCO *Alfa)
{
    try {
        Alfa->SetState(Stub().hentAlfa(Alfa->ObjectID()));
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

template<class TCall>
void Hent(TCall Call)
{
    try {
        Call();
    } catch (const std::exception &E) {
        TQ27CorbaFacade::HandleCallError(E, true);
    }
}

void TAlfaFacadeCO::hentBeta(TAlfaStateCO *Alfa)
{
    Hent([&] { Alfa->SetState(Stub().hentBeta(Alfa->ObjectID())); });
}
""",
    "modules/alfa/forms/FAlfa.cpp": """
void TfrmAlfa::Gem()
{
    KaldOgVisFejl(fmErrorPanel, [&] {
        GemEnGang([&] { SystemKlasse()->alfaFacade()->saveAlfa(FAlfa); },
            [&] { return SystemKlasse()->alfaFacade()->alfaGemt(FAlfa, FKendte); });
    });
}
""",
}

SCREEN = "modules/alfa/forms/FAlfa.cpp"
FACADE = "modules/alfa/businessclasses/AlfaFacadeCO.cpp"
HEADER = "modules/alfa/businessclasses/AlfaFacadeCO.h"


def screen(read_back):
    return TREE[SCREEN].replace("return SystemKlasse()->alfaFacade()->alfaGemt(FAlfa, FKendte);", read_back)


def read_back(head, body):
    """The facade with its read-back alfaGemt written otherwise."""
    old = """bool TAlfaFacadeCO::alfaGemt(TAlfaStateCO *Alfa, TKOVObjectList *Kendte)
{
    return FacadeCalls::TagGemt(Alfa, Stub().listAlfa(), Kendte);
}"""
    return TREE[FACADE].replace(old, head + "\n{\n" + body + "\n}")


NEWEST = """    const auto liste = Stub().listAlfa();
    for (const auto &a : liste)
        if (a->navn() == Alfa->navn())
            return true;
    return false;"""
CATCH = """
void TfrmAlfa::Gem()
{
    try {
        SystemKlasse()->alfaFacade()->saveAlfa(FAlfa);
    } catch (%s) {
        VisFejl(fmErrorPanel, QStringLiteral("Kunne ikke gemme"));
    }
}
"""
LOOP = "compares the server's rows with a loop of its own"

CASES = [
    ("the save through GemEnGang, read back through TagGemt", {}, None),
    (
        "the save outside GemEnGang",
        {SCREEN: "void TfrmAlfa::Gem()\n{\n    SystemKlasse()->alfaFacade()->saveAlfa(FAlfa);\n}\n"},
        "saveAlfa (AlfaFacade.saveAlfa) is called outside GemEnGang",
    ),
    (
        "the screen's own newest-row loop inside GemEnGang",
        {
            SCREEN: screen(
                "for (TAlfaStateCO *a : *SystemKlasse()->alfaFacade()->listAlfa()) if (a->navn() == FAlfa->navn()) "
                "return true; return false;"
            )
        },
        "GemEnGang reads back with a loop of its own",
    ),
    ("a read-back with a for loop", {FACADE: read_back("bool TAlfaFacadeCO::alfaGemt(TAlfaStateCO *Alfa, TKOVObjectList *)", NEWEST)}, "alfaGemt " + LOOP),
    (
        "a read-back written with while",
        {
            FACADE: read_back(
                "bool TAlfaFacadeCO::alfaGemt(TAlfaStateCO *Alfa, TKOVObjectList *)",
                "    auto liste = Stub().listAlfa();\n    int i = 0;\n    while (i < liste.size())\n"
                "        if (liste[i++]->navn() == Alfa->navn())\n            return true;\n    return false;",
            )
        },
        "alfaGemt " + LOOP,
    ),
    (
        "a read-back named otherwise",
        {
            FACADE: read_back("bool TAlfaFacadeCO::alfaFundet(TAlfaStateCO *Alfa, TKOVObjectList *)", NEWEST),
            SCREEN: screen("return SystemKlasse()->alfaFacade()->alfaFundet(FAlfa, FKendte);"),
        },
        "alfaFundet " + LOOP,
    ),
    (
        "a read-back returning a text",
        {
            FACADE: read_back(
                "QString TAlfaFacadeCO::alfaGemt(TAlfaStateCO *Alfa, TKOVObjectList *)",
                NEWEST.replace("return true;", "return a->id();").replace("return false;", "return QString();"),
            )
        },
        "alfaGemt " + LOOP,
    ),
    (
        "a read-back defined in its header",
        {
            FACADE: read_back("bool TAlfaFacadeCO::alfaLaest()", "    return true;"),
            HEADER: TREE[HEADER].replace(
                "    bool alfaGemt(TAlfaStateCO *Alfa, TKOVObjectList *Kendte);",
                "    bool alfaGemt(TAlfaStateCO *Alfa, TKOVObjectList *Kendte)\n    {\n"
                + NEWEST.replace("    ", "        ")
                + "\n    }",
            ),
        },
        "AlfaFacadeCO.h:7: alfaGemt " + LOOP,
    ),
    (
        "a read-back calling a helper so named",
        {
            FACADE: "bool RaekkeGemt(const alfa::AlfaStateArray &Liste, TAlfaStateCO *Alfa)\n{\n"
            + NEWEST.replace("    const auto liste = Stub().listAlfa();\n", "").replace("liste", "Liste")
            + "\n}\n"
            + read_back(
                "bool TAlfaFacadeCO::alfaGemt(TAlfaStateCO *Alfa, TKOVObjectList *)",
                "    return RaekkeGemt(Stub().listAlfa(), Alfa);",
            )
        },
        "alfaGemt " + LOOP,
    ),
    ("catch (...) around a save", {SCREEN: CATCH % "..."}, "the screen catches ... around saveAlfa"),
    (
        "catch (const EKOVException &) around a save",
        {SCREEN: CATCH % "const EKOVException &"},
        "the screen catches EKOVException around saveAlfa",
    ),
    (
        "catch (...) around a save the facade sends through a member pointer of its stub",
        {
            SCREEN: CATCH % "...",
            FACADE: TREE[FACADE].replace(
                "    Stub().saveAlfa(Alfa->GetState());",
                "    Kald(Alfa, &alfa::TAlfaFacadeStub::saveAlfa);",
            ),
        },
        "the screen catches ... around saveAlfa",
    ),
    (
        "a catch that only cleans up and raises on",
        {SCREEN: CATCH.replace('VisFejl(fmErrorPanel, QStringLiteral("Kunne ikke gemme"));', "throw;") % "..."},
        "saveAlfa (AlfaFacade.saveAlfa) is called outside GemEnGang",
        "the screen catches",
    ),
]



READ = "is called under no step"


def vis(*lines):
    """The screen with a command Vis of these lines beside its save."""
    return TREE[SCREEN] + "\nvoid TfrmAlfa::Vis()\n{\n" + "".join("    " + line + "\n" for line in lines) + "}\n"


FACADE_CALL = "SystemKlasse()->alfaFacade()->"
# (what the screen does, its lines, the read the check names under no step, or None when it passes)
READ_ROWS = [
    ("a read under the facade's repeat, bare", [FACADE_CALL + "findAlfa(FAlfa);"], None),
    ("a read under the facade's repeat in KaldOgVisFejl", ["KaldOgVisFejl(fmErrorPanel, [&] { " + FACADE_CALL + "findAlfa(FAlfa); });"], None),
    ("a read of its own try, bare", [FACADE_CALL + "hentAlfa(FAlfa);"], "hentAlfa"),
    ("a read of its own try in KaldOgVisFejl", ["KaldOgVisFejl(fmErrorPanel, [&] { " + FACADE_CALL + "hentAlfa(FAlfa); });"], "hentAlfa"),
    ("a read of its own try in KaldOgVisFejlIBoks", ["KaldOgVisFejlIBoks([&] { " + FACADE_CALL + "hentAlfa(FAlfa); });"], "hentAlfa"),
    (
        "a read of its own try answering a value in KaldOgVisFejl",
        ["const auto n = KaldOgVisFejl(p, [&] {", "    return " + FACADE_CALL + "hentAlfa(FAlfa);", "});"],
        "hentAlfa",
    ),
    ("a read of its own try in LaesOgVisFejl", ["LaesOgVisFejl(fmErrorPanel, [&] { " + FACADE_CALL + "hentAlfa(FAlfa); });"], None),
    ("a read of its own try in LaesOgVisFejlIBoks", ["LaesOgVisFejlIBoks([&] { " + FACADE_CALL + "hentAlfa(FAlfa); });"], None),
    (
        "a read of its own try through MedGenforsoeg beside a change",
        [
            "KaldOgVisFejl(fmErrorPanel, [&] {",
            "    GemEnGang([&] { " + FACADE_CALL + "saveAlfa(FAlfa); }, [&] { return " + FACADE_CALL + "alfaGemt(FAlfa, FKendte); });",
            "    MedGenforsoeg([&] { " + FACADE_CALL + "hentAlfa(FAlfa); });",
            "});",
        ],
        None,
    ),
    (
        "a read of its own try after a change, both in KaldOgVisFejl",
        [
            "KaldOgVisFejl(fmErrorPanel, [&] {",
            "    GemEnGang([&] { " + FACADE_CALL + "saveAlfa(FAlfa); }, [&] { return " + FACADE_CALL + "alfaGemt(FAlfa, FKendte); });",
            "    " + FACADE_CALL + "hentAlfa(FAlfa);",
            "});",
        ],
        "hentAlfa",
    ),
    (
        "a read handed to KaldOgVisFejl by name",
        ["const auto laes = [&] { " + FACADE_CALL + "hentAlfa(FAlfa); };", "KaldOgVisFejl(fmErrorPanel, laes);"],
        "hentAlfa",
    ),
    (
        "a read handed to LaesOgVisFejl by name",
        ["const auto laes = [&] { " + FACADE_CALL + "hentAlfa(FAlfa); };", "LaesOgVisFejl(fmErrorPanel, laes);"],
        None,
    ),
    (
        "a read handed to LaesOgVisFejl by name and called bare too",
        ["const auto laes = [&] { " + FACADE_CALL + "hentAlfa(FAlfa); };", "LaesOgVisFejl(fmErrorPanel, laes);", "laes();"],
        "hentAlfa",
    ),
    ("a read handed by its member pointer", ["Laes(&TAlfaFacadeCO::hentAlfa);"], "hentAlfa"),
    ("a read through a helper of the facade", [FACADE_CALL + "hentBeta(FAlfa);"], "hentBeta"),
    (
        "a read in the screen's own try",
        ["try {", "    " + FACADE_CALL + "hentAlfa(FAlfa);", "} catch (const EReconnected &) {", "    " + FACADE_CALL + "hentAlfa(FAlfa);", "}"],
        "hentAlfa",
    ),
]


def hjaelper(step):
    """The screen with a helper Hent that reads, and a command Vis that runs the helper as step says."""
    return TREE[SCREEN] + (
        "\nvoid TfrmAlfa::Hent()\n{\n    " + FACADE_CALL + "hentAlfa(FAlfa);\n}\n\nvoid TfrmAlfa::Vis()\n{\n    " + step + "\n}\n"
    )


READ_ROWS += [
    ("a read through a helper of the screen, bare", hjaelper("Hent();"), "hentAlfa"),
    ("a read through a helper of the screen in KaldOgVisFejl", hjaelper("KaldOgVisFejl(fmErrorPanel, [&] { Hent(); });"), "hentAlfa"),
    ("a read through a helper of the screen in LaesOgVisFejl", hjaelper("LaesOgVisFejl(fmErrorPanel, [&] { Hent(); });"), None),
]
CASES += [
    (name, {SCREEN: lines if isinstance(lines, str) else vis(*lines)}, None if read is None else f"{read}, a read", *([] if read else [READ]))
    for name, lines, read in READ_ROWS
]


def run(files):
    """The check's exit status and output on the planted tree with files rewritten."""
    with tempfile.TemporaryDirectory() as folder:
        for path, text in {**TREE, **files}.items():
            (pathlib.Path(folder) / path).parent.mkdir(parents=True, exist_ok=True)
            (pathlib.Path(folder) / path).write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(CHECK), folder], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class CheckLostAnswersRows(unittest.TestCase):
    def test_each_variant_of_the_planted_tree(self):
        for name, files, expect, *absent in CASES:
            with self.subTest(name):
                status, output = run(files)
                if expect is None:
                    self.assertEqual(status, 0, output)
                else:
                    self.assertNotEqual(status, 0, output)
                    self.assertIn(expect, output)
                for text in absent:
                    self.assertNotIn(text, output)


if __name__ == "__main__":
    unittest.main()
