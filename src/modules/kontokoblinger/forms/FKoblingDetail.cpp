/*
 * Implements the dialog that edits one account link together with the grid of its detail lines,
 * reading and saving both through the server facade. The criteria object holds the link, the
 * working level and the filter that the server calls take, and its callback reloads the lines.
 * Header and lines have separate object controllers and edit sessions: a committed line is saved
 * at once, the header on OK or when focus enters the grid, since lines need a stored link. Closing
 * by OK or cancel ends with an offer to delete a link that has no stored lines.
 */
#include "modules/kontokoblinger/forms/FKoblingDetail.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

#include "controls/FormUtil.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVStdCtrls.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The question whether a link left without lines is deleted.
constexpr int kSletTomKobling = 1610876;

// The columns that are never edited.
bool AltidLaast(const QString &Egenskab)
{
    // The empty name belongs to the operator columns, which have no property behind them, and it
    // must be tested before front() is called. Case is ignored, so "KontoTekst" is locked as well.
    static const QStringList laaste{QStringLiteral("kontoTekst"), QStringLiteral("oprindelsesKode"),
        QStringLiteral("ajourfoertDato"), QStringLiteral("ajourfoertInitialer")};
    return Egenskab.isEmpty() || Egenskab.front().isDigit() || laaste.contains(Egenskab, Qt::CaseInsensitive);
}

// True for the value and divisor columns of a calculation: "beregnBelobB" and "beregnKvantum1C"
// match, the basis "beregnBelobA" does not. These are the columns in which the grid may open its
// calculator.
bool ErVaerdiKolonne(const QString &Egenskab)
{
    return Egenskab.startsWith(QLatin1String("beregn"))
        && (Egenskab.endsWith(QLatin1Char('B')) || Egenskab.endsWith(QLatin1Char('C')));
}

// The level mark of Egenskab: its "Niv" companion's letter; a blank without one.
QChar Niveaumaerke(TKOVForretningsKlasse *Obj, const QString &Egenskab)
{
    // The companion is found by name, so "koblingNavn" looks for "koblingNavnNiv". A property
    // without a companion is an ordinary case here and is answered with a blank, as is a null
    // object.
    const QString niv = Egenskab + QStringLiteral("Niv");
    if (!Obj || Egenskab.isEmpty() || !Obj->ClassType()->FindProperty(niv))
        return QLatin1Char(' ');
    const QString tekst = Obj->GetPropertyByName(niv).toString();
    // front() needs at least one character, so an empty marker is turned into the same blank as a
    // missing one.
    return tekst.isEmpty() ? QChar(QLatin1Char(' ')) : tekst.front();
}

// Despite its name this is asked about the detail lines: true when the object has left its
// temporary new ID. Null counts as not stored, which lets callers pass the current line untested.
bool ErKoblingGemt(const TKOVForretningsKlasse *Obj)
{
    return Obj && !TKOVCorbaObject::IsNewID(Obj);
}

// What the editor knows of the link's lines before it saves a new one: the stored lines of Linier, those it shows.
TabtSvar::TFoerGemning KendteLinier(const TKOVObjectList *Linier)
{
    // Lines with a new ID are left out, as they do not yet have the identity of a stored line. A
    // null list gives an empty record.
    TabtSvar::TFoerGemning foer;
    for (int i = 0; Linier && i < Linier->Count(); ++i)
        if (const TKOVForretningsKlasse *linie = Linier->Objects(i); ErKoblingGemt(linie))
            foer.Noter(linie->ObjectID());
    return foer;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Criteria

void TKoblingDetailSelectionController::InitKobling(TKontokoblingStateCO *Kobling, bool KunAktive, int Niveau)
{
    // Level and link are in place before the filter is set, so whatever reacts to the filter meets
    // the new link and not the previous one.
    SaetNiveau(Niveau);
    FKobling = Kobling;
    SaetKunAktive(KunAktive);
}

// ---------------------------------------------------------------------------------------------------
// Lines

TKoblingDetailGridController::TKoblingDetailGridController(
    TKoblingDetailSelectionController *Kriterier, std::function<const TKOVObjectList *()> Viste)
    : FKriterier(Kriterier)
    , FViste(std::move(Viste))
{ }

TKOVObjectList *TKoblingDetailGridController::laesFraServer(int, bool, int)
{
    // The parameters are unnamed because the whole list is fetched in one call: what to read is
    // decided by the criteria alone, taken at the moment of the call.
    const TKoblingDetailSelectionController &k = *FKriterier;
    const TTimeglas timeglas;
    return MedGenforsoeg([&] {
        return SystemKlasse()->kontokoblingerFacade()->listDetail(k.Kobling(), quint8(k.AktueltNiveau()),
            SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.KunAktive(), k.SystemNummer());
    });
}

void TKoblingDetailGridController::Gem(TKoblingDetailStateCO *Linie)
{
    const TKoblingDetailSelectionController &k = *FKriterier;
    const TTimeglas timeglas;
    // The record has to be made before the save is sent, because it describes which lines were
    // known up to then. Made later, it could already include the new line.
    const TabtSvar::TFoerGemning foer = KendteLinier(FViste());
    // A save is not simply repeated like the read above, as a repeat could store a new line twice.
    // GemEnGang therefore gets two functions: the save itself, and a question to the server
    // whether the line has been stored.
    GemEnGang(
        [&] {
            SystemKlasse()->kontokoblingerFacade()->saveDetailKobling(Linie, k.Kobling(), quint8(k.AktueltNiveau()),
                SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.KunAktive(), k.SystemNummer());
        },
        [&] {
            // The question takes the same link, level and units as the save, plus the record of
            // earlier lines; the active-only filter plays no part in it.
            return SystemKlasse()->kontokoblingerFacade()->DetailLinieGemt(Linie, k.Kobling(),
                quint8(k.AktueltNiveau()), SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.SystemNummer(), foer);
        });
}

void TKoblingDetailGridController::Slet(TKoblingDetailStateCO *Linie)
{
    // A failed save exception is rethrown as EQ27ServerFejl with the line attached, which is the
    // type SletLinie catches. Other exceptions pass through as they are.
    const TKoblingDetailSelectionController &k = *FKriterier;
    try {
        // Declared inside the try block, so the hourglass is already gone when the handler builds
        // the new exception.
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            SystemKlasse()->kontokoblingerFacade()->deleteDetailKobling(Linie, k.Kobling(), quint8(k.AktueltNiveau()),
                SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.KunAktive(), k.SystemNummer());
        });
    } catch (const EKOVSaveException &E) {
        throw EQ27ServerFejl(TfrmQ27::KaldetsFejl(E), Linie);
    }
}

