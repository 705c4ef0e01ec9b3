/*
 * Shows a searchable customer list as a dialog, from which rows can be opened, deleted, printed,
 * exported or handed back to a caller. The search fields edit one criteria object, FSoeg, which
 * paging, full reads, printing and export all use. A search fills the grid page by page through
 * FGridController and FHentning, and a user's sort replaces the pages with one full read. Row
 * commands work on the ticked rows or the current one, and fetch the full customer when the list
 * row is not enough. Vaelg runs the dialog and passes the chosen customer on with a reference of
 * its own.
 */
#include "modules/fakturering/forms/kunder/FKundeListe.h"

#include <limits>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/ExportController.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/controlclasses/KundeGridController.h"
#include "modules/fakturering/forms/SkaermMenu.h"
#include "modules/fakturering/forms/kunder/FKundeOpret.h"
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// Zero-based index of the tick column in kKundelisteKolonner. The cell colours and both tick
// set-ups use it, so it must change if a column is put in before "V&ælg".
constexpr int kVaelgKolonne = 1;

// The order is the order on screen. The tick column has no property name, so code that needs to
// recognise it goes by its index instead.
const TQ27Kolonne kKundelisteKolonner[] = {
    {"Kundenr.", "", "kundeNr", tyNumeric, 121, 12, 12, 0, taRightJustify},
    {"V&ælg", "", "", tyBoolean, 34, 1, 0, 0, taCenter, true},
    {"Konto", "", "kontonummer", tyAutomatic, 70, 6},
    {"Navn", "", "navn", tyString, 238, 60},
    {"Adresse", "", "adresse", tyString, 236, 60},
    {"Postnr.", "", "postNummer", tyString, 65, 10},
    {"By", "", "byNavn", tyString, 236, 60},
};

TKundeListStateCO *KundeRaekke(TKOVForretningsKlasse *Obj)
{
    // The cast gives null for a null object and for an object of another class, so callers need
    // just one test.
    return dynamic_cast<TKundeListStateCO *>(Obj);
}

} // namespace

