// The task selection's flows: creation, the property, loading and saving the task choice, new, edit
// and cancel, the period edits and leaving the window.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

#include "controls/PelvarWeb.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/OpgavevalgInterface.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/main/forms/opgavevalg/FOpgavevalgIntern.h"
#include "modules/main/forms/opgavevalg/frameOpgaver.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace opgavevalg;

// ---------------------------------------------------------------------------------------------------
// Creation

void TfrmOpgavevalg::Forbind()
{
    // The filter is what makes eventFilter see this field's key presses and focus changes: a key
    // press sets FTastet before the field changes its text, and losing focus runs edEjendomExit.
    edEjendom->installEventFilter(this);
    // textChanged also fires for a number set in code, as AabnEjendomsnummer does, so such a
    // number takes the same path as a typed one. VisEjendom blocks the signal when it must not.
    connect(edEjendom, &QLineEdit::textChanged, this, [this] { edEjendomChange(); });
    for (TQ27DateEdit *edit : {edFradato, edTilDato, edSidsteFraDato, edSidsteTilDato})
        edit->installEventFilter(this);
    // Both the panel and its label are filtered, so a click on the label reaches the same branch
    // of eventFilter and moves the focus to the panel.
    for (int nummer : TfmOpgaver::PanelNumre()) {
        fmOpgaver->Panel(nummer)->installEventFilter(this);
        fmOpgaver->Label(nummer)->installEventFilter(this);
    }
    fmOpgaver->btSkjulKnap->installEventFilter(this);
    // The system object follows the boxes however they change: clicked, or showing a choice loaded or
    // cleared.
    for (TQ27ObjectCheckBox *box : {cbMomsIBrug, cbSkatIBrug, cbDriftIBrug, cbLikvIBrug})
        connect(box, &QCheckBox::toggled, this, [this] { SpecIBrugClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(timerOpgave, &QTimer::timeout, this, [this] { timerOpgaveTimer(); });
    connect(timerWebbrowser, &QTimer::timeout, this, [this] { timerWebbrowserTimer(); });

    connect(mniNy, &QAction::triggered, this, [this] { mniNyClick(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(true); });
    connect(mniRet, &QAction::triggered, this, [this] { mniRetClick(); });
    connect(mniGem, &QAction::triggered, this, [this] { mniGemClick(); });
    connect(mniHentKontroloplysninger, &QAction::triggered, this, [this] { HentKontroloplysninger(); });
    connect(mniStartOpgoerelse, &QAction::triggered, this, [this] { StartOpgoerelse(); });
    connect(mniRegnemaskine, &QAction::triggered, this, [] { TQ27Lommeregner::VisLommeregner(); });
    connect(mniVaelgEjendom, &QAction::triggered, this, [this] { mniVaelgEjendomClick(); });
    connect(mniLogo, &QAction::triggered, this, [this] { mniLogoClick(); });
    connect(mniPelvar, &QAction::triggered, this, [] { VisPelvarWeb(); });
    connect(mniViskontokort, &QAction::triggered, this, [this] { mniViskontokortClick(); });
    connect(mniKontrolleroversigt, &QAction::triggered, this, [this] { mniKontrolleroversigtClick(); });
    connect(mniOpgaveOversigt, &QAction::triggered, this, [this] { mniOpgaveOversigtClick(); });
    connect(mniTilstandeOversigt, &QAction::triggered, this, [this] { mniTilstandeOversigtClick(); });
    connect(mniNotater, &QAction::triggered, this, [this] { mniNotaterClick(); });
    connect(mniMomstilsvar, &QAction::triggered, this, [this] {
        if (TModulDialoger::ErRegistreret(TModulDialog::MomsOpgoerelse))
            TModulDialoger::VisMomsOpgoerelse(this);
    });
    connect(
        mniTilvalgAfFordelingsbilleder, &QAction::triggered, this, [this] { mniTilvalgAfFordelingsbillederClick(); });
    connect(mniAarsopgoerelsefraSKAT, &QAction::triggered, this, [this] { mniAarsopgoerelsefraSKATClick(); });
    connect(mniBilagPaaVej, &QAction::triggered, this, [this] {
        // The open property is looked up when the item is chosen, not when it is connected,
        // because it changes while the window lives.
        const TSystemKlasse *system = SystemKlasse();
        if (system && system->aktueltMedlem())
            VisBilagPaaVej(system->aktueltMedlem()->seNrSted0());
    });
    // The supplementary-information dialog of each item's designation; after the master-data items the
    // property's master data are checked again.
    const struct
    {
        QAction *Punkt;
        int Betegnelse;
        bool TjekStamdata;
    } supplerende[] = {{mniStamBerud, 1, true}, {mniISfordeling, 34, true}, {mniIsLandKreds, 35, true},
        {mniPeriodeBerud, 23, false}, {mniProdopldrift, 37, false}, {mniSelvangivelse, 26, false},
        {mniRegnskaber, 10, false}, {mniProduktionsgrenstal, 18, false}, {Skatter1, 8, false}};
    for (const auto &s : supplerende) {
        // The entry is captured by value: the array is local to this method and is gone by the
        // time an item is triggered.
        connect(s.Punkt, &QAction::triggered, this, [this, s] {
            try {
                if (const auto &vis = Tjeneste<TVisSupplerendeOplysninger>())
                    vis(s.Betegnelse, -1, this);
            } catch (const std::exception &E) {
                // An exception must not leave a slot and pass through Qt's event handling, so it
                // is handed to the main window here. The return also skips the master-data check,
                // since the dialog did not finish.
                if (TfrmMainForm *hoved = Hovedvindue())
                    hoved->HaandterUndtagelse(E);
                return;
            }
            if (s.TjekStamdata)
                TjekStamdataAendret();
        });
    }

    // Work that other methods post with PostRequest ends in these handlers. A flow that must run
    // directly calls the method itself, as SlipEjendom does with Nulstil.
    reqNyEjendom->SetOnKOVExecute([this](QObject *) { reqNyEjendomKOVExecute(); });
    reqCheckPersonOpl->SetOnKOVExecute([this](QObject *) { reqCheckPersonOplKOVExecute(); });
    reqRetOpgaveGennemfoert->SetOnKOVExecute([this](QObject *) { reqRetOpgaveGennemfoertKOVExecute(); });
    reqTjekOpfriskBeroert->SetOnKOVExecute([this](QObject *) { reqTjekOpfriskBeroertKOVExecute(); });
    reqPeriodeDialog->SetOnKOVExecute([this](QObject *) { reqPeriodeDialogKOVExecute(); });
    reqOpbygBillede->SetOnKOVExecute([this](QObject *) { KlargoerVinduet(); });
    reqFocusIBillede->SetOnKOVExecute([this](QObject *) { reqFocusIBilledeKOVExecute(); });
    reqGemPanelvalg->SetOnKOVExecute([this](QObject *) { reqGemPanelvalgKOVExecute(); });
    // A newly bound choice may be another task's; the window letting go of its choice asks for nothing.
    pocMain->SetOnKOVChange([this](QObject *) {
        if (pocMain->CurrentObject())
            OpbygOpgoerelsesMenu();
    });
    // The embedded form sees the keys of its controls before they do, as a window of its own would.
    SetKeyPreviewEmbedded(true);
}

void TfrmOpgavevalg::FormCreate()
{
    if (TSystemKlasse *system = SystemKlasse())
        system->clientLoggingController().SetActive(true);
    TfrmMainForm *hoved = Hovedvindue();
    if (hoved)
        hoved->FletMenu(mmOpgavevalg, QStringLiteral("Hjælp til Opgavevalg"));
    // With no size the button cannot be seen or clicked, but it can still take the focus, which
    // eventFilter then passes on to the chosen panel.
    fmOpgaver->btSkjulKnap->setFixedSize(0, 0);
    QPalette palette = lbNavn->palette();
    palette.setColor(QPalette::WindowText, QColor(0x08, 0x28, 0x6B));
    lbNavn->setPalette(palette);
    fmErrorPanel->SetBip(false);
    // The saved copy must exist before Nulstil: with an open property that call can reach
    // HentOpgavevalg, which assigns the loaded choice to it.
    FGemtKopi = OpgavevalgFacade().NytOpgavevalg();
    FSidsteOpgave = 0;
    Nulstil(true);
    OpdaterOverskrift();
    reqCheckPersonOpl->PostRequest(nullptr);
    TSystemKlasse *system = SystemKlasse();
    if (system && system->aktuelBrugertype() == 20 && !system->aktueltMedlem())
        VisFejl(fmErrorPanel, 1501222, {.Splitter = splitFejl});
    if (system && system->aktuelBrugerErFagkonsulent() && FeltEjendom() == IngenEjendom)
        VisFejl(fmErrorPanel, 1501090, {.Splitter = splitFejl});
    reqTjekOpfriskBeroert->PostRequest(nullptr);
    laTest->clear();
    laTestModul->clear();
    FVideresendTaster = true;
}

void TfrmOpgavevalg::Loaded()
{
    TfrmQ27::Loaded();
}

void TfrmOpgavevalg::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // Qt sends a show event every time the window is shown again; the setup below belongs to the
    // first one.
    if (FVist)
        return;
    FVist = true;
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->AktiverMenuer(true);
    for (QMenu *top : {mniRediger, mniVis, mniFunktioner})
        top->menuAction()->setEnabled(true);
    // When the browser cannot be created yet, the timer is started and its timeout leads to
    // timerWebbrowserTimer.
    if (!OpretBrowser())
        timerWebbrowser->start();
}

void TfrmOpgavevalg::closeEvent(QCloseEvent *Event)
{
    // The answer is kept in FMaaLukkes, and KanForlades returns true at once when it is set. A
    // second close request therefore neither repeats the checks nor saves again.
    FMaaLukkes = KanForlades();
    if (!FMaaLukkes) {
        Event->ignore();
        return;
    }
    // Besides writing to the choice, this stores the four dates in the system object, which is
    // where VisPeriode reads them from.
    if (IOpgavevalg *valg = Valg())
        OverfoerDatoer(valg->opgave(), true, valg);
    TfrmQ27::closeEvent(Event);
}

// ---------------------------------------------------------------------------------------------------
// Helpers

TfrmMainForm *TfrmOpgavevalg::Hovedvindue() const
{
    return qobject_cast<TfrmMainForm *>(ApplicationMainForm());
}

void TfrmOpgavevalg::Beep() const
{
    QApplication::beep();
}

bool TfrmOpgavevalg::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // Returns whether an error was shown, so a caller may pass a null error and test the result.
    if (!Error)
        return false;
    Beep();
    fmErrorPanel->Ryd(true);
    fmErrorPanel->VisFejl(Error, TfmErrorPanel::tyFejl, false);
    OpdaterFejlpanel();
    // A disabled control cannot take the focus, so it then stays where it is.
    if (Control && Control->isEnabled())
        Control->setFocus();
    return true;
}

IOpgavevalg *TfrmOpgavevalg::Valg() const
{
    // The result is null both when nothing is bound and when the bound object is not a task
    // choice, so callers must test it.
    return dynamic_cast<IOpgavevalg *>(pocMain->CurrentObject());
}

bool TfrmOpgavevalg::HarAabenEjendom() const
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem();
}

