/*
 * Shows the items of a search in an editable grid, where they can be changed, deleted, exported,
 * printed or transferred to the caller. Vaelg creates the dialog and Forbered binds the search and
 * posts FoersteLaesning, which makes the grid controller and the page fetcher; until then FSider
 * and FVareGrid are null. Two marks run side by side: checked picks items for printing, export,
 * deletion and change of account, while overfoer, mirrored in FOverfoerValg, picks them for
 * transfer. A changed row is stored when esVarer has committed it. Item lists built here hold one
 * reference for each entry.
 */
#include "modules/fakturering/forms/FVareListe.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/ExportController.h"
#include "modules/fakturering/controlclasses/SelectionListController.h"
#include "modules/fakturering/controlclasses/VareGridController.h"
#include "modules/fakturering/forms/FRetKonto.h"
#include "modules/fakturering/forms/SkaermMenu.h"
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

constexpr int kVareKonto799966 = 799966;
// No price criterion: the search object's null value.
constexpr double kIngenSalgsPris = -1e125;

// Gives null for null and for objects of another class, so callers test the result instead of the
// type.
TVareStateCO *SomVare(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TVareStateCO *>(Obj);
}

// The reference taken here belongs to the list. It lets the list be freed with its entries while
// the grid keeps the same items.
void TilfoejVareReference(TKOVObjectList *Liste, TKOVForretningsKlasse *Vare)
{
    Liste->Add(Vare);
    Vare->IncRefCount();
}

int SysNrForVareListe()
{
    return SystemKlasse()->aktueltMedlemSystemNummer();
}

} // namespace

// Saves one item and returns the messages the server gave, or null when there were none. GemEnGang
// gets both the save and a question to the server whether this item has been saved.
std::unique_ptr<TMultiError> GemVare(TVareStateCO *Vare)
{
    std::unique_ptr<TMultiError> beskeder;
    GemEnGang(
        [&] {
            TMultiError *meddelelser = nullptr;
            SystemKlasse()->faktureringFacade()->saveVare(SysNrForVareListe(), Vare, meddelelser);
            // The facade hands the messages over as a raw pointer, which is owned from here on. An
            // exception from saveVare leaves beskeder as it was.
            beskeder.reset(meddelelser);
        },
        [&] { return SystemKlasse()->faktureringFacade()->vareGemt(SysNrForVareListe(), Vare); });
    return beskeder;
}

TfrmVareListe::TfrmVareListe(QWidget *Owner)
    : TfrmQ27Dialog(Owner,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmVareListe"));
    setWindowTitle(QStringLiteral("Vareliste"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);
    FResultat = new TKOVObjectList();
    FOverfoerValg = std::make_unique<TSelectionListController>();
    // Collects the items for the caller. The test with IndexOf keeps an item from entering the
    // result twice, and each one added gets a reference of its own.
    FOverfoerValg->OnListAction = [this](TKOVForretningsKlasse *Obj, const QString &Besked, const QString &) {
        if (Besked == QLatin1String("execute") && Obj && FResultat->IndexOf(Obj) < 0)
            TilfoejVareReference(FResultat, Obj);
    };
    // Must come before Build, which places the tool bar and the menu bar made here.
    OpretMenuer();
    Build(this,
        Column({
                   Widget(tbVareListe),
                   Group(Q27_CONTROL(gbSoeg),
                       QString::fromUtf8("Find (Indtast dine vareoplysninger i felterne og brug Find - F5)"),
                       Row({
                           Field("V&arenr.", Q27_CONTROL(edvareNr).Bind("vareNr").Help(SoegHelpContext)),
                           Field("Fra &konto", Q27_CONTROL(edKontoFra).Bind("kontonummerFra").Help(SoegHelpContext)),
                           Field("Til konto", Q27_CONTROL(edKontoTil).Bind("kontonummerTil").Help(SoegHelpContext)),
                           Field("Vare&betegnelse",
                               Q27_CONTROL(edVarebetegnelse).Bind("vareBetegnelse").Help(SoegHelpContext)),
                           Field("&Salgspris", Q27_CONTROL(edsalgsPris).Bind("salgsPris").Help(SoegHelpContext)),
                       })),
                   Q27_CONTROL(grVareListe).MinimumSize(900, 320).Help(GridHelpContext).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                       Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
               })
            .MenuBar(mmVareListe),
        {Q27_CONTROLLER(pocSoeg).Class<TVareSoegeParamStateCO>().Session(Q27_SESSION(esSoeg)),
            Q27_CONTROLLER(pocVarer).Class<TVareStateCO>().Session(Q27_SESSION(esVarer))});
    edvareNr->SetMaxLength(60);
    edVarebetegnelse->SetMaxLength(128);
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    // Committing a row in the edit session is what sends it to the server, through the method
    // GemVare.
    esVarer->SetOnKOVPostCommit([this](QObject *) { GemVare(); });
    VisRaekkefejl(esVarer, fmErrorPanel);
    connect(btnOverfoer, &QPushButton::clicked, this, [this] {
        // Overfoer fills FResultat and checks it first. The dialog asks to close when all of it
        // was accepted.
        if (Overfoer())
            done(Q27ModalResult::mrOk);
    });
    connect(btnLuk, &QPushButton::clicked, this, &TfrmVareListe::reject);
    SetFirstControl(grVareListe);
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { LaesFoersteSide(); }); });
}

