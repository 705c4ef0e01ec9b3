/*
 * Runs the grid of cash-book postings: reads them page by page, takes the user's edits and has
 * them saved in the background. A committed row passes esMainKOVPreCommit and esMainKOVPostCommit
 * into the queue of FGemmeTraad; the outcome returns as a message to event and PosteringGemt,
 * which refreshes the menus and sets off the question dialog when the server asks something.
 * Methods that need settled data first call VentPaaGemning, which handles events while it waits.
 * FSkrivebeskyttet, FVenter, FListeStatus and FNedlukkes are the shared state that decides what
 * may run at a given moment.
 */
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/ListThread.h"
#include "controls/Q27Colors.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/generel/businessclasses/PeriodeSpoergsmaal.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/kasseregistrering/controlclasses/PosteringGridController.h"
#include "modules/kasseregistrering/controlclasses/PosteringSaveThread.h"
#include "modules/kasseregistrering/controlclasses/WEBKasseregController.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"
#include "platform/Exception.h"
#include "platform/KOVMessages.h"

using namespace Q27Layout;

namespace {

// Colours as the grid takes them.
const QColor KHimmelblaa(166, 202, 240);
// The waiting colour on the current row: the grid's darker current-row colours leave sky blue
// unreadable, so the row keeps a deep blue of the same hue.
const QColor KHimmelblaaAktuel(0, 70, 150);

// The answer of a failed leave check and the error that stops a delete.
constexpr int ErrFejlramtePosteringer = 1610184;
constexpr int ErrIngenPrimosaldi = 1610132;
constexpr int ErrForbindelseAfbrudt = 1002;

// The columns in the form's order (sequence 1); columns 5 and 7 have no property.
const TQ27Kolonne kPosteringsGridKolonner[] = {
    {"Dato", "", "posteringsDato", tyDate, 72, 8, 0, 0, taLeftJustify, true, true},
    {"Reference", "Id", "idfelt1", tyString, 34, 2, 0, 0, taLeftJustify, true, true},
    {"-", "Nr", "idfelt2", tyInteger, 53, 5, 5, 0, taRightJustify, true, true},
    {"Bilag", "", "bilagPostering", tyInteger, 53, 5, 5, 0, taRightJustify, true, true},
    {"", "", "bilagSymbol", tyString, 20, 3, 0, 0, taLeftJustify, false, true},
    {"Be", "", "", tyString, 25, 2, 0, 0, taLeftJustify, true, true},
    {"Kontonr", "", "kontonummer", tyEmbedded, 66, 7, 0, 0, taRightJustify, true, true},
    {"Tekst", "", "", tyString, 220, 35, 0, 0, taLeftJustify, true, true},
    {"", "", "kommentarSymbol", tyString, 18, 3, 0, 0, taLeftJustify, false, true},
    {"Kvantum 2", "", "kvantum2Postering", tyDouble, 85, 10, 8, 1, taRightJustify, true, false, true},
    {"Kvantum 1", "", "kvantum1Postering", tyDouble, 85, 10, 8, 1, taRightJustify, true, false, true},
    {"Beløb", "", "belob", tyDouble, 122, 12, 9, 2, taRightJustify, true, false, true},
    {"M", "", "kodeMoms", tyInteger, 17, 1, 1, 0, taRightJustify, true, true},
    {"St", "", "kodeSted", tyInteger, 23, 2, 2, 0, taRightJustify, true, true},
    {"Prod", "", "kodeProduktionsgren", tyInteger, 44, 4, 4, 0, taRightJustify, true, true},
    {"V", "", "kodeVirkprivatNumerisk", tyInteger, 16, 1, 1, 0, taRightJustify, true, true},
    {"P", "", "kodePersonNumerisk", tyInteger, 16, 1, 1, 0, taRightJustify, true, true},
    {"A", "", "kodeAflusning", tyString, 17, 1, 0, 0, taLeftJustify, false, true},
    {"I", "", "indberetterKode", tyString, 17, 1, 0, 0, taLeftJustify, false, true},
    {"G", "", "kodeGodkend", tyString, 17, 1, 0, 0, taLeftJustify, false, true},
    {"O", "", "posteringsundertype", tyString, 28, 2, 0, 0, taLeftJustify, false, true},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 75, 6, 0, 0, taLeftJustify, false, true},
    {"-", "Dato", "ajourfoertDato", tyDate, 75, 8, 0, 0, taLeftJustify, false, true},
};

// Sequence 2 by design index: the text and the payment type after the date, the quantities before
// the amount and the account after it; the comment symbol, which the sequence does not place, last.
const int KSekvens2[] = {0, 7, 5, 1, 2, 3, 4, 9, 10, 11, 6, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 8};

// The amount's place in kPosteringsGridKolonner, counted from 0. It must follow if the table is
// changed, since SaetKolonneSekvens puts a host's extra columns after it.
constexpr int BelobKolonneDesign = 11;

// Columns whose change withdraws an accepted warning.
const QString KAccepterKolonner = QStringLiteral("#7#kvantum1Postering#kvantum2Postering#belob#kodeProduktionsgren");

bool ErSpoergsmaalskode(int Kode)
{
    return TPosteringError::IsQuestionCode(Kode);
}

// The posting's error holds a question of the server.
bool HarSpoergsmaal(const TEksternposteringStateCO *Postering)
{
    const auto *fejl = dynamic_cast<const TPosteringError *>(Postering->Error());
    if (!fejl)
        return false;
    for (int i = 0; i < fejl->Count(); ++i) {
        if (ErSpoergsmaalskode(fejl->GetError(i)->Code()))
            return true;
    }
    return false;
}

// A reference held for the length of a block.
struct THoldt
{
    // Takes one reference and gives it back at the end of the block, so the object stays valid
    // when the grid and the session let go of theirs. Copying is barred, as a copy would give the
    // same reference back twice.
    explicit THoldt(TKOVForretningsKlasse *Obj)
        : Object(Obj)
    {
        if (Object)
            Object->IncRefCount();
    }
    ~THoldt() { TKOVForretningsKlasse::Free(Object); }
    THoldt(const THoldt &) = delete;
    THoldt &operator=(const THoldt &) = delete;
    TKOVForretningsKlasse *Object;
};

} // namespace

