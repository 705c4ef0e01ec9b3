/*
 * Connects the headings of a chart of accounts with the tree, the dialog and the server.
 * TKontoOverskrift lets the general heading code work on the chart's own heading type. The tree
 * controller reads the headings through the facade and builds the tree; for editing it passes the
 * selection to a dialog controller and reads again if that reports a change. Saving goes through
 * TKontoOverskriftController, which checks the server's list to find out whether a save with a
 * lost answer went through.
 */
#include "modules/kontoplan/forms/kontoplan/KontoOverskrift.h"

#include <QScopeGuard>
#include <QTreeWidget>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/ListKontoOverskrifterParamStateCO.h"
#include "modules/kontoplan/forms/overskrifter/FOverskriftslinieDialog.h"
#include "modules/kontoplan/forms/overskrifter/OverskriftsDialogController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

// The static cast relies on the adapter being given headings of this type only.
TKontoOverskriftStateCO *TKontoOverskrift::KontoOverskrift() const
{
    return static_cast<TKontoOverskriftStateCO *>(Overskrift());
}

int TKontoOverskrift::FraNummer() const
{
    const TKontoOverskriftStateCO *overskrift = KontoOverskrift();
    // The one getter here that accepts an adapter without a heading; the others need one to be set
    // first.
    return overskrift ? overskrift->fraKontoNummer() : IngenOverskrift;
}

int TKontoOverskrift::GrenNiveau() const
{
    return KontoOverskrift()->grenNiveau();
}

QString TKontoOverskrift::Tekst() const
{
    return KontoOverskrift()->overskriftsTekst();
}

QString TKontoOverskrift::VisningsTekst() const
{
    const TKontoOverskriftStateCO *overskrift = KontoOverskrift();
    return overskrift->kontonummer()->AsPresentation() + QLatin1Char(' ') + overskrift->overskriftsTekst();
}

int TKontoOverskrift::Niveau() const
{
    return int(KontoOverskrift()->kontoNiveau());
}

// The number is converted without a range check, so callers must keep to the levels of
// KontoNiveauer.
void TKontoOverskrift::SetNiveau(int Niveau)
{
    KontoOverskrift()->SetkontoNiveau(kontoplan::KontoNiveauer(Niveau));
}

void TKontoOverskrift::SetGrenNiveau(int GrenNiveau)
{
    KontoOverskrift()->SetgrenNiveau(GrenNiveau);
}

// Works in three steps: prepare the heading, save it, then find it in the server's list. The
// search parameter is created before the save because the check after a lost answer needs it as
// well, and the guard frees it even when the save raises.
void TKontoOverskriftController::Gem(
    const TKontoPlanParameter &Parameter, int Niveau, TKontoOverskriftStateCO *Overskrift)
{
    Overskrift->SetkontoNiveau(kontoplan::KontoNiveauer(Niveau));
    Overskrift->SaveObject();
    auto *param = CreateNew<TListKontoOverskrifterParamStateCO>();
    const auto frigivParam = qScopeGuard([param] { TKOVForretningsKlasse::Free(param); });
    param->SetkontoplanNummer(Parameter.kontoplanNummer);
    param->SetkredsNummer(Parameter.kredsNummer);
    param->SetsystemNummer(Parameter.systemNummer);
    // Reads the chart's headings afresh and looks for this one among them. MedTekst true also
    // demands the same text, which tells this heading from another that already stood at the
    // place.
    const auto tagGemt = [&](bool MedTekst) {
        TKOVObjectList *gemte
            = MedGenforsoeg([&] { return SystemKlasse()->kontoplanFacade()->listKontoOverskrifter(param); });
        TKontoOverskrift adapter;
        return TagGemtOverskrift(adapter, Overskrift, gemte, MedTekst);
    };
    // A heading whose answer was lost is looked for at its place with its text before the save goes again: a new
    // one's repeat would be refused as a heading where one stands.
    GemEnGang(
        [&] {
            SystemKlasse()->kontoplanFacade()->saveKontoOverskrift(
                Parameter.kontoplanNummer, Parameter.kredsNummer, Overskrift, Parameter.systemNummer);
        },
        [&] { return tagGemt(true); });
    // The save is known to have succeeded here, so the place is enough to find the heading.
    tagGemt(false);
}

