#pragma once

// Declares TfrmKolonneopsaetning, "Kolonneopsætning": the columns of a budget screen composed in an inverted
// grid (one row per column property, one grid column per screen column) and kept as named column set-ups.

#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class TBudgetOpgaveStateCO;
class TKOVDate;
class TKOVEditSession;
class TKOVHintWindow;
class TKOVObjectController;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TQ27BudgetGrid;
class TfmErrorPanel;
class TkolonneOpstillingParameter;

class TKolonneOpsaetningStateCO;
class TMultiError;

// Saves a column set-up of the kind OpsType with its columns Kolonner, as both screens that save one do, a lost
// answer settled by reading the set-ups back; Advarsler receives the questions the server asks before it saves
// unconfirmed (Bekraeftet false).
void GemKolonneOpsaetning(int OpsType, TKolonneOpsaetningStateCO *Opsaetning, const TKOVObjectList *Kolonner,
    bool Bekraeftet, TMultiError *&Advarsler);

class TfrmKolonneopsaetning : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int RaabalanceHelpContext = 6040000;
    static constexpr int SletSpoergsmaal = 1820102;
    static constexpr int LukSpoergsmaal = 1820103;
    static constexpr int Gemt = 1820104;
    static constexpr int Eksempler = 1820320;
    // The id of a set-up that exists only in the dialog.
    static inline const QString NyId = QStringLiteral("[NEW]");

    Q_INVOKABLE explicit TfrmKolonneopsaetning(
        QWidget *Owner = nullptr, int KolonneOpsType = 0, bool FraRaabalance = false);
    ~TfrmKolonneopsaetning() override;

    // Shows the dialog modally for Owner; always True: the caller reloads its columns.
    static bool Vis(QWidget *Owner, int KolonneOpsType, bool FraRaabalance);

    // The period text of a column: "jul 2020-jun 2021"; a period that starts in January, or has no start
    // month, shows its start year alone (empty for year 0).
    static QString PeriodeTekst(const QString &Framdn, int Fraaar, const QString &Tilmdn, int Tilaar);
    // The text of a task type ("Budget", "Regnskab" ...), empty for types without one.
    static QString OpgaveTypeTekst(int OpgType);

    void Start();
    void IndlaesOpsaetning(const QString &Id);
    bool Gem();
    void GemSom();
    void NyOpsaetning();
    void SletOpsaetning();
    void FortrydOpsaetning();
    void Luk();
    void VaelgBudgetOpgave();
    void VaelgRegnskabOpgave();
    void SletKolonne();
    void VaelgSted();
    void VaelgAlternativ();
    void FlytVenstre();
    void FlytHoejre();

    bool aendret() const { return FAendret; }
    QString ValgtId() const;
    // The column of grid column c (1 to 5); null for 0 or beyond the list.
    TKolonneOpstillingStateCO *Kolonne(int GridKolonne) const;
    const TKOVObjectList *kolonner() const { return FKolonner; }
    int foersteKolonne() const { return FFoersteKolonne; }
    // What a cell shows, as text.
    QString CelleTekst(const TkolonneOpstillingParameter *Raekke, int GridKolonne) const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNyKolonneopsaetning = nullptr;
    QAction *mniSletKolonneopsaetning = nullptr;
    QAction *mniFortrydKolonneopsaetning = nullptr;
    QAction *mniSletKolonne = nullptr;
    QAction *mniBudgetopgaver = nullptr;
    QAction *mniRegnskabsopgaver = nullptr;
    QAction *mniSted = nullptr;
    QAction *mniAlternativ = nullptr;
    QAction *mniVisAjourfoert = nullptr;
    QAction *mniHjaelpKolonneopsaetning = nullptr;
    QMenu *pmKolonner = nullptr;
    QLabel *lblKolonneOpsaetning = nullptr;
    QComboBox *cmbKolonneOpsaetning = nullptr;
    QLabel *lblFlytKolonner = nullptr;
    QToolButton *sbVenstre = nullptr;
    QToolButton *sbHoejre = nullptr;
    TQ27BudgetGrid *gridKolonner = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbGem = nullptr;
    QPushButton *pbGemSom = nullptr;
    QPushButton *pbLuk = nullptr;
    TKOVObjectController *pocKolonner = nullptr;
    TKOVEditSession *esKolonner = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    bool event(QEvent *Event) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void reject() override;

private:
    void OpretMenuer();
    void OpretGrid();
    void Nulstil();
    void GenopbygKolonner();
    void GenopbygRaekker();
    void Genopbyg();
    bool GemOpsaetning();
    QVariant Vaerdi(const TkolonneOpstillingParameter *Raekke, int GridKolonne) const;
    bool MaaRedigeres(const TkolonneOpstillingParameter *Raekke, int GridKolonne) const;
    void CelleFarve(const TkolonneOpstillingParameter *Raekke, int GridKolonne, QColor &Baggrund) const;
    void SaetVaerdi(TkolonneOpstillingParameter *Raekke, int GridKolonne, const QVariant &Value);
    void RydKolonne(TKolonneOpstillingStateCO *K);
    void FyldFraOpgave(TKolonneOpstillingStateCO *K, int GridKolonne, const TBudgetOpgaveStateCO *T, bool Forventet);
    static void SaetPrognose(TKolonneOpstillingStateCO *K);
    void VisAjourfoert();
    void VisEksempler();
    void F4();
    int AktuelGridKolonne() const;
    int AktuelRaekke() const;
    bool Opdatering() const { return FOpdatering; }
    void HentAktuelKontrolOpgave();

    int FKolonneOpsType;
    bool FFraRaabalance;
    bool FOpdatering = false;
    TKOVObjectList *FKolonner = nullptr;
    TKOVObjectList *FRaekker = nullptr;
    int FFoersteKolonne = 0;
    bool FAendret = false;
    QString FIndlaestOpsaetningID;
    int FSidsteIndeks = -1;
    bool FGenopbygger = false;
    bool FStartet = false;
    TBudgetOpgaveStateCO *FAktuelKontrolOpgave = nullptr;
    std::unique_ptr<TKOVHintWindow> FHint;
    std::unique_ptr<TKOVDate> FTomDato;
};