// Builds the frame in an order that matters: the controls, then request handlers and menus, the
// columns and events of the grid, and last the save thread and the first requests. NullInt marks
// the text setting and the focus target as not yet known.
TfmPosteringsGrid::TfmPosteringsGrid(QWidget *Parent)
    : TframeQ27(Parent)
    , FKoblingsKontroller(std::make_unique<TKontoKoblingController>())
    , FVisPosteringsTekst(NullInt)
    , FFokusKolonne(NullInt)
    , FFokusRaekke(NullInt)
{
    setObjectName(QStringLiteral("fmPosteringsGrid"));
    Build(this,
        Column({
                   Q27_CONTROL(panGrid).Stretch(1).Layout(
                       Column({
                                  Q27_CONTROL(panTop).Layout(Row({
                                      Q27_CONTROL(lbRegistrering).Caption(QStringLiteral("Re&gistrering:")),
                                      Q27_CONTROL(lbGaaTilDato).Caption(QStringLiteral("G&å til dato:")),
                                      Q27_CONTROL(edGaaTilDato).Enabled(false),
                                      Q27_CONTROL(lbMeddelse).MinimumWidth(295).Stretch(1),
                                  })),
                                  Q27_CONTROL(grPosteringer).MinimumSize(600, 200).Stretch(1),
                                  Q27_CONTROL(panSummer).Hidden().Layout(Row({
                                      Q27_CONTROL(panSumLabel)
                                          .Layout(Column({Q27_CONTROL(lbSum).Caption(QStringLiteral("Summer:"))})),
                                      Q27_CONTROL(grFindSum).MinimumSize(600, 60).Stretch(1),
                                  })),
                              })
                           .Margins(0)),
               })
            .Margins(0),
        {Q27_CONTROLLER(pocMain).Class<TEksternposteringStateCO>().Session(Q27_SESSION(esMain))});
    lbRegistrering->setBuddy(grPosteringer);
    lbGaaTilDato->setBuddy(edGaaTilDato);
    edGaaTilDato->setFocusPolicy(Qt::ClickFocus);
    edGaaTilDato->setMaxLength(8);
    lbMeddelse->setAlignment(Qt::AlignCenter);
    QFont meddelelse = lbMeddelse->font();
    meddelelse.setBold(true);
    meddelelse.setPixelSize(11);
    lbMeddelse->setFont(meddelelse);
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPixelSize(18);
    grPosteringer->setFont(gridFont);
    grFindSum->SetKOVEditable(false);

    // The session's events drive the saving: before a commit the posting gets its system number,
    // after it the posting goes to the save thread.
    esMain->SetOnKOVPreCommit([this](QObject *) { esMainKOVPreCommit(); });
    esMain->SetOnKOVPostCommit([this](QObject *) { esMainKOVPostCommit(); });
    esMain->SetOnKOVValidateSession(
        [this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&) { esMainKOVValidateSession(Obj); });
    pocMain->SetOnKOVChange([this](QObject *) { pocMainKOVChange(); });

    // Makes a handler that belongs to the frame and is kept after it has run, so the same request
    // can be posted again. An empty Handling leaves the execute event unset.
    auto request = [this](TKOVRequestHandler *&Handler, const char *Name, std::function<void()> Handling) {
        Handler = new TKOVRequestHandler(this);
        Handler->setObjectName(QString::fromLatin1(Name));
        Handler->SetKOVFreeOnRequestHandled(false);
        if (Handling)
            Handler->SetOnKOVExecute([Handling](QObject *) { Handling(); });
    };
    request(reqListPosteringer, "reqListPosteringer", [this] { reqListPosteringerKOVExecute(); });
    request(reqOpsaetning, "reqOpsaetning", [this] { IndlaesKolonneRaekkefoelge(); });
    // The host supplies the handler that asks the questions.
    request(reqOphaevDialog, "reqOphaevDialog", nullptr);
    // Both parts must be set for a jump. They are cleared in either case, since doingFocusColRow
    // reports a pending jump for as long as one of them holds a value.
    request(reqFocusColRow, "reqFocusColRow", [this] {
        if (FFokusKolonne != NullInt && FFokusRaekke != NullInt)
            grPosteringer->GotoCell(FFokusKolonne, FFokusRaekke);
        FFokusKolonne = NullInt;
        FFokusRaekke = NullInt;
    });
    request(reqLeftColNul, "reqLeftColNul", [this] { grPosteringer->SetLeftCol(0); });
    request(reqFokuserFoersteKolonne, "reqFokuserFoersteKolonne", [this] { FokuserFoersteKolonne(); });

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmEkstraFunktioner = new QMenu(this);
    pmEkstraFunktioner->setObjectName(QStringLiteral("pmEkstraFunktioner"));
    auto punkt = [this](QMenu *Menu, QAction *&Item, const char *Name, const QString &Caption,
                     const QKeySequence &Genvej = {}) {
        Item = Menu->addAction(Caption);
        Item->setObjectName(QString::fromLatin1(Name));
        Item->setShortcut(Genvej);
        Item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The grid's cell editors lie beside the grid, inside the frame.
        if (Menu == pmGrid)
            addAction(Item);
    };
    punkt(pmGrid, mniNyPostering, "mniNyPostering", QStringLiteral("&Ny postering"), Qt::CTRL | Qt::Key_Y);
    punkt(pmGrid, mniSletPostering, "mniSletPostering", QStringLiteral("&Slet postering"), Qt::CTRL | Qt::Key_Delete);
    punkt(pmGrid, mniFortryd, "mniFortryd", QStringLiteral("&Fortryd"), Qt::CTRL | Qt::Key_Z);
    punkt(pmGrid, mniFind, "mniFind", QStringLiteral("F&ind..."), Qt::Key_F5);
    punkt(pmEkstraFunktioner, mniMomsSatser, "mniMomsSatser", QStringLiteral("&Moms..."));
    punkt(pmEkstraFunktioner, mniSteder, "mniSteder", QStringLiteral("&Sted..."));
    punkt(pmEkstraFunktioner, mniBetalingsarter, "mniBetalingsarter", QStringLiteral("&Type..."));
    punkt(pmEkstraFunktioner, mniKontoplan, "mniKontoplan", QStringLiteral("Kontoplan"), Qt::CTRL | Qt::Key_K);
    punkt(pmEkstraFunktioner, mniProduktionsgrene, "mniProduktionsgrene", QStringLiteral("Produktionsgrene..."),
        Qt::CTRL | Qt::Key_G);
    punkt(pmEkstraFunktioner, mniKontokoblinger, "mniKontokoblinger", QStringLiteral("Kontokoblinger..."),
        Qt::CTRL | Qt::Key_R);
    punkt(pmEkstraFunktioner, mniNotatOversigt, "mniNotatOversigt", QStringLiteral("&Notat oversigt..."),
        Qt::CTRL | Qt::Key_N);
    punkt(pmEkstraFunktioner, mniAccepterAflusningsfejl, "mniAccepterAflusningsfejl",
        QStringLiteral("&Acceptér advarsler"));
    punkt(pmEkstraFunktioner, mniAfslutSoegning, "mniAfslutSoegning", QStringLiteral("&Ophæv find"),
        Qt::CTRL | Qt::Key_F5);
    punkt(pmEkstraFunktioner, mniFindFejl, "mniFindFejl", QStringLiteral("Find Næste fejl"));
    punkt(pmEkstraFunktioner, mniPrimosaldi, "mniPrimosaldi", QStringLiteral("Opret primosaldo..."));
    punkt(pmEkstraFunktioner, mniKonterBankdata, "mniKonterBankdata", QStringLiteral("Konter bankdata (&W)"));
    punkt(pmEkstraFunktioner, mniFakturaliste, "mniFakturaliste", QStringLiteral("Fakturaliste (&Q)"));
    punkt(pmEkstraFunktioner, mniSumSalgFakturaliste, "mniSumSalgFakturaliste",
        QStringLiteral("Pelvar Salg-Fakturaoversigt"), Qt::CTRL | Qt::Key_M);
    punkt(pmEkstraFunktioner, mniVisudskrift, "mniVisudskrift", QStringLiteral("Vis udskrift"));
    punkt(pmEkstraFunktioner, mniUdskriv, "mniUdskriv", QStringLiteral("Udskriv ..."));
    punkt(pmEkstraFunktioner, mniVisKontotekst, "mniVisKontotekst", QStringLiteral("Vis kontotekst"));
    mniVisKontotekst->setCheckable(true);
    punkt(pmEkstraFunktioner, mniViskommentar, "mniViskommentar", QStringLiteral("Vis kommentar"));
    // The search, its end and bank data start disabled. Printing waits for a search result.
    for (QAction *senere : {mniFind, mniAfslutSoegning, mniPrimosaldi, mniKonterBankdata, mniVisudskrift, mniUdskriv})
        senere->setEnabled(false);
    connect(mniVisudskrift, &QAction::triggered, this, [this] { UdskrivGrid(true); });
    connect(mniUdskriv, &QAction::triggered, this, [this] { UdskrivGrid(false); });
    grPosteringer->SetPopupMenu(pmGrid);
    connect(mniNyPostering, &QAction::triggered, this, [this] {
        LukHint(false);
        mniNyPosteringClick();
    });
    connect(mniSletPostering, &QAction::triggered, this, [this] {
        LukHint(false);
        if (grPosteringer->KOVEditable())
            SletPostering(AktuelPostering());
    });
    connect(mniFortryd, &QAction::triggered, this, [this] {
        LukHint(false);
        FortrydPostering(AktuelPostering());
        OpdaterMenuer();
    });
    connect(mniAccepterAflusningsfejl, &QAction::triggered, this, [this] {
        LukHint(false);
        mniAccepterAflusningsfejlClick();
    });
    // The search starts at the current posting, which FindNaesteFejl itself passes over, and so
    // finds the next one in error below it before wrapping around. Without a current posting it
    // starts at the top.
    connect(mniFindFejl, &QAction::triggered, this, [this] {
        LukHint(false);
        TEksternposteringStateCO *aktuel = AktuelPostering();
        const int fra = aktuel ? grPosteringer->GetObjectList()->IndexOf(aktuel) : 0;
        FindNaesteFejl(true, false, std::max(fra, 0));
    });

    ByggKolonner();
    ForbindGrid();
    ForbindKommandoer();
    ForbindVaelgere();
    OpdaterVaelgere();

    // Creation: read-only until the first load knows better.
    FVenter = false;
    FSkrivebeskyttet = true;
    // 0 until a page has come, 1 when a new window has been delivered, 2 when the rows before it
    // have come too. At 0 a handler in ForbindGrid refuses new lines in the ordinary view.
    FListeStatus = 0;
    OpretGemmeTraad();
    // What a lost connection would keep from the server: the queued postings and the line being typed.
    TfrmNoConnection::TilmeldIkkeGemte(this, [this] {
        // The typed line counts once: with three postings queued and a fourth being typed the
        // answer is 4, but a modified row that is already in the queue adds nothing.
        const int koe = FGemmeTraad ? FGemmeTraad->QueuedCount() : 0;
        TEksternposteringStateCO *aktuel = AktuelPostering();
        const bool skrives
            = aktuel && grPosteringer->IsRowModified() && !(FGemmeTraad && FGemmeTraad->IsQueued(aktuel));
        return koe + (skrives ? 1 : 0);
    });
    reqListPosteringer->PostRequest(nullptr);
    // reqListPosteringerKOVExecute reads this answer, so it must be in place before the request
    // posted above is carried out.
    FPrimosaldiFindes = SystemKlasse()->kasseregistreringFacade()->findesPrimoSaldi();
    mniVisKontotekst->setChecked(SystemKlasse()->stamoplysningerFacade()->readIntegerLConfig(
                                     SystemKlasse()->UserName(), QStringLiteral("HENT_KONTOTEKST"))
        == 1);
    reqOpsaetning->PostRequest(nullptr);
}

