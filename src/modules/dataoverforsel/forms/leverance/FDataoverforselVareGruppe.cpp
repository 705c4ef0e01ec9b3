/*
 * Runs a dialog where rules that tie a goods text to a group or a supplier's CVR are searched,
 * edited in a grid, copied and deleted. Soeg() fills the grid from the server facade, and the
 * radio buttons rbGruppe and rbCVR decide both what is searched for and which columns can be
 * edited. Edits live in the session esVarer, whose post-commit event calls Gem() to store the
 * current rule, while the code that reloads or empties the grid first rolls the session back.
 * FKopiMedVirksomhed points at the one unsaved copy whose company may be chosen, so it has to be
 * reset whenever that row is stored or leaves the grid. UpdateControlStates() derives what the
 * menu offers from the current row, pending edits, user type and focus.
 */
#include "modules/dataoverforsel/forms/leverance/FDataoverforselVareGruppe.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/GruppeStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/MangledeVaretekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGruppeTilKonto.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGrupper.h"
#include "modules/dataoverforsel/forms/regler/FVaredeltekster.h"
#include "modules/dataoverforsel/forms/regler/ReglDialoger.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;
using dataoverforsel::KSKode;

namespace {

const QString kVGVirk = QStringLiteral("virkId");
const QString kVGHoved = QStringLiteral("hovedgruppe");
const QString kVGUnder = QStringLiteral("undergruppe");
const QString kVGCvr = QStringLiteral("cvrLeverandor");
const QStringList kVGLyseblaa = {QStringLiteral("hovedgruppe"), QStringLiteral("undergruppe"),
    QStringLiteral("cvrLeverandor"), QStringLiteral("huTekst"), QStringLiteral("deltekst")};
// The company column is in neither colour list, because its colour depends on the row: grey when
// MaaRedigereFelt() refuses it and the grid's own colour otherwise.
const QStringList kVGLysegraa
    = {QStringLiteral("varetekst"), QStringLiteral("koebSalgTekst"), QStringLiteral("sidstAnvendt"),
        QStringLiteral("ajourInit"), QStringLiteral("ajourdato"), QStringLiteral("kobling")};
const QColor kVGBlaa(0xD2, 0xE1, 0xF6);
const QColor kVGGraa(0xEA, 0xEA, 0xEA);

// The property names here are also the keys that the colour lists, the edit rules, the sorting and
// the lookups compare with as plain strings. A property renamed here must be renamed there too, or
// its column silently falls through to the default case.
const TQ27Kolonne kVarerKolonner[] = {
    {"Virksomhed", "", "virkId", tyString, 120, 40, 0, 0, taLeftJustify, true},
    {"Varetekst", "", "varetekst", tyString, 140, 40},
    {"Del tekst", "", "deltekst", tyString, 80, 35},
    {"KS", "", "koebSalgTekst", tyString, 25, 1, 0, 0, taCenter},
    {"Gruppe", "H", "hovedgruppe", tyInteger, 35, 4, 4, 0, taRightJustify, true},
    {"-", "U", "undergruppe", tyInteger, 35, 4, 4, 0, taRightJustify, true},
    {"Tekst", "", "huTekst", tyString, 90, 30},
    {"CVR", "", "cvrLeverandor", tyString, 65, 10, 0, 0, taLeftJustify, true},
    {"Konto- kobling", "", "kobling", tyBoolean, 40, 1, 0, 0, taCenter},
    {"Sidst anvendt", "", "sidstAnvendt", tyDate, 55, 10},
    {"Ajourført", "Af", "ajourInit", tyString, 55, 10},
    {"-", "Dato", "ajourdato", tyDate, 55, 10},
};

// The field takes whole numbers of at most four characters, so 9999 is the highest. The thousand
// separator is off because it would use up one of the four places: 1234 written with a separator
// is five characters long.
TControl<TQ27NumEdit> VGTalFelt(TQ27NumEdit *&Felt, const char *Navn)
{
    return Control(Felt, Navn).MinimumWidth(60).With([](TQ27NumEdit *F) {
        F->SetKOVCifre(4);
        F->SetKOVDecimaler(0);
        F->SetKOVThousandSeparator(false);
        F->SetMaxLength(4);
    });
}

// Changes a copy of the widget's own palette, so that only the background of the entry area turns
// blue and the other colour roles stay as they were.
void VGLyseblaa(QWidget *Felt)
{
    QPalette p = Felt->palette();
    p.setColor(QPalette::Base, kVGBlaa);
    Felt->setPalette(p);
}

} // namespace

