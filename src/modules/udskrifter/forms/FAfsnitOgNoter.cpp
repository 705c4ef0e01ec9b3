/*
 * Runs the dialog where the sections of a printout edition, and the notes of the current section,
 * are viewed and edited at land, district or property level. Vis creates the dialog, and
 * Initialiser sets the level and loads both lists. Moving to another section starts a timer that
 * fetches its notes. A committed row is saved from its edit session's post-commit handler, under
 * the printout and edition the sections were last loaded for, not what the fields say now. FNiveau
 * decides what may be edited, added and deleted, and which numbers go to the server.
 */
#include "modules/udskrifter/forms/FAfsnitOgNoter.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAction>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/preview/FTekstSumLinier.h"
#include "modules/opgoerelse/forms/preview/LandmandsBestilling.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"

using namespace Q27Layout;

namespace {

// Above this number a section's "F" does not bind the district or the property.
constexpr int kAfsHoejesteFasteAfsnit = 90;
// A note text at least this long (the supplementary text: the second) is shown whole in a hint.
constexpr int kAfsLangNoteTekst = 28;
// The limits are inclusive: a supplementary text of 21 characters gets the hint, one of 20 does
// not.
constexpr int kAfsLangSupTekst = 21;

// "Nr." first: the grid keeps its first column whichever edition view is shown.
const TQ27Kolonne kAfsnitNoegle[] = {{"Nr.", "", "afsnitNummer", tyInteger, 32, 2, 2, 0, taRightJustify, true}};
// Unlike the section number, the note number is a text, and it is passed on as such when a note is
// deleted or its text lines are opened.
const TQ27Kolonne kNoteNoegle[] = {{"Nr.", "", "note", tyString, 50, 6, 0, 0, taLeftJustify, true}};

// Both grids' editions A to J and "Indgår", after the number.
const TQ27Kolonne kAfsUdgaveKolonner[] = {
    {"Udgave", "A", "indgaarA", tyString, 22, 1, 0, 0, taCenter, true},
    {"-", "B", "indgaarB", tyString, 22, 1, 0, 0, taCenter, true},
    {"-", "C", "indgaarC", tyString, 22, 1, 0, 0, taCenter, true},
    {"-", "D", "indgaarD", tyString, 22, 1, 0, 0, taCenter, true},
    {"-", "E", "indgaarE", tyString, 22, 1, 0, 0, taCenter, true},
    {"-", "F", "indgaarF", tyString, 22, 1, 0, 0, taCenter, true},
    {"-", "G", "indgaarG", tyString, 22, 1, 0, 0, taCenter, true},
    {"-", "H", "indgaarH", tyString, 22, 1, 0, 0, taCenter, true},
    {"-", "I", "indgaarI", tyString, 22, 1, 0, 0, taCenter, true},
    {"-", "J", "indgaarJ", tyString, 22, 1, 0, 0, taCenter, true},
    {"Indgår", "", "indgaar", tyString, 50, 1, 0, 0, taCenter, true},
};

// Placed after the edition columns. TilpasKolonner hides "delAfsnitNummer" outside land level, and
// "afsnitTekst" is the grid's fill column.
const TQ27Kolonne kAfsnitKolonner[] = {
    {"Del", "", "delAfsnitNummer", tyInteger, 30, 1, 1, 0, taRightJustify, true},
    {"Afsnit", "", "afsnitTekst", tyString, 170, 33, 0, 0, taLeftJustify, true},
};

// The property names are also used as strings in TilpasKolonner, MaaRedigere and the long-text
// hint, so a name changed here must be changed there too.
const TQ27Kolonne kNoteKolonner[] = {
    {"Alt", "", "altNote", tyInteger, 30, 1, 1, 0, taRightJustify, true},
    {"Del", "", "delNote", tyInteger, 30, 2, 2, 0, taRightJustify, true},
    {"Noter", "", "noteTekst", tyString, 140, 80, 0, 0, taLeftJustify, true},
    {"Supplerende tekst", "", "supTekst", tyString, 120, 40, 0, 0, taLeftJustify, true},
    {"K/E", "", "kEKode", tyString, 32, 1, 0, 0, taCenter, true},
};

bool AfsErFlag(const QString &Egenskab)
{
    // Accepts "indgaar" and "indgaarA" to "indgaarJ". The length of 8 puts the letter at index 7
    // and keeps out longer names such as "indgaarNiv".
    return Egenskab == QLatin1String("indgaar")
        || (Egenskab.size() == 8 && Egenskab.startsWith(QLatin1String("indgaar")) && Egenskab.at(7) >= u'A'
            && Egenskab.at(7) <= u'J');
}

// The level marker of a flag's property: "indgaarNiv" for "indgaar", "indgaarNivA" for "indgaarA"; none
// for any other property.
QString AfsNiveaumarkoer(const QString &Egenskab)
{
    // The empty result tells callers that the property is not a flag, so they neither colour the
    // cell nor set a marker.
    if (!AfsErFlag(Egenskab))
        return QString();
    if (Egenskab.size() == 7)
        return QStringLiteral("indgaarNiv");
    return Egenskab.left(7) + QLatin1String("Niv") + Egenskab.at(7);
}

QString AfsTekst(const TKOVForretningsKlasse *Obj, const QString &Egenskab)
{
    // Trimmed, so that a flag or marker padded with blanks still equals its single letter.
    return GetPropertyValue(Obj, Egenskab).toString().trimmed();
}

} // namespace

