/*
 * Shows a searchable list of invoices and other forms, and prints, mails, exports, sums, deletes
 * or hands over its rows. The search fields edit FSoeg, which Find and ListFakturaListe pass to
 * the fetching controllers that fill the grid. Marks live both on the rows and in FValg, and most
 * actions get their rows from Handlingsraekker: the marked ones, else the whole search or the
 * current row. A change of "betalt" is saved through the commit events of the grid's edit session.
 * Vaelg and its two variants open the list as a dialog and read the rows that Overfoer left in
 * FResultat.
 */
#include "modules/fakturering/forms/FFakturaListe.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFileInfo>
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
#include "interfaces/fakturering/co/BlanketSoegeParamStateCO.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/ExportController.h"
#include "modules/fakturering/controlclasses/FakturaListeGridController.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/controlclasses/SelectionListController.h"
#include "modules/fakturering/forms/SkaermMenu.h"
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Must stay the position of "V&ælg" in kFakturalisteKolonner. That column has no property name, so
// the grid's callbacks recognise it by this number as text, "0".
constexpr int kFakturaVaelgKolonne = 0;

// The property names are used elsewhere as plain text: "betalt" by the edit, colour and commit
// handlers, and "kundeNavn", "prisIaltIncloms" and "restSaldo" by the width loop in the
// constructor. A renamed property must be changed there too.
const TQ27Kolonne kFakturalisteKolonner[] = {
    {"V&ælg", "", "", tyBoolean, 34, 1, 0, 0, taCenter, true},
    {"Faktura nr.", "", "fakturaNr", tyNumeric, 70, 6, 6, 0, taRightJustify},
    {"Type", "", "blanketType", tyString, 70, 12},
    {"Kunde nr.", "", "kundeNr", tyNumeric, 100, 13, 13, 0, taRightJustify},
    {"Navn", "", "kundeNavn", tyString, 200, 60},
    {"Konto nr.", "", "kontonummer", tyAutomatic, 70, 7},
    {"Faktura dato", "", "fakturaDato", tyDate, 80, 10},
    {"Bet senest dato", "", "betalesSenestDato", tyDate, 130, 10},
    {"Beløb ialt", "", "prisIaltIncloms", tyNumeric, 100, 16, 12, 2, taRightJustify, false, true, true},
    {"Restsaldo", "", "restSaldo", tyNumeric, 100, 16, 12, 2, taRightJustify, false, true, true},
    {"Ordre nr.", "", "ordreNummer", tyNumeric, 70, 9, 9, 0, taRightJustify},
    {"Betalt", "", "betalt", tyBoolean, 44, 1, 0, 0, taCenter, true},
    {"Udsk.", "", "udskrevet", tyBoolean, 40, 1, 0, 0, taCenter},
    {"Sendt", "", "sendt", tyBoolean, 40, 1, 0, 0, taCenter},
    {"eFakt.", "", "eFaktura", tyBoolean, 40, 1, 0, 0, taCenter},
    {"Ajour ini", "", "ajourIni", tyString, 60, 10},
    {"Ajour dato", "", "ajourDato", tyDate, 80, 10},
};

// Gives null for null and for objects of another class, so one test by the caller covers both an
// empty grid and a foreign row.
TFakturaListeStateCO *FakturaRaekke(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TFakturaListeStateCO *>(Obj);
}

// The date as one number in the order year, month, day: 5 March 2024 becomes 2024 * 10000 + 3 *
// 100 + 5 = 20240305. Numbers made this way sort as the dates do.
int IdagSomTal()
{
    const QDate idag = Kalender::IDag();
    return idag.year() * 10000 + idag.month() * 100 + idag.day();
}

// These texts are compared with blanketType() of the rows to choose print codes and to enable or
// refuse actions, so they must match the row's text exactly. All but kKladdeType are also shown in
// the search field.
const QString kFakturaType = QStringLiteral("Faktura");
const QString kKreditnotaType = QStringLiteral("Kreditnota");
const QString kKladdeType = QStringLiteral("Kladde");
const QString kTilbudType = QStringLiteral("Tilbud");
const QString kOrdreType = QStringLiteral("Ordre");

} // namespace

// Takes and returns dates as year, month and day in one number. Up to 30 June the search starts on
// 30 June of the year before, later on 1 January of the same year: 20240315 has the remainder 315,
// below 700, and gives 20230630, while 20240815 gives 20240101.
int TfmFakturaListe::StandardFraDato(int Idag)
{
    const int aar = Idag / 10000;
    return Idag % 10000 < 700 ? (aar - 1) * 10000 + 630 : aar * 10000 + 101;
}

