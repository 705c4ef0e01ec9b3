#pragma once

// The account card "Kontokort": every posting of one account of the current property for a period, with
// the account's tax and operating sums and the sums of the lines the user marks. A modal dialog, opened
// through VisKontokort from the cash book and the other screens that show an account; it changes nothing
// on the server.

#include <functional>
#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"
#include "controls/Q27ModulDialoger.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TAbstraktOpgoerelsesBilledeFunktioner;
class TKOVObjectController;
class TKOVRequestHandler;
class TKontoStateCO;
class TKontokortPosteringStateCO;
class TKontokortSummerStateCO;
class TObject;
class TPeriodeStateCO;
class TPosteringStateCO;
class TQ27CheckBox;
class TQ27Grid;
class TQ27KontoNrEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27Panel;
class TQ27RadioButton;
class TfmErrorPanel;

// The line functions of the statement picture that opened the account card (null when Caller is none): a
// service of the statement screens. The card's posting commands drive them for its account.
struct TKontokortBilledFunktioner : TModulTjeneste<TAbstraktOpgoerelsesBilledeFunktioner *(QWidget *Caller)>
{ };

// Mails the posted invoice of number FakturaNr, found in the period FraDato-TilDato (yyyymmdd), as PDF to
// its customer, telling in Panel how it went: a service of the invoicing's screens.
struct TSendFakturaPdf : TModulTjeneste<void(TfmErrorPanel *Panel, int FakturaNr, int FraDato, int TilDato)>
{ };