TfrmAfsnitOgNoter::TfrmAfsnitOgNoter(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmAfsnitOgNoter"));
    setWindowTitle(QStringLiteral("Afsnit og noter"));
    setProperty("HelpContext", HelpContext);

    // Sections and notes each have their own controller and edit session, so one can be rolled
    // back when its list is reloaded without touching the other.
    const auto afsnit
        = Q27_CONTROLLER(pocAfsnit).Class(QStringLiteral("TAfsnitStateCO")).Session(Q27_SESSION(esAfsnit));
    const auto noter = Q27_CONTROLLER(pocNoter).Class(QStringLiteral("TNoteStateCO")).Session(Q27_SESSION(esNoter));

    // Must come before Build: the layout below takes the menu bar, found by its object name, and
    // the tool bar, and both are created here.
    OpretMenuer();
    auto *menu = findChild<QMenuBar *>(QStringLiteral("mmMenu"));
    Build(this,
        Column({
            Widget(menu),
            Widget(tbAfsnitOgNoter),
            Row({
                Column({
                    Row({Field("U&dskrift:", Q27_CONTROL(edBestillingsnr).MinimumWidth(50)),
                        Q27_CONTROL(edBestillingsTekst).MinimumWidth(300)}),
                    Row({Field("Ud&gave:", Q27_CONTROL(edUdgave).MinimumWidth(30)),
                        Q27_CONTROL(edUdgaveTxt).MinimumWidth(300),
                        Q27_CONTROL(btnFindBestillingUdgave).Caption("Find &bestilling/udgave").NoAutoDefault()}),
                }),
                Stretch(),
                Column({Q27_CONTROL(rbAktuelUdgave).Caption("Vis a&ktuel udgave"),
                    Q27_CONTROL(rbAlleUdgaver).Caption("Vis a&lle udgaver")}),
            }),
            Row({
                    Column({Field("&Afsnit", Q27_CONTROL(grAfsnit).MinimumSize(300, 300).Stretch(1))}),
                    Column({Field("&Noter", Q27_CONTROL(grNoter).MinimumSize(300, 300).Stretch(1))}).Stretch(1),
                })
                .Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("OK").NoAutoDefault(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }),
        {afsnit, noter});
    fmErrorPanel->SkjulPanel();
    for (QLineEdit *navn : {edBestillingsTekst, edUdgaveTxt}) {
        // The name fields are filled by the lookups alone, so they take neither typing nor focus.
        navn->setReadOnly(true);
        navn->setFocusPolicy(Qt::NoFocus);
        QPalette p = navn->palette();
        p.setColor(QPalette::Base, kIkkeRedigerbar);
        navn->setPalette(p);
    }
    edBestillingsnr->setMaxLength(3);
    // An empty field can still be left as it is, which is why HentUdskriftNavn tests for one.
    // Numbers without sections are refused later, in KontrollerBestillingsnr.
    edBestillingsnr->setValidator(new QIntValidator(0, 999, edBestillingsnr));
    edUdgave->setMaxLength(1);
    // Lets eventFilter save the rows being edited before a key press changes the number or the
    // edition.
    for (QLineEdit *e : {edBestillingsnr, edUdgave})
        e->installEventFilter(this);
    auto *visning = new QButtonGroup(this);
    visning->addButton(rbAktuelUdgave);
    visning->addButton(rbAlleUdgaver);
    rbAlleUdgaver->setChecked(true);
    for (QRadioButton *rb : {rbAktuelUdgave, rbAlleUdgaver}) {
        connect(rb, &QRadioButton::clicked, this, [this] {
            // An open cell edit is dropped first, since the change of view may hide the column it
            // stands in.
            grAfsnit->CancelCellEdit();
            grNoter->CancelCellEdit();
            TilpasKolonner();
        });
    }

    timerNoter = new QTimer(this);
    timerNoter->setObjectName(QStringLiteral("timerNoter"));
    // Fires once per start; the section grid starts it again at each change of row.
    timerNoter->setSingleShot(true);
    timerNoter->setInterval(NoteForsinkelse);
    connect(timerNoter, &QTimer::timeout, this, [this] { HentNoter(); });

    OpretGrids();
    connect(btnFindBestillingUdgave, &QPushButton::clicked, this, [this] { FindBestillingUdgave(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] {
        // OK closes the dialog only if both grids could finish their current row. If the sections
        // refuse, the notes are not tried.
        if (grAfsnit->UpdateCurrentRow() && grNoter->UpdateCurrentRow())
            done(Q27ModalResult::mrOk);
    });
    // Does not ask the grids to finish the current row. Rows committed earlier have already gone
    // through GemAfsnit or GemNote and are not taken back.
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        const QRect flade = skaerm->availableGeometry();
        // Uses nearly the full height of the screen: with 1040 pixels available the dialog becomes
        // 990 high. The width follows the content, up to 10 pixels less than the screen.
        resize(std::min(sizeHint().width(), flade.width() - 10), flade.height() - 50);
    }
    move(5, 20);
    SetFirstControl(edBestillingsnr);
    SaetGenindlaesning([this] { HentAfsnit(); });
}

TfrmAfsnitOgNoter::~TfrmAfsnitOgNoter()
{
    // Stopped first, so that no delayed HentNoter runs while the grids and controllers are being
    // emptied.
    timerNoter->stop();
    // The grids let go of their controllers before the lists are cleared, and the controllers drop
    // their objects last.
    for (TQ27Grid *grid : {grAfsnit, grNoter}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    pocAfsnit->SetObject(nullptr);
    pocNoter->SetObject(nullptr);
}

void TfrmAfsnitOgNoter::OpretMenuer()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mmMenu"));
    // Makes a named menu item with its shortcut. The pointers kept from it are later enabled and
    // disabled by OpdaterMenuer.
    const auto punkt = [this](QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej) {
        return Handling(this, Navn).Caption(Tekst).Shortcut(Genvej).Menu(Menu).IFormen().Action();
    };
    bar->addMenu(QStringLiteral("&Menu"))->setEnabled(false);
    QMenu *rediger = bar->addMenu(QStringLiteral("&Rediger"));
    mmNyLinie = punkt(rediger, "mmNyLinie", QStringLiteral("Ny Linie"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mmSlet = punkt(rediger, "mmSlet", QStringLiteral("Slet"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mmFortryd = punkt(rediger, "mmFortryd", QStringLiteral("Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QMenu *vis = bar->addMenu(QStringLiteral("&Vis"));
    mmVisAjourfoering = punkt(vis, "mmVisAjourfoering", QStringLiteral("Vis i&nit/dato"), QKeySequence());
    mmVaerktoejslinie = punkt(vis, "mmVaerktoejslinie", QString::fromUtf8("&Værktøjslinie"), QKeySequence());
    mmVaerktoejslinie->setCheckable(true);
    mmVaerktoejslinie->setChecked(true);

    QMenu *funktioner = bar->addMenu(QStringLiteral("&Funktioner"));
    mmTekstSumLinier = punkt(
        funktioner, "mmTekstSumLinier", QStringLiteral("Tekst/sumlinier..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    // The supplementary information the printouts take their texts from, by designation and left position.
    const auto supplerende
        = [this, &punkt](QMenu *Menu, const char *Navn, const char *Tekst, int Betegnelse, int Venstre) {
              QAction *a = punkt(Menu, Navn, QString::fromUtf8(Tekst), QKeySequence());
              // The two numbers are captured by value, because the parameters are gone by the time
              // the item is chosen.
              connect(a, &QAction::triggered, this, [this, Betegnelse, Venstre] {
                  TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(Betegnelse, Venstre, this);
              });
          };
    mniStamdata = funktioner->addMenu(QString::fromUtf8("Sta&mdata mv."));
    mniStamdata->setObjectName(QStringLiteral("mniStamdata"));
    supplerende(mniStamdata, "mniStamdataBeregninger", "Beregninger og udskrifter...", 1, 5);
    mniPeriodensData = funktioner->addMenu(QString::fromUtf8("P&eriodens data mv."));
    mniPeriodensData->setObjectName(QStringLiteral("mniPeriodensData"));
    supplerende(mniPeriodensData, "mniPeriodensBeregninger", "Beregninger og udskrifter...", 23, 5);
    supplerende(mniPeriodensData, "mniProduktionsoplysninger", "Produktionsoplysninger drift...", 37, -1);
    supplerende(mniPeriodensData, "mniSelvangivelse", "Selvangivelse og skat...", 26, 5);
    mniSidsteAarsTal = funktioner->addMenu(QString::fromUtf8("Sidste &års tal..."));
    mniSidsteAarsTal->setObjectName(QStringLiteral("mniSidsteAarsTal"));
    supplerende(mniSidsteAarsTal, "mniRegnskaber", "Regnskaber...", 10, 5);
    QAction *internt
        = punkt(mniSidsteAarsTal, "mniInterntRegnskab", QStringLiteral("Internt regnskab..."), QKeySequence());
    // The chart of accounts is looked up when the item is chosen, not when the menu is built:
    // number 5 opens designation 21; any other, or no system object, opens 20.
    connect(internt, &QAction::triggered, this, [this] {
        const TSystemKlasse *system = SystemKlasse();
        TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(
            system && system->aktuelKontoplan() == 5 ? 21 : 20, 5, this);
    });
    supplerende(mniSidsteAarsTal, "mniSkatter", "Skatter...", 8, 5);
    mmFindBestillingUdgave
        = punkt(funktioner, "mmFindBestillingUdgave", QStringLiteral("Find bestilling/udgave"), QKeySequence());

    QMenu *opsaetning = bar->addMenu(QString::fromUtf8("&Opsætning"));
    opsaetning->setObjectName(QStringLiteral("mniOpsaetning"));
    QMenu *hjaelp = bar->addMenu(QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniHjaelpAfsnitOgNoter", QString::fromUtf8("H&jælp til Afsnit og noter")},
            .HelpContext = HelpContext,
            .IFormen = true});

    // The tool bar: the heading, then the buttons of the menu items.
    tbAfsnitOgNoter = new QToolBar(this);
    tbAfsnitOgNoter->setObjectName(QStringLiteral("tbAfsnitOgNoter"));
    lbNavn = new QLabel(tbAfsnitOgNoter);
    lbNavn->setObjectName(QStringLiteral("lbNavn"));
    QFont fed = lbNavn->font();
    fed.setBold(true);
    lbNavn->setFont(fed);
    tbAfsnitOgNoter->addWidget(lbNavn);
    tbAfsnitOgNoter->addSeparator();
    // A button only triggers its menu item, so the action's handler holds the logic for both.
    const auto knap = [this](const char *Navn, const QString &Tekst, QAction *Punkt) {
        auto *b = new QPushButton(Tekst, tbAfsnitOgNoter);
        b->setObjectName(QLatin1String(Navn));
        b->setAutoDefault(false);
        // The buttons must not take focus: "Ny" and "Slet" look at which grid has it to decide
        // whether a section or a note is meant.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(Punkt->shortcut().toString(QKeySequence::NativeText));
        connect(b, &QPushButton::clicked, Punkt, &QAction::trigger);
        // The button follows the enabled state of its menu item, so OpdaterMenuer needs to set
        // only the action.
        connect(Punkt, &QAction::changed, b, [b, Punkt] { b->setEnabled(Punkt->isEnabled()); });
        tbAfsnitOgNoter->addWidget(b);
    };
    knap("btnTekstSumLinier", QStringLiteral("Tekster/sumlinier"), mmTekstSumLinier);
    knap("btnNy", QStringLiteral("Ny"), mmNyLinie);
    knap("btnSlet", QStringLiteral("Slet"), mmSlet);
    knap("btnFortryd", QStringLiteral("Fortryd"), mmFortryd);
    // Connected after the item was checked above, so building the menu does not itself show or
    // hide the bar.
    connect(mmVaerktoejslinie, &QAction::toggled, tbAfsnitOgNoter, &QWidget::setVisible);

    pmAfsnit = new QMenu(this);
    pmAfsnit->setObjectName(QStringLiteral("pmAfsnit"));
    mniNytAfsnit = pmAfsnit->addAction(QStringLiteral("Nyt afsnit"));
    mniNytAfsnit->setObjectName(QStringLiteral("mniNytAfsnit"));
    mniSletAfsnit = pmAfsnit->addAction(QStringLiteral("Slet afsnit"));
    mniSletAfsnit->setObjectName(QStringLiteral("mniSletAfsnit"));
    pmNoter = new QMenu(this);
    pmNoter->setObjectName(QStringLiteral("pmNoter"));
    mniNyNote = pmNoter->addAction(QStringLiteral("Ny note"));
    mniNyNote->setObjectName(QStringLiteral("mniNyNote"));
    mniSletNote = pmNoter->addAction(QStringLiteral("Slet note"));
    mniSletNote->setObjectName(QStringLiteral("mniSletNote"));
    // Both pop-up menus end with the same two entries, which pass on to the items of the main
    // menu.
    for (QMenu *pm : {pmAfsnit, pmNoter}) {
        pm->addSeparator();
        pm->addAction(QStringLiteral("&Fortryd"), mmFortryd, &QAction::trigger);
        pm->addAction(QStringLiteral("Vis i&nit/dato"), mmVisAjourfoering, &QAction::trigger);
    }

    // With the focus in neither grid, for instance in the edition field, nothing is added.
    connect(mmNyLinie, &QAction::triggered, this, [this] {
        if (grAfsnit->HarFokus())
            NytAfsnit();
        else if (grNoter->HarFokus())
            NyNote();
    });
    // The focus matters here: in the section grid this deletes the section with its notes, in the
    // note grid just the one note.
    connect(mmSlet, &QAction::triggered, this, [this] {
        if (grNoter->HarFokus())
            SletNote();
        else if (grAfsnit->HarFokus())
            SletAfsnit();
    });
    connect(mmFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mmVisAjourfoering, &QAction::triggered, this, [this] { VisAjourfoering(); });
    connect(mmTekstSumLinier, &QAction::triggered, this, [this] {
        // Without a current note the window is opened with an empty note number.
        const TNoteStateCO *note = AktuelNote();
        VisTekstSumLinier(this, TypetBestillingsnr(), TypetUdgave(), FNiveau, note ? note->note() : QString());
    });
    connect(mmFindBestillingUdgave, &QAction::triggered, this, [this] { FindBestillingUdgave(); });
    connect(mniNytAfsnit, &QAction::triggered, this, [this] { NytAfsnit(); });
    connect(mniSletAfsnit, &QAction::triggered, this, [this] { SletAfsnit(); });
    connect(mniNyNote, &QAction::triggered, this, [this] { NyNote(); });
    connect(mniSletNote, &QAction::triggered, this, [this] { SletNote(); });
}

void TfrmAfsnitOgNoter::OpretGrids()
{
    // Sets up either grid the same way. ErAfsnit is captured by the callbacks, so the shared
    // methods know whether they deal with a section or a note.
    const auto opsaet = [this](TQ27Grid *Grid, std::span<const TQ27Kolonne> Noegle,
                            std::span<const TQ27Kolonne> Kolonner, TKOVObjectController *Poc, QMenu *Menu,
                            bool ErAfsnit) {
        // The order of the three calls is the order of the columns: number, editions, then the
        // grid's own.
        TilfoejKolonner(Grid, Noegle);
        TilfoejKolonner(Grid, kAfsUdgaveKolonner);
        TilfoejKolonner(Grid, Kolonner);
        Grid->SetOnKOVFieldEditAllowed([this, ErAfsnit](TKOVForretningsKlasse *Obj, const QString &Egenskab,
                                           bool &Tilladt) { Tilladt = MaaRedigere(Obj, Egenskab, ErAfsnit); });
        Grid->SetOnKOVCellColors(
            [this, ErAfsnit](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
                if (!Obj)
                    return;
                // The background uses the same rule as the edit check, so a cell that cannot be
                // edited also looks that way.
                if (!MaaRedigere(Obj, Egenskab, ErAfsnit))
                    Baggrund = kIkkeRedigerbar;
                const QString markoer = AfsNiveaumarkoer(Egenskab);
                // Marks flags set at the user's own level. At district level, "indgaarC" gets the
                // colour when "indgaarNivC" holds "K". Land level is left out.
                if (FNiveau != u'L' && !markoer.isEmpty() && AfsTekst(Obj, markoer) == QString(FNiveau))
                    Tekst = kEgetNiveau;
            });
        Grid->SetOnKOVNewValue([this, ErAfsnit](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
            NyValgtVaerdi(Obj, Egenskab, ErAfsnit);
        });
        // The edition views hide and show columns; they keep their places.
        Grid->SetDesignOrderOnly(true);
        Grid->Loaded();
        Grid->BrugSkaermensSkrift();
        Grid->SetKOVLookupObjectController(Poc);
        Grid->SetKOVAutoCommit(true);
        Grid->SetKOVEditable(true);
        // Off at first, as the level is not known yet; Initialiser turns the empty line on for
        // land level.
        Grid->SetKOVMaintainEmptyLine(false);
        Grid->SetKOVMultipleNewObjects(false);
        Grid->SetPopupMenu(Menu);
        Grid->installEventFilter(this);
    };
    opsaet(grAfsnit, kAfsnitNoegle, kAfsnitKolonner, pocAfsnit, pmAfsnit, true);
    opsaet(grNoter, kNoteNoegle, kNoteKolonner, pocNoter, pmNoter, false);
    grNoter->SetFyldKolonne(QStringLiteral("noteTekst"));
    grAfsnit->SetFyldKolonne(QStringLiteral("afsnitTekst"));

    // The notes follow the current section once the cursor has rested.
    grAfsnit->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        // The grid's row is still the old one here, so equal rows mean that the cursor moved only
        // sideways and the notes stay valid.
        if (ARow == grAfsnit->Row())
            return;
        // Starts the delay over, so running quickly through ten sections fetches notes once, for
        // the section where the cursor stops.
        timerNoter->stop();
        timerNoter->start();
        QToolTip::hideText();
        fmErrorPanel->RydFejl();
        // Queued, because the current section is still the old one while this handler runs.
        QTimer::singleShot(0, this, [this] { OpdaterMenuer(); });
    });
    // A long note text is shown whole while its cell is current.
    grNoter->SetOnSelectCell([this](QObject *, int ACol, int ARow, bool &) {
        const TObjectColumn *kolonne = grNoter->GetColumnByGridCol(ACol);
        const TKOVForretningsKlasse *note = grNoter->ObjectOfRow(ARow);
        const QString egenskab = kolonne ? kolonne->PropertyName : QString();
        const QString tekst = note ? GetPropertyValue(note, egenskab).toString() : QString();
        // The untrimmed length is compared: a note text of 28 characters gets the hint, one of 27
        // does not. Other columns never do.
        const bool lang = (egenskab == QLatin1String("noteTekst") && tekst.size() >= kAfsLangNoteTekst)
            || (egenskab == QLatin1String("supTekst") && tekst.size() >= kAfsLangSupTekst);
        if (lang) {
            const QRect celle = grNoter->CellRect(ACol, ARow);
            QToolTip::showText(grNoter->mapToGlobal(QPoint(celle.left() + 10, celle.top() - 26)), tekst, grNoter);
        } else {
            QToolTip::hideText();
        }
        // Moving along the same note keeps an error message in view; moving to another note clears
        // it.
        if (ARow != grNoter->Row()) {
            fmErrorPanel->RydFejl();
            QTimer::singleShot(0, this, [this] { OpdaterMenuer(); });
        }
    });

    // The grids commit by themselves, so this is where an edited row gets sent to the server.
    esAfsnit->SetOnKOVPostCommit([this](QObject *) { GemAfsnit(); });
    esNoter->SetOnKOVPostCommit([this](QObject *) { GemNote(); });
    const auto fejl = [this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        if (Fejl || Obj)
            VisFejl(fmErrorPanel, Fejl, Obj, true);
        // Reported as handled in every case, also when there was neither an error nor an object to
        // show.
        Handled = true;
        OpdaterMenuer();
    };
    esAfsnit->SetOnKOVHandleError(fejl);
    esNoter->SetOnKOVHandleError(fejl);
}

void TfrmAfsnitOgNoter::Vis(QWidget *Owner, int Bestillingsnummer, QChar Udgave, QChar Niveau)
{
    // Held by a unique_ptr, so the dialog is destroyed when exec returns or when something throws
    // before that.
    const std::unique_ptr<TfrmAfsnitOgNoter> dialog(TfrmQ27Dialog::Create<TfrmAfsnitOgNoter>(Owner));
    dialog->Initialiser(Bestillingsnummer, Udgave, Niveau);
    dialog->exec();
}

void TfrmAfsnitOgNoter::Initialiser(int Bestillingsnummer, QChar Udgave, QChar Niveau)
{
    edBestillingsnr->setText(QString::number(Bestillingsnummer));
    edUdgave->setText(QString(Udgave));
    // These values mean that no list is loaded. If the checks below fail they stay, and
    // ListeHentet then keeps the save and delete methods from doing anything.
    FHentetBestillingsnr = -1;
    FHentetUdgave = u' ';
    FNiveau = Niveau;
    // The empty line for new entries is for land level; at the other levels rows cannot be added.
    grAfsnit->SetKOVMaintainEmptyLine(FNiveau == u'L');
    grNoter->SetKOVMaintainEmptyLine(FNiveau == u'L');
    // Stops at the first check that fails, each of which shows its own message, so the lists are
    // loaded only for a printout and edition that were both found.
    if (KontrollerBestillingsnr() && HentUdskriftNavn() && HentUdgaveNavn()) {
        HentAfsnit();
        HentNoter();
        // Queued, as the dialog is not shown until exec runs. The focus goes to the sections if
        // there are any, otherwise to the printout number.
        QTimer::singleShot(0, this, [this] {
            const TKOVObjectList *liste = grAfsnit->GetObjectList();
            if (liste && liste->Count() > 0)
                grAfsnit->setFocus();
            else
                edBestillingsnr->setFocus();
        });
    }
    OpdaterMenuer();
    lbNavn->setText(FNiveau == u'L' ? QStringLiteral("Afsnit og noter Land")
            : FNiveau == u'K'       ? QStringLiteral("Afsnit og noter Kreds")
            : FNiveau == u'E'       ? QStringLiteral("Afsnit og noter Ejendom")
                                    : QStringLiteral("???"));
    // The supplementary information can be opened from this dialog at property level only.
    const bool ejendom = FNiveau == u'E';
    for (QMenu *m : {mniStamdata, mniPeriodensData, mniSidsteAarsTal})
        m->menuAction()->setEnabled(ejendom);
    // Must come after FNiveau is set, since the level decides which columns are shown.
    TilpasKolonner();
}

int TfrmAfsnitOgNoter::Kredsnummer() const
{
    const TSystemKlasse *system = SystemKlasse();
    // Gives -1 at land level, even when a district is current, so calls made there are not tied to
    // one.
    return FNiveau == u'L' || !system ? -1 : system->aktuelKredsnr();
}

int TfrmAfsnitOgNoter::Systemnummer() const
{
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    // The member's number is used at property level only. District and land level give -1, and so
    // does a missing member.
    return FNiveau == u'E' && medlem ? medlem->systemNummer() : -1;
}

int TfrmAfsnitOgNoter::TypetBestillingsnr() const
{
    // An empty field gives 0, so callers that must tell the two apart look at the text itself.
    return edBestillingsnr->text().trimmed().toInt();
}

QChar TfrmAfsnitOgNoter::TypetUdgave() const
{
    const QString u = edUdgave->text();
    // A blank stands for no edition, the same value that FHentetUdgave has before a list is
    // loaded.
    return u.isEmpty() ? QChar(u' ') : u.at(0);
}

bool TfrmAfsnitOgNoter::ListeHentet() const
{
    // True once HentAfsnit has succeeded with an edition. Saving and deleting depend on it, as
    // they use the loaded numbers.
    return FHentetBestillingsnr != -1 && FHentetUdgave != u' ';
}

void TfrmAfsnitOgNoter::VisKode(int Kode, const QStringList &Parametre)
{
    VisFejl(fmErrorPanel, Kode, Parametre, true);
}

bool TfrmAfsnitOgNoter::KontrollerBestillingsnr()
{
    const QString tekst = edBestillingsnr->text().trimmed();
    const int nr = tekst.toInt();
    // Refuses 570 and the range 700 to 799, both ends included; 699 and 800 go on to the next
    // check. An empty field also passes here and is caught by HentUdskriftNavn.
    if (!tekst.isEmpty() && (nr == 570 || (nr >= 700 && nr <= 799))) {
        VisKode(IngenAfsnit, {QString::number(nr)});
        edBestillingsnr->setFocus();
        return false;
    }
    return LandmandMaaBestille(fmErrorPanel, edBestillingsnr, QString(TypetUdgave()));
}

bool TfrmAfsnitOgNoter::HentUdskriftNavn()
{
    if (edBestillingsnr->text().trimmed().isEmpty()) {
        VisKode(UdfyldBestilling);
        edBestillingsnr->setFocus();
        return false;
    }
    QString navn;
    const auto hent = [&] {
        const TTimeglas timeglas;
        const int nr = TypetBestillingsnr();
        MedGenforsoeg([&] { SystemKlasse()->bestillingsModulFacade()->hentUdskriftNavn(nr, navn); });
    };
    // On failure the old name stays in its field and the caller stops, so the lists on screen are
    // not replaced.
    if (!KaldOgVisFejl(fmErrorPanel, hent, {.Ryd = true, .KastUdenFejl = false})) {
        // Queued, so that the focus moves after the handler now running has finished, including
        // any focus change it makes itself.
        QTimer::singleShot(0, this, [this] { edBestillingsnr->setFocus(); });
        return false;
    }
    edBestillingsTekst->setText(navn);
    return true;
}

bool TfrmAfsnitOgNoter::HentUdgaveNavn()
{
    QString navn;
    const auto hent = [&] {
        const TTimeglas timeglas;
        const int nr = TypetBestillingsnr();
        // The edition's name is looked up with the district number, which is -1 at land level.
        const int kreds = Kredsnummer();
        const QChar udgave = TypetUdgave();
        MedGenforsoeg([&] { SystemKlasse()->bestillingsModulFacade()->hentUdgaveNavn(nr, kreds, udgave, navn); });
    };
    if (!KaldOgVisFejl(fmErrorPanel, hent, {.Ryd = true, .KastUdenFejl = false})) {
        QTimer::singleShot(0, this, [this] { edUdgave->setFocus(); });
        return false;
    }
    edUdgaveTxt->setText(navn);
    return true;
}

void TfrmAfsnitOgNoter::HentAfsnit()
{
    TKOVObjectList *liste = nullptr;
    // Frees the fetched list on every way out, after it has been shown as well as after a failed
    // call.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const int nr = TypetBestillingsnr();
    const QChar udgave = TypetUdgave();
    const int kreds = Kredsnummer();
    const int system = Systemnummer();
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            liste = MedGenforsoeg(
                [&] { return SystemKlasse()->bestillingsModulFacade()->listAfsnit(nr, kreds, system, udgave); });
        }))
        return;
    // Reached only when the new list has arrived. The session is rolled back before the old
    // objects are replaced, so no half-finished edit carries over to the new list.
    esAfsnit->Rollback();
    grAfsnit->ShowList(liste);
    // Recorded after success only. If a new number is typed but cannot be loaded, saving still
    // goes to the printout whose sections are on screen.
    FHentetBestillingsnr = nr;
    FHentetUdgave = udgave;
}

void TfrmAfsnitOgNoter::HentNoter()
{
    // A direct call makes a waiting timer needless; left running, it would fetch the same notes
    // again.
    timerNoter->stop();
    QToolTip::hideText();
    const TAfsnitStateCO *afsnit = AktueltAfsnit();
    // A section that has not been saved has no notes on the server, so the grid is emptied instead
    // of keeping those of the section before.
    if (!afsnit || !ErGemt(afsnit)) {
        grNoter->ClearList();
        OpdaterMenuer();
        return;
    }
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const int nr = afsnit->afsnitNummer();
    const int del = afsnit->delAfsnitNummer();
    const int bestilling = TypetBestillingsnr();
    const QChar udgave = TypetUdgave();
    const int kreds = Kredsnummer();
    const int system = Systemnummer();
    // The note call is also told whether this is land level, which the section call is not.
    const bool land = FNiveau == u'L';
    if (KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            liste = MedGenforsoeg([&] {
                return SystemKlasse()->bestillingsModulFacade()->listNoter(
                    nr, bestilling, del, kreds, system, udgave, land);
            });
        })) {
        // A failed fetch skips this and leaves the notes shown before in place.
        esNoter->Rollback();
        grNoter->ShowList(liste);
    }
    OpdaterMenuer();
}

void TfrmAfsnitOgNoter::FindBestillingUdgave()
{
    fmErrorPanel->RydFejl();
    // Takes the focus out of the edition field, so that eventFilter has put the letter in upper
    // case before it is read below.
    btnFindBestillingUdgave->setFocus();
    // HentAfsnit comes before HentNoter, because the notes are fetched for whichever section is
    // current in the new list.
    if (KontrollerBestillingsnr() && HentUdskriftNavn() && HentUdgaveNavn()) {
        HentAfsnit();
        HentNoter();
    }
    OpdaterMenuer();
}

TAfsnitStateCO *TfrmAfsnitOgNoter::AktueltAfsnit() const
{
    // Null when the controller has no current object, for instance with an empty list, so callers
    // must test the result.
    return dynamic_cast<TAfsnitStateCO *>(pocAfsnit->CurrentObject());
}

TNoteStateCO *TfrmAfsnitOgNoter::AktuelNote() const
{
    return dynamic_cast<TNoteStateCO *>(pocNoter->CurrentObject());
}

// Decides whether one cell can be edited. The order of the tests matters: access first, then new
// objects, key fields, land level and last the flags.
bool TfrmAfsnitOgNoter::MaaRedigere(const TKOVForretningsKlasse *Obj, const QString &Egenskab, bool ErAfsnit) const
{
    if (!HarOpdateringsAdgang(FNiveau, false))
        return false;
    // A new object is open in all its fields, including the numbers that identify it. They are
    // locked once it has been saved.
    if (!ErGemt(Obj))
        return true;
    // The numbers that identify a saved section or note are locked at all levels, as saving and
    // deleting find the row by them.
    const bool noegle = ErAfsnit
        ? Egenskab == QLatin1String("afsnitNummer") || Egenskab == QLatin1String("delAfsnitNummer")
        : Egenskab == QLatin1String("note") || Egenskab == QLatin1String("altNote")
            || Egenskab == QLatin1String("delNote");
    if (noegle)
        return false;
    if (FNiveau == u'L')
        return true;
    // Below land level a saved row can change only in its flags, "indgaar" and "indgaarA" to
    // "indgaarJ"; its texts are fixed.
    if (!AfsErFlag(Egenskab))
        return false;
    if (ErAfsnit) {
        const auto *afsnit = dynamic_cast<const TAfsnitStateCO *>(Obj);
        // At district or property level, a flag "F" in section 91 can therefore be changed, while
        // the same flag in section 90 is locked.
        if (afsnit && afsnit->afsnitNummer() > kAfsHoejesteFasteAfsnit)
            return true;
    }
    return AfsTekst(Obj, Egenskab) != QLatin1String("F");
}

void TfrmAfsnitOgNoter::NyValgtVaerdi(TKOVForretningsKlasse *Obj, const QString &Egenskab, bool ErAfsnit)
{
    // Remembers the section the note belongs to while it is being edited. GemNote saves under
    // these numbers, even if another section has become current by then.
    if (!ErAfsnit) {
        if (const TAfsnitStateCO *afsnit = AktueltAfsnit()) {
            FNoteAfsnitNummer = afsnit->afsnitNummer();
            FNoteDelAfsnitNummer = afsnit->delAfsnitNummer();
        }
    }
    // Choosing a value in a field that is not a flag needs no level marker, so nothing more is
    // done.
    const QString markoer = AfsNiveaumarkoer(Egenskab);
    if (!Obj || markoer.isEmpty())
        return;
    // The markers are set under the session of the grid being edited, the same one that carries
    // the flag just changed.
    const TKOVSessionScope session(ErAfsnit ? esAfsnit : esNoter);
    const QString niveau(FNiveau);
    if (ErAfsnit && FNiveau == u'K') {
        // A district takes the section over for every edition at once.
        SetPropertyByName(Obj, QStringLiteral("indgaarNiv"), niveau);
        // Together with "indgaarNiv" this sets eleven markers. A property changing a section, or
        // any level changing a note, marks just the edition that was edited.
        for (char u = 'A'; u <= 'J'; ++u)
            SetPropertyByName(Obj, QStringLiteral("indgaarNiv") + QLatin1Char(u), niveau);
        return;
    }
    SetPropertyByName(Obj, markoer, niveau);
}

void TfrmAfsnitOgNoter::GemAfsnit()
{
    fmErrorPanel->RydFejl();
    // Runs on every way out, including the early return and an exception, so the menus match the
    // row afterwards.
    const auto opdater = qScopeGuard([this] { OpdaterMenuer(); });
    TAfsnitStateCO *afsnit = AktueltAfsnit();
    // Without a loaded list there is no printout and edition to save under.
    if (!afsnit || !ListeHentet())
        return;
    const TTimeglas timeglas;
    const int kreds = Kredsnummer();
    const int system = Systemnummer();
    // The view chosen by the radio buttons goes along with the save: 0 for the current edition, 1
    // for all. Switching view therefore changes what the server is asked to do.
    const int alle = rbAktuelUdgave->isChecked() ? 0 : 1;
    // The second function asks about the section under the same loaded numbers as the save. A
    // change to the keys in one must be made in the other.
    GemEnGang(
        [&] {
            SystemKlasse()->bestillingsModulFacade()->saveAfsnit(afsnit, afsnit->afsnitNummer(), FHentetBestillingsnr,
                afsnit->delAfsnitNummer(), kreds, system, FHentetUdgave, alle);
        },
        [&] {
            return SystemKlasse()->bestillingsModulFacade()->AfsnitGemt(
                afsnit, FHentetBestillingsnr, kreds, system, FHentetUdgave);
        });
}

void TfrmAfsnitOgNoter::GemNote()
{
    fmErrorPanel->RydFejl();
    const auto opdater = qScopeGuard([this] { OpdaterMenuer(); });
    TNoteStateCO *note = AktuelNote();
    if (!note || !ListeHentet())
        return;
    // A negative number counts as no section remembered from NyValgtVaerdi, so the current one is
    // used and kept. If there is none, the note is not sent.
    if (FNoteAfsnitNummer < 0) {
        const TAfsnitStateCO *afsnit = AktueltAfsnit();
        if (!afsnit)
            return;
        FNoteAfsnitNummer = afsnit->afsnitNummer();
        FNoteDelAfsnitNummer = afsnit->delAfsnitNummer();
    }
    const TTimeglas timeglas;
    const int kreds = Kredsnummer();
    const int system = Systemnummer();
    const int alle = rbAktuelUdgave->isChecked() ? 0 : 1;
    GemEnGang(
        [&] {
            SystemKlasse()->bestillingsModulFacade()->saveNote(FNoteAfsnitNummer, FHentetBestillingsnr,
                FNoteDelAfsnitNummer, kreds, note, system, FHentetUdgave, alle);
        },
        [&] {
            return SystemKlasse()->bestillingsModulFacade()->noteGemt(
                FNoteAfsnitNummer, FHentetBestillingsnr, FNoteDelAfsnitNummer, kreds, note, system, FHentetUdgave);
        });
}

void TfrmAfsnitOgNoter::NyLinie(TQ27Grid *Grid, TKOVForretningsKlasse *Ny)
{
    const TKOVObjectList *liste = Grid->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    // The row counted from the first object: 0 is the first, and a value of antal or more lies
    // below the last one.
    const int aktuel = Grid->Row() - Grid->FixedRows();
    // Below the current row; on the empty line kept for new entries, in its place above it.
    const bool tomLinie = Grid->KOVMaintainEmptyLine() && aktuel >= antal;
    // With three objects, a new line from index 1 goes to index 2, and from the empty line at
    // index 3 to index 3. The clamp covers an empty grid or a cursor outside the rows.
    const int plads = std::clamp(tomLinie ? aktuel : aktuel + 1, 0, antal);
    Grid->InsertObject(Ny, plads, true, true);
    // Gives up this method's hold on the object once the grid has it, so Ny must not be used after
    // this.
    Ny->Free();
    Grid->GotoCell(Grid->Col(), Grid->FixedRows() + plads);
    Grid->setFocus();
    OpdaterMenuer();
}

void TfrmAfsnitOgNoter::NytAfsnit()
{
    const TAfsnitStateCO *aktuel = AktueltAfsnit();
    // Only one unsaved section at a time: the current one must be saved before another can be
    // inserted.
    if (FNiveau != u'L' || !HarOpdateringsAdgang(FNiveau, false) || (aktuel && !ErGemt(aktuel)))
        return;
    NyLinie(grAfsnit, ::CreateNew<TAfsnitStateCO>());
}

void TfrmAfsnitOgNoter::NyNote()
{
    const TNoteStateCO *aktuel = AktuelNote();
    // As for sections, but there must also be a current section for the note to belong to. The
    // tests come before the note is created, so nothing has to be freed on refusal.
    if (FNiveau != u'L' || !HarOpdateringsAdgang(FNiveau, false) || (aktuel && !ErGemt(aktuel)) || !AktueltAfsnit())
        return;
    auto *note = ::CreateNew<TNoteStateCO>();
    // Set before the note is inserted, so the new line shows the code from the start.
    note->SetkEKode(u'J');
    NyLinie(grNoter, note);
}

void TfrmAfsnitOgNoter::SletAfsnit()
{
    const TAfsnitStateCO *afsnit = AktueltAfsnit();
    // Deleting is for land and district level. The tests are repeated here, so the method does not
    // depend on the menu items being disabled.
    if (FNiveau == u'E' || !ListeHentet() || !afsnit || !HarOpdateringsAdgang(FNiveau, false))
        return;
    int kreds = Kredsnummer();
    if (FNiveau == u'L') {
        // At land level the deletion also reaches districts and properties, so it has to be
        // confirmed. At district level the call carries the district's own number and no question
        // is asked.
        if (ShowKOVMessageBox(QString::fromUtf8("Er du sikker på, at du vil slette valgt afsnit og tilhørende "
                                                "noter på land-, kreds- og ejendomsniveau?"),
                QString::fromUtf8("Bekræft"), KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION)
            != KOVMessageBox::IDYES)
            return;
        kreds = -1;
    }
    // Copied before the edit is cancelled and the list reloaded, so the section object is not
    // needed after that.
    const int nr = afsnit->afsnitNummer();
    const int del = afsnit->delAfsnitNummer();
    grAfsnit->CancelCellEdit();
    // A refused delete is shown here rather than left to break off the dialog.
    if (KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                SystemKlasse()->bestillingsModulFacade()->deleteAfsnit(FHentetBestillingsnr, kreds, nr, del);
            },
            {.Ryd = true})) {
        // After a deletion both lists are fetched again, as another section has become current and
        // its notes must be shown.
        HentAfsnit();
        HentNoter();
    }
    OpdaterMenuer();
}

