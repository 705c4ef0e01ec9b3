/*
 * Runs a modal dialog with two linked grids: loan rules above, and below them the account lines of
 * the current loan, split into three kinds. The chosen level (land, kreds or ejendom) decides
 * which rows are read, which columns show and what may be changed. A change of current loan posts
 * a request that reads all three account lists at once; choosing a kind then just shows another of
 * them. Leaving a row commits its edit session, and the session's post-commit event sends the row
 * to the server. The level and kind buttons are disabled while an edit is pending.
 */
#include "modules/dataoverforsel/forms/leverance/FDataoverforselRealkredit.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShowEvent>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/LaanRegelGruppeStateCO.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanTilKontoStateCO.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselKonteringsregel.h"
#include "modules/dataoverforsel/forms/regler/ReglDialoger.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"

using namespace Q27Layout;
using dataoverforsel::LaanOplysningType;
using dataoverforsel::NiveauKode;

namespace {

// These property names tie the column tables, the colour lists and the edit rules together. They
// must stand above the lists that use them, since constants in one source file are initialised
// from the top down.
const QString kRKKonto = QStringLiteral("kontonummer");
const QString kRKModKonto = QStringLiteral("modKontonummer");
const QString kRKAktiv = QStringLiteral("aktivKode");
const QString kRKIsin = QStringLiteral("isinKode");
const QString kRKPrivPct = QStringLiteral("privPct");

// The third field is the property name that the lists below are matched against. The match is
// case-sensitive, so "Laanenr" and "isinKode" must be spelled alike in both places, or a column is
// neither hidden nor coloured.
const TQ27Kolonne kRKLaanKolonner[] = {
    {"Virksomhed", "", "virksomhedsnavn", tyString, 90, 40},
    {"Lånnr", "", "Laanenr", tyString, 70, 30},
    {"ISIN-kode", "", "isinKode", tyString, 70, 12, 0, 0, taLeftJustify, true},
    {"Forrentning", "", "laanRenteId", tyString, 110, 40, 0, 0, taLeftJustify, true},
    {"Valuta", "", "laanValutaId", tyString, 45, 40, 0, 0, taLeftJustify, true},
    {"Princip", "", "laanPrincipId", tyString, 85, 40, 0, 0, taLeftJustify, true},
    {"Virksomhed eller privat", "", "laanVirkPrivId", tyString, 85, 40, 0, 0, taLeftJustify, true},
    {"Fælles, ejer eller ægtefælle", "", "laanEjerId", tyString, 85, 40, 0, 0, taLeftJustify, true},
    {"Privat %", "", "privPct", tyDouble, 40, 6, 3, 2, taRightJustify, true},
    {"Bemærkning", "", "Bemaerk", tyString, 70, 40},
    {"Låntype", "", "Laantype", tyString, 110, 40},
    {"Amortisation", "", "amortisation", tyString, 110, 40},
    {"Statstype", "", "Statstype", tyString, 55, 40},
    {"Ajourført", "Af", "ajourInit", tyString, 40, 10},
    {"-", "Dato", "ajourforingsdato", tyDate, 50, 10},
};

// The full set is 17 columns. SaetKontoKolonner hides some of them by level and kind, so a column
// added here shows everywhere unless it is also put in one of the lists it uses.
const TQ27Kolonne kRKKontoKolonner[] = {
    {"R", "", "kodeSkatDrift", tyString, 25, 1, 0, 0, taCenter, true},
    {"Opl.nr", "", "oplysningsnr", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"Oplysning", "", "oplysningsTekst", tyString, 200, 60, 0, 0, taLeftJustify, true},
    {"V/P", "", "virkPrivMark", tyString, 50, 4, 0, 0, taLeftJustify, true},
    {"Konto", "Nr.", "kontonummer", tyEmbedded, 60, 7, 0, 0, taLeftJustify, true},
    {"-", "Tekst", "kontoTekst", tyString, 140, 40},
    {"-", "V", "kontoVkode", tyString, 20, 1, 0, 0, taCenter},
    {"-", "P", "kontoPkode", tyString, 20, 1, 0, 0, taCenter},
    {"Modkonto", "Nr.", "modKontonummer", tyEmbedded, 60, 7, 0, 0, taLeftJustify, true},
    {"-", "Tekst", "modKontoTekst", tyString, 140, 40},
    {"-", "V", "modKontoVkode", tyString, 20, 1, 0, 0, taCenter},
    {"-", "P", "modKontoPkode", tyString, 20, 1, 0, 0, taCenter},
    {"Aktiv", "", "aktivKode", tyBoolean, 40, 1, 0, 0, taCenter, true},
    {"Vis", "", "visKode", tyBoolean, 35, 1, 0, 0, taCenter, true},
    {"Slet", "", "sletKode", tyBoolean, 35, 1, 0, 0, taCenter, true},
    {"Ajourført", "Af", "ajourInit", tyString, 75, 10},
    {"-", "Dato", "ajourforingsdato", tyDate, 70, 10},
};

// Shown only at the property level: the bank, the loan's own numbers and texts, and who changed it.
const QStringList kRKLaanEjendomsKolonner
    = {QStringLiteral("virksomhedsnavn"), QStringLiteral("Laanenr"), kRKIsin, kRKPrivPct, QStringLiteral("Bemaerk"),
        QStringLiteral("Statstype"), QStringLiteral("ajourInit"), QStringLiteral("ajourforingsdato")};
// Together with the next list this covers the 15 loan columns once each, 7 here and 8 there. A new
// column in neither list keeps the grid's own background.
const QStringList kRKLaanLyseblaa = {kRKIsin, QStringLiteral("laanRenteId"), QStringLiteral("laanValutaId"),
    QStringLiteral("laanPrincipId"), QStringLiteral("laanVirkPrivId"), QStringLiteral("laanEjerId"), kRKPrivPct};
const QStringList kRKLaanLysegraa = {QStringLiteral("virksomhedsnavn"), QStringLiteral("Laanenr"),
    QStringLiteral("Laantype"), QStringLiteral("amortisation"), QStringLiteral("Statstype"), QStringLiteral("Bemaerk"),
    QStringLiteral("ajourInit"), QStringLiteral("ajourforingsdato")};

// The contra account's four columns are hidden as one block, so its number never shows without its
// text and marks.
const QStringList kRKModkontoKolonner
    = {kRKModKonto, QStringLiteral("modKontoTekst"), QStringLiteral("modKontoVkode"), QStringLiteral("modKontoPkode")};
// Shown in national mode only: the line's number and the national marks.
const QStringList kRKKontoLandsKolonner
    = {QStringLiteral("oplysningsnr"), QStringLiteral("visKode"), QStringLiteral("sletKode")};
// Fixed when the line is made.
const QStringList kRKNyLinieKolonner
    = {QStringLiteral("virkPrivMark"), QStringLiteral("oplysningsnr"), QStringLiteral("oplysningsTekst")};
// Texts and marks that follow from a chosen account, and the change stamp. They get the background
// of a cell that can't be edited.
const QStringList kRKKontoLysegraa = {QStringLiteral("kontoTekst"), QStringLiteral("kontoVkode"),
    QStringLiteral("kontoPkode"), QStringLiteral("modKontoTekst"), QStringLiteral("modKontoVkode"),
    QStringLiteral("modKontoPkode"), QStringLiteral("ajourInit"), QStringLiteral("ajourforingsdato")};

TDataoverforselFacadeCO *RealkreditFacade()
{
    return SystemKlasse()->DataoverforselFacade();
}

// The level a choice of a line was made at, by the column that shows it.
NiveauKode RKLinieNiveau(const TLaanTilKontoStateCO *Linie, const QString &Egenskab, bool &Har)
{
    // Har tells whether the column has a level of its own. The caller must test it, because a
    // column without one still gets LANDSNIVEAU back as a filler value. The three properties here
    // must match those that NyLinieVaerdi stamps.
    Har = true;
    if (Egenskab == kRKKonto)
        return Linie->kontoNiveauKode();
    if (Egenskab == kRKModKonto)
        return Linie->modKontoNiveauKode();
    if (Egenskab == kRKAktiv)
        return Linie->aktivNiveauKode();
    Har = false;
    return NiveauKode::LANDSNIVEAU;
}

// Hides the columns of the properties and shows every other, the first column too.
void RKSkjulKolonner(TQ27Grid *Grid, const QStringList &Skjulte)
{
    // Shown and hidden columns are kept in separate lists, hence two passes. A column hidden by
    // the first pass can't be shown again by the second, as its name is in Skjulte. An empty
    // Skjulte shows every column.
    TObjectListColumns *kolonner = Grid->KOVColumns();
    bool aendret = false;
    for (int i = 0; i < kolonner->Count(); ++i) {
        TObjectColumn *kolonne = kolonner->GetItem(i);
        if (kolonne->Visible() && Skjulte.contains(kolonne->PropertyName)) {
            kolonne->SetVisible(false);
            aendret = true;
        }
    }
    for (int i = 0; i < kolonner->GetHiddenCount(); ++i) {
        TObjectColumn *kolonne = kolonner->GetHiddenItem(i);
        if (!kolonne->Visible() && !Skjulte.contains(kolonne->PropertyName)) {
            kolonne->SetVisible(true);
            aendret = true;
        }
    }
    // A reload of the columns is needed only when a flag has changed. VisValgteKonti comes through
    // here at each refresh of the lines, mostly with the same columns as before.
    if (!aendret)
        return;
    // Painting is held back so that the columns are drawn once, in their final layout.
    Grid->DisablePaint();
    Grid->ReloadColumns();
    Grid->EnablePaint();
}

// What both grids share: rows committed as they are left, and none made by the grid itself.
void RKSaetGrid(TQ27Grid *Grid, TKOVObjectController *Controller)
{
    Grid->Loaded();
    Grid->BrugSkaermensSkrift();
    Grid->SetKOVLookupObjectController(Controller);
    // This drives the saving: the row left is committed, and the session's post-commit event then
    // calls GemLaan or GemLinie.
    Grid->SetKOVAutoCommit(true);
    Grid->SetKOVEditable(true);
    Grid->SetKOVMaintainEmptyLine(false);
    Grid->SetKOVMultipleNewObjects(false);
    // The grid's own request for a new row is refused. New account lines come through NyOplysning,
    // which fills in the loan's ids, the kind and the empty accounts that a line needs.
    Grid->SetOnKOVOkAtOpretteNytObjekt([](bool &Ok) { Ok = false; });
}

} // namespace