// FIndlejret is true when the owner is itself a window of this class, that is, when the dialog was
// opened from another one like it. OpsaetMode() and UpdateControlStates() then offer other
// functions than in the outer window.
TfrmDataoverforselVareGruppe::TfrmDataoverforselVareGruppe(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FIndlejret(qobject_cast<TfrmDataoverforselVareGruppe *>(Owner) != nullptr)
{
    setObjectName(QStringLiteral("frmDataoverforselVareGruppe"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel vare gruppe"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);
    // The menu has to exist before the layout is built: Build() is handed mmMenu, and the buttons
    // are connected to the menu's actions further down.
    OpretMenu();

    const auto knap = &ReglDialoger::TitelKnap;
    Build(this,
        Column(
            {
                Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel vare gruppe")), Stretch(),
                    knap(Q27_CONTROL(btnSoegKontering), "Søg kontering", ""),
                    knap(Q27_CONTROL(btnOverfoerKontering), "Overfør/ret kontering", ""),
                    knap(Q27_CONTROL(btnSoegVare), "Søg Vare", "F5"), knap(Q27_CONTROL(btnOpfrisk), "Opfrisk", "F11")}),
                Group(Q27_CONTROL(gbFejl).Help(FejlHelpContext), QStringLiteral("Fejl"),
                    Column({Q27_CONTROL(gFejlVarer).MinimumSize(860, 130).Help(FejlHelpContext)}))
                    .Stretch(1),
                Row({Group(Q27_CONTROL(gbSoegning).Help(SoegHelpContext), QString::fromUtf8("&Søgning"),
                         Row({Field("Varetekst", Q27_CONTROL(eVaretekst).MinimumWidth(200)),
                             Q27_CONTROL(lbHoved).Caption("Gruppe H"), VGTalFelt(neHoved, "neHoved"),
                             Q27_CONTROL(lbUnder).Caption("U"), VGTalFelt(neUnder, "neUnder"),
                             Q27_CONTROL(lbTekst).Caption("Tekst"), Q27_CONTROL(eTekst).MinimumWidth(150),
                             Q27_CONTROL(lbCVR).Caption("&CVR"), Q27_CONTROL(eCVR).MinimumWidth(90),
                             Column({Q27_CONTROL(rbGruppe).Caption("&Gruppe"), Q27_CONTROL(rbCVR).Caption("C&VR")})})),
                    Group(Q27_CONTROL(gbVaelgGruppe).Help(SoegHelpContext), QString::fromUtf8("&Vælg gruppe"),
                        Row({Field("H", VGTalFelt(neVaelgHoved, "neVaelgHoved")),
                            Field("U", VGTalFelt(neVaelgUnder, "neVaelgUnder")),
                            Field("Tekst", Q27_CONTROL(eVaelgTekst).MinimumWidth(150))})),
                    Stretch()}),
                Group(Q27_CONTROL(gbVarer).Help(VarerHelpContext), QString::fromUtf8("Søgeresultat"),
                    Column({Q27_CONTROL(gVarer).MinimumSize(1000, 220).Help(VarerHelpContext)}))
                    .Stretch(2),
                Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                Row({Stretch(), Q27_CONTROL(btnOk).Caption("&OK").NoAutoDefault()}),
            })
            .MenuBar(mmMenu),
        {Q27_CONTROLLER(pocVarer).Class<TVareTilGruppeStateCO>().Session(Q27_SESSION(esVarer)),
            Q27_CONTROLLER(pocFejl).Class<TMangledeVaretekstStateCO>()});
    QFont titel = lbTitel->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 6);
    lbTitel->setFont(titel);
    eTekst->setMaxLength(30);
    eVaelgTekst->setMaxLength(30);
    eCVR->setMaxLength(10);
    lbHoved->setBuddy(neHoved);
    lbUnder->setBuddy(neUnder);
    lbTekst->setBuddy(eTekst);
    lbCVR->setBuddy(eCVR);
    // Set before the clicked handlers are connected, and clicked is not sent for a change made in
    // code anyway, so opening the window starts no search here.
    rbGruppe->setChecked(true);
    for (QWidget *felt :
        std::initializer_list<QWidget *>{neHoved, neUnder, eTekst, eCVR, neVaelgHoved, neVaelgUnder, eVaelgTekst}) {
        VGLyseblaa(felt);
        felt->setContextMenuPolicy(Qt::CustomContextMenu);
        // The field's own context menu is replaced by pmFelter. The pointer is read when the menu
        // is asked for, and the position is translated from the field's coordinates to the
        // screen's.
        connect(felt, &QWidget::customContextMenuRequested, this,
            [this, felt](const QPoint &Pos) { pmFelter->exec(felt->mapToGlobal(Pos)); });
    }
    // A click on these buttons leaves the focus where it was, so a cell or field being typed in is
    // not left just because the mouse was used instead of the shortcut.
    for (QPushButton *b : {btnSoegKontering, btnOverfoerKontering, btnSoegVare})
        b->setFocusPolicy(Qt::NoFocus);
    // The buttons trigger the menu actions instead of calling the methods, so button, menu item
    // and shortcut share one path.
    connect(btnSoegVare, &QPushButton::clicked, mniSoeg, &QAction::trigger);
    connect(btnOpfrisk, &QPushButton::clicked, mniOpfrisk, &QAction::trigger);
    connect(btnSoegKontering, &QPushButton::clicked, mniSoegKontering, &QAction::trigger);
    connect(btnOverfoerKontering, &QPushButton::clicked, mniOverfoerKontering, &QAction::trigger);
    connect(btnOk, &QPushButton::clicked, this, [this] { Ok(); });
    for (QRadioButton *rb : {rbGruppe, rbCVR}) {
        // The signal is clicked and not toggled, so a change of mode runs this once, for the
        // button chosen, and a click on the button already chosen searches again. Edits are
        // dropped before the mode is applied, since Gem() stores a rule according to the radio
        // button and a rule typed in one mode must not be stored in the other.
        connect(rb, &QRadioButton::clicked, this, [this] {
            gVarer->CancelCellEdit();
            if (esVarer->HasChanges())
                esVarer->Rollback();
            OpsaetMode();
            fmErrorPanel->RydFejl();
            Soeg();
        });
    }
    // textEdited is sent for typing only. Numbers put in by code, as when Grupper() fills in a
    // chosen group, therefore do not start the text lookup and do not clear the text just set.
    connect(neHoved, &QLineEdit::textEdited, this, [this] { SoegGruppeTekst(); });
    connect(neUnder, &QLineEdit::textEdited, this, [this] { SoegGruppeTekst(); });
    // Leaving the choose-group box checks its numbers at once.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Fra, QWidget *Til) {
        // Til is null when the application loses the focus and belongs to another window when a
        // dialog opens. Neither counts as leaving the box, so the check runs only when the focus
        // moves to another field of this same window.
        if (Fra && gbVaelgGruppe->isAncestorOf(Fra) && (!Til || !gbVaelgGruppe->isAncestorOf(Til)) && Til
            && Til->window() == this)
            KontrollerValgtGruppe();
    });

    reqSoeg = new TKOVRequestHandler(this);
    reqSoeg->setObjectName(QStringLiteral("reqSoeg"));
    // The handler is kept after a request, because Fortryd() posts to the same object every time
    // it needs a new search.
    reqSoeg->SetKOVFreeOnRequestHandled(false);
    reqSoeg->SetOnKOVExecute([this](QObject *) { Soeg(); });

    OpretFejlGrid();
    OpretVarerGrid();
    // Committing a row in the grid ends in Gem(), which sends the rule to the server. Build() has
    // created the session by now, so the event can be attached.
    esVarer->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    VisRaekkefejl(esVarer, fmErrorPanel);
    OpsaetMode();
    SetFirstControl(btnOpfrisk);
    SaetGenindlaesning([this] { Soeg(); });
    resize(1240, 760);
}

