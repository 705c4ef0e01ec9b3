/*
 * Runs a form with one grid in which rows are read for the task period or for all periods, edited
 * in place, added, deleted and read again. FFag makes the facade calls and builds new rows;
 * FHentning is constructed on the grid and FFag, and the form uses it to load, select, add, save
 * and delete lines. An edit ends in a commit of the session esMain, whose callback hands the
 * current row to FHentning for saving, and refusals come back through the session's error callback
 * to the error panel. The menus have to exist before the toolbar and the grid, since both borrow
 * actions or the popup menu from them. MaaRedigere holds the editing rule shared by the cell
 * editor, the cell colours, the place picker and the calculator.
 */
#include "modules/hovedmodul/forms/stamdata/FLandSupplerendeOplysninger.h"

#include <cmath>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "controls/FormUtil.h"
#include "controls/Q27Button.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/forms/kreds/FMasterForReferencenumre.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"

using namespace Q27Layout;

namespace {

// The third entry of a row is the property name. The callbacks in OpretGrid, MaaRedigere and
// LandKolonne compare against these strings, so a name changed here alone silently loses its
// colour, edit and display rules.
const TQ27Kolonne kLandOplysningKolonner[] = {
    {"Billede", "", "billedKode", tyString, 55, 5, 0, 0, taLeftJustify, false, true},
    {"Ref.nr.", "", "referenceNummer", tyInteger, 60, 6, 6, 0, taRightJustify, false, true},
    {"Tekst", "", "referenceTekst", tyString, 300, 45, 0, 0, taLeftJustify, false, true},
    {"Oplysning", "", "indholdOversat", tyString, 140, 20, 15, 0, taRightJustify, true, false, true},
    {"Datokode", "", "datoKode", tyString, 60, 1, 0, 0, taLeftJustify, false, true},
    {"Fra dato", "", "gyldighedFraDato", tyDate, 80, 10, 0, 0, taLeftJustify, false, true},
    {"Til dato", "", "gyldighedTilDato", tyDate, 80, 10, 0, 0, taLeftJustify, false, true},
    {"Sted", "", "sted", tyInteger, 45, 2, 2, 0, taRightJustify, true, false},
    {"Prod. gren", "", "produktionsgren", tyInteger, 70, 4, 4, 0, taRightJustify, false, true},
    {"Ajour Init.", "", "ajourfoertInitialer", tyString, 70},
    {"Ajour dato", "", "ajourfoertDato", tyDate, 80},
};

// Stands for "no place chosen" on a new row. Being below zero it falls under the sted() <= 0 rule
// in OpretGrid and shows as an empty cell, and since Steder rejects negative codes it cannot be
// mistaken for a picked one.
constexpr int kLandTomtTal = -2147483647;
// Content kinds whose value is typed as text rather than as a number.
constexpr int kLandIndholdJaNejKode = 2;
// This kind and the yes/no kind also shut the calculator result out of the value cell in
// Regnemaskine.
constexpr int kLandIndholdDatoKode = 3;
const QColor kLandNoegleFarve(0xd2, 0xe1, 0xf6);
// Painted after the key colour, so a locked key cell ends up grey.
const QColor kLandLaastFarve(0xea, 0xea, 0xea);

// The cast is unchecked and relies on the grid and pocMain holding rows of this class. Null stays
// null, which AktuelOplysning passes on and its callers test for.
TLandSupplerendeOplysningStateCO *LandLinie(TKOVForretningsKlasse *Obj)
{
    return static_cast<TLandSupplerendeOplysningStateCO *>(Obj);
}

// Finds the column by property instead of by a fixed index, so callers do not depend on the order
// of kLandOplysningKolonner.
int LandKolonne(TQ27Grid *Grid, const char *Egenskab)
{
    // Remains -1 unless the lookup writes a column number.
    int kolonne = -1;
    Grid->FindColumnByProperty(QString::fromLatin1(Egenskab), false, kolonne);
    return kolonne;
}

} // namespace