int TfrmOpgavevalg::FeltEjendom() const
{
    bool ok = false;
    // Blanks around the number are accepted. An empty field, letters or a number too large for an
    // int all give IngenEjendom.
    const int nummer = edEjendom->text().trimmed().toInt(&ok);
    return ok ? nummer : IngenEjendom;
}

void TfrmOpgavevalg::SaetValgtOpgave(int Opgave)
{
    // Tasks outside 1 to 11 are ignored and the stored value stays as it was; within the range the
    // cast to short loses nothing.
    if (Opgave >= 1 && Opgave <= 11)
        if (TSystemKlasse *system = SystemKlasse())
            system->SetopgaveValgValgtOpgave(short(Opgave));
}

// ---------------------------------------------------------------------------------------------------
// Reset and the property

void TfrmOpgavevalg::VisEjendom(bool RydNummer)
{
    // Without the blocker, clear and setText would run edEjendomChange, which would mark the
    // number as typed and could lock the window or release the property in the middle of a reset.
    const QSignalBlocker blokering(edEjendom);
    if (RydNummer) {
        edEjendom->clear();
        FIndtastet = false;
    }
    laMedlemNavn->clear();
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    system->SetresetVirksomhedsForm(false);
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    // With no open property the field keeps its text unless RydNummer cleared it.
    // reqNyEjendomKOVExecute uses this to leave a refused number standing for correction.
    if (medlem && medlem->ejendomsNummer() > 0) {
        edEjendom->setText(QString::number(medlem->ejendomsNummer()));
        laMedlemNavn->setText(medlem->medlemNavn().trimmed());
        FIndtastet = false;
    }
}

void TfrmOpgavevalg::BindValg(IOpgavevalg *Ny)
{
    // Binding also runs the change handler set in Forbind, which rebuilds the menu for a new
    // choice but does nothing when the binding is released with null.
    pocMain->SetObject(Ny ? Ny->Objekt() : nullptr);
}

void TfrmOpgavevalg::Nulstil(bool RydNummer)
{
    // Back to viewing first, since everything below works on a choice that is neither new nor
    // being edited.
    FTilstand = tiVis;
    VisEjendom(RydNummer);
    TSystemKlasse *system = SystemKlasse();
    // Without an open property, or for user types above 440, an empty choice is bound and nothing
    // is fetched. Type 440 itself still loads.
    if (!HarAabenEjendom() || (system && system->aktuelBrugertype() > 440)) {
        IOpgavevalg *ny = OpgavevalgFacade().NytOpgavevalg();
        BindValg(ny);
        // Free comes after the binding. The choice is read from pocMain again just below, so the
        // binding is what must keep the object alive from here on.
        ny->Objekt()->Free();
    } else if (KontrollerEjendom()) {
        // If the check refuses the property, nothing is loaded here: KontrollerEjendom has then
        // already gone through SlipEjendom, which runs this method again for the released
        // property.
        HentOpgavevalg(false);
    }
    IOpgavevalg *valg = Valg();
    // Without a bound choice the date is set to 0, so the value of the former property does not
    // linger.
    if (system)
        system->SetopgaveValgAfstemtTil(valg ? valg->datoSidsteAfstemning()->AsInteger() : 0);
    if (valg)
        OverfoerDatoer(valg->opgave(), false, valg);
    // The action is found by its object name in the main window. If the name there changes, the
    // lookup gives null and the action is left untouched without any error.
    if (TfrmMainForm *hoved = Hovedvindue())
        if (QAction *opgoerelse = hoved->findChild<QAction *>(QStringLiteral("mniOpgoerelse")))
            opgoerelse->setEnabled(HarAabenEjendom());
    reqOpbygBillede->PostRequest(nullptr);
}