class TfrmKontokort : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 53020000;
    static constexpr int GridHelpContext = 53020120;
    // The grid's unbound "Sum" column, named by its index.
    static constexpr int SumKolonne = 14;

    Q_INVOKABLE explicit TfrmKontokort(QWidget *Owner = nullptr);
    ~TfrmKontokort() override;

    // Shows the card of Konto (nothing without one) for Periode (null: the task choice's period) and
    // returns when it closes. Caller and KaldLinie are kept for a statement picture's posting functions;
    // PosteringsfunktionerTilladt is the caller's permission for them. Left and Top -1 keep the dialog's
    // own place; AktueltAar false opens on last year. The caller keeps the account and the period.
    static void VisKontokort(QWidget *Caller, TObject *KaldLinie, bool PosteringsfunktionerTilladt,
        TKontoStateCO *Konto, TPeriodeStateCO *Periode, int Left, int Top, bool AktueltAar);

    // The card of the account Kontonummer (basic account * 100 + sub-account) at the dialog's own place,
    // for the task choice's period of the current year.
    static void VisKontokortForKonto(QWidget *Caller, int Kontonummer);

    // The steps of VisKontokort before the dialog is shown.
    void Initialiser(QWidget *Caller, TObject *KaldLinie, bool PosteringsfunktionerTilladt, TKontoStateCO *Konto,
        TPeriodeStateCO *Periode, bool AktueltAar);

    // Posts the fetch.
    Q_INVOKABLE void loadGrid();

    void UpdateControlStates() override;
    // Closed, the card lets go of its lines at once.
    void done(int Result) override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TPeriodeStateCO *VistPeriode() const { return FVistPeriode; }
    TPeriodeStateCO *BasisPeriode() const { return FBasisPeriode; }
    TKontokortSummerStateCO *MarkeredeSummer() const { return FMarkeredeSummer; }
    bool PosteringsfunktionerTilladt() const { return FPosteringsfunktionerTilladt; }
    // The line of the grid's current row; null without one.
    TKontokortPosteringStateCO *AktuelLinie() const;
    // The current line is an invoice of a customer account that can be mailed as PDF.
    bool KanSendeFaktura() const;
    void SendFakturaPdf();
    void VisDataoverforselFaktura();

    // Adds a line's values to the marked sums (Markeret) or takes them away, on the bases it counts in.
    static void OpdaterMarkeretSum(
        TKontokortSummerStateCO *Summer, const TKontokortPosteringStateCO *Linie, bool Markeret);
    // The comment text of "Vis k&ommentar".
    static QString KommentarTekst(const TKontokortPosteringStateCO *Linie);
    // The same for any posting of the cash book: its voucher number, archive comment and e-invoice note.
    static QString KommentarTekst(int Bilag, const QString &Kommentar, const QString &Note);
    // The address a click on the voucher symbol opens: an e-invoice page ("?ID=") asks for its target.
    static QString BilagsAdresse(const QString &Url);

    TKOVObjectController *pocKontoState;
    TKOVObjectController *pocKontokortState;
    TKOVObjectController *pocKontosummer;
    TKOVObjectController *pocKontosummerSum;
    TKOVRequestHandler *reqFremsoeg;
    TKOVRequestHandler *reqScrollHorz;
    TKOVRequestHandler *reqFocusGrid;
    TKOVRequestHandler *reqSlutPostering;

    QMenuBar *mmKontokort;
    QToolBar *tbKontokort;
    TQ27Panel *panSoeg;
    TQ27KontoNrEdit *kontonummer;
    TQ27ObjectEdit *edKontoTekst;
    TQ27ObjectEdit *edV;
    TQ27ObjectEdit *edP;
    TQ27ObjectNumEdit *edSted;
    TQ27ObjectNumEdit *edProd;
    TQ27CheckBox *cbVisAlleKoder;
    QLabel *lbPeriode;
    QLabel *lbPeriodeTekst;
    QPushButton *btnPeriode;
    TQ27RadioButton *rbDetteAar;
    TQ27RadioButton *rbSidsteAar;
    TQ27RadioButton *rbGrund;
    TQ27RadioButton *rbSpKonto;
    QLabel *lbOpgoerelsesbillede;
    QLabel *lbBilledKode;
    QLabel *lbBilledNavn;
    TQ27Grid *gridPosteringer;
    TQ27Panel *panSum;
    TQ27ObjectNumEdit *edSkatKvantum2;
    TQ27ObjectNumEdit *edSkatKvantum1;
    TQ27ObjectNumEdit *edSkatBelob;
    TQ27ObjectNumEdit *edDriftKvantum2;
    TQ27ObjectNumEdit *edDriftKvantum1;
    TQ27ObjectNumEdit *edDriftBelob;
    TQ27ObjectNumEdit *edSumSkatKvantum2;
    TQ27ObjectNumEdit *edSumSkatKvantum1;
    TQ27ObjectNumEdit *edSumSkatBelob;
    TQ27ObjectNumEdit *edSumDriftKvantum2;
    TQ27ObjectNumEdit *edSumDriftKvantum1;
    TQ27ObjectNumEdit *edSumDriftBelob;
    TfmErrorPanel *frameErrorPanel;
    QPushButton *btnOk;

    QAction *mniVisudskrift;
    QAction *mniPrint;
    QAction *mniRediger;
    QAction *mniVisToolbar;
    QAction *mniDataoverforselVisFaktura;
    QAction *mniVisBilag;
    QAction *mniViskommentar;
    QAction *mniFindbilageksternt;
    QAction *mniIndtastEfterposteringer;
    QAction *mniForeslaaEfterposteringer;
    QAction *mniInternPostering;
    QAction *mniRetPrimo;
    QAction *mniRegnemaskine;
    QAction *mniPeriode;
    QAction *mniNotater;
    QAction *mniKontoplan;
    QAction *mniProduktionsgren;
    QAction *mniSteder;
    QAction *mniMarkerAlle;
    QAction *mniRydAlle;
    QAction *mniSendfakturaPDF;
    QAction *mniTestHjaelp;
    QAction *mniFangEnter;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenu();
    void OpretKolonner();
    void FormShow();

    void kontonummerExit();
    void edProdKeyDown();
    void cbVisAlleKoderClick();
    void rbDetteAarClick();
    void rbSidsteAarClick();
    void gridPosteringerMouseUp(int X, int Y);
    void mniMarkerAlleClick();
    void mniRydAlleClick();
    void mniPeriodeClick();
    void mniVisBilagClick();
    void mniFindbilageksterntClick();
    // "&Notater oversigt...": the notes of the completion for the task's end date.
    void VisNotater();
    void mniViskommentarClick();
    void reqFremsoegKOVExecute();

    // The account field into the account object: its number, main account and sub-account, and the
    // code fields. False, with the error shown, when the field holds no account number.
    bool OpdaterKonto();
    void FindOpgoerelsesbillede();
    void VisPeriodeTekst();
    void SaetPosteringspunkter(bool Aktive);
    TAbstraktOpgoerelsesBilledeFunktioner *BilledFunktioner() const;
    // Runs one operation of the picture's line functions in account-card mode and reloads the grid (when
    // KunVedGemt, only when the operation saved something).
    void KoerBilledFunktion(
        const std::function<bool(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner)> &Funktion, bool KunVedGemt);
    // A new posting on the card's account.
    TPosteringStateCO *NyPostering(QChar Type) const;
    void SlutPostering();
    bool BeregnPosteringsfunktioner(bool Tilladt, TPeriodeStateCO *Periode) const;
    void NulstilMarkeredeSummer();
    void VisKommentar(const TKontokortPosteringStateCO *Linie);

    TPeriodeStateCO *FVistPeriode = nullptr;
    TPeriodeStateCO *FBasisPeriode = nullptr;
    TKontoStateCO *FKonto = nullptr;
    TKontokortSummerStateCO *FKontoSummer = nullptr;
    TKontokortSummerStateCO *FMarkeredeSummer = nullptr;
    QWidget *FKalder = nullptr;
    TObject *FKaldLinie = nullptr;
    int FLeft = -1;
    int FTop = -1;
    bool FAktueltAar = true;
    bool FPosteringsfunktionerTilladt = false;
    bool FVist = false;
};
