/*
 * Adapts the shared area dialog to the help areas, with a controller that lists, deletes and
 * creates them through the stamoplysninger facade. HarHjaelpRet holds the rule for who may change
 * help, and its answer is passed to the base when the dialog is built. RedigerOmraader runs the
 * dialog and reports through Aendret whether the caller has something to reload.
 */
#include "modules/hovedmodul/forms/FHjaelpOmraade.h"

#include "controls/Q27Grid.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

const TQ27Kolonne kHjaelpOmraadeKolonner[] = {
    {"Område", "Nr.", "omraadeNr", tyInteger, 60, 10, 5, 0, taRightJustify, true},
    {"Navn", "", "omraadeNavn", tyString, 240, 30, 0, 0, taLeftJustify, true},
};

} // namespace

THjaelpeOmraadeGridController::THjaelpeOmraadeGridController()
    : TOmraadeGridController([](int) { return SystemKlasse()->stamoplysningerFacade()->listHjaelpeOmraade(); },
        [](TKOVForretningsKlasse *Obj) {
            SystemKlasse()->stamoplysningerFacade()->deleteHjaelpeOmraade(static_cast<THjaelpeOmraadeStateCO *>(Obj));
        },
        [] { return CreateNew<THjaelpeOmraadeStateCO>(); }, "omraadeNr", {"omraadeNr"})
{ }

TfrmHjaelpOmraade::TfrmHjaelpOmraade(QWidget *Owner)
    : TfrmOmraadeDialog(Owner, "THjaelpeOmraadeStateCO", "omraadeNr", kHjaelpOmraadeKolonner,
        std::make_unique<THjaelpeOmraadeGridController>(), HarHjaelpRet())
{
    setObjectName(QStringLiteral("frmHjaelpOmraade"));
    setWindowTitle(QString::fromUtf8("Rediger hjælp områder"));
    setProperty("HelpContext", HelpContext);
    // The name must match a row of the column table, as the result of FindColumn is used
    // unchecked. With five digits, area 42 is shown as 00042.
    grOmraader->FindColumn(QStringLiteral("omraadeNr"))->PrependZeroes = true;
}

bool TfrmHjaelpOmraade::HarHjaelpRet()
{
    const TSystemKlasse *system = SystemKlasse();
    // Without a system object the answer is false, so nobody gets the right to edit by default.
    return system && system->aktuelBrugertype() == RetBrugertype;
}

bool TfrmHjaelpOmraade::RedigerOmraader()
{
    const std::unique_ptr<TfrmHjaelpOmraade> dialog(
        TfrmQ27Dialog::Create<TfrmHjaelpOmraade>(SystemKlasse()->Hovedvindue()));
    dialog->exec();
    return dialog->Aendret();
}

void TfrmHjaelpOmraade::GemOmraade(TKOVForretningsKlasse *Omraade)
{
    const TTimeglas timeglas;
    auto *omraade = static_cast<THjaelpeOmraadeStateCO *>(Omraade);
    // A new area whose answer was lost is looked for before the save goes again: its repeat would be refused as a
    // number taken.
    GemEnGang([&] { SystemKlasse()->stamoplysningerFacade()->saveHjaelpeOmraade(omraade); },
        [&] { return SystemKlasse()->stamoplysningerFacade()->hjaelpeOmraadeGemt(omraade); });
}

// Takes the current area alone and hands it to the controller, whose delete lambda calls the
// facade. Without a current area nothing is sent.
void TfrmHjaelpOmraade::SletOmraader()
{
    if (TKOVForretningsKlasse *omraade = AktueltOmraade())
        FFag->sletPaaServer(omraade);
}