bool TfrmOpgavevalg::KontrollerEjendom()
{
    const int nummer = FeltEjendom();
    // An empty or unreadable number is refused quietly and without asking the server.
    if (nummer == IngenEjendom)
        return false;
    TSystemKlasse *system = SystemKlasse();
    bool foerste = false;
    bool anden = false;
    {
        // The block ends the hourglass before the message box below can open. The lambda returns 0
        // because MedGenforsoeg passes on a result and checkEjendom answers through its two flags
        // instead.
        TTimeglas timeglas;
        MedGenforsoeg([&] {
            system->stamoplysningerFacade()->checkEjendom(nummer, system->aktuelKredsnr(), foerste, anden);
            return 0;
        });
    }
    // Both flags together mean refusal. The property is released before the message is shown, so
    // the window is already empty behind the box.
    if (foerste && anden) {
        SlipEjendom(true);
        Beep();
        std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1201038, QString()));
        fejl->SetTitle(QStringLiteral("Fejl"));
        fejl->SetStyle(0);
        // A message box, not the window's panel, but with the code's text.
        system->GetErrorText(fejl.get());
        system->ShowMessageBox(fejl.get());
        edEjendom->setFocus();
        return false;
    }
    // Result 2 (the first flag alone) and a result without flags both let the property open: the
    // log-on reads the first flag as a refusal and the server answers a workable property without
    // flags, so only 5 refuses here.
    return true;
}

void TfrmOpgavevalg::SlipEjendom(bool RydNummer)
{
    TSystemKlasse *system = SystemKlasse();
    // The property number -1 closes the open property. This must come before Nulstil, which looks
    // at the open property to choose between an empty choice and a loaded one.
    if (system && system->aktueltMedlem())
        MedGenforsoeg([&] {
            system->OpenMember(system->aktuelKredsnr(), -1, true);
            return 0;
        });
    FPersonOpl->Nulstil();
    Nulstil(RydNummer);
    OpdaterOverskrift();
}

bool TfrmOpgavevalg::TjekPersonOplysninger(int Nummer, bool MedBesked)
{
    bool ok = false;
    // The last answer is kept together with its property number, whether good or bad, so repeated
    // checks of the same property, such as those made while the number is edited, do not ask the
    // server again. reqCheckPersonOplKOVExecute and others reset it to force a new question.
    if (Nummer == FPersonOpl->ejendomsNummer()) {
        ok = FPersonOpl->OK();
    } else if (!HarAabenEjendom()) {
        // With no property open there is nothing to ask about. The answer is false and no message
        // is shown, even when MedBesked is set.
        return false;
    } else {
        TTimeglas timeglas;
        ok = MedGenforsoeg([] { return SystemKlasse()->stamoplysningerFacade()->erPersonoplAflusningOK(); });
        FPersonOpl->Saet(Nummer, ok);
    }
    if (MedBesked && !ok) {
        fmErrorPanel->Ryd(true);
        Beep();
        VisFejl(fmErrorPanel, 1501003, {.Splitter = splitFejl});
        // Dato is 0 for an empty date and for an unreadable one, so panel 9 is marked in both
        // cases.
        if (Valg() && Dato(edFradato) == 0)
            MarkerPanel(9);
    }
    return ok;
}

void TfrmOpgavevalg::reqCheckPersonOplKOVExecute()
{
    if (!HarAabenEjendom())
        return;
    // The stored answer is dropped first; otherwise the call below would return it without asking
    // the server.
    FPersonOpl->Nulstil();
    TjekPersonOplysninger(SystemKlasse()->aktueltMedlem()->ejendomsNummer(), false);
}

void TfrmOpgavevalg::edEjendomChange()
{
    FIndtastet = true;
    const TSystemKlasse *system = SystemKlasse();
    const int nummer = FeltEjendom();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    const bool aaben = medlem != nullptr;
    // The window locks in two cases: a property is open and the field no longer shows its number
    // or its personal information is not in order, or none is open and a positive number stands in
    // the field. With 1234 open, deleting the last digit leaves 123 and locks. The comparison
    // comes first, so a half-typed number does not lead to a server call.
    if ((aaben && (nummer != medlem->ejendomsNummer() || !TjekPersonOplysninger(medlem->ejendomsNummer(), false)))
        || (!aaben && nummer != IngenEjendom && nummer > 0)) {
        LaasForNytNummer();
    } else if (nummer == IngenEjendom && FTastet && system && system->aktuelBrugertype() < 30) {
        // This release needs a real key press, through FTastet, and a user type below 30; a field
        // emptied by code does not cause it.
        SlipEjendom(true);
    }
    // The mark covers one change. Left standing, it would make a later change from code look
    // typed.
    FTastet = false;
}

void TfrmOpgavevalg::LaasForNytNummer()
{
    // The number field itself stays open, since a new number is the way out of the locked state.
    // Start, the groups and the items that work on the open property are closed until then.
    edEjendom->setEnabled(true);
    btnStart->setEnabled(false);
    SaetSpecifikationsgrupper(false, false, false, false);
    for (QAction *punkt :
        {mniNy, mniGem, mniRet, mniFortryd, mniStartOpgoerelse, mniOpgaveOversigt, mniKontrolleroversigt, mniNotater,
            mniMomstilsvar, mniViskontokort, mniLogo, mniTilvalgAfFordelingsbilleder})
        punkt->setEnabled(false);
    SaetShortcutLabels();
    OpdaterMenuMaske();
}

void TfrmOpgavevalg::edEjendomExit()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    const int type = system->aktuelBrugertype();
    // Leaving the field does nothing unless a number was typed since the last time and the user
    // has access E. Users of type 30 and up must also have more than one legalisation, as there is
    // otherwise no other property to change to.
    if ((type >= 30 && system->antalEjendomsLegaliseringer() <= 1) || !FIndtastet
        || !HarOpdateringsAdgang(QLatin1Char('E'), true))
        return;
    if (type >= 30) {
        const int nummer = FeltEjendom();
        const int legaliseret
            = MedGenforsoeg([&] { return system->sikkerhedFacade()->findBrugerLegalisering(nummer); });
        // Results from 1 to 598 are accepted and become the user type; 0 and 599 are refused.
        // FIndtastet is still true after a refusal, so leaving the field again makes a new
        // attempt.
        if (legaliseret <= 0 || legaliseret >= 599) {
            VisFejl(fmErrorPanel, 1201035, {.Ryd = true, .Splitter = splitFejl});
            return;
        }
        system->SetaktuelBrugertype(legaliseret);
    }
    FStatusseddelTilbudt = false;
    // Cleared before the focus moves on. Enter calls this method from FormKeyDown and then posts a
    // Tab, whose focus loss calls it once more; that second call must find nothing to do.
    FIndtastet = false;
    reqNyEjendom->PostRequest(nullptr);
    reqOpbygBillede->PostRequest(nullptr);
}

void TfrmOpgavevalg::AabnEjendomsnummer(int Nummer)
{
    // setText makes edEjendomChange set FIndtastet, which edEjendomExit requires. A number equal
    // to the text already shown emits no signal, so the call then has an effect only if the field
    // was already marked as typed.
    edEjendom->setText(QString::number(Nummer));
    edEjendomExit();
}