// FNedlukkes comes first, as handlers that may still be called return on it. The controllers go
// before the grid is emptied, and the save thread is cut off from the frame before it is stopped,
// so GemmetraadAfsluttet does not start a new one.
TfmPosteringsGrid::~TfmPosteringsGrid()
{
    FNedlukkes = true;
    TfrmNoConnection::AfmeldIkkeGemte(this);
    // Paging ends first: its thread delivers to the grid, which goes with the frame.
    FHentekontroller.reset();
    FSidekontroller.reset();
    if (FGemmeTraad) {
        // The thread frees itself once the postings queued are saved; it tells nothing to this frame again.
        disconnect(FGemmeTraad.data(), nullptr, this, nullptr);
        FGemmeTraad->Stop();
    }
    pocMain->SetObject(nullptr);
    grFindSum->SetKOVLookupObjectController(nullptr);
    grPosteringer->ClearList();
}

void TfmPosteringsGrid::SetFejlpanel(TfmErrorPanel *Panel)
{
    FFejlpanel = Panel;
}

TPosteringSaveThread *TfmPosteringsGrid::GemmeTraad() const
{
    return FGemmeTraad.data();
}

// The columns are added in the order of the table, and the constants for the text, payment-type
// and amount columns count on that order. OpdaterMenuer takes the empty line away again while the
// property is write-protected.
void TfmPosteringsGrid::ByggKolonner()
{
    TilfoejKolonner(grPosteringer, kPosteringsGridKolonner);
    grPosteringer->Loaded();
    grPosteringer->SetKOVLookupObjectController(pocMain);
    grPosteringer->SetKOVAutoCommit(true);
    grPosteringer->SetKOVEditable(true);
    grPosteringer->SetKOVMaintainEmptyLine(true);
    grPosteringer->SetKOVMultipleNewObjects(false);
    grPosteringer->KOVOptions().UseDupKey = true;
    grPosteringer->SetKOVVisitStrategy(vs_Omit_NL);
    grPosteringer->SetKOVAutoDisableFarve(true);
}

// Connects the grid to the rules of a posting: what the two columns without a property show and
// store, which rows and cells may be edited, their colours and fonts, and what follows a new
// value. Columns are known by design index or property name, since SaetKolonneSekvens moves them
// about in the grid.
void TfmPosteringsGrid::ForbindGrid()
{
    // In the payment-type column a letter in kodeAjour goes before the number: a blank with type
    // 12 shows "12", 'O' shows "O" whatever the type is, and NullInt without a letter shows
    // nothing.
    grPosteringer->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
        if (Col == TekstKolonneDesign) {
            Value = postering->tekstFraKontoplan() ? postering->tekstKontoplan() : postering->tekstPostering();
        } else if (Col == BeKolonneDesign) {
            if (!postering->kodeAjour().isNull() && postering->kodeAjour() != QLatin1Char(' '))
                Value = QString(postering->kodeAjour());
            else if (postering->kodeBetalingsart() == NullInt)
                Value = QString();
            else
                Value = QString::number(postering->kodeBetalingsart());
        }
    });
    // Clearing the text makes the posting show the account's own text again; typing one turns that
    // off.
    grPosteringer->SetOnKOVSetValue([](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
        const QString tekst = Value.toString();
        if (Col == TekstKolonneDesign) {
            postering->SettekstPostering(tekst);
            postering->SettekstFraKontoplan(tekst.isEmpty());
        } else if (Col == BeKolonneDesign) {
            SaetBeKolonne(postering, tekst);
        }
    });
    grPosteringer->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *Obj, bool &Allowed) {
        if (!FGemmeTraad)
            return;
        Allowed = !FSkrivebeskyttet && RaekkeKanRettes(static_cast<TEksternposteringStateCO *>(Obj));
    });
    // A KU posting has its date closed and its quantities and voucher open. The references of DA,
    // LN, IS and KU postings are closed as long as the posting has no error; with one they can be
    // corrected. For other cells Allowed keeps the value it came with.
    grPosteringer->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Allowed) {
        auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
        const QString id = postering->idfelt1();
        const bool referencen = Kolonne == QLatin1String("idfelt1") || Kolonne == QLatin1String("idfelt2");
        if (!referencen && id == QLatin1String("KU")) {
            if (Kolonne == QLatin1String("kvantum1Postering") || Kolonne == QLatin1String("kvantum2Postering")
                || Kolonne == QLatin1String("bilagPostering"))
                Allowed = true;
            else if (Kolonne == QLatin1String("posteringsDato"))
                Allowed = false;
        }
        static const QStringList laaste
            = {QStringLiteral("DA"), QStringLiteral("LN"), QStringLiteral("IS"), QStringLiteral("KU")};
        if (referencen && !postering->Error() && laaste.contains(id))
            Allowed = false;
    });
    // The column is looked up from its place in the grid, so the calculator follows the amount and
    // the quantities when the sequence is changed.
    grPosteringer->SetOnKOVLommeregner([this](int Col, bool &Aktiver) {
        const TObjectColumn *kolonne = grPosteringer->GetColumnByGridCol(Col);
        const QString navn = kolonne ? kolonne->PropertyName : QString();
        Aktiver = navn == QLatin1String("belob") || navn == QLatin1String("kvantum1Postering")
            || navn == QLatin1String("kvantum2Postering");
    });
    // For the text colour an error comes before a waiting save, and that before the grey of a text
    // taken from the chart of accounts. For the background the later tests overrule the earlier
    // ones: a lookup column keeps its colour even in a closed row.
    grPosteringer->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &Tekst) {
            if (!FGemmeTraad)
                return;
            auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
            const bool tekstKolonne = Kolonne == QString::number(TekstKolonneDesign);
            // Row counts the fixed rows too; they are taken off to get the list index.
            const bool aktuel = PosteringIRaekke(grPosteringer->Row() - grPosteringer->FixedRows()) == postering;
            if (postering->Error() || postering->kodeAflusning() == QLatin1Char('F'))
                Tekst = kRoed;
            else if (ErIKoe(postering))
                Tekst = aktuel ? KHimmelblaaAktuel : KHimmelblaa;
            else if (tekstKolonne && postering->tekstFraKontoplan())
                Tekst = kGraa;
            if (FSkrivebeskyttet || !RaekkeKanRettes(postering))
                Baggrund = kIkkeRedigerbar;
            static const QStringList opslag = {QStringLiteral("kontonummer"), QString::number(TekstKolonneDesign),
                QStringLiteral("kodeProduktionsgren"), QStringLiteral("kodeMoms"), QStringLiteral("kodeSted"),
                QString::number(BeKolonneDesign)};
            if (opslag.contains(Kolonne))
                Baggrund = kOpslag;
            // Red marks an archived comment and green an e-invoice note; with both, red wins.
            // Either replaces the text colour chosen above.
            if (Kolonne == QLatin1String("kommentarSymbol")) {
                if (!postering->arkivKommentar().trimmed().isEmpty())
                    Tekst = kRoed;
                else if (!postering->eFakturaNote().trimmed().isEmpty())
                    Tekst = kGroen;
                Baggrund = kIkkeRedigerbar;
            }
        });
    // Webdings shows characters as pictures; in the grid's ordinary font the two symbol columns
    // would show them as plain characters.
    grPosteringer->SetOnKOVCellFont([](TKOVForretningsKlasse *, const QString &Kolonne, QFont &Font) {
        if (Kolonne == QLatin1String("bilagSymbol") || Kolonne == QLatin1String("kommentarSymbol")) {
            Font.setFamily(QStringLiteral("Webdings"));
            Font.setPointSize(12);
        }
    });
    // A changed text, quantity, amount or production branch turns an accepted 'A' blank, so the
    // acceptance does not carry over to the changed posting. A changed account fetches the
    // account's text, if the user wants it shown and the posting has no text of its own.
    grPosteringer->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, TKOVError *&) {
        auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
        if (KAccepterKolonner.contains(QLatin1Char('#') + Kolonne) && postering->kodeAflusning() == QLatin1Char('A'))
            postering->SetkodeAflusning(QLatin1Char(' '));
        if (Kolonne == QLatin1String("kontonummer") && mniVisKontotekst->isChecked()
            && postering->tekstFraKontoplan()) {
            TSystemKlasse *system = SystemKlasse();
            TKontoStateCO *konto = nullptr;
            try {
                // The account number is put together from main account and specification: 1234 and
                // 5 give 123405. The account returned is released below once its text is taken;
                // without an account the text becomes empty.
                konto = system->kontoplanFacade()->hentKontoGennemlaest(QLatin1Char('E'),
                    postering->kontoGrundkonto() * 100 + postering->kontoSpecifikation(), system->aktuelKontoplan(),
                    system->aktuelKredsnr(), system->aktueltMedlemSystemNummer());
            } catch (const ENoConnection &) {
                // Without a connection the line is left all the same: the server gives the account's text
                // when it stores the posting.
                return;
            }
            postering->SettekstKontoplan(konto ? konto->tekstKontoplan() : QString());
            TKOVForretningsKlasse::Free(konto);
        }
    });
    // New lines wait for the first page of the ordinary view; a search result is not held back by
    // this.
    grPosteringer->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) {
        if (FListeStatus == 0 && FVisning == 0)
            Ok = false;
    });
}