TKOVObjectList *TLandOplysningGridController::laesFraServer(int, bool, int)
{
    const TTimeglas timeglas;
    TSystemKlasse *system = SystemKlasse();
    // -1 at both ends asks for every period. FAlle has to be set before the fetch, as
    // IndlaesOplysninger does.
    const int fra = FAlle ? -1 : system->opgaveValgFradato();
    const int til = FAlle ? -1 : system->opgaveValgTildato();
    return system->supplerendeOplysningerFacade()->listLandSupplerendeOplysninger(fra, til);
}

// Completes and validates the row before the facade sees it. GemEnGang gets two callbacks: one
// that saves, and one that asks the facade whether the row is already stored, judged against the
// lines the grid held before the save.
void TLandOplysningGridController::Gem(TLandSupplerendeOplysningStateCO *Linie)
{
    const TTimeglas timeglas;
    // The default must be in place before Validate runs. A row whose start date was cleared gets
    // the end date of the task period, the same default as in nytObjekt.
    if (Linie->gyldighedFraDato()->IsEmpty())
        Linie->gyldighedFraDato()->SetAsInteger(SystemKlasse()->opgaveValgTildato());
    Linie->Validate();
    TSupplerendeOplysningerFacadeCO *facade = SystemKlasse()->supplerendeOplysningerFacade();
    // FGrid is null until SetGrid has been called; the check then gets no earlier lines to compare
    // with.
    GemEnGang([&] { facade->gemLandSupplerendeOplysning(Linie); },
        [&] { return facade->landSupplerendeOplysningGemt(Linie, FGrid ? FGrid->GetObjectList() : nullptr); });
}

void TLandOplysningGridController::Slet(TLandSupplerendeOplysningStateCO *Linie)
{
    const TTimeglas timeglas;
    SystemKlasse()->supplerendeOplysningerFacade()->sletLandSupplerendeOplysning(Linie);
}

// Builds the row behind "Ny oplysning". With a model set, the new row takes over the item and its
// content kind but not the value, date or place. A model with reference number 123 and two
// decimals gives a row for 123 with two decimals, the value 0, the period's end date and an empty
// place.
TKOVForretningsKlasse *TLandOplysningGridController::nytObjekt()
{
    auto *linie = new TLandSupplerendeOplysningStateCO;
    linie->CreateNew();
    linie->Setindhold(0);
    linie->gyldighedFraDato()->SetAsInteger(SystemKlasse()->opgaveValgTildato());
    linie->Setsted(kLandTomtTal);
    // The 0 above is a placeholder. This flag makes the text callback in OpretGrid blank the value
    // cell and makes Regnemaskine start from 0 rather than from indhold.
    linie->SettomRaekke(true);
    // NyOplysning sets the model just around its call to nyLinie; without one the row is left with
    // no item.
    if (FModel) {
        // The kind and the decimals must come along with the item: OpretGrid derives entry length
        // and alignment from the kind, and Regnemaskine scales by the decimals.
        linie->SetindholdAflusningsKode(FModel->indholdAflusningsKode());
        linie->SetindholdDecimalKode(FModel->indholdDecimalKode());
        linie->SetbilledKode(FModel->billedKode());
        linie->SetreferenceNummer(FModel->referenceNummer());
        linie->SetreferenceTekst(FModel->referenceTekst());
        linie->SetdatoKode(FModel->datoKode());
        linie->Setproduktionsgren(FModel->produktionsgren());
    }
    return linie;
}

// Rows may share this key: a row made from a model has the model's reference number. That goes
// together with tjekDubletter answering false.
int TLandOplysningGridController::Noegle(const TLandSupplerendeOplysningStateCO *Linie)
{
    return Linie->referenceNummer();
}

