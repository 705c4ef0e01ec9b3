#pragma once

// Declares TpersonOplStatusEjendom, TStamdataAendretRequest, TfrmOpgavevalg, AdvarselsVaegt and BekraeftAdvarsler.
//
// The task selection "Opgavevalg": the module window in which the user picks the property, the period
// and the task, and from which every task module is started. The task choice is saved on the server
// through the statement facade; the property, the period, the task code and the areas are
// published on the system object, the menu mask on the main window.

#include <functional>
#include <memory>

#include <QImage>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "controls/Q27Form.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVRequestHandler.h"

class QLabel;
class QMenu;
class QMenuBar;
class QAction;
class QPushButton;
class QTimer;
class QWebEngineView;
class QWidget;
class EKOVSaveException;
class TfmErrorPanel;
class TfmOpgaver;
class TfrmBilagPaaVejViewer;
class TfrmMainForm;
class TKOVEditSession;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKOVSpeedButton;
class TKOVVerticalSplitter;
class TMultiError;
class IOpgavevalg;
class IOpgoerelsesopgave;
class TQ27CheckBox;
class TQ27DateEdit;
class TQ27Edit;
class TQ27GroupBox;
class TQ27Image;
class TQ27ObjectCheckBox;
class TQ27ObjectEdit;
class TQ27ObjectRadioGroup;
class TQ27Panel;
class TQ27RadioButton;

// The person-information check of one property number, kept so that typing does not ask the server
// on every key.
class TpersonOplStatusEjendom
{
public:
    TpersonOplStatusEjendom(int EjendomsNummer, bool OK)
        : FEjendomsNummer(EjendomsNummer)
        , FOK(OK)
    { }

    int ejendomsNummer() const { return FEjendomsNummer; }
    bool OK() const { return FOK; }
    void Saet(int EjendomsNummer, bool OK)
    {
        FEjendomsNummer = EjendomsNummer;
        FOK = OK;
    }
    // No property, not OK.
    void Nulstil() { Saet(int(0x80000001), false); }

private:
    int FEjendomsNummer;
    bool FOK;
};

class TfrmOpgavevalg;

// The deferred master-data question: whether the property's master data changed since its task choice
// was saved, and in which areas.
class TStamdataAendretRequest : public TKOVRequest
{
public:
    void Execute() override;

    QPointer<TfrmOpgavevalg> Form;
    bool Aendret = false;
    bool Moms = false;
    bool Skat = false;
    bool Drift = false;
    bool Likv = false;
};

// The accept level of confirmed warnings: the weight of each (1701003: 4, 1701004: 1, 1701006: 2, any
// other code makes it 1); 0 for an empty list.
int AdvarselsVaegt(const TMultiError &Advarsler);
// Shows each warning as a Yes/No question titled "Advarsel" and answers AdvarselsVaegt of the accepted
// ones; 0 as soon as one is refused, and for an empty list.
int BekraeftAdvarsler(TMultiError *Advarsler);

// Registers the window as the main window's start module, with its access levels (read 998, write 98);
// run at program start. A second call does nothing.
void RegistrerOpgavevalg();

// Shows the statement picture of Kode, reporting its errors in Fejlpanel: a service the statement screens
// register. Until they have, the window cannot start a statement.
struct TVisBilledform : TModulTjeneste<void(const QString &Kode, TfmErrorPanel *Fejlpanel)>
{ };

