/*
 * Shows the detail lines of one depreciation object at a time and turns an edited movement,
 * closing balance or quantity into a posting. Start sets the picture, object list and subtype, and
 * VisKonto then loads the lines of the object at FIndeks. A typed value goes through SaetCelle to
 * the line; once the row is committed, PosterAendring posts its difference from the calculated
 * value, and Beregn fetches recalculated lines. Since lines are replaced along the way, FNoegle
 * remembers the selected one by key. FPosterer keeps a posting from starting another, and
 * FBeregnTilstand goes along with each load and calculation.
 */
#include "modules/opgoerelse/forms/afskrivning/FOpgorelseAfskrivningSpecifikationsDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>

#include "controls/FormUtil.h"
#include "controls/PosteringDialogUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/forms/LinieNoegle.h"
#include "modules/opgoerelse/forms/afskrivning/AfskrivningsRegler.h"
#include "modules/opgoerelse/forms/afskrivning/FBevUltimoAfskrivningerDialog.h"
#include "modules/opgoerelse/forms/afskrivning/FOpgorelseAfskrivningOpretRetPrimoDialog.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "platform/Variants.h"

using namespace Q27Layout;

namespace {

// The values are positions in kSpecKolonner, so both must keep the same order. Columns with an
// empty property name there get their value from CelleVaerdi, and the grid callbacks know them by
// the number as text, for example "2" for ksKvantum1.
enum TSpecKolonne { ksKonto, ksTekst, ksKvantum1, ksBenaevnelse, ksBevaegelser, ksSaldo, ksV, ksP, ksSted, ksProd };

// Widths in characters (set in pixels below); a place or branch of -1 (none) shows empty. The value cells do not skip
// on when full: a digit typed past the last decimal would land in the next line and be posted there.
constexpr TQ27Kolonne kSpecKolonner[] = {
    {"Konto", "", "kontonummer", tyEmbedded, 8, 7},
    {"Tekst", "", "kontotekst", tyString, 24, 35},
    {"Kvantum1", "", "", tyDouble, 11, 14, 11, 2, taRightJustify, true, false, true},
    {"Benævnelse", "", "saldoBet", tyString, 10, 10},
    {"Bevægelser", "", "", tyDouble, 13, 14, 11, 2, taRightJustify, true, false, true},
    {"Saldo", "", "", tyDouble, 13, 14, 11, 2, taRightJustify, true, false, true},
    {"V", "", "kodeVirksomhed", tyString, 3, 1},
    {"P", "", "kodePerson", tyString, 3, 1},
    {"Sted", "", "", tyInteger, 5, 1, 1},
    {"Prod", "", "", tyInteger, 5, 4, 4},
};

// Reads a cell value as a number, with an empty cell counted as 0. Both empty markers must be
// caught, because the result is later subtracted from a calculated value and the difference is
// what gets posted.
double SpecTal(const QVariant &Vaerdi)
{
    if (!Vaerdi.isValid() || Vaerdi.isNull())
        return 0;
    const double v = Vaerdi.toDouble();
    return v == KOVEmptyValue::Double || v == KOVEmptyValue::Integer ? 0 : v;
}

// Gives 0 when no member is chosen, so the checks Beregn runs afterwards still get a number.
// SpecKredsNummer falls back in the same way.
int SpecSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

int SpecKredsNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->kredsNummer() : 0;
}

} // namespace