// The order in here matters: menu and toolbar come before the layout that places them, the grid's
// columns before its handlers, and the search object is filled before it is bound to the fields.
// The first fetch is only queued, so it runs once the event loop gets control.
TfmFakturaListe::TfmFakturaListe(
    QWidget *Owner, TFakturaListeSoegeParamStateCO *Soeg, bool FlereValg, bool ForskelligeKonti, bool OverfoerTilladt)
    : TfrmListeSkaerm(Owner)
    , FResultat(std::make_unique<TKOVObjectList>())
    , FValg(std::make_unique<TSelectionListController>())
    , FFlereValg(FlereValg)
    , FForskelligeKonti(ForskelligeKonti)
    , FOverfoerTilladt(OverfoerTilladt)
{
    setObjectName(QStringLiteral("fmFakturaListe"));
    setWindowTitle(QStringLiteral("Fakturaliste"));
    setProperty("HelpContext", HelpContext);
    // Overfoer collects its result through this: FValg->Execute("getvalgte") ends up here for the
    // chosen rows. Each row gets a reference before it goes into FResultat, which must keep it
    // after the selection is cleared.
    FValg->OnListAction = [this](TKOVForretningsKlasse *Obj, const QString &Msg, const QString &Action) {
        if (Obj && Msg == QLatin1String("execute") && Action == QLatin1String("getvalgte")) {
            Obj->IncRefCount();
            FResultat->Add(Obj);
        }
    };

    // The menu must come first, as the toolbar's buttons are built from the menu's actions and
    // from mniVisToolbar.
    OpretMenu();
    OpretVaerktoejslinie();
    const auto soegning = Q27_CONTROLLER(pocFakturaListeSoegeParam)
                              .Class<TFakturaListeSoegeParamStateCO>()
                              .Session(Q27_SESSION(esFakturaListeSoegeParam));
    const auto raekker
        = Q27_CONTROLLER(pocFakturaListe).Class<TFakturaListeStateCO>().Session(Q27_SESSION(esFakturaListe));
    const auto dato = [](TQ27ObjectDateEdit *Felt) { Felt->setMinimumWidth(80); };
    Build(this,
        Column({
                   Widget(tbFakturaliste),
                   Group(QString::fromUtf8(
                             "Find (Indtast dine fakturaoplysninger i felterne herunder og brug Find - F5) "),
                       Grid({
                           {Field("F&aktura nr.", Q27_CONTROL(edfakturaNr).Bind("fakturaNr").With([](auto *F) {
                                F->SetKOVDataType(TKOVNumEdit::NT_Integer);
                                F->SetKOVCifre(6);
                                F->SetKOVThousandSeparator(false);
                            })),
                               Field("Kunde nr.", Q27_CONTROL(edKundeNr).Bind("kundeNr").With([](auto *F) {
                                   F->SetKOVDataType(TKOVNumEdit::NT_Int64);
                                   F->SetKOVCifre(13);
                                   F->SetKOVThousandSeparator(false);
                               })),
                               Field("Kunde navn",
                                   Q27_CONTROL(ednavn).Bind("navn").With([](auto *F) { F->setMaxLength(60); }))},
                           {Field("Fra dato", Q27_CONTROL(odfraDato).Bind("fraDato").With(dato)),
                               Field("Til dato", Q27_CONTROL(odtilDato).Bind("tilDato").With(dato))},
                           {Field("Blankettype", Q27_CONTROL(ocCmbBlanketType).Bind("blanketType")),
                               Field("Forsendelse", Q27_CONTROL(ocCmbForsendelse).Bind("forsendelse")),
                               Field("Status", Q27_CONTROL(ocCmbStatus).Bind("status"))},
                       }))
                       .Help(51129100),
                   Q27_CONTROL(grFakturaListe).MinimumSize(1200, 320).Stretch(1).Help(51129110),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                       Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
               })
            .MenuBar(mainMenu),
        {soegning, raekker});
    fmErrorPanel->SkjulPanel();
    ListensDele(grFakturaListe, kFakturaVaelgKolonne, fmErrorPanel, esFakturaListe);
    ListensUdskrivning(mniUdskriv, mniExportafdatatilExcel);
    // Items and values are paired by position, and the values do not follow the order shown:
    // "Tilbud" is third and sends 4, "Faktura" is fourth and sends 2. These search codes are not
    // the type codes of TBlanketStateCO that SendPdf tests, where 1 is a tilbud and 6 an ordre.
    ocCmbBlanketType->SetItems(
        {QStringLiteral("Alle"), QStringLiteral("Kladder"), kTilbudType, kFakturaType, kKreditnotaType, kOrdreType});
    ocCmbBlanketType->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"),
        QStringLiteral("3"), QStringLiteral("5")});
    // "Ikke udskrevet" sends the server's code of forms not printed yet.
    ocCmbForsendelse->SetItems({QStringLiteral("Alle"), QStringLiteral("Ikke udskrevet"), QStringLiteral("Udskrevet"),
        QStringLiteral("Ikke sendt"), QStringLiteral("Sendt")});
    ocCmbForsendelse->SetValues(
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    ocCmbStatus->SetItems({QStringLiteral("Alle"), QStringLiteral("Ikke betalt"), QStringLiteral("Betalt")});
    ocCmbStatus->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});

    TilfoejKolonner(grFakturaListe, kFakturalisteKolonner);
    grFakturaListe->Loaded();
    // Widened to their text lengths in the cells' font, the name and the amounts would push "Restsaldo" past a
    // 1280-pixel screen: they keep their designed widths, which the names and amounts fill.
    for (const TQ27Kolonne &k : kFakturalisteKolonner) {
        const QLatin1String egenskab(k.Egenskab);
        if (egenskab == "kundeNavn" || egenskab == "prisIaltIncloms" || egenskab == "restSaldo")
            grFakturaListe->SetColWidths(grFakturaListe->KolonneIndeks(egenskab), k.Bredde);
    }
    grFakturaListe->SetKOVLookupObjectController(pocFakturaListe);
    grFakturaListe->SetKOVMaintainEmptyLine(false);
    grFakturaListe->SetKOVAutoCommit(true);
    // Asked once and copied into the handlers below, so the grid's editing rule stays as it was
    // when the window was built. UpdateControlStates asks again each time.
    const bool opdatering = Opdateringsret();
    grFakturaListe->SetKOVEditable(opdatering);
    VisMarkering<TFakturaListeStateCO>(grFakturaListe, kFakturaVaelgKolonne);
    // The mark is the list's own and never saved; it chooses the row for "Ov&erfør".
    grFakturaListe->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        if (TFakturaListeStateCO *raekke = FakturaRaekke(Obj); raekke && Col == kFakturaVaelgKolonne) {
            // The row and FValg must be changed together: Handlingsraekker reads the mark from the
            // row, while Overfoer reads the selection from FValg.
            raekke->Setchecked(Value.toBool());
            FValg->SetSelected(raekke, Value.toBool());
        }
    });
    grFakturaListe->SetOnKOVFieldEditAllowed(
        [opdatering](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
            // Without the right to update, nothing can be edited, not even the mark. With it, only
            // the mark and "betalt" can.
            Tilladt = opdatering
                && (Egenskab == QString::number(kFakturaVaelgKolonne) || Egenskab == QLatin1String("betalt"));
        });
    grFakturaListe->SetOnKOVCellColors([this, opdatering](TKOVForretningsKlasse *Obj, const QString &Egenskab,
                                           QColor &Baggrund, QColor &Tekst) {
        // The same test as in the edit handler, turned round, so that the cells shown as locked
        // are the ones that are locked. Change both together.
        if (!opdatering || (Egenskab != QString::number(kFakturaVaelgKolonne) && Egenskab != QLatin1String("betalt")))
            Baggrund = kIkkeRedigerbar;
        // Only the current row turns red, and only while the panel holds an error.
        if (Obj && Obj == grFakturaListe->GetCurrentObject() && fmErrorPanel->HarFejl())
            Tekst = QColor(Qt::red);
    });
    pocFakturaListe->SetOnKOVChange([this](QObject *) {
        if (MaaRyddes())
            fmErrorPanel->RydFejl();
    });
    // The commit may come as the row is left, when the current row is already the next one.
    esFakturaListe->SetOnKOVPreCommit([this](QObject *) {
        // The changed rows are gathered before the commit, while the session can still tell which
        // properties changed; the saving itself waits for the post-commit handler.
        TKOVList aendrede;
        esFakturaListe->GatherChangedObjects(false, &aendrede);
        for (TObject *obj : aendrede) {
            auto *raekke = dynamic_cast<TFakturaListeStateCO *>(obj);
            if (raekke && esFakturaListe->IsPropertyChanged(raekke, QStringLiteral("betalt"))
                && !FBetaltAendret.contains(raekke)) {
                // The reference keeps the row alive until the post-commit handler has saved it,
                // even if the grid lets go of it meanwhile. The test above keeps a row from being
                // listed, and so saved, twice.
                raekke->IncRefCount();
                FBetaltAendret.append(raekke);
            }
        }
        aendrede.Clear();
    });
    esFakturaListe->SetOnKOVPostCommit([this](QObject *) {
        // The list is emptied before the saving starts, so rows gathered while GemBetalt runs go
        // into a fresh list and do not disturb this loop.
        const QList<TFakturaListeStateCO *> raekker = std::exchange(FBetaltAendret, {});
        for (TFakturaListeStateCO *raekke : raekker) {
            GemBetalt(raekke);
            TKOVForretningsKlasse::Free(raekke);
        }
    });
    VisRaekkefejl(esFakturaListe, fmErrorPanel);
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    // A user with read access only never asks the server to refresh the paid states.
    FOpfriskBetalt = !SystemKlasse()->readAdgang();
    // The caller's search object is used itself, not a copy, so the values set below and what the
    // user types are written into it. Either branch leaves this window with one reference, which
    // the destructor gives back. Of the values below, the dates and the type replace what the
    // caller had set, while the customer number is kept.
    FSoeg = Soeg;
    if (FSoeg)
        FSoeg->IncRefCount();
    else
        FSoeg = CreateNew<TFakturaListeSoegeParamStateCO>();
    FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    FSoeg->SetblanketType(StandardBlanketType());
    FSoeg->fraDato()->SetAsInteger(StandardFraDato(IdagSomTal()));
    FSoeg->tilDato()->SetAsInteger(SlutDato);
    FSoeg->SetopfriskBetalt(FOpfriskBetalt);
    pocFakturaListeSoegeParam->SetObject(FSoeg);
    // Committed at once so that the preset values are the starting point and do not count as
    // changes the user has yet to search for.
    esFakturaListeSoegeParam->Commit();
    ListensGenindlaesning([this] { Find(); });
    SetFirstControl(edKundeNr);
    QMetaObject::invokeMethod(this, &TfmFakturaListe::FocusFirstControl, Qt::QueuedConnection);
    // Must be set before the event loop runs the timer below, since ListFakturaListe keeps
    // processing events until it is true.
    FKlar = true;
    QTimer::singleShot(0, this, [this] { ListFakturaListe(); });
}

