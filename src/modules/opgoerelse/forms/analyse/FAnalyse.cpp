/*
 * Shows an analysis picture as a grid of lines with six value columns and keeps its sum lines in
 * step with what is typed. IndlaesBillede or BeregnElOpfrisk fetches the lines; NyVaerdi compares
 * a typed figure with FGemtLinie, a copy of the line's last known values, and OpdaterSummer
 * carries the difference to the sums. The session's commit stores through GemLinie, and KanLukke
 * settles the whole list before the picture is left. Changes made by the program itself run with
 * FFortryder raised, which makes NyVaerdi and GemLinie stand aside.
 */
#include "modules/opgoerelse/forms/analyse/FAnalyse.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "controls/OpfriskBeroertController.h"
#include "controls/PosteringDialogUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/Beloeb.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/controlclasses/AnalyseUtilController.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseLinier.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseProdGrene.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSteder.h"
#include "modules/opgoerelse/forms/analyse/FKolonneOverskrift.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOpgoerelseTilvalg.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PosteringGem.h"
#include "modules/opgoerelsebilleder/businessclasses/Posteringspar.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

using namespace Q27Layout;

namespace {

const QString kUdskrivLinie = QStringLiteral("udskrivLinie");
const QString kLinieTilstand = QStringLiteral("linieTilstand");
const QString kLaast = QString::fromUtf8("Låst");
const QString kBeroert = QString::fromUtf8("Berørt");
const QString kBeregnet = QStringLiteral("Beregnet");
const QString kTjekket = QStringLiteral("Tjekket");
const QColor kAnalyseIkkeRedigerbar(0xEA, 0xEA, 0xEA);
// The level sent with the repeated call after the user has accepted the warnings; the first call
// goes with 0. The loops also compare with it, so the same warnings are not put twice.
constexpr int kAnalyseBekraeftet = 64;
// The message box's second button (No) as its default.
constexpr int kAnalyseNejSomStandard = 256;

// The help contexts, once the form is shown.
class TAnalyseStartVaerdier : public TKOVRequest
{
public:
    explicit TAnalyseStartVaerdier(TfrmAnalyse *Form)
        : FForm(Form)
    { }
    void Execute() override
    {
        if (!FForm)
            return;
        FForm->setProperty("HelpContext", TfrmAnalyse::HelpContext);
        FForm->panGrid->setProperty("HelpContext", FForm->GridHjaelpKontekst());
    }

private:
    // The request runs later than it is posted, and the form may be gone by then. QPointer turns
    // null in that case, which Execute tests for.
    QPointer<TfrmAnalyse> FForm;
};

QString DataEgenskab(int Kolonne)
{
    return QStringLiteral("kol%1Data").arg(Kolonne);
}

// The data column (1 to 6) of a property name; 0 for another.
int DataKolonne(const QString &Egenskab)
{
    // Exactly eight characters, so "kol3Data" gives 3 while "kol3DataNiv" gives 0. digitValue is
    // -1 for a character that is no digit, and the range test turns that, as well as "kol7Data",
    // into 0.
    if (Egenskab.size() == 8 && Egenskab.startsWith(QLatin1String("kol")) && Egenskab.endsWith(QLatin1String("Data"))) {
        const int k = Egenskab.at(3).digitValue();
        return k >= 1 && k <= 6 ? k : 0;
    }
    return 0;
}

// The line's data columns 1 to 6, read and written.
constexpr std::array<double (TAnalyseNrDataStateCO::*)() const, 6> kAnalyseDataLaesere
    = {&TAnalyseNrDataStateCO::kol1Data, &TAnalyseNrDataStateCO::kol2Data, &TAnalyseNrDataStateCO::kol3Data,
        &TAnalyseNrDataStateCO::kol4Data, &TAnalyseNrDataStateCO::kol5Data, &TAnalyseNrDataStateCO::kol6Data};
// Must stand in the same order as the readers: both tables are indexed by column number minus 1,
// and a mismatch would write one column's figure into another.
constexpr std::array<void (TAnalyseNrDataStateCO::*)(double), 6> kAnalyseDataSkrivere
    = {&TAnalyseNrDataStateCO::Setkol1Data, &TAnalyseNrDataStateCO::Setkol2Data, &TAnalyseNrDataStateCO::Setkol3Data,
        &TAnalyseNrDataStateCO::Setkol4Data, &TAnalyseNrDataStateCO::Setkol5Data, &TAnalyseNrDataStateCO::Setkol6Data};

bool ErDataKolonne(int Kolonne)
{
    return Kolonne >= 1 && Kolonne <= 6;
}

// Column 3 reads entry 2 of the table. A number outside 1 to 6 gives the blank marker instead of
// an error, and SaetVaerdi correspondingly ignores such a column.
double Vaerdi(const TAnalyseNrDataStateCO *Linie, int Kolonne)
{
    return ErDataKolonne(Kolonne) ? (Linie->*kAnalyseDataLaesere.at(std::size_t(Kolonne - 1)))()
                                  : TfrmAnalyse::IngenVaerdi;
}

void SaetVaerdi(TAnalyseNrDataStateCO *Linie, int Kolonne, double Ny)
{
    if (ErDataKolonne(Kolonne))
        (Linie->*kAnalyseDataSkrivere.at(std::size_t(Kolonne - 1)))(Ny);
}

// A value at or below half the marker counts as blank, so the marker is recognised even if it is
// not exactly equal after storing or arithmetic. Real figures have to stay above that half.
bool ErTom(double V)
{
    return V <= TfrmAnalyse::IngenVaerdi * 0.5;
}

// A blank counts as 0 here, so the marker never enters a sum. Differences already worked out
// cannot be blank and go to TBeloeb::Afrund directly.
double Afrund(int Decimaler, double V)
{
    return TBeloeb::Afrund(Decimaler, ErTom(V) ? 0.0 : V);
}

// The caller owns the date; the two made in Loaded are deleted in the destructor.
TKOVDate *NyDato(int Dato)
{
    auto *d = new TKOVDate();
    d->SetAsInteger(Dato);
    return d;
}

// The date is held as a number year-month-day: 20240131 gives 20240131 / 10000 = 2024, then 202401
// % 100 = 1 and 31, shown as "31-01-2024". Null and 0 give an empty text.
QString DatoTekst(const TKOVDate *Dato)
{
    const int d = Dato ? Dato->AsInteger() : 0;
    return d > 0 ? QDate(d / 10000, d / 100 % 100, d % 100).toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

} // namespace

TfrmAnalyse::TfrmAnalyse(QWidget *Owner)
    : TfrmOpgorelseBilledeSuper(Owner)
{
    setObjectName(QStringLiteral("frmAnalyse"));
    setWindowTitle(QStringLiteral("Analyse"));
    setProperty("HelpContext", HelpContext);
    OpretKontroller();
    OpretMenuer();
}

// The commit handler goes first, so that taking the form down cannot start GemLinie on lines being
// released. The status controller likewise lets go of its object before FStatus is freed.
TfrmAnalyse::~TfrmAnalyse()
{
    esMain->SetOnKOVPostCommit(nullptr);
    grAnalyse->SetKOVLookupObjectController(nullptr);
    grAnalyse->ClearList();
    ocStatusOplysninger->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FStatus);
    TKOVForretningsKlasse::Free(FGemtLinie);
    TKOVForretningsKlasse::Free(FRettetLinie);
    FrigivPerioder();
    delete FOpgaveFra;
    delete FOpgaveTil;
}

void TfrmAnalyse::OpretKontroller()
{
    const auto statusOplysninger = Q27_CONTROLLER(ocStatusOplysninger).Class<TStatusoplysningerStateCO>();
    reqSetStartVaerdier = new TKOVRequestHandler(this);
    reqSetStartVaerdier->setObjectName(QStringLiteral("reqSetStartVaerdier"));

    // Each button of the top row with its shortcut written under it.
    const auto knap = [](auto Knap, const char *Genvej) {
        return Column({Knap, Label(QString::fromLatin1(Genvej)).Align(Qt::AlignHCenter)}).Margins(0).Spacing(0);
    };
    Build(this,
        Column({
            Q27_CONTROL(panTop).NoFrame().Layout(Row({
                Q27_CONTROL(lbNavn),
                Stretch(),
                knap(Q27_CONTROL(pbNotater).Caption("Notat oversigt...").NoAutoDefault(), "Ctrl+N"),
                Column({Q27_CONTROL(pbBeregn).Caption("Beregn").NoAutoDefault(),
                           Q27_CONTROL(lbBeregnGenvej).Caption("Ctrl+B").Align(Qt::AlignHCenter)})
                    .Margins(0)
                    .Spacing(0),
                Q27_CONTROL(panTjekLinie)
                    .NoFrame()
                    .Layout(knap(Q27_CONTROL(pbTjekLinie).Caption("Tjek linie").NoAutoDefault(), "Ctrl+J")),
                knap(Q27_CONTROL(pbTjekBillede).Caption("Tjek billede").NoAutoDefault(), "Ctrl+T"),
                knap(Q27_CONTROL(pbKolonneopsaetning).Caption(QString::fromUtf8("Kolonneopsætning...")).NoAutoDefault(),
                    "Ctrl+E"),
                Q27_CONTROL(panKolonneindhold)
                    .NoFrame()
                    .Layout(knap(
                        Q27_CONTROL(pbKolonneindhold).Caption("Kolonneindhold - Pgrene...").NoAutoDefault(), "Ctrl+O")),
            })),
            Row({
                Q27_CONTROL(panPeriode)
                    .NoFrame()
                    .Layout(Row({
                        Label(QStringLiteral("Periode")),
                        Q27_CONTROL(lbPeriode),
                        Q27_CONTROL(pbForrigePeriode).Caption("<").NoAutoDefault(),
                        Q27_CONTROL(pbNaestePeriode).Caption(">").NoAutoDefault(),
                    })),
                Stretch(),
                Q27_CONTROL(rbUdskrivesIkke).Caption("Udskrives ikke"),
                Q27_CONTROL(rbGemTilUdskrift).Caption("Gem til udskrift"),
            }),
            Q27_CONTROL(panGrid).NoFrame().Stretch(1).Layout(Column({Q27_CONTROL(grAnalyse).Stretch(1)}).Margins(0)),
            Q27_CONTROL(fmErrorPanel).Help(40040000),
            Q27_CONTROL(panStatus).NoFrame().Layout(Row({
                Field("Fejl kontroller", Q27_CONTROL(edFejlKontroller).Bind(ocStatusOplysninger, "fejlKontroller")),
                Field(QString::fromUtf8("Åbne kontroller"),
                    Q27_CONTROL(edAabneKontroller).Bind(ocStatusOplysninger, "aabneKontroller")),
                Field("Accepterede kontroller",
                    Q27_CONTROL(edAccepteredeKontroller).Bind(ocStatusOplysninger, "accepteredeKontroller")),
                Field(QString::fromUtf8("Åbne notater"),
                    Q27_CONTROL(edAabneNotater).Bind(ocStatusOplysninger, "aabneNotater")),
                Field("Accepterede notater",
                    Q27_CONTROL(edAccepteredeNotater).Bind(ocStatusOplysninger, "accepteredeNotater")),
                Field("Drift", Q27_CONTROL(edTilstandDrift).Bind(ocStatusOplysninger, "tilstandDrift")),
                Stretch(),
                Q27_CONTROL(pbNaeste).Caption(QString::fromUtf8("N&æste")).Help(40030000).NoAutoDefault(),
            })),
        }),
        {Q27_CONTROLLER(pocMain).Class<TAnalyseNrDataStateCO>().Session(Q27_SESSION(esMain)), statusOplysninger});

    QFont navn(QStringLiteral("Arial"));
    navn.setPixelSize(37);
    navn.setBold(true);
    lbNavn->setFont(navn);
    QPalette farver = lbNavn->palette();
    farver.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    lbNavn->setPalette(farver);
    // The starting choice; Loaded replaces it with the one stored for the member.
    rbGemTilUdskrift->setChecked(true);
    // The status figures are for reading only and take no focus, so tabbing passes them by.
    for (TQ27ObjectEdit *felt : {edFejlKontroller, edAabneKontroller, edAccepteredeKontroller, edAabneNotater,
             edAccepteredeNotater, edTilstandDrift}) {
        felt->setReadOnly(true);
        felt->setFocusPolicy(Qt::NoFocus);
        felt->setMaximumWidth(90);
    }
    fmErrorPanel->RydOgSkjul();
    // After a change the server may have kept, the picture is read again for its period; the shown lines
    // are released first, or the answer would hand them back as they are.
    SaetGenindlaesning([this] {
        {
            // Raised so that nothing the rollback sets off is taken for typing or sent to the
            // server.
            const QScopedValueRollback<bool> fortryder(FFortryder, true);
            esMain->Rollback();
            grAnalyse->GenindlaesListe(nullptr);
        }
        IndlaesBillede();
    });
    SetFirstControl(grAnalyse);
    SetKeyPreviewEmbedded(true);
}

