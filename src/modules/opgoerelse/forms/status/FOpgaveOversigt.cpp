/*
 * Lists the statement tasks of the current member and runs commands on the task in the current
 * row. Indlaes fetches the tasks twice, once for the grid and once as a snapshot that stays
 * untouched. Checks and locks first compare a fresh fetch with that snapshot; if it differs, the
 * dialog closes and VisOpgaveOversigt reports the change in the opener's panel. Most commands run
 * through KoerKommando, which calls the facade, shows a failure and reloads the grid at the same
 * cell. FUdfoert remembers that a command got through and becomes the answer to the opener.
 */
#include "modules/opgoerelse/forms/status/FOpgaveOversigt.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/businessclasses/DatoOgInitialStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// Columns 0 to 4 stay in view.
constexpr int kFasteKolonner = 5;

// A column with a property name is read from the task by the grid. One with an empty name gets its
// value from BeregnetVaerdi, which knows it by its position, so inserting or moving a column here
// means changing TBeregnetKolonne as well.
const TQ27Kolonne kOversigtKolonner[] = {
    {"Aktiv", "", "iBrug", tyBoolean, 35, 1, 0, 0, taCenter},
    {"Periode", "Fra", "datoFra", tyDate, 74},
    {"-", "Til", "datoTil", tyDate, 74},
    {"Opgave", "", "", tyString, 55, 14},
    {"On-", "Line", "kodeLandmand", tyBoolean, 40, 1, 0, 0, taCenter},
    {" ", "", "", tyString, 30, 2},
    {"Data overført til", "SKAT", "overfoertTilTs", tyString, 35, 3},
    {"-", "ZJ Alm", "", tyBoolean, 50, 1, 0, 0, taCenter},
    {"-", "ZJ Prod", "", tyBoolean, 50, 1, 0, 0, taCenter},
    {"-", "FØI", "", tyBoolean, 31, 1, 0, 0, taCenter},
    {"Tilstand", "Opg.", "tilstandOpgoerelse", tyString, 40, 1},
    {"-", "Færdig.", "tilstandFaerdiggoerelse", tyString, 40, 1},
    {"Udskrift", "Nr. 1", "udskriftNr1", tyInteger, 44, 6, 6, 0, taRightJustify},
    {"-", "Nr. 2", "udskriftNr2", tyInteger, 44, 6, 6, 0, taRightJustify},
    {"Opgavespec.", "St", "sted", tyBoolean, 23, 1, 0, 0, taCenter},
    {"-", "Prod", "produktionsgren", tyBoolean, 29, 1, 0, 0, taCenter},
    {"-", "Omfang", "", tyString, 60, 7},
    {"-", "Virk.type", "", tyString, 59, 7},
    {"-", "Selskab", "", tyString, 45, 3},
    {"Kontrolniveau", "Almindelig", "almindelig", tyBoolean, 55, 1, 0, 0, taCenter},
    {"-", "Analyse", "analyser", tyBoolean, 44, 1, 0, 0, taCenter},
    {"-", "ZJ Alm", "statistik", tyBoolean, 43, 1, 0, 0, taCenter},
    {"-", "ZJ Prod", "prodOmfang", tyBoolean, 48, 1, 0, 0, taCenter},
    {"-", "FØI", "foeiStatistik", tyBoolean, 30, 1, 0, 0, taCenter},
    {"-", "Saml. tal", "sammenligningstal", tyBoolean, 51, 1, 0, 0, taCenter},
    {"-", "SKAT", "kontrolTs", tyBoolean, 35, 1, 0, 0, taCenter},
    {"I/S", "", "erIS", tyBoolean, 24, 1, 0, 0, taCenter},
    {"I/SDelt", "", "isDeltager", tyBoolean, 45, 1, 0, 0, taCenter},
};

// Positions in kOversigtKolonner counted from 0: "Opgave" is the fourth entry and therefore 3,
// "Selskab" the nineteenth and therefore 18.
enum TBeregnetKolonne {
    kOpgaveKolonne = 3,
    kBeskatningKolonne = 5,
    kZjAlmKolonne = 7,
    kZjProdKolonne = 8,
    kFoeiKolonne = 9,
    kOmfangKolonne = 16,
    kVirkTypeKolonne = 17,
    kSelskabKolonne = 18,
};

// The area's name; the areas come as their numbers or as their short names.
QString OmraadeTekst(const QString &Omraade)
{
    if (Omraade == QLatin1String("1") || Omraade == QLatin1String("Moms"))
        return QStringLiteral("Moms");
    if (Omraade == QLatin1String("2") || Omraade == QLatin1String("Skat"))
        return QStringLiteral("Skatteregnskab");
    if (Omraade == QLatin1String("3") || Omraade == QLatin1String("Drift"))
        return QStringLiteral("Driftsregnskab");
    if (Omraade == QLatin1String("4") || Omraade == QLatin1String("Likv"))
        return QStringLiteral("Likviditet");
    // An unknown area is shown as it came instead of being hidden.
    return Omraade;
}

bool ErJa(const QString &Tekst)
{
    // Upper and lower case count alike; an empty text or any other word is a no.
    return Tekst.compare(QLatin1String("ja"), Qt::CaseInsensitive) == 0;
}