void TfrmAfsnitOgNoter::SletNote()
{
    const TAfsnitStateCO *afsnit = AktueltAfsnit();
    const TNoteStateCO *note = AktuelNote();
    // A note is found through its section, so both must be current.
    if (FNiveau == u'E' || !ListeHentet() || !afsnit || !note || !HarOpdateringsAdgang(FNiveau, false))
        return;
    int kreds = Kredsnummer();
    if (FNiveau == u'L') {
        if (ShowKOVMessageBox(
                QString::fromUtf8("Er du sikker på, at du vil slette valgt note på land-, kreds- og ejendomsniveau?"),
                QString::fromUtf8("Bekræft"), KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION)
            != KOVMessageBox::IDYES)
            return;
        kreds = -1;
    }
    // Five values identify the note: the section's number and part, and the note's own number,
    // alternative and part. They are read before the edit is cancelled.
    const int nr = afsnit->afsnitNummer();
    const int del = afsnit->delAfsnitNummer();
    const QString nummer = note->note();
    const int alt = note->altNote();
    const int delNote = note->delNote();
    // Any edit in progress is dropped, so that it is not committed for a note that is about to go.
    grNoter->CancelCellEdit();
    if (KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                SystemKlasse()->bestillingsModulFacade()->deleteNote(
                    FHentetBestillingsnr, kreds, nr, del, nummer, alt, delNote);
            },
            {.Ryd = true}))
        HentNoter();
    OpdaterMenuer();
}