TfrmVareListe::~TfrmVareListe()
{
    FrigivListe();
    FreeAndNilObjectList(FResultat);
    // Set when Forbered had to make a search itself. A search passed in by the caller stays the
    // caller's to free.
    if (FEgenSoegning)
        TKOVForretningsKlasse::Free(FEgenSoegning);
}

void TfrmVareListe::FrigivListe()
{
    // The page fetcher was given a plain pointer to the grid controller, so it has to go first.
    FSider.reset();
    FVareGrid.reset();
}

void TfrmVareListe::OpretMenuer()
{
    mmVareListe = new QMenuBar(this);
    mmVareListe->setObjectName(QStringLiteral("mmVareListe"));
    QAction *punkt = nullptr;
    QMenu *menu = TilfoejMenu(mmVareListe, punkt, "mniMenu", QStringLiteral("&Menu"));
    QMenu *administration = menu->addMenu(QStringLiteral("Ad&ministration"));
    mniUdlaesExcel = Handling(this, "mniUdlaesExcel")
                         .Dialog()
                         .Caption(QString::fromUtf8("Udlæs data til E&xcel"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Ooblique))
                         .Menu(administration)
                         .Kald([this] { UdlaesExcel(); });
    mniVisUdskrift = Handling(this, "mniVisUdskrift")
                         .Dialog()
                         .Caption(QStringLiteral("V&is udskrift"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_U))
                         .Menu(menu)
                         .IFormen()
                         .Kald([this] { Udskriv(true); });
    mniUdskriv = Handling(this, "mniUdskriv")
                     .Dialog()
                     .Caption(QStringLiteral("&Udskriv..."))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_P))
                     .Menu(menu)
                     .IFormen()
                     .Kald([this] { Udskriv(false); });
    QMenu *rediger = TilfoejMenu(mmVareListe, punkt, "mniRediger", QString::fromUtf8("&Redigér"));
    mniNyVare = Handling(this, "mniNyVare")
                    .Caption(QStringLiteral("N&y vare"))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                    .Menu(rediger)
                    .Kald([this] { NyVare(); });
    mniSletVare = Handling(this, "mniSletVare")
                      .Caption(QStringLiteral("Slet vare"))
                      .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                      .Menu(rediger)
                      .Kald([this] { SletVare(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    mniMarkerAlle = Handling(this, "mniMarkerAlle").Caption(QStringLiteral("&Marker alle")).Menu(rediger).Kald([this] {
        MarkerAlle();
    });
    QMenu *vis = TilfoejMenu(mmVareListe, punkt, "mniVis", QStringLiteral("&Vis"));
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Dialog()
                          .Caption(QStringLiteral("Vis kontokort"))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(vis)
                          .Kald([this] { VisKontokort(); });
    Handling(this, "mniVaerktoejslinie")
        .Caption(QString::fromUtf8("&Værktøjslinie"))
        .Menu(vis)
        .Checkable(true)
        .Skift([this](bool Vis) { tbVareListe->setVisible(Vis); });
    QMenu *funktioner = TilfoejMenu(mmVareListe, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniFind = Handling(this, "mniFind")
                  .Caption(QStringLiteral("&Find"))
                  .Shortcut(QKeySequence(Qt::Key_F5))
                  .Menu(funktioner)
                  .Kald([this] { Find(); });
    mniRydSoegefelter = Handling(this, "mniRydSoegefelter")
                            .Caption(QString::fromUtf8("Ryd søge felter"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F5))
                            .Menu(funktioner)
                            .Kald([this] { RydSoegefelter(); });
    mniRetKonto
        = Handling(this, "mniRetKonto").Dialog().Caption(QStringLiteral("&Ret konto...")).Menu(funktioner).Kald([this] {
              RetKonto();
          });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .Kald([this] { VaelgKontoIGrid(); });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .Kald([this] {
                              // The grid gets the first chance to open a calculator on its cell.
                              // If it lacks focus or declines, the general one opens.
                              if (!grVareListe->hasFocus() || !grVareListe->VisLommeregner())
                                  TQ27Lommeregner::VisLommeregner();
                          });
    QMenu *opsaetning = TilfoejMenu(mmVareListe, punkt, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = TilfoejMenu(mmVareListe, punkt, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniHjaelpVareListe", QString::fromUtf8("H&jælp til VareListe")},
            .HelpContext = HelpContext});

    tbVareListe = new QToolBar(this);
    tbVareListe->setObjectName(QStringLiteral("tbVareListe"));
    // The buttons are the same actions as the menu items, so enabling or disabling one in
    // UpdateControlStates covers both places.
    for (QAction *knap : {mniNyVare, mniSletVare, mniFind, mniRydSoegefelter, mniVisUdskrift, mniUdskriv})
        tbVareListe->addAction(knap);
}

void TfrmVareListe::OpretKolonner()
{
    // The callbacks below compare column numbers with the Kol constants, so the order of these
    // rows and those constants must change together. The first two rows name no property; their
    // values come from the get and set callbacks.
    static const TQ27Kolonne kolonner[] = {
        {"Overfør", "til faktura", "", tyBoolean, 60, 1, 0, 0, taLeftJustify, true},
        {"Vælg", "", "", tyBoolean, 40, 1, 0, 0, taLeftJustify, true},
        {"Varenr.", "", "vareNr", tyString, 80, 60, 0, 0, taLeftJustify, true},
        {"Varebetegnelse", "", "navn", tyString, 220, 1000, 0, 0, taLeftJustify, true},
        {"Konto", "", "kontonummer", tyEmbedded, 70, 7, 0, 0, taLeftJustify, true},
        {"Salgspris", "", "salgsPris", tyNumeric, 90, 14, 8, 4, taRightJustify, true, true, true},
        {"Rabat %", "", "rabat", tyNumeric, 60, 5, 2, 2, taRightJustify, true},
        {"Tillæg %", "", "tillaeg", tyNumeric, 60, 5, 2, 2, taRightJustify, true},
        {"Enhed", "", "enhed", tyString, 50, 10, 0, 0, taLeftJustify, true},
        {"Købspris", "", "kostPris", tyNumeric, 90, 12, 8, 2, taRightJustify, true, true, true},
        {"Ajourført", "Af", "ajourIni", tyString, 60, 6},
        {"-", "Dato", "ajourDato", tyDate, 74},
        {"Kundens konto", "", "kundeKonto", tyString, 100, 12, 0, 0, taLeftJustify, true},
    };
    TQ27Grid *grid = grVareListe;
    TilfoejKolonner(grid, kolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocVarer);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (const TVareStateCO *vare = SomVare(Obj); vare && Col == KolOverfoer)
            Value = vare->overfoer();
        else if (vare && Col == KolVaelg)
            Value = vare->checked();
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        TVareStateCO *vare = SomVare(Obj);
        if (!vare)
            return;
        // The transfer tick goes through SaetOverfoer, which keeps FOverfoerValg in step. The
        // other tick has no list beside it and is read from the rows when needed.
        if (Col == KolOverfoer)
            SaetOverfoer(vare, Value.toBool());
        else if (Col == KolVaelg)
            vare->Setchecked(Value.toBool());
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = KanRedigere(Obj, Egenskab);
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // Later rules override earlier ones. A default item ends up in the read-only colour in
            // all its columns, even in the tick columns that KanRedigere leaves open.
            if (!KanRedigere(Obj, Egenskab))
                Baggrund = kIkkeRedigerbar;
            else if (Egenskab == QLatin1String("kontonummer"))
                Baggrund = kOpslag;
            if (Obj && Obj == pocVarer->CurrentObject() && fmErrorPanel->HarFejl())
                Tekst = kFejlFarve;
            if (const TVareStateCO *vare = SomVare(Obj); vare && vare->defaultVare())
                Baggrund = kIkkeRedigerbar;
        });
}

// The two tick columns have no property: the grid names them by their number.
bool TfrmVareListe::KanRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    // Without this access the tick columns are closed too.
    if (!HarOpdateringsAdgang(QLatin1Char('E'), false))
        return false;
    // Decided before the test for a default item, so such an item can still be ticked although its
    // data cannot be changed.
    if (Egenskab == QString::number(KolOverfoer) || Egenskab == QString::number(KolVaelg))
        return true;
    const TVareStateCO *vare = SomVare(Obj);
    if (vare && vare->defaultVare())
        return false;
    return Egenskab != QLatin1String("ajourIni") && Egenskab != QLatin1String("ajourDato");
}