// Builds in a fixed order: menu, toolbar, layout, grid rules, criteria, and last the first read,
// which waits for the event loop. Soeg may be null; the dialog then makes criteria of its own.
// OverfoerTilladt only decides whether the transfer button can be enabled.
TfrmKundeListe::TfrmKundeListe(QWidget *Owner, bool OverfoerTilladt, TKundeSoegeParamStateCO *Soeg)
    : TfrmListeSkaerm(Owner)
    , FOverfoerTilladt(OverfoerTilladt)
{
    setObjectName(QStringLiteral("frmKundeListe"));
    setWindowTitle(QStringLiteral("Kundeliste"));
    setProperty("HelpContext", HelpContext);

    // The menu comes first because the toolbar's buttons are built on its actions, and both must
    // exist before Build places tbKundeliste and mainMenu in the layout.
    OpretMenu();
    OpretVaerktoejslinie();
    // Two controllers with a session each: one for the criteria in the search fields, one for the
    // rows in the grid. The customer text box is bound to the second, so it belongs to the rows
    // and not to the search.
    const auto soegning
        = Q27_CONTROLLER(pocKundeSoegeParam).Class<TKundeSoegeParamStateCO>().Session(Q27_SESSION(esKundeSoegeParam));
    const auto raekker = Q27_CONTROLLER(pocKundeliste).Class<TKundeListStateCO>().Session(Q27_SESSION(esKundeliste));
    // Returns a function that sets a field's length limit. Tegn is captured by value because the
    // inner function outlives this call.
    const auto tekst = [](int Tegn) { return [Tegn](TQ27ObjectEdit *Felt) { Felt->setMaxLength(Tegn); }; };
    Build(this,
        Column({
                   Widget(tbKundeliste),
                   Group(QStringLiteral("Find (Indtast dine kundeoplysninger i felterne og brug Find - F5)"),
                       Grid({
                           {Field("Kun&denr.", Q27_CONTROL(edkundeNr).Bind("kundeNr").With([](TQ27ObjectNumEdit *F) {
                                // Twelve digits do not fit a 32-bit integer, whose largest value,
                                // 2147483647, has ten; hence the 64-bit type.
                                F->SetKOVDataType(TKOVNumEdit::NT_Int64);
                                F->SetKOVCifre(12);
                                F->SetKOVThousandSeparator(false);
                                F->setMaxLength(13);
                            })),
                               Field("Fra &konto", Q27_CONTROL(edKontoFra).Bind("kontonummerFra")),
                               Field("Til konto", Q27_CONTROL(edKontoTil).Bind("kontonummerTil"))},
                           {Field("N&avn", Q27_CONTROL(ednavn).Bind("navn").With(tekst(60))),
                               Field("Adre&sse", Q27_CONTROL(edadresse).Bind("adresse").With(tekst(60)))},
                           {Field("P&ostnr.", Q27_CONTROL(edpostNummer).Bind("postNummer").With(tekst(10))),
                               Field("B&y", Q27_CONTROL(edbyNavn).Bind("byNavn").With(tekst(60))),
                               Field("&Kundetekst", Q27_CONTROL(ednotat).Bind("notat").With(tekst(1000)))},
                       }))
                       .Help(7160100),
                   // Wide enough for every column.
                   Q27_CONTROL(grKundeliste).MinimumSize(1040, 300).Stretch(1).Help(7160120),
                   Group(QStringLiteral("Kundetekst"),
                       Column({Q27_CONTROL(meKundetekst).Bind(pocKundeliste, "notat").MinimumSize(400, 50)}))
                       .Help(7160110),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                       Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
               })
            .MenuBar(mainMenu),
        {soegning, raekker});
    fmErrorPanel->SkjulPanel();
    ListensDele(grKundeliste, kVaelgKolonne, fmErrorPanel, esKundeliste);
    ListensUdskrivning(mniUdskriv, mniExportafdatatilExcel);
    // The customer text is for reading here: it is both read-only and disabled, and is changed
    // through the customer dialog.
    meKundetekst->setMaximumHeight(70);
    meKundetekst->setReadOnly(true);
    meKundetekst->setEnabled(false);

    TilfoejKolonner(grKundeliste, kKundelisteKolonner);
    grKundeliste->Loaded();
    grKundeliste->SetKOVLookupObjectController(pocKundeliste);
    grKundeliste->SetKOVMaintainEmptyLine(false);
    grKundeliste->SetKOVTitleSort(true);
    grKundeliste->SetPopupMenu(new QMenu(grKundeliste));
    grKundeliste->PopupMenu()->addAction(pmiSlet);
    // Asked once and captured by value in the handlers below, so the grid keeps this answer as
    // long as the dialog lives. UpdateControlStates asks again each time it runs.
    const bool opdatering = Opdateringsret();
    grKundeliste->SetKOVEditable(opdatering);
    VisMarkering<TKundeListStateCO>(grKundeliste, kVaelgKolonne);
    MarkerPaaKlienten<TKundeListStateCO>(grKundeliste, kVaelgKolonne, opdatering);
    // Colours a cell as not editable unless three things hold: the user may update, the cell is in
    // the tick column, and the row is not the default customer. The tick column has no property
    // name and is recognised by its index as text, "1"; a cell with Egenskab "navn" is therefore
    // coloured on each row. While the panel holds an error, the current row's text is red.
    grKundeliste->SetOnKOVCellColors(
        [this, opdatering](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            const TKundeListStateCO *raekke = KundeRaekke(Obj);
            if (!opdatering || Egenskab != QString::number(kVaelgKolonne) || (raekke && raekke->defaultKunde()))
                Baggrund = kIkkeRedigerbar;
            if (Obj && Obj == grKundeliste->GetCurrentObject() && fmErrorPanel->HarFejl())
                Tekst = QColor(Qt::red);
        });
    // A page is only part of the result, so a sort by the user leads to a read of the whole list.
    // Sorts that the dialog causes itself must not: FListeVist marks that a list is about to be
    // shown and is used up by the next announcement, while FAlleHentet says that the whole list
    // has been asked for.
    grKundeliste->SetOnKOVSortList([this](QObject *) {
        if (FAlleHentet || FListeVist) {
            FListeVist = false;
            return;
        }
        // The grid announces a sort when it is emptied too; with no rows the user sorted nothing.
        if (const TKOVObjectList *viste = grKundeliste->GetObjectList(); !viste || viste->Count() == 0)
            return;
        // Put off until the grid has finished announcing the sort, since HentAlle empties and
        // refills that same grid.
        QTimer::singleShot(0, this, [this] { HentAlle(); });
    });
    pocKundeliste->SetOnKOVChange([this](QObject *) {
        if (MaaRyddes())
            fmErrorPanel->RydFejl();
    });
    VisRaekkefejl(esKundeliste, fmErrorPanel);
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    // Whether the criteria come from the caller or are made here, the dialog ends up with one
    // reference, which the destructor gives back. A caller's object is not copied: searches and
    // clearing in this dialog change the caller's own criteria.
    FSoeg = Soeg;
    if (FSoeg)
        FSoeg->IncRefCount();
    else {
        FSoeg = CreateNew<TKundeSoegeParamStateCO>();
        FSoeg->SetDefaults();
    }
    pocKundeSoegeParam->SetObject(FSoeg);
    // Set also on criteria from the caller, so the list belongs to the system number in use now.
    FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    esKundeSoegeParam->Commit();
    edKontoTil->clear();
    FAlleHentet = true;
    // Runs from the event loop, after the constructor has returned. By then the lines below have
    // set FAlleHentet to false and FListeVist to true, so the sort announced for the first list is
    // swallowed and does not start a full read.
    QTimer::singleShot(0, this, [this] { ListKunder(); });
    esKundeSoegeParam->Commit();
    FAlleHentet = false;
    FListeVist = true;
    // Copied to a local so that the call below captures a plain number. The answer is read once
    // per dialog; UpdateControlStates uses it to close the create/edit command.
    const int sysNr = SystemKlasse()->aktueltMedlemSystemNummer();
    LaesOgVisFejlIBoks(
        [this, sysNr] { FPelvarSalg = SystemKlasse()->faktureringFacade()->isPelvarSalgEnabled(sysNr); });
    ListensGenindlaesning([this] { Find(); });
    SetFirstControl(ednavn);
    // Queued, so that focus is set after construction is over and not in the middle of it.
    QMetaObject::invokeMethod(this, &TfrmKundeListe::FocusFirstControl, Qt::QueuedConnection);
}

