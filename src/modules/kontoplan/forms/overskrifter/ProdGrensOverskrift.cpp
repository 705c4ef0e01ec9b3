/*
 * Reads, edits and saves the headings of production branches, through a tree of them and a dialog
 * for the lines below one heading. Indlaes fetches the list from the facade and builds the tree.
 * RetTekst and the dialog both write through the static Gem, which gives the heading its level,
 * sends it and then reads the list again to find it among the stored ones. The tree and the dialog
 * share one adapter, which makes a heading look like the abstract kind their common controllers
 * work on. A dialog that closes with OK leads to a new Indlaes.
 */
#include "modules/kontoplan/forms/overskrifter/ProdGrensOverskrift.h"

#include <QScopeGuard>

#include "controls/Q27Dialog.h"
#include <QTreeWidget>

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplan/forms/kontoplan/Niveau.h"
#include "modules/kontoplan/forms/kontoplan/SelectionController.h"
#include "modules/kontoplan/forms/overskrifter/FProdGrensOverskriftslinieDialog.h"
#include "modules/kontoplan/forms/overskrifter/OverskriftsDialogController.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

TProduktionsgrenOverskriftStateCO *TProdgrensOverskrift::GrenOverskrift() const
{
    // The cast is unchecked, so this adapter must be pointed at production-branch headings and no
    // other kind. A null heading stays null through it, which FraNummer relies on.
    return static_cast<TProduktionsgrenOverskriftStateCO *>(Overskrift());
}

int TProdgrensOverskrift::FraNummer() const
{
    const TProduktionsgrenOverskriftStateCO *overskrift = GrenOverskrift();
    // Works without a heading, answering 10000. The other getters and both setters use the heading
    // directly and need one set first.
    return overskrift ? overskrift->fraProduktionsGren() : IngenProdgrensOverskrift;
}

int TProdgrensOverskrift::GrenNiveau() const
{
    return GrenOverskrift()->grenNiveau();
}

QString TProdgrensOverskrift::Tekst() const
{
    return GrenOverskrift()->overskriftsTekst();
}

int TProdgrensOverskrift::Niveau() const
{
    return TNiveau::FraKontoNiveau(GrenOverskrift()->kontoNiveau());
}

void TProdgrensOverskrift::SetNiveau(int Niveau)
{
    // The heading keeps its level in another form than the numbers 0 to 2 used here, so reading
    // and writing go through opposite conversions of TNiveau.
    GrenOverskrift()->SetkontoNiveau(TNiveau::TilKontoNiveau(Niveau));
}

void TProdgrensOverskrift::SetGrenNiveau(int GrenNiveau)
{
    GrenOverskrift()->SetgrenNiveau(GrenNiveau);
}

void TProduktionsOverskriftController::Gem(
    const TSelectionController &Valg, int KontoNiveau, TProduktionsgrenOverskriftStateCO *Overskrift)
{
    // The level has to be in place before SaveObject and the send. With KontoNiveau 1, a heading
    // read as a national one goes out as the district's.
    Overskrift->SetkontoNiveau(TNiveau::TilKontoNiveau(KontoNiveau));
    Overskrift->SaveObject();
    const TTimeglas timeglas;
    // Reads the stored headings afresh and looks for Overskrift among them. MedTekst tells whether
    // the text must agree as well as the place.
    const auto tagGemt = [&](bool MedTekst) {
        TKOVObjectList *gemte = MedGenforsoeg([&] {
            return SystemKlasse()->kontoplanOvrigeFacade()->listProduktionsgrenOverskrifter(
                Valg.KredsNummer(), Valg.SystemNummer());
        });
        // A static method has no controller's adapter at hand, and a local one leaves the heading
        // of the shared adapter as it is.
        TProdgrensOverskrift adapter;
        return TagGemtOverskrift(adapter, Overskrift, gemte, MedTekst);
    };
    // A heading whose answer was lost is looked for at its place with its text before the save goes again: a new
    // one's repeat would be refused as a heading where one stands.
    GemEnGang(
        [&] {
            SystemKlasse()->kontoplanOvrigeFacade()->saveProduktionsgrenOverskrift(
                Valg.KredsNummer(), Overskrift, Valg.SystemNummer());
        },
        [&] { return tagGemt(true); });
    // The save itself answers nothing, so this reading is what connects the object with its stored
    // heading. Here the place is enough, since the save has gone through.
    tagGemt(false);
}

bool TProduktionsOverskriftController::Slet(
    const TSelectionController &Valg, TProduktionsgrenOverskriftStateCO *Overskrift)
{
    const TTimeglas timeglas;
    // False does not come back from here: the facade method ends in a plain true, and a refusal
    // leaves it as an exception.
    return SystemKlasse()->kontoplanOvrigeFacade()->deleteProduktionsgrenOverskrift(
        Valg.KredsNummer(), Overskrift, Valg.SystemNummer());
}

TProduktionsgrensOverskriftsDialogController::TProduktionsgrensOverskriftsDialogController(
    TProdgrensOverskrift *Adapter)
    : FAdapter(Adapter)
{ }

TProduktionsgrensOverskriftsDialogController::~TProduktionsgrensOverskriftsDialogController() = default;