QVariant BeregnetVaerdi(const TOpgoerelsesopgaveStateCO &O, int Kolonne)
{
    // Answers a valid value for the computed columns and an invalid one for the rest. An empty
    // QString still makes a valid QVariant, so a computed cell without a text is shown blank
    // rather than left to the grid.
    switch (Kolonne) {
    case kOpgaveKolonne:
        return OmraadeTekst(O.opgoerelsesomraade());
    case kBeskatningKolonne: {
        static const char *const kFormer[] = {"", "VS", "PS", "KA"};
        const int form = O.beskatningsform();
        // The range test protects the table lookup: 2 gives "PS", while 0 or 4 gives an empty
        // text.
        return form >= 1 && form <= 3 ? QString::fromLatin1(kFormer[form]) : QString();
    }
    case kZjAlmKolonne:
        return ErJa(O.overfoertTilZjAlm());
    case kZjProdKolonne:
        return ErJa(O.overfoertTilZjProd());
    case kFoeiKolonne:
        return ErJa(O.overfoertTilFoei());
    case kOmfangKolonne:
        return O.omfang() ? QStringLiteral("Kortper") : QStringLiteral("Regnsk");
    case kVirkTypeKolonne:
        return O.virksomhedsType() == 1 ? QStringLiteral("Landbr")
            : O.virksomhedsType() == 2  ? QStringLiteral("Forretn")
                                        : QString();
    case kSelskabKolonne:
        return O.selskab() == 1 ? QStringLiteral("Ja") : QString();
    default:
        return QVariant();
    }
}

// The field kind whose update visInitialer tells for the column's property.
int FeltArt(const QString &Egenskab)
{
    // Four properties have a kind of their own; the others, and the computed columns with their
    // empty property name, share kind 1.
    if (Egenskab == QLatin1String("tilstandOpgoerelse"))
        return 2;
    if (Egenskab == QLatin1String("tilstandFaerdiggoerelse"))
        return 3;
    if (Egenskab == QLatin1String("udskriftNr1"))
        return 4;
    if (Egenskab == QLatin1String("udskriftNr2"))
        return 5;
    return 1;
}

// A speed button of the tool bar with its short-cut written in grey beneath it.
TLayout OversigtKnap(
    TControl<TQ27SpeedButton> Knap, QAction *Punkt, TControl<QLabel> Taster, const QString &Tekst, const char *Genvej)
{
    Knap.Caption(Tekst).With([&](TQ27SpeedButton *B) {
        B->setToolTip(Tekst);
        // Ties the button to the action of its menu item, which is why the menus must exist before
        // the tool bar is built.
        B->SetMenuItem(Punkt);
    });
    Taster.Caption(QString::fromLatin1(Genvej)).With([](QLabel *L) {
        L->setAlignment(Qt::AlignHCenter);
        // The label's palette is copied, changed and set again, so the grey text stays with this
        // label.
        QPalette palette = L->palette();
        palette.setColor(QPalette::WindowText, Qt::gray);
        L->setPalette(palette);
    });
    return Column({Knap.Align(Qt::AlignHCenter), Taster}).Spacing(0);
}

// Gives every task of the list its id with Suffiks, so that a later fetch of the same tasks makes new
// objects instead of refreshing these.
void GivSuffiks(TKOVObjectList *Liste, const QString &Suffiks)
{
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        TKOVForretningsKlasse *o = Liste->Objects(i);
        TaskBroker()->ChangeObjectID(o, o->ObjectID() + Suffiks);
    }
}

bool SammeOpgaver(const TKOVObjectList *A, const TKOVObjectList *B)
{
    // A missing list counts as an empty one, so null and a list without tasks are the same.
    const int antalA = A ? A->Count() : 0;
    const int antalB = B ? B->Count() : 0;
    if (antalA != antalB)
        return false;
    // Tasks are compared place by place. The same tasks in another order therefore count as
    // different, as does a single changed value.
    for (int i = 0; i < antalA; ++i) {
        const auto *a = static_cast<const TOpgoerelsesopgaveStateCO *>(A->Items(i));
        const auto *b = static_cast<const TOpgoerelsesopgaveStateCO *>(B->Items(i));
        if (!a->SameValues(*b))
            return false;
    }
    return true;
}

QString FejlBesked(const std::exception &E)
{
    // The program's own exceptions carry their text as a QString; from others the UTF-8 text of
    // what() is taken.
    if (const auto *undtagelse = dynamic_cast<const Exception *>(&E))
        return undtagelse->Message();
    return QString::fromUtf8(E.what());
}

} // namespace

