/*
 * Runs a form with a fixed address part at the top, a stack of selectable pages below it and a
 * line of control counts at the bottom. The pages are described in FSider by handlers for loading,
 * saving and undoing, so SideKlik, VisSide and GemSide work alike for them. Changing page saves
 * the current one first, and moving the focus between the fixed part and the rest saves the side
 * being left. A saved page is followed by a fresh read of the fixed part, the counts and the menu
 * mask. FIGem and FISideKlik keep focus moves and button changes made by the code itself from
 * starting another save. The constructor builds the controls, then the pages, and FormCreate
 * connects them and shows the first enabled page.
 */
#include "modules/hovedmodul/forms/stamdata/FStamdata.h"

#include <memory>

#include <QKeyEvent>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/stamdata/frameEjendomsOplysninger.h"
#include "modules/hovedmodul/forms/stamdata/frameKontor_Aftaler.h"
#include "modules/hovedmodul/forms/stamdata/frameOpsaetninge_faktura.h"
#include "modules/hovedmodul/forms/stamdata/framePersonOplysninger.h"
#include "modules/hovedmodul/forms/stamdata/frameTekst.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"
#include "modules/supplerendeoplysninger/controlclasses/SOParameterFactory.h"

using namespace Q27Layout;

namespace {

// Dereferences without a test, so the system object must exist for as long as the form does.
TSystemKlasse &System()
{
    return *SystemKlasse();
}

// -1 stands for no selected member and is passed on to the facade calls as it is.
int SystemNummer()
{
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    return medlem ? medlem->systemNummer() : -1;
}

// Returns the builder so that a caller can chain further settings, as the init helper in the
// constructor does.
TControl<TQ27ObjectEdit> Tekst(TControl<TQ27ObjectEdit> Felt, const char *Egenskab, int Laengde, int Bredde)
{
    Felt.Bind(Egenskab).MinimumWidth(Bredde).With([Laengde](TQ27ObjectEdit *E) { E->SetMaxLength(Laengde); });
    return Felt;
}

TControl<TQ27ObjectNumEdit> Tal(TControl<TQ27ObjectNumEdit> Felt, const char *Egenskab, int Cifre, bool Foranstillede)
{
    // The width follows the digit count: three digits give a minimum of 3 * 12 + 16 = 52 and a
    // maximum of 3 * 12 + 40 = 76, four digits give 64 and 88.
    Felt.Bind(Egenskab).MinimumWidth(Cifre * 12 + 16).With([Cifre, Foranstillede](TQ27ObjectNumEdit *E) {
        E->setMaximumWidth(Cifre * 12 + 40);
        E->SetKOVDataType(TKOVNumEdit::NT_Integer);
        E->SetKOVCifre(Cifre);
        E->SetKOVDecimaler(0);
        // Used for the alternative post code, where 800 is to appear as 0800.
        E->SetKOVPrependZeroes(Foranstillede);
    });
    return Felt;
}

// A count of the status line: never typed into.
TControl<TQ27ObjectNumEdit> Antal(
    TControl<TQ27ObjectNumEdit> Felt, TKOVRealObjectController *Controller, const char *Egenskab)
{
    // The controller is named explicitly because the layout serves two of them and these counts do
    // not belong to the fixed part.
    Felt.Bind(Controller, Egenskab).MinimumWidth(36).With([](TQ27ObjectNumEdit *E) {
        E->setMaximumWidth(60);
        E->SetKOVDataType(TKOVNumEdit::NT_Integer);
        E->SetKOVCifre(3);
        E->SetKOVDecimaler(0);
        E->setReadOnly(true);
        // Without focus a count cannot draw the cursor out of the fixed part, which FokusSkift
        // would answer with a save.
        E->setFocusPolicy(Qt::NoFocus);
    });
    return Felt;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Construction

TfrmStamdata::TfrmStamdata(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmStamdata"));
    setWindowTitle(QStringLiteral("Stamdata"));
    setProperty("HelpContext", HelpContext);

    // Fills pocFasteDel and esFastedel before the layout binds fields to them.
    const auto fasteDel
        = Q27_CONTROLLER(pocFasteDel).Class<TStamdataFasteDelStateCO>().Session(Q27_SESSION(esFastedel));
    const auto statusOplysninger = Q27_CONTROLLER(ocStatusOplysninger).Class<TStatusoplysningerStateCO>();
    // Work handed to a request handler is posted instead of run inside the caller. FormCreate uses
    // this one to read the fixed part and the status line.
    reqIndlaesDataFastDel = new TKOVRequestHandler(this);
    reqIndlaesDataFastDel->setObjectName(QStringLiteral("reqIndlaesDataFastDel"));
    reqIndlaesDataFastDel->SetOnKOVExecute([this](QObject *) { reqIndlaesDataFastDelKOVExecute(); });
    // Moves the focus to a field with an error after the event that found the error has finished;
    // moving it in the middle of a focus change or a click would be overruled by that event.
    reqFocusField = new TKOVRequestHandler(this);
    reqFocusField->setObjectName(QStringLiteral("reqFocusField"));
    reqFocusField->SetOnKOVExecute([this](QObject *) { reqFocusFieldKOVExecute(); });

    // Comes first because the toolbar takes mniFortryd and mniVaerktoejslinie from it.
    OpretMenu();
    QWidget *toolbar = OpretToolbar();
    // A page taller than the room left scrolls instead of squeezing its fields.
    pcSider = new QStackedWidget;
    pcSider->setObjectName(QStringLiteral("pcSider"));
    auto *sider = new QScrollArea;
    sider->setObjectName(QStringLiteral("sbSider"));
    sider->setWidgetResizable(true);
    sider->setFrameShape(QFrame::NoFrame);
    // The scroll area takes over ownership of pcSider, and being resizable it lets a page fill the
    // room there is.
    sider->setWidget(pcSider);
    // The created and changed stamps are shown but disabled, with the year in two digits.
    const auto stempel = [](TControl<TQ27ObjectDateEdit> Felt, const char *Egenskab) {
        Felt.Bind(Egenskab).MinimumWidth(80).Enabled(false).With([](TQ27ObjectDateEdit *E) {
            E->KOVYearAttr()->SetFourDigits(false);
            E->setMaximumWidth(100);
        });
        return Felt;
    };
    const auto init = [](TControl<TQ27ObjectEdit> Felt, const char *Egenskab) {
        return Tekst(Felt, Egenskab, 6, 60).Enabled(false).With([](TQ27ObjectEdit *E) { E->setMaximumWidth(90); });
    };
    // This expression fills the control members, so all code that touches a field, a button or a
    // panel has to come after it.
    Build(this,
        Column({
            Widget(toolbar),
            Q27_CONTROL(panFastDel)
                .PanelNumber(1)
                .Help(HelpContextFasteDel)
                .Layout(Column({
                    Row({
                        Group(Q27_CONTROL(gbAdresse), QStringLiteral("Adresse"),
                            Grid(
                                {
                                    {Field(QStringLiteral("Titel:"), Tekst(Q27_CONTROL(oedTitel), "titel", 60, 240))
                                            .Span(1, 3)},
                                    {Field(QStringLiteral("Navn:"),
                                        Row({Q27_CONTROL(edNavn).MinimumWidth(240).With(
                                                 [](TQ27Edit *E) { E->setMaxLength(60); }),
                                            Tekst(Q27_CONTROL(oedNavn), "navn", 60, 40).Hidden()}))
                                            .Span(1, 3)},
                                    {Field(QStringLiteral("Suppl. Adresse:"),
                                        Tekst(Q27_CONTROL(oedSupAdr), "supAdr", 60, 240))
                                            .Span(1, 3)},
                                    {Field(QStringLiteral("Gade:"), Tekst(Q27_CONTROL(oedGade), "gade", 60, 240)),
                                        Field(QStringLiteral("Nr.:"),
                                            Tekst(Q27_CONTROL(oedGadeNr), "gadeNr", 12, 60).With([](TQ27ObjectEdit *E) {
                                                // The helper sets a minimum width only; the maximum
                                                // keeps this short field from taking the spare room
                                                // of the row.
                                                E->setMaximumWidth(120);
                                            }))},
                                    {Field(QStringLiteral("Landsbynavn:"),
                                        Tekst(Q27_CONTROL(oedLandsByNavn), "landsByNavn", 60, 240))
                                            .Span(1, 3)},
                                    {Field(QStringLiteral("Post nr.:"),
                                         Tekst(Q27_CONTROL(oedPostNr), "postNr", 4, 60).With([](TQ27ObjectEdit *E) {
                                             E->setMaximumWidth(80);
                                         })),
                                        Field(QStringLiteral("By:"), Tekst(Q27_CONTROL(oedByNavn), "byNavn", 60, 200))},
                                    {Field(QString::fromUtf8("Ægtefællenavn:"),
                                         Tekst(Q27_CONTROL(oedAegtefaeldeNavn), "aegtefaeldeNavn", 60, 240)),
                                        Field(QString::fromUtf8("Ægtefælletitel:"),
                                            Tekst(Q27_CONTROL(oedAegtefaeldeTitel), "aegtefaeldeTitel", 25, 160))},
                                })
                                .ColumnStretch(1, 1)),
                        Group(Q27_CONTROL(gbAlternativAdresse), QStringLiteral("Alternativ Adresse"),
                            Grid({
                                     {Field(QStringLiteral("Navn:"), Tekst(Q27_CONTROL(oedAltNavn), "altNavn", 25, 180))
                                             .Span(1, 3)},
                                     {Field(QStringLiteral("Gade"), Tekst(Q27_CONTROL(oedAltGade), "altGade", 25, 180)),
                                         Field(QStringLiteral("Nr.:"),
                                             Tal(Q27_CONTROL(oedAltGadeNr), "altGadeNr", 3, false))},
                                     {Field(QStringLiteral("Landsbynavn:"),
                                         Tekst(Q27_CONTROL(oedAltLandsByNavn), "altLandsByNavn", 25, 180))
                                             .Span(1, 3)},
                                     {Field(QStringLiteral("Post nr.:"),
                                          Tal(Q27_CONTROL(oedAltPostNr), "altPostNr", 4, true)),
                                         Field(QStringLiteral("By:"),
                                             Tekst(Q27_CONTROL(oedAltByNavn), "altByNavn", 20, 140))},
                                 })
                                .ColumnStretch(1, 1)),
                    }),
                    Row({
                        Field(QStringLiteral("Opret.dato:"), stempel(Q27_CONTROL(oedOpretDato), "opretDato")),
                        Field(QStringLiteral("Init.:"), init(Q27_CONTROL(oedOpretInit), "opretInit")),
                        Spacing(16),
                        Field(QStringLiteral("Ajour.dato:"), stempel(Q27_CONTROL(oedAjourDato), "ajourDato")),
                        Field(QStringLiteral("Init.:"), init(Q27_CONTROL(oedAjourInit), "ajourInit")),
                        Stretch(),
                    }),
                })),
            Row({
                    Q27_CONTROL(panSidevalg)
                        .PanelNumber(3)
                        .Help(HelpContextSidevalg)
                        .Layout(Column({
                            Q27_CONTROL(rbEjendomsoplysninger).Caption(QStringLiteral("Eje&ndomsoplysninger")),
                            Q27_CONTROL(rbKontorAftaler).Caption(QStringLiteral("&Kontor/aftaler")),
                            Q27_CONTROL(rbPersonoplysninger).Caption(QStringLiteral("Per&sonoplysninger")),
                            Q27_CONTROL(rbOpgavestyring).Caption(QStringLiteral("O&pgavestyring")),
                            Q27_CONTROL(rbTekst).Caption(QStringLiteral("Tekst (&x)")),
                            Q27_CONTROL(rbOpsaetningEfaktura).Caption(QString::fromUtf8("Ops&ætning e-faktura")),
                            Q27_CONTROL(rbKundesegmenter).Caption(QStringLiteral("Kundesegmenter")),
                            Stretch(),
                        })),
                    Q27_CONTROL(panSide)
                        .PanelNumber(2)
                        .Layout(Column({Widget(sider).MinimumSize(640, 300)}).Margins(0))
                        .Stretch(1),
                })
                .Stretch(1),
            Q27_CONTROL(panStatus)
                .Help(HelpContextStatus)
                .Layout(Row({
                    Field(QString::fromUtf8("Åbne kontroller"),
                        Antal(Q27_CONTROL(oedAabneKontroller), ocStatusOplysninger, "aabneKontroller")),
                    Spacing(16),
                    Field(QStringLiteral("Accepterede kontroller"),
                        Antal(Q27_CONTROL(oedAccepteredeKontroller), ocStatusOplysninger, "accepteredeKontroller")),
                    Spacing(16),
                    Field(QStringLiteral("Fejl kontroller"),
                        Antal(Q27_CONTROL(oedFejlKontroller), ocStatusOplysninger, "fejlKontroller")),
                    Stretch(),
                })),
            Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {fasteDel, statusOplysninger});
    frameErrorPanel->SkjulPanel();
    // oedNavn is the bound name field but is hidden and filled by code, while the user types in
    // edNavn. The property marks it for update although nobody edits it directly.
    oedNavn->setProperty("KOVForceUpdate", true);

    FSideKnapper = new QButtonGroup(this);
    for (int side = 0; side < sdAntal; ++side) {
        // The button's id is the page's TSide value, so the order in Knap has to follow the enum.
        TQ27RadioButton *knap = Knap(TSide(side));
        FSideKnapper->addButton(knap, side);
        // clicked is raised by the user and not by setChecked, so MarkerSide can move the mark
        // without changing page. The page number is captured by value because the loop variable
        // moves on.
        connect(knap, &QRadioButton::clicked, this, [this, side] { SideKlik(TSide(side)); });
    }

    // textEdited reports typing only; the setText in NavnVist does not come back through here.
    connect(edNavn, &QLineEdit::textEdited, this, [this](const QString &Tekst) { NavnRettet(Tekst); });
    // edNavn is not bound to the object, so a name changed from elsewhere has to be carried over
    // to it by hand.
    pocFasteDel->SetOnKOVObjectChanged([this](const QString &Egenskab) {
        if (Egenskab == QLatin1String("navn"))
            NavnVist(oedNavn->text());
    });
    // The signal covers the whole application, so FokusSkift has to sort out moves that do not
    // concern this form. The connection is kept so that the destructor can cut it.
    FFokusForbindelse = connect(
        qApp, &QApplication::focusChanged, this, [this](QWidget *Gammel, QWidget *Ny) { FokusSkift(Gammel, Ny); });

    // FormCreate initialises the frames made here and shows the first page from FSider, so the
    // order cannot be swapped.
    OpretSider();
    FormCreate();
}

TfrmStamdata::~TfrmStamdata()
{
    // Qt keeps the connection until the base object goes: the focus moves while the controls are freed.
    disconnect(FFokusForbindelse);
    // The controllers let go of their objects while the bound controls still exist.
    pocFasteDel->SetObject(nullptr);
    ocStatusOplysninger->SetObject(nullptr);
    // The frames are shut down before the parameter objects they were given in OpsaetSupplerende
    // are freed below.
    fmOpgavestyring->Afslut();
    fmPersonOplysninger->fmSupplerendeOplysninger->Afslut();
    fmKundesegmenter->Afslut();
    // The form owns these objects. A pointer can still be null if its frame was not set up.
    for (TSupplerendeOplysningerParamStateCO *param : {FOpgaveParam, FPersonParam, FSegmentParam}) {
        if (param)
            TKOVForretningsKlasse::Free(param);
    }
}

void TfrmStamdata::OpretMenu()
{
    mmStamdata = new QMenuBar(this);
    mmStamdata->setObjectName(QStringLiteral("mmStamdata"));
    // The bar is not shown in the form itself; FormCreate has its menus merged into the main
    // window's.
    mmStamdata->hide();
    // The last argument is the menu's group number. Functions, master data, period data and last
    // year's figures share group 3.
    mniRediger = TilfoejGruppeMenu(mmStamdata, "mniRediger", "&Redigér", 1);
    mniVis = TilfoejGruppeMenu(mmStamdata, "mniVis", "&Vis", 2);
    mniFunktioner = TilfoejGruppeMenu(mmStamdata, "mniFunktioner", "&Funktioner", 3);
    mniStamdataMv = TilfoejGruppeMenu(mmStamdata, "mniStamdataMv", "Sta&mdata mv.", 3);
    mniPeriodensData = TilfoejGruppeMenu(mmStamdata, "mniPeriodensData", "P&eriodens data mv.", 3);
    mniSidsteAarsTal = TilfoejGruppeMenu(mmStamdata, "mniSidsteAarsTal", "Sidste &års tal", 3);

    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniRediger)
                     .Kald([this] { Fortryd(); });
    mniVisInitDato
        = Handling(this, "mniVisInitDato").Caption(QStringLiteral("Vis Init/dato")).Menu(mniVis).Kald([this] {
              // Only these two pages have the init and date columns to switch. UpdateControlStates
              // enables the item when the grid of such a page has the focus.
              if (FAktuelSide == sdOpgavestyring)
                  fmOpgavestyring->mniAjourClick();
              else if (FAktuelSide == sdPersonoplysninger)
                  fmPersonOplysninger->fmSupplerendeOplysninger->mniAjourClick();
          });
    // Has no handler here; OpretToolbar passes it to NyControlBar, to which it belongs as the
    // bar's on/off switch.
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(mniVis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(mniFunktioner)
                          .Kald([] { TQ27Lommeregner::VisLommeregner(); });
    mniStamdataBeregninger = Handling(this, "mniStamdataBeregninger")
                                 .Caption(QStringLiteral("&Beregninger og udskrifter..."))
                                 .Menu(mniStamdataMv);
    mniISFordeling = Handling(this, "mniISFordeling").Caption(QStringLiteral("&I/S fordeling...")).Menu(mniStamdataMv);
    mniPeriodeBeregninger = Handling(this, "mniPeriodeBeregninger")
                                .Caption(QStringLiteral("&Beregninger og udskrifter..."))
                                .Menu(mniPeriodensData);
    mniProduktionsoplysninger = Handling(this, "mniProduktionsoplysninger")
                                    .Caption(QStringLiteral("&Produktionsoplysninger drift..."))
                                    .Menu(mniPeriodensData);
    mniSelvangivelse = Handling(this, "mniSelvangivelse")
                           .Caption(QStringLiteral("&Selvangivelse og skat..."))
                           .Menu(mniPeriodensData);
    mniRegnskaber = Handling(this, "mniRegnskaber").Caption(QStringLiteral("&Regnskaber...")).Menu(mniSidsteAarsTal);
    mniInterntRegnskab = Handling(this, "mniInterntRegnskab")
                             .Dialog()
                             .Caption(QStringLiteral("&Internt regnskab..."))
                             .Menu(mniSidsteAarsTal)
                             .Kald([this] {
                                 // The chart of accounts is read when the item is chosen, not when
                                 // the menu is built: chart 5 opens designation 21, other charts
                                 // open 20.
                                 TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(
                                     System().aktuelKontoplan() == 5 ? 21 : 20, -1, this);
                             });
    mniSkatter = Handling(this, "mniSkatter").Caption(QStringLiteral("&Skatter...")).Menu(mniSidsteAarsTal);
    mniNotaterOversigt = Handling(this, "mniNotaterOversigt")
                             .Caption(QStringLiteral("&Notater oversigt..."))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                             .Menu(mniSidsteAarsTal)
                             .Kald([this] { VisNotater(); });
    mniKontrollerOversigt = Handling(this, "mniKontrollerOversigt")
                                .Dialog()
                                .Caption(QStringLiteral("Kontroller oversigt (&Q)..."))
                                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q))
                                .Menu(mniSidsteAarsTal)
                                .Kald([this] {
                                    QString billede;
                                    TfrmKontrolUdfald::VisKontrolleroversigtStamdata(
                                        this, false, QString(), true, 0, 0, 0, true, billede, nullptr);
                                    // The overview hands back the picture to go to; an empty name
                                    // means that there is none to open.
                                    if (!billede.isEmpty())
                                        TBilledController::AabnBillede(billede);
                                });

    // These items were created without a handler. The table pairs them with the designation that
    // the common dialog is opened with, so a further item of this kind needs one line here.
    const struct
    {
        QAction *Punkt;
        int Betegnelse;
    } supplerende[] = {
        {mniStamdataBeregninger, 1},
        {mniISFordeling, 34},
        {mniPeriodeBeregninger, 23},
        {mniProduktionsoplysninger, 37},
        {mniSelvangivelse, 26},
        {mniRegnskaber, 10},
        {mniSkatter, 8},
    };
    for (const auto &s : supplerende) {
        // Copied for the lambda, because s refers to a local table that is gone when the menu item
        // is chosen.
        const int betegnelse = s.Betegnelse;
        connect(s.Punkt, &QAction::triggered, this,
            [this, betegnelse] { TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(betegnelse, -1, this); });
    }
    // The notes dialog belongs to a module that registers itself; without it the item is greyed
    // out and VisNotater does nothing.
    mniNotaterOversigt->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Notater));
}

