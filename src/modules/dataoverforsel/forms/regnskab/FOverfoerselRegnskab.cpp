/*
 * Shows transferred accounts in a grid, filtered by district, year, kind and transfer date, with
 * totals below. The constructor builds controls and handlers, and FormCreate then fills the
 * filters and makes the first reads. After that a changed filter leads to new reads from the
 * server facade; the rows are sorted here before the grid gets them. An edited row goes through
 * the edit session, whose post-commit handler saves it. FIndlaeser is the shared flag that keeps
 * the filter and change handlers quiet while the code itself fills the controls, and errors end in
 * the panel at the bottom.
 */
#include "modules/dataoverforsel/forms/regnskab/FOverfoerselRegnskab.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridFokusController.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/co/SummerOverfoertRegnskabStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/OverfoertRegnskabStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace Q27Layout;

namespace {

// The third value is the name of the row's property and must follow the row class. The two FØI
// marks, repeat and delete, are the ones with a final true.
const TQ27Kolonne kOverfoerselRegnskabKolonner[] = {
    {"Kreds", "", "kredsNummer", tyNumeric, 45, 4, 4},
    {"Ejend", "", "ejendomsNummer", tyNumeric, 55, 6, 6},
    {"Regnskabs", "Ultimo", "datoSlut", tyDate, 75},
    {"QH-regnskab", "Klar", "beretningKlarDato", tyDate, 75},
    {"-", "Ovf. dato", "beretningOverfoertDato", tyDate, 75},
    {"-", "Ovf.klok", "beretningOverfoertKlokAsString", tyString, 55, 5},
    {"-", "Genoverf.", "beretningGenoverfoer", tyBoolean, 60, 1, 0, 0, taCenter},
    {"QH-prodgren", "Klar", "pgrenKlarDato", tyDate, 75},
    {"-", "Overført", "pgrenOverfoertDato", tyDate, 75},
    {"-", "Genoverf.", "pgrenGenoverfoer", tyBoolean, 60, 1, 0, 0, taCenter},
    {"FØI-regnskab", "Klar", "foiKlarDato", tyDate, 75},
    {"-", "Overført", "foiOverfoertDato", tyDate, 75},
    {"-", "Genoverf.", "foiGenoverfoer", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"-", "Slet", "foiSlet", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 60, 10},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

// The column where the cursor is placed after a load.
constexpr int kFoersteKolonne = 5;

// Called inside the retried lambdas, so a second attempt fetches the facade anew instead of
// reusing a pointer from the first.
TBestillingsModulFacadeCO *OverfoertFacade()
{
    return SystemKlasse()->bestillingsModulFacade();
}

// Type 2 is production branches and 3 is FØI. Both 1 (QH accounts) and 0 ("Alle") use the date of
// the QH accounts, so a mixed list is ordered by that one.
int SorteringsDato(const TOverfoertRegnskabStateCO *R, int ListeType)
{
    if (ListeType == 2)
        return R->pgrenOverfoertDato()->AsInteger();
    if (ListeType == 3)
        return R->foiOverfoertDato()->AsInteger();
    return R->beretningOverfoertDato()->AsInteger();
}

} // namespace

TfrmOverfoerselRegnskab::TfrmOverfoerselRegnskab(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmOverfoerselRegnskab"));
    setProperty("HelpContext", HelpContext);

    OpretMenu();
    // The controllers are declared ahead of the layout, because the total fields are bound to
    // ocSummer and Build takes both.
    const auto raekker = Q27_CONTROLLER(pocOverfoerselRegnskab)
                             .Class<TOverfoertRegnskabStateCO>()
                             .Session(Q27_SESSION(esOverfoerselRegnskab));
    const auto summer = Q27_CONTROLLER(ocSummer).Class<TSummerOverfoertRegnskabStateCO>();
    Build(this,
        Column(
            {
                Row({
                        Field("&Kreds:", Q27_CONTROL(cmbKreds).MinimumWidth(70)),
                        Field(QString::fromUtf8("Gå til &ejendom: "),
                            Q27_CONTROL(oedEjendom).MinimumWidth(70).Bind("ejendomsNummer")),
                        Field(QString::fromUtf8("Vi&s overførte til: "),
                            Q27_CONTROL(cmbVisOverfoerteTil).MinimumWidth(120)),
                        Field(QString::fromUtf8("Vis overførte for &dato:"),
                            Q27_CONTROL(cmbVisOverfoerteForDato).MinimumWidth(90)),
                        Field(
                            QString::fromUtf8("&Indberetningsår:"), Q27_CONTROL(cmbIndberetningsAar).MinimumWidth(110)),
                        Stretch(),
                    })
                    .Margins(4),
                Q27_CONTROL(grOverfoerselRegnskab).MinimumSize(1000, 300).Stretch(1).Help(20502000),
                Group(QString::fromUtf8("Overførsel i alt"),
                    Row({
                        Field(
                            "QH-regnskab:", Q27_CONTROL(oedQhRegnskaber).Bind(ocSummer, "qhRegnskaber").Enabled(false)),
                        Field("QH-prodgren:", Q27_CONTROL(oedQhProdgrene).Bind(ocSummer, "qhProdgrene").Enabled(false)),
                        Field(QString::fromUtf8("FØI-regnskab:"),
                            Q27_CONTROL(oedFoiRegnskaber).Bind(ocSummer, "foiRegnskaber").Enabled(false)),
                        Stretch(),
                    })),
                Q27_CONTROL(fmErrorPanel),
            })
            .Margins(0),
        {raekker, summer});
    // A property number is an identifier of up to six digits and is written 123456, without a
    // thousand separator.
    oedEjendom->SetKOVCifre(6);
    oedEjendom->SetKOVDecimaler(0);
    oedEjendom->SetKOVThousandSeparator(false);
    oedEjendom->SetKOVSearchField(true);
    for (TQ27ObjectNumEdit *sum : {oedQhRegnskaber, oedQhProdgrene, oedFoiRegnskaber}) {
        sum->SetKOVCifre(6);
        sum->SetKOVDecimaler(0);
    }
    // The position is the list type sent to the server: 0 all, 1 QH accounts, 2 production
    // branches, 3 FØI. New entries or another order would change what ListeType means.
    cmbVisOverfoerteTil->addItems({QStringLiteral("Alle"), QStringLiteral("QH-regnskab"), QStringLiteral("QH-prodgren"),
        QString::fromUtf8("FØI-regnskab")});
    OpretKolonner();

    Q27GridFokusController1 = new TQ27GridFokusController(this);
    Q27GridFokusController1->setObjectName(QStringLiteral("Q27GridFokusController1"));
    Q27GridFokusController1->SetKOVObjectController(pocOverfoerselRegnskab);
    Q27GridFokusController1->SetKOVGrid(grOverfoerselRegnskab);
    // Reached when the typed property number isn't among the rows.
    Q27GridFokusController1->SetOnKOVobjektIkkeFundet(
        [this] { TfrmQ27::VisFejl(fmErrorPanel, FejlEjendomIkkeFundet); });
    Q27GridFokusController1->Loaded();

    esOverfoerselRegnskab->SetOnKOVPostCommit([this](QObject *) { esOverfoerselRegnskabKOVPostCommit(); });
    // The error is shown in the panel with the object it concerns, and Handled tells the session
    // that it has been dealt with.
    esOverfoerselRegnskab->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        TfrmQ27::VisFejl(fmErrorPanel, Error, Obj, true);
        Handled = true;
    });
    // A change in the rows removes an old error. While loading it must stay, or the filling of the
    // grid would wipe a message the user hasn't seen.
    pocOverfoerselRegnskab->SetOnKOVChange([this](QObject *) {
        if (!FIndlaeser)
            fmErrorPanel->RydFejl();
    });
    // Last, since it reads data into the controls, columns and handlers set up above.
    FormCreate();
}

