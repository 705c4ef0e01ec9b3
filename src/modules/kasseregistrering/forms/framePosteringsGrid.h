#pragma once

// The posting grid of the cash book: the property's postings paged in from the server, typed line by
// line, each committed line handed to the background save thread while the user goes on typing, the
// outcome of each save shown on its line, and the leave check that every line is saved without error.

#include <functional>
#include <memory>

#include <QPointer>
#include <QSet>
#include <QString>

#include "controls/Q27Frame.h"
#include "controls/Q27ModulDialoger.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class TEksternposteringStateCO;
class TFindSumStateCO;
class TKOVDate;
class TKOVEditSession;
class TKOVError;
class TQ27KontoNr;
struct TKontoplanRec;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TKontoKoblingController;
class TPosteringGridController;
class TPosteringSaveThread;
class TQ27DateEdit;
class TQ27Grid;
class TQ27Panel;
class TThreadFetchGridController;
class TTilknytSammenhaengCO;
class TFakturaListeSoegeParamStateCO;
class TMultiError;
class TfmErrorPanel;
class TfrmFindPosteringer;
class TfmPosteringsGrid;

// What the grid's commands open of the modules whose screens stand above the cash book's, registered by
// their start-up step; an empty service leaves its command doing nothing. The account links of the
// current posting; the bank-data posting dialog, answering the lines to insert and the link they came
// through (both the caller's to free).
struct TVisKontokoblinger : TModulTjeneste<void(TfmPosteringsGrid *Grid)>
{ };
struct TKonterBankdata : TModulTjeneste<TKOVObjectList *(QWidget *Owner, TTilknytSammenhaengCO *&Kobling)>
{ };
// The invoice list as a chooser of invoices of one account: true with the rows taken (TFakturaListeStateCO)
// in Valgte, a new list holding a reference to each.
struct TVaelgFakturaer : TModulTjeneste<bool(QWidget *Owner, TFakturaListeSoegeParamStateCO *Soeg, bool FlereValg,
                             bool ForskelligeKonti, bool OverfoerTilladt, TKOVObjectList *&Valgte)>
{ };

class TfmPosteringsGrid : public TframeQ27
{
    Q_OBJECT

public:
    // The message the save thread sends after each save, with the row index.
    static constexpr int MsgPosteringGemt = 1231;
    // Design positions of the two columns without a property.
    static constexpr int BeKolonneDesign = 5;
    static constexpr int TekstKolonneDesign = 7;

    explicit TfmPosteringsGrid(QWidget *Parent = nullptr);
    ~TfmPosteringsGrid() override;

    // Hooks of the host. The error panel of the host's screen; the opening-balance dialog, answering
    // whether opening balances exist afterwards; the Control variant reads nothing at its first load.
    void SetFejlpanel(TfmErrorPanel *Panel);
    void SetOnOpretPrimosaldi(std::function<bool()> Handler) { FOnOpretPrimosaldi = std::move(Handler); }
    void SetControlVariant(bool Value) { FControlVariant = Value; }

    // Operations of the hosts.
    bool VentPaaGemning();
    // Stores the current line when it is changed and waits until the postings are stored: False when the line
    // is refused or the wait cannot be made.
    bool GemAktuelLinie();
    // Whether the posting carries errors (Fejl) or questions (Spoergsmaal) of its save.
    bool ErFejlramt(TEksternposteringStateCO *Postering, bool Fejl, bool Spoergsmaal) const;
    bool KanForlade();
    bool BekraeftSpoergsmaal(TEksternposteringStateCO *Postering);
    // After Postering's questions were accepted: every other line whose questions the answer answers goes to
    // the save thread again with it. Answers the lines sent.
    QList<TEksternposteringStateCO *> GemBesvarede(TEksternposteringStateCO *Postering);
    // Reads again the postings in error but the lines Sendt and the lines that hold questions, which stay
    // with their errors.
    void GenlaesFejlramte(const QList<TEksternposteringStateCO *> &Sendt);
    // Whether a line the server does not hold as shown is kept in error: a new line, or one with questions.
    bool HarUafklaredeLinier();
    void RydFejlPaaAlle();
    bool HarFejlramte(bool Fejl, bool Spoergsmaal, const TKOVDate *Fra, const TKOVDate *Til);
    int AntalFejlramte(bool Fejl, bool Spoergsmaal, const TKOVDate *Fra, const TKOVDate *Til);
    void FindNaesteFejl(bool Fejl, bool Spoergsmaal, int Fra);
    void GenindlaesPosteringer();
    void OpdaterMenuer();
    // The search result printed ("Udskriv ...") or shown as pages ("Vis udskrift"); nothing in the other views.
    void UdskrivGrid(bool Vis);
    void IndlaesKolonneRaekkefoelge();
    void IndlaesOverspringsfelter();
    void PrimosaldiOprettet();
    bool AktuelVenterPaaGemning();
    void LukHint(bool Behold);
    bool doingFocusColRow() const;
    void SaetMeddelelse(const QString &Tekst);
    void SletPostering(TEksternposteringStateCO *Postering);
    void FortrydPostering(TEksternposteringStateCO *Postering);
    void mniNyPosteringClick();
    void mniAccepterAflusningsfejlClick();

