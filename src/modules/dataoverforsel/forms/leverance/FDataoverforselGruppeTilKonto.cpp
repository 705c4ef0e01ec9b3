/*
 * Keeps two coupled grids: groups matching the search fields above, and below them the current
 * group's posting rules at the level chosen. Soeg fetches groups; it and a change of group post
 * reqRegler, which runs LaesRegler. Edits gather in esRegler, whose commit runs Gem. Niveau()
 * reads the level from the radio buttons and steers what is fetched, shown, editable and saved.
 * KanForladeRegel must store the current rule before a search, change of group or close goes on,
 * whereas RadioKlik drops unsaved changes. While FOpretter is set, RadioKlik does nothing; Soeg
 * clears it.
 */
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGruppeTilKonto.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QButtonGroup>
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
#include "controls/Q27KontoNr.h"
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
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGrupper.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselIndividuel.h"
#include "modules/dataoverforsel/forms/regler/ReglDialoger.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;
using dataoverforsel::NiveauKode;

namespace {

const QString kGKKonto = QStringLiteral("kontonummer");
const QString kGKKontoTekst = QStringLiteral("kontoTekst");
const QString kGKPlan = QStringLiteral("overforselsplanNr");
const QString kGKSlet = QStringLiteral("slet");
// Both indexes count from zero in kReglerKolonner, where Plan is 0, Slet 8 and Individuel
// kontering 9. SaetNiveauKolonner hides columns by them, so they must follow when a column is
// inserted or moved.
constexpr int kGKSletKolonne = 8;
constexpr int kGKIndividuelKolonne = 9;
const QStringList kGKAltidGraa
    = {QStringLiteral("ajourInit"), QStringLiteral("ajourdato"), QStringLiteral("overforselsplanTekst")};
// The codes that follow the account number's rule in MaaRedigereFelt: whoever may update at the
// chosen level may change them.
const QStringList kGKKoder = {QStringLiteral("kontoMoms"), QStringLiteral("kontoKvantum1"),
    QStringLiteral("kontoKvantum2"), QStringLiteral("kontoSum")};
const QColor kGKGroen(0x00, 0x80, 0x00);
const QColor kGKBlaa(0xD2, 0xE1, 0xF6);
const QColor kGKGraa(0xEA, 0xEA, 0xEA);

const TQ27Kolonne kGruppeKolonner[] = {
    {"Gruppe", "H", "hovedgruppe", tyInteger, 70, 4, 4, 0, taRightJustify},
    {"-", "U", "undergruppe", tyInteger, 70, 4, 4, 0, taRightJustify},
    {"Tekst", "", "huTekst", tyString, 273, 40},
    {"CVR", "", "cvrLeverandor", tyString, 80, 10},
    {"Ajourført", "Af", "ajourInit", tyString, 70, 10},
    {"-", "Dato", "ajourdato", tyDate, 70, 10},
};

// The columns that end in true are the same seven that MaaRedigereFelt can allow. A column made
// editable in one place needs the other as well.
const TQ27Kolonne kReglerKolonner[] = {
    {"Plan", "Nr", "overforselsplanNr", tyInteger, 50, 1, 1, 0, taRightJustify, true},
    {"-", "Navn", "overforselsplanTekst", tyString, 220, 40},
    {"Kontonr", "", "kontonummer", tyEmbedded, 66, 7, 0, 0, taLeftJustify, true},
    {"Tekst", "", "kontoTekst", tyString, 220, 40},
    {"Moms", "", "kontoMoms", tyInteger, 40, 1, 1, 0, taCenter, true},
    {"Kvt", "1", "kontoKvantum1", tyInteger, 40, 1, 1, 0, taCenter, true},
    {"-", "2", "kontoKvantum2", tyInteger, 40, 1, 1, 0, taCenter, true},
    {"Sum", "", "kontoSum", tyInteger, 40, 1, 1, 0, taCenter, true},
    {"Slet", "", "slet", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"Individuel kontering", "", "findesIndividuelKontering", tyBoolean, 60, 1, 0, 0, taCenter},
    {"Ajourført", "Af", "ajourInit", tyString, 60, 10},
    {"-", "Dato", "ajourdato", tyDate, 72, 10},
};

// The number of digits and the length of the text are set apart: the account field takes 6 digits
// but 7 characters.
TControl<TQ27NumEdit> GKTalFelt(TQ27NumEdit *&Felt, const char *Navn, int Cifre, int Laengde)
{
    return Control(Felt, Navn).MinimumWidth(70).With([Cifre, Laengde](TQ27NumEdit *F) {
        F->SetKOVCifre(Cifre);
        F->SetKOVDecimaler(0);
        F->SetKOVThousandSeparator(false);
        F->SetMaxLength(Laengde);
    });
}

// Null without a system object or a current member, so each use has to test it before asking for
// the system number.
TMedlemsoplysningerStateCO *GKMedlem()
{
    const TSystemKlasse *system = SystemKlasse();
    return system ? system->aktueltMedlem() : nullptr;
}

int GKBrugertype()
{
    const TSystemKlasse *system = SystemKlasse();
    return system ? system->aktuelBrugertype() : 0;
}

// -1 means no district: the constructor then does not start at district level, and
// UpdateControlStates keeps rbKreds disabled.
int GKKreds()
{
    const TSystemKlasse *system = SystemKlasse();
    return system ? system->aktuelKredsnr() : -1;
}

} // namespace