TfrmLandSupplerendeOplysninger::TfrmLandSupplerendeOplysninger(QWidget *Owner)
    : TfrmQ27(Owner)
    , FFag(std::make_unique<TLandOplysningGridController>())
{
    setObjectName(QStringLiteral("frmLandSupplerendeOplysninger"));
    setProperty("HelpContext", HelpContext);
    const auto controller
        = Q27_CONTROLLER(pocMain).Class<TLandSupplerendeOplysningStateCO>().Session(Q27_SESSION(esMain));
    // Has to run before OpretToolbar, whose buttons use these actions, and before OpretGrid, which
    // passes pmGrid on.
    OpretMenuer();
    QWidget *toolbar = OpretToolbar();

    // The layout expression fills the control members, so everything that touches the grid, the
    // radio buttons, the number field or the error panel has to follow it.
    Build(this,
        Column({
            Widget(toolbar),
            Row({Field(Utf8Tekst("G&å til nr.:"), Q27_CONTROL(edGaaTilReferenceNummer).MinimumWidth(70)), Spacing(24),
                Q27_CONTROL(rbAlle).Caption("Vis &alle"), Q27_CONTROL(rbGyldige).Caption("Vis g&yldige"), Stretch()}),
            Q27_CONTROL(grLandSupplerendeOplysninger).MinimumSize(900, 300).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {controller});
    edGaaTilReferenceNummer->setMaxLength(6);
    // With digits only and at most six of them, the largest entry is 999999, so the toInt in
    // GaaTilNummer cannot overflow. An empty field is accepted as well.
    edGaaTilReferenceNummer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edGaaTilReferenceNummer));
    edGaaTilReferenceNummer->installEventFilter(this);
    // setChecked does not raise clicked, so nothing is loaded here; the first load waits for
    // showEvent.
    rbGyldige->setChecked(true);
    fmErrorPanel->SkjulPanel();
    OpretGrid();
    // Gem compares a row with the lines of this grid, so FFag must know it before the first save.
    FFag->SetGrid(grLandSupplerendeOplysninger);
    FHentning = std::make_unique<TSimpleFetchGridController>(grLandSupplerendeOplysninger, FFag.get());

    QString caption = QStringLiteral("Land Supplerende oplysninger");
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Land supplerende oplysninger"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);

    // Saving to the server hangs on the commit of the session. The panel is cleared first so that
    // it shows the outcome of this save and not an older error; without a current row nothing is
    // saved.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        if (TLandSupplerendeOplysningStateCO *linie = AktuelOplysning()) {
            fmErrorPanel->RydFejl();
            FHentning->gemLinie(linie);
        }
    });
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        // The server's refusal sits on the row: the session names no error of its own then.
        visFejlmeddelelse(Fejl || !Obj ? Fejl : Obj->Error(), grLandSupplerendeOplysninger);
        // An error without a row is still shown in the panel, but there is no cell to move to.
        if (Obj)
            grLandSupplerendeOplysninger->FocusErrorObject(Obj);
        // Set with or without a row, because the panel has taken over the report.
        Handled = true;
    });
    // clicked follows the user's own clicks, so setChecked in showEvent causes no extra load.
    for (QRadioButton *knap : {rbAlle, rbGyldige})
        connect(knap, &QRadioButton::clicked, this, [this] { Genindlaes(); });
    // F6 goes between "Gå til nr.:" and the grid, also from inside a cell's editor.
    auto *skift = new QAction(this);
    skift->setObjectName(QStringLiteral("acSkiftFokus"));
    skift->setShortcut(QKeySequence(Qt::Key_F6));
    // The context includes child widgets; with a plain widget shortcut F6 would work only while
    // the form itself had the focus.
    skift->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(skift);
    connect(skift, &QAction::triggered, this, [this] {
        if (edGaaTilReferenceNummer->hasFocus())
            FokusPaaOplysning();
        else
            edGaaTilReferenceNummer->setFocus();
    });
    SetFirstControl(edGaaTilReferenceNummer);
    // Reads again with the range last given to FFag; the radio buttons are not consulted here.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); }); });
}