void TfrmAnalyse::OpretMenuer()
{
    mmAnalyse = new QMenuBar(this);
    mmAnalyse->setObjectName(QStringLiteral("mmAnalyse"));
    // The bar is never shown in the form: Loaded hands it to the main window, which merges the
    // menus into its own.
    mmAnalyse->hide();
    // The form holds the items too, so that their shortcuts work wherever its menu is shown.
    QMenu *rediger = TilfoejGruppeMenu(mmAnalyse, "mniRediger", QString::fromUtf8("&Redigér"), 1);
    mniSletLinie = Handling(this, "mniSletLinie")
                       .Caption(QString::fromUtf8("Sl&et liniefordeling"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                       .Menu(rediger)
                       .IFormen();
    mniFortrydrettelse = Handling(this, "mniFortrydrettelse")
                             .Caption(QString::fromUtf8("Fortryd rettelse"))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                             .Menu(rediger)
                             .IFormen();
    mniForrigePeriode = Handling(this, "mniForrigePeriode")
                            .Dialog()
                            .Caption(QString::fromUtf8("F&orrige periode"))
                            .Shortcut(QKeySequence(Qt::Key_F7))
                            .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                            .Menu(rediger)
                            .IFormen()
                            .Kald([this] { SkiftPeriode(1); });
    mniNaestePeriode = Handling(this, "mniNaestePeriode")
                           .Dialog()
                           .Caption(QString::fromUtf8("&Næste periode"))
                           .Shortcut(QKeySequence(Qt::Key_F8))
                           .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                           .Menu(rediger)
                           .IFormen()
                           .Kald([this] { SkiftPeriode(-1); });
    QMenu *vis = TilfoejGruppeMenu(mmAnalyse, "mniVis", QStringLiteral("&Vis"), 2);
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Caption(QString::fromUtf8("Vis &kontokort"))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                          .Menu(vis)
                          .IFormen();
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie")
                             .Caption(QString::fromUtf8("&Værktøjslinie"))
                             .Shortcut(QKeySequence())
                             .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                             .Menu(vis)
                             .IFormen();
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = TilfoejGruppeMenu(mmAnalyse, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniBeregn = Handling(this, "mniBeregn")
                    .Caption(QString::fromUtf8("&Beregn"))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_B))
                    .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                    .Menu(funktioner)
                    .IFormen();
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QString::fromUtf8("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                          .Menu(funktioner)
                          .IFormen();
    mniSletAlt = Handling(this, "mniSletAlt")
                     .Caption(QString::fromUtf8("Sl&et alt"))
                     .Shortcut(QKeySequence())
                     .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                     .Menu(funktioner)
                     .IFormen();
    mniTjekLinie = Handling(this, "mniTjekLinie")
                       .Caption(QString::fromUtf8("T&jek linie"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_J))
                       .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                       .Menu(funktioner)
                       .IFormen();
    mniTjekBillede = Handling(this, "mniTjekBillede")
                         .Caption(QString::fromUtf8("&Tjek billede"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_T))
                         .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                         .Menu(funktioner)
                         .IFormen();
    mniNotater = Handling(this, "mniNotater")
                     .Caption(QString::fromUtf8("Notat oversigt..."))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                     .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                     .Menu(funktioner)
                     .IFormen();
    mniTilvalgAfFordelingsbilleder = Handling(this, "mniTilvalgAfFordelingsbilleder")
                                         .Caption(QString::fromUtf8("Tilvalg af &Fordelingsbilleder"))
                                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F))
                                         .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                                         .Menu(funktioner)
                                         .IFormen();
    mniKontrolleroversigt = Handling(this, "mniKontrolleroversigt")
                                .Caption(QString::fromUtf8("Kontroller oversigt (&Q)"))
                                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q))
                                .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                                .Menu(funktioner)
                                .IFormen();
    mniKolonneoverskrift = Handling(this, "mniKolonneoverskrift")
                               .Caption(QString::fromUtf8("Kolonneopsætning..."))
                               .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_E))
                               .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                               .Menu(funktioner)
                               .IFormen();
    mniKolonneindhold = Handling(this, "mniKolonneindhold")
                            .Caption(QString::fromUtf8("Kolonneindhold - Pgrene..."))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                            .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                            .Menu(funktioner)
                            .IFormen();
    mniLinier = Handling(this, "mniLinier")
                    .Caption(QString::fromUtf8("Linier..."))
                    .Shortcut(QKeySequence())
                    .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                    .Menu(funktioner)
                    .IFormen();

    // The popup's items run their twins; their state follows them.
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // The null entry becomes the separator. An item takes its name from its twin with the first
    // three letters exchanged: mniBeregn gives pmBeregn.
    for (QAction *twin : {mniBeregn, mniSletAlt, mniSletLinie, mniTjekLinie, mniTjekBillede,
             static_cast<QAction *>(nullptr), mniNotater}) {
        if (!twin) {
            pmGrid->addSeparator();
            continue;
        }
        QAction *p = pmGrid->addAction(twin->text());
        p->setObjectName(QStringLiteral("pm") + twin->objectName().mid(3));
        p->setShortcut(twin->shortcut());
        // The shortcut is written in the popup but confined to the popup itself. With a wider
        // context it would be the same key as the twin's, and Qt runs neither of two actions when
        // a key is ambiguous.
        p->setShortcutContext(Qt::WidgetShortcut);
        connect(p, &QAction::triggered, twin, &QAction::trigger);
        connect(twin, &QAction::changed, p, [p, twin] {
            p->setEnabled(twin->isEnabled());
            p->setVisible(twin->isVisible());
            p->setText(twin->text());
        });
    }

    // Connects an item to a member function without arguments, dropping the checked flag that
    // triggered carries.
    const auto bind = [this](QAction *Punkt, void (TfrmAnalyse::*Handling)()) {
        connect(Punkt, &QAction::triggered, this, [this, Handling] { (this->*Handling)(); });
    };
    bind(mniSletLinie, &TfrmAnalyse::SletDenneLinie);
    bind(mniSletAlt, &TfrmAnalyse::SletAlt);
    bind(mniFortrydrettelse, &TfrmAnalyse::Fortryd);
    bind(mniVisKontokort, &TfrmAnalyse::VisKontokort);
    bind(mniBeregn, &TfrmAnalyse::BeregnElOpfrisk);
    bind(mniRegnemaskine, &TfrmAnalyse::Regnemaskine);
    bind(mniTjekLinie, &TfrmAnalyse::TjekLinieKlik);
    bind(mniTjekBillede, &TfrmAnalyse::TjekBilledeKlik);
    bind(mniNotater, &TfrmAnalyse::VisNotater);
    bind(mniTilvalgAfFordelingsbilleder, &TfrmAnalyse::Fordelingsbilleder);
    bind(mniKontrolleroversigt, &TfrmAnalyse::Kontrolleroversigt);
    bind(mniKolonneoverskrift, &TfrmAnalyse::Kolonneopsaetning);
    bind(mniKolonneindhold, &TfrmAnalyse::Kolonneindhold);
    bind(mniLinier, &TfrmAnalyse::VisLinierDialog);
    connect(mniVaerktoejslinie, &QAction::toggled, panTop, &QWidget::setVisible);

    // A button triggers its menu item instead of calling the method, so both have one handler, and
    // a disabled item also stops its button.
    const auto knap
        = [this](QPushButton *Knap, QAction *Punkt) { connect(Knap, &QPushButton::clicked, Punkt, &QAction::trigger); };
    knap(pbNotater, mniNotater);
    knap(pbBeregn, mniBeregn);
    knap(pbTjekLinie, mniTjekLinie);
    knap(pbTjekBillede, mniTjekBillede);
    knap(pbKolonneopsaetning, mniKolonneoverskrift);
    knap(pbKolonneindhold, mniKolonneindhold);
    knap(pbForrigePeriode, mniForrigePeriode);
    knap(pbNaestePeriode, mniNaestePeriode);
    connect(pbNaeste, &QPushButton::clicked, this, [] { TBilledController::VisNaesteBillede(); });
}

