/*
 * Lets the user keep the property's budget versions in a tree grid, pick one for the caller, and
 * order copies between versions and environments. The versions dialog reads its rows through the
 * budget facade, and a commit of its edit session triggers the save on the server. KopierVersion
 * hands an order object to the copy dialog, which shows it as a "from" row beside a "to" row it
 * makes itself and sends both to the facade. The panes must be read before the versions are
 * listed, since the cells look up pane names in that list. Results leave the dialogs through the
 * flags FOverfoert and FKopieret, not through the modal result.
 */
#include "modules/budget/forms/FBudgetVersioner.h"

#include <memory>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include "controls/AdvarselFremviser.h"
#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetDefRudeStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "interfaces/budget/i/BudgetDefRudeState.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVTime.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetKopiVersionStateCO.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// Background of a cell that cannot be edited, in both grids.
const QColor kVeGraa(0xEA, 0xEA, 0xEA);
const QColor kVeNavy(0x00, 0x00, 0x80);
const QString kVeBekraeft = QString::fromUtf8("Bekræft");

// The client runs in the production environment; '1' when it would run in test, where copies go to
// the medio environment.
constexpr int kVeMiljoe = 2;

// Gives the one-character code the state objects carry: 2 becomes '2', while a number outside 0 to
// 2, such as 7, becomes '3', which VeMiljoeTekst shows as an empty text.
QChar VeMiljoeKode(int Miljoe)
{
    return Miljoe >= 0 && Miljoe <= 2 ? QChar(u'0' + Miljoe) : QChar(u'3');
}

// Codes without a name give an empty text, among them the blank that SletAnfordring writes, so a
// cleared request leaves an empty cell.
QString VeMiljoeTekst(QChar Kode)
{
    switch (Kode.unicode()) {
    case u'0':
        return QStringLiteral("Test");
    case u'1':
        return QStringLiteral("Medio");
    case u'2':
        return QStringLiteral("Produktion");
    default:
        return QString();
    }
}

// Null for a null object and for one of another class, so every caller has to test the result.
TBudgetVersionStateCO *VeVersionAf(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBudgetVersionStateCO *>(Obj);
}

// An object that has not been stored yet is known by the prefix of its object ID. Null counts as
// not new, which is why ErGemt tests for null separately.
bool VeErNy(const TKOVForretningsKlasse *Obj)
{
    return Obj && Obj->ObjectID().startsWith(QLatin1String("[NEW]"));
}

// The property names here are the same strings that the edit, colour and presentation handlers
// compare with, and that GaaTilKolonne is called with. Rename one and those must follow, or the
// cell silently loses its rule.
const TQ27Kolonne kVeVersionKolonner[] = {
    {"Version", "", "versionNr", tyInteger, 55, 1, 1, 0, taRightJustify, true},
    {"Version navn", "", "versionNavn", tyString, 200, 50, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 45, 4},
    {"-", "Dato", "ajourDato", tyDate, 80, 10},
    {"Senest kopieret fra", "Miljø", "fraMiljoe", tyString, 80, 10},
    {"-", "Version", "fraVersionNr", tyInteger, 55, 1, 1, 0, taRightJustify},
    {"-", "Rude", "fraRudeId", tyString, 140, 40},
    {"-", "Fra linie", "fraLinieFra", tyInteger, 60, 6, 6, 0, taRightJustify},
    {"-", "Til linie", "fraLinieTil", tyInteger, 60, 6, 6, 0, taRightJustify},
    {"-", "Ajourført af", "fraAjourIni", tyString, 80, 4},
    {"-", "Ajourført dato", "fraAjourDato", tyDate, 95, 10},
    {"-", "Klok", "fraAjourKlok", tyTime, 60, 8},
    {"Kopieres til", "Miljø", "tilMiljoe", tyString, 80, 10},
    {"-", "Version", "tilVersionNr", tyInteger, 55, 1, 1, 0, taRightJustify},
    {"-", "Rude", "tilRudeId", tyString, 140, 40},
    {"-", "Fra linie", "tilLinieFra", tyInteger, 60, 6, 6, 0, taRightJustify},
    {"-", "Til linie", "tilLinieTil", tyInteger, 60, 6, 6, 0, taRightJustify},
    {"-", "Ajourført af", "tilAjourIni", tyString, 80, 4},
    {"-", "Ajourført dato", "tilAjourDato", tyDate, 95, 10},
    {"-", "Klok", "tilAjourKlok", tyTime, 60, 8},
};

// Initialiser and the constructor find "miljoe" and "rudeId" here by property name to attach their
// combo lists. The label column and the two "Ajourført" columns are not named in the edit rule and
// so stay grey.
const TQ27Kolonne kVeKopiKolonner[] = {
    {"", "", "kopierFraTil", tyString, 80, 12},
    {"Miljø", "", "miljoe", tyString, 90, 10, 0, 0, taLeftJustify, true},
    {"Version", "", "versionNr", tyInteger, 55, 1, 1, 0, taRightJustify, true},
    {"Rude", "", "rudeId", tyString, 180, 40, 0, 0, taLeftJustify, true},
    {"Linie", "Fra", "linieFra", tyInteger, 60, 6, 6, 0, taRightJustify, true},
    {"-", "Til", "linieTil", tyInteger, 60, 6, 6, 0, taRightJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 45, 4},
    {"-", "Dato", "ajourDato", tyDate, 80, 10},
};

