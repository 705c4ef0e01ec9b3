/*
 * Runs the dialog that lists customers with their balances and prints, exports or sums them. The
 * search fields are bound to one search object, FSoeg, which Find completes and the grid
 * controller reads when it fetches rows; until the first Find the list is empty. Printing and
 * export first go through SoegningAendret, which stops them while the fields hold a search that
 * has not been run, and then take their rows from Maalraekker. FOpfriskBetalt travels with the
 * searches until a fetched list clears it. Errors and information appear in the panel in the
 * dialog, and the row change handler rebuilds the panel for the new row.
 */
#include "modules/fakturering/forms/kunder/FKundeOpfoelgning.h"

#include <algorithm>
#include <limits>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/co/BlanketSoegeParamStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/controlclasses/ExportController.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/controlclasses/KundeOpfoelgningGridController.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/FFakturaListe.h"
#include "modules/fakturering/forms/SkaermMenu.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/fakturering/forms/udskrift/FVaelgUdskrift.h"
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Index of the tick column, which must stay the first entry of kKundeOpfoelgningKolonner. Tick
// marking, cell colours and the jump on entering the list use this number, so a column inserted
// before it would shift them all to the wrong cell.
constexpr int kOpfoelgningVaelgKolonne = 0;

// The third value of an entry is the property that fills the column. The tick column has none,
// because its state is kept on the client by MarkerPaaKlienten.
const TQ27Kolonne kKundeOpfoelgningKolonner[] = {
    {"V&ælg", "", "", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"Kundenr.", "", "kundeNr", tyNumeric, 121, 12, 12, 0, taRightJustify},
    {"Navn", "", "navn", tyString, 238, 60},
    {"Konto", "", "kontonummer", tyAutomatic, 70, 6},
    {"Primo", "", "primoSaldo", tyNumeric, 106, 14, 10, 2, taRightJustify, false, false, true},
    {"Saldo", "", "saldo", tyNumeric, 106, 14, 10, 2, taRightJustify, false, false, true},
    {"Forfalden u. 1 md.", "", "saldoUnderEnMd", tyNumeric, 106, 14, 10, 2, taRightJustify, false, false, true},
    {"Forfaldet o 1. md.", "", "saldoOverEnMd", tyNumeric, 106, 14, 10, 2, taRightJustify, false, false, true},
    {"Sidst anvendt", "", "sidstAnvendt", tyDate, 75},
};

// Gives null both for a null pointer and for an object of another class, so a caller can test the
// result once instead of checking for an empty list first.
TKundeOpfoelgningStateCO *OpfoelgningsRaekke(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TKundeOpfoelgningStateCO *>(Obj);
}

} // namespace

// Returns the date as a yyyymmdd number, built as year * 10000 + month * 100 + day. In the first
// half of a year the period starts in the year before: 15 March 2024 gives 2023 * 10000 + 630 =
// 20230630. From July it starts on 1 January of the same year: 1 July 2024 gives 20240101.
int TfrmKundeOpfoelgning::StandardFradato(const QDate &Idag)
{
    if (Idag.month() < 7)
        return (Idag.year() - 1) * 10000 + 630;
    return Idag.year() * 10000 + 101;
}