void TfmPosteringsGrid::OpretGemmeTraad()
{
    FGemmeTraad = TPosteringSaveThread::Create(this, grPosteringer);
    connect(FGemmeTraad, &TPosteringSaveThread::Terminated, this, [this] { GemmetraadAfsluttet(); });
}

// The end of the thread is the moment when a waiting client update is started. A new thread is
// made unless the frame is closing; when the program is already quitting for an update, nothing
// more is done.
void TfmPosteringsGrid::GemmetraadAfsluttet()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || system->QuittingForClientUpdate())
        return;
    if (system->ClientUpdatePending())
        system->StartPendingClientUpdate();
    FGemmeTraad = nullptr;
    if (!FNedlukkes)
        OpretGemmeTraad();
}

TEksternposteringStateCO *TfmPosteringsGrid::AktuelPostering() const
{
    return static_cast<TEksternposteringStateCO *>(pocMain->CurrentObject());
}

// Index counts postings in the list, not grid rows. The empty line lies past the last posting and
// gives null, as does a negative index.
TEksternposteringStateCO *TfmPosteringsGrid::PosteringIRaekke(int Index) const
{
    TKOVObjectList *liste = grPosteringer->GetObjectList();
    if (!liste || Index < 0 || Index >= liste->Count())
        return nullptr;
    return static_cast<TEksternposteringStateCO *>(liste->Objects(Index));
}

bool TfmPosteringsGrid::ErIKoe(TEksternposteringStateCO *Postering) const
{
    return FGemmeTraad && Postering && FGemmeTraad->IsQueued(Postering);
}

// A number and a letter exclude each other: "12" sets payment type 12 and blanks kodeAjour, while
// "I" clears the type to NullInt, sets 'I' and also puts the VAT code to 0. An empty text clears
// both.
void TfmPosteringsGrid::SaetBeKolonne(TEksternposteringStateCO *Postering, const QString &Tekst)
{
    bool tal = false;
    const int art = Tekst.trimmed().toInt(&tal);
    if (tal) {
        Postering->SetkodeBetalingsart(art);
        Postering->SetkodeAjour(QLatin1Char(' '));
        return;
    }
    Postering->SetkodeBetalingsart(NullInt);
    const QChar kode = Tekst.isEmpty() ? QChar(QLatin1Char(' ')) : Tekst.at(0);
    Postering->SetkodeAjour(kode);
    if (kode == QLatin1Char('I'))
        Postering->SetkodeMoms(0);
}

// An error is tested first, so a posting in error can be corrected even if it is locked or queued.
// Otherwise a posting waiting to be saved, or with 'L' as its type or approval code, is closed.
bool TfmPosteringsGrid::RaekkeKanRettes(TEksternposteringStateCO *Postering) const
{
    if (Postering->Error())
        return true;
    return !ErIKoe(Postering) && Postering->posteringsType() != QLatin1Char('L')
        && Postering->kodeGodkend() != QLatin1Char('L');
}

// Prepares and starts the first reading. The host gets a chance to create missing opening
// balances; if they are still missing, the error stays on the panel and the grid is
// write-protected, but the postings are read all the same.
void TfmPosteringsGrid::reqListPosteringerKOVExecute()
{
    if (FNedlukkes)
        return;
    if (!FPrimosaldiFindes) {
        if (FOnOpretPrimosaldi)
            FPrimosaldiFindes = FOnOpretPrimosaldi();
        if (!FPrimosaldiFindes && FFejlpanel) {
            std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), ErrIngenPrimosaldi, QString()));
            SystemKlasse()->GetErrorText(fejl.get());
            FFejlpanel->SaetFasteFejl(fejl.get(), 0, false);
            QApplication::beep();
        }
    }
    OpdaterMenuer();
    // The paging controller gets a bare pointer to the page controller, which has to outlive it;
    // the destructor releases them in that order.
    FSidekontroller = std::make_unique<TPosteringGridController>(grPosteringer);
    FHentekontroller = std::make_unique<TThreadFetchGridController>(
        QStringLiteral("Kasseregistrering"), grPosteringer, FSidekontroller.get(), true, true);
    FHentekontroller->SetOnLeveret([this](int Kind) { ListeHentet(Kind); });
    IndlaesOverspringsfelter();
    // This variant starts no reading here; status 2 keeps new lines from being refused.
    if (FControlVariant) {
        FListeStatus = 2;
        return;
    }
    FHentekontroller->genlaesLinie(TIntegerGKItem(-1));
}

void TfmPosteringsGrid::ListeHentet(int Kind)
{
    // A reload made the grid read-only while it ran; the page is here now.
    if (!grPosteringer->KOVEditable())
        grPosteringer->SetKOVEditable(true);
    if (Kind == TThreadFetchGridController::NytVindue) {
        FListeStatus = 1;
        const int startDato = FSidekontroller->StartDato();
        // When the date asked for gives no start date, the field changes to 99-99-99 and the jump
        // is treated as one to the end of the list.
        if (FGaaTilDato > 0 && FGaaTilDato < TPosteringGridController::IngenStartDato
            && startDato == TPosteringGridController::IngenStartDato) {
            FGaaTilDato = TPosteringGridController::IngenStartDato;
            edGaaTilDato->setText(QStringLiteral("99-99-99"));
        }
        // At the end of the list the cursor goes to the empty line or to the last posting. With 2
        // fixed rows and 40 postings the last posting is in row 41; an empty list leaves the
        // cursor where it is.
        if (FGaaTilDato == TPosteringGridController::IngenStartDato
            || (FGaaTilDato == 0 && startDato == TPosteringGridController::IngenStartDato)) {
            // A user who was typing new lines goes on in a new line, not in the posting read in at its place.
            const int antal = grPosteringer->GetObjectList()->Count();
            if (FNyLinieEfterLaesning)
                grPosteringer->GotoCell(-1, grPosteringer->RowCount() - 1);
            else if (antal > 0)
                grPosteringer->GotoCell(-1, grPosteringer->FixedRows() + antal - 1);
        }
        FNyLinieEfterLaesning = false;
        // The cursor placed on the lines read cleared the panel: what the user now sees is explained until he
        // moves on.
        if (const std::unique_ptr<TKOVError> fejl = std::move(FMuligvisGemtVist); fejl && FFejlpanel)
            FFejlpanel->VisIgen(fejl.get());
    } else if (Kind == TThreadFetchGridController::RaekkerFoer && FListeStatus == 1) {
        FListeStatus = 2;
        grPosteringer->GenvisEditor();
    }
}

