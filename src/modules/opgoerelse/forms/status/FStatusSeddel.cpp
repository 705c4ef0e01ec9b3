/*
 * Shows a member's status slips in a sorted list and lets the user fill in, approve, check or
 * print the chosen one on a page built at run time. The list dialog yields the chosen slip; the
 * main dialog takes a reference to it, reads its lines and builds the page from them. An editable
 * field carries the line's index in its object name, which is the link from field back to line, so
 * the line list and the page belong together. Focus drives the saving: entering a field notes the
 * value to undo to, and leaving it stores a changed text and sends it to the server. A refused
 * save puts the old value and the focus back, and flags shared by the focus methods keep that
 * return from clearing the error or saving again.
 */
#include "modules/opgoerelse/forms/status/FStatusSeddel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QWheelEvent>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTime.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

using namespace Q27Layout;

namespace {

// The columns of the page: the line's text, then the figures at 230, 310, 390 or 410, and 490.
constexpr int kSedTekst = 0;
constexpr int kSed230 = 1;
constexpr int kSed310 = 2;
constexpr int kSed410 = 3;
constexpr int kSed490 = 4;
// In pixels; used for the figure columns as well as for the labels and fields placed in them.
constexpr int kSedFeltBredde = 80;
// The free-text fields: at most five lines of 80 characters.
constexpr int kFritekstLinier = 5;
constexpr int kFritekstBredde = 80;

// Start of the object names of the editable fields, followed by the line's index in FLinier, as in
// OPLYSNING_4 and OPLYSNING2_4. Neither is the start of the other, so LinieAf can tell a line's
// second value from its first by this text.
const QString kOplysning = QStringLiteral("OPLYSNING_");
const QString kOplysning2 = QStringLiteral("OPLYSNING2_");

// The kind of a line by its data type; 0 for a type the page does not know.
int SeddelArt(int DataType)
{
    // ByggSide switches on the kind, not on the data type: 1 is a heading in large type, 2 and 6
    // are text alone, 3 and 9 show figures as labels, 4 has one editable figure, 10 has two, 5 is
    // free text, 7 shows last year's figures and 8 is a rule across the page.
    switch (DataType) {
    case 11:
        return 1;
    case 8:
        return 2;
    case 12:
        return 3;
    case 9:
        return 5;
    case 14:
        return 6;
    case 0:
        return 7;
    case 13:
        return 8;
    case 19:
        return 9;
    default:
        break;
    }
    // Reached by the types without a case of their own. Type 3 gives kind 4 and type 16 gives kind
    // 10, while 10, negative values and those above 19 end at 0.
    if (DataType >= 1 && DataType <= 7)
        return 4;
    if (DataType >= 15 && DataType <= 18)
        return 10;
    return 0;
}

QString SeddelDato(const TKOVDate *Dato)
{
    // A date with the integer value 0 counts as not set and gives an empty text, just as a null
    // pointer does.
    return Dato && Dato->AsInteger() != 0 ? Dato->AsPresentation() : QString();
}

// The screen's work area of the window: its own screen's, else the primary one's.
QRect SeddelArbejdsomraade(const QWidget *Vindue)
{
    const QScreen *skaerm = Vindue->screen() ? Vindue->screen() : QGuiApplication::primaryScreen();
    // With no screen the rectangle is empty; the callers test for that before they move or size
    // the window.
    return skaerm ? skaerm->availableGeometry() : QRect();
}

// The property names serve three purposes: they make the grid's columns, they are the sort keys in
// this order, and VisDetaljer finds the step columns by them. A name changed here must be changed
// there too.
const TQ27Kolonne kStatusseddelKolonner[] = {
    {"Fra", "", "datoFra", tyDate, 75},
    {"Til", "", "datoTil", tyDate, 75},
    {"Dannet", "", "dannetDato", tyDate, 75},
    {"Gemt", "", "gemtDato", tyDate, 75},
    {"Godkendt", "", "godkendtDato", tyDate, 75},
    {"Overført", "", "overfortDato", tyDate, 75},
    {"Afvist", "", "afvistDato", tyDate, 75},
};

} // namespace

