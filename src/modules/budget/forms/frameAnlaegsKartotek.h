#pragma once

// Declares TfmAnlaegsKartotek, the asset register of one asset account of the Balance tab under one screen
// column: the depreciation lines in a tree grid and the depreciation variables (remaining life, sold share,
// business share, business type, investment property) in fields above it.
//
// Each budget screen embeds one as "frmAKBalance" and reaches it through the public operations below; the
// frame reaches its screen only through the owner operations of TfrmBudgetSuper. Edits wait in the two edit
// sessions until GemAendringer (or Enter, or the investment-property box) saves them; a save or a correction
// is followed by the owner's refresh, which shows the account again through VisKonto. GUI thread only.

#include <functional>
#include <memory>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "controls/Q27Frame.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QVariant;
class QWidget;
class TAfskrivningSpecifikationLinieStateCO;
class TAfskrivningVariableStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVRequestHandler;
class TKolonneOpstillingStateCO;
class TObjectColumn;
class TQ27BitBtn;
class TQ27KontoNr;
class TQ27KontoNrEdit;
class TQ27ObjectCheckBox;
class TQ27ObjectComboBox;
class TQ27ObjectNumEdit;
class TQ27TreeGrid;
class TfrmBudgetSuper;

class TfmAnlaegsKartotek : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 6020900;
    // The account is not in the chart of accounts.
    static constexpr int ErrKontoUkendt = 1100043;
    // The colour (RRGGBB) of a value the user typed until the server answers.
    static constexpr int TastetFarve = 0x5B84BE;
    // The grid's columns by number; month N (1 to 12) is column N + 5.
    enum {
        KolLinietekst = 0,
        KolTilbagefoersel = 1,
        KolMellemResultat = 2,
        KolKostpris = 3,
        KolModkontoErhverv = 4,
        KolModkontoPrivat = 5,
        KolFoersteMaaned = 6,
        KolonneAntal = 18,
    };

    // The owner is the budget screen the frame is placed on (looked up among its parents when first needed).
    explicit TfmAnlaegsKartotek(QWidget *Parent = nullptr);
    ~TfmAnlaegsKartotek() override;

    // The short text of a business type in the grid ("Anden virk 1" for an unknown value) and the long
    // texts of the combo box, by value.
    static QString ErhvervsTypeKortTekst(int Vaerdi);
    static QStringList ErhvervsTyper();

    // Shows the register of the account under Kolonne (the owner's current column of the Balance tab).
    void VisKonto(int KontoGrund, int KontoSpec, const QString &BudgetOpgaveID, TKolonneOpstillingStateCO *Kolonne);
    // Stores what the focused field or the current cell holds, then saves the pending edits of the
    // variables and of the lines; False when a save failed or a question was answered No, and the owner
    // then stays on the account.
    bool GemAendringer();
    // Jumps to the account typed in the search edit; the search edit has the focus afterwards.
    void SoegKonto();
    // Loads the variables into their fields: read-only states, colours, visibility by account, the account
    // text and the optional columns. Runs one message after VisKonto.
    void InitVariabler();

    // The column given to VisKonto; raises Exception "Aktiv Kolonne ikke initieret" before the first.
    TKolonneOpstillingStateCO *aktivKolonne() const;
    // The account last shown (basic account times 100 plus sub-account); 0 after a save, so that the
    // same account can be looked up again.
    TQ27KontoNr *sidsteKonto() const { return FSidsteKonto.get(); }
    int visteKontoGrund() const { return FVisteKontoGrund; }
    int visteKontoSpec() const { return FVisteKontoSpec; }
    bool kontoVist() const { return FKontoVist; }
    TAfskrivningVariableStateCO *Variable() const { return FVariable; }
    TAfskrivningSpecifikationLinieStateCO *AktuelLinie() const;

    // The owner screen; raises EKOVFrameworkError when the frame is placed on a form that is none.
    TfrmBudgetSuper *Ejer() const;

    // Handlers the owners and the tests reach.
    void pmAnlaegsKartotekPopup();
    void pmSletUdvalgteKorrektionerClick();
    void pmFortrydClick();
    void cbVisKontoClick();
    void cbVisMaanederClick();

    // Controls and components, by name.
    QWidget *panTop = nullptr;
    TQ27BitBtn *btnForrigeKonto = nullptr;
    TQ27BitBtn *btnNaesteKonto = nullptr;
    TQ27KontoNrEdit *Q27KontoNrEditSoeg = nullptr;
    QLabel *lbAKKontotekstSoeg = nullptr;
    QWidget *panLevetid = nullptr;
    QLabel *lbLevetid = nullptr;
    TQ27ObjectNumEdit *oedLevetidAar = nullptr;
    QLabel *lbLevetidAar = nullptr;
    TQ27ObjectNumEdit *oedLevetidMd = nullptr;
    QLabel *lbLevetidMd = nullptr;
    QLabel *lbSolgtAndel = nullptr;
    TQ27ObjectNumEdit *oedSolgtAndel = nullptr;
    QLabel *lbSolgtAndelPct = nullptr;
    QLabel *lbErhvervsAndel = nullptr;
    TQ27ObjectNumEdit *oedErhvervsAndel = nullptr;
    QLabel *lbErhvervsAndelPct = nullptr;
    QLabel *lbErhvervsType = nullptr;
    TQ27ObjectComboBox *cmbErhvervsType = nullptr;
    QWidget *panInvesteringAktiv = nullptr;
    TQ27ObjectCheckBox *cbInvesteringsAktiv = nullptr;
    QCheckBox *cbVisKonto = nullptr;
    QCheckBox *cbVisMaaneder = nullptr;
    TQ27TreeGrid *grtMain = nullptr;
    TKOVObjectController *pocAfskrivningVariable = nullptr;
    TKOVEditSession *esAfskrivningVariable = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqInitVariabler = nullptr;
    QMenu *pmAnlaegsKartotek = nullptr;
    QAction *pmSletUdvalgteKorrektioner = nullptr;
    QAction *pmFortryd = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QMetaObject::Connection FFokusForbindelse;
    void OpretKolonner();
    void LaesIndstillinger();
    bool SkrivIndstilling(const QString &Noegle, bool Vaerdi);
    void HentLinier(int KontoGrund, int KontoSpec);
    bool GemVariable(int KontoGrund, int KontoSpec);
    bool GemLinier(int KontoGrund, int KontoSpec);
    void GaaTilKonto(int Konto);
    // Whether the account is in the chart of accounts (its text into Tekst); a refusal is shown in the
    // owner's panel and counts as not there.
    bool FindKonto(int Konto, QString *Tekst);
    void HuskVariable();
    void SaetTastetMarker();
    void NulstilTastetMarker();
    void VisKontoKolonner();
    void VisMaanedsKolonner();
    void GenopbygGrid();
    void Genvis();
    // Runs a correction of the account last shown and has the owner refresh.
    void Korrektion(const std::function<void()> &Kald, bool RulTilbage);

    TObjectColumn *KolonneNr(int Nr) const;
    // The number of the grid's current column; -1 when none.
    int AktuelKolonneNr() const;
    bool MaaRedigereLinier() const;
    bool MaaRedigereCelle(TAfskrivningSpecifikationLinieStateCO *Linie, int Kolonne) const;
    void HentVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) const;
    void SaetVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi);
    bool SletKorrektionerTilladt() const;
    bool VisErhvervsAndel() const;
    bool VisInvesteringsAktiv() const;
    bool VisErhvervsType() const;
    QWidget *VariabelFokus() const;

    mutable TfrmBudgetSuper *FEjer = nullptr;
    // One reference each while held.
    TKolonneOpstillingStateCO *FAktivKolonne = nullptr;
    TAfskrivningVariableStateCO *FVariable = nullptr;
    QString FBudgetOpgaveID;
    std::unique_ptr<TQ27KontoNr> FSidsteKonto;
    int FVisteKontoGrund = 0;
    int FVisteKontoSpec = 0;
    bool FKontoVist = false;
    int FIndlaestGrund = 0;
    int FIndlaestUnder = 0;
    QStringList FMaanedsNavne;
    bool FKontoTastet = false;
    bool FGenvisningUndertrykt = false;
    bool FIndlaesningTilladt = true;
    bool FLaeserIndstillinger = false;
    // The control of the frame that last had the focus: a variable field or the grid.
    QPointer<QWidget> FFokus;

    // The values of the variables as loaded, for the typed marks.
    struct TIndlaest
    {
        int LevetidAar = 0;
        int LevetidMdr = 0;
        int AfskrivningMdr = 0;
        double SolgtAndel = 0;
        int ErhvervsAndel = 0;
        int VirksomhedsType = 0;
        bool InvesteringsAktiv = false;
    } FIndlaest;
};