// Runs after the columns have been added. Edits commit automatically as a row is left, and no
// empty line is kept at the end: the lines come from the server and are not added by hand.
void TfrmAnalyse::OpsaetGrid()
{
    QFont skrift(QStringLiteral("Arial"));
    skrift.setPixelSize(18);
    grAnalyse->setFont(skrift);
    grAnalyse->SetPopupMenu(pmGrid);
    grAnalyse->Loaded();
    grAnalyse->SetKOVLookupObjectController(pocMain);
    grAnalyse->SetKOVAutoCommit(true);
    grAnalyse->SetKOVEditable(true);
    grAnalyse->SetKOVMaintainEmptyLine(false);
    grAnalyse->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = FeltRedigerbar(dynamic_cast<TAnalyseNrDataStateCO *>(Obj), Egenskab);
    });
    // The colour asks the same question as the permission to edit, so a cell that cannot be typed
    // in is grey for whatever reason, be it a locked picture, a sum line or a line that is not
    // printed.
    grAnalyse->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
            auto *linie = dynamic_cast<TAnalyseNrDataStateCO *>(Obj);
            if (linie && !FeltRedigerbar(linie, Egenskab))
                Baggrund = kAnalyseIkkeRedigerbar;
        });
    grAnalyse->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &, QFont &Skrift) {
        auto *linie = dynamic_cast<TAnalyseNrDataStateCO *>(Obj);
        if (linie && linie->sumNiveau() > 0)
            Skrift.setBold(true);
    });
    grAnalyse->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Fejl) {
        NyVaerdi(dynamic_cast<TAnalyseNrDataStateCO *>(Obj), Egenskab, Fejl);
    });
    // Offered in columns 2 to 5, the ones Rediger can open. A column that holds no figures gives 0
    // and so has none.
    grAnalyse->SetOnKOVLommeregner([this](int Col, bool &Aktiver) {
        const TObjectColumn *kolonne = grAnalyse->GetColumnByGridCol(Col);
        const int k = kolonne ? DataKolonne(kolonne->PropertyName) : 0;
        Aktiver = k >= 2 && k <= 5;
    });
    esMain->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    VisRaekkefejl(esMain, fmErrorPanel);
    // Each time the current object changes, its values become the base for the next comparison.
    // Without this the first edit on a line would be measured against the figures of the line just
    // left, and the sums would move by a wrong amount.
    pocMain->SetOnKOVChange([this](QObject *) {
        KopierTilGemt(AktuelLinie());
        OpdaterTjekLinieTekst();
    });
}

// The order matters. The columns must be there before the base class and OpsaetGrid work on the
// grid, and FAnalyseNr and the two task dates must be set before the periods and the picture are
// read. Enabling comes last, since it looks at both the status and the periods.
void TfrmAnalyse::Loaded()
{
    TilfoejGridKolonner();
    TfrmOpgorelseBilledeSuper::Loaded();
    OpsaetGrid();
    FAnalyseNr = AnalyseNr();
    TSystemKlasse *system = SystemKlasse();
    FOpgaveFra = NyDato(system->opgaveValgFradato());
    FOpgaveTil = NyDato(system->opgaveValgTildato());

    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmAnalyse, HjaelpTitel());
        hoved->OpdaterCaption();
    }
    QString caption = BilledNavn();
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->TilfoejOpgavePeriode(caption);
    setWindowTitle(caption);
    lbNavn->setText(BilledNavn());

    IndlaesPerioder();
    // Other periods can be stepped through only where the picture allows it and the task's own
    // period was found and is not locked.
    const bool periodeskift = HarPeriodeskift() && !FEgenPeriodeLaast;
    panPeriode->setVisible(periodeskift);
    mniForrigePeriode->setVisible(periodeskift);
    mniNaestePeriode->setVisible(periodeskift);
    VisPeriode();

    if (const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem()) {
        // 1 means not to be printed; any other stored number means kept for printing. KanLukke
        // writes the choice back under the same key.
        const int valg = MedGenforsoeg([&] {
            return system->stamoplysningerFacade()->readIntegerConfig(medlem->systemNummer(), UdskrivesIkkeNoegle());
        });
        (valg == 1 ? rbUdskrivesIkke : rbGemTilUdskrift)->setChecked(true);
    }
    if (TAnalyseUtilController::HarKolonneindhold(FAnalyseNr)) {
        const QString tekst = QStringLiteral("Kolonneindhold - ")
            + (TAnalyseUtilController::ErProduktionsgrene(FAnalyseNr) ? QStringLiteral("Pgrene...")
                                                                      : QStringLiteral("Steder..."));
        pbKolonneindhold->setText(tekst);
        mniKolonneindhold->setText(tekst);
    }
    IndlaesBillede();
    // An empty picture with the state "Berørt" is explained in the panel, so that the user does
    // not just see an empty grid.
    if (grAnalyse->GetObjectList()->Count() == 0 && Tilstand() == kBeroert)
        TfrmQ27::VisFejl(fmErrorPanel, FejlTomtBillede);
    UpdateControlStates();
}

// Periods

void TfrmAnalyse::FrigivPerioder()
{
    if (FPerioder)
        FreeAndNilObjectList(FPerioder);
}

// Starts from "no period, locked" and changes that only when the task's own period is found. Each
// early return therefore leaves period stepping switched off.
void TfrmAnalyse::IndlaesPerioder()
{
    TSystemKlasse *system = SystemKlasse();
    FPeriodeIndeks = -1;
    FEgenPeriodeLaast = true;
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    if (!medlem)
        return;
    FrigivPerioder();
    FPerioder = MedGenforsoeg(
        [&] { return system->opgoerelseFacade()->listOpgoerelsesDriftopgaver(medlem->systemNummer()); });
    if (!FPerioder)
        return;
    QList<TOpgoerelsesopgaveStateCO *> perioder;
    for (int i = 0; i < FPerioder->Count(); ++i)
        if (auto *p = dynamic_cast<TOpgoerelsesopgaveStateCO *>(FPerioder->Objects(i)))
            perioder.append(p);
    // Oldest first by start date, then by end date. SkiftPeriode relies on this: a lower index is
    // an earlier period.
    std::stable_sort(perioder.begin(), perioder.end(), [](TOpgoerelsesopgaveStateCO *A, TOpgoerelsesopgaveStateCO *B) {
        const int a = A->datoFra()->AsInteger();
        const int b = B->datoFra()->AsInteger();
        return a != b ? a < b : A->datoTil()->AsInteger() < B->datoTil()->AsInteger();
    });
    auto *sorteret = new TKOVObjectList();
    for (TOpgoerelsesopgaveStateCO *p : perioder)
        sorteret->Add(p);
    // Plain delete, unlike in FrigivPerioder: the objects have just been put in the sorted list,
    // so it is the old list that goes and not its contents.
    delete FPerioder;
    FPerioder = sorteret;
    // Both ends must match the task's period, as two periods may share a start date. State "L"
    // marks it as locked; when no period matches, the index stays -1.
    for (int i = 0; i < perioder.size(); ++i) {
        if (perioder.at(i)->datoFra()->AsInteger() == system->opgaveValgFradato()
            && perioder.at(i)->datoTil()->AsInteger() == system->opgaveValgTildato()) {
            FPeriodeIndeks = i;
            FEgenPeriodeLaast = perioder.at(i)->tilstandOpgoerelse() == QLatin1String("L");
            break;
        }
    }
}

// The date belongs to the period list or to the form, so callers must not free it. With no valid
// index it falls back on the task's own date, and PeriodeTil does the same for the end.
TKOVDate *TfrmAnalyse::PeriodeFra() const
{
    if (FPerioder && FPeriodeIndeks >= 0 && FPeriodeIndeks < FPerioder->Count())
        return static_cast<TOpgoerelsesopgaveStateCO *>(FPerioder->Objects(FPeriodeIndeks))->datoFra();
    return FOpgaveFra;
}

TKOVDate *TfrmAnalyse::PeriodeTil() const
{
    if (FPerioder && FPeriodeIndeks >= 0 && FPeriodeIndeks < FPerioder->Count())
        return static_cast<TOpgoerelsesopgaveStateCO *>(FPerioder->Objects(FPeriodeIndeks))->datoTil();
    return FOpgaveTil;
}

// True while the period shown is the task's own. Booking, storing a changed line and most commands
// depend on it; another period can be looked at and have its list saved on leaving, but books
// nothing.
bool TfrmAnalyse::ErAktuelPeriode() const
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system)
        return false;
    return PeriodeFra()->AsInteger() == system->opgaveValgFradato()
        && PeriodeTil()->AsInteger() == system->opgaveValgTildato();
}

void TfrmAnalyse::VisPeriode()
{
    if (FPeriodeIndeks < 0) {
        lbPeriode->clear();
        return;
    }
    lbPeriode->setText(DatoTekst(PeriodeFra()) + QStringLiteral(" - ") + DatoTekst(PeriodeTil()));
}

// 1 goes one period back and -1 one forward. From index 3, going back gives index 2 and adds one
// to FSkridtTilbage. The range is not tested here but by the enabling of the two commands.
// KanLukke comes first, because the lines of the period being left are about to be replaced.
void TfrmAnalyse::SkiftPeriode(int Retning)
{
    if (!HarPeriodeskift() || !KanLukke())
        return;
    FPeriodeIndeks -= Retning;
    FSkridtTilbage += Retning;
    VisPeriode();
    IndlaesBillede();
    UpdateControlStates();
}

// Loading

QString TfrmAnalyse::Tilstand() const
{
    return FStatus ? FStatus->tilstandDrift() : QString();
}

// Besides the captions this collects the ident behind each column, which BogfoerDifference uses as
// production branch or place. It must therefore run again after the column setup has been changed.
void TfrmAnalyse::IndlaesOverskrifter()
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    TKOVObjectList *overskrifter = MedGenforsoeg([&] {
        return system->opgoerelseBillederFacade()->listKolonneOverskrift(
            FAnalyseNr, TAnalyseUtilController::Fordelingsart(FAnalyseNr), 2, medlem ? medlem->systemNummer() : 0);
    });
    const auto frigiv = qScopeGuard([&overskrifter] {
        if (overskrifter)
            FreeAndNilObjectList(overskrifter);
    });
    // Cleared before the answer is looked at, so that a column without a heading ends at 0 rather
    // than with the ident it had before.
    FFordelingsIdent.fill(0);
    if (!overskrifter)
        return;
    for (int i = 0; i < overskrifter->Count(); ++i) {
        auto *o = dynamic_cast<TAnalyseKolonneOverskriftStateCO *>(overskrifter->Objects(i));
        // The number indexes a table of six, so a heading outside 1 to 6 is skipped. Heading 3
        // goes to entry 2, and to the grid column KolonneForskydning() + 3.
        if (!o || o->kolonneNr() < 1 || o->kolonneNr() > 6)
            continue;
        if (TObjectColumn *kolonne = grAnalyse->GetColumnByGridCol(KolonneForskydning() + o->kolonneNr())) {
            kolonne->ColName = o->overskrift1();
            kolonne->SubCaption = o->overskrift2();
        }
        FFordelingsIdent.at(std::size_t(o->kolonneNr() - 1)) = o->fordelingIdent();
    }
    grAnalyse->FillTitleCells(false);
    grAnalyse->viewport()->update();
}