TfmFakturaListe::~TfmFakturaListe()
{
    // The fetching goes first, as the grid controller was built on FSoeg, the grid and the error
    // panel; FSoeg is released last.
    LukListe(FHentning, FGridController, grFakturaListe, pocFakturaListe, pocFakturaListeSoegeParam);
    FValg.reset();
    FResultat->ClearItems();
    // Rows are left here only if a commit was begun and its post-commit handler never ran. They
    // are released without being saved.
    for (TFakturaListeStateCO *raekke : std::exchange(FBetaltAendret, {}))
        TKOVForretningsKlasse::Free(raekke);
    TKOVForretningsKlasse::Free(FSoeg);
}

// Reads the member's preferred form type from the configuration. The -1 survives when the call
// fails, and like any negative value it becomes 0, "Alle", so the window opens with a usable
// search even then.
int TfmFakturaListe::StandardBlanketType() const
{
    int type = -1;
    KaldOgVisFejl(fmErrorPanel, [&type] {
        type = MedGenforsoeg([] {
            return SystemKlasse()->stamoplysningerFacade()->readIntegerConfig(
                SystemKlasse()->aktueltMedlemSystemNummer(), QStringLiteral("STAMDATA_BLANKETTYPE"));
        });
    });
    return type < 0 ? 0 : type;
}

// Creates the actions that the toolbar, ListensUdskrivning and UpdateControlStates use later, so
// it must run before them. The actions call the methods through lambdas, and nothing is fetched
// here.
void TfmFakturaListe::OpretMenu()
{
    mainMenu = TSkaermMenu::Menulinje(this);
    const auto menu
        = [this](const char *Navn, const QString &Caption) { return TSkaermMenu::Hovedmenu(mainMenu, Navn, Caption); };
    QMenu *hoved = menu("mniMenu", QStringLiteral("&Menu"));
    QMenu *administration = hoved->addMenu(QStringLiteral("Ad&ministration"));
    mniExportafdatatilExcel = TilExcelPunkt(administration, "mniExportafdatatilExcel", [this] { EksporterTilExcel(); });
    mniVisudskrift
        = VisUdskriftPunkt(hoved, "mniVisudskrift", QStringLiteral("V&is udskrift"), [this] { VisUdskrift(); });
    mniUdskriv = UdskrivPunkt(hoved, [this] { Udskriv(); });
    QMenu *rediger = menu("mniRediger", QString::fromUtf8("&Redigér"));
    mniSletkladder
        = Handling(this, "mniSletkladder").Caption(QStringLiteral("Slet kladder")).Menu(rediger).Kald([this] {
              SletKladder();
          });
    mniMarkerAlle = Handling(this, "mniMarkerAlle").Caption(QStringLiteral("&Marker alle")).Menu(rediger).Kald([this] {
        MarkerAlle();
    });
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniViskontokort = TSkaermMenu::VisKontokort(this, vis, "mniViskontokort", [this] { VisKontokort(); });
    mniVisToolbar = TSkaermMenu::VisVaerktoejslinie(this, vis);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniFind = FindPunkt(funktioner, QStringLiteral("&Find"), [this] { Find(); });
    mniNySoegning = RydSoegefelterPunkt(funktioner, [this] { RydSoegefelter(); });
    mniMasseSend = Handling(this, "mniMasseSend")
                       .Dialog()
                       .Caption(QStringLiteral("Send eFaktura (&Q)"))
                       .Menu(funktioner)
                       .Kald([this] { SendEFaktura(); });
    mniSendPDF
        = Handling(this, "mniSendPDF").Dialog().Caption(QStringLiteral("S&end PDF")).Menu(funktioner).Kald([this] {
              SendPdf();
          });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner);
    mniRegnemaskine = TSkaermMenu::Regnemaskine(this, funktioner);
    mniBeregnsum = Handling(this, "mniBeregnsum")
                       .Dialog()
                       .Caption(QStringLiteral("&Beregn sum"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_B))
                       .Menu(funktioner)
                       .IFormen()
                       .Kald([this] { BeregnSum(); });
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til Fakturaliste")}, .HelpContext = HelpContext});
}