QWidget *TfrmStamdata::OpretToolbar()
{
    cbarStamdata = NyControlBar(this, "cbarStamdata", mniVaerktoejslinie);
    Build(cbarStamdata,
        Row({
                Vaerktoejsknap(Q27_CONTROL(tbFortryd), mniFortryd, QStringLiteral("Fortryd")),
                Q27_CONTROL(lbFortryd).Caption(QStringLiteral("Ctrl+Z")),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(4));
    return cbarStamdata;
}

// Creates the page frames and describes each one by position: the frame, how to load it, whether
// to load it at each visit, how to save it and how to undo in it. A save handler returns false to
// keep the user on the page.
void TfrmStamdata::OpretSider()
{
    const auto ramme = [this](auto *&Member, const char *Navn) {
        // The frame's class is taken from the type of the member pointer, so one helper creates
        // them all and stores each in its own member.
        Member = new std::remove_reference_t<decltype(*Member)>(pcSider);
        Member->setObjectName(QString::fromLatin1(Navn));
        return Member;
    };
    auto *ejendom = ramme(fmEjendomsOplysninger, "fmEjendomsOplysninger");
    auto *kontor = ramme(fmKontor_Aftaler, "fmKontor_Aftaler");
    auto *person = ramme(fmPersonOplysninger, "fmPersonOplysninger");
    auto *tekst = ramme(fmTekst, "fmTekst");
    auto *efaktura = ramme(fmOpsaetninge_faktura, "fmOpsaetninge_faktura");
    auto *opgave = ramme(fmOpgavestyring, "fmOpgavestyring");
    auto *segmenter = ramme(fmKundesegmenter, "fmKundesegmenter");

    FSider[sdEjendomsoplysninger] = {ejendom, [ejendom] { ejendom->Indlaes(); }, false,
        [ejendom, efaktura] {
            // The fixed fields of the page are left first and the page is saved only if that
            // succeeds.
            if (!ejendom->ForladFasteFelter() || !ejendom->Gem())
                return false;
            // The e-invoice page shows the same e-mail address and is loaded just once, so a saved
            // change is copied over; otherwise that page would go on showing the old address.
            if (const TStamdataEjendomsoplysningerStateCO *oplysninger = ejendom->Ejendomsoplysninger())
                efaktura->SetemailAdresse1(oplysninger->emailAdresse1());
            return true;
        },
        [ejendom] {
            // Rolling back and then reading again makes the fields show the stored values rather
            // than what was typed.
            ejendom->esEjendomsOplysninger->Rollback();
            ejendom->GenaktiverBekraeftelse();
            ejendom->Indlaes();
        }};
    FSider[sdKontorAftaler] = {kontor, [kontor] { kontor->Indlaes(); }, false,
        [kontor, efaktura] {
            if (!kontor->Gem())
                return false;
            // Goes one way only: the e-invoice page receives the assistant's e-mail address but
            // does not send it back.
            if (const TStamdataKontorAftalerStateCO *aftaler = kontor->KontorAftaler())
                efaktura->SetemailRegnskabsAssistent(aftaler->emailRegnskabsAssistent());
            return true;
        },
        [kontor] {
            kontor->esKontorAftaler->Rollback();
            kontor->Indlaes();
        }};
    FSider[sdPersonoplysninger] = {person, [person] { person->Indlaes(); }, false,
        [person] {
            // The exit check of the CPR field being left runs first; a number it refused fails the save.
            person->KontrollerAktivtCprFelt();
            return !person->HarCprFejl() && person->Gem();
        },
        [person] {
            person->esPersonoplysninger->Rollback();
            person->Indlaes();
        }};
    // The rows are already read by OpsaetSupplerende, so showing the page merely moves the focus
    // to its grid.
    FSider[sdOpgavestyring] = {opgave, [opgave] { opgave->grSupplerendeOplysninger->setFocus(); }, false,
        [this] { return GemOpgavestyring(); }, [opgave] { opgave->mniFortrydClick(); }};
    // Saving amounts to closing the current row. The commit this causes runs
    // KontrollerKundesegment first, so a forbidden combination makes the save fail.
    FSider[sdKundesegmenter] = {segmenter, [segmenter] { segmenter->grSupplerendeOplysninger->setFocus(); }, false,
        [segmenter] { return segmenter->grSupplerendeOplysninger->UpdateCurrentRow(); },
        [segmenter] { segmenter->mniFortrydClick(); }};
    // The one page that is read again each time it is shown.
    FSider[sdTekst] = {tekst, [tekst] { tekst->Indlaes(); }, true, [tekst] { return tekst->Gem(); },
        [tekst] { tekst->FortrydLinie(); }};
    FSider[sdOpsaetningEfaktura] = {efaktura, [efaktura] { efaktura->Indlaes(); }, false,
        [efaktura, ejendom] {
            if (!efaktura->Gem())
                return false;
            // The counterpart of the copy made by the property page, so the address agrees
            // whichever of the two pages it is changed on.
            if (const TStamdataOpsaetninge_fakturaStateCO *opsaetning = efaktura->Opsaetning())
                ejendom->SetemailAdresse1(opsaetning->emailAdresse1());
            return true;
        },
        [efaktura] {
            efaktura->esOpsaetninge_faktura->Rollback();
            efaktura->Indlaes();
        }};

    for (int side = 0; side < sdAntal; ++side) {
        QWidget *indhold = FSider[side].Ramme;
        // A side without a frame gets an empty widget, so VisSide and GemSide can use Ramme
        // without testing for null.
        if (!indhold) {
            indhold = new QWidget(pcSider);
            indhold->setObjectName(QStringLiteral("panTomSide%1").arg(side));
            FSider[side].Ramme = indhold;
        }
        pcSider->addWidget(indhold);
    }
}

// Connects a frame for supplementary information with its parameters, its work block and the
// form's commit handler. Param and Blok are references to members: the form keeps ownership and
// the frame works with what they point to, which is why the destructor shuts the frames down
// before freeing the parameters.
void TfrmStamdata::OpsaetSupplerende(TfmSupplerendeOplysninger *Ramme, int Betegnelse,
    TSupplerendeOplysningerParamStateCO *&Param, std::unique_ptr<TSupplOplArbejdsblok> &Blok,
    std::unique_ptr<TSupplOplArbejdsblok> NyBlok, std::function<void()> VedCommit)
{
    Param = TSOParameterFactory::ForDialogbetegnelse(supplerendeoplysninger::SupplOplDialogbetegnelse(Betegnelse));
    Blok = std::move(NyBlok);
    // The strategy comes from the block, so the block must have been moved into its member before
    // this. The frame must be set up before the block fills it.
    Ramme->Opsaet(Param, Blok->batchStrategi(), frameErrorPanel);
    Blok->udfyld(Ramme);
    Ramme->SetegenFarve(QColor(0x00, 0x80, 0x00));
    TKOVEditSession *session = Ramme->esSupplerendeOplysninger;
    // The callback already on the session is captured and run first. Setting a new one without it
    // would remove whatever was attached to the commit before.
    session->SetOnKOVPostCommit([foer = session->OnKOVPostCommit(), VedCommit = std::move(VedCommit)](QObject *Sender) {
        if (foer)
            foer(Sender);
        VedCommit();
    });
    // Reads the rows once while the form is being built; a server error goes to the form's own
    // panel.
    KaldOgVisFejl(frameErrorPanel, [Ramme] { Ramme->Genindlaes(); });
}

// Builds a lookup from segment number to whether the segment must stand alone, for use in
// KontrollerKundesegment.
void TfrmStamdata::IndlaesKundesegmenter()
{
    KaldOgVisFejl(frameErrorPanel, [this] {
        TKOVObjectList *liste = MedGenforsoeg([] {
            return SystemKlasse()->DataoverforselFacade()->listKundesegmenterMedType(QLatin1Char(KundesegmentType));
        });
        // The null test sits in the loop condition, so a missing list gives no turns and leaves
        // the lookup empty.
        for (int i = 0; liste && i < liste->Count(); ++i)
            if (const auto *segment = dynamic_cast<const TKundesegmentStateCO *>(liste->Objects(i)))
                FKundesegmenter.insert(segment->referenceNr(), segment->kanIkkeKombineres());
        // Set only when a list came back. Until then the segment check is skipped, since an empty
        // lookup would let segments that must stand alone pass as combinable.
        FKundesegmenterIndlaest = liste != nullptr;
        // The lookup holds plain numbers and flags, so nothing in it depends on the list after
        // this.
        FreeAndNilObjectList(liste);
    });
}

// Runs before each commit of a segment row and stops the commit by throwing. Two rules are tested
// against the other marked rows: a segment that must stand alone may not be marked together with
// another, and certain pairs exclude each other.
void TfrmStamdata::KontrollerKundesegment()
{
    TSupplerendeOplysningBatchCO *linie = fmKundesegmenter->AktuelLinie();
    const auto markeret = [](const TSupplerendeOplysningBatchCO *L) {
        // The first letter decides, regardless of case and surrounding blanks: " ja" and "J" both
        // count as marked.
        return L->oplysning01().trimmed().toUpper().startsWith(QLatin1Char('J'));
    };
    // A row that is not marked cannot create a conflict, so clearing a mark is let through without
    // a test.
    if (!linie || !FKundesegmenterIndlaest || !markeret(linie))
        return;
    // The pairs of segments that exclude each other, whether or not either may be combined at all.
    static constexpr std::pair<int, int> kUdelukkede[]
        = {{669120, 669133}, {669120, 669143}, {669130, 669133}, {669133, 669143}, {669140, 669143}};
    const int segment = linie->referenceNummer();
    // Pairs work both ways: with 669133 already marked, marking 669120 is refused, and so is the
    // reverse. 669120 with 669130 is not in the table and passes here.
    const auto udelukket = [segment](int Andet) {
        for (const auto &[a, b] : kUdelukkede)
            if ((a == segment && b == Andet) || (b == segment && a == Andet))
                return true;
        return false;
    };
    bool andenMarkeret = false;
    bool andenEnlig = false;
    bool andenUdelukket = false;
    TKOVObjectList *linier = fmKundesegmenter->grSupplerendeOplysninger->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *anden = dynamic_cast<const TSupplerendeOplysningBatchCO *>(linier->Objects(i));
        // The row itself, headings and unmarked rows do not count as another choice.
        if (!anden || anden == linie || anden->erOverskrift() || !markeret(anden))
            continue;
        andenMarkeret = true;
        // A segment missing from the lookup counts as combinable.
        andenEnlig = andenEnlig || FKundesegmenter.value(anden->referenceNummer(), false);
        andenUdelukket = andenUdelukket || udelukket(anden->referenceNummer());
    }
    int fejl = 0;
    // It is enough that one side must stand alone: either the row being saved, with some other row
    // marked, or one of the rows marked earlier.
    if ((FKundesegmenter.value(segment, false) && andenMarkeret) || andenEnlig)
        fejl = FejlKundesegmentKombineres;
    // Tested last on purpose of order: when both rules are broken, the message about the excluded
    // pair replaces the more general one.
    if (andenUdelukket)
        fejl = FejlKundesegmentUdelukket;
    if (!fejl)
        return;
    // The error is placed on the row and its property, so the grid can point at the cell; the
    // exception is what keeps the session from committing.
    linie->SetErrorText(QStringLiteral("oplysning01"), fejl, QString());
    throw EKOVSaveException(linie);
}

bool TfrmStamdata::GemOpgavestyring()
{
    // Must come before the flag is tested: closing the row can cause the commit that sets
    // FOpgaveLinieGemt.
    if (!fmOpgavestyring->grSupplerendeOplysninger->UpdateCurrentRow())
        return false;
    // Reading and clearing the flag in one step means that one server call covers all rows
    // committed since the last one, and that leaving the page without changes makes no call.
    if (std::exchange(FOpgaveLinieGemt, false))
        KaldOgVisFejl(frameErrorPanel,
            [] { MedGenforsoeg([] { SystemKlasse()->stamoplysningerFacade()->saveStamdataOpgavestyring(); }); });
    return true;
}

// Finishes the form once its controls and pages exist. The frames get the error panel first, since
// loading a page may have to report an error there.
void TfrmStamdata::FormCreate()
{
    fmEjendomsOplysninger->Initialiser(frameErrorPanel);
    fmKontor_Aftaler->Initialiser(frameErrorPanel);
    fmPersonOplysninger->Initialiser(frameErrorPanel);
    fmTekst->Initialiser(frameErrorPanel);
    fmOpsaetninge_faktura->Initialiser(frameErrorPanel);
    // A committed row is reported to the person page, which has its own save. The task page uses a
    // flag of this form instead, and the segment page needs no follow-up.
    OpsaetSupplerende(fmPersonOplysninger->fmSupplerendeOplysninger,
        int(supplerendeoplysninger::SupplOplDialogbetegnelse::STAMDATA_EJENDOM_PERSONOPLYSNINGER), FPersonParam,
        FPersonBlok, std::make_unique<TSOArbejdsblok02>(), [this] { fmPersonOplysninger->MarkerLinieGemt(); });
    OpsaetSupplerende(fmOpgavestyring,
        int(supplerendeoplysninger::SupplOplDialogbetegnelse::STAMDATA_EJENDOM_OPGAVESTYRING), FOpgaveParam,
        FOpgaveBlok, std::make_unique<TSOArbejdsblok02>(), [this] { FOpgaveLinieGemt = true; });
    OpsaetSupplerende(fmKundesegmenter, int(supplerendeoplysninger::SupplOplDialogbetegnelse::KUNDESEGMENT),
        FSegmentParam, FSegmentBlok, std::make_unique<TSOArbejdsblokEenCol>(), [] {});
    TKOVEditSession *segmentSession = fmKundesegmenter->esSupplerendeOplysninger;
    // Placed in front of the commit so that the check can still refuse the row. An earlier
    // pre-commit callback is kept and runs first.
    segmentSession->SetOnKOVPreCommit([this, foer = segmentSession->OnKOVPreCommit()](QObject *Sender) {
        if (foer)
            foer(Sender);
        KontrollerKundesegment();
    });
    IndlaesKundesegmenter();
    // Opens the first page whose button is enabled. VisSide is called directly because there is no
    // earlier page to save yet.
    for (int side = 0; side < sdAntal; ++side) {
        if (Knap(TSide(side))->isEnabled()) {
            MarkerSide(TSide(side));
            VisSide(TSide(side));
            break;
        }
    }
    TfrmMainForm *hoved = Hovedvindue();
    if (hoved)
        hoved->FletMenu(mmStamdata, QStringLiteral("Hjælp til Stamdata"));
    // Posted, so the fixed part and the counts are read after the constructor has finished.
    reqIndlaesDataFastDel->PostRequest(nullptr);
    QString caption = QStringLiteral("Stamdata");
    if (hoved)
        hoved->TilfoejOpgavePeriode(caption);
    setWindowTitle(caption);
    SaetMenuMaske();
    // User types above 30 cannot open the text page.
    rbTekst->setEnabled(System().aktuelBrugertype() <= 30);
    // When the main window asks for the e-invoice setup, the change goes through SideKlik like a
    // user's click, so the page shown just before is left in the ordinary way.
    if (hoved && hoved->StamdataEfakturaOpsaetning()) {
        MarkerSide(sdOpsaetningEfaktura);
        SideKlik(sdOpsaetningEfaktura);
    }
}

// Null when the system's main window is not a TfrmMainForm; the callers test for that.
TfrmMainForm *TfrmStamdata::Hovedvindue() const
{
    return qobject_cast<TfrmMainForm *>(System().Hovedvindue());
}

TQ27RadioButton *TfrmStamdata::Knap(TSide Side) const
{
    // Indexed by TSide, so the order must be that of the enum. The ids in FSideKnapper rest on the
    // same order.
    TQ27RadioButton *const knapper[] = {rbEjendomsoplysninger, rbKontorAftaler, rbPersonoplysninger, rbOpgavestyring,
        rbTekst, rbOpsaetningEfaktura, rbKundesegmenter};
    return knapper[Side];
}

// Null before the first load and whenever the controller holds an object of another class.
TStamdataFasteDelStateCO *TfrmStamdata::FasteDel() const
{
    return dynamic_cast<TStamdataFasteDelStateCO *>(pocFasteDel->CurrentObject());
}

// ---------------------------------------------------------------------------------------------------
// The fixed part and the status line

void TfrmStamdata::reqIndlaesDataFastDelKOVExecute()
{
    // Two separate calls, so that an error shown for the fixed part does not keep the counts from
    // being read.
    KaldOgVisFejl(frameErrorPanel, [this] { IndlaesFasteDel(); });
    KaldOgVisFejl(frameErrorPanel, [this] { IndlaesStatus(); });
}

// Replaces the object shown in the fixed part by the server's, and afterwards brings the unbound
// name field and the write access in line with it.
void TfrmStamdata::IndlaesFasteDel()
{
    TSystemKlasse &system = System();
    TStamdataFasteDelStateCO *fasteDel = MedGenforsoeg(
        [&] { return system.stamoplysningerFacade()->hentStamdataFasteDel(system.aktuelKredsnr(), SystemNummer()); });
    // Nothing stored yet: a new, empty object lets the user fill in the fields. FormCloseQuery
    // recognises it by its new id and then saves all opened pages.
    if (!fasteDel)
        fasteDel = CreateNew<TStamdataFasteDelStateCO>();
    pocFasteDel->SetObject(fasteDel);
    // The controller holds the object by now, so the local hold is released; fasteDel is not to be
    // used after this.
    fasteDel->Free();
    // The object read again may be the one shown: its fields show what it holds now.
    pocFasteDel->PerformFieldAction(KOVFieldAction::Show);
    // edNavn has no binding, so showing the bound fields does not reach it.
    NavnVist(oedNavn->text());
    SaetFasteDelAdgang();
}

void TfrmStamdata::IndlaesStatus()
{
    TSystemKlasse &system = System();
    TStatusoplysningerStateCO *status = MedGenforsoeg(
        [&] { return system.opgoerelseFacade()->hentStatusoplysningerForStamdata(system.aktueltMedlem()); });
    ocStatusOplysninger->SetObject(status);
    // Released after the controller has received it, as with the fixed part.
    TKOVForretningsKlasse::Free(status);
}

// True without write access, and for user types from 30 up unless they have the special update
// access. A type 20 user with write access may edit; a type 30 user may do so only with that
// access.
bool TfrmStamdata::KunLaesning() const
{
    const TSystemKlasse &system = System();
    return system.readAdgang() || (system.aktuelBrugertype() >= 30 && !LandmandOpdateringsAdgang());
}

void TfrmStamdata::SaetFasteDelAdgang()
{
    const bool laes = KunLaesning();
    SaetSkrivebeskyttet(panFastDel, laes);
    SaetSkrivebeskyttet(panSide, laes);
    // Set after the panels, because these fields lie inside panFastDel and would otherwise be
    // opened again by it. They also require Opdateringsret, so they can be locked while the rest
    // of the fixed part is open.
    SaetSkrivebeskyttet(QList<QWidget *>{oedAltNavn, oedAltGade, oedAltGadeNr, oedAltLandsByNavn, oedAltPostNr,
                            oedAltByNavn, oedAegtefaeldeTitel},
        laes || !Opdateringsret());
}

// Saves the fixed part if it has changed. True also means that there was nothing to save or that
// the user may only read; false means that the error is in the panel and the typed text is still
// in the fields.
bool TfrmStamdata::GemFasteDel()
{
    TStamdataFasteDelStateCO *fasteDel = FasteDel();
    if (!fasteDel || KunLaesning())
        return true;
    // Saving can move the focus, and FokusSkift would take that for leaving the part and start a
    // second save. The guard resets the flag on each way out, exceptions included.
    FIGem = true;
    const auto slut = qScopeGuard([this] { FIGem = false; });
    // Moves the field contents into the object. Until this has been done, HasChanges below cannot
    // know about the latest typing.
    if (!pocFasteDel->UpdateObject()) {
        // The controller's own error goes before the one on the object.
        if (const TKOVError *fejl = pocFasteDel->Error() ? pocFasteDel->Error() : fasteDel->Error())
            frameErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
        return false;
    }
    // Spares the server a call when the focus has merely passed through the fields.
    if (!esFastedel->HasChanges())
        return true;
    TSystemKlasse &system = System();
    const bool gemt = KaldOgVisFejl(frameErrorPanel,
        [&] {
            MedGenforsoeg([&] {
                system.stamoplysningerFacade()->saveStamdataFasteDel(system.aktuelKredsnr(), fasteDel, SystemNummer());
            });
        },
        {.Ryd = true});
    if (!gemt)
        return false;
    // Committed only after the server has accepted the data, so after a refusal Fortryd can still
    // roll back to the old values.
    esFastedel->Commit();
    return true;
}

// Limits the main menu to the choice of task while the owner's details are incomplete. It is
// repeated after each successful page save, since that is when the details may have become
// complete.
void TfrmStamdata::SaetMenuMaske()
{
    TfrmMainForm *hoved = Hovedvindue();
    if (!hoved)
        return;
    // Starts as complete, so a check that gives no answer does not lock the menu by itself.
    bool fuldstaendig = true;
    KaldOgVisFejl(frameErrorPanel, [&] {
        TSystemKlasse &system = System();
        fuldstaendig = MedGenforsoeg([&] { return system.stamoplysningerFacade()->checkPersonOpl(SystemNummer()); });
    });
    // The matching error in the panel has the same effect as the server's answer.
    const bool kunOpgavevalg = !fuldstaendig || frameErrorPanel->FejlVises(FejlPersonoplysninger);
    hoved->SaetMenuMaske(kunOpgavevalg ? MaskeOpgavevalg : MaskeAlle);
    // Without the owner's details no picture may be reached, not even through the history.
    if (kunOpgavevalg)
        if (const auto &ryd = Tjeneste<TRydHistorik>())
            ryd();
    hoved->OpdaterMenuer();
}

void TfrmStamdata::NavnRettet(const QString &Tekst)
{
    if (FNavnSkifter)
        return;
    // Filling oedNavn may report a changed object, which leads to NavnVist. The flag stops that
    // way back, which would rewrite the field being typed in and move its cursor.
    FNavnSkifter = true;
    const auto slut = qScopeGuard([this] { FNavnSkifter = false; });
    oedNavn->setText(Tekst);
    // setText clears the modified mark, so it has to be set afterwards for the text to count as an
    // edit.
    oedNavn->setModified(true);
}

void TfrmStamdata::NavnVist(const QString &Tekst)
{
    if (FNavnSkifter)
        return;
    FNavnSkifter = true;
    const auto slut = qScopeGuard([this] { FNavnSkifter = false; });
    // Stars in the stored name are shown as blanks, so "A*B" reads "A B". The replacement is made
    // on a copy, and oedNavn keeps the stars.
    edNavn->setText(QString(Tekst).replace(QLatin1Char('*'), QLatin1Char(' ')));
}

// ---------------------------------------------------------------------------------------------------
// Pages

void TfrmStamdata::MarkerSide(TSide Side)
{
    // The old value is put back instead of false, because SideKlik calls this with the flag
    // already set and must still be protected afterwards.
    const bool var = FISideKlik;
    FISideKlik = true;
    Knap(Side)->setChecked(true);
    FISideKlik = var;
}

// Changes page on a click: the current page is saved first, and the new one is shown only if that
// went well.
void TfrmStamdata::SideKlik(TSide Side)
{
    if (FISideKlik)
        return;
    FISideKlik = true;
    const auto slut = qScopeGuard([this] { FISideKlik = false; });
    if (!GemSide(FAktuelSide)) {
        // The click has already moved the mark to the new button, so it is moved back to the page
        // that stays open.
        MarkerSide(FAktuelSide);
        return;
    }
    VisSide(Side);
}

void TfrmStamdata::VisSide(TSide Side)
{
    TSideHandlinger &side = FSider[Side];
    FAktuelSide = Side;
    pcSider->setCurrentWidget(side.Ramme);
    // A page is read at its first visit only, unless it asks for a read each time. Pages not
    // opened cost no server call.
    if (side.Indlaes && (side.IndlaesHverGang || !side.Indlaest)) {
        // GemAlleSider uses the same flag to tell which pages have been opened.
        side.Indlaest = true;
        try {
            side.Indlaes();
        } catch (const EServerException &) {
            // Caught here so that the exception does not run out through the click handler; the
            // page stays open with the error in the panel.
            VisServerfejl();
        }
    }
}

void TfrmStamdata::VisServerfejl()
{
    VisFejl(frameErrorPanel, FejlUkendtServerfejl, {}, false);
}

bool TfrmStamdata::GemSide()
{
    return GemSide(FAktuelSide);
}

// Saves one page in two steps: the fields are moved into their objects, and the page's own handler
// is called only if that gave no errors. True also covers a page without a save handler and a user
// who may only read.
bool TfrmStamdata::GemSide(TSide Side)
{
    const TSideHandlinger &side = FSider[Side];
    if (!side.Gem || KunLaesning())
        return true;
    FIGem = true;
    const auto slut = qScopeGuard([this] { FIGem = false; });
    frameErrorPanel->RydFejl();
    // All bound controllers in the page are run through without stopping at the first error, so
    // the panel lists the faulty fields together.
    for (TKOVRealObjectController *controller : side.Ramme->findChildren<TKOVRealObjectController *>()) {
        if (controller->CurrentObject() && !controller->UpdateObject()) {
            if (const TKOVError *fejl
                = controller->Error() ? controller->Error() : controller->CurrentObject()->Error())
                frameErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, false);
        }
    }
    // The panel was cleared above, so an error in it now stems from this page, and the server is
    // not asked.
    bool gemt = !frameErrorPanel->HarFejl();
    if (gemt) {
        try {
            // The save can fail in two ways: the handler returns false, or the call reports an
            // error. Both end in gemt being false.
            if (!KaldOgVisFejl(frameErrorPanel, [&] { gemt = side.Gem(); }, {.KastUdenFejl = false}))
                gemt = false;
        } catch (const EServerException &) {
            VisServerfejl();
            gemt = false;
        }
    }
    if (!gemt) {
        FGenvaelgSide = Side;
        SaveFejlede();
        return false;
    }
    // A saved page can affect the fixed part, the counts and which menus may be used, so all three
    // are brought up to date.
    KaldOgVisFejl(frameErrorPanel, [this] { IndlaesFasteDel(); });
    KaldOgVisFejl(frameErrorPanel, [this] { IndlaesStatus(); });
    SaetMenuMaske();
    return true;
}

