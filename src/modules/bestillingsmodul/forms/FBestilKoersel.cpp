/*
 * Runs the window for ordering runs: a grid of run types on top, where types are created, edited
 * and ticked, and below it the runs already ordered. The commands are menu actions, which the
 * buttons trigger. Running one clears the error panel first, and those that change data then test
 * that their action is enabled, which follows the user type. Edits in the upper grid go through
 * the session esKoerselsType, whose post-commit handler saves the row on the server. After a
 * successful deletion or an order, the list concerned is read again from the server.
 */
#include "modules/bestillingsmodul/forms/FBestilKoersel.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolTip>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/co/KoerselsBestillingStateCO.h"
#include "interfaces/bestillingsmodul/co/KoerselsTypeStateCO.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

namespace {

// The error code FindKoersel shows when no listed run type has the number typed.
constexpr int kKoerselIkkeFundet = 1214005;

// The third text of each entry is the property name. OpretGrids finds columns by it and
// MaaRedigere decides the rights by it, so a renamed property has to be changed there too.
const TQ27Kolonne kKoerselsTypeKolonner[] = {
    {"Navn", "", "navn", tyString, 220, 40, 0, 0, taLeftJustify, true},
    {"Nr.", "", "nr", tyString, 90, 15, 0, 0, taLeftJustify, true},
    {"Bemærkning", "", "bemaerkning", tyString, 140, 20, 0, 0, taLeftJustify, true},
    {"Tarvik", "Navn", "tarvikNavn", tyString, 110, 15, 0, 0, taLeftJustify, true},
    {"-", "Type", "tarvikType", tyString, 70, 1, 0, 0, taLeftJustify, true},
    {"Bestil", "", "bestil", tyBoolean, 50, 1, 0, 0, taCenter, true},
};

// OpretGrids looks up the columns dato, startDato and slutDato by property name to give them
// four-digit years.
const TQ27Kolonne kKoerselsBestillingKolonner[] = {
    {"Navn", "", "navn", tyString, 200, 40},
    {"Nr.", "", "nr", tyString, 80, 15},
    {"Dato", "", "dato", tyDate, 90},
    {"Klok.", "", "klok", tyTime, 60},
    {"Init.", "", "init", tyString, 60, 10},
    {"Tarvik", "Navn", "tarvikNavn", tyString, 100, 15},
    {"Kørselstatus", "Start dato", "startDato", tyDate, 90},
    {"-", "Start klok.", "startKlok", tyTime, 70},
    {"-", "Slut dato", "slutDato", tyDate, 90},
    {"-", "Slut klok.", "slutKlok", tyTime, 70},
    {"-", "Status", "status", tyString, 90, 20},
};

bool AktuelBrugertypeEr(std::initializer_list<int> Typer)
{
    const TSystemKlasse *system = SystemKlasse();
    // Without a system object the type counts as 0, which is in none of the lists asked for here,
    // so the rights that rest on it are off.
    const int type = system ? system->aktuelBrugertype() : 0;
    for (const int t : Typer) {
        if (t == type)
            return true;
    }
    return false;
}

bool BekraeftSletning(const QString &Tekst)
{
    return ShowKOVMessageBox(
               Tekst, QString::fromUtf8("Bekræft"), KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION)
        == KOVMessageBox::IDYES;
}

// Reads a list through Kald and shows it in Grid. It can end early in three ways: an error
// KaldOgVisFejl has dealt with, an exception that got past it, or a null list. In each of them
// ShowList is not reached, so the grid keeps the lines it had.
void VisListe(TQ27Grid *Grid, TfmErrorPanel *Panel, const QString &Navn, TKOVObjectList *(*Kald)())
{
    TKOVObjectList *liste = nullptr;
    // The guard holds the pointer by reference, since it is still null here and is filled in
    // later. It releases the list on every way out, also after ShowList.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    try {
        if (!TfrmQ27::KaldOgVisFejl(Panel,
                [&] {
                    // Lives only as long as the call, so the hourglass is gone before an error or
                    // the list is shown.
                    const TTimeglas timeglas;
                    liste = MedGenforsoeg(Kald);
                },
                {.KastUdenFejl = false}))
            return;
    } catch (const std::exception &) {
        // The exception's own text is not used. The error names the facade method, for example
        // "Fejl i bestillingsModulFacade.listKoerselsTyper()", so Navn must match what Kald calls.
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString(), 0, QStringLiteral("Fejl i bestillingsModulFacade.%1()").arg(Navn)));
        TfrmQ27::VisFejl(Panel, fejl.get(), nullptr, true);
        return;
    }
    if (!liste) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
            QString(), 0, QStringLiteral("Fejl. bestillingsModulFacade.%1 returnerer nil").arg(Navn)));
        TfrmQ27::VisFejl(Panel, fejl.get(), nullptr, false);
        return;
    }
    Grid->ShowList(liste);
}

} // namespace