TfrmLandSupplerendeOplysninger::~TfrmLandSupplerendeOplysninger()
{
    // FHentning goes first because it was built on bare pointers to the grid and FFag. The
    // controller then lets go of its current row before the list with the rows is cleared.
    FHentning.reset();
    pocMain->SetObject(nullptr);
    grLandSupplerendeOplysninger->SetKOVLookupObjectController(nullptr);
    grLandSupplerendeOplysninger->ClearList();
}

void TfrmLandSupplerendeOplysninger::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Merged into the main window's menu.
    mmMain->hide();
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mmMain, punkt, "mniRediger", QStringLiteral("&Rediger"));
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("Ny oplysning"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(rediger)
                .Kald([this] { NyOplysning(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("Slet oplysning"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(rediger)
                  .Kald([this] { SletOplysning(); });
    QMenu *vis = TilfoejMenu(mmMain, punkt, "mniVis", QStringLiteral("&Vis"));
    mniStandardSortering
        = Handling(this, "mniStandardSortering").Caption(QStringLiteral("Standard sortering")).Menu(vis).Kald([this] {
              StandardSortering();
          });
    // Gets no handler here; OpretToolbar hands the action to NyControlBar together with the bar.
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(Utf8Tekst("Værktøjslinie")).Menu(vis);
    QMenu *funktioner = TilfoejMenu(mmMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    // Merged in place of the main window's menus of the same group; without a group each would replace "&Menu".
    rediger->setProperty("GroupIndex", 1);
    vis->setProperty("GroupIndex", 2);
    funktioner->setProperty("GroupIndex", 3);
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Regnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .Kald([this] { Regnemaskine(); });
    mniProduktionsgrene = Handling(this, "mniProduktionsgrene")
                              .Dialog()
                              .Caption(QStringLiteral("Produktionsgrene..."))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_G))
                              .Menu(funktioner)
                              .Kald([this] { Produktionsgrene(); });
    mniSteder = Handling(this, "mniSteder")
                    .Dialog()
                    .Caption(QStringLiteral("Steder..."))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                    .Menu(funktioner)
                    .Kald([this] { Steder(); });
    mniMaster = Handling(this, "mniMaster")
                    .Dialog()
                    .Caption(QStringLiteral("Master for ref.nr...."))
                    .Menu(funktioner)
                    .Kald([this] { MasterForRefNr(); });
    mniOpfrisk = Handling(this, "mniOpfrisk")
                     .Caption(QStringLiteral("Opfrisk"))
                     .Shortcut(QKeySequence(Qt::Key_F11))
                     .Menu(funktioner)
                     .Kald([this] { Opfrisk(); });

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // The popup gets the same action objects as the menu, not copies, so a change of state or
    // caption shows in both places.
    for (QAction *p : {mniNy, mniFortryd, mniSlet, mniStandardSortering})
        pmGrid->addAction(p);
}

QWidget *TfrmLandSupplerendeOplysninger::OpretToolbar()
{
    cbarLandSupplerendeOplysninger = NyControlBar(this, "cbarLandSupplerendeOplysninger", mniVaerktoejslinie);
    Build(cbarLandSupplerendeOplysninger,
        Row({
                Vaerktoejsknap(Q27_CONTROL(tbNy), mniNy, QStringLiteral("Ny (Ctrl+Y)")),
                Vaerktoejsknap(Q27_CONTROL(tbFortryd), mniFortryd, QStringLiteral("Fortryd (Ctrl+Z)")),
                Vaerktoejsknap(Q27_CONTROL(tbSlet), mniSlet, QStringLiteral("Slet (Ctrl+Del)")),
                Spacing(8),
                Vaerktoejsknap(Q27_CONTROL(tbOpfrisk), mniOpfrisk, QStringLiteral("Opfrisk (F11)")),
                Vaerktoejsknap(
                    Q27_CONTROL(tbStandardSortering), mniStandardSortering, QStringLiteral("Standardsortering")),
                Vaerktoejsknap(Q27_CONTROL(tbMaster), mniMaster, QStringLiteral("Master for ref.nr.")),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(2));
    return cbarLandSupplerendeOplysninger;
}

// Adds the columns and then hangs the form's rules on the grid as callbacks that receive a row and
// a property name. The row can be null, so the callbacks test it before reading from it.
void TfrmLandSupplerendeOplysninger::OpretGrid()
{
    TQ27Grid *grid = grLandSupplerendeOplysninger;
    TilfoejKolonner(grid, kLandOplysningKolonner);
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(LandLinie(Obj), Egenskab);
    });
    // The order of the two tests decides the colour. The place cell of a new row stays blue
    // because it may be edited; on a saved row it is first made blue and then grey.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (Egenskab == QLatin1String("referenceNummer") || Egenskab == QLatin1String("produktionsgren")
            || Egenskab == QLatin1String("sted"))
            Baggrund = kLandNoegleFarve;
        if (Obj && !MaaRedigere(LandLinie(Obj), Egenskab))
            Baggrund = kLandLaastFarve;
    });
    grid->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QFont &Font) {
        if (Obj && LandLinie(Obj)->tekstType() == u'O'
            && (Egenskab == QLatin1String("referenceNummer") || Egenskab == QLatin1String("referenceTekst")))
            Font.setBold(true);
    });
    // The value is typed as its content kind reads it: one letter for yes/no, a date as text, else a number.
    grid->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        if (!Obj || Egenskab != QLatin1String("indholdOversat"))
            return;
        const int kode = LandLinie(Obj)->indholdAflusningsKode();
        // Kind 2 gives one character and left alignment, kind 3 eight characters and left
        // alignment, and other kinds twenty characters and right alignment. Both settings are
        // written on each call, so nothing carries over from a row of another kind.
        Kolonne->StringLength = kode == kLandIndholdJaNejKode ? 1 : kode == kLandIndholdDatoKode ? 8 : 20;
        Kolonne->ColAlignment
            = kode == kLandIndholdJaNejKode || kode == kLandIndholdDatoKode ? taLeftJustify : taRightJustify;
    });
    // Blanks the kLandTomtTal placeholder as well as 0, so an unset place never appears as a
    // number.
    grid->SetOnKOVNumberPresentation([](TKOVForretningsKlasse *Obj, const QString &Egenskab, double, QString &Tekst) {
        if (Obj && Egenskab == QLatin1String("sted") && LandLinie(Obj)->sted() <= 0)
            Tekst.clear();
    });
    // A heading has no date kind, and a line not yet given a value shows none.
    grid->SetOnKOVTextPresentation([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QString &Tekst) {
        const TLandSupplerendeOplysningStateCO *linie = Obj ? LandLinie(Obj) : nullptr;
        if (linie
            && ((Egenskab == QLatin1String("datoKode") && linie->tekstType() == u'O')
                || (Egenskab == QLatin1String("indholdOversat") && linie->tomRaekke())))
            Tekst.clear();
    });
    // The value column is a text column and therefore not covered here; Regnemaskine handles it
    // separately.
    grid->SetOnKOVLommeregner([grid](int Kol, bool &Aktiver) {
        const TObjectColumn *kolonne = grid->GetColumnByGridCol(Kol);
        Aktiver = kolonne && (kolonne->ColType == tyInteger || kolonne->ColType == tyDouble);
    });
    // F4 in these columns opens their pickers, in the cell and in its editor alike.
    grid->RegistrerVisMulighed(
        QStringLiteral("referenceNummer"), [this](TVisMulighederController *) { MasterForRefNr(); });
    grid->RegistrerVisMulighed(
        QStringLiteral("produktionsgren"), [this](TVisMulighederController *) { Produktionsgrene(); });
    grid->RegistrerVisMulighed(QStringLiteral("sted"), [this](TVisMulighederController *) { Steder(); });
    DimensionLinier::OpsaetGrid(grid, pocMain, pmGrid, 300);
    // All columns together are wider than a 1280 screen: the grid scrolls sideways instead.
    grid->setMinimumWidth(900);
    // No blank line is kept for typing, so new rows come from NyOplysning, which needs a current
    // row as its model.
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->installEventFilter(this);
}