// An integer member the server left empty shows nothing.
void VeSkjulNulTal(TQ27BudgetGrid *Grid)
{
    // NullInt is the marker for an empty integer, so it and anything below it is blanked, while a
    // real 0 is still shown.
    Grid->SetOnKOVNumberPresentation([](TKOVForretningsKlasse *, const QString &, double Tal, QString &Tekst) {
        if (Tal <= TQ27CorbaObject::NullInt)
            Tekst.clear();
    });
}

} // namespace

// -------------------------------------------------------------------------------------------------
// Tree rows

TBudgetVersionNode::TBudgetVersionNode(TKOVForretningsKlasse *Version)
    : TNode(true, VeVersionAf(Version) ? VeVersionAf(Version)->niveau() : 1, kVeNavy, Version)
{ }

// Holds only for the very object the node carries; null or an object of another class gives false.
bool TBudgetVersionNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    const auto *ny = dynamic_cast<const TBudgetVersionStateCO *>(Obj);
    const auto *egen = dynamic_cast<const TBudgetVersionStateCO *>(objekt);
    return ny && egen && ny == egen && ny->versionNr() == egen->versionNr();
}

// Makes each row a TBudgetVersionNode, whose constructor takes the tree level from the version
// itself, or level 1 when the object is not a version.
std::unique_ptr<TNode> TBudgetVersionNodeContainer::NyNode(TKOVForretningsKlasse *Objekt)
{
    return std::make_unique<TBudgetVersionNode>(Objekt);
}

// Returns a container of this same kind, so that rows made through it are version nodes as well.
std::unique_ptr<TNodeContainer> TBudgetVersionNodeContainer::NyContainer() const
{
    return std::make_unique<TBudgetVersionNodeContainer>();
}

// -------------------------------------------------------------------------------------------------
// The versions dialog

