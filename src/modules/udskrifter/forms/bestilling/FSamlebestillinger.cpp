/*
 * Runs a modal dialog with two grids: an editable one of the district's collective orders and a
 * read-only reference grid of order numbers. The constructor builds controls, controllers and grid
 * handlers, and Initialiser then loads both lists and asks for the right to update. The fifteen
 * places of a row have no bound property of their own in the grid; SbPlads and SbEgenskab
 * translate a column number to a place and a property name, and the get and set handlers use them.
 * A commit of the edit session triggers GemSamlebestilling, so there is no save button. The access
 * found by TilpasMenuer is kept in FAdgang, which decides both which cells open and how they are
 * coloured.
 */
#include "modules/udskrifter/forms/bestilling/FSamlebestillinger.h"

#include <algorithm>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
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
#include "kovtools/KOVStdCtrls.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/forms/bestilling/BestillingsListe.h"

namespace {

// The collective orders' columns: the number, the name, then for each of the fifteen places its order
// number and edition, filled by the screen.
constexpr int kSbFoerstePlads = 2;

// The position of an entry is the column number that SbPlads decodes: two entries first, then
// fifteen pairs of number and edition, 32 in all. An entry put in front of or between the pairs
// would shift the places after it. The pairs have an empty property name, so the grid's handlers
// supply and store their values.
const TQ27Kolonne kSbSamleKolonner[] = {
    {"Nr.", "", "samlebestillingsnr", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"Navn", "", "navn", tyString, 200, 30, 0, 0, taLeftJustify, true},
    {"Bestilling 1", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 2", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 3", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 4", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 5", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 6", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 7", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 8", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 9", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 10", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 11", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 12", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 13", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 14", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
    {"Bestilling 15", "Nr.", "", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Udg.", "", tyString, 34, 1, 0, 0, taCenter, true},
};

// VisLangtNavn recognises the edition columns by the beginning of their property name,
// "udgavenavn"; a column named otherwise gets no hint.
const TQ27Kolonne kSbNummerKolonner[] = {
    {"Nr.", "", "bestillingsNummer", tyInteger, 40, 3, 3, 0, taRightJustify},
    {"Udskriftsnavn", "", "navn", tyString, 200, 30},
    {"Udgavenavn", "A", "udgavenavnA", tyString, 92, 20},
    {"-", "B", "udgavenavnB", tyString, 92, 20},
    {"-", "C", "udgavenavnC", tyString, 92, 20},
    {"-", "D", "udgavenavnD", tyString, 92, 20},
    {"-", "E", "udgavenavnE", tyString, 92, 20},
    {"-", "F", "udgavenavnF", tyString, 92, 20},
    {"-", "G", "udgavenavnG", tyString, 92, 20},
    {"-", "H", "udgavenavnH", tyString, 92, 20},
    {"-", "I", "udgavenavnI", tyString, 92, 20},
    {"-", "J", "udgavenavnJ", tyString, 92, 20},
};

// The place (1 to 15) of a column of the collective orders, and whether it holds the edition; 0 for the
// number and the name.
int SbPlads(int Kolonne, bool &Udgave)
{
    // Column 2 gives place 1 and its number, column 3 place 1 and its edition, column 31 place 15
    // and its edition. Column 32 is past the last pair and gives 0, with Udgave false.
    Udgave = false;
    if (Kolonne < kSbFoerstePlads || Kolonne >= kSbFoerstePlads + 2 * TfrmSamlebestillinger::Pladser)
        return 0;
    Udgave = (Kolonne - kSbFoerstePlads) % 2 == 1;
    return (Kolonne - kSbFoerstePlads) / 2 + 1;
}

// The column from the name the grid gives a cell: the bound property, or the column's number as text.
int SbKolonne(const QString &Navn)
{
    // "7" gives column 7, "samlebestillingsnr" gives 0, and other text gives 1, the name.
    // MaaRedigere needs no more than the difference between column 0 and the rest.
    bool tal = false;
    const int n = Navn.toInt(&tal);
    if (tal)
        return n;
    return Navn == QLatin1String("samlebestillingsnr") ? 0 : 1;
}

// Place 3 gives "bestillingsnr3" or, for the edition, "udgave3". The get and set handlers must
// both go through here to reach the same property.
QString SbEgenskab(int Plads, bool Udgave)
{
    return (Udgave ? QStringLiteral("udgave%1") : QStringLiteral("bestillingsnr%1")).arg(Plads);
}

} // namespace

// The order matters: the controllers are described first, Build then places the controls and
// receives the controllers, and the grids get their columns and handlers after that.
TfrmSamlebestillinger::TfrmSamlebestillinger(QWidget *Owner)
    : TfrmBestillingsListeDialog(Owner)
{
    setObjectName(QStringLiteral("frmSamlebestillinger"));
    setWindowTitle(QStringLiteral("Samlebestillinger Kreds"));
    setProperty("HelpContext", HelpContext);

    const auto samlebestilling = Q27_CONTROLLER(pocSamlebestilling)
                                     .Class(QStringLiteral("TSamlebestillingsnummerStateCO"))
                                     .Session(Q27_SESSION(esSamlebestilling));
    const auto bestillingsnummer = Q27_CONTROLLER(pocBestillingsnummer)
                                       .Class(QStringLiteral("TBestillingsnummerMedUdgStateCO"))
                                       .Session(Q27_SESSION(esBestillingsnummer));

    // The layout below takes the menu bar and cbarMain as pointers when it is put together, so
    // both bars are made before Build.
    QMenuBar *menu = OpretMenuer();
    OpretVaerktoejslinie(QStringLiteral("Samlebestillinger Kreds"));
    using namespace Q27Layout;
    Build(this,
        Column({
            Widget(menu),
            Widget(cbarMain),
            Q27_CONTROL(lbSamlebestillinger).Caption(QStringLiteral("&Samlebestillinger:")),
            Q27_CONTROL(grSamlebestillinger).MinimumSize(700, 160).Stretch(1),
            GaaTilRaekke(),
            Q27_CONTROL(lbBestillingsnumre).Caption(QStringLiteral("&Bestillingsnumre:")),
            Q27_CONTROL(grBestillingsnumre).MinimumSize(700, 160).Stretch(1),
            Fejlpanel(),
            Knapraekke(),
        }),
        {samlebestilling, bestillingsnummer});
    // The go-to edit moves the reference list's cursor to the number typed.
    FaerdiggoerOpbygning([this] { return grSamlebestillinger->UpdateCurrentRow(); });
    lbSamlebestillinger->setBuddy(grSamlebestillinger);

    // Comes after Build, as it works on the grids, the controllers and the error panel, and before
    // the width is measured, which depends on the columns added here.
    OpretGrids();

    // As wide as the grids' columns need, as far as the screen allows: beyond that the grids scroll.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        const QRect rum = skaerm->availableGeometry();
        // The wider grid decides, with 24 pixels added. If that gives 1500 and the screen has 1280
        // available, the dialog becomes 1270 wide; a grid narrower than the dialog's own size hint
        // does not make it narrower than the hint.
        const int bredde
            = std::max(GridRum(grSamlebestillinger, 0).width(), GridRum(grBestillingsnumre, 0).width()) + 24;
        resize(std::min(std::max(bredde, sizeHint().width()), rum.width() - 10), rum.height() - 80);
    }
    move(5, 20);
    SetFirstControl(grSamlebestillinger);
    // A reload reads the collective orders again but leaves the reference list as it is.
    SaetGenindlaesning([this] { HentSamlebestillinger(); });
}

TfrmSamlebestillinger::~TfrmSamlebestillinger()
{
    // The grids are cut off from their controllers and emptied before the controllers let go of
    // their objects, so that no grid looks up a row through a controller that is being emptied.
    for (TQ27Grid *grid : {grSamlebestillinger, grBestillingsnumre}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    pocSamlebestilling->SetObject(nullptr);
    pocBestillingsnummer->SetObject(nullptr);
}

// Builds the menu bar and the popup of the upper grid. It runs before the grids are set up, since
// OpretGrids hands pmSamlebestillinger to the grid.
QMenuBar *TfrmSamlebestillinger::OpretMenuer()
{
    QMenuBar *bar = OpretMenulinje("mmSamlebestillinger", HelpContext);
    // The popup shows the short-cuts of its menu twins, which do the work.
    pmSamlebestillinger = new QMenu(this);
    pmSamlebestillinger->setObjectName(QStringLiteral("pmSamlebestillinger"));
    // The base class's methods are named here, but they are virtual, so the popup reaches this
    // dialog's NyLinie, SletLinie, Fortryd and VisInitDato.
    pmiNySamlebestilling = PopupPunkt(pmSamlebestillinger, "pmiNySamlebestilling", QStringLiteral("Ny samlebestilling"),
        QKeySequence(Qt::CTRL | Qt::Key_Y), &TfrmBestillingsListeDialog::NyLinie);
    pmiSletSamlebestilling
        = PopupPunkt(pmSamlebestillinger, "pmiSletSamlebestilling", QStringLiteral("Slet samlebestilling"),
            QKeySequence(Qt::CTRL | Qt::Key_Delete), &TfrmBestillingsListeDialog::SletLinie);
    // Closed until TilpasMenuer has asked for the access and sets it together with the other
    // items.
    pmiSletSamlebestilling->setEnabled(false);
    pmiFortryd = PopupPunkt(pmSamlebestillinger, "pmiFortryd", QStringLiteral("&Fortryd"),
        QKeySequence(Qt::CTRL | Qt::Key_Z), &TfrmBestillingsListeDialog::Fortryd);
    pmiVisInitDato = PopupPunkt(pmSamlebestillinger, "pmiVisInitDato", QStringLiteral("Vis i&nit/dato"), {},
        &TfrmBestillingsListeDialog::VisInitDato);
    return bar;
}

void TfrmSamlebestillinger::OpretGrids()
{
    TQ27Grid *samle = grSamlebestillinger;
    TilfoejKolonner(samle, kSbSamleKolonner);
    // For the number and the name the handler returns without touching Value, so these two keep
    // what their bound property gives.
    samle->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Value) {
        bool udgave = false;
        const int plads = SbPlads(Kolonne, udgave);
        if (!Obj || plads == 0)
            return;
        const QVariant v = Obj->GetPropertyByName(SbEgenskab(plads, udgave));
        if (udgave) {
            Value = v.toString().trimmed();
        } else {
            // A place without an order holds 0, which is shown as an empty cell and not as the
            // digit.
            const int nr = v.toInt();
            Value = nr == 0 ? QVariant(KOVEmptyValue::Integer) : QVariant(nr);
        }
    });
    // The counterpart of the get handler: what is written here must read back as the same cell
    // text. The number and the name are left to their bound properties.
    samle->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Value, TKOVError *&) {
        bool udgave = false;
        const int plads = SbPlads(Kolonne, udgave);
        if (!Obj || plads == 0)
            return;
        // Must live until the handler ends, as the property writes below belong under the row's
        // edit session.
        const TKOVSessionScope session(esSamlebestilling);
        if (udgave) {
            // One character is kept: "ab" is stored as "a". An emptied cell is stored as a single
            // blank, which the get handler trims away again.
            const QString tekst = Value.toString().trimmed();
            Obj->SetPropertyByName(
                SbEgenskab(plads, true), tekst.isEmpty() ? QString(QLatin1Char(' ')) : tekst.left(1));
        } else {
            // "12" is stored as 12; an empty text, "abc" or "-4" is stored as 0, the value for a
            // place without an order.
            bool tal = false;
            const int nr = Value.toInt(&tal);
            Obj->SetPropertyByName(SbEgenskab(plads, false), tal && nr > 0 ? nr : 0);
        }
    });
    samle->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    // Uses the same test as the handler above, so a cell that looks closed is also one that cannot
    // be edited.
    samle->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!MaaRedigere(Obj, Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    // The name hint belongs to the lower grid, so it goes away when a cell is selected up here.
    samle->SetOnSelectCell([this](QObject *, int, int, bool &) { SkjulLangtNavn(); });
    samle->Loaded();
    samle->BrugSkaermensSkrift();
    samle->SetKOVLookupObjectController(pocSamlebestilling);
    samle->SetKOVAutoCommit(true);
    samle->SetKOVEditable(true);
    samle->SetKOVMultipleNewObjects(false);
    samle->KOVSortCollection()->AddSort(QStringLiteral("samlebestillingsnr"), soAscending);
    samle->SetPopupMenu(pmSamlebestillinger);

    TQ27Grid *numre = grBestillingsnumre;
    TilfoejKolonner(numre, kSbNummerKolonner);
    numre->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });
    numre->SetOnSelectCell([this](QObject *, int Kolonne, int Raekke, bool &) { VisLangtNavn(Kolonne, Raekke); });
    numre->Loaded();
    numre->BrugSkaermensSkrift();
    numre->SetKOVLookupObjectController(pocBestillingsnummer);
    numre->SetKOVEditable(false);
    // Added to the options already set, so the others stay as they are.
    numre->SetOptions(numre->Options() | goRowSelect);
    numre->KOVSortCollection()->AddSort(QStringLiteral("bestillingsNummer"), soAscending);

    // Another current row makes an old tooltip and old error lines misleading, so both are
    // cleared, and the access is asked for again.
    pocSamlebestilling->SetOnKOVChange([this](QObject *) {
        QToolTip::hideText();
        fmErrorPanel->RydFejl();
        TilpasMenuer();
    });
    pocBestillingsnummer->SetOnKOVChange([this](QObject *) {
        QToolTip::hideText();
        fmErrorPanel->RydFejl();
        TilpasMenuer();
    });
    // The save hangs on the commit: with automatic commit switched on above, the row is sent to
    // the server without any command from the user.
    esSamlebestilling->SetOnKOVPostCommit([this](QObject *) { GemSamlebestilling(); });
    VisRaekkefejl(esSamlebestilling, fmErrorPanel);
}