class TfrmOpgavevalg : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmOpgavevalg(QWidget *Owner = nullptr);
    ~TfrmOpgavevalg() override;

    // Window modes.
    enum { tiVis = 1, tiNy = 2, tiRet = 3, tiEfterPeriode = 4 };

    // Refreshes the main window's caption and the window's own ("Opgavevalg", with the task period
    // unless a panel without period is highlighted).
    virtual void OpdaterOverskrift();
    virtual void OpdaterMenupunkter();
    // Whether the main window may leave the window; saves the choice silently when it may.
    virtual bool KanForlades();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    void UpdateControlStates() override;

    // Puts Nummer into the property field and accepts it.
    void AabnEjendomsnummer(int Nummer);
    // After the main window's status-note dialog: the next idle update checks again.
    Q_INVOKABLE void GenoptagStatusseddelTjek();
    // Offers the status note of the chosen statement period once per property.
    void TjekStatusseddel();
    // Asks, then orders the control information of the chosen period; False when the order failed.
    bool HentKontroloplysninger();
    // Whether the server wants the control information fetched before the statement starts; False
    // without an open property and after a failure (shown).
    bool MaaKontroloplysningerHentes();
    // "&Start opgørelse": saves silently, starts the statement on the server, confirming its warnings
    // until none come back, offers the control information, then shows the first picture.
    void StartOpgoerelse();
    // "Moms alene (&X)": finds the property's VAT task to start, or creates a new one.
    void StartMomsOpgave();
    // Asks the question Kode titled "Ny opgave?"; True on Yes.
    bool SpoergNyOpgave(int Kode);
    // A new VAT task through the period dialog; refused without update access.
    void OpretOpgave();
    // Makes Opgave the property's current task and reloads the choice.
    void SkiftOpgave(IOpgoerelsesopgave *Opgave);
    // "Suppl. opgør&else": a new selection first needs its distribution pictures confirmed.
    void StartSupplerendeOpgoerelse();

    // The task choice bound to the window; null when none.
    IOpgavevalg *Valg() const;
    // The saved copy: the choice as last loaded or saved.
    IOpgavevalg *GemtKopi() const { return FGemtKopi; }
    int Tilstand() const { return FTilstand; }
    // The highlighted, enabled panel; 0 when none.
    int ValgtPanel() const;
    // The highlighted panel, enabled or not; 0 when none.
    int MarkeretPanel() const;
    // Highlights the panel of a task code (see the source) and stores the code in the system object.
    void MarkerOpgave(int Opgave);
    // Clears all highlights and highlights Nummer's panel (none for 0), restarting the task timer.
    void MarkerPanel(int Nummer);
    // The user category of the logged-on user (0-12).
    int BrugerKategori() const;
    // 0 when the four period dates are valid, else 1501054, or 1501104 when last year's to-date lies
    // after the period's.
    int KontrollerPeriode() const;
    // Saves the task choice; True when it failed.
    bool GemOpgavevalg(bool Stille, bool RydPanel);
    // Start: the action of the highlighted panel.
    void btnStartClick();
    // The task timer's tick.
    void timerOpgaveTimer();
    // The rebuild of every control state.
    void KlargoerVinduet();
    // Cancels the edit or the new task.
    void Fortryd(bool RydPanel);
    // The menu mask handed to the main window.
    quint16 MenuMaske() const;
    // Shows the vouchers on their way to the business with that CVR number, in the window's viewer
    // while it is open; null for a number <= 0.
    TfrmBilagPaaVejViewer *VisBilagPaaVej(int CvrNummer);

    // Shows the property's logo: the cached picture, else the one "LOGO_OPGAVEVALG" names on the server,
    // falling back to the district's and the country's logo 0. Only with an open property.
    void VisLogo();
    bool LogoIndlaest() const { return FLogoIndlaest; }
    // The side browser: hidden for Skjul and for farmers, else the page of the open property (the general
    // page without one), loaded only when the property changed.
    void VisSidepanel(bool Skjul);
    // The system number whose side page is shown: 0 the general page, -1 none.
    int SidepanelSystemNummer() const { return FSidepanelSystemNummer; }
    // The address the side browser shows or, until the engine runs, is to show.
    const QUrl &SidepanelURL() const { return FSidepanelURL; }
    // Whether the keys of the side browser reach the window's shortcuts.
    bool VideresendTaster() const { return FVideresendTaster; }
    bool TagerBrowserTaster() const override { return FVideresendTaster; }
    // A pop-up of the side browser opens: the support-request page and the help site's front page keep
    // their keys to themselves.
    void SidepanelPopupAabnet(const QUrl &Url);
    void SidepanelPopupLukket();

    // The controls, in the order of the window's layout.
    QMenuBar *mmOpgavevalg;
    QMenu *mniRediger;
    QMenu *mniVis;
    QMenu *mniFunktioner;
    QAction *mniNy;
    QAction *mniFortryd;
    QAction *mniViskontokort;
    QAction *mniVisToolbar;
    QAction *mniStartOpgoerelse;
    QAction *mniOpgaveOversigt;
    QAction *mniRegnemaskine;
    QAction *mniNotater;
    QAction *mniTilvalgAfFordelingsbilleder;
    QAction *mniKontrolleroversigt;
    QAction *mniRet;
    QAction *mniGem;
    QAction *mniMomstilsvar;
    QAction *mniTilstandeOversigt;
    QAction *mniLogo;
    QAction *mniVaelgEjendom;
    QMenu *mniStamdata;
    QAction *mniStamBerud;
    QAction *mniISfordeling;
    QAction *mniIsLandKreds;
    QMenu *mniPeriodensData;
    QAction *mniPeriodeBerud;
    QAction *mniProdopldrift;
    QAction *mniSelvangivelse;
    QAction *mniAarsopgoerelsefraSKAT;
    QAction *mniHentKontroloplysninger;
    QMenu *mniSidsteAarsTal;
    QAction *mniRegnskaber;
    QAction *mniProduktionsgrenstal;
    QAction *Skatter1;
    QAction *mniPelvar;
    QAction *mniBilagPaaVej;

    TQ27Panel *panTop;
    QLabel *lbNavn;
    TKOVSpeedButton *tbNy;
    TKOVSpeedButton *tbFortryd;
    TKOVSpeedButton *tbRet;
    TKOVSpeedButton *tbGem;
    TKOVSpeedButton *tbOpgaveOversigt;
    TKOVSpeedButton *tbKontrollerOversigt;
    TKOVSpeedButton *tbNotater;
    TKOVSpeedButton *spLogo;
    TKOVSpeedButton *spPelvar;
    TKOVSpeedButton *spBilagPaaVej;
    QLabel *lbNyPostering;
    QLabel *lbFortryd;
    QLabel *lbRet;
    QLabel *lbGem;
    QLabel *lbOpgaveOversigt;
    QLabel *lbKontrolleroversigt;
    QLabel *lbNotater;
    QLabel *lbLogo;
    QLabel *lbPelvar;
    QLabel *lbBilagPaaVej;

    TQ27Panel *panLeft;
    TQ27Panel *panEjendom;
    QLabel *laEjendom;
    TQ27Edit *edEjendom;
    QLabel *laMedlemNavn;
    TQ27Edit *edSkjultFelt;
    TQ27GroupBox *gbStartOgOpgave;
    TQ27Panel *panStart;
    QPushButton *btnStart;
    TQ27Panel *panOpgave;
    TfmOpgaver *fmOpgaver;

    TQ27Panel *panMiddle;
    TQ27Panel *panSkat;
    TQ27GroupBox *gbSkat;
    TQ27ObjectCheckBox *cbSkatKortPeriodisk;
    QLabel *laBeskatningsform;
    TQ27ObjectRadioGroup *rgSkatBeskatningsForm;
    TQ27ObjectCheckBox *cbSkatOvfFraTS;
    TQ27ObjectCheckBox *cbSkatZJStatistik;
    TQ27Panel *panDrift;
    TQ27GroupBox *gbDrift;
    TQ27ObjectCheckBox *cbDriftKortPeriodisk;
    TQ27ObjectCheckBox *cbDriftUdenEkstraIndberetning;
    TQ27ObjectCheckBox *cbDriftProduktionsgrundlag;
    TQ27ObjectCheckBox *cbDriftMedEkstraIndberetning;
    TQ27ObjectCheckBox *cbDriftPgrensRegnskab;
    TQ27ObjectCheckBox *cbDriftVFLStatistik;
    TQ27ObjectCheckBox *cbDriftVFLProduktionsgrenStatistik;
    TQ27ObjectCheckBox *cbDriftFOEIStatistik;
    TQ27Panel *panMoms;
    TQ27GroupBox *gbMoms;
    TQ27ObjectCheckBox *cbMomsKortPeriodisk;
    TQ27ObjectCheckBox *cbMomsStedOpdelt;
    QLabel *laMomsprincip;
    TQ27ObjectEdit *edMomsprincip;
    TQ27Panel *panLikv;
    TQ27GroupBox *gbLikv;
    TQ27ObjectCheckBox *cbLikviditetKortPeriodisk;
    TQ27ObjectCheckBox *cbLikvBudgetKontrol;
    TQ27ObjectCheckBox *cbLikvOpgoerelse;
    QLabel *logo;
    TQ27Panel *panMiddleBrowser;
    // Created once the browser engine runs; null until then.
    QWebEngineView *webBrowserChromium = nullptr;

    TQ27Panel *panRight;
    TQ27Panel *panPerioder;
    TQ27GroupBox *gbPerioder;
    TQ27DateEdit *edFradato;
    TQ27DateEdit *edTilDato;
    TQ27DateEdit *edSidsteFraDato;
    TQ27DateEdit *edSidsteTilDato;
    TQ27Panel *panVisning;
    TQ27GroupBox *gbVisning;
    TQ27RadioButton *rbVisBeroertBeregn;
    TQ27RadioButton *rbVisBeroert;
    TQ27RadioButton *rbVisKunMoms;
    TQ27RadioButton *rbVisAlle;
    TQ27Panel *panIBrug;
    TQ27GroupBox *gbIBrug;
    TQ27ObjectCheckBox *cbMomsIBrug;
    TQ27ObjectCheckBox *cbSkatIBrug;
    TQ27ObjectCheckBox *cbDriftIBrug;
    TQ27ObjectCheckBox *cbLikvIBrug;
    TQ27GroupBox *gbStamdata;
    TQ27ObjectEdit *edStamdataType;
    TQ27ObjectEdit *edStamdataVirksomhed;
    TQ27ObjectCheckBox *cbStamdataDeltagerIS;

    TKOVVerticalSplitter *splitFejl;
    TfmErrorPanel *fmErrorPanel;

    TKOVPersistentObjectController *pocMain;
    TKOVEditSession *esMain;
    TKOVRequestHandler *reqNyEjendom;
    TKOVRequestHandler *reqPeriodeDialog;
    TKOVRequestHandler *reqCheckPersonOpl;
    TKOVRequestHandler *reqRetOpgaveGennemfoert;
    TKOVRequestHandler *reqStamdataAendret;
    TKOVRequestHandler *reqTjekOpfriskBeroert;
    TKOVRequestHandler *reqOpbygBillede;
    TKOVRequestHandler *reqFocusIBillede;
    TKOVRequestHandler *reqSidepanel;
    // Saves the task choice once the focus has come to a task's panel.
    TKOVRequestHandler *reqGemPanelvalg;
    QTimer *timerOpgave;
    QTimer *timerWebbrowser;
    QLabel *laTest;
    QLabel *laTestModul;