bool TfrmVareListe::Vaelg(
    QWidget *Owner, TVareSoegeParamStateCO *SoegeParam, bool TilladOverfoer, TKOVObjectList *&Valgte)
{
    Valgte = nullptr;
    const std::unique_ptr<TfrmVareListe> dialog(TfrmQ27Dialog::Create<TfrmVareListe>(Owner));
    dialog->Forbered(SoegeParam, TilladOverfoer);
    // Valgte stays null when the dialog was cancelled or nothing was transferred.
    if (dialog->exec() == Q27ModalResult::mrCancel || dialog->FResultat->Count() == 0)
        return false;
    // The dialog and its FResultat go when this function returns. The caller therefore gets a new
    // list with references of its own, and must free it.
    Valgte = new TKOVObjectList();
    for (int i = 0; i < dialog->FResultat->Count(); ++i)
        TilfoejVareReference(Valgte, dialog->FResultat->Objects(i));
    return true;
}

void TfrmVareListe::Forbered(TVareSoegeParamStateCO *SoegeParam, bool TilladOverfoer)
{
    FTilladOverfoer = TilladOverfoer;
    // Without a search from the caller one is made for the current member system and kept in
    // FEgenSoegning until the destructor.
    if (!SoegeParam) {
        FEgenSoegning = CreateNew<TVareSoegeParamStateCO>();
        FEgenSoegning->SetsysNr(SysNrForVareListe());
        SoegeParam = FEgenSoegning;
    }
    SetVareSoegeParam(SoegeParam);
    // The search is whole before the call below: its wait runs the event loop, and the first read with it, which
    // takes its copy of the search; a search set up after it showed as changed since the last Find.
    esSoeg->Start();
    // The price criterion is cleared in the caller's search object as well, so the first reading
    // does not filter on a price left over from earlier use.
    VareSoegeParam()->SetsalgsPris(kIngenSalgsPris);
    esSoeg->Stop();
    esSoeg->Commit();
    pocSoeg->RefreshObject();
    // The dialog shows before the first page is read.
    QTimer::singleShot(0, this, [this] { FoersteLaesning(); });
    // If this question fails, the error is shown, FPelvarSalg keeps its value and the dialog goes
    // on opening.
    if (const auto pelvar = KaldOgVisFejl(fmErrorPanel, [] {
            return MedGenforsoeg(
                [] { return SystemKlasse()->faktureringFacade()->isPelvarSalgEnabled(SysNrForVareListe()); });
        }))
        FPelvarSalg = *pelvar;
    UpdateControlStates();
}