TfmStatusSeddel::TfmStatusSeddel(QWidget *Owner)
    : QScrollArea(Owner)
{
    setObjectName(QStringLiteral("fmStatusSeddel"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With the bar always shown, the width left for the page is the same for short and long slips.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
}

// Scrolls five times the usual number of lines for a notch of the wheel, which Qt reports as 120
// units. With 3 lines a notch and a single step of 20, one notch towards the user gives trin -1
// and moves the bar 5 * 3 * 20 = 300 down.
void TfmStatusSeddel::wheelEvent(QWheelEvent *Event)
{
    const int trin = Event->angleDelta().y() / 120;
    // Touchpads and fine-grained wheels can report less than 120 units at a time. The integer
    // division then gives 0, and the base class handles the small movement, which would otherwise
    // be lost.
    if (trin == 0) {
        QScrollArea::wheelEvent(Event);
        return;
    }
    QScrollBar *bar = verticalScrollBar();
    // setValue keeps the value within the bar's range, so the ends of the page need no test here.
    bar->setValue(bar->value() - trin * 5 * QApplication::wheelScrollLines() * bar->singleStep());
    Event->accept();
}

TfrmStatusseddelListe::TfrmStatusseddelListe(QWidget *Owner, TKOVObjectList *Sedler)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStatusseddelListe"));
    setWindowTitle(QString::fromUtf8("Vælg periode"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(grStatusSedler).MinimumSize(560, 220).Stretch(1).Help(HelpContext),
            Row({Stretch(), Q27_CONTROL(pbVis).Caption("&Vis statusseddel").Default(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TStatusseddelStateCO>()});

    TilfoejKolonner(grStatusSedler, kStatusseddelKolonner);
    grStatusSedler->Loaded();
    grStatusSedler->BrugSkaermensSkrift();
    // Valgt reads the chosen slip from this controller, so the grid has to be tied to it before
    // the list is loaded.
    grStatusSedler->SetKOVLookupObjectController(pocMain);
    grStatusSedler->SetKOVEditable(false);
    grStatusSedler->SetKOVAutoCommit(false);
    grStatusSedler->SetKOVMaintainEmptyLine(false);
    grStatusSedler->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });

    // Newest first, by each date in turn.
    if (Sedler) {
        // The sorting is done in a list of the dialog's own, so the caller's list keeps its order.
        FSorteret = new TKOVObjectList();
        FSorteret->Assign(Sedler);
        // The keys are added in table order: two slips with the same from date are ordered by the
        // to date, then by dannetDato, and so on.
        for (const auto &k : kStatusseddelKolonner)
            FSorteret->AddSortProperty(QString::fromLatin1(k.Egenskab), true);
        FSorteret->Sort();
    }
    grStatusSedler->GenindlaesListe(FSorteret);

    mniVisDetaljer = new QAction(QStringLiteral("&Vis detaljer"), this);
    mniVisDetaljer->setObjectName(QStringLiteral("mniVisDetaljer"));
    grStatusSedler->setContextMenuPolicy(Qt::ActionsContextMenu);
    grStatusSedler->addAction(mniVisDetaljer);
    connect(mniVisDetaljer, &QAction::triggered, this, [this] { VisDetaljer(); });

    // VisAllePerioder takes the current row as the choice on mrOk; with another result the slip on
    // the page stays as it is.
    connect(pbVis, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grStatusSedler);
}

// The controller and the grid let go of the slips before the list is freed, so neither is left
// pointing at a released object.
TfrmStatusseddelListe::~TfrmStatusseddelListe()
{
    pocMain->SetObject(nullptr);
    grStatusSedler->SetKOVLookupObjectController(nullptr);
    grStatusSedler->ClearList();
    FreeAndNilObjectList(FSorteret);
}

// Null when there is no current row. A caller that keeps the slip after the dialog is gone must
// take a reference of its own, as VisAllePerioder does.
TStatusseddelStateCO *TfrmStatusseddelListe::Valgt() const
{
    return dynamic_cast<TStatusseddelStateCO *>(pocMain->CurrentObject());
}

// Shows a tooltip by the current cell with the time and the initials of the step whose date column
// the cell is in. The columns datoFra and datoTil are not steps, so nothing is shown there.
void TfrmStatusseddelListe::VisDetaljer()
{
    const TStatusseddelStateCO *s = Valgt();
    if (!s)
        return;
    // Each step's date column, with when and by whom the step was taken.
    static const struct
    {
        const char *Kolonne;
        TKOVTime *(TStatusseddelStateCO::*Klok)() const;
        QString (TStatusseddelStateCO::*Ini)() const;
    } trin[] = {
        {"dannetDato", &TStatusseddelStateCO::dannetKlok, &TStatusseddelStateCO::dannetIni},
        {"gemtDato", &TStatusseddelStateCO::gemtKlok, &TStatusseddelStateCO::gemtIni},
        {"godkendtDato", &TStatusseddelStateCO::godkendtKlok, &TStatusseddelStateCO::godkentIni},
        {"overfortDato", &TStatusseddelStateCO::overfortKlok, &TStatusseddelStateCO::overfoertIni},
        {"afvistDato", &TStatusseddelStateCO::afvistKlok, &TStatusseddelStateCO::afvistIni},
    };
    const int kolonne = grStatusSedler->Col();
    // The column is matched by its property name and not by a fixed number, so a column added to
    // the table does not shift the steps.
    const auto *valgt = std::find_if(std::begin(trin), std::end(trin),
        [&](const auto &T) { return grStatusSedler->KolonneIndeks(QString::fromLatin1(T.Kolonne)) == kolonne; });
    if (valgt == std::end(trin))
        return;
    const QString klok = (s->*valgt->Klok)()->AsString();
    const QString ini = (s->*valgt->Ini)();
    const QRect celle = grStatusSedler->CellRect(kolonne, grStatusSedler->Row());
    QToolTip::showText(grStatusSedler->mapToGlobal(QPoint(celle.left() + 10, celle.top() - 36)),
        QStringLiteral("Klok : ") + klok + QStringLiteral(" Initialer : ") + ini, grStatusSedler);
}

// Sets up an empty window; the slip is chosen when the event loop runs. The menus, the tool bar
// and the scroll area are created before Build, which places them in the layout.
TfrmStatusSeddel::TfrmStatusSeddel(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStatusSeddel"));
    setWindowTitle(QStringLiteral("Indberet statusseddel"));
    setProperty("HelpContext", HelpContext);

    OpretMenuer();
    fmStatusSeddel = new TfmStatusSeddel(this);
    fmStatusSeddel->setProperty("HelpContext", SideHelpContext);
    Build(this,
        Column({
            Widget(mmStatusSeddel),
            Widget(tbStatusSeddel),
            Widget(fmStatusSeddel).MinimumSize(620, 360).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Column({Q27_CONTROL(lblStatus).Caption("Status"), Q27_CONTROL(edStatus).MinimumWidth(90)}),
                Column({Q27_CONTROL(lblStatusDato).Caption("Dato"), Q27_CONTROL(edStatusDato).MinimumWidth(90)}),
                Column({Q27_CONTROL(lblStatusIni).Caption("Ini."), Q27_CONTROL(edStatusIni).MinimumWidth(90)}),
                Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault()}),
        }));
    fmErrorPanel->SkjulPanel();
    // Without focus these boxes cannot become the text field that Fortryd writes into, and Tab
    // passes them by.
    for (QLineEdit *e : {edStatus, edStatusDato, edStatusIni}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // Whether undo is possible depends on the field that has the focus, so the commands are worked
    // out again at each focus change in the application.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *) { OpdaterKommandoer(); });

    FyldArbejdsomraadet();
    OpdaterCaption();
    OpdaterStatus();
    // The list is modal. Opened from the constructor it would hold the construction up until the
    // user had chosen, so it waits for the event loop.
    QTimer::singleShot(0, this, [this] { VisAllePerioder(); });
    // After a change the server may have kept, the slip's lines show what the server holds; the field the
    // user was in stays the current one.
    SaetGenindlaesning([this] {
        if (!FSeddel)
            return;
        // ByggSide destroys the field together with the old page, so its name is kept and looked
        // up among the new fields.
        const QString felt = FAktueltFelt ? FAktueltFelt->objectName() : QString();
        LaesLinier();
        ByggSide();
        // If the name is not on the new page, the first editable field, picked by ByggSide, stays
        // the current one. The focus is set by a queued call, which therefore sees the field
        // chosen here.
        if (auto *w = felt.isEmpty() ? nullptr : fmStatusSeddel->findChild<QWidget *>(felt))
            FAktueltFelt = w;
    });
}

TfrmStatusSeddel::~TfrmStatusSeddel()
{
    // The focus can still move while the child widgets are destroyed, and OpdaterKommandoer would
    // then use members that are already gone.
    disconnect(qApp, nullptr, this, nullptr);
    FreeAndNilObjectList(FLinier);
    FreeAndNilObjectList(FSedler);
    // The slip is held by its own reference, apart from the one in FSedler, and has to be released
    // separately.
    if (FSeddel)
        FSeddel->Free();
}

void TfrmStatusSeddel::OpretMenuer()
{
    mmStatusSeddel = new QMenuBar(this);
    mmStatusSeddel->setObjectName(QStringLiteral("mmStatusSeddel"));
    const auto menu = [this](const char *Navn, const QString &Tekst) {
        QMenu *m = mmStatusSeddel->addMenu(Tekst);
        m->setObjectName(QString::fromLatin1(Navn));
        return m;
    };
    const auto punkt = [this](QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej) {
        return Handling(this, Navn).Caption(Tekst).Shortcut(Genvej).Menu(Menu).IFormen().Action();
    };
    // No items are added to this menu, so it is disabled instead of opening empty.
    menu("mniMenu", QStringLiteral("&Menu"))->setEnabled(false);
    QMenu *rediger = menu("mniRediger", QString::fromUtf8("&Redigér"));
    mniFortryd = punkt(rediger, "mniFortryd", QStringLiteral("Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniVisKontokort = punkt(vis, "mniVisKontokort", QStringLiteral("Vis &kontokort..."), QKeySequence(Qt::Key_F12));
    mniVisAllePerioder
        = punkt(vis, "mniVisAllePerioder", QStringLiteral("Vis alle p&erioder"), QKeySequence(Qt::CTRL | Qt::Key_I));
    mniVaerktoejslinie = punkt(vis, "mniVaerktoejslinie", QString::fromUtf8("&Værktøjslinie"), QKeySequence());
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniRegnemaskine = punkt(
        funktioner, "mniRegnemaskine", QStringLiteral("Re&gnemaskine..."), QKeySequence(Qt::CTRL | Qt::Key_Return));
    mniGodkend = punkt(funktioner, "mniGodkend", QStringLiteral("Godkend"), QKeySequence(Qt::CTRL | Qt::Key_L));
    mniAfstem = punkt(funktioner, "mniAfstem", QStringLiteral("Afstem"), QKeySequence(Qt::CTRL | Qt::Key_A));
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniHjaelpStatusseddel", QString::fromUtf8("H&jælp til Indberet statusseddel")},
            .HelpContext = HelpContext,
            .IFormen = true});

    tbStatusSeddel = new QToolBar(this);
    tbStatusSeddel->setObjectName(QStringLiteral("tbStatusSeddel"));
    tbStatusSeddel->addAction(mniFortryd);
    tbStatusSeddel->addAction(mniVisAllePerioder);
    tbStatusSeddel->addAction(mniGodkend);
    tbStatusSeddel->addAction(mniAfstem);
    mniUdskrivPdf = new QAction(QStringLiteral("Udskriv PDF"), this);
    mniUdskrivPdf->setObjectName(QStringLiteral("mniUdskrivPdf"));
    tbStatusSeddel->addAction(mniUdskrivPdf);
    connect(mniUdskrivPdf, &QAction::triggered, this, [this] { UdskrivPdf(); });
    // A new, empty account: the slip's lines name none.
    connect(mniVisKontokort, &QAction::triggered, this, [this] { TfrmKontokort::VisKontokortForKonto(this, 0); });
    connect(mniRegnemaskine, &QAction::triggered, this, [] { TQ27Lommeregner::VisLommeregner(); });

    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniVisAllePerioder, &QAction::triggered, this, [this] { VisAllePerioder(); });
    connect(mniGodkend, &QAction::triggered, this, [this] { Godkend(); });
    connect(mniAfstem, &QAction::triggered, this, [this] { Afstem(); });
    // toggled is also raised when the check mark is set from code, so the tool bar follows the
    // mark whichever way it changes.
    connect(mniVaerktoejslinie, &QAction::toggled, this, [this](bool Vis) { tbStatusSeddel->setVisible(Vis); });
}

