/*
 * Shows the property calculations delivered for one budget column and lets the user transfer them
 * to the budget or delete them. The upper grid holds the deliveries and the lower one the
 * calculations of the current delivery, so a change of the upper row refills the lower grid. The
 * list is fetched once, just after the first showing, through the budget facade. Ticks in the
 * upper grid choose what the two commands work on, and both commands read them back from the
 * objects the grid shows. Errors from the calls land in the panel that shares a splitter with the
 * lower grid.
 */
#include "modules/budget/forms/kalkuler/FIndlaesEjendomsKalkuler.h"

#include <memory>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>

#include "controls/FOm.h"
#include "controls/FRichTextEditDialog.h"
#include "controls/FormUtil.h"
#include "controls/Q27Button.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27MainMenu.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/IndlaesKalkuleEjendomStamdataStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/businessclasses/SOAFagmodulStateCO.h"
#include "modules/budget/businessclasses/SOAKalkuleStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// Grey is the ground for what cannot be changed, white for cells that invite a tick or hold the
// remark mark. The read-only address fields use the same grey.
const QColor kKalkuleGraa(0xEA, 0xEA, 0xEA);
const QColor kKalkuleHvid(0xFF, 0xFF, 0xFF);
constexpr int kKalkuleHjaelp = 6020600;
// "The calculations are transferred to the budget."
constexpr int kKalkulerOverfoert = 1810259;
// The remark mark: a red triangle where the delivery has a remark.
const QString kBemerkningsMaerke = QString(QChar(0x25BA));
// Position in kLeveringsKolonner counted from 0: Faggren is 0, Slet 11, Vælg 12 and the untitled
// column 13. Inserting or moving an entry before it means changing this number too, as the mark,
// its colour, the edit rule and the mouse click all go by it.
constexpr int kBemerkningsKolonne = 13;

// The property names "slet" and "valg" are also compared as text in the colour and edit rules of
// the grid, so a rename here must be followed there. The untitled entry has no property; its
// content is supplied by the value callback in OpsaetGrids.
const TQ27Kolonne kLeveringsKolonner[] = {
    {"Faggren", "", "faggren", tyString, 80, 20},
    {"Navn", "", "navn", tyString, 120, 40},
    {"Center", "", "center", tyString, 120, 40},
    {"Fagkredsnr.", "", "fagKredsnr", tyInteger, 78, 6, 6, 0, taCenter},
    {"Fagkonsulent", "", "fagKonsulent", tyString, 120, 40},
    {"CVR-nr", "", "seNr", tyInteger, 70, 8, 8, 0, taCenter},
    {"CHR-nr", "", "chrNr", tyInteger, 50, 8, 8, 0, taCenter},
    {"Sted", "Nr", "stedNr", tyInteger, 54, 4, 4, 0, taCenter},
    {"-", "Navn", "sted", tyString, 120, 40},
    {"Alternativ", "Nr", "alternativNr", tyInteger, 54, 4, 4, 0, taCenter},
    {"-", "Navn", "alternativ", tyString, 120, 40},
    {"Slet", "", "slet", tyBoolean, 30, 1, 0, 0, taCenter, true},
    {"Vælg", "", "valg", tyBoolean, 35, 1, 0, 0, taCenter, true},
    {"", "", "", tyString, 18, 1, 0, 0, taCenter},
    {"Modtaget", "Dato", "modtagetDato", tyDate, 70, 8, 0, 0, taCenter},
    {"-", "Klok", "modtagetKlok", tyTime, 60, 8, 0, 0, taCenter},
};

// AktuelLevering finds "hoestAar" by this name to show or hide it. If the name no longer matched,
// the column would simply keep the visibility it has.
const TQ27Kolonne kKalkuleKolonner[] = {
    {"Høstår", "", "hoestAar", tyInteger, 66, 4, 4, 0, taCenter},
    {"Modtager", "", "modtager", tyString, 250, 50},
    {"Produktions omfang", "", "produktionsOmfang", tyDouble, 80, 12, 10, 2, taCenter},
    {"Prod. gren", "", "prodgren", tyInteger, 66, 6, 6, 0, taCenter},
    {"Kalkulenavn", "", "kalkuleNavn", tyString, 250, 50},
    {"Produktionsperiode", "Fra", "kalkuleperiodeFra", tyDate, 70, 8, 0, 0, taLeftJustify},
    {"-", "Til", "kalkuleperiodeTil", tyDate, 70, 8, 0, 0, taLeftJustify},
};

