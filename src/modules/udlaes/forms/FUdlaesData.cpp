/*
 * Drives the export screen: a template is chosen or made, gets a filter, a period and an account
 * interval, and is run to files or to mail. pocSkabelon and pocFilter share the session esMain. A
 * changed template makes pocSkabelonKOVChange fetch its filter by id; a changed filter makes
 * pocFilterKOVChange write the id back into the template. Account numbers are carried by hand
 * between fields and template, and the period goes to the run alone. A run needs a saved template:
 * KoerselsData stores a record naming it, and the server gets that record's id with the period.
 */
#include "modules/udlaes/forms/FUdlaesData.h"

#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"
#include "modules/udlaes/businessclasses/UdtraekFiler.h"
#include "modules/udlaes/forms/FOpsaetningUdlaesData.h"
#include "modules/udlaes/forms/FUdlaesDebetKredit.h"
#include "modules/udlaes/forms/UdlaesListeDialog.h"

using namespace Q27Layout;

namespace {

// A data set's box: its caption, its template property and the file name shown beside it.
struct TDatasaet
{
    const char *Navn;
    const char *Caption;
    const char *Egenskab;
    // For display only: the files are written under the names the server's extracts carry, so
    // changing a text here renames no file.
    const char *Fil;
    // The name wraps at its blank, so that both columns of the postings fit the screen.
    bool Ombryd = false;
};

// Refers to the nearest row above that has a file name of its own: cbKassePostRet, for one, goes
// into the file shown at cbKassePost. Moving rows in the tables below can therefore change what
// the screen says.
constexpr const char *kSammeFil = "Samme fil";

// The constructor places these rows by index, 0 to 7, so a row added here also needs a line in the
// grid there.
constexpr TDatasaet kPosteringerVenstre[] = {
    {"cbKassePost", "Kasseposteringer excl. O, R, I", "kassePost", "krs-ejd-kasse-ddmmåå-ddmmåå-ddmmåå-ttmmss"},
    {"cbKassePostOmpost", "Kasseposteringer, Omposteringer", "kassePostOmpost", kSammeFil},
    {"cbKassePostRet", "Kasseposteringer, Rettelsesposteringer", "kassePostRet", kSammeFil},
    {"cbKassePostIntern", "Kasseposteringer, Interne posteringer", "kassePostIntern", kSammeFil},
    {"cbEfterPost", "Efterposteringer", "efterPost", "krs-ejd-efterposteringer-ddmmåå-ddmmåå-ddmmåå-ttmmss"},
    {"cbStatusPost", "Statusposteringer", "statusPost", "krs-ejd-statusposteringer-ddmmåå-ddmmåå-ddmmåå-ttmmss"},
    {"cbStatusPostPrimo", "Statusposteringer, primo", "statusPostPrimo",
        "krs-ejd-statusprimo-ddmmåå-ddmmåå-ddmmåå-ttmmss"},
    {"cbInternPost", "Interne posteringer", "internPost", "krs-ejd-interne posteringer-ddmmåå-ddmmåå-ddmmåå-ttmmss"},
};

// The first row alone lets its file name wrap. This grid has seven rows against eight on the left,
// which the constructor evens out with a stretch.
constexpr TDatasaet kPosteringerHoejre[] = {
    {"cbSuplOpl501", "Supl. opl. Årsrapport landbrug", "suplOpl501",
        "krs-ejd-supplerende oplysninger- ddmmåå-ddmmåå-ddmmåå-ttmmss", true},
    {"cbSuplOpl503", "Supl. opl. Årsrapport forretning", "suplOpl503", kSammeFil},
    {"cbSuplOpl540", "Supl. opl. Årsrapport landbrug selskab", "suplOpl540", kSammeFil},
    {"cbSuplOpl543", "Supl. opl. Årsrapport andre erhverv selskab", "suplOpl543", kSammeFil},
    {"cbSuplOpl601", "Supl. opl. Skatteregnskab", "suplOpl601", kSammeFil},
    {"cbSuplOpl640", "Supl. opl. Årsrapport skat landbrug selskab", "suplOpl640", kSammeFil},
    {"cbSuplOpl643", "Supl. opl. Årsrapport skat forretning selskab", "suplOpl643", kSammeFil},
};

// The third text is the key given to Bind and is not tied to the control's name:
// cbRevAabningssaldiUdenInt binds to revAabniningssaldiUdenInt. Changing the spelling on one side
// alone would break the binding.
constexpr TDatasaet kRevision[] = {
    {"cbRevPostUdenInt", "Posteringer uden interne", "revPostUdenInt",
        "krs-ejd-posteringer-til-revision-ddmmåå-ddmmåå-ddmmåå-ttmmss"},
    {"cbRevPostMedInt", "Posteringer med interne", "revPostMedInt", kSammeFil},
    {"cbRevAabningssaldiUdenInt", "Åbningssaldi og posteringer uden interne", "revAabniningssaldiUdenInt",
        "krs-ejd-aabningssaldi-og-posteringer-ddmmåå-ddmmåå-ddmmåå-ttmmss"},
    {"cbRevAabningssaldiMedInt", "Åbningssaldi og posteringer med interne", "revAabniningssaldiMedInt", kSammeFil},
    {"cbRevBalanceUdenInt", "Balance og posteringer uden interne", "revBalanceUdenInt",
        "krs-ejd-balance-og-posteringer-ddmmåå-ddmmåå-ddmmåå-ttmmss"},
    {"cbRevBalanceMedInt", "Balance og posteringer med interne", "revBalanceMedInt", kSammeFil},
};

constexpr TDatasaet kKontoplanDatasaet
    = {"cbKonEjdKontoPlan", "Ejendomskontoplan", "konEjdKontoPlan", "krs-ejd-kontoplan-ddmmåå-ddmmåå-ddmmåå-ttmmss"};

// The box of a data set, created into the list of its group.
TItem DatasaetBoks(const TDatasaet &D, QList<TQ27ObjectCheckBox *> &Felter)
{
    // Control sets boks, so the append must follow it. The list passed in decides the box's group;
    // SaetAktiv walks the lists of the postings and the audit to switch their boxes on and off.
    TQ27ObjectCheckBox *boks = nullptr;
    TControl<TQ27ObjectCheckBox> control = Control(boks, D.Navn);
    control.Caption(QString::fromUtf8(D.Caption)).Bind(D.Egenskab);
    Felter.append(boks);
    return control;
}

// The file name beside a data set.
TItem FilLabel(const TDatasaet &D)
{
    const bool ombryd = D.Ombryd;
    return Label(QString::fromUtf8(D.Fil)).With([ombryd](QLabel *L) { L->setWordWrap(ombryd); });
}

// The current property's system number; 0 without one.
int UdlaesSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlemSystemNummer() : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Construction

TfrmUdlaesData::TfrmUdlaesData(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmUdlaesData"));
    setWindowTitle(QStringLiteral("Udlæs data"));
    setProperty("HelpContext", HelpContext);

    // The toolbar's buttons are tied to the actions, so the menu is built first.
    OpretMenu();
    QWidget *toolbar = OpretToolbar();

    // pocFilter has to exist before Build: the filter's name and level bind to it by pointer, and
    // the order in which Build's arguments are evaluated is not fixed by C++.
    auto filter = Q27_CONTROLLER(pocFilter).Class<TExportFilterStateCO>();
    const auto niveau
        = [](TControl<TQ27ObjectEdit> Felt) { return Felt.Enabled(false).MinimumWidth(30).Align(Qt::AlignLeft); };

    QList<TQ27ObjectCheckBox *> kontoplan;
    // Fields whose Bind names no controller are the template's. In the closing list pocSkabelon
    // comes first, as its entry makes esMain, which the filter's controller then shares.
    Build(this,
        Column({
            Widget(toolbar),
            Q27_CONTROL(panIndlaesDta)
                .PanelNumber(1)
                .Help(7090100)
                .Layout(Row({
                    Grid({
                        {Field(Q27_CONTROL(lbUdlaesskabelon).Caption("Udlæsskabelon"),
                             Q27_CONTROL(edUdlaesskabelon).Bind("skabelonNavn").MinimumWidth(220).With(Laengde(30))),
                            Field(Q27_CONTROL(lbNiveau1).Caption("Niveau"),
                                niveau(Q27_CONTROL(edNiveau1).Bind("ejerNiveau")))},
                        {Field(Q27_CONTROL(lbEksportfilter).Caption("Eksportfilter"),
                             Q27_CONTROL(edEksportfilternavn)
                                 .Bind(pocFilter, "filterNavn")
                                 .MinimumWidth(220)
                                 .With(Laengde(30))),
                            Field(Q27_CONTROL(lbNiveau2).Caption("Niveau"),
                                niveau(Q27_CONTROL(edNiveau2).Bind(pocFilter, "ejerNiveau")))},
                        {Field(Q27_CONTROL(lbPeriode).Caption("Udlæs periode"),
                            Row({Q27_CONTROL(edPeriodeFra).MinimumWidth(80), Q27_CONTROL(lbPeriodeStreg).Caption("-"),
                                Q27_CONTROL(edPeriodeTil).MinimumWidth(80), Stretch()}))},
                        {Field(Q27_CONTROL(lbKontointerval).Caption("Kontointerval"),
                            Row({Q27_CONTROL(edKontonummerFra).MinimumWidth(80), Q27_CONTROL(lbKontoStreg).Caption("-"),
                                Q27_CONTROL(edKontonummerTil).MinimumWidth(80), Stretch()}))},
                    }),
                    Q27_CONTROL(rgRegnskabstype)
                        .Caption("Regnskabstype")
                        .Bind("regnskabsType")
                        .With([](TQ27ObjectRadioGroup *G) {
                            G->SetItems({QStringLiteral("Skat"), QStringLiteral("Drift"), QStringLiteral("Fælles")});
                            // Replaces the group's standard values by letters, matched to the
                            // captions by position: choosing "Drift", the second, stores "D". The
                            // two lists must keep the same order.
                            G->KOVValues()->SetStandardValues(false);
                            G->KOVValues()->SetCustomValues(
                                {QStringLiteral("S"), QStringLiteral("D"), QStringLiteral("F")});
                        }),
                    Q27_CONTROL(rgSpec)
                        .Caption("Specifikation")
                        .Bind("kontoSummering")
                        .With([](TQ27ObjectRadioGroup *G) {
                            G->SetItems({QStringLiteral("Sum pr konto"), QStringLiteral("Detailposter")});
                        }),
                    Stretch(),
                })),
            Q27_CONTROL(panPosteringer)
                .PanelNumber(2)
                .Help(7090110)
                .Layout(Column({Group(QStringLiteral(" Posteringer til analyser og sidste års tal  "),
                    Row({
                        Grid({
                            {Label(QStringLiteral("Datatype")), Label(QStringLiteral("Udlæs til filnavn"))},
                            {DatasaetBoks(kPosteringerVenstre[0], FPosteringsFelter), FilLabel(kPosteringerVenstre[0])},
                            {DatasaetBoks(kPosteringerVenstre[1], FPosteringsFelter), FilLabel(kPosteringerVenstre[1])},
                            {DatasaetBoks(kPosteringerVenstre[2], FPosteringsFelter), FilLabel(kPosteringerVenstre[2])},
                            {DatasaetBoks(kPosteringerVenstre[3], FPosteringsFelter), FilLabel(kPosteringerVenstre[3])},
                            {DatasaetBoks(kPosteringerVenstre[4], FPosteringsFelter), FilLabel(kPosteringerVenstre[4])},
                            {DatasaetBoks(kPosteringerVenstre[5], FPosteringsFelter), FilLabel(kPosteringerVenstre[5])},
                            {DatasaetBoks(kPosteringerVenstre[6], FPosteringsFelter), FilLabel(kPosteringerVenstre[6])},
                            {DatasaetBoks(kPosteringerVenstre[7], FPosteringsFelter), FilLabel(kPosteringerVenstre[7])},
                        }),
                        Spacing(16),
                        Grid({
                            {Label(QStringLiteral("Datatype")), Label(QStringLiteral("Udlæs til filnavn"))},
                            {DatasaetBoks(kPosteringerHoejre[0], FPosteringsFelter), FilLabel(kPosteringerHoejre[0])},
                            {DatasaetBoks(kPosteringerHoejre[1], FPosteringsFelter), FilLabel(kPosteringerHoejre[1])},
                            {DatasaetBoks(kPosteringerHoejre[2], FPosteringsFelter), FilLabel(kPosteringerHoejre[2])},
                            {DatasaetBoks(kPosteringerHoejre[3], FPosteringsFelter), FilLabel(kPosteringerHoejre[3])},
                            {DatasaetBoks(kPosteringerHoejre[4], FPosteringsFelter), FilLabel(kPosteringerHoejre[4])},
                            {DatasaetBoks(kPosteringerHoejre[5], FPosteringsFelter), FilLabel(kPosteringerHoejre[5])},
                            {DatasaetBoks(kPosteringerHoejre[6], FPosteringsFelter), FilLabel(kPosteringerHoejre[6])},
                            {Stretch(), Empty()},
                        }),
                        Stretch(),
                    }))})),
            Row({
                Q27_CONTROL(panRevision)
                    .PanelNumber(3)
                    .Layout(Column({Group(QStringLiteral(" Revision "),
                        Grid({
                            {DatasaetBoks(kRevision[0], FRevisionsFelter), FilLabel(kRevision[0])},
                            {DatasaetBoks(kRevision[1], FRevisionsFelter), FilLabel(kRevision[1])},
                            {DatasaetBoks(kRevision[2], FRevisionsFelter), FilLabel(kRevision[2])},
                            {DatasaetBoks(kRevision[3], FRevisionsFelter), FilLabel(kRevision[3])},
                            {DatasaetBoks(kRevision[4], FRevisionsFelter), FilLabel(kRevision[4])},
                            {DatasaetBoks(kRevision[5], FRevisionsFelter), FilLabel(kRevision[5])},
                        }))})),
                Q27_CONTROL(panKontoplan)
                    .PanelNumber(4)
                    .Layout(Column(
                        {Group(QStringLiteral(" Kontoplan "),
                             Grid({{DatasaetBoks(kKontoplanDatasaet, kontoplan), FilLabel(kKontoplanDatasaet)}})),
                            Stretch()})),
                Stretch(),
            }),
            Stretch(),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocSkabelon).Class<TUdlaesSkabelonStateCO>().Session(Q27_SESSION(esMain)),
            filter.Session(esMain)});
    cbKonEjdKontoPlan = kontoplan.value(0);
    cbarUdlaes->setProperty("HelpContext", 7090120);

    for (TQ27DateEdit *dato : {edPeriodeFra, edPeriodeTil})
        dato->KOVYearAttr()->SetFourDigits(false);
    // Read-only but not disabled, so the field can take the focus and F4 in it opens the filter
    // list; the name itself changes through pocFilter.
    edEksportfilternavn->setReadOnly(true);
    Graa(edEksportfilternavn);

    // Both handlers are in place before FormCreate, which may show a template and then relies on
    // the first to load its filter.
    pocSkabelon->SetOnKOVChange([this](QObject *) { pocSkabelonKOVChange(); });
    pocFilter->SetOnKOVChange([this](QObject *) { pocFilterKOVChange(); });
    VisRaekkefejl(esMain, fmErrorPanel);

    FormCreate();
    // A reload that fails is reported in the error panel, as LaesSkabelonIgen has no handling of
    // its own.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { LaesSkabelonIgen(); }); });
}

TfrmUdlaesData::~TfrmUdlaesData()
{
    // Emptied while the fields that the change handlers write to still exist; QWidget destroys the
    // child controls after this body.
    pocFilter->SetObject(nullptr);
    pocSkabelon->SetObject(nullptr);
}

void TfrmUdlaesData::OpretMenu()
{
    mmUdlaesData = new QMenuBar(this);
    mmUdlaesData->setObjectName(QStringLiteral("mmUdlaesData"));
    mmUdlaesData->hide();
    mniRediger = TilfoejGruppeMenu(mmUdlaesData, "mniRediger", QStringLiteral("&Rediger"), 1);
    mniVis = TilfoejGruppeMenu(mmUdlaesData, "mniVis", QStringLiteral("&Vis"), 2);
    mniFunktioner = TilfoejGruppeMenu(mmUdlaesData, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniGem = Handling(this, "mniGem")
                 .Caption(QStringLiteral("&Gem"))
                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_M))
                 .Menu(mniRediger)
                 .Kald([this] { mniGemClick(); });
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("N&y"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(mniRediger)
                .Kald([this] { mniNyClick(); });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("&Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(mniRediger)
                  .Kald([this] { mniSletClick(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniRediger)
                     .Kald([this] { mniFortrydClick(); });
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QStringLiteral("&Værktøjslinie")).Menu(mniVis);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    mniHentSkabelon = Handling(this, "mniHentSkabelon")
                          .Dialog()
                          .Caption(QStringLiteral("Hent &udlæsskabelon..."))
                          .Menu(mniFunktioner)
                          .Kald([this] { VaelgSkabelon(); });
    mniHentFilter = Handling(this, "mniHentFilter")
                        .Dialog()
                        .Caption(QStringLiteral("Hent &eksportfiltre..."))
                        .Menu(mniFunktioner)
                        .Kald([this] { VaelgFilter(); });
    mniUdlaesMail
        = Handling(this, "mniUdlaesMail").Caption(QStringLiteral("&Udlæs til mail")).Menu(mniFunktioner).Kald([this] {
              UdlaesTilMail();
          });
    mniUdlaesPC
        = Handling(this, "mniUdlaesPC").Caption(QStringLiteral("Udlæs til &PC")).Menu(mniFunktioner).Kald([this] {
              UdlaesTilPC();
          });
    mniDebetKredit = Handling(this, "mniDebetKredit")
                         .Caption(QStringLiteral("Udlæs &debet/kredit"))
                         .Menu(mniFunktioner)
                         .Kald([this] { spDebetKreditClick(); });
    mniOpsaetning = Handling(this, "mniOpsaetning")
                        .Caption(QStringLiteral("&Opsætning udlæs data..."))
                        .Menu(mniFunktioner)
                        .Kald([this] { mniOpsaetningClick(); });
    mniOpsaetning->setVisible(false);
}

QWidget *TfrmUdlaesData::OpretToolbar()
{
    cbarUdlaes = NyControlBar(this, "cbarUdlaes", mniVisToolbar);
    Build(cbarUdlaes,
        Row({
                Vaerktoejsknap(Q27_CONTROL(tbNy), mniNy, QStringLiteral("Ny")),
                Vaerktoejsknap(Q27_CONTROL(tbSlet), mniSlet, QStringLiteral("Slet")),
                Vaerktoejsknap(Q27_CONTROL(tbFortryd), mniFortryd, QStringLiteral("Fortryd")),
                Vaerktoejsknap(Q27_CONTROL(tbGem), mniGem, QStringLiteral("Gem")),
                Spacing(8),
                Vaerktoejsknap(Q27_CONTROL(tbHentSkabelon), mniHentSkabelon, QStringLiteral("Hent Udlæsskabelon")),
                Vaerktoejsknap(Q27_CONTROL(tbHentFilter), mniHentFilter, QStringLiteral("Hent Eksportfilter")),
                Vaerktoejsknap(Q27_CONTROL(tbUdlaesMail), mniUdlaesMail, QStringLiteral("Udlæs til mail")),
                Vaerktoejsknap(Q27_CONTROL(tbUdlaesPC), mniUdlaesPC, QStringLiteral("Udlæs til PC")),
                Spacing(8),
                Q27_CONTROL(spDebetKredit).Caption(QStringLiteral("Debet/kredit")),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(2));
    tbNy->setToolTip(QStringLiteral("Ctrl+Y"));
    tbSlet->setToolTip(QStringLiteral("Ctrl+Del"));
    tbFortryd->setToolTip(QStringLiteral("Ctrl+Z"));
    tbGem->setToolTip(QStringLiteral("Ctrl+M"));
    // Open whatever the template's state: the debit/credit export needs none.
    connect(spDebetKredit, &QAbstractButton::clicked, this, [this] { spDebetKreditClick(); });
    return cbarUdlaes;
}

void TfrmUdlaesData::FormCreate()
{
    QString caption = QStringLiteral("Udlæs data");
    if (auto *hoved = qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue())) {
        hoved->FletMenu(mmUdlaesData, QStringLiteral("Hjælp til Udlæs data"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
    SaetPeriode();
    SaetAktiv(false);
    // The screen opens with the template that GemUdlaesData last stored for this property, at a
    // save or a run. When that template is no longer in the server's list, the screen starts
    // empty.
    if (TUdlaesDataStateCO *data = HentUdlaesData()) {
        TUdlaesSkabelonStateCO *skabelon = FindSkabelon(data->udlaesSkabelonId());
        data->Free();
        if (skabelon) {
            pocSkabelon->SetObject(skabelon);
            skabelon->Free();
        }
    }
    edPeriodeFra->setFocus();
}

// ---------------------------------------------------------------------------------------------------
// State

TUdlaesSkabelonStateCO *TfrmUdlaesData::Skabelon() const
{
    // Null when nothing is shown, which callers have to test. The pointer belongs to the
    // controller and is not freed by those who ask for it, in contrast to what FindSkabelon
    // returns.
    return dynamic_cast<TUdlaesSkabelonStateCO *>(pocSkabelon->CurrentObject());
}

TExportFilterStateCO *TfrmUdlaesData::Filter() const
{
    return dynamic_cast<TExportFilterStateCO *>(pocFilter->CurrentObject());
}

const TKOVDate *TfrmUdlaesData::PeriodeDato(TQ27DateEdit *Felt)
{
    try {
        // GetDate throws on a text that is no date; the callers get null instead. The object is
        // the field's own, as VisOpgavePeriode writes through it, so it must not be freed and
        // follows later edits.
        return Felt->GetDate();
    } catch (const Exception &) {
        return nullptr;
    }
}

void TfrmUdlaesData::VisOpgavePeriode(TQ27DateEdit *Fra, TQ27DateEdit *Til)
{
    const TSystemKlasse *system = SystemKlasse();
    const struct
    {
        TQ27DateEdit *Felt;
        int Dato;
    } felter[] = {{Fra, system->opgaveValgFradato()}, {Til, system->opgaveValgTildato()}};
    for (const auto &felt : felter) {
        const int dato = felt.Dato > 0 ? felt.Dato : 0;
        const TKOVDate *vist = PeriodeDato(felt.Felt);
        if (vist && vist->AsInteger() == dato)
            continue;
        felt.Felt->GetDate()->SetAsInteger(dato);
        felt.Felt->ShowValue();
    }
}

void TfrmUdlaesData::SaetPeriode()
{
    VisOpgavePeriode(edPeriodeFra, edPeriodeTil);
}

void TfrmUdlaesData::VisKonto(TQ27KontoNrEdit *Felt, int Konto)
{
    Felt->GetKontoNr()->SetAsInteger(Konto);
    Felt->ShowValue();
}

int TfrmUdlaesData::KontoAf(TQ27KontoNrEdit *Felt, int Gammel)
{
    // A text that is no account keeps the template's value.
    try {
        return Felt->GetKontoNr()->AsInteger();
    } catch (const Exception &) {
        return Gammel;
    }
}

void TfrmUdlaesData::GemAktivtFelt()
{
    // pocFilter is left out: the filter's name is read-only here and its level disabled, so no
    // edit can wait there.
    OpdaterAktivtFelt(pocSkabelon);
}

void TfrmUdlaesData::VisKontointerval()
{
    // The account fields have no Bind, so this must run whenever another template is shown or its
    // values are rolled back. Without a template both show account 0.
    const TUdlaesSkabelonStateCO *skabelon = Skabelon();
    VisKonto(edKontonummerFra, skabelon ? skabelon->fraKonto() : 0);
    VisKonto(edKontonummerTil, skabelon ? skabelon->tilKonto() : 0);
}

void TfrmUdlaesData::OpdaterKontointerval()
{
    TUdlaesSkabelonStateCO *skabelon = Skabelon();
    if (!skabelon)
        return;
    const TKOVSessionScope session(esMain);
    // With 1000 in the template, a field text that is no account gives 1000 back and changes
    // nothing. Comparing before setting matters: a set without a difference could leave the
    // session with changes, and FormCloseQuery would then refuse to close.
    const int fra = KontoAf(edKontonummerFra, skabelon->fraKonto());
    const int til = KontoAf(edKontonummerTil, skabelon->tilKonto());
    if (fra != skabelon->fraKonto())
        skabelon->SetfraKonto(fra);
    if (til != skabelon->tilKonto())
        skabelon->SettilKonto(til);
}

bool TfrmUdlaesData::FormCloseQuery()
{
    // Both the focused field and the account interval are moved into the session first; HasChanges
    // would otherwise miss what was just typed.
    GemAktivtFelt();
    OpdaterKontointerval();
    if (!Skabelon() || !esMain->HasChanges())
        return true;
    VisFejl(fmErrorPanel, FejlIkkeGemt);
    return false;
}

void TfrmUdlaesData::closeEvent(QCloseEvent *Event)
{
    if (!SkaermMaaLukkes([this] { return FormCloseQuery(); })) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmUdlaesData::SaetAktiv(bool On)
{
    // Ny and Hent udlæsskabelon are not in the list, as they are the ways to get a template in the
    // first place.
    for (QAction *punkt : {mniUdlaesMail, mniUdlaesPC, mniGem, mniSlet, mniHentFilter})
        punkt->setEnabled(On);
    QList<QWidget *> felter = {lbPeriode, edPeriodeFra, lbPeriodeStreg, edPeriodeTil, lbKontointerval, edKontonummerFra,
        lbKontoStreg, edKontonummerTil, rgRegnskabstype, rgSpec, cbKonEjdKontoPlan};
    for (TQ27ObjectCheckBox *boks : FPosteringsFelter)
        felter.append(boks);
    // The audit's boxes follow too: without a template there is nothing they could be saved into.
    for (TQ27ObjectCheckBox *boks : FRevisionsFelter)
        felter.append(boks);
    for (QWidget *felt : felter)
        felt->setEnabled(On);
    // Read-only rather than disabled, since a disabled field gets no keys and F4 here must work
    // without a template.
    edUdlaesskabelon->setReadOnly(!On);
}

void TfrmUdlaesData::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    const TSystemKlasse *system = SystemKlasse();
    const TUdlaesSkabelonStateCO *skabelon = Skabelon();
    // readAdgang sends even a shown template down the path for an empty screen, where the fields
    // are locked and the runs are off.
    if (skabelon && !system->readAdgang()) {
        // SaetAktiv is called only when the state turns, with edPeriodeFra standing for the group.
        // It also enables the two runs, so their own condition has to be applied after it.
        if (!edPeriodeFra->isEnabled())
            SaetAktiv(true);
        const bool rettet = esMain->HasChanges();
        mniFortryd->setEnabled(rettet);
        // A new template has nothing stored to run, and pending edits must be saved or undone
        // first, as KoerselsData refuses them too. A current property is needed as well.
        const bool koer = !rettet && !TKOVCorbaObject::IsNewID(skabelon) && system->aktueltMedlem();
        mniUdlaesPC->setEnabled(koer);
        mniUdlaesMail->setEnabled(koer);
        return;
    }
    // Set on each pass and not just when the state turns, because mniFortryd is not among those
    // SaetAktiv switches.
    for (QAction *punkt : {mniSlet, mniGem, mniUdlaesMail, mniUdlaesPC, mniFortryd})
        punkt->setEnabled(false);
    if (edPeriodeFra->isEnabled())
        SaetAktiv(false);
}

bool TfrmUdlaesData::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Modifiers are excluded, so Alt+F4 still reaches the base class.
    if (Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier) {
        if (Sender == edUdlaesskabelon && mniHentSkabelon->isEnabled()) {
            VaelgSkabelon();
            return true;
        }
        if (Sender == edEksportfilternavn && mniHentFilter->isEnabled()) {
            VaelgFilter();
            return true;
        }
    }
    // Read before the base class handles the key and moves the focus; afterwards the old panel is
    // unknown. Going from panel 4 to 1 puts the focus on the period, while F6 within panel 1
    // changes nothing.
    const int foer = AktueltPanelNummer();
    const bool brugt = TfrmQ27::FormKeyDown(Sender, Event);
    // F6 into the top panel lands on the period, not on the template's name.
    if (Event->key() == Qt::Key_F6 && foer != 1 && AktueltPanelNummer() == 1)
        edPeriodeFra->setFocus();
    return brugt;
}

bool TfrmUdlaesData::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// ---------------------------------------------------------------------------------------------------
// Template and filter

TUdlaesDataStateCO *TfrmUdlaesData::HentUdlaesData()
{
    TUdlaesDataStateCO *data = nullptr;
    // A refusal is not shown: the screen opens without a template.
    KaldOgVisFejl(nullptr, [&] {
        data = MedGenforsoeg([] { return SystemKlasse()->udlaesFacade()->hentUdlaesData(UdlaesSystemNummer()); });
    });
    // The caller owns the record and must Free it; null stands for a failed call as well as for
    // none.
    return data;
}

TKOVObjectList *TfrmUdlaesData::ListSkabeloner()
{
    const TSystemKlasse *system = SystemKlasse();
    // -1 stands for no property in this call, whereas UdlaesSystemNummer gives 0 in that state.
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlemSystemNummer() : -1;
    return MedGenforsoeg(
        [&] { return SystemKlasse()->udlaesFacade()->listUdlaesSkabeloner(system->aktuelKredsnr(), systemNummer); });
}

TUdlaesSkabelonStateCO *TfrmUdlaesData::FindGemtSkabelon(TUdlaesSkabelonStateCO *Sendt)
{
    // None the server listed as the save began, and the one the save sent.
    const TEjetObjektListe skabeloner(ListSkabeloner());
    const auto sendt = Sendt->GetState();
    // If the server held A and B before the save and lists A, B and C now, only C is compared with
    // what was sent. FSkabelonerFoer is filled by mniGemClick as it saves a new template.
    return GemtKopiEllerIngen<TUdlaesSkabelonStateCO>(skabeloner.get(), [&](TUdlaesSkabelonStateCO *S) {
        return !FSkabelonerFoer.contains(S->ObjectID()) && TUdlaesFacadeCO::ErSendtSkabelon(*S->GetState(), *sendt);
    });
}

TUdlaesSkabelonStateCO *TfrmUdlaesData::FindSkabelon(const QString &Id)
{
    const TEjetObjektListe skabeloner(ListSkabeloner());
    for (int i = 0; skabeloner && i < skabeloner->Count(); ++i) {
        auto *skabelon = static_cast<TUdlaesSkabelonStateCO *>(skabeloner->Objects(i));
        if (skabelon->ObjectID() == Id) {
            // The list is released when the function ends, so the template found gets a reference
            // of its own, which the caller must Free.
            skabelon->IncRefCount();
            return skabelon;
        }
    }
    return nullptr;
}

TUdlaesDataStateCO *TfrmUdlaesData::GemUdlaesData()
{
    TUdlaesSkabelonStateCO *skabelon = Skabelon();
    if (!skabelon)
        return nullptr;
    // The property's existing record is changed if there is one, and a new one is made otherwise.
    // It names the template to open with next time, and its id is what a run sends to the server.
    TUdlaesDataStateCO *data = HentUdlaesData();
    if (!data)
        data = CreateNew<TUdlaesDataStateCO>();
    data->SetskabelonNiveau(skabelon->ejerNiveau());
    data->SetudlaesSkabelonId(skabelon->ObjectID());
    const bool gemt = KaldOgVisFejl(fmErrorPanel,
        [&] { MedGenforsoeg([&] { SystemKlasse()->udlaesFacade()->saveUdlaesData(UdlaesSystemNummer(), data); }); },
        {.Ryd = true, .Obj = data});
    if (!gemt) {
        // The caller gets no record after a failure, so the reference is released here; on success
        // it passes to the caller.
        data->Free();
        return nullptr;
    }
    return data;
}

void TfrmUdlaesData::pocSkabelonKOVChange()
{
    VisKontointerval();
    const TUdlaesSkabelonStateCO *skabelon = Skabelon();
    const QString filterId = skabelon ? skabelon->exportFilterId() : QString();
    if (filterId.isEmpty()) {
        pocFilter->SetObject(nullptr);
        return;
    }
    TEjetObjektListe filtre;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                MedGenforsoeg([&] { filtre.reset(SystemKlasse()->udlaesFacade()->listExportFiltre(0, 0, filterId)); });
            },
            {.Ryd = true})) {
        // The filter of the template shown before must not stay on the screen beside the new one,
        // so a failed call empties it.
        pocFilter->SetObject(nullptr);
        return;
    }
    // The call can succeed without finding the filter; the user is then told which id was missing,
    // and the filter fields are emptied.
    if (!filtre || filtre->Count() == 0) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString(), 0, QStringLiteral("Filter ikke fundet (id=\"%1\")").arg(filterId)));
        VisFejl(fmErrorPanel, fejl.get());
        pocFilter->SetObject(nullptr);
        return;
    }
    // The search was by id, so the first hit is the one. It is shown before the list is released
    // at the end.
    pocFilter->SetObject(filtre->Objects(0));
}