// Has the slip printed by its object id and shows the bytes that come back as a PDF. Without a
// slip nothing happens.
void TfrmStatusSeddel::UdskrivPdf()
{
    if (!FSeddel)
        return;
    fmErrorPanel->RydFejl();
    int resultat = 0;
    TDialogueUdskriftStateCO *udskrift = TUdskriftsController::UdskrivStatusseddel(this, FSeddel->ObjectID(), resultat);
    if (!udskrift) {
        // Without a document the result code is all there is to go by: an error is made from it
        // and passed through GetErrorText before the panel shows it.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), resultat, QString()));
        SystemKlasse()->GetErrorText(fejl.get());
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        return;
    }
    // Releases the document on the way out, also when showing it throws.
    const auto frigiv = qScopeGuard([udskrift] { udskrift->Free(); });
    TQ27ByteArrayHolder bytes;
    bytes.SetbyteArray(udskrift->udskrift_binaer());
    TQ27FileUtils::ShowPdf(bytes);
}

bool TfrmStatusSeddel::MaaOpdatere() const
{
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

// The state's text, or an empty text when no slip is chosen. Tilstand also hands out a date and
// initials, which are dropped here; OpdaterStatus is the one to show them.
QString TfrmStatusSeddel::Status() const
{
    int dato = 0;
    QString ini;
    return FSeddel ? FSeddel->Tilstand(dato, ini) : QString();
}

// The states are recognised by their Danish texts, so these literals must match what Tilstand
// returns; a state spelled differently there would leave its fields open for editing. With no slip
// the text is empty and the access alone decides.
bool TfrmStatusSeddel::KanRette() const
{
    const QString s = Status();
    return MaaOpdatere() && s != QStringLiteral("Godkendt") && s != QStringLiteral("Afvist")
        && s != QString::fromUtf8("Overført");
}

void TfrmStatusSeddel::OpdaterCaption()
{
    const TSystemKlasse *system = SystemKlasse();
    QString caption = QStringLiteral(" ");
    if (const TMedlemsoplysningerStateCO *m = system ? system->aktueltMedlem() : nullptr)
        caption += QString::number(m->ejendomsNummer()) + QStringLiteral("  ") + m->medlemNavn().trimmed();
    if (system && system->readAdgang())
        caption += QString::fromUtf8(" (LÆS adgang)");
    // The period in brackets of its own; the name has none that would stay open.
    caption += QStringLiteral(" Indberet Statusseddel");
    // Both dates must be set: a slip with just one of them gets no period in the title.
    if (FSeddel && FSeddel->datoFra()->AsInteger() != 0 && FSeddel->datoTil()->AsInteger() != 0)
        caption += QStringLiteral("  [") + SeddelDato(FSeddel->datoFra()) + QStringLiteral("  -  ")
            + SeddelDato(FSeddel->datoTil()) + QLatin1Char(']');
    setWindowTitle(caption);
}

// Brings the status boxes, the page's fields and the commands in line with the slip. It is called
// after the steps that can change them: reading, building the page, saving and approving.
void TfrmStatusSeddel::OpdaterStatus()
{
    int dato = 0;
    QString ini;
    const QString status = FSeddel ? FSeddel->Tilstand(dato, ini) : QString();
    edStatus->setText(status);
    TKOVDate d;
    d.SetAsInteger(dato);
    edStatusDato->setText(dato != 0 ? d.AsPresentation() : QString());
    edStatusIni->setText(ini);
    const bool kanRette = KanRette();
    // Fields with last year's figures have no object name and are passed over, so they stay
    // disabled even when the slip may be edited.
    for (QWidget *w :
        fmStatusSeddel->widget() ? fmStatusSeddel->widget()->findChildren<QWidget *>() : QList<QWidget *>())
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) && !w->objectName().isEmpty())
            w->setEnabled(kanRette);
    OpdaterKommandoer();
}