// The message carries the posting as a bare pointer, so the posting must still exist when the
// message is handled.
bool TfmPosteringsGrid::event(QEvent *Event)
{
    if (IsKOVMessage(Event, MsgPosteringGemt)) {
        PosteringGemt(reinterpret_cast<TEksternposteringStateCO *>(static_cast<TMessageEvent *>(Event)->LParam));
        return true;
    }
    return TframeQ27::event(Event);
}

// For the current posting the controller's change event is run by hand, since the object is the
// same while its error may be new; that is how pocMainKOVChange gets to see a question. For other
// postings the menus are enough.
void TfmPosteringsGrid::PosteringGemt(TEksternposteringStateCO *Postering)
{
    if (FNedlukkes)
        return;
    // A save that may have been kept is told, and the screen reads the postings again; the line may have left the
    // grid already, read again on the reconnect.
    if (TabtSvar::ErMuligvisGemt(Postering->Error())) {
        // A copy is kept, because the posting and its error may be gone by the time the message
        // can be shown.
        FMuligvisGemt.reset(Postering->Error()->Clone());
        VisMuligvisGemt();
    }
    if (Postering == AktuelPostering() && pocMain->OnKOVChange())
        pocMain->OnKOVChange()(pocMain);
    else
        OpdaterMenuer();
}

// Shows the kept error once the typed line has been left, trying again every 50 milliseconds until
// then. If the screen is about to read the postings again, the grid is closed and a copy of the
// error is put aside for ListeHentet to show after the reading.
void TfmPosteringsGrid::VisMuligvisGemt()
{
    if (FNedlukkes || !FMuligvisGemt)
        return;
    // The text has the screen read the postings again, which drops the line being typed and leaves the keys that
    // follow on the posting that then has its place: it waits until the line is left, and no line is begun before
    // the reading.
    if (grPosteringer->IsRowModified()) {
        QTimer::singleShot(50, this, [this] { VisMuligvisGemt(); });
        return;
    }
    // Taken out of the field before it is shown, so a call arriving meanwhile finds nothing and
    // does not show it twice.
    const std::unique_ptr<TKOVError> fejl = std::move(FMuligvisGemt);
    VisIPanelEllerBoks(fejl.get());
    const TfrmQ27 *skaerm = nullptr;
    for (QObject *o = parent(); o && !skaerm; o = o->parent())
        skaerm = qobject_cast<TfrmQ27 *>(o);
    if (skaerm && skaerm->GenindlaesningVenter()) {
        // Noted before the grid is closed; GenindlaesPosteringer keeps this answer when it finds
        // the grid read-only.
        FNyLinieEfterLaesning = PaaNyLinie();
        grPosteringer->SetKOVEditable(false);
        FMuligvisGemtVist.reset(fejl->Clone());
    }
}

bool TfmPosteringsGrid::PaaNyLinie() const
{
    const TEksternposteringStateCO *aktuel = AktuelPostering();
    return !aktuel || TKOVCorbaObject::IsNewID(aktuel);
}

// A question is asked through a request rather than at once. FVenter is cleared because
// VentPaaGemning refuses while it is set, and BekraeftSpoergsmaal has to wait for saves when it
// counts the postings in error.
void TfmPosteringsGrid::pocMainKOVChange()
{
    OpdaterMenuer();
    TEksternposteringStateCO *postering = AktuelPostering();
    if (postering && HarSpoergsmaal(postering)) {
        reqOphaevDialog->PostRequest(nullptr);
        FVenter = false;
    }
}

void TfmPosteringsGrid::esMainKOVPreCommit()
{
    if (TEksternposteringStateCO *postering = AktuelPostering())
        postering->SetsystemNummer(SystemKlasse()->aktueltMedlemSystemNummer());
}

// Hands the committed posting to Kobl and, if that returns false, to the save queue. The commit is
// passed over while FIGemning is set, without a current posting or a save thread, and for the
// posting Kobl is just dealing with.
void TfmPosteringsGrid::esMainKOVPostCommit()
{
    if (FIGemning)
        return;
    TEksternposteringStateCO *postering = AktuelPostering();
    // The row commits again when the link's dialog takes the focus from the grid: the posting is linked
    // or saved once, by the commit that opened the dialog.
    if (!postering || !FGemmeTraad || postering == FKobles)
        return;
    TWEBKasseregController::SaetStandardKonto(postering);
    FKobles = postering;
    // The mark is cleared on every way out, including an exception; left standing, it would keep
    // this posting from being saved.
    const auto koblet = qScopeGuard([this] { FKobles = nullptr; });
    if (Kobl(postering))
        return;
    FGemmeTraad->Enqueue(postering);
    const int index = grPosteringer->GetObjectList()->IndexOf(postering);
    if (index >= 0)
        grPosteringer->RedrawRow(index);
}

// Works out afresh what the user may do, and has to run after a change of the current posting, the
// view, the opening balances or the rights. It also sets FSkrivebeskyttet, which the grid's
// handlers read: writing needs both opening balances and the right to update.
void TfmPosteringsGrid::OpdaterMenuer()
{
    edGaaTilDato->setEnabled(FVisning == 0);
    mniVisudskrift->setEnabled(FVisning == 1);
    mniUdskriv->setEnabled(FVisning == 1);
    FSkrivebeskyttet = !(FPrimosaldiFindes && HarOpdateringsAdgang(QLatin1Char('E'), false));
    TEksternposteringStateCO *aktuel = AktuelPostering();
    const bool redigerbar = grPosteringer->KOVEditable();
    OpdaterVaelgere();
    if (FSkrivebeskyttet) {
        grPosteringer->SetKOVMaintainEmptyLine(false);
        for (QAction *item : {mniNyPostering, mniSletPostering, mniFortryd, mniAccepterAflusningsfejl})
            item->setEnabled(false);
        mniKonterBankdata->setEnabled(false);
        return;
    }
    grPosteringer->SetKOVMaintainEmptyLine(true);
    // The same rule as in RaekkeKanRettes, except that a queued posting is not looked at here;
    // SletPostering itself refuses that one.
    mniSletPostering->setEnabled(aktuel
        && ((aktuel->posteringsType() != QLatin1Char('L') && aktuel->kodeGodkend() != QLatin1Char('L'))
            || aktuel->Error()));
    // The cast gives null for a null posting, so gemt is tested below. A new line is offered from
    // the empty line or from a stored posting.
    const auto *gemt = dynamic_cast<TKOVPersistentForretningsKlasse *>(aktuel);
    mniNyPostering->setEnabled((!aktuel || (gemt && gemt->Stored())) && redigerbar);
    mniFortryd->setEnabled(redigerbar);
    mniFind->setEnabled(redigerbar);
    mniKonterBankdata->setEnabled(true);
    mniAccepterAflusningsfejl->setEnabled(redigerbar);
}

// Inserts an empty posting after the current one. Nothing happens when the current line is itself
// unstored and unmodified, as that would leave two empty lines in a row.
void TfmPosteringsGrid::mniNyPosteringClick()
{
    if (!grPosteringer->KOVEditable() || FSkrivebeskyttet)
        return;
    TEksternposteringStateCO *aktuel = AktuelPostering();
    const auto *gemt = dynamic_cast<TKOVPersistentForretningsKlasse *>(aktuel);
    if (aktuel && !(gemt && gemt->Stored()) && !grPosteringer->IsRowModified())
        return;
    auto *ny = CreateNew<TEksternposteringStateCO>();
    TKOVObjectList *liste = grPosteringer->GetObjectList();
    const int antal = liste->Count();
    const int raekke = grPosteringer->Row() - grPosteringer->FixedRows();
    // On the grid's last row (the empty line) the new posting takes that row; else it follows the current one.
    int index = 0;
    // With 2 fixed rows and 7 postings the empty line is row 9: from there the index is 7, the end
    // of the list. From row 4, the third posting, it is 3, right after it.
    if (antal > 0)
        index = grPosteringer->Row() >= grPosteringer->RowCount() - 1 ? std::max(raekke, 0) : raekke + 1;
    index = std::min(index, antal);
    grPosteringer->InsertObject(ny, index, true, true);
    grPosteringer->setFocus();
    // Gives up the reference from CreateNew; the grid holds the posting from here on.
    TKOVForretningsKlasse::Free(ny);
}