TVareSoegeParamStateCO *TfrmVareListe::VareSoegeParam() const
{
    return dynamic_cast<TVareSoegeParamStateCO *>(pocSoeg->CurrentObject());
}

void TfrmVareListe::SetVareSoegeParam(TVareSoegeParamStateCO *Value)
{
    pocSoeg->SetObject(Value);
}

TVareStateCO *TfrmVareListe::AktuelVare() const
{
    return SomVare(pocVarer->CurrentObject());
}

void TfrmVareListe::FoersteLaesning()
{
    // The search field being edited is brought into the search object before that object is handed
    // on.
    OpdaterAktivtFelt(pocSoeg);
    FrigivListe();
    FVareGrid = std::make_unique<TVareGridController>(grVareListe, VareSoegeParam(), fmErrorPanel);
    // Rows arrive from the server unticked, also those of pages read later.
    FVareGrid->SetOnPostLaesFraServer([](TKOVObjectList *Liste) {
        for (int i = 0; i < Liste->Count(); ++i)
            if (TVareStateCO *vare = SomVare(Liste->Objects(i)))
                vare->Setchecked(false);
    });
    FSider = std::make_unique<TThreadFetchGridController>(
        QStringLiteral("Vareliste"), grVareListe, FVareGrid.get(), true, true);
    // A delivered page can change which item is current, and the state of the menu items depends
    // on that.
    FSider->SetOnLeveret([this](int) { UpdateControlStates(); });
    LaesFoersteSide();
    grVareListe->GotoCell(GridKolonne(KolOverfoer), grVareListe->Row());
}

// The Kol constants count from the first data column, while the grid counts its fixed columns too.
// With one fixed column, constant 2 is grid column 3.
int TfrmVareListe::GridKolonne(int Kolonne) const
{
    return grVareListe->FixedCols() + Kolonne;
}

void TfrmVareListe::LaesFoersteSide()
{
    // Marks the search being read, which SoegningAendret later compares the search fields with.
    // Without it a new Find would still be measured against the previous search.
    FVareGrid->TagSoegning();
    FSider->genlaesLinie(TIntegerGKItem(-1));
}

void TfrmVareListe::Find()
{
    // F5 can arrive before FoersteLaesning has run, when there is no fetcher yet.
    if (!FSider)
        return;
    fmErrorPanel->RydFejl();
    // The list is emptied before it is read again: the row typed is stored first.
    if (!FSider->GemAendretRaekke())
        return;
    grVareListe->ClearList();
    OpdaterAktivtFelt(pocSoeg);
    TVareSoegeParamStateCO *soeg = VareSoegeParam();
    // The search object also carries the position of the paging, so direction and offset are reset
    // to read from the start.
    soeg->Setfremad(true);
    soeg->Setoffset(QString());
    LaesFoersteSide();
    esSoeg->Commit();
    grVareListe->setFocus();
    grVareListe->GotoCell(GridKolonne(KolVaelg), grVareListe->Row());
}

// Resets the criteria without reading anything: the grid keeps its rows until the next Find. Until
// then, export and printing may be stopped by SoegningAendret because fields and rows no longer
// belong together.
void TfrmVareListe::RydSoegefelter()
{
    fmErrorPanel->RydFejl();
    TVareSoegeParamStateCO *soeg = VareSoegeParam();
    soeg->SaetStandard();
    esSoeg->Start();
    // Set after SaetStandard, so that the reset search still names the current member system.
    soeg->SetsysNr(SysNrForVareListe());
    esSoeg->Stop();
    esSoeg->Commit();
    pocSoeg->RefreshObject();
    edVarebetegnelse->setFocus();
}