// The order of the steps matters: Build creates the layout and controls that OpretMenu and
// OpsaetGrid work on, and UpdateControlStates comes last because it enables and disables the menu
// actions.
TfrmOpgoerelseAfskrivningSpecifikation::TfrmOpgoerelseAfskrivningSpecifikation(QWidget *Owner)
    : TfrmAfskrivningDialog(Owner)
{
    setObjectName(QStringLiteral("frmOpgoerelseAfskrivningSpecifikation"));
    setWindowTitle(QStringLiteral("Afskrivninger specifikation"));
    setProperty("HelpContext", HelpContext);
    FNoegle = CreateNew<TKontoNummer14CifretStateCO>();

    cbControlBar = new QToolBar(this);
    cbControlBar->setObjectName(QStringLiteral("cbControlBar"));

    Build(this,
        Column({
            Widget(cbControlBar),
            Row({Q27_CONTROL(lblGaaTilKonto).Caption(QString::fromUtf8("G&å til konto")),
                Q27_CONTROL(edGaaTilKonto).MinimumWidth(80), Spacing(16), Q27_CONTROL(lblOverskrift), Stretch(),
                Q27_CONTROL(lblAfskrivningsPct), Spacing(16), Q27_CONTROL(lblPristalsPct)}),
            Row({Q27_CONTROL(rbVisIBrug).Caption(QStringLiteral("Vis &i brug")),
                Q27_CONTROL(rbVisAlle).Caption(QStringLiteral("Vis &alle")), Stretch()}),
            Q27_CONTROL(grAfskrivningsSpecifikation).Stretch(1),
            Row({Q27_CONTROL(btnForegaaende).Caption(QString::fromUtf8("Vis foregående")).NoAutoDefault(),
                Q27_CONTROL(btnNaeste).Caption(QString::fromUtf8("Vis n&æste")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnLuk).Caption(QStringLiteral("OK")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }));
    lblGaaTilKonto->setBuddy(edGaaTilKonto);
    edGaaTilKonto->setMaxLength(7);
    // Lets eventFilter see Enter in the field before the field and the dialog handle it.
    edGaaTilKonto->installEventFilter(this);
    rbVisIBrug->setChecked(true);
    lblPristalsPct->setVisible(false);
    fmErrorPanel->SkjulPanel();

    OpretMenu();
    OpsaetGrid();

    // The signal clicked comes from the user's choice and not from setChecked, so the preset above
    // loads nothing. It is sent by the clicked button alone, which gives one load per choice,
    // where toggled would also fire for the button being switched off.
    for (QRadioButton *knap : {rbVisIBrug, rbVisAlle})
        connect(knap, &QRadioButton::clicked, this, [this] { IndlaesLinier(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { Luk(); });
    connect(btnNaeste, &QPushButton::clicked, this, [this] { Skridt(1); });
    connect(btnForegaaende, &QPushButton::clicked, this, [this] { Skridt(-1); });
    UpdateControlStates();
}

TfrmOpgoerelseAfskrivningSpecifikation::~TfrmOpgoerelseAfskrivningSpecifikation()
{
    // Cleared here, while virtual calls still reach the overrides of this class. During the base
    // destructor, calls to CelleVaerdi or GlemSession would no longer end up here.
    RydGrid();
    FNoegle->Free();
}

// Creates the menu actions first and then a toolbar whose buttons only trigger them, so a command
// has one handler and one enabled state no matter where it is started. It needs the layout and
// cbControlBar from the constructor.
void TfrmOpgoerelseAfskrivningSpecifikation::OpretMenu()
{
    auto *menuLinie = new QMenuBar(this);
    menuLinie->setObjectName(QStringLiteral("mmMain"));
    layout()->setMenuBar(menuLinie);
    const auto menu = [menuLinie](const char *Navn, const QString &Caption) {
        QAction *punkt = nullptr;
        QMenu *m = TilfoejMenu(menuLinie, punkt, Navn, Caption);
        punkt->setProperty("HelpContext", 40010000);
        return std::make_pair(m, punkt);
    };
    menu("mniMenu", QStringLiteral("&Menu")).second->setEnabled(false);
    QMenu *rediger = menu("mniRediger", QStringLiteral("&Rediger")).first;
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .ShortcutContext(Qt::WindowShortcut)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis")).first;
    mniViskontokort = Handling(this, "mniViskontokort")
                          .Dialog()
                          .Caption(QStringLiteral("Vis &kontokort"))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(vis)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([this] { VisKontokort(); });
    mniToolbar = Handling(this, "mniToolbar")
                     .Caption(QString::fromUtf8("&Værktøjslinie"))
                     .Menu(vis)
                     .ShortcutContext(Qt::WindowShortcut)
                     .IFormen()
                     .Kald([this] { cbControlBar->setVisible(mniToolbar->isChecked()); });
    // Qt flips a checkable action before it sends triggered, so the handler above can copy
    // isChecked straight to the toolbar's visibility.
    mniToolbar->setCheckable(true);
    mniToolbar->setChecked(true);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner")).first;
    mniIndtastposteringer = Handling(this, "mniIndtastposteringer")
                                .Dialog()
                                .Caption(QStringLiteral("&Indtast posteringer..."))
                                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                                .Menu(funktioner)
                                .ShortcutContext(Qt::WindowShortcut)
                                .IFormen()
                                .Kald([this] { IndtastPosteringer(); });
    mniPosteringsforslag = Handling(this, "mniPosteringsforslag")
                               .Dialog()
                               .Caption(QStringLiteral("Posterings&forslag..."))
                               .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F))
                               .Menu(funktioner)
                               .ShortcutContext(Qt::WindowShortcut)
                               .IFormen()
                               .Kald([this] {
                                   // With false, the difference on the line is not posted here but
                                   // handed to the suggestions dialog as a starting value. That
                                   // dialog opens for an unchanged line too.
                                   if (FBeregn.BekraeftBeregning(FUndertype))
                                       PosterAendring(false);
                               });
    mniBeregn = Handling(this, "mniBeregn")
                    .Caption(QStringLiteral("Beregn"))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_B))
                    .Menu(funktioner)
                    .ShortcutContext(Qt::WindowShortcut)
                    .IFormen()
                    .Kald([this] {
                        // Beregn may replace the line objects, so the selected line is remembered
                        // before and found again by key afterwards. This also covers the case
                        // where the user refuses the calculation.
                        HuskPosition();
                        if (FBeregn.BekraeftBeregning(FUndertype))
                            Beregn(true);
                        GenskabPosition();
                    });
    mniVisOpretRetPrimo = Handling(this, "mniVisOpretRetPrimo")
                              .Dialog()
                              .Caption(QStringLiteral("Opret/ret primo afskrivning..."))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                              .Menu(funktioner)
                              .ShortcutContext(Qt::WindowShortcut)
                              .IFormen()
                              .Kald([this] { OpretRetPrimo(); });
    mniVisBevUlt = Handling(this, "mniVisBevUlt")
                       .Dialog()
                       .Caption(QString::fromUtf8("Vis bevægelser/ultimo..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_V))
                       .Menu(funktioner)
                       .ShortcutContext(Qt::WindowShortcut)
                       .IFormen()
                       .Kald([this] { VisBevaegelser(); });
    Regnemaskine1 = Handling(this, "Regnemaskine1")
                        .Caption(QStringLiteral("Re&gnemaskine..."))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                        .Menu(funktioner)
                        .ShortcutContext(Qt::WindowShortcut)
                        .IFormen()
                        .Kald([this] {
                            // The grid's own calculator is tried first, if the current column
                            // allows it. The free-standing one opens when the column does not
                            // allow it or the grid could not show its own.
                            if (!grAfskrivningsSpecifikation->LommeregnerTilladt()
                                || !grAfskrivningsSpecifikation->VisLommeregner())
                                TQ27Lommeregner::VisLommeregner();
                        });
    Notateroversigt1 = Handling(this, "Notateroversigt1")
                           .Caption(QStringLiteral("&Notater oversigt..."))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                           .Menu(funktioner)
                           .ShortcutContext(Qt::WindowShortcut)
                           .IFormen()
                           .Kald([this] { VisNotater(); });
    Kontrolleroversigt1
        = Handling(this, "Kontrolleroversigt1")
              .Dialog()
              .Caption(QStringLiteral("Kontroller oversigt (&Q)..."))
              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q))
              .Menu(funktioner)
              .ShortcutContext(Qt::WindowShortcut)
              .IFormen()
              .Kald([this] {
                  QString valgt;
                  TfrmKontrolUdfald::VisKontrolleroversigt(this, false, FUndertype, 0, 0, 0, false, valgt, nullptr);
              });
    Kontoplan1 = Handling(this, "Kontoplan1")
                     .Caption(QStringLiteral("&Kontoplan..."))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                     .Menu(funktioner)
                     .ShortcutContext(Qt::WindowShortcut)
                     .IFormen()
                     .Kald([this] {
                         const TOpgoerelseStateCO *linie = AktuelLinie();
                         // The chosen account comes back as an object the caller owns, so the
                         // unique_ptr frees it. The line is not changed by the choice.
                         const std::unique_ptr<TQ27KontoNr> valgt(TModulDialoger::Kontoplan().VaelgKontonummer(
                             linie ? linie->kontonummer()->AsPresentation() : QString(), false));
                     });
    Produktionsgrene1
        = Handling(this, "Produktionsgrene1")
              .Caption(QStringLiteral("&Produktionsgrene..."))
              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_G))
              .Menu(funktioner)
              .ShortcutContext(Qt::WindowShortcut)
              .IFormen()
              .Kald([this] {
                  const TOpgoerelseStateCO *linie = AktuelLinie();
                  bool aendret = false;
                  // A line without a branch, or no line at all, opens the list at 0. The number is
                  // then padded to four digits, so 12 becomes "0012" and 0 becomes "0000".
                  const int gren = linie && linie->produktionsgren() > 0 ? linie->produktionsgren() : 0;
                  TModulDialoger::VaelgProduktionsgren(
                      QStringLiteral("%1").arg(gren, 4, 10, QLatin1Char('0')), QLatin1Char('E'), false, aendret);
              });
    Steder1 = Handling(this, "Steder1")
                  .Caption(QStringLiteral("&Steder..."))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                  .Menu(funktioner)
                  .ShortcutContext(Qt::WindowShortcut)
                  .IFormen()
                  .Kald([this] {
                      int sted = 0;
                      bool aendret = false;
                      TModulDialoger::VaelgStedKode(this, nullptr, false, false, QLatin1Char('E'), sted, aendret);
                  });
    Momssatser1 = Handling(this, "Momssatser1")
                      .Caption(QStringLiteral("&Momssatser..."))
                      .Menu(funktioner)
                      .ShortcutContext(Qt::WindowShortcut)
                      .IFormen()
                      .Kald([this] {
                          int kode = 0;
                          TModulDialoger::VaelgMomsKode(this, false, 0, kode);
                      });
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning")).first;
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp")).first;
    StandardMenuer(this, opsaetning, hjaelp,
        {.OverspringKasseregistrering = {"mniOverspring"},
            .HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til Afskrivninger specifikation")},
            .HelpContext = HelpContext,
            .IFormen = true});

    struct TKnap
    {
        const char *Navn;
        const char *Tekst;
        QAction *Punkt;
    };
    // The table copies the action pointers, so it can only be filled once the actions have been
    // created above.
    const TKnap knapper[] = {
        {"tbFortryd", "Fortryd", mniFortryd},
        {"tbVisKontokort", "Vis kontokort...", mniViskontokort},
        {"tbBeregn", "Beregn", mniBeregn},
        {"tbIndtastPosteringer", "Indtast posteringer...", mniIndtastposteringer},
        {"tbPosteringsforslag", "Posteringsforslag...", mniPosteringsforslag},
    };
    for (const TKnap &k : knapper) {
        QAction *knap = cbControlBar->addAction(QString::fromUtf8(k.Tekst));
        knap->setObjectName(QString::fromLatin1(k.Navn));
        connect(knap, &QAction::triggered, k.Punkt, &QAction::trigger);
        // Keeps the button's enabled state equal to the action's, so UpdateControlStates needs to
        // set the action only. The pointer is copied into the lambda because the table is gone
        // when this method returns.
        connect(k.Punkt, &QAction::changed, knap, [knap, p = k.Punkt] { knap->setEnabled(p->isEnabled()); });
    }
}

