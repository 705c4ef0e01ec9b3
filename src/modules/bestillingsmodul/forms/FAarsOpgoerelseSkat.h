#pragma once

// Declares TfrmAarsOpgoerelseSkat, the dialog "Årsopgørelse fra SKAT", and the rows of its tree
// (TAarsopgoerelseSkatNode, TAarsopgoerelseSkatNodeContainer).
//
// The dialog lines the tax authority's annual statement of the current property up against this
// system's figures for a period: a tree of headings and detail lines with this system's amount, the
// authority's and the difference, narrowed on request to the lines that differ.

#include <memory>

#include "controls/Q27Dialog.h"
#include "controls/Q27TreeGrid.h"

class QAction;
class QLabel;
class QMenu;
class QShowEvent;
class QSplitter;
class TAarsopgoerelseSkatStateCO;
class TKOVDate;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Button;
class TQ27MainMenu;
class TQ27RadioButton;
class TfmErrorPanel;

// The row of one line: unfolded, at the line's level, with deeper rows exactly when the line says so.
class TAarsopgoerelseSkatNode : public TNode
{
public:
    explicit TAarsopgoerelseSkatNode(TAarsopgoerelseSkatStateCO *Linie);

    bool HarBoern() const override;
    // The same line of a list read again: the same object id.
    bool Equals(const TKOVForretningsKlasse *Obj) const override;
};

class TAarsopgoerelseSkatNodeContainer : public TNodeContainer
{
public:
    std::unique_ptr<TNode> NyNode(TKOVForretningsKlasse *Objekt) override;
    std::unique_ptr<TNodeContainer> NyContainer() const override;
};

class TfrmAarsOpgoerelseSkat : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The period as yyyymmdd.
    TfrmAarsOpgoerelseSkat(int PeriodeFra, int PeriodeTil, QWidget *Owner = nullptr);
    ~TfrmAarsOpgoerelseSkat() override;

    // The dialog for the period (yyyymmdd), modal and without owner; task selection passes the period
    // of the chosen task.
    static void VisAarsOpgoerelseSkat(int PeriodeFra, int PeriodeTil);

    // A line above level 2 is a heading: no amounts, a grey row and a bold text.
    static bool ErOverskrift(const TAarsopgoerelseSkatStateCO *Linie);

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // The idle step of the form, then OpdaterTilstande.
    void UpdateControlStates() override;

    TQ27MainMenu *mnuMain;
    QMenu *mnuVis;
    QAction *miVisAlleForskelle;
    QAction *miUdfoldLinie;
    QAction *miUdfoldAlle;
    QMenu *mnuFunktioner;
    QAction *miOpfrisk;
    QAction *miLommeregner;
    QMenu *mnuHjaelp;
    QAction *miOm;
    QLabel *lblOverskrift;
    TQ27RadioButton *rbVisAlle;
    TQ27RadioButton *rbVisForskelle;
    QSplitter *splFejl;
    TQ27TreeGrid *grdLinier;
    TfmErrorPanel *frameErrorPanel;
    TQ27Button *pbLuk;
    TQ27Button *pbUdskrifter;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    // The lists hold one reference per line and release them when the dialog goes.
    struct TFrigivListe
    {
        void operator()(TKOVObjectList *Liste) const;
    };
    using TLinieListe = std::unique_ptr<TKOVObjectList, TFrigivListe>;

    // Every line of the period, fetched once.
    TKOVObjectList *AlleLinier();
    // The headings and the lines that differ, taken once from all lines in their order.
    TKOVObjectList *Forskelle();
    // Shows the lines; false when they could not be had (the error is in the panel).
    bool VisLinier(TKOVObjectList *(TfrmAarsOpgoerelseSkat::*Liste)());
    // The choice of Valgt: its lines, or back to the other button when they cannot be shown.
    void VisValg(TQ27RadioButton *Valgt, TQ27RadioButton *Anden);
    // The radio buttons and their menu item follow the error panel and the grid; the panel shows
    // exactly while it holds errors.
    void OpdaterTilstande();
    void SkiftVisning();
    void SkiftLinie();
    void SkiftAlleLinier();
    void pbLukClick();

    void HentVaerdi(TKOVForretningsKlasse *Obj, int Col, QVariant &Value) const;
    void CelleFarver(TKOVForretningsKlasse *Obj, const QString &ColPropName, QColor &BackColor) const;
    void CelleSkrift(TKOVForretningsKlasse *Obj, const QString &ColPropName, QFont &Font) const;
    void OpbygMenu();
    void OpbygGrid();

    std::unique_ptr<TKOVDate> FPeriodeFra;
    std::unique_ptr<TKOVDate> FPeriodeTil;
    TLinieListe FAlleLinier;
    TLinieListe FForskelle;
    TKOVObjectController *FController;
    // Set while a radio button is put back, so that its handler does not run.
    bool FRadioVagt = false;
    bool FVist = false;
};