// Reads headings and lines for the period from PeriodeFra and PeriodeTil. If the call fails, its
// error is shown and linier stays null, which VisLinier turns into an empty grid, so figures from
// another period are not left standing.
void TfrmAnalyse::IndlaesBillede()
{
    // A fresh copy, so that the new lines are not compared with figures from the picture before.
    // It must exist before VisLinier, as KopierTilGemt does nothing without it.
    TKOVForretningsKlasse::Free(FGemtLinie);
    FGemtLinie = CreateNew<TAnalyseNrDataStateCO>();
    IndlaesOverskrifter();
    fmErrorPanel->RydOgSkjul();
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    TKOVObjectList *linier = nullptr;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            linier = MedGenforsoeg([&] {
                return system->opgoerelseBillederFacade()->listAnalyseBillede(FAnalyseNr,
                    TAnalyseUtilController::Fordelingsart(FAnalyseNr), PeriodeFra(),
                    medlem ? medlem->systemNummer() : 0, PeriodeTil(), ErAktuelPeriode(), BilledKode());
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    VisLinier(linier);
    reqSetStartVaerdier->PostRequest(new TAnalyseStartVaerdier(this));
    // Column 3, or the last one in a grid with fewer columns.
    grAnalyse->SetCol(std::min(3, grAnalyse->ColCount() - 1));
    OpdaterStatus();
    // The picture now holds new lines, so leaving it has to be settled again by KanLukke.
    FLukketAfgjort = false;
}

// Takes over Linier and releases it; null is shown as an empty list. The blank lines and blanked
// sums are put in afterwards, and the copy in FGemtLinie comes last so that it holds the figures
// actually shown.
void TfrmAnalyse::VisLinier(TKOVObjectList *Linier)
{
    {
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        esMain->Rollback();
        if (!Linier)
            Linier = new TKOVObjectList();
        grAnalyse->ShowList(Linier);
        FreeAndNilObjectList(Linier);
    }
    IndsaetTommeLinier();
    BlankIkkeSummerede();
    grAnalyse->RedrawList();
    KopierTilGemt(AktuelLinie());
}

// A snapshot of the grid's lines as bare pointers, good as long as the grid keeps them. Changing
// the list while walking the snapshot is therefore possible, but a line removed must not be used
// afterwards. The const_cast is there because the grid's getter is not const.
QList<TAnalyseNrDataStateCO *> TfrmAnalyse::Linier() const
{
    QList<TAnalyseNrDataStateCO *> linier;
    TKOVObjectList *liste = const_cast<TQ27Grid *>(grAnalyse)->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i)
        if (auto *l = dynamic_cast<TAnalyseNrDataStateCO *>(liste->Objects(i)))
            linier.append(l);
    return linier;
}

TAnalyseNrDataStateCO *TfrmAnalyse::AktuelLinie() const
{
    return dynamic_cast<TAnalyseNrDataStateCO *>(grAnalyse->GetCurrentObject());
}

// Puts a blank line wherever a detail line follows a sum line. For detail 100, sum 199, detail 200
// the blank one goes after 199 and takes the number 199. Its sum level is -1, so it counts neither
// as a detail line (0) nor as a sum line (above 0).
void TfrmAnalyse::IndsaetTommeLinier()
{
    QList<TAnalyseNrDataStateCO *> linier = Linier();
    QList<TAnalyseNrDataStateCO *> alle;
    int forrigeNiveau = 0;
    int forrigeNr = 0;
    for (TAnalyseNrDataStateCO *l : linier) {
        if (l->sumNiveau() == 0 && forrigeNiveau > 0) {
            auto *tom = CreateNew<TAnalyseNrDataStateCO>();
            tom->SettomLinie(true);
            tom->SetlinieNr(forrigeNr);
            tom->SetsumNiveau(-1);
            tom->SetudskrivLinie(false);
            alle.append(tom);
        }
        forrigeNiveau = l->sumNiveau();
        forrigeNr = l->linieNr();
        // The line needs a reference of its own, because ShowList further down replaces the list
        // it came from. When nothing was inserted, the early return gives these references back.
        l->IncRefCount();
        alle.append(l);
    }
    if (alle.size() == linier.size()) {
        for (TAnalyseNrDataStateCO *l : alle)
            l->Free();
        return;
    }
    // On equal numbers the blank line comes after the real one, so it stays below the sum line
    // whose number it borrowed.
    std::stable_sort(alle.begin(), alle.end(), [](TAnalyseNrDataStateCO *A, TAnalyseNrDataStateCO *B) {
        return A->linieNr() != B->linieNr() ? A->linieNr() < B->linieNr() : (!A->tomLinie() && B->tomLinie());
    });
    auto *liste = new TKOVObjectList();
    for (TAnalyseNrDataStateCO *l : alle)
        liste->Add(l);
    grAnalyse->ShowList(liste);
    FreeAndNilObjectList(liste);
}

// A sum line shows nothing, instead of a 0 that looks like a result, in the columns this picture
// does not add up.
void TfrmAnalyse::BlankIkkeSummerede()
{
    for (TAnalyseNrDataStateCO *l : Linier()) {
        if (l->sumNiveau() <= 0)
            continue;
        for (int k = 1; k <= 6; ++k)
            if (!Summer(k))
                SaetVaerdi(l, k, IngenVaerdi);
    }
}

// A line marked kravDetailLinie goes when the line above it is a sum line, as then there is no
// detail line between the two; at the very top it goes if it is itself a sum line. Working from
// the bottom, a removal does not shift the lines still to be tested, and each is judged while its
// upper neighbour is still there.
void TfrmAnalyse::FjernSumLinierUdenDetaljer()
{
    QList<TAnalyseNrDataStateCO *> linier = Linier();
    for (int i = int(linier.size()) - 1; i >= 0; --i) {
        TAnalyseNrDataStateCO *l = linier.at(i);
        if (!l->kravDetailLinie())
            continue;
        const bool fjern = i == 0 ? l->sumNiveau() > 0 : linier.at(i - 1)->sumNiveau() > 0;
        if (fjern) {
            grAnalyse->RemoveObject(l);
            linier.removeAt(i);
        }
    }
}

// Sums

bool TfrmAnalyse::Summer(int Kolonne) const
{
    // The range test in the return comes first, so column number minus 1 stays within the table.
    static constexpr std::array<bool (TfrmAnalyse::*)() const, 6> summer
        = {&TfrmAnalyse::SummerKol1, &TfrmAnalyse::SummerKol2, &TfrmAnalyse::SummerKol3, &TfrmAnalyse::SummerKol4,
            &TfrmAnalyse::SummerKol5, &TfrmAnalyse::SummerKol6};
    return ErDataKolonne(Kolonne) && (this->*summer.at(std::size_t(Kolonne - 1)))();
}

// Columns 1 and 6 are never edited.
bool TfrmAnalyse::Rediger(int Kolonne) const
{
    // Begins at column 2, so column 2 is entry 0 and column 5 entry 3.
    static constexpr std::array<bool (TfrmAnalyse::*)() const, 4> rediger
        = {&TfrmAnalyse::RedigerKol2, &TfrmAnalyse::RedigerKol3, &TfrmAnalyse::RedigerKol4, &TfrmAnalyse::RedigerKol5};
    return Kolonne >= 2 && Kolonne <= 5 && (this->*rediger.at(std::size_t(Kolonne - 2)))();
}

// Lines numbered from NoegletalLinie upwards have two decimals in whatever column. Other lines
// follow the column's own setting, held between 0 and 8; a column that is not in the grid gives 0.
int TfrmAnalyse::Decimaler(int Kolonne, const TAnalyseNrDataStateCO *Linie) const
{
    if (Linie && Linie->linieNr() >= NoegletalLinie)
        return 2;
    int gridKolonne = 0;
    const TObjectColumn *kolonne = grAnalyse->FindColumnByProperty(DataEgenskab(Kolonne), true, gridKolonne);
    return kolonne ? std::clamp(kolonne->Decimals, 0, 8) : 0;
}

// Builds all sums from the detail lines. Take details A = 10 and B = 5 in the order A, S1 (level
// 1), B, S2 (level 1), T (level 2). A goes to S1, skips S2 because its level is no higher than 1,
// and goes to T; B goes to S2 and T. The result is S1 = 10, S2 = 5, T = 15.
void TfrmAnalyse::BeregnSummer()
{
    const QList<TAnalyseNrDataStateCO *> linier = Linier();
    const int antal = int(linier.size());
    // Per line its sum level when it is a printed sum line that takes values (else 0), and from each
    // line on the highest such level: a detail line's walk ends where no higher sum line follows. The sums
    // add up apart and reach the lines once, each change of a line being announced to the grid.
    std::vector<int> sumNiveau(std::size_t(antal), 0);
    std::vector<int> hoejesteFra(std::size_t(antal) + 1, 0);
    std::vector<std::array<double, 6>> summer(std::size_t(antal), std::array<double, 6>{});
    std::vector<bool> harDetaljer(std::size_t(antal), false);
    std::array<int, 6> decimaler{};
    std::array<bool, 6> summeres{};
    for (int k = 1; k <= 6; ++k) {
        decimaler.at(std::size_t(k - 1)) = Decimaler(k, nullptr);
        summeres.at(std::size_t(k - 1)) = Summer(k);
    }
    // Sum lines that are blank or not printed keep level 0 and take nothing. An unprinted one is
    // still written in the last loop and gets 0 in the summed columns.
    for (int i = 0; i < antal; ++i) {
        const TAnalyseNrDataStateCO *s = linier.at(i);
        if (s->sumNiveau() > 0 && !s->tomLinie() && s->udskrivLinie())
            sumNiveau.at(std::size_t(i)) = s->sumNiveau();
    }
    // Filled from the bottom, with a closing 0 one past the last line. Levels 0, 1, 0, 2 give 2,
    // 2, 2, 2, 0, so a walk that has reached level 2 stops at once instead of running to the end.
    for (int i = antal - 1; i >= 0; --i)
        hoejesteFra.at(std::size_t(i)) = std::max(hoejesteFra.at(std::size_t(i) + 1), sumNiveau.at(std::size_t(i)));
    for (int d = 0; d < antal; ++d) {
        const TAnalyseNrDataStateCO *detalje = linier.at(d);
        if (detalje->tomLinie() || !detalje->udskrivLinie() || detalje->sumNiveau() != 0)
            continue;
        std::array<double, 6> vaerdier{};
        for (int k = 1; k <= 6; ++k)
            vaerdier.at(std::size_t(k - 1)) = Vaerdi(detalje, k);
        int niveau = 0;
        for (int i = d + 1; i < antal && hoejesteFra.at(std::size_t(i)) > niveau; ++i) {
            const int sNiveau = sumNiveau.at(std::size_t(i));
            if (sNiveau <= niveau)
                continue;
            const bool noegletal = linier.at(i)->linieNr() >= NoegletalLinie;
            std::array<double, 6> &sum = summer.at(std::size_t(i));
            for (std::size_t k = 0; k < 6; ++k) {
                const double v = vaerdier.at(k);
                if (!summeres.at(k) || ErTom(v))
                    continue;
                // Both the running sum and the figure are rounded before they are added, so the
                // sum agrees with the figures on the screen. Without decimals 1.4 and 1.4 give 1 +
                // 1 = 2, not the 3 that 2.8 would round to.
                const int dec = noegletal ? 2 : decimaler.at(k);
                sum.at(k) = Afrund(dec, sum.at(k)) + Afrund(dec, v);
                // Set by a figure that is not blank in a summed column; a 0 counts too. A sum line
                // whose details are all blank is thus recorded as having none.
                harDetaljer.at(std::size_t(i)) = true;
            }
            // The level of the first sum line below: only higher levels take the line from then on.
            if (niveau == 0)
                niveau = sNiveau;
        }
    }
    // Painting is held back while the values go in one by one, and the list is redrawn once at the
    // end.
    grAnalyse->DisablePaint();
    for (int i = 0; i < antal; ++i) {
        TAnalyseNrDataStateCO *s = linier.at(i);
        if (s->sumNiveau() <= 0)
            continue;
        for (int k = 1; k <= 6; ++k)
            SaetVaerdi(
                s, k, summeres.at(std::size_t(k - 1)) ? summer.at(std::size_t(i)).at(std::size_t(k - 1)) : IngenVaerdi);
        s->SetfindesDetailinie(harDetaljer.at(std::size_t(i)));
    }
    grAnalyse->EnablePaint();
    grAnalyse->RedrawList();
}

// Moves the sums by the difference between saved and present value, without adding everything up
// again. With 100 saved and 130 typed d is -30; a sum of 500 in the same column becomes 500 -
// (-30) = 530, and a remainder of 50 in column 1 becomes 20. It must run before KopierTilGemt,
// after which the difference would be 0.
void TfrmAnalyse::OpdaterSummer(TAnalyseNrDataStateCO *Linie, int Kolonne)
{
    if (!Linie || !FGemtLinie)
        return;
    const int dec = Decimaler(Kolonne, Linie);
    const double d
        = TBeloeb::Afrund(dec, Afrund(dec, Vaerdi(FGemtLinie, Kolonne)) - Afrund(dec, Vaerdi(Linie, Kolonne)));
    if (d == 0)
        return;
    const QList<TAnalyseNrDataStateCO *> linier = Linier();
    const int x = int(linier.indexOf(Linie));
    if (x < 0)
        return;
    if (RestIKol1())
        SaetVaerdi(Linie, 1, TBeloeb::Afrund(dec, d) + Afrund(dec, Vaerdi(Linie, 1)));
    // The same climb as in BeregnSummer: the first sum line below takes the change and sets the
    // level, and after it only lines of a higher level do. -1 means that none has been met yet.
    int niveau = -1;
    for (int i = x + 1; i < linier.size(); ++i) {
        TAnalyseNrDataStateCO *s = linier.at(i);
        if (s->tomLinie() || s->sumNiveau() <= 0 || (niveau >= 0 && s->sumNiveau() <= niveau))
            continue;
        // Column 1 is treated apart. Where it holds a remainder, an edit in whichever column moves
        // it the opposite way; otherwise it follows changes of column 1 itself, like an ordinary
        // sum.
        if (SummerKol1()) {
            const int dec1 = Decimaler(1, s);
            if (SumRestIKol1())
                SaetVaerdi(s, 1, Afrund(dec1, Vaerdi(s, 1)) + TBeloeb::Afrund(dec1, d));
            else if (Kolonne == 1)
                SaetVaerdi(s, 1, Afrund(dec1, Vaerdi(s, 1)) - TBeloeb::Afrund(dec1, d));
        }
        if (Kolonne >= 2 && Summer(Kolonne)) {
            const int decK = Decimaler(Kolonne, s);
            SaetVaerdi(s, Kolonne, Afrund(decK, Vaerdi(s, Kolonne)) - TBeloeb::Afrund(decK, d));
        }
        if (niveau < 0)
            niveau = s->sumNiveau();
    }
    grAnalyse->RedrawList();
}

// Makes the line's present values the base for the next difference. Just the number, the check
// state, the print flag and the six figures are copied, as nothing else is compared. Without a
// current line the base becomes an empty object, so no figures of an earlier line linger.
void TfrmAnalyse::KopierTilGemt(TAnalyseNrDataStateCO *Linie)
{
    if (!FGemtLinie)
        return;
    if (!Linie) {
        TKOVForretningsKlasse::Free(FGemtLinie);
        FGemtLinie = CreateNew<TAnalyseNrDataStateCO>();
        return;
    }
    FGemtLinie->SetlinieNr(Linie->linieNr());
    FGemtLinie->SetlinieTilstand(Linie->linieTilstand());
    FGemtLinie->SetudskrivLinie(Linie->udskrivLinie());
    for (int k = 1; k <= 6; ++k)
        SaetVaerdi(FGemtLinie, k, Vaerdi(Linie, k));
}

// Editing

bool TfrmAnalyse::HarOpdateringsret() const
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() && HarOpdateringsAdgang(u'E', false);
}