TfrmDataoverforselGruppeTilKonto::TfrmDataoverforselGruppeTilKonto(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselGruppeTilKonto"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel gruppe til konto"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);
    // Must come before Build and the connects below, which use the menu bar and the actions made
    // here.
    OpretMenu();

    const auto knap = &ReglDialoger::TitelKnap;
    Build(this,
        Column({
                   Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel Gruppe til konto")), Stretch(),
                       knap(Q27_CONTROL(btnSoeg), "Søg", "F5"),
                       knap(Q27_CONTROL(btnIndividuel), "Individuel kontering", "Ctrl+I"),
                       knap(Q27_CONTROL(btnFortryd), "Fortryd", "Ctrl+Z")}),
                   Group(Q27_CONTROL(gbSoeg).Help(SoegHelpContext), QString::fromUtf8("Gå til"),
                       Row({Q27_CONTROL(lbHovedGruppe).Caption("Gru&ppe H"),
                           GKTalFelt(neHovedGruppe, "neHovedGruppe", 4, 5), Q27_CONTROL(lbUnderGruppe).Caption("&U"),
                           GKTalFelt(neUnderGruppe, "neUnderGruppe", 4, 4),
                           Field("&Tekst", Q27_CONTROL(eGruppe).MinimumWidth(160)), Q27_CONTROL(lbCVR).Caption("&CVR"),
                           Q27_CONTROL(eCVR).MinimumWidth(90), Field("Kon&to", GKTalFelt(neKonto, "neKonto", 6, 7)),
                           Column({Q27_CONTROL(rbGruppe).Caption("&Gruppe"), Q27_CONTROL(rbCVR).Caption("C&VR")}),
                           Column({Q27_CONTROL(rbVisAlle).Caption("Vis &alle"),
                               Q27_CONTROL(rbVisRettede).Caption("Vis r&ettede")}),
                           Column({Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                               Q27_CONTROL(rbEjendom).Caption("Eje&ndom")}),
                           Stretch()})),
                   Q27_CONTROL(gGruppe).MinimumSize(700, 180).Stretch(1).Help(GrupperHelpContext),
                   Group(Q27_CONTROL(gbRegler), QString::fromUtf8("Overførselsplan"),
                       Column({Q27_CONTROL(gRegler).MinimumSize(1000, 200).Help(ReglerHelpContext)}))
                       .Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default()}),
               })
            .MenuBar(mmMenu),
        {Q27_CONTROLLER(pocGruppe).Class<TGruppeStateCO>(),
            Q27_CONTROLLER(pocRegler).Class<TKonteringsreglStateCO>().Session(Q27_SESSION(esRegler))});
    QFont titel = lbTitel->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 6);
    lbTitel->setFont(titel);
    eCVR->setMaxLength(10);
    lbHovedGruppe->setBuddy(neHovedGruppe);
    lbUnderGruppe->setBuddy(neUnderGruppe);
    lbCVR->setBuddy(eCVR);
    // Without focus of their own, a click on these buttons leaves the focus in the field or cell
    // the user was working in.
    for (QPushButton *b : {btnSoeg, btnIndividuel, btnFortryd})
        b->setFocusPolicy(Qt::NoFocus);
    for (QWidget *felt : std::initializer_list<QWidget *>{neHovedGruppe, neUnderGruppe, eCVR, neKonto}) {
        QPalette blaa = felt->palette();
        blaa.setColor(QPalette::Base, kGKBlaa);
        felt->setPalette(blaa);
    }
    // Three choices of their own, one button each.
    for (const auto &gruppe : {std::pair{rbGruppe, rbCVR}, std::pair{rbVisAlle, rbVisRettede}}) {
        // Radio buttons in one parent exclude each other by default. The explicit groups let one
        // button be checked in each pair and one among the levels, although all seven sit in the
        // same box.
        auto *knapper = new QButtonGroup(this);
        knapper->addButton(gruppe.first);
        knapper->addButton(gruppe.second);
    }
    auto *niveauer = new QButtonGroup(this);
    for (QRadioButton *rb : {rbLand, rbKreds, rbEjendom})
        niveauer->addButton(rb);
    rbGruppe->setChecked(true);
    rbVisAlle->setChecked(true);
    for (QRadioButton *rb : {rbGruppe, rbCVR, rbVisAlle, rbVisRettede, rbLand, rbKreds, rbEjendom}) {
        // A choice raises toggled twice, for the button released and the button pressed. Acting on
        // the checked one alone gives one RadioKlik for each choice.
        connect(rb, &QRadioButton::toggled, this, [this](bool Valgt) {
            if (Valgt)
                RadioKlik();
        });
    }
    connect(btnSoeg, &QPushButton::clicked, mniSoeg, &QAction::trigger);
    connect(btnIndividuel, &QPushButton::clicked, mniIndividuel, &QAction::trigger);
    connect(btnFortryd, &QPushButton::clicked, mniFortryd, &QAction::trigger);
    connect(btnOk, &QPushButton::clicked, this, [this] { Ok(); });

    reqRegler = new TKOVRequestHandler(this);
    reqRegler->setObjectName(QStringLiteral("reqRegler"));
    // The request is posted again for each search and change of group, so it must outlive its
    // first run. The one for the opening search below is used once and is not kept.
    reqRegler->SetKOVFreeOnRequestHandled(false);
    reqRegler->SetOnKOVExecute([this](QObject *) { LaesRegler(); });

    OpretGrids();
    esRegler->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    VisRaekkefejl(esRegler, fmErrorPanel);

    SaetSoegefelter();
    const TMedlemsoplysningerStateCO *medlem = GKMedlem();
    // The screen starts at the narrowest level the user has: property with a member and a fitting
    // user type, else district, else country. No member and district 12 gives district; no member
    // and district -1 gives country. The toggles this raises reach RadioKlik, which returns
    // because FOpretter is still set.
    if (medlem && GKBrugertype() != UdenEjendomBrugertype)
        rbEjendom->setChecked(true);
    else if (GKKreds() == -1)
        rbLand->setChecked(true);
    else
        rbKreds->setChecked(true);
    SetFirstControl(neHovedGruppe);
    resize(1180, 720);
    // The search of the opening, once the screen shows.
    auto *foersteSoegning = new TKOVRequestHandler(this);
    foersteSoegning->setObjectName(QStringLiteral("reqSoeg"));
    // If the user has already searched, for instance with F5, FOpretter is cleared and the opening
    // search is left out.
    foersteSoegning->SetOnKOVExecute([this](QObject *) {
        if (FOpretter)
            Soeg();
    });
    foersteSoegning->PostRequest(nullptr);
}

