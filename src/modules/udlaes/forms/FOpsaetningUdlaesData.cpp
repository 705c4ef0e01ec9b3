/*
 * Builds and runs the editor for one export filter. pocFilter holds the filter and pocDatatype the
 * one of its data types whose button is checked; both work on the session esFilter, so one commit
 * or rollback covers the two. When the filter changes, VisDatatype fetches the matching data type
 * and OpdaterNiveau works out what may be edited. New and open first ask FormCloseQuery, as
 * closing does, so unsaved edits stop them. Saving commits the session, settles which property and
 * district number go to the server, and shows the filter that comes back.
 */
#include "modules/udlaes/forms/FOpsaetningUdlaesData.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/ExportFilterTypeStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/forms/UdlaesListeDialog.h"

using namespace Q27Layout;

namespace {

// The row is the data type's number: ValgtDatatype returns it and VisDatatype passes it to
// FindFilterType. Swapping two rows would therefore put a caption on another type's settings;
// "Posteringer til revision" stands in row 6 and shows type 6. Each row holds the control's name
// and its caption.
constexpr const char *kUdlaesDatatyper[][2] = {
    {"lbKasse", "Kasse"},
    {"lbEfterpost", "Efterpost"},
    {"lbStatus", "Status"},
    {"lbStatusPrimo", "Status primo"},
    {"lbIntern", "Intern"},
    {"lbSuplOpl", "Supl. opl."},
    {"lbPostRev", "Posteringer til revision"},
    {"lbAabningssaldiOgPost", "Åbningssaldi og posteringer"},
    {"lbBalanceOgPost", "Balance og posteringer"},
};

bool UdlaesHarEjendom()
{
    return SystemKlasse()->aktueltMedlem() != nullptr;
}

// A separator edit: one character.
auto EtTegn()
{
    return [](TQ27ObjectEdit *E) { E->SetMaxLength(1); };
}

} // namespace

// The position of a format is what a filter stores, so the order must stay. It runs in three
// blocks of eight (year, day or month first), four with a long year before four with a short one,
// each four in the order dash, slash, dot, none: DD.MM.ÅÅ is 8 + 4 + 2 = 14.
const QStringList &TfrmOpsaetningUdlaesData::Datoformater()
{
    static const QStringList formater = [] {
        QStringList liste;
        for (const char *format :
            {"ÅÅÅÅ-MM-DD", "ÅÅÅÅ/MM/DD", "ÅÅÅÅ.MM.DD", "ÅÅÅÅMMDD", "ÅÅ-MM-DD", "ÅÅ/MM/DD", "ÅÅ.MM.DD", "ÅÅMMDD",
                "DD-MM-ÅÅÅÅ", "DD/MM/ÅÅÅÅ", "DD.MM.ÅÅÅÅ", "DDMMÅÅÅÅ", "DD-MM-ÅÅ", "DD/MM/ÅÅ", "DD.MM.ÅÅ", "DDMMÅÅ",
                "MM-DD-ÅÅÅÅ", "MM/DD/ÅÅÅÅ", "MM.DD.ÅÅÅÅ", "MMDDÅÅÅÅ", "MM-DD-ÅÅ", "MM/DD/ÅÅ", "MM.DD.ÅÅ", "MMDDÅÅ"})
            liste.append(QString::fromUtf8(format));
        return liste;
    }();
    return formater;
}