TfrmBestilKoersel::TfrmBestilKoersel(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmBestilKoersel"));
    setWindowTitle(QString::fromUtf8("Bestil kørsel"));
    setProperty("HelpContext", HelpContext);
    setMinimumSize(600, 500);

    // Actions and grids have to exist first: the buttons below take caption, tooltip and click
    // from the actions, and the group boxes take in the grids.
    OpretMenu();
    OpretGrids();

    using namespace Q27Layout;
    cbarMain = new TQ27ControlBar(this);
    cbarMain->setObjectName(QStringLiteral("cbarMain"));
    // Makes a button the twin of a menu action. The button has no command of its own, so a change
    // to the action's text, shortcut or handler in OpretMenu reaches it too.
    const auto knap = [](auto Knap, QAction *Punkt) {
        return Knap.Caption(Punkt->text()).NoAutoDefault().With([Punkt](QPushButton *B) {
            B->setToolTip(Punkt->shortcut().toString(QKeySequence::NativeText));
            QObject::connect(B, &QPushButton::clicked, Punkt, &QAction::trigger);
        });
    };
    Build(cbarMain,
        Row({knap(Q27_CONTROL(btnOpretKoersel), mniOpretKoersel), knap(Q27_CONTROL(btnSletKoersel), mniSletKoersel),
                knap(Q27_CONTROL(btnSletBestilling), mniSletBestilling), knap(Q27_CONTROL(btnFortryd), mniFortryd),
                knap(Q27_CONTROL(btnBestilKoerselTop), mniBestilKoersel), knap(Q27_CONTROL(btnOpfrisk), mniOpfrisk),
                Stretch(1)})
            .Margins(2)
            .Spacing(4));
    cbarMain->SetKOVtoggleMenu(mniVaerktoejslinie);

    gbKoerselsType = new QGroupBox(QString::fromUtf8("Kørselstype"));
    gbKoerselsType->setObjectName(QStringLiteral("gbKoerselsType"));
    Build(gbKoerselsType, Column({Widget(grKoerselsType).Stretch(1)}).Margins(2));
    gbBestilteKoersler = new QGroupBox(QString::fromUtf8("Bestilte kørsler"));
    gbBestilteKoersler->setObjectName(QStringLiteral("gbBestilteKoersler"));
    Build(gbBestilteKoersler, Column({Widget(grBestilteKoersler).Stretch(1)}).Margins(2));
    splMain = new QSplitter(Qt::Vertical);
    splMain->setObjectName(QStringLiteral("splMain"));
    splMain->setChildrenCollapsible(false);
    splMain->addWidget(gbKoerselsType);
    splMain->addWidget(gbBestilteKoersler);
    splMain->setStretchFactor(0, 1);
    splMain->setStretchFactor(1, 1);

    Build(this,
        Column({
            Widget(cbarMain),
            Row({Field(QString::fromUtf8("Find kørsel nr.:"), Q27_CONTROL(edSoegKoerselNummer).MinimumWidth(120)),
                Stretch()}),
            Widget(splMain).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), knap(Q27_CONTROL(btnBestilKoersel), mniBestilKoersel)}),
        }));
    fmErrorPanel->SkjulPanel();
    // Enter in the search field counts as a command, so the error of an earlier search is gone
    // before the new one starts.
    connect(edSoegKoerselNummer, &QLineEdit::returnPressed, this, [this] {
        Kommando();
        FindKoersel();
    });

    // The menu bar is hidden in this window and handed to the main window, when there is one.
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmMain, QString::fromUtf8("Hjælp til Bestil kørsel"));
    SetFirstControl(edSoegKoerselNummer);
    SaetGenindlaesning([this] {
        IndlaesKoerselsTyper();
        IndlaesKoerselsBestillinger();
    });
}