// Decides for editing, cell colour and the check command alike, so the order of the tests matters.
// State and access come first, then the kind of line, and last the column.
bool TfrmAnalyse::FeltRedigerbar(TAnalyseNrDataStateCO *Linie, const QString &Egenskab)
{
    if (!Linie || Tilstand() == kLaast || !HarOpdateringsret())
        return false;
    if (Linie->linieNr() >= NoegletalLinie && Egenskab != kUdskrivLinie && LaasLinierFra7000())
        return false;
    if (Linie->sumNiveau() > 0 || Linie->tomLinie())
        return false;
    // Stands before the test of the print flag; otherwise a line once switched off could not be
    // switched on again. The flag is open just for detail lines that have no account to store on.
    if (Egenskab == kUdskrivLinie)
        return Linie->sumNiveau() == 0 && Linie->gemPaaKontoGrund() == 0;
    if (!Linie->udskrivLinie())
        return false;
    const int k = DataKolonne(Egenskab);
    if (k >= 2 && k <= 5)
        return Rediger(k);
    // A line can be checked when the picture offers it, the state is not "Berørt" and the task's
    // own period is shown.
    if (Egenskab == kLinieTilstand)
        return HarTjekLinie() && Tilstand() != kBeroert && ErAktuelPeriode();
    return false;
}

// Called when a cell has got a new value. It derives dependent columns, books the difference,
// moves the sums and at last renews FGemtLinie. Until that last step FGemtLinie holds the old
// figures, from which the other steps work out what changed. In another period than the task's,
// only the sums are moved.
void TfrmAnalyse::NyVaerdi(TAnalyseNrDataStateCO *Linie, const QString &Egenskab, TKOVError *&Fejl)
{
    if (FFortryder || !Linie)
        return;
    if (Egenskab == kUdskrivLinie) {
        {
            // While the flag is up, GemLinie sends the print flag instead of the figures. The row
            // is committed at once, and the sums are built anew because the line has just entered
            // or left them.
            const QScopedValueRollback<bool> udskriv(FUdskrivAendres, true);
            if (grAnalyse->UpdateCurrentRow())
                BeregnSummer();
        }
        KopierTilGemt(Linie);
        return;
    }
    const int k = DataKolonne(Egenskab);
    if (!HarPeriodeskift() || ErAktuelPeriode()) {
        if (Egenskab == kLinieTilstand) {
            TjekLinie(Linie);
            return;
        }
        if (k < 2 || k > 5)
            return;
        if (GemLinieVedRettelse()) {
            Linie->SetPropertyByName(QStringLiteral("kol%1DataNiv").arg(k), QChar(u'*'));
            // The changed line is kept with a reference of its own, since the commit may come
            // after the cursor has moved on. GemLinie releases it; a different line changed
            // meanwhile takes its place here.
            if (FRettetLinie != Linie) {
                TKOVForretningsKlasse::Free(FRettetLinie);
                Linie->IncRefCount();
                FRettetLinie = Linie;
            }
            // In template 2, columns 3 and 4 are two ways of giving the same figure, so a change
            // in one works out the other.
            if (SkabelonNr() == 2 && (k == 3 || k == 4)) {
                AfledKolonne(Linie, k);
            } else if (SkabelonNr() == 3) {
                // In template 3 a change empties column 6. The old figure is put in the base first
                // so that the sums lose it: 40 against 0 gives a difference of 40, which is taken
                // off each sum concerned.
                SaetVaerdi(FGemtLinie, 6, Vaerdi(Linie, 6));
                SaetVaerdi(Linie, 6, 0.0);
                OpdaterSummer(Linie, 6);
                TfrmQ27::VisFejl(fmErrorPanel, FejlTomtBillede);
            }
        }
        if (FordelingBogfoeres()) {
            // Booking comes before the sums are touched. If it is refused or declined, the method
            // returns with FGemtLinie still holding the old figures, and the sums have not moved.
            bool fortrudt = false;
            Fejl = BogfoerDifference(Linie, k, fortrudt);
            if (Fejl || fortrudt)
                return;
        }
        // A changed line is no longer checked. The starting state is lowered as well, so that
        // TjekLinie sees no difference and makes no call to the server for it.
        Linie->SetlinieTilstand(false);
        Linie->startLinieTilstand = false;
        OpdaterSummer(Linie, k);
        KopierTilGemt(Linie);
        return;
    }
    if (k >= 1) {
        OpdaterSummer(Linie, k);
        KopierTilGemt(Linie);
    }
}

// Column 3 is a percentage and column 4 a result, both measured from column 2. With 200 in column
// 2, typing 250 in column 4 gives (250 - 200) * 100 / 200 = 25 in column 3, and typing 10 in
// column 3 gives 10 * 200 / 100 + 200 = 220 in column 4. A blank input gives 0, as does a
// percentage on a base of 0, which avoids dividing by it.
void TfrmAnalyse::AfledKolonne(TAnalyseNrDataStateCO *Linie, int Kolonne)
{
    const double basis = Vaerdi(Linie, 2);
    const int afledt = Kolonne == 4 ? 3 : 4;
    // The old derived figure becomes the base, so that OpdaterSummer finds the change in the
    // derived column. The typed column's base is left alone: NyVaerdi still needs it to find that
    // column's own difference.
    SaetVaerdi(FGemtLinie, afledt, Vaerdi(Linie, afledt));
    {
        const TKOVSessionScope session(esMain);
        if (Kolonne == 4) {
            const double frem = Vaerdi(Linie, 4);
            Linie->Setkol3Data(!ErTom(basis) && basis != 0 && !ErTom(frem) ? (frem - basis) * 100 / basis : 0.0);
            Linie->Setkol3DataNiv(QLatin1Char('*'));
        } else {
            const double pct = Vaerdi(Linie, 3);
            Linie->Setkol4Data(!ErTom(basis) && !ErTom(pct) ? pct * basis / 100 + basis : 0.0);
            Linie->Setkol4DataNiv(QLatin1Char('*'));
        }
    }
    OpdaterSummer(Linie, afledt);
    SaetVaerdi(FGemtLinie, afledt, Vaerdi(Linie, afledt));
}

