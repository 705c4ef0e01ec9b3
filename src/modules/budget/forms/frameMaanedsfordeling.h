#pragma once

// Declares TframeMaanedsfordeling, the monthly distribution of one budget account in one screen column:
// the account's months of the column's period with their quantity, price and amount per part (external on
// the left; internal turnover, adjusting postings of a counter account or the closing balance on the
// right), the saldo rows "Primo" and "Ultimo", and the panel that spreads a yearly figure over the months
// by a distribution code.
//
// The frame reaches the screen that embeds it only through TfrmBudgetSuper's operations, so the budget
// screen and the two follow-up screens embed the same frame. Every figure is computed on the server: the
// frame gathers what the user types, recomputes one quantity-price-amount group locally and shows what
// the server answers. GUI thread only.

#include <functional>

#include <QString>

#include "controls/Q27Frame.h"

class QAction;
class QMenu;
class TBudgetMaanedsfordelingModKontoStateCO;
class TBudgetMaanedsfordelingSaldoStateCO;
class TBudgetMaanedsfordelingStateCO;
class TBudgetMaanedsfordelingslinieStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TKontoStateCO;
class TMaanedsFordelingsStateCO;
class TQ27BitBtn;
class TQ27BudgetGrid;
class TQ27ComboBox;
class TQ27KontoNrEdit;
class TQ27Label;
class TQ27NumEdit;
class TQ27Panel;
class TQ27RadioButton;
class TQ27TreeGrid;
class TfrmBudgetSuper;

class TframeMaanedsfordeling : public TframeQ27
{
    Q_OBJECT

public:
    // The parts of a distribution (values of PosteringsType).
    enum TDel { OMS = 0, STA = 1, ULT = 5, INT = 6, EFT = 7, EKS = 8 };
    // The value of a group that the user typed.
    enum class TTastet { Kvantum, Pris, Beloeb };
    // Codes with a meaning of their own in the code field.
    static constexpr int KodeGemSaldo = 102;
    static constexpr int KodeKunPris = 96;
    static constexpr int KodeIngenLaaste = 99;
    // The account's own number as its counter account; a typed counter account that does not exist.
    static constexpr int FejlModkontoErKontoen = 1810058;
    static constexpr int FejlKontoFindesIkke = 1100043;
    // The question before working on a closed account.
    static constexpr int SpoergLukketKonto = 1820208;
    // The text colour (RGB) of a value changed on the client until the server answers.
    static constexpr int AendretFarveRGB = 0x5B84BE;
    // The null integer of the server: "keep the counter account chosen now".
    static constexpr int NullHeltal = -2147483647;

    // The counter-accounts dialog: gets a copy of the frame's counter-account list (in and out), read-only
    // and the frame's context; answers the counter account chosen in it (one reference for the caller, else
    // left null), the counter accounts it changed (a new list) and its modal result (2 for "Luk").
    struct TModkontiKontekst
    {
        TBudgetMaanedsfordelingStateCO *Fordeling = nullptr;
        TKolonneOpstillingStateCO *Kolonne = nullptr;
        int KontoGrund = 0;
        int KontoSpec = 0;
        bool EksternOpstilling = true;
        bool Opfoelgning = false;
        int Modul = 0;
        int KontoKilde = 0;
        bool Skrivebeskyttet = false;
    };
    using TVisModkontiDialog = std::function<TKOVObjectList *(TKOVObjectList *&ModKonti,
        TBudgetMaanedsfordelingModKontoStateCO *&Valgt, const TModkontiKontekst &Kontekst, int &ModalResultat)>;
    // The distribution-code dialog: the frame as owner and the code list; on True the chosen code (one
    // reference for the caller).
    using TVaelgFordelingskode
        = std::function<bool(QWidget *Ejer, TKOVObjectList *Koder, TMaanedsFordelingsStateCO *&Valgt)>;
    // "Opret modkonti" and "Fordelingskoder" unless a test puts its own in (empty: those again).
    static void SetVisModkontiDialog(TVisModkontiDialog Dialog);
    static void SetVaelgFordelingskode(TVaelgFordelingskode Dialog);

    // Owner is the budget screen or a widget inside it; anything else is refused (EInvalidCast).
    explicit TframeMaanedsfordeling(QWidget *Owner);
    ~TframeMaanedsfordeling() override;

