#pragma once

// Declares TfmBudget5SupLinier, the supplementary information lines of one budget pane ("FA", "FB") in a
// tree grid: a text column and five value columns whose kind (number, amount, yes/no, date, option,
// account, payment type) the server sets line by line.
//
// The budget screen embeds one per lower tab and calls Initialiser once and VisLinier whenever the tab is
// shown; the follow-up screen shows pane "FB" read-only. A line is saved when the user leaves it edited;
// the owner then re-lists its page. GUI thread only.

#include <QPointer>
#include <QString>

#include "controls/Q27Frame.h"

class QAction;
class QMenu;
class QPainter;
class QRect;
class QVariant;
class TBudget5SupLinierStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVRequestHandler;
class TQ27TreeGrid;
class TfmErrorPanel;
class TfrmBudgetSuper;

class TfmBudget5SupLinier : public TframeQ27
{
    Q_OBJECT
    Q_PROPERTY(QString rudeID READ rudeID WRITE SetrudeID)

public:
    // Yes/No question asked before an account or payment-type line is saved.
    static constexpr int SpmGemKonto = 1850008;

    explicit TfmBudget5SupLinier(QWidget *Parent = nullptr);
    ~TfmBudget5SupLinier() override;

    QString rudeID() const { return FRudeID; }
    void SetrudeID(const QString &Value) { FRudeID = Value; }

    // The pane, the owner's grid (whose rows are kept across a save), the owner's error panel and the
    // follow-up mode, in which nothing can be edited.
    void Initialiser(const QString &Rude, TQ27TreeGrid *Grid, TfmErrorPanel *Fejlpanel, bool Opfoelgning);
    // (Re)loads the lines; BeholdNoder keeps the tree's folding when the lines are the same.
    void VisLinier(bool BeholdNoder);

    // The text of a cell as the grid shows it (column 0 the indented text); for tests and the owner.
    QString CelleTekst(TBudget5SupLinierStateCO *Linie, int Kolonne) const;
    TBudget5SupLinierStateCO *AktuelLinie() const;
    // The owner screen; raises EKOVFrameworkError when the frame is placed on a form that is none.
    TfrmBudgetSuper *Ejer() const;

    // Handlers the owner and the tests reach.
    void pmiSletClick();
    void mniF4Click();
    void mniFortrydClick();
    void pmGridPopup();

    TQ27TreeGrid *grMain = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiSlet = nullptr;
    QAction *mniF4 = nullptr;
    QAction *mniFortryd = nullptr;
    TKOVRequestHandler *reqRedrawList = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretKolonner();
    bool MaaRedigere(TBudget5SupLinierStateCO *Linie, int Kolonne) const;
    // In pane "FB" a value cell of a locked column gets red lines at its edges (none under "MOMS").
    void TegnLaasteKanter(QPainter &Maler, int Kolonne, int Raekke, const QRect &Rect) const;
    void HentVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) const;
    void SaetVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi);
    void GemEfterCommit();
    bool GemLinie();

    QString FRudeID;
    mutable TfrmBudgetSuper *FEjer = nullptr;
    QPointer<TQ27TreeGrid> FEjerGrid;
    QPointer<TfmErrorPanel> FFejlpanel;
    bool FOpfoelgning = false;
    bool FSletter = false;
};
