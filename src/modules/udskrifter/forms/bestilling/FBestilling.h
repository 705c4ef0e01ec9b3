/*
 * Couples four controllers with edit sessions of their own: one pair each for the setup, the open
 * orders, the editions and the ready printouts, the last three with a grid to match. The Hent
 * calls are separate and public, so a single stage can be reloaded from outside, as the farmers'
 * dialog does with the ready list. A timer stands between the order grid and the editions, which
 * keeps quick cursor moves from each costing a fetch. Widgets, actions and controllers are public
 * members, while the level, the flags and the error that the form owns are private.
 */
#pragma once

// "Bestilling af udskrift": orders the printouts the server produces, at the level the main window set
// before it opened the screen ("E" the chosen property, "K" the chosen district, "L" the whole country).
// The user picks an open order number, ticks editions, transfers them to the printouts ready for
// ordering, adjusts their options and starts the order; the server asks before it replaces or repeats
// anything, and only a call whose every question was accepted goes again confirmed.

#include <memory>

#include "controls/Q27Form.h"

// Pointers and references need no more than these names. TKOVForretningsKlasse is also used below
// but not declared here, so it has to come in through Q27Form.h.
class QAction;
class QCloseEvent;
class QComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;
class TQ27ControlBar;
class TQ27Panel;
class TQ27SpeedButton;
class TBestillingOpsaetningStateCO;
class TBestillingStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TMultiError;
class TQ27Grid;
class TQ27ObjectDateEdit;
class TfmErrorPanel;