TfrmDataoverforselVareGruppe::~TfrmDataoverforselVareGruppe()
{
    // The application object outlives the window, and the focus can move while the child widgets
    // are being destroyed. Without this the focus handler could run on a window that is partly
    // gone.
    disconnect(qApp, nullptr, this, nullptr);
    FValgte.clear();
    // The controllers let go of their current object and the grids of their controllers before the
    // lists are emptied, so that nothing follows a row that is being released. The lists the
    // window owns itself are freed last.
    pocVarer->SetObject(nullptr);
    gVarer->SetKOVLookupObjectController(nullptr);
    gVarer->ClearList();
    pocFejl->SetObject(nullptr);
    gFejlVarer->SetKOVLookupObjectController(nullptr);
    gFejlVarer->ClearList();
    RydVirksomheder();
    FreeAndNilObjectList(FGrupper);
}

void TfrmDataoverforselVareGruppe::OpretMenu()
{
    mmMenu = new QMenuBar(this);
    mmMenu->setObjectName(QStringLiteral("mmMenu"));
    QAction *punkt = nullptr;
    TilfoejMenu(mmMenu, punkt, "mniMenu", QStringLiteral("&Menu"))->menuAction()->setEnabled(false);
    mniRediger = TilfoejMenu(mmMenu, punkt, "mniRediger", QStringLiteral("&Rediger"));
    QMenu *vis = TilfoejMenu(mmMenu, punkt, "mniVis", QStringLiteral("&Vis"));
    QMenu *funktioner = TilfoejMenu(mmMenu, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniOpsaetning = TilfoejMenu(mmMenu, punkt, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = TilfoejMenu(mmMenu, punkt, "mniHjaelpMenu", QString::fromUtf8("&Hjælp"));
    // Creates one menu action. The shortcut is set only when one is given, so Grupper, with an
    // empty key sequence, gets none, while Søg gets F5.
    const auto punktI = [this](const char *Navn, const QString &Caption, const QKeySequence &Genvej, QMenu *Menu,
                            std::function<void()> Kald) {
        auto h = Handling(this, Navn).Caption(Caption).Menu(Menu).Kald(std::move(Kald));
        if (!Genvej.isEmpty())
            h.Shortcut(Genvej).IFormen();
        return static_cast<QAction *>(h);
    };
    mniFortryd = punktI(
        "mniFortryd", QStringLiteral("Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z), mniRediger, [this] { Fortryd(); });
    mniSletVareGruppe = punktI("mniSletVareGruppe", QStringLiteral("Slet vare gruppe"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete), mniRediger, [this] { Slet(); });
    mniVisFaktura = punktI("mniVisFaktura", QStringLiteral("Vis faktura..."), QKeySequence(Qt::CTRL | Qt::Key_F), vis,
        [this] { VisFaktura(); });
    mniVisXML = punktI(
        "mniVisXML", QStringLiteral("Vis XML..."), QKeySequence(Qt::CTRL | Qt::Key_M), vis, [this] { VisXML(); });
    mniSoeg = punktI("mniSoeg", QString::fromUtf8("Søg"), QKeySequence(Qt::Key_F5), funktioner, [this] { Soeg(); });
    mniOpfrisk
        = punktI("mniOpfrisk", QStringLiteral("Opfrisk"), QKeySequence(Qt::Key_F11), funktioner, [this] { Opfrisk(); });
    mniKopierNyVaretekst = punktI("mniKopierNyVaretekst", QStringLiteral("Kopier. Ny varetekst"),
        QKeySequence(Qt::CTRL | Qt::Key_Y), funktioner, [this] { KopierNyVaretekst(); });
    mniKopierSammeVaretekst = punktI("mniKopierSammeVaretekst", QStringLiteral("Kopier. Samme varetekst"),
        QKeySequence(Qt::CTRL | Qt::Key_J), funktioner, [this] { KopierSammeVaretekst(); });
    mniKopierValgtGruppe = punktI("mniKopierValgtGruppe", QStringLiteral("Kopier. Valgt gruppe"),
        QKeySequence(Qt::CTRL | Qt::Key_K), funktioner, [this] { KopierValgtGruppe(); });
    mniGrupper = punktI("mniGrupper", QStringLiteral("Grupper..."), {}, funktioner, [this] { Grupper(); });
    mniGruppeTilKonto = punktI(
        "mniGruppeTilKonto", QStringLiteral("Gruppe til konto..."), {}, funktioner, [this] { VisGruppeTilKonto(); });
    mniVaredeltekster = punktI(
        "mniVaredeltekster", QStringLiteral("&Varedeltekster"), {}, funktioner, [this] { VisVaredeltekster(); });
    mniSoegKontering
        = punktI("mniSoegKontering", QString::fromUtf8("Søg kont&ering"), {}, funktioner, [this] { SoegKontering(); });
    mniOverfoerKontering = punktI("mniOverfoerKontering", QString::fromUtf8("Ov&erfør/ret kontering"), {}, funktioner,
        [this] { OverfoerKontering(); });
    StandardMenuer(this, mniOpsaetning, hjaelp,
        {.OverspringKasseregistrering = {},
            .OverspringFakturering = {},
            .HjaelpOmraade = {"mniHjaelp", QString::fromUtf8("&Hjælp til aktuelt område")},
            .HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til Vare til gruppe")},
            .HelpContext = HelpContext,
            .Om = {"mniOm", QString::fromUtf8("&Om Q27...")},
            .IFormen = true});
    // Disabled after StandardMenuer() has filled the menu, and again at each
    // UpdateControlStates().
    mniOpsaetning->menuAction()->setEnabled(false);

    pmFelter = new QMenu(this);
    pmFelter->setObjectName(QStringLiteral("pmFelter"));
    pmiGrupper = Handling(this, "pmiGrupper").Dialog().Caption(QStringLiteral("Grupper")).Menu(pmFelter).Kald([this] {
        Grupper();
    });
    pmiVaredeltekst = Handling(this, "pmiVaredeltekst")
                          .Dialog()
                          .Caption(QStringLiteral("Varedeltekst"))
                          .Menu(pmFelter)
                          .Kald([this] { VisVaredeltekster(); });
}

void TfrmDataoverforselVareGruppe::OpretVarerGrid()
{
    TQ27Grid *grid = gVarer;
    TilfoejKolonner(grid, kVarerKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetFyldKolonne(QStringLiteral("varetekst"));
    grid->SetKOVLookupObjectController(pocVarer);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->KOVSortCollection()->AddSort(kVGVirk, soAscending);
    grid->KOVSortCollection()->AddSort(QStringLiteral("varetekstUpper"), soAscending);
    // The goods text's titles sort by the text alone, turning the order of the first key; the others as the
    // grid sorts.
    grid->SetOnKOVCustomTitleSort([this](TObjectColumn *Kolonne, TSortOrder Orden) {
        // A click on the goods text drops all earlier keys, the company included, and sorts on
        // varetekstUpper in the opposite direction of the last noted one. If the first key runs
        // ascending, the click gives descending and the next click ascending again. For other
        // columns only the direction is noted, so that a later click on the goods text knows what
        // to turn.
        TSortCollection *noegler = gVarer->KOVSortCollection();
        if (Kolonne && Kolonne->PropertyName == QLatin1String("varetekst")) {
            const bool faldende = !FFoersteNoegleFaldende;
            noegler->Clear();
            noegler->AddSort(QStringLiteral("varetekstUpper"), faldende ? soDescending : soAscending);
            FFoersteNoegleFaldende = faldende;
        } else {
            FFoersteNoegleFaldende = Orden == soDescending;
        }
        gVarer->SortList();
        gVarer->RedrawList();
    });
    // These columns get their values from the group dialog, which sets group numbers, text and CVR
    // together so that they belong to the same group.
    for (const char *kolonne : {"hovedgruppe", "undergruppe", "huTekst", "cvrLeverandor"})
        grid->RegistrerVisMulighed(QString::fromLatin1(kolonne), [this](TVisMulighederController *) { Grupper(); });
    grid->RegistrerVisMulighed(QStringLiteral("deltekst"), [this](TVisMulighederController *) { VisVaredeltekster(); });
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = Nationalt(); });
    // The result is combined with what the grid has already decided, so this handler can only
    // refuse an edit and never allow one the grid has turned down.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Tilladt && MaaRedigereFelt(dynamic_cast<const TVareTilGruppeStateCO *>(Obj), Egenskab);
    });
    // A stored rule, and every rule of a screen without missing goods texts, offers all companies; a new
    // rule beside the missing goods texts those that use the searched text.
    grid->SetOnKOVCustomizeCell([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        if (Egenskab != kVGVirk)
            return;
        const bool alle = !FMedMangler || !TKOVCorbaObject::IsNewID(Obj);
        const TKOVObjectList *liste = alle ? FVirksomheder : FVirksomhederMedTekst;
        Kolonne->ColButtonStyle = cbsCombo;
        Kolonne->ComboItems.clear();
        Kolonne->ComboValues.clear();
        // Names and ids are appended in pairs, so the item shown at a position and the id stored
        // for it have the same index. Before the first search the list is null and the combo stays
        // empty.
        for (int i = 0; liste && i < liste->Count(); ++i) {
            if (const auto *v = dynamic_cast<const TVirksomhedsTilladelseStateCO *>(liste->Objects(i))) {
                Kolonne->ComboItems.append(v->virksomhedsnavn());
                Kolonne->ComboValues.append(v->ObjectID());
            }
        }
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        // The blue list is tested first, so the group and CVR columns stay blue even when the mode
        // or the user's rights lock them. All other columns but the company are in the grey list,
        // so the call to MaaRedigereFelt() in practice decides the colour of the company cell
        // alone.
        if (kVGLyseblaa.contains(Egenskab))
            Baggrund = kVGBlaa;
        else if (kVGLysegraa.contains(Egenskab)
            || !MaaRedigereFelt(dynamic_cast<const TVareTilGruppeStateCO *>(Obj), Egenskab))
            Baggrund = kVGGraa;
    });
}

// Both conditions must hold: update access and the national user type. A national user without
// update access may look but not edit, which is why some methods test the user type on its own.
bool TfrmDataoverforselVareGruppe::Nationalt() const
{
    return HarOpdateringsAdgang(QLatin1Char('L'), false) && SystemKlasse()
        && SystemKlasse()->aktuelBrugertype() == NationalBrugertype;
}

// The company can be changed on a stored rule that already has one, and on a new rule only if it
// is the copy marked in FKopiMedVirksomhed. Group numbers and CVR exclude each other through the
// radio buttons. Every other property is refused, so the texts change only through the dialogs or
// the copy functions.
bool TfrmDataoverforselVareGruppe::MaaRedigereFelt(const TVareTilGruppeStateCO *Regel, const QString &Egenskab) const
{
    if (!Nationalt())
        return false;
    if (Egenskab == kVGVirk) {
        if (!Regel)
            return false;
        if (TKOVCorbaObject::IsNewID(Regel))
            return Regel == FKopiMedVirksomhed;
        return !Regel->virkId().isEmpty();
    }
    if (Egenskab == kVGHoved || Egenskab == kVGUnder)
        return rbGruppe->isChecked();
    if (Egenskab == kVGCvr)
        return rbCVR->isChecked();
    return false;
}

// The caller owns the returned window. FMedMangler is set after construction, so the constructor
// cannot depend on it, and it must be in place before the company combo is filled.
TfrmDataoverforselVareGruppe *TfrmDataoverforselVareGruppe::Opret(QWidget *Owner, bool MangledeVaretekster)
{
    auto *skaerm = TfrmQ27Dialog::Create<TfrmDataoverforselVareGruppe>(Owner);
    skaerm->FMedMangler = MangledeVaretekster;
    if (MangledeVaretekster)
        skaerm->LaesMangledeVaretekster();
    return skaerm;
}

void TfrmDataoverforselVareGruppe::Vis(QWidget *Owner, bool MangledeVaretekster)
{
    const std::unique_ptr<TfrmDataoverforselVareGruppe> skaerm(Opret(Owner, MangledeVaretekster));
    skaerm->OpsaetMode();
    skaerm->exec();
}

// Null when the grid has no current row, so callers test the result before they use it.
TVareTilGruppeStateCO *TfrmDataoverforselVareGruppe::AktuelRegel() const
{
    return dynamic_cast<TVareTilGruppeStateCO *>(pocVarer->CurrentObject());
}

void TfrmDataoverforselVareGruppe::OpsaetMode()
{
    const bool gruppe = rbGruppe->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{neHoved, neUnder, eTekst, lbHoved, lbUnder, lbTekst})
        w->setEnabled(gruppe);
    eCVR->setEnabled(!gruppe);
    lbCVR->setEnabled(!gruppe);
    // Starts disabled; UpdateControlStates() enables it again when the current row, the mode and
    // the user allow it.
    mniSoegKontering->setEnabled(false);
    btnSoegKontering->setEnabled(false);
    // In a window opened from another of its kind, a national user gets the transfer function, and
    // CVR is locked so that the window stays in group mode. In an ordinary window the function is
    // hidden and both modes can be chosen.
    const bool trin = FIndlejret && SystemKlasse() && SystemKlasse()->aktuelBrugertype() == NationalBrugertype;
    mniOverfoerKontering->setVisible(trin);
    btnOverfoerKontering->setVisible(trin);
    rbCVR->setEnabled(!trin);
}