// The controllers let go of their objects before these are freed, so none is left pointing at a
// deleted one: the totals first, then the current row, and the grid's list at the end.
TfrmOverfoerselRegnskab::~TfrmOverfoerselRegnskab()
{
    RydDatoer();
    ocSummer->SetObject(nullptr);
    TKOVForretningsKlasse::Free(std::exchange(FSummer, nullptr));
    pocOverfoerselRegnskab->SetObject(nullptr);
    grOverfoerselRegnskab->SetKOVLookupObjectController(nullptr);
    grOverfoerselRegnskab->ClearList();
}

void TfrmOverfoerselRegnskab::OpretMenu()
{
    // The bar stays hidden in this window; FormCreate hands it to the main window, which merges it
    // into its own menu.
    mainMenu = new QMenuBar(this);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    mainMenu->hide();
    mniRediger = TilfoejGruppeMenu(mainMenu, "mniRediger", QStringLiteral("&Rediger"), 1);
    mniVis = TilfoejGruppeMenu(mainMenu, "mniVis", QStringLiteral("&Vis"), 2);
    // No entries are added to this menu here, so it is shown disabled.
    mniVis->setEnabled(false);
    mniFunktioner = TilfoejGruppeMenu(mainMenu, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(mniRediger)
                     .Kald([this] { mniFortrydClick(); });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(mniFunktioner)
                          .Kald([this] { mniRegnemaskineClick(); });
}

void TfrmOverfoerselRegnskab::OpretKolonner()
{
    TQ27Grid *grid = grOverfoerselRegnskab;
    TilfoejKolonner(grid, kOverfoerselRegnskabKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocOverfoerselRegnskab);
    grid->SetKOVAutoCommit(true);
    // The right is asked for here for the grid as a whole and again for each row in the handler
    // below.
    grid->SetKOVEditable(MaaRette());
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = MaaRette(); });
    // For users without the right, rows get the background of a disabled field. A cell without an
    // object keeps its normal colour.
    grid->SetOnKOVCellColors([grid](TKOVForretningsKlasse *Obj, const QString &, QColor &Baggrund, QColor &) {
        if (Obj && !MaaRette())
            Baggrund = grid->palette().color(QPalette::Disabled, QPalette::Base);
    });
}