// Gives the last two digits of the year, zero-filled: 2024 becomes "24" and 2005 gives 5, then
// "05".
QString KalkuleToCifre(int Aar)
{
    return QString::number(Aar % 100).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// Builds the dialog without fetching any deliveries. Kolonne is kept as a plain pointer and read
// again by the fetch and by both commands, so it must outlive the dialog.
TfrmIndlaesEjendomsKalkuler::TfrmIndlaesEjendomsKalkuler(TKolonneOpstillingStateCO *Kolonne, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKolonne(Kolonne)
{
    setObjectName(QStringLiteral("frmIndlaesEjendomsKalkuler"));
    setWindowTitle(QString::fromUtf8("Ejendomskalkuler til indlæsning i produktionsbudget"));
    setProperty("HelpContext", kKalkuleHjaelp);
    OpbygMenu();

    // Must come before OpsaetGrids, which ties the grids to pocMaster and pocDetail and sets a
    // change handler on pocMaster.
    const auto master = Q27_CONTROLLER(pocMaster).Class<TSOAFagmodulStateCO>().Session(Q27_SESSION(esMaster));
    const auto detail = Q27_CONTROLLER(pocDetail).Class<TSOAKalkuleStateCO>();
    gMaster = new TQ27BudgetGrid(this);
    gMaster->setObjectName(QStringLiteral("gMaster"));
    gDetail = new TQ27BudgetGrid(this);
    gDetail->setObjectName(QStringLiteral("gDetail"));
    OpsaetGrids();

    fmErrorPanel = new TfmErrorPanel(this);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    splitterFejl = new QSplitter(Qt::Vertical, this);
    splitterFejl->setObjectName(QStringLiteral("splitterFejl"));
    // Keeps the user from dragging the lower grid or the error panel down to nothing. With the
    // stretch factor below, extra height goes to the grid and not to the panel.
    splitterFejl->setChildrenCollapsible(false);
    splitterFejl->addWidget(gDetail);
    splitterFejl->addWidget(fmErrorPanel);
    splitterFejl->setStretchFactor(0, 1);

    Build(this,
        Column(
            {
                Q27_CONTROL(lbName).Caption("Ejendomskalkuler til indlæsning i produktionsbudget"),
                Grid({
                    {Label("Titel:"), Q27_CONTROL(eTitel), Label("Gade:"), Q27_CONTROL(eGade), Label("Q27 kredsnr"),
                        Q27_CONTROL(eKredsnr)},
                    {Label("Navn:"), Q27_CONTROL(eNavn), Label("Nr.:"), Q27_CONTROL(eGadeNr), Label("Q27 ejendomsnr"),
                        Q27_CONTROL(eEjdNr)},
                    {Label("Suppl. Adresse:"), Q27_CONTROL(eSupAdr), Label("Landsbynavn:"), Q27_CONTROL(eLandsByNavn)},
                    {Label("Post nr.:"), Q27_CONTROL(ePostNr), Label("By:"), Q27_CONTROL(eByNavn)},
                }),
                Q27_CONTROL(lbBudgetOplysninger),
                Widget(gMaster).MinimumSize(1100, 160).Stretch(1),
                Widget(splitterFejl).MinimumSize(900, 160).Stretch(1),
                Row({Stretch(), Q27_CONTROL(btnSlet).Caption("Slet kalkuler"),
                    Q27_CONTROL(btnImporter).Caption("Ov&erfør"), Q27_CONTROL(btnLuk).Caption("L&uk")}),
            })
            .MenuBar(mnMain),
        {master, detail});
    fmErrorPanel->SkjulPanel();
    // Read-only alone stops typing but leaves the normal background, so the grey is set by hand.
    // The texts can still be selected and copied.
    for (QLineEdit *felt : {eTitel, eNavn, eSupAdr, eGade, eGadeNr, eLandsByNavn, ePostNr, eByNavn, eKredsnr, eEjdNr}) {
        felt->setReadOnly(true);
        QPalette p = felt->palette();
        p.setColor(QPalette::Base, kKalkuleGraa);
        felt->setPalette(p);
    }

    // Without update access the two commands are closed in both places, button and menu item,
    // since each pair runs the same method. Closing the dialog stays possible.
    const bool adgang = HarOpdateringsAdgang(QLatin1Char('E'), false);
    for (QWidget *knap : {static_cast<QWidget *>(btnSlet), static_cast<QWidget *>(btnImporter)})
        knap->setEnabled(adgang);
    mniOverfoerKalkuler->setEnabled(adgang);
    mniSkjulKalkuler->setEnabled(adgang);
    connect(btnImporter, &QPushButton::clicked, this, [this] { btnImporterClick(); });
    connect(btnSlet, &QPushButton::clicked, this, [this] { btnSletClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });

    // The budget line, the district number and the property number are known on the client and
    // filled in at once. The other eight address fields stay empty until hentKalkuler has its
    // answer.
    lbBudgetOplysninger->setText(budgetOplysninger(FKolonne));
    if (TSystemKlasse *system = SystemKlasse()) {
        eKredsnr->setText(QString::number(system->aktuelKredsnr()));
        if (const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem())
            eEjdNr->setText(QString::number(medlem->ejendomsNummer()));
    }
    SetFirstControl(gMaster);
}

// The lower grid shows a list obtained from a delivery of the upper grid, so it is emptied first.
// Then both grids let go of their controllers before the members and child widgets are destroyed.
TfrmIndlaesEjendomsKalkuler::~TfrmIndlaesEjendomsKalkuler()
{
    gDetail->ShowList(nullptr);
    gMaster->SetKOVLookupObjectController(nullptr);
    gDetail->SetKOVLookupObjectController(nullptr);
}

// Runs the dialog modally and destroys it on return; the modal result is not used. Without a
// budget column there is nothing to transfer to, and no dialog is opened.
void TfrmIndlaesEjendomsKalkuler::Vis(QWidget *Owner, TKolonneOpstillingStateCO *Kolonne)
{
    if (!Kolonne)
        return;
    std::unique_ptr<TfrmIndlaesEjendomsKalkuler> dialog(
        TfrmQ27Dialog::Create<TfrmIndlaesEjendomsKalkuler>(Kolonne, Owner));
    dialog->exec();
}

// Composes the line above the grids. With month names "jan" and "dec" and the years 2024 and 2024
// the period reads "jan 24-dec 24"; without a start month it is the plain start year, "2024", and
// with no year above 0 it is blank.
QString TfrmIndlaesEjendomsKalkuler::budgetOplysninger(const TKolonneOpstillingStateCO *Kolonne)
{
    if (!Kolonne)
        return QString();
    QString periode;
    if (!Kolonne->framdn().isEmpty())
        periode = Kolonne->framdn() + QLatin1Char(' ') + KalkuleToCifre(Kolonne->fraaar()) + QLatin1Char('-')
            + Kolonne->tilmdn() + QLatin1Char(' ') + KalkuleToCifre(Kolonne->tilaar());
    else if (Kolonne->fraaar() > 0)
        periode = QString::number(Kolonne->fraaar());
    // Place number 0 leaves the place out of the text, -1 stands for all places, and other numbers
    // show the place's own text.
    const QString sted = Kolonne->stedNr() == 0 ? QString()
        : Kolonne->stedNr() == -1               ? QStringLiteral("Alle steder")
                                                : Kolonne->stedTekst();
    QString tekst = QStringLiteral("Budget opgave: ") + periode + QLatin1Char(' ') + Kolonne->alternativTekst();
    if (!sted.isEmpty())
        tekst += QLatin1Char(' ') + sted;
    return tekst;
}

// Must run before the layout is built, which takes mnMain as its menu bar, and before the access
// check, which enables or disables the two actions made here.
void TfrmIndlaesEjendomsKalkuler::OpbygMenu()
{
    mnMain = new TQ27MainMenu(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    // These four menus have no items in this dialog, so they are shown disabled.
    for (const char *navn : {"&Menu", "&Rediger", "&Vis", "&Opsætning"})
        mnMain->addMenu(QString::fromUtf8(navn))->setEnabled(false);
    QMenu *funktioner = mnMain->addMenu(QStringLiteral("&Funktioner"));
    funktioner->setObjectName(QStringLiteral("mniFunktioner"));
    mniOverfoerKalkuler = funktioner->addAction(QString::fromUtf8("Overfør til budget"));
    mniOverfoerKalkuler->setObjectName(QStringLiteral("mniOverfoerKalkuler"));
    mniSkjulKalkuler = funktioner->addAction(QStringLiteral("Slet kalkuler"));
    mniSkjulKalkuler->setObjectName(QStringLiteral("mniSkjulKalkuler"));
    QMenu *hjaelp = mnMain->addMenu(QString::fromUtf8("&Hjælp"));
    hjaelp->setObjectName(QStringLiteral("mniHjaelp"));
    acHjaelp->setText(QString::fromUtf8("&Hjælp til aktuelt område"));
    hjaelp->addAction(acHjaelp);
    hjaelp->addSeparator();
    QAction *formHjaelp = hjaelp->addAction(QString::fromUtf8("H&jælp til indlæsning af ejendomskalkuler"));
    formHjaelp->setObjectName(QStringLiteral("mniFormHelp"));
    hjaelp->addSeparator();
    QAction *om = hjaelp->addAction(QStringLiteral("&Om Q27"));
    om->setObjectName(QStringLiteral("mniOm"));
    connect(mniOverfoerKalkuler, &QAction::triggered, this, [this] { btnImporterClick(); });
    connect(mniSkjulKalkuler, &QAction::triggered, this, [this] { btnSletClick(); });
    connect(formHjaelp, &QAction::triggered, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(kKalkuleHjaelp);
    });
    connect(om, &QAction::triggered, this, [] { TfrmOm::VisOm(); });
}

void TfrmIndlaesEjendomsKalkuler::OpsaetGrids()
{
    TilfoejKolonner(gMaster, kLeveringsKolonner);
    gMaster->Loaded();
    gMaster->SetKOVLookupObjectController(pocMaster);
    gMaster->SetKOVAutoCommit(true);
    gMaster->SetKOVEditable(true);
    gMaster->SetKOVMaintainEmptyLine(false);
    gMaster->SetKOVMultipleNewObjects(false);
    TilfoejKolonner(gDetail, kKalkuleKolonner);
    gDetail->Loaded();
    gDetail->SetKOVLookupObjectController(pocDetail);
    gDetail->SetKOVEditable(false);

    // Supplies the mark for the untitled column; values of other columns are left as they came.
    // The test uses the column's DesignIndex, its place in the table, and not the grid position
    // Col.
    gMaster->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const TObjectColumn *k = gMaster->GetColumnByGridCol(Col);
        if (k && k->DesignIndex == kBemerkningsKolonne) {
            auto *levering = dynamic_cast<TSOAFagmodulStateCO *>(Obj);
            Value = levering && !levering->bemerkning().isEmpty() ? kBemerkningsMaerke : QString();
        }
    });
    // Starts from grey and turns single cells white. A delivery that may be transferred but not
    // deleted gets a white "valg" cell and a grey "slet" cell.
    gMaster->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *Obj, const QString &ColPropName, QColor &Baggrund, QColor &Tekst) {
            auto *levering = dynamic_cast<TSOAFagmodulStateCO *>(Obj);
            Baggrund = kKalkuleGraa;
            if (!levering)
                return;
            // The column has no property name, so it is recognised here by its number as text,
            // "13". MaaRedigere does the same.
            if (ColPropName == QString::number(kBemerkningsKolonne)) {
                Baggrund = kKalkuleHvid;
                Tekst = levering->bemerkning().isEmpty() ? QColor(0x80, 0x80, 0x80) : QColor(0xFF, 0x00, 0x00);
            } else if ((ColPropName == QLatin1String("valg") && levering->maaOverfoeres())
                || (ColPropName == QLatin1String("slet") && levering->maaSlettes())) {
                Baggrund = kKalkuleHvid;
            }
        });
    gDetail->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kKalkuleGraa; });
    gMaster->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &ColPropName, bool &Tilladt) {
        Tilladt = MaaRedigere(dynamic_cast<TSOAFagmodulStateCO *>(Obj), ColPropName);
    });
    // Keeps the lower grid in step when the user moves to another delivery.
    pocMaster->SetOnKOVChange([this](QObject *) { AktuelLevering(); });
    // The remark opens when the mouse is released over its mark.
    gMaster->viewport()->installEventFilter(this);
}