bool TfrmLandSupplerendeOplysninger::KolonneEr(const char *Egenskab) const
{
    const TObjectColumn *kolonne
        = grLandSupplerendeOplysninger->GetColumnByGridCol(grLandSupplerendeOplysninger->Col());
    return kolonne && kolonne->PropertyName == QLatin1String(Egenskab);
}

// A missing row allows nothing. A saved row locked with 'J' allows nothing, while an unlocked one
// allows just the value. A new row allows the value and the place, whatever its lock says, since
// the lock is tested for saved rows only.
bool TfrmLandSupplerendeOplysninger::MaaRedigere(TLandSupplerendeOplysningStateCO *Linie, const QString &Egenskab) const
{
    if (!Linie)
        return false;
    const bool ny = TKOVCorbaObject::IsNewID(Linie);
    if (!ny && Linie->laasIndberetningLand() == u'J')
        return false;
    if (Egenskab == QLatin1String("indholdOversat"))
        return true;
    return ny && Egenskab == QLatin1String("sted");
}

TLandSupplerendeOplysningStateCO *TfrmLandSupplerendeOplysninger::AktuelOplysning() const
{
    return LandLinie(pocMain->CurrentObject());
}

void TfrmLandSupplerendeOplysninger::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // exchange reads the old flag and sets it in one step, so a later show, for instance after the
    // window was hidden, keeps the rows and the cursor.
    if (std::exchange(FVist, true))
        return;
    rbGyldige->setChecked(true);
    Genindlaes();
    // Genindlaes leaves the focus in the grid, so the number field can take it only afterwards.
    edGaaTilReferenceNummer->clear();
    edGaaTilReferenceNummer->setFocus();
}