TfrmKundeListe::~TfrmKundeListe()
{
    // The fetch, its controller and the grid are closed down first, because the controller was
    // built on FSoeg and the search fields are bound to it. Only then are the references released.
    LukListe(FHentning, FGridController, grKundeliste, pocKundeliste, pocKundeSoegeParam);
    TKOVForretningsKlasse::Free(FSoeg);
    // Null unless a customer was chosen. Vaelg has taken its own reference by now, so this release
    // does not take the customer from the caller.
    TKOVForretningsKlasse::Free(FValgt);
}

// Creates the actions and stores them in members, since the toolbar, the grid's popup menu and
// UpdateControlStates use them later.
void TfrmKundeListe::OpretMenu()
{
    mainMenu = TSkaermMenu::Menulinje(this);
    const auto menu
        = [this](const char *Navn, const QString &Caption) { return TSkaermMenu::Hovedmenu(mainMenu, Navn, Caption); };
    QMenu *hoved = menu("mniMenu", QStringLiteral("&Menu"));
    QMenu *administration = hoved->addMenu(QStringLiteral("Ad&ministration"));
    mniExportafdatatilExcel = TilExcelPunkt(administration, "mniExportafdatatilExcel", [this] { EksporterTilExcel(); });
    mniVisUdskrift
        = VisUdskriftPunkt(hoved, "mniVisUdskrift", QStringLiteral("V&is Udskrift"), [this] { Udskriv(true); });
    mniUdskriv = UdskrivPunkt(hoved, [this] { Udskriv(false); });
    QMenu *rediger = menu("mniRediger", QString::fromUtf8("&Redigér"));
    mniSletkunde = Handling(this, "mniSletkunde")
                       .Caption(QStringLiteral("Slet kunde"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .Menu(rediger)
                       .IFormen()
                       .Kald([this] { SletKunder(); });
    mniMarkerAlle = Handling(this, "mniMarkerAlle")
                        .Caption(QStringLiteral("&Marker alle"))
                        .Shortcut(QKeySequence())
                        .Menu(rediger)
                        .Kald([this] { MarkerAlle(); });
    // Follows mniSletkunde, which must therefore exist already. The popup entry needs no handler
    // or enabling rule of its own.
    pmiSlet = Handling(this, "pmiSlet").Caption(QStringLiteral("&Slet")).Folger(mniSletkunde);
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniViskontokort = TSkaermMenu::VisKontokort(this, vis, "mniViskontokort", [this] { VisKontokort(); });
    mniVisToolbar = TSkaermMenu::VisVaerktoejslinie(this, vis);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniOpretkunde = Handling(this, "mniOpretkunde")
                        .Dialog()
                        .Caption(QStringLiteral("&Opret/ret kunde"))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                        .Menu(funktioner)
                        .IFormen()
                        .Kald([this] { OpretRetKunde(); });
    mniFind = FindPunkt(funktioner, QStringLiteral("F&ind"), [this] { Find(); });
    mniNySoegning = RydSoegefelterPunkt(funktioner, [this] { RydSoegefelter(); });
    mniRegnemaskine = TSkaermMenu::Regnemaskine(this, funktioner);
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til kundeliste")}, .HelpContext = HelpContext});
}

// Each button is tied to a menu action from OpretMenu, so a command has its handler in one place.
// The shortcut texts here are only what the buttons show; a changed shortcut must be changed in
// both places.
void TfrmKundeListe::OpretVaerktoejslinie()
{
    tbKundeliste = TSkaermMenu::Vaerktoejslinie(this, "tbKundeliste", mniVisToolbar);
    Build(tbKundeliste,
        Genvejsknapper(
            {{Q27_CONTROL(sbOpretkunde), mniOpretkunde, QStringLiteral("Opret/ret kunde"), QStringLiteral("Ctrl+O")},
                {Q27_CONTROL(sbSletkunde), mniSletkunde, QStringLiteral("Slet kunde"), QStringLiteral("Ctrl+Del")},
                {Q27_CONTROL(sbFind), mniFind, QStringLiteral("Find"), QStringLiteral("F5")},
                {Q27_CONTROL(sbNySoegning), mniNySoegning, QString::fromUtf8("Ryd søge felter"),
                    QStringLiteral("Ctrl+F5")},
                {Q27_CONTROL(sbVisUdskrift), mniVisUdskrift, QStringLiteral("Vis udskrift..."),
                    QStringLiteral("Ctrl+U")},
                {Q27_CONTROL(sbUdskriv), mniUdskriv, QStringLiteral("Udskriv..."), QStringLiteral("Ctrl+P")},
                {Q27_CONTROL(sbExport), mniExportafdatatilExcel, QStringLiteral("Data til Excel"),
                    QString::fromUtf8("Ctrl+Ø")}})
            .Margins(2)
            .Spacing(4));
}

// Null when the grid has no current row, as in an empty list. Callers must test for it.
TKundeListStateCO *TfrmKundeListe::AktuelRaekke() const
{
    return KundeRaekke(grKundeliste->GetCurrentObject());
}

// Sets up paged reading from the start, with a new controller and a new fetch on the present
// criteria. It runs once after construction, and from Find if no fetch exists yet.
void TfrmKundeListe::ListKunder()
{
    OpdaterAktivtFelt(pocKundeSoegeParam);
    // The old fetch holds a plain pointer to the old controller, so it must go before the next
    // line replaces that controller.
    FHentning.reset();
    FGridController = std::make_unique<TKundeGridController>(grKundeliste, FSoeg, fmErrorPanel);
    // Ticks are removed from each list as it arrives, so a row starts unticked and is ticked only
    // by what happens in this grid.
    FGridController->SetOnListeHentet([](TKOVObjectList *Liste) { FjernMarkeringer(Liste); });
    FHentning = NyHentning(QStringLiteral("Kundeliste"), grKundeliste, FGridController.get(), false);
    FoelgGenindlaesning(FHentning.get());
    FHentning->genlaesLinie(-1);
    grKundeliste->GotoCell(0, grKundeliste->Row());
}

// Starts a new search from the first page. An existing fetch and controller are reused, which
// works because the controller was built on the same FSoeg that the fields edit.
void TfrmKundeListe::Find()
{
    TomListe(fmErrorPanel, grKundeliste);
    OpdaterAktivtFelt(pocKundeSoegeParam);
    // Forward from offset -1 is the starting position; HentAlle and the export set the same pair
    // before they read from the top.
    FSoeg->Setfremad(true);
    FSoeg->Setoffset(-1);
    FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    // The new result starts without the user's earlier sort. FListeVist is then set so that the
    // sort announced when the new rows are shown is not taken for a click by the user.
    grKundeliste->KOVSortCollection()->Clear();
    FListeVist = true;
    if (!FHentning)
        ListKunder();
    else
        HentFoersteSide(FHentning.get(), FGridController.get());
    // Makes these criteria the ones that have been searched for. SoegningAendret tests this
    // session, so fields changed after this point count as a search not yet carried out.
    esKundeSoegeParam->Commit();
    GaaTilVaelg();
}

// Resets the criteria without searching: the rows stay until the next Find. The changes are made
// on the object inside one session, and the object is then set on its controller again, since
// nothing was typed in the fields.
void TfrmKundeListe::RydSoegefelter()
{
    fmErrorPanel->RydFejl();
    esKundeSoegeParam->Start();
    FSoeg->SetDefaults();
    FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    // An account number of -1 stands for no account, and is used for both ends of the interval.
    TQ27KontoNr ingen;
    ingen.SetAsInteger(-1);
    FSoeg->SetkontonummerFra(&ingen);
    FSoeg->SetkontonummerTil(&ingen);
    FSoeg->Setnavn(QString());
    FSoeg->Setadresse(QString());
    FSoeg->SetpostNummer(QString());
    FSoeg->SetbyNavn(QString());
    FSoeg->Setnotat(QString());
    esKundeSoegeParam->Stop();
    pocKundeSoegeParam->SetObject(FSoeg);
    ednavn->setFocus();
}

// Replaces the paged list with the whole result in one call. Both flags are raised first, because
// emptying and refilling the grid can announce sorts that would otherwise start this method again.
void TfrmKundeListe::HentAlle()
{
    const TTimeglas timeglas;
    FAlleHentet = true;
    FListeVist = true;
    // The paged fetch is paused before the grid is emptied, so that it does not work on the grid
    // at the same time.
    if (FHentning)
        FHentning->Suspender();
    TomListe(fmErrorPanel, grKundeliste);
    FSoeg->Setfremad(true);
    FSoeg->Setoffset(-1);
    // The largest int, 2147483647, lifts the page limit in practice.
    FSoeg->Setantal(std::numeric_limits<int>::max());
    TKOVObjectList *alle = nullptr;
    // Captures the pointer by reference, so it frees the list assigned later, inside the call. If
    // the call fails, alle is still null.
    const auto frigiv = qScopeGuard([&alle] { FreeAndNilObjectList(alle); });
    KaldOgVisFejl(fmErrorPanel, [this, &alle] {
        alle = MedGenforsoeg([this] { return SystemKlasse()->faktureringFacade()->listKunder(FSoeg); });
    });
    grKundeliste->GenindlaesListe(alle);
    esKundeSoegeParam->Commit();
}

// Reads the full customer behind the current row. The result is null when there is no row, when
// the call fails (the error is then in the panel) or when the server finds nobody. Otherwise the
// caller owns one reference and must release it.
TKundeStateCO *TfrmKundeListe::HentKunde()
{
    TKundeListStateCO *raekke = AktuelRaekke();
    if (!raekke)
        return nullptr;
    TKOVObjectList *kunder = nullptr;
    const auto frigiv = qScopeGuard([&kunder] { FreeAndNilObjectList(kunder); });
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            TKundeSoegeParamStateCO *soeg = CreateNew<TKundeSoegeParamStateCO>();
            const auto frigivSoeg = qScopeGuard([soeg] { soeg->Free(); });
            soeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
            // Searching on the row's id alone narrows the result to that customer, which is why
            // the first object is taken below.
            soeg->SetkundeId(raekke->ObjectID());
            kunder = MedGenforsoeg([soeg] { return SystemKlasse()->faktureringFacade()->findKunder(soeg); });
        }))
        return nullptr;
    if (!kunder || kunder->Count() == 0)
        return nullptr;
    auto *kunde = static_cast<TKundeStateCO *>(kunder->Objects(0));
    // The list is freed when this method returns, so the customer needs a reference of its own to
    // outlive it.
    kunde->IncRefCount();
    return kunde;
}