TfrmBestilKoersel::~TfrmBestilKoersel()
{
    for (TQ27Grid *grid : {grKoerselsType, grBestilteKoersler}) {
        // The grids are cut off from the controllers and emptied before the controllers drop their
        // objects, so neither reaches the other while the window is taken down.
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    pocKoerselsType->SetObject(nullptr);
    pocKoerselsBestilling->SetObject(nullptr);
}

void TfrmBestilKoersel::OpretMenu()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    mmMain->hide();
    QMenu *rediger = TilfoejGruppeMenu(mmMain, "mniRediger", QStringLiteral("&Rediger"), 1);
    mniOpretKoersel = Handling(this, "mniOpretKoersel")
                          .Caption(QString::fromUtf8("Opret kørsel"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                          .Menu(rediger);
    mniSletKoersel = Handling(this, "mniSletKoersel")
                         .Caption(QString::fromUtf8("Slet kørsel"))
                         .Shortcut(QKeySequence(Qt::ALT | Qt::Key_Delete))
                         .Menu(rediger);
    mniSletBestilling = Handling(this, "mniSletBestilling")
                            .Caption(QStringLiteral("Slet bestilling"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                            .Menu(rediger);
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger);
    QMenu *vis = TilfoejGruppeMenu(mmMain, "mniVis", QStringLiteral("&Vis"), 2);
    mniVisInitDato = Handling(this, "mniVisInitDato").Caption(QStringLiteral("Vis init/dato")).Menu(vis).Kald([this] {
        VisInitDato();
    });
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = TilfoejGruppeMenu(mmMain, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniFindKoersel = Handling(this, "mniFindKoersel").Caption(QString::fromUtf8("Find kørsel")).Menu(funktioner);
    mniBestilKoersel = Handling(this, "mniBestilKoersel")
                           .Caption(QString::fromUtf8("Bestil kørsel"))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_B))
                           .Menu(funktioner);
    mniOpfrisk = Handling(this, "mniOpfrisk")
                     .Caption(QStringLiteral("Opfrisk"))
                     .Shortcut(QKeySequence(Qt::Key_F11))
                     .Menu(funktioner);
    // These actions sit in the menus of a hidden menu bar. Adding them to the form as well makes
    // shortcuts such as Ctrl+B work anywhere in the window.
    for (QAction *punkt :
        {mniOpretKoersel, mniSletKoersel, mniSletBestilling, mniFortryd, mniBestilKoersel, mniOpfrisk}) {
        punkt->setShortcutContext(Qt::WindowShortcut);
        addAction(punkt);
    }
    // Ties an action to its method and runs Kommando first, so an old error does not stand beside
    // the new result. mniVisInitDato is connected without it and leaves the panel as it is.
    const auto kommando = [this](QAction *Punkt, void (TfrmBestilKoersel::*Handling)()) {
        connect(Punkt, &QAction::triggered, this, [this, Handling] {
            Kommando();
            (this->*Handling)();
        });
    };
    kommando(mniOpretKoersel, &TfrmBestilKoersel::OpretKoersel);
    kommando(mniSletKoersel, &TfrmBestilKoersel::SletKoersel);
    kommando(mniSletBestilling, &TfrmBestilKoersel::SletBestilling);
    kommando(mniFortryd, &TfrmBestilKoersel::Fortryd);
    kommando(mniBestilKoersel, &TfrmBestilKoersel::mniBestilKoerselClick);
    kommando(mniOpfrisk, &TfrmBestilKoersel::IndlaesKoerselsBestillinger);
    kommando(mniFindKoersel, &TfrmBestilKoersel::FindKoersel);
}

void TfrmBestilKoersel::OpretGrids()
{
    // Controllers and sessions come first, as the grids are given the controllers and the last
    // lines of this method use esKoerselsType.
    Q27_CONTROLLER(pocKoerselsType).Class<TKoerselsTypeStateCO>().Session(Q27_SESSION(esKoerselsType)).Owner(this);
    Q27_CONTROLLER(pocKoerselsBestilling)
        .Class<TKoerselsBestillingStateCO>()
        .Session(Q27_SESSION(esKoerselsBestilling))
        .Owner(this);

    grKoerselsType = new TQ27Grid;
    grKoerselsType->setObjectName(QStringLiteral("grKoerselsType"));
    TilfoejKolonner(grKoerselsType, kKoerselsTypeKolonner);
    TObjectColumn *type = grKoerselsType->FindColumn(QStringLiteral("tarvikType"));
    type->ColButtonStyle = cbsCombo;
    // The two lists belong together by position: the user sees "Straks" or "Vent", and the
    // property holds "S" or "V".
    type->ComboItems = {QStringLiteral("Straks"), QStringLiteral("Vent")};
    type->ComboValues = {QStringLiteral("S"), QStringLiteral("V")};
    type->ComboImmediateUpdate = true;
    grKoerselsType->FindColumn(QStringLiteral("bestil"))->CheckBoxFramed = true;
    grKoerselsType->Loaded();
    grKoerselsType->BrugSkaermensSkrift();
    grKoerselsType->SetKOVLookupObjectController(pocKoerselsType);
    // A changed row is committed without a save command, and each commit runs the post-commit
    // handler below, which sends the row to the server.
    grKoerselsType->SetKOVAutoCommit(true);
    grKoerselsType->SetKOVEditable(true);
    // The grid keeps no empty line to type in; new rows come from OpretKoersel.
    grKoerselsType->SetKOVMaintainEmptyLine(false);
    grKoerselsType->SetKOVTitleSort(true);
    grKoerselsType->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
            // The user type is read afresh when editing starts, so the buttons are brought into
            // line with the answer the cell gets.
            OpdaterKnapper();
            Tilladt = MaaRedigere(dynamic_cast<TKoerselsTypeStateCO *>(Obj), Egenskab);
        });
    grKoerselsType->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
            // The same test as for editing, so a cell is coloured as locked exactly when it cannot
            // be edited.
            if (!MaaRedigere(dynamic_cast<TKoerselsTypeStateCO *>(Obj), Egenskab))
                Baggrund = kIkkeRedigerbar;
        });

    grBestilteKoersler = new TQ27Grid;
    grBestilteKoersler->setObjectName(QStringLiteral("grBestilteKoersler"));
    TilfoejKolonner(grBestilteKoersler, kKoerselsBestillingKolonner);
    for (const char *dato : {"dato", "startDato", "slutDato"})
        grBestilteKoersler->FindColumn(QLatin1String(dato))->FourDigitsYear = true;
    grBestilteKoersler->Loaded();
    grBestilteKoersler->BrugSkaermensSkrift();
    grBestilteKoersler->SetKOVLookupObjectController(pocKoerselsBestilling);
    grBestilteKoersler->SetKOVEditable(false);
    grBestilteKoersler->SetKOVTitleSort(true);
    grBestilteKoersler->SetOptions(grBestilteKoersler->Options() | goRowSelect);
    grBestilteKoersler->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });

    esKoerselsType->SetOnKOVPostCommit([this](QObject *) {
        // The handler's argument is not used: the type just committed is taken to be the
        // controller's current object.
        TKoerselsTypeStateCO *koerselsType = AktuelType();
        if (!koerselsType)
            return;
        const TTimeglas timeglas;
        // A new run type whose answer was lost is looked for before the save goes again: its repeat would be
        // refused, as its number is taken.
        GemEnGang([koerselsType] { SystemKlasse()->bestillingsModulFacade()->saveKoerselsType(koerselsType); },
            [koerselsType] { return SystemKlasse()->bestillingsModulFacade()->KoerselsTypeGemt(koerselsType); });
    });
    VisRaekkefejl(esKoerselsType, fmErrorPanel);
}