void TfrmDataoverforselVareGruppe::RydVirksomheder()
{
    FreeAndNilObjectList(FVirksomheder);
    FreeAndNilObjectList(FVirksomhederMedTekst);
}

void TfrmDataoverforselVareGruppe::Soeg()
{
    gVarer->CancelCellEdit();
    if (esVarer->HasChanges())
        esVarer->Rollback();
    // Open edits are cancelled and rolled back before the rows go, as the session must not be left
    // with changes to rows that are no longer shown. The copy pointer is cleared with them, since
    // the row it points at is leaving the grid.
    gVarer->ClearList();
    FKopiMedVirksomhed = nullptr;
    fmErrorPanel->RydFejl();
    RydVirksomheder();
    const QString varetekst = eVaretekst->text();
    const bool paaGruppe = rbGruppe->isChecked();
    const int hoved = ReglDialoger::FeltTal(neHoved);
    const int under = ReglDialoger::FeltTal(neUnder);
    const QString cvr = eCVR->text().trimmed();
    TDataoverforselFacadeCO *facade = SystemKlasse()->DataoverforselFacade();
    const auto regler = KaldOgVisFejl(fmErrorPanel,
        [&] {
            // The companies are fetched before the rules, because the company cells read both
            // lists as soon as the rows are drawn.
            const TTimeglas timeglas;
            FVirksomheder = MedGenforsoeg([&] { return facade->listVirksomheder(); });
            FVirksomhederMedTekst
                = MedGenforsoeg([&] { return facade->findAlleVirksomhederSomAnvenderVaretekst(varetekst); });
            return MedGenforsoeg([&] {
                return facade->findAlleVareTilGruppeSomIndeholderVareTekst(
                    varetekst, KSKode::BLANK, hoved, paaGruppe, under, cvr);
            });
        },
        {.Ryd = true});
    // After a failed call the grid stays empty with the error in the panel. The company lists may
    // then be filled, partly filled or null, which the combo code tolerates.
    if (!regler)
        return;
    TKOVObjectList *liste = *regler;
    // The fetched list is released however the method ends, after the grid has been loaded from
    // it. From then on the rows are reached through the grid.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    gVarer->GenindlaesListe(liste);
    gVarer->SortList();
    gVarer->RedrawList();
}