void TfrmStatusSeddel::OpdaterKommandoer()
{
    const bool godkendt = Status() == QStringLiteral("Godkendt");
    QWidget *aktiv = QApplication::focusWidget();
    const bool felt
        = aktiv && (qobject_cast<QLineEdit *>(aktiv) || qobject_cast<QPlainTextEdit *>(aktiv)) && aktiv == FAktueltFelt;
    // felt is false when nothing has the focus, so TekstAf is asked about a real text field. Undo
    // is offered when that field is the current one and its text differs from the text noted at
    // entry.
    mniFortryd->setEnabled(!godkendt && felt && TekstAf(aktiv) != FFortrydTekst);
    mniGodkend->setEnabled(FSeddel && !godkendt && MaaOpdatere());
    // Unlike approving, the check is also open for a slip that is already approved.
    mniAfstem->setEnabled(FSeddel && MaaOpdatere());
}

// The thickness of the window's frame on each side. With the outer rectangle at 0, 0 and the inner
// at 8, 31, the left margin is 8 and the top one 31; before the window is framed they are 0.
QMargins TfrmStatusSeddel::Ramme() const
{
    const QRect ydre = frameGeometry();
    const QRect indre = geometry();
    return {indre.left() - ydre.left(), indre.top() - ydre.top(), ydre.right() - indre.right(),
        ydre.bottom() - indre.bottom()};
}

void TfrmStatusSeddel::FyldArbejdsomraadet()
{
    const QRect omraade = SeddelArbejdsomraade(this);
    if (omraade.isEmpty())
        return;
    // The frame used for this placing is remembered, since event compares with it to see whether
    // the window must be placed again.
    FRamme = Ramme();
    setGeometry(omraade.marginsRemoved(FRamme));
}