// Waits until the queue is saved. Events run meanwhile, so postings, errors and the list may have
// changed when it returns. True means that the wait was completed, not that each save succeeded.
// False comes back for a nested call and when there is no save thread, and callers then stop what
// they were doing.
bool TfmPosteringsGrid::VentPaaGemning()
{
    if (FVenter)
        return false;
    SetCursor(Qt::WaitCursor);
    if (!FGemmeTraad) {
        RestoreCursor();
        return false;
    }
    FVenter = true;
    try {
        while (FGemmeTraad && !FGemmeTraad->WaitUntilSaved(30)) {
            // The thread's synchronised calls are posted events. A wait inside a posted event's handler (the
            // question asked after a save, during the wait of "Konter bankdata") is not always given them by
            // the event loop, and the thread would wait for it for ever: they are delivered here first.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
        }
    } catch (...) {
        // The flag and the cursor are put back after an exception too; a flag left standing would
        // make later waits return false at once.
        FVenter = false;
        RestoreCursor();
        throw;
    }
    FVenter = false;
    RestoreCursor();
    return FGemmeTraad != nullptr;
}

// Goes from the inside out: the cell's edit into the row, the row's commit, then the wait for the
// queue. A row the grid refuses to update stops it. A true answer says nothing of errors the
// server gave, which KanForlade counts afterwards.
bool TfmPosteringsGrid::GemAktuelLinie()
{
    grPosteringer->UpdateCurrentCell();
    if (grPosteringer->IsRowModified() && !grPosteringer->UpdateCurrentRow())
        return false;
    return VentPaaGemning();
}

// Fejl and Spoergsmaal choose the kinds looked for in an error list; a single error that is no
// list counts whatever is asked for.
bool TfmPosteringsGrid::ErFejlramt(TEksternposteringStateCO *Postering, bool Fejl, bool Spoergsmaal) const
{
    const TKOVError *fejl = Postering->Error();
    if (!fejl)
        return false;
    if (const auto *liste = dynamic_cast<const TMultiError *>(fejl))
        return liste->Contains(Fejl, Spoergsmaal);
    return true;
}

// Counts after the wait, so late answers are included. Both dates or neither must be given. The
// limits belong to the period, and dates compare correctly as integers: 20240131 is less than
// 20240201. A posting without a date is taken as 0. The result is also 0 when the wait is refused.
int TfmPosteringsGrid::AntalFejlramte(bool Fejl, bool Spoergsmaal, const TKOVDate *Fra, const TKOVDate *Til)
{
    if (!VentPaaGemning())
        return 0;
    if ((Fra == nullptr) != (Til == nullptr))
        return 0;
    int antal = 0;
    TKOVObjectList *liste = grPosteringer->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i) {
        auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
        if (Fra) {
            const int dato = postering->posteringsDato() ? postering->posteringsDato()->AsInteger() : 0;
            if (dato < Fra->AsInteger() || dato > Til->AsInteger())
                continue;
        }
        if (ErFejlramt(postering, Fejl, Spoergsmaal))
            ++antal;
    }
    return antal;
}

bool TfmPosteringsGrid::HarFejlramte(bool Fejl, bool Spoergsmaal, const TKOVDate *Fra, const TKOVDate *Til)
{
    return AntalFejlramte(Fejl, Spoergsmaal, Fra, Til) > 0;
}

// Looks through the whole list once in a circle: from index 5 among 8 postings the order is 5, 6,
// 7, then 0 to 4. The current posting is passed over, so nothing moves when it is the only one in
// error.
void TfmPosteringsGrid::FindNaesteFejl(bool Fejl, bool Spoergsmaal, int Fra)
{
    if (!VentPaaGemning())
        return;
    TKOVObjectList *liste = grPosteringer->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    TEksternposteringStateCO *aktuel = AktuelPostering();
    auto passer = [&](int Index) {
        auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(Index));
        if (postering == aktuel || !postering->Error())
            return false;
        if (const auto *fejl = dynamic_cast<const TPosteringError *>(postering->Error()))
            return fejl->Contains(Fejl, Spoergsmaal);
        return true;
    };
    // Keeps the start inside the list. For an empty list it becomes 0 and the loop does not run,
    // so there is no division by zero.
    Fra = std::clamp(Fra, 0, std::max(antal - 1, 0));
    for (int n = 0; n < antal; ++n) {
        const int index = (Fra + n) % antal;
        if (passer(index)) {
            grPosteringer->FocusErrorObject(liste->Objects(index));
            return;
        }
    }
}

// Saves what is being typed, waits for the answers and refuses to leave while postings are in
// error; it then tells how many there are and moves to one. Questions are not asked for in the
// count.
bool TfmPosteringsGrid::KanForlade()
{
    if (!GemAktuelLinie())
        return false;
    const int antal = AntalFejlramte(true, false, nullptr, nullptr);
    if (antal == 0)
        return true;
    std::unique_ptr<TKOVError> fejl(
        TKOVError::CreateFmt(QString(), ErrFejlramtePosteringer, QString(), {QString::number(antal)}));
    fejl->SetStyle(48);
    SystemKlasse()->ShowError(fejl.get(), nullptr);
    FindNaesteFejl(true, false, 0);
    // Where the box took the focus, typing goes on in the cell of the posting in error; a cell still being
    // edited keeps it, since taking the focus from its editor would end the edit.
    if (!grPosteringer->hasFocus() && !grPosteringer->EditorHasFocus())
        grPosteringer->setFocus();
    return false;
}

// Asks the questions in the posting's error and, if they are accepted, stores the accepted changes
// of state on the posting; the caller has to send it again. After a refusal the posting's state is
// as before.
bool TfmPosteringsGrid::BekraeftSpoergsmaal(TEksternposteringStateCO *Postering)
{
    auto *liste = Postering ? dynamic_cast<TPosteringError *>(Postering->Error()) : nullptr;
    int accepteret = Postering ? Postering->posteringsTilstandsaendring() : 0;
    // With more postings in error the question tells how many more an undone state leaves to be checked. The
    // question keeps its texts, by which the other lines that got it are known.
    const auto spoerg = [this](TKOVError *Fejl) {
        QStringList &tillaeg = Fejl->EnsureAdditionalText();
        const QString tekst = Fejl->Text();
        const QStringList foer = tillaeg;
        // Four postings in error give "3 fejlramte posteringer", this one not counted. A count of
        // 0 or 1 leaves the question as it was.
        const int fejlramte = AntalFejlramte(true, false, nullptr, nullptr);
        if (fejlramte > 1) {
            // The added slot is for the line put in the additional text below; both are put back
            // after the answer, whichever it is.
            Fejl->SetText(tekst + QStringLiteral("%s"));
            QString start;
            switch (Fejl->Code()) {
            case 1501061:
                start = QStringLiteral("\r\nVil du ophæve TJEK i opgørelse og miste ");
                break;
            case 1610112:
                start = QStringLiteral("\r\nVil du ophæve denne afstemning og miste ");
                break;
            case 1610113:
                start = QStringLiteral("\r\nVil du ophæve TJEK og afstemning og miste ");
                break;
            default:
                start = QStringLiteral("\r\nVil du ophæve TJEK og miste ");
                break;
            }
            tillaeg = {start + QString::number(fejlramte - 1) + QStringLiteral(" fejlramte posteringer.")};
        }
        const bool ja = SystemKlasse()->ShowError(Fejl, nullptr) == 6;
        Fejl->SetText(tekst);
        Fejl->EnsureAdditionalText() = foer;
        return ja;
    };
    if (!TPeriodeSpoergsmaal::Bekraeft(liste, accepteret, spoerg))
        return false;
    {
        TKOVSessionScope scope(esMain);
        Postering->SetposteringsTilstandsaendring(accepteret);
    }
    if (FFejlpanel)
        FFejlpanel->RydAlt();
    return true;
}

// Prints or previews a search result and does nothing in another view. An Exception from the
// printing is turned into an error shown to the user, so it does not leave the menu's handler.
void TfmPosteringsGrid::UdskrivGrid(bool Vis)
{
    if (FVisning != 1)
        return;
    TUdskrivGridController udskrift;
    udskrift.SetGrid(grPosteringer);
    udskrift.FontSize = 7;
    udskrift.Scale = 0.9;
    udskrift.Portrait = udskrift.FitsPortrait();
    udskrift.BuildReport(QStringLiteral("Kasseregistrering"));
    try {
        if (Vis)
            udskrift.Preview(window());
        else
            udskrift.Print(window());
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisIPanelEllerBoks(fejl.get());
    }
}

