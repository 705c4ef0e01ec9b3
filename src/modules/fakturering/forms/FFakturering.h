#pragma once

// The module window "Fakturaindtastning": the invoicing forms of the current property, one at a time. The
// header of the current form above, its lines in the grid below with the six sums under them, the
// customer's note and unfinished drafts in the tabs. The header is saved when the user leaves it; each
// line when its row is left.
//
// The source follows the screen's jobs: FFakturering.cpp (the window, its loading and keys),
// FFaktureringMenu.cpp, FFaktureringLinier.cpp, FFaktureringHoved.cpp (the form header) and
// FFaktureringKommandoer.cpp (what opens other screens); the output is TFaktureringUdskriv's
// (udskrift/FFaktureringUdskriv.h).

#include <functional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "controls/Q27Form.h"

class QKeyEvent;
class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolBar;
class TBetalBetingStateCO;
class TBlanketLinieStateCO;
class TBlanketStateCO;
class TIndbetalMaadeStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TKOVObjectController;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TKundeStateCO;
class TQ27Grid;
class TVareStateCO;
class TQ27NumEdit;
class TQ27ObjectComboBox;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectMemo;
class TQ27ObjectNumEdit;
class TQ27PageControl;
class TQ27Panel;
class TfmErrorPanel;
class TfmFakturaKladder;

// Saves the invoice form Blanket of the property SysNr as its screen does, a lost answer settled by reading the
// customer's forms of the day back; answers the form the server holds (Blanket itself once a lost answer found it).
TBlanketStateCO *GemBlanket(int SysNr, TBlanketStateCO *Blanket);
// Saves a line of an invoice form of the property SysNr, typed or made from an item, as the screen does, a lost
// answer settled by reading the form's lines back; answers the line of the answer (null when a lost answer found
// Linie stored).
TBlanketLinieStateCO *GemBlanketLinie(int SysNr, TBlanketLinieStateCO *Linie);