TfrmDataoverforselGruppeTilKonto::~TfrmDataoverforselGruppeTilKonto()
{
    // The rules go before the groups. Should letting go of the group raise its change event,
    // KanForladeRegel then finds no current rule and has nothing to store. In each grid the object
    // and the controller go before the rows.
    pocRegler->SetObject(nullptr);
    gRegler->SetKOVLookupObjectController(nullptr);
    gRegler->ClearList();
    pocGruppe->SetObject(nullptr);
    gGruppe->SetKOVLookupObjectController(nullptr);
    gGruppe->ClearList();
}

void TfrmDataoverforselGruppeTilKonto::OpretMenu()
{
    mmMenu = new QMenuBar(this);
    mmMenu->setObjectName(QStringLiteral("mmMenu"));
    QAction *punkt = nullptr;
    TilfoejMenu(mmMenu, punkt, "mniMenu", QStringLiteral("Menu"))->menuAction()->setEnabled(false);
    QMenu *rediger = TilfoejMenu(mmMenu, punkt, "mniRediger", QStringLiteral("&Rediger"));
    QMenu *funktioner = TilfoejMenu(mmMenu, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    QMenu *opsaetning = TilfoejMenu(mmMenu, punkt, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = TilfoejMenu(mmMenu, punkt, "mniHjaelpMenu", QString::fromUtf8("&Hjælp"));
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    mniSoeg = Handling(this, "mniSoeg")
                  .Caption(QString::fromUtf8("Søg"))
                  .Shortcut(QKeySequence(Qt::Key_F5))
                  .Menu(funktioner)
                  .IFormen()
                  .Kald([this] { Soeg(); });
    mniIndividuel = Handling(this, "mniIndividuel")
                        .Dialog()
                        .Caption(QStringLiteral("Individuel kontering..."))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                        .Menu(funktioner)
                        .IFormen()
                        .Kald([this] { VisIndividuel(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Dialog()
                       .Caption(QStringLiteral("Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .IFormen()
                       .Kald([this] { VaelgKonto(); });
    // Has no shortcut of its own; F4 in the group and CVR fields reaches the same VaelgGruppe
    // through FormKeyDown.
    mniGrupper
        = Handling(this, "mniGrupper").Dialog().Caption(QStringLiteral("Grupper...")).Menu(funktioner).Kald([this] {
              VaelgGruppe();
          });
    StandardMenuer(this, opsaetning, hjaelp,
        {.OverspringKasseregistrering = {},
            .OverspringFakturering = {},
            .HjaelpOmraade = {"mniHjaelp"},
            .HjaelpSkaerm = {"mniFormHjaelp", QStringLiteral("Hjælp til Gruppe til konto")},
            .HelpContext = HelpContext,
            .IFormen = true});
}

void TfrmDataoverforselGruppeTilKonto::OpretGrids()
{
    TilfoejKolonner(gGruppe, kGruppeKolonner);
    gGruppe->Loaded();
    gGruppe->BrugSkaermensSkrift();
    gGruppe->SetFyldKolonne(QStringLiteral("huTekst"));
    gGruppe->SetKOVLookupObjectController(pocGruppe);
    gGruppe->SetKOVEditable(false);
    gGruppe->SetKOVMaintainEmptyLine(false);
    gGruppe->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kGKGraa; });
    // The rules are fetched anew only when the current one could be stored. If it is refused, the
    // lower grid is not reloaded, so the typed values and the error stay in view.
    pocGruppe->SetOnKOVChange([this](QObject *) {
        if (KanForladeRegel())
            reqRegler->PostRequest(nullptr);
    });

    TQ27Grid *grid = gRegler;
    TilfoejKolonner(grid, kReglerKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetFyldKolonne(QStringLiteral("kontoTekst"));
    grid->SetKOVLookupObjectController(pocRegler);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->RegistrerVisMulighed(kGKKonto, [this](TVisMulighederController *) { VaelgKonto(); });
    grid->RegistrerVisMulighed(kGKKontoTekst, [this](TVisMulighederController *) { VaelgKonto(); });
    // Ties a new rule to the current group as soon as its row is made. It happens inside esRegler,
    // so the id belongs to the same edit as what the user types in the row.
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        auto *regel = dynamic_cast<TKonteringsreglStateCO *>(Obj);
        const TGruppeStateCO *gruppe = AktuelGruppe();
        if (!regel || !gruppe)
            return;
        const TKOVSessionScope scope(esRegler);
        regel->Sethugruppeid(gruppe->ObjectID());
    });
    // The same condition that MaaRedigereFelt sets for the plan number: a new rule needs its plan
    // filled in, so whoever cannot edit the plan is not offered a new row.
    grid->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) {
        Ok = Niveau() == NiveauKode::LANDSNIVEAU && AktuelGruppe() && GKBrugertype() == NationalBrugertype;
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        // Can narrow but not widen: a cell the grid has already refused stays refused.
        Tilladt = Tilladt && MaaRedigereFelt(Egenskab);
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        if (auto *regel = dynamic_cast<TKonteringsreglStateCO *>(Obj))
            NyVaerdi(regel, Egenskab);
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            const auto *regel = dynamic_cast<const TKonteringsreglStateCO *>(Obj);
            const ReglDialoger::TNiveauFelt *felt = ReglDialoger::NiveauFelt(Egenskab);
            const NiveauKode niveau = Niveau();
            // Green marks a value set at the very level shown. At property level an account whose
            // level is property turns green, while one set at district level keeps the normal
            // colour. At country level nothing is marked.
            if (regel && felt && niveau != NiveauKode::LANDSNIVEAU && (regel->*felt->Niveau)() == niveau)
                Tekst = kGKGroen;
            // Tested before the grey, so the two account columns stay blue even where the user may
            // not edit them.
            if (Egenskab == kGKKonto || Egenskab == kGKKontoTekst)
                Baggrund = kGKBlaa;
            else if (kGKAltidGraa.contains(Egenskab) || !MaaRedigereFelt(Egenskab))
                Baggrund = kGKGraa;
        });
}

int TfrmDataoverforselGruppeTilKonto::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmDataoverforselGruppeTilKonto> skaerm(
        TfrmQ27Dialog::Create<TfrmDataoverforselGruppeTilKonto>(Owner));
    return skaerm->exec();
}

// Country level is what remains when neither of the other two is checked, which also covers the
// time before the constructor has checked one.
NiveauKode TfrmDataoverforselGruppeTilKonto::Niveau() const
{
    if (rbEjendom->isChecked())
        return NiveauKode::EJENDOMSNIVEAU;
    if (rbKreds->isChecked())
        return NiveauKode::KREDSNIVEAU;
    return NiveauKode::LANDSNIVEAU;
}

TGruppeStateCO *TfrmDataoverforselGruppeTilKonto::AktuelGruppe() const
{
    return dynamic_cast<TGruppeStateCO *>(pocGruppe->CurrentObject());
}

TKonteringsreglStateCO *TfrmDataoverforselGruppeTilKonto::AktuelRegel() const
{
    return dynamic_cast<TKonteringsreglStateCO *>(pocRegler->CurrentObject());
}

void TfrmDataoverforselGruppeTilKonto::SaetGruppe(int Hovedgruppe, int Undergruppe)
{
    ReglDialoger::SaetFeltTal(neHovedGruppe, Hovedgruppe);
    ReglDialoger::SaetFeltTal(neUnderGruppe, Undergruppe);
}

// Splits the typed account into base account and specification. 840100 gives 8401 and 0, 840105
// gives 8401 and 5, while 8401 gives 8401 with the specification left at NullInt. Empty text or
// text that is not a number leaves both at NullInt.
void TfrmDataoverforselGruppeTilKonto::KontoFilter(const QString &Tekst, int &KontoGrund, int &KontoSpec)
{
    bool ok = false;
    const int konto = Tekst.trimmed().toInt(&ok);
    KontoGrund = TQ27CorbaObject::NullInt;
    KontoSpec = TQ27CorbaObject::NullInt;
    if (!ok)
        return;
    // 9999 is the largest number of four digits; anything above it must carry the two digits of a
    // specification at the end.
    if (konto > 9999) {
        KontoGrund = konto / 100;
        KontoSpec = konto % 100;
    } else {
        KontoGrund = konto;
    }
}

// The right to update is asked for the level shown, so it can change when the user picks another
// level. Country is the default branch.
bool TfrmDataoverforselGruppeTilKonto::MaaOpdatere() const
{
    switch (Niveau()) {
    case NiveauKode::EJENDOMSNIVEAU:
        return HarOpdateringsAdgang(QLatin1Char('E'), false);
    case NiveauKode::KREDSNIVEAU:
        return HarOpdateringsAdgang(QLatin1Char('K'), false);
    default:
        return HarOpdateringsAdgang(QLatin1Char('L'), false);
    }
}

bool TfrmDataoverforselGruppeTilKonto::MaaRedigereFelt(const QString &Egenskab) const
{
    // Without a group there is nothing for a rule to belong to, so no field is open.
    if (!AktuelGruppe())
        return false;
    // The plans of a group are national: added and deleted by the national administrators only.
    if (Egenskab == kGKPlan || Egenskab == kGKSlet)
        return Niveau() == NiveauKode::LANDSNIVEAU && GKBrugertype() == NationalBrugertype;
    if (Egenskab == kGKKonto || kGKKoder.contains(Egenskab))
        return MaaOpdatere();
    // The remaining columns cannot be typed in. The account text is among them and changes through
    // VaelgKonto, together with the number.
    return false;
}

// Stamps a typed value with the level shown, which is also what turns its cell green. Properties
// that keep no level, such as the plan number, have no entry in NiveauFelt and are left alone.
void TfrmDataoverforselGruppeTilKonto::NyVaerdi(TKonteringsreglStateCO *Regel, const QString &Egenskab)
{
    const ReglDialoger::TNiveauFelt *felt = ReglDialoger::NiveauFelt(Egenskab);
    if (!felt)
        return;
    // Inside the session, so that Fortryd takes the level back along with the value.
    const TKOVSessionScope scope(esRegler);
    (Regel->*felt->SaetNiveau)(Niveau());
}

// Stores the current row and tells whether it may be left; true when there is no rule. Soeg, a
// change of group, Ok and reject stop on false. Only EKOVSaveException becomes false here; another
// exception goes on to the caller.
bool TfrmDataoverforselGruppeTilKonto::KanForladeRegel()
{
    if (!AktuelRegel())
        return true;
    try {
        return gRegler->UpdateCurrentRow();
    } catch (const EKOVSaveException &) {
        // Shown by the session's error event.
        return false;
    }
}

void TfrmDataoverforselGruppeTilKonto::SaetNiveauKolonner()
{
    const NiveauKode niveau = Niveau();
    // All columns are shown first, so that one hidden for the former level comes back. Country
    // then hides Individuel kontering, property hides Slet, and district hides both.
    for (int i = 0; i < int(std::size(kReglerKolonner)); ++i)
        gRegler->VisKolonne(QString::fromLatin1(kReglerKolonner[i].Egenskab));
    if (niveau != NiveauKode::LANDSNIVEAU)
        gRegler->SkjulKolonne(QString::fromLatin1(kReglerKolonner[kGKSletKolonne].Egenskab));
    if (niveau != NiveauKode::EJENDOMSNIVEAU)
        gRegler->SkjulKolonne(QString::fromLatin1(kReglerKolonner[kGKIndividuelKolonne].Egenskab));
}

void TfrmDataoverforselGruppeTilKonto::Soeg()
{
    // Comes first, because the search replaces the rows below. On a refusal nothing else has
    // changed, and FOpretter keeps its value.
    if (!KanForladeRegel())
        return;
    FOpretter = false;
    SaetNiveauKolonner();
    int kontoGrund = 0;
    int kontoSpec = 0;
    KontoFilter(neKonto->FilteredText(), kontoGrund, kontoSpec);
    const NiveauKode niveau = Niveau();
    const TMedlemsoplysningerStateCO *medlem = GKMedlem();
    // At most one of the two numbers is set: district 12 sends 12 and -1, property with system
    // number 345 sends -1 and 345, and country sends -1 for both. LaesRegler uses the same pair,
    // so groups and rules are read for the same level.
    const int kreds = niveau == NiveauKode::KREDSNIVEAU ? GKKreds() : -1;
    const int system = niveau == NiveauKode::EJENDOMSNIVEAU && medlem ? medlem->systemNummer() : -1;
    // The search values are read once, before the call, so the lambda sends the same search
    // however often it runs.
    const bool gruppeMode = rbGruppe->isChecked();
    const bool visAlle = rbVisAlle->isChecked();
    const int hoved = ReglDialoger::FeltTal(neHovedGruppe);
    const int under = ReglDialoger::FeltTal(neUnderGruppe);
    const QString cvr = eCVR->text().trimmed();
    const QString tekst = eGruppe->text();
    const auto liste = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            return MedGenforsoeg([&] {
                return SystemKlasse()->DataoverforselFacade()->listGrupper(
                    gruppeMode, visAlle, hoved, under, cvr, tekst, kontoGrund, kontoSpec, kreds, system);
            });
        },
        {.Ryd = true});
    // An empty result means the call failed and the panel shows why; the groups already listed
    // stay. A search that finds nothing gives an empty list instead and goes on.
    if (!liste)
        return;
    TKOVObjectList *grupper = *liste;
    const auto frigiv = qScopeGuard([&grupper] { FreeAndNilObjectList(grupper); });
    gGruppe->GenindlaesListe(grupper);
    // Posted here as well as on a change of group: the same group may still be current after the
    // reload while the level is new, and its rules must then be read again.
    reqRegler->PostRequest(nullptr);
}