// Sets up the columns and the callbacks an edit passes through: whether the cell may be edited,
// what happens to the new value, and the posting after the row is committed. The callbacks look up
// the line's account on each call, because lines in the same grid can have different rules.
void TfrmOpgoerelseAfskrivningSpecifikation::OpsaetGrid()
{
    TQ27Grid *grid = grAfskrivningsSpecifikation;
    TfrmAfskrivningDialog::OpsaetGrid(grid, kSpecKolonner, 12);
    // The quantity column holds different kinds of number from line to line, so its type, digits
    // and decimals are chosen here for the line being shown. Other columns keep the format from
    // kSpecKolonner.
    grid->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(Obj);
        if (!linie || Egenskab != QString::number(ksKvantum1))
            return;
        // Kind 1 is a date if the stored number can be read as one, otherwise an integer of up to
        // eight digits. Kind 2 is a whole number without thousands separators, kind 3 has six
        // digits and two decimals, and kind 4 has eleven digits and two decimals. CelleVaerdi and
        // SaetCelle choose by the same kinds, so a new kind has to be added in all three places.
        switch (AfskrivningsRegler::SpecifikationKvantum1Visning(linie->kontoGrund())) {
        case 1:
            if (AfskrivningsRegler::ErDatoTal(linie->ultimoKvantum1())) {
                Kolonne->ColType = tyDate;
            } else {
                Kolonne->Digits = 8;
                Kolonne->Decimals = 0;
            }
            break;
        case 2:
            Kolonne->Digits = 11;
            Kolonne->Decimals = 0;
            Kolonne->ThousandSep = false;
            break;
        case 3:
            Kolonne->Digits = 6;
            Kolonne->Decimals = 2;
            Kolonne->ThousandSep = true;
            break;
        case 4:
            Kolonne->Digits = 11;
            Kolonne->Decimals = 2;
            Kolonne->ThousandSep = true;
            break;
        default:
            break;
        }
    });
    // The access levels come in the order quantity, movement, closing balance. Level 0 leaves the
    // cell empty in CelleVaerdi, 1 shows it, and 2 or more lets it be edited. With {1, 2, 0}, the
    // quantity is read-only, the movement can be changed and the balance is blank. Without a line,
    // nothing can be edited.
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(Obj);
        const AfskrivningsRegler::TFeltAdgang adgang = linie
            ? AfskrivningsRegler::SpecifikationFeltAdgang(linie->kontoGrund())
            : AfskrivningsRegler::TFeltAdgang{0, 0, 0};
        if (Egenskab == QString::number(ksKvantum1))
            Tilladt = adgang[0] >= 2;
        else if (Egenskab == QString::number(ksBevaegelser))
            Tilladt = adgang[1] >= 2;
        else if (Egenskab == QString::number(ksSaldo))
            Tilladt = adgang[2] >= 2;
        else
            Tilladt = false;
    });
    // The calculator is offered for an amount that is shown, even if it cannot be edited. For the
    // quantity it is offered from kind 2 upwards, which leaves out the kind that can be a date.
    grid->SetOnKOVLommeregner([this](int Kolonne, bool &Aktiver) {
        const TOpgoerelseStateCO *linie = AktuelLinie();
        const TObjectColumn *kolonne = grAfskrivningsSpecifikation->GetColumnByGridCol(Kolonne);
        if (!linie || !kolonne)
            return;
        const AfskrivningsRegler::TFeltAdgang adgang = AfskrivningsRegler::SpecifikationFeltAdgang(linie->kontoGrund());
        if (kolonne->DesignIndex == ksSaldo)
            Aktiver = adgang[2] != 0;
        else if (kolonne->DesignIndex == ksBevaegelser)
            Aktiver = adgang[1] != 0;
        else if (kolonne->DesignIndex == ksKvantum1)
            Aktiver = AfskrivningsRegler::SpecifikationKvantum1Visning(linie->kontoGrund()) >= 2;
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        // A posting needs a calculated picture to measure the difference against. If the user
        // refuses the calculation, the typed value is taken back at once.
        if (!FBeregn.BekraeftBeregning(FUndertype)) {
            Fortryd();
            return;
        }
        // Only one of movement and closing balance carries a change at a time.
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(Obj);
        if (!linie)
            return;
        // Suppose the calculated movement is 500 and the balance 10500. If the user types 600 as
        // movement and then 10700 as balance, the movement goes back to 500, and only the balance
        // difference of 200 is left to post.
        if (Egenskab == QString::number(ksBevaegelser) && linie->ultimoBelob() != linie->beregnetUltimoBelob())
            linie->SetultimoBelob(linie->beregnetUltimoBelob());
        else if (Egenskab == QString::number(ksSaldo) && linie->omsaetningBelob() != linie->beregnetOmsaetningBelob())
            linie->SetomsaetningBelob(linie->beregnetOmsaetningBelob());
    });
    // Posting waits for the commit, when the typed values have reached the line. A commit without
    // a change ends quietly in PosterAendring.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        if (AktuelLinie())
            PosterAendring(true);
    });
    // An error carried by the object itself is shown in preference to the general one. If the
    // object carries none, MarkerFejlPaaLinie puts the general error on the current line, so the
    // user can see where it belongs.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        TfrmQ27::VisFejl(fmErrorPanel, Obj && Obj->Error() ? Obj->Error() : Fejl);
        MarkerFejlPaaLinie(Obj, Fejl);
        Handled = true;
    });
}