// Ties each button to an action made by OpretMenu and needs mniVisToolbar from there too. The
// constructor's layout then places the finished toolbar at the top.
void TfmFakturaListe::OpretVaerktoejslinie()
{
    tbFakturaliste = TSkaermMenu::Vaerktoejslinie(this, "tbFakturaliste", mniVisToolbar);
    Build(tbFakturaliste,
        Genvejsknapper(
            {{Q27_CONTROL(sbFind), mniFind, QStringLiteral("Find"), QStringLiteral("F5")},
                {Q27_CONTROL(sbNySoegning), mniNySoegning, QString::fromUtf8("Ryd søge felter"),
                    QStringLiteral("Ctrl+F5")},
                {Q27_CONTROL(sbVisUdskrift), mniVisudskrift, QStringLiteral("Vis udskrift"), QStringLiteral("Ctrl+U")},
                {Q27_CONTROL(sbUdskriv), mniUdskriv, QStringLiteral("Udskriv..."), QStringLiteral("Ctrl+P")},
                {Q27_CONTROL(sbMasseSend), mniMasseSend, QStringLiteral("Send eFaktura"), QStringLiteral("Alt+F+Q")},
                {Q27_CONTROL(sbSendPDF), mniSendPDF, QStringLiteral("Send PDF"), QStringLiteral("ALT+F+E")},
                {Q27_CONTROL(sbExport), mniExportafdatatilExcel, QStringLiteral("Data til Excel"),
                    QString::fromUtf8("Ctrl+Ø")}})
            .Margins(2)
            .Spacing(4));
}

// Null when the grid has no current row. No reference is taken, so a caller that keeps the row
// past the next fetch must call IncRefCount, as Handlingsraekker does.
TFakturaListeStateCO *TfmFakturaListe::AktuelRaekke() const
{
    return FakturaRaekke(grFakturaListe->GetCurrentObject());
}

// Builds the pair that fills the grid: FGridController knows the search and the grid, and
// FHentning drives it.
void TfmFakturaListe::ByggeGridControllere()
{
    // FHentning was given a bare pointer to FGridController, so it must be gone before the
    // controller is.
    FHentning.reset();
    FGridController.reset();
    FSoeg->SetopfriskBetalt(FOpfriskBetalt);
    FGridController = std::make_unique<TFakturaListeGridController>(grFakturaListe, FSoeg, fmErrorPanel);
    // Only the first page after opening refreshes the paid states; the rows arrive unmarked.
    FGridController->SetOnListeHentet([this](TKOVObjectList *Liste) {
        // This clears only the window's flag. FSoeg gets the new value the next time Find,
        // BeregnSum or ByggeGridControllere copies it over, so the page being fetched is not
        // affected.
        FOpfriskBetalt = false;
        FjernMarkeringer(Liste);
    });
    FHentning = NyHentning(QStringLiteral("FakturaListeliste"), grFakturaListe, FGridController.get(), true);
    FoelgGenindlaesning(FHentning.get());
}

// The first fetch, started by the constructor's timer. Unlike Find it always builds the
// controllers anew.
void TfmFakturaListe::ListFakturaListe()
{
    while (!FKlar)
        QApplication::processEvents();
    OpdaterAktivtFelt(pocFakturaListeSoegeParam);
    ByggeGridControllere();
    FHentning->genlaesLinie(-1);
    // Column 0 is the mark, so the cursor starts there on the row it already had.
    grFakturaListe->GotoCell(0, grFakturaListe->Row());
}

// Runs the search from the first page. Also called after printing, deleting and sending, to show
// the rows as the server now has them; the marks are gone afterwards.
void TfmFakturaListe::Find()
{
    TomListe(fmErrorPanel, grFakturaListe);
    FSoeg->Setfremad(true);
    // Offset -1 together with forward starts from the beginning; Handlingsraekker uses the same
    // pair for its full fetch.
    FSoeg->Setoffset(-1);
    FSoeg->SetopfriskBetalt(FOpfriskBetalt);
    // Moves the text of the field being typed in into FSoeg. With F5 the focus never leaves the
    // field, so without this the search could miss the last value.
    OpdaterAktivtFelt(pocFakturaListeSoegeParam);
    // Find can be called before the queued first fetch has built the controllers.
    if (!FHentning)
        ByggeGridControllere();
    HentFoersteSide(FHentning.get(), FGridController.get());
    // Committed only after the fetch: if that throws, the criteria still count as changed and
    // SoegningAendret goes on stopping actions on the old rows.
    esFakturaListeSoegeParam->Commit();
    GaaTilVaelg();
}