void TfrmDataoverforselGruppeTilKonto::LaesRegler()
{
    // The cell position is worth keeping only if the grid had rules before. It has to be read now,
    // since reloading the list replaces the rows.
    const bool husk = gRegler->GetObjectList()->Count() > 0;
    const int kolonne = gRegler->Col();
    const int raekke = gRegler->Row();
    const NiveauKode niveau = Niveau();
    // The empty line for a new rule is offered at country level alone, the one level where the
    // grid's handler accepts new objects.
    gRegler->SetKOVMaintainEmptyLine(niveau == NiveauKode::LANDSNIVEAU);
    const TGruppeStateCO *gruppe = AktuelGruppe();
    // No group means no rules: those of the group shown before must not stay in the grid.
    if (!gruppe) {
        gRegler->ClearList();
        return;
    }
    const TMedlemsoplysningerStateCO *medlem = GKMedlem();
    const int kreds = niveau == NiveauKode::KREDSNIVEAU ? GKKreds() : -1;
    const int system = niveau == NiveauKode::EJENDOMSNIVEAU && medlem ? medlem->systemNummer() : -1;
    const QString id = gruppe->ObjectID();
    const auto liste = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            return MedGenforsoeg([&] {
                return SystemKlasse()->DataoverforselFacade()->listKonteringsreglerForOverforselsplan(
                    id, kreds, system);
            });
        },
        {.Ryd = true});
    if (!liste)
        return;
    TKOVObjectList *regler = *liste;
    const auto frigiv = qScopeGuard([&regler] { FreeAndNilObjectList(regler); });
    gRegler->GenindlaesListe(regler);
    if (!husk)
        return;
    const int antal = gRegler->GetObjectList()->Count();
    // Row counts the fixed rows too. With 2 fixed rows and 3 rules the rows run from 2 to 4: a
    // former row 4 is kept as 4 < 5, while row 5 gives way to the row the grid itself stands on.
    // The column is kept in both cases.
    gRegler->GotoCell(kolonne, raekke < gRegler->FixedRows() + antal ? raekke : gRegler->Row());
}