// Runs the dialog modally and deletes it on return. The dialog keeps plain pointers to the picture
// and the lines, so the caller must keep both alive until this call is over.
int TfrmOpgoerelseAfskrivningSpecifikation::VisAfskrivningSpecifikation(TfrmOpgorelseBillede *Billede,
    TKOVObjectList *Linier, const TKOVError *Besked, int StartKonto, const QString &Undertype)
{
    std::unique_ptr<TfrmOpgoerelseAfskrivningSpecifikation> dialog(
        TfrmQ27Dialog::Create<TfrmOpgoerelseAfskrivningSpecifikation>(Billede));
    dialog->Start(Billede, Linier, Besked, StartKonto, Undertype);
    return dialog->exec();
}

// StartPaa has to come before GaaTilKonto, which searches the list and the start account set
// there.
void TfrmOpgoerelseAfskrivningSpecifikation::Start(TfrmOpgorelseBillede *Billede, TKOVObjectList *Linier,
    const TKOVError *Besked, int StartKonto, const QString &Undertype)
{
    FBillede = Billede;
    StartPaa(Linier, Besked, StartKonto, Undertype);
    const bool aod = Undertype == QLatin1String("AOD");
    // Must be decided before GaaTilKonto, because VisKonto fills in this percentage only if the
    // label is shown.
    lblPristalsPct->setVisible(aod);
    GaaTilKonto();
    VisStartBesked();
    UpdateControlStates();
}

int TfrmOpgoerelseAfskrivningSpecifikation::GetSkriveAdgang() const
{
    return SkriveAdgang;
}

void TfrmOpgoerelseAfskrivningSpecifikation::UpdateControlStates()
{
    TfrmAfskrivningDialog::UpdateControlStates();
    OpdaterTrinKnapper();
    // Without update access the calculation cannot be started from the menu, and the toolbar
    // button follows the action.
    const bool opdater = HarOpdateringsAdgang(QLatin1Char('E'), false);
    mniBeregn->setEnabled(opdater);
    const bool aod = FUndertype == QLatin1String("AOD");
    mniVisOpretRetPrimo->setEnabled(aod);
    mniVisBevUlt->setEnabled(aod);
    // The two posting dialogs are reached through services, and the item is enabled only when a
    // service is set. The lists below are enabled in the same way by whether their dialog has been
    // registered.
    mniIndtastposteringer->setEnabled(bool(Tjeneste<TBilledIndtastPosteringer>()));
    mniPosteringsforslag->setEnabled(bool(Tjeneste<TBilledPosteringsforslag>()));
    Kontoplan1->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    Produktionsgrene1->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene));
    Steder1->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Steder));
    Momssatser1->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Momssatser));
}