// Null when there is no current object, as a dynamic_cast of null is null; the callers test for
// it. The same goes for AktuelBestilling.
TKoerselsTypeStateCO *TfrmBestilKoersel::AktuelType() const
{
    return dynamic_cast<TKoerselsTypeStateCO *>(pocKoerselsType->CurrentObject());
}

TKoerselsBestillingStateCO *TfrmBestilKoersel::AktuelBestilling() const
{
    return dynamic_cast<TKoerselsBestillingStateCO *>(pocKoerselsBestilling->CurrentObject());
}

bool TfrmBestilKoersel::MaaRedigere(const TKoerselsTypeStateCO *Type, const QString &Egenskab) const
{
    // The two Tarvik fields can be filled in only by user type 10 and only while the run type
    // still has a new id. User type 12 can therefore tick bestil but not change tarvikNavn, and
    // for type 10 the field locks once the object has lost its new id.
    if (Egenskab == QLatin1String("tarvikNavn") || Egenskab == QLatin1String("tarvikType"))
        return AktuelBrugertypeEr({10}) && Type && TKOVCorbaObject::IsNewID(Type);
    return AktuelBrugertypeEr({10, 12});
}

void TfrmBestilKoersel::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // Later shows leave the lists, and whatever is being edited in them, alone.
    if (FVist)
        return;
    FVist = true;
    // The rights are set before the lists are read, so the buttons are right even when a list
    // cannot be had.
    OpdaterKnapper();
    IndlaesKoerselsTyper();
    IndlaesKoerselsBestillinger();
    edSoegKoerselNummer->setFocus();
}