TfrmOpsaetningUdlaesData::TfrmOpsaetningUdlaesData(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmOpsaetningUdlaesData"));
    setWindowTitle(QStringLiteral("Opsætning udlæs data"));
    setProperty("HelpContext", HelpContext);

    // The actions must exist before the toolbar, whose buttons are tied to them.
    OpretMenu();
    QWidget *toolbar = OpretToolbar();

    QList<TQ27RadioButton *> &datatyper = FDatatyper;
    // Control creates the button and sets radio, so the append comes after it. The calls below
    // stand in braced lists, which C++ evaluates from left to right; FDatatyper therefore ends up
    // with button Nr at position Nr, as ValgtDatatype needs.
    const auto knap = [&datatyper](int Nr) {
        TQ27RadioButton *radio = nullptr;
        TControl<TQ27RadioButton> control = Control(radio, kUdlaesDatatyper[Nr][0]);
        control.Caption(QString::fromUtf8(kUdlaesDatatyper[Nr][1]));
        datatyper.append(radio);
        return control;
    };
    // Made ahead of Build because the format fields name pocDatatype in their Bind, and C++ does
    // not fix the order in which Build's arguments are evaluated.
    auto type = Q27_CONTROLLER(pocDatatype).Class<TExportFilterTypeStateCO>();
    // A Bind without a controller, as for filterNavn, belongs to the filter; the format fields
    // name pocDatatype instead. In the closing list pocFilter comes first, since its entry makes
    // esFilter, which the data type's controller then shares.
    Build(this,
        Column({
            Widget(toolbar),
            Row({
                Q27_CONTROL(panNiveau).PanelNumber(1).Layout(Column({Q27_CONTROL(rbLand).Caption("&Land"),
                    Q27_CONTROL(rbKreds).Caption("&Kreds"), Q27_CONTROL(rbEjendom).Caption("Eje&ndom")})),
                Q27_CONTROL(panNavn).PanelNumber(2).Help(7090710).Layout(Form({
                    Field(Q27_CONTROL(lbFilternavn).Caption("Eksportfilternavn"),
                        Q27_CONTROL(oedFilternavn).Bind("filterNavn").MinimumWidth(220).With(Laengde(30))),
                    Field(Q27_CONTROL(lbNiveau).Caption("Niveau"),
                        Q27_CONTROL(oedNiveau).Bind("ejerNiveau").Enabled(false).MinimumWidth(30).Align(Qt::AlignLeft)),
                })),
                Stretch(),
            }),
            Q27_CONTROL(panDatatype)
                .PanelNumber(3)
                .Help(7090720)
                .Layout(Row({Column({knap(0), knap(1), knap(2), knap(3), knap(4), knap(5)}), Spacing(24),
                    Column({knap(6), knap(7), knap(8), Stretch()}), Stretch()})),
            Q27_CONTROL(panFormat).PanelNumber(4).Help(7090730).Layout(
                Column({Q27_CONTROL(lbAfgraensninger).Caption("Afgrænsninger"),
                    Row({Field(Q27_CONTROL(lbDatoformat).Caption("Datoformat"),
                             Q27_CONTROL(ocbDatoformat).Bind(pocDatatype, "datoFormat").MinimumWidth(120)),
                        Q27_CONTROL(ocbVendFortegn).Caption("Vend fortegn").Bind(pocDatatype, "vendFortegn"),
                        Field(Q27_CONTROL(lbFeltseparator).Caption("Feltseparator"),
                            Q27_CONTROL(oedFeltseparator)
                                .Bind(pocDatatype, "feltSeparator")
                                .MinimumWidth(30)
                                .With(EtTegn())),
                        Field(Q27_CONTROL(lbDecimalseparator).Caption("Decimalseparator"),
                            Q27_CONTROL(oedDecimalseparator)
                                .Bind(pocDatatype, "decimalSeparator")
                                .MinimumWidth(30)
                                .With(EtTegn())),
                        Field(Q27_CONTROL(lbTusindtalsseparator).Caption("Tusindtalsseparator"),
                            Q27_CONTROL(oedTusindtalsseparator)
                                .Bind(pocDatatype, "tusindtalSeparator")
                                .MinimumWidth(30)
                                .With(EtTegn())),
                        Stretch()})})),
            Stretch(),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocFilter).Class<TExportFilterStateCO>().Session(Q27_SESSION(esFilter)),
            type.Session(esFilter)});

    // A QButtonGroup is exclusive by default, so checking one level clears the others. clicked
    // comes from the user's click and not from setChecked, which is why FormCreate calls
    // OpdaterNiveau itself after choosing the first level.
    auto *niveauer = new QButtonGroup(this);
    for (TQ27RadioButton *niveau : {rbLand, rbKreds, rbEjendom}) {
        niveauer->addButton(niveau);
        connect(niveau, &QRadioButton::clicked, this, [this] { OpdaterNiveau(); });
    }
    auto *typer = new QButtonGroup(this);
    for (TQ27RadioButton *datatype : FDatatyper) {
        typer->addButton(datatype);
        connect(datatype, &QRadioButton::clicked, this, [this] { VisDatatype(); });
    }
    FDatatyper.at(0)->setChecked(true);
    ocbDatoformat->SetItems(Datoformater());
    Graa(oedNiveau);

    pocFilter->SetOnKOVChange([this](QObject *) {
        VisDatatype();
        OpdaterNiveau();
    });
    VisRaekkefejl(esFilter, fmErrorPanel);

    FormCreate();
}

TfrmOpsaetningUdlaesData::~TfrmOpsaetningUdlaesData()
{
    // The data type was found inside the filter, so it is let go first. This happens here while
    // the child controls, which QWidget destroys after this body, are still there for the change
    // handler.
    pocDatatype->SetObject(nullptr);
    pocFilter->SetObject(nullptr);
}