TfrmDataoverforselRealkredit::TfrmDataoverforselRealkredit(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKoder(NyeLaanKodelister())
{
    setObjectName(QStringLiteral("frmDataoverforselRealkredit"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel realkredit"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    // The menus come first because Build is handed mmMenu, and the buttons connected below trigger
    // the actions made here.
    OpretMenuer();
    const auto knap = &ReglDialoger::TitelKnap;
    Build(this,
        Column({
                   Row({knap(Q27_CONTROL(btnFortryd), "Fortryd", "Ctrl+Z"),
                       knap(Q27_CONTROL(btnHentKonteringsregel), "Hent konteringsregel", "Ctrl+R"), Stretch(),
                       Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                       Q27_CONTROL(rbEjendom).Caption("Eje&ndom")}),
                   Group(Q27_CONTROL(gbLaan).Help(30130300), QString::fromUtf8("Lån"),
                       Column({Q27_CONTROL(gLaan).MinimumSize(1100, 160).Stretch(1)}))
                       .Stretch(1),
                   Group(Q27_CONTROL(gbKonto).Help(30130400), QStringLiteral("Konto"),
                       Column({Row({Q27_CONTROL(rbOmsaetning).Caption(QString::fromUtf8("Omsætning")),
                                   Q27_CONTROL(rbStatus).Caption("Status"),
                                   Q27_CONTROL(rbEfterpostering).Caption("Efterpostering"), Stretch()}),
                           Q27_CONTROL(gKonto).MinimumSize(1100, 200).Stretch(1)}))
                       .Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("Hjælp")).NoAutoDefault(), Stretch(),
                       Q27_CONTROL(btnOk).Caption("Ok").NoAutoDefault()}),
               })
            .MenuBar(mmMenu),
        {Q27_CONTROLLER(pocLaan).Class<TLaanRegelStateCO>().Session(Q27_SESSION(esLaan)),
            Q27_CONTROLLER(pocKonto).Class<TLaanTilKontoStateCO>().Session(Q27_SESSION(esKonto))});
    // One kind must be chosen before the first lines arrive, since the columns and the list shown
    // both depend on it.
    rbOmsaetning->setChecked(true);
    fmErrorPanel->SkjulPanel();
    // Fortryd asks which grid has the focus. A button that took the focus on a click would leave
    // it with no grid to undo in.
    for (QPushButton *b : {btnFortryd, btnHentKonteringsregel})
        b->setFocusPolicy(Qt::NoFocus);
    connect(btnFortryd, &QPushButton::clicked, mniFortryd, &QAction::trigger);
    connect(btnHentKonteringsregel, &QPushButton::clicked, mniHentKonteringsregel, &QAction::trigger);
    connect(btnOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
    });
    // The signal is clicked, not toggled, so setChecked from code doesn't start a change of level.
    // That is why the constructor calls OpfriskNiveau itself after choosing the first level.
    for (QRadioButton *niveau : {rbLand, rbKreds, rbEjendom})
        connect(niveau, &QRadioButton::clicked, this, [this] { NiveauValgt(); });
    for (QRadioButton *art : {rbOmsaetning, rbStatus, rbEfterpostering}) {
        connect(art, &QRadioButton::clicked, this, [this] {
            // All three lists are already in memory, so a change of kind needs no call to the
            // server.
            if (!FIndlaeser)
                VisValgteKonti();
        });
    }

    // Both handlers are reused for the whole life of the dialog, so they must not free themselves
    // after a request. They are made before the events below, which post to them.
    reqKonti = new TKOVRequestHandler(this);
    reqKonti->setObjectName(QStringLiteral("reqKonti"));
    reqKonti->SetKOVFreeOnRequestHandled(false);
    reqKonti->SetOnKOVExecute([this](QObject *) { LaesKonti(); });
    reqVisKonti = new TKOVRequestHandler(this);
    reqVisKonti->setObjectName(QStringLiteral("reqVisKonti"));
    reqVisKonti->SetKOVFreeOnRequestHandled(false);
    reqVisKonti->SetOnKOVExecute([this](QObject *) { VisKontiEfterGem(); });

    // The code lists must be in FKoder before the loan grid is made, as its code columns are
    // filled from them.
    HentKoder();
    OpretLaanGrid();
    OpretKontoGrid();
    // Several changes of current loan in a row end in one reading, because a request already
    // waiting isn't posted again. The reading uses the loan that is current when the request runs.
    // FIndlaeser keeps the clearing of the grids in NiveauValgt from starting one.
    pocLaan->SetOnKOVChange([this](QObject *) {
        if (!FIndlaeser && !reqKonti->HasWaitingRequest())
            reqKonti->PostRequest(nullptr);
    });
    esLaan->SetOnKOVPostCommit([this](QObject *) { GemLaan(); });
    esKonto->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    // Both sessions report to the same panel, so a refused loan and a refused line are shown in
    // the same way.
    for (TKOVEditSession *session : {esLaan, esKonto}) {
        session->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
            VisSessionsfejl(Obj, Fejl, Handled);
        });
    }
    SetFirstControl(gLaan);
    resize(1240, 700);

    // From here on the grids, events and request handlers are in place, which the first loading of
    // loans and lines relies on.
    VaelgStartniveau();
    OpfriskNiveau();
    SaetGenindlaesning([this] { ListLaan(); });
}

