/*
 * Runs a modal dialog with two linked grids, the order numbers above and the edition names of the
 * current number below. The constructor builds the controls and hooks up the callbacks, and
 * Initialiser then sets the level and loads the first list. Moving to another order number
 * restarts a short timer, and its timeout fetches that number's editions. Edits gather in one edit
 * session per grid, and the post-commit callback of each session sends the current row to the
 * order module facade. FNiveau is the shared state behind titles, edit rights, menu items and the
 * district number sent to the server, so it must be set before anything is loaded.
 */
#include "modules/udskrifter/forms/bestilling/FBestillingsnumre.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "controls/FOm.h"
#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridFokusController.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/forms/bestilling/BestillingsListe.h"

namespace {

// The property names in the third field recur as text elsewhere: "bestillingsNummer" is also the
// sort key and the name tested in MaaRedigereNummer. Rename it in one place only and the number
// cell loses its lock or the grid its order.
const TQ27Kolonne kBnNummerKolonner[] = {
    {"Nr.", "", "bestillingsNummer", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"Udskriftsnavn", "", "navn", tyString, 200, 30, 0, 0, taLeftJustify, true},
    {"Forside 1. linie", "", "navn1", tyString, 200, 30, 0, 0, taLeftJustify, true},
    {"Forside 2. linie", "", "navn2", tyString, 200, 30, 0, 0, taLeftJustify, true},
    {"Mellemlangt navn", "", "mellemlangtNavn", tyString, 130, 18, 0, 0, taLeftJustify, true},
    {"Kort navn", "", "kortNavn", tyString, 80, 10, 0, 0, taLeftJustify, true},
    {"Lukket", "Bestil", "lukketBestillingKode", tyString, 50, 1, 0, 0, taCenter, true},
    {"-", "Udg.", "lukketUdgaveTekst", tyString, 45, 3, 0, 0, taCenter, true},
};

// "udgave" is compared by name in the sort, the edit rule and the colour rule of OpretGrids, so
// the four must change together.
const TQ27Kolonne kBnUdgaveKolonner[] = {
    {"Udgave", "", "udgave", tyString, 55, 1, 0, 0, taCenter, false},
    {"Navn", "", "udgaveNavn", tyString, 170, 20, 0, 0, taLeftJustify, true},
};

// A new order number is kept but not offered yet, with no edition closed.
void BnNytNummer(TBestillingsnummerStateCO *Nummer)
{
    Nummer->SetlukketBestillingKode(u'W');
    Nummer->SetlukketUdgaveTekst(QStringLiteral("Nej"));
}

} // namespace

// The order of the steps matters. OpretMenuer comes before OpretGrids because the grids are given
// pmBestNummer and pmUdgaver as popup menus, and OpretGrids also creates timerUdgaver, which
// HentUdgavenavne and the destructor use without a null check. No data is loaded here, since the
// level is not known until Initialiser.
TfrmBestillingsnumre::TfrmBestillingsnumre(QWidget *Owner)
    : TfrmBestillingsListeDialog(Owner)
{
    setObjectName(QStringLiteral("frmBestillingsnumre"));
    setWindowTitle(QStringLiteral("Bestillingsnumre og udgaver"));
    setProperty("HelpContext", HelpContext);

    // Each controller gets its own edit session, so an edition name can be rolled back or stored
    // without touching a pending change to the order number.
    const auto bestillingsnummer = Q27_CONTROLLER(pocBestillingsnummer)
                                       .Class(QStringLiteral("TBestillingsnummerStateCO"))
                                       .Session(Q27_SESSION(esBestillingsnummer));
    const auto udgavenavn = Q27_CONTROLLER(pocUdgavenavn)
                                .Class(QStringLiteral("TUdgaveLandKredsStateCO"))
                                .Session(Q27_SESSION(esUdgavenavn));

    QMenuBar *menu = OpretMenuer();
    // The title follows the level (Initialiser).
    OpretVaerktoejslinie(QString());
    using namespace Q27Layout;
    Build(this,
        Column({
            Widget(menu),
            Widget(cbarMain),
            GaaTilRaekke(),
            Q27_CONTROL(lbBestillingsnumre).Caption(QStringLiteral("&Bestillingsnumre:")),
            Q27_CONTROL(grBestillingsnumre).Stretch(1),
            Q27_CONTROL(lbUdgavenavne).Caption(QStringLiteral("Ud&gaver:")),
            Row({Q27_CONTROL(grUdgavenavne), Stretch()}),
            Fejlpanel(),
            Knapraekke(),
        }),
        {bestillingsnummer, udgavenavn});
    // The order number row is tried first, and && stops there if it is refused: the edition row is
    // then left as it is. An edition name is stored under the current order number, so the number
    // has to be in order before it.
    FaerdiggoerOpbygning(
        [this] { return grBestillingsnumre->UpdateCurrentRow() && grUdgavenavne->UpdateCurrentRow(); });
    // In Qt the Alt key marked in a label's caption moves the focus only when the label has a
    // buddy.
    lbUdgavenavne->setBuddy(grUdgavenavne);

    OpretGrids();

    // As wide as the order numbers' columns need, as far as the screen allows.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        const QRect rum = skaerm->availableGeometry();
        // With 880 pixels from GridRum and a size hint of 700, the wanted width is 904. A screen
        // area 1280 wide allows 1270, so the dialog becomes 904 wide; an area 800 wide cuts it to
        // 790. The height does not depend on the rows, but is the available height less 80.
        const int bredde = std::max(GridRum(grBestillingsnumre, 0).width() + 24, sizeHint().width());
        resize(std::min(bredde, rum.width() - 10), rum.height() - 80);
    }
    move(5, 20);
    SetFirstControl(grBestillingsnumre);
    SaetGenindlaesning([this] { HentBestillingsnumre(); });
}