// Watches the viewport of the upper grid, since that is the widget that receives the mouse events.
// The event is passed on in every case, so the grid still does its own work with the click.
bool TfrmIndlaesEjendomsKalkuler::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == gMaster->viewport() && Event->type() == QEvent::MouseButtonRelease) {
        const QPoint p = static_cast<QMouseEvent *>(Event)->position().toPoint();
        int col = -1;
        int row = -1;
        gMaster->MouseToCell(p.x(), p.y(), col, row);
        const TObjectColumn *k = col >= 0 ? gMaster->GetColumnByGridCol(col) : nullptr;
        // Clicks on the heading rows are ignored. The zero timer lets the release be fully handled
        // before the remark window opens; visBemerkning then takes the grid's current delivery,
        // not the row computed here.
        if (k && k->DesignIndex == kBemerkningsKolonne && row >= gMaster->FixedRows())
            QTimer::singleShot(0, this, [this] { visBemerkning(); });
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// Decides cell by cell whether the grid may open an editor. A tick needs update access, a delivery
// not yet transferred and the delivery's own permission for that action. The remark column can
// never be edited.
bool TfrmIndlaesEjendomsKalkuler::MaaRedigere(TSOAFagmodulStateCO *Levering, const QString &Egenskab) const
{
    if (!Levering || !HarOpdateringsAdgang(QLatin1Char('E'), false))
        return false;
    if (Egenskab == QString::number(kBemerkningsKolonne))
        return false;
    // A transfer date above 0 means the delivery is already in the budget. From then on neither
    // tick can be changed, whatever maaOverfoeres and maaSlettes say.
    const bool overfoert = Levering->overfoertDato()->AsInteger() > 0;
    if (Egenskab == QLatin1String("valg"))
        return !overfoert && Levering->maaOverfoeres();
    if (Egenskab == QLatin1String("slet"))
        return !overfoert && Levering->maaSlettes();
    return true;
}

void TfrmIndlaesEjendomsKalkuler::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A show event can come more than once in a dialog's life, for instance after it was
    // minimised. Without the flag each one would fetch again and replace the list together with
    // ticks not yet acted on.
    if (FVist)
        return;
    FVist = true;
    // The deliveries are fetched once the dialog has painted.
    QTimer::singleShot(0, this, [this] { hentKalkuler(); });
}