// The order matters: the grids let go of their objects before the lists behind them are released,
// and the code lists go last.
TfrmDataoverforselRealkredit::~TfrmDataoverforselRealkredit()
{
    pocKonto->SetObject(nullptr);
    gKonto->SetKOVLookupObjectController(nullptr);
    gKonto->ClearList();
    // The change event is removed before the current loan is cleared. Otherwise clearing it would
    // post a request to read accounts for a dialog being destroyed.
    pocLaan->SetOnKOVChange(nullptr);
    pocLaan->SetObject(nullptr);
    gLaan->SetKOVLookupObjectController(nullptr);
    gLaan->ClearList();
    FrigivKonti();
    FrigivLaanKodelister(FKoder);
}

// Blocks until the dialog closes and returns mrOk or mrCancel. Both results mean that the pending
// rows were committed; see GemRaekker.
int TfrmDataoverforselRealkredit::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmDataoverforselRealkredit> skaerm(
        TfrmQ27Dialog::Create<TfrmDataoverforselRealkredit>(Owner));
    return skaerm->exec();
}

void TfrmDataoverforselRealkredit::OpretMenuer()
{
    mmMenu = new QMenuBar(this);
    mmMenu->setObjectName(QStringLiteral("mmMenu"));
    TilfoejMenu(mmMenu, mniMenu, "mniMenu", QStringLiteral("&Menu"));
    mniMenu->setEnabled(false);
    TilfoejMenu(mmMenu, mniVis, "mniVis", QStringLiteral("&Vis"));
    mniVis->setEnabled(false);
    // Takes the action of each menu whose action isn't needed later, and is overwritten by the
    // next one. The menus that are disabled above keep their actions in members instead.
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mmMenu, punkt, "mniRediger", QStringLiteral("&Rediger"));
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    // The condition given to Aktiv is the same method that NyOplysning tests before it does
    // anything, so the menu and the handler can't disagree on who may add a line.
    mniNyOplysning = Handling(this, "mniNyOplysning")
                         .Caption(QStringLiteral("Ny oplysning"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                         .Menu(rediger)
                         .IFormen()
                         .Kald([this] { NyOplysning(); })
                         .Aktiv([this] { return NyOplysningTilladt(); });
    mniSletLaan = Handling(this, "mniSletLaan")
                      .Caption(QString::fromUtf8("Slet lån"))
                      .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                      .Menu(rediger)
                      .IFormen()
                      .Kald([this] { SletLaan(); })
                      .Aktiv([this] { return SletLaanTilladt(); });
    QMenu *funktioner = TilfoejMenu(mmMenu, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Dialog()
                       .Caption(QStringLiteral("Kontoplan"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .IFormen()
                       .Kald([this] { Kontoplan(); });
    mniKursoversigt = Handling(this, "mniKursoversigt")
                          .Dialog()
                          .Caption(QStringLiteral("K&ursoversigt"))
                          .Menu(funktioner)
                          .Kald([this] { Kursoversigt(); });
    mniHentKonteringsregel = Handling(this, "mniHentKonteringsregel")
                                 .Dialog()
                                 .Caption(QStringLiteral("Hent konteringsregel"))
                                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_R))
                                 .Menu(funktioner)
                                 .IFormen()
                                 .Kald([this] { HentKonteringsregel(); });
    QMenu *opsaetning = TilfoejMenu(mmMenu, punkt, "mniOpsaetning", QString::fromUtf8("Opsætning"));
    QMenu *hjaelp = TilfoejMenu(mmMenu, punkt, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    const TStandardMenuPunkter standard = StandardMenuer(this, opsaetning, hjaelp,
        {.Generelt = {"mniGenerel", QStringLiteral("Generel")},
            .OverspringKasseregistrering = {},
            .OverspringFakturering = {},
            .HjaelpOmraade = {"mniContextHelp", QString::fromUtf8("Hjælp til aktuelt område")},
            .HjaelpSkaerm = {"mniHjaelpRealkredit", QString::fromUtf8("Hjælp til Realkredit"), [] {}},
            .HelpContext = HelpContext,
            .Om = {"mniOm", QStringLiteral("Om Q27")}});
    mniGenerel = standard.Generelt;
    mniContextHelp = standard.HjaelpOmraade;
    mniHjaelpRealkredit = standard.HjaelpSkaerm;
    mniOm = standard.Om;
}

// The call fills local lists, which are then copied to FKoder. The local ones are released by the
// guard whichever way the method ends, while the copies live until the destructor.
void TfrmDataoverforselRealkredit::HentKoder()
{
    TLaanKodelister hentet;
    const auto frigiv = qScopeGuard([&hentet] { FrigivLaanKodelister(hentet); });
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] {
                RealkreditFacade()->listLaanOpsaetning(
                    hentet.Forrent, hentet.Valuta, hentet.Princip, hentet.VirkPriv, hentet.Ejer);
            });
        },
        {.Ryd = true});
    KopierLaanKodelister(hentet, FKoder);
}