// The old text is removed first, so that a text never stands beside numbers it does not belong to.
// A lookup needs both numbers above zero or a CVR: with 12 in H and nothing in U the field just
// stays empty, and when U becomes 3 the text of group 12/3 is filled in.
void TfrmDataoverforselVareGruppe::SoegGruppeTekst()
{
    eTekst->clear();
    const int hoved = ReglDialoger::FeltTal(neHoved);
    const int under = ReglDialoger::FeltTal(neUnder);
    const QString cvr = eCVR->text().trimmed();
    if (!(hoved > 0 && under > 0) && cvr.isEmpty())
        return;
    try {
        const TKOVObjectList *grupper = AlleGrupper();
        for (int i = 0; grupper && i < grupper->Count(); ++i) {
            const auto *g = dynamic_cast<const TGruppeStateCO *>(grupper->Objects(i));
            if (!g)
                continue;
            if (g->hovedgruppe() == hoved && g->undergruppe() == under)
                eTekst->setText(g->huTekst());
            else if (!cvr.isEmpty() && cvr == g->cvrLeverandor())
                eTekst->setText(g->huTekst());
        }
    } catch (...) {
        // The text only helps: without the groups the field stays empty.
    }
}

// The groups are fetched at the first call and reused afterwards, so typing in the number fields
// does not call the server for each key. If the fetch throws, FGrupper stays null and the next
// call tries again. The list belongs to the window; callers must not free it.
const TKOVObjectList *TfrmDataoverforselVareGruppe::AlleGrupper()
{
    if (!FGrupper) {
        const TTimeglas timeglas;
        FGrupper = MedGenforsoeg([] {
            return SystemKlasse()->DataoverforselFacade()->listGrupper(true, true, TQ27CorbaObject::NullInt,
                TQ27CorbaObject::NullInt, QString(), QString(), TQ27CorbaObject::NullInt, TQ27CorbaObject::NullInt, -1,
                -1);
        });
    }
    return FGrupper;
}