void TfrmAfsnitOgNoter::Fortryd()
{
    // Undo covers both grids, whichever has the focus. It drops edits in progress; rows already
    // committed stay as saved.
    if (AktueltAfsnit()) {
        grAfsnit->CancelCellEdit();
        grAfsnit->RedrawCurrentRow();
        fmErrorPanel->RydFejl();
    }
    if (AktuelNote()) {
        grNoter->CancelCellEdit();
        grNoter->RedrawCurrentRow();
        fmErrorPanel->RydFejl();
    }
    OpdaterMenuer();
}

void TfrmAfsnitOgNoter::VisAjourfoering()
{
    const auto vis = [this](
                         TQ27Grid *Grid, const TKOVForretningsKlasse *Obj, const QString &Init, const TKOVDate *Dato) {
        // Called for both grids below, but only the one with the focus shows a hint, so two never
        // compete.
        if (!Obj || !Grid->HarFokus())
            return;
        const TObjectColumn *kolonne = Grid->GetColumnByGridCol(Grid->Col());
        const QString egenskab = kolonne ? kolonne->PropertyName : QString();
        // Below land level the hint is given on the flag columns only.
        if (FNiveau != u'L' && !egenskab.startsWith(QLatin1String("indgaar")))
            return;
        const QRect celle = Grid->CellRect(Grid->Col(), Grid->Row());
        // Shown 10 pixels in from the cell's left edge and 36 above its top, which leaves room for
        // the two lines. A missing date gives an empty text.
        QToolTip::showText(Grid->mapToGlobal(QPoint(celle.left() + 10, celle.top() - 36)),
            QString::fromUtf8("Ajourført af:\n") + Init + QLatin1Char(' ') + (Dato ? Dato->AsString() : QString()),
            Grid);
    };
    if (const TAfsnitStateCO *afsnit = AktueltAfsnit())
        vis(grAfsnit, afsnit, afsnit->ajourInitIndgaar(), afsnit->ajourDatoIndgaar());
    if (const TNoteStateCO *note = AktuelNote())
        vis(grNoter, note, note->ajourInitIndgaar(), note->ajourDatoIndgaar());
}