// Shared by Genindlaes and Opfrisk; it places no cursor itself, because the two want different
// positions afterwards.
void TfrmLandSupplerendeOplysninger::IndlaesOplysninger()
{
    fmErrorPanel->RydFejl();
    FFag->SetAlle(rbAlle->isChecked());
    // Lets waiting events through, such as the repaint of a radio button just clicked, before the
    // fetch blocks the window.
    QCoreApplication::processEvents();
    KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); });
    grLandSupplerendeOplysninger->setFocus();
}

void TfrmLandSupplerendeOplysninger::Genindlaes()
{
    IndlaesOplysninger();
    TQ27Grid *grid = grLandSupplerendeOplysninger;
    // vaelgLinie takes list indexes while GotoCell takes grid rows: with one heading row, list
    // index 0 is grid row 1, which is what FixedRows() gives.
    if (grid->GetObjectList()->Count() > 0)
        FHentning->vaelgLinie(0, 0);
    grid->GotoCell(LandKolonne(grid, "indholdOversat"), grid->FixedRows());
    grid->setFocus();
}

void TfrmLandSupplerendeOplysninger::FokusPaaOplysning()
{
    TQ27Grid *grid = grLandSupplerendeOplysninger;
    grid->setFocus();
    // A locked or missing row keeps the focus on the grid without an editor being opened.
    if (!MaaRedigere(AktuelOplysning(), QStringLiteral("indholdOversat")))
        return;
    grid->FocusCell(LandKolonne(grid, "indholdOversat"), grid->Row(), true);
    // The cell's editor need not be a line edit, or may be absent, so the cast is tested.
    if (auto *felt = qobject_cast<QLineEdit *>(grid->Editor()))
        felt->setCursorPosition(0);
}

void TfrmLandSupplerendeOplysninger::StandardSortering()
{
    // Cleared before the reload, so that the rows stand in the order in which they are read.
    grLandSupplerendeOplysninger->KOVSortCollection()->Clear();
    Genindlaes();
}