TfrmOpgaveOversigt::TfrmOpgaveOversigt(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOpgaveOversigt"));
    setWindowTitle(QStringLiteral("Opgaveoversigt"));
    setProperty("HelpContext", HelpContext);

    // The menus come first, because the tool bar and its buttons below take the actions made here.
    OpretMenu();
    cbarMain = NyControlBar(this, "cbarMain", mniVaerktoejslinie);
    Build(cbarMain,
        Row({OversigtKnap(Q27_CONTROL(sbTjekOpgoerelse), mniTjekOpgoerelse, Q27_CONTROL(lbTjekOpgoerelse),
                 QString::fromUtf8("Tjek opgørelse"), "Ctrl+T"),
                OversigtKnap(Q27_CONTROL(sbLaasOpgoerelse), mniLaasOpgoerelse, Q27_CONTROL(lbLaasOpgoerelse),
                    QString::fromUtf8("Lås opgørelse"), "Ctrl+L"),
                OversigtKnap(Q27_CONTROL(sbTjekFaerdiggoerelse), mniTjekFaerdiggoerelse,
                    Q27_CONTROL(lbTjekFaerdiggoerelse), QString::fromUtf8("Tjek færdiggørelse"), "Ctrl+J"),
                OversigtKnap(Q27_CONTROL(sbLaasFaerdiggoerelse), mniLaasFaerdiggoerelse,
                    Q27_CONTROL(lbLaasFaerdiggoerelse), QString::fromUtf8("Lås færdiggørelse"), "Ctrl+I"),
                OversigtKnap(Q27_CONTROL(sbAfslutOpgoerelse), mniAfslutOpgoerelse, Q27_CONTROL(lbAfslutOpgoerelse),
                    QString::fromUtf8("Afslut opgørelse"), "Ctrl+A"),
                OversigtKnap(Q27_CONTROL(sbAfslutFaerdiggoerelse), mniAfslutFaerdiggoerelse,
                    Q27_CONTROL(lbAfslutFaerdiggoerelse), QString::fromUtf8("Afslut færdiggørelse"), "Ctrl+F"),
                OversigtKnap(Q27_CONTROL(sbOphaevAfslut), mniOphaevAfslut, Q27_CONTROL(lbOphaevAfslut),
                    QString::fromUtf8("Ophæv afslut"), "Ctrl+O"),
                Spacing(12),
                Q27_CONTROL(panNotater)
                    .Layout(Row({OversigtKnap(Q27_CONTROL(sbNotater), mniNotater, Q27_CONTROL(lbNotater),
                        QStringLiteral("Notater"), "Ctrl+N")})),
                Stretch()})
            .Margins(2)
            .Spacing(4));

    Build(this,
        Column({
            Widget(cbarMain),
            Q27_CONTROL(panGrid)
                .Help(HelpContextGrid)
                .Layout(Column({Q27_CONTROL(grid).MinimumSize(900, 250).Stretch(1)}).Margins(0))
                .Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Q27_CONTROL(panBund).Layout(Row(
                {Stretch(), Q27_CONTROL(pbOverfoerOpgave).Caption(QString::fromUtf8("Ov&erfør opgave")).NoAutoDefault(),
                    Q27_CONTROL(pbLuk).Caption(QStringLiteral("L&uk")).Default()})),
        }));
    // The layout is created by the Build call above, so the menu bar can't be attached earlier.
    layout()->setMenuBar(mmMain);
    fmErrorPanel->SkjulPanel();
    // Needs the grid made by Build and the popup menu made by OpretMenu, and must be done before
    // Indlaes shows rows.
    OpretGrid();

    // The button triggers the menu action, so both ways lead to the same OverfoerOpgave call.
    connect(pbOverfoerOpgave, &QPushButton::clicked, mniOverfoerOpgave, &QAction::trigger);
    connect(pbLuk, &QPushButton::clicked, this, [this] { Luk(); });
    SetFirstControl(grid);

    // "&Slet opgave" follows the property-level update right until the first control-state update.
    mniSletOpgave->setEnabled(HarOpdateringsAdgang(QLatin1Char('E'), false));
    // The tasks are read while the dialog is being constructed, and the same read is registered
    // below as the reload action.
    Indlaes();
    SaetGenindlaesning([this] { Indlaes(); });
}

TfrmOpgaveOversigt::~TfrmOpgaveOversigt()
{
    // The order matters: the hint goes first, then the grid and the controller let go of the
    // tasks, and last the lists that hold those tasks are freed. Freeing the lists earlier would
    // leave the grid pointing at dead objects.
    LukAjourfoering();
    grid->SetKOVLookupObjectController(nullptr);
    grid->ClearList();
    pocMain->SetObject(nullptr);
    FrigivLister();
}