// Hands the choice over through FValgt, which takes the reference from HentKunde; an earlier
// choice is released first. If no customer was read, FValgt is null and Vaelg answers false, even
// though the dialog closes with mrOk.
void TfrmKundeListe::Overfoer()
{
    TKundeStateCO *kunde = HentKunde();
    TKOVForretningsKlasse::Free(FValgt);
    FValgt = kunde;
    done(Q27ModalResult::mrOk);
}

void TfrmKundeListe::OpretRetKunde()
{
    fmErrorPanel->RydFejl();
    TKundeListStateCO *raekke = AktuelRaekke();
    if (!raekke)
        return;
    // The default customer is not opened for editing. It leads to an empty customer instead, so
    // nothing is fetched and the row is left as it is.
    if (raekke->defaultKunde()) {
        TKundeStateCO *ny = CreateNew<TKundeStateCO>();
        const auto frigiv = qScopeGuard([ny] { ny->Free(); });
        TfrmKundeOpret::Vis(this, ny, false);
        return;
    }
    TKundeStateCO *kunde = HentKunde();
    // A customer the server no longer has cannot be opened; the row shows what it showed.
    if (!kunde)
        return;
    const auto frigiv = qScopeGuard([kunde] { kunde->Free(); });
    TfrmKundeOpret::Vis(this, kunde, true);
    // The dialog worked on this very object, so its values are copied to the row without reading
    // the list again, which keeps the user's place and ticks. A new column in the grid needs a
    // line here too; notat feeds the text box below the grid.
    raekke->SetkundeNr(kunde->kundeNr());
    raekke->SetkontoGrund(kunde->kontoGrund());
    raekke->SetkontoSpec(kunde->kontoSpec());
    raekke->Setnavn(kunde->navn());
    raekke->Setadresse(kunde->adresse());
    raekke->SetpostNummer(kunde->postNummer());
    raekke->SetbyNavn(kunde->byNavn());
    raekke->Setnotat(kunde->notat());
    grKundeliste->RedrawCurrentRow();
}