void TfrmDataoverforselVareGruppe::Gem()
{
    TVareTilGruppeStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    fmErrorPanel->RydFejl();
    const bool paaGruppe = rbGruppe->isChecked();
    {
        // A refusal goes to the session's error event, and the row keeps what was typed.
        const TTimeglas timeglas;
        // The second function tells whether the rule has been stored, so that an attempt with an
        // unknown outcome need not store it twice.
        GemEnGang([&] { SystemKlasse()->DataoverforselFacade()->gemVareTilGruppe(regel, paaGruppe); },
            [&] { return SystemKlasse()->DataoverforselFacade()->vareTilGruppeGemt(regel, paaGruppe); });
    }
    // Reached only when the store call did not throw. After a refusal the pointer still marks the
    // copy, so its company can be corrected and the row committed again.
    if (regel == FKopiMedVirksomhed)
        FKopiMedVirksomhed = nullptr;
    gVarer->RedrawCurrentRow();
}

void TfrmDataoverforselVareGruppe::Slet()
{
    TVareTilGruppeStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] { SystemKlasse()->DataoverforselFacade()->sletVirksomhedskoblingForVare(regel); });
        },
        {.Ryd = true});
}

void TfrmDataoverforselVareGruppe::Fortryd()
{
    // Noted before anything is undone, since the rollback itself removes the changes this asks
    // about.
    const bool aendringer = esVarer->HasChanges();
    fmErrorPanel->RydFejl();
    if (TVareTilGruppeStateCO *regel = AktuelRegel()) {
        // The modified mark and the open cell editor are cleared before the rollback, so that the
        // grid does not commit the row being undone.
        gVarer->ClearRowModified();
        gVarer->CancelCellEdit();
        esVarer->Rollback();
        // The current row is read again because the rollback may have changed it. A row that was
        // never stored has no earlier state to return to, so it is taken out of the grid, after
        // the copy pointer has let go of it.
        if ((regel = AktuelRegel()) && TKOVCorbaObject::IsNewID(regel)) {
            if (regel == FKopiMedVirksomhed)
                FKopiMedVirksomhed = nullptr;
            gVarer->RemoveObject(regel);
        }
    }
    // Also covers the case without a current row, where the block above did nothing.
    esVarer->Rollback();
    if (aendringer)
        reqSoeg->PostRequest(nullptr);
}

void TfrmDataoverforselVareGruppe::Opfrisk()
{
    fmErrorPanel->RydFejl();
    for (QLineEdit *felt : {eTekst, eVaretekst, eVaelgTekst})
        felt->clear();
    for (TQ27NumEdit *felt : {neHoved, neUnder, neVaelgHoved, neVaelgUnder})
        felt->clear();
    LaesMangledeVaretekster();
    gVarer->CancelCellEdit();
    if (esVarer->HasChanges())
        esVarer->Rollback();
    gVarer->ClearList();
    FKopiMedVirksomhed = nullptr;
    FValgte.clear();
    eVaretekst->setFocus();
}