void TfrmOpgaveOversigt::OpretMenu()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Makes a menu of the menu bar and stores its action through the reference, so
    // UpdateControlStates can later switch whole menus by their member. The menu itself is
    // returned for adding items.
    const auto menu = [this](QAction *&Punkt, const char *Navn, const QString &Caption) {
        QMenu *m = TilfoejMenu(mmMain, Punkt, Navn, Caption);
        Punkt->setProperty("HelpContext", 40010000);
        return m;
    };
    menu(mniMenu, "mniMenu", QStringLiteral("&Menu"));
    mniMenu->setEnabled(false);
    QMenu *rediger = menu(mniRediger, "mniRediger", QStringLiteral("&Rediger"));
    mniSletOpgave = Handling(this, "mniSletOpgave")
                        .Dialog()
                        .Caption(QStringLiteral("&Slet opgave"))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                        .Menu(rediger)
                        .ShortcutContext(Qt::WindowShortcut)
                        .IFormen()
                        .Kald([this] { SletOpgave(); });
    QAction *visPunkt = nullptr;
    QMenu *vis = menu(visPunkt, "mniVis", QStringLiteral("&Vis"));
    mniVisInitDato = Handling(this, "mniVisInitDato")
                         .Caption(QStringLiteral("Vis i&nit/dato"))
                         .Menu(vis)
                         .ShortcutContext(Qt::WindowShortcut)
                         .IFormen()
                         .Kald([this] { VisAjourfoering(); });
    mniVaerktoejslinie = VaerktoejsliniePunkt(this, vis);
    QMenu *funktioner = menu(mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniOverfoerOpgave = Handling(this, "mniOverfoerOpgave")
                            .Caption(QString::fromUtf8("Ov&erfør opgave"))
                            .Menu(funktioner)
                            .ShortcutContext(Qt::WindowShortcut)
                            .IFormen()
                            .Kald([this] { OverfoerOpgave(); });
    mniRetOnlinekode
        = Handling(this, "mniRetOnlinekode")
              .Caption(QStringLiteral("Ret Onlinekode"))
              .Menu(funktioner)
              .ShortcutContext(Qt::WindowShortcut)
              .IFormen()
              .Kald([this] {
                  // The two flags of KoerKommando mean here: no comparison with the snapshot
                  // beforehand, but a reload afterwards, so the grid shows the new code.
                  KoerKommando([this](TOpgoerelseFacadeCO &F,
                                   TOpgoerelsesopgaveStateCO *O) { F.toggleOnlineKode(O, SystemNummer()); },
                      false, true);
              });
    mniTjekOpgoerelse = Handling(this, "mniTjekOpgoerelse")
                            .Caption(QString::fromUtf8("&Tjek opgørelse"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_T))
                            .Menu(funktioner)
                            .ShortcutContext(Qt::WindowShortcut)
                            .IFormen()
                            .Kald([this] {
                                // Asks for the snapshot comparison first, so the check isn't sent
                                // for a list that someone else has changed in the meantime.
                                KoerKommando([this](TOpgoerelseFacadeCO &F,
                                                 TOpgoerelsesopgaveStateCO *O) { F.tjekOpgoerelse(O, SystemNummer()); },
                                    true, true);
                            });
    mniLaasOpgoerelse = Handling(this, "mniLaasOpgoerelse")
                            .Caption(QString::fromUtf8("&Lås opgørelse"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_L))
                            .Menu(funktioner)
                            .ShortcutContext(Qt::WindowShortcut)
                            .IFormen()
                            .Kald([this] {
                                KoerKommando(
                                    [this](TOpgoerelseFacadeCO &F, TOpgoerelsesopgaveStateCO *O) {
                                        // A lock whose answer was lost is read back: a locked task refuses it.
                                        GemEnGang([&] { F.laasOpgoerelse(O, SystemNummer()); },
                                            [&] { return F.opgaveLaast(O, SystemNummer(), false); });
                                    },
                                    true, true);
                            });
    mniMomsopgrelse = Handling(this, "mniMomsopgrelse")
                          .Caption(QStringLiteral("Momstilsvar (&x)"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_X))
                          .Menu(funktioner)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([this] { VisMomsopgoerelse(); });
    mniTjekFaerdiggoerelse
        = Handling(this, "mniTjekFaerdiggoerelse")
              .Caption(QString::fromUtf8("T&jek færdiggørelse"))
              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_J))
              .Menu(funktioner)
              .ShortcutContext(Qt::WindowShortcut)
              .IFormen()
              .Kald([this] {
                  KoerKommando([this](TOpgoerelseFacadeCO &F,
                                   TOpgoerelsesopgaveStateCO *O) { F.tjekFaerdiggoerelse(O, SystemNummer()); },
                      true, true);
              });
    // Has a method of its own instead of KoerKommando, because the server may answer with warnings
    // that the user must confirm before a second call.
    mniLaasFaerdiggoerelse = Handling(this, "mniLaasFaerdiggoerelse")
                                 .Caption(QString::fromUtf8("Lås færd&iggørelse"))
                                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                                 .Menu(funktioner)
                                 .ShortcutContext(Qt::WindowShortcut)
                                 .IFormen()
                                 .Kald([this] { LaasFaerdiggoerelse(); });
    mniTilstandeOversigt = Handling(this, "mniTilstandeOversigt")
                               .Dialog()
                               .Caption(QStringLiteral("Tilstande o&versigt"))
                               .Menu(funktioner)
                               .ShortcutContext(Qt::WindowShortcut)
                               .IFormen()
                               .Kald([this] { VisTilstandeOversigt(); });
    mniAfslutOpgoerelse
        = Handling(this, "mniAfslutOpgoerelse")
              .Caption(QString::fromUtf8("&Afslut opgørelse"))
              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_A))
              .Menu(funktioner)
              .ShortcutContext(Qt::WindowShortcut)
              .IFormen()
              .Kald([this] {
                  // Sent without the snapshot comparison, like the two commands that follow; the
                  // reload afterwards also brings in what others have changed.
                  KoerKommando([this](TOpgoerelseFacadeCO &F,
                                   TOpgoerelsesopgaveStateCO *O) { F.afslutOpgoerelse(O, SystemNummer()); },
                      false, true);
              });
    mniAfslutFaerdiggoerelse
        = Handling(this, "mniAfslutFaerdiggoerelse")
              .Caption(QString::fromUtf8("Afslut &færdiggørelse"))
              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F))
              .Menu(funktioner)
              .ShortcutContext(Qt::WindowShortcut)
              .IFormen()
              .Kald([this] {
                  KoerKommando([this](TOpgoerelseFacadeCO &F,
                                   TOpgoerelsesopgaveStateCO *O) { F.afslutFaerdiggoerelse(O, SystemNummer()); },
                      false, true);
              });
    mniOphaevAfslut = Handling(this, "mniOphaevAfslut")
                          .Caption(QString::fromUtf8("&Ophæv afslut"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                          .Menu(funktioner)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([this] {
                              KoerKommando([this](TOpgoerelseFacadeCO &F,
                                               TOpgoerelsesopgaveStateCO *O) { F.ophaevAfsluttet(O, SystemNummer()); },
                                  false, true);
                          });
    mniNotater = Handling(this, "mniNotater")
                     .Caption(QStringLiteral("&Notater"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                     .Menu(funktioner)
                     .ShortcutContext(Qt::WindowShortcut)
                     .IFormen()
                     .Kald([this] { VisNotater(); });
    QAction *opsaetningPunkt = nullptr;
    QMenu *opsaetning = menu(opsaetningPunkt, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QAction *hjaelpPunkt = nullptr;
    QMenu *hjaelp = menu(hjaelpPunkt, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til Opgaveoversigt")},
            .HelpContext = HelpContext,
            .IFormen = true});

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmiVisAjourfoering = pmGrid->addAction(QString::fromUtf8("Vis ajourføring"));
    pmiVisAjourfoering->setObjectName(QStringLiteral("pmiVisAjourfoering"));

    // The popup entry does the same as "Vis i&nit/dato" in the menu.
    connect(pmiVisAjourfoering, &QAction::triggered, this, [this] { VisAjourfoering(); });
}

void TfrmOpgaveOversigt::OpretGrid()
{
    Q27_CONTROLLER(pocMain).Class<TOpgoerelsesopgaveStateCO>().Session(Q27_SESSION(esMain)).Owner(this);
    // The hint's text belongs to the task and cell it was asked for, so a change reported by the
    // controller removes it.
    pocMain->SetOnKOVChange([this](QObject *) { LukAjourfoering(); });

    TilfoejKolonner(grid, kOversigtKolonner);
    TSortCollection sortering;
    // The latest period comes first: one from 2023 stands above one from 2022. Tasks with equal
    // dates are ordered by the area as it is stored, not by the name OmraadeTekst shows.
    sortering.AddSort(QStringLiteral("datoFra"), soDescending);
    sortering.AddSort(QStringLiteral("datoTil"), soDescending);
    sortering.AddSort(QStringLiteral("opgoerelsesomraade"), soAscending);
    grid->SetKOVSortCollection(&sortering);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(false);
    // The grid is a list to choose from: it can't be edited, and no empty line is kept for new
    // tasks.
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetDefaultRowHeight(21);
    grid->SetFixedCols(kFasteKolonner);
    grid->SetPopupMenu(pmGrid);
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (const auto *opgave = dynamic_cast<const TOpgoerelsesopgaveStateCO *>(Obj)) {
            // An invalid value means that the column isn't a computed one, and the grid's own
            // value is then left alone.
            const QVariant vaerdi = BeregnetVaerdi(*opgave, Col);
            if (vaerdi.isValid())
                Value = vaerdi;
        }
    });
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
        // A task that carries an error gets the error colour for its text. KoerKommando clears the
        // error before a new attempt, and VisKommandoFejl redraws the row so the colour appears.
        if (Obj && Obj->Error())
            Tekst = kFejlFarve;
    });
}