// Without a system object the answer is no.
bool TfrmOverfoerselRegnskab::MaaRette()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && (system->aktuelBrugertype() == 10 || system->aktuelBrugertype() == 12);
}

// 20240315 gives y = 2024, and so "2023 / 2024" with the value 2024 followed by "2022 / 2023" with
// 2023. The newest comes first, which FormCreate relies on when it selects index 0.
QList<std::pair<QString, int>> TfrmOverfoerselRegnskab::Indberetningsaar(int Idag)
{
    const int y = Idag / 10000;
    const auto tekst = [](int Fra, int Til) { return QString::asprintf("%4d %s %4d", Fra, "/", Til); };
    return {{tekst(y - 1, y), y}, {tekst(y - 2, y - 1), y - 1}};
}

// Reorders the list in place: the pointers are copied out, sorted, and added again after Clear.
// This depends on Clear leaving the objects alive. The casts are unchecked, so the list must hold
// TOverfoertRegnskabStateCO objects and no null.
void TfrmOverfoerselRegnskab::SorterRaekker(TKOVList *Raekker, int ListeType)
{
    if (!Raekker)
        return;
    QList<TObject *> raekker = Raekker->SharedItems();
    std::stable_sort(raekker.begin(), raekker.end(), [ListeType](TObject *A, TObject *B) {
        const auto *a = static_cast<TOverfoertRegnskabStateCO *>(A);
        const auto *b = static_cast<TOverfoertRegnskabStateCO *>(B);
        // A negative number for a missing date counts as 0, so rows without a date tie and fall
        // back on the property number. Dates 0, 20240301 and 20240301 for properties 7, 12 and 5
        // give the order 7, 5, 12.
        const int da = std::max(SorteringsDato(a, ListeType), 0);
        const int db = std::max(SorteringsDato(b, ListeType), 0);
        if (da != db)
            return da < db;
        return a->ejendomsNummer() < b->ejendomsNummer();
    });
    Raekker->Clear();
    for (TObject *raekke : raekker)
        Raekker->Add(raekke);
}