// Fetches the address data and the deliveries in one call and shows them. When the call fails, the
// error is in the panel and both grids and address fields are left as they were.
void TfrmIndlaesEjendomsKalkuler::hentKalkuler()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !FKolonne)
        return;
    const TTimeglas timeglas;
    TIndlaesKalkuleEjendomStamdataStateCO *stamdata = nullptr;
    TKOVObjectList *leveringer = nullptr;
    const bool hentet = KaldOgVisFejl(fmErrorPanel, [&] {
        MedGenforsoeg([&] {
            system->BudgetFacade()->hentEjendomsKalkulerTilIndlaesning(system->aktueltMedlemSystemNummer(),
                system->aktuelKredsnr(), FKolonne->budgetOpgaveID(), stamdata, leveringer);
        });
    });
    // Both results are handed to their owners before the test of hentet, so that what a failed
    // call may have left in them is released too.
    const TEjetObjektListe liste(leveringer);
    const auto slip = qScopeGuard([&stamdata] { TKOVForretningsKlasse::Free(stamdata); });
    if (!hentet)
        return;
    // The fields are filled by property name, so these texts must match the names the address
    // object knows. When no address object came back the fields are left alone and the deliveries
    // are still shown.
    if (stamdata) {
        const std::pair<QLineEdit *, const char *> felter[]
            = {{eTitel, "titel"}, {eNavn, "navn"}, {eSupAdr, "supAdr"}, {eGade, "gade"}, {eGadeNr, "gadeNr"},
                {eLandsByNavn, "landsByNavn"}, {ePostNr, "postNr"}, {eByNavn, "byNavn"}};
        for (const auto &[felt, egenskab] : felter)
            felt->setText(stamdata->GetPropertyByName(QString::fromLatin1(egenskab)).toString());
    }
    gMaster->ShowList(liste.get());
    // Fills the lower grid for the delivery that is current after the load, or empties it when the
    // list has none.
    AktuelLevering();
}