void TfrmOpgoerelseAfskrivningSpecifikation::GaaTilKonto()
{
    // A negative index means no object was found for the account. The object in front then stays,
    // with its lines and any changes on them.
    const int indeks = FoersteLinieFra(FLinier, GaaTilKontonummer());
    if (indeks >= 0)
        VisKonto(indeks);
}

// Makes another object the current one and loads its lines. Asking for the object already in front
// does nothing, so its lines and edits are not thrown away.
void TfrmOpgoerelseAfskrivningSpecifikation::VisKonto(int Indeks)
{
    const TOpgoerelseStateCO *linie = Linie(Indeks);
    // Skridt passes the neighbouring index without checking it, so an index that Linie has no
    // object for ends here, with FIndeks unchanged.
    if (Indeks == FIndeks || !linie)
        return;
    // Set before the load, because IndlaesLinier finds its object through FIndeks.
    FIndeks = Indeks;
    IndlaesLinier();
    lblOverskrift->setText(linie->kontotekst());
    lblAfskrivningsPct->setText(QString::asprintf("Afskrivnings Pct.: %8.2f", linie->afskrivningsPct()));
    // Start calls this before the dialog is on screen, when isVisible would still be false.
    // isVisibleTo tells whether the label will show along with the dialog, so the text is filled
    // in the first time too.
    if (lblPristalsPct->isVisibleTo(this))
        lblPristalsPct->setText(QString::asprintf("Pristals Pct.: %8.2f", linie->pristalsPct()));
    VisKontoIFelt(edGaaTilKonto, linie);
    UpdateControlStates();
}

// Dropping the edit session must not post what is on the line, so FPosterer makes PosterAendring
// return at once if a commit comes out of it. The rollback restores the earlier value instead of
// false, because Beregn can call this in the middle of a posting, where the flag has to stay true.
void TfrmOpgoerelseAfskrivningSpecifikation::GlemSession()
{
    const QScopedValueRollback<bool> posterer(FPosterer, true);
    TfrmAfskrivningDialog::GlemSession();
}

// Loads the detail lines of the current object again, either those in use or all of them. The edit
// session is dropped first, so changes not yet posted are lost.
void TfrmOpgoerelseAfskrivningSpecifikation::IndlaesLinier()
{
    const TOpgoerelseStateCO *objekt = Linie(FIndeks);
    if (!objekt)
        return;
    TQ27Grid *grid = grAfskrivningsSpecifikation;
    grid->setUpdatesEnabled(false);
    // Turns drawing on again however the method ends, also when the load throws. Otherwise the
    // grid would stay frozen.
    const auto gendan = qScopeGuard([grid] { grid->setUpdatesEnabled(true); });
    GlemSession();
    HentDetaljer(FBeregnTilstand, QString(), objekt->kontoGrund(), objekt->kontoSpecifikation(), VisAlle() ? 1 : 0);
}

// Finds the one change to post, looking first at the closing balance, then the movement and last
// the quantity. A change counts only if the account's access level is at least 2. The level is
// returned as Kode and later helps to choose the contra account. An empty result means no change,
// which PosterAendring recognises by a negative column.
TfrmOpgoerelseAfskrivningSpecifikation::TAendring TfrmOpgoerelseAfskrivningSpecifikation::AendretKolonne(
    const TOpgoerelseStateCO *Linie)
{
    const AfskrivningsRegler::TFeltAdgang adgang = AfskrivningsRegler::SpecifikationFeltAdgang(Linie->kontoGrund());
    using TDialog = TfrmStatusEfterPosteringLilleDialog;
    if (Linie->ultimoBelob() != Linie->beregnetUltimoBelob() && adgang[2] > 1)
        return {ksSaldo, TDialog::FlagBeloeb, adgang[2]};
    if (Linie->omsaetningBelob() != Linie->beregnetOmsaetningBelob() && adgang[1] > 1)
        return {ksBevaegelser, TDialog::FlagBeloeb, adgang[1]};
    // Main accounts with after-postings keep the typed quantity in efterposteringKvantum1, so a
    // difference in either quantity counts for them. For other accounts only the closing quantity
    // is compared.
    const bool efterpostering = AfskrivningsRegler::ErHovedkontoMedEfterpostering(Linie->kontoGrund());
    if (adgang[0] >= 2
        && (Linie->ultimoKvantum1() != Linie->beregnetUltimoKvantum1()
            || (efterpostering && Linie->efterposteringKvantum1() != Linie->beregnetEfterposteringKvantum1())))
        return {ksKvantum1, TDialog::FlagKvantum1, adgang[0]};
    return {};
}