// Runs in the order of the enum and stops at the first page that cannot be saved. Pages that were
// never opened are passed over.
bool TfrmStamdata::GemAlleSider()
{
    for (int side = 0; side < sdAntal; ++side) {
        if (FSider[side].Indlaest && !GemSide(TSide(side)))
            return false;
    }
    return true;
}

void TfrmStamdata::SaveFejlede()
{
    // Posted instead of done at once, because the caller is often in the middle of a focus change.
    reqFocusField->PostRequest(nullptr);
}

void TfrmStamdata::reqFocusFieldKOVExecute()
{
    // Takes the first error in the panel. An error that names no property belongs to no field, and
    // the focus then stays where it is.
    const TKOVError *fejl = frameErrorPanel->HarLinier() ? frameErrorPanel->LinjeFejl(0) : nullptr;
    if (!fejl || fejl->PropertyName().isEmpty())
        return;
    // Moving the focus to the field is no leaving of a page or of the fixed part.
    FIGem = true;
    const auto slut = qScopeGuard([this] { FIGem = false; });
    // The search includes the controllers inside the page frames. The first one with a control for
    // the property takes the focus.
    for (TKOVRealObjectController *controller : findChildren<TKOVRealObjectController *>()) {
        TKOVForretningsKlasse *objekt = controller->CurrentObject();
        if (objekt && controller->FindFieldControl(objekt, fejl->PropertyName(), false)) {
            controller->FocusErrorField(objekt, fejl->PropertyName());
            return;
        }
    }
}