// The order of the steps matters: menu actions before the toolbar that shows them, controls before
// the grid setup, and the search object before the grid controller that is given it. Soeg may be
// null, and the dialog then makes a search of its own.
TfrmKundeOpfoelgning::TfrmKundeOpfoelgning(QWidget *Owner, TKundeOpfoelgningSoegeParamStateCO *Soeg)
    : TfrmListeSkaerm(Owner)
{
    setObjectName(QStringLiteral("frmKundeOpfoelgning"));
    setWindowTitle(QString::fromUtf8("Kundeopfølgning"));
    setProperty("HelpContext", HelpContext);
    const TSystemKlasse *system = SystemKlasse();
    // Starts true for a user without readAdgang. The value goes out with each search as
    // opfriskBetalt until a list has been fetched.
    FOpfriskBetalt = !system->readAdgang();

    // The toolbar buttons are built on the actions made here, and the toolbar itself takes
    // mniVisToolbar, so the menu has to come first.
    OpretMenu();
    OpretVaerktoejslinie();
    const auto soegning = Q27_CONTROLLER(pocKundeOpfoelgningSoegeParam)
                              .Class<TKundeOpfoelgningSoegeParamStateCO>()
                              .Session(Q27_SESSION(esKundeOpfoelgningSoegeParam));
    const auto raekker = Q27_CONTROLLER(pocKundeOpfoelgning)
                             .Class<TKundeOpfoelgningStateCO>()
                             .Session(Q27_SESSION(esKundeOpfoelgning));
    // With a two-digit year a date such as 31-12-24 fills exactly the eight characters the field
    // accepts.
    const auto dato = [](TQ27ObjectDateEdit *Felt) {
        Felt->KOVYearAttr()->SetFourDigits(false);
        Felt->setMaxLength(8);
    };
    const auto saldo = [](TQ27ObjectNumEdit *Felt) {
        Felt->SetKOVCifre(10);
        Felt->SetKOVDecimaler(2);
        Felt->SetKOVThousandSeparator(true);
        Felt->setMaxLength(14);
    };
    Build(this,
        Column(
            {
                Widget(tbKundeOpfoelgning),
                Group(QString::fromUtf8("Find (Indtast dine kundeoplysninger i felterne herunder og brug Find - F5) "),
                    Grid({
                        {Field("Kun&denr.", Q27_CONTROL(edkundeNr).Bind("kundeNr").With([](TQ27ObjectNumEdit *F) {
                             // Twelve digits do not fit in a 32-bit integer, which ends at
                             // 2147483647, so the field must work with 64-bit numbers.
                             F->SetKOVDataType(TKOVNumEdit::NT_Int64);
                             F->SetKOVCifre(12);
                             F->SetKOVThousandSeparator(false);
                             F->setMaxLength(13);
                         })),
                            Field("N&avn",
                                Q27_CONTROL(ednavn).Bind("navn").With([](TQ27ObjectEdit *F) { F->setMaxLength(60); }))},
                        {Field("Fra da&to", Q27_CONTROL(edPeriodeFra).Bind("periodeFra").MinimumWidth(80).With(dato)),
                            Field(
                                "Til dato", Q27_CONTROL(edPeriodeTil).Bind("periodeTil").MinimumWidth(80).With(dato))},
                        {Field("Fra &konto", Q27_CONTROL(edKontoFra).Bind("kontonummerFra")),
                            Field("Til konto", Q27_CONTROL(edKontoTil).Bind("kontonummerTil"))},
                        {Field("Fra &saldo", Q27_CONTROL(edFraSaldo).Bind("saldoFra").With(saldo)),
                            Field("Til saldo", Q27_CONTROL(edTilSaldo).Bind("saldoTil").With(saldo))},
                    }))
                    .Help(51128100),
                // Wide enough for every column.
                Q27_CONTROL(grKundeOpfoelgning).MinimumSize(1010, 300).Stretch(1).Help(51128200),
                Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                Row({Stretch(), Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault().Help(HelpContext)}),
            })
            .MenuBar(mainMenu),
        {soegning, raekker});
    fmErrorPanel->SkjulPanel();
    ListensDele(grKundeOpfoelgning, kOpfoelgningVaelgKolonne, fmErrorPanel, esKundeOpfoelgning);
    ListensUdskrivning(mniUdskriv, mniDataTilExcel);

    TQ27Grid *grid = grKundeOpfoelgning;
    TilfoejKolonner(grid, kKundeOpfoelgningKolonner);
    grid->Loaded();
    // As many balance columns in sight as the screen has room for, at whatever width the font gives them.
    int bredde = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // Each column counts with its grid line, on top of the frame, the scroll bar and a small
    // margin already in bredde. The widths are read after Loaded, once the columns exist.
    for (int i = 0; i < grid->ColCount(); ++i)
        bredde += grid->ColWidths(i) + grid->GridLineWidth();
    if (const QScreen *skaerm = screen())
        bredde = std::min(bredde, skaerm->availableGeometry().width() - 80);
    // The layout's own minimum is the lower bound, even on a narrow screen. If the columns need
    // 1200 pixels, a 1920 pixel screen gives min(1200, 1840) = 1200, while a 1024 pixel screen
    // gives min(1200, 944) = 944 and the layout's 1010 wins.
    grid->setMinimumWidth(std::max(grid->minimumWidth(), bredde));
    grid->SetKOVLookupObjectController(pocKundeOpfoelgning);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVTitleSort(false);
    // The right is read once and captured by value below, so ticking, cell colours and printing
    // all follow the same answer for as long as the dialog is open.
    const bool opdatering = Opdateringsret();
    grid->SetKOVEditable(opdatering);
    VisMarkering<TKundeOpfoelgningStateCO>(grid, kOpfoelgningVaelgKolonne);
    // The tick marks a row for the printouts and the export.
    MarkerPaaKlienten<TKundeOpfoelgningStateCO>(grid, kOpfoelgningVaelgKolonne, opdatering);
    // Two independent choices per cell: the background tells whether the cell can be edited, the
    // text colour whether the row has an error. The tick column has no property name, so it is
    // recognised by its index as text, "0".
    grid->SetOnKOVCellColors(
        [this, opdatering](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            if (!opdatering || Egenskab != QString::number(kOpfoelgningVaelgKolonne))
                Baggrund = kIkkeRedigerbar;
            const TKundeOpfoelgningStateCO *raekke = OpfoelgningsRaekke(Obj);
            if ((raekke && raekke->fejlKode() > 0)
                || (Obj && Obj == grKundeOpfoelgning->GetCurrentObject() && fmErrorPanel->HarFejl()))
                Tekst = QColor(Qt::red);
        });
    // Runs RaekkeSkiftet whenever the row controller reports a change, so the panel follows the
    // current row.
    pocKundeOpfoelgning->SetOnKOVChange([this](QObject *) { RaekkeSkiftet(); });
    VisRaekkefejl(esKundeOpfoelgning, fmErrorPanel);
    edPeriodeFra->SetOnExit([this](QObject *) { KontrollerFradato(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    // The dialog holds a reference of its own in both cases: it adds one to the caller's object or
    // owns the one it creates. The single Free in the destructor matches either. As the caller's
    // object is used directly, searches made here change it.
    FSoeg = Soeg;
    if (FSoeg)
        FSoeg->IncRefCount();
    else
        FSoeg = CreateNew<TKundeOpfoelgningSoegeParamStateCO>();
    // Replaces whatever period the caller's search came with. It runs before SetObject so that the
    // date fields show the standard period from the start.
    SaetStandardperiode();
    KaldOgVisFejlIBoks([this] { pocKundeOpfoelgningSoegeParam->SetObject(FSoeg); });
    FSoeg->SetopfriskBetalt(FOpfriskBetalt.load());
    // Settles the values just set by code, so that they do not count as a search the user has
    // typed but not run.
    esKundeOpfoelgningSoegeParam->Commit();

    // Printing is decided once, on the rights the dialog opens with.
    FUdskrivTilladt = opdatering;

    const std::unique_ptr<TKOVError> info(TKOVError::CreateFmt(QString(), InfoAabning, QString(), {}));
    VisInformation(info.get());

    // No rows are read before the first Find.
    FGridController = std::make_unique<TKundeOpfoelgningGridController>(grid, FSoeg, FOpfriskBetalt, fmErrorPanel);
    // Runs when a list has been fetched. Clearing the flag makes later searches go out with
    // opfriskBetalt false, and clearing the ticks makes each new list start unmarked.
    FGridController->SetOnListeHentet([this](TKOVObjectList *Liste) {
        FOpfriskBetalt = false;
        FjernMarkeringer(Liste);
    });
    // Built on the grid controller, which must therefore exist first.
    FHentning = NyHentning(QStringLiteral("kundeOpfoelgningliste"), grid, FGridController.get(), false);
    SetFirstControl(ednavn);
    // Queued, so the focus is set from the event loop after the constructor has returned and not
    // while the dialog is still being built.
    QMetaObject::invokeMethod(this, &TfrmKundeOpfoelgning::FocusFirstControl, Qt::QueuedConnection);
}

TfrmKundeOpfoelgning::~TfrmKundeOpfoelgning()
{
    // The fetch and the grid controller are closed before FSoeg is released, because the grid
    // controller was given that object. Releasing it first could leave a running fetch with a
    // search that no longer exists.
    LukListe(FHentning, FGridController, grKundeOpfoelgning, pocKundeOpfoelgning, pocKundeOpfoelgningSoegeParam);
    TKOVForretningsKlasse::Free(FSoeg);
}

// Creates the actions and keeps in members those that the toolbar and the list setup need later.
// The handlers are lambdas on this dialog, so menu and toolbar lead to the same methods.
void TfrmKundeOpfoelgning::OpretMenu()
{
    mainMenu = TSkaermMenu::Menulinje(this);
    const auto menu
        = [this](const char *Navn, const QString &Caption) { return TSkaermMenu::Hovedmenu(mainMenu, Navn, Caption); };
    QMenu *hoved = menu("mniMenu", QStringLiteral("&Menu"));
    QMenu *administration = hoved->addMenu(QStringLiteral("Ad&minstration"));
    mniDataTilExcel = TilExcelPunkt(administration, "mniDataTilExcel", [this] { EksporterTilExcel(); });
    mniVisudskrift
        = VisUdskriftPunkt(hoved, "mniVisudskrift", QStringLiteral("V&is udskrift..."), [this] { VisUdskrift(); });
    // The lambda reads FUdskrivTilladt when the action's state is asked for. The constructor sets
    // that field long after the menu is built, so a value copied here would be too early.
    mniUdskriv = UdskrivPunkt(hoved, [this] { Udskriv(); }).Aktiv([this] { return FUdskrivTilladt; });
    QMenu *rediger = menu("mniRediger", QString::fromUtf8("&Redigér"));
    mniMarkerAlle = Handling(this, "mniMarkerAlle").Caption(QStringLiteral("&Marker alle")).Menu(rediger).Kald([this] {
        MarkerAlle();
    });
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniKontokort = TSkaermMenu::VisKontokort(this, vis, "mniKontokort", [this] { VisKontokort(); });
    mniVisToolbar = TSkaermMenu::VisVaerktoejslinie(this, vis);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniFind = FindPunkt(funktioner, QStringLiteral("F&ind"), [this] { Find(); });
    mniNySoegning = RydSoegefelterPunkt(funktioner, [this] { RydSoegefelter(); });
    mniRegnemaskine = TSkaermMenu::Regnemaskine(this, funktioner, [this] { Regnemaskine(); });
    mniFakturaliste = Handling(this, "mniFakturaliste")
                          .Caption(QStringLiteral("Fakturaliste"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F))
                          .Menu(funktioner)
                          .IFormen()
                          .Kald([this] { Fakturaliste(); });
    mniBeregnSum = Handling(this, "mniBeregnSum")
                       .Dialog()
                       .Caption(QStringLiteral("Beregn sum"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_B))
                       .Menu(funktioner)
                       .IFormen()
                       .Kald([this] { BeregnSum(); });
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til kundeopfølgning")},
            .HelpContext = HelpContext});
}

// Pairs each button with its menu action. The key names are plain text here while the shortcut
// belongs to the action, so changing for example Ctrl+F on mniFakturaliste means changing the text
// here as well.
void TfrmKundeOpfoelgning::OpretVaerktoejslinie()
{
    tbKundeOpfoelgning = TSkaermMenu::Vaerktoejslinie(this, "tbKundeOpfoelgning", mniVisToolbar);
    Build(tbKundeOpfoelgning,
        Genvejsknapper(
            {{Q27_CONTROL(sbFind), mniFind, QStringLiteral("Find"), QStringLiteral("F5")},
                {Q27_CONTROL(sbNySoegning), mniNySoegning, QString::fromUtf8("Ryd søge felter"),
                    QStringLiteral("Ctrl+F5")},
                {Q27_CONTROL(sbVisUdskrift), mniVisudskrift, QStringLiteral("Vis udskrift..."),
                    QStringLiteral("Ctrl+U")},
                {Q27_CONTROL(sbUdskriv), mniUdskriv, QStringLiteral("Udskriv..."), QStringLiteral("Ctrl+P")},
                {Q27_CONTROL(sbExport), mniDataTilExcel, QStringLiteral("Data til Excel"), QString::fromUtf8("Ctrl+Ø")},
                {Q27_CONTROL(sbFakturaliste), mniFakturaliste, QStringLiteral("Fakturaliste..."),
                    QStringLiteral("Ctrl+F")}})
            .Margins(2)
            .Spacing(4));
}

// Writes the standard period into FSoeg, but does not refresh the fields. The caller must do that
// afterwards, with SetObject in the constructor and ShowObject in RydSoegefelter.
void TfrmKundeOpfoelgning::SaetStandardperiode()
{
    TKOVDate fra;
    fra.SetAsInteger(StandardFradato(Kalender::IDag()));
    TKOVDate til;
    til.SetAsInteger(StandardTildato);
    FSoeg->SetperiodeFra(&fra);
    FSoeg->SetperiodeTil(&til);
}

TKundeOpfoelgningStateCO *TfrmKundeOpfoelgning::AktuelRaekke() const
{
    return OpfoelgningsRaekke(grKundeOpfoelgning->GetCurrentObject());
}

void TfrmKundeOpfoelgning::VisInformation(const TKOVError *Fejl)
{
    fmErrorPanel->SetBip(false);
    // The guard turns the sound on again however the function is left, so information is silent
    // while later errors still beep.
    const auto bip = qScopeGuard([this] { fmErrorPanel->SetBip(true); });
    VisFejl(fmErrorPanel, Fejl, TFejlVisning{.Som = TfmErrorPanel::tyInformation});
}

// Empties the list and the panel, completes FSoeg and fetches the first page. The commit at the
// end is what lets SoegningAendret tell a search that has been run from one edited since.
void TfrmKundeOpfoelgning::Find()
{
    TomListe(fmErrorPanel, grKundeOpfoelgning);
    // Find can be started by a key while the cursor is still in a search field. This takes in what
    // was typed there; without it the search would run on the field's previous value.
    OpdaterAktivtFelt(pocKundeOpfoelgningSoegeParam);
    FSoeg->Setfremad(true);
    FSoeg->Setoffset(-1);
    FSoeg->SetopfriskBetalt(FOpfriskBetalt.load());
    FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    HentFoersteSide(FHentning.get(), FGridController.get());
    esKundeOpfoelgningSoegeParam->Commit();
    GaaTilVaelg();
}

// Warns about a start date before 1 January five years back, but neither changes the date nor
// blocks the search. With today in 2024 the limit is 20190101: 20181231 gives the warning,
// 20190101 does not. An empty date, zero or below, gives none.
void TfrmKundeOpfoelgning::KontrollerFradato()
{
    fmErrorPanel->RydFejl();
    // The field is checked as it is left, before its date reaches the search.
    int fra = FSoeg->periodeFra()->AsInteger();
    try {
        fra = edPeriodeFra->GetDate()->AsInteger();
    } catch (const std::exception &) {
        // A date that cannot be read is the field's own error.
    }
    if (fra > 0 && fra < (Kalender::IDag().year() - 5) * 10000 + 101)
        VisFejl(fmErrorPanel, AdvarselGammelFradato, TFejlVisning{.Som = TfmErrorPanel::tyFejl});
}

// Puts the criteria back to their starting values, with the standard period instead of empty
// dates, and leaves the list as it is. The null constants mean no limit given, which differs from
// zero: a balance limit of 0 would be a real criterion.
void TfrmKundeOpfoelgning::RydSoegefelter()
{
    fmErrorPanel->RydFejl();
    OpdaterAktivtFelt(pocKundeOpfoelgningSoegeParam);
    KontrollerFradato();
    // The assignments down to Stop form one edit of the search. ShowObject comes after it, so the
    // fields are refreshed once from the finished object.
    esKundeOpfoelgningSoegeParam->Start();
    FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    FSoeg->SetkundeId(QString());
    FSoeg->SetkundeNr(TQ27CorbaObject::NullInt64);
    FSoeg->Setnavn(QString());
    SaetStandardperiode();
    TQ27KontoNr ingen;
    ingen.SetAsInteger(TQ27KontoNr::NullValue);
    FSoeg->SetkontonummerFra(&ingen);
    FSoeg->SetkontonummerTil(&ingen);
    FSoeg->SetsaldoFra(TQ27CorbaObject::NullFloat);
    FSoeg->SetsaldoTil(TQ27CorbaObject::NullFloat);
    FSoeg->Setoffset(0);
    FSoeg->Setfremad(true);
    FSoeg->Setantal(0);
    esKundeOpfoelgningSoegeParam->Stop();
    pocKundeOpfoelgningSoegeParam->ShowObject();
    ednavn->setFocus();
}

// Has the server sum every row the search matches, not just the rows fetched so far. FSoeg is used
// directly, with what is in the fields now, even if Find has not been run on it.
void TfrmKundeOpfoelgning::BeregnSum()
{
    fmErrorPanel->RydFejl();
    OpdaterAktivtFelt(pocKundeOpfoelgningSoegeParam);
    const TTimeglas timeglas;
    const int antal = FSoeg->antal();
    // The maximum count is meant for this one call. The guard restores the old value on every way
    // out, the failed call included; otherwise the next Find would ask for 2147483647 rows.
    const auto tilbage = qScopeGuard([this, antal] { FSoeg->Setantal(antal); });
    FSoeg->Setfremad(true);
    FSoeg->Setoffset(-1);
    FSoeg->SetopfriskBetalt(FOpfriskBetalt.load());
    FSoeg->Setantal(std::numeric_limits<int>::max());
    FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    TKOVError *sum = nullptr;
    if (!KaldOgVisFejl(fmErrorPanel, [this, &sum] {
            sum = MedGenforsoeg([this] { return SystemKlasse()->faktureringFacade()->beregnSumKundeOpfListe(FSoeg); });
        }))
        return;
    // The sum comes back as a message object that is owned here and shown as information. A null
    // answer shows nothing.
    const std::unique_ptr<TKOVError> besked(sum);
    if (besked)
        VisInformation(besked.get());
}

// Collects the rows to print or export: the ticked ones, or with no ticks the whole search result
// from the server, and in both cases the current row too if its customer is not among them. With
// 101 and 205 ticked and 300 current the result is 101, 205, 300. The caller owns the list and
// must release it with FreeAndNilObjectList.
TKOVObjectList *TfrmKundeOpfoelgning::Maalraekker()
{
    QApplication::processEvents();
    const TTimeglas timeglas;
    auto *raekker = new TKOVObjectList;
    const TKOVObjectList *viste = grKundeOpfoelgning->GetObjectList();
    for (int i = 0; viste && i < viste->Count(); ++i) {
        if (TKundeOpfoelgningStateCO *raekke = OpfoelgningsRaekke(viste->Objects(i)); raekke && raekke->checked()) {
            // The list is later released together with its objects, so each row shared with the
            // grid needs a reference of its own. Without it the grid would be left with freed
            // rows.
            raekke->IncRefCount();
            raekker->Add(raekke);
        }
    }
    if (raekker->Count() == 0) {
        // A separate search object, so the maximum count and the offset for this call never reach
        // FSoeg and the paging of the visible list.
        auto *alle = CreateNew<TKundeOpfoelgningSoegeParamStateCO>();
        const auto frigivAlle = qScopeGuard([alle] { TKOVForretningsKlasse::Free(alle); });
        alle->Assign(FSoeg);
        alle->SetkontonummerFra(FSoeg->kontonummerFra());
        alle->SetkontonummerTil(FSoeg->kontonummerTil());
        alle->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
        alle->Setfremad(true);
        alle->Setoffset(0);
        alle->SetopfriskBetalt(FOpfriskBetalt.load());
        alle->Setantal(std::numeric_limits<int>::max());
        TKOVObjectList *svar = nullptr;
        KaldOgVisFejl(fmErrorPanel, [alle, &svar] {
            svar = MedGenforsoeg([alle] { return SystemKlasse()->faktureringFacade()->listKundeOpfoelgning(alle); });
        });
        // A failed call has already been shown in the panel and leaves svar null. The empty list
        // is then kept, and it can still receive the current row below.
        if (svar) {
            FreeAndNilObjectList(raekker);
            raekker = svar;
        }
    }
    if (TKundeOpfoelgningStateCO *aktuel = AktuelRaekke()) {
        bool med = false;
        for (int i = 0; i < raekker->Count() && !med; ++i)
            med = OpfoelgningsRaekke(raekker->Objects(i))->kundeNr() == aktuel->kundeNr();
        if (!med) {
            aktuel->IncRefCount();
            raekker->Add(aktuel);
        }
    }
    return raekker;
}

// True means the caller must stop: the fields no longer match the list, and the user has been told
// through AdvarselIkkeSoegt. The active field is taken in first, so a value still being typed
// counts as a change.
bool TfrmKundeOpfoelgning::SoegningAendret()
{
    OpdaterAktivtFelt(pocKundeOpfoelgningSoegeParam);
    return SoegningIkkeUdfoert(esKundeOpfoelgningSoegeParam, fmErrorPanel, AdvarselIkkeSoegt);
}

void TfrmKundeOpfoelgning::EksporterTilExcel()
{
    fmErrorPanel->RydFejl();
    if (SoegningAendret())
        return;
    // A path that is empty after trimming means no file was chosen, and the export ends before any
    // rows are fetched.
    const QString sti
        = TExportController::VaelgCsvFil(QStringLiteral("."), QStringLiteral("kundeOpfoelgning"), this).trimmed();
    if (sti.isEmpty())
        return;
    const TTimeglas timeglas;
    TKOVObjectList *raekker = Maalraekker();
    // Captures the pointer by reference, because FreeAndNilObjectList also resets it. The rows are
    // released and the list gets the focus back even if the export throws.
    const auto frigiv = qScopeGuard([this, &raekker] {
        FreeAndNilObjectList(raekker);
        grKundeOpfoelgning->setFocus();
    });
    TExportController::EksporterListe(raekker, sti);
}

// Builds a fresh search for account statements with just the system number, account range and
// period. Name and balance limits are left out, as they select customers for the list and not
// entries for a statement. The caller adds the customer number and must free the object.
TKundeOpfoelgningSoegeParamStateCO *TfrmKundeOpfoelgning::KontoudtogSoegning() const
{
    auto *soeg = CreateNew<TKundeOpfoelgningSoegeParamStateCO>();
    soeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    soeg->SetkontonummerFra(FSoeg->kontonummerFra());
    soeg->SetkontonummerTil(FSoeg->kontonummerTil());
    soeg->SetperiodeFra(FSoeg->periodeFra());
    soeg->SetperiodeTil(FSoeg->periodeTil());
    return soeg;
}

// Shows the chosen printout on screen. The statement covers the current customer alone, while the
// debtor list uses the rows from Maalraekker. Without a current row nothing happens, not even the
// choice dialog.
void TfrmKundeOpfoelgning::VisUdskrift()
{
    fmErrorPanel->RydFejl();
    TKundeOpfoelgningStateCO *aktuel = AktuelRaekke();
    if (!aktuel || SoegningAendret())
        return;
    const int valg = TfrmVaelgUdskrift::Vaelg(this);
    if (valg == TfrmVaelgUdskrift::uvIngen)
        return;
    const TTimeglas timeglas;
    const auto fokus = qScopeGuard([this] { grKundeOpfoelgning->setFocus(); });
    int fejlKode = 0;
    try {
        if (valg == TfrmVaelgUdskrift::uvKontoudtog) {
            // The statement of the current row's customer only, whatever is ticked.
            TKundeOpfoelgningSoegeParamStateCO *soeg = KontoudtogSoegning();
            const auto frigiv = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
            soeg->SetkundeNr(aktuel->kundeNr());
            TFakturaUdskriftController::UdskrivKontoudtog(aktuel, fejlKode, soeg, true, true);
        } else {
            TKOVObjectList *raekker = Maalraekker();
            // Declared inside the branch, so the rows are released before the catch block below
            // runs and also when the printout throws.
            const auto frigiv = qScopeGuard([&raekker] { FreeAndNilObjectList(raekker); });
            FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
            TFakturaUdskriftController::UdskrivDebitorliste(raekker, fejlKode, true, FSoeg, true);
        }
    } catch (const std::exception &e) {
        VisUdskriftFejl(fmErrorPanel, FailureText(e));
        return;
    }
    if (fejlKode > 0)
        VisFejl(fmErrorPanel, fejlKode);
}

// Prints either one statement per row or a single debtor list of all the rows. Unlike VisUdskrift,
// it lets the ticks decide for statements too.
void TfrmKundeOpfoelgning::Udskriv()
{
    fmErrorPanel->RydFejl();
    if (!AktuelRaekke() || SoegningAendret())
        return;
    const int valg = TfrmVaelgUdskrift::Vaelg(this);
    if (valg == TfrmVaelgUdskrift::uvIngen)
        return;
    const TTimeglas timeglas;
    TOpsaetningUdskrifterController *udskrifter = SystemKlasse()->udskriftController();
    TKOVObjectList *raekker = Maalraekker();
    // Also after a failure the next print starts with its own dialog.
    const auto ryd = qScopeGuard([this, udskrifter, &raekker] {
        FreeAndNilObjectList(raekker);
        grKundeOpfoelgning->setFocus();
        udskrifter->ReusePrintOptions = false;
    });
    int fejlKode = 0;
    bool udskrevet = false;
    try {
        if (valg == TfrmVaelgUdskrift::uvKontoudtog) {
            // One dialog for the batch: the later statements print with the first one's printer and copies.
            udskrifter->ReusePrintOptions = false;
            // One search object serves the whole batch, and only the customer number changes from
            // row to row.
            TKundeOpfoelgningSoegeParamStateCO *soeg = KontoudtogSoegning();
            const auto frigiv = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
            for (int i = 0; i < raekker->Count(); ++i) {
                auto *raekke = static_cast<TKundeOpfoelgningStateCO *>(raekker->Objects(i));
                soeg->SetkundeNr(raekke->kundeNr());
                // The call stands to the left of ||, so it runs for every row. With the operands
                // swapped, the first success would short-circuit the rest and only one statement
                // would be printed. The result stays true once anything has been printed, which is
                // why the break below can only happen on the first row.
                udskrevet
                    = TFakturaUdskriftController::UdskrivKontoudtog(raekke, fejlKode, soeg, false, i == 0) || udskrevet;
                udskrifter->ReusePrintOptions = true;
                // A cancelled first dialog, or a first statement without a template, ends the batch.
                if (!udskrevet)
                    break;
            }
        } else {
            FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
            udskrevet = TFakturaUdskriftController::UdskrivDebitorliste(raekker, fejlKode, false, FSoeg, true);
        }
    } catch (const std::exception &e) {
        VisUdskriftFejl(fmErrorPanel, FailureText(e));
        return;
    }
    // The error code is looked at only when nothing was printed.
    if (udskrevet)
        VisUdskriftInformation(fmErrorPanel, UdskriftSendt);
    else if (fejlKode > 0)
        VisFejl(fmErrorPanel, fejlKode);
}

// Without a current row both account parts are passed as -1, which stands for no account.
void TfrmKundeOpfoelgning::VisKontokort()
{
    const TKundeOpfoelgningStateCO *raekke = AktuelRaekke();
    TfrmKundeListe::VisKundeKontokort(this, raekke ? raekke->kontoGrund() : -1, raekke ? raekke->kontoSpec() : -1);
}

// Opens the invoice list on a search of its own, so FSoeg is untouched. A form chosen there is not
// used here; it is received only to be released.
void TfrmKundeOpfoelgning::Fakturaliste()
{
    fmErrorPanel->RydFejl();
    auto *soeg = CreateNew<TBlanketSoegeParamStateCO>();
    const auto frigiv = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    soeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    soeg->SetblanketId(QString());
    soeg->SetsidstBogfoerte(-1);
    soeg->SetsidstOpdaterede(-1);
    soeg->SetmedtagBlanketLinier(true);
    // The customer of the current row only while the list has the focus.
    if (const TKundeOpfoelgningStateCO *raekke = AktuelRaekke(); raekke && grKundeOpfoelgning->HarFokus())
        soeg->SetkundeNr(raekke->kundeNr());
    TBlanketStateCO *blanket = nullptr;
    TfmFakturaListe::VaelgBlanketForKunde(this, soeg, blanket);
    TKOVForretningsKlasse::Free(blanket);
}

// The calculator is tied to a field only when one of the two balance limits has the focus. From
// anywhere else, such as a date or customer number, it opens on its own.
void TfrmKundeOpfoelgning::Regnemaskine()
{
    QWidget *fokus = QApplication::focusWidget();
    if (fokus && (fokus == edFraSaldo || fokus == edTilSaldo))
        TQ27Lommeregner::VisLommeregnerForFelt(fokus);
    else
        TQ27Lommeregner::VisLommeregner();
}

// Clears the previous row's messages before looking at the new row, so an error never stays in the
// panel for a row it does not belong to. A fejlKode of zero or below means the row has no error.
void TfrmKundeOpfoelgning::RaekkeSkiftet()
{
    fmErrorPanel->RydFejl();
    fmErrorPanel->FjernFejl(FejlKontering);
    fmErrorPanel->FjernFejl(FejlKontering2);
    const TKundeOpfoelgningStateCO *raekke = AktuelRaekke();
    if (!raekke || raekke->fejlKode() <= 0)
        return;
    QStringList parametre;
    // Only this code's message takes parameters: the posting date and the amount. The amount is
    // written the Danish way with up to 15 significant digits, so 250.50 becomes 250,5.
    if (raekke->fejlKode() == FejlKontering) {
        TKOVDate dato;
        dato.SetAsInteger(raekke->fejlKonteringDato());
        parametre = {dato.AsPresentation(), QLocale(QLocale::Danish).toString(raekke->fejlKonteringBelob(), 'g', 15)};
    }
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), raekke->fejlKode(), QString(), parametre));
    VisFejl(fmErrorPanel, fejl.get(), TFejlVisning{.Som = TfmErrorPanel::tyFejl});
    // The cell colours depend on whether the panel holds an error, so the row is redrawn after the
    // panel has been filled.
    grKundeOpfoelgning->RedrawCurrentRow();
}