// Fejl stays the caller's; the box gets a copy, because ShowError takes a pointer through which
// the error can be changed.
void TfmPosteringsGrid::VisIPanelEllerBoks(const TKOVError *Fejl)
{
    if (FFejlpanel) {
        TfrmQ27::VisFejl(FFejlpanel, Fejl);
        return;
    }
    std::unique_ptr<TKOVError> kopi(Fejl->Clone());
    SystemKlasse()->ShowError(kopi.get(), nullptr);
}

void TfmPosteringsGrid::RydFejlpanel()
{
    if (FFejlpanel)
        FFejlpanel->RydAlt();
}

// A stored posting is deleted on the server first and leaves the grid when that succeeds; one not
// yet stored is just dropped. Nothing is done for a queued posting or while another deletion runs,
// which FSletterId marks.
void TfmPosteringsGrid::SletPostering(TEksternposteringStateCO *Postering)
{
    if (!Postering || ErIKoe(Postering) || !FSletterId.isEmpty())
        return;
    THoldt holdt(Postering);
    FSletterId = Postering->ObjectID();
    bool genindlaes = false;
    const bool gemt
        = !TKOVCorbaObject::IsNewID(Postering) && dynamic_cast<TKOVPersistentForretningsKlasse *>(Postering)->Stored();
    grPosteringer->CancelCellEdit();
    if (gemt) {
        // A failure that leaves no error is tried once more, then reported as a lost connection. After a lost
        // answer the deletion goes again only while the server still holds the posting.
        for (int forsoeg = 0;; ++forsoeg) {
            bool fejlet = false;
            try {
                // The second function serves a lost answer: if the server no longer has the
                // posting, its error is cleared and the object deleted here, as if the answer had
                // come.
                GemEnGang([&] { SystemKlasse()->kasseregistreringFacade()->deletePostering(Postering); },
                    [&] {
                        if (SystemKlasse()->kasseregistreringFacade()->posteringFindes(Postering))
                            return false;
                        Postering->SetError(nullptr);
                        Postering->DeleteObject(nullptr);
                        return true;
                    });
            } catch (const std::exception &) {
                fejlet = true;
            }
            if (!fejlet) {
                esMain->RemoveObject(Postering);
                // A posting of type 'L' leaves the session but is not removed from the grid.
                if (Postering->posteringsType() != QLatin1Char('L'))
                    grPosteringer->RemoveObject(Postering);
                break;
            }
            if (!Postering->Error()) {
                // A first failure without an error is tried again; a second one gets code 1002 and
                // is shown. A confirmed question also raises the count, so after it a failure
                // without an error is reported at once.
                if (forsoeg == 0)
                    continue;
                Postering->SetErrorText(QString(), ErrForbindelseAfbrudt, QString());
            }
            if (HarSpoergsmaal(Postering)) {
                if (BekraeftSpoergsmaal(Postering)) {
                    // Once a question is accepted the postings are read again at the end, whatever
                    // the next attempt brings.
                    genindlaes = true;
                    continue;
                }
                Postering->SetError(nullptr);
                break;
            }
            VisIPanelEllerBoks(Postering->Error());
            QApplication::beep();
            const int index = grPosteringer->GetObjectList()->IndexOf(Postering);
            if (index >= 0)
                grPosteringer->RedrawRow(index);
            break;
        }
    } else {
        // As after a delete on the server: the grid drops the row and its editor with the object.
        Postering->DeleteObject(nullptr);
        esMain->RemoveObject(Postering);
        grPosteringer->RemoveObject(Postering);
    }
    FSletterId.clear();
    grPosteringer->setFocus();
    if (genindlaes) {
        GenindlaesPosteringer();
        RydFejlpanel();
    }
}

// An unstored posting is undone by removing it. A stored one is read again from the server, after
// the wait so that a save under way does not cross the reading; if the wait is refused, nothing is
// read.
void TfmPosteringsGrid::FortrydPostering(TEksternposteringStateCO *Postering)
{
    if (!Postering)
        return;
    grPosteringer->CancelCellEdit();
    const auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(Postering);
    if (TKOVCorbaObject::IsNewID(Postering) || !persistent->Stored()) {
        SletPostering(Postering);
    } else if (VentPaaGemning()) {
        std::unique_ptr<TPosteringError> meddelelser;
        if (const auto *fejl = dynamic_cast<const TMultiError *>(Postering->Error())) {
            meddelelser = std::make_unique<TPosteringError>();
            // Errors of severity 1 are copied before the reading and put back after it: of a list
            // with severities 1, 3 and 1, two are kept.
            for (int i = 0; i < fejl->Count(); ++i) {
                if (fejl->GetError(i)->Severity() == 1)
                    meddelelser->AddError(fejl->GetError(i)->Clone());
            }
        }
        Postering->SetkontoChanged(false);
        SystemKlasse()->kasseregistreringFacade()->genlaesPostering(Postering);
        if (meddelelser && meddelelser->Count() > 0)
            Postering->SetError(meddelelser.release());
        const int index = grPosteringer->GetObjectList()->IndexOf(Postering);
        if (index >= 0)
            grPosteringer->RedrawRow(index);
    }
    OpdaterMenuer();
}

// Accepts the warnings by setting 'A' and has the posting saved. The change does not come from a
// cell, so the row is marked as modified by hand for UpdateCurrentRow to commit it.
void TfmPosteringsGrid::mniAccepterAflusningsfejlClick()
{
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering || !(postering->Error() || postering->kodeAflusning() == QLatin1Char('F')))
        return;
    {
        TKOVSessionScope scope(esMain);
        postering->SetkodeAflusning(QLatin1Char('A'));
    }
    grPosteringer->SetRowModified();
    grPosteringer->UpdateCurrentRow();
    grPosteringer->RedrawCurrentRow();
}

// Sends the other postings that got the question just answered, with the same answer. Postering
// itself is not sent and must still have its error, which is what the others are compared with.
// The list returned tells GenlaesFejlramte which postings to leave alone.
QList<TEksternposteringStateCO *> TfmPosteringsGrid::GemBesvarede(TEksternposteringStateCO *Postering)
{
    QList<TEksternposteringStateCO *> sendt;
    const auto *besvaret = Postering ? dynamic_cast<const TPosteringError *>(Postering->Error()) : nullptr;
    if (!besvaret || !FGemmeTraad)
        return sendt;
    TKOVObjectList *liste = grPosteringer->GetObjectList();
    for (int i = 0; i < liste->Count(); ++i) {
        auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
        if (postering == Postering || ErIKoe(postering)
            || !TPeriodeSpoergsmaal::BesvaresAf(dynamic_cast<const TPosteringError *>(postering->Error()), besvaret))
            continue;
        // Answer and cleared error must be in place before the posting is queued, as the save may
        // start at once.
        postering->SetposteringsTilstandsaendring(Postering->posteringsTilstandsaendring());
        postering->SetError(nullptr);
        FGemmeTraad->Enqueue(postering);
        sendt.append(postering);
        grPosteringer->RedrawRow(i);
    }
    return sendt;
}

// Undoes the postings in error, except those just sent again and those with an unanswered
// question.
void TfmPosteringsGrid::GenlaesFejlramte(const QList<TEksternposteringStateCO *> &Sendt)
{
    if (!VentPaaGemning())
        return;
    TKOVObjectList *liste = grPosteringer->GetObjectList();
    // Backwards, because FortrydPostering can remove an unstored posting from the list: when index
    // 4 goes, index 5 moves into its place, and that one has already been dealt with.
    for (int i = liste->Count() - 1; i >= 0; --i) {
        auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
        if (!postering->Error() || Sendt.contains(postering) || HarSpoergsmaal(postering))
            continue;
        FortrydPostering(postering);
        if (!VentPaaGemning())
            return;
    }
}

// A refused wait counts as unsettled, the careful answer while the outcome of the saves is
// unknown. Otherwise it looks for an error on a posting that is still new, or for a question.
bool TfmPosteringsGrid::HarUafklaredeLinier()
{
    if (!VentPaaGemning())
        return true;
    TKOVObjectList *liste = grPosteringer->GetObjectList();
    for (int i = 0; i < liste->Count(); ++i) {
        auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
        if (postering->Error() && (TKOVCorbaObject::IsNewID(postering) || HarSpoergsmaal(postering)))
            return true;
    }
    return false;
}