// Runs from the commit of esRegler. Unlike the reads it does not wrap the call in KaldOgVisFejl:
// the exception has to reach the session, or the commit would pass for a success and
// KanForladeRegel would let the row go.
void TfrmDataoverforselGruppeTilKonto::Gem()
{
    TKonteringsreglStateCO *regel = AktuelRegel();
    if (!regel)
        return;
    fmErrorPanel->RydFejl();
    const NiveauKode niveau = Niveau();
    const TMedlemsoplysningerStateCO *medlem = GKMedlem();
    // Both numbers are cleared first, so that none is left from another level. Country then stores
    // -1 and -1, and district 12 stores district 12 and system -1. Property stores both the
    // member's system number and the district, whereas the search at that level sends the system
    // number alone.
    regel->Setkredsnr(-1);
    regel->Setsystemnr(-1);
    if (niveau == NiveauKode::EJENDOMSNIVEAU && medlem)
        regel->Setsystemnr(medlem->systemNummer());
    if (niveau != NiveauKode::LANDSNIVEAU)
        regel->Setkredsnr(GKKreds());
    {
        // A refusal goes to the session's error event with the rule, which keeps what was typed.
        const TTimeglas timeglas;
        MedGenforsoeg([&] { SystemKlasse()->DataoverforselFacade()->gemKonteringsregl(false, regel); });
    }
    // Drawn again so that the row shows the rule as it is after the save.
    gRegler->RedrawCurrentRow();
}