bool TProduktionsgrensOverskriftsDialogController::Vis(
    const TSelectionController &Valg, const TOverskriftsDialogGrundlag &Grundlag)
{
    FValg = &Valg;
    const std::unique_ptr<TProdGrensOverskriftsliniedialog> dialog(new TProdGrensOverskriftsliniedialog(nullptr));
    dialog->SaetController(this);
    FDialogController = std::make_unique<TOverskriftsDialogController>(
        FAdapter, dialog->grOverskriftslinier, dialog->lblFraKonto, dialog->lblTilKonto);
    // Declared after the dialog, so it runs before the dialog is destroyed: the controller holds
    // the dialog's grid and labels and must go first. It also runs when Init or exec throws.
    const auto slut = qScopeGuard([this] {
        FDialogController.reset();
        FValg = nullptr;
    });
    FDialogController->Init(Valg.AktueltNiveau(), Grundlag);
    dialog->UpdateControlStates();
    return dialog->exec() == Q27ModalResult::mrOk;
}

int TProduktionsgrensOverskriftsDialogController::Niveau() const
{
    // The 0 of a closed dialog is also the number of the national level, so the answer means
    // something only while Vis is running.
    return FValg ? FValg->AktueltNiveau() : 0;
}

void TProduktionsgrensOverskriftsDialogController::GemOverskrift(TProduktionsgrenOverskriftStateCO *Overskrift)
{
    // Needs an open dialog, since FValg is set by Vis and cleared when it ends. The whole of Gem
    // is repeated, and setting the same level twice changes nothing.
    MedGenforsoeg([&] { TProduktionsOverskriftController::Gem(*FValg, Niveau(), Overskrift); });
}

bool TProduktionsgrensOverskriftsDialogController::SletLinie(
    TProduktionsgrenOverskriftStateCO *Overskrift, const std::function<bool(TKOVForretningsKlasse *)> &Gemt)
{
    // The common controller decides whether the line has to be deleted on the server; the lambda
    // is just that server half, with the selection Vis was given.
    return FDialogController->SletLinie(Overskrift, Gemt, [this](TKOVForretningsKlasse *Linie) {
        return MedGenforsoeg([&] {
            return TProduktionsOverskriftController::Slet(
                *FValg, static_cast<TProduktionsgrenOverskriftStateCO *>(Linie));
        });
    });
}

// The tree controller takes a bare pointer to the adapter. FAdapter is declared before FTree, so
// it is built first and destroyed last; swapping the two in the header would break this.
TProduktionsgrensOverskriftsController::TProduktionsgrensOverskriftsController(QTreeWidget *Tree)
    : FAdapter(std::make_unique<TProdgrensOverskrift>())
    , FTree(std::make_unique<tOverskriftsTreeViewController>(Tree, FAdapter.get()))
{ }

TProduktionsgrensOverskriftsController::~TProduktionsgrensOverskriftsController()
{
    FTree->Ryd();
}

void TProduktionsgrensOverskriftsController::Indlaes(const TSelectionController &Valg)
{
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([&] {
            return SystemKlasse()->kontoplanOvrigeFacade()->listProduktionsgrenOverskrifter(
                Valg.KredsNummer(), Valg.SystemNummer());
        });
    }
    // Byg leaves the list to this method, which frees it when the tree is built or if building
    // throws. If the reading throws, Byg is not reached and the tree keeps what it shows.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    FTree->Byg(liste);
}

int TProduktionsgrensOverskriftsController::StartNummer(const QTreeWidgetItem *Node)
{
    const auto *overskrift
        = static_cast<TProduktionsgrenOverskriftStateCO *>(tOverskriftsTreeViewController::Overskrift(Node));
    // A node without a heading gives 9999 here, not the 10000 that FraNummer gives, so compare
    // with this class's own constant.
    return overskrift ? overskrift->fraProduktionsGren() : IngenStartNummer;
}

bool TProduktionsgrensOverskriftsController::KanRettes(const QTreeWidgetItem *Node)
{
    const auto *overskrift
        = static_cast<TProduktionsgrenOverskriftStateCO *>(tOverskriftsTreeViewController::Overskrift(Node));
    return overskrift && overskrift->grenNiveau() > 0;
}

void TProduktionsgrensOverskriftsController::RetTekst(
    const TSelectionController &Valg, QTreeWidgetItem *Node, const QString &Tekst)
{
    auto *overskrift
        = static_cast<TProduktionsgrenOverskriftStateCO *>(tOverskriftsTreeViewController::Overskrift(Node));
    if (!overskrift)
        return;
    overskrift->SetoverskriftsTekst(Tekst);
    TProduktionsOverskriftController::Gem(Valg, Valg.AktueltNiveau(), overskrift);
}

void TProduktionsgrensOverskriftsController::RedigerOverskrifter(const TSelectionController &Valg)
{
    const TOverskriftsDialogGrundlag grundlag = FTree->DialogGrundlag();
    if (!grundlag.Fra)
        return;
    // The dialog controller lives for this one call and borrows the adapter, which therefore has
    // to stay alive until Vis returns.
    const auto dialog = std::make_unique<TProduktionsgrensOverskriftsDialogController>(FAdapter.get());
    if (dialog->Vis(Valg, grundlag))
        Indlaes(Valg);
}

void TProduktionsgrensOverskriftsController::VaelgStartOverskrift()
{
    FTree->VaelgProduktionsgrenNode(9600);
}

TProduktionsgrenOverskriftStateCO *TProduktionsgrensOverskriftsController::ValgtOverskrift() const
{
    return static_cast<TProduktionsgrenOverskriftStateCO *>(
        tOverskriftsTreeViewController::Overskrift(FTree->Tree()->currentItem()));
}