void TfrmDataoverforselRealkredit::OpretLaanGrid()
{
    TQ27Grid *grid = gLaan;
    TilfoejKolonner(grid, kRKLaanKolonner);
    // Columns shown again by a change of level or kind take their own places.
    grid->SetDesignOrderOnly(true);
    // The code columns get their choices from FKoder, so the lists must outlive the grid's use of
    // them.
    FyldLaanKodeKolonner(grid, FKoder);
    RKSaetGrid(grid, pocLaan);
    // The answer is combined with the one already given, so this can close a cell but never open
    // one that the grid has closed. A row that isn't a loan arrives as null.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Tilladt && MaaRedigereLaan(dynamic_cast<TLaanRegelStateCO *>(Obj), Egenskab);
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &, TKOVError *&) {
        if (auto *laan = dynamic_cast<TLaanRegelStateCO *>(Obj))
            NytLaanVaerdi(laan);
    });
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (kRKLaanLyseblaa.contains(Egenskab))
            Baggrund = kOpslag;
        else if (kRKLaanLysegraa.contains(Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    // Each code column opens the rule dialog rather than a choice of its own, since the codes of a
    // loan are replaced together as one group.
    for (const QString &kode : LaanKodeEgenskaber())
        grid->RegistrerVisMulighed(kode, [this](TVisMulighederController *) { HentKonteringsregel(); });
    grid->RegistrerVisMulighed(kRKIsin, [this](TVisMulighederController *) { Kursoversigt(); });
}

void TfrmDataoverforselRealkredit::OpretKontoGrid()
{
    TQ27Grid *grid = gKonto;
    TilfoejKolonner(grid, kRKKontoKolonner);
    grid->SetDesignOrderOnly(true);
    TObjectColumn *vp = grid->FindColumn(QStringLiteral("virkPrivMark"));
    // The texts shown and the values stored are paired by position: choosing VIRK stores V, and
    // PRIV stores P. Both lists must be changed together.
    vp->ColButtonStyle = cbsCombo;
    vp->ComboItems = {QStringLiteral("VIRK"), QStringLiteral("PRIV")};
    vp->ComboValues = {QStringLiteral("V"), QStringLiteral("P")};
    RKSaetGrid(grid, pocKonto);
    grid->SetFyldKolonne(QStringLiteral("oplysningsTekst"));
    // As in the loan grid, the rule can narrow what the grid allows but not widen it.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Tilladt && MaaRedigereLinie(dynamic_cast<TLaanTilKontoStateCO *>(Obj), Egenskab);
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        if (auto *linie = dynamic_cast<TLaanTilKontoStateCO *>(Obj))
            NyLinieVaerdi(linie, Egenskab);
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            const auto *linie = dynamic_cast<const TLaanTilKontoStateCO *>(Obj);
            if (Egenskab == kRKKonto || Egenskab == kRKModKonto)
                Baggrund = kOpslag;
            else if (kRKKontoLysegraa.contains(Egenskab))
                Baggrund = kIkkeRedigerbar;
            else if (kRKNyLinieKolonner.contains(Egenskab) && Egenskab != QLatin1String("virkPrivMark")
                && !MaaRedigereLinie(linie, Egenskab))
                Baggrund = kIkkeRedigerbar;
            // RKLinieNiveau sets har while the left side of the last && is worked out, so har must
            // stay to the right of that call. Read before it, har would still be false and no cell
            // would be marked.
            bool har = false;
            // Marks a choice made at the level being viewed. If an account was chosen at kreds,
            // its number is marked while kreds is chosen, but not at ejendom. At land nothing is
            // marked, as there is no level above to differ from.
            if (linie && Niveau() != Land && int(RKLinieNiveau(linie, Egenskab, har)) == int(Niveau()) && har)
                Tekst = kEgetNiveau;
        });
    for (const QString &konto : {kRKKonto, kRKModKonto})
        grid->RegistrerVisMulighed(konto, [this](TVisMulighederController *) { Kontoplan(); });
}