// Saves the part being left when the focus crosses the border of the fixed part. From the street
// field to a page field the fixed part is saved, on the way back the current page is saved, and
// moves on the same side save nothing.
void TfrmStamdata::FokusSkift(QWidget *Gammel, QWidget *Ny)
{
    // One of the widgets is null when the focus enters or leaves the application, and dialogs lie
    // outside the form; neither counts as leaving a part. The first tests hold back saves during a
    // save, while loading and while closing down.
    if (FIGem || IsLoading() || IsDestroying() || !Gammel || !Ny || !isAncestorOf(Gammel) || !isAncestorOf(Ny))
        return;
    const bool gammelIFasteDel = panFastDel->isAncestorOf(Gammel);
    const bool nyIFasteDel = panFastDel->isAncestorOf(Ny);
    if (gammelIFasteDel && !nyIFasteDel) {
        if (!GemFasteDel()) {
            FGenvaelgSide = FAktuelSide;
            // GemFasteDel does not request the focus move itself, whereas GemSide below does, so
            // only this branch calls it.
            SaveFejlede();
        }
    } else if (nyIFasteDel && !gammelIFasteDel) {
        GemSide(FAktuelSide);
    }
}

// ---------------------------------------------------------------------------------------------------
// Undo, errors and control states

void TfrmStamdata::Fortryd()
{
    frameErrorPanel->RydFejl();
    fmPersonOplysninger->NulstilCprKontrol();
    // Rolled back before the read, so that old changes do not remain in the session when the
    // server's object is shown.
    esFastedel->Rollback();
    KaldOgVisFejl(frameErrorPanel, [this] { IndlaesFasteDel(); });
    const TSideHandlinger &side = FSider[FAktuelSide];
    if (side.Fortryd)
        side.Fortryd();
}