// Prints the marked rows, else the whole search, one form at a time, and searches again if nothing
// stopped the run. Changed but unsearched criteria end it at once, since the rows on screen would
// not match them.
void TfmFakturaListe::Udskriv()
{
    if (SoegningAendret())
        return;
    fmErrorPanel->RydFejl();
    TOpsaetningUdskrifterController *udskrivning = SystemKlasse()->udskriftController();
    udskrivning->ReusePrintOptions = false;
    const TTimeglas timeglas;
    TKOVObjectList *raekker = Handlingsraekker(true);
    bool afbrudt = false;
    // Runs on every way out, including the refused question below. Turning ReusePrintOptions off
    // matters because the controller is shared: the next print elsewhere would otherwise take over
    // this run's choice.
    const auto frigiv = qScopeGuard([&] {
        udskrivning->ReusePrintOptions = false;
        FreeAndNilObjectList(raekker);
    });
    // Asked only above the limit; a count equal to UdskrivUdenSpoergsmaal prints without a
    // question.
    if (raekker->Count() > UdskrivUdenSpoergsmaal
        && !TUtil::Bekraeft(SpoergUdskrivAlle, {QString::number(raekker->Count())}))
        return;
    const bool ladUdskrevetVaere = !Opdateringsret();
    bool enUdskrevet = false;
    for (int i = 0; i < raekker->Count() && !afbrudt; ++i) {
        const auto *raekke = static_cast<TFakturaListeStateCO *>(raekker->Objects(i));
        // Only these two types get a code of their own; a Tilbud or an Ordre, for example, is sent
        // as 0.
        const int typeKode = raekke->blanketType() == kFakturaType ? 2
            : raekke->blanketType() == kKreditnotaType             ? 3
                                                                   : 0;
        int fejlKode = 0;
        try {
            // One print dialog: the later rows go with the first one's choice.
            if (!TFakturaUtilController::UdskrivFakturaMedId(
                    raekke->ObjectID(), fejlKode, typeKode, false, !enUdskrevet, ladUdskrevetVaere)) {
                // False means stop, with or without an error. An error code goes before an output
                // error, and when neither is there the run ends without a message.
                afbrudt = true;
                if (fejlKode > 0)
                    VisFejl(fmErrorPanel, fejlKode, {}, false);
                else if (!udskrivning->LastOutputError().isEmpty())
                    VisUdskriftFejl(fmErrorPanel, udskrivning->LastOutputError());
                break;
            }
            // Set only after a form went through. If the first row fails with a save error, the
            // second one still gets the print dialog.
            enUdskrevet = true;
            udskrivning->ReusePrintOptions = true;
        } catch (const EKOVSaveException &e) {
            // A save error concerns this row alone: it is shown and the loop goes on, as afbrudt
            // stays false.
            QApplication::beep();
            VisFejl(fmErrorPanel, e.Error(), TFejlVisning{.Obj = e.Object()});
        } catch (const Exception &e) {
            // A queue that refused the job, or the server gone: the rows not printed keep their marks.
            afbrudt = true;
            VisUdskriftFejl(fmErrorPanel, e.Message());
        }
    }
    // A new search would bring the rows back unmarked, so it is left out after a stop; the user
    // can then print the rest from the same marks.
    if (!afbrudt)
        Find();
}

// Shows the current row only and ignores the marks. An exception and an error code are two
// separate ways to fail, and both end in the panel.
void TfmFakturaListe::VisUdskrift()
{
    if (SoegningAendret())
        return;
    const TFakturaListeStateCO *raekke = AktuelRaekke();
    if (!raekke)
        return;
    int fejlKode = 0;
    try {
        TFakturaUdskriftController::UdskrivBlanketMedId(raekke->ObjectID(), fejlKode, true, true);
    } catch (const Exception &e) {
        VisUdskriftFejl(fmErrorPanel, e.Message());
        return;
    }
    if (fejlKode > 0)
        VisFejl(fmErrorPanel, fejlKode, {}, true);
}

// Mails the current row as PDF. The form is fetched afresh, its type and state are checked, the
// customer's address is found, the PDF is made and then attached to a new mail; each step that
// fails leaves its message and ends the method.
void TfmFakturaListe::SendPdf()
{
    fmErrorPanel->RydFejl();
    const TFakturaListeStateCO *raekke = AktuelRaekke();
    if (!raekke)
        return;
    const TTimeglas timeglas;
    TBlanketStateCO *blanket = nullptr;
    // Captured by reference because the form is fetched after the guard is made; a copy would
    // still hold null.
    const auto frigiv = qScopeGuard([&blanket] { TKOVForretningsKlasse::Free(blanket); });
    KaldOgVisFejl(fmErrorPanel, [&] { blanket = TFakturaUtilController::HentBlanketMedId(raekke->ObjectID()); });
    // A form deleted since the search cannot be mailed.
    if (!blanket) {
        // When the call itself failed, the panel already tells why, and that message is kept.
        if (!fmErrorPanel->HarLinier())
            VisFejl(fmErrorPanel, FejlBlanketUkendt, {}, true);
        return;
    }
    // A tilbud, type 1, can be mailed as it is, while types 2 and 3 must be posted and an ordre,
    // type 6, must be locked. A type 2 that is not posted gives the warning with its fakturaNr,
    // and so does any other type.
    const int type = blanket->blanketType();
    const bool tilladt
        = type == 1 || ((type == 2 || type == 3) && blanket->bogfoert()) || (type == 6 && blanket->ordreLaast());
    if (!tilladt) {
        const std::unique_ptr<TKOVError> advarsel(
            TKOVError::CreateFmt(QString(), AdvarselKanIkkeMailes, QString(), {QString::number(raekke->fakturaNr())}));
        VisFejl(fmErrorPanel, advarsel.get(), TFejlVisning{.Ryd = true, .Som = TfmErrorPanel::tyAdvarsel});
        return;
    }
    try {
        TSystemKlasse *system = SystemKlasse();
        TOpsaetningUdskrifterController *udskrivning = system->udskriftController();
        // The controller is shared and collects files, so it is emptied first; PdfFiles below is
        // then the list for this form.
        udskrivning->ClearPdfFiles();
        const QString afsender = system->aktueltMedlem() ? system->aktueltMedlem()->medlemNavn() : QString();
        TKundeStateCO *kunde = TFakturaUtilController::HentKunde(true, blanket->kundeNr());
        const auto frigivKunde = qScopeGuard([kunde] { TKOVForretningsKlasse::Free(kunde); });
        // An address of spaces only counts as none. This is checked before the PDF is made, so
        // nothing is produced for a customer who cannot get it.
        if (!kunde || kunde->emailAdresse1().trimmed().isEmpty()) {
            VisFejl(fmErrorPanel, FejlIngenEmail, {}, true);
            return;
        }
        int fejlKode = 0;
        if (!TFakturaUtilController::UdskrivFaktura(blanket, fejlKode, false, !Opdateringsret(), true)) {
            if (fejlKode > 0)
                VisFejl(fmErrorPanel, fejlKode, {}, true);
            else if (!udskrivning->LastOutputError().isEmpty())
                VisUdskriftFejl(fmErrorPanel, udskrivning->LastOutputError());
            return;
        }
        // Printing can report success and still have put lines in the panel; then no mail is made.
        if (fmErrorPanel->HarLinier())
            return;
        QStringList navne;
        // Only the file names go into the subject, without their folders: a form named N with two
        // files gives "N a.pdf, b.pdf".
        for (const QString &fil : udskrivning->PdfFiles())
            navne << QFileInfo(fil).fileName();
        const QString emne = blanket->navn() + QLatin1Char(' ') + navne.join(QStringLiteral(", "));
        const QString adresse = kunde->emailAdresse1().trimmed();
        if (!udskrivning->SendPdfMail(emne, TOpsaetningUdskrifterController::MailTekst(QStringLiteral("faktura")),
                afsender, QString(), adresse, adresse)) {
            VisUdskriftFejl(fmErrorPanel, udskrivning->LastOutputError());
            return;
        }
        // The type check above let only 1, 2, 3 and 6 through, so the last branch stands for 2.
        const QString ord = type == 6 ? QStringLiteral("ordre")
            : type == 3               ? QStringLiteral("kreditnota")
            : type == 1               ? QStringLiteral("tilbud")
                                      : QStringLiteral("faktura");
        VisUdskriftInformation(fmErrorPanel, ord + QStringLiteral(" er vedhæftet ny mail..."));
    } catch (const Exception &e) {
        VisUdskriftFejl(fmErrorPanel, e.Message());
    }
}