// Builds one number from origin and serial number, because the serial number alone can occur at
// several levels: number 7 gives 100000007 at L, 200000007 at K and 300000007 at E. The ranges
// stay apart as long as the serial number lies between 0 and 99999999. A line with any other
// origin gets 0.
int TKoblingDetailGridController::Noegle(const TKoblingDetailStateCO *Linie)
{
    switch (Linie->oprindelsesKode().unicode()) {
    case u'L':
        return 100000000 + Linie->loebeNr();
    case u'K':
        return 200000000 + Linie->loebeNr();
    case u'E':
        return 300000000 + Linie->loebeNr();
    default:
        return 0;
    }
}

bool TKoblingDetailGridController::tjekDubletter()
{
    // Lines are not compared here; the answer is the same whatever the list holds.
    return false;
}

// ---------------------------------------------------------------------------------------------------
// The editor

TfrmKoblingDetail::TfrmKoblingDetail(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKriterier(std::make_unique<TKoblingDetailSelectionController>(this, [this] {
        // The callback goes through FHentning, which is created near the end of the constructor,
        // so the criteria must not be changed before then.
        LaesLinier();
        UpdateControlStates();
    }))
{
    setObjectName(QStringLiteral("frmKoblingDetail"));
    setWindowTitle(QStringLiteral("Kontokoblinger redigering"));
    setProperty("HelpContext", HelpContext);

    // Each controller is given its own edit session, so that the header can be saved or rolled
    // back without touching the lines, and the other way round.
    const auto kontoKobling
        = Q27_CONTROLLER(pocKontoKobling).Class<TKontokoblingStateCO>().Session(Q27_SESSION(esKontoKobling));
    const auto koblingDetail
        = Q27_CONTROLLER(pocKoblingDetail).Class<TKoblingDetailStateCO>().Session(Q27_SESSION(esKoblingDetail));

    // The menus come first because the layout below places the toolbar and the menu bar created
    // there, and OpretKolonner uses the popup menu.
    OpretMenuer();
    // The length both limits the input and sets the width: 45 characters give at least 20 + 8 * 45
    // = 380, and 1 character gives 28.
    const auto felt = [](auto Kontrol, int Laengde) {
        return Kontrol.MinimumWidth(20 + 8 * Laengde).With([Laengde](auto *F) { F->setMaxLength(Laengde); });
    };
    Build(this,
        Column({
                   Widget(tbKoblingDetail),
                   Q27_CONTROL(panKontoKobling)
                       .PanelNumber(1)
                       .Layout(Grid({
                           {Field("Kontonr", Q27_CONTROL(edKonto).Bind("kontonummer").MinimumWidth(80)),
                               Field("Navn", felt(Q27_CONTROL(edkoblingNavn).Bind("koblingNavn"), 45)),
                               Field("Kontotekst", felt(Q27_CONTROL(edkontoTekst).Bind("kontoTekst"), 45))},
                           {Field("Gyldig Fra", Q27_CONTROL(odgyldigFra).Bind("gyldigFra").MinimumWidth(90)),
                               Field("Gyldig til", Q27_CONTROL(odgyldigTil).Bind("gyldigTil").MinimumWidth(90)),
                               Field("Oprindelse", felt(Q27_CONTROL(edOprindelse).Bind("oprindelsesKode"), 1))},
                       })),
                   Row({Q27_CONTROL(rbVisAlle).Caption("Vis &alle"), Q27_CONTROL(rbVisAktive).Caption("Vis ak&tive"),
                       Stretch()}),
                   Q27_CONTROL(grKoblDetail).Help(GridHelpContext).MinimumSize(900, 220).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default(),
                       Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault()}),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .MenuBar(mmKoblingDetail),
        {kontoKobling, koblingDetail});
    tbKoblingDetail->setProperty("HelpContext", ToolbarHelpContext);
    for (TQ27ObjectDateEdit *dato : {odgyldigFra, odgyldigTil})
        dato->SetEditMask(QStringLiteral("!99-99-99;0;_"));
    // Account text and origin are for display only. UpdateControlStates does not enable them
    // again, and InitKoblingDetail gives them the grey background.
    edkontoTekst->setEnabled(false);
    edOprindelse->setEnabled(false);
    edkontoTekst->setReadOnly(true);
    edOprindelse->setReadOnly(true);
    TfmNiveauRamme::GrupperKnapper(this, {{rbVisAlle, rbVisAktive}});
    // InitKoblingDetail reads the buttons, so a stored link opens with all its lines. setChecked
    // does not emit clicked, the signal that the filter handlers below listen to.
    rbVisAlle->setChecked(true);
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    // The function given here fetches the current line as the level above has it, and hands it
    // back through the reference.
    ovKoblDetail = TfmNiveauRamme::OpretOvenliggende(
        this, "ovKoblDetail", grKoblDetail, pocKoblingDetail, [this](TKOVForretningsKlasse *&Ovenliggende) {
            // Cleared first, so that leaving early, without a line or a link, reports that there
            // is nothing to show.
            Ovenliggende = nullptr;
            TKoblingDetailStateCO *linie = AktuelLinie();
            if (!linie || !Kobling())
                return;
            const TKoblingDetailSelectionController &k = *FKriterier;
            const TTimeglas timeglas;
            Ovenliggende = SystemKlasse()->kontokoblingerFacade()->hentDetailLinie(linie, Kobling(),
                SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.KunAktive(), k.OvenliggendeNiveauBogstav(),
                k.SystemNummer());
        });

    // The controller gets a function and not a list, so that Gem sees the lines the grid holds at
    // the moment of saving.
    FLinier = std::make_unique<TKoblingDetailGridController>(
        FKriterier.get(), [this] { return grKoblDetail->GetObjectList(); });
    // Refers to both the grid and FLinier, which is why the destructor releases it before anything
    // else.
    FHentning = std::make_unique<TSimpleFetchGridController>(grKoblDetail, FLinier.get());

    // A committed line is saved at once; a refusal keeps the row, with its error shown.
    esKoblingDetail->SetOnKOVPostCommit([this](QObject *) {
        if (auto *linie = dynamic_cast<TKoblingDetailStateCO *>(pocKoblingDetail->CurrentObject()))
            FHentning->gemLinie(linie);
        // Postponed to the event loop, so the states are worked out after the commit has run to
        // its end and not in the middle of it.
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    // Shared by both sessions, so a refused header and a refused line appear in the same panel.
    // Setting Handled tells the session that the error has been shown.
    const auto fejlHaandtering = [this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(fmErrorPanel, Error, Obj);
        UpdateControlStates();
        Handled = true;
    };
    esKoblingDetail->SetOnKOVHandleError(fejlHaandtering);
    esKontoKobling->SetOnKOVHandleError(fejlHaandtering);
    // The panel is emptied before each commit of a line, so that an error shown afterwards belongs
    // to the latest attempt.
    esKoblingDetail->SetOnKOVPreCommit([this](QObject *) { fmErrorPanel->RydFejl(); });

    // Both buttons act only on a stored link; one that has not been saved has no lines on the
    // server to read again.
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] {
        if (Kobling() && Kobling()->Stored())
            FKriterier->SetKunAktive(false);
    });
    connect(rbVisAktive, &QRadioButton::clicked, this, [this] {
        if (Kobling() && Kobling()->Stored())
            FKriterier->SetKunAktive(true);
    });
    connect(pbOk, &QPushButton::clicked, this, [this] { GemKoblingOgLinie(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { reject(); });
    panKontoKobling->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal delivers the point in the panel's own coordinates, whereas popup wants screen
    // coordinates.
    connect(panKontoKobling, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmKontoKobling->popup(panKontoKobling->mapToGlobal(Punkt)); });
    // The two filters serve different ends in eventFilter: on the grid they catch focus coming and
    // going, on the account field the F4 key.
    grKoblDetail->installEventFilter(this);
    edKonto->installEventFilter(this);
    SetFirstControl(edKonto);
    // A reload started from outside the editor's own handlers gets its errors shown in the panel
    // too.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { LaesLinier(); }); });
}

TfrmKoblingDetail::~TfrmKoblingDetail()
{
    // The fetch controller goes first because it works on the grid and the line controller, and
    // the grid is released last.
    FHentning.reset();
    ovKoblDetail->SkjulHint();
    // The link outlives the dialog, as VisKoblingDetail holds a reference and reads it afterwards.
    // The controller must therefore let go of it here.
    pocKontoKobling->SetObject(nullptr);
    TfmNiveauRamme::FrigivGrid(grKoblDetail, pocKoblingDetail);
}

void TfrmKoblingDetail::OpretMenuer()
{
    mmKoblingDetail = new QMenuBar(this);
    mmKoblingDetail->setObjectName(QStringLiteral("mmKoblingDetail"));
    tbKoblingDetail = new QToolBar(this);
    tbKoblingDetail->setObjectName(QStringLiteral("tbKoblingDetail"));
    // The items live in three places: main menu, popup menus and toolbar. For new and delete the
    // popup item does the work and the others only pass the click on.
    const TKontoKoblingMenuer menuer(this, mmKoblingDetail);

    mniMenu = menuer.Menu("mniMenu", QStringLiteral("&Menu"))->menuAction();
    mniMenu->setEnabled(false);
    QMenu *rediger = menuer.Menu("mniRediger", QStringLiteral("&Redigér"));
    mniNyLinie = Handling(this, "mniNyLinie")
                     .Caption(QStringLiteral("N&y linie"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                     .Menu(rediger);
    mniSletLinie = Handling(this, "mniSletLinie")
                       .Caption(QStringLiteral("&Slet linie"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .Menu(rediger);
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    QMenu *vis = menuer.Menu("mniVis", QStringLiteral("&Vis"));
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Dialog()
                          .Caption(QStringLiteral("Vis &kontokort..."))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(vis)
                          .Kald([this] { VisKontokort(); });
    mniVisOverliggende
        = Handling(this, "mniVisOverliggende").Caption(QStringLiteral("Vis overliggende")).Menu(vis).Kald([this] {
              VisOvenliggende();
          });
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVisToolbar->setCheckable(true);
    // Checked before the connection to the toolbar is made below, so this sets the mark only; the
    // toolbar's visibility follows later clicks.
    mniVisToolbar->setChecked(true);
    QMenu *funktioner = menuer.Menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnmaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .Kald([this] { Regnemaskine(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .Kald([this] { VaelgKontoplan(); });
    mniBetArt = Handling(this, "mniBetArt").Caption(QStringLiteral("&Bet.art...")).Menu(funktioner).Kald([this] {
        VaelgBetalingsart();
    });
    menuer.OpsaetningOgHjaelp(HelpContext);

    pmKoblDetail = new QMenu(this);
    pmKoblDetail->setObjectName(QStringLiteral("pmKoblDetail"));
    pmiNyLinie = Handling(this, "pmiNyLinie")
                     .Caption(QStringLiteral("&Ny linie"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                     .Menu(pmKoblDetail)
                     .Kald([this] { NyLinie(); });
    pmiSletLinie = Handling(this, "pmiSletLinie")
                       .Dialog()
                       .Caption(QStringLiteral("&Slet linie"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .Menu(pmKoblDetail)
                       .Kald([this] { SletLinie(); });
    pmiFortryd = Handling(this, "pmiFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(pmKoblDetail)
                     .Kald([this] { FortrydLinie(); });
    pmiVisOvenliggende = Handling(this, "pmiVisOvenliggende")
                             .Caption(QStringLiteral("&Vis ovenliggende"))
                             .Menu(pmKoblDetail)
                             .Kald([this] { VisOvenliggende(); });
    pmKontoKobling = new QMenu(this);
    pmKontoKobling->setObjectName(QStringLiteral("pmKontoKobling"));
    pmiFortrydKobling = Handling(this, "pmiFortrydKobling")
                            .Caption(QStringLiteral("&Fortryd"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                            .Menu(pmKontoKobling)
                            .Kald([this] { FortrydKobling(); });

    // A toolbar button has no action of its own but triggers the menu item. "Ny" thus runs from
    // tbNy through mniNyLinie and pmiNyLinie to NyLinie.
    const auto knap = [this](QAction *&Knap, const char *Navn, const QString &Tekst, QAction *Punkt) {
        Knap = tbKoblingDetail->addAction(Tekst);
        Knap->setObjectName(QString::fromLatin1(Navn));
        connect(Knap, &QAction::triggered, Punkt, &QAction::trigger);
    };
    knap(tbNy, "tbNy", QStringLiteral("Ny"), mniNyLinie);
    knap(tbSlet, "tbSlet", QStringLiteral("Slet"), mniSletLinie);
    knap(tbFortryd, "tbFortryd", QStringLiteral("Fortryd"), mniFortryd);
    connect(mniVisToolbar, &QAction::toggled, tbKoblingDetail, &QToolBar::setVisible);

    // These main menu items were created without a handler and get their effect here.
    // QAction::trigger does nothing on a disabled action, so the popup item's state governs every
    // way in.
    connect(mniNyLinie, &QAction::triggered, pmiNyLinie, &QAction::trigger);
    connect(mniSletLinie, &QAction::triggered, pmiSletLinie, &QAction::trigger);
}

void TfrmKoblingDetail::OpretKolonner()
{
    // Adds one column and returns it for further settings. A column without a property is
    // event-based and gets its text from the value handler below. Editable is decided here for the
    // column as a whole; MaaRedigere decides cell by cell.
    const auto kolonne
        = [this](const char *Titel, const char *Undertitel, const char *Egenskab, TColumnType Type, int Bredde) {
              TObjectColumn *k = grKoblDetail->KOVColumns()->Add();
              k->ColName = QString::fromUtf8(Titel);
              k->SubCaption = QString::fromUtf8(Undertitel);
              k->PropertyName = QString::fromLatin1(Egenskab);
              k->ColType = Type;
              k->ColWidth = Bredde;
              k->EventBased = k->PropertyName.isEmpty();
              k->Editable = !AltidLaast(k->PropertyName);
              k->ReadOnly = !k->Editable;
              return k;
          };
    kolonne("Aktiv", "", "aktivKode", tyString, 40)->StringLength = 1;
    kolonne("Be", "", "typeKode", tyString, 30)->StringLength = 2;
    TObjectColumn *konto = kolonne("Tilkoblede konti", "Nummer", "kontonummer", tyEmbedded, 75);
    konto->EmbeddedClassName = QStringLiteral("TQ27KontoNr");
    kolonne("-", "Tekst", "kontoTekst", tyString, 180)->StringLength = 45;
    // Each row of the table becomes four columns: basis, operator, value and divisor. The three
    // rows thus give twelve columns, and a further calculation needs only another row.
    const struct
    {
        const char *Titel;
        const char *Grundlag;
        const char *Vaerdi;
        const char *Divisor;
    } beregninger[] = {
        {"Beregning beløb", "beregnBelobA", "beregnBelobB", "beregnBelobC"},
        {"Beregning kvantum 1", "beregnKvantum1A", "beregnKvantum1B", "beregnKvantum1C"},
        {"Beregning kvantum2", "beregnKvantum2A", "beregnKvantum2B", "beregnKvantum2C"},
    };
    for (const auto &b : beregninger) {
        TObjectColumn *grundlag = kolonne(b.Titel, "Grundlag", b.Grundlag, tyString, 80);
        grundlag->ColButtonStyle = cbsCombo;
        grundlag->ComboItems = {QStringLiteral("Ingen"), QString::fromUtf8("Beløb"), QStringLiteral("1 Kvantum"),
            QStringLiteral("2 Kvantum")};
        // Matched by position with the texts above: choosing the third item stores "1". "Ingen" is
        // stored as a blank and not as an empty string.
        grundlag->ComboValues = {QStringLiteral(" "), QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("2")};
        // The empty property name makes this column event-based and locked.
        kolonne("-", "Op", "", tyString, 25)->ColAlignment = taCenter;
        for (const char *egenskab : {b.Vaerdi, b.Divisor}) {
            // This compares pointers, not texts, which works because the loop runs over the very
            // pointers held in b.
            TObjectColumn *tal = kolonne("-", egenskab == b.Vaerdi ? "Værdi" : "Divisor", egenskab, tyDouble, 85);
            tal->Digits = 9;
            tal->Decimals = 4;
            tal->ColAlignment = taRightJustify;
        }
    }
    kolonne("Ajourført", "Af", "ajourfoertInitialer", tyString, 40);
    kolonne("-", "Dato", "ajourfoertDato", tyDate, 80);
    kolonne("Opr", "", "oprindelsesKode", tyString, 35)->StringLength = 1;

    // The operator columns are the ones without a property, so one fixed star, the multiplication
    // sign, serves them all.
    grKoblDetail->SetOnKOVGetValue(
        [](QObject *, TKOVForretningsKlasse *, int, QVariant &Value) { Value = QStringLiteral("*"); });
    grKoblDetail->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(dynamic_cast<TKoblingDetailStateCO *>(Obj), Egenskab);
    });
    grKoblDetail->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            auto *linie = dynamic_cast<TKoblingDetailStateCO *>(Obj);
            // The background follows the same rule as editing, so a grey cell is one that
            // MaaRedigere refuses. The account number turns grey once its line is stored.
            if (!MaaRedigere(linie, Egenskab))
                Baggrund = TfmNiveauRamme::IkkeRedigerbar;
            // Marks the values that the working level has set itself: at K a value marked K is
            // coloured, one marked L is not. At L nothing is coloured, as there is no level above
            // to differ from.
            const QChar arbejdsniveau = FKriterier->NiveauBogstav();
            if (arbejdsniveau != QLatin1Char('L') && Niveaumaerke(linie, Egenskab) == arbejdsniveau)
                Tekst = TfmNiveauRamme::SatPaaNiveauFarve;
        });
    grKoblDetail->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        // Trimming makes the stored blank of "Ingen" and an empty text count alike as no basis.
        if (Egenskab.startsWith(QLatin1String("beregn")) && Egenskab.endsWith(QLatin1Char('A'))
            && Obj->GetPropertyByName(Egenskab).toString().trimmed().isEmpty())
            grKoblDetail->RedrawCell(grKoblDetail->Col(), grKoblDetail->Row());
        UpdateControlStates();
    });
    grKoblDetail->SetOnKOVLommeregner([this](int Col, bool &Aktiver) {
        // The lookup may find no column, so the result is tested before its property name is used.
        // Locked cells get no calculator.
        const TObjectColumn *k = grKoblDetail->GetColumnByGridCol(Col);
        Aktiver = k && ErVaerdiKolonne(k->PropertyName) && MaaRedigere(AktuelLinie(), k->PropertyName);
    });
    TfmNiveauRamme::OpdaterVedRaekkeskift(this, grKoblDetail, [this] { UpdateControlStates(); });
    grKoblDetail->Loaded();
    grKoblDetail->BrugSkaermensSkrift();
    grKoblDetail->SetKOVLookupObjectController(pocKoblingDetail);
    grKoblDetail->SetKOVAutoCommit(true);
    grKoblDetail->SetKOVMultipleNewObjects(false);
    grKoblDetail->SetPopupMenu(pmKoblDetail);
    // Goes by the menu item's state, so the list of payment types cannot open here when the menu
    // would refuse it.
    grKoblDetail->RegistrerVisMulighed(QStringLiteral("typeKode"), [this](TVisMulighederController *) {
        if (mniBetArt->isEnabled())
            VaelgBetalingsart();
    });
}

TKontokoblingStateCO *TfrmKoblingDetail::Kobling() const
{
    return FKriterier->Kobling();
}

TKoblingDetailStateCO *TfrmKoblingDetail::AktuelLinie() const
{
    // Null both when no line is current and when the object is of another class, so callers have
    // to test the result.
    return dynamic_cast<TKoblingDetailStateCO *>(pocKoblingDetail->CurrentObject());
}

bool TfrmKoblingDetail::HarOpdateringsret() const
{
    return KontoKoblingNiveau::HarOpdateringsret(FKriterier->AktueltNiveau());
}

void TfrmKoblingDetail::InitKoblingDetail(TKontokoblingStateCO *Kobling, int Niveau)
{
    // Must come before the right is asked for, since HarOpdateringsret takes the level from the
    // criteria. The filter starts as active-only; for a stored link it is then set from the
    // buttons further down.
    FKriterier->InitKobling(Kobling, true, Niveau);
    pocKontoKobling->SetObject(Kobling);
    const bool ret = HarOpdateringsret();
    // Without the right the grid gets neither editing nor the empty line at the bottom, which
    // would invite input.
    grKoblDetail->SetKOVEditable(ret);
    grKoblDetail->SetKOVMaintainEmptyLine(ret);
    if (Kobling && Kobling->Stored())
        FKriterier->SetKunAktive(rbVisAktive->isChecked());
    // The casts give both elements the same type, without which the list's type could not be
    // deduced.
    for (QWidget *graa : {static_cast<QWidget *>(edOprindelse), static_cast<QWidget *>(edkontoTekst)}) {
        QPalette p = graa->palette();
        p.setColor(QPalette::Base, TfmNiveauRamme::IkkeRedigerbar);
        graa->setPalette(p);
    }
    edkoblingNavn->setEnabled(ret);
    edkoblingNavn->setReadOnly(!ret);
    // Coloured here and not in UpdateControlStates, which for this field changes only the text
    // colour. The right depends on the level, which is set once per call.
    if (!ret) {
        QPalette p = edkoblingNavn->palette();
        p.setColor(QPalette::Base, TfmNiveauRamme::IkkeRedigerbar);
        edkoblingNavn->setPalette(p);
    }
    // UpdateControlStates leaves this item alone, so it keeps the state it gets here.
    mniVisKontokort->setEnabled(SystemKlasse()->aktueltMedlem() != nullptr);
    UpdateControlStates();
}

void TfrmKoblingDetail::LaesLinier()
{
    FHentning->genlaesLinie(0);
}

void TfrmKoblingDetail::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A window can be shown several times, for instance after being hidden. Only the first time
    // may move the focus.
    if (FVist)
        return;
    FVist = true;
    // Waits for the event loop, so that the focus is placed after the window has finished showing.
    QTimer::singleShot(0, this, [this] { FokusStart(); });
}

// Picks the first place where work can be done. A stored link without lines starts in the name
// field and not in the grid, because focus in an empty grid makes GaarIGrid begin a new line.
void TfrmKoblingDetail::FokusStart()
{
    TKontokoblingStateCO *kobling = Kobling();
    if (!HarOpdateringsret())
        pbOk->setFocus();
    else if (!kobling || !kobling->Stored())
        edKonto->setFocus();
    else if (grKoblDetail->GetObjectList()->Count() > 0)
        grKoblDetail->setFocus();
    else
        edkoblingNavn->setFocus();
}

// True means that the caller may go on, not that something was saved: an unchanged stored link and
// a user without the right both give true. On false the user has to correct something first.
bool TfrmKoblingDetail::GemKobling()
{
    TKontokoblingStateCO *kobling = Kobling();
    if (!kobling)
        return false;
    // Moves what stands in the fields into the object. It has to come before the question about
    // changes, which would otherwise miss the text still in a field.
    if (!pocKontoKobling->UpdateObject()) {
        VisFejl(fmErrorPanel, pocKontoKobling->Error());
        UpdateControlStates();
        return false;
    }
    if (!HarOpdateringsret())
        return true;
    // Kept in a variable because it is needed again after SaveChanges, when the session may no
    // longer report the changes.
    const bool aendret = esKontoKobling->HasChanges();
    TKOVForretningsKlasse *fejlObjekt = nullptr;
    // Comes before the server call because saving the session is what sets the "Niv" markers of
    // changed values to "*". The server then sees which values belong to the level being saved.
    if (aendret && !esKontoKobling->SaveChanges(fejlObjekt))
        return false;
    // A new link goes on to the server even without changes, as the lines need a stored link to
    // belong to.
    if (!aendret && kobling->Stored())
        return true;
    // The leading :: picks the free function; without it the name would mean this method.
    const auto gem = [&] { ::GemKobling(kobling, *FKriterier); };
    const auto opdater = [this](const EKOVSaveException &) { UpdateControlStates(); };
    if (!KaldOgVisFejl(
            fmErrorPanel, gem, {.Ryd = true, .Fokus = edkoblingNavn, .KastUdenFejl = false, .Derefter = opdater}))
        return false;
    pocKontoKobling->PerformFieldAction(0);
    UpdateControlStates();
    return true;
}

bool TfrmKoblingDetail::GaarIGrid()
{
    fmErrorPanel->RydFejl();
    // Runs when focus reaches the grid. If the header is refused, focus returns to it, so no line
    // can be entered under a link the server does not have.
    if (!GemKobling()) {
        edkoblingNavn->setFocus();
        return false;
    }
    // Needed in spite of the success above: without the right to update, GemKobling returns true
    // for a new link without storing it.
    if (!Kobling()->Stored()) {
        edkoblingNavn->setFocus();
        return false;
    }
    if (grKoblDetail->GetObjectList()->Count() == 0 && HarOpdateringsret())
        FHentning->nyLinie();
    return true;
}

void TfrmKoblingDetail::GemKoblingOgLinie()
{
    // The header goes first because a line is saved under its link. If either step fails the
    // dialog stays open, with the input intact.
    if (!GemKobling())
        return;
    if (!grKoblDetail->UpdateCurrentRow())
        return;
    // Asked after the current row has been saved, so that a line just entered counts. The dialog
    // closes also when the user answers no.
    SletTomKobling();
    done(Q27ModalResult::mrOk);
}

void TfrmKoblingDetail::reject()
{
    // The open cell is dropped before the sessions are rolled back, so its text cannot be written
    // into a line that has just been restored.
    grKoblDetail->CancelCellEdit();
    esKoblingDetail->Rollback();
    esKontoKobling->Rollback();
    // Rolling back does not undo what the server already has. A link saved when focus entered the
    // grid exists even after cancel, and is offered for deletion here if it got no lines.
    SletTomKobling();
    done(Q27ModalResult::mrCancel);
}

void TfrmKoblingDetail::SletTomKobling()
{
    TKontokoblingStateCO *kobling = Kobling();
    if (!kobling || !kobling->Stored() || !HarOpdateringsret())
        return;
    // Only stored lines count. The empty row that the grid keeps for input does not save the link
    // from the question.
    const TKOVObjectList *linier = grKoblDetail->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        if (ErKoblingGemt(static_cast<TKOVForretningsKlasse *>(linier->Items(i))))
            return;
    }
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), kSletTomKobling, QString()));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    // Every answer but yes keeps the link.
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
        return;
    const TKoblingDetailSelectionController &k = *FKriterier;
    const auto slet = [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            SystemKlasse()->kontokoblingerFacade()->deleteKobling(kobling, quint8(k.AktueltNiveau()),
                SystemKlasse()->aktuelKontoplan(), k.KredsNummer(), k.KunAktive(), k.SystemNummer());
        });
    };
    const auto opdater = [this](const EKOVSaveException &) { UpdateControlStates(); };
    // A refused deletion appears in the panel and the link remains. The dialog closes afterwards
    // in either case, as the callers get no result.
    KaldOgVisFejl(fmErrorPanel, slet, {.Ryd = true, .KastUdenFejl = false, .Derefter = opdater});
}

bool TfrmKoblingDetail::GridHarFokus() const
{
    return grKoblDetail->HarFokus();
}

// The rule for a single cell, shared by editing, colouring and calculator. The account number is
// open only until the line is stored. A null line counts as a new one.
bool TfrmKoblingDetail::MaaRedigere(TKoblingDetailStateCO *Linie, const QString &Egenskab) const
{
    if (!HarOpdateringsret() || AltidLaast(Egenskab))
        return false;
    return !(Egenskab.compare(kKontonummer, Qt::CaseInsensitive) == 0 && ErKoblingGemt(Linie));
}

bool TfrmKoblingDetail::LinieKanAendres(TKoblingDetailStateCO *Linie) const
{
    if (!Linie || !HarOpdateringsret() || !Kobling() || !Kobling()->Stored())
        return false;
    // A line belongs to the working level if it was defined there or has no level yet. Seen from
    // K, a line defined at L fails this test and cannot be deleted, although MaaRedigere may still
    // let its cells be edited.
    const QChar niveau = Linie->koblingNiv();
    return niveau == FKriterier->NiveauBogstav() || niveau == QLatin1Char(' ') || niveau.isNull();
}

bool TfrmKoblingDetail::HarFejl() const
{
    return fmErrorPanel->HarFejl();
}

void TfrmKoblingDetail::NyLinie()
{
    // Brought up to date first, because the test below relies on the popup item's state, which may
    // date from before the latest change. SletLinie does the same.
    UpdateControlStates();
    if (!pmiNyLinie->isEnabled())
        return;
    FHentning->nyLinie();
    grKoblDetail->setFocus();
}

void TfrmKoblingDetail::SletLinie()
{
    UpdateControlStates();
    TKoblingDetailStateCO *linie = AktuelLinie();
    if (!linie || !pmiSletLinie->isEnabled())
        return;
    fmErrorPanel->RydFejl();
    // The rollback and the removals below can each give up a reference to the line. The extra one
    // keeps it alive until the method ends, and the guard returns it on every way out.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    grKoblDetail->CancelCellEdit();
    // A line the server has never seen is only discarded locally. It is marked as deleted, so that
    // the removal further down covers it as well.
    if (!ErKoblingGemt(linie)) {
        esKoblingDetail->Rollback();
        linie->DeleteObject(nullptr);
    } else {
        try {
            FLinier->sletPaaServer(linie);
        } catch (const EQ27ServerFejl &E) {
            VisFejl(fmErrorPanel, E.Fejl());
            UpdateControlStates();
        }
    }
    // A line of a level above stays, with the values that level gives it.
    if (linie->IsDeleting()) {
        // The session forgets the line before the grid does. The grid is asked first whether it
        // still holds it, as the rollback may have removed a new line already.
        esKoblingDetail->RemoveObject(linie);
        if (grKoblDetail->GetObjectList()->IndexOf(linie) >= 0)
            grKoblDetail->RemoveObject(linie);
    }
    UpdateControlStates();
    grKoblDetail->setFocus();
}

void TfrmKoblingDetail::FortrydLinie()
{
    // The order matters: the cell's text is dropped, then the line restored, and only then is the
    // row drawn again with the restored values.
    if (TKoblingDetailStateCO *linie = AktuelLinie()) {
        grKoblDetail->CancelCellEdit();
        esKoblingDetail->Rollback();
        FHentning->genvisLinie(linie);
    }
    fmErrorPanel->RydFejl();
    UpdateControlStates();
}

void TfrmKoblingDetail::FortrydKobling()
{
    esKontoKobling->Rollback();
    // The rollback changes the object and not the fields, so these are made to follow it.
    pocKontoKobling->PerformFieldAction(0);
    fmErrorPanel->RydFejl();
    UpdateControlStates();
}

void TfrmKoblingDetail::Fortryd()
{
    // Ctrl+Z undoes one part at a time: the current line when the grid has focus, otherwise the
    // header.
    if (GridHarFokus())
        FortrydLinie();
    else
        FortrydKobling();
}

void TfrmKoblingDetail::VisOvenliggende()
{
    if (GridHarFokus())
        ovKoblDetail->VisHint();
    else
        VisOvenliggendeKobling();
}

void TfrmKoblingDetail::VisOvenliggendeKobling()
{
    TKontokoblingStateCO *kobling = Kobling();
    // The focused field decides which value is shown, so focus must lie inside the header panel.
    QWidget *felt = QApplication::focusWidget();
    if (!kobling || !felt || !panKontoKobling->isAncestorOf(felt))
        return;
    const TKoblingDetailSelectionController &k = *FKriterier;
    // Declared outside the inner block, whose only purpose is to end the hourglass before the hint
    // appears.
    TKontokoblingStateCO *over = nullptr;
    {
        const TTimeglas timeglas;
        over = SystemKlasse()->kontokoblingerFacade()->hentKontoKobling(kobling, SystemKlasse()->aktuelKontoplan(),
            k.KredsNummer(), k.KunAktive(), k.OvenliggendeNiveauBogstav(), k.SystemNummer());
    }
    if (!over)
        return;
    // The object fetched is released here on every way out; the text is held separately and can
    // still be shown.
    const auto frigiv = qScopeGuard([over] { TKOVForretningsKlasse::Free(over); });
    // A date field may have its focus in an inner control. isAncestorOf does not count the widget
    // itself, hence the two tests for each date.
    QString tekst;
    if (felt == edKonto)
        tekst = over->kontonummer()->AsPresentation();
    else if (felt == edkoblingNavn)
        tekst = over->koblingNavn();
    else if (felt == edkontoTekst)
        tekst = over->kontoTekst();
    else if (odgyldigFra->isAncestorOf(felt) || felt == odgyldigFra)
        tekst = over->gyldigFra()->AsPresentation();
    else if (odgyldigTil->isAncestorOf(felt) || felt == odgyldigTil)
        tekst = over->gyldigTil()->AsPresentation();
    else if (felt == edOprindelse)
        tekst = QString(over->oprindelsesKode());
    else
        return;
    // Created on first use and kept as a member, because the hint must stay on screen after the
    // method has returned.
    if (!FHint)
        FHint = std::make_unique<TKOVHintWindow>(this);
    FHint->ShowHint(felt, -50, tekst, -55);
}

void TfrmKoblingDetail::VisKontokort()
{
    // Zero stands for no account, as with a grid without a current line, and ends the method
    // below.
    int nummer = 0;
    if (GridHarFokus()) {
        if (const TKoblingDetailStateCO *linie = AktuelLinie())
            nummer = linie->kontonummer()->AsInteger();
    } else if (const TKontokoblingStateCO *kobling = Kobling()) {
        nummer = kobling->kontonummer()->AsInteger();
    }
    if (nummer <= 0)
        return;
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    // The number is basic account * 100 + sub-account, so 12345 is split into 123 and 45.
    konto->SetkontoGrundkonto(nummer / 100);
    konto->SetkontoSpecifikation(nummer % 100);
    konto->kontonummer()->SetAsInteger(nummer);
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, nullptr, -1, -1, true);
}

void TfrmKoblingDetail::Regnemaskine()
{
    // Inside the grid the calculator works on the current cell if that may take a result;
    // elsewhere a free-standing one opens.
    if (GridHarFokus() && grKoblDetail->LommeregnerTilladt())
        grKoblDetail->VisLommeregner();
    else
        TQ27Lommeregner::ShowCalculator(false, TQ27Lommeregner::NullValue);
}

void TfrmKoblingDetail::VaelgBetalingsart()
{
    TKoblingDetailStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // Goes in as the present code and comes back as the chosen one. If the dialog is cancelled,
    // the line is left untouched.
    QString kode = linie->typeKode();
    if (!TModulDialoger::VaelgBetalingsart(this, SystemKlasse()->aktueltMedlem() != nullptr, kode))
        return;
    // Start and Stop enclose the change, so that the session records it and it can be undone.
    esKoblingDetail->Start();
    linie->SettypeKode(kode);
    esKoblingDetail->Stop();
    grKoblDetail->GaaTilKolonne(QStringLiteral("typeKode"));
    // The value was set past the cell editor, so the row has to be told that it changed. This also
    // blocks the filter buttons until the line is saved.
    grKoblDetail->SetRowModified();
}

void TfrmKoblingDetail::VaelgKontoplan()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    if (GridHarFokus()) {
        TKoblingDetailStateCO *linie = AktuelLinie();
        if (!linie)
            return;
        const TObjectColumn *kolonne = grKoblDetail->GetCurrentColumn();
        const bool overfoer = kolonne && MaaRedigere(linie, kolonne->PropertyName);
        const std::unique_ptr<TQ27KontoNr> konto(
            TModulDialoger::Kontoplan().VaelgKontonummer(grKoblDetail->GetKolonneTekst(kKontonummer), overfoer));
        // The choice is dropped if nothing was picked or if another line became current while the
        // account plan was open.
        if (!konto || AktuelLinie() != linie)
            return;
        esKoblingDetail->Start();
        {
            // The guard stops the session even if the account is refused with an exception. The
            // inner block ends it before the row is marked.
            const auto stop = qScopeGuard([this] { esKoblingDetail->Stop(); });
            linie->Setkontonummer(konto.get());
        }
        grKoblDetail->SetRowModified();
        grKoblDetail->GaaTilKolonne(kKontonummer);
        fmErrorPanel->RydFejl();
        return;
    }
    VaelgKontoTilKobling();
}

void TfrmKoblingDetail::VaelgKontoTilKobling()
{
    TKontokoblingStateCO *kobling = Kobling();
    if (!kobling)
        return;
    // While the field has focus its text may not have reached the object yet, so the search starts
    // from what is typed. Otherwise the object's number is used.
    const QString prefix
        = edKonto->hasFocus() ? edKonto->text().trimmed() : kobling->kontonummer()->AsString().trimmed();
    // For a stored link the field is disabled, and the account plan is told that no choice can be
    // transferred.
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(prefix, edKonto->isEnabled()));
    if (!konto || Kobling() != kobling)
        return;
    esKontoKobling->Start();
    {
        const auto stop = qScopeGuard([this] { esKontoKobling->Stop(); });
        // Only the value is taken over, so the chosen number can be destroyed when the method
        // ends.
        kobling->Setkontonummer(konto.get());
    }
    edKonto->setFocus();
    fmErrorPanel->RydFejl();
}