    // The search view and the commands of the grid (framePosteringsGridKommandoer.cpp). View modes: 0 the
    // paged cash book, 1 a search result with its sums, 2 a list the host put in with a message.
    void SaetVisning(int Visning);
    // The host's list (its own references stay with it) under the message; fetching stops.
    void VisEksternListe(const QString &Meddelelse, TKOVObjectList *Liste);
    // A search result and its sums (may be null).
    void VisSoegeListe(TKOVObjectList *Liste, TFindSumStateCO *Sum);
    void FrigivSoegning();
    // The period the search dialog starts with; both dates or none.
    void SaetSoegePeriode(const TKOVDate *Fra, const TKOVDate *Til);
    void OpretUrlPaaPostering(TEksternposteringStateCO *Postering, TMultiError *&Fejl);
    void mniMarkeringstilstandClick();
    // "G&å til dato:" on Enter: the pages from the field's date, or without start date when it is empty.
    void GaaTilDato();
    void mniFindClick();
    void mniAfslutSoegningClick();
    void mniVisKontotekstClick();
    void VisKommentar();
    void VisPelvarSalgFakturaliste();
    // "Fakturaliste (&Q)": the account and reference of the invoices the current posting pays.
    void VaelgFaktura();
    // "Konter bankdata (&W)": the bank lines the dialog returns become postings at the cursor.
    void KonterBankdata();
    // The search dialog kept between searches of one search view; null when none.
    TfrmFindPosteringer *SoegeDialog() const;

    // The current posting; null when none.
    TEksternposteringStateCO *AktuelPostering() const;
    TPosteringSaveThread *GemmeTraad() const;
    TThreadFetchGridController *Hentekontroller() const { return FHentekontroller.get(); }
    TPosteringGridController *Sidekontroller() const { return FSidekontroller.get(); }
    TKontoKoblingController *KoblingsKontroller() const;
    bool Skrivebeskyttet() const { return FSkrivebeskyttet; }
    int ListeStatus() const { return FListeStatus; }
    int Visning() const { return FVisning; }
    int KolonneSekvens() const { return FKolonneSekvens; }
    bool PrimosaldiFindes() const { return FPrimosaldiFindes; }
    // Grid positions of the Be and Tekst columns in the current sequence.
    int BeKolonne() const { return FBeKolonne; }
    int TekstKolonne() const { return FTekstKolonne; }

    TQ27Panel *panGrid = nullptr;
    TQ27Panel *panTop = nullptr;
    QLabel *lbRegistrering = nullptr;
    QLabel *lbGaaTilDato = nullptr;
    TQ27DateEdit *edGaaTilDato = nullptr;
    QLabel *lbMeddelse = nullptr;
    TQ27Grid *grPosteringer = nullptr;
    TQ27Panel *panSummer = nullptr;
    TQ27Panel *panSumLabel = nullptr;
    QLabel *lbSum = nullptr;
    TQ27Grid *grFindSum = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVPersistentObjectController *pocMain = nullptr;
    QMenu *pmGrid = nullptr;
    QMenu *pmEkstraFunktioner = nullptr;
    TKOVRequestHandler *reqListPosteringer = nullptr;
    TKOVRequestHandler *reqOpsaetning = nullptr;
    TKOVRequestHandler *reqOphaevDialog = nullptr;
    TKOVRequestHandler *reqFocusColRow = nullptr;
    TKOVRequestHandler *reqLeftColNul = nullptr;
    TKOVRequestHandler *reqFokuserFoersteKolonne = nullptr;

    QAction *mniNyPostering = nullptr;
    QAction *mniSletPostering = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniMomsSatser = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniBetalingsarter = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniProduktionsgrene = nullptr;
    QAction *mniKontokoblinger = nullptr;
    QAction *mniNotatOversigt = nullptr;
    QAction *mniAccepterAflusningsfejl = nullptr;
    QAction *mniAfslutSoegning = nullptr;
    QAction *mniFindFejl = nullptr;
    QAction *mniPrimosaldi = nullptr;
    QAction *mniKonterBankdata = nullptr;
    QAction *mniFakturaliste = nullptr;
    QAction *mniSumSalgFakturaliste = nullptr;
    QAction *mniVisudskrift = nullptr;
    QAction *mniUdskriv = nullptr;
    QAction *mniVisKontotekst = nullptr;
    QAction *mniViskommentar = nullptr;

    // Handlers the host calls first from its own.
    void pocMainKOVChange();
    void esMainKOVPreCommit();
    void esMainKOVPostCommit();