class TfrmFakturering : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7060000;
    static constexpr int SumLinieHelpContext = 8010150;
    static constexpr int Valglinje1HelpContext = 7060110;
    static constexpr int Valglinje2HelpContext = 7060120;
    static constexpr int GridHelpContext = 7060130;
    static constexpr int FejlKontantKunde = 1630001;
    static constexpr int FejlDatoEfterIDag = 1630509;
    static constexpr int SpoergKundeskift = 1630521;
    static constexpr int InfoBogfoert = 1630512;
    static constexpr int InfoIkkeBogfoert = 1630513;
    static constexpr int SpoergEFaktura = 1630009;
    static constexpr int InfoEFakturaSendt = 1630010;
    // The payment terms of a cash sale ("Netto kontant").
    static constexpr int BetBetingKontant = 3;
    static constexpr int LoebeNrSkridt = 5000000;
    static constexpr int FejlVareIkkeFakturerbar = 1638019;
    static constexpr int FejlOrdreLaast = 1630605;
    static constexpr int FejlRetFoerSkift = 1630000;
    static constexpr int FejlTillaegBeregnet = 1638024;
    static constexpr int FejlBeloebForStort = 1638025;
    // The largest amount a posting holds.
    static constexpr double MaksBeloeb = 999999999.99;
    // The account of an item that cannot be invoiced.
    static constexpr int IkkeFakturerbarKonto = 799966;
    enum TBlanketType { btKladde = 0, btTilbud = 1, btFaktura = 2, btKreditnota = 3, btOrdre = 6 };

    Q_INVOKABLE explicit TfrmFakturering(QWidget *Owner = nullptr);
    ~TfrmFakturering() override;

    // The due date of a form dated FakturaDato (yyyymmdd, 0 or less: none) by its terms; the integer null
    // without a date.
    static int BeregnBetalesSenest(int FakturaDato, int BetbetingType, int BetbetingDage);
    // The running number of a line inserted between Foer and Efter (0: none); Foer when there is no room.
    static qint64 MidterLoebeNr(qint64 Foer, qint64 Efter);
    // The line columns shown, in their order, for a column order (1 or 2) and set (1 to 3) of the general
    // setup; the symbol column is the empty name. Empty for an order that is neither.
    static QStringList KolonneRaekkefoelge(int Raekkefoelge, int Saet);

    TBlanketStateCO *AktuelBlanket();
    bool ErLaast() const;
    void GemBlanket(bool GemAktivtFelt, bool GemLinien = true);
    void VisBlanket(TBlanketStateCO *Blanket);
    void VisBlanketMedId(const QString &Id);
    void NyBlanket(bool BevarKunde, int Type);
    TBlanketStateCO *NyKladde();
    bool KundeNrForladt();
    void OverfoerKunde(TKundeStateCO *Kunde, TBlanketStateCO *Blanket, bool Overskriv);
    void BeregnSumFelter();
    void IndlaesData();
    void InitKolonner();
    void InitOverspring();
    void VisVaretekstEditor();
    void VisFejlTekst(int Kode);
    void RydFejl();
    // Whether the user may change the property's invoicing.
    bool HarSkriveAdgang() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmFakturering = nullptr;
    QToolBar *tbFakturering = nullptr;
    QAction *mniNyFaktura = nullptr;
    QAction *mniNyKladde = nullptr;
    QAction *mniNyOrdre = nullptr;
    QAction *mniNyLinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniLinieOp = nullptr;
    QAction *mniLinieNed = nullptr;
    QAction *mniSletKladde = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVareliste = nullptr;
    QAction *mniOpretKunde = nullptr;
    QAction *mniKundeliste = nullptr;
    QAction *mniBetalingsbetingelser = nullptr;
    QAction *mniIndbetalingsmaader = nullptr;
    QAction *mniVareTillaeg = nullptr;
    QAction *mniVisOrdrer = nullptr;
    QAction *mniKundeopfoelgning = nullptr;
    QAction *mniStamdataFaktura = nullptr;
    QAction *mniStartNyNummerering = nullptr;
    QAction *mniValgLinje = nullptr;
    QAction *mniKopiTilKladde = nullptr;
    QAction *mniLaasOrdre = nullptr;
    QAction *mniBeregnTillaeg = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniMomsSatser = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniBetalingsarter = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QAction *mniVisKontokort = nullptr;
    QAction *mniRedigerTekst = nullptr;
    QAction *mniFakturaliste = nullptr;
    QAction *mniOpretRetKladde = nullptr;
    QAction *mniBogfoer = nullptr;
    QAction *mniSendEfaktura = nullptr;
    // The tool bar's "Udskriv..." and "Vis Udskrift..." (Ctrl+P, Ctrl+U, which the main window's print
    // items also run) and "Send PDF".
    QAction *mniUdskriv = nullptr;
    QAction *mniVisUdskrift = nullptr;
    QAction *mniSendPDF = nullptr;

    TQ27Panel *panValglinjer = nullptr;
    TQ27Panel *panValglinje1 = nullptr;
    TQ27Panel *panValglinje2 = nullptr;
    TQ27ObjectComboBox *ocCmbBlankettype = nullptr;
    TQ27ObjectEdit *edStatus = nullptr;
    TQ27ObjectNumEdit *edFakturaNr = nullptr;
    TQ27ObjectNumEdit *edOrdreNummer = nullptr;
    TQ27ObjectNumEdit *edKundenr = nullptr;
    TQ27ObjectEdit *ednavn = nullptr;
    TQ27ObjectEdit *edadresse = nullptr;
    TQ27ObjectDateEdit *odFakturaDato = nullptr;
    TQ27ObjectDateEdit *odBetalesSenestDato = nullptr;
    TQ27ObjectEdit *edBetalBetingAsText = nullptr;
    TQ27ObjectEdit *edIndbetalMaadeAsText = nullptr;
    TQ27ObjectEdit *edUdskriftstype = nullptr;
    TQ27ObjectEdit *edpostNummer = nullptr;
    TQ27ObjectEdit *edbyNavn = nullptr;
    TQ27ObjectDateEdit *odPeriodeFra = nullptr;
    TQ27ObjectDateEdit *odPeriodeTil = nullptr;
    TQ27ObjectEdit *odOrdrenr = nullptr;
    TQ27ObjectEdit *odAttention = nullptr;
    TQ27ObjectEdit *edkontonr = nullptr;
    TQ27ObjectEdit *edLeveringsAdresseAsText = nullptr;
    TQ27ObjectNumEdit *edSted = nullptr;
    TQ27ObjectEdit *oeValutabetegnelse = nullptr;
    TQ27ObjectNumEdit *oneKurs = nullptr;
    TQ27Panel *panFakturaLinieGrid = nullptr;
    TQ27Grid *grBlanketLinier = nullptr;
    TQ27Panel *panSumLinie = nullptr;
    TQ27NumEdit *neMomspligtigIalt = nullptr;
    TQ27NumEdit *neEjMomspligtigIalt = nullptr;
    TQ27NumEdit *neMomsIalt = nullptr;
    TQ27NumEdit *neRabatIalt = nullptr;
    TQ27NumEdit *nePrisIaltMMoms = nullptr;
    TQ27NumEdit *nePrisIaltValuta = nullptr;
    TQ27PageControl *pcFaner = nullptr;
    QWidget *tsKundetekst = nullptr;
    QWidget *tsIgangvaerende = nullptr;
    QPlainTextEdit *meNotat = nullptr;
    TfmFakturaKladder *fmFakturaKladder = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVPersistentObjectController *pocBlanket = nullptr;
    TKOVEditSession *esBlanket = nullptr;
    TKOVPersistentObjectController *pocBlanketLinier = nullptr;
    TKOVEditSession *esBlanketLinier = nullptr;
    TKOVRequestHandler *reqIndlaesData = nullptr;
    TKOVRequestHandler *reqInitKolonner = nullptr;
    TKOVRequestHandler *reqVisVareTekstEditor = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;
    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The integer null of the server's values.
    static constexpr int HeltalNull = -2147483647;
    // The general setup's key of whether the second choice line shows.
    static constexpr const char *Valglinje2Noegle = "VALGLINJE_2_AKTIV";
    static int SysNrFakturering();
    // Asks the question of Kode; true when it is answered Yes.
    static bool FakturaSpoerg(int Kode);
    // The server deletes by list; the list is emptied before it goes, so Obj stays the caller's. The panel shows a
    // refusal.
    static bool FaktSletEnkelt(
        TfmErrorPanel *Panel, TKOVForretningsKlasse *Obj, const std::function<void(TKOVObjectList *)> &Slet);

    void OpretMenu();
    void OpretKolonner();
    void OpretRetKunde();
    void Kundeliste();
    void KundeOverfoert(TKundeStateCO *Kunde);
    void VaelgBetalingsbetingelse();
    void VaelgIndbetalingsmaade();
    void VisOrdrer();
    // The customer follow-up, searched on the customer number or name typed in the focused field.
    void Kundeopfoelgning();
    void KopiTilKladde();
    void LaasOrdre();
    void BeregnTillaeg();
    void VaelgSted();
    void VaelgMomssats();
    void VaelgLeveringsAdresse();
    void VaelgUdskriftstype();
    void Regnemaskine();
    void VisKontokort();
    void Fakturaliste();
    void OpretRetKladde();
    void Bogfoer();
    void SendEfaktura();
    // F4 in a header field: its chooser; false for a field without one.
    bool SoegefeltF4(QObject *Felt);
    // The header of a form that is not read-only takes a choice (a new form's too).
    bool HovedKanRettes() const;
    // Ret applied to the form in one edit of its session, when the form may be changed; the form shown again.
    void RetHoved(const std::function<void(TBlanketStateCO *)> &Ret);
    void reqIndlaesDataKOVExecute();
    bool KanRedigere() const;
    TBlanketLinieStateCO *AktuelLinie() const;
    // The highest running number of the stored lines but Undtagen (0 without any).
    qint64 SidsteLoebeNr(const TBlanketLinieStateCO *Undtagen) const;
    void GivLedigtLoebeNr(TBlanketLinieStateCO *Linie) const;
    void VisLinier(TBlanketStateCO *Blanket);
    // After a lost answer: the form shown read again by its id, without saving what was typed.
    void LaesBlanketIgen();
    void OverfoerKurs();
    void OverfoerBetalingsbetingelse(TBlanketStateCO *Blanket, TBetalBetingStateCO *Beting);
    void OverfoerIndbetalingsmaade(TBlanketStateCO *Blanket, TIndbetalMaadeStateCO *Maade);
    double HentValutakurs(const QString &Valuta, int Dato);
    void ForladHoved();
    // Follows the focus between the header and the lines: each left is stored.
    void FokusSkiftet(QWidget *Gammel, QWidget *Ny);
    void FakturaDatoForladt();
    void PostNummerByForladt(bool FraPostNummer);
    void GemNotat();
    void GemLinie();
    static bool LinienKanBogfoeres(const TBlanketLinieStateCO *Linie);
    // Lines whose save failed (held with a reference of their own): leaving such a row saves it again.
    void HuskIkkeGemtLinie(TBlanketLinieStateCO *Linie, bool Gemt);
    void GlemIkkeGemteLinier();
    void VareNrIndtastet(TBlanketLinieStateCO *Linie, TKOVError *&Fejl);
    static void OverfoerVare(const TVareStateCO *Vare, TBlanketLinieStateCO *Linie);
    void NyLinie();
    void TagLoebeNr(const TKOVObjectList *Nye);
    void SletLinie();
    void FlytLinie(bool Op);
    void SletKladde();
    void Vareliste();
    void Fortryd();
    bool FormCloseQuery();
    // A character typed into a long description goes on in the rich-text editor.
    bool TastIVaretekst(QWidget *Sender, QKeyEvent *Event);

    bool FLukker = false;
    bool FIndlaeser = false;
    bool FVaelgerType = false;
    // The next clearing of the error panel is skipped once.
    bool FBevarFejlEnGang = false;
    qint64 FKundeNrVedEnter = -1;
    // The customer of the form as it was shown or last saved.
    qint64 FGemtKundeNr = -1;
    QString FPostNrByVedEnter;
    QString FNotatVedEnter;
    int FFakturaDatoVedEnter = 0;
    TBlanketStateCO *FSenesteBogfoerte = nullptr;
    QList<TBlanketLinieStateCO *> FIkkeGemteLinier;
    // The line whose save waits for the server, and whether it was asked to be saved again meanwhile.
    TBlanketLinieStateCO *FGemmerLinie = nullptr;
    bool FGemLinienIgen = false;
    bool FSenesteBogfoerteHentet = false;
    bool FPelvarSalg = false;
    // The focus fell into the header from a hiding cell editor.
    bool FFokusFaldt = false;
    int FKolonneRaekkefoelge = -1;
    int FKolonneSaet = -1;
    QMetaObject::Connection FFokusForbindelse;
    std::vector<std::pair<QAction * TfrmFakturering::*, std::function<bool()>>> FRegler;
    std::vector<std::pair<QAction *, std::function<bool()>>> FStyrede;
};