TfrmBudgetVersioner::TfrmBudgetVersioner(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBudgetVersioner"));
    setWindowTitle(QStringLiteral("Budgetversioner"));
    setProperty("HelpContext", HelpContext);

    // The grid, panel, buttons, controller and session used in the rest of the constructor come
    // from this layout, so it has to run before any of them is touched.
    Build(this,
        Column({
            Q27_CONTROL(grVersion).MinimumSize(900, 260).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(btnKopier).Caption("&Kopier version").NoAutoDefault(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocVersion).Class<TBudgetVersionStateCO>().Session(Q27_SESSION(esVersion))});
    fmErrorPanel->SkjulPanel();
    // A window of its own in tooltip style, which VisRuder fills and places. It is hidden again
    // when the controller reports a change or a copy is started, since its text belongs to one
    // version.
    hintRuder = new QLabel(this, Qt::ToolTip);
    hintRuder->setObjectName(QStringLiteral("hintRuder"));
    hintRuder->setFrameShape(QFrame::Box);
    hintRuder->hide();

    pmVersion = new QMenu(this);
    pmVersion->setObjectName(QStringLiteral("pmVersion"));
    // Each action is added to the menu and to the dialog itself, so that its shortcut works while
    // the menu is closed. The shortcut context keeps it to this dialog and its children. The menu
    // owns the action.
    const auto punkt = [this](const char *Navn, const QString &Tekst, const QKeySequence &Genvej) {
        QAction *a = pmVersion->addAction(Tekst);
        a->setObjectName(QLatin1String(Navn));
        a->setShortcut(Genvej);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    mniNyVersion = punkt("mniNyVersion", QStringLiteral("N&y version"), Qt::CTRL | Qt::Key_Y);
    mniSletVersion = punkt("mniSletVersion", QStringLiteral("Sl&et version"), Qt::CTRL | Qt::Key_Delete);
    mniSletAnfordring = punkt("mniSletAnfordring", QStringLiteral("&Slet anfordring"), Qt::CTRL | Qt::Key_S);
    mniFortryd = punkt("mniFortryd", QStringLiteral("&Fortryd rettelse"), Qt::CTRL | Qt::Key_Z);
    mniVisRuder = punkt("mniVisRuder", QStringLiteral("&Vis ruder i version og område"), Qt::CTRL | Qt::Key_V);
    mniUdfold = punkt("mniUdfold", QStringLiteral("&Udfold linie/ Sammenfold linie"), Qt::CTRL | Qt::Key_F9);
    mniUdfoldAlle = punkt("mniUdfoldAlle", QStringLiteral("U&dfold alle linier/ Sammenfold alle linier"),
        Qt::SHIFT | Qt::CTRL | Qt::Key_F9);
    // The states depend on the current row, so they are worked out again just before the menu is
    // seen.
    connect(pmVersion, &QMenu::aboutToShow, this, [this] { UpdateControlStates(); });
    connect(mniNyVersion, &QAction::triggered, this, [this] { NyVersion(); });
    connect(mniSletVersion, &QAction::triggered, this, [this] { SletVersion(); });
    connect(mniSletAnfordring, &QAction::triggered, this, [this] { SletAnfordring(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { FortrydRettelse(); });
    connect(mniVisRuder, &QAction::triggered, this, [this] { VisRuder(); });
    connect(mniUdfold, &QAction::triggered, this, [this] { UdfoldLinie(); });
    connect(mniUdfoldAlle, &QAction::triggered, this, [this] { UdfoldAlle(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnKopier, &QPushButton::clicked, this, [this] { KopierVersion(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { Luk(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });

    TilfoejKolonner(grVersion, kVeVersionKolonner);
    grVersion->Loaded();
    grVersion->SetKOVLookupObjectController(pocVersion);
    // Here the grid commits on its own, and a commit of esVersion leads on to GemVersion. The copy
    // dialog turns this off and commits in Kopier instead.
    grVersion->SetKOVAutoCommit(true);
    grVersion->SetKOVEditable(true);
    // No blank row waits at the end for input; a new version is put in by NyVersion.
    grVersion->SetKOVMaintainEmptyLine(false);
    grVersion->SetPopupMenu(pmVersion);
    VeSkjulNulTal(grVersion);
    // The name can be edited on every row outside LaastNiveau, the number only until the version
    // has been stored. A new row at level 1 thus takes both, and the same row after its save takes
    // the name alone.
    grVersion->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        const TBudgetVersionStateCO *v = VeVersionAf(Obj);
        Tilladt = v && v->niveau() != LaastNiveau
            && (Egenskab == QLatin1String("versionNavn") || (Egenskab == QLatin1String("versionNr") && !ErGemt(Obj)));
    });
    // Repeats the condition of the edit handler above so that grey means locked. A change to one
    // of them has to be made in the other too.
    grVersion->SetOnKOVCellColors([this](
                                      TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        const TBudgetVersionStateCO *v = VeVersionAf(Obj);
        const bool redigerbar = v && v->niveau() != LaastNiveau
            && (Egenskab == QLatin1String("versionNavn") || (Egenskab == QLatin1String("versionNr") && !ErGemt(Obj)));
        if (!redigerbar)
            Baggrund = kVeGraa;
    });
    // Environments and panes show by name; a row of level 5 has no version number.
    grVersion->SetOnKOVTextPresentation([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QString &Tekst) {
        const TBudgetVersionStateCO *v = VeVersionAf(Obj);
        if (!v)
            return;
        if (Egenskab == QLatin1String("fraMiljoe"))
            Tekst = VeMiljoeTekst(v->fraMiljoe());
        else if (Egenskab == QLatin1String("tilMiljoe"))
            Tekst = VeMiljoeTekst(v->tilMiljoe());
        else if (Egenskab == QLatin1String("fraRudeId"))
            Tekst = RudeNavn(v->fraRudeId());
        else if (Egenskab == QLatin1String("tilRudeId"))
            Tekst = RudeNavn(v->tilRudeId());
    });
    // The empty marker is blanked in every number column, but the level test applies to versionNr
    // alone, so the line numbers of a locked row stay visible.
    grVersion->SetOnKOVNumberPresentation(
        [](TKOVForretningsKlasse *Obj, const QString &Egenskab, double Tal, QString &Tekst) {
            const TBudgetVersionStateCO *v = VeVersionAf(Obj);
            if (Tal <= TQ27CorbaObject::NullInt || (v && v->niveau() == LaastNiveau && Egenskab == u"versionNr"))
                Tekst.clear();
        });
    // The server save hangs on the session's commit, so whatever commits esVersion also stores the
    // current version.
    esVersion->SetOnKOVPostCommit([this](QObject *) { GemVersion(); });
    VisRaekkefejl(esVersion, fmErrorPanel);
    pocVersion->SetOnKOVChange([this](QObject *) { hintRuder->hide(); });
    SaetGenindlaesning([this] { IndlaesVersioner(); });
    SetFirstControl(grVersion);
}

// The grid lets go of its controller and rows while everything still exists, because the child
// widgets are destroyed later, by the base classes. The dialog owns the pane list and frees it
// here.
TfrmBudgetVersioner::~TfrmBudgetVersioner()
{
    grVersion->SetKOVLookupObjectController(nullptr);
    grVersion->ClearList();
    FreeAndNilObjectList(FRuder);
}

// Gives GemEnGang two calls: the save itself, and the question to the facade whether this version
// has been stored. Both use the bare pointer, so the caller must keep the version alive until this
// returns.
void GemBudgetVersion(TBudgetVersionStateCO *Version)
{
    GemEnGang([Version] { SystemKlasse()->BudgetFacade()->saveBudgetVersion(Version); },
        [Version] { return SystemKlasse()->BudgetFacade()->budgetVersionGemt(Version); });
}

// True only when the user transferred a version, and then Version carries one reference that the
// caller must release. In every other case Version is null, whatever it held before the call.
bool TfrmBudgetVersioner::VaelgBudgetVersion(
    QWidget *Owner, const QString &RudeId, int Omraade, TBudgetVersionStateCO *&Version)
{
    Version = nullptr;
    const std::unique_ptr<TfrmBudgetVersioner> dialog(TfrmQ27Dialog::Create<TfrmBudgetVersioner>(Owner));
    dialog->Initialiser(RudeId, Omraade);
    dialog->exec();
    if (!dialog->FOverfoert)
        return false;
    Version = dialog->AktuelVersion();
    // The extra reference is taken while the dialog still exists; the dialog is destroyed on
    // return, and its grid clears the rows then.
    if (Version)
        Version->IncRefCount();
    return Version != nullptr;
}

// Sets up the dialog for one pane and area: RudeId becomes the suggested pane of a copy, Omraade
// selects which panes VisRuder names.
void TfrmBudgetVersioner::Initialiser(const QString &RudeId, int Omraade)
{
    FAktuelSlettet = false;
    FRudeId = RudeId;
    FOmraade = Omraade;
    FreeAndNilObjectList(FRuder);
    // Read before the versions, because the grid turns pane ids into names through this list as it
    // paints. The old list is freed first, so a second call does not leak it.
    FRuder = MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listBudgetDefRuder(); });
    FOverfoert = false;
    IndlaesVersioner();
    grVersion->GaaTilKolonne(QStringLiteral("versionNavn"));
    // Starts on the version the system is using; if it is not among the rows, the cursor stays
    // where it was.
    GaaTilVersion(SystemKlasse()->aktuelBudgetVersionNr());
}

// Reads the versions anew and hands the list over to the grid. Used for the first display and
// after a delete or a copy.
void TfrmBudgetVersioner::IndlaesVersioner()
{
    std::unique_ptr<TKOVObjectList> liste(
        MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listBudgetVersioner(); }));
    // A null answer is treated as no versions, so the grid gets a list either way.
    if (!liste)
        liste = std::make_unique<TKOVObjectList>();
    // The tree is built, fully collapsed, when the grid has no rows yet, which includes a reload
    // after an empty list. A grid with rows goes through ReloadList and is not collapsed here.
    if (!grVersion->listeAlle() || grVersion->listeAlle()->Count() == 0) {
        grVersion->SetlisteAlle(std::move(liste));
        grVersion->BuildNodes(std::make_unique<TBudgetVersionNodeContainer>(), 0);
        grVersion->CollapseAll();
    } else {
        grVersion->ReloadList(std::move(liste));
    }
}

// Searches the list the grid shows and stops at the first version with the number. Grid rows count
// the title rows too: with 2 fixed rows, a hit at index 3 moves the cursor to row 5. Without a hit
// the cursor is not moved.
void TfrmBudgetVersioner::GaaTilVersion(int Nr)
{
    const TKOVObjectList *viste = grVersion->GetObjectList();
    for (int i = 0; viste && i < viste->Count(); ++i) {
        const TBudgetVersionStateCO *v = VeVersionAf(viste->Objects(i));
        if (v && v->versionNr() == Nr) {
            grVersion->SetCurrentRow(grVersion->FixedRows() + i);
            return;
        }
    }
}

TBudgetVersionStateCO *TfrmBudgetVersioner::AktuelVersion() const
{
    return VeVersionAf(pocVersion->CurrentObject());
}

// Gives 0 when there is no current version. That is not LaastNiveau, so a level test alone lets an
// empty grid through and the commands must also test the version itself.
int TfrmBudgetVersioner::Niveau() const
{
    const TBudgetVersionStateCO *v = AktuelVersion();
    return v ? v->niveau() : 0;
}

bool TfrmBudgetVersioner::ErGemt(const TKOVForretningsKlasse *Obj) const
{
    return Obj && !VeErNy(Obj);
}

// Ids are compared without surrounding blanks. An empty id gives no text, "0" stands for all
// definitions, and an id that is not in the list is shown as it is, so the user still sees which
// pane is meant. Every object in FRuder must be a TBudgetDefRudeStateCO, since the cast is
// unchecked.
QString TfrmBudgetVersioner::RudeNavn(const QString &RudeId) const
{
    const QString id = RudeId.trimmed();
    if (id.isEmpty())
        return QString();
    if (id == QLatin1String("0"))
        return QStringLiteral("Alle definitioner");
    for (int i = 0; FRuder && i < FRuder->Count(); ++i) {
        const auto *rude = static_cast<TBudgetDefRudeStateCO *>(FRuder->Objects(i));
        if (rude->rudeId().trimmed() == id)
            return rude->rudeNavn();
    }
    return id;
}

bool TfrmBudgetVersioner::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Works out the commands from three things: update access, the level of the current row, and
// whether that row has been stored. NyVersion and SletVersion read their action's state back as
// their own guard, so these conditions protect the methods too.
void TfrmBudgetVersioner::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool ret = HarOpdateringsAdgang(QLatin1Char('K'), false);
    const bool aaben = Niveau() != LaastNiveau;
    const TBudgetVersionStateCO *v = AktuelVersion();
    // Allowed on an empty grid or a stored row, so a second new version cannot be started from a
    // row that is itself still unsaved.
    mniNyVersion->setEnabled((!v || ErGemt(v)) && ret && aaben);
    mniSletVersion->setEnabled(v && ErGemt(v) && ret && aaben);
    mniSletAnfordring->setEnabled(aaben);
    mniFortryd->setEnabled(ret && aaben);
    mniVisRuder->setEnabled(aaben);
    btnOverfoer->setEnabled(aaben);
    btnKopier->setEnabled(aaben);
    // Once the system's current version has been deleted here, the dialog cannot be closed with
    // nothing chosen; Overfoer is the way out. Luk tests the same flag, which also covers Escape.
    btnLuk->setEnabled(!FAktuelSlettet);
    TSplitterController::OpdaterFejlpanelOgGrid(grVersion, nullptr, fmErrorPanel);
}

// Runs after the commit of esVersion and stores the controller's current version. If the save
// raises, the lines after it are skipped, so the error panel is not cleared.
void TfrmBudgetVersioner::GemVersion()
{
    TBudgetVersionStateCO *v = AktuelVersion();
    if (!v)
        return;
    const TTimeglas timeglas;
    GemBudgetVersion(v);
    fmErrorPanel->RydOgSkjul();
    grVersion->RedrawCurrentRow();
}

// Puts an unsaved version at level 1 into the grid and places the cursor in it. Nothing is sent to
// the server here; that waits for the commit of the row.
void TfrmBudgetVersioner::NyVersion()
{
    if (!mniNyVersion->isEnabled() || !grVersion->UpdateCurrentRow())
        return;
    auto *ny = CreateNew<TBudgetVersionStateCO>();
    ny->Setniveau(1);
    const TKOVObjectList *viste = grVersion->GetObjectList();
    const int antal = viste ? viste->Count() : 0;
    const int aktuel = grVersion->Row() - grVersion->FixedRows();
    // The new row goes right below the current one, or last when no row is current. With 4 rows,
    // current index 1 gives 2, and current index 3 gives 4, which is the end.
    const int indeks = aktuel < 0 || aktuel >= antal ? antal : (aktuel == antal - 1 ? aktuel + 1 : aktuel + 1);
    {
        const TKOVSessionScope session(esVersion);
        grVersion->InsertObject(ny, qMin(indeks, antal), true, true);
    }
    // Gives up the reference from CreateNew; from here on the row rests on what the grid holds.
    TKOVForretningsKlasse::Free(ny);
    grVersion->setFocus();
    grVersion->GotoCell(0, grVersion->FixedRows() + qMin(indeks, antal));
    // Marks the row as changed although nothing has been typed in it yet.
    grVersion->SetRowModified();
}

// Asks first, then deletes on the server and reads the list again. A failed delete shows its error
// in the panel and leaves the rows as they are.
void TfrmBudgetVersioner::SletVersion()
{
    TBudgetVersionStateCO *v = AktuelVersion();
    if (!v || !mniSletVersion->isEnabled())
        return;
    // Kept in a variable because the number is needed again after the version has been deleted.
    const int nr = v->versionNr();
    const std::unique_ptr<TKOVError> spm(
        TKOVError::CreateFmt(QString(), SpmSletVersion, QString(), {QString::number(nr)}));
    const std::unique_ptr<TMultiError> liste(TMultiError::CreateFromError(spm.get()));
    if (TAdvarselFremviser::VisAdvarsler(liste.get(), KOVMessageBox::MB_DEFBUTTON2, kVeBekraeft)) {
        if (!KaldOgVisFejl(fmErrorPanel,
                [v] {
                    const TTimeglas timeglas;
                    SystemKlasse()->BudgetFacade()->deleteBudgetVersion(v);
                },
                {.Ryd = true, .Obj = v, .KastUdenFejl = false}))
            return;
        // Deleting the version the system is working on blocks closing until another one is
        // transferred. Deleting any other version has no such effect.
        if (nr == SystemKlasse()->aktuelBudgetVersionNr())
            FAktuelSlettet = true;
        fmErrorPanel->RydOgSkjul();
        grVersion->setFocus();
    }
    // Reached after a No as well as after a delete, so the list is refreshed either way and the
    // cursor goes to version 0 if it is shown.
    IndlaesVersioner();
    GaaTilVersion(0);
}

// Empties the "Kopieres til" half of the row, the request for a copy, and leaves the "kopieret
// fra" half alone.
void TfrmBudgetVersioner::SletAnfordring()
{
    TBudgetVersionStateCO *v = AktuelVersion();
    if (!v || Niveau() == LaastNiveau)
        return;
    {
        // The values are set within the scope of esVersion, the session whose commit leads to the
        // save.
        const TKOVSessionScope session(esVersion);
        // A blank has no environment name and NullInt is hidden by the number handler, so all
        // these cells turn empty on the redraw below.
        v->SettilMiljoe(QLatin1Char(' '));
        v->SettilVersionNr(TQ27CorbaObject::NullInt);
        v->SettilLinieFra(TQ27CorbaObject::NullInt);
        v->SettilLinieTil(TQ27CorbaObject::NullInt);
        v->SettilRudeId(QString());
        v->SettilAjourIni(QString());
        v->tilAjourDato()->SetAsInteger(0);
        v->tilAjourKlok()->SetAsInteger(0);
    }
    grVersion->SetRowModified();
    grVersion->RedrawCurrentRow();
}

// Ends the cell editor without taking its text, then repaints the row from the object and removes
// any error that belonged to the edit.
void TfrmBudgetVersioner::FortrydRettelse()
{
    grVersion->CancelCellEdit();
    grVersion->RedrawCurrentRow();
    fmErrorPanel->RydOgSkjul();
}

// Shows the names of the version's panes that lie in the area given to Initialiser, or "Ingen
// ruder", in a small window under the current cell.
void TfrmBudgetVersioner::VisRuder()
{
    const TBudgetVersionStateCO *v = AktuelVersion();
    if (!v)
        return;
    QStringList navne;
    for (const auto &rude : v->ruderIVersion()) {
        if (rude && int(rude->bOmraade()) == FOmraade)
            navne.append(rude->rudeNavn());
    }
    const QString tekst = navne.isEmpty() ? QStringLiteral("Ingen ruder") : navne.join(QStringLiteral("\r\n"));
    const int dpi = screen() ? int(screen()->logicalDotsPerInch()) : 96;
    // The pixel size is -1 for a font set in points, so it is then worked out from the resolution:
    // 9 points at 96 dpi give 9 * 96 / 72 = 12 pixels.
    const int h = std::abs(font().pixelSize() > 0 ? font().pixelSize() : font().pointSize() * dpi / 72);
    const int linier = navne.isEmpty() ? 1 : int(navne.size());
    hintRuder->setText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // One line more than the text needs, plus a small margin: 3 names in a 12 pixel font give (3 +
    // 1) * 13 + 5 = 57 pixels.
    hintRuder->setFixedSize(290, (linier + 1) * (h + 1) + 5);
    const QRect celle = grVersion->CellRect(grVersion->Col(), grVersion->Row());
    // The label is a top-level window, so the cell's position has to be turned into screen
    // coordinates.
    hintRuder->move(grVersion->mapToGlobal(QPoint(celle.left(), celle.bottom() + 1)));
    hintRuder->show();
}

void TfrmBudgetVersioner::UdfoldLinie()
{
    // The shortcut works all over the dialog, so without this test it would fold rows while a
    // button has the focus.
    if (grVersion->HarFokus())
        grVersion->SkiftUdfoldning(pocVersion->CurrentObject());
}

void TfrmBudgetVersioner::UdfoldAlle()
{
    if (grVersion->HarFokus())
        grVersion->SkiftUdfoldningAlle();
}

// Finishes the current row first, so that the copy starts from what the user sees, and then opens
// the copy dialog with an order filled in from that row.
void TfrmBudgetVersioner::KopierVersion()
{
    hintRuder->hide();
    if (!grVersion->UpdateCurrentRow())
        return;
    const TBudgetVersionStateCO *v = AktuelVersion();
    if (!v || Niveau() == LaastNiveau)
        return;
    auto *ordre = CreateNew<TBudgetKopiVersionStateCO>();
    ordre->SetkopierFraTil(QString());
    // With kVeMiljoe at 2 the suggestion is '2', production. The copy dialog takes it over for
    // both rows, and only the "to" row can be changed there.
    ordre->Setmiljoe(kVeMiljoe == 0 ? QLatin1Char('1') : VeMiljoeKode(kVeMiljoe));
    ordre->SetversionNr(v->versionNr());
    ordre->SetrudeId(FRudeId.trimmed());
    // Empty line numbers: the cells start blank and the user may fill them in.
    ordre->SetlinieFra(TQ27CorbaObject::NullInt);
    ordre->SetlinieTil(TQ27CorbaObject::NullInt);
    bool kopieret = false;
    try {
        kopieret = TfrmBudgetKopiVersioner::VisKopierVersion(this, ordre);
    } catch (...) {
        // The copy dialog works on this object without owning it, so it is freed here when an
        // error passes through and below when the dialog returns.
        TKOVForretningsKlasse::Free(ordre);
        throw;
    }
    TKOVForretningsKlasse::Free(ordre);
    if (!kopieret)
        return;
    IndlaesVersioner();
    GaaTilVersion(v->versionNr());
}

// Takes the current version as the result. Pending edits are finished first, and a version that is
// still unsaved after that is refused, so the caller only gets a stored one.
void TfrmBudgetVersioner::Overfoer()
{
    if (Niveau() == LaastNiveau || !grVersion->UpdateCurrentRow())
        return;
    const TBudgetVersionStateCO *v = AktuelVersion();
    if (!v || !ErGemt(v))
        return;
    FOverfoert = true;
    done(Q27ModalResult::mrOk);
}

// Closes without a result, unless the system's current version was deleted here or the current row
// cannot be finished.
void TfrmBudgetVersioner::Luk()
{
    if (FAktuelSlettet || !grVersion->UpdateCurrentRow())
        return;
    FOverfoert = false;
    done(Q27ModalResult::mrCancel);
}

void TfrmBudgetVersioner::reject()
{
    // Escape is "L&uk": refused while the current version has been deleted here.
    Luk();
}

// -------------------------------------------------------------------------------------------------
// The copy dialog

TfrmBudgetKopiVersioner::TfrmBudgetKopiVersioner(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBudgetKopiVersioner"));
    setWindowTitle(QStringLiteral("Kopiering af version"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(grKopiVersion).MinimumSize(720, 110).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnKopier).Caption("&Kopier").Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocKopi).Class<TBudgetKopiVersionStateCO>().Session(Q27_SESSION(esKopi))});
    fmErrorPanel->SkjulPanel();
    connect(btnKopier, &QPushButton::clicked, this, [this] { Kopier(); });
    // Closes with mrOk even if nothing was copied; the caller learns the outcome from FKopieret.
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });

    TilfoejKolonner(grKopiVersion, kVeKopiKolonner);
    int c = 0;
    if (TObjectColumn *k = grKopiVersion->FindColumnByProperty(QStringLiteral("miljoe"), true, c)) {
        // Texts and values pair up by position: "Medio" stores '1' and "Produktion" '2'. The test
        // environment is not offered as a target.
        k->ColButtonStyle = cbsCombo;
        k->ComboItems = {QStringLiteral("Medio"), QStringLiteral("Produktion")};
        k->ComboValues = {QStringLiteral("1"), QStringLiteral("2")};
    }
    grKopiVersion->Loaded();
    grKopiVersion->SetKOVLookupObjectController(pocKopi);
    // Edits wait in esKopi until Kopier commits them, so changing rows does not commit by itself.
    grKopiVersion->SetKOVAutoCommit(false);
    grKopiVersion->SetKOVEditable(true);
    grKopiVersion->SetKOVMaintainEmptyLine(false);
    VeSkjulNulTal(grKopiVersion);
    // One rule serves both the edit and the colour handler, so a grey cell and a locked cell are
    // the same thing. Without update access nothing can be edited.
    const auto redigerbar = [this](TKOVForretningsKlasse *Obj, const QString &Egenskab) {
        if (!HarOpdateringsAdgang(QLatin1Char('K'), false))
            return false;
        // Only the "to" row may change environment. FTil is read at each call, because it does not
        // exist until Initialiser has run.
        if (Egenskab == QLatin1String("miljoe"))
            return Obj && Obj == FTil;
        return Egenskab == QLatin1String("versionNr") || Egenskab == QLatin1String("rudeId")
            || Egenskab == QLatin1String("linieFra") || Egenskab == QLatin1String("linieTil");
    };
    grKopiVersion->SetOnKOVFieldEditAllowed([redigerbar](TKOVForretningsKlasse *Obj, const QString &Egenskab,
                                                bool &Tilladt) { Tilladt = redigerbar(Obj, Egenskab); });
    grKopiVersion->SetOnKOVCellColors(
        [redigerbar](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
            if (!redigerbar(Obj, Egenskab))
                Baggrund = kVeGraa;
        });
    grKopiVersion->SetOnKOVTextPresentation([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QString &Tekst) {
        if (const auto *o = dynamic_cast<TBudgetKopiVersionStateCO *>(Obj); o && Egenskab == QLatin1String("miljoe"))
            Tekst = VeMiljoeTekst(o->miljoe());
    });
    VisRaekkefejl(esKopi, fmErrorPanel);
    pocKopi->SetOnKOVChange([this](QObject *) { fmErrorPanel->RydOgSkjul(); });
    SetFirstControl(grKopiVersion);
}