// The lists are loaded before exec, which does not return until the dialog is closed. The dialog
// is freed after that, also if loading throws.
void TfrmSamlebestillinger::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmSamlebestillinger> dialog(TfrmQ27Dialog::Create<TfrmSamlebestillinger>(Owner));
    dialog->Initialiser();
    dialog->exec();
}

void TfrmSamlebestillinger::Initialiser()
{
    // The reference list comes first, then the orders. FAdgang starts as false, so the cells are
    // closed until the access has been asked for.
    HentBestillingsnumre();
    HentSamlebestillinger();
    TilpasMenuer();
}

int TfrmSamlebestillinger::KredsNummer() const
{
    return SystemKlasse()->aktuelKredsnr();
}

TSamlebestillingsnummerStateCO *TfrmSamlebestillinger::AktuelSamlebestilling() const
{
    // Null when there is no current row; the callers test for it.
    return dynamic_cast<TSamlebestillingsnummerStateCO *>(pocSamlebestilling->CurrentObject());
}

// With access, the name and the places can be edited in any row, but the number only while the row
// is not yet stored. For a stored row "samlebestillingsnr" gives column 0 and false, while "navn"
// gives column 1 and true.
bool TfrmSamlebestillinger::MaaRedigere(const TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (!FAdgang)
        return false;
    return SbKolonne(Egenskab) != 0 || !ErGemt(Obj);
}