// Gives the position just below the current row, counted from 0 without the title rows. With two
// fixed rows and the cursor on grid row 5, the current rule has index 3 and the copy gets 5 - 2 +
// 1 = 4. An empty grid gives 0.
int TfrmDataoverforselVareGruppe::KopiIndeks() const
{
    return gVarer->GetObjectList()->Count() > 0 ? gVarer->Row() - gVarer->FixedRows() + 1 : 0;
}

// The reference from the creation is given up once the row is inserted, and the pointer is still
// used afterwards, so the method relies on the grid keeping the row alive. The row is marked as
// modified so that leaving it stores the copy even if nothing is typed.
void TfrmDataoverforselVareGruppe::IndsaetKopi(TVareTilGruppeStateCO *Ny, int Indeks)
{
    gVarer->InsertObject(Ny, Indeks, true, true);
    TKOVForretningsKlasse::Free(Ny);
    gVarer->GotoCell(gVarer->Col(), gVarer->RowOfObject(Ny));
    gVarer->setFocus();
    gVarer->SetRowModified();
}

void TfrmDataoverforselVareGruppe::KopierSammeVaretekst()
{
    TVareTilGruppeStateCO *regel = AktuelRegel();
    if (!regel || TKOVCorbaObject::IsNewID(regel))
        return;
    const int indeks = KopiIndeks();
    // Holds the original while its values are read, whatever the grid and the session do
    // meanwhile; the guard gives the reference back on every way out.
    regel->IncRefCount();
    const auto frigiv = qScopeGuard([regel] { TKOVForretningsKlasse::Free(regel); });
    TVareTilGruppeStateCO *ny = nullptr;
    {
        // The scope makes the copy belong to esVarer, so that a rollback or a commit of that
        // session includes it.
        const TKOVSessionScope scope(esVarer);
        ny = CreateNew<TVareTilGruppeStateCO>();
        // Company and CVR are not copied: the company is what the user is to choose for the new
        // rule.
        ny->Setvaretekst(regel->varetekst());
        ny->SetkoebSalgKode(regel->koebSalgKode());
        ny->Sethovedgruppe(regel->hovedgruppe());
        ny->Setundergruppe(regel->undergruppe());
        ny->SethuTekst(regel->huTekst());
        ny->Setdeltekst(regel->deltekst());
    }
    // Set before the row is inserted, because the grid asks MaaRedigereFelt() about the company
    // cell as soon as the row is shown and edited.
    FKopiMedVirksomhed = ny;
    IndsaetKopi(ny, indeks);
}

void TfrmDataoverforselVareGruppe::VisVaredeltekster()
{
    const TVareTilGruppeStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    TfrmVaredeltekster::Vis(this, regel->varetekst(), QString(), ReglDialoger::KSVaerdi(regel->koebSalgKode()));
}

void TfrmDataoverforselVareGruppe::VisGruppeTilKonto()
{
    TfrmDataoverforselGruppeTilKonto::Vis(this);
}

bool TfrmDataoverforselVareGruppe::ErVaelgFelt(const QWidget *W) const
{
    return W && (W == neVaelgHoved || W == neVaelgUnder || W == eVaelgTekst);
}

bool TfrmDataoverforselVareGruppe::ErSoegeFelt(const QWidget *W) const
{
    return W && (W == neHoved || W == neUnder || W == eTekst || W == eCVR);
}

void TfrmDataoverforselVareGruppe::Grupper()
{
    // The focus is read before the dialog opens, since the dialog takes it. It decides where the
    // chosen group goes: into the current rule, the choose-group fields or the search fields.
    QWidget *fokus = QApplication::focusWidget();
    const bool national = SystemKlasse() && SystemKlasse()->aktuelBrugertype() == NationalBrugertype;
    TfrmDataoverforselGrupper::TFilter filter;
    filter.KontoGrund = TQ27CorbaObject::NullInt;
    filter.KontoSpec = TQ27CorbaObject::NullInt;
    filter.GruppeMode = rbGruppe->isChecked();
    if (gVarer->HarFokus() && !ErVaelgFelt(fokus) && !ErSoegeFelt(fokus)) {
        TVareTilGruppeStateCO *regel = AktuelRegel();
        filter.Hovedgruppe = TQ27CorbaObject::NullInt;
        filter.Undergruppe = TQ27CorbaObject::NullInt;
        TGruppeStateCO *gruppe = TfrmDataoverforselGrupper::Vaelg(this, filter, national, national && regel);
        if (!gruppe)
            return;
        const auto frigiv = qScopeGuard([gruppe] { TKOVForretningsKlasse::Free(gruppe); });
        // The dialog runs its own event loop, so the current row is compared with the one noted
        // before it. The group is written only if it is still the same rule.
        if (!regel || AktuelRegel() != regel)
            return;
        // The four values are set in one go through the session, so that they are undone and
        // stored together.
        gVarer->SaetValgtVaerdi(esVarer, QString(), [&] {
            regel->Sethovedgruppe(gruppe->hovedgruppe());
            regel->Setundergruppe(gruppe->undergruppe());
            regel->SethuTekst(gruppe->huTekst());
            regel->SetcvrLeverandor(gruppe->cvrLeverandor());
        });
        return;
    }
    if (ErVaelgFelt(fokus)) {
        // The choose-group fields hold group numbers and have no CVR, so the dialog opens in group
        // mode whatever the radio buttons say.
        filter.GruppeMode = true;
        filter.Hovedgruppe = ReglDialoger::FeltTal(neVaelgHoved);
        filter.Undergruppe = ReglDialoger::FeltTal(neVaelgUnder);
        filter.Tekst = eVaelgTekst->text();
        TGruppeStateCO *gruppe = TfrmDataoverforselGrupper::Vaelg(this, filter, national, true);
        if (!gruppe)
            return;
        const auto frigiv = qScopeGuard([gruppe] { TKOVForretningsKlasse::Free(gruppe); });
        ReglDialoger::SaetFeltTal(neVaelgHoved, gruppe->hovedgruppe());
        ReglDialoger::SaetFeltTal(neVaelgUnder, gruppe->undergruppe());
        eVaelgTekst->setText(gruppe->huTekst());
        return;
    }
    filter.Hovedgruppe = ReglDialoger::FeltTal(neHoved);
    filter.Undergruppe = ReglDialoger::FeltTal(neUnder);
    filter.Cvr = eCVR->text().trimmed();
    filter.Tekst = eTekst->text();
    TGruppeStateCO *gruppe = TfrmDataoverforselGrupper::Vaelg(this, filter, national, true);
    if (!gruppe)
        return;
    const auto frigiv = qScopeGuard([gruppe] { TKOVForretningsKlasse::Free(gruppe); });
    ReglDialoger::SaetFeltTal(neHoved, gruppe->hovedgruppe());
    ReglDialoger::SaetFeltTal(neUnder, gruppe->undergruppe());
    eTekst->setText(gruppe->huTekst());
    eCVR->setText(gruppe->cvrLeverandor());
}

