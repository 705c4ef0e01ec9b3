#pragma once

// Declares TProdgrensOverskrift, TProduktionsOverskriftController, TProduktionsgrensOverskriftsDialogController
// and TProduktionsgrensOverskriftsController: the headings of the production-branch list, in the tree of
// the production-branch frame, in the dialog "Overskriftslinier" and on the server.

#include <functional>
#include <memory>

#include <QString>

#include "modules/kontoplan/forms/overskrifter/OverskriftsTreeView.h"

class QTreeWidget;
class QTreeWidgetItem;
class TKOVForretningsKlasse;
class TOverskriftsDialogController;
class TProdGrensOverskriftsliniedialog;
class TProduktionsgrenOverskriftStateCO;
class TSelectionController;

// The adapter of the production-branch headings (TProduktionsgrenOverskriftStateCO).
class TProdgrensOverskrift : public TAbstraktOverskrift
{
public:
    // The start number given for no heading: beyond the last branch.
    static constexpr int IngenProdgrensOverskrift = 10000;

    int FraNummer() const override;
    int GrenNiveau() const override;
    QString Tekst() const override;
    int Niveau() const override;
    void SetNiveau(int Niveau) override;
    void SetGrenNiveau(int GrenNiveau) override;

private:
    TProduktionsgrenOverskriftStateCO *GrenOverskrift() const;
};

// The server operations on one heading, at the selection's district and property. Refusals raise
// EKOVSaveException with the heading's error.
class TProduktionsOverskriftController
{
public:
    // Saves the heading as one of KontoNiveau (0 national, 1 district, 2 property).
    static void Gem(const TSelectionController &Valg, int KontoNiveau, TProduktionsgrenOverskriftStateCO *Overskrift);
    static bool Slet(const TSelectionController &Valg, TProduktionsgrenOverskriftStateCO *Overskrift);
};

// Drives the dialog "Overskriftslinier" for the sub-headings of one heading at the selection's level.
class TProduktionsgrensOverskriftsDialogController
{
public:
    explicit TProduktionsgrensOverskriftsDialogController(TProdgrensOverskrift *Adapter);
    ~TProduktionsgrensOverskriftsDialogController();
    TProduktionsgrensOverskriftsDialogController(const TProduktionsgrensOverskriftsDialogController &) = delete;
    TProduktionsgrensOverskriftsDialogController &operator=(const TProduktionsgrensOverskriftsDialogController &)
        = delete;

    // Shows the dialog modally on the lines of Grundlag; True when it closed with OK (a line was saved
    // or deleted). Valg is not owned and outlives the call.
    bool Vis(const TSelectionController &Valg, const TOverskriftsDialogGrundlag &Grundlag);
    // Saves the heading as one of the dialog's level.
    void GemOverskrift(TProduktionsgrenOverskriftStateCO *Overskrift);
    // Whether the heading was deleted on the server; an unsaved line, or one of no level the server
    // keeps, goes from the grid only. Gemt tells whether a line counts as stored.
    bool SletLinie(
        TProduktionsgrenOverskriftStateCO *Overskrift, const std::function<bool(TKOVForretningsKlasse *)> &Gemt);

    // The level of the open dialog (0 national, 1 district, 2 property).
    int Niveau() const;
    TOverskriftsDialogController *DialogController() const { return FDialogController.get(); }

private:
    TProdgrensOverskrift *FAdapter;
    const TSelectionController *FValg = nullptr;
    std::unique_ptr<TOverskriftsDialogController> FDialogController;
};

// The heading tree of the production-branch frame; the frame owns the tree.
class TProduktionsgrensOverskriftsController
{
public:
    // The first number of a node without a heading.
    static constexpr int IngenStartNummer = 9999;

    explicit TProduktionsgrensOverskriftsController(QTreeWidget *Tree);
    // Gives back the headings of the tree.
    ~TProduktionsgrensOverskriftsController();
    TProduktionsgrensOverskriftsController(const TProduktionsgrensOverskriftsController &) = delete;
    TProduktionsgrensOverskriftsController &operator=(const TProduktionsgrensOverskriftsController &) = delete;

    // Reads the headings of the selection (once more after EReconnected) and rebuilds the tree, keeping
    // the selected position.
    void Indlaes(const TSelectionController &Valg);
    static int StartNummer(const QTreeWidgetItem *Node);
    // Only headings below the top may get a new text in the tree.
    static bool KanRettes(const QTreeWidgetItem *Node);
    // The heading of Node gets Tekst and becomes the selection level's own.
    void RetTekst(const TSelectionController &Valg, QTreeWidgetItem *Node, const QString &Tekst);
    // Opens "Overskriftslinier" for the selected heading and reads the headings again when it answers
    // OK; nothing without a from-heading.
    void RedigerOverskrifter(const TSelectionController &Valg);
    // The heading that starts at 9600 (the business chart's first heading of its own).
    void VaelgStartOverskrift();
    void Udfold() { FTree->Udfold(); }
    void UdfoldAlle() { FTree->UdfoldAlle(); }
    void Sammenfold() { FTree->Sammenfold(); }
    void SammenfoldAlle() { FTree->SammenfoldAlle(); }

    // The heading of the selected node (not counted); null when none.
    TProduktionsgrenOverskriftStateCO *ValgtOverskrift() const;
    TProdgrensOverskrift *Adapter() const { return FAdapter.get(); }
    tOverskriftsTreeViewController *TreeView() const { return FTree.get(); }

private:
    std::unique_ptr<TProdgrensOverskrift> FAdapter;
    std::unique_ptr<tOverskriftsTreeViewController> FTree;
};