    // Loads and shows the distribution of the account in the owner's chosen column. NullHeltal for both
    // counter-account numbers keeps the counter account chosen now (only in the adjusting-postings view).
    // True when the server refused and its error was shown.
    bool VisKonto(int ModKontoGrund, int ModKontoSpec, int KontoGrund, int KontoSpec, bool Ekstra, int KontoKilde);
    // Focuses the account field, marks its text and shows the typed account.
    void VisIndtastetKonto();
    // Leaving the account field: shows the account typed in it.
    void Q27KontoNrEditSoegExit(QObject *Sender);
    // Writes an account into the account field as typed there, so that leaving the field shows it.
    void SkrivKonto(const QString &Tekst);
    // Saves what is pending with the current counter account and shows the answer; False after the server
    // refused and while another save runs, so that the owner does not move on.
    bool GemAendringer();
    // "Slet udvalgte korrektioner" of the current month (or saldo row) in the current part.
    void sletkorrektioner1Click();
    bool KanSletteKorrektioner();
    void SetInternMulig(bool Mulig);
    void SetFordelingsLinieVisible(bool Venstre, bool Hoejre);

    // The owner tab's tree grid, which the frame follows; set by the owner before use.
    TQ27TreeGrid *Grid = nullptr;
    // True from the first VisKonto.
    bool Aktiveret = false;
    // The account shown; null when none. Owned by the frame.
    TKontoStateCO *Konto = nullptr;
    // The source account (basic account times 100 plus sub-account) of the shown line; 0 when none.
    int KontoKilde = 0;

    // Recomputes one group after one of its values was typed: a typed quantity gives the price when there
    // is none (else the amount), a typed price moves its sign to the quantity and gives the amount (or,
    // without quantity, the quantity), a typed amount gives the quantity.
    static void Genberegn(TTastet Tastet, double &Kvantum, double &Pris, double &Beloeb);
    // The same on the texts of the panel and grids: empty counts as 0, a text that is no number leaves all
    // three as they were (False); afterwards the price has two decimals and quantity and amount none.
    static bool GenberegnTekst(TTastet Tastet, QString &Kvantum, QString &Pris, QString &Beloeb);
    // The method (FordelingsMetode) of the method field's text.
    static int FordelingsMetodeAf(const QString &Tekst);
    // The account field's text of an account: "1234 05", "1234 12".
    static QString KontoTekst(int KontoGrund, int KontoSpec);

    // The state the owner and the tests read.
    TBudgetMaanedsfordelingStateCO *Fordeling() const { return FFordeling; }
    TKOVObjectList *Linier() const { return FLinier; }
    TKOVObjectList *Saldi() const { return FSaldi; }
    TKOVObjectList *ModKonti() const { return FModKonti; }
    TBudgetMaanedsfordelingModKontoStateCO *AktuelModkonto() const { return FAktuelModkonto; }
    bool Aendret() const { return FAendret; }
    bool PanelAendret() const { return FPanelAendret; }
    // The part of the right-hand side by the view checked.
    TDel ValgtDel() const;

    TQ27Panel *panFordelingTop = nullptr;
    TQ27BitBtn *btnForrigeKonto = nullptr;
    TQ27BitBtn *btnNaesteKonto = nullptr;
    TQ27KontoNrEdit *Q27KontoNrEditSoeg = nullptr;
    TQ27Label *lbMFKontotekstSoeg = nullptr;
    TQ27Panel *panMFModKonti = nullptr;
    TQ27Label *lblMFModkonto = nullptr;
    TQ27KontoNrEdit *Q27ModKontoNrEditSoeg = nullptr;
    TQ27Label *lbMFModKontotekstSoeg = nullptr;
    TQ27ComboBox *editMFFordelingsMaade = nullptr;
    TQ27NumEdit *editMFFordelingskode = nullptr;
    TQ27NumEdit *editMFFordelingskg = nullptr;
    TQ27NumEdit *editMFFordelingspris = nullptr;
    TQ27NumEdit *editMFFordelingsbeloeb = nullptr;
    TQ27NumEdit *editMFFordelingskgRight = nullptr;
    TQ27NumEdit *editMFFordelingsprisRight = nullptr;
    TQ27NumEdit *editMFFordelingsbeloebRight = nullptr;
    TQ27Panel *panFordelingBottom = nullptr;
    TQ27Label *lbMFKvantum = nullptr;
    TQ27Label *lbFordelingsTekst = nullptr;
    TQ27Label *lbEkstern = nullptr;
    TQ27Label *lbIntern = nullptr;
    TQ27Label *lbEfterpost = nullptr;
    TQ27Label *lbUltimo = nullptr;
    TQ27Label *lbKontokilde = nullptr;
    TQ27BudgetGrid *gridMFPosteringer = nullptr;
    TQ27Panel *panMFVisning = nullptr;
    TQ27RadioButton *rbMFIntern = nullptr;
    TQ27RadioButton *rbMFEfterpost = nullptr;
    TQ27RadioButton *rbMFUltimo = nullptr;
    TQ27Panel *panMFSaldo = nullptr;
    TQ27Label *labMFSaldo = nullptr;
    TQ27BudgetGrid *gridMFSaldoer = nullptr;
    TKOVObjectController *pocMFLinier = nullptr;
    TKOVEditSession *esMFlinier = nullptr;
    TKOVObjectController *pocMFSaldoer = nullptr;
    TKOVEditSession *esMFSaldoer = nullptr;
    TKOVObjectController *pocMFModkonti = nullptr;
    TKOVEditSession *esMFModkonti = nullptr;
    QMenu *pmMFPosteringer = nullptr;
    QAction *mniKopierTilHoejre = nullptr;
    QAction *mniKopierTilVenstre = nullptr;
    QAction *mniFlytTilHoejre = nullptr;
    QAction *mniFlytTilVenstre = nullptr;
    QAction *sletkorrektioner1 = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniNulstilStatus = nullptr;