void TfrmSamlebestillinger::TilpasMenuer()
{
    // Asked for at level K and kept, since the grid's handlers call MaaRedigere cell by cell and
    // should not ask anew each time.
    FAdgang = HarOpdateringsAdgang(QLatin1Char('K'), false);
    for (QAction *a : {mniFortryd, mniSletLinie, mniNyLinie, pmiNySamlebestilling, pmiSletSamlebestilling, pmiFortryd})
        a->setEnabled(FAdgang);
    // The speed buttons follow their items at once, not only at the next idle step.
    for (QWidget *knap :
        {static_cast<QWidget *>(sbNy), static_cast<QWidget *>(sbSlet), static_cast<QWidget *>(sbFortryd)})
        knap->setEnabled(FAdgang);
    // Without access the grid offers no empty line to type a new order into.
    grSamlebestillinger->SetKOVMaintainEmptyLine(FAdgang);
}

void TfrmSamlebestillinger::HentBestillingsnumre()
{
    const int kreds = KredsNummer();
    VisBestillingsnumre(
        [kreds] { return SystemKlasse()->bestillingsModulFacade()->listBestillingsnumreMedUdgavenavne(kreds); }, false);
}

void TfrmSamlebestillinger::HentSamlebestillinger()
{
    // Read once and captured by value, so the error text and the call, also if repeated, concern
    // the same district.
    const int kreds = KredsNummer();
    TKOVObjectList *liste = LaesBestillingsmodulListe(fmErrorPanel,
        QStringLiteral("Fejl i bestillingsModulFacade.listSamlebestillinger(%1)").arg(kreds),
        QStringLiteral("listSamlebestillinger"),
        [kreds] { return SystemKlasse()->bestillingsModulFacade()->listSamlebestillinger(kreds); });
    // Without a list the method stops here, and the rows already shown stay.
    if (!liste)
        return;
    // Declared after the null test, and runs when the method ends, so the list is freed after
    // ShowList has had it and also if something below throws.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // Edits of the old rows are dropped before the new ones are shown; otherwise the session would
    // still hold changes to rows that have been replaced.
    esSamlebestilling->Rollback();
    grSamlebestillinger->ShowList(liste);
}