// Collects the ticked rows, or the current row if none is ticked and AktuelSomReserve is true.
// With two ticked rows the current row is left out unless it is one of them. The list is never
// null but may be empty. The caller frees it, and each row in it carries an extra reference, so
// the grid's own rows survive that.
TKOVObjectList *TfrmKundeListe::Maalraekker(bool AktuelSomReserve)
{
    auto *raekker = new TKOVObjectList;
    const TKOVObjectList *viste = grKundeliste->GetObjectList();
    for (int i = 0; viste && i < viste->Count(); ++i) {
        if (TKundeListStateCO *raekke = KundeRaekke(viste->Objects(i)); raekke && raekke->checked()) {
            raekke->IncRefCount();
            raekker->Add(raekke);
        }
    }
    if (raekker->Count() == 0 && AktuelSomReserve) {
        if (TKundeListStateCO *aktuel = AktuelRaekke()) {
            aktuel->IncRefCount();
            raekker->Add(aktuel);
        }
    }
    return raekker;
}

void TfrmKundeListe::SletKunder()
{
    fmErrorPanel->RydFejl();
    TKOVObjectList *raekker = Maalraekker(true);
    // Runs on each way out, including a no to the question, so the list is freed and the grid has
    // focus again.
    const auto frigiv = qScopeGuard([this, &raekker] {
        FreeAndNilObjectList(raekker);
        grKundeliste->setFocus();
    });
    if (raekker->Count() == 0)
        return;
    if (!TUtil::Bekraeft(SpoergSlet, {QString::number(raekker->Count()), QStringLiteral("kunder")}))
        return;
    const TTimeglas timeglas;
    // Miscellaneous customers, the default customer and unsaved rows are not sent to the server.
    // The loop runs backwards because Delete moves later rows down: with three rows, removing
    // index 1 moves index 2 to 1, and that row has already been checked.
    for (int i = raekker->Count() - 1; i >= 0; --i) {
        auto *raekke = static_cast<TKundeListStateCO *>(raekker->Objects(i));
        if (raekke->diverseKunde() || raekke->defaultKunde() || !ErGemt(raekke)) {
            raekker->Delete(i);
            // The row has left the list, so the list's clean-up will not reach it, and the
            // reference taken by Maalraekker is released here.
            TKOVForretningsKlasse::Free(raekke);
        }
    }
    if (raekker->Count() == 0)
        return;
    // On failure the current row is drawn again, because the colour handler shows it in red while
    // the panel holds an error.
    if (!KaldOgVisFejl(fmErrorPanel, [&raekker] { SystemKlasse()->faktureringFacade()->deleteKunde(raekker); },
            {.KastUdenFejl = false}))
        grKundeliste->RedrawCurrentRow();
}