void TfrmUdlaesData::pocFilterKOVChange()
{
    TUdlaesSkabelonStateCO *skabelon = Skabelon();
    if (!skabelon)
        return;
    // The choice of a filter is an edit of the template, so it is recorded in esMain and can be
    // undone.
    const TKOVSessionScope session(esMain);
    if (const TExportFilterStateCO *filter = Filter()) {
        // Showing a template with its own filter records no change.
        if (skabelon->exportFilterId() != filter->ObjectID())
            skabelon->SetexportFilterId(filter->ObjectID());
        if (skabelon->filterNiveau() != filter->ejerNiveau())
            skabelon->SetfilterNiveau(filter->ejerNiveau());
    } else if (!skabelon->exportFilterId().isEmpty()) {
        skabelon->SetexportFilterId(QString());
    }
}

void TfrmUdlaesData::VaelgSkabelon()
{
    fmErrorPanel->RydFejl();
    // A chosen template replaces the shown one, so pending edits are refused before the list
    // opens.
    if (!FormCloseQuery())
        return;
    if (TUdlaesSkabelonStateCO *valgt = TfrmUdlaesskabeloner::Vaelg(this)) {
        pocSkabelon->SetObject(valgt);
        valgt->Free();
    }
}

void TfrmUdlaesData::VaelgFilter()
{
    fmErrorPanel->RydFejl();
    // No FormCloseQuery here: another filter does not replace the template but changes it, through
    // pocFilterKOVChange, and so joins the pending edits.
    if (TExportFilterStateCO *valgt = TfrmEksportfiltre::Vaelg(this)) {
        pocFilter->SetObject(valgt);
        valgt->Free();
    }
}