// FTil was made by this dialog and is freed here; FFra belongs to the caller and is left alone.
TfrmBudgetKopiVersioner::~TfrmBudgetKopiVersioner()
{
    grKopiVersion->SetKOVLookupObjectController(nullptr);
    grKopiVersion->ClearList();
    FreeAndNilObjectList(FRuder);
    if (FTil)
        TKOVForretningsKlasse::Free(FTil);
}

// True if at least one copy was made while the dialog was open, no matter how it was closed. Fra
// stays the caller's, must outlive the call, and is edited directly.
bool TfrmBudgetKopiVersioner::VisKopierVersion(QWidget *Owner, TBudgetKopiVersionStateCO *Fra)
{
    const std::unique_ptr<TfrmBudgetKopiVersioner> dialog(TfrmQ27Dialog::Create<TfrmBudgetKopiVersioner>(Owner));
    dialog->move(dialog->x(), 142);
    dialog->Initialiser(Fra);
    dialog->exec();
    return dialog->FKopieret;
}

void TfrmBudgetKopiVersioner::Initialiser(TBudgetKopiVersionStateCO *Fra)
{
    FreeAndNilObjectList(FRuder);
    FRuder = MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listBudgetDefRuder(); });
    FKopieret = false;
    // Two fixed choices come before the panes. Both lists must grow in step, since a text finds
    // its value by position: index 1 is "Alle definitioner" with "0", and the first pane is index
    // 2.
    QStringList tekster{QStringLiteral("Ingen valgt"), QStringLiteral("Alle definitioner")};
    QStringList vaerdier{QStringLiteral("-1"), QStringLiteral("0")};
    for (int i = 0; FRuder && i < FRuder->Count(); ++i) {
        const auto *rude = static_cast<TBudgetDefRudeStateCO *>(FRuder->Objects(i));
        tekster.append(rude->rudeNavn());
        vaerdier.append(rude->rudeId());
    }
    int c = 0;
    if (TObjectColumn *k = grKopiVersion->FindColumnByProperty(QStringLiteral("rudeId"), true, c)) {
        k->ColButtonStyle = cbsCombo;
        k->ComboItems = tekster;
        k->ComboValues = vaerdier;
        k->DropDownCount = 20;
    }
    FFra = Fra;
    FFra->SetkopierFraTil(QStringLiteral("Kopier fra"));
    if (FTil)
        TKOVForretningsKlasse::Free(FTil);
    FTil = CreateNew<TBudgetKopiVersionStateCO>();
    // The "to" row starts as a copy of the "from" row. Its label is set afterwards, as the copied
    // one would read "Kopier fra".
    FTil->Assign(FFra);
    FTil->SetkopierFraTil(QStringLiteral("Kopier til"));
    TKOVObjectList vis;
    vis.Add(FFra);
    vis.Add(FTil);
    grKopiVersion->ShowList(&vis);
    // The local list only carried the two rows to the grid, so it is emptied before it goes out of
    // scope.
    vis.Clear();
    // Starts in the pane column of the first row, the "Kopier fra" one.
    grKopiVersion->GotoCell(grKopiVersion->KolonneIndeks(QStringLiteral("rudeId")), grKopiVersion->FixedRows());
}