// True stops printing and export, so that they do not run on criteria that differ from the rows on
// screen. The active field is brought up to date first; otherwise a value still being typed would
// not count.
bool TfrmKundeListe::SoegningAendret()
{
    OpdaterAktivtFelt(pocKundeSoegeParam);
    return SoegningIkkeUdfoert(esKundeSoegeParam, fmErrorPanel, AdvarselIkkeSoegt);
}

void TfrmKundeListe::EksporterTilExcel()
{
    fmErrorPanel->RydFejl();
    if (SoegningAendret())
        return;
    const QString sti
        = TExportController::VaelgCsvFil(QStringLiteral("."), QStringLiteral("kundeliste"), this).trimmed();
    if (sti.isEmpty())
        return;
    const TTimeglas timeglas;
    // No reserve row here: with nothing ticked the export covers the whole search result, not just
    // the current row.
    TKOVObjectList *raekker = Maalraekker(false);
    const auto frigiv = qScopeGuard([&raekker] { FreeAndNilObjectList(raekker); });
    if (raekker->Count() == 0) {
        // The empty list is freed before the pointer is reused. If the read below fails, the
        // pointer is still null, and the export falls back to the current row.
        FreeAndNilObjectList(raekker);
        FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
        FSoeg->Setfremad(true);
        FSoeg->Setoffset(-1);
        FSoeg->Setantal(std::numeric_limits<int>::max());
        KaldOgVisFejl(fmErrorPanel, [this, &raekker] {
            raekker = MedGenforsoeg([this] { return SystemKlasse()->faktureringFacade()->listKunder(FSoeg); });
        });
        if (!raekker)
            raekker = Maalraekker(true);
    }
    TExportController::EksporterListe(raekker, sti);
    grKundeliste->setFocus();
}