// Posts the difference on the current line if Poster is true, and otherwise opens the posting
// suggestions with that difference filled in. Exceptions of type EKOVSaveException are shown in
// the error panel and do not leave the method.
void TfrmOpgoerelseAfskrivningSpecifikation::PosterAendring(bool Poster)
{
    if (FPosterer)
        return;
    fmErrorPanel->RydFejl();
    TOpgoerelseStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // Set before UpdateCurrentCell, so that a commit set off by that call cannot start a second
    // posting of the same change.
    const QScopedValueRollback<bool> posterer(FPosterer, true);
    TQ27Grid *grid = grAfskrivningsSpecifikation;
    // Moves a value still being typed into the line. Without this, the comparison below would use
    // the old value.
    grid->UpdateCurrentCell();
    const TAendring aendring = AendretKolonne(linie);
    if (Poster && aendring.Kolonne < 0)
        return;
    // What is posted is the difference and not the typed value. A calculated balance of 10000
    // changed to 12000 gives 2000, and changed to 9500 it gives -500. Only the field for the
    // changed column is filled, and the flag tells the dialog which one it is.
    TfrmStatusEfterPosteringLilleDialog::TOensket oensket;
    if (aendring.Kolonne == ksBevaegelser)
        oensket.Beloeb = linie->omsaetningBelob() - linie->beregnetOmsaetningBelob();
    else if (aendring.Kolonne == ksSaldo)
        oensket.Beloeb = linie->ultimoBelob() - linie->beregnetUltimoBelob();
    else if (aendring.Kolonne == ksKvantum1 && AfskrivningsRegler::ErHovedkontoMedEfterpostering(linie->kontoGrund()))
        oensket.Kvantum1 = linie->efterposteringKvantum1() - linie->beregnetEfterposteringKvantum1();
    else if (aendring.Kolonne == ksKvantum1)
        oensket.Kvantum1 = linie->ultimoKvantum1() - linie->beregnetUltimoKvantum1();
    bool slutPostering = false;
    try {
        // Remembers the line by key while it still exists. Beregn and IndlaesLinier below can
        // replace it, so after them the code uses FNoegle and no longer the pointer linie.
        HuskPosition();
        if (Poster) {
            const int modkonto = AfskrivningsRegler::ForeslaaModkonto(
                aendring.Kode, linie->kontoGrund(), linie->kontoSpecifikation(), linie->afskrivningForslagModkonto());
            bool posteret = false;
            // Tells the catch below that the failure belongs to the posting, so it is also marked
            // on the line. It remains set during Beregn(false), whose exception carries the
            // refused line and is shown in the same way.
            slutPostering = true;
            TfrmStatusEfterPosteringLilleDialog::SlutPostering(
                this, nullptr, GetSkriveAdgang(), modkonto, posteret, aendring.Flag, oensket, linie);
            // A change nothing was posted of stays on the line, so that "OK" tells of it.
            if (posteret)
                Beregn(false);
        } else {
            const auto &forslag = Tjeneste<TBilledPosteringsforslag>();
            if (forslag) {
                forslag(this, FBillede, GetSkriveAdgang(), -1, -1, aendring.Flag, oensket, nullptr, linie, FUndertype);
                // The suggestions dialog gives no answer here on whether anything was posted, so
                // the lines are loaded again in any case.
                IndlaesLinier();
            }
        }
        // With errors in the panel, the line that was posted from is found again by key, selected
        // and redrawn, since it may have moved to another row or been replaced by a new object.
        if (fmErrorPanel->HarLinier()) {
            const int indeks = FindLinieIndeks(grid->GetObjectList(), FNoegle, FNoegleType);
            if (indeks >= 0) {
                grid->SetRow(indeks + grid->FixedRows());
                grid->RedrawRow(indeks + grid->FixedRows());
            }
        }
        grid->InvalidateGrid();
        GenskabPosition();
        grid->RedrawRow(grid->Row());
        if (grid->isVisible() && grid->isEnabled())
            grid->setFocus();
    } catch (const EKOVSaveException &E) {
        if (slutPostering) {
            TfrmQ27::VisFejl(fmErrorPanel, E.Object() && E.Object()->Error() ? E.Object()->Error() : E.Error());
            MarkerFejlPaaLinie(E.Object(), E.Error());
        } else
            TfrmQ27::VisFejl(fmErrorPanel, KaldetsFejl(E));
    }
}

// Has the server recalculate the current object and shows the lines it returns, then runs the
// checks for the subtype. With VisFejl false, a refusal leaves the method as an EKOVSaveException,
// which PosterAendring handles.
void TfrmOpgoerelseAfskrivningSpecifikation::Beregn(bool VisFejl)
{
    TOpgoerelseStateCO *objekt = Linie(FIndeks);
    if (!objekt)
        return;
    TQ27Grid *grid = grAfskrivningsSpecifikation;
    grid->setUpdatesEnabled(false);
    const auto gendan = qScopeGuard([grid] { grid->setUpdatesEnabled(true); });
    const TTimeglas timeglas;
    GlemSession();
    bool ok = false;
    std::unique_ptr<TMultiError> fejl;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            // The first round sends level 0. If the server answers with questions, its lines are
            // freed and the user is asked. A yes sends the same calculation again with level 64,
            // while a no leaves the loop with ok still false and the old lines in the grid.
            int niveau = 0;
            for (;;) {
                bool beregnet = false;
                TMultiError *f = nullptr;
                TMultiError *m = nullptr;
                TMultiError *s = nullptr;
                TKOVObjectList *linier = SystemKlasse()->opgoerelseBillederFacade()->beregnAfskrivningsObjekt(
                    beregnet, QString(), f, niveau, FBeregnTilstand, m, objekt, s, FUndertype, VisAlle() ? 1 : 0);
                // The call hands back up to three message lists that are freed here. The errors
                // are kept outside the lambda because the checks below need them after the loop
                // has ended.
                fejl.reset(f);
                const std::unique_ptr<TMultiError> meddelelser(m);
                const std::unique_ptr<TMultiError> spoergsmaal(s);
                if (spoergsmaal && spoergsmaal->Count() > 0) {
                    if (linier)
                        FreeAndNilObjectList(linier);
                    if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get()))
                        break;
                    niveau = 64;
                    continue;
                }
                ok = beregnet;
                if (ok && linier) {
                    // Only an accepted calculation replaces the lines, and ErstatLinier is then
                    // given the list. On the other paths the list is freed here.
                    ErstatLinier(linier);
                } else {
                    if (linier)
                        FreeAndNilObjectList(linier);
                    TOpgoerelseStateCO *aktuel = AktuelLinie();
                    // The line gets a copy, because fejl still owns the original and is read again
                    // by kontroller.
                    if (aktuel && fejl && fejl->Count() > 0)
                        aktuel->SetError(fejl->Clone());
                }
                if (meddelelser && meddelelser->Count() > 0)
                    fmErrorPanel->VisFejlOgPanel(meddelelser.get(), TfmErrorPanel::tyFejl, false);
                break;
            }
        },
        {.Ryd = true, .KastUdenFejl = false, .Derefter = [this](const EKOVSaveException &E) {
             // After a failed call, later loads and calculations send state 2, unless the error is
             // the one for a missing calculation. IndtastPosteringer and OpretRetPrimo set the
             // state back to 0.
             const TKOVError *kaldetsFejl = KaldetsFejl(E);
             if (!kaldetsFejl || kaldetsFejl->Code() != UdenBeregningKode)
                 FBeregnTilstand = 2;
         }});
    // Runs after the calculation even if it was refused or the user answered no. It is kept as a
    // lambda so that the same steps can run with or without the error handling around them.
    const auto kontroller = [&] {
        FBeregn.UdfoerKontroller(FUndertype, SpecSystemNummer(), fmErrorPanel, SpecKredsNummer());
        if (fejl && fejl->Count() > 0) {
            // Errors from a refused calculation are thrown with the line that carries them. Errors
            // that came along with an accepted calculation are only listed in the panel, and so
            // are those of a refused one when there is no current line.
            if (!ok) {
                if (TOpgoerelseStateCO *aktuel = AktuelLinie())
                    throw EKOVSaveException(aktuel);
            }
            fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
        }
    };
    // Without VisFejl the caller shows the refused line.
    if (VisFejl)
        KaldOgVisFejl(fmErrorPanel, kontroller, {.Ryd = true, .KastUdenFejl = false});
    else
        kontroller();
}