void TfrmDataoverforselVareGruppe::Ok()
{
    // Moving the focus first makes the field or cell being edited finish before the row is stored.
    // If the row is then refused, the window stays open.
    btnOk->setFocus();
    if (!AktuelRegel())
        done(Q27ModalResult::mrOk);
    else if (gVarer->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmDataoverforselVareGruppe::reject()
{
    // What is typed in the cell counts as typed in the row: stored with it, or the screen stays open.
    if (AktuelRegel() && gVarer->IsRowModified()) {
        try {
            if (!gVarer->UpdateCurrentRow())
                return;
        } catch (const EKOVSaveException &) {
            // Shown by the session's error event.
            return;
        }
    }
    if (esVarer->HasChanges()) {
        try {
            TKOVForretningsKlasse *fejlet = nullptr;
            if (!esVarer->SaveChanges(fejlet))
                return;
        } catch (...) {
            // Shown by the session's error event; the screen stays open with what was typed.
            return;
        }
        // A save that reports success but leaves changes behind also keeps the window open, so
        // that nothing typed is lost.
        if (esVarer->HasChanges())
            return;
    }
    TfrmQ27Dialog::reject();
}

bool TfrmDataoverforselVareGruppe::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    return ReglDialoger::EscLukker(this, Sender, Event) || TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmDataoverforselVareGruppe::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool raekke = AktuelRegel() != nullptr;
    // Covers both stages of an edit: changes already in the session and those still only in the
    // grid's current row.
    const bool aendringer = esVarer->HasChanges() || gVarer->IsRowModified();
    const bool national = Nationalt();
    const bool type12 = SystemKlasse() && SystemKlasse()->aktuelBrugertype() == NationalBrugertype;
    const bool mangler = AktuelMangler() != nullptr;
    const bool fejlRaekker = gFejlVarer->GetObjectList()->Count() > 0;
    const TVareTilGruppeStateCO *regel = AktuelRegel();
    mniRediger->menuAction()->setEnabled(national);
    mniFortryd->setEnabled(aendringer);
    // Copying needs a row without pending edits, since inserting the copy moves the cursor away
    // from the current row. It is not offered in a window opened from another of its kind.
    mniKopierSammeVaretekst->setEnabled(raekke && !aendringer && national && !FIndlejret);
    mniSoegKontering->setEnabled(type12 && !FIndlejret && rbGruppe->isChecked() && raekke && !aendringer && national);
    btnSoegKontering->setEnabled(mniSoegKontering->isEnabled());
    mniKopierNyVaretekst->setEnabled(raekke && mangler && !aendringer && national && !FIndlejret);
    // Soeg() rolls pending edits back, so searching is closed until they are stored or undone.
    mniSoeg->setEnabled(!aendringer);
    btnSoegVare->setEnabled(!aendringer);
    QWidget *fokus = QApplication::focusWidget();
    pmiGrupper->setEnabled(ErSoegeFelt(fokus) || ErVaelgFelt(fokus));
    mniSletVareGruppe->setEnabled(raekke && regel && !regel->virkId().isEmpty() && national);
    // Both numbers must be filled in and above zero: 12 and 3 enable the function, while 12 alone
    // does not. The comparison with NullInt keeps an empty field from counting as a number.
    mniKopierValgtGruppe->setEnabled(mangler && national && ReglDialoger::FeltTal(neVaelgHoved) > 0
        && ReglDialoger::FeltTal(neVaelgUnder) > 0 && ReglDialoger::FeltTal(neVaelgHoved) != TQ27CorbaObject::NullInt);
    mniVisFaktura->setEnabled(fejlRaekker);
    mniVisXML->setEnabled(fejlRaekker);
    mniOpsaetning->menuAction()->setEnabled(false);
}