void TfrmLandSupplerendeOplysninger::Opfrisk()
{
    const TTimeglas timeglas;
    TQ27Grid *grid = grLandSupplerendeOplysninger;
    // All three positions are taken before the reload, which may move them.
    const int top = grid->TopRow();
    const int raekke = grid->Row();
    const int kolonne = grid->Col();
    IndlaesOplysninger();
    // With one heading row and 20 lines the last row is 1 + 20 - 1 = 20. If only 12 lines come
    // back, an old row 20 lies beyond the last row and is not restored. An empty list gives 0,
    // below FixedRows(), so neither position is set.
    const int sidste = grid->FixedRows() + int(grid->GetObjectList()->Count()) - 1;
    if (top >= grid->FixedRows() && top <= sidste)
        grid->SetTopRow(top);
    if (raekke >= grid->FixedRows() && raekke <= sidste)
        grid->GotoCell(kolonne, raekke);
}

// Goes to the first match in the grid's present order. Without a match, focus and selection stay
// as they are and no message is given.
void TfrmLandSupplerendeOplysninger::GaaTilNummer()
{
    const QString tekst = edGaaTilReferenceNummer->text().trimmed();
    if (tekst.isEmpty())
        return;
    fmErrorPanel->RydFejl();
    TQ27Grid *grid = grLandSupplerendeOplysninger;
    // Compared as numbers, so "000123" finds 123.
    const int nummer = tekst.toInt();
    for (int i = 0; i < grid->GetObjectList()->Count(); ++i) {
        if (LandLinie(static_cast<TKOVForretningsKlasse *>(grid->GetObjectList()->Items(i)))->referenceNummer()
            != nummer)
            continue;
        grid->setFocus();
        FHentning->vaelgLinie(i, i);
        return;
    }
}

// Does nothing on an empty grid, since a new row takes its item from the current one.
void TfrmLandSupplerendeOplysninger::NyOplysning()
{
    TLandSupplerendeOplysningStateCO *model = AktuelOplysning();
    if (!model)
        return;
    fmErrorPanel->RydFejl();
    FFag->SetModel(model);
    FHentning->nyLinie();
    // Cleared at once, so that no later row is prefilled by accident and no pointer is kept to a
    // row that may be deleted.
    FFag->SetModel(nullptr);
    grLandSupplerendeOplysninger->setFocus();
}

void TfrmLandSupplerendeOplysninger::SletOplysning()
{
    TLandSupplerendeOplysningStateCO *linie = AktuelOplysning();
    if (!linie)
        return;
    fmErrorPanel->RydFejl();
    // Text still being typed is dropped before the row it belongs to is deleted.
    grLandSupplerendeOplysninger->CancelCellEdit();
    // The deletion takes the marked lines, which may be several; linie is the row that was current
    // beforehand and is named as the object for errors.
    KaldOgVisFejl(
        fmErrorPanel, [this] { FHentning->sletMarkeredeLinier(); }, {.Ryd = true, .Obj = linie, .KastUdenFejl = false});
    grLandSupplerendeOplysninger->setFocus();
}

