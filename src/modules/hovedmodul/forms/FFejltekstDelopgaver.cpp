/*
 * Adapts the shared area dialog to the areas of the error texts. The controller gives the base
 * three lambdas that list, delete and create areas through the stamoplysninger facade; the list
 * lambda ignores its key, since areas have no parent to be read by. The form adds the columns and
 * the title, and GemOmraade does the saving. RedigerOmraader runs the dialog and passes its
 * Aendret result back to the caller.
 */
#include "modules/hovedmodul/forms/FFejltekstDelopgaver.h"

#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

const TQ27Kolonne kDelopgaveKolonner[] = {
    {"Område", "Nr.", "delopgaveNummer", tyInteger, 60, 10, 3, 0, taRightJustify, true},
    {"Navn", "", "navn", tyString, 240, 30, 0, 0, taLeftJustify, true},
};

} // namespace

TFejltekstDelopgaveGridController::TFejltekstDelopgaveGridController()
    : TOmraadeGridController([](int) { return SystemKlasse()->stamoplysningerFacade()->listFejltekstDelopgaver(); },
        [](TKOVForretningsKlasse *Obj) {
            SystemKlasse()->stamoplysningerFacade()->deleteFejltekstDelopgave(
                static_cast<TFejltekstDelopgaveStateCO *>(Obj));
        },
        [] { return CreateNew<TFejltekstDelopgaveStateCO>(); }, "delopgaveNummer", {"delopgaveNummer"})
{ }

TfrmFejltekstDelopgaver::TfrmFejltekstDelopgaver(QWidget *Owner)
    : TfrmOmraadeDialog(Owner, "TFejltekstDelopgaveStateCO", "delopgaveNummer", kDelopgaveKolonner,
        std::make_unique<TFejltekstDelopgaveGridController>(), true)
{
    setObjectName(QStringLiteral("frmFejltekstDelopgaver"));
    setWindowTitle(QString::fromUtf8("Fejltekst-områder"));
}

bool TfrmFejltekstDelopgaver::RedigerOmraader()
{
    // The pointer keeps the dialog alive past exec, so that Aendret can still be read before the
    // dialog is destroyed on return.
    const std::unique_ptr<TfrmFejltekstDelopgaver> dialog(
        TfrmQ27Dialog::Create<TfrmFejltekstDelopgaver>(SystemKlasse()->Hovedvindue()));
    dialog->exec();
    return dialog->Aendret();
}

void TfrmFejltekstDelopgaver::GemOmraade(TKOVForretningsKlasse *Omraade)
{
    const TTimeglas timeglas;
    // The cast is unchecked and relies on the dialog holding the type that the controller's create
    // lambda makes.
    auto *omraade = static_cast<TFejltekstDelopgaveStateCO *>(Omraade);
    // A new area whose answer was lost is looked for before the save goes again: its repeat would be refused as a
    // number taken.
    GemEnGang([&] { SystemKlasse()->stamoplysningerFacade()->saveFejltekstDelopgave(omraade); },
        [&] { return SystemKlasse()->stamoplysningerFacade()->fejltekstDelopgaveGemt(omraade); });
}