void TfrmOpgavevalg::reqNyEjendomKOVExecute()
{
    if (!KontrollerEjendom()) {
        reqOpbygBillede->PostRequest(nullptr);
        return;
    }
    TSystemKlasse *system = SystemKlasse();
    // The former property's choice is saved first, while its dates still stand in the edits that
    // are cleared below. The result is not used: the change of property goes on even if the save
    // was refused.
    GemOpgavevalg(true, true);
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->AktiverMenuer(true);
    {
        // The guard puts back the value found here rather than false, so an outer block that also
        // sets dates keeps its protection. While the flag is set, DatoExit does not copy dates or
        // store the period.
        const QScopeGuard gendan([this, saettes = FDatoerSaettes] { FDatoerSaettes = saettes; });
        FDatoerSaettes = true;
        for (TQ27DateEdit *edit : {edFradato, edTilDato, edSidsteFraDato, edSidsteTilDato})
            SaetDato(edit, 0);
    }
    // The system object's period must be cleared together with the edits, or VisPeriode would
    // bring the former property's dates back.
    system->SetopgaveValgFradato(0);
    system->SetopgaveValgTildato(0);
    system->SetopgaveValgSidsteFradato(0);
    system->SetopgaveValgSidsteTildato(0);
    FAdvarUgemt = true;
    FTjekStamdata = true;
    logo->hide();
    logo->clear();
    FLogo = QImage();
    FLogoIndlaest = false;
    panSkat->show();
    panDrift->show();
    FPersonOpl->Nulstil();
    // Remembered before OpenMember, so it can be put back if the former property turns out to be
    // the one still open.
    const bool laeseAdgang = system->readAdgang();

    fmErrorPanel->Ryd(true);
    const int nummer = FeltEjendom();
    MedGenforsoeg([&] {
        system->OpenMember(system->aktuelKredsnr(), nummer, true);
        return 0;
    });
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    // Another property than the one asked for is still open: the change did not happen, so the
    // remembered read access is restored and nothing is loaded. If the right one is open, or none,
    // the window is filled anew below.
    if (medlem && medlem->ejendomsNummer() != nummer) {
        system->SetreadAdgang(laeseAdgang);
    } else {
        // A refused number leaves no property open: the window empties, and the refusal stays for the user.
        const TKOVError *vist
            = !medlem && fmErrorPanel->HarLinier() ? fmErrorPanel->LinjeFejl(fmErrorPanel->LinjeAntal() - 1) : nullptr;
        // The error is copied because it belongs to the panel, and HentOpgavevalg clears the panel
        // before the refusal is shown again.
        const std::unique_ptr<TKOVError> afvisning(vist ? vist->Clone() : nullptr);
        HentOpgavevalg(false);
        VisEjendom(false);
        const IOpgavevalg *valg = Valg();
        system->SetopgaveValgAfstemtTil(valg ? valg->datoSidsteAfstemning()->AsInteger() : 0);
        OpdaterOverskrift();
        if (afvisning) {
            fmErrorPanel->VisFejl(afvisning.get(), TfmErrorPanel::tyFejl, false);
            // The panel's fixed errors, shown again by the rebuild, are not doubled.
            fmErrorPanel->FjernDubletter();
            OpdaterFejlpanel();
        }
    }
    edEjendom->setFocus();
    if (system->aktueltMedlem()) {
        // This check speaks, unlike the ones made during typing. Its lock and focus come after the
        // general focus above so that they win.
        if (!TjekPersonOplysninger(system->aktueltMedlem()->ejendomsNummer(), true)) {
            LaasForNytNummer();
            edFradato->setFocus();
        }
        reqTjekOpfriskBeroert->PostRequest(nullptr);
    }
    OpbygOpgoerelsesMenu();
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->OpdaterCaption();
    laTestModul->clear();
}

// ---------------------------------------------------------------------------------------------------
// Loading and saving

void TfrmOpgavevalg::HentOpgavevalg(bool BevarMarkering)
{
    TTimeglas timeglas;
    UpdateControlStates();
    fmErrorPanel->Ryd(true);
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    TMultiError *fejlListe = nullptr;
    // The call may be tried more than once, and each attempt can leave a list behind. It is
    // deleted and set to null before the next attempt so that no list is lost or used twice.
    IOpgavevalg *hentet = MedGenforsoeg([&] {
        delete fejlListe;
        fejlListe = nullptr;
        return OpgavevalgFacade().hentOpgave(fejlListe, systemNummer);
    });
    const std::unique_ptr<TMultiError> fejl(fejlListe);
    TjekStamdataAendret();
    if (fejl && fejl->Contains(true, true) && FVisFejl) {
        VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true, .Splitter = splitFejl});
        // Code 1501022 has its own handling: a professional consultant has it removed from the
        // panel, while for others it is put on the loaded choice, whose Error is read just below.
        // Other errors only beep here.
        if (fmErrorPanel->HarFejlkode(1501022)) {
            if (system->aktuelBrugerErFagkonsulent()) {
                fmErrorPanel->FjernFejl(1501022);
            } else if (hentet) {
                std::unique_ptr<TKOVError> kode(TKOVError::CreateCode(QString(), 1501022, QString()));
                hentet->Objekt()->SetErrorCode(kode.get());
            }
        } else {
            Beep();
        }
    }
    if (hentet && hentet->Objekt()->Error() && FVisFejl) {
        Beep();
        VisFejl(fmErrorPanel, hentet->Objekt()->Error(), {.Ryd = true, .Splitter = splitFejl});
        MarkerPanel(3);
    }
    // When nothing was loaded, the earlier binding, the dates and the saved copy are left as they
    // were.
    if (!hentet)
        return;
    BindValg(hentet);
    FSidsteOpgave = 0;
    if (!BevarMarkering)
        MarkerOpgave(hentet->opgave());
    FSidsteOpgave = hentet->opgave();
    VisVisning(hentet->visning());
    // The panels may still wait for the rebuild that enables them; the highlight alone decides.
    const int panel = MarkeretPanel();
    // The highlight decides which period is shown. Panels 1 to 6 and 10 to 15 are treated as task
    // 2 and take the choice's opgoerelse dates; panel 9 takes the primo dates, or the system
    // object's period if the primo start date is 0. For other panels the edits are not touched.
    if ((panel >= 1 && panel <= 6) || (panel >= 10 && panel <= 15)) {
        OverfoerDatoer(2, false, hentet);
    } else if (panel == 9) {
        if (hentet->primoFradato()->AsInteger() != 0) {
            const QScopeGuard gendan([this, saettes = FDatoerSaettes] { FDatoerSaettes = saettes; });
            FDatoerSaettes = true;
            SaetDato(edFradato, hentet->primoFradato()->AsInteger());
            SaetDato(edTilDato, hentet->primoTildato()->AsInteger());
            SaetDato(edSidsteFraDato, hentet->primoSidsteFradato()->AsInteger());
            SaetDato(edSidsteTilDato, hentet->primoSidsteTildato()->AsInteger());
        } else {
            VisPeriode();
        }
    }
    if (system->aktueltMedlem())
        TjekPersonOplysninger(system->aktueltMedlem()->ejendomsNummer(), true);
    GemPeriode();
    // The saved copy is the basis of comparison for GemOpgavevalg, so it must be taken from the
    // choice as loaded, before the user can change anything.
    FGemtKopi->Objekt()->Assign(hentet->Objekt());
    hentet->Objekt()->Free();
    TjekStatusseddel();
}