// Tells whether the search fields differ from the search the rows were read with, and shows a
// warning if so. Export and printing stop on true, because they may read the whole search again
// and would then cover other items than those on screen. Before the first reading the answer is
// false.
bool TfrmVareListe::SoegningAendret()
{
    OpdaterAktivtFelt(pocSoeg);
    if (!FVareGrid || !FVareGrid->SoegningAendret(VareSoegeParam()))
        return false;
    VisFejl(fmErrorPanel, AdvarselSoegningAendret, {.Ryd = false, .Som = TfmErrorPanel::tyAdvarsel});
    return true;
}

TKOVObjectList *TfrmVareListe::OverfoerListe() const
{
    return FOverfoerValg->List();
}

// Item flag and transfer list must change together: the grid shows the flag, but Overfoer works
// from the list.
void TfrmVareListe::SaetOverfoer(TVareStateCO *Vare, bool Overfoer)
{
    Vare->Setoverfoer(Overfoer);
    FOverfoerValg->SetSelected(Vare, Overfoer);
}

// Picks the items for a command in up to three steps. Ticked rows win; if there are none and
// AlleHvisIngen is set, all items of the search are read; if the list is still empty, the current
// row is used. With 3 rows ticked the result is those 3, and with none ticked SletVare gets the
// current row while printing gets the whole search. The caller owns the list. Null means that the
// edited row could not be stored, which can happen only with AlleHvisIngen.
TKOVObjectList *TfrmVareListe::ValgteVarer(bool AlleHvisIngen)
{
    // Every item found is read again, and the printouts show what is stored: none while the row is refused.
    if (AlleHvisIngen && FSider && !FSider->GemAendretRaekke())
        return nullptr;
    auto *valgte = new TKOVObjectList();
    const TKOVObjectList *raekker = grVareListe->GetObjectList();
    for (int i = 0; raekker && i < raekker->Count(); ++i)
        if (TVareStateCO *vare = SomVare(raekker->Objects(i)); vare && vare->checked())
            TilfoejVareReference(valgte, vare);
    if (valgte->Count() == 0 && AlleHvisIngen) {
        OpdaterAktivtFelt(pocSoeg);
        // Every item of the search: read through a copy, so that the edits' object keeps its page.
        auto *alle = CreateNew<TVareSoegeParamStateCO>();
        const auto frigiv = qScopeGuard([alle] { TKOVForretningsKlasse::Free(alle); });
        alle->Assign(VareSoegeParam());
        alle->SetkontonummerFra(VareSoegeParam()->kontonummerFra());
        alle->SetkontonummerTil(VareSoegeParam()->kontonummerTil());
        alle->SetsysNr(SysNrForVareListe());
        alle->Setfremad(true);
        alle->Setoffset(QString());
        // The largest 32-bit integer as the count, so that one call returns the whole search
        // instead of a page.
        alle->Setantal(2147483647);
        TKOVObjectList *fundne = MedGenforsoeg([&] { return SystemKlasse()->faktureringFacade()->listVarer(alle); });
        if (fundne) {
            // These objects come from a new reading and are not the grid's own rows. Changes made
            // to them do not show in the grid until it is read again.
            for (int i = 0; i < fundne->Count(); ++i)
                TilfoejVareReference(valgte, fundne->Objects(i));
            FreeAndNilObjectList(fundne);
        }
    }
    // Also reached with AlleHvisIngen when the search found nothing.
    if (valgte->Count() == 0)
        if (TVareStateCO *aktuel = AktuelVare())
            TilfoejVareReference(valgte, aktuel);
    return valgte;
}

// Builds FResultat from the ticked items and the current row, and accepts it as a whole or not at
// all. On false the dialog stays open with the reason in the panel or on the row.
bool TfrmVareListe::Overfoer()
{
    if (!grVareListe->UpdateCurrentRow())
        return false;
    const TTimeglas timeglas;
    // An earlier attempt may have left items behind, for instance when done kept the dialog open.
    FResultat->ClearItems();
    // The ticked rows stay in the transfer list until a transfer goes through: a refused one is taken
    // again, ticks and all.
    FOverfoerValg->Execute(QStringLiteral("getvalgte"));
    // The current row goes along whether it is ticked or not: with A and B ticked and the cursor
    // on C, all three are transferred. If it is ticked already, it is not added again.
    if (TVareStateCO *aktuel = AktuelVare(); aktuel && FResultat->IndexOf(aktuel) < 0)
        TilfoejVareReference(FResultat, aktuel);
    // Sorted by item number, so the caller's order does not depend on the order of ticking.
    FResultat->AddSortProperty(QStringLiteral("vareNr"), false);
    FResultat->Sort();
    fmErrorPanel->RydFejl();
    for (int i = 0; i < FResultat->Count(); ++i) {
        if (!KontrollerOverfoersel(static_cast<TVareStateCO *>(FResultat->Objects(i)))) {
            // One refused item empties the result, including the items that had passed before it.
            FResultat->ClearItems();
            return false;
        }
    }
    FOverfoerValg->Clear();
    return true;
}