TfrmBestillingsnumre::~TfrmBestillingsnumre()
{
    // The grids and the timer are children of the dialog and still exist while this body runs; Qt
    // deletes them later. The timer stops first so that no pending timeout asks for editions
    // during the teardown. The grids then let go of their controllers before their lists are
    // cleared, and last the controllers drop their current objects.
    timerUdgaver->stop();
    for (TQ27Grid *grid : {grBestillingsnumre, grUdgavenavne}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    pocBestillingsnummer->SetObject(nullptr);
    pocUdgavenavn->SetObject(nullptr);
}

QMenuBar *TfrmBestillingsnumre::OpretMenuer()
{
    QMenuBar *bar = OpretMenulinje("mmBestillingsnumre", HelpContext);
    // The popups show the short-cuts of their menu twins, which do the work.
    const QKeySequence ny(Qt::CTRL | Qt::Key_Y);
    const QKeySequence slet(Qt::CTRL | Qt::Key_Delete);
    const QKeySequence fortryd(Qt::CTRL | Qt::Key_Z);
    pmBestNummer = new QMenu(this);
    pmBestNummer->setObjectName(QStringLiteral("pmBestNummer"));
    pmiNytBestillingsnummer = PopupPunkt(pmBestNummer, "pmiNytBestillingsnummer",
        QStringLiteral("Nyt bestillingsnummer"), ny, &TfrmBestillingsListeDialog::NyLinie);
    pmiSletBestillingsnummer = PopupPunkt(pmBestNummer, "pmiSletBestillingsnummer",
        QStringLiteral("Slet bestillingsnummer"), slet, &TfrmBestillingsListeDialog::SletLinie);
    pmiFortrydNummer = PopupPunkt(
        pmBestNummer, "pmiFortrydNummer", QStringLiteral("&Fortryd"), fortryd, &TfrmBestillingsListeDialog::Fortryd);
    pmiVisInitDatoNummer = PopupPunkt(pmBestNummer, "pmiVisInitDatoNummer", QStringLiteral("Vis i&nit/dato"), {},
        &TfrmBestillingsListeDialog::VisInitDato);
    pmUdgaver = new QMenu(this);
    pmUdgaver->setObjectName(QStringLiteral("pmUdgaver"));
    pmiSletUdgave = PopupPunkt(
        pmUdgaver, "pmiSletUdgave", QStringLiteral("Slet udgave"), slet, &TfrmBestillingsListeDialog::SletLinie);
    pmiFortrydUdgave = PopupPunkt(
        pmUdgaver, "pmiFortrydUdgave", QStringLiteral("&Fortryd"), fortryd, &TfrmBestillingsListeDialog::Fortryd);
    pmiVisInitDatoUdgave = PopupPunkt(pmUdgaver, "pmiVisInitDatoUdgave", QStringLiteral("Vis i&nit/dato"), {},
        &TfrmBestillingsListeDialog::VisInitDato);
    // The level is still unknown here, so the items that add or delete start disabled.
    // TilpasMenuer opens them according to level and access.
    for (QAction *a : {pmiNytBestillingsnummer, pmiSletBestillingsnummer, pmiSletUdgave})
        a->setEnabled(false);
    return bar;
}

void TfrmBestillingsnumre::OpretGrids()
{
    TilfoejKolonner(grBestillingsnumre, kBnNummerKolonner);
    grBestillingsnumre->Loaded();
    grBestillingsnumre->BrugSkaermensSkrift();
    grBestillingsnumre->SetKOVLookupObjectController(pocBestillingsnummer);
    // The row reaches the server through the post-commit callback on esBestillingsnummer further
    // down, not through the grid itself.
    grBestillingsnumre->SetKOVAutoCommit(true);
    grBestillingsnumre->SetKOVMultipleNewObjects(false);
    grBestillingsnumre->KOVSortCollection()->AddSort(QStringLiteral("bestillingsNummer"), soAscending);
    grBestillingsnumre->SetPopupMenu(pmBestNummer);
    // A row begun on the empty line at the end starts as one made by "Ny linie".
    grBestillingsnumre->SetOnKOVNewObjectCreated([](TKOVForretningsKlasse *Obj) {
        if (auto *nummer = dynamic_cast<TBestillingsnummerStateCO *>(Obj))
            BnNytNummer(nummer);
    });
    grBestillingsnumre->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab,
                                                     bool &Tilladt) { Tilladt = MaaRedigereNummer(Obj, Egenskab); });
    // Colour and edit right come from the same function, so a cell with the read-only background
    // is one that refuses editing. A new rule belongs in MaaRedigereNummer, where both pick it up.
    grBestillingsnumre->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
            if (!MaaRedigereNummer(Obj, Egenskab))
                Baggrund = kIkkeRedigerbar;
        });

    TilfoejKolonner(grUdgavenavne, kBnUdgaveKolonner);
    grUdgavenavne->Loaded();
    grUdgavenavne->BrugSkaermensSkrift();
    grUdgavenavne->SetKOVLookupObjectController(pocUdgavenavn);
    grUdgavenavne->SetKOVAutoCommit(true);
    // Unlike the order numbers, whose editing is switched by Initialiser, edition names can be
    // edited at both land and kreds level.
    grUdgavenavne->SetKOVEditable(true);
    // The user names existing editions but does not add any, so there is no empty line to begin a
    // new row on. NyLinie likewise works on the order number grid only.
    grUdgavenavne->SetKOVMaintainEmptyLine(false);
    grUdgavenavne->KOVSortCollection()->AddSort(QStringLiteral("udgave"), soAscending);
    grUdgavenavne->SetPopupMenu(pmUdgaver);
    // The edition letter tells the server which name to delete, so it is locked and only the name
    // can be typed.
    grUdgavenavne->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Egenskab != QLatin1String("udgave");
    });
    grUdgavenavne->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // The letter cell returns early: it gets the read-only background and never the text
            // colour for the district's own names.
            if (Egenskab == QLatin1String("udgave")) {
                Baggrund = kIkkeRedigerbar;
                return;
            }
            const auto *udgave = dynamic_cast<const TUdgaveLandKredsStateCO *>(Obj);
            // Both tests are needed. A row carries its own level, and only a row of level K seen
            // in the dialog at level K is marked; at land level no name is.
            if (FNiveau == u'K' && udgave && udgave->niveau() == u'K')
                Tekst = kEgetNiveau;
        });

    // At least five order numbers and all ten editions in view; the order numbers scroll sideways on a
    // narrow screen.
    grBestillingsnumre->setMinimumSize(600, GridRum(grBestillingsnumre, 5).height());
    grUdgavenavne->setMinimumSize(GridRum(grUdgavenavne, 10));

    timerUdgaver = new QTimer(this);
    timerUdgaver->setObjectName(QStringLiteral("timerUdgaver"));
    timerUdgaver->setSingleShot(true);
    timerUdgaver->setInterval(UdgaveForsinkelse);
    connect(timerUdgaver, &QTimer::timeout, this, [this] { HentUdgavenavne(); });
    // Stopping and starting begins the wait anew at each change. Stepping through five numbers 100
    // ms apart gives one fetch, 500 ms after the last step, instead of five. The hint and the
    // messages concern the row just left, so they are cleared at once, without waiting for the
    // timer.
    pocBestillingsnummer->SetOnKOVChange([this](QObject *) {
        timerUdgaver->stop();
        timerUdgaver->start();
        QToolTip::hideText();
        fmErrorPanel->RydFejl();
        TilpasMenuer();
    });
    // A move between editions leaves the timer alone, as the order number, and with it the list,
    // is the same.
    pocUdgavenavn->SetOnKOVChange([this](QObject *) {
        QToolTip::hideText();
        fmErrorPanel->RydFejl();
        TilpasMenuer();
    });

    // Both handlers take the row to store from the controller's current object, not from the
    // callback's argument.
    esBestillingsnummer->SetOnKOVPostCommit([this](QObject *) { GemBestillingsnummer(); });
    esUdgavenavn->SetOnKOVPostCommit([this](QObject *) { GemUdgavenavn(); });
    for (TKOVEditSession *session : {esBestillingsnummer, esUdgavenavn}) {
        VisRaekkefejl(session, fmErrorPanel);
    }
}