// Picks the most specific level open to the user: the property if a member is chosen, else the
// district if it has a number above 0, else the country. The first test must agree with
// EjendomTilladt, or the dialog would open on a level whose button is disabled.
void TfrmDataoverforselRealkredit::VaelgStartniveau()
{
    const TSystemKlasse *system = SystemKlasse();
    if (system && system->aktueltMedlem() && system->aktuelBrugertype() != 21)
        rbEjendom->setChecked(true);
    else if (!system || system->aktuelKredsnr() <= 0)
        rbLand->setChecked(true);
    else
        rbKreds->setChecked(true);
}

// The buttons themselves hold the level; there is no copy to keep in step. With none checked the
// answer is Land.
TfrmDataoverforselRealkredit::TNiveau TfrmDataoverforselRealkredit::Niveau() const
{
    if (rbEjendom->isChecked())
        return Ejendom;
    if (rbKreds->isChecked())
        return Kreds;
    return Land;
}

// The facade takes a district and a property number side by side, and -1 stands for "not this
// level". At land both are -1, at kreds just SystemNr is, and at ejendom just KredsNr is.
int TfrmDataoverforselRealkredit::KredsNr() const
{
    const TSystemKlasse *system = SystemKlasse();
    return Niveau() == Kreds && system ? system->aktuelKredsnr() : -1;
}

int TfrmDataoverforselRealkredit::SystemNr() const
{
    const TSystemKlasse *system = SystemKlasse();
    return Niveau() == Ejendom && system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : -1;
}

bool TfrmDataoverforselRealkredit::MaaSkrive() const
{
    // The letters are looked up by the value of the level, so the level's values must run 0, 1, 2
    // in the order land, kreds, ejendom. A new level needs a letter here too, or the lookup goes
    // past the end.
    static constexpr char kNiveauer[] = {'L', 'K', 'E'};
    return HarOpdateringsAdgang(QLatin1Char(kNiveauer[Niveau()]), false);
}

// Typed text passes through several stages: the open cell, the modified row and the session's
// changes. Each is asked for both grids, since text still in a cell may not have reached the
// session yet.
bool TfrmDataoverforselRealkredit::Afventer() const
{
    return esLaan->HasChanges() || esKonto->HasChanges() || gLaan->IsRowModified() || gLaan->CellModified()
        || gKonto->IsRowModified() || gKonto->CellModified();
}

TLaanRegelStateCO *TfrmDataoverforselRealkredit::AktueltLaan() const
{
    return dynamic_cast<TLaanRegelStateCO *>(pocLaan->CurrentObject());
}

TLaanTilKontoStateCO *TfrmDataoverforselRealkredit::AktuelLinie() const
{
    return dynamic_cast<TLaanTilKontoStateCO *>(pocKonto->CurrentObject());
}

// The dialog keeps ownership of the list returned. It is null before the first reading, when no
// loan is current, and it may be null after a failed one.
TKOVObjectList *TfrmDataoverforselRealkredit::ValgtKontoliste() const
{
    if (rbStatus->isChecked())
        return FStatus;
    if (rbEfterpostering->isChecked())
        return FEfterpostering;
    return FOmsaetning;
}

void TfrmDataoverforselRealkredit::NiveauValgt()
{
    if (FIndlaeser)
        return;
    // Set while the grids are emptied, so that losing the current loan doesn't start a reading for
    // the old level. OpfriskNiveau clears it again.
    FIndlaeser = true;
    if (esLaan->HasChanges())
        esLaan->Rollback();
    // The grids are emptied before FrigivKonti releases the lists whose lines they show.
    gLaan->RydListe();
    gKonto->RydListe();
    FrigivKonti();
    OpfriskNiveau();
}

void TfrmDataoverforselRealkredit::OpfriskNiveau()
{
    // Must be cleared before ListLaan, so that the loan which becomes current there can post its
    // reading of accounts.
    FIndlaeser = false;
    SaetLaanKolonner();
    ListLaan();
    SaetKontoKolonner();
    // The same loan may stay current at another level; its lines are read for this one all the same.
    if (!reqKonti->HasWaitingRequest())
        reqKonti->PostRequest(nullptr);
}

void TfrmDataoverforselRealkredit::SaetLaanKolonner()
{
    RKSkjulKolonner(gLaan, Niveau() == Ejendom ? QStringList() : kRKLaanEjendomsKolonner);
}

// The lists add up. Revenue at ejendom hides the four contra account columns, kodeSkatDrift,
// aktivKode and the three national ones, so 8 of 17 are left. Efterpostering at land hides none.
void TfrmDataoverforselRealkredit::SaetKontoKolonner()
{
    QStringList skjulte;
    if (!rbEfterpostering->isChecked())
        skjulte << kRKModkontoKolonner;
    if (rbOmsaetning->isChecked())
        skjulte << QStringLiteral("kodeSkatDrift") << kRKAktiv;
    if (Niveau() != Land)
        skjulte << kRKKontoLandsKolonner;
    RKSkjulKolonner(gKonto, skjulte);
}

void TfrmDataoverforselRealkredit::ListLaan()
{
    const int kreds = KredsNr();
    const int system = SystemNr();
    const auto laan = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            return MedGenforsoeg([&] { return RealkreditFacade()->listLaanRegler(kreds, system); });
        },
        {.Ryd = true});
    // This tests whether the call went through. After a failure the grid isn't touched: a plain
    // reload keeps the old loans, while a change of level leaves the grid empty, as NiveauValgt
    // has cleared it.
    if (!laan)
        return;
    TKOVObjectList *liste = *laan;
    // The list handed over by the facade is released here, once the grid has been loaded from it.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    gLaan->GenindlaesListe(liste);
}

void TfrmDataoverforselRealkredit::FrigivKonti()
{
    FreeAndNilObjectList(FOmsaetning);
    FreeAndNilObjectList(FStatus);
    FreeAndNilObjectList(FEfterpostering);
}