bool TfrmStatusSeddel::event(QEvent *Event)
{
    const bool behandlet = TfrmQ27Dialog::event(Event);
    // The window manager frames the window only once it is shown: placed again when its frame changes.
    const QEvent::Type type = Event->type();
    // setGeometry itself raises Move and Resize. The comparison with FRamme ends that circle once
    // the frame is the one last placed for, and it lets the user move the window without having it
    // put back.
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && isVisible() && Ramme() != FRamme)
        FyldArbejdsomraadet();
    return behandlet;
}

// Reads the member's slips afresh, lets the user choose one and loads its lines. Used both at the
// start and from the menu.
void TfrmStatusSeddel::VisAllePerioder()
{
    if (const QRect omraade = SeddelArbejdsomraade(this); !omraade.isEmpty())
        move(omraade.topLeft());
    fmErrorPanel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    TKOVObjectList *sedler = nullptr;
    if (medlem) {
        const int systemNummer = medlem->systemNummer();
        KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            sedler = MedGenforsoeg([&] {
                // An attempt begins with an empty pointer of its own, so nothing left by a failed
                // one is handed on.
                TKOVObjectList *liste = nullptr;
                system->opgoerelseFacade()->hentStatusSedler(liste, systemNummer);
                return liste;
            });
        });
    }
    // After a failed read, or with no current member, the earlier list is kept and offered again.
    if (sedler) {
        FreeAndNilObjectList(FSedler);
        FSedler = sedler;
    }
    OpdaterStatus();

    // The flag is cleared before the list is shown. Cancelling the first choice closes the window,
    // as there is no slip to show, while cancelling a later one returns to the slip on the page.
    const bool foersteGang = std::exchange(FFoersteGang, false);
    std::unique_ptr<TfrmStatusseddelListe> liste(TfrmQ27Dialog::Create<TfrmStatusseddelListe>(this, FSedler));
    if (liste->exec() != Q27ModalResult::mrOk) {
        if (foersteGang)
            QTimer::singleShot(0, this, [this] { done(Q27ModalResult::mrCancel); });
        return;
    }
    TStatusseddelStateCO *valgt = liste->Valgt();
    if (!valgt)
        return;
    // The reference is taken before the old slip is released, for the same object may be chosen
    // again and could be destroyed in between. It also keeps the slip alive when the list dialog
    // and FSedler let go of it.
    valgt->IncRefCount();
    if (FSeddel)
        FSeddel->Free();
    FSeddel = valgt;
    OpdaterCaption();
    LaesLinier();
    // Runs after this method has returned, when the list dialog has been destroyed.
    QTimer::singleShot(0, this, [this] { ByggSide(); });
}

// Replaces FLinier with the lines of the current slip. FSeddel must be set; both callers see to
// that. Since the fields refer to lines by index, the page has to be rebuilt afterwards.
void TfrmStatusSeddel::LaesLinier()
{
    TKOVObjectList *linier = nullptr;
    const QString id = FSeddel->ObjectID();
    // The facade keeps line objects still held: released first, they come back as the server has them.
    FreeAndNilObjectList(FLinier);
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        linier = MedGenforsoeg([&] {
            TKOVObjectList *l = nullptr;
            SystemKlasse()->opgoerelseFacade()->hentStatusSeddelLinier(id, l);
            return l;
        });
    });
    // After a failed read this is null, and ByggSide then makes a page without lines.
    FLinier = linier;
    OpdaterStatus();
}