// Puts the criteria back to their defaults without searching; the rows on screen stay until the
// next Find.
void TfmFakturaListe::RydSoegefelter()
{
    fmErrorPanel->RydFejl();
    esFakturaListeSoegeParam->Start();
    FSoeg->SaetStandard();
    FSoeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    // SaetStandard comes first and these lines fill in after it. A date it has set is kept, and
    // only an empty one gets the window's own default.
    if (FSoeg->fraDato()->AsInteger() <= 0)
        FSoeg->fraDato()->SetAsInteger(StandardFraDato(IdagSomTal()));
    if (FSoeg->tilDato()->AsInteger() <= 0)
        FSoeg->tilDato()->SetAsInteger(SlutDato);
    FSoeg->SetblanketType(StandardBlanketType());
    esFakturaListeSoegeParam->Stop();
    // The search stays the current object, so the fields show its reset values only when told to.
    pocFakturaListeSoegeParam->PerformFieldAction(KOVFieldAction::Show);
    edKundeNr->setFocus();
}

// Saves one row's "betalt", called for each row gathered before the commit. The row has the new
// value already, so success needs no change to it.
void TfmFakturaListe::GemBetalt(TFakturaListeStateCO *Raekke)
{
    fmErrorPanel->RydFejl();
    const bool betalt = Raekke->betalt();
    const QString id = Raekke->ObjectID();
    bool gemt = false;
    {
        // The inner block ends the hourglass before any error is shown.
        const TTimeglas timeglas;
        gemt = KaldOgVisFejl(fmErrorPanel, [&] { SystemKlasse()->faktureringFacade()->setbetalt(id, betalt); },
            {.Ryd = true, .KastUdenFejl = false});
    }
    // A refused mark leaves the server's state: the row shows that, under the error.
    if (!gemt) {
        // A failure that left no error in the panel still has to be explained, so a general one
        // naming the call is shown.
        if (!fmErrorPanel->HarFejl())
            VisFejl(fmErrorPanel, TFakturaListeGridController::FejlUventet,
                {QStringLiteral("setbetalt i Fakturaliste")}, true);
        // The mark has two states, so the opposite of what was refused is what the server still
        // has: a refused true goes back to false.
        Raekke->Setbetalt(!betalt);
        grFakturaListe->RedrawList();
    }
    grFakturaListe->setFocus();
}

// Chooses the rows an action works on: the marked ones; if there are none and Alle is set, every
// row of the search; if that gives nothing, the current row. With 3 of 50 rows marked it returns
// those 3. The result is never null but can be empty, and the caller owns it and must free it with
// FreeAndNilObjectList.
TKOVObjectList *TfmFakturaListe::Handlingsraekker(bool Alle)
{
    auto *raekker = new TKOVObjectList;
    const TKOVObjectList *viste = grFakturaListe->GetObjectList();
    for (int i = 0; viste && i < viste->Count(); ++i) {
        if (TFakturaListeStateCO *raekke = FakturaRaekke(viste->Objects(i)); raekke && raekke->checked()) {
            // The grid keeps its own hold on the row; this reference belongs to the returned list
            // and goes when that is freed.
            raekke->IncRefCount();
            raekker->Add(raekke);
        }
    }
    if (raekker->Count() == 0 && Alle) {
        const TTimeglas timeglas;
        auto *alle = CreateNew<TFakturaListeSoegeParamStateCO>();
        const auto frigivSoeg = qScopeGuard([alle] { TKOVForretningsKlasse::Free(alle); });
        // A copy is used so that the paging of FSoeg, which the grid goes on fetching with, is
        // left alone.
        alle->Assign(FSoeg);
        alle->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
        alle->Setfremad(true);
        alle->Setoffset(-1);
        alle->SetopfriskBetalt(FOpfriskBetalt);
        // The grid is filled in pages, so rows not yet fetched are missing there. The highest
        // possible count asks for all of them in one call.
        alle->Setantal(std::numeric_limits<int>::max());
        TKOVObjectList *fundne = nullptr;
        KaldOgVisFejl(fmErrorPanel, [&] {
            fundne = MedGenforsoeg([&] {
                return SystemKlasse()->faktureringFacade()->listFakturaListe(
                    SystemKlasse()->aktueltMedlemSystemNummer(), alle);
            });
        });
        // After a failed call the empty list stays, and the current row is tried below. The list
        // deleted here is empty, so it has no rows to release.
        if (fundne) {
            delete raekker;
            raekker = fundne;
        }
    }
    if (raekker->Count() == 0) {
        if (TFakturaListeStateCO *aktuel = AktuelRaekke()) {
            aktuel->IncRefCount();
            raekker->Add(aktuel);
        }
    }
    return raekker;
}