void TfrmBestillingsnumre::Vis(QWidget *Owner, QChar Niveau)
{
    // Initialiser must run before exec: until then the title is empty and neither grid holds data.
    const std::unique_ptr<TfrmBestillingsnumre> dialog(TfrmQ27Dialog::Create<TfrmBestillingsnumre>(Owner));
    dialog->Initialiser(Niveau);
    dialog->exec();
}

// FNiveau is set first because HentBestillingsnumre, TilpasMenuer and MaaRedigereNummer all read
// it. The title and the editing rights test for L alone, so any other level is shown as Kreds and
// read-only.
void TfrmBestillingsnumre::Initialiser(QChar Niveau)
{
    FNiveau = Niveau;
    lbTitel->setText(FNiveau == u'L' ? QStringLiteral("Bestillingsnumre og udgaver Land")
                                     : QStringLiteral("Bestillingsnumre og udgaver Kreds"));
    // Order numbers are kept at land level only.
    grBestillingsnumre->SetKOVEditable(FNiveau == u'L');
    grBestillingsnumre->SetKOVMaintainEmptyLine(FNiveau == u'L');
    HentBestillingsnumre();
    TilpasMenuer();
}

int TfrmBestillingsnumre::KredsNummer() const
{
    return FNiveau == u'L' ? -1 : SystemKlasse()->aktuelKredsnr();
}