// Q_OBJECT is required both by the invokable constructor and by qobject_cast. The farmers' dialog
// uses that cast to find out whether the main window's current module is this form, and skips the
// reload when it is not.
class TfrmBestilling : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int OpsaetningUdenDatoer = 1110021;
    static constexpr int UlaeseligDato = 1904001;
    static constexpr int PeriodeSlutterFoerStart = 1904002;
    static constexpr int IntetValgt = 1904101;
    static constexpr int IngenKlar = 1904231;
    static constexpr int IngenKlarListe = 1904232;
    static constexpr int IngenAfsnit = 1904233;
    static constexpr int Bestilt134 = 1904525;
    static constexpr int GemmesStadig = 1904518;
    static constexpr int NulstilAdvarsel = 1904521;
    static constexpr int OversigtEfterStart = 1901200;
    // The editions follow the open order once the cursor has rested this long.
    static constexpr int UdgaveForsinkelse = 500;

    // Q_INVOKABLE lets Qt's meta-object system construct the form at run time. Such a call matches
    // the argument types by name, so a changed parameter list would fail there when the program
    // runs, not when it is compiled.
    Q_INVOKABLE explicit TfrmBestilling(QWidget *Owner = nullptr);
    // Must be defined where TKOVError is a complete type, because FAfvist deletes its object when
    // the form is destroyed.
    ~TfrmBestilling() override;

    // Before a level is set this is the null character, which equals none of "E", "K" and "L";
    // code that branches on the level has to allow for that.
    QChar Niveau() const { return FNiveau; }
    int SystemNummer() const;
    int KredsNummer() const;

    void HentOpsaetning();
    void HentAabneBestillinger();
    // Reloads the ready list; the farmers' online order asks for it too.
    void HentValgteUdskrifter();
    void HentUdgaver();

    void OverfoerBestilling();
    void StartBestilling();
    void SletValgteUdskrifter();
    void SletLinie();
    void Fortryd();
    void NulstilStatusPaaKoersler();
    void AfsnitNoter();
    void TeksterSumlinier();
    void OpgaveOversigt();
    void NotaterOversigt();
    void KontrollerOversigt();
    void Steder();
    void VisDetaljer();
    void VisDetaljeKolonner(bool Vis);

    // Whether the ready row's option may change (greyed when not).
    bool MaaRedigereValgt(const TBestillingStateCO *Bestilling, const QString &Egenskab) const;

    // The farmers' dialog calls this on its owner with a null Control and deletes the error
    // straight after the call. An implementation must therefore accept a missing control and must
    // not keep the Error pointer.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void UpdateControlStates() override;

    QMenuBar *mmMain = nullptr;
    QAction *mniSletlinie = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniViskontokort = nullptr;
    QAction *mniProdgreneResultat = nullptr;
    QAction *mniToggle = nullptr;
    QAction *mniVisDetaljer = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniStartbestilling = nullptr;
    QAction *mniOverfrbestilling = nullptr;
    QAction *mniSletvalgteudskrifter = nullptr;
    QAction *mniAfsnitnoter = nullptr;
    QAction *mniTekstersumlinier = nullptr;
    QAction *mniUdskrifteroversigt = nullptr;
    QAction *mniOpgaveoversigt = nullptr;
    QAction *mniBestillingsnumre = nullptr;
    QAction *mniSamlebestillinger = nullptr;
    QAction *mniNulstilstatuspkrsler = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniMomstilsvar = nullptr;
    QAction *mniStamdata = nullptr;
    QAction *mniBeregningerogudskrifter1 = nullptr;
    QAction *mniISfordeling = nullptr;
    QAction *mniPeriodensData = nullptr;
    QAction *mniBeregningerogudskrifter2 = nullptr;
    QAction *frmAfsnitOgNoterProdopldrift1Click1 = nullptr;
    QAction *mniSelvangivelseogskat = nullptr;
    QAction *mniSidsteAarsTal = nullptr;
    QAction *mniRegnskaber = nullptr;
    QAction *mniProduktionsgrenstal = nullptr;
    QAction *mniSkatter = nullptr;
    QAction *mniNotater = nullptr;
    QAction *mniKontroller = nullptr;
    QAction *mniSted = nullptr;
    QAction *mniRapportgenerator = nullptr;

    QMenu *pmPopupmenu = nullptr;
    // The five popup actions are objects apart from their mni namesakes in the main menu. Enabling
    // or disabling one does not by itself reach the other, so both have to be set together.
    QAction *pmiSletlinie = nullptr;
    QAction *pmiFortryd = nullptr;
    QAction *pmiStartbestilling = nullptr;
    QAction *pmiOverfrbestilling = nullptr;
    QAction *pmiSletvalgteudskrifter = nullptr;

    TQ27ControlBar *contolbarMain = nullptr;
    TQ27SpeedButton *sbKontroller = nullptr;
    TQ27SpeedButton *sbNotater = nullptr;
    TQ27SpeedButton *sbStartbestilling = nullptr;
    TQ27SpeedButton *sbOverfrbestilling = nullptr;
    TQ27SpeedButton *sbBestillingsnumre = nullptr;
    TQ27SpeedButton *sbSamlebestillinger = nullptr;
    TQ27SpeedButton *sbAfsnitnoter = nullptr;
    TQ27SpeedButton *sbTekstersumlinier = nullptr;
    TQ27SpeedButton *sbUdskrifteroversigt = nullptr;
    TQ27SpeedButton *sbOpgaveoversigt = nullptr;

    QLabel *lbNavn = nullptr;
    TQ27Panel *panTop = nullptr;
    TQ27Panel *panBestilling = nullptr;
    TQ27Panel *panUdgaver = nullptr;
    TQ27Panel *panValgte = nullptr;
    TQ27Panel *panStart = nullptr;
    TQ27ObjectDateEdit *edPeriodeFra = nullptr;
    TQ27ObjectDateEdit *edPeriodeTil = nullptr;
    TQ27ObjectDateEdit *edSidsteAarsTalFra = nullptr;
    TQ27ObjectDateEdit *edSidsteAarsTalTil = nullptr;
    QRadioButton *rbAktive = nullptr;
    QRadioButton *rbRelevante = nullptr;
    QRadioButton *rbAlle = nullptr;
    QGroupBox *gbBestilling = nullptr;
    QGroupBox *gbUdgaver = nullptr;
    QGroupBox *gbValgte = nullptr;
    TQ27Grid *grBestilling = nullptr;
    TQ27Grid *grUdgaver = nullptr;
    TQ27Grid *grValgteUdskrifter = nullptr;
    QGroupBox *panTest = nullptr;
    QComboBox *cmbVersion = nullptr;
    QCheckBox *cbIncludeDriverfile = nullptr;
    QPushButton *pbStart = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVObjectController *pocOpsaetning = nullptr;
    TKOVEditSession *esOpsaetning = nullptr;
    TKOVObjectController *pocBestilling = nullptr;
    TKOVEditSession *esBestilling = nullptr;
    TKOVObjectController *pocUdgave = nullptr;
    TKOVEditSession *esUdgave = nullptr;
    TKOVObjectController *pocBestillingValgt = nullptr;
    TKOVEditSession *esBestillingValgt = nullptr;
    // Works with UdgaveForsinkelse, and the rest counts from the last move: with cursor moves at
    // 0, 200 and 400 ms, the editions are due at 900 ms, once, for the order where the cursor
    // stopped.
    QTimer *timerUdgaver = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    void OpretMenu();
    void OpretPopupmenu();
    void OpretVaerktoejslinie();
    void OpretGrids();
    void GaaTilPassiv();
    void TilpasNiveau();
    void TilpasMenuer();
    void SkiftVisning(QRadioButton *Knap);
    bool ValiderDato(TQ27ObjectDateEdit *Edit);
    bool ValiderPeriode(TQ27ObjectDateEdit *Fra, TQ27ObjectDateEdit *Til);
    bool ValiderPeriodeBar();
    TKOVObjectList *DanNyeBestillinger();
    bool AflusBestillinger(const TKOVObjectList *Bestillinger, TMultiError *Afvist);
    bool BekraeftAdvarsler(TMultiError *Advarsler, TQ27Grid *Grid);
    void VisMeddelelser(const TMultiError *Afvist, const TMultiError *Meddelelser);
    void VisUdskrifterOversigt(int Fejl);
    // The answer has three parts: the returned bool, and the error and its object written through
    // references to the caller's own pointers. A caller must pass two pointer variables and should
    // set them to null first.
    bool GemValgtUdskrift(TKOVError *&Fejl, TKOVForretningsKlasse *&Obj);
    bool AktivMed(int Nummer, bool Andre) const;
    bool GemmesStadigIBaggrunden() const;
    int AktueltBestillingsnummer() const;
    // Const covers the form only. The row handed out can be changed, also when it was fetched from
    // a const method.
    TBestillingStateCO *AktuelBestilling() const;
    TBestillingStateCO *AktuelValgt() const;

    QChar FNiveau;
    int FStartBestillingsNummer = 0;
    bool FHarOpsaetning = false;
    bool FBevarFejl = false;
    bool FSkifter = false;
    TBestillingOpsaetningStateCO *FOpsaetning = nullptr;
    // Owned by the form, so a raw pointer taken from it outlives the function that created the
    // error. It stays valid until the next reset or until the form goes.
    std::unique_ptr<TKOVError> FAfvist;
    // Keeps the handle that QObject::disconnect needs to end just this connection. A default
    // handle tests as false, which tells that nothing is connected yet.
    QMetaObject::Connection FFokusSkift;
};