// Decides whether the account of one item may be used for a transfer, and shows the reason when it
// may not. One account number is refused outright; others are looked up in the chart of accounts
// on the server.
bool TfrmVareListe::KontrollerOverfoersel(TVareStateCO *Vare)
{
    const int nummer = Vare->kontonummer()->AsInteger();
    if (nummer == kVareKonto799966) {
        VisFejl(fmErrorPanel, FejlKonto799966);
        return false;
    }
    TSystemKlasse *system = SystemKlasse();
    const auto konto = KaldOgVisFejl(fmErrorPanel, [&] {
        return MedGenforsoeg([&] {
            return system->kontoplanFacade()->hentKontoGennemlaest(QLatin1Char('E'), nummer, system->aktuelKontoplan(),
                system->aktuelKredsnr(), system->aktueltMedlemSystemNummer());
        });
    });
    // Two different failures: an empty result means that the call failed and its error is already
    // shown, while a null account inside it means that the number is unknown.
    if (!konto)
        return false;
    if (!*konto) {
        VisFejl(fmErrorPanel, FejlKontoUkendt);
        return false;
    }
    // The code is read before the account is released, since the object must not be used
    // afterwards.
    const QChar aabning = (*konto)->aabningskodeEksternOmsaetning();
    TKOVForretningsKlasse::Free(*konto);
    // Just one code, the letter Å, lets the item through.
    if (aabning != QChar(u'\u00C5')) {
        // The number is shown with its last two digits apart and zero-filled: 123405 gives 1234
        // and 5, shown as "1234 05".
        VisFejl(fmErrorPanel, FejlIkkeAabenForOmsaetning,
            {QStringLiteral("%1 %2").arg(nummer / 100).arg(nummer % 100, 2, 10, QLatin1Char('0'))});
        return false;
    }
    return true;
}

void TfrmVareListe::GemVare()
{
    TVareStateCO *vare = AktuelVare();
    if (!vare)
        return;
    fmErrorPanel->RydFejl();
    const TTimeglas timeglas;
    // Shared, because the delayed call below needs the messages after this method has returned.
    std::shared_ptr<TMultiError> beskeder;
    // On a refused save the row is redrawn, so that the cell colours show its error text colour
    // while the panel has an error.
    if (!KaldOgVisFejl(fmErrorPanel, [&] { beskeder = ::GemVare(vare); }, {.Ryd = true, .Obj = vare})) {
        grVareListe->RedrawCurrentRow();
        return;
    }
    if (beskeder && beskeder->Count() > 0)
        QTimer::singleShot(0, this, [this, beskeder] { VisFejl(fmErrorPanel, beskeder.get()); });
    grVareListe->RedrawCurrentRow();
    UpdateControlStates();
}

void TfrmVareListe::NyVare()
{
    fmErrorPanel->RydFejl();
    // Brings the menu item up to date first, since its enabled state serves as the permission test
    // on the next line.
    UpdateControlStates();
    if (!mniNyVare->isEnabled() || !grVareListe->KOVEditable())
        return;
    TVareStateCO *aktuel = AktuelVare();
    // An untouched new row is already waiting to be filled in, so no second one is added.
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel) && !grVareListe->IsRowModified())
        return;
    auto *vare = CreateNew<TVareStateCO>();
    const TKOVObjectList *raekker = grVareListe->GetObjectList();
    // The new row goes right after the current one, or last when there is none. With the current
    // item at index 4 the new index is 5, which is grid row 6 if there is one fixed row.
    const int indeks = aktuel ? raekker->IndexOf(aktuel) + 1 : raekker->Count();
    grVareListe->InsertObject(vare, indeks, true, true);
    // The grid holds the item now, so the reference from CreateNew is released.
    TKOVForretningsKlasse::Free(vare);
    grVareListe->GotoCell(GridKolonne(KolVareNr), indeks + grVareListe->FixedRows());
    grVareListe->setFocus();
}

void TfrmVareListe::SletVare()
{
    fmErrorPanel->RydFejl();
    // Called with false, so that no ticks means the current row and not the whole search.
    TKOVObjectList *valgte = ValgteVarer(false);
    const auto frigiv = qScopeGuard([&valgte] { FreeAndNilObjectList(valgte); });
    if (valgte->Count() == 0)
        return;
    if (!TUtil::Bekraeft(SpoergSlet, {QString::number(valgte->Count()), QStringLiteral("varer")}))
        return;
    const TTimeglas timeglas;
    // Runs backwards because Delete moves the later entries down. Default items are taken out and
    // stay in the grid. New items are unknown to the server, so they are removed here from the
    // session and the grid without a call.
    for (int i = valgte->Count() - 1; i >= 0; --i) {
        auto *vare = static_cast<TVareStateCO *>(valgte->Objects(i));
        if (vare->defaultVare() || TKOVCorbaObject::IsNewID(vare)) {
            if (!vare->defaultVare()) {
                esVarer->RemoveObject(vare);
                grVareListe->RemoveObject(vare);
            }
            valgte->Delete(i);
            // Releases the reference that the list held for the entry just taken out.
            TKOVForretningsKlasse::Free(vare);
        }
    }
    // The remaining items go to the server in one call. The rows leave the grid after it has
    // succeeded; on an error they stay.
    if (valgte->Count() > 0
        && KaldOgVisFejl(fmErrorPanel, [&] { SystemKlasse()->faktureringFacade()->deleteVare(valgte); }, {.Ryd = true}))
        for (int i = 0; i < valgte->Count(); ++i) {
            // Also takes the item out of FOverfoerValg, where a later transfer would otherwise
            // still find it.
            SaetOverfoer(static_cast<TVareStateCO *>(valgte->Objects(i)), false);
            grVareListe->RemoveObject(valgte->Objects(i));
        }
    grVareListe->setFocus();
    UpdateControlStates();
}