// Books the change in one cell as a pair of postings that cancel out. Null with Fortrudt false
// means that it was booked or that there was nothing to book; Fortrudt is set when the user
// declined and the edit was undone. A returned error is a copy that the caller takes over.
TKOVError *TfrmAnalyse::BogfoerDifference(TAnalyseNrDataStateCO *Linie, int Kolonne, bool &Fortrudt)
{
    Fortrudt = false;
    int gridKolonne = 0;
    // A column that is not in the grid is not booked.
    if (!grAnalyse->FindColumnByProperty(DataEgenskab(Kolonne), false, gridKolonne))
        return nullptr;
    if (HarPeriodeskift() && !ErAktuelPeriode())
        return nullptr;
    const int dec = Decimaler(Kolonne, Linie);
    const double d
        = TBeloeb::Afrund(dec, Afrund(dec, Vaerdi(FGemtLinie, Kolonne)) - Afrund(dec, Vaerdi(Linie, Kolonne)));
    if (d == 0)
        return nullptr;
    // The ident that IndlaesOverskrifter found for the column: column 3 uses entry 2. A column
    // without a heading has 0.
    const int ident = Kolonne >= 2 && Kolonne <= 5 ? FFordelingsIdent.at(std::size_t(Kolonne - 1)) : 0;
    fmErrorPanel->RydOgSkjul();

    TSystemKlasse *system = SystemKlasse();
    const auto udfyld = [&](TPosteringStateCO *P, bool Mod) {
        TQ27KontoNr nummer;
        // Main account and specification form one number, the last two digits being the
        // specification: 1234 and 5 give 123405.
        nummer.SetAsInteger(Linie->gemPaaKontoGrund() * 100 + Linie->gemPaaKontoSpec());
        P->Setkontonummer(&nummer);
        P->SetkontoGrundkonto(Linie->gemPaaKontoGrund());
        P->SetkontoSpecifikation(Linie->gemPaaKontoSpec());
        P->SetposteringsTypeKode(QLatin1Char('I'));
        P->SetkodeGodkend(QLatin1Char('A'));
        TKOVDate dato;
        dato.SetAsInteger(system->opgaveValgTildato());
        P->Setdato(&dato);
        P->SetdatoUltimo(&dato);
        P->SetkodeVirkprivat(Linie->kodeVirkprivat());
        P->SetkodePerson(Linie->kodePerson());
        P->SetregnskabsType(QLatin1Char('D'));
        P->SetdebetKredit(QLatin1Char(Mod ? 'K' : 'D'));
        if (TAnalyseUtilController::ErProduktionsgrene(FAnalyseNr))
            P->SetkodeProduktionsgren(Mod ? 0 : ident);
        else if (TAnalyseUtilController::ErSteder(FAnalyseNr))
            P->SetkodeSted(Mod ? 0 : ident);
        // With 100 saved and 130 typed d is -30, so the posting on the column's ident gets 30 and
        // the counter posting, on ident 0, gets -30. Together they leave the account's total
        // unchanged and move the amount between the idents.
        P->Setbelob(Mod ? d : -d);
    };
    const TPosteringspar par;
    TPosteringStateCO *postering = par.Postering();
    TPosteringStateCO *mod = par.Mod();
    udfyld(postering, false);
    udfyld(mod, true);
    par.Forbind();

    // The first round goes with level 0. If warnings come back and are accepted, the pair goes
    // again at the confirmed level. Warnings at that level too, or a No, undo the edit and end the
    // booking without an error.
    int niveau = 0;
    for (;;) {
        TMultiError *modtaget = nullptr;
        try {
            // After a lost answer the pair is looked for on the server before it goes again.
            TPosteringGem(postering, mod).Gem(niveau, modtaget);
        } catch (const EKOVSaveException &E) {
            // No smart pointer owns the list yet at this point, so it has to be deleted by hand.
            // The error is then looked for in the call, in the posting, in the counter posting,
            // and at last made from the exception's text.
            delete modtaget;
            const TKOVError *fejl = TfrmQ27::KaldetsFejl(E);
            if (!fejl)
                fejl = postering->Error() ? postering->Error() : mod->Error();
            TKOVError *kopi = fejl ? fejl->Clone() : TKOVError::CreateCode(DataEgenskab(Kolonne), 0, E.Message());
            // The copy is given the property of the edited cell, so the error belongs to that
            // column and not to a field of the posting.
            kopi->SetPropertyName(DataEgenskab(Kolonne));
            return kopi;
        }
        const std::unique_ptr<TMultiError> spoergsmaal(modtaget);
        if (!spoergsmaal || spoergsmaal->Count() == 0)
            break;
        if (niveau == kAnalyseBekraeftet || !TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get())) {
            Fortryd();
            Fortrudt = true;
            return nullptr;
        }
        niveau = kAnalyseBekraeftet;
    }
    if (postering->Error()) {
        TfrmQ27::VisFejl(fmErrorPanel, postering->Error());
        return postering->Error()->Clone();
    }
    OpdaterStatus();
    // The difference is booked, so the marks set on the typed and the derived columns are taken
    // off again.
    for (int k = 1; k <= 6; ++k)
        Linie->SetPropertyByName(QStringLiteral("kol%1DataNiv").arg(k), QChar(u' '));
    return nullptr;
}

// Stores one line when the session commits. FFortryder keeps out commits that are part of undoing,
// and FGemmer a commit set off by the storing itself. Another period than the task's stores
// nothing here, apart from a change of the print flag, which is sent for the period shown.
void TfrmAnalyse::GemLinie()
{
    if (FFortryder || FGemmer)
        return;
    // The session commits as the cursor leaves the changed row: the row to store is the one changed.
    TAnalyseNrDataStateCO *linie = FRettetLinie && !FUdskrivAendres ? FRettetLinie : AktuelLinie();
    if (!linie)
        return;
    // Keeps the line alive through the questions and a possible undo. The guard gives this
    // reference back, and if the line was FRettetLinie also the one taken in NyVaerdi, so it is
    // let go whether or not the storing succeeds.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([this, linie] {
        linie->Free();
        if (linie == FRettetLinie) {
            FRettetLinie->Free();
            FRettetLinie = nullptr;
        }
    });
    const QScopedValueRollback<bool> gemmer(FGemmer, true);
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    const int systemNummer = medlem ? medlem->systemNummer() : 0;
    if (FUdskrivAendres) {
        system->opgoerelseBillederFacade()->ajourUdskrivLinie(
            linie, FAnalyseNr, PeriodeFra(), systemNummer, PeriodeTil(), ErAktuelPeriode());
        return;
    }
    if (!GemLinieVedRettelse())
        return;
    fmErrorPanel->RydOgSkjul();
    if (HarPeriodeskift() && !ErAktuelPeriode())
        return;
    int niveau = 0;
    for (;;) {
        TMultiError *fejl1 = nullptr;
        TMultiError *fejl2 = nullptr;
        system->opgoerelseBillederFacade()->saveAnalyseBilleder(linie, FAnalyseNr, system->aktuelKredsnr(), fejl1,
            PeriodeFra(), niveau, systemNummer, fejl2, PeriodeTil(), ErAktuelPeriode(), Tilstand(), BilledKode());
        const std::unique_ptr<TMultiError> fejl(fejl1);
        const std::unique_ptr<TMultiError> spoergsmaal(fejl2);
        if (fejl && fejl->Count() > 0) {
            // The error is fixed to the line, shown, and then thrown, so that the commit this runs
            // in does not pass for a success. KanLukke later reads it from the line.
            linie->SetError(fejl->GetError(0)->Clone());
            TfrmQ27::VisFejl(fmErrorPanel, linie->Error());
            throw EKOVSaveException(linie);
        }
        // Questions that come back at the confirmed level are not put again; the line then counts
        // as stored. BogfoerDifference differs here and undoes the edit.
        if (!spoergsmaal || spoergsmaal->Count() == 0 || niveau == kAnalyseBekraeftet)
            break;
        if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get())) {
            Fortryd();
            return;
        }
        niveau = kAnalyseBekraeftet;
    }
    OpdaterStatus();
}

// The gate that the commands pass before they open a dialog or leave the picture. An empty grid
// has nothing to store and lets them through.
bool TfrmAnalyse::GemAktuelRaekke()
{
    if (!AktuelLinie())
        return true;
    return grAnalyse->UpdateCurrentRow();
}

// Undoes in two steps. First the line gets its old values back with FFortryder raised, so nothing
// is booked or stored. Then the sums are moved back: the base holds the typed 130 and the line
// again 100, so d is 30 and a sum of 530 returns to 500. If the base was not renewed yet, as when
// a booking is declined, d is 0 and the sums stay.
void TfrmAnalyse::Fortryd()
{
    {
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        grAnalyse->CancelCellEdit();
        esMain->Rollback();
        if (auto *linie = AktuelLinie())
            linie->SetError(nullptr);
        grAnalyse->RedrawRow(grAnalyse->Row());
    }
    fmErrorPanel->RydOgSkjul();
    if (auto *linie = AktuelLinie()) {
        for (int k = 2; k <= 5; ++k)
            if (Summer(k))
                OpdaterSummer(linie, k);
        KopierTilGemt(linie);
    }
}

// Line check and picture check