// Returns null past the end of the list, when no list is shown, or for an object of another class.
// The loops in the two commands use that null as their stop: with three deliveries, Levering(3)
// ends them. Index must not be negative.
TSOAFagmodulStateCO *TfrmIndlaesEjendomsKalkuler::Levering(int Index) const
{
    TKOVObjectList *viste = gMaster->GetObjectList();
    return viste && Index < viste->Count() ? dynamic_cast<TSOAFagmodulStateCO *>(viste->Objects(Index)) : nullptr;
}

// Shows the calculations of the current delivery, or an empty grid when there is none.
void TfrmIndlaesEjendomsKalkuler::AktuelLevering()
{
    auto *levering = dynamic_cast<TSOAFagmodulStateCO *>(gMaster->GetCurrentObject());
    if (!levering) {
        gDetail->ShowList(nullptr);
        return;
    }
    // The harvest year is shown only for deliveries whose fagOmraade is 1. Visibility is set
    // first, then the columns are rebuilt, and the list comes last so that it is drawn with the
    // right columns.
    int kolonne = -1;
    if (TObjectColumn *hoestAar = gDetail->FindColumnByProperty(QStringLiteral("hoestAar"), true, kolonne))
        hoestAar->SetVisible(levering->fagOmraade() == 1);
    gDetail->RebuildColumns(false);
    gDetail->ShowList(levering->kalkulerList());
}