// Stores the key and column of the current line. With no current line, the position remembered
// earlier is kept.
void TfrmOpgoerelseAfskrivningSpecifikation::HuskPosition()
{
    const TOpgoerelseStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    FNoegleType = GemLinieNoegle(linie, FNoegle);
    FNoegleKolonne = grAfskrivningsSpecifikation->Col();
}

// Selects the remembered line by its key, because its row number may have changed after a reload.
// If nothing has been remembered, or the line is no longer in the list, the selection is left as
// it is.
void TfrmOpgoerelseAfskrivningSpecifikation::GenskabPosition()
{
    if (FNoegleKolonne < 0)
        return;
    TQ27Grid *grid = grAfskrivningsSpecifikation;
    const int indeks = FindLinieIndeks(grid->GetObjectList(), FNoegle, FNoegleType);
    if (indeks < 0)
        return;
    grid->SetRow(indeks + grid->FixedRows());
    grid->SetCol(FNoegleKolonne);
}

// The calculated values are the baseline for an edit. An exact comparison of the numbers works
// because GendanBeregnet copies these same three values back, so a restored line compares as
// unchanged.
bool TfrmOpgoerelseAfskrivningSpecifikation::ErAendret(const TOpgoerelseStateCO *Linie) const
{
    return Linie->omsaetningBelob() != Linie->beregnetOmsaetningBelob()
        || Linie->ultimoBelob() != Linie->beregnetUltimoBelob()
        || Linie->ultimoKvantum1() != Linie->beregnetUltimoKvantum1();
}

void TfrmOpgoerelseAfskrivningSpecifikation::GendanBeregnet(TOpgoerelseStateCO *Linie)
{
    Linie->SetomsaetningBelob(Linie->beregnetOmsaetningBelob());
    Linie->SetultimoBelob(Linie->beregnetUltimoBelob());
    Linie->SetultimoKvantum1(Linie->beregnetUltimoKvantum1());
}

void TfrmOpgoerelseAfskrivningSpecifikation::Skridt(int Retning)
{
    edGaaTilKonto->clear();
    // The row must be accepted before its object is left. If the commit is refused, the object
    // stays in front so the user can correct the line.
    if (grAfskrivningsSpecifikation->UpdateCurrentRow())
        VisKonto(FIndeks + Retning);
}

void TfrmOpgoerelseAfskrivningSpecifikation::IndtastPosteringer()
{
    TOpgoerelseStateCO *linie = AktuelLinie();
    const auto &indtast = Tjeneste<TBilledIndtastPosteringer>();
    if (!linie || !indtast)
        return;
    HuskPosition();
    if (FBeregn.BekraeftBeregning(FUndertype)) {
        // Warns in the entry dialog that there are changes on the lines not yet posted. The
        // message is owned here and lives until the dialog has returned.
        std::unique_ptr<TKOVError> besked;
        if (HarAendringer())
            besked.reset(TKOVError::CreateCode(QString(), AendringerKode, QString()));
        const bool aendret = indtast(
            this, FBillede, GetSkriveAdgang(), -1, -1, besked.get(), nullptr, linie->kontonummer(), FUndertype);
        // New postings may have made the earlier calculation state outdated, so it is reset before
        // IndlaesLinier sends it along.
        FBeregnTilstand = 0;
        if (aendret)
            IndlaesLinier();
    }
    GenskabPosition();
}

// The opening values dialog saves each change at once, so its result does not tell whether
// anything was changed. The lines are therefore loaded and calculated again after each visit,
// provided the user agrees to calculate. Loading first means the lines are up to date even if the
// calculation is then refused.
void TfrmOpgoerelseAfskrivningSpecifikation::OpretRetPrimo()
{
    if (FUndertype != QLatin1String("AOD"))
        return;
    TfrmOpgorelseAfskrivningOpretRetPrimoDialog::VisOpretRetPrimo(
        this, FLinier, FBesked, GaaTilKontonummer(), FUndertype);
    if (FBeregn.BekraeftBeregning(FUndertype)) {
        FBeregnTilstand = 0;
        IndlaesLinier();
        Beregn(true);
    }
}

void TfrmOpgoerelseAfskrivningSpecifikation::VisBevaegelser()
{
    if (FUndertype != QLatin1String("AOD"))
        return;
    // The movements dialog gets its own copy of the start message, which is freed when it closes.
    // FBesked itself is not handed over.
    const std::unique_ptr<TKOVError> besked(FBesked ? FBesked->Clone() : nullptr);
    TfrmBevUltimoAfskrivningerDialog::VisBevaegelserUltimo(this, FLinier, besked.get(), GaaTilKontonummer());
}

void TfrmOpgoerelseAfskrivningSpecifikation::VisKontokort()
{
    const TOpgoerelseStateCO *linie = AktuelLinie();
    if (!linie || linie->kontoGrund() <= 0 || !FBeregn.BekraeftBeregning(FUndertype))
        return;
    // The account is passed as one number, the account times 100 plus the sub-account. Account
    // 4321 with sub-account 5 becomes 432105.
    TfrmKontokort::VisKontokortForKonto(this, linie->kontoGrund() * 100 + linie->kontoSpecifikation());
}