void TfrmAfsnitOgNoter::TilpasKolonner()
{
    // The grids start over on their first row when their columns change; the sections keep theirs.
    const int raekke = grAfsnit->Row() - grAfsnit->FixedRows();
    // Runs when the method ends, after the columns have changed. The position is kept as an offset
    // from the fixed rows: row 4 with 2 fixed rows is offset 2. A row that no longer exists is not
    // sought.
    const auto genopret = qScopeGuard([this, raekke] {
        const int ny = grAfsnit->FixedRows() + raekke;
        if (ny != grAfsnit->Row() && ny < grAfsnit->RowCount())
            grAfsnit->GotoCell(grAfsnit->Col(), ny);
    });
    const bool alle = rbAlleUdgaver->isChecked();
    const bool land = FNiveau == u'L';
    const auto vis = [](TQ27Grid *Grid, const QString &Egenskab, bool Synlig) {
        // A column that already has the wanted state is left alone, which also makes it harmless
        // to call this method again.
        if (Synlig == (Grid->KolonneIndeks(Egenskab) >= 0))
            return;
        if (Synlig)
            Grid->VisKolonne(Egenskab);
        else
            Grid->SkjulKolonne(Egenskab);
    };
    // The ten edition columns and the single "indgaar" column replace each other, in both grids
    // alike.
    for (TQ27Grid *grid : {grAfsnit, grNoter}) {
        for (char u = 'A'; u <= 'J'; ++u)
            vis(grid, QStringLiteral("indgaar") + QLatin1Char(u), alle);
        vis(grid, QStringLiteral("indgaar"), !alle);
    }
    // The part number of a section, and the alternative, part and K/E code of a note, are columns
    // for land level only.
    vis(grAfsnit, QStringLiteral("delAfsnitNummer"), land);
    for (const char *egenskab : {"altNote", "delNote", "kEKode"})
        vis(grNoter, QString::fromLatin1(egenskab), land);
    // Each grid wide enough for the columns it shows; the notes take the room left.
    for (TQ27Grid *grid : {grAfsnit, grNoter}) {
        // Starts with the frame, room for a scroll bar and 4 pixels to spare, and then adds the
        // least width of each shown column.
        int bredde = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
        for (int c = 0; c < grid->ColCount(); ++c) {
            if (TObjectColumn *kolonne = grid->GetColumnByGridCol(c))
                bredde += grid->LeastColumnWidth(kolonne);
        }
        grid->setMinimumWidth(bredde);
    }
    // The dialog grows if the new columns need it but does not shrink back. With 1500 needed on a
    // screen 1280 wide, it stops at 1270.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen())
        resize(std::min(std::max(width(), sizeHint().width()), skaerm->availableGeometry().width() - 10), height());
}