void TfrmOverfoerselRegnskab::FormCreate()
{
    // Set until the end of the method, so that filling the grid doesn't clear errors from the
    // reads below.
    FIndlaeser = true;
    QString titel = QString::fromUtf8("Overførsel regnskabsdatabase");
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mainMenu, QString::fromUtf8("Hjælp til Overførsel regnskabsdatabase"));
        hoved->TilfoejOpgavePeriode(titel);
    }
    setWindowTitle(titel);

    TSystemKlasse *system = SystemKlasse();
    // The day comes from the server and not from the clock of the machine. If it can't be had, the
    // year box stays empty and disabled, and Aar answers 0.
    const std::optional<int> idag
        = LaesOgVisFejl(fmErrorPanel, [] { return SystemKlasse()->stamoplysningerFacade()->getCurrentDate(); });
    if (!idag || *idag == TQ27CorbaObject::NullInt || *idag <= 0) {
        cmbIndberetningsAar->setEnabled(false);
    } else {
        for (const auto &[tekst, aar] : Indberetningsaar(*idag))
            cmbIndberetningsAar->addItem(tekst, aar);
        cmbIndberetningsAar->setCurrentIndex(0);
    }
    // Year and kind must be selected before the dates are read, because IndlaesDatoer asks with
    // both.
    cmbVisOverfoerteTil->setCurrentIndex(0);
    IndlaesDatoer();

    if (MaaRette()) {
        // "Alle" is stored as -1, the value Kreds also gives when nothing is selected. If the
        // districts can't be read, this is the one choice left.
        cmbKreds->addItem(QStringLiteral("Alle"), -1);
        TEjetObjektListe kredse;
        KaldOgVisFejl(fmErrorPanel, [&] {
            kredse.reset(MedGenforsoeg([] { return SystemKlasse()->sikkerhedFacade()->listKredsoplysninger(); }));
        });
        QList<int> numre;
        for (int i = 0; kredse && i < kredse->Count(); ++i) {
            if (const auto *kreds = dynamic_cast<TKredsoplysningerStateCO *>(kredse->Objects(i)))
                numre.append(kreds->kredsNummer());
        }
        // Sorted as numbers, so 9 comes before 10, whatever order the server used.
        std::sort(numre.begin(), numre.end());
        for (int nr : numre)
            cmbKreds->addItem(QString::number(nr), nr);
    } else {
        cmbKreds->addItem(QString::number(system->aktuelKredsnr()), system->aktuelKredsnr());
        cmbKreds->setEnabled(false);
    }
    cmbKreds->setCurrentIndex(0);
    // Going to a property requires that one district is chosen; cmbKredsChange keeps the same
    // rule.
    oedEjendom->setEnabled(Kreds() != -1);
    IndlaesRegnskaber();
    IndlaesSummer();

    // Connected after the first fill: Qt selects the first item added to an empty combo box and
    // signals it, which would start reads before the other filters are ready.
    connect(cmbKreds, &QComboBox::currentIndexChanged, this, [this] { cmbKredsChange(); });
    connect(cmbIndberetningsAar, &QComboBox::currentIndexChanged, this, [this] {
        if (FIndlaeser)
            return;
        // The dates come first, since they depend on the year and their box falls back to "Alle".
        // The rows are then read without a date from the previous year.
        IndlaesDatoer();
        IndlaesRegnskaber();
        IndlaesSummer();
    });
    // Kind and date don't enter into the totals, which are asked for by year and district, so just
    // the rows are read again.
    for (QComboBox *valg : {cmbVisOverfoerteTil, cmbVisOverfoerteForDato}) {
        connect(valg, &QComboBox::currentIndexChanged, this, [this] {
            if (!FIndlaeser)
                IndlaesRegnskaber();
        });
    }
    FIndlaeser = false;
}

void TfrmOverfoerselRegnskab::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // The exchange answers the old value, so the rest runs the first time the window is shown;
    // later the focus is left where the user had it.
    if (std::exchange(FVist, true))
        return;
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->AktiverMenuer(true);
    // A user bound to his own district can't enter the district box and starts in the property
    // field instead.
    if (cmbKreds->isEnabled())
        cmbKreds->setFocus();
    else
        oedEjendom->setFocus();
}

int TfrmOverfoerselRegnskab::Kreds() const
{
    return cmbKreds->currentIndex() < 0 ? -1 : cmbKreds->currentData().toInt();
}

// 0 stands for no year, when the server's date was not available.
int TfrmOverfoerselRegnskab::Aar() const
{
    return cmbIndberetningsAar->currentIndex() < 0 ? 0 : cmbIndberetningsAar->currentData().toInt();
}

int TfrmOverfoerselRegnskab::ListeType() const
{
    return std::max(cmbVisOverfoerteTil->currentIndex(), 0);
}

// Entry 0 is "Alle" and gives 0, so entry n belongs to FDatoer[n - 1]: the third date is entry 3
// and index 2. The upper bound covers a box and a list that are briefly out of step.
int TfrmOverfoerselRegnskab::OverfoerselsDato() const
{
    const int valg = cmbVisOverfoerteForDato->currentIndex();
    return valg >= 1 && valg - 1 < FDatoer.size() ? FDatoer[valg - 1]->AsInteger() : 0;
}

void TfrmOverfoerselRegnskab::RydDatoer()
{
    qDeleteAll(FDatoer);
    FDatoer.clear();
}

