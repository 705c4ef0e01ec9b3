#pragma once

// Declares TKontoOverskrift, TKontoPlanParameter, TKontoOverskriftController,
// TKontoOverskriftsDialogController and TKontoOverskriftTreeViewController: the headings of a chart of
// accounts, in the chart-of-accounts frame's tree "Vejviser", in the dialog "Overskriftslinier" and on
// the server.

#include <memory>

#include <QString>

#include "modules/kontoplan/forms/overskrifter/OverskriftsTreeView.h"

class QLabel;
class QTreeWidget;
class TKOVForretningsKlasse;
class TKontoOverskriftStateCO;
class TOverskriftsDialogController;
class TQ27Grid;

// The adapter of the chart's headings (TKontoOverskriftStateCO).
class TKontoOverskrift : public TAbstraktOverskrift
{
public:
    int FraNummer() const override;
    int GrenNiveau() const override;
    QString Tekst() const override;
    // The heading's first account as it is shown ("9999 99"), a blank and the text.
    QString VisningsTekst() const override;
    int Niveau() const override;
    void SetNiveau(int Niveau) override;
    void SetGrenNiveau(int GrenNiveau) override;

private:
    TKontoOverskriftStateCO *KontoOverskrift() const;
};

// The keys of one chart; -1 where a level does not apply. A value: the dialog keeps the keys of its call.
class TKontoPlanParameter
{
public:
    TKontoPlanParameter() = default;
    TKontoPlanParameter(int KontoplanNummer, int KredsNummer, int SystemNummer)
        : kontoplanNummer(KontoplanNummer)
        , kredsNummer(KredsNummer)
        , systemNummer(SystemNummer)
    { }

    int kontoplanNummer = -1;
    int kredsNummer = -1;
    int systemNummer = -1;
};

// The server operations on one heading. Refusals raise EKOVSaveException with the heading's error.
class TKontoOverskriftController : public TObject
{
public:
    // Saves the heading as one of the level (0 national, 1 district, 2 property).
    void Gem(const TKontoPlanParameter &Parameter, int Niveau, TKontoOverskriftStateCO *Overskrift);
    // The same with a new text.
    void GemMedTekst(
        const TKontoPlanParameter &Parameter, int Niveau, const QString &Tekst, TKontoOverskriftStateCO *Overskrift);
    // Whether the server deleted it.
    bool Slet(const TKontoPlanParameter &Parameter, TKontoOverskriftStateCO *Overskrift);
};

// One opening of the dialog "Overskriftslinier": its chart and level, and the rules of its lines.
class TKontoOverskriftsDialogController : public TObject
{
public:
    TKontoOverskriftsDialogController(TKontoOverskrift *Adapter, const TKontoPlanParameter &Parameter, int Niveau,
        const TOverskriftsDialogGrundlag &Grundlag);
    ~TKontoOverskriftsDialogController() override;

    // Shows the dialog modally; true when it closed with "OK" after a line was saved or deleted.
    bool Rediger();

    // Called by the dialog once its grid and labels exist: shows the range and the lines.
    void Init(TQ27Grid *Grid, QLabel *FraLabel, QLabel *TilLabel);
    TOverskriftsDialogController *DialogController() const { return FDialogController.get(); }
    const TKontoPlanParameter &Parameter() const { return FParameter; }
    int Niveau() const { return FNiveau; }
    TKontoOverskrift *Adapter() const { return FAdapter; }

private:
    TKontoOverskrift *FAdapter;
    TKontoPlanParameter FParameter;
    int FNiveau;
    TOverskriftsDialogGrundlag FGrundlag;
    std::unique_ptr<TOverskriftsDialogController> FDialogController;
};

// The heading tree of the chart-of-accounts frame; the frame owns the tree.
class TKontoOverskriftTreeViewController : public TObject
{
public:
    explicit TKontoOverskriftTreeViewController(QTreeWidget *Tree);
    // Gives back the headings of the tree.
    ~TKontoOverskriftTreeViewController() override;

    // Reads the chart's headings and rebuilds the tree from them, keeping the selection. Raises what
    // the read raises, and ERangeError for a list whose first heading is not of depth 0.
    void Indlaes(const TKontoPlanParameter &Parameter);
    // Opens the dialog "Overskriftslinier" on the selected heading at the level (0 national, 1 district, 2
    // property) and reads the tree again when it reports a change. Nothing happens without a selected
    // heading above depth 9.
    void RedigerOverskrifter(const TKontoPlanParameter &Parameter, int Niveau);

    void Sammenfold() { FTree->Sammenfold(); }
    void Udfold() { FTree->Udfold(); }
    void SammenfoldAlle() { FTree->SammenfoldAlle(); }
    void UdfoldAlle() { FTree->UdfoldAlle(); }
    void Ryd() { FTree->Ryd(); }

    // The heading of the selected node (not counted); null when none.
    TKontoOverskriftStateCO *ValgtOverskrift() const;

    TKontoOverskrift *Adapter() const { return FAdapter.get(); }
    tOverskriftsTreeViewController *TreeView() const { return FTree.get(); }

private:
    std::unique_ptr<TKontoOverskrift> FAdapter;
    std::unique_ptr<tOverskriftsTreeViewController> FTree;
};