// ---------------------------------------------------------------------------------------------------
// Commands

void TfrmUdlaesData::mniGemClick()
{
    // Fields outside the session are brought in before the commit; what is still in them would not
    // be saved.
    OpdaterKontointerval();
    GemAktivtFelt();
    TUdlaesSkabelonStateCO *skabelon = Skabelon();
    if (!skabelon) {
        fmErrorPanel->RydFejl();
        return;
    }
    // Checked before the commit: the edits stay pending, so neither they nor the template are lost.
    if (!Filter()) {
        VisFejl(fmErrorPanel, FejlIntetFilter);
        return;
    }
    esMain->Commit();
    fmErrorPanel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    TUdlaesSkabelonStateCO *gemt = nullptr;
    TUdlaesDataStateCO *data = nullptr;
    const bool ok = KaldOgVisFejl(fmErrorPanel,
        [&] {
            // A new template whose answer was lost is looked for before the save goes again, which would store
            // a second template of its name; the screen holds no list of templates, so those there before the save
            // are read first, and none of them is taken for it.
            FSkabelonerFoer.clear();
            // A stored template is saved over itself, so a repeated save makes no second one and
            // the list is not needed; the set then stays empty.
            if (TKOVCorbaObject::IsNewID(skabelon))
                FSkabelonerFoer = MedGenforsoeg([&] {
                    return system->udlaesFacade()->udlaesSkabelonerFoer(system->aktuelKredsnr(), UdlaesSystemNummer());
                });
            // The first function saves, the second looks for what a lost answer may have left
            // behind. Both use the same district and property number, so the search covers the
            // place that was saved to.
            GemEnGang(
                [&] {
                    gemt = system->udlaesFacade()->saveUdlaesSkabelon(
                        system->aktuelKredsnr(), UdlaesSystemNummer(), skabelon);
                },
                [&] {
                    return system->udlaesFacade()->udlaesSkabelonGemt(
                        system->aktuelKredsnr(), UdlaesSystemNummer(), skabelon, FSkabelonerFoer);
                });
        },
        {.Ryd = true, .Obj = skabelon});
    if (!ok)
        return;
    // Makes this template the one the screen opens with next time. A failure here is shown by
    // GemUdlaesData and does not undo the save of the template.
    data = GemUdlaesData();
    TKOVForretningsKlasse::Free(data);
    if (gemt && gemt != skabelon)
        pocSkabelon->SetObject(gemt);
    else
        pocSkabelon->RefreshObject();
}