void TfrmKoblingDetail::UpdateControlStates()
{
    // Works everything out anew from link, line, focus and errors, without remembering earlier
    // states. It can therefore be called at any time and any number of times.
    TfrmQ27Dialog::UpdateControlStates();
    TKontokoblingStateCO *kobling = Kobling();
    const bool ret = HarOpdateringsret();
    const bool gemt = kobling && kobling->Stored();
    const bool fejl = HarFejl();
    const bool grid = GridHarFokus();
    TKoblingDetailStateCO *linie = AktuelLinie();

    // The palette is only touched when it changes: this runs whenever the application is idle.
    const auto farve = [](QWidget *Felt, QPalette::ColorRole Rolle, const QColor &Farve) {
        if (Felt->palette().color(Rolle) == Farve)
            return;
        QPalette p = Felt->palette();
        p.setColor(Rolle, Farve);
        Felt->setPalette(p);
    };
    // Enabling and background always change together, so a grey field is one that cannot be
    // edited.
    const auto graa = [&farve](QWidget *Felt, bool Aktiv) {
        Felt->setEnabled(Aktiv);
        farve(Felt, QPalette::Base,
            Aktiv ? QApplication::palette().color(QPalette::Base) : TfmNiveauRamme::IkkeRedigerbar);
    };
    // A value the working level set itself is green.
    const QChar arbejdsniveau = FKriterier->NiveauBogstav();
    const auto niveaufarve = [&farve, arbejdsniveau](QWidget *Felt, QChar Maerke) {
        const bool egen = arbejdsniveau != QLatin1Char('L') && Maerke == arbejdsniveau;
        farve(Felt, QPalette::Text,
            egen ? TfmNiveauRamme::SatPaaNiveauFarve : QApplication::palette().color(QPalette::Text));
    };
    if (kobling) {
        niveaufarve(edkoblingNavn, kobling->koblingNavnNiv());
        niveaufarve(odgyldigTil, kobling->gyldigTilNiv());
    }
    if (gemt) {
        graa(edKonto, false);
        graa(odgyldigFra, false);
        // Account and start date are fixed once the link is stored, but the end date stays open at
        // the level that defined the link. A link defined at L can have it changed at L, not at K.
        // An unknown letter gives a negative level and is refused before the right is asked for.
        const int egetNiveau = KontoKoblingNiveau::AfBogstav(kobling->koblingNiv());
        graa(odgyldigTil,
            egetNiveau >= 0 && KontoKoblingNiveau::HarOpdateringsret(egetNiveau)
                && kobling->koblingNiv() == FKriterier->NiveauBogstav());
    } else {
        graa(edKonto, ret);
        graa(odgyldigFra, ret);
        graa(odgyldigTil, ret);
    }

    const bool sletLinie = linie && LinieKanAendres(linie) && !fejl;
    pmiSletLinie->setEnabled(sletLinie);
    // With a current line, a new one must wait until that line and the link are stored and no
    // error is showing, so unsaved lines do not pile up.
    pmiNyLinie->setEnabled(ret && (!linie || (ErKoblingGemt(linie) && gemt && !fejl)));
    pmiVisOvenliggende->setEnabled(grid && FKriterier->NiveauBogstav() != QLatin1Char('L'));
    mniBetArt->setEnabled(grid && TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter));
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    // Undo for the line needs focus in the grid and undo for the link needs it elsewhere, so the
    // two are never enabled together.
    pmiFortryd->setEnabled(grid && linie && LinieKanAendres(linie));
    pmiFortrydKobling->setEnabled(!grid && kobling && ret);
    // The main menu copies the popup items and the toolbar copies the main menu. The popup items
    // must therefore be settled first.
    mniNyLinie->setEnabled(pmiNyLinie->isEnabled());
    mniSletLinie->setEnabled(pmiSletLinie->isEnabled());
    mniVisOverliggende->setEnabled(
        grid ? pmiVisOvenliggende->isEnabled() : FKriterier->NiveauBogstav() != QLatin1Char('L'));
    mniFortryd->setEnabled(pmiFortryd->isEnabled() || pmiFortrydKobling->isEnabled());
    tbNy->setEnabled(mniNyLinie->isEnabled());
    tbSlet->setEnabled(mniSletLinie->isEnabled());
    tbFortryd->setEnabled(mniFortryd->isEnabled());

    // Switching the filter reads the lines again, so it is blocked as long as something unsaved or
    // refused could be lost.
    const bool skift = !fejl && !esKoblingDetail->HasChanges() && !grKoblDetail->IsRowModified();
    rbVisAlle->setEnabled(skift);
    rbVisAktive->setEnabled(skift);
}