bool TfrmStamdata::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // The field is found later through the error's property name, so the control given here is not
    // needed.
    Q_UNUSED(Control);
    if (!Error)
        return false;
    frameErrorPanel->VisFejlOgPanel(Error, TfmErrorPanel::tyFejl, false);
    reqFocusField->PostRequest(nullptr);
    return true;
}

// Turns the general error for an invalid CPR number into this form's own code. Other errors, and
// those that do not concern one of the two CPR fields, pass unchanged.
void TfrmStamdata::TilpasFejl(TKOVError *Error)
{
    if (!Error || Error->Code() != FejlUgyldigtCprnr)
        return;
    const QString egenskab = Error->PropertyName();
    const QWidget *fokus = QApplication::focusWidget();
    // The focus is a second clue for errors that do not name the property.
    const bool cprFelt = fokus
        && (fokus == fmPersonOplysninger->edPersonnummerEjer
            || fokus == fmPersonOplysninger->edPersonnummerAagtefaalle);
    if (egenskab == QLatin1String("personnummerEjer") || egenskab == QLatin1String("personnummerAagtefaalle")
        || cprFelt) {
        Error->SetCode(FejlCprnr);
        // The text belonged to the old code and must not stay beside the new one.
        Error->SetText(QString());
    }
}

void TfrmStamdata::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // The same condition for the menu item and the label beside the toolbar button: the form must
    // be open for editing and the user must have update rights.
    const bool ret = !KunLaesning() && Opdateringsret();
    mniFortryd->setEnabled(ret);
    lbFortryd->setEnabled(ret);
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    mniISFordeling->setEnabled(medlem && medlem->erIS());
    mniVisInitDato->setEnabled((FAktuelSide == sdOpgavestyring && fmOpgavestyring->grSupplerendeOplysninger->HarFokus())
        || (FAktuelSide == sdPersonoplysninger
            && fmPersonOplysninger->fmSupplerendeOplysninger->grSupplerendeOplysninger->HarFokus()));
}