void TfrmBestilKoersel::closeEvent(QCloseEvent *Event)
{
    // If the current row cannot be committed, the window stays open, so that what was typed is not
    // lost.
    if (!grKoerselsType->UpdateCurrentRow()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmBestilKoersel::Kommando()
{
    fmErrorPanel->RydFejl();
    QToolTip::hideText();
}

void TfrmBestilKoersel::OpdaterKnapper()
{
    // User type 10 creates and deletes run types; 10 and 12 order runs, undo and delete orders.
    // Actions and buttons are set together: the commands test the action, while the button shows
    // the state to the user.
    const bool konsulent = AktuelBrugertypeEr({10});
    const bool bestiller = AktuelBrugertypeEr({10, 12});
    for (QAction *punkt : {mniOpretKoersel, mniSletKoersel})
        punkt->setEnabled(konsulent);
    for (QPushButton *knap : {btnOpretKoersel, btnSletKoersel})
        knap->setEnabled(konsulent);
    for (QAction *punkt : {mniSletBestilling, mniFortryd, mniBestilKoersel})
        punkt->setEnabled(bestiller);
    for (QPushButton *knap : {btnSletBestilling, btnFortryd, btnBestilKoerselTop, btnBestilKoersel})
        knap->setEnabled(bestiller);
}

void TfrmBestilKoersel::IndlaesKoerselsTyper()
{
    // The lambda has to stay without captures, because VisListe takes a plain function pointer.
    VisListe(grKoerselsType, fmErrorPanel, QStringLiteral("listKoerselsTyper"),
        [] { return SystemKlasse()->bestillingsModulFacade()->listKoerselsTyper(); });
}

void TfrmBestilKoersel::IndlaesKoerselsBestillinger()
{
    VisListe(grBestilteKoersler, fmErrorPanel, QStringLiteral("listKoerselsBestillinger"),
        [] { return SystemKlasse()->bestillingsModulFacade()->listKoerselsBestillinger(); });
}

void TfrmBestilKoersel::OpretKoersel()
{
    if (!mniOpretKoersel->isEnabled())
        return;
    TKoerselsTypeStateCO *aktuel = AktuelType();
    // A current row that is new and unchanged is used as it is, so repeated calls do not pile up
    // empty rows.
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel) && !grKoerselsType->IsRowModified())
        return;
    const int antal = grKoerselsType->GetObjectList()->Count();
    int index = 0;
    if (antal > 0) {
        const int raekke = grKoerselsType->GetObjectList()->IndexOf(aktuel);
        // The new row goes below the current one, except at the end. With five rows and row 1
        // current the index is 2; with the last row current it is 4, that row's own index; without
        // a current row IndexOf gives -1 and the index is 0.
        index = raekke < 0 || raekke == antal - 1 ? std::max(raekke, 0) : raekke + 1;
        index = std::min(index, antal);
    }
    TKoerselsTypeStateCO *ny = CreateNew<TKoerselsTypeStateCO>();
    grKoerselsType->InsertObject(ny, index, true, true);
    // Gives up the reference this method got from CreateNew; from InsertObject on the grid holds
    // the row.
    TKOVForretningsKlasse::Free(ny);
    grKoerselsType->setFocus();
}