void TfrmUdlaesData::mniNyClick()
{
    fmErrorPanel->RydFejl();
    if (!FormCloseQuery())
        return;
    // FormCloseQuery does not look at the session when no template is shown, so it is rolled back
    // here in any case.
    esMain->Rollback();
    {
        const TKOVSessionScope session(esMain);
        auto *skabelon = CreateNew<TUdlaesSkabelonStateCO>();
        pocSkabelon->SetObject(skabelon);
        skabelon->Free();
        // The new template starts without a filter; mniGemClick refuses to save until one is
        // chosen.
        pocFilter->SetObject(nullptr);
    }
    // Done here and not left to UpdateControlStates, since the name has to be writable when it
    // gets the focus in the next step.
    SaetAktiv(true);
    edUdlaesskabelon->setFocus();
    SaetPeriode();
}

void TfrmUdlaesData::mniSletClick()
{
    fmErrorPanel->RydFejl();
    TUdlaesSkabelonStateCO *skabelon = Skabelon();
    if (!skabelon)
        return;
    // The template is used after the rollback and after SetObject has let it go, so it is held by
    // a reference of its own until the Free below.
    skabelon->IncRefCount();
    const bool slettet = KaldOgVisFejl(fmErrorPanel,
        [&] { MedGenforsoeg([&] { SystemKlasse()->udlaesFacade()->deleteUdlaesSkabelon(skabelon); }); },
        {.Ryd = true, .Obj = skabelon});
    if (slettet) {
        // Edits of a deleted template have nowhere to be saved; left pending, they would be in the
        // session of the next one.
        esMain->Rollback();
        if (pocSkabelon->CurrentObject() == skabelon)
            pocSkabelon->SetObject(nullptr);
    }
    skabelon->Free();
    VisKontointerval();
}