// Builds a new page from FLinier and swaps it in for the old one. Named fields can be edited and
// are watched by eventFilter; unnamed ones are for display.
void TfrmStatusSeddel::ByggSide()
{
    fmErrorPanel->RydFejl();
    // The fields of the old page are about to be destroyed. The first editable field made below
    // becomes the current one.
    FAktueltFelt = nullptr;
    auto *side = new QWidget();
    side->setObjectName(QStringLiteral("pnlSide"));
    auto *grid = new QGridLayout(side);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(kSedTekst, 200);
    for (int c = kSed230; c <= kSed490; ++c)
        grid->setColumnMinimumWidth(c, kSedFeltBredde);
    // The column after the last figures takes up the spare width, so the figures stay beside the
    // text in a wide window.
    grid->setColumnStretch(kSed490 + 1, 1);

    const auto etiket = [side](const QString &Tekst, bool Fed, int Punkt = 0) {
        auto *l = new QLabel(Tekst, side);
        QFont f = l->font();
        f.setBold(Fed);
        if (Punkt > 0)
            f.setPointSize(Punkt);
        l->setFont(f);
        return l;
    };
    const auto tal = [&etiket](const QString &Tekst) {
        QLabel *l = etiket(Tekst, false);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFixedWidth(kSedFeltBredde);
        return l;
    };
    const auto felt = [this, side](const QString &Navn, const QString &Tekst) {
        auto *e = new QLineEdit(Tekst, side);
        e->setObjectName(Navn);
        e->setFixedWidth(kSedFeltBredde);
        e->setAlignment(Qt::AlignRight);
        // An empty name means a display field: it is disabled, gets no event filter and is never
        // the current field.
        if (Navn.isEmpty()) {
            e->setEnabled(false);
        } else {
            e->installEventFilter(this);
            if (!FAktueltFelt)
                FAktueltFelt = e;
        }
        return e;
    };

    // raekke counts grid rows, while i is the line's index and goes into the names, also past
    // lines that are left out. Lines of the kinds 1, 5 and 4 take row 0, rows 1 and 2, and row 3,
    // but the last one's field is named OPLYSNING_2.
    int raekke = 0;
    for (int i = 0; FLinier && i < FLinier->Count(); ++i) {
        const auto *l = static_cast<const TStatusseddelLinieStateCO *>(FLinier->Objects(i));
        const int art = SeddelArt(l->dataType());
        if (art == 0) {
            // An unknown type is reported and its line left out; the rest of the page is still
            // built.
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
                QStringLiteral("Systemfejl: Uventet datatypetype - ") + QString::number(l->dataType())
                    + QStringLiteral(". Tekst - ") + l->tekst()));
            fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
            continue;
        }
        const QString nr = QString::number(i);
        if (art == 8) {
            auto *streg = new QFrame(side);
            streg->setFrameShape(QFrame::HLine);
            streg->setFrameShadow(QFrame::Plain);
            // The span is a number of columns, so kSed490 + 1 = 5 covers the text and the four
            // figure columns.
            grid->addWidget(streg, raekke++, kSedTekst, 1, kSed490 + 1);
            continue;
        }
        grid->addWidget(etiket(l->tekst(), art == 2 || art == 3 || art == 9, art == 1 ? 18 : 0), raekke, kSedTekst);
        switch (art) {
        case 3:
            grid->addWidget(etiket(l->benaevnelse(), true), raekke, kSed310);
            grid->addWidget(tal(l->oplysning()), raekke, kSed410);
            grid->addWidget(tal(l->oplysningSidsteAar()), raekke, kSed490);
            break;
        case 9:
            grid->addWidget(tal(l->oplysning()), raekke, kSed230);
            grid->addWidget(tal(l->oplysning2()), raekke, kSed310);
            grid->addWidget(tal(l->oplysningSidsteAar()), raekke, kSed410);
            grid->addWidget(tal(l->oplysningSidsteAar2()), raekke, kSed490);
            break;
        case 4:
            grid->addWidget(etiket(l->benaevnelse(), false), raekke, kSed310);
            grid->addWidget(felt(kOplysning + nr, l->oplysning()), raekke, kSed410);
            grid->addWidget(felt(QString(), l->oplysningSidsteAar()), raekke, kSed490);
            break;
        case 10:
            grid->addWidget(felt(kOplysning + nr, l->oplysning()), raekke, kSed230);
            grid->addWidget(felt(kOplysning2 + nr, l->oplysning2()), raekke, kSed310);
            grid->addWidget(felt(QString(), l->oplysningSidsteAar()), raekke, kSed410);
            grid->addWidget(felt(QString(), l->oplysningSidsteAar2()), raekke, kSed490);
            break;
        case 7:
            // Last year's figures alone. With both given, each has its own column; with just the
            // first, it is shown in both columns; with just the second, only the last column is
            // filled. A line with neither is plain text.
            if (!l->oplysningSidsteAar().trimmed().isEmpty())
                grid->addWidget(felt(QString(), l->oplysningSidsteAar()), raekke, kSed410);
            if (!l->oplysningSidsteAar2().trimmed().isEmpty())
                grid->addWidget(felt(QString(), l->oplysningSidsteAar2()), raekke, kSed490);
            else if (!l->oplysningSidsteAar().trimmed().isEmpty())
                grid->addWidget(felt(QString(), l->oplysningSidsteAar()), raekke, kSed490);
            break;
        case 5: {
            auto *memo = new QPlainTextEdit(l->oplysning(), side);
            memo->setObjectName(kOplysning + nr);
            memo->setFixedSize(560, 96);
            // Tab moves on to the next field instead of being typed into the text; leaving the
            // field is what saves it.
            memo->setTabChangesFocus(true);
            memo->installEventFilter(this);
            // Connected after the text is in place, so a stored text beyond the limits is shown as
            // it is and not replaced during the building.
            connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] { FritekstAendret(memo); });
            if (!FAktueltFelt)
                FAktueltFelt = memo;
            // The label has the row above, and the field takes a row of its own across the page.
            ++raekke;
            grid->addWidget(memo, raekke, kSedTekst, 1, kSed490 + 1);
            break;
        }
        default:
            break;
        }
        ++raekke;
    }
    // The empty last row takes up the spare height, which keeps a short slip at the top.
    grid->setRowStretch(raekke, 1);
    // The scroll area owns its page and deletes the previous one here.
    fmStatusSeddel->setWidget(side);
    // Has to follow setWidget, because OpdaterStatus finds the fields through the scroll area's
    // widget.
    OpdaterStatus();
    QTimer::singleShot(0, this, [this] { FokuserAktueltFelt(); });
}

QWidget *TfrmStatusSeddel::Felt(int I, bool Anden) const
{
    if (!fmStatusSeddel->widget())
        return nullptr;
    return fmStatusSeddel->widget()->findChild<QWidget *>((Anden ? kOplysning2 : kOplysning) + QString::number(I));
}

void TfrmStatusSeddel::FokuserAktueltFelt()
{
    // Fields on a slip that may not be edited are disabled; the focus and the scroll position are
    // then left alone.
    if (FAktueltFelt && FAktueltFelt->isEnabled() && FAktueltFelt->isVisible()) {
        FAktueltFelt->setFocus(Qt::OtherFocusReason);
        fmStatusSeddel->ensureWidgetVisible(FAktueltFelt);
    }
}

// The text of either kind of field; other widgets and null give an empty text. Line breaks in free
// text come as the newline characters that FritekstAendret splits on.
QString TfrmStatusSeddel::TekstAf(const QWidget *Felt)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(Felt))
        return e->text();
    if (const auto *m = qobject_cast<const QPlainTextEdit *>(Felt))
        return m->toPlainText();
    return QString();
}

// Setting free text raises textChanged and thereby FritekstAendret, so the callers block the
// field's signals first.
void TfrmStatusSeddel::SaetTekst(QWidget *Felt, const QString &Tekst)
{
    if (auto *e = qobject_cast<QLineEdit *>(Felt))
        e->setText(Tekst);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(Felt))
        m->setPlainText(Tekst);
}