// Shows the error of a failed deletion or order by way of the session, the same path as the errors
// of a row. An object without an error shows nothing.
void TfrmBestilKoersel::VisObjektFejl(const EKOVSaveException &E)
{
    TKOVForretningsKlasse *obj = E.Object();
    const TKOVError *fejl = obj ? obj->Error() : nullptr;
    if (!fejl)
        return;
    // The error belongs to the object. Passing on a copy leaves it untouched, whatever the session
    // does with it.
    const std::unique_ptr<TKOVError> kopi(fejl->Clone());
    esKoerselsType->DoHandleError(obj, kopi.get());
}

void TfrmBestilKoersel::SletKoersel()
{
    TKoerselsTypeStateCO *koerselsType = AktuelType();
    // The object is taken before the question is asked, and the same pointer is deleted
    // afterwards, so the number in the question is that of the type that goes.
    if (!mniSletKoersel->isEnabled() || !koerselsType)
        return;
    if (!BekraeftSletning(
            QString::fromUtf8("Er du sikker på, at du vil slette kørselstype %1?").arg(koerselsType->nr())))
        return;
    try {
        const TTimeglas timeglas;
        SystemKlasse()->bestillingsModulFacade()->sletKoerselsType(koerselsType);
    } catch (const EKOVSaveException &E) {
        // Without an object there is no row to tie the error to, so the exception goes on to the
        // caller.
        if (!E.Object())
            throw;
        VisObjektFejl(E);
    }
    // Reached also after an error shown above, so the grid again lists what the server holds.
    IndlaesKoerselsTyper();
}