// Null when there is no current row or it is of another class; a caller must check before reading
// from it.
TBestillingsnummerStateCO *TfrmBestillingsnumre::AktueltNummer() const
{
    return dynamic_cast<TBestillingsnummerStateCO *>(pocBestillingsnummer->CurrentObject());
}

TUdgaveLandKredsStateCO *TfrmBestillingsnumre::AktuelUdgave() const
{
    return dynamic_cast<TUdgaveLandKredsStateCO *>(pocUdgavenavn->CurrentObject());
}

// Below land level nothing may be edited. At land level every cell of a new row is open, but once
// the row is stored its number is locked, because edition names are fetched and saved by that
// number. A stored row 411 can thus get a new name but not become 412.
bool TfrmBestillingsnumre::MaaRedigereNummer(const TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (FNiveau != u'L')
        return false;
    return Egenskab != QLatin1String("bestillingsNummer") || !ErGemt(Obj);
}

// Derives the state of all items from access and level, menu items first, since the popup items
// and speed buttons copy theirs. With access at level L everything is enabled. At level K "new" is
// off and "delete" stays on, but for editions only: the popup item for deleting an order number is
// closed separately. Without access all of them are off. It runs at each row change and from
// Initialiser.
void TfrmBestillingsnumre::TilpasMenuer()
{
    const bool adgang = HarOpdateringsAdgang(FNiveau, false);
    mniFortryd->setEnabled(adgang);
    mniSletLinie->setEnabled(adgang && FNiveau != u'E');
    mniNyLinie->setEnabled(adgang && FNiveau == u'L');
    pmiNytBestillingsnummer->setEnabled(mniNyLinie->isEnabled());
    pmiSletBestillingsnummer->setEnabled(mniSletLinie->isEnabled() && FNiveau != u'K');
    pmiSletUdgave->setEnabled(mniSletLinie->isEnabled());
    for (QAction *a : {pmiFortrydNummer, pmiFortrydUdgave})
        a->setEnabled(adgang);
    // The speed buttons follow their items at once, not only at the next idle step.
    sbNy->setEnabled(mniNyLinie->isEnabled());
    sbSlet->setEnabled(mniSletLinie->isEnabled());
    sbFortryd->setEnabled(mniFortryd->isEnabled());
}