void TfrmDataoverforselRealkredit::LaesKonti()
{
    // The grid must let go of the old lines before the lists are freed. This also leaves the grid
    // empty when there is no current loan or the reading fails, so the lines of another loan don't
    // stay on show.
    gKonto->RydListe();
    FrigivKonti();
    TLaanRegelStateCO *laan = AktueltLaan();
    if (!laan)
        return;
    const int kreds = KredsNr();
    const int system = SystemNr();
    TKOVObjectList *omsaetning = nullptr;
    TKOVObjectList *status = nullptr;
    TKOVObjectList *efterpostering = nullptr;
    const bool hentet = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg(
            [&] { RealkreditFacade()->listLaanTilKonto(kreds, system, laan, omsaetning, status, efterpostering); });
    });
    // The lists are taken over even after a failure, so that whatever the call did deliver is
    // released by the next FrigivKonti. They are shown only if the call succeeded.
    FOmsaetning = omsaetning;
    FStatus = status;
    FEfterpostering = efterpostering;
    if (hentet)
        VisValgteKonti();
}

void TfrmDataoverforselRealkredit::VisValgteKonti()
{
    gKonto->RydListe();
    // The columns depend on the kind, so they are set before the rows are put in.
    SaetKontoKolonner();
    if (TKOVObjectList *liste = ValgtKontoliste())
        gKonto->GenindlaesListe(liste);
}

// A code column opens only at ejendom, with write access there, and on a loan that isn't yet tied
// to a group. A user at kreds sees the codes but can't change them, whatever access the user has
// to that level.
bool TfrmDataoverforselRealkredit::MaaRedigereLaan(const TLaanRegelStateCO *Laan, const QString &Egenskab) const
{
    if (Egenskab == kRKPrivPct)
        return true;
    // A loan read with a group keeps it until "Hent konteringsregel" replaces it.
    return MaaSkrive() && Niveau() == Ejendom && Laan && !Laan->erKoblet();
}

// Lines may be changed at any level the user can write to, but number, text and V/P mark stay open
// only until the line has been saved and has lost its new id.
bool TfrmDataoverforselRealkredit::MaaRedigereLinie(const TLaanTilKontoStateCO *Linie, const QString &Egenskab) const
{
    if (!MaaSkrive())
        return false;
    if (kRKNyLinieKolonner.contains(Egenskab))
        return Linie && TKOVCorbaObject::IsNewID(Linie);
    return true;
}

void TfrmDataoverforselRealkredit::NytLaanVaerdi(TLaanRegelStateCO *Laan)
{
    // The level is set inside the loan's session, like the value that caused it, so that both
    // belong to the same edit and are committed or rolled back together.
    const TKOVSessionScope scope(esLaan);
    // The cast relies on the dialog's levels and the server's NiveauKode having the same numeric
    // values.
    Laan->SetlaanRegelNivauKode(NiveauKode(Niveau()));
}

// Account, contra account and active mark each carry their own level, so a change to one leaves
// the levels of the other two alone. Other columns have no level and change nothing here.
void TfrmDataoverforselRealkredit::NyLinieVaerdi(TLaanTilKontoStateCO *Linie, const QString &Egenskab)
{
    const NiveauKode niveau = NiveauKode(Niveau());
    const TKOVSessionScope scope(esKonto);
    if (Egenskab == kRKKonto)
        Linie->SetkontoNiveauKode(niveau);
    else if (Egenskab == kRKModKonto)
        Linie->SetmodKontoNiveauKode(niveau);
    else if (Egenskab == kRKAktiv)
        Linie->SetaktivNiveauKode(niveau);
}

void TfrmDataoverforselRealkredit::VisSessionsfejl(TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled)
{
    // The error passed in comes first, then the one held by the object; with neither, null is
    // handed on. The object goes along so that the panel can relate the error to it.
    TfrmQ27::VisFejl(fmErrorPanel, Fejl ? Fejl : (Obj ? Obj->Error() : nullptr), {.Ryd = true, .Obj = Obj});
    // Marks the error as dealt with, whatever it was, since it is already shown in the panel.
    Handled = true;
}

// Runs as the loan session's post-commit event, so the values are already in the object when it is
// sent. An earlier error is cleared first, leaving the panel to show the outcome of this save.
void TfrmDataoverforselRealkredit::GemLaan()
{
    TLaanRegelStateCO *laan = AktueltLaan();
    if (!laan)
        return;
    fmErrorPanel->RydFejl();
    const int kreds = KredsNr();
    const int system = SystemNr();
    // A refusal goes to the session's error event with the loan: the row stays, with what was typed.
    const TTimeglas timeglas;
    // A loan whose answer was lost is read back before the save goes again.
    GemEnGang([&] { RealkreditFacade()->gemLaanRegel(kreds, system, laan); },
        [&] { return RealkreditFacade()->laanRegelGemt(kreds, system, laan); });
    gLaan->RedrawCurrentRow();
}

void TfrmDataoverforselRealkredit::GemLinie()
{
    TLaanTilKontoStateCO *linie = AktuelLinie();
    TLaanRegelStateCO *laan = AktueltLaan();
    // A line is saved with its loan, so without a current loan nothing is sent.
    if (!linie || !laan)
        return;
    fmErrorPanel->RydFejl();
    // Noted before the lists are replaced, as an index without the heading rows. With 2 fixed
    // rows, grid row 4 is index 2.
    FHuskRaekke = gKonto->Row() - gKonto->FixedRows();
    const int kreds = KredsNr();
    const int system = SystemNr();
    {
        // As for a loan, a refused line stays in its row.
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            // The three lists go along because the save answers with all of them, not just the
            // line that was changed.
            RealkreditFacade()->gemLaanTilKonto(kreds, system, linie, laan, FOmsaetning, FStatus, FEfterpostering);
        });
    }
    // The grid is still leaving the saved row: the answered lists are shown once that is done.
    reqVisKonti->PostRequest(nullptr);
}

// Runs from the posted request, after the grid has finished leaving the saved row. It fills the
// grid anew and then restores the user's place in it.
void TfrmDataoverforselRealkredit::VisKontiEfterGem()
{
    VisValgteKonti();
    const int antal = gKonto->GetObjectList()->Count();
    if (antal == 0)
        return;
    // Moves on to the line after the saved one, as leaving a row normally does. With 5 lines,
    // saving index 2 goes to 3, while saving the last, index 4, stays on 4. If the new list has
    // just 3 lines, index 4 ends on 2.
    const int raekke = FHuskRaekke + 1 < antal ? FHuskRaekke + 1 : std::min(FHuskRaekke, antal - 1);
    gKonto->GotoCell(gKonto->Col(), gKonto->FixedRows() + std::max(raekke, 0));
}