// Loading

void TfrmOpgaveOversigt::FrigivLister()
{
    // Both pointers are null afterwards, so the method can be called again, and a read that fails
    // later leaves no pointer to freed tasks.
    FreeAndNilObjectList(FListe);
    FreeAndNilObjectList(FSnapshot);
}

int TfrmOpgaveOversigt::SystemNummer() const
{
    const TSystemKlasse *system = SystemKlasse();
    // Answers 0 when there is no system object or no current member, instead of following a null
    // pointer.
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

void TfrmOpgaveOversigt::Indlaes()
{
    LukAjourfoering();
    // The grid must be emptied before the lists are freed, since its rows are the objects of
    // FListe.
    grid->ClearList();
    FrigivLister();
    const int systemNummer = SystemNummer();
    const TTimeglas timeglas;
    try {
        FListe
            = MedGenforsoeg([&] { return SystemKlasse()->opgoerelseFacade()->listOpgoerelsesopgaver(systemNummer); });
        grid->ShowList(FListe);
        // A task with the id "17" becomes "17x" here, so the next fetch finds no object named "17"
        // and builds a new one. Without this, the grid and the snapshot would share their objects.
        GivSuffiks(FListe, QStringLiteral("x"));
        FSnapshot
            = MedGenforsoeg([&] { return SystemKlasse()->opgoerelseFacade()->listOpgoerelsesopgaver(systemNummer); });
        // With the suffix "y" the snapshot keeps its values when TjekAendretAfAndre fetches the
        // tasks again. Otherwise that fetch would refresh the snapshot's own objects, and the
        // comparison would find no difference.
        GivSuffiks(FSnapshot, QStringLiteral("y"));
    } catch (const std::exception &E) {
        // This error made from the message is the fallback; when the exception carries an error
        // from the call, that one is shown instead.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, FejlBesked(E)));
        if (const auto *gem = dynamic_cast<const EKOVSaveException *>(&E); gem && KaldetsFejl(*gem))
            fmErrorPanel->VisFejlOgPanel(KaldetsFejl(*gem), TfmErrorPanel::tyFejl, false);
        else
            fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
    }
}

bool TfrmOpgaveOversigt::TjekAendretAfAndre()
{
    TKOVObjectList *nu
        = MedGenforsoeg([this] { return SystemKlasse()->opgoerelseFacade()->listOpgoerelsesopgaver(SystemNummer()); });
    // Frees the fresh list on both ways out, and also when the comparison throws.
    const auto frigiv = qScopeGuard([&nu] { FreeAndNilObjectList(nu); });
    if (SammeOpgaver(nu, FSnapshot))
        return false;
    // The flag must be set as well as the dialog closed: VisOpgaveOversigt reads it after exec to
    // tell this way of closing from the others.
    FAendretAfAndre = true;
    done(Q27ModalResult::mrOk);
    return true;
}

bool TfrmOpgaveOversigt::SnapshotUaendret(TOpgoerelsesopgaveStateCO *Opgave)
{
    const TTimeglas timeglas;
    try {
        // True means that the command may go on. False covers two cases: the list has changed and
        // the dialog is already closing, or the comparison failed and the error is shown.
        return !TjekAendretAfAndre();
    } catch (const std::exception &E) {
        // The command was not sent: nothing to reload.
        VisKommandoFejl(Opgave, E);
        return false;
    }
}

TOpgoerelsesopgaveStateCO *TfrmOpgaveOversigt::AktuelOpgave() const
{
    // Null when the grid has no current object or one of another class; the commands test for this
    // before they do anything.
    return dynamic_cast<TOpgoerelsesopgaveStateCO *>(grid->GetCurrentObject());
}

void TfrmOpgaveOversigt::GenindlaesPaaSammeCelle()
{
    // The position is saved before Indlaes empties the grid. It is a position and not a task, so
    // after a deletion or a new order the cell may hold another task.
    const int raekke = grid->Row();
    const int kolonne = grid->Col();
    Indlaes();
    grid->setFocus(Qt::OtherFocusReason);
    // Guards against a shorter list: with the saved row 5 and only 5 rows left, numbered 0 to 4,
    // no cell is focused here.
    if (raekke < grid->RowCount() && kolonne < grid->ColCount())
        grid->FocusCell(kolonne, raekke, true);
}

// Commands

void TfrmOpgaveOversigt::VisKommandoFejl(TOpgoerelsesopgaveStateCO *Opgave, const std::exception &E)
{
    // Looks for the most precise error first: the one set on the task, then the one the exception
    // carries, and last one made from the exception's text.
    const TKOVError *fejl = Opgave->Error();
    if (!fejl) {
        if (const auto *gem = dynamic_cast<const EKOVSaveException *>(&E))
            fejl = KaldetsFejl(*gem);
    }
    // A failure that names no error of its own (a lost connection on the way) still says what went wrong.
    std::unique_ptr<TKOVError> besked;
    // The made error is owned by besked, which lives to the end of the method and so covers the
    // call to the panel.
    if (!fejl) {
        besked.reset(TKOVError::CreateCode(QString(), 0, FejlBesked(E)));
        fejl = besked.get();
    }
    fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, false);
    QApplication::beep();
    // Redrawn so that an error now set on the task shows in the row's colour.
    grid->RedrawCurrentRow();
}