void TfrmSamlebestillinger::GemSamlebestilling()
{
    // Runs after the commit and saves the row that is current at that moment.
    TSamlebestillingsnummerStateCO *samle = AktuelSamlebestilling();
    if (!samle)
        return;
    const int kreds = KredsNummer();
    const TTimeglas timeglas;
    // A new collective order whose answer was lost is looked for before the save goes again: its repeat would be
    // refused, as its number is taken.
    GemEnGang([=] { SystemKlasse()->bestillingsModulFacade()->saveSamlebestillingsnummer(kreds, samle); },
        [=] { return SystemKlasse()->bestillingsModulFacade()->SamlebestillingGemt(kreds, samle); });
}

void TfrmSamlebestillinger::NyLinie()
{
    // The short-cut works in the whole dialog, so the focus is tested too: with the focus in the
    // lower grid nothing is added.
    if (!mniNyLinie->isEnabled() || !grSamlebestillinger->HarFokus())
        return;
    // At most one untouched new row.
    TSamlebestillingsnummerStateCO *aktuel = AktuelSamlebestilling();
    if (aktuel && !ErGemt(aktuel) && !grSamlebestillinger->IsRowModified())
        return;
    // The position is worked out from the current row, so it is found before the new row is
    // inserted.
    const int index = NyRaekkesPlads(grSamlebestillinger, aktuel);
    auto *ny = CreateNew<TSamlebestillingsnummerStateCO>();
    grSamlebestillinger->InsertObject(ny, index, true, true);
    // The reference from CreateNew is given up once the row is inserted; ny is not used after
    // this.
    TKOVForretningsKlasse::Free(ny);
    grSamlebestillinger->setFocus();
}