// Prints the ticked rows, or the current one if none is ticked, as a preview or directly on the
// printer. The ids and the criteria are both passed on, so ids may be empty when the grid is.
void TfrmKundeListe::Udskriv(bool Preview)
{
    fmErrorPanel->RydFejl();
    if (SoegningAendret())
        return;
    const TTimeglas timeglas;
    const auto fokus = qScopeGuard([this] { grKundeliste->setFocus(); });
    FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    QStringList ids;
    {
        // Only the ids are needed, so the rows are released at the end of this block, before the
        // printing starts.
        TKOVObjectList *raekker = Maalraekker(true);
        const auto frigiv = qScopeGuard([&raekker] { FreeAndNilObjectList(raekker); });
        for (int i = 0; i < raekker->Count(); ++i)
            ids.append(raekker->Objects(i)->ObjectID());
    }
    // Stays 0 unless the printing reports a code. A false result with code 0 therefore shows no
    // message.
    int fejlKode = 0;
    if (Preview) {
        if (!TFakturaUdskriftController::UdskrivKundeliste(ids, fejlKode, FSoeg, true, true) && fejlKode > 0)
            VisFejl(fmErrorPanel, fejlKode);
        return;
    }
    try {
        if (TFakturaUdskriftController::UdskrivKundeliste(ids, fejlKode, FSoeg, false, true))
            VisUdskriftInformation(fmErrorPanel, UdskriftSendt);
        else if (fejlKode > 0)
            VisFejl(fmErrorPanel, fejlKode);
    } catch (const Exception &e) {
        VisUdskriftFejl(fmErrorPanel, e.Message());
    }
}