void TfrmOverfoerselRegnskab::IndlaesDatoer()
{
    // The old value is put back at the end instead of false: during FormCreate the flag is already
    // set and must remain so. Clearing and filling the box would otherwise start a read of the
    // rows.
    const bool indlaeser = std::exchange(FIndlaeser, true);
    RydDatoer();
    cmbVisOverfoerteForDato->clear();
    std::unique_ptr<TKOVList> datoer;
    KaldOgVisFejl(fmErrorPanel, [&] {
        datoer.reset(MedGenforsoeg([this] { return OverfoertFacade()->listOverfoerselsDatoer(Aar(), ListeType()); }));
    });
    // Ownership moves from the list to FDatoer, which RydDatoer frees. Objects of another class
    // are deleted at once.
    if (datoer) {
        for (TObject *dato : datoer->SharedItems()) {
            if (auto *d = dynamic_cast<TKOVDate *>(dato))
                FDatoer.append(d);
            else
                delete dato;
        }
        // Emptied so that the list, destroyed on return, no longer refers to the dates taken over.
        datoer->Clear();
    }
    // Sorted before the box is filled, because OverfoerselsDato finds the date by its position.
    std::sort(FDatoer.begin(), FDatoer.end(), [](TKOVDate *A, TKOVDate *B) { return A->AsInteger() < B->AsInteger(); });
    cmbVisOverfoerteForDato->addItem(QStringLiteral("Alle"));
    for (const TKOVDate *dato : std::as_const(FDatoer)) {
        const int d = dato->AsInteger();
        // 20240315 gives 15, 3 and 24, shown as "15.03.24".
        cmbVisOverfoerteForDato->addItem(QString::asprintf("%02d.%02d.%02d", d % 100, d / 100 % 100, d / 10000 % 100));
    }
    cmbVisOverfoerteForDato->setCurrentIndex(0);
    FIndlaeser = indlaeser;
}

void TfrmOverfoerselRegnskab::IndlaesRegnskaber()
{
    // The filters are read once up front, so a retry asks for exactly the same and the sort uses
    // the kind that was fetched.
    const int aar = Aar();
    const int kreds = Kreds();
    const int type = ListeType();
    const int dato = OverfoerselsDato();
    TEjetObjektListe liste;
    {
        // The block ends the hourglass before the rows are sorted and shown.
        const TTimeglas timeglas;
        // After a failed read the grid keeps the rows it had.
        if (!KaldOgVisFejl(fmErrorPanel,
                [&] {
                    liste.reset(MedGenforsoeg(
                        [&] { return OverfoertFacade()->listOverfoerteRegnskaber(aar, kreds, dato, type); }));
                },
                {.Ryd = true}))
            return;
    }
    SorterRaekker(liste.get(), type);
    grOverfoerselRegnskab->ShowList(liste.get());
    grOverfoerselRegnskab->GotoCell(kFoersteKolonne, grOverfoerselRegnskab->FixedRows());
}

void TfrmOverfoerselRegnskab::IndlaesSummer()
{
    const int aar = Aar();
    const int kreds = Kreds();
    const std::optional<TSummerOverfoertRegnskabStateCO *> summer = KaldOgVisFejl(fmErrorPanel,
        [&] { return MedGenforsoeg([&] { return OverfoertFacade()->summerOverfoerteRegnskaber(aar, kreds); }); });
    // An empty optional means the call failed, and the old totals stay. A null pointer is an
    // answer and is passed on.
    if (!summer)
        return;
    // The controller gets the new object before the old one is freed; the other way round it would
    // point at a deleted object for a moment.
    ocSummer->SetObject(*summer);
    TKOVForretningsKlasse::Free(std::exchange(FSummer, *summer));
}

void TfrmOverfoerselRegnskab::cmbKredsChange()
{
    // Placed before the flag test, so the field follows the district also while loading.
    oedEjendom->setEnabled(Kreds() != -1);
    if (FIndlaeser)
        return;
    // A number typed for the previous district is removed before the new rows arrive. The dates
    // are not read again, as they depend on year and kind, and a chosen date still applies.
    oedEjendom->SetKOVValue(oedEjendom->NullValue());
    IndlaesRegnskaber();
    IndlaesSummer();
}

// Runs once the session has committed the edit to the row object, and sends that object to the
// server. After a lost connection the same row may be sent a second time. An error is tied to the
// row, and the grid is redrawn whether the save succeeded or not.
void TfrmOverfoerselRegnskab::esOverfoerselRegnskabKOVPostCommit()
{
    auto *regnskab = dynamic_cast<TOverfoertRegnskabStateCO *>(pocOverfoerselRegnskab->CurrentObject());
    if (!regnskab)
        return;
    KaldOgVisFejl(fmErrorPanel, [&] { MedGenforsoeg([&] { OverfoertFacade()->gemOverfoertRegnskab(regnskab); }); },
        {.Ryd = true, .Obj = regnskab});
    grOverfoerselRegnskab->RedrawList();
}

// Reaches the edit still open in a cell; a committed row has already been sent by the post-commit
// handler.
void TfrmOverfoerselRegnskab::mniFortrydClick()
{
    grOverfoerselRegnskab->CancelCellEdit();
}

void TfrmOverfoerselRegnskab::mniRegnemaskineClick()
{
    TQ27Lommeregner::VisLommeregner();
}

// Errors reported through the base class end in the same panel as the window's own.
bool TfrmOverfoerselRegnskab::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