bool TfrmOpgavevalg::GemOpgavevalg(bool Stille, bool RydPanel)
{
    TSystemKlasse *system = SystemKlasse();
    // The result tells whether the save was refused or given up, not whether it succeeded. With
    // read access only, or a user type above 440, nothing is saved and the answer is still false.
    if (!system || system->readAdgang() || system->aktuelBrugertype() > 440)
        return false;
    // A pending task timer is handled now instead of later, so the choice read below is not about
    // to be changed by it.
    if (timerOpgave->isActive())
        timerOpgaveTimer();
    if (FTilstand == tiRet) {
        // An edited period must hold before anything is sent. On an error the window stays in edit
        // mode, with the user's dates intact.
        const int kode = KontrollerPeriode();
        if (kode != 0) {
            VisFejl(fmErrorPanel, kode, {.Ryd = true, .Splitter = splitFejl});
            Beep();
            return true;
        }
    }
    IOpgavevalg *valg = Valg();
    if (!valg)
        return false;
    // Showing moms alone makes no sense when moms is not in use. The button is changed before
    // CheckedVisning reads it, so the corrected view is the one saved.
    if (!cbMomsIBrug->isChecked() && rbVisKunMoms->isChecked())
        rbVisBeroertBeregn->setChecked(true);
    const int visning = CheckedVisning();
    // Compared before the new value is set; afterwards the difference could no longer be seen.
    bool aendret = valg->visning() != visning;
    valg->Setvisning(visning);
    // A new task's panels are disabled while its period is typed; its highlight still names the task.
    const int panel = FTilstand == tiNy ? MarkeretPanel() : ValgtPanel();
    // From panel number to task number for the panels whose dates are not stored in the choice:
    // panel 3 gives task 1 and panel 14 gives task 10. Panels 6, 9 and 10 are handled further
    // down, because a change of their dates alone must also lead to a save.
    static const QHash<int, int> koder
        = {{1, 4}, {2, 5}, {3, 1}, {4, 2}, {11, 7}, {12, 9}, {13, 8}, {14, 10}, {15, 11}};
    if (koder.contains(panel)) {
        const int kode = koder.value(panel);
        if (valg->opgave() != kode)
            aendret = true;
        else if (TKOVCorbaObject::IsNewID(valg->Objekt()))
            aendret = true;
        valg->Setopgave(kode);
    } else if (panel == 6 || panel == 10 || panel == 9) {
        // Panel 6 gives task 2, panel 10 task 6 and panel 9 task 3. Task 3 compares with the primo
        // dates, the other two with the opgoerelse dates.
        const int kode = panel == 6 ? 2 : panel == 10 ? 6 : 3;
        const bool primo = kode == 3;
        TKOVDate *fra = primo ? valg->primoFradato() : valg->opgoerelseFradato();
        TKOVDate *til = primo ? valg->primoTildato() : valg->opgoerelseTildato();
        TKOVDate *sidsteFra = primo ? valg->primoSidsteFradato() : valg->opgoerelseSidsteFradato();
        TKOVDate *sidsteTil = primo ? valg->primoSidsteTildato() : valg->opgoerelseSidsteTildato();
        if (valg->opgave() != kode || fra->AsInteger() != Dato(edFradato) || til->AsInteger() != Dato(edTilDato)
            || sidsteFra->AsInteger() != Dato(edSidsteFraDato) || sidsteTil->AsInteger() != Dato(edSidsteTilDato))
            aendret = true;
        // The choice is written after the comparison above; in the opposite order the dates would
        // be equal every time and a changed period would not be saved.
        valg->Setopgave(kode);
        OverfoerDatoer(kode, true, valg);
    }
    // Measured against the saved copy; the four flags read next decide, together with aendret,
    // whether there is anything to save.
    valg->MarkAffected(FGemtKopi->Objekt());
    const bool beroert = valg->momsBeroert() || valg->skatBeroert() || valg->driftBeroert() || valg->likvBeroert();
    // A new task is saved whatever the comparison says. Otherwise an unchanged choice ends here
    // without a call to the server.
    if (FTilstand == tiNy) {
        valg->SetmomsNy(valg->momsBeroert());
        valg->SetskatNy(valg->skatBeroert());
        valg->SetdriftNy(valg->driftBeroert());
        valg->SetlikvNy(valg->likvBeroert());
    } else if (!aendret && !beroert) {
        if (RydPanel)
            fmErrorPanel->Ryd(true);
        SaetValgtOpgave(valg->opgave());
        return false;
    }

    TMultiError *fejlListe = nullptr;
    try {
        TTimeglas timeglas;
        if (const auto &nulstil = Tjeneste<TNulstilHistorik>())
            nulstil();
        if (FTilstand == tiRet) {
            std::unique_ptr<TKOVError> spoerg(TKOVError::CreateCode(QString(), 1501073, QString()));
            spoerg->SetStyle(TKOVError::QuestionStyle);
            spoerg->SetTitle(QStringLiteral("Bekræft"));
            bool ja = system->ShowError(spoerg.get(), nullptr) == 6;
            // The second question comes only after a yes to the first, and only when the last
            // period differs from the saved copy, so a change of the main period alone asks once.
            if (ja
                && (valg->opgoerelseSidsteFradato()->AsInteger() != FGemtKopi->opgoerelseSidsteFradato()->AsInteger()
                    || valg->opgoerelseSidsteTildato()->AsInteger()
                        != FGemtKopi->opgoerelseSidsteTildato()->AsInteger())) {
                spoerg.reset(TKOVError::CreateCode(QString(), 1501072, QString()));
                spoerg->SetStyle(TKOVError::QuestionStyle);
                spoerg->SetTitle(QStringLiteral("Bekræft"));
                ja = system->ShowError(spoerg.get(), nullptr) == 6;
            }
            if (!ja) {
                // A no throws the edit away. The result true stops mniGemClick from going on as
                // after a save.
                Fortryd(false);
                return true;
            }
            MedGenforsoeg([&] {
                delete fejlListe;
                fejlListe = nullptr;
                // The saved copy goes along as the state before the edit, so it must not be
                // updated until the call has succeeded.
                OpgavevalgFacade().retOpgave(FGemtKopi, fejlListe, valg);
                return 0;
            });
            reqRetOpgaveGennemfoert->PostRequest(nullptr);
        } else {
            MedGenforsoeg([&] {
                delete fejlListe;
                fejlListe = nullptr;
                return OpgavevalgFacade().gemOpgave(fejlListe, valg);
            });
        }
    } catch (const EKOVSaveException &e) {
        // A refused save is no save: the saved copy and the mode stay as they were, and the user sees why.
        delete fejlListe;
        // The cause is taken from the choice if it carries one, else from the exception. It is
        // copied at once because Fortryd below loads and binds another choice, after which the old
        // one may be gone.
        const TKOVError *aarsag = valg->Objekt()->Error() ? valg->Objekt()->Error() : FejlAf(e);
        std::unique_ptr<TKOVError> kopi(aarsag ? aarsag->Clone() : TKOVError::CreateCode(QString(), 1003, QString()));
        const QScopeGuard gendan([this, vis = FVisFejl] { FVisFejl = vis; });
        // Fortryd loads the choice again, and errors from that load would hide the reason for the
        // refusal. They are held back until this method ends and the guard restores the setting.
        FVisFejl = false;
        if (FTilstand == tiRet)
            Fortryd(false);
        if (!Stille)
            Beep();
        VisFejl(fmErrorPanel, kopi.get(), {.Ryd = true, .Splitter = splitFejl});
        return true;
    }
    const std::unique_ptr<TMultiError> fejl(fejlListe);
    // The choice as just saved becomes the new basis of comparison, so saving again without a
    // change finds nothing to do.
    FGemtKopi->Objekt()->Assign(valg->Objekt());
    if (!Stille)
        TjekStamdataAendret();
    FTilstand = tiVis;
    if (fejl && fejl->Contains(true, true)) {
        if (!Stille)
            Beep();
        VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true, .Splitter = splitFejl});
    }
    if (RydPanel)
        fmErrorPanel->Ryd(true);
    if (Valg())
        SaetValgtOpgave(Valg()->opgave());
    return false;
}

void TfrmOpgavevalg::reqRetOpgaveGennemfoertKOVExecute()
{
    UpdateControlStates();
    VisFejl(fmErrorPanel, 1501074, {.Ryd = true, .Splitter = splitFejl});
}

// ---------------------------------------------------------------------------------------------------
// New, edit, save and cancel