void TfrmKundeListe::VisKontokort()
{
    const TKundeListStateCO *raekke = AktuelRaekke();
    // Without a current row both parts of the account are -1, so the account card opens without an
    // account from the list.
    VisKundeKontokort(this, raekke ? raekke->kontoGrund() : -1, raekke ? raekke->kontoSpec() : -1);
}

// Needs only an owner and the two account parts, not a customer list. The period is the from and
// to date chosen for the task in the system object. Period and account are created here and
// released when the call to the account card returns.
void TfrmKundeListe::VisKundeKontokort(QWidget *Owner, int KontoGrund, int KontoSpec)
{
    const TSystemKlasse *system = SystemKlasse();
    auto *periode = CreateNew<TPeriodeStateCO>();
    auto *konto = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([periode, konto] {
        TKOVForretningsKlasse::Free(periode);
        TKOVForretningsKlasse::Free(konto);
    });
    periode->fraDato()->SetAsInteger(system->opgaveValgFradato());
    periode->tilDato()->SetAsInteger(system->opgaveValgTildato());
    TSkaermMenu::SaetKontokortKonto(konto, KontoGrund, KontoSpec);
    TfrmKontokort::VisKontokort(Owner, nullptr, false, konto, periode, -1, -1, true);
}

void TfrmKundeListe::UpdateControlStates()
{
    // The base class goes first, so that the rules below have the last word on these three
    // controls.
    TfrmListeSkaerm::UpdateControlStates();
    const TKundeListStateCO *raekke = AktuelRaekke();
    const bool opdatering = Opdateringsret();
    // Closed when the list was itself opened from the customer dialog, so that the two cannot be
    // stacked on each other again and again.
    mniOpretkunde->setEnabled(!qobject_cast<TfrmKundeOpret *>(parentWidget()) && !FPelvarSalg && raekke);
    mniSletkunde->setEnabled(raekke && !raekke->defaultKunde() && opdatering);
    btnOverfoer->setEnabled(raekke && opdatering && FOverfoerTilladt);
}

// Runs the dialog modally. True means that Kunde holds a customer whose reference the caller must
// release; on false Kunde is left untouched. The result of exec is not needed, since FValgt is set
// only by Overfoer.
bool TfrmKundeListe::Vaelg(QWidget *Owner, TKundeSoegeParamStateCO *Soeg, bool OverfoerTilladt, TKundeStateCO *&Kunde)
{
    try {
        const std::unique_ptr<TfrmKundeListe> dialog(
            TfrmQ27Dialog::Create<TfrmKundeListe>(Owner, OverfoerTilladt, Soeg));
        dialog->exec();
        if (!dialog->FValgt)
            return false;
        // The dialog is destroyed on return and releases FValgt, so the caller's reference must be
        // taken before that.
        dialog->FValgt->IncRefCount();
        Kunde = dialog->FValgt;
        return true;
    } catch (const Exception &e) {
        // Both kinds of error leave here as Exception with the same prefix, so a caller has one
        // type to catch.
        throw Exception(QStringLiteral("Fejl ved kald af kundeliste : ") + e.Message());
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Fejl ved kald af kundeliste : ") + QString::fromUtf8(e.what()));
    }
}