// Hands the chosen rows to Vaelg through FResultat and closes the window, or shows an error and
// stays open.
void TfmFakturaListe::Overfoer()
{
    // Brings an edit still open in the row into the object first, so that a mark just set is
    // counted.
    grFakturaListe->UpdateCurrentRow();
    const TTimeglas timeglas;
    FResultat->ClearItems();
    TFakturaListeStateCO *aktuel = AktuelRaekke();
    // The current row counts as chosen even without a mark. With single choice, a mark on one row
    // and the cursor on another therefore makes two rows and gives FejlKunEn.
    if (aktuel)
        FValg->Add(aktuel);
    FValg->Execute(QStringLiteral("getvalgte"));
    int fejl = 0;
    if (!FFlereValg && FResultat->Count() > 1)
        fejl = FejlKunEn;
    else if (FFlereValg && !FForskelligeKonti && FResultat->Count() > 1) {
        // Checks that all rows have the same account. The pairs (1000, 1), (1000, 1) and (1000, 2)
        // have two neighbours that differ and give the error; equal pairs all through give none.
        std::vector<std::pair<int, int>> konti;
        for (int i = 0; i < FResultat->Count(); ++i) {
            const auto *r = static_cast<TFakturaListeStateCO *>(FResultat->Objects(i));
            konti.emplace_back(r->kontoGrund(), r->kontoSpec());
        }
        std::sort(konti.begin(), konti.end());
        if (std::adjacent_find(konti.begin(), konti.end(), std::not_equal_to<>()) != konti.end())
            fejl = FejlForskelligeKonti;
    }
    if (fejl != 0) {
        VisFejl(fmErrorPanel, fejl, {}, true);
        // An unmarked current row was taken for this try only.
        if (aktuel)
            FValg->SetSelected(aktuel, aktuel->checked());
        // Vaelg judges by the number of rows in FResultat, so a refused try must not leave any
        // behind if the user then closes the window.
        FResultat->ClearItems();
        return;
    }
    FValg->Clear();
    if (FResultat->Count() > 0) {
        FResultat->AddSortProperty(QStringLiteral("timestamp_Key"), false);
        FResultat->Sort();
    }
    done(Q27ModalResult::mrOk);
}

// Deletes the marked forms, or the current one, after a question. It passes false to
// Handlingsraekker, so a missing mark can never widen the deletion to the whole search.
void TfmFakturaListe::SletKladder()
{
    fmErrorPanel->RydFejl();
    TKOVObjectList *raekker = Handlingsraekker(false);
    const auto frigiv = qScopeGuard([&raekker] { FreeAndNilObjectList(raekker); });
    // Handlingsraekker can also return the current row without a mark. It is then not counted
    // here, and the list's own count is used in the question.
    int markerede = 0;
    for (int i = 0; i < raekker->Count(); ++i)
        markerede += static_cast<TFakturaListeStateCO *>(raekker->Objects(i))->checked() ? 1 : 0;
    if (markerede == 0)
        markerede = raekker->Count();
    if (!TUtil::Bekraeft(SpoergSletKladder, {QString::number(markerede)}))
        return;
    const TTimeglas timeglas;
    auto *slettes = new TKOVObjectList;
    const auto frigivSlettes = qScopeGuard([&slettes] { FreeAndNilObjectList(slettes); });
    for (int i = 0; i < raekker->Count(); ++i) {
        auto *raekke = static_cast<TFakturaListeStateCO *>(raekker->Objects(i));
        // Only a Kladde or a Tilbud is deleted; other marked rows are passed over. The menu item
        // looks at the current row alone, so this test is what protects the others.
        if (raekke->blanketType() != kKladdeType && raekke->blanketType() != kTilbudType)
            continue;
        // A new object with just the id is enough to tell the server which form to delete. The
        // list owns these objects and frees them through the guard.
        auto *blanket = CreateNew<TBlanketStateCO>();
        blanket->SetObjectID(raekke->ObjectID());
        slettes->Add(blanket);
        // Taken out of the selection so that Overfoer does not hand over a row that is being
        // deleted.
        FValg->SetSelected(raekke, false);
    }
    if (slettes->Count() == 0)
        return;
    // The list is fetched again only when the deletion went through; after an error the rows and
    // the message stay.
    if (KaldOgVisFejl(fmErrorPanel, [&] { SystemKlasse()->faktureringFacade()->deleteBlanketter(slettes); },
            {.Ryd = true, .Bip = true}))
        Find();
}

// Sends the marked rows, else the whole search, as eFaktura. All rows are tested before the first
// is sent, so one wrong row stops the run before anything has gone out.
void TfmFakturaListe::SendEFaktura()
{
    fmErrorPanel->RydFejl();
    const TTimeglas timeglas;
    TKOVObjectList *raekker = Handlingsraekker(true);
    const auto frigiv = qScopeGuard([&raekker] { FreeAndNilObjectList(raekker); });
    for (int i = 0; i < raekker->Count(); ++i) {
        auto *raekke = static_cast<TFakturaListeStateCO *>(raekker->Objects(i));
        if (raekke->eFaktura())
            continue;
        VisFejl(fmErrorPanel, FejlIkkeEFaktura, {}, true);
        // The rows may come from a fetch of their own and not be the grid's objects, so they are
        // matched by id. The heading lines are added to the index: with one fixed row, index 2 is
        // grid row 3. A row not yet fetched into the grid leaves the cursor where it is.
        if (const TKOVObjectList *viste = grFakturaListe->GetObjectList())
            for (int r = 0; r < viste->Count(); ++r)
                if (viste->Objects(r)->ObjectID() == raekke->ObjectID())
                    grFakturaListe->GotoCell(grFakturaListe->Col(), grFakturaListe->FixedRows() + r);
        return;
    }
    for (int i = 0; i < raekker->Count(); ++i) {
        // Each form gets a call with a list of one id, and the result is not tested: after an
        // error is shown, the loop goes on to the next form.
        const QString id = raekker->Objects(i)->ObjectID();
        KaldOgVisFejl(
            fmErrorPanel, [&id] { SystemKlasse()->faktureringFacade()->opbygOgAfsendFakturaer({id}); }, {.Bip = true});
    }
    Find();
}

// The server adds up the whole search, not just the rows fetched or marked, and returns the result
// as a TKOVError, which is shown in the panel as information.
void TfmFakturaListe::BeregnSum()
{
    const TTimeglas timeglas;
    FSoeg->SetopfriskBetalt(FOpfriskBetalt);
    TKOVError *sum = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] {
        sum = MedGenforsoeg([&] {
            return SystemKlasse()->faktureringFacade()->beregnSumFakturaListe(
                SystemKlasse()->aktueltMedlemSystemNummer(), FSoeg);
        });
    });
    if (!sum)
        return;
    // The returned object belongs to this method, and the unique_ptr deletes it on the way out.
    const std::unique_ptr<TKOVError> frigiv(sum);
    // The panel can beep when it shows something. A sum is no error, so the beep is off meanwhile
    // and then put back as it was.
    const bool bip = fmErrorPanel->Bip();
    fmErrorPanel->SetBip(false);
    VisFejl(fmErrorPanel, sum, TFejlVisning{.Ryd = true, .Som = TfmErrorPanel::tyInformation});
    fmErrorPanel->SetBip(bip);
}