void TfrmUdlaesData::LaesSkabelonIgen()
{
    // A stored template is read again by its id: one the server no longer holds leaves the screen empty. A
    // new one is looked for by its name and level on the place: the server may have stored it, and the next
    // save then changes that copy.
    TUdlaesSkabelonStateCO *skabelon = Skabelon();
    if (!skabelon)
        return;
    TUdlaesSkabelonStateCO *fundet = nullptr;
    if (TKOVCorbaObject::IsNewID(skabelon)) {
        // Searched before the rollback, because the name and level to look for are in the pending
        // template. When none is found the function leaves with the edits untouched.
        fundet = FindGemtSkabelon(skabelon);
        if (!fundet)
            return;
        esMain->Rollback();
    } else {
        const QString id = skabelon->ObjectID();
        esMain->Rollback();
        fundet = FindSkabelon(id);
    }
    const bool findes = fundet != nullptr;
    pocSkabelon->SetObject(fundet);
    TKOVForretningsKlasse::Free(fundet);
    // An emptied screen goes back to the period that the system object holds; a template read
    // again leaves the typed period as it is.
    if (!findes)
        SaetPeriode();
    VisKontointerval();
}

void TfrmUdlaesData::mniFortrydClick()
{
    fmErrorPanel->RydFejl();
    TUdlaesSkabelonStateCO *skabelon = Skabelon();
    esMain->Rollback();
    if (!skabelon || TKOVCorbaObject::IsNewID(skabelon)) {
        pocFilter->SetObject(nullptr);
        pocSkabelon->SetObject(nullptr);
        SaetPeriode();
    } else {
        pocFilter->RefreshObject();
        // The rollback may have put back another filter id, so the filter is fetched anew by it;
        // refreshing pocFilter alone would keep the object the user had chosen.
        pocSkabelonKOVChange();
        pocSkabelon->RefreshObject();
    }
    VisKontointerval();
}