bool TfrmKoblingDetail::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // The panel is hidden until it has an error to show: a field's own refusal (an account it cannot take) shows it.
    if (!VisFejlIPanel(fmErrorPanel, Error, Control))
        return false;
    fmErrorPanel->VisPanel();
    return true;
}

bool TfrmKoblingDetail::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Other modifiers, such as the keypad's, are masked out. Escape with Shift, Alt or Ctrl goes
    // on to the base class.
    const Qt::KeyboardModifiers skift
        = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (Event->key() == Qt::Key_Escape && skift == Qt::NoModifier) {
        reject();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

bool TfrmKoblingDetail::eventFilter(QObject *Watched, QEvent *Event)
{
    // GaarIGrid can move focus itself, which could bring a second FocusIn while the first is still
    // being handled. The flag keeps the header from being saved again from within.
    if (Watched == grKoblDetail && Event->type() == QEvent::FocusIn && !FIGrid) {
        FIGrid = true;
        const auto ude = qScopeGuard([this] { FIGrid = false; });
        // Swallows the event when the grid may not be entered, as focus has already been sent back
        // to the name field.
        if (!GaarIGrid())
            return true;
        UpdateControlStates();
    } else if (Watched == grKoblDetail && Event->type() == QEvent::FocusOut) {
        // The next widget may not have focus yet at this point, so the states are worked out
        // afterwards.
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    } else if (Watched == edKonto && Event->type() == QEvent::KeyPress) {
        // F4 without modifiers opens the account plan from the field, on the same terms as the
        // menu item.
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (tast->key() == Qt::Key_F4 && tast->modifiers() == Qt::NoModifier && mniKontoplan->isEnabled()) {
            mniKontoplan->trigger();
            return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// Runs the editor modally and returns the link as it now stands, or null if it is not stored or
// has been deleted. The caller owns a reference to what is returned and must free it.
TKontokoblingStateCO *VisKoblingDetail(QWidget *Owner, TKontokoblingStateCO *Kobling, int Niveau)
{
    KontoKoblingNiveau::Kontroller(Niveau);
    TKontokoblingStateCO *kobling = Kobling;
    // A link passed in gets an extra reference, while a new one already has its own. From here on
    // both are released in the same way.
    if (kobling)
        kobling->IncRefCount();
    else
        kobling = CreateNew<TKontokoblingStateCO>();
    auto frigiv = qScopeGuard([kobling] { TKOVForretningsKlasse::Free(kobling); });
    {
        // The block destroys the editor, which lets go of the link, before the link's state is
        // read.
        const std::unique_ptr<TfrmKoblingDetail> editor(TfrmQ27Dialog::Create<TfrmKoblingDetail>(Owner));
        editor->InitKoblingDetail(kobling, Niveau);
        TQ27KontoNr::SetIgnorerValidering(false);
        editor->exec();
    }
    // The dialog's result is not consulted: a link saved on the way into the grid is returned even
    // if the user cancelled afterwards.
    if (!kobling->Stored() || kobling->IsDeleting())
        return nullptr;
    // Cancels the release, so that the reference passes to the caller.
    frigiv.dismiss();
    return kobling;
}