void TfrmOpsaetningUdlaesData::OpretMenu()
{
    mmOpsaetningBankdata = new QMenuBar(this);
    mmOpsaetningBankdata->setObjectName(QStringLiteral("mmOpsaetningBankdata"));
    // FormCreate passes the bar to the main window's FletMenu, so it is not shown here as well.
    mmOpsaetningBankdata->hide();
    mniRediger = TilfoejGruppeMenu(mmOpsaetningBankdata, "mniRediger", QStringLiteral("&Rediger"), 1);
    mniVis = TilfoejGruppeMenu(mmOpsaetningBankdata, "mniVis", QStringLiteral("&Vis"), 2);
    mniFunktioner = TilfoejGruppeMenu(mmOpsaetningBankdata, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("N&y"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(mniRediger)
                .Kald([this] { mniNyClick(); });
    mniGem = Handling(this, "mniGem")
                 .Caption(QStringLiteral("&Gem"))
                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_M))
                 .Menu(mniRediger)
                 .Kald([this] { mniGemClick(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniRediger)
                     .Kald([this] { mniFortrydClick(); });
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QStringLiteral("&Værktøjslinie")).Menu(mniVis);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    mniVisExportfiltre = Handling(this, "mniVisExportfiltre")
                             .Caption(QStringLiteral("Vis &eksportfiltre"))
                             .Menu(mniFunktioner)
                             .Kald([this] { mniVisExportfiltreClick(); });
}

QWidget *TfrmOpsaetningUdlaesData::OpretToolbar()
{
    cbarOpsaetning = NyControlBar(this, "cbarOpsaetning", mniVisToolbar);
    Build(cbarOpsaetning,
        Row({
                Vaerktoejsknap(Q27_CONTROL(tbNy), mniNy, QStringLiteral("Ny")),
                Vaerktoejsknap(Q27_CONTROL(tbFortryd), mniFortryd, QStringLiteral("Fortryd")),
                Vaerktoejsknap(Q27_CONTROL(tbGem), mniGem, QStringLiteral("Gem")),
                Spacing(8),
                Vaerktoejsknap(Q27_CONTROL(tbVisExportfiltre), mniVisExportfiltre, QStringLiteral("Vis eksportfiltre")),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(2));
    tbNy->setToolTip(QStringLiteral("Ctrl+Y"));
    tbFortryd->setToolTip(QStringLiteral("Ctrl+Z"));
    tbGem->setToolTip(QStringLiteral("Ctrl+M"));
    return cbarOpsaetning;
}

void TfrmOpsaetningUdlaesData::FormCreate()
{
    TSystemKlasse *system = SystemKlasse();
    QString caption = QStringLiteral("Opsætning udlæs data");
    if (auto *hoved = qobject_cast<TfrmMainForm *>(system->Hovedvindue())) {
        hoved->FletMenu(mmOpsaetningBankdata, QStringLiteral("Hjælp til Opsætning udlæs data"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
    rbEjendom->setEnabled(UdlaesHarEjendom());
    rbKreds->setEnabled(system->aktuelKredsnr() != -1);
    rbLand->setEnabled(true);
    // The level checked at the start follows the user type: 12 begins at the country, 21 at the
    // district, others at the property. OpdaterNiveau below then sets which buttons can be clicked
    // by the same type.
    switch (system->aktuelBrugertype()) {
    case 12:
        rbLand->setChecked(true);
        break;
    case 21:
        rbKreds->setChecked(true);
        break;
    default:
        rbEjendom->setChecked(true);
        break;
    }
    oedFilternavn->setFocus();
    OpdaterNiveau();
}

QChar TfrmOpsaetningUdlaesData::ValgtNiveau() const
{
    if (rbLand->isChecked())
        return QLatin1Char('L');
    if (rbKreds->isChecked())
        return QLatin1Char('K');
    return QLatin1Char('E');
}

int TfrmOpsaetningUdlaesData::ValgtDatatype() const
{
    for (int i = 0; i < FDatatyper.size(); ++i) {
        if (FDatatyper.at(i)->isChecked())
            return i;
    }
    return -1;
}

TExportFilterStateCO *TfrmOpsaetningUdlaesData::Filter() const
{
    return dynamic_cast<TExportFilterStateCO *>(pocFilter->CurrentObject());
}

void TfrmOpsaetningUdlaesData::VisDatatype()
{
    const TExportFilterStateCO *filter = Filter();
    const int datatype = ValgtDatatype();
    pocDatatype->SetObject(filter && datatype >= 0 ? filter->FindFilterType(datatype) : nullptr);
}

void TfrmOpsaetningUdlaesData::SaetRedigerbar(bool On)
{
    mniFortryd->setEnabled(On);
    mniGem->setEnabled(On);
    // The name turns read-only instead of disabled: a disabled widget gets no keys, and F4 in this
    // field must open the filter list even when no filter is shown.
    oedFilternavn->setReadOnly(!On);
    for (QWidget *felt :
        std::initializer_list<QWidget *>{ocbDatoformat, ocbVendFortegn, oedFeltseparator, oedDecimalseparator,
            oedTusindtalsseparator, lbDatoformat, lbFeltseparator, lbDecimalseparator, lbTusindtalsseparator})
        felt->setEnabled(On);
}

void TfrmOpsaetningUdlaesData::OpdaterNiveau()
{
    // Editing needs both a filter and update access at the checked level, so a click on another
    // level can lock or open the fields.
    SaetRedigerbar(Filter() && HarOpdateringsAdgang(ValgtNiveau(), false));
    const TSystemKlasse *system = SystemKlasse();
    const int type = system->aktuelBrugertype();
    const bool ejendom = UdlaesHarEjendom();
    // Which levels can be clicked depends on the user type. Types 10 and 12 get the district only
    // when the current one is in their own list (IndexOf gives -1 otherwise); 12 also gets the
    // country. Type 20 and those from 30 up keep the property alone, 21 the district alone. Other
    // types, such as 11, keep what FormCreate set.
    if (type == 10) {
        rbEjendom->setEnabled(ejendom);
        rbKreds->setEnabled(system->egneKredseKOV().IndexOf(system->aktuelKredsnr()) >= 0);
        rbLand->setEnabled(false);
    } else if (type == 12) {
        rbEjendom->setEnabled(ejendom);
        rbKreds->setEnabled(system->egneKredseZJ().IndexOf(system->aktuelKredsnr()) >= 0);
        rbLand->setEnabled(true);
    } else if (type == 20 || type >= 30) {
        rbEjendom->setEnabled(ejendom);
        rbKreds->setEnabled(false);
        rbLand->setEnabled(false);
    } else if (type == 21) {
        rbEjendom->setEnabled(false);
        rbKreds->setEnabled(true);
        rbLand->setEnabled(false);
    }
}

void TfrmOpsaetningUdlaesData::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // Type 21 works at the district level and may save without a current property.
    if (!UdlaesHarEjendom() && SystemKlasse()->aktuelBrugertype() != 21)
        mniGem->setEnabled(false);
}

bool TfrmOpsaetningUdlaesData::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Requiring no modifier leaves Alt+F4 and the like to the base class.
    if (Sender == oedFilternavn && Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier
        && mniVisExportfiltre->isEnabled()) {
        mniVisExportfiltreClick();
        return true;
    }
    return TfrmQ27::FormKeyDown(Sender, Event);
}

void TfrmOpsaetningUdlaesData::GemAktivtFelt()
{
    OpdaterAktivtFelt(pocFilter);
    OpdaterAktivtFelt(pocDatatype);
}

bool TfrmOpsaetningUdlaesData::FormCloseQuery()
{
    // An edit still sitting in the focused field is not yet in the session; without this,
    // HasChanges would miss it.
    GemAktivtFelt();
    if (!Filter() || !esFilter->HasChanges())
        return true;
    VisFejl(fmErrorPanel, FejlIkkeGemt);
    return false;
}

void TfrmOpsaetningUdlaesData::closeEvent(QCloseEvent *Event)
{
    if (!SkaermMaaLukkes([this] { return FormCloseQuery(); })) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmOpsaetningUdlaesData::mniVisExportfiltreClick()
{
    if (!FormCloseQuery())
        return;
    if (TExportFilterStateCO *valgt = TfrmEksportfiltre::Vaelg(this)) {
        pocFilter->SetObject(valgt);
        // Vaelg hands over a reference; the controller holds its own from SetObject on, so this
        // one is released.
        valgt->Free();
    }
    OpdaterNiveau();
}

void TfrmOpsaetningUdlaesData::mniNyClick()
{
    fmErrorPanel->RydFejl();
    // Pending edits are refused as closing refuses them, not dropped unasked.
    if (!FormCloseQuery())
        return;
    // FormCloseQuery also lets through a session without a shown filter, without looking for
    // changes; the rollback starts the new filter from an empty session in that case too.
    esFilter->Rollback();
    {
        const TKOVSessionScope session(esFilter);
        auto *filter = CreateNew<TExportFilterStateCO>();
        pocFilter->SetObject(filter);
        filter->Free();
        oedFilternavn->setFocus();
        VisDatatype();
    }
    OpdaterNiveau();
}

void TfrmOpsaetningUdlaesData::mniFortrydClick()
{
    fmErrorPanel->RydFejl();
    const TExportFilterStateCO *filter = Filter();
    const bool ny = !filter || TKOVCorbaObject::IsNewID(filter);
    esFilter->Rollback();
    // A filter that was not stored has nothing to go back to, so the screen is emptied; a stored
    // one is shown again with the values the rollback restored.
    if (ny) {
        pocDatatype->SetObject(nullptr);
        pocFilter->SetObject(nullptr);
    } else {
        pocFilter->RefreshObject();
        pocDatatype->RefreshObject();
    }
    VisDatatype();
    OpdaterNiveau();
}

void TfrmOpsaetningUdlaesData::mniGemClick()
{
    GemAktivtFelt();
    TExportFilterStateCO *filter = Filter();
    const QChar niveau = ValgtNiveau();
    // A new filter is owned at the checked level.
    if (filter && TKOVCorbaObject::IsNewID(filter) && filter->ejerNiveau() != niveau) {
        // The level button is not a bound field, so its letter is put into the new filter here,
        // ahead of the commit that closes the session's edits.
        const TKOVSessionScope session(esFilter);
        filter->SetejerNiveau(niveau);
    }
    esFilter->Commit();
    fmErrorPanel->RydFejl();
    if (!filter)
        return;
    TSystemKlasse *system = SystemKlasse();
    const bool ejendom = UdlaesHarEjendom();
    const int kreds = system->aktuelKredsnr();
    // -1 means that the number is not given. A new filter at 'E' sends the property alone, at 'K'
    // the district alone, and at 'L' both stay -1.
    int systemNummer = -1;
    int kredsNummer = -1;
    if (TKOVCorbaObject::IsNewID(filter)) {
        if (niveau == u'E' && ejendom)
            systemNummer = system->aktueltMedlemSystemNummer();
        if (niveau == u'K')
            kredsNummer = kreds;
    } else {
        // A stored filter is never saved to a wider level than its own.
        const QChar ejer = filter->ejerNiveau();
        // Narrower or equal passes, wider is refused: an owner 'K' may be saved at 'K' or 'E' but
        // not 'L', an owner 'E' only at 'E', an owner 'L' at any of the three.
        if ((ejer == u'E' && niveau != u'E') || (ejer == u'K' && niveau == u'L')) {
            VisFejl(fmErrorPanel, FejlBredereNiveau);
            return;
        }
        // For user types 10 and 12 the numbers depend on the two levels: 'L' kept at 'L' sends
        // neither, 'K' kept at 'K' the district alone, and 'L' saved at 'E' both, given a current
        // property. Other user types send the district whatever the levels, and the property when
        // there is one.
        const int type = system->aktuelBrugertype();
        const bool andenBruger = type != 10 && type != 12;
        if (ejendom && (ejer == u'E' || niveau == u'E' || andenBruger))
            systemNummer = system->aktueltMedlemSystemNummer();
        if (ejer == u'E' || ejer == u'K' || niveau == u'K' || niveau == u'E' || andenBruger)
            kredsNummer = kreds;
    }
    TExportFilterStateCO *gemt = nullptr;
    const bool ok = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            // A new filter whose answer was lost is looked for before the save goes again, which would store a
            // second filter of its name; the screen holds no list of filters, so those there before the save are
            // read first, and none of them is taken for it.
            GemEnGang(
                filter, [&] { return system->udlaesFacade()->exportFiltreFoer(kredsNummer, systemNummer); },
                [&] { gemt = system->udlaesFacade()->saveExportFilter(kredsNummer, systemNummer, filter); },
                [&](const QSet<QString> &Foer) {
                    return system->udlaesFacade()->exportFilterGemt(kredsNummer, systemNummer, filter, Foer);
                });
        },
        {.Ryd = true, .Obj = filter});
    if (!ok)
        return;
    if (gemt && gemt != filter)
        pocFilter->SetObject(gemt);
    else
        pocFilter->RefreshObject();
    // pocDatatype may still hold a type of the object sent, so it is looked up again in the filter
    // now shown.
    VisDatatype();
    OpdaterNiveau();
}

bool TfrmOpsaetningUdlaesData::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