void TfrmOpgavevalg::mniNyClick()
{
    fmErrorPanel->Ryd(true);
    {
        // The dates are emptied under the flag so that DatoExit does not react while they change.
        const QScopeGuard gendan([this, saettes = FDatoerSaettes] { FDatoerSaettes = saettes; });
        FDatoerSaettes = true;
        for (TQ27DateEdit *edit : {edFradato, edTilDato, edSidsteFraDato, edSidsteTilDato})
            SaetDato(edit, 0);
    }
    FTilstand = tiNy;
    if (IOpgavevalg *valg = Valg()) {
        valg->SetmomsIBrug(false);
        valg->SetskatIBrug(false);
        valg->SetdriftIBrug(false);
        valg->SetlikvIBrug(false);
        valg->Setvisning(1);
        rbVisBeroertBeregn->setChecked(true);
        // The saved copy is taken after the four marks are cleared, so everything the user now
        // ticks counts as a difference from it.
        FGemtKopi->Objekt()->Assign(valg->Objekt());
        pocMain->PerformFieldAction(KOVFieldAction::Show);
    }
    // Events already waiting are handled before the mode and focus are set, so they do not disturb
    // them afterwards. FTilstand is already tiNy, so a handler that runs here sees the new mode.
    QCoreApplication::processEvents();
    UpdateControlStates();
    SaetTilstand(tiNy);
    cbMomsIBrug->setFocus();
}

void TfrmOpgavevalg::mniRetClick()
{
    const int antal = int(cbMomsIBrug->isChecked()) + int(cbSkatIBrug->isChecked()) + int(cbDriftIBrug->isChecked())
        + int(cbLikvIBrug->isChecked());
    // Editing requires exactly one of the four boxes. With Moms and Skat both checked the count is
    // 2, the error is shown and the mode does not change.
    if (antal != 1) {
        std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1501077, QString()));
        visFejlmeddelelse(fejl.get(), nullptr);
        return;
    }
    FTilstand = tiRet;
    SaetTilstand(tiRet);
    FAdvarUgemt = false;
    VisFejl(fmErrorPanel, 1501050, {.Ryd = true, .Splitter = splitFejl});
    UpdateControlStates();
    edSidsteFraDato->setFocus();
}

void TfrmOpgavevalg::mniGemClick()
{
    fmErrorPanel->Ryd(true);
    if (!KontrollerSammensaetning())
        return;
    // Read before the save, because a successful GemOpgavevalg sets the mode to tiVis and the test
    // for a new task below would then fail.
    const int tilstand = FTilstand;
    const bool fejlede = GemOpgavevalg(false, false);
    UpdateControlStates();
    OpbygOpgoerelsesMenu();
    OpdaterOverskrift();
    // After a refusal the controls show the current state, but the status check and the rebuild
    // are left out.
    if (fejlede)
        return;
    if (tilstand == tiNy) {
        FStatusseddelTjekVenter = false;
        TjekStatusseddel();
    }
    FAdvarUgemt = true;
    reqOpbygBillede->PostRequest(nullptr);
}

void TfrmOpgavevalg::reqPeriodeDialogKOVExecute()
{
    // Several triggers may post the dialog; it opens once.
    if (FPeriodeDialogAaben)
        return;
    FPeriodeDialogAaben = true;
    // A guard is used because the method has many ways out; if the flag were left set, the dialog
    // could not be opened again.
    const QScopeGuard lukket([this] { FPeriodeDialogAaben = false; });
    IOpgavevalg *valg = Valg();
    if (valg)
        valg->SetmomsLynmoms(false);
    fmErrorPanel->Ryd(true);
    if (!KontrollerSammensaetning())
        return;
    // From here on the period in the edits is stored in the system object on every way out, also
    // after an error or a cancel. The return above, for a wrong combination, leaves it alone.
    const QScopeGuard gemPeriode([this] { GemPeriode(); });
    // The dialog works on copies, so the edits and the choice are untouched until it is closed
    // with OK.
    TKOVDate fra;
    TKOVDate til;
    TKOVDate sidsteFra;
    TKOVDate sidsteTil;
    fra.SetAsInteger(Dato(edFradato));
    til.SetAsInteger(Dato(edTilDato));
    sidsteFra.SetAsInteger(Dato(edSidsteFraDato));
    sidsteTil.SetAsInteger(Dato(edSidsteTilDato));
    int resultat = 0;
    try {
        const auto &forslag = Tjeneste<TVisPeriodeForslag>();
        if (!forslag)
            return;
        resultat = forslag(&fra, &til, &sidsteFra, &sidsteTil, this, valg, QString(), true, true);
    } catch (const std::exception &) {
        // If the dialog fails, the window stays as it was and no message is given.
        return;
    }
    // Cancelling the dialog cancels the whole new task, not just the dates.
    if (resultat == Q27ModalResult::mrCancel) {
        Fortryd(true);
        return;
    }
    if (resultat != Q27ModalResult::mrOk)
        return;
    if (valg) {
        valg->opgoerelseFradato()->SetAsInteger(fra.AsInteger());
        valg->opgoerelseTildato()->SetAsInteger(til.AsInteger());
        valg->opgoerelseSidsteFradato()->SetAsInteger(sidsteFra.AsInteger());
        valg->opgoerelseSidsteTildato()->SetAsInteger(sidsteTil.AsInteger());
    }
    {
        const QScopeGuard gendan([this, saettes = FDatoerSaettes] { FDatoerSaettes = saettes; });
        FDatoerSaettes = true;
        SaetDato(edFradato, fra.AsInteger());
        SaetDato(edTilDato, til.AsInteger());
        SaetDato(edSidsteFraDato, sidsteFra.AsInteger());
        SaetDato(edSidsteTilDato, sidsteTil.AsInteger());
    }
    pocMain->PerformFieldAction(KOVFieldAction::Show);
    if (FStartEfterPeriodeDialog) {
        FStartEfterPeriodeDialog = false;
        FAdvarUgemt = false;
        // The guard would not store the period until this method returns, and the save below must
        // find the new dates in the system object already.
        GemPeriode();
        mniGemClick();
        reqFocusIBillede->PostRequest(nullptr);
        return;
    }
    VisFejl(fmErrorPanel, 1501050, {.Ryd = true, .Splitter = splitFejl});
    VisOpgaveDele(false);
    SaetTilstand(tiEfterPeriode);
    pocMain->PerformFieldAction(KOVFieldAction::Show);
    const std::pair<TQ27ObjectCheckBox *, TQ27ObjectCheckBox *> kortperiodisk[] = {
        {cbMomsIBrug, cbMomsKortPeriodisk},
        {cbSkatIBrug, cbSkatKortPeriodisk},
        {cbDriftIBrug, cbDriftKortPeriodisk},
        {cbLikvIBrug, cbLikviditetKortPeriodisk},
    };
    // The focus goes to the short-period box of the first specification in use: with Skat and
    // Drift checked, that is cbSkatKortPeriodisk.
    for (const auto &[iBrug, boks] : kortperiodisk) {
        if (iBrug->isChecked()) {
            boks->setFocus();
            break;
        }
    }
}

bool TfrmOpgavevalg::KontrollerSammensaetning()
{
    TSystemKlasse *system = SystemKlasse();
    int kode = 0;
    // At least one box must be checked, and Likv cannot be combined with Drift or Skat. Likv
    // together with Moms is accepted, as is Moms with Skat and Drift.
    if (!cbMomsIBrug->isChecked() && !cbSkatIBrug->isChecked() && !cbDriftIBrug->isChecked()
        && !cbLikvIBrug->isChecked())
        kode = 1501012;
    else if (cbLikvIBrug->isChecked() && (cbDriftIBrug->isChecked() || cbSkatIBrug->isChecked()))
        kode = 1501011;
    if (kode != 0) {
        Beep();
        std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), kode, QString()));
        system->ShowError(fejl.get(), nullptr);
    }
    // The focus moves to the first enabled box whether or not the check passed, so a caller that
    // wants it elsewhere must set it afterwards.
    for (TQ27ObjectCheckBox *box : {cbMomsIBrug, cbSkatIBrug, cbDriftIBrug, cbLikvIBrug})
        if (box->isEnabled()) {
            box->setFocus();
            break;
        }
    return kode == 0;
}