void TfrmDataoverforselGruppeTilKonto::Fortryd()
{
    // The open cell edit is dropped before the rollback; otherwise its text could still be written
    // to the rule after the old values were back.
    gRegler->CancelCellEdit();
    esRegler->Rollback();
    // A rule that was never stored has no earlier state to return to, so its row is removed. A
    // stored one stays with its old values.
    if (TKonteringsreglStateCO *regel = AktuelRegel(); regel && TKOVCorbaObject::IsNewID(regel))
        gRegler->RemoveObject(regel);
    fmErrorPanel->RydFejl();
    gRegler->RedrawList();
}

// A new choice of level or filter discards unsaved changes and searches again. They have to be
// gone before Soeg, whose KanForladeRegel would otherwise store them.
void TfrmDataoverforselGruppeTilKonto::RadioKlik()
{
    if (FOpretter)
        return;
    gRegler->CancelCellEdit();
    if (esRegler->HasChanges()) {
        esRegler->Rollback();
        if (TKonteringsreglStateCO *regel = AktuelRegel(); regel && TKOVCorbaObject::IsNewID(regel))
            gRegler->RemoveObject(regel);
    }
    if (rbLand->isChecked() && !rbVisAlle->isChecked()) {
        // Nothing is corrected at country level: it shows every group.
        const QSignalBlocker blok(rbVisAlle);
        // Without the blocker this check would call RadioKlik again from within itself and search
        // twice. The one search below covers both changes.
        rbVisAlle->setChecked(true);
    }
    SaetSoegefelter();
    Soeg();
}