void TfrmOpgoerelseAfskrivningSpecifikation::VisNotater()
{
    TNotatKaldParametreCO *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::OPGOERELSE);
    // The parameters are freed however the method ends. They must last until VisNotater returns,
    // which is why they are not freed right after being filled in.
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    parametre->SetbilledUndertype(FUndertype);
    // Without a current line no account is set, and the notes are then asked for by the subtype
    // alone.
    if (TOpgoerelseStateCO *linie = AktuelLinie())
        parametre->Setkontonummer(linie->kontonummer());
    TModulDialoger::VisNotater(this, parametre, fmErrorPanel, -1, -1);
}

// Puts a general error on the current line. It does nothing if the object already carries an error
// of its own, which is then the more precise one. The line gets a copy, since the caller keeps
// Fejl.
void TfrmOpgoerelseAfskrivningSpecifikation::MarkerFejlPaaLinie(TKOVForretningsKlasse *Obj, const TKOVError *Fejl)
{
    if ((Obj && Obj->Error()) || !Fejl)
        return;
    if (TOpgoerelseStateCO *linie = AktuelLinie())
        linie->SetError(Fejl->Clone());
    grAfskrivningsSpecifikation->RedrawRow(grAfskrivningsSpecifikation->Row());
}

// Supplies the columns that have no property name in kSpecKolonner. A field with access level 0
// gives an empty value and not 0, so the user can tell a field not in use from a zero amount.
QVariant TfrmOpgoerelseAfskrivningSpecifikation::CelleVaerdi(TOpgoerelseStateCO *Linie, int Kolonne) const
{
    const int grund = Linie->kontoGrund();
    const AfskrivningsRegler::TFeltAdgang adgang = AfskrivningsRegler::SpecifikationFeltAdgang(grund);
    switch (Kolonne) {
    case ksKvantum1:
        if (adgang[0] == 0)
            return {};
        switch (AfskrivningsRegler::SpecifikationKvantum1Visning(grund)) {
        case 1:
            // This is the same test as in the column format callback. If the two differed, a plain
            // number could end up in a column set up for dates, or the other way round.
            if (!AfskrivningsRegler::ErDatoTal(Linie->ultimoKvantum1()))
                return Linie->ultimoKvantum1();
            // FDato is filled again for each date cell, so it holds the date of the cell read
            // last.
            FDato->SetAsInteger(AfskrivningsRegler::TalTilDato(Linie->ultimoKvantum1()));
            return VarFromObject(FDato.get());
        case 2:
        case 3:
            // Must choose the same field as SaetCelle. Otherwise a typed quantity would be stored
            // in one field while the cell went on showing the other.
            return AfskrivningsRegler::ErHovedkontoMedEfterpostering(grund) ? Linie->efterposteringKvantum1()
                                                                            : Linie->ultimoKvantum1();
        case 4:
            // This kind is stored in hundredths, so 1250 is shown as 12.5. SaetCelle multiplies by
            // 100 to get back to the stored form.
            return Linie->ultimoKvantum1() / 100;
        default:
            return {};
        }
    case ksBevaegelser:
        return adgang[1] == 0 ? QVariant() : QVariant(Linie->omsaetningBelob());
    case ksSaldo:
        return adgang[2] == 0 ? QVariant() : QVariant(Linie->ultimoBelob());
    case ksSted:
        return Linie->kodeSted() >= 0 ? QVariant(Linie->kodeSted()) : QVariant();
    case ksProd:
        return Linie->produktionsgren() >= 0 ? QVariant(Linie->produktionsgren()) : QVariant();
    default:
        return {};
    }
}

// Writes a typed value to the line and nothing more; the posting comes after the commit. An
// emptied cell is stored as 0, so clearing a calculated amount of 300 gives a difference of -300.
void TfrmOpgoerelseAfskrivningSpecifikation::SaetCelle(
    TOpgoerelseStateCO *Linie, int Kolonne, const QVariant &Vaerdi, TKOVError *&)
{
    const int grund = Linie->kontoGrund();
    switch (Kolonne) {
    case ksKvantum1: {
        const int art = AfskrivningsRegler::SpecifikationKvantum1Visning(grund);
        if (art == 1) {
            const auto *dato = VarToObjectOf<TKOVDate>(Vaerdi);
            // A date object is converted to the stored number form. A value that is not a date
            // object is taken as a plain number, which is how CelleVaerdi shows numbers that are
            // not dates.
            Linie->SetultimoKvantum1(dato ? AfskrivningsRegler::DatoTilTal(dato->AsInteger()) : SpecTal(Vaerdi));
        } else if (art == 4) {
            const bool tom = !Vaerdi.isValid() || Vaerdi.isNull() || Vaerdi.toDouble() == KOVEmptyValue::Double;
            Linie->SetultimoKvantum1(tom ? 0 : SpecTal(Vaerdi) * 100);
        } else if (AfskrivningsRegler::ErHovedkontoMedEfterpostering(grund)) {
            Linie->SetefterposteringKvantum1(SpecTal(Vaerdi));
        } else {
            Linie->SetultimoKvantum1(SpecTal(Vaerdi));
        }
        break;
    }
    case ksBevaegelser:
        Linie->SetomsaetningBelob(SpecTal(Vaerdi));
        break;
    case ksSaldo:
        Linie->SetultimoBelob(SpecTal(Vaerdi));
        break;
    default:
        break;
    }
}

// Enter in the go-to field shows the account and asks for focus in the grid. Returning true stops
// the key here, because a dialog can otherwise react to Enter by pressing a button.
bool TfrmOpgoerelseAfskrivningSpecifikation::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edGaaTilKonto && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) {
            GaaTilKonto();
            reqFokuserGrid->PostRequest(nullptr);
            return true;
        }
    }
    return TfrmAfskrivningDialog::eventFilter(Watched, Event);
}