    // The first code of the posting (VAT code, place, production branch, payment type) that its
    // picker's list lacks, as a new error of the code the server refuses it with; null when every code
    // is known or empty (-1, 0 or none), or when the lists cannot be read (framePosteringsGridKoder.cpp).
    TKOVError *UkendtKode(TEksternposteringStateCO *Postering);

protected:
    bool event(QEvent *Event) override;

private:
    void ForbindKommandoer();
    // The pickers (framePosteringsGridVaelgere.cpp): each enabled once its picker is registered; edits
    // are offered only on a row that may be changed.
    void ForbindVaelgere();
    void OpdaterVaelgere();
    bool AktuelRaekkeKanRettes() const;
    // Sets a value of the current posting inside esMain, moves to its column and marks the row modified.
    void SaetVaerdi(const QString &Kolonne, const std::function<void(TEksternposteringStateCO *)> &Saet);
    void SaetKonto(TEksternposteringStateCO *Postering, const TQ27KontoNr &Konto, const QString &Tekst);
    void SaetKontoRec(TEksternposteringStateCO *Postering, const TQ27KontoNr &Konto, const TKontoplanRec &Rec);
    void VaelgKontonummer();
    void VaelgKontoMedTekst();
    void VaelgMomssats();
    void VaelgSted();
    void VaelgProduktionsgren();
    void VaelgBetalingsart();
    // The notes of the cash book for the current posting's account and date.
    void VisNotater();
    void ByggSumKolonner();
    void StopHentning();
    void GenoptagHentning();
    // Empties the grid and reads the first page again in the paged view.
    void GenstartNormalVisning();
    void ForudfyldSoegning(TfrmFindPosteringer *Dialog);
    void grPosteringerMouseUp(int X, int Y);
    void grPosteringerSelectCell(int Col, int Row);
    bool edGaaTilDatoKeyDown(QKeyEvent *Tast);
    void ByggKolonner();
    void ForbindGrid();
    void OpretGemmeTraad();
    void GemmetraadAfsluttet();
    void reqListPosteringerKOVExecute();
    void ListeHentet(int Kind);
    void PosteringGemt(TEksternposteringStateCO *Postering);
    // The text of the save that may have been kept (FMuligvisGemt), told once no line is being typed.
    void VisMuligvisGemt();
    // Whether the cursor is on a new line (or on the empty line, where none is made yet).
    bool PaaNyLinie() const;
    bool RaekkeKanRettes(TEksternposteringStateCO *Postering) const;
    // The payment type typed in the Be column or chosen: a number, or a one-letter code.
    static void SaetBeKolonne(TEksternposteringStateCO *Postering, const QString &Tekst);
    bool ErIKoe(TEksternposteringStateCO *Postering) const;
    void SaetKolonneSekvens(int Sekvens);
    void FokuserFoersteKolonne();
    // The error in the host's error panel (cleared first), or through the system object without one.
    void VisIPanelEllerBoks(const TKOVError *Fejl);
    void RydFejlpanel();
    TEksternposteringStateCO *PosteringIRaekke(int Index) const;
    // The account link of a committed posting (framePosteringsGridKoblinger.cpp): true when the posting is
    // not to be saved itself, as the coupled postings the user accepted took its place (or, when the server
    // would not delete it, it keeps its error); raises EKOVSaveException for the posting when it is refused.
    bool Kobl(TEksternposteringStateCO *Postering);
    void IndsaetKoblede(TEksternposteringStateCO *Postering, TKOVObjectList *Koblede);

    // The thread frees itself when it ends.
    QPointer<TPosteringSaveThread> FGemmeTraad;
    std::unique_ptr<TPosteringGridController> FSidekontroller;
    std::unique_ptr<TThreadFetchGridController> FHentekontroller;
    std::unique_ptr<TKontoKoblingController> FKoblingsKontroller;
    QPointer<TfmErrorPanel> FFejlpanel;
    std::function<bool()> FOnOpretPrimosaldi;
    bool FControlVariant = false;
    bool FSkrivebeskyttet = true;
    int FVisning = 0;
    int FListeStatus = 0;
    bool FPrimosaldiFindes = false;
    int FKolonneSekvens = 1;
    int FVisPosteringsTekst;
    bool FIGemning = false;
    // The posting whose link dialog is open.
    TEksternposteringStateCO *FKobles = nullptr;
    bool FVenter = false;
    std::unique_ptr<TKOVError> FMuligvisGemt;
    // That text once told, until the postings read again because of it are shown.
    std::unique_ptr<TKOVError> FMuligvisGemtVist;
    // The postings are read again while the cursor is on a new line: it goes to the empty line after the reading.
    bool FNyLinieEfterLaesning = false;
    QString FSletterId;
    int FFokusKolonne;
    int FFokusRaekke;
    bool FNedlukkes = false;
    int FBeKolonne = BeKolonneDesign;
    int FTekstKolonne = TekstKolonneDesign;
    // The date the "G&å til dato:" field shows: 0 none, 99999999 no start date.
    int FGaaTilDato = 0;
    QPointer<TfrmFindPosteringer> FSoegeDialog;
    // The description of a reference number beside its cell; made on first use.
    QLabel *FHint = nullptr;
    int FSoegeFra = 0;
    int FSoegeTil = 0;
    // The codes of each picker's list, read when a line first names a code of its column and read again
    // when a code is not among them.
    struct TKodeListe
    {
        QSet<int> Koder;
        bool Laest = false;
    };
    TKodeListe FKodeLister[4];
    // The line being left is refused before it is committed when it names a code its picker lacks.
    void esMainKOVValidateSession(TKOVForretningsKlasse *&ObjectInError);
};