void TfrmOpgavevalg::SpecIBrugClick()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    // The system object still holds the state from before the click, which is how a newly checked
    // Moms is recognised. The test must therefore stand before the values are stored below.
    if (!system->opgaveValgSpecifikationMoms() && cbMomsIBrug->isChecked())
        rbVisBeroertBeregn->setChecked(true);
    system->SetopgaveValgSpecifikationMoms(cbMomsIBrug->isChecked());
    system->SetopgaveValgSpecifikationSkat(cbSkatIBrug->isChecked());
    system->SetopgaveValgSpecifikationDrift(cbDriftIBrug->isChecked());
    system->SetopgaveValgSpecifikationLikv(cbLikvIBrug->isChecked());
}

void TfrmOpgavevalg::Fortryd(bool RydPanel)
{
    if (RydPanel)
        fmErrorPanel->Ryd(true);
    edEjendom->setEnabled(true);
    {
        const QScopeGuard gendan([this, saettes = FDatoerSaettes] { FDatoerSaettes = saettes; });
        FDatoerSaettes = true;
        for (TQ27DateEdit *edit : {edFradato, edTilDato, edSidsteFraDato, edSidsteTilDato})
            SaetDato(edit, 0);
    }
    // The unsaved changes disappear because the reset loads the choice again, or binds an empty
    // one if no property is open. It also ends the new and edit modes.
    Nulstil(true);
    FAdvarUgemt = true;
    const TSystemKlasse *system = SystemKlasse();
    if (system && system->aktuelBrugertype() >= 30 && OpdateringsAdgang())
        UpdateControlStates();
}

// ---------------------------------------------------------------------------------------------------
// Dates

int TfrmOpgavevalg::Dato(const TQ27DateEdit *Edit, bool *Gyldig)
{
    // The result 0 has two meanings that only Gyldig separates: an empty field gives 0 and valid,
    // an unreadable or impossible date gives 0 and not valid.
    if (Gyldig)
        *Gyldig = true;
    // The text without the mask's literals, as the edit stores it.
    const QString cifre = Edit->Text();
    if (cifre.trimmed().isEmpty())
        return 0;
    try {
        const int dato = TKOVDateEdit::TextToDate(cifre, Edit->KOVYearAttr(), false);
        // Dates are numbers in the form yyyymmdd. 20230230 splits into 2023, 2 and 30, which QDate
        // rejects, so a text that has the right form can still be refused.
        if (QDate(dato / 10000, dato / 100 % 100, dato % 100).isValid())
            return dato;
    } catch (const std::exception &) { }
    if (Gyldig)
        *Gyldig = false;
    return 0;
}

void TfrmOpgavevalg::SaetDato(TQ27DateEdit *Edit, int Value)
{
    // Through the edit's own date, which it shows again whenever it is refreshed.
    Edit->GetEmbeddedObject()->SetAsInteger(Value);
    Edit->ShowValue();
}

bool TfrmOpgavevalg::DatoerGyldige() const
{
    bool gyldig = true;
    for (const TQ27DateEdit *edit : {edFradato, edTilDato, edSidsteFraDato, edSidsteTilDato}) {
        bool ok = true;
        // Stricter than the flag from Dato: an empty date also counts against the result here.
        if (Dato(edit, &ok) <= 0)
            gyldig = false;
    }
    return gyldig;
}

int TfrmOpgavevalg::KontrollerPeriode() const
{
    const int fra = Dato(edFradato);
    // An empty start date is enough to accept the period where a missing one is allowed. If the
    // start date is filled in, the rules below apply to all four dates.
    if (TilladManglendePeriode() && fra == 0)
        return 0;
    const int til = Dato(edTilDato);
    const int sidsteFra = Dato(edSidsteFraDato);
    const int sidsteTil = Dato(edSidsteTilDato);
    // In the form yyyymmdd, comparing the numbers compares the dates. A period of one day is
    // accepted, since the start may equal the end.
    if (!(fra > 0 && til > 0 && fra <= til && sidsteFra > 0 && sidsteTil > 0 && sidsteFra <= sidsteTil))
        return 1501054;
    // The last period may end with the main one but not after it: with til 20231231, a sidsteTil
    // of 20240101 gives 1501104.
    return sidsteTil > til ? 1501104 : 0;
}

void TfrmOpgavevalg::VisPeriode()
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    const QScopeGuard gendan([this, saettes = FDatoerSaettes] { FDatoerSaettes = saettes; });
    FDatoerSaettes = true;
    SaetDato(edFradato, system->opgaveValgFradato());
    SaetDato(edTilDato, system->opgaveValgTildato());
    SaetDato(edSidsteFraDato, system->opgaveValgSidsteFradato());
    SaetDato(edSidsteTilDato, system->opgaveValgSidsteTildato());
}

void TfrmOpgavevalg::GemPeriode()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    // An unreadable date is stored as 0, just like an empty one, because Dato returns 0 for both.
    system->SetopgaveValgFradato(Dato(edFradato));
    system->SetopgaveValgTildato(Dato(edTilDato));
    system->SetopgaveValgSidsteFradato(Dato(edSidsteFraDato));
    system->SetopgaveValgSidsteTildato(Dato(edSidsteTilDato));
}

void TfrmOpgavevalg::OverfoerDatoer(int Opgave, bool TilValg, IOpgavevalg *Valg)
{
    if (TilValg) {
        // The system object gets the period whatever the task is; the choice gets it only for
        // tasks 2, 6 and 3. The parameter Valg hides the method of the same name and may be null.
        GemPeriode();
        if (!Valg)
            return;
        if (Opgave == 2 || Opgave == 6) {
            Valg->opgoerelseFradato()->SetAsInteger(Dato(edFradato));
            Valg->opgoerelseTildato()->SetAsInteger(Dato(edTilDato));
            Valg->opgoerelseSidsteFradato()->SetAsInteger(Dato(edSidsteFraDato));
            Valg->opgoerelseSidsteTildato()->SetAsInteger(Dato(edSidsteTilDato));
        } else if (Opgave == 3) {
            Valg->primoFradato()->SetAsInteger(Dato(edFradato));
            Valg->primoTildato()->SetAsInteger(Dato(edTilDato));
            Valg->primoSidsteFradato()->SetAsInteger(Dato(edSidsteFraDato));
            Valg->primoSidsteTildato()->SetAsInteger(Dato(edSidsteTilDato));
        }
        return;
    }
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    // Tasks 1, 3 and 11 show the period remembered in the system object, and so does any task when
    // no property is open or its personal information is not in order. Tasks 2 and 6 otherwise
    // show the choice's own dates, and the remaining tasks leave the edits as they are.
    if (Opgave == 1 || Opgave == 11 || Opgave == 3 || !medlem
        || !TjekPersonOplysninger(medlem->ejendomsNummer(), false)) {
        VisPeriode();
    } else if ((Opgave == 2 || Opgave == 6) && Valg) {
        const QScopeGuard gendan([this, saettes = FDatoerSaettes] { FDatoerSaettes = saettes; });
        FDatoerSaettes = true;
        SaetDato(edFradato, Valg->opgoerelseFradato()->AsInteger());
        SaetDato(edTilDato, Valg->opgoerelseTildato()->AsInteger());
        SaetDato(edSidsteFraDato, Valg->opgoerelseSidsteFradato()->AsInteger());
        SaetDato(edSidsteTilDato, Valg->opgoerelseSidsteTildato()->AsInteger());
    }
    GemPeriode();
}

