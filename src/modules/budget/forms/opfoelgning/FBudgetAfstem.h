#pragma once

// Declares TfrmBudgetAfstem, the dialog "Afstem Intern Omsætning".
//
// The dialog reconciles the internal turnover of the result budget, or of investment and financing, one
// budget column at a time: the lines taking part, as a tree with quantity, price and amount of the column,
// and below them the server's sum lines. Every corrected figure is saved at once; the server sends the
// lines and sums back. The dialog computes nothing itself.

#include <memory>

#include "controls/Q27Dialog.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QShowEvent;
class QSplitter;
class QWidget;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27BudgetGrid;
class TQ27Button;
class TQ27Grid;
class TQ27MainMenu;
class TQ27RadioButton;
class TQ27TreeGrid;
class TResultatBudgetLinieStateCO;
class TfmErrorPanel;

class TfrmBudgetAfstem : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The kinds of column the two grids show, told apart by their titles.
    enum class TKolonneArt { Konto, Vaelg, Moms, Kvantum, Pris, Beloeb, Ingen };

    // Kolonne outside 1-5 shows column 1.
    TfrmBudgetAfstem(bool IsFinansiering, int Kolonne, QWidget *Owner = nullptr);
    ~TfrmBudgetAfstem() override;

    // The dialog, modal; the caller refreshes its own view afterwards.
    static void Vis(bool IsFinansiering, int Kolonne);

    // The header of a column set-up over its three value columns.
    static QString kolonneOverskrift(const TKolonneOpstillingStateCO *Kolonne);
    // The sub-title of the amount column.
    static QString beloebUndertekst(const TKolonneOpstillingStateCO *Kolonne);
    static bool isKolonneRedigerbar(const TKolonneOpstillingStateCO *Kolonne);
    // The text a cell editor is offered: the leading number, without the unit after it.
    static QString redigeringsTekst(const QString &Tekst);

    int aktuelKolonne() const { return FAktuelKolonne; }
    bool isFinansiering() const { return FIsFinansiering; }
    // The set-up of the shown column; null when the server sent none for it.
    TKolonneOpstillingStateCO *aktuelKolonneOpstilling() const;
    bool isKolonneLaast() const;

    void hentLinier();
    void opdaterVisning();
    void gemLinie();
    void sletKorrektioner(bool Alle);
    void btnNavForrigeClick();
    void btnNavNaesteClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QWidget *panTop;
    QLabel *lbOverskrift1;
    QWidget *panNavigering;
    QLabel *lbVisGrp;
    QComboBox *comboVisGrp;
    QLabel *labVis;
    TQ27RadioButton *rbVisAlle;
    TQ27RadioButton *rbVisAnvendte;
    QWidget *panMain;
    TQ27Button *btnNavForrige;
    TQ27Button *btnNavNaeste;
    TQ27TreeGrid *gridAfstem;
    TQ27BudgetGrid *gridSum;
    QSplitter *splitter;
    TfmErrorPanel *fmErrorPanel;
    QWidget *panBottom;
    TQ27Button *btnLuk;

    TQ27MainMenu *mnMain;
    QAction *mniLuk;
    QAction *mniSletUdvalgteKorrektioner;
    QAction *mniSletAlleKorrektioner;
    QAction *mniVisAlleAnvendte;
    QAction *mniUdfoldlinieSammenfoldlinie;
    QAction *mniUdfoldSammenfoldAlle;
    QAction *mniKontoplan;
    QAction *mniBudgetOpgaver;
    QAction *mniHjaelpAfstem;
    QMenu *pmAfstem;
    QAction *pmiSletUdvalgteKorrektioner;
    QAction *pmiSletAlleKorrektioner;

    TKOVObjectController *pocAfstem;
    TKOVEditSession *esAfstem;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpbygMenu();
    void OpsaetGrids();
    void hentGrupper();
    void opbygKolonner(TQ27Grid *Grid, bool MedTitler);
    int valgtGruppe() const;
    TKolonneArt KolonneArt(int GridCol) const;
    TResultatBudgetLinieStateCO *AktuelLinie() const;
    bool ErFoldetOpHoved(TResultatBudgetLinieStateCO *Linie) const;
    QVariant CelleVaerdi(TResultatBudgetLinieStateCO *Linie, TKolonneArt Art, bool SumLinie) const;
    void CelleFarver(TResultatBudgetLinieStateCO *Linie, int GridCol, QColor &Baggrund, QColor &Tekst) const;
    bool MaaRedigere(TResultatBudgetLinieStateCO *Linie, TKolonneArt Art) const;
    void SaetVaerdi(TResultatBudgetLinieStateCO *Linie, TKolonneArt Art, const QVariant &Vaerdi);
    void NyVaerdi(TKolonneArt Art, TKOVError *&Fejl);
    void skiftKolonne(int Skridt);
    // The shown list of a grid as a new list holding one more reference per line.
    static std::unique_ptr<TKOVObjectList> KopiAf(const TKOVObjectList *Liste);

    int FAktuelKolonne = 1;
    bool FIsFinansiering = false;
    bool FIndlaest = false;
    bool FIndtastningFejlet = false;
    bool FVist = false;
    std::unique_ptr<TKOVObjectList> FKolonner;
    std::unique_ptr<TKOVObjectList> FSumLinier;
    std::unique_ptr<TKOVObjectList> FGrupper;
};