void TfrmDataoverforselRealkredit::NyOplysning()
{
    TLaanRegelStateCO *laan = AktueltLaan();
    // The condition is tested again here, so the method holds its own rule whoever calls it.
    if (!NyOplysningTilladt())
        return;
    if (!laan)
        return;
    fmErrorPanel->RydFejl();
    const int antal = gKonto->GetObjectList()->Count();
    int indeks = 0;
    if (antal > 0) {
        const int aktuel = gKonto->Row() - gKonto->FixedRows();
        // The new line goes just below the current one, and no further down than the last index.
        // With 5 lines, current index 1 gives 2, and both 3 and 4 give 4. In an empty list the
        // index stays 0.
        indeks = aktuel >= antal - 1 ? antal - 1 : aktuel + 1;
        indeks = std::clamp(indeks, 0, antal);
    }
    // The kind must follow the same buttons as ValgtKontoliste, so that the line belongs to the
    // list on show when it is saved.
    LaanOplysningType type = LaanOplysningType::OMSAETNING;
    if (rbStatus->isChecked())
        type = LaanOplysningType::STATUS;
    else if (rbEfterpostering->isChecked())
        type = LaanOplysningType::EFTERPOSTERING;
    TLaanTilKontoStateCO *ny = nullptr;
    {
        // The values are set inside the lines' session, so they form one edit with what the user
        // types next.
        const TKOVSessionScope scope(esKonto);
        ny = CreateNew<TLaanTilKontoStateCO>();
        ny->SetlaanRegelId(laan->laanRegelId());
        ny->SetlaanId(laan->laanId());
        ny->SetloType(type);
        // Just the active mark gets its level now. The two accounts get theirs in NyLinieVaerdi or
        // Kontoplan, when one is chosen.
        ny->SetaktivNiveauKode(NiveauKode(Niveau()));
        // Neither account is chosen yet: both go as the empty account, never as 0000 00.
        TQ27KontoNr tom;
        tom.SetKonto(-1, -1);
        ny->Setkontonummer(&tom);
        ny->SetmodKontonummer(&tom);
        // The four marks that follow from an account are blank as long as no account is chosen.
        for (auto saet : {&TLaanTilKontoStateCO::SetkontoVkode, &TLaanTilKontoStateCO::SetkontoPkode,
                 &TLaanTilKontoStateCO::SetmodKontoVkode, &TLaanTilKontoStateCO::SetmodKontoPkode})
            (ny->*saet)(QChar(u' '));
    }
    // Gives back this method's hold on the line when it ends. It must not happen earlier, as the
    // line is still used below to find its row.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    gKonto->InsertObject(ny, indeks, true, true);
    gKonto->setFocus();
    gKonto->GotoCell(gKonto->Col(), gKonto->RowOfObject(ny));
    // Typing starts at the line's number. That column is visible because a line can be added only
    // at land, the one level where SaetKontoKolonner shows it.
    gKonto->GaaTilKolonne(QStringLiteral("oplysningsnr"));
}

void TfrmDataoverforselRealkredit::SletLaan()
{
    TLaanRegelStateCO *laan = AktueltLaan();
    if (!laan || !SletLaanTilladt())
        return;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] { RealkreditFacade()->sletLaan(laan); });
        },
        {.Ryd = true, .Obj = laan});
}

// Undo works on the grid that has the focus and leaves the edits of the other alone. If neither
// has it, just the error panel is cleared.
void TfrmDataoverforselRealkredit::Fortryd()
{
    if (gLaan->HarFokus()) {
        // The open cell is abandoned first, so its text can't be written back after the rollback.
        // The row's mark is then cleared as well; left set, it would keep Afventer true and the
        // level buttons disabled.
        gLaan->CancelCellEdit();
        esLaan->Rollback();
        gLaan->ClearRowModified();
        gLaan->RedrawList();
    }
    if (gKonto->HarFokus()) {
        gKonto->CancelCellEdit();
        esKonto->Rollback();
        gKonto->ClearRowModified();
        // A line never saved goes with its undo.
        if (TLaanTilKontoStateCO *linie = AktuelLinie(); linie && TKOVCorbaObject::IsNewID(linie))
            gKonto->RemoveObject(linie);
        gKonto->RedrawList();
    }
    fmErrorPanel->RydFejl();
}

void TfrmDataoverforselRealkredit::HentKonteringsregel()
{
    TLaanRegelStateCO *laan = AktueltLaan();
    // A rule can be carried over to a loan only at ejendom, with write access and a loan to
    // receive it. The dialog is opened in the other cases too, with this flag false.
    const bool overfoer = Niveau() == Ejendom && HarOpdateringsAdgang(QLatin1Char('E'), false) && laan;
    QString isin = laan ? laan->isinKode() : QString();
    // The loan is held while the dialog is open, since a reload of the list in the meantime could
    // otherwise release it. The guard below gives up the hold on every way out.
    if (laan)
        laan->IncRefCount();
    const auto frigivLaan = qScopeGuard([laan] { TKOVForretningsKlasse::Free(laan); });
    TLaanRegelGruppeStateCO *gruppe = TfrmDataoverforselKonteringsregel::Vaelg(this, overfoer, isin, FKoder);
    if (!gruppe)
        return;
    const auto frigiv = qScopeGuard([gruppe] { TKOVForretningsKlasse::Free(gruppe); });
    // The choice is dropped if another loan has become current meanwhile, so that a rule never
    // lands on a loan it wasn't chosen for.
    if (!laan || AktueltLaan() != laan)
        return;
    // The values are set through the grid in the loan's session, so they are an edit like typed
    // ones: undone by Fortryd and saved when the row is left.
    gLaan->SaetValgtVaerdi(esLaan, QString(), [&] {
        fmErrorPanel->RydFejl();
        if (isin != laan->isinKode())
            laan->SetisinKode(isin);
        // The five codes and the group's id are set in the same step, so the loan can't end up
        // with the codes of one group and the id of another.
        laan->SetlaanRenteId(gruppe->laanRenteId());
        laan->SetlaanValutaId(gruppe->laanValutaId());
        laan->SetlaanPrincipId(gruppe->laanPrincipId());
        laan->SetlaanVirkPrivId(gruppe->laanVirkPrivId());
        laan->SetlaanEjerId(gruppe->laanEjerId());
        laan->SetlaanRegelId(gruppe->ObjectID());
    });
}

