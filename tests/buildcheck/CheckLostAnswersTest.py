"""scripts/check-lost-answers on a planted tree of sources and on variants of it, each a copy with files rewritten:
a facade whose save of a new row (a MatchIListe row of the rule table) a screen sends through GemEnGang, read back
through TagGemt. Each case names the files it rewrites, what the check's output must hold (nothing: it passes) and what it must not.

    python3 CheckLostAnswersTest.py <check> <scratch folder>
"""

import pathlib
import shutil
import subprocess
import sys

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


def main():
    check, work = sys.argv[1], pathlib.Path(sys.argv[2])
    failures = []
    for name, files, expect, *absent in CASES:
        folder = work / name.replace(" ", "_").replace("(", "").replace(")", "").replace("&", "").replace("'", "")
        shutil.rmtree(folder, ignore_errors=True)
        for path, text in {**TREE, **files}.items():
            (folder / path).parent.mkdir(parents=True, exist_ok=True)
            (folder / path).write_text(text, encoding="utf-8")
        run = subprocess.run([sys.executable, check, str(folder)], capture_output=True, text=True)
        output = run.stdout + run.stderr
        if expect is None and run.returncode != 0:
            failures.append(f"{name}: the check fails:\n{output}")
        elif expect is not None and (run.returncode == 0 or expect not in output):
            failures.append(f"{name}: the check does not say \"{expect}\":\n{output}")
        elif any(text in output for text in absent):
            failures.append(f"{name}: the check says \"{absent[0]}\":\n{output}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