void TfrmBestillingsnumre::HentBestillingsnumre()
{
    const bool ikkeLand = FNiveau != u'L';
    VisBestillingsnumre(
        [ikkeLand] { return SystemKlasse()->bestillingsModulFacade()->listBestillingsnumreLand(ikkeLand); }, true);
}

void TfrmBestillingsnumre::HentUdgavenavne()
{
    // SletLinie also calls this method directly. Stopping a timer that is still counting avoids a
    // second fetch of the same list.
    timerUdgaver->stop();
    // A number not stored yet has no edition names.
    const TBestillingsnummerStateCO *nummer = AktueltNummer();
    // Without a stored number the call is still made, with -1, so the grid is filled from its
    // answer and does not go on showing the names of the previous number.
    const int nr = nummer && ErGemt(nummer) ? nummer->bestillingsNummer() : -1;
    const int kreds = KredsNummer();
    TKOVObjectList *liste = LaesBestillingsmodulListe(fmErrorPanel,
        QStringLiteral("Fejl i bestillingsModulFacade.listUdgaver(%1, %2, -1)").arg(nr).arg(kreds),
        QStringLiteral("listUdgaver"),
        [nr, kreds] { return SystemKlasse()->bestillingsModulFacade()->listUdgaverLandKreds(kreds, nr); });
    // Without a list the method stops before the rollback, so the rows on the screen and any edit
    // in them stay.
    if (!liste)
        return;
    // Frees the list on every way out from here, also if the rollback or the grid throws.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // A pending edit belongs to a row about to be replaced, so it is dropped before the new rows
    // are shown. GemUdgavenavn takes the order number that is current when it runs, so an old edit
    // kept alive could end up under another number.
    esUdgavenavn->Rollback();
    grUdgavenavne->ShowList(liste);
}

void TfrmBestillingsnumre::GemBestillingsnummer()
{
    TBestillingsnummerStateCO *nummer = AktueltNummer();
    if (!nummer)
        return;
    const TTimeglas timeglas;
    MedGenforsoeg([nummer] { SystemKlasse()->bestillingsModulFacade()->saveBestillingsnummerLand(nummer); });
}

// The name is stored under the current order number and the district from KredsNummer, whatever
// level the row itself carries. A name edited at level K is therefore sent with the current
// district's number even if the row shown was not the district's own.
void TfrmBestillingsnumre::GemUdgavenavn()
{
    TUdgaveLandKredsStateCO *udgave = AktuelUdgave();
    const TBestillingsnummerStateCO *nummer = AktueltNummer();
    if (!udgave || !nummer)
        return;
    const int nr = nummer->bestillingsNummer();
    const int kreds = KredsNummer();
    const TTimeglas timeglas;
    MedGenforsoeg([=] { SystemKlasse()->bestillingsModulFacade()->saveUdgavenavn(nr, kreds, udgave); });
}

// Besides the menu state, the focus must be in the order number grid; with the cursor among the
// editions the command does nothing.
void TfrmBestillingsnumre::NyLinie()
{
    if (!mniNyLinie->isEnabled() || FNiveau != u'L' || !grBestillingsnumre->HarFokus())
        return;
    // At most one untouched new row.
    TBestillingsnummerStateCO *aktuel = AktueltNummer();
    if (aktuel && !ErGemt(aktuel) && !grBestillingsnumre->IsRowModified())
        return;
    const int index = NyRaekkesPlads(grBestillingsnumre, aktuel);
    auto *ny = CreateNew<TBestillingsnummerStateCO>();
    BnNytNummer(ny);
    grBestillingsnumre->InsertObject(ny, index, true, true);
    // The local hold on the new object is given up only after the grid has received it. Do not use
    // the pointer after this line.
    TKOVForretningsKlasse::Free(ny);
    grBestillingsnumre->setFocus();
}