void TfrmDataoverforselRealkredit::Kursoversigt()
{
    TLaanRegelStateCO *laan = AktueltLaan();
    // Outside the loan grid, or without a loan, the price list is opened just to be read, and
    // nothing is brought back.
    if (!gLaan->HarFokus() || !laan) {
        TFrmKursoversigt::VisKursoversigt(this, QString());
        return;
    }
    // Held for the same reason as in HentKonteringsregel: the loan is used again after a dialog
    // has been open.
    laan->IncRefCount();
    const auto frigivLaan = qScopeGuard([laan] { TKOVForretningsKlasse::Free(laan); });
    QString isin;
    TFrmKursoversigt::VaelgPapir(this, laan->isinKode(), isin);
    // An empty code means that no paper was chosen. Write access and the current loan are tested
    // after the dialog, so it can be looked through by a user who can't change the loan.
    if (isin.isEmpty() || !MaaSkrive() || AktueltLaan() != laan)
        return;
    gLaan->SaetValgtVaerdi(esLaan, QString(), [&] {
        fmErrorPanel->RydFejl();
        laan->SetisinKode(isin);
    });
}

void TfrmDataoverforselRealkredit::Kontoplan()
{
    // A choice from the chart ends with the account numbers validated again, whatever suspended it.
    const auto validering = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
    fmErrorPanel->RydFejl();
    const TObjectColumn *kolonne = gKonto->GetCurrentColumn();
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    QString tekst;
    // The chart is opened for reading unless the cursor is in one of the two account columns of
    // the lines. The number returned is owned here and released at once.
    if (!gKonto->HarFokus() || (egenskab != kRKKonto && egenskab != kRKModKonto)) {
        const std::unique_ptr<TQ27KontoNr> ingen(TfrmKontoplanDialog::VaelgKontonummerOgTekst(QString(), false, tekst));
        return;
    }
    TLaanTilKontoStateCO *linie = AktuelLinie();
    const std::unique_ptr<TQ27KontoNr> konto(
        TfrmKontoplanDialog::VaelgKontonummerOgTekst(gKonto->GetKolonneTekst(egenskab), MaaSkrive() && linie, tekst));
    if (!konto || !linie || AktuelLinie() != linie)
        return;
    const NiveauKode niveau = NiveauKode(Niveau());
    // Number, text and level change together, so the cells agree with each other and the choice is
    // marked with the level at which it was made.
    gKonto->SaetValgtVaerdi(esKonto, egenskab, [&] {
        if (egenskab == kRKKonto) {
            linie->Setkontonummer(konto.get());
            linie->SetkontoTekst(tekst);
            linie->SetkontoNiveauKode(niveau);
        } else {
            linie->SetmodKontonummer(konto.get());
            linie->SetmodKontoTekst(tekst);
            linie->SetmodKontoNiveauKode(niveau);
        }
    });
}

bool TfrmDataoverforselRealkredit::GemRaekker()
{
    // The loan goes first, as the lines belong to it. If its row can't be committed, the line
    // isn't tried, and the caller keeps the dialog open with the error on show.
    return gLaan->UpdateCurrentRow() && gKonto->UpdateCurrentRow();
}

void TfrmDataoverforselRealkredit::Ok()
{
    // Takes the focus out of the grid before the rows are committed, so an open cell editor has
    // lost it by then.
    btnOk->setFocus();
    if (GemRaekker())
        done(Q27ModalResult::mrOk);
}

// Closing is not an undo: the pending rows are committed here as with Ok, and only the result
// differs. If a row is refused the dialog stays open, so Fortryd is the way to drop an edit.
void TfrmDataoverforselRealkredit::reject()
{
    if (GemRaekker())
        done(Q27ModalResult::mrCancel);
}

void TfrmDataoverforselRealkredit::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    FocusFirstControl();
}

bool TfrmDataoverforselRealkredit::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The shared Esc handling gets the key first; the base class sees it only if that didn't use
    // it.
    return ReglDialoger::EscLukker(this, Sender, Event) || TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

bool TfrmDataoverforselRealkredit::EjendomTilladt() const
{
    const TSystemKlasse *system = SystemKlasse();
    // Apart from the pending edit, this is the same test as in VaelgStartniveau, and the two must
    // be changed together.
    return system && system->aktueltMedlem() && system->aktuelBrugertype() != 21 && !Afventer();
}

bool TfrmDataoverforselRealkredit::KredsTilladt() const
{
    const TSystemKlasse *system = SystemKlasse();
    // A district number of 0 or below counts as no district, as it does when the first level is
    // chosen.
    return system && system->aktuelKredsnr() > 0 && !Afventer();
}

bool TfrmDataoverforselRealkredit::NyOplysningTilladt() const
{
    // Lines can be added at land only, whatever access the user has to the other two levels.
    return Niveau() == Land && HarOpdateringsAdgang(QLatin1Char('L'), false);
}

bool TfrmDataoverforselRealkredit::SletLaanTilladt() const
{
    // The counterpart of NyOplysningTilladt: a loan can be deleted at ejendom only.
    return Niveau() == Ejendom && HarOpdateringsAdgang(QLatin1Char('E'), false);
}

void TfrmDataoverforselRealkredit::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool afventer = Afventer();
    rbEjendom->setEnabled(EjendomTilladt());
    rbKreds->setEnabled(KredsTilladt());
    // The level and kind buttons stay disabled while an edit is pending, because both switches
    // empty the account grid and would take the unsaved line with them. The buttons for ejendom
    // and kreds have the same test inside their own methods.
    for (QRadioButton *knap : {rbLand, rbOmsaetning, rbStatus, rbEfterpostering})
        knap->setEnabled(!afventer);
    mniNyOplysning->setEnabled(NyOplysningTilladt());
    mniSletLaan->setEnabled(SletLaanTilladt());
}