void TfrmOpgavevalg::DatoExit(TQ27DateEdit *Edit)
{
    // Error 1 is the one KanForlades shows for an unreadable date; leaving a date edit takes it
    // away until the next check.
    fmErrorPanel->FjernFejl(1);
    if (FDatoerSaettes || FStamdataDialogAaben)
        return;
    GemPeriode();
    // One calendar year back; 29 February becomes 28 February.
    const auto aaretFoer = [](int Dato) {
        const QDate d = QDate(Dato / 10000, Dato / 100 % 100, Dato % 100).addYears(-1);
        return d.year() * 10000 + d.month() * 100 + d.day();
    };
    // Leaving the last of the four edits leads back to the first, so the focus goes round among
    // them.
    if (Edit == edSidsteTilDato) {
        edFradato->setFocus();
    } else if (Edit == edFradato || Edit == edTilDato) {
        bool gyldig = true;
        const int dato = Dato(Edit, &gyldig);
        if (dato > 0) {
            // The matching date of the last period is replaced each time, also if the user had
            // typed another: a start of 20230701 gives 20220701. An empty or unreadable date
            // copies nothing.
            SaetDato(Edit == edFradato ? edSidsteFraDato : edSidsteTilDato, aaretFoer(dato));
            // The period was stored above before the copied date was set, so it is stored once
            // more.
            GemPeriode();
        }
        OpdaterOverskrift();
    }
}

// ---------------------------------------------------------------------------------------------------
// Leaving the window

bool TfrmOpgavevalg::KanForlades()
{
    const TSystemKlasse *system = SystemKlasse();
    if (FMaaLukkes || !system || system->vedAtAfslutte())
        return true;
    if (edFradato->isEnabled() && !TilladManglendePeriode()) {
        bool alleGyldige = true;
        bool alleSat = true;
        for (const TQ27DateEdit *edit : {edFradato, edTilDato, edSidsteFraDato, edSidsteTilDato}) {
            bool gyldig = true;
            if (Dato(edit, &gyldig) == 0)
                alleSat = false;
            alleGyldige = alleGyldige && gyldig;
        }
        // Unreadable dates are reported before missing ones. Dato returns 0 for both, so in the
        // other order a mistyped date would be reported as missing.
        if (!alleGyldige) {
            VisFejl(fmErrorPanel, 1, {.Ryd = true, .Splitter = splitFejl});
            return false;
        }
        if (!alleSat) {
            VisFejl(fmErrorPanel, 1501001, {.Ryd = true, .Splitter = splitFejl});
            return false;
        }
    }
    // A user the window gives no period to type (the national administrator without a property) leaves
    // it without one.
    const bool udenPeriode = !edFradato->isEnabled() && Dato(edFradato) == 0;
    const int kode = udenPeriode ? 0 : KontrollerPeriode();
    if (kode != 0) {
        VisFejl(fmErrorPanel, kode, {.Ryd = true, .Splitter = splitFejl});
        return false;
    }
    // With update access, a new task or an enabled save item holds the window back, so the user
    // must save or cancel first.
    if (OpdateringsAdgang() && (FTilstand == tiNy || mniGem->isEnabled())) {
        Beep();
        VisFejl(fmErrorPanel, 1501050, {.Ryd = true, .Splitter = splitFejl});
        return false;
    }
    // What remains, such as another chosen panel, is saved quietly. The result is not used, so a
    // refused save does not keep the window open.
    GemOpgavevalg(true, true);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Events of the controls

bool TfrmOpgavevalg::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    if (Watched == edEjendom) {
        if (type == QEvent::KeyPress) {
            FTastet = true;
        } else if (type == QEvent::FocusIn) {
            const TMedlemsoplysningerStateCO *medlem = SystemKlasse() ? SystemKlasse()->aktueltMedlem() : nullptr;
            // On entry with the open property's number in the field, an old mark is cleared, so
            // just passing through the field does not open the property again.
            if (medlem && FeltEjendom() == medlem->ejendomsNummer())
                FIndtastet = false;
        } else if (type == QEvent::FocusOut) {
            edEjendomExit();
        }
        // The event is only observed; false lets the field handle it as usual.
        return false;
    }
    for (TQ27DateEdit *edit : {edFradato, edTilDato, edSidsteFraDato, edSidsteTilDato})
        if (Watched == edit && type == QEvent::FocusOut) {
            DatoExit(edit);
            return false;
        }
    if (Watched == fmOpgaver->btSkjulKnap && type == QEvent::FocusIn) {
        if (QWidget *panel = fmOpgaver->Panel(ValgtPanel()))
            panel->setFocus();
        return false;
    }
    // The test makes the cast valid, since a filter may also be called for objects that are not
    // widgets. A number of 0 means the widget belongs to no task panel.
    if (Watched->isWidgetType()) {
        const int nummer = fmOpgaver->Nummer(static_cast<QWidget *>(Watched));
        if (nummer != 0) {
            QWidget *panel = fmOpgaver->Panel(nummer);
            if (type == QEvent::MouseButtonPress) {
                // A click just moves the focus, and the focus event then runs PanelEnter, so mouse
                // and keyboard choose a panel in the same way. An inactive panel ignores the
                // click.
                if (PanelAktiv(nummer))
                    panel->setFocus(Qt::MouseFocusReason);
            } else if (Watched == panel && type == QEvent::FocusIn) {
                PanelEnter(nummer);
            } else if (Watched == panel && type == QEvent::FocusOut) {
                PanelExit(nummer);
            }
        }
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

bool TfrmOpgavevalg::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27::FormKeyDown(Sender, Event))
        return true;
    // Keys on the numeric keypad carry a modifier of their own; without removing it, Ctrl and
    // PageDown there would not equal ControlModifier.
    const Qt::KeyboardModifiers shift = Event->modifiers() & ~Qt::KeypadModifier;
    const int key = Event->key();
    if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && shift == Qt::ControlModifier
        && fmErrorPanel->LinjeAntal() > 3) {
        for (int i = 0; i < 2; ++i) {
            // The list gets the page key twice and without Ctrl. sendEvent delivers it at once, so
            // the event can live on the stack.
            QKeyEvent kopi(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(fmErrorPanel->listFejl, &kopi);
        }
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Sender == edEjendom) {
        // A disabled Start button means the number in the field still has to be opened.
        if (!btnStart->isEnabled() && !(shift & Qt::AltModifier))
            edEjendomExit();
        // Enter then moves on like Tab. The event is posted and must be created with new, because
        // Qt's queue takes it over and deletes it after delivery.
        QCoreApplication::postEvent(edEjendom, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return true;
    }
    const bool sammensaetning
        = Sender == cbMomsIBrug || Sender == cbSkatIBrug || Sender == cbDriftIBrug || Sender == cbLikvIBrug;
    // While a new task lacks a valid period, Enter in one of the four boxes, or F6 anywhere, asks
    // for the period dialog. The start flag is cleared so that the dialog does not save at once,
    // and false lets the key continue.
    if ((((key == Qt::Key_Return || key == Qt::Key_Enter) && sammensaetning) || key == Qt::Key_F6) && FTilstand == tiNy
        && KontrollerPeriode() != 0) {
        FStartEfterPeriodeDialog = false;
        reqPeriodeDialog->PostRequest(nullptr);
        return false;
    }
    if (key == Qt::Key_F4 && shift == Qt::NoModifier && Sender == edEjendom && mniVaelgEjendom->isEnabled()) {
        mniVaelgEjendom->trigger();
        return true;
    }
    if ((key == Qt::Key_A || key == Qt::Key_D) && shift == Qt::AltModifier) {
        const QList<QWidget *> kandidater = key == Qt::Key_A
            ? QList<QWidget *>{cbMomsIBrug, cbSkatIBrug, cbDriftIBrug, cbLikvIBrug}
            : QList<QWidget *>{edFradato, edTilDato, edSidsteFraDato, edSidsteTilDato};
        // Alt+A goes to the first usable box and Alt+D to the first usable date. The key counts as
        // handled even when none of them can take the focus.
        for (QWidget *w : kandidater)
            if (w->isEnabled() && w->isVisible()) {
                w->setFocus(Qt::ShortcutFocusReason);
                break;
            }
        return true;
    }
    return false;
}