void TfrmOpgaveOversigt::KoerKommando(const TKommando &Kommando, bool TjekFoerst, bool Genindlaes)
{
    fmErrorPanel->RydFejl();
    TOpgoerelsesopgaveStateCO *opgave = AktuelOpgave();
    if (!opgave)
        return;
    // On false the dialog is closing or the error is already in the panel, so there is nothing
    // more to do.
    if (TjekFoerst && !SnapshotUaendret(opgave))
        return;
    {
        const TTimeglas timeglas;
        try {
            // Removes the error of an earlier command; VisKommandoFejl prefers the task's own
            // error and would otherwise show the old one for a new failure.
            opgave->SetError(nullptr);
            Kommando(*SystemKlasse()->opgoerelseFacade(), opgave);
            // Reached when the command returned without an exception, so a failed one doesn't
            // count as carried out.
            FUdfoert = true;
        } catch (const std::exception &E) {
            VisKommandoFejl(opgave, E);
        }
    }
    // Runs after a failure too, and the error stays in the panel, as Indlaes doesn't clear it. The
    // reload frees the list that opgave belongs to, so the pointer must not be used after this.
    if (Genindlaes)
        GenindlaesPaaSammeCelle();
}

void TfrmOpgaveOversigt::OverfoerOpgave()
{
    fmErrorPanel->RydFejl();
    TOpgoerelsesopgaveStateCO *opgave = AktuelOpgave();
    if (!opgave)
        return;
    opgave->SetError(nullptr);
    TSystemKlasse *system = SystemKlasse();
    {
        const TTimeglas timeglas;
        try {
            system->opgoerelseFacade()->skiftOpgoerelsesopgave(opgave, SystemNummer());
            // The chosen period follows the task only after the server has accepted the change; an
            // exception above leaves the old dates and the picture history as they were.
            system->SetopgaveValgFradato(opgave->datoFra()->AsInteger());
            system->SetopgaveValgTildato(opgave->datoTil()->AsInteger());
            TBilledController::NulstilHistorik();
            FUdfoert = true;
        } catch (const std::exception &E) {
            VisKommandoFejl(opgave, E);
            return;
        }
    }
    // An error set on the task without an exception keeps the dialog open, so the user can choose
    // another task.
    if (!opgave->Error())
        done(Q27ModalResult::mrOk);
}

void TfrmOpgaveOversigt::LaasFaerdiggoerelse()
{
    fmErrorPanel->RydFejl();
    TOpgoerelsesopgaveStateCO *opgave = AktuelOpgave();
    if (!opgave)
        return;
    // Declared outside the block because the errors are shown after the wait cursor has gone.
    std::unique_ptr<TMultiError> fejl;
    if (!SnapshotUaendret(opgave))
        return;
    {
        const TTimeglas timeglas;
        try {
            opgave->SetError(nullptr);
            TOpgoerelseFacadeCO *facade = SystemKlasse()->opgoerelseFacade();
            TMultiError *f = nullptr;
            TMultiError *a = nullptr;
            // A lock whose answer was lost is read back: a locked completion refuses it.
            const auto laas = [&](bool MedAdvarsler) {
                // The lambda writes to f and a by reference, so each call of laas leaves its
                // errors and warnings there for the code below to take over.
                GemEnGang([&] { facade->laasFaerdiggoerelse(f, opgave, a, MedAdvarsler, SystemNummer()); },
                    [&] { return facade->opgaveLaast(opgave, SystemNummer(), true); });
            };
            // The first attempt asks for warnings. With two warnings, say, the user sees both and
            // confirms, and laas(false) then locks without asking for them again. Without
            // warnings, this one call is enough.
            laas(true);
            fejl.reset(f);
            const std::unique_ptr<TMultiError> advarsler(a);
            if (advarsler && advarsler->Count() > 0) {
                // The wait cursor is lifted while the user reads the warnings and set again for
                // the work that follows.
                RestoreCursor();
                const bool bekraeftet
                    = TAdvarselFremviser::VisAdvarsler(advarsler.get(), 0, QString::fromUtf8("Bekræft"));
                SetCursor(Qt::WaitCursor);
                if (bekraeftet) {
                    // The objects of the first call already belong to fejl and advarsler. Nulling
                    // the pointers keeps them from being taken over or deleted a second time if
                    // the next call sets nothing.
                    f = nullptr;
                    a = nullptr;
                    laas(false);
                    // The errors of the second attempt replace those of the first.
                    fejl.reset(f);
                    delete a;
                }
            }
            // Also a declined warning counts: the server was asked.
            FUdfoert = true;
        } catch (const std::exception &E) {
            VisKommandoFejl(opgave, E);
        }
    }
    // Each error of the lock is handed to the panel. After an exception in the first call, fejl is
    // still null and the loop is skipped.
    for (int i = 0; fejl && i < fejl->Count(); ++i)
        fmErrorPanel->VisFejlOgPanel(fejl->GetError(i), TfmErrorPanel::tyFejl, false);
    // The reload is done in each case that got this far: after a lock, after errors and after
    // declined warnings.
    GenindlaesPaaSammeCelle();
}