// The focus decides what is deleted: an edition name at once, or a stored order number after a
// question. With the focus in neither grid nothing happens.
void TfrmBestillingsnumre::SletLinie()
{
    if (!mniSletLinie->isEnabled())
        return;
    TBestillingsnummerStateCO *nummer = AktueltNummer();
    // This branch returns on every path, so a delete meant for an edition can never go on to
    // remove the whole order number.
    if (grUdgavenavne->HarFokus()) {
        const TUdgaveLandKredsStateCO *udgave = AktuelUdgave();
        // An edition with a blank name has nothing to delete, and an order number not yet stored
        // has no names on the server.
        if (!nummer || !ErGemt(nummer) || !udgave || FNiveau == u'E' || udgave->udgaveNavn().trimmed().isEmpty())
            return;
        // The key values are copied out before the call, so the lambdas do not depend on row
        // objects.
        const int nr = nummer->bestillingsNummer();
        const int kreds = KredsNummer();
        const QChar bogstav = udgave->udgave();
        // The editions are fetched again only when the call succeeds; after an error the rows stay
        // as they were. The focus goes back to the grid in both cases.
        if (KaldOgVisFejl(fmErrorPanel,
                [=] {
                    const TTimeglas timeglas;
                    MedGenforsoeg(
                        [=] { SystemKlasse()->bestillingsModulFacade()->deleteUdgavenavn(nr, kreds, bogstav); });
                },
                {.Ryd = true}))
            HentUdgavenavne();
        grUdgavenavne->setFocus();
        return;
    }
    // Editions were handled above, so at kreds level the method always ends here at the latest:
    // order numbers are deleted at land level only.
    if (!grBestillingsnumre->HarFokus() || FNiveau != u'L' || !nummer)
        return;
    // A row not stored yet goes without a word: the number typed into it may belong to a stored one.
    if (!ErGemt(nummer)) {
        HentBestillingsnumre();
        return;
    }
    const int nr = nummer->bestillingsNummer();
    const QString spoergsmaal
        = QString::fromUtf8("Er du sikker på, at du vil slette bestillingsnummer %1 og tilhørende "
                            "udgavenavne, afsnit og noter på land-, kreds- og ejendomsniveau?")
              .arg(nr);
    // Anything but a clear Yes leaves the number alone, as the deletion also takes its names,
    // sections and notes at all three levels.
    if (ShowKOVMessageBox(
            spoergsmaal, QString::fromUtf8("Bekræft"), KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION)
        != KOVMessageBox::IDYES)
        return;
    if (KaldOgVisFejl(fmErrorPanel,
            [nr] {
                const TTimeglas timeglas;
                MedGenforsoeg([nr] { SystemKlasse()->bestillingsModulFacade()->deleteBestillingsnummerLand(nr); });
            },
            {.Ryd = true}))
        HentBestillingsnumre();
    grBestillingsnumre->setFocus();
}

void TfrmBestillingsnumre::Fortryd()
{
    // With the focus in neither grid this is null and nothing is undone. The grid chosen here also
    // selects the session below, so the other grid keeps its pending edit.
    TQ27Grid *grid = grUdgavenavne->HarFokus() ? grUdgavenavne
        : grBestillingsnumre->HarFokus()       ? grBestillingsnumre
                                               : nullptr;
    if (!mniFortryd->isEnabled() || !grid)
        return;
    // The open cell editor is closed before the rollback, so text still being typed cannot be put
    // back into the row afterwards. The redraw comes last, when the old values are in place.
    grid->CancelCellEdit();
    (grid == grUdgavenavne ? esUdgavenavn : esBestillingsnummer)->Rollback();
    grid->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

// Unlike Fortryd, this falls back to the order number when neither grid has the focus. With the
// focus among the editions but no current edition, nothing is shown.
void TfrmBestillingsnumre::VisInitDato()
{
    QToolTip::hideText();
    if (grUdgavenavne->HarFokus()) {
        if (const TUdgaveLandKredsStateCO *udgave = AktuelUdgave())
            VisAjourfoert(grUdgavenavne, udgave->ajourInit(), udgave->ajourDato());
        return;
    }
    if (const TBestillingsnummerStateCO *nummer = AktueltNummer())
        VisAjourfoert(grBestillingsnumre, nummer->ajourInit(), nummer->ajourDato());
}

bool TfrmBestillingsnumre::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