void TfrmVareListe::Fortryd()
{
    fmErrorPanel->RydFejl();
    TVareStateCO *vare = AktuelVare();
    if (!vare)
        return;
    // The open cell is dropped first, so that its half-typed text does not end up in the item
    // again.
    grVareListe->CancelCellEdit();
    // A new item has no stored state to return to, so the whole row is removed. A stored item goes
    // back to the session's last committed values.
    if (TKOVCorbaObject::IsNewID(vare)) {
        esVarer->RemoveObject(vare);
        grVareListe->RemoveObject(vare);
    } else {
        esVarer->Rollback();
        grVareListe->RedrawCurrentRow();
    }
    // Without this the row would still count as changed and be stored when it is left.
    grVareListe->ClearRowModified();
    fmErrorPanel->RydFejl();
    UpdateControlStates();
}

// Ticks the rows the grid holds now; rows delivered later come unticked. A printout after this
// covers the ticked rows, whereas one with no ticks at all covers the whole search.
void TfrmVareListe::MarkerAlle()
{
    const TKOVObjectList *raekker = grVareListe->GetObjectList();
    for (int i = 0; raekker && i < raekker->Count(); ++i)
        if (TVareStateCO *vare = SomVare(raekker->Objects(i)))
            vare->Setchecked(true);
    grVareListe->RedrawList();
}

void TfrmVareListe::RetKonto()
{
    fmErrorPanel->RydFejl();
    TKOVObjectList *valgte = nullptr;
    // Stops both when the call failed and when the edited row could not be stored, which
    // ValgteVarer reports as null.
    if (!KaldOgVisFejl(fmErrorPanel, [&] { valgte = ValgteVarer(true); }) || !valgte)
        return;
    const auto frigiv = qScopeGuard([&valgte] { FreeAndNilObjectList(valgte); });
    // Default items and items not yet stored are left out of the change. The loop runs backwards
    // because entries are deleted on the way.
    for (int i = valgte->Count() - 1; i >= 0; --i) {
        auto *vare = static_cast<TVareStateCO *>(valgte->Objects(i));
        if (vare->defaultVare() || TKOVCorbaObject::IsNewID(vare)) {
            valgte->Delete(i);
            TKOVForretningsKlasse::Free(vare);
        }
    }
    if (TfrmRetKonto::RetKonto(this, valgte))
        Find();
}

void TfrmVareListe::VaelgKontoIGrid()
{
    fmErrorPanel->RydFejl();
    TVareStateCO *vare = AktuelVare();
    if (!vare || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    TQ27KontoNr *valgt = nullptr;
    {
        const TTimeglas timeglas;
        // Returns null when no account was chosen; otherwise the number is owned here and released
        // by the unique_ptr below.
        valgt = TModulDialoger::Kontoplan().VaelgKontonummer(
            vare->kontonummer()->AsString(), HarOpdateringsAdgang(QLatin1Char('E'), false));
    }
    if (!valgt)
        return;
    const std::unique_ptr<TQ27KontoNr> konto(valgt);
    // Start and Stop enclose the change so that the session records it and Fortryd can roll it
    // back.
    esVarer->Start();
    vare->Setkontonummer(konto.get());
    esVarer->Stop();
    // The change did not come through a cell editor, so the grid has to be told, or the row would
    // not be stored when it is left.
    grVareListe->SetRowModified();
    grVareListe->GotoCell(GridKolonne(KolKonto), grVareListe->Row());
    grVareListe->RedrawCurrentRow();
}

// Opens the account card for the current item's account, with a period suggested from the date the
// item was last updated. Without a current item it opens with an empty account and no period.
void TfrmVareListe::VisKontokort()
{
    TVareStateCO *vare = AktuelVare();
    TPeriodeStateCO *periode = nullptr;
    auto *konto = CreateNew<TKontoStateCO>();
    // The period is captured by reference because it is fetched later, and the guard must release
    // the value it has by then.
    const auto frigiv = qScopeGuard([&periode, konto] {
        TKOVForretningsKlasse::Free(periode);
        TKOVForretningsKlasse::Free(konto);
    });
    if (vare) {
        const auto foreslaaet = KaldOgVisFejl(fmErrorPanel, [&] {
            return MedGenforsoeg([&] {
                return SystemKlasse()->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(
                    vare->ajourDato(), SysNrForVareListe());
            });
        });
        // The error is already shown, and the card is not opened without the period.
        if (!foreslaaet)
            return;
        periode = *foreslaaet;
        TSkaermMenu::SaetKontokortKonto(konto, vare->kontoGrund(), vare->kontoSpec());
    }
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, periode, -1, -1, true);
}