void TfrmSamlebestillinger::SletLinie()
{
    TSamlebestillingsnummerStateCO *samle = AktuelSamlebestilling();
    if (!mniSletLinie->isEnabled() || !grSamlebestillinger->HarFokus() || !samle)
        return;
    // A row not stored yet is only dropped: the number typed into it may belong to a stored one.
    if (!ErGemt(samle)) {
        // Reading the list again drops the row, and the rollback in there drops its edits too; the
        // server is not asked to delete anything.
        HentSamlebestillinger();
        return;
    }
    const int kreds = KredsNummer();
    // The number is copied out before the call, so a repeated call asks for the same order without
    // reading the row again.
    const int nr = samle->samlebestillingsnr();
    // The list is read again only if the deletion went well. After an error the row stays, and the
    // message stands in the panel.
    if (KaldOgVisFejl(fmErrorPanel,
            [=] {
                const TTimeglas timeglas;
                MedGenforsoeg(
                    [=] { SystemKlasse()->bestillingsModulFacade()->deleteSamlebestillingsnummer(kreds, nr); });
            },
            {.Ryd = true}))
        HentSamlebestillinger();
    grSamlebestillinger->setFocus();
}

void TfrmSamlebestillinger::Fortryd()
{
    if (!mniFortryd->isEnabled() || !grSamlebestillinger->HarFokus())
        return;
    // The open cell is cancelled first, so its half-typed text does not remain on top of the
    // restored row. The redraw comes last, to show the values after the rollback.
    grSamlebestillinger->CancelCellEdit();
    esSamlebestilling->Rollback();
    grSamlebestillinger->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmSamlebestillinger::VisInitDato()
{
    // The old tooltip is hidden before the test, so it also goes away when there is no current
    // row.
    QToolTip::hideText();
    if (const TSamlebestillingsnummerStateCO *samle = AktuelSamlebestilling())
        VisAjourfoert(grSamlebestillinger, samle->ajourInit(), samle->ajourDato());
}

void TfrmSamlebestillinger::VisLangtNavn(int Kolonne, int Raekke)
{
    TKOVForretningsKlasse *obj = grBestillingsnumre->ObjectOfRow(Raekke);
    const TObjectColumn *kolonne = grBestillingsnumre->GetColumnByGridCol(Kolonne);
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    // A row without an object, a missing column and the number and name columns all give an empty
    // text, which the length test below turns into hiding the hint.
    const QString navn = obj && egenskab.startsWith(QLatin1String("udgavenavn"))
        ? obj->GetPropertyByName(egenskab).toString()
        : QString();
    // With the limit of 10, a name of 9 characters hides the hint and one of 10 shows it.
    if (navn.size() < LangtNavn) {
        SkjulLangtNavn();
        return;
    }
    // Made the first time it is needed and then used again; NavneHint gives null until that point.
    if (!FNavneHint)
        FNavneHint = std::make_unique<TKOVHintWindow>(this);
    // Placed from the cell's rectangle, 10 pixels in from its left edge and 26 above its top, so
    // the cell itself stays readable.
    const QRect celle = grBestillingsnumre->CellRect(Kolonne, Raekke);
    FNavneHint->ShowHint(grBestillingsnumre, celle.left() + 10, navn, celle.top() - 26);
}

void TfrmSamlebestillinger::SkjulLangtNavn()
{
    if (FNavneHint)
        FNavneHint->HideHint();
}

bool TfrmSamlebestillinger::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