void TfrmUdlaesData::mniOpsaetningClick()
{
    if (!FormCloseQuery())
        return;
    if (auto *hoved = qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue()))
        hoved->AabnModul(TfrmQ27Class(&TfrmOpsaetningUdlaesData::staticMetaObject), false, false);
}

void TfrmUdlaesData::spDebetKreditClick()
{
    fmErrorPanel->RydFejl();
    if (!TfrmQ27Class(&TfrmUdlaesDebetKredit::staticMetaObject).HarAdgang()) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString(), 0, QStringLiteral("Du har ikke adgang til dette billede")));
        VisFejl(fmErrorPanel, fejl.get());
        return;
    }
    // The main window is the parent, or this screen when there is none. The unique_ptr destroys
    // the screen after exec returns, without waiting for the parent.
    const std::unique_ptr<TfrmUdlaesDebetKredit> skaerm(
        new TfrmUdlaesDebetKredit(SystemKlasse()->Hovedvindue() ? SystemKlasse()->Hovedvindue() : this));
    skaerm->exec();
}

// ---------------------------------------------------------------------------------------------------
// The runs

bool TfrmUdlaesData::KoerselsData(QString &DataId)
{
    fmErrorPanel->RydFejl();
    // The server gets ids, not the fields, so unsaved edits would be missing from the run; they
    // are refused instead.
    if (!FormCloseQuery() || !Skabelon())
        return false;
    TUdlaesDataStateCO *data = GemUdlaesData();
    if (!data)
        return false;
    // Copied before the record is released; on a false return DataId is left as it was.
    DataId = data->ObjectID();
    data->Free();
    return true;
}