void TfrmOpgaveOversigt::SletOpgave()
{
    fmErrorPanel->RydFejl();
    TOpgoerelsesopgaveStateCO *opgave = AktuelOpgave();
    if (!opgave)
        return;
    // A task in state "L" is refused at once, without a question and without a call to the server.
    if (opgave->tilstandOpgoerelse() == QLatin1String("L")) {
        QApplication::beep();
        VisFejl(fmErrorPanel, SletLaast);
        return;
    }
    // A task in state "T" gets a question of its own; the other states share the common one.
    const int kode = opgave->tilstandOpgoerelse() == QLatin1String("T") ? SletTjekketSpoergsmaal : SletSpoergsmaal;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), kode, QString()));
    // The three texts fill the question in this order: the name of the area, the first date and
    // the last date.
    spoergsmaal->EnsureAdditionalText() = QStringList{OmraadeTekst(opgave->opgoerelsesomraade()),
        opgave->datoFra()->FormatDate(false), opgave->datoTil()->FormatDate(false)};
    // The second button is the default, so pressing Enter without reading cancels the deletion.
    spoergsmaal->SetStyle(KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_DEFBUTTON2);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    // Anything but OK ends the method, before the server has been asked.
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDOK)
        return;
    // The reload depends on success here, unlike in KoerKommando: after a refused deletion the row
    // stays in the grid with its error.
    bool slettet = false;
    {
        const TTimeglas timeglas;
        try {
            opgave->SetError(nullptr);
            SystemKlasse()->opgoerelseFacade()->sletOpgoerelsesopgave(opgave, SystemNummer());
            FUdfoert = true;
            slettet = true;
        } catch (const std::exception &E) {
            VisKommandoFejl(opgave, E);
        }
    }
    // Our own deletion is no change by others: the list and its snapshot are fetched again.
    if (slettet)
        GenindlaesPaaSammeCelle();
}

// The update hint

void TfrmOpgaveOversigt::LukAjourfoering()
{
    // Deleting null does nothing, so this may be called when no hint is open. The pointer must be
    // nulled, as AjourTekst and the next call test or delete it.
    delete FAjourHint;
    FAjourHint = nullptr;
}

QString TfrmOpgaveOversigt::AjourTekst() const
{
    return FAjourHint ? FAjourHint->text() : QString();
}

void TfrmOpgaveOversigt::VisAjourfoering()
{
    // At most one hint is open: the old one goes before the new one is asked for, also when no new
    // one follows.
    LukAjourfoering();
    TOpgoerelsesopgaveStateCO *opgave = AktuelOpgave();
    if (!opgave)
        return;
    int kolonne = grid->Col();
    const TObjectColumn *felt = grid->GetColumnByGridCol(kolonne);
    // A grid column without a column object counts as one with an empty property name and gives
    // kind 1.
    const int art = FeltArt(felt ? grid->ColPropName(felt) : QString());
    TPeriodeStateCO *periode = CreateNew<TPeriodeStateCO>();
    // The guard frees the period on every way out, including the early return after a failed read.
    const auto frigivPeriode = qScopeGuard([periode] { periode->Free(); });
    periode->SetfraDato(opgave->datoFra());
    periode->SettilDato(opgave->datoTil());
    TDatoOgInitialStateCO *svar = nullptr;
    if (!LaesOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                svar = SystemKlasse()->opgoerelseFacade()->visInitialer(
                    opgave->opgoerelsesomraade(), periode, SystemNummer(), art);
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    const auto frigivSvar = qScopeGuard([svar] {
        if (svar)
            svar->Free();
    });
    QString tekst = QString::fromUtf8("Ajourført af:\r\n");
    // Initials and date are added independently: without an answer only the heading is shown, and
    // a date of 0 or less is left out.
    if (svar && !svar->initial().isEmpty())
        tekst += svar->initial() + QLatin1Char(' ');
    if (svar && svar->dato() > 0) {
        TKOVDate dato;
        dato.SetAsInteger(svar->dato());
        QString datoTekst;
        TUtil::DatoTilTekst(&dato, datoTekst);
        tekst += datoTekst;
    }
    // The Qt::ToolTip flag makes the label a window of its own even though the dialog is its
    // parent, so it isn't clipped by the dialog and must be placed in screen coordinates.
    FAjourHint = new QLabel(tekst, this, Qt::ToolTip);
    FAjourHint->setObjectName(QStringLiteral("hintAjourfoering"));
    FAjourHint->setFrameShape(QFrame::Box);
    FAjourHint->setMargin(3);
    const QRect celle = grid->CellRect(kolonne, grid->Row());
    // The hint stands 10 pixels to the right of the cell's left edge and 36 above its top: a cell
    // at 200, 90 puts it at 210, 54 in the grid, which is then mapped to the screen.
    FAjourHint->move(grid->mapToGlobal(QPoint(celle.left() + 10, celle.top() - 36)));
    FAjourHint->show();
}

// Closing and the other dialogs

void TfrmOpgaveOversigt::Luk()
{
    const TKOVObjectList *liste = grid->GetObjectList();
    bool iBrug = false;
    // One task in use is enough; the loop gathers this over the whole list, and an empty or
    // missing list leaves iBrug false.
    for (int i = 0; liste && i < liste->Count(); ++i)
        iBrug = iBrug || static_cast<const TOpgoerelsesopgaveStateCO *>(liste->Items(i))->iBrug();
    // Closing is refused when there are tasks, none is in use and the user has the update right.
    // Without that right the user can leave, and an empty list doesn't hold the dialog open
    // either.
    if (liste && liste->Count() > 0 && !iBrug && HarOpdateringsAdgang(QLatin1Char('E'), false)) {
        fmErrorPanel->RydFejl();
        VisFejl(fmErrorPanel, IngenOpgaveIBrug);
        return;
    }
    done(Q27ModalResult::mrCancel);
}

void TfrmOpgaveOversigt::reject()
{
    // Qt leads Esc and the window's close button here, so both meet the same test as "L&uk". Luk
    // ends with done and not with reject, which keeps the two from calling each other.
    Luk();
}

void TfrmOpgaveOversigt::VisTilstandeOversigt()
{
    const auto &vis = Tjeneste<TBilledTilstandeOversigt>();
    TOpgoerelsesopgaveStateCO *opgave = AktuelOpgave();
    // Nothing happens when the service isn't registered or no task is current; both are tested
    // before the dates are read.
    if (!vis || !opgave)
        return;
    QString undertype;
    vis(this, *opgave->datoFra(), *opgave->datoTil(), false, undertype);
}

void TfrmOpgaveOversigt::VisMomsopgoerelse()
{
    // An unregistered service is empty and skipped, matching the menu item, which
    // UpdateControlStates disables in that case.
    if (const auto &vis = Tjeneste<TBilledMomsOpgoerelse>())
        vis(this);
}

void TfrmOpgaveOversigt::VisNotater()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    auto *parametre = CreateNew<TNotatKaldParametreCO>();
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    parametre->Setopgavetype(generel::Opgavetyper::FAERDIGGOERELSE);
    TKOVDate dato;
    // The notes are shown at the end date of the current task; without a current task, the end of
    // the chosen task period is used.
    if (const TOpgoerelsesopgaveStateCO *opgave = AktuelOpgave())
        dato.SetAsInteger(opgave->datoTil()->AsInteger());
    else
        dato.SetAsInteger(SystemKlasse()->opgaveValgTildato());
    parametre->SetvisDato(&dato);
    TModulDialoger::VisNotater(this, parametre, fmErrorPanel, 5, 20);
}