protected:
    void Loaded() override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    friend class TStamdataAendretRequest;

    // Construction (FOpgavevalg.cpp), one helper per area of the window.
    void OpretMenu();
    QWidget *OpretTop();
    QWidget *OpretVenstre();
    QWidget *OpretMidte();
    QWidget *OpretHoejre();
    void Forbind();
    void FormCreate();

    // Flows (FOpgavevalg.cpp).
    TfrmMainForm *Hovedvindue() const;
    void Beep() const;
    bool HarAabenEjendom() const;
    // The number in the property field; 0x80000001 when it holds none.
    int FeltEjendom() const;
    void VisEjendom(bool RydNummer);
    void BindValg(IOpgavevalg *Valg);
    void Nulstil(bool RydNummer);
    bool KontrollerEjendom();
    void SlipEjendom(bool RydNummer);
    bool TjekPersonOplysninger(int Nummer, bool MedBesked);
    void HentOpgavevalg(bool BevarMarkering);
    void edEjendomChange();
    void edEjendomExit();
    void LaasForNytNummer();
    void reqNyEjendomKOVExecute();
    void reqCheckPersonOplKOVExecute();
    void reqRetOpgaveGennemfoertKOVExecute();
    void reqTjekOpfriskBeroertKOVExecute();
    // Asks for the period of a new task in the period-proposal dialog.
    void reqPeriodeDialogKOVExecute();
    void mniNyClick();
    void mniRetClick();
    void mniGemClick();
    bool KontrollerSammensaetning();
    void SpecIBrugClick();
    void TjekStamdataAendret();
    void StamdataAendretUdfoer(const TStamdataAendretRequest &Request);
    void OvertagStamdata(bool Moms, bool Skat, bool Drift, bool Likv);

    // The dialogs of the menu items and the logo (FOpgavevalgDialoger.cpp).
    void mniVaelgEjendomClick();
    void mniLogoClick();
    // Saves the choice silently, then shows the account card for an account the user types there.
    void mniViskontokortClick();
    // Every outcome that found something; a picture chosen there opens.
    void mniKontrolleroversigtClick();
    // The task overview; after a command there the choice, the statement menu and the pictures are
    // brought up to date.
    void mniOpgaveOversigtClick();
    void mniTilstandeOversigtClick();
    void mniNotaterClick();
    void mniTilvalgAfFordelingsbillederClick();
    void mniAarsopgoerelsefraSKATClick();
    // The logo of one level, or none; the list of the call is freed.
    bool HentLogo(int KredsNummer, int SystemNummer, int Nummer, QByteArray &Billede);
    void SaetLogo(const QImage &Billede);
    // Shows or hides the logo as the task wants it, hiding the tax and operations groups under it.
    void OpdaterLogo();
    // While the side browser is shown, the groups and the logo it lies over are hidden: one shown later gets
    // its window above the browser's and is drawn over the page.
    void SkjulUnderSidepanel();

    // The side browser (FOpgavevalgSidepanel.cpp): created once the engine runs, loading the page waiting
    // for it; False before that.
    bool OpretBrowser();
    void timerWebbrowserTimer();

    // Dates (FOpgavevalg.cpp).
    // The date of an edit (yyyymmdd, 0 empty); Gyldig is cleared for a text that is no date.
    static int Dato(const TQ27DateEdit *Edit, bool *Gyldig = nullptr);
    static void SaetDato(TQ27DateEdit *Edit, int Value);
    bool DatoerGyldige() const;
    void VisPeriode();
    void GemPeriode();
    void OverfoerDatoer(int Opgave, bool TilValg, IOpgavevalg *Valg);
    void DatoExit(TQ27DateEdit *Edit);
    void SaetValgtOpgave(int Opgave);

    // Control states (FOpgavevalgTilstand.cpp).
    void VisVisning(int Visning);
    int CheckedVisning() const;
    void SaetPanelAktiv(int Nummer, bool Enabled);
    bool PanelAktiv(int Nummer) const;
    void PanelEnter(int Nummer);
    void PanelExit(int Nummer);
    void reqGemPanelvalgKOVExecute();
    void RydMarkering();
    void VisOpgaveDele(bool FraTimer);
    bool SkalViseLogo() const;
    void SaetPeriodeAktiv(bool Aktuel, bool Sidste);
    void SaetSammensaetningAktiv(bool Enabled);
    void SaetSpecifikationsgrupper(bool Moms, bool Skat, bool Drift, bool Likv);
    bool LaasIndtastning();
    void TilpasTilBrugerKategori();
    void AktiverOpgavePaneler();
    void BegraensOpgavePaneler();
    void SaetTilstand(int Tilstand);
    void OpdaterMenuMaske();
    void reqFocusIBilledeKOVExecute();
    void OpdaterFejlpanel();
    bool HarOmraade(bool Fakturering, bool Bogholderi, bool Okonomi, bool Regnskab) const;
    bool FuldAdgang() const;
    bool OpdateringsAdgang() const;
    void SaetShortcutLabels();
    void KoerMenupunkt(const char *Navn);
    // The highlighted panel's Start can run: the screens it opens are part of the program. Panels
    // without an action count as able.
    bool StartMulig() const;

    // The statement starts (FOpgavevalgStart.cpp).
    void GemFoerStart();
    // Rebuilds the main window's statement menu from the server's picture order of the current task;
    // nothing without an open property or for a specialist consultant.
    void OpbygOpgoerelsesMenu();
    // The property's statement tasks sorted by period, then area.
    std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> HentOpgaveListe();

    IOpgavevalg *FGemtKopi = nullptr;
    std::unique_ptr<TpersonOplStatusEjendom> FPersonOpl;
    int FTilstand = tiVis;
    bool FIndtastet = false;
    bool FTastet = false;
    int FSidepanelSystemNummer = -1;
    int FSidsteOpgave = 0;
    bool FVideresendTaster = true;
    bool FLogoIndlaest = false;
    bool FAdvarUgemt = true;
    bool FTjekStamdata = true;
    bool FStatusseddelTilbudt = false;
    bool FStatusseddelTjekVenter = true;
    bool FStartEfterPeriodeDialog = false;
    bool FPeriodeDialogAaben = false;
    bool FVisFejl = true;
    bool FMaaLukkes = false;
    bool FFoersteFokusGjort = false;
    bool FDatoerSaettes = false;
    bool FStamdataDialogAaben = false;
    bool FVist = false;
    QPointer<TfrmBilagPaaVejViewer> FBilagPaaVej;
    QImage FLogo;
    QUrl FSidepanelURL;
};
