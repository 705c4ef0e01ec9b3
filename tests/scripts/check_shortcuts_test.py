#!/usr/bin/env python3
"""scripts/check-shortcuts on planted screens: each row a screen that goes around the screens' key preview in one
way, which the check must refuse, or one that keeps to it, which the check must pass."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-shortcuts"

HEADER = """#pragma once
class TfrmProeve : public TfrmQ27
{
};
"""
DIALOG_HEADER = """#pragma once
class TfrmProeve : public TfrmQ27Dialog
{
};
"""
MENU = """void TfrmProeve::OpretMenu()
{
    mniNy = Handling(this, "mniNy").Shortcut(Qt::CTRL | Qt::Key_A).Kald([this] { Ny(); });
    mniKort = Handling(this, "mniKort").Shortcut(QKeySequence(Qt::Key_F12)).Kald([this] { Kort(); });
}
"""
MAIN_WINDOW = """void TfrmMainForm::AktiverUdskriv(bool Enabled)
{
    punkt->setShortcut(Enabled ? QKeySequence(Qt::CTRL | Qt::Key_P) : QKeySequence());
}
"""


def Handler(Body):
    return "bool TfrmProeve::FormKeyDown(QWidget *Sender, QKeyEvent *Event)\n{\n" + Body + "    return false;\n}\n"


# (name, sources below src/modules/ with their text, refused)
ROWS = [
    ("KeyAndCtrlInOneCondition",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    if (Event->key() == Qt::Key_A && Event->modifiers() == Qt::ControlModifier)\n"
            "        mniNy->trigger();\n")}, True),
    ("KeyReadIntoALocalFirst",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    const int taste = Event->key();\n"
            "    const Qt::KeyboardModifiers skift = Event->modifiers() & Qt::ControlModifier;\n"
            "    if (taste == Qt::Key_A && skift == Qt::ControlModifier)\n"
            "        mniNy->trigger();\n")}, True),
    ("KeyComparedAsAKeySequenceOfTheMenuTable",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    const QKeySequence tast(Event->keyCombination());\n"
            "    for (QAction *a : actions())\n"
            "        if (a->shortcut() == tast)\n"
            "            a->trigger();\n")}, True),
    ("KeyComparedWithANamedKeySequence",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    if (QKeySequence(Event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_A))\n"
            "        mniNy->trigger();\n")}, True),
    ("BraceBeforeTheKey",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    if (Event->modifiers() == Qt::ControlModifier) {\n"
            "        if (Event->key() == Qt::Key_A)\n"
            "            mniNy->trigger();\n"
            "    }\n")}, True),
    ("CaseAfterAGuardThatReturns",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    if (Event->modifiers() != Qt::ControlModifier)\n"
            "        return false;\n"
            "    switch (Event->key()) {\n"
            "    case Qt::Key_A:\n"
            "        mniNy->trigger();\n"
            "        return true;\n"
            "    default:\n"
            "        return false;\n"
            "    }\n")}, True),
    ("FunctionKey",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    if (Event->key() == Qt::Key_F12 && Event->modifiers() == Qt::NoModifier)\n"
            "        mniKort->trigger();\n")}, True),
    ("ShortCutNamedInAnotherFileOfTheScreen",
        {"proeve/forms/FProeveMenu.cpp": MENU,
         "proeve/forms/FProeve.cpp": Handler(
            "    if (Event->key() == Qt::Key_A && Event->modifiers() == Qt::ControlModifier)\n"
            "        mniNy->trigger();\n")}, True),
    ("MainWindowsShortCutInAScreen",
        {"main/forms/FMainForm.cpp": MAIN_WINDOW,
         "proeve/forms/FProeve.cpp": Handler(
            "    if (Event->key() == Qt::Key_P && Event->modifiers() == Qt::ControlModifier)\n"
            "        Udskriv();\n")}, True),
    ("QShortcut",
        {"proeve/forms/FProeve.cpp": "TfrmProeve::TfrmProeve(QWidget *Owner)\n{\n"
            "    auto *genvej = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this);\n}\n"}, True),
    ("KeyFilterOnTheWholeProgram",
        {"proeve/forms/FProeve.cpp": "TfrmProeve::TfrmProeve(QWidget *Owner)\n{\n"
            "    qApp->installEventFilter(this);\n}\n"}, True),
    # Kept to the one path: the check passes them.
    ("KeyNoCommandNames",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    if (Event->key() == Qt::Key_B && Event->modifiers() == Qt::ControlModifier)\n"
            "        Fed();\n")}, False),
    ("NamedLetterWithoutCtrl",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    if (Event->key() == Qt::Key_A && Event->modifiers() == Qt::NoModifier)\n"
            "        Skriv();\n")}, False),
    ("FunctionKeyOfTheFieldNoCommandNames",
        {"proeve/forms/FProeve.cpp": MENU + Handler(
            "    if (Event->key() == Qt::Key_F4 && Sender == edKonto)\n"
            "        VaelgKonto();\n")}, False),
    ("MainWindowsShortCutInADialog",
        {"main/forms/FMainForm.cpp": MAIN_WINDOW,
         "proeve/forms/FProeve.h": DIALOG_HEADER,
         "proeve/forms/FProeve.cpp": Handler(
            "    if (Event->key() == Qt::Key_P && Event->modifiers() == Qt::ControlModifier)\n"
            "        Udskriv();\n")}, False),
    ("MainWindowsItemClickedByName",
        {"main/forms/FMainForm.cpp": MAIN_WINDOW,
         "budget/forms/FBudgetSuper.cpp": Handler(
            "    if (Event->key() == Qt::Key_P && Event->modifiers() == Qt::ControlModifier)\n"
            "        KlikHovedpunkt(\"mniUdskriv\");\n")}, False),
    ("ScreenHeaderOfTheSameClass",
        {"proeve/forms/FProeve.h": HEADER, "proeve/forms/FProeve.cpp": MENU}, False),
]


class CheckShortcutsTest(unittest.TestCase):
    def test_rows(self):
        for name, sources, refused in ROWS:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for relative, text in sources.items():
                    path = pathlib.Path(root) / "src" / "modules" / relative
                    path.parent.mkdir(parents=True, exist_ok=True)
                    path.write_text(text, encoding="utf-8")
                run = subprocess.run([sys.executable, str(CHECK), "--root", root], capture_output=True, text=True)
                self.assertEqual(run.returncode != 0, refused, run.stderr)


if __name__ == "__main__":
    unittest.main()