void TfrmBestilKoersel::SletBestilling()
{
    TKoerselsBestillingStateCO *bestilling = AktuelBestilling();
    if (!mniSletBestilling->isEnabled() || !bestilling)
        return;
    if (!BekraeftSletning(
            QString::fromUtf8("Er du sikker på, at du vil slette kørselsbestilling %1?").arg(bestilling->nr())))
        return;
    // When the call fails, the method ends here: the error stands in the panel and the orders stay
    // listed as they were.
    if (!KaldOgVisFejl(fmErrorPanel,
            [bestilling] {
                const TTimeglas timeglas;
                SystemKlasse()->bestillingsModulFacade()->sletKoerselBestilling(bestilling);
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    IndlaesKoerselsBestillinger();
}

void TfrmBestilKoersel::mniBestilKoerselClick()
{
    // The current row is committed first. A tick still being edited would otherwise be missing
    // from the objects sent with the order.
    if (!mniBestilKoersel->isEnabled() || !grKoerselsType->UpdateCurrentRow())
        return;
    const TKOVObjectList *typer = grKoerselsType->GetObjectList();
    // The runs listed before the order: after a lost answer, a run the server holds beside them is this order's.
    QStringList kendte;
    // Ids are collected instead of pointers, since they can be compared with runs that are read
    // from the server later.
    const TKOVObjectList *bestilte = grBestilteKoersler->GetObjectList();
    for (int i = 0; bestilte && i < bestilte->Count(); ++i)
        kendte << static_cast<TKoerselsBestillingStateCO *>(bestilte->Objects(i))->ObjectID();
    try {
        const TTimeglas timeglas;
        GemEnGang([&] { SystemKlasse()->bestillingsModulFacade()->bestilKoersel(typer); },
            [&] { return SystemKlasse()->bestillingsModulFacade()->KoerslerBestilt(typer, kendte); });
        {
            // Reached only when the order has gone through; after an exception the ticks stay, and
            // the user can order again without setting them anew. The inner block closes the
            // session scope before the log is cleared.
            const TKOVSessionScope session(esKoerselsType);
            for (TObject *obj : *typer)
                static_cast<TKoerselsTypeStateCO *>(obj)->Setbestil(false);
        }
        // Emptied so that the removal of the ticks is not left in the session's log as changes
        // made by the user.
        esKoerselsType->ClearLog();
        grKoerselsType->RedrawList();
    } catch (const EKOVSaveException &E) {
        if (!E.Object())
            throw;
        VisObjektFejl(E);
    }
    // Also runs after an error shown above, so the lower grid tells which runs the server really
    // holds.
    IndlaesKoerselsBestillinger();
}

void TfrmBestilKoersel::Fortryd()
{
    if (!mniFortryd->isEnabled())
        return;
    // Undoes the open cell edit only. A committed row has already been through the save on the
    // server and is not brought back.
    grKoerselsType->CancelCellEdit();
    grKoerselsType->RedrawCurrentRow();
}

void TfrmBestilKoersel::FindKoersel()
{
    const QString nr = edSoegKoerselNummer->text().trimmed();
    const TKOVObjectList *typer = grKoerselsType->GetObjectList();
    for (int i = 0; i < typer->Count(); ++i) {
        auto *koerselsType = static_cast<TKoerselsTypeStateCO *>(typer->Items(i));
        // The whole number has to match, whatever the case: "ab1" finds "AB1" but not "AB12". The
        // search covers the loaded types from the top and stops at the first hit.
        if (koerselsType->nr().compare(nr, Qt::CaseInsensitive) == 0) {
            // The grid is asked for the row, since title rows and sorting can set it apart from
            // the list index i.
            grKoerselsType->GotoCell(0, grKoerselsType->RowOfObject(koerselsType));
            grKoerselsType->setFocus();
            return;
        }
    }
    VisFejl(fmErrorPanel, kKoerselIkkeFundet, {}, false);
}

void TfrmBestilKoersel::VisInitDato()
{
    QToolTip::hideText();
    TQ27Grid *grid = nullptr;
    TKOVForretningsKlasse *obj = nullptr;
    QString init;
    QString dato;
    // The ordered run counts only while its grid has the focus. Otherwise the current run type is
    // used, also when the focus is outside both grids; with neither, no tip is shown.
    if (grBestilteKoersler->hasFocus() && AktuelBestilling()) {
        grid = grBestilteKoersler;
        obj = AktuelBestilling();
        init = AktuelBestilling()->ajourInit();
        dato = AktuelBestilling()->ajourDato()->AsString();
    } else if (AktuelType()) {
        grid = grKoerselsType;
        obj = AktuelType();
        init = AktuelType()->ajourInit();
        dato = AktuelType()->ajourDato()->AsString();
    }
    if (!grid)
        return;
    const QRect celle = grid->CellRect(grid->Col(), grid->RowOfObject(obj));
    QToolTip::showText(grid->mapToGlobal(celle.topLeft() + QPoint(10, -36)),
        QStringLiteral("Ajourført af:\n%1 %2").arg(init, dato), grid);
}

bool TfrmBestilKoersel::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The base form sees the key first, and F6 is taken only when it was not used there. Shift+F6
    // and other combinations are passed on.
    if (TfrmQ27::FormKeyDown(Sender, Event))
        return true;
    if (Event->key() == Qt::Key_F6 && Event->modifiers() == Qt::NoModifier) {
        edSoegKoerselNummer->setFocus();
        return true;
    }
    return false;
}

bool TfrmBestilKoersel::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