void TKontoOverskriftController::GemMedTekst(
    const TKontoPlanParameter &Parameter, int Niveau, const QString &Tekst, TKontoOverskriftStateCO *Overskrift)
{
    // Set before Gem, whose search after a lost answer compares with the new text.
    Overskrift->SetoverskriftsTekst(Tekst);
    Gem(Parameter, Niveau, Overskrift);
}

// Sent once, without the repeat that Gem uses; an exception from the call goes on to the caller.
bool TKontoOverskriftController::Slet(const TKontoPlanParameter &Parameter, TKontoOverskriftStateCO *Overskrift)
{
    return SystemKlasse()->kontoplanFacade()->deleteKontoOverskrift(
        Parameter.kontoplanNummer, Parameter.kredsNummer, Overskrift, Parameter.systemNummer);
}

TKontoOverskriftsDialogController::TKontoOverskriftsDialogController(TKontoOverskrift *Adapter,
    const TKontoPlanParameter &Parameter, int Niveau, const TOverskriftsDialogGrundlag &Grundlag)
    : FAdapter(Adapter)
    , FParameter(Parameter)
    , FNiveau(Niveau)
    , FGrundlag(Grundlag)
{ }

TKontoOverskriftsDialogController::~TKontoOverskriftsDialogController() = default;

bool TKontoOverskriftsDialogController::Rediger()
{
    const std::unique_ptr<TOverskriftsliniedialog> dialog(TfrmQ27Dialog::Create<TOverskriftsliniedialog>(nullptr));
    TQ27KontoNr::SetIgnorerValidering(false);
    // The dialog answers by calling Init below with its grid and labels, which creates
    // FDialogController; this has to happen before exec shows the lines.
    dialog->Init(this);
    const bool ok = dialog->exec() == Q27ModalResult::mrOk;
    // Released while the dialog still exists, because it works on the dialog's grid and labels.
    // DialogController() is null again from here on.
    FDialogController.reset();
    return ok;
}

void TKontoOverskriftsDialogController::Init(TQ27Grid *Grid, QLabel *FraLabel, QLabel *TilLabel)
{
    FDialogController = std::make_unique<TOverskriftsDialogController>(FAdapter, Grid, FraLabel, TilLabel);
    FDialogController->Init(FNiveau, FGrundlag);
}

// FTree keeps a pointer to the adapter, so FAdapter must stay declared before FTree: it is then
// created first and destroyed last.
TKontoOverskriftTreeViewController::TKontoOverskriftTreeViewController(QTreeWidget *Tree)
    : FAdapter(std::make_unique<TKontoOverskrift>())
    , FTree(std::make_unique<tOverskriftsTreeViewController>(Tree, FAdapter.get()))
{ }

TKontoOverskriftTreeViewController::~TKontoOverskriftTreeViewController()
{
    // Done in the body, while both FTree and the adapter are still alive.
    FTree->Ryd();
}

// The read comes before the rebuild, so a read that raises leaves the tree as it was. The list is
// released on every way out, also when Byg raises.
void TKontoOverskriftTreeViewController::Indlaes(const TKontoPlanParameter &Parameter)
{
    auto *param = CreateNew<TListKontoOverskrifterParamStateCO>();
    const auto frigivParam = qScopeGuard([param] { TKOVForretningsKlasse::Free(param); });
    param->SetkontoplanNummer(Parameter.kontoplanNummer);
    param->SetkredsNummer(Parameter.kredsNummer);
    param->SetsystemNummer(Parameter.systemNummer);

    TKOVObjectList *liste = SystemKlasse()->kontoplanFacade()->listKontoOverskrifter(param);
    const auto frigivListe = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    FTree->Byg(liste);
}

void TKontoOverskriftTreeViewController::RedigerOverskrifter(const TKontoPlanParameter &Parameter, int Niveau)
{
    // Taken once, before the dialog opens; the dialog controller works on this copy of the
    // selection's range.
    const TOverskriftsDialogGrundlag grundlag = FTree->DialogGrundlag();
    if (!grundlag.Fra)
        return;
    TKontoOverskriftsDialogController dialog(FAdapter.get(), Parameter, Niveau, grundlag);
    // Any other outcome leaves the tree untouched and saves a call to the server.
    if (dialog.Rediger())
        Indlaes(Parameter);
}

// The cast holds as long as the tree is filled with chart headings, as Indlaes does.
TKontoOverskriftStateCO *TKontoOverskriftTreeViewController::ValgtOverskrift() const
{
    return static_cast<TKontoOverskriftStateCO *>(
        tOverskriftsTreeViewController::Overskrift(FTree->Tree()->currentItem()));
}