    // The commands of the popup menu, also for the owner's menu.
    void KopierData(bool TilHoejre, bool Flyt);
    void Fortryd();
    void NulstilStatus();
    // The counter account typed into its field; False after an error.
    bool AnvendModkonto();
    void VisModkonti();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretKomponenter();
    void OpretGitre();
    void ForbindHaendelser();

    // Loading and showing.
    void Ryd(bool Aktiv);
    void LayoutKolonner();
    void VisFordelingspanel(TDel Del);
    void VisLinier();
    void VisSaldi();
    void VisKontokilde();
    void VisKontoTekster();
    void VaelgModkonto(TKOVObjectList *NyListe);
    void SaetAktuelModkonto(TBudgetMaanedsfordelingModKontoStateCO *ModKonto, bool Indlaes);
    void SkiftKonto();
    // F4 in the account field: the chart-of-accounts lookup.
    void VaelgKontoFraKontoplan();

    // Editing.
    bool DelAaben(TDel Del) const;
    bool HarRet() const;
    bool CelleRedigerbar(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    bool SaldoRedigerbar(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void LinieRedigeret(TBudgetMaanedsfordelingslinieStateCO *Linie, const QString &Egenskab);
    void SaldoRedigeret(TBudgetMaanedsfordelingSaldoStateCO *Saldo, const QString &Egenskab);
    void Opdater();
    void PanelfeltForladt(TQ27NumEdit *Felt, bool Hoejre);
    void KodeAendret();
    void HentKoder();
    void VaelgKode();
    void VaerdifeltEnter(bool Hoejre);
    void KodefeltEnter(bool Metodefelt);
    void Anvend(TDel Del, double Kvantum, double Pris, double Beloeb, int Kode, bool ForventetRegel);
    void Fordel(TDel Del, int Kode, double Kvantum, double Pris, double Beloeb);
    void FordelModkonto(TBudgetMaanedsfordelingModKontoStateCO *ModKonto);
    bool GemMaanedsfordeling(TBudgetMaanedsfordelingModKontoStateCO *ModKonto, TKOVObjectList *ModKontiListe, bool Vis);
    void GemSaldo();
    // The closed-account question for the checked view's part before applying and saving; True to go on.
    bool BekraeftLukketDel();
    bool SpoergLukket(const QString &KontoPraesentation);
    bool &Bekraeftet(TDel Del);
    QChar Aabningskode(TDel Del) const;
    // Runs a server call with the hourglass, once more after EReconnected; a refusal goes to the owner's
    // panel and answers False.
    bool Kald(const std::function<void()> &Opkald);
    // The same for a call that answers new month and saldo lists; the lists held before are freed.
    bool KaldMedLister(const std::function<void()> &Opkald);
    void VisFejlKode(int Kode);
    // Why a key in a cell that may not be changed did nothing.
    void VisIkkeRedigerbar();
    int SystemNummer() const;
    int KodefeltVaerdi() const;
    void OpdaterPopup();
    void FokuserGitter(TQ27BudgetGrid *Gitter, int Kolonne, int Raekke);

    TfrmBudgetSuper *FEjer = nullptr;
    TBudgetMaanedsfordelingStateCO *FFordeling = nullptr;
    TKOVObjectList *FLinier = nullptr;
    TKOVObjectList *FSaldi = nullptr;
    TKOVObjectList *FModKonti = nullptr;
    TKOVObjectList *FKoder = nullptr;
    TKontoStateCO *FModKontoKonto = nullptr;
    TBudgetMaanedsfordelingModKontoStateCO *FAktuelModkonto = nullptr;
    TMaanedsFordelingsStateCO *FValgtKode = nullptr;
    int FVistModkontoGrund = 0;
    int FVistModkontoSpec = 0;

    bool FKontoTastet = false;
    bool FModkontoTastet = false;
    bool FGemmer = false;
    bool FSaldoCommittet = true;
    bool FOpdatererEjerside = false;
    bool FSaetterModkonto = false;
    bool FPanelAendret = false;
    bool FAendret = false;
    bool FBekraeftetEkstern = false;
    bool FBekraeftetIntern = false;
    bool FBekraeftetEfterpost = false;
    bool FBekraeftetUltimo = false;
    bool FBekraeftetSaldo = false;
    bool FNytAnvendt = false;
};
