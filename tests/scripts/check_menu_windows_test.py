#!/usr/bin/env python3
"""scripts/check-menu-windows on planted menus: each row an item whose handler shows a window in one way, unmarked,
which the check must refuse, or one marked or showing none, which the check must pass."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-menu-windows"


def MainMenu(Row, Helpers=""):
    return ("const std::vector<TfrmMainForm::TMenuPunkt> &TfrmMainForm::Hovedmenu()\n{\n"
            "    static const std::vector<TMenuPunkt> hovedmenu = [] {\n"
            + Helpers +
            "        return std::vector<TMenuPunkt>{\n"
            "            menu(\"mniHovedmenu\", \"&Menu\").Punkter({\n"
            "                " + Row + ",\n"
            "                punkt(\"mniKontoplan\", \"Kontoplan\").Modul(\"TfrmKontoplan\"),\n"
            "            }),\n"
            "        };\n"
            "    }();\n"
            "    return hovedmenu;\n"
            "}\n")


MAIN_FUNCTIONS = """void TfrmMainForm::Generelt()
{
    if (VisModal("TfrmGenerelOpsaetning") != QDialog::Accepted)
        return;
}

void TfrmMainForm::Skift()
{
    Aabn("TfrmKontoplan", false, false);
}
"""
HELPER = """        const auto periode = [](TfrmMainForm &Form, const char *Skaerm) {
            if (!Form.PeriodeSat())
                TfrmQ27::VisFejlIBoks(1501001, {});
        };
"""


def Registration(Target):
    return "void RegisterProeveModule()\n{\n    RegistrerTjeneste<TVisProeve>(" + Target + ");\n}\n"


DIALOG_FUNCTION = "void VisProeve()\n{\n    TfrmProeve dialog(nullptr);\n    dialog.exec();\n}\n"
SCREEN_FUNCTION = "void VisProeve()\n{\n    Hovedvindue()->Aabn(\"TfrmProeve\", false, false);\n}\n"


def Screen(Item, Functions=""):
    return "void TfrmProeve::OpretMenu()\n{\n    " + Item + ";\n}\n\n" + Functions


SLET = "void TfrmProeve::Slet()\n{\n    if (ShowKOVMessageBox(\"Slet?\", \"\", 0) != 1)\n        return;\n}\n"

# (name, sources below src/modules/ with their text, refused)
ROWS = [
    ("MainItemShowsADialogUnmarked",
        {"main/forms/FMainFormMenu.cpp": MainMenu(
            "punkt(\"mniA\", \"A\").Kald({\"TfrmA\"}, [](TfrmMainForm &Form) { Form.VisModal(\"TfrmA\"); })")}, True),
    ("MainItemMarked",
        {"main/forms/FMainFormMenu.cpp": MainMenu(
            "punkt(\"mniA\", \"A\").Kald({\"TfrmA\"}, [](TfrmMainForm &Form) { Form.VisModal(\"TfrmA\"); }).Dialog()")},
        False),
    ("MainItemModal", {"main/forms/FMainFormMenu.cpp": MainMenu("punkt(\"mniA\", \"A\").Modal(\"TfrmA\")")}, False),
    ("MainItemOpensAScreen",
        {"main/forms/FMainFormMenu.cpp": MainMenu(
            "punkt(\"mniA\", \"A\").Kald({\"TfrmA\"}, [](TfrmMainForm &Form) { Form.Skift(); })"),
         "main/forms/FMainForm.cpp": MAIN_FUNCTIONS}, False),
    ("MainItemThroughAMainWindowFunction",
        {"main/forms/FMainFormMenu.cpp": MainMenu(
            "punkt(\"mniA\", \"A\").Kald({\"TfrmA\"}, [](TfrmMainForm &Form) { Form.Generelt(); })"),
         "main/forms/FMainForm.cpp": MAIN_FUNCTIONS}, True),
    ("MainItemThroughAHelperOfTheTable",
        {"main/forms/FMainFormMenu.cpp": MainMenu("punkt(\"mniA\", \"A\").Aabner(\"TfrmA\", periode)", HELPER)}, True),
    ("MainItemThroughAServiceRegisteredByName",
        {"main/forms/FMainFormMenu.cpp": MainMenu(
            "punkt(\"mniA\", \"A\").Kald({\"TfrmA\"}, [](TfrmMainForm &) { if (const auto &vis = "
            "Tjeneste<TVisProeve>()) vis(); })"),
         "proeve/forms/ProeveModule.cpp": Registration("VisProeve") + DIALOG_FUNCTION}, True),
    ("MainItemThroughAServiceThatOpensAScreen",
        {"main/forms/FMainFormMenu.cpp": MainMenu(
            "punkt(\"mniA\", \"A\").Kald({\"TfrmA\"}, [](TfrmMainForm &) { if (const auto &vis = "
            "Tjeneste<TVisProeve>()) vis(); })"),
         "proeve/forms/ProeveModule.cpp": Registration("VisProeve") + SCREEN_FUNCTION}, False),
    ("MainItemThroughAServiceLambda",
        {"main/forms/FMainFormMenu.cpp": MainMenu(
            "punkt(\"mniA\", \"A\").Kald({\"TfrmA\"}, [](TfrmMainForm &) { if (const auto &vis = "
            "Tjeneste<TVisProeve>()) vis(); })"),
         "proeve/forms/ProeveModule.cpp": Registration("[] { TfrmProeve::Vaelg(0); }")}, True),
    ("ModuleItemAsksThroughItsScreensFunction",
        {"proeve/forms/FProeve.cpp": Screen(
            "mniSlet = Handling(this, \"mniSlet\").Caption(\"&Slet\").Kald([this] { Slet(); })", SLET)}, True),
    ("ModuleItemMarked",
        {"proeve/forms/FProeve.cpp": Screen(
            "mniSlet = Handling(this, \"mniSlet\").Dialog().Caption(\"&Slet\").Kald([this] { Slet(); })", SLET)},
        False),
    ("ModuleItemShowsAnotherScreensDialog",
        {"proeve/forms/FProeve.cpp": Screen(
            "mniKort = Handling(this, \"mniKort\").Kald([this] { TfrmKontokort::VisKontokort(this); })")}, True),
    ("ModuleItemShowsNoWindow",
        {"proeve/forms/FProeve.cpp": Screen(
            "mniNy = Handling(this, \"mniNy\").Kald([this] { Ny(); })", "void TfrmProeve::Ny()\n{\n    Tom();\n}\n")},
        False),
]


class CheckMenuWindowsTest(unittest.TestCase):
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