// An attempt and no more: if the wait is refused the errors stay, and an exception ends it without
// reaching the caller.
void TfmPosteringsGrid::RydFejlPaaAlle()
{
    try {
        if (!VentPaaGemning())
            return;
        TKOVObjectList *liste = grPosteringer->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            liste->Objects(i)->SetError(nullptr);
        grPosteringer->RedrawList();
    } catch (...) { }
}

// Waits for the queue before the reading starts, since postings not yet saved would be missing
// from what the server returns. Status 0 then refuses new lines until ListeHentet has the first
// page.
void TfmPosteringsGrid::GenindlaesPosteringer()
{
    if (!FHentekontroller)
        return;
    // Asked for while the saves are waited for (a save's outcome comes in during the wait): read once it is over,
    // not left with the grid closed for editing.
    if (FVenter) {
        QTimer::singleShot(50, this, [this] { GenindlaesPosteringer(); });
        return;
    }
    mniNyPostering->setEnabled(false);
    mniSletPostering->setEnabled(false);
    // A grid made read-only for this reading noted then where the user was.
    if (grPosteringer->KOVEditable())
        FNyLinieEfterLaesning = PaaNyLinie();
    // Closed during the wait, which handles events, so that the user does not begin an edit the
    // reading would wipe out.
    grPosteringer->SetKOVEditable(false);
    if (VentPaaGemning()) {
        FListeStatus = 0;
        FHentekontroller->genlaesLinie(TIntegerGKItem(-1));
        grPosteringer->SetKOVEditable(true);
    }
}

// Computes each column's place from its design index and rebuilds the grid, keeping the left
// column and, where possible, the row. In sequence 2 the text, design 7, gets place 1 and the
// payment type, design 5, place 2; FTekstKolonne and FBeKolonne are set to match.
void TfmPosteringsGrid::SaetKolonneSekvens(int Sekvens)
{
    QList<int> orden;
    if (Sekvens == 2) {
        for (int design : KSekvens2)
            orden.append(design);
    } else {
        for (int design = 0; design < int(std::size(kPosteringsGridKolonner)); ++design)
            orden.append(design);
    }
    // Columns a host adds to the form's follow the amount.
    const int belob = int(orden.indexOf(BelobKolonneDesign));
    // The table has 23 columns, so a host's first one has design index 23. In sequence 1, with the
    // amount in place 11, it goes to place 12 and the next to 13; in sequence 2, with the amount
    // in place 9, they go to 10 and 11.
    for (int design = int(std::size(kPosteringsGridKolonner)); design < grPosteringer->KOVColumns()->Count(); ++design)
        orden.insert(belob + 1 + design - int(std::size(kPosteringsGridKolonner)), design);
    TObjectListColumns *kolonner = grPosteringer->KOVColumns();
    for (int i = 0; i < kolonner->Count(); ++i) {
        TObjectColumn *kolonne = kolonner->GetItem(i);
        kolonne->GridPosition = int(orden.indexOf(kolonne->DesignIndex));
    }
    FBeKolonne = int(orden.indexOf(BeKolonneDesign));
    FTekstKolonne = int(orden.indexOf(TekstKolonneDesign));
    TEksternposteringStateCO *aktuel = AktuelPostering();
    const bool ny = aktuel && TKOVCorbaObject::IsNewID(aktuel);
    if (ny && grPosteringer->Row() > grPosteringer->FixedRows())
        grPosteringer->SetRow(grPosteringer->Row() - 1);
    const int venstre = grPosteringer->LeftCol();
    const int raekke = grPosteringer->Row();
    // Moving the row and the left column below could otherwise set off paging; it is released
    // again when the rows are back in place.
    if (FHentekontroller)
        FHentekontroller->SetingenHentning(true);
    grPosteringer->ArrangeColumns();
    grPosteringer->RebuildColumns(false);
    grPosteringer->RefillRows(false);
    grPosteringer->SetLeftCol(venstre);
    // The refilled grid may have fewer rows than before, so the old row is held within them.
    grPosteringer->SetRow(std::min(raekke, grPosteringer->RowCount() - 1));
    if (FHentekontroller)
        FHentekontroller->SetingenHentning(false);
    grPosteringer->setFocus();
    if (ny)
        PostKOVMessage(grPosteringer, 0x406, grPosteringer->Col(), grPosteringer->RowCount() - 1);
    FKolonneSekvens = Sekvens;
}

// Both settings follow the same rule: the property's own value counts, and 0 there lets the kreds
// decide. For the sequence, 0 and 2 give 2, and a result other than 2 becomes 1. The text setting
// ends as 1 when both are 0.
void TfmPosteringsGrid::IndlaesKolonneRaekkefoelge()
{
    if (FNedlukkes)
        return;
    TGenerelOpsaetningStateCO *opsaetning = SystemKlasse()->opsaetningFacade()->hentGenerelOpsaetning(QLatin1Char('E'));
    if (!opsaetning)
        return;
    int sekvens = opsaetning->kolonneSekvensEjendom();
    if (sekvens == 0)
        sekvens = opsaetning->kolonneSekvensKreds();
    if (sekvens != 2)
        sekvens = 1;
    if (sekvens != FKolonneSekvens)
        SaetKolonneSekvens(sekvens);
    int tekst = opsaetning->visPosteringsTekstEjendom();
    if (tekst == 0)
        tekst = opsaetning->visPosteringsTekstKreds();
    if (tekst == 0)
        tekst = 1;
    TKOVForretningsKlasse::Free(opsaetning);
    // At the first call the old value is NullInt and nothing is read again, as the first reading
    // has been requested by the constructor. A later change needs the postings from the server
    // anew.
    const bool aendret = FVisPosteringsTekst != NullInt && FVisPosteringsTekst != tekst;
    FVisPosteringsTekst = tekst;
    if (aendret)
        GenindlaesPosteringer();
}

// Marks the columns the cursor skips, from settings that pair a field name with a value beginning
// with 'J'. Field names that differ from the column's property are translated, and the two columns
// without a property are found by design index. Without settings the columns stay as they are.
void TfmPosteringsGrid::IndlaesOverspringsfelter()
{
    TKOVObjectList *indstillinger = SystemKlasse()->kasseregistreringOverspringsOplysninger();
    if (!indstillinger)
        return;
    auto marker = [this](const QString &Navn, bool Spring) {
        if (TObjectColumn *kolonne = grPosteringer->FindColumn(Navn))
            kolonne->Omit = Spring;
    };
    auto markerUbundet = [this](int Design, bool Spring) {
        TObjectListColumns *kolonner = grPosteringer->KOVColumns();
        for (int i = 0; i < kolonner->Count(); ++i) {
            if (kolonner->GetItem(i)->DesignIndex == Design)
                kolonner->GetItem(i)->Omit = Spring;
        }
    };
    for (int i = 0; i < indstillinger->Count(); ++i) {
        auto *felt = static_cast<TFeltOverspringStateCO *>(indstillinger->Objects(i));
        const QString navn = felt->feltNavn();
        const bool spring = felt->vaerdier().startsWith(QLatin1Char('J'));
        if (navn == QLatin1String("kodeBetalingsart"))
            markerUbundet(BeKolonneDesign, spring);
        else if (navn == QLatin1String("tekstPostering"))
            markerUbundet(TekstKolonneDesign, spring);
        else if (navn == QLatin1String("kodeVirkprivat"))
            marker(QStringLiteral("kodeVirkprivatNumerisk"), spring);
        else if (navn == QLatin1String("kodePerson"))
            marker(QStringLiteral("kodePersonNumerisk"), spring);
        else
            marker(navn, spring);
        // The number has no separate rule here: it takes over the setting of the reference code.
        if (navn == QLatin1String("idfelt1"))
            marker(QStringLiteral("idfelt2"), spring);
    }
}

void TfmPosteringsGrid::FokuserFoersteKolonne()
{
    grPosteringer->GotoFirstEditableCell(grPosteringer->Row());
}

// For opening balances created after the first reading; OpdaterMenuer then lifts the write
// protection if the user has the right to update.
void TfmPosteringsGrid::PrimosaldiOprettet()
{
    FPrimosaldiFindes = true;
    OpdaterMenuer();
}

bool TfmPosteringsGrid::AktuelVenterPaaGemning()
{
    return ErIKoe(AktuelPostering());
}

// One value is enough to report a pending jump, though the jump itself needs both.
bool TfmPosteringsGrid::doingFocusColRow() const
{
    return FFokusKolonne != NullInt || FFokusRaekke != NullInt;
}

void TfmPosteringsGrid::SaetMeddelelse(const QString &Tekst)
{
    lbMeddelse->setText(Tekst);
}