bool TfrmUdlaesData::KaldKoersel(
    TfmErrorPanel *Panel, const std::function<void(TMultiError *&Fejl)> &Kald, std::unique_ptr<TMultiError> &Fejl)
{
    // True means that the call went through, not that the run had no errors: those come back in
    // Fejl and are shown by the caller.
    return KaldOgVisFejl(Panel,
        [&] {
            const TTimeglas timeglas;
            // A repeated attempt starts with a fresh null pointer, and Fejl takes over the list
            // the attempt returned, so the caller has no list to delete.
            MedGenforsoeg([&] {
                TMultiError *liste = nullptr;
                Kald(liste);
                Fejl.reset(liste);
            });
        },
        {.Ryd = true});
}

void TfrmUdlaesData::UdlaesTilPC()
{
    QString dataId;
    if (!KoerselsData(dataId))
        return;
    TEjetObjektListe udtraek;
    std::unique_ptr<TMultiError> fejl;
    if (!KaldKoersel(
            fmErrorPanel,
            [&](TMultiError *&Fejl) {
                // The period is read at the moment of the call; a field whose text is no date
                // sends null. reset makes udtraek the owner of the extracts.
                udtraek.reset(SystemKlasse()->udlaesFacade()->udlaesTilPC(
                    UdlaesSystemNummer(), dataId, PeriodeDato(edPeriodeFra), PeriodeDato(edPeriodeTil), Fejl));
            },
            fejl))
        return;
    // Errors do not stop the writing: the extracts that came back along with them are still
    // offered for saving.
    VisKoerselsFejl(fejl.get(), fmErrorPanel);
    // FMappe is passed by reference and keeps the chosen folder for the next run.
    GemUdtraekIMappe(udtraek.get(), FMappe, fmErrorPanel);
}