// ---------------------------------------------------------------------------------------------------
// Closing

bool TfrmStamdata::FormCloseQuery()
{
    // Once closing has been accepted, a later query neither saves nor asks again.
    if (FMaaLukke)
        return true;
    // Noted before saving, because GemSide clears the panel. If the error is there again
    // afterwards, the user has already seen it and is trying to leave in spite of it.
    const bool cprFejlFoer = frameErrorPanel->FejlVises(FejlCprEjer);
    bool gemt = GemFasteDel();
    if (gemt) {
        const TStamdataFasteDelStateCO *fasteDel = FasteDel();
        // With a new fixed part, all opened pages are saved; otherwise the current one is enough,
        // as the others were saved when they were left.
        gemt = fasteDel && TKOVCorbaObject::IsNewID(fasteDel) ? GemAlleSider() : GemSide(FAktuelSide);
    } else {
        SaveFejlede();
    }
    TSystemKlasse &system = System();
    if (cprFejlFoer && frameErrorPanel->FejlVises(FejlCprEjer)) {
        bool fuldstaendig = true;
        KaldOgVisFejl(frameErrorPanel, [&] {
            fuldstaendig
                = MedGenforsoeg([&] { return system.stamoplysningerFacade()->checkPersonOpl(SystemNummer()); });
        });
        if (!fuldstaendig) {
            // While the whole system is closing, the form gives way without a question.
            if (system.vedAtAfslutte()) {
                FMaaLukke = true;
                return true;
            }
            const std::unique_ptr<TKOVError> spoergsmaal(
                TKOVError::CreateCode(QString(), SpoergForladStamdata, QString()));
            spoergsmaal->SetStyle(36);
            spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
            // Only the answer 6 lets the form go; with another answer it stays open.
            if (system.ShowError(spoergsmaal.get(), nullptr) != 6)
                return false;
            // The owner's details are still incomplete, so the way out leads to the choice of task
            // and not to another picture that needs them.
            if (TfrmMainForm *hoved = Hovedvindue())
                hoved->SaetNaesteModulKlasse(TfrmMainForm::OpgavevalgKlasse());
            FMaaLukke = true;
            return true;
        }
    }
    // What could not be saved stays on the screen with its error, so nothing typed is lost.
    if (!gemt)
        return false;
    FMaaLukke = true;
    // A changed chart of accounts takes effect by opening the property again.
    const TStamdataEjendomsoplysningerStateCO *oplysninger = fmEjendomsOplysninger->Ejendomsoplysninger();
    const TMedlemsoplysningerStateCO *medlem = system.aktueltMedlem();
    // Compares the chart on the property page with the one the system is running with. If the page
    // says 5 and the system still uses another number, the member is opened again; if they are
    // equal, nothing happens.
    if (oplysninger && medlem && oplysninger->kontoplanNummer() != system.aktuelKontoplan())
        system.OpenMember(system.aktuelKredsnr(), medlem->ejendomsNummer(), true);
    return true;
}

void TfrmStamdata::closeEvent(QCloseEvent *Event)
{
    if (!SkaermMaaLukkes([this] { return FormCloseQuery(); })) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmStamdata::VisNotater()
{
    // The menu item is disabled in this case too; the test covers calls that come another way.
    if (!TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    auto *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::FAERDIGGOERELSE);
    // The parameters are released on each way out, also if the dialog throws.
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    TModulDialoger::VisNotater(this, parametre, frameErrorPanel, 20, 5);
}