// Reads the line's index from the field's name: for OPLYSNING2_7 the underscore is at 10, the rest
// is 7 and Anden becomes true. A null field, a name without a number or an index outside FLinier
// gives null.
TStatusseddelLinieStateCO *TfrmStatusSeddel::LinieAf(const QWidget *Felt, bool &Anden) const
{
    const QString navn = Felt ? Felt->objectName() : QString();
    Anden = navn.startsWith(kOplysning2);
    const qsizetype skille = navn.indexOf(QLatin1Char('_'));
    bool ok = false;
    const int i = skille < 0 ? -1 : navn.mid(skille + 1).toInt(&ok);
    if (!ok || !FLinier || i < 0 || i >= FLinier->Count())
        return nullptr;
    return static_cast<TStatusseddelLinieStateCO *>(FLinier->Objects(i));
}

// Notes the value to undo to when the user enters a field. Entries that belong to a refused save
// are kept out, as they would overwrite that value.
void TfrmStatusSeddel::IndIFelt(QWidget *Felt)
{
    // When leaving a field fails to save, the focus may already be on its way into another one.
    // That entry is dropped here, which keeps the error in view and the current field unchanged.
    if (std::exchange(FSpringNaesteIndgang, false))
        return;
    // The focus is being sent back by GemLinie: the field becomes the current one, but the error
    // and the undo text are left alone.
    if (FGenfokus) {
        FAktueltFelt = Felt;
        return;
    }
    BlivAktueltFelt(Felt);
    bool anden = false;
    const TStatusseddelLinieStateCO *linie = LinieAf(Felt, anden);
    if (!linie)
        return;
    FFortrydAnden = anden;
    FFortrydTekst = anden ? linie->oplysning2() : linie->oplysning();
    // Free text starts from the stored value too, so a first change beyond the limits falls back
    // to it.
    FSidstGodkendteFritekst = FFortrydTekst;
    OpdaterKommandoer();
}

void TfrmStatusSeddel::BlivAktueltFelt(QWidget *Felt)
{
    // The flag spares the error panel once. A method that has just shown an error sets it to
    // false; the next entry then leaves the error standing, and the line below arms the clearing
    // again.
    if (FRydFejlVedIndgang)
        fmErrorPanel->RydFejl();
    FRydFejlVedIndgang = true;
    FAktueltFelt = Felt;
}

// Stores a changed text in the line and sends it to the server. An unchanged text causes no call.
void TfrmStatusSeddel::UdAfFelt(QWidget *Felt)
{
    // During the programmed return to a refused field, the field that loses the focus must not be
    // saved.
    if (FGenfokus)
        return;
    BlivAktueltFelt(Felt);
    bool anden = false;
    TStatusseddelLinieStateCO *linie = LinieAf(Felt, anden);
    // A field that is disabled by now, as when the slip has just been approved, is not saved.
    if (!linie || !Felt->isEnabled())
        return;
    const QString tekst = TekstAf(Felt);
    const QString gammel = anden ? linie->oplysning2() : linie->oplysning();
    if (tekst == gammel)
        return;
    // Noted before the line is overwritten, since GemLinie uses it to restore both line and field
    // if the save is refused. FFortrydAnden tells which of the line's two values it belongs to.
    FFortrydTekst = gammel;
    FFortrydAnden = anden;
    if (anden)
        linie->Setoplysning2(tekst);
    else
        linie->Setoplysning(tekst);
    GemLinie(linie, Felt);
}

// Saves one line of the slip. On failure the line, the field and the focus go back to where they
// were before the user left the field.
void TfrmStatusSeddel::GemLinie(TStatusseddelLinieStateCO *Linie, QWidget *Felt)
{
    fmErrorPanel->RydFejl();
    // Runs on the way out, after a failed save has been rolled back, so the status and the
    // commands reflect the final state.
    const auto opdater = qScopeGuard([this] { OpdaterStatus(); });
    const auto gem = [&] {
        const TTimeglas timeglas;
        TStatusseddelStateCO *gemt = SystemKlasse()->opgoerelseFacade()->gemStatusSeddel(FSeddel, Linie);
        // The answer is copied into the slip already held, so FSeddel stays the same object. When
        // the answer is that very object the copy is skipped, but the reference that came with it
        // is still released.
        if (gemt && gemt != FSeddel)
            FSeddel->Assign(gemt);
        if (gemt)
            gemt->Free();
        OpdaterCaption();
    };
    if (!KaldOgVisFejl(fmErrorPanel, gem, {.Ryd = true, .ObjektetsFoerst = true, .KastUdenFejl = false})) {
        FRydFejlVedIndgang = false;
        if (FFortrydAnden)
            Linie->Setoplysning2(FFortrydTekst);
        else
            Linie->Setoplysning(FFortrydTekst);
        // The old value goes back into the field, and the focus with it.
        const QSignalBlocker blok(Felt);
        SaetTekst(Felt, FFortrydTekst);
        // Without this, the entry into the field the user was heading for would clear the error
        // and make that field the current one.
        FSpringNaesteIndgang = true;
        FAktueltFelt = Felt;
        // Going back into the field keeps the error in view.
        QTimer::singleShot(0, this, [this] {
            // Covers the focus changes that setFocus brings about, so IndIFelt and UdAfFelt can
            // tell them from the user's own.
            FGenfokus = true;
            FokuserAktueltFelt();
            FGenfokus = false;
            // Cleared here too in case no entry used it up; otherwise the user's next entry into a
            // field would be ignored.
            FSpringNaesteIndgang = false;
        });
    }
}