bool TfrmAnalyse::TjekLinie(TAnalyseNrDataStateCO *Linie)
{
    if (!Linie || Linie->linieTilstand() == Linie->startLinieTilstand)
        return true;
    TSystemKlasse *system = SystemKlasse();
    TOpgoerelseStateCO *linie = CreateNew<TOpgoerelseStateCO>();
    const auto frigiv = qScopeGuard([linie] { linie->Free(); });
    linie->SettjekKode(Linie->linieTilstand());
    linie->SetkontoGrund(Linie->gemPaaKontoGrund());
    linie->SetkontoSpecifikation(Linie->gemPaaKontoSpec());
    linie->SetkodePerson(Linie->kodePerson());
    linie->SetkodeVirksomhed(Linie->kodeVirkprivat());
    linie->Setproduktionsgren(0);
    linie->SetkodeSted(0);
    linie->Setregnskabstype(QLatin1Char('D'));
    int niveau = 0;
    bool ok = true;
    for (;;) {
        TMultiError *spoergsmaal = nullptr;
        if (!KaldOgVisFejl(fmErrorPanel,
                [&] {
                    system->opgoerelseFacade()->tjekLinie(
                        linie, linie->tjekKode(), linie->regnskabstype(), spoergsmaal, niveau, BilledKode());
                },
                {.Ryd = true, .Obj = linie, .KastUdenFejl = false})) {
            // The call may have filled the list before it failed, and nothing owns it yet.
            delete spoergsmaal;
            ok = false;
            break;
        }
        const std::unique_ptr<TMultiError> liste(spoergsmaal);
        if (!liste || liste->Count() == 0 || niveau == kAnalyseBekraeftet)
            break;
        if (TOpfriskBeroertController::BekraeftAdvarsel(liste.get()) != KOVMessageBox::IDYES) {
            ok = false;
            break;
        }
        niveau = kAnalyseBekraeftet;
    }
    if (!ok) {
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        Linie->SetlinieTilstand(Linie->startLinieTilstand);
        return false;
    }
    Linie->startLinieTilstand = Linie->linieTilstand();
    OpdaterStatus();
    return true;
}

void TfrmAnalyse::TjekLinieKlik()
{
    TAnalyseNrDataStateCO *linie = AktuelLinie();
    if (!linie || !FeltRedigerbar(linie, kLinieTilstand))
        return;
    {
        // The mark is turned with FFortryder raised, so NyVaerdi does not check the line as well;
        // that is done below, once the row has been committed.
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        const TKOVSessionScope session(esMain);
        linie->SetlinieTilstand(!linie->linieTilstand());
    }
    // The program changed the value, not the grid's editor, so the row has to be marked as
    // modified for the commit to take it up.
    grAnalyse->SetRowModified();
    if (GemAktuelRaekke()) {
        TjekLinie(linie);
    } else {
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        linie->SetlinieTilstand(!linie->linieTilstand());
    }
    grAnalyse->RedrawRow(grAnalyse->Row());
    if (Tilstand() == kTjekket)
        OpdaterStatus();
    OpdaterTjekLinieTekst();
}

// Checks all detail lines in one call and goes on to the next picture. Open notes have to be
// accepted first, with No as the default button. A refused row, a No or an error from the server
// leaves the marks as they were.
void TfrmAnalyse::TjekBilledeKlik()
{
    QCoreApplication::processEvents();
    if (!GemAktuelRaekke())
        return;
    fmErrorPanel->RydOgSkjul();
    if (FStatus && FStatus->aabneNotater() > 0) {
        const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SpoergAabneNotater, QString()));
        spoergsmaal->SetStyle(TKOVError::QuestionStyle | kAnalyseNejSomStandard);
        spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
        if (SystemKlasse()->ShowError(spoergsmaal.get(), this) != KOVMessageBox::IDYES)
            return;
    }
    TSystemKlasse *system = SystemKlasse();
    auto *konti = new TKOVObjectList();
    const auto frigiv = qScopeGuard([&konti] { FreeAndNilObjectList(konti); });
    // Sum lines and blank lines have no account of their own to check, so they are left out both
    // here and when the marks are set.
    for (TAnalyseNrDataStateCO *l : Linier()) {
        if (l->sumNiveau() != 0 || l->tomLinie())
            continue;
        auto *k = CreateNew<TKontoNummer14CifretStateCO>();
        k->SetkodeProduktionsGren(0);
        k->SetkodeSted(0);
        k->SetkodeVirkPrivat(l->kodeVirkprivat());
        k->SetkodePerson(l->kodePerson());
        k->SetkontoGrundKonto(l->gemPaaKontoGrund());
        k->SetkontoSpecifikation(l->gemPaaKontoSpec());
        konti->Add(k);
    }
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                TTimeglas timeglas;
                system->opgoerelseFacade()->tjekBillede(
                    konti, system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0, BilledKode());
            },
            {.Ryd = true, .Bip = true, .KastUdenFejl = false}))
        return;
    for (TAnalyseNrDataStateCO *l : Linier()) {
        if (l->sumNiveau() != 0 || l->tomLinie())
            continue;
        // State and starting state are set together, so TjekLinie finds nothing left to report for
        // these lines. The call above has already covered them.
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        l->SetlinieTilstand(true);
        l->startLinieTilstand = true;
    }
    grAnalyse->RedrawList();
    OpdaterStatus();
    grAnalyse->setFocus();
    TBilledController::VisNaesteBillede();
}

void TfrmAnalyse::OpdaterTjekLinieTekst()
{
    const TAnalyseNrDataStateCO *linie = AktuelLinie();
    const bool tjekket = linie && linie->linieTilstand();
    mniTjekLinie->setText(tjekket ? QString::fromUtf8("Oph&æv Tjek Linie") : QStringLiteral("T&jek Linie"));
    pbTjekLinie->setText(tjekket ? QString::fromUtf8("Ophæv Tjek Linie") : QStringLiteral("Tjek Linie"));
}

// Deleting

void TfrmAnalyse::SletLinie(int LinieNr)
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    int niveau = 0;
    for (;;) {
        std::unique_ptr<TMultiError> fejl;
        std::unique_ptr<TMultiError> spoergsmaal;
        const bool slettet = TfrmQ27::KaldOgVisFejl(fmErrorPanel,
            [&] {
                TMultiError *fejl1 = nullptr;
                TMultiError *fejl2 = nullptr;
                // Takes over both lists when the call is left, also by an exception, so neither is
                // lost and both can be read after the lambda has ended.
                const auto tag = qScopeGuard([&] {
                    fejl.reset(fejl1);
                    spoergsmaal.reset(fejl2);
                });
                system->opgoerelseBillederFacade()->deleteAnalyseBilledeLinie(FAnalyseNr, BilledKode(),
                    TAnalyseUtilController::Fordelingsart(FAnalyseNr), PeriodeFra(), fejl1, niveau,
                    system->aktuelKredsnr(), LinieNr, medlem ? medlem->systemNummer() : 0, fejl2, PeriodeTil(),
                    ErAktuelPeriode(), Tilstand());
            },
            {.Ryd = true});
        if (!slettet)
            return;
        if (fejl && fejl->Count() > 0) {
            TfrmQ27::VisFejl(fmErrorPanel, fejl->GetError(0));
            return;
        }
        if (!spoergsmaal || spoergsmaal->Count() == 0 || niveau == kAnalyseBekraeftet)
            break;
        if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get()))
            return;
        niveau = kAnalyseBekraeftet;
    }
    if (LinieNr == -1) {
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        esMain->Rollback();
        grAnalyse->ClearList();
    } else if (TAnalyseNrDataStateCO *linie = AktuelLinie()) {
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        esMain->Rollback();
        grAnalyse->RemoveObject(linie);
        BeregnSummer();
    }
    OpdaterStatus();
    fmErrorPanel->RydOgSkjul();
}

void TfrmAnalyse::SletDenneLinie()
{
    if (TAnalyseNrDataStateCO *linie = AktuelLinie(); linie && !linie->tomLinie())
        SletLinie(linie->linieNr());
}

void TfrmAnalyse::SletAlt()
{
    SletLinie(-1);
}

// Recalculation

void TfrmAnalyse::BeregnElOpfrisk()
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    TKOVObjectList *linier = nullptr;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                TTimeglas timeglas;
                linier = MedGenforsoeg([&] {
                    return system->opgoerelseBillederFacade()->beregnAnalyseBillede(FAnalyseNr,
                        TAnalyseUtilController::Fordelingsart(FAnalyseNr), PeriodeFra(),
                        medlem ? medlem->systemNummer() : 0, PeriodeTil(), ErAktuelPeriode(), BilledKode());
                });
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    {
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        esMain->Rollback();
        if (!linier)
            linier = new TKOVObjectList();
        grAnalyse->ShowList(linier);
        FreeAndNilObjectList(linier);
    }
    // The order counts. Sum lines without details are looked for by the line directly above, so
    // the blank lines may not be in yet, and the base is copied when all figures are in place.
    BeregnSummer();
    FjernSumLinierUdenDetaljer();
    IndsaetTommeLinier();
    BlankIkkeSummerede();
    grAnalyse->RedrawList();
    KopierTilGemt(AktuelLinie());
    grAnalyse->SetCol(std::min(3, grAnalyse->ColCount() - 1));
    grAnalyse->setFocus();
    OpdaterStatus();
}

// Status

void TfrmAnalyse::OpdaterStatus()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem() || !panStatus->isVisibleTo(this))
        return;
    TStatusoplysningerStateCO *status = nullptr;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                status = MedGenforsoeg([&] {
                    return system->opgoerelseFacade()->hentStatusoplysninger(system->aktueltMedlem(), BilledKode());
                });
            },
            {.KastUdenFejl = false}))
        return;
    // The controller gets the new object before the old one is freed, so the bound fields never
    // point at a released status.
    ocStatusOplysninger->SetObject(status);
    TKOVForretningsKlasse::Free(FStatus);
    FStatus = status;
}

// Closing

bool TfrmAnalyse::KanLukke()
{
    if (FLukketAfgjort)
        return true;
    // Both buttons are disabled together when the user has no right to update; then there is
    // nothing to store.
    if (!rbUdskrivesIkke->isEnabled() && !rbGemTilUdskrift->isEnabled())
        return true;
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    if (!medlem)
        return true;
    // A row that cannot be stored keeps the window open with its error: closing would lose what was typed.
    if (!GemAktuelRaekke()) {
        if (TAnalyseNrDataStateCO *linie = AktuelLinie(); linie && linie->Error())
            TfrmQ27::VisFejl(fmErrorPanel, linie->Error(), nullptr, false);
        return false;
    }
    const int systemNummer = medlem->systemNummer();
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->writeIntegerConfig(
            systemNummer, UdskrivesIkkeNoegle(), rbUdskrivesIkke->isChecked() ? 1 : 0);
        return 0;
    });
    // An empty picture has no lines to save or delete, so the stored print choice is all it needs.
    if (grAnalyse->GetObjectList()->Count() == 0) {
        FLukketAfgjort = true;
        return true;
    }
    if (rbUdskrivesIkke->isChecked()) {
        const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SpoergSletAnalyse, QString()));
        spoergsmaal->SetStyle(TKOVError::QuestionStyle);
        spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
        if (system->ShowError(spoergsmaal.get(), this) == KOVMessageBox::IDNO)
            return false;
        if (!KaldOgVisFejl(fmErrorPanel,
                [&] {
                    system->opgoerelseBillederFacade()->deleteAnalyseBillede(FAnalyseNr,
                        TAnalyseUtilController::Fordelingsart(FAnalyseNr), PeriodeFra(), system->aktuelKredsnr(),
                        systemNummer, PeriodeTil(), ErAktuelPeriode(), Tilstand());
                },
                {.Ryd = true, .KastUdenFejl = false}))
            return false;
        FLukketAfgjort = true;
        return true;
    }
    if (rbGemTilUdskrift->isChecked()) {
        {
            // Blank lines exist for the display and must not reach the server, so they leave the
            // grid before its list is sent. The lines are walked from a snapshot, which removing a
            // line does not disturb. FFortryder keeps the changes from being treated as edits.
            const QScopedValueRollback<bool> fortryder(FFortryder, true);
            QList<TAnalyseNrDataStateCO *> linier = Linier();
            const TKOVSessionScope session(esMain);
            for (int i = int(linier.size()) - 1; i >= 0; --i) {
                TAnalyseNrDataStateCO *l = linier.at(i);
                if (l->tomLinie())
                    grAnalyse->RemoveObject(l);
                else
                    l->SaveObject();
            }
        }
        if (!KaldOgVisFejl(fmErrorPanel,
                [&] {
                    TTimeglas timeglas;
                    system->opgoerelseBillederFacade()->saveAnalyseBillederListe(grAnalyse->GetObjectList(), FAnalyseNr,
                        TAnalyseUtilController::Fordelingsart(FAnalyseNr), PeriodeFra(), system->aktuelKredsnr(),
                        systemNummer, PeriodeTil(), ErAktuelPeriode(), Tilstand());
                },
                {.Ryd = true, .KastUdenFejl = false}))
            return false;
    }
    FLukketAfgjort = true;
    return true;
}