// Opens the group fields or the CVR field according to the search mode. Their contents are kept,
// and Soeg still sends both along with the mode; the text and account fields are open in either
// mode.
void TfrmDataoverforselGruppeTilKonto::SaetSoegefelter()
{
    const bool gruppe = rbGruppe->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{neHovedGruppe, neUnderGruppe, lbHovedGruppe, lbUnderGruppe})
        w->setEnabled(gruppe);
    eCVR->setEnabled(!gruppe);
    lbCVR->setEnabled(!gruppe);
}

void TfrmDataoverforselGruppeTilKonto::VaelgGruppe()
{
    TfrmDataoverforselGrupper::TFilter filter;
    filter.GruppeMode = rbGruppe->isChecked();
    filter.Hovedgruppe = ReglDialoger::FeltTal(neHovedGruppe);
    filter.Undergruppe = ReglDialoger::FeltTal(neUnderGruppe);
    filter.Cvr = eCVR->text().trimmed();
    // The account filter is left empty even when neKonto is filled in, so the choice of group is
    // not narrowed by it.
    filter.KontoGrund = TQ27CorbaObject::NullInt;
    filter.KontoSpec = TQ27CorbaObject::NullInt;
    TGruppeStateCO *gruppe = TfrmDataoverforselGrupper::Vaelg(this, filter, GKBrugertype() == NationalBrugertype, true);
    if (!gruppe)
        return;
    // The chosen group belongs to this method and is freed once its values are copied to the
    // fields.
    const auto frigiv = qScopeGuard([gruppe] { TKOVForretningsKlasse::Free(gruppe); });
    // Group numbers, text and CVR are all filled in, whichever mode is on. No search is started;
    // that waits for the user.
    SaetGruppe(gruppe->hovedgruppe(), gruppe->undergruppe());
    eGruppe->setText(gruppe->huTekst());
    eCVR->setText(gruppe->cvrLeverandor());
}