// Holds free text to its limits by putting the last accepted text back. A line of 80 characters
// passes and one of 81 does not; Enter on the fifth line makes a sixth and is undone. Lines
// wrapped on the screen do not count, only line breaks in the text.
void TfrmStatusSeddel::FritekstAendret(QPlainTextEdit *Memo)
{
    const QString tekst = Memo->toPlainText();
    const QStringList linier = tekst.split(QLatin1Char('\n'));
    bool ok = linier.size() <= kFritekstLinier;
    for (const QString &l : linier)
        ok = ok && l.size() <= kFritekstBredde;
    if (ok) {
        FSidstGodkendteFritekst = tekst;
        return;
    }
    QApplication::beep();
    // Putting the text back would otherwise raise textChanged and call this method again.
    const QSignalBlocker blok(Memo);
    const int pos = Memo->textCursor().position();
    Memo->setPlainText(FSidstGodkendteFritekst);
    QTextCursor c = Memo->textCursor();
    // One step back from where the refused character left the cursor: typed after 80 characters it
    // stands at 81 and returns to 80. The limits keep it inside the restored text after a larger
    // paste.
    c.setPosition(std::min<int>(std::max(0, pos - 1), int(FSidstGodkendteFritekst.size())));
    Memo->setTextCursor(c);
}

// Puts the noted text back into the field without calling the server. While the user types, the
// line still holds that value, so leaving the field afterwards finds nothing to save.
void TfrmStatusSeddel::Fortryd()
{
    fmErrorPanel->RydFejl();
    QWidget *aktiv = QApplication::focusWidget();
    if (qobject_cast<QLineEdit *>(aktiv) || qobject_cast<QPlainTextEdit *>(aktiv)) {
        const QSignalBlocker blok(aktiv);
        SaetTekst(aktiv, FFortrydTekst);
    }
    OpdaterKommandoer();
}

void TfrmStatusSeddel::Godkend()
{
    // The action's enabled state carries the rules on status and access, so they are not repeated
    // here.
    if (!FSeddel || !mniGodkend->isEnabled())
        return;
    std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), GodkendSpoergsmaal, QString()));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
        return;
    fmErrorPanel->RydFejl();
    const auto godkend = [&] {
        const TTimeglas timeglas;
        TOpgoerelseFacadeCO *facade = SystemKlasse()->opgoerelseFacade();
        // An approval whose answer was lost is read back: sent again, it would be refused by the approval itself.
        GemEnGang(
            [&] {
                TStatusseddelStateCO *godkendt = facade->laasStatusSeddel(FSeddel);
                if (godkendt && godkendt != FSeddel)
                    FSeddel->Assign(godkendt);
                if (godkendt)
                    godkendt->Free();
            },
            [&] { return facade->statusSeddelGodkendt(FSeddel); });
    };
    // The error must outlast the next entry into a field, which would otherwise clear it.
    if (!KaldOgVisFejl(fmErrorPanel, godkend, {.Ryd = true, .ObjektetsFoerst = true, .KastUdenFejl = false}))
        FRydFejlVedIndgang = false;
    OpdaterStatus();
    // After an approval the page's fields are disabled, so the focus goes to the close button.
    if (pbLuk->isEnabled())
        pbLuk->setFocus(Qt::OtherFocusReason);
}

// Has the server check the slip's areas and soil quality and lists what it finds in the error
// panel. The slip itself is not approved by this.
void TfrmStatusSeddel::Afstem()
{
    if (!FSeddel || !mniAfstem->isEnabled())
        return;
    // Leaving the field stores what was typed in it.
    pbLuk->setFocus(Qt::OtherFocusReason);
    fmErrorPanel->RydFejl();
    TMultiError *fejl = nullptr;
    LaesOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        SystemKlasse()->opgoerelseFacade()->validerArealOgBonitet(fejl, FSeddel);
    });
    // The findings come back through fejl and are owned here. They are not a failed call, which
    // LaesOgVisFejl deals with, so they are shown separately.
    const std::unique_ptr<TMultiError> fund(fejl);
    if (fund && fund->Count() > 0) {
        fmErrorPanel->VisFejlOgPanel(fund.get(), TfmErrorPanel::tyFejl, false);
        // The focus returns to the field just below, and that entry would otherwise clear the
        // findings at once.
        FRydFejlVedIndgang = false;
    }
    QTimer::singleShot(0, this, [this] { FokuserAktueltFelt(); });
}

bool TfrmStatusSeddel::eventFilter(QObject *Watched, QEvent *Event)
{
    auto *w = qobject_cast<QWidget *>(Watched);
    if (w && !w->objectName().isEmpty() && (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))) {
        // Qt also sends these events when the window loses or regains activation, so a changed
        // text is saved when the user switches to another program too.
        if (Event->type() == QEvent::FocusIn)
            IndIFelt(w);
        else if (Event->type() == QEvent::FocusOut)
            UdAfFelt(w);
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// Page Up and Page Down scroll the page by the height of the visible part, also while a field has
// the focus: with 400 pixels in view the bar moves 400. Combined with Shift, Ctrl or Alt the keys
// go to the base class.
bool TfrmStatusSeddel::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    const bool side = Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown;
    if (side && (Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
        QScrollBar *bar = fmStatusSeddel->verticalScrollBar();
        const int trin = fmStatusSeddel->viewport()->height();
        bar->setValue(bar->value() + (Event->key() == Qt::Key_PageDown ? trin : -trin));
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

bool TfrmStatusSeddel::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Runs the dialog modally and destroys it when it closes. Nothing is returned, as changes are sent
// to the server while the dialog is open.
void VisStatusSeddel(QWidget *Owner)
{
    const std::unique_ptr<TfrmStatusSeddel> dialog(TfrmQ27Dialog::Create<TfrmStatusSeddel>(Owner));
    dialog->exec();
}