// Follows the focus and moves to the tick column of the same row when the focus enters the list
// from outside. The grid is checked for null because focus can change before it has been built.
void TfrmKundeOpfoelgning::SetFocusedControl(QWidget *Control)
{
    TfrmQ27Dialog::SetFocusedControl(Control);
    const bool iListen
        = Control && grKundeOpfoelgning && (Control == grKundeOpfoelgning || grKundeOpfoelgning->isAncestorOf(Control));
    // FIListen holds the previous state, so the jump happens only on entry. Without it, each focus
    // change inside the list would throw the user back to the tick column.
    if (iListen && !FIListen)
        grKundeOpfoelgning->GotoCell(kOpfoelgningVaelgKolonne, grKundeOpfoelgning->Row());
    FIListen = iListen;
}

// Shows the dialog modally and returns false however it is closed; the customer argument is
// unnamed and left unchanged. Failures while opening or running it are raised again with a common
// prefix, and by then the dialog has already been destroyed by its unique_ptr.
bool TfrmKundeOpfoelgning::Vaelg(QWidget *Owner, TKundeOpfoelgningSoegeParamStateCO *Soeg, TKundeStateCO *&)
{
    try {
        const std::unique_ptr<TfrmKundeOpfoelgning> dialog(TfrmQ27Dialog::Create<TfrmKundeOpfoelgning>(Owner, Soeg));
        dialog->exec();
        return false;
    } catch (const Exception &e) {
        throw Exception(QStringLiteral("Fejl ved kald af kundeOpfoelgning : ") + e.Message());
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Fejl ved kald af kundeOpfoelgning : ") + QString::fromUtf8(e.what()));
    }
}