void TfrmAfsnitOgNoter::OpdaterMenuer()
{
    const bool afsnit = AktueltAfsnit() != nullptr;
    // Editing needs both a current section and access at this level; the items below build on
    // that.
    const bool ret = afsnit && HarOpdateringsAdgang(FNiveau, false);
    mmFortryd->setEnabled(ret);
    // Properties cannot delete, and only land level can add, in line with the tests in the methods
    // themselves.
    mmSlet->setEnabled(ret && FNiveau != u'E');
    mmNyLinie->setEnabled(ret && FNiveau == u'L');
    mmVisAjourfoering->setEnabled(afsnit);
    // The pop-up items copy the state of the main menu's items, so the rules stand in one place.
    // Notes and sections share the same state.
    mniSletAfsnit->setEnabled(mmSlet->isEnabled());
    mniSletNote->setEnabled(mmSlet->isEnabled());
    mniNytAfsnit->setEnabled(mmNyLinie->isEnabled());
    mniNyNote->setEnabled(mmNyLinie->isEnabled());
}

bool TfrmAfsnitOgNoter::eventFilter(QObject *Watched, QEvent *Event)
{
    // Checked when the field is left: "c" becomes "C" and is accepted, while "K" or an empty field
    // gives an error and gets the focus back.
    if (Watched == edUdgave && Event->type() == QEvent::FocusOut) {
        fmErrorPanel->RydFejl();
        const QString u = edUdgave->text().toUpper();
        edUdgave->setText(u);
        if (u.size() != 1 || u.at(0) < u'A' || u.at(0) > u'J') {
            VisKode(UgyldigUdgave);
            // Queued, because the focus is still on its way to another control while this event is
            // handled.
            QTimer::singleShot(0, this, [this] { edUdgave->setFocus(); });
        }
    }
    if ((Watched == edBestillingsnr || Watched == edUdgave) && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        // The rows being edited are saved before the key takes effect, while the fields still
        // match the loaded list. If a row is refused, the key is swallowed and the field stays
        // unchanged.
        if (!grAfsnit->UpdateCurrentRow() || !grNoter->UpdateCurrentRow())
            return true;
        fmErrorPanel->RydFejl();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnFindBestillingUdgave->setFocus();
            // Moving the focus first makes the edition field tidy up its letter. The search runs
            // only if the button did take the focus.
            if (btnFindBestillingUdgave->hasFocus())
                FindBestillingUdgave();
            // Swallows Enter, so that it does not also reach the dialog.
            return true;
        }
    }
    if ((Watched == grAfsnit || Watched == grNoter) && Event->type() == QEvent::FocusIn)
        OpdaterMenuer();
    // Apart from the swallowed keys, events go on to the base class, so the field still receives
    // its focus and typing.
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

bool TfrmAfsnitOgNoter::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // Shows errors that reach the dialog in the same panel as the dialog's own messages.
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