// Takes back what stands in the open cell editor and repaints the row. The session is not rolled
// back.
void TfrmLandSupplerendeOplysninger::Fortryd()
{
    grLandSupplerendeOplysninger->CancelCellEdit();
    grLandSupplerendeOplysninger->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmLandSupplerendeOplysninger::MasterForRefNr()
{
    const TLandSupplerendeOplysningStateCO *linie = AktuelOplysning();
    TfrmMasterForReferencenumre::VaelgReferencenummer(
        linie ? QString::number(linie->referenceNummer()) : QString(), false);
}

void TfrmLandSupplerendeOplysninger::Produktionsgrene()
{
    const TLandSupplerendeOplysningStateCO *linie = AktuelOplysning();
    bool aendret = false;
    // The number is passed as four digits with leading zeroes: 25 becomes "0025", and no current
    // row gives "0000". Nothing is written back to the row.
    TfrmProdgrene::VaelgProduktionsgren(
        QStringLiteral("%1").arg(linie ? linie->produktionsgren() : 0, 4, 10, QLatin1Char('0')), QLatin1Char('L'),
        false, aendret);
}

// Can be opened on any row, or on none, to look places up; a choice is written only to a new row
// that is not marked as deleted.
void TfrmLandSupplerendeOplysninger::Steder()
{
    TLandSupplerendeOplysningStateCO *linie = AktuelOplysning();
    const bool maaVaelge = linie && TKOVCorbaObject::IsNewID(linie) && !linie->LogicallyDeleted()
        && MaaRedigere(linie, QStringLiteral("sted"));
    TKOVForretningsKlasse *valgt = nullptr;
    bool aendret = false;
    if (!TfrmSteder::VaelgSted(this, nullptr, maaVaelge, false, QLatin1Char('L'), valgt, aendret) || !valgt)
        return;
    // The code is read out before the picked object is released; valgt must not be used after
    // that.
    const int kode = static_cast<TStederStateCO *>(valgt)->kodeSted();
    TKOVForretningsKlasse::Free(valgt);
    // maaVaelge implies that linie is not null, so testing it first also protects the last
    // comparison.
    if (!maaVaelge || kode < 0 || kode == linie->sted())
        return;
    TQ27Grid *grid = grLandSupplerendeOplysninger;
    // The value is set outside the cell editor, so the session is started and stopped by hand, and
    // the row is marked as modified below.
    esMain->Start();
    linie->Setsted(kode);
    esMain->Stop();
    grid->GotoCell(LandKolonne(grid, "sted"), grid->Row());
    grid->SetRowModified();
    grid->RedrawCurrentRow();
}

// Has three outcomes: the grid's own calculator in a numeric column, a free calculator when the
// result has nowhere to go, or a calculator started from the row's value whose result is written
// back to it.
void TfrmLandSupplerendeOplysninger::Regnemaskine()
{
    TQ27Grid *grid = grLandSupplerendeOplysninger;
    TLandSupplerendeOplysningStateCO *linie = AktuelOplysning();
    const int kode = linie ? linie->indholdAflusningsKode() : 0;
    if (grid->HarFokus() && grid->LommeregnerTilladt()) {
        KaldOgVisFejl(fmErrorPanel, [grid] { grid->VisLommeregner(); });
        return;
    }
    // The value is a number unless its kind is yes/no or a date: the result goes in as typed text would.
    if (!linie || !KolonneEr("indholdOversat") || kode == kLandIndholdJaNejKode || kode == kLandIndholdDatoKode
        || !MaaRedigere(linie, QStringLiteral("indholdOversat"))) {
        TQ27Lommeregner::VisLommeregner();
        return;
    }
    // The decimal code is held within 0 to 2, so a code of 5 counts as 2. An indhold of 12345 with
    // two decimals starts the calculator at 123.45, and a result of 200.5 is entered as "200,50".
    const int decimaler = qBound(0, linie->indholdDecimalKode(), 2);
    const double start = linie->tomRaekke() ? 0 : double(linie->indhold()) / std::pow(10.0, decimaler);
    const double resultat = TQ27Lommeregner::ShowCalculator(true, start);
    // The calculator's mark for no result; the row is left untouched.
    if (resultat == TQ27Lommeregner::NullValue)
        return;
    esMain->Start();
    linie->SetindholdOversat(QString::number(resultat, 'f', decimaler).replace(QLatin1Char('.'), QLatin1Char(',')));
    esMain->Stop();
    grid->SetRowModified();
    grid->RedrawCurrentRow();
}

bool TfrmLandSupplerendeOplysninger::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (Watched == edGaaTilReferenceNummer && (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter)) {
            GaaTilNummer();
            // Enter is consumed here, so it does not travel on to the form's ordinary key
            // handling.
            return true;
        }
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

void TfrmLandSupplerendeOplysninger::closeEvent(QCloseEvent *Event)
{
    // The row being edited must be accepted first; if it is not, the form stays open with the row
    // as typed.
    if (!grLandSupplerendeOplysninger->UpdateCurrentRow()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

bool TfrmLandSupplerendeOplysninger::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