void TfrmAnalyse::closeEvent(QCloseEvent *Event)
{
    if (!KanLukke()) {
        Event->ignore();
        return;
    }
    TfrmOpgorelseBilledeSuper::closeEvent(Event);
}

// Dialogs

void TfrmAnalyse::VisKontokort()
{
    const TAnalyseNrDataStateCO *linie = AktuelLinie();
    TfrmKontokort::VisKontokortForKonto(this, linie ? linie->gemPaaKontoGrund() * 100 + linie->gemPaaKontoSpec() : 0);
}

// In a cell that allows it the grid's own calculator opens; elsewhere it is the free-standing one.
void TfrmAnalyse::Regnemaskine()
{
    if (grAnalyse->hasFocus() && grAnalyse->LommeregnerTilladt()) {
        grAnalyse->VisLommeregner();
        return;
    }
    TQ27Lommeregner::VisLommeregner();
}

// The row is committed before the notes open. The status is read again afterwards because its
// figures include the numbers of open and accepted notes.
void TfrmAnalyse::VisNotater()
{
    if (!GemAktuelRaekke())
        return;
    TNotatKaldParametreCO *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::OPGOERELSE);
    parametre->SetbilledUndertype(BilledKode());
    TModulDialoger::VisNotater(this, parametre, fmErrorPanel, 0, 0);
    parametre->Free();
    OpdaterStatus();
}

// On a change the headings are read again, which also renews the idents used for booking. The
// lines themselves are not fetched.
void TfrmAnalyse::Kolonneopsaetning()
{
    if (!GemAktuelRaekke())
        return;
    if (TfrmKolonneOverskrift::VisKolonneOpsaetning(FAnalyseNr, BilledKode(), Tilstand() == kLaast, SkabelonNr())) {
        IndlaesOverskrifter();
        grAnalyse->SetCol(std::min(3, grAnalyse->ColCount() - 1));
        grAnalyse->setFocus();
        OpdaterStatus();
    }
}

// A locked picture opens the dialog write-protected. What is changed there is stored by the dialog
// itself, so here only the status is read again.
void TfrmAnalyse::Kolonneindhold()
{
    if (!GemAktuelRaekke())
        return;
    const bool laast = Tilstand() == kLaast;
    const bool aendret = TAnalyseUtilController::ErProduktionsgrene(FAnalyseNr)
        ? TfrmAnalyseProdGrene::VisKolonneindholdProdgrene(FAnalyseNr, BilledKode(), laast)
        : TfrmAnalyseSteder::VisKolonneindholdSteder(FAnalyseNr, BilledKode(), laast);
    if (aendret)
        OpdaterStatus();
}

void TfrmAnalyse::VisLinierDialog()
{
    if (GemAktuelRaekke())
        TfrmAnalyseLinier::VisAnalyseLinier(FAnalyseNr);
}

void TfrmAnalyse::Fordelingsbilleder()
{
    if (GemAktuelRaekke())
        VisSupplerendeOpgoerelseTilvalg(QStringLiteral("&OK"));
}

void TfrmAnalyse::Kontrolleroversigt()
{
    if (!GemAktuelRaekke())
        return;
    // Stays empty when no picture was picked in the overview; otherwise it names the one to open.
    QString valgt;
    TfrmKontrolUdfald::VisKontrolleroversigt(this, false, BilledKode(), 0, 0, 0, true, valgt, nullptr);
    if (!valgt.isEmpty())
        TBilledController::AabnBillede(valgt);
}

// Enabling

void TfrmAnalyse::UpdateControlStates()
{
    TfrmOpgorelseBilledeSuper::UpdateControlStates();
    const TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    const bool medlem = system->aktueltMedlem() != nullptr;
    const bool ret = HarOpdateringsret();
    const bool aktuel = ErAktuelPeriode();
    const QString tilstand = Tilstand();
    const bool laast = tilstand == kLaast;
    panStatus->setVisible(aktuel);
    rbUdskrivesIkke->setEnabled(ret);
    rbGemTilUdskrift->setEnabled(ret);
    mniSletAlt->setEnabled(ret && !laast);
    // The whole picture can be checked only in the state "Beregnet", so one already checked is not
    // offered again.
    mniTjekBillede->setEnabled(ret && tilstand == kBeregnet && aktuel);
    pbTjekBillede->setEnabled(mniTjekBillede->isEnabled());
    mniNotater->setEnabled(ret && aktuel);
    pbNotater->setEnabled(mniNotater->isEnabled());
    mniSletLinie->setVisible(KanSletteLinie());
    mniSletLinie->setEnabled(KanSletteLinie() && ret && !laast);
    panTjekLinie->setVisible(HarTjekLinie());
    mniTjekLinie->setVisible(HarTjekLinie());
    mniTjekLinie->setEnabled(
        HarTjekLinie() && ret && !laast && aktuel && FeltRedigerbar(AktuelLinie(), kLinieTilstand));
    pbTjekLinie->setEnabled(mniTjekLinie->isEnabled());
    mniFortrydrettelse->setEnabled(ret);
    const int brugertype = system->aktuelBrugertype();
    mniLinier->setEnabled((brugertype == 10 || brugertype == 12) && aktuel);
    mniLinier->setVisible(mniLinier->isEnabled());
    const bool indhold = TAnalyseUtilController::HarKolonneindhold(FAnalyseNr);
    panKolonneindhold->setVisible(indhold);
    mniKolonneindhold->setVisible(indhold);
    mniKolonneindhold->setEnabled(indhold && aktuel);
    pbKolonneindhold->setEnabled(mniKolonneindhold->isEnabled());
    pbNaeste->setEnabled(medlem);
    // In the task's own period, calculation is open without a member, or with the right to update
    // unless the picture is checked or locked. In another period the task's own must not be
    // locked, while the state of the picture does not count.
    bool beregn = false;
    if (aktuel)
        beregn = !medlem || (ret && tilstand != kTjekket && !laast);
    else
        beregn = !FEgenPeriodeLaast && (!medlem || ret);
    mniBeregn->setEnabled(beregn);
    pbBeregn->setEnabled(beregn);
    // The one command has two faces: "Beregn" with Ctrl+B, and "Opfrisk" with Ctrl+P in another
    // period while the task's own is open. Item, button and the shortcut written under it are
    // changed together.
    const bool beregnTekst = aktuel || FEgenPeriodeLaast;
    mniBeregn->setText(beregnTekst ? QStringLiteral("&Beregn") : QStringLiteral("O&pfrisk"));
    mniBeregn->setShortcut(QKeySequence(Qt::CTRL | (beregnTekst ? Qt::Key_B : Qt::Key_P)));
    pbBeregn->setText(beregnTekst ? QStringLiteral("Beregn") : QStringLiteral("Opfrisk"));
    lbBeregnGenvej->setText(beregnTekst ? QStringLiteral("Ctrl+B") : QStringLiteral("Ctrl+P"));
    mniKolonneoverskrift->setEnabled(aktuel);
    pbKolonneopsaetning->setEnabled(aktuel);
    mniTilvalgAfFordelingsbilleder->setEnabled(aktuel);
    mniKontrolleroversigt->setEnabled(aktuel);
    const bool periodeskift = HarPeriodeskift() && !FEgenPeriodeLaast && FPeriodeIndeks >= 0;
    const int antal = FPerioder ? FPerioder->Count() : 0;
    // Going back needs an earlier period and at most 2 steps taken so far, so from 2 one more is
    // allowed and at 3 it closes. Steps forward count down again: the limit is on the distance,
    // not on the number of presses.
    mniForrigePeriode->setEnabled(periodeskift && antal > 0 && FPeriodeIndeks > 0 && FSkridtTilbage <= 2);
    mniNaestePeriode->setEnabled(periodeskift && FPeriodeIndeks < antal - 1);
    pbForrigePeriode->setEnabled(mniForrigePeriode->isEnabled());
    pbNaestePeriode->setEnabled(mniNaestePeriode->isEnabled());
}

bool TfrmAnalyse::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// A letter typed into a figure is refused with the field's error rather than only a beep.
bool TfrmAnalyse::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    QWidget *editor = grAnalyse->Editor();
    // Keys count whether they reach the cell editor or the grid itself. With Ctrl or Alt held they
    // are left alone, so the shortcuts still work.
    if (((editor && Sender == editor) || Sender == grAnalyse) && Event->text().size() == 1
        && Event->text().at(0).isLetter() && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const TObjectColumn *kolonne = grAnalyse->GetColumnByGridCol(grAnalyse->Col());
        // Holds for all six figure columns, also those that cannot be edited. Returning true marks
        // the key as dealt with, so the letter does not reach the cell.
        if (kolonne && DataKolonne(kolonne->PropertyName) > 0) {
            const std::unique_ptr<TKOVError> fejl(
                TKOVError::CreateCode(kolonne->PropertyName, FejlUgyldigVaerdi, QString()));
            fejl->SetErrClass(TAnalyseNrDataStateCO::StaticClass());
            TfrmQ27::VisFejl(fmErrorPanel, fejl.get());
            return true;
        }
    }
    return TfrmOpgorelseBilledeSuper::FormKeyDown(Sender, Event);
}