// True, with a warning in the panel, when the criteria were changed after the last search; callers
// then give up, as the rows no longer fit the fields.
bool TfmFakturaListe::SoegningAendret()
{
    // Without this, a value still being typed would not be noticed as a change.
    OpdaterAktivtFelt(pocFakturaListeSoegeParam);
    return SoegningIkkeUdfoert(esFakturaListeSoegeParam, fmErrorPanel, AdvarselIkkeSoegt);
}

void TfmFakturaListe::EksporterTilExcel()
{
    if (SoegningAendret())
        return;
    const QString sti
        = TExportController::VaelgCsvFil(QStringLiteral("."), QStringLiteral("fakturaliste"), this).trimmed();
    // An empty path means that no file was chosen, so it ends here before any rows are fetched.
    if (sti.isEmpty())
        return;
    const TTimeglas timeglas;
    // With no marks this fetches every row of the search, so the file can hold more rows than the
    // grid has loaded.
    TKOVObjectList *raekker = Handlingsraekker(true);
    const auto frigiv = qScopeGuard([&raekker] { FreeAndNilObjectList(raekker); });
    TExportController::EksporterListe(raekker, sti);
    grFakturaListe->setFocus();
}

// Opens the account card for the current row's account and the period that its ajourDato falls to.
// Without a current row the card opens with a blank account and no period.
void TfmFakturaListe::VisKontokort()
{
    TPeriodeStateCO *periode = nullptr;
    auto *konto = CreateNew<TKontoStateCO>();
    // The period is captured by reference as it is found later, while the account already exists.
    // Both are released only when the card's call has returned.
    const auto frigiv = qScopeGuard([&periode, konto] {
        TKOVForretningsKlasse::Free(periode);
        TKOVForretningsKlasse::Free(konto);
    });
    if (const TFakturaListeStateCO *raekke = AktuelRaekke()) {
        KaldOgVisFejl(fmErrorPanel, [&] {
            periode = MedGenforsoeg([&] {
                return SystemKlasse()->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(
                    raekke->ajourDato(), SystemKlasse()->aktueltMedlemSystemNummer());
            });
        });
        TSkaermMenu::SaetKontokortKonto(konto, raekke->kontoGrund(), raekke->kontoSpec());
    }
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, periode, -1, -1, true);
}

void TfmFakturaListe::UpdateControlStates()
{
    // The base class goes first, so that the settings below have the last word.
    TfrmListeSkaerm::UpdateControlStates();
    const bool ret = Opdateringsret();
    const TFakturaListeStateCO *raekke = AktuelRaekke();
    const QString type = raekke ? raekke->blanketType() : QString();
    btnOverfoer->setEnabled(ret && FOverfoerTilladt);
    mniMasseSend->setEnabled(ret);
    // Looks only at the current row, as the marks can cover several types; SletKladder tests each
    // row itself. In the same way SendPdf makes the final check of posting and locking, which the
    // row's type does not tell.
    mniSletkladder->setEnabled(ret && raekke && (type == kKladdeType || type == kTilbudType));
    mniSendPDF->setEnabled(ret && raekke
        && (type == kFakturaType || type == kKreditnotaType || type == kTilbudType || type == kOrdreType));
}

// Opens the list as a modal dialog. True gives a new list in Valgte that the caller owns; false
// leaves Valgte untouched.
bool TfmFakturaListe::Vaelg(QWidget *Owner, TFakturaListeSoegeParamStateCO *Soeg, bool FlereValg, bool ForskelligeKonti,
    bool OverfoerTilladt, TKOVObjectList *&Valgte)
{
    try {
        // The dates are cleared in the caller's own object, and the window's constructor then sets
        // its default period there.
        if (Soeg) {
            Soeg->fraDato()->SetAsInteger(0);
            Soeg->tilDato()->SetAsInteger(0);
        }
        const std::unique_ptr<TfmFakturaListe> dialog(
            TfrmQ27Dialog::Create<TfmFakturaListe>(Owner, Soeg, FlereValg, ForskelligeKonti, OverfoerTilladt));
        dialog->exec();
        // The rows decide, not the dialog's result code: Overfoer with nothing to hand over gives
        // false, just like "L&uk".
        if (dialog->FResultat->Count() == 0)
            return false;
        Valgte = new TKOVObjectList;
        for (int i = 0; i < dialog->FResultat->Count(); ++i) {
            TKOVForretningsKlasse *raekke = dialog->FResultat->Objects(i);
            // FResultat goes with the dialog on return, so the new list needs a reference of its
            // own to each row.
            raekke->IncRefCount();
            Valgte->Add(raekke);
        }
        return true;
    } catch (const Exception &e) {
        throw Exception(QStringLiteral("Fejl ved kald af fakturaliste : ") + e.Message());
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Fejl ved kald af fakturaliste : ") + QString::fromUtf8(e.what()));
    }
}

// Single choice, so a true answer means exactly one row, and index 0 is the chosen one. Cancelling
// leaves Blanket untouched, while a form that cannot be fetched sets it to null and also gives
// false.
bool TfmFakturaListe::VaelgBlanket(QWidget *Owner, TFakturaListeSoegeParamStateCO *Soeg, TBlanketStateCO *&Blanket)
{
    TKOVObjectList *valgte = nullptr;
    if (!Vaelg(Owner, Soeg, false, false, true, valgte))
        return false;
    const auto frigiv = qScopeGuard([&valgte] { FreeAndNilObjectList(valgte); });
    Blanket = TFakturaUtilController::HentBlanketMedId(valgte->Objects(0)->ObjectID());
    return Blanket != nullptr;
}

// Takes only the customer number from Soeg; other criteria there are not carried over. With Soeg
// null the search is not limited to a customer.
bool TfmFakturaListe::VaelgBlanketForKunde(QWidget *Owner, TBlanketSoegeParamStateCO *Soeg, TBlanketStateCO *&Blanket)
{
    auto *soeg = CreateNew<TFakturaListeSoegeParamStateCO>();
    // The window takes its own reference to the search, so this one can be released when the
    // dialog is done.
    const auto frigiv = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    if (Soeg)
        soeg->SetkundeNr(Soeg->kundeNr());
    return VaelgBlanket(Owner, soeg, Blanket);
}