void TfrmUdlaesData::UdlaesTilMail()
{
    QString dataId;
    if (!KoerselsData(dataId))
        return;
    QString tekst;
    QStringList filNavne;
    std::unique_ptr<TMultiError> fejl;
    // The text and file names are read only after a successful call; a failed one has already put
    // its error in the panel.
    if (KaldKoersel(
            fmErrorPanel,
            [&](TMultiError *&Fejl) {
                tekst = SystemKlasse()->udlaesFacade()->udlaesViaMail(
                    UdlaesSystemNummer(), dataId, PeriodeDato(edPeriodeFra), PeriodeDato(edPeriodeTil), filNavne, Fejl);
            },
            fejl))
        VisMailResultat(tekst, filNavne, fejl.get(), fmErrorPanel);
}

void TfrmUdlaesData::VisKoerselsFejl(const TMultiError *Fejl, TfmErrorPanel *Panel)
{
    // A run without errors gives a null or an empty list; the panel is left alone for both.
    if (Fejl && Fejl->Count() > 0)
        Panel->VisFejlOgPanel(Fejl, TfmErrorPanel::tyFejl, false);
}

void TfrmUdlaesData::GemUdtraekIMappe(const TKOVObjectList *Udtraek, QString &Mappe, TfmErrorPanel *Panel)
{
    const QList<UdtraekFiler::TUdtraekFil> filer = UdtraekFiler::FilerAf(Udtraek);
    // A run without lines asks for no folder and shows nothing.
    if (!UdtraekFiler::HarData(filer))
        return;
    // Mappe goes in as the last folder and comes out as the chosen one, empty after a cancel.
    TUtil::VaelgMappe(QStringLiteral("Vælg mappen hvor udtræk skal gemmes"), 0, Mappe);
    if (Mappe.isEmpty())
        return;
    // One refused file does not stop the others, so the result can hold both kinds: with three
    // files and one bad name the panel gets two messages of saved files and then one error.
    const UdtraekFiler::TSkrivResultat resultat = UdtraekFiler::GemUdtraekIMappe(Mappe, filer);
    for (const QString &sti : resultat.Skrevet) {
        const std::unique_ptr<TKOVError> info(TKOVError::CreateFmt(QString(), InfoFilGemt, QString(), {sti}));
        Panel->VisFejlOgPanel(info.get(), TfmErrorPanel::tyInformation, false);
    }
    for (const UdtraekFiler::TSkrivFejl &fejl : resultat.Fejl) {
        const std::unique_ptr<TKOVError> linie(TKOVError::CreateCode(QString(), 0, fejl.Tekst));
        Panel->VisFejlOgPanel(linie.get(), TfmErrorPanel::tyFejl, false);
    }
}

void TfrmUdlaesData::VisMailResultat(
    const QString &Tekst, const QStringList &FilNavne, const TMultiError *Fejl, TfmErrorPanel *Panel)
{
    VisKoerselsFejl(Fejl, Panel);
    // One message for each file name, with the server's text in it; without names the errors above
    // are the whole result.
    for (const QString &navn : FilNavne) {
        const std::unique_ptr<TKOVError> info(TKOVError::CreateFmt(QString(), InfoMailSendt, QString(), {Tekst, navn}));
        Panel->VisFejlOgPanel(info.get(), TfmErrorPanel::tyInformation, false);
    }
}