void TfrmIndlaesEjendomsKalkuler::visBemerkning()
{
    auto *levering = dynamic_cast<TSOAFagmodulStateCO *>(gMaster->GetCurrentObject());
    if (!levering || levering->bemerkning().isEmpty())
        return;
    // The window gets local copies, so nothing done to the text there can reach the delivery.
    QString tekst = levering->bemerkning();
    QString rtf;
    TfrmRichTextEditDialog::RedigerTekst(QString::fromUtf8("Viser bemærkning"), tekst, rtf, false);
}

// Transfers the ticked deliveries. UpdateCurrentRow comes first so that a tick still being edited
// reaches its object before the ticks are read; if it returns false, nothing is sent. With no
// ticks the method ends silently.
void TfrmIndlaesEjendomsKalkuler::btnImporterClick()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !FKolonne || !gMaster->UpdateCurrentRow())
        return;
    TKOVObjectList valgte;
    for (int i = 0; Levering(i); ++i) {
        if (Levering(i)->valg())
            valgte.Add(Levering(i));
    }
    if (valgte.Count() == 0)
        return;
    // Filled by the facade call with errors for single deliveries. It is declared before the guard
    // below, which reads it by reference and takes over its release.
    TMultiError *fejl = nullptr;
    // The marks of what the server took over go, also when the call failed half-way.
    const auto efter = qScopeGuard([&] {
        const std::unique_ptr<TMultiError> fejlliste(fejl);
        if (fejlliste && fejlliste->Count() > 0)
            fmErrorPanel->VisFejlOgPanel(fejlliste.get(), TfmErrorPanel::tyFejl, true);
        // The transfer date decides, not the outcome of the call. If three were ticked and two got
        // a date, those two lose their tick while the third keeps it and is included in the next
        // attempt.
        for (int i = 0; Levering(i); ++i) {
            if (Levering(i)->overfoertDato()->AsInteger() > 0)
                Levering(i)->Setvalg(false);
        }
        // The ticks were changed directly on the objects, so the grid is asked to repaint.
        gMaster->update();
    });
    const TTimeglas timeglas;
    // Unlike the fetch and the deletion, this call is not wrapped in MedGenforsoeg.
    KaldOgVisFejl(fmErrorPanel, [&] {
        // The answer's deliveries are the live ones, refreshed in place.
        const TEjetObjektListe svar(
            system->BudgetFacade()->importerEjendomsKalkuler(system->aktueltMedlemSystemNummer(),
                FKolonne->alternativNr(), FKolonne->budgetOpgaveID(), &valgte, fejl, system->aktuelBudgetVersionNr()));
        // Reached only when the call did not throw. The message is a confirmation, shown through
        // the same panel as the errors, and the guard above runs after it.
        VisFejl(fmErrorPanel, kKalkulerOverfoert);
    });
}

// Sends the deliveries ticked in "slet" for deletion, with the same start as the transfer: the
// current row is written back first, and an empty selection ends the method silently.
void TfrmIndlaesEjendomsKalkuler::btnSletClick()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !FKolonne || !gMaster->UpdateCurrentRow())
        return;
    TKOVObjectList slettes;
    for (int i = 0; Levering(i); ++i) {
        if (Levering(i)->slet())
            slettes.Add(Levering(i));
    }
    if (slettes.Count() == 0)
        return;
    const TTimeglas timeglas;
    KaldOgVisFejl(fmErrorPanel, [&] {
        MedGenforsoeg([&] {
            system->BudgetFacade()->sletEjendomsKalkuleBundter(
                system->aktueltMedlemSystemNummer(), FKolonne->budgetOpgaveID(), &slettes);
        });
    });
    // Runs whether or not the call succeeded. The list is emptied before the lower grid is
    // refilled from the delivery that is now current.
    slettes.Clear();
    AktuelLevering();
}

// Sends errors reported to the dialog to its own panel, the same one the server calls use.
bool TfrmIndlaesEjendomsKalkuler::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void TfrmIndlaesEjendomsKalkuler::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The lower grid and the error panel share splitterFejl, so the two are adjusted together each
    // time the control states are updated.
    TSplitterController::OpdaterFejlpanelOgGrid(gDetail, nullptr, fmErrorPanel);
}
