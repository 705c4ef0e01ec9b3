#pragma once

// Declares TfrmBudgetdefinition, "Liniestyring": for the current budget version, the lines of each pane
// of the three budget pictures and the intervals each line adds up. The user picks an area and a pane;
// the upper grid holds the pane's lines, the lower one the current line's intervals, and each row is
// saved when it is left. Which columns show follows the area and the pane's interval type. All rules on
// a line's content are the server's. GUI thread only.

#include <functional>

#include <QList>
#include <QString>

#include "controls/Q27Form.h"

class QAction;
class QMenu;
class QMenuBar;
class QRadioButton;
class QSplitter;
class TBudgetDefLinieIntervalStateCO;
class TBudgetDefLinieStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TQ27BudgetGrid;
class TQ27ObjectComboBox;
class TfmErrorPanel;

// Saves a line of the pane RudeId as its screen does, a lost answer settled by reading the pane's lines back (none
// of Linier, those the screen holds, is the new line's copy). A line whose name account changed goes with its
// intervals, which the server rewrites: Intervaller then receives them (the caller's), else stays null.
void GemBudgetDefLinie(const QString &RudeId, int Version, TBudgetDefLinieStateCO *Linie, const TKOVObjectList *Linier,
    bool NyNavnekonto, TKOVObjectList *&Intervaller);
// Saves an interval of the line Linie as its screen does, a lost answer settled by reading the line's intervals
// back (none of Intervaller, those the screen holds, is the new interval's copy); Svar gives back the line it held
// and receives the line of the answer.
void GemBudgetDefLinieInterval(const QString &RudeObjekt, const QString &RudeId, int Version,
    TBudgetDefLinieStateCO *Linie, TBudgetDefLinieIntervalStateCO *Interval, TBudgetDefLinieStateCO *&Svar,
    const TKOVObjectList *Intervaller);

class TfrmBudgetdefinition : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 180000;

    // The picture areas of the radio buttons (BilledOmraade).
    static constexpr int BudgetBillede = 0;
    static constexpr int RegnskabsBillede = 1;
    static constexpr int PreviewBillede = 2;

    Q_INVOKABLE explicit TfrmBudgetdefinition(QWidget *Owner = nullptr);
    ~TfrmBudgetdefinition() override;

    int Omraade() const;
    // The chosen pane's rudeId, "-1" for "Ingen valgt".
    QString RudeId() const;
    // The chosen pane's interval type; 0 (as production branches) for "Ingen valgt".
    int RudeType() const;
    TBudgetDefLinieStateCO *AktuelLinie() const;
    TBudgetDefLinieIntervalStateCO *AktuelInterval() const;

    // Reads the panes of the chosen area into "Opgaver :" with "Ingen valgt" chosen and both grids empty.
    void FyldRudeliste();
    // Loads the chosen pane's lines of the current version with the columns of its area and type.
    void VaelgRude();
    void NyLinie();
    void SletLinie();
    void SletAlleLinier();
    void Fortryd();
    void Produktionsgrene();
    void Kontoplan();
    void Versioner();
    // F4 in the interval grid: the branch chooser in a production-branch pane, the chart of accounts in an
    // account or reconciliation pane.
    void VisMulighed();
    void UdlaesTilExcel();
    // Whether the user may change the definition (the district-level update right).
    static bool HarRet();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    // The save dialog of the CSV export (tests answer it); an empty answer is a cancel.
    using TGemFilDialog = std::function<QString(QWidget *Ejer, const QString &Forslag)>;
    static void SetGemFilDialog(TGemFilDialog Dialog);

    QMenuBar *mmMain = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniNyLinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniSletAlle = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniUdlaes = nullptr;
    QAction *N1 = nullptr;
    QAction *mniVersioner = nullptr;
    QMenu *pmLinier = nullptr;
    QAction *pmiNyLinie = nullptr;
    QAction *pmiSletLinie = nullptr;
    QAction *pmiFortrydLinie = nullptr;
    QMenu *pmInterval = nullptr;
    QAction *pmiNyInterval = nullptr;
    QAction *pmiSletInterval = nullptr;
    QAction *pmiFortrydInterval = nullptr;

    QRadioButton *rbRegnskab = nullptr;
    QRadioButton *rbBudget = nullptr;
    QRadioButton *rbPreview = nullptr;
    TQ27ObjectComboBox *cmbBudgettype = nullptr;
    QSplitter *splGrids = nullptr;
    QWidget *panLinier = nullptr;
    QWidget *panInterval = nullptr;
    TQ27BudgetGrid *grMain = nullptr;
    TQ27BudgetGrid *grDetail = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocLinier = nullptr;
    TKOVEditSession *esLinier = nullptr;
    TKOVObjectController *pocInterval = nullptr;
    TKOVEditSession *esInterval = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void OpsaetKolonner();
    void IndlaesLinier();
    // The current line's intervals among the kept ones, in the interval grid.
    void VisIntervaller();
    void GemLinie();
    void GemInterval();
    void LinieOprettet(TBudgetDefLinieStateCO *Linie);
    void IntervalOprettet(TBudgetDefLinieIntervalStateCO *Interval);
    void RydFejl();
    void OpdaterCaption();
    bool IntervalRedigerbar() const;
    bool IntervalHarFokus() const;
    bool HarUgemtRaekke(const TQ27BudgetGrid *Grid) const;
    // Where a new row goes: after the current row, or at it on the grid's last (empty) row.
    static int NyRaekkeIndeks(TQ27BudgetGrid *Grid);
    static bool ErNy(const TKOVForretningsKlasse *Obj);

    TKOVObjectList *FRuder = nullptr;
    // Per entry of the pane list ("Ingen valgt" first): the pane's interval type and ObjectID.
    QList<int> FRudeTyper;
    QList<QString> FRudeObjektIder;
    // All intervals of the last load and those saved since; the lines' intervals are taken from them.
    TKOVObjectList *FIntervaller = nullptr;
    TKOVObjectList *FLinier = nullptr;
    TKOVObjectList *FVisteIntervaller = nullptr;
    bool FNavneKontoAendret = false;
    bool FVaelger = false;
};