// Serves two purposes by where the focus is: outside the rules grid the chosen account goes to the
// search field, inside it to the current rule.
void TfrmDataoverforselGruppeTilKonto::VaelgKonto()
{
    if (!gRegler->HarFokus()) {
        const QString tekst = neKonto->FilteredText().trimmed();
        // An empty field asks for 000000 instead, so the dialog is given a full number rather than
        // blank text.
        const std::unique_ptr<TQ27KontoNr> konto(
            TfrmKontoplanDialog::VaelgKontonummer(tekst.isEmpty() ? QStringLiteral("000000") : tekst, true));
        // Joins the two parts the way KontoFilter splits them: 8401 and 5 become 8401 * 100 + 5 =
        // 840105. A cancelled dialog or an empty account leaves the field as it was.
        if (konto && !konto->IsEmpty())
            neKonto->setText(QString::number(konto->GetGrundkonto() * 100 + konto->GetSpecifikation()));
        return;
    }
    TKonteringsreglStateCO *regel = AktuelRegel();
    QString kontoTekst;
    // Without a rule or the right to update, the chart of accounts still opens to be looked at,
    // but what comes back is not used.
    const bool overfoer = regel && MaaOpdatere();
    const std::unique_ptr<TQ27KontoNr> konto(
        TfrmKontoplanDialog::VaelgKontonummerOgTekst(gRegler->GetKolonneTekst(kGKKonto), overfoer, kontoTekst));
    // Events are handled while the dialog is open, so the rules may have been reloaded in the
    // meantime. The old pointer is only compared here, and is used further down only if it is
    // still the current rule.
    if (!konto || !overfoer || AktuelRegel() != regel)
        return;
    const NiveauKode niveau = Niveau();
    const bool foer = TQ27KontoNr::GetIgnorerValidering();
    // The setting is shared by all account numbers, not held by this one. The guard therefore puts
    // the former value back on every way out, an exception included.
    TQ27KontoNr::SetIgnorerValidering(true);
    const auto genopret = qScopeGuard([foer] { TQ27KontoNr::SetIgnorerValidering(foer); });
    // Number, text and level change together within esRegler, so they are saved or undone as one.
    // The level is set here as NyVaerdi sets it for a typed value.
    gRegler->SaetValgtVaerdi(esRegler, kGKKonto, [&] {
        regel->Setkontonummer(konto.get());
        regel->SetkontoTekst(kontoTekst);
        regel->SetkontoNiveauKode(niveau);
    });
}

void TfrmDataoverforselGruppeTilKonto::VisIndividuel()
{
    // The action is disabled at the other levels too, but the level is tested here so that the
    // method holds that rule whoever calls it.
    if (Niveau() != NiveauKode::EJENDOMSNIVEAU)
        return;
    TQ27KontoNr konto;
    konto.SetAsInteger(-1);
    TfrmDataoverforselIndividuel::Vis(this, QString(), &konto, TQ27CorbaObject::NullInt);
}

void TfrmDataoverforselGruppeTilKonto::Ok()
{
    // Takes the focus out of the grid first, so that a cell still being edited can hand over its
    // text before the row is stored.
    btnOk->setFocus();
    if (KanForladeRegel())
        done(Q27ModalResult::mrOk);
}

// Closing this way stores the current rule as OK does and stays open if it is refused; the two
// differ in the result. Changes are discarded by Fortryd, not by leaving.
void TfrmDataoverforselGruppeTilKonto::reject()
{
    if (KanForladeRegel())
        done(Q27ModalResult::mrCancel);
}

bool TfrmDataoverforselGruppeTilKonto::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Only a plain F4 counts. From the group and CVR fields it opens the list of groups, from the
    // account field the chart of accounts. Elsewhere the key goes on to the handling below.
    if (Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier) {
        if (Sender == neHovedGruppe || Sender == neUnderGruppe || Sender == eCVR) {
            VaelgGruppe();
            return true;
        }
        if (Sender == neKonto) {
            VaelgKonto();
            return true;
        }
    }
    // Esc is tried first, and the base class sees the key only when that has not taken it.
    return ReglDialoger::EscLukker(this, Sender, Event) || TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmDataoverforselGruppeTilKonto::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool aendringer = esRegler->HasChanges();
    const NiveauKode niveau = Niveau();
    // The same condition that lets the constructor start at property level, so a level that cannot
    // be chosen is not preselected either.
    const bool ejendom = GKMedlem() && GKBrugertype() != UdenEjendomBrugertype;
    mniIndividuel->setEnabled(niveau == NiveauKode::EJENDOMSNIVEAU);
    btnIndividuel->setEnabled(mniIndividuel->isEnabled());
    // The levels are locked while a rule has unsaved changes, because Gem reads the level at the
    // moment it saves. A change of level in between would store the edit at another level than the
    // one it was made at.
    rbEjendom->setEnabled(ejendom && !aendringer);
    rbKreds->setEnabled(GKKreds() != -1 && !aendringer);
    rbLand->setEnabled(!aendringer);
    gRegler->setEnabled(AktuelGruppe() != nullptr);
    // At country level RadioKlik has already set the choice to show all, so neither button has
    // anything to offer there.
    rbVisAlle->setEnabled(niveau != NiveauKode::LANDSNIVEAU);
    rbVisRettede->setEnabled(niveau != NiveauKode::LANDSNIVEAU);
}