void TfrmVareListe::UdlaesExcel()
{
    fmErrorPanel->RydFejl();
    if (SoegningAendret())
        return;
    // The rows are stored before the file is asked for.
    if (FSider && !FSider->GemAendretRaekke())
        return;
    const QString fil
        = TExportController::VaelgCsvFil(QStringLiteral("."), QStringLiteral("vareliste"), this).trimmed();
    if (fil.isEmpty())
        return;
    const TTimeglas timeglas;
    TKOVObjectList *varer = nullptr;
    // Frees the list and returns focus to the grid on each way out from here, errors included.
    const auto frigiv = qScopeGuard([this, &varer] {
        FreeAndNilObjectList(varer);
        grVareListe->setFocus();
    });
    KaldOgVisFejl(fmErrorPanel, [&] {
        varer = ValgteVarer(true);
        // Null means that the edited row could not be stored, so no file is written.
        if (varer)
            TExportController::EksporterListe(varer, fil);
    });
}

// Prints the item list or shows it as a preview. A job sent to print is confirmed in the panel,
// while a preview gives no message. A refusal is shown if it came with a code above 0, and
// exceptions are shown as print errors.
void TfrmVareListe::Udskriv(bool Preview)
{
    fmErrorPanel->RydFejl();
    if (SoegningAendret())
        return;
    const TTimeglas timeglas;
    TKOVObjectList *varer = nullptr;
    const auto frigiv = qScopeGuard([this, &varer] {
        FreeAndNilObjectList(varer);
        grVareListe->setFocus();
    });
    int fejlKode = 0;
    try {
        varer = ValgteVarer(true);
        if (!varer)
            return;
        const bool udskrevet = TFakturaUdskriftController::UdskrivVareliste(varer, fejlKode, Preview, true);
        if (udskrevet && !Preview)
            VisUdskriftInformation(fmErrorPanel, UdskriftSendt);
        else if (!udskrevet && fejlKode > 0)
            VisFejl(fmErrorPanel, fejlKode);
    } catch (const Exception &e) {
        VisUdskriftFejl(fmErrorPanel, e.Message());
    }
}

void TfrmVareListe::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool skrive = HarOpdateringsAdgang(QLatin1Char('E'), false);
    const TVareStateCO *vare = AktuelVare();
    // New items need write access and are closed while FPelvarSalg is set. NyVare relies on this
    // state as its own test.
    mniNyVare->setEnabled(skrive && !FPelvarSalg);
    mniRetKonto->setEnabled(skrive);
    mniUdlaesExcel->setEnabled(skrive);
    // Needs both write access and the permission the caller gave Vaelg.
    btnOverfoer->setEnabled(skrive && FTilladOverfoer);
    mniSletVare->setEnabled(skrive && vare && !vare->defaultVare());
    grVareListe->SetKOVEditable(skrive);
}

bool TfrmVareListe::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmVareListe::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Alt+Ø and Alt+Æ move to the tick columns, Overfør and Vælg, on the current row.
    if (Event->modifiers() == Qt::AltModifier && (Event->key() == Qt::Key_Ooblique || Event->key() == Qt::Key_AE)) {
        grVareListe->setFocus();
        grVareListe->GotoCell(
            GridKolonne(Event->key() == Qt::Key_Ooblique ? KolOverfoer : KolVaelg), grVareListe->Row());
        return true;
    }
    if (Event->key() == Qt::Key_F4 && grVareListe->hasFocus()) {
        int kolonne = -1;
        // F4 opens the chart of accounts when the cursor is in the account column. In other
        // columns the key goes on to the base class.
        if (grVareListe->FindColumnByProperty(QStringLiteral("kontonummer"), false, kolonne)
            && grVareListe->Col() == kolonne) {
            VaelgKontoIGrid();
            return true;
        }
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmVareListe::done(int Result)
{
    // Closing with another result than cancel needs a stored row, an empty error panel and no
    // uncommitted changes; otherwise the dialog stays open. A cancel passes without these tests.
    if (Result != Q27ModalResult::mrCancel
        && (!grVareListe->UpdateCurrentRow() || fmErrorPanel->HarFejl() || esVarer->HasChanges()))
        return;
    TfrmQ27Dialog::done(Result);
}

void TfrmVareListe::reject()
{
    // Luk also tries to store the edited row, and a refused row keeps the dialog open until it is
    // corrected or undone with Fortryd.
    if (!grVareListe->UpdateCurrentRow())
        return;
    TfrmQ27Dialog::reject();
}