bool TfrmOpgaveOversigt::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Control states

bool TfrmOpgaveOversigt::MaaHandle() const
{
    // Type 1 may not act at all, and types 10 and 12 may not when ErFremmedKreds answers true. The
    // other types may: in such a district type 12 gets false and type 11 true.
    const int type = SystemKlasse()->aktuelBrugertype();
    if (type == 1)
        return false;
    return !((type == 10 || type == 12) && TfrmKontrolUdfald::ErFremmedKreds());
}

void TfrmOpgaveOversigt::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const TSystemKlasse *system = SystemKlasse();
    const TKOVObjectList *liste = grid->GetObjectList();
    const bool harListe = liste && liste->Count() > 0;
    // Each right narrows the one before: skriv needs a list and write access, handle also
    // MaaHandle, and overfoer also a current task. A control that is to follow a stricter rule
    // takes the later flag.
    const bool skriv = harListe && !system->readAdgang();
    const bool handle = skriv && MaaHandle();
    const bool overfoer = handle && AktuelOpgave();
    mniOverfoerOpgave->setEnabled(overfoer);
    pbOverfoerOpgave->setEnabled(overfoer);
    // These are two whole menus and one item. With a menu's own action disabled, its items can't
    // be reached through the menu bar, even those enabled below.
    for (QAction *punkt : {mniRediger, mniFunktioner, mniVisInitDato})
        punkt->setEnabled(skriv);
    // "&Slet opgave" is in this list, so from the first update on it follows handle instead of the
    // right it got in the constructor.
    for (QAction *punkt : {mniTjekOpgoerelse, mniLaasOpgoerelse, mniTjekFaerdiggoerelse, mniLaasFaerdiggoerelse,
             mniAfslutOpgoerelse, mniAfslutFaerdiggoerelse, mniOphaevAfslut, mniSletOpgave})
        punkt->setEnabled(handle);
    // The tool bar buttons repeat the state of their menu items and need the same condition.
    for (TQ27SpeedButton *knap : {sbTjekOpgoerelse, sbLaasOpgoerelse, sbTjekFaerdiggoerelse, sbLaasFaerdiggoerelse,
             sbAfslutOpgoerelse, sbAfslutFaerdiggoerelse, sbOphaevAfslut})
        knap->setEnabled(handle);
    // This one has its own rule and doesn't ask MaaHandle: user types up to 30 may change the
    // code, including type 1, provided there are tasks and write access.
    mniRetOnlinekode->setEnabled(harListe && system->aktuelBrugertype() <= 30 && !system->readAdgang());
    // Depends on whether the other dialog is registered, not on the list or the user's rights; the
    // same holds for the next items.
    mniMomsopgrelse->setEnabled(bool(Tjeneste<TBilledMomsOpgoerelse>()));
    mniTilstandeOversigt->setEnabled(bool(Tjeneste<TBilledTilstandeOversigt>()));
    const bool notater = TModulDialoger::ErRegistreret(TModulDialog::Notater);
    mniNotater->setEnabled(notater);
    sbNotater->setEnabled(notater);
}

// The show procedure

bool TfrmOpgaveOversigt::VisOpgaveOversigt(QWidget *Owner, int Top, TfmErrorPanel *Fejlpanel)
{
    std::unique_ptr<TfrmOpgaveOversigt> form(Create<TfrmOpgaveOversigt>(Owner));
    QRect omraade = form->geometry();
    // setLeft moves the left edge and keeps the right one, so the width changes with it; setWidth
    // then fixes it at 1024, counted from 0.
    omraade.setLeft(0);
    omraade.setWidth(1024);
    // A Top of -1 keeps the height on the screen that the form already had.
    if (Top != -1)
        omraade.moveTop(Top);
    form->setGeometry(omraade);
    form->exec();
    // The change by others is reported here because the dialog that found it has closed. Without a
    // panel from the opener, nothing is shown.
    if (form->AendretAfAndreBrugere() && Fejlpanel) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), AendretAfAndre, QString()));
        // The error was made from its number with an empty text, so its text is fetched before the
        // panel gets it.
        SystemKlasse()->GetErrorText(fejl.get());
        Fejlpanel->SaetFasteFejl(fejl.get(), TfmErrorPanel::tyFejl, false);
    }
    // Tells whether a command was carried out and not how the dialog was closed: a check followed
    // by "L&uk" still answers true.
    return form->Udfoert();
}