bool TfrmBudgetKopiVersioner::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Sends the two rows to the facade, first unconfirmed, and a second time as confirmed if the user
// accepts the questions that came back. The dialog stays open afterwards, so several copies can be
// made.
void TfrmBudgetKopiVersioner::Kopier()
{
    fmErrorPanel->RydOgSkjul();
    // The text in the open cell must reach the object before the session is asked about changes;
    // otherwise the last entry would be missing from the copy.
    grKopiVersion->UpdateCurrentCell();
    if (esKopi->HasChanges())
        esKopi->Commit();
    if (!FFra || !FTil)
        return;
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    // The facade returns its questions through a bare pointer, which is wrapped at once so that
    // the list is freed on every path.
    const auto kopier = [&](bool Bekraeftet) {
        TMultiError *svar = nullptr;
        const TTimeglas timeglas;
        facade->kopierBudgetVersion(FFra, FTil, Bekraeftet, svar);
        return std::unique_ptr<TMultiError>(svar);
    };
    std::unique_ptr<TMultiError> spoergsmaal;
    if (!KaldOgVisFejl(fmErrorPanel, [&] { spoergsmaal = kopier(false); }, {.Ryd = true, .KastUdenFejl = false}))
        return;
    // No questions means the first call has already made the copy, so there is no second one.
    if (!spoergsmaal || spoergsmaal->Count() == 0) {
        FKopieret = true;
        grKopiVersion->RedrawList();
        return;
    }
    // Asked one by one; the first No ends the command.
    if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal.get(), 0, kVeBekraeft)) {
        grKopiVersion->setFocus();
        return;
    }
    spoergsmaal.reset();
    if (!KaldOgVisFejl(fmErrorPanel, [&] { kopier(true); }, {.Ryd = true, .KastUdenFejl = false}))
        return;
    // The message depends on whether the copy stayed within one environment: '2' to '2' gives
    // MeddKopieret, '2' to '1' gives MeddKopieretAndetMiljoe.
    const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(
        QString(), FFra->miljoe() == FTil->miljoe() ? MeddKopieret : MeddKopieretAndetMiljoe, QString()));
    fmErrorPanel->VisFejlOgPanel(besked.get(), TfmErrorPanel::tyAdvarsel, true);
    grKopiVersion->RedrawList();
    grKopiVersion->setFocus();
    // Never set back by a later attempt that fails or is declined, so the versions dialog still
    // reloads for the copy that succeeded.
    FKopieret = true;
}
