// The task selection's task panels and control states: highlight, task timer, Start, the rebuild and
// the idle update, user categories, access areas, window modes and the menu mask.

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "controls/Q27DateEdit.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/OpgavevalgInterface.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/main/forms/opgavevalg/FOpgavevalgIntern.h"
#include "modules/main/forms/opgavevalg/frameOpgaver.h"

using namespace opgavevalg;

namespace {

// This colour is also state: MarkeretPanel finds the highlighted panel by comparing the panels'
// Window colour with it. A panel painted with this colour elsewhere would count as the chosen one,
// and kNormal has to stay different from it.
const QColor kMarkeret(0xB0, 0xC8, 0xC0);
const QColor kMarkeretTekst(0x08, 0x28, 0x6B);
const QColor kNormal(0xB2, 0xB4, 0xBF);

// The label's text colour while it is enabled; disabled it keeps the grey of a disabled label.
void SaetEtiketfarve(QLabel *Label, const QColor &Farve)
{
    // The palette is copied, changed in the Active and Inactive groups and set again. Setting the
    // colour without a group would also overwrite the Disabled one, and a closed task would look
    // open.
    QPalette tekst = Label->palette();
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive})
        tekst.setColor(gruppe, QPalette::WindowText, Farve);
    Label->setPalette(tekst);
}

// The task code a panel stores; 0 for panels without one.
int PanelOpgave(int Panel)
{
    // Panels 4 and 6 both store task 2, so the code alone does not lead back to the panel;
    // MarkerOpgave picks between them by the parts in use. A panel missing here, such as 7 or 8,
    // and panel 0 give 0 through QHash::value. The reverse table in MarkerOpgave has to be kept in
    // step.
    static const QHash<int, int> koder
        = {{1, 4}, {2, 5}, {3, 1}, {4, 2}, {6, 2}, {9, 3}, {10, 6}, {11, 7}, {12, 9}, {13, 8}, {14, 10}, {15, 11}};
    return koder.value(Panel);
}

// The screens of later parts of the program that a menu item of the window opens: the item stays
// disabled until its screen is registered with the main window.
const QList<QPair<const char *, const char *>> &PunktSkaerme()
{
    // The first text is matched against the object name of a QAction in the window and the second
    // against the registered class name. A name without a matching action is passed over silently,
    // so a renamed item would quietly lose its gate.
    static const QList<QPair<const char *, const char *>> skaerme = {
        {"mniOpgaveOversigt", "TfrmOpgaveOversigt"},
        {"mniKontrolleroversigt", "TfrmKontrolUdfald"},
        {"mniNotater", "TfrmNotater"},
        {"mniViskontokort", "TfrmKontokort"},
        {"mniMomstilsvar", "TfrmMomsOpgoerelse"},
        {"mniTilstandeOversigt", "TfrmOpgoerelseStatusBillede"},
        {"mniStamBerud", "TfrmSupplerendeOplysninger"},
        {"mniISfordeling", "TfrmSupplerendeOplysninger"},
        {"mniIsLandKreds", "TfrmSupplerendeOplysninger"},
        {"mniPeriodeBerud", "TfrmSupplerendeOplysninger"},
        {"mniProdopldrift", "TfrmSupplerendeOplysninger"},
        {"mniSelvangivelse", "TfrmSupplerendeOplysninger"},
        {"mniRegnskaber", "TfrmSupplerendeOplysninger"},
        {"mniProduktionsgrenstal", "TfrmSupplerendeOplysninger"},
        {"Skatter1", "TfrmSupplerendeOplysninger"},
    };
    return skaerme;
}

// The gate after each item's own rule.
void LukPunkterUdenSkaerm(const QObject &Vindue)
{
    // This only ever disables. An item comes back only when its own rule enables it again, so the
    // rules have to run first and this call after them, each time they have run.
    for (const auto &[punkt, skaerm] : PunktSkaerme())
        if (auto *a = Vindue.findChild<QAction *>(QString::fromLatin1(punkt));
            a && TfrmMainForm::FindModulKlasse(QString::fromLatin1(skaerm)).IsNull())
            a->setEnabled(false);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Access

bool TfrmOpgavevalg::HarOmraade(bool Fakturering, bool Bogholderi, bool Okonomi, bool Regnskab) const
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->HasAccess(Fakturering, Fakturering, Bogholderi, Okonomi, Regnskab);
}

bool TfrmOpgavevalg::FuldAdgang() const
{
    // No area is asked for here, so the answer is whatever HasAccess gives for a request with
    // every area false. Without a system object it is false.
    return HarOmraade(false, false, false, false);
}

bool TfrmOpgavevalg::OpdateringsAdgang() const
{
    return HarOpdateringsAdgang(QLatin1Char('E'), true);
}

// Turns the user type into the category that the window's rules test. Types 10 and 12 also depend
// on the property field: type 10 gives 2 with number 1234 in the field and 1 without a number, so
// the category can change while the window is open. Type 35 gives 8. Types outside the listed
// ranges, such as 99 and those from 400 up, give 0, so a test like "at most 7" includes them.
int TfrmOpgavevalg::BrugerKategori() const
{
    const TSystemKlasse *system = SystemKlasse();
    const int type = system ? system->aktuelBrugertype() : 0;
    const int nummer = FeltEjendom();
    const bool medNummer = nummer != IngenEjendom && nummer >= 1;
    if (type == 10)
        return medNummer ? 2 : 1;
    if (type == 12)
        return medNummer ? 4 : 3;
    if (type == 20)
        return 5;
    if (type == 21)
        return 6;
    if (type == 30)
        return 7;
    if (type >= 31 && type <= 40)
        return 8;
    if (type >= 41 && type <= 50)
        return 9;
    if (type >= 51 && type <= 60)
        return 10;
    if (type >= 61 && type <= 80)
        return 11;
    if (type >= 81 && type <= 98)
        return 12;
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Picture selection

void TfrmOpgavevalg::VisVisning(int Visning)
{
    // The button for picture 1 is the starting value, so an unknown code also selects it; only 0
    // leaves all four unchecked.
    TQ27RadioButton *knap = rbVisBeroertBeregn;
    if (Visning == 0)
        knap = nullptr;
    else if (Visning == 3)
        knap = rbVisBeroert;
    else if (Visning == 4)
        knap = rbVisKunMoms;
    else if (Visning == 2)
        knap = rbVisAlle;
    for (TQ27RadioButton *r : {rbVisBeroertBeregn, rbVisBeroert, rbVisKunMoms, rbVisAlle}) {
        // An auto-exclusive radio button that is checked cannot be unchecked by setChecked(false).
        // The exclusion is lifted around the change so that code 0 can clear the whole group, and
        // then restored for the user's clicks.
        r->setAutoExclusive(false);
        r->setChecked(r == knap);
        r->setAutoExclusive(true);
    }
}

// The reverse of VisVisning, with the same codes: 1, 3, 4 and 2 in the order tested, and 0 when
// nothing is checked.
int TfrmOpgavevalg::CheckedVisning() const
{
    if (rbVisBeroertBeregn->isChecked())
        return 1;
    if (rbVisBeroert->isChecked())
        return 3;
    if (rbVisKunMoms->isChecked())
        return 4;
    if (rbVisAlle->isChecked())
        return 2;
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Panels and highlight

void TfrmOpgavevalg::SaetPanelAktiv(int Nummer, bool Enabled)
{
    // The label's enabled state is what PanelAktiv reads back, so label and panel have to change
    // together. Nummer must be an existing panel, as the pointers are used unchecked. Panel 9 is
    // also hidden when it is closed, while the others stay visible and grey.
    fmOpgaver->Label(Nummer)->setEnabled(Enabled);
    fmOpgaver->Panel(Nummer)->setEnabled(Enabled);
    if (Nummer == 9)
        fmOpgaver->Panel(Nummer)->setVisible(Enabled);
}

bool TfrmOpgavevalg::PanelAktiv(int Nummer) const
{
    const QLabel *label = fmOpgaver->Label(Nummer);
    return label && label->isEnabled();
}

void TfrmOpgavevalg::RydMarkering()
{
    // Since the highlight is stored as the background colour, painting the panels with kNormal is
    // what removes the choice; MarkeretPanel returns 0 afterwards.
    for (int nummer : TfmOpgaver::PanelNumre()) {
        TQ27Panel *panel = fmOpgaver->Panel(nummer);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, kNormal);
        panel->setPalette(palette);
        SaetEtiketfarve(fmOpgaver->Label(nummer), QApplication::palette().color(QPalette::WindowText));
    }
}

void TfrmOpgavevalg::MarkerPanel(int Nummer)
{
    // The old highlight is cleared before the panel is looked up, so a number without a panel,
    // such as 0, leaves nothing highlighted and does not start the timer.
    RydMarkering();
    TQ27Panel *panel = fmOpgaver->Panel(Nummer);
    if (!panel)
        return;
    // Starting a running QTimer begins its interval again. Moving quickly over several panels
    // therefore leads to one timerOpgaveTimer run, for the panel highlighted last.
    timerOpgave->start();
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kMarkeret);
    panel->setPalette(palette);
    SaetEtiketfarve(fmOpgaver->Label(Nummer), kMarkeretTekst);
}

int TfrmOpgavevalg::MarkeretPanel() const
{
    // A disabled panel keeps its colour and is still found here. PanelEnter relies on that while a
    // new task is being made; callers that need an open panel use ValgtPanel.
    for (int nummer : TfmOpgaver::PanelNumre())
        if (fmOpgaver->Panel(nummer)->palette().color(QPalette::Window) == kMarkeret)
            return nummer;
    return 0;
}

int TfrmOpgavevalg::ValgtPanel() const
{
    // A highlight on a disabled panel counts as no choice. After SaetTilstand has closed the
    // panels this returns 0, although the colour is still there and MarkeretPanel still gives the
    // number.
    const int nummer = MarkeretPanel();
    return nummer != 0 && PanelAktiv(nummer) ? nummer : 0;
}

void TfrmOpgavevalg::MarkerOpgave(int Opgave)
{
    // The task code is stored at once, while the rest of the window follows when the timer started
    // by MarkerPanel runs out.
    SaetValgtOpgave(Opgave);
    static const QHash<int, int> paneler
        = {{1, 3}, {11, 15}, {3, 9}, {4, 1}, {5, 2}, {7, 11}, {9, 12}, {8, 13}, {10, 14}};
    if (paneler.contains(Opgave)) {
        MarkerPanel(paneler.value(Opgave));
        return;
    }
    const IOpgavevalg *valg = Valg();
    if ((Opgave == 2 || Opgave == 6) && valg) {
        // Tasks 2 and 6 have no fixed panel. With VAT as the only part in use both highlight panel
        // 4; with VAT and tax in use, task 2 highlights panel 6 and task 6 panel 10. Without a
        // task selection object the highlight is cleared further down.
        const bool kunMoms = valg->momsIBrug() && !valg->skatIBrug() && !valg->driftIBrug() && !valg->likvIBrug();
        MarkerPanel(kunMoms ? 4 : Opgave == 2 ? 6 : 10);
        return;
    }
    MarkerPanel(0);
}

void TfrmOpgavevalg::PanelEnter(int Nummer)
{
    // While a task is made or edited the panels are disabled, and the focus passes through the next one on
    // its way out: that neither saves the task being edited nor makes a new task of another panel's kind.
    if (FTilstand == tiRet)
        return;
    // Read before MarkerPanel, which clears the highlight. In state tiNy the panel already
    // highlighted is highlighted again, whichever panel received the focus; if there is none, the
    // focused panel is taken.
    const int markeret = MarkeretPanel();
    timerOpgave->start();
    MarkerPanel(FTilstand == tiNy && markeret != 0 ? markeret : Nummer);
    fmOpgaver->Panel(Nummer)->setFrameShadow(QFrame::Sunken);
    // The panel hears of the focus from inside Qt's delivery of the focus change, which still holds the
    // windows it moves between (a window being activated, or one freed as the focus leaves it); a call's wait
    // from here would run events that close or free them under it. The choice is saved once it is over.
    reqGemPanelvalg->PostRequest(nullptr);
}

void TfrmOpgavevalg::reqGemPanelvalgKOVExecute()
{
    // The state is tested again because this runs later than the PanelEnter that posted it, and
    // editing may have begun in between.
    if (FTilstand == tiRet)
        return;
    // A new task goes to the server once it has a period: the focus comes back to its panel as the menu that
    // chose "Ny opgave" closes, before the period is typed, and the server refuses a task without one.
    if (!fmErrorPanel->HarFejl() && !(FTilstand == tiNy && KontrollerPeriode() != 0))
        GemOpgavevalg(true, false);
}

void TfrmOpgavevalg::PanelExit(int Nummer)
{
    fmOpgaver->Panel(Nummer)->setFrameShadow(QFrame::Raised);
}

void TfrmOpgavevalg::timerOpgaveTimer()
{
    // The timer would otherwise fire again. Stopping it here also covers the direct call from
    // btnStartClick, where the pending run must not follow as a second one.
    timerOpgave->stop();
    const int panel = ValgtPanel();
    // The task is stored before the parts, menu items and caption are updated, as they read the
    // selection. With no open panel highlighted, PanelOpgave(0) stores 0.
    SaetValgtOpgave(PanelOpgave(panel));
    VisOpgaveDele(true);
    OpdaterMenupunkter();
    OpdaterOverskrift();
    if (panel == 4 || panel == 6 || panel == 10)
        TjekStatusseddel();
}

void TfrmOpgavevalg::KoerMenupunkt(const char *Navn)
{
    TfrmMainForm *hoved = Hovedvindue();
    // Looks the item up by object name in the main window. No main window, an unknown name or a
    // disabled item makes this do nothing and report nothing, so StartMulig tests the same
    // conditions beforehand to grey the Start button.
    QAction *punkt = hoved ? hoved->findChild<QAction *>(QString::fromLatin1(Navn)) : nullptr;
    if (punkt && punkt->isEnabled())
        punkt->trigger();
}

bool TfrmOpgavevalg::StartMulig() const
{
    const auto hovedpunkt = [this](const char *Navn) {
        TfrmMainForm *hoved = Hovedvindue();
        const QAction *punkt = hoved ? hoved->findChild<QAction *>(QString::fromLatin1(Navn)) : nullptr;
        return punkt && punkt->isEnabled();
    };
    // These cases mirror the switch in btnStartClick, and a panel added or moved to another menu
    // item has to be changed in both. Panels 4, 6 and 10 also need the TVisBilledform service.
    // Without a chosen panel, and for panel 9, the answer is true: this test does not block Start,
    // though the click has no action for them.
    switch (ValgtPanel()) {
    case 1:
        return hovedpunkt("mniStatusSeddel");
    case 2:
        return hovedpunkt("mniFaktura");
    case 3:
        return hovedpunkt("mniKasseregistrering");
    case 4:
    case 6:
        return mniStartOpgoerelse->isEnabled() && Tjeneste<TVisBilledform>();
    case 10:
        return hovedpunkt("mniSupplerendeOpgoerelse") && Tjeneste<TVisBilledform>();
    case 7:
        return hovedpunkt("mniBestillingEjendom");
    case 8:
        return hovedpunkt("mniVisUdskrift");
    case 11:
        return hovedpunkt("mniBudget");
    case 12:
        return hovedpunkt("mniBudgetKontrol");
    case 13:
        return hovedpunkt("mniBenchmarking");
    case 14:
        return hovedpunkt("mniOkonomiopfoelg");
    case 15:
        return hovedpunkt("mniControl");
    default:
        return true;
    }
}

void TfrmOpgavevalg::btnStartClick()
{
    // Start may be pressed before the timer has run out. Its work is done now, so that the task
    // code and menu items belong to the highlighted panel before anything is launched.
    if (timerOpgave->isActive())
        timerOpgaveTimer();
    // An enabled mniGem means there are changes to be saved, and then nothing is started.
    if (mniGem->isEnabled())
        return;
    switch (ValgtPanel()) {
    case 1:
        KoerMenupunkt("mniStatusSeddel");
        reqOpbygBillede->PostRequest(nullptr);
        break;
    case 2:
        KoerMenupunkt("mniFaktura");
        break;
    case 3:
        KoerMenupunkt("mniKasseregistrering");
        break;
    case 4:
        if (mniStartOpgoerelse->isEnabled())
            StartMomsOpgave();
        break;
    case 6:
        if (mniStartOpgoerelse->isEnabled())
            mniStartOpgoerelse->trigger();
        break;
    case 10:
        StartSupplerendeOpgoerelse();
        break;
    case 7:
        KoerMenupunkt("mniBestillingEjendom");
        break;
    case 8:
        KoerMenupunkt("mniVisUdskrift");
        break;
    case 11:
        KoerMenupunkt("mniBudget");
        break;
    case 12:
        KoerMenupunkt("mniBudgetKontrol");
        break;
    case 13:
        KoerMenupunkt("mniBenchmarking");
        break;
    case 14:
        KoerMenupunkt("mniOkonomiopfoelg");
        break;
    case 15:
        KoerMenupunkt("mniControl");
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Parts of the window

bool TfrmOpgavevalg::SkalViseLogo() const
{
    const int nummer = FeltEjendom();
    if (nummer == IngenEjendom || nummer <= 0)
        return false;
    const IOpgavevalg *valg = Valg();
    const int panel = ValgtPanel();
    // An open highlighted panel decides the task; the stored task is used only when there is none.
    // The logo is then dropped for tasks 2 and 6 if tax or operations is in use: task 2 with VAT
    // alone keeps it, task 2 with VAT and tax does not.
    const int opgave = panel != 0 ? PanelOpgave(panel) : valg ? valg->opgave() : 0;
    return !((opgave == 2 || opgave == 6) && valg && (valg->skatIBrug() || valg->driftIBrug()));
}

void TfrmOpgavevalg::VisOpgaveDele(bool FraTimer)
{
    int panel = ValgtPanel();
    // The side panel and the first focus are touched only when the timer calls. The rebuild calls
    // with false and settles both by other means: the posted focus request and its own closing
    // test.
    if (FraTimer) {
        // The statement tasks need the room of the side browser.
        VisSidepanel(panel == 4 || panel == 6 || panel == 10);
        if (!FFoersteFokusGjort && edEjendom->isEnabled() && edEjendom->isVisible()) {
            FFoersteFokusGjort = true;
            edEjendom->setFocus();
        }
    }
    // From here on panel 4 is shown like panel 6. The side panel call above has already used the
    // real number.
    if (panel == 4)
        panel = 6;
    const bool k = BrugerKategori() != 12;
    const int nummer = FeltEjendom();
    const bool medNummer = nummer != IngenEjendom && nummer >= 1;
    const bool opgoerelse = panel == 6 || panel == 10;
    // The period is shown for statement panels, but also while the field holds no property number.
    // Category 12 gets none of these parts, whatever the panel.
    panPerioder->setVisible((opgoerelse || !medNummer) && k);
    panVisning->setVisible(opgoerelse && k);
    panIBrug->setVisible(opgoerelse && k);
    if (const IOpgavevalg *valg = Valg()) {
        panMoms->setVisible(opgoerelse && valg->momsIBrug() && k);
        panLikv->setVisible(opgoerelse && valg->likvIBrug() && k);
        panDrift->setVisible(opgoerelse && valg->driftIBrug() && k);
        panSkat->setVisible(opgoerelse && valg->skatIBrug() && k);
    }
    if (panel == 9 && k) {
        if (IOpgavevalg *valg = Valg()) {
            // The transfer for the remembered task has to come first, and FSidsteOpgave is moved
            // on to the current task only when both transfers are done, since the first still
            // needs the old value.
            OverfoerDatoer(FSidsteOpgave, true, valg);
            OverfoerDatoer(valg->opgave(), true, valg);
            FSidsteOpgave = valg->opgave();
        }
        // Needed when the rebuild calls, as the timer has then not stored the panel's code. The
        // period is shown explicitly because panel 9 is no statement panel, so with a property
        // number the general rule above has just hidden it.
        SaetValgtOpgave(3);
        panPerioder->show();
        SaetPeriodeAktiv(true, true);
        // The idle update is run directly because it can close the date fields again, for instance
        // for types from 400 up. The focus test below then sees their final state.
        UpdateControlStates();
        if (edFradato->isEnabled())
            edFradato->setFocus();
        OpdaterOverskrift();
    }
    OpdaterLogo();
}

void TfrmOpgavevalg::SaetPeriodeAktiv(bool Aktuel, bool Sidste)
{
    // The old value is restored instead of plain false, so a caller that has already raised the
    // flag still has it raised after this call.
    const bool saettes = FDatoerSaettes;
    FDatoerSaettes = true;
    edFradato->setEnabled(Aktuel);
    edTilDato->setEnabled(Aktuel);
    edSidsteFraDato->setEnabled(Sidste);
    edSidsteTilDato->setEnabled(Sidste);
    FDatoerSaettes = saettes;
}

void TfrmOpgavevalg::SaetSammensaetningAktiv(bool Enabled)
{
    const int kategori = BrugerKategori();
    cbMomsIBrug->setEnabled(Enabled);
    // Category 9 loses tax, category 10 loses tax and operations, and category 11 keeps only VAT.
    // TilpasTilBrugerKategori applies the same limits again during the rebuild, so the two have to
    // agree.
    cbDriftIBrug->setEnabled(Enabled && kategori != 10 && kategori != 11);
    cbLikvIBrug->setEnabled(Enabled && kategori != 11);
    cbSkatIBrug->setEnabled(Enabled && kategori != 9 && kategori != 10 && kategori != 11);
}

void TfrmOpgavevalg::SaetSpecifikationsgrupper(bool Moms, bool Skat, bool Drift, bool Likv)
{
    const auto saet = [](QWidget *Gruppe, bool Enabled, std::initializer_list<QWidget *> Felter) {
        // Qt does not re-enable a child that was itself disabled when its group is enabled. The
        // fields are therefore set one by one along with the group.
        Gruppe->setEnabled(Enabled);
        for (QWidget *felt : Felter)
            felt->setEnabled(Enabled);
    };
    saet(gbMoms, Moms, {cbMomsKortPeriodisk, cbMomsStedOpdelt});
    saet(gbSkat, Skat, {cbSkatKortPeriodisk, laBeskatningsform, rgSkatBeskatningsForm});
    saet(gbDrift, Drift, {cbDriftKortPeriodisk, cbDriftPgrensRegnskab});
    saet(gbLikv, Likv, {cbLikviditetKortPeriodisk, cbLikvBudgetKontrol, cbLikvOpgoerelse});
}

// Closes the property field, Start, panels and picture choice for every state, then opens what the
// state needs. A new task has its composition open and its specification groups closed; the other
// states have it the other way round, with a group open only if its part is ticked. Editing also
// opens the previous period's dates, but not the current ones. KlargoerVinduet opens the closed
// parts again.
void TfrmOpgavevalg::SaetTilstand(int Tilstand)
{
    for (QWidget *w : std::initializer_list<QWidget *>{laEjendom, edEjendom, laMedlemNavn, btnStart})
        w->setEnabled(false);
    for (int nummer : TfmOpgaver::PanelNumre())
        SaetPanelAktiv(nummer, false);
    for (TQ27RadioButton *r : {rbVisBeroertBeregn, rbVisBeroert, rbVisKunMoms, rbVisAlle})
        r->setEnabled(false);
    if (Tilstand == tiNy) {
        // Without the period-proposal dialog the dates of a new task are typed in the window.
        const bool periodeDialog = !TfrmMainForm::FindModulKlasse(QStringLiteral("TfrmPeriode")).IsNull();
        SaetPeriodeAktiv(!periodeDialog, !periodeDialog);
        SaetSammensaetningAktiv(true);
        SaetSpecifikationsgrupper(false, false, false, false);
    } else {
        SaetPeriodeAktiv(false, Tilstand == tiRet);
        SaetSammensaetningAktiv(false);
        SaetSpecifikationsgrupper(
            cbMomsIBrug->isChecked(), cbSkatIBrug->isChecked(), cbDriftIBrug->isChecked(), cbLikvIBrug->isChecked());
    }
}

// ---------------------------------------------------------------------------------------------------
// The rebuild

void TfrmOpgavevalg::KlargoerVinduet()
{
    // The rebuild first opens everything and then narrows it by user category, main menu and
    // access area. The narrowing steps combine their rule with the panel's present state, so the
    // opening has to come first; otherwise a panel closed for one property would stay closed for
    // the next.
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    const int type = system->aktuelBrugertype();
    OpdaterMenuMaske();

    logo->hide();
    panSkat->show();
    panDrift->show();
    for (QWidget *w : std::initializer_list<QWidget *>{laEjendom, edEjendom, laMedlemNavn, btnStart})
        w->setEnabled(true);
    // Types from 400 up skip the opening, so their panels, dates and composition keep the state
    // they had, and the steps below can only narrow the panels further.
    if (type < 400) {
        for (int nummer : TfmOpgaver::PanelNumre())
            SaetPanelAktiv(nummer, true);
        SaetPeriodeAktiv(true, true);
        for (TQ27RadioButton *r : {rbVisBeroertBeregn, rbVisBeroert, rbVisKunMoms, rbVisAlle})
            r->setEnabled(true);
        SaetSammensaetningAktiv(true);
        if (const IOpgavevalg *valg = Valg()) {
            // The category rule has just been set by SaetSammensaetningAktiv. Each line keeps it
            // and adds that the part must exist for the selection, so neither condition can undo
            // the other.
            cbMomsIBrug->setEnabled(cbMomsIBrug->isEnabled() && valg->momsFindes());
            cbSkatIBrug->setEnabled(cbSkatIBrug->isEnabled() && valg->skatFindes());
            cbDriftIBrug->setEnabled(cbDriftIBrug->isEnabled() && valg->driftFindes());
            cbLikvIBrug->setEnabled(cbLikvIBrug->isEnabled() && valg->likvFindes());
        }
        gbStamdata->show();
        SaetSpecifikationsgrupper(false, false, false, false);
    }
    OpdaterMenupunkter();
    TilpasTilBrugerKategori();
    AktiverOpgavePaneler();
    VisOpgaveDele(false);
    BegraensOpgavePaneler();
    pocMain->PerformFieldAction(KOVFieldAction::Show);
    reqFocusIBillede->PostRequest(nullptr);
    // The property field is coloured for types from 30 up with more than one property to choose
    // from. The condition matches the first half of the one that shows mniVaelgEjendom in the idle
    // update.
    if (type >= 30 && system->antalEjendomsLegaliseringer() > 1) {
        QPalette palette = edEjendom->palette();
        palette.setColor(QPalette::Base, QColor(0xD2, 0xE1, 0xF6));
        edEjendom->setPalette(palette);
    }
    if (!system->aktueltMedlem() || system->aktueltMedlem()->systemNummer() <= 0)
        VisSidepanel(false);
}

void TfrmOpgavevalg::TilpasTilBrugerKategori()
{
    const TSystemKlasse *system = SystemKlasse();
    const int kategori = BrugerKategori();
    const int nummer = FeltEjendom();
    const bool medNummer = nummer != IngenEjendom && nummer >= 1;
    // Categories 1 and 3 are types 10 and 12 without a property number. They get no task panels
    // until a number is present, which moves them to 2 or 4; category 6 gets none with or without
    // a number.
    if (kategori == 1 || kategori == 3 || kategori == 6) {
        for (int n : TfmOpgaver::PanelNumre())
            SaetPanelAktiv(n, false);
        panVisning->hide();
        panIBrug->hide();
        gbStamdata->hide();
        RydMarkering();
    }
    if (kategori == 5 && !medNummer)
        RydMarkering();
    // Categories 0, 1 and 3 fall outside this test and keep the period fields as the caller left
    // them.
    if (kategori == 2 || kategori == 4 || kategori >= 5)
        SaetPeriodeAktiv(false, false);
    if (kategori >= 7) {
        // With at most one property there is nothing to choose, so the number, its label and the
        // name are hidden.
        if (system && system->antalEjendomsLegaliseringer() <= 1) {
            laEjendom->hide();
            edEjendom->hide();
            laMedlemNavn->hide();
        }
        gbStamdata->hide();
        mniNotater->setEnabled(false);
        mniNotater->setVisible(kategori != 12);
        tbNotater->setVisible(kategori != 12);
        lbNotater->setVisible(kategori != 12);
    }
    const IOpgavevalg *valg = Valg();
    // The type is tested as well as the category because types from 400 up have category 0 and
    // would pass "at most 7". SaetPanelAktiv also hides panel 9 when the condition fails.
    const bool primo = kategori <= 7 && valg && medNummer && !valg->genOpgoerelsesOmraadeFindes() && system
        && system->aktuelBrugertype() < 400;
    SaetPanelAktiv(9, primo && PanelAktiv(9));
    if (kategori == 9)
        cbSkatIBrug->setEnabled(false);
    if (kategori == 10) {
        cbSkatIBrug->setEnabled(false);
        cbDriftIBrug->setEnabled(false);
    }
    if (kategori == 11) {
        cbSkatIBrug->setEnabled(false);
        cbDriftIBrug->setEnabled(false);
        cbLikvIBrug->setEnabled(false);
    }
}

void TfrmOpgavevalg::AktiverOpgavePaneler()
{
    TfrmMainForm *hoved = Hovedvindue();
    // The main menu is updated first, since the panels below are opened or closed by the enabled
    // state of its items. Stale items would give the panels the rules of the previous selection.
    if (hoved)
        hoved->OpdaterMenuer();
    const auto aktiv = [hoved](std::initializer_list<const char *> Punkter) {
        if (!hoved)
            return false;
        // Every item named must exist and be enabled, so a panel that lists two items closes if
        // either is off. Without a main window these panels all close.
        for (const char *navn : Punkter) {
            const QAction *punkt = hoved->findChild<QAction *>(QString::fromLatin1(navn));
            if (!punkt || !punkt->isEnabled())
                return false;
        }
        return true;
    };
    const auto saet = [this](int Nummer, bool Enabled) { SaetPanelAktiv(Nummer, PanelAktiv(Nummer) && Enabled); };
    saet(1, aktiv({"mniRegistrering", "mniStatusSeddel"}));
    saet(2, aktiv({"mniFakturering", "mniFaktura"}));
    saet(3, aktiv({"mniRegistrering", "mniKasseregistrering"}));
    saet(11, aktiv({"mniBudget"}));
    saet(12, aktiv({"mniBudgetKontrol"}));
    saet(14, aktiv({"mniOkonomiopfoelg"}));
    saet(13, aktiv({"mniFaerdigGorelse", "mniBenchmarking"}));
    saet(15, aktiv({"mniControl", "mniRegistrering"}));
    saet(7, aktiv({"mniFaerdigGorelse", "mniBestillingEjendom"}));
    saet(8, aktiv({"mniFaerdigGorelse", "mniVisUdskrift"}));

    const TSystemKlasse *system = SystemKlasse();
    const int kategori = BrugerKategori();
    bool opgoerelse = false;
    bool suppl = false;
    bool moms = false;
    // Without a reconciled-to date the three statement panels close. With one, category 8 with an
    // open property and no consultant user gets panels 6 and 4, and 10 as well if operations is in
    // use. Category 10 never gets panel 10, category 11 gets only panel 4, and category 12 none of
    // the three.
    if (system && system->opgaveValgAfstemtTil() != 0) {
        if (kategori <= 10) {
            if (system->aktueltMedlem() && !system->aktuelBrugerErFagkonsulent()) {
                opgoerelse = true;
                const IOpgavevalg *valg = Valg();
                suppl = kategori != 10 && valg && valg->driftIBrug();
            }
            moms = opgoerelse;
        } else {
            moms = kategori == 11;
        }
    }
    saet(6, opgoerelse);
    saet(10, suppl);
    saet(4, moms);
}

void TfrmOpgavevalg::BegraensOpgavePaneler()
{
    // Like the menu step, this can only close panels: a panel already closed stays closed even if
    // the user has the area.
    const auto saet = [this](int Nummer, bool Adgang) { SaetPanelAktiv(Nummer, PanelAktiv(Nummer) && Adgang); };
    const bool okonomi = HarOmraade(false, false, true, false);
    const bool regnskab = HarOmraade(false, false, false, true);
    const bool fuld = FuldAdgang();
    for (int n : {11, 12, 14})
        saet(n, okonomi);
    saet(2, HarOmraade(true, true, false, false));
    for (int n : {15, 4, 6, 10, 7, 8})
        saet(n, regnskab);
    saet(3, HarOmraade(false, true, false, false));
    for (int n : {1, 13, 9})
        saet(n, fuld);
}

// ---------------------------------------------------------------------------------------------------
// The idle update

void TfrmOpgavevalg::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    if (!FVist)
        return;
    // While another modal window is open the controls are left alone, so this window's focus and
    // states do not change behind the dialog.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
        return;
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    TfrmMainForm *hoved = Hovedvindue();
    if (hoved)
        hoved->SetStartOp(false);
    fmOpgaver->btSkjulKnap->setEnabled(!fmOpgaver->isAncestorOf(QApplication::focusWidget()));
    OpdaterMenupunkter();
    if (FStatusseddelTjekVenter && QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())) {
        // Cleared before the call, so an idle update that runs during the check does not start it
        // again. Until the focus is inside this window the check stays pending.
        FStatusseddelTjekVenter = false;
        TjekStatusseddel();
    }
    // Its own rule, then the gate: a property that is no partnership must not keep it off for the next.
    mniISfordeling->setEnabled(system->aktueltMedlem() && system->aktueltMedlem()->erIS());
    LukPunkterUdenSkaerm(*this);
    // With typed input pending only the error panel is updated, and the remaining controls keep
    // the state of the last full pass.
    if (FIndtastet) {
        OpdaterFejlpanel();
        return;
    }
    const int type = system->aktuelBrugertype();
    const bool aaben = system->aktueltMedlem() != nullptr;
    // Input is locked without update access, and for types 10, 12 and 20 with no property open. If
    // LaasIndtastning leaves a field to type in, the pass goes on; it has then set
    // mniStartOpgoerelse itself, which is why the main menu's state is copied only in the other
    // branch.
    if (!OpdateringsAdgang() || (!aaben && (type == 10 || type == 12 || type == 20))) {
        if (LaasIndtastning()) {
            OpdaterFejlpanel();
            return;
        }
    } else if (hoved) {
        const QAction *opgoerelse = hoved->findChild<QAction *>(QStringLiteral("mniOpgoerelse"));
        mniStartOpgoerelse->setEnabled(opgoerelse && opgoerelse->isEnabled());
    }
    // Types from 400 up may read the number but not change it. Start below stays possible up to
    // 440, so type 420 can start a task and type 450 cannot.
    edEjendom->setReadOnly(type >= 400);
    const bool personOK = aaben && TjekPersonOplysninger(system->aktueltMedlem()->ejendomsNummer(), false);
    btnStart->setEnabled(aaben && FTilstand == tiVis && personOK && type <= 440 && StartMulig());
    if (mniGem->isEnabled() && FAdvarUgemt) {
        VisFejl(fmErrorPanel, 1501050, {.Ryd = true, .Splitter = splitFejl});
        // The message is shown once for each time the flag is raised, not at every idle update
        // while the save is pending.
        FAdvarUgemt = false;
    }
    OpdaterMenuMaske();
    if (type >= 400)
        SaetPeriodeAktiv(false, false);
    const bool vaelg
        = (type >= 30 && system->antalEjendomsLegaliseringer() > 1) || system->aktuelBrugerErFagkonsulent();
    mniVaelgEjendom->setEnabled(vaelg);
    mniVaelgEjendom->setVisible(vaelg);
    mniHentKontroloplysninger->setEnabled(
        aaben && system->opgaveValgFradato() != 0 && system->opgaveValgTildato() != 0);
    // The gate runs a second time because OpdaterMenuMaske has just enabled items such as
    // mniStamBerud and mniPeriodeBerud from the period alone, without looking at their screens.
    LukPunkterUdenSkaerm(*this);
    if (!Tjeneste<TVisBilledform>())
        mniStartOpgoerelse->setEnabled(false);
    SaetShortcutLabels();
    OpdaterFejlpanel();
    if (!FFoersteFokusGjort && edEjendom->isEnabled() && edEjendom->isVisible()) {
        FFoersteFokusGjort = true;
        edEjendom->setFocus();
    }
}

void TfrmOpgavevalg::OpdaterFejlpanel()
{
    const bool linier = fmErrorPanel->HarLinier();
    fmErrorPanel->setVisible(linier);
    splitFejl->setVisible(linier);
}

bool TfrmOpgavevalg::LaasIndtastning()
{
    // The caller must have checked that the system object exists, as it is used unchecked. The
    // result is true when neither the property number nor the period's first date can be typed,
    // and the caller then ends its pass.
    TSystemKlasse *system = SystemKlasse();
    const int type = system->aktuelBrugertype();
    const bool aaben = system->aktueltMedlem() != nullptr;
    // Only types 10 and 12 are held to their own districts, each by its own list; other types
    // pass. An IndexOf below 0 means that the current district is not in the list.
    bool egenKreds = true;
    if (type == 10)
        egenKreds = system->egneKredseKOV().IndexOf(system->aktuelKredsnr()) >= 0;
    else if (type == 12)
        egenKreds = system->egneKredseZJ().IndexOf(system->aktuelKredsnr()) >= 0;
    // Type 35 with one property and no consultant role finds the number field locked, while with
    // two properties it stays open in state tiVis.
    const bool enkeltLandmand = type >= 30 && system->antalEjendomsLegaliseringer() <= 1;
    edEjendom->setEnabled(
        FTilstand == tiVis && !(enkeltLandmand && !system->aktuelBrugerErFagkonsulent()) && type != 21 && egenKreds);
    if ((type == 20 && !aaben) || !egenKreds || type >= 400) {
        panPerioder->hide();
        SaetPeriodeAktiv(false, false);
        if (type >= 400 && egenKreds && !(type == 20 && !aaben)) {
            QFont font = laMedlemNavn->font();
            if (edEjendom->isEnabled() && !aaben) {
                edEjendom->setFocus();
                font.setBold(true);
                laMedlemNavn->setText(QStringLiteral("Tryk F4"));
            } else {
                font.setBold(false);
            }
            laMedlemNavn->setFont(font);
        }
    } else if (BrugerKategori() != 12) {
        panPerioder->show();
        SaetPeriodeAktiv(true, true);
    } else {
        // Category 12 never works in the window's period.
        panPerioder->hide();
        SaetPeriodeAktiv(false, false);
    }
    SaetSpecifikationsgrupper(false, false, false, false);
    mniNy->setEnabled(false);
    mniGem->setEnabled(false);
    mniRet->setEnabled(false);
    // All four dates, current and previous period, must be set; 0 stands for a date not set.
    mniStartOpgoerelse->setEnabled(aaben && TjekPersonOplysninger(system->aktueltMedlem()->ejendomsNummer(), false)
        && system->opgaveValgFradato() != 0 && system->opgaveValgTildato() != 0
        && system->opgaveValgSidsteFradato() != 0 && system->opgaveValgSidsteTildato() != 0);
    if (!aaben || type >= 400)
        for (QAction *punkt : {mniOpgaveOversigt, mniKontrolleroversigt, mniNotater, mniMomstilsvar, mniViskontokort,
                 mniLogo, mniTilvalgAfFordelingsbilleder})
            punkt->setEnabled(false);
    SaetShortcutLabels();
    if (!edEjendom->isEnabled() && !edFradato->isEnabled()) {
        // With both fields closed the focus goes to Start if that is possible, so the keyboard
        // still has somewhere to act. The menu mask is updated here because the caller returns
        // without reaching its own call.
        if (btnStart->isEnabled() && btnStart->isVisible())
            btnStart->setFocus();
        OpdaterMenuMaske();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Menu items and mask

void TfrmOpgavevalg::OpdaterMenupunkter()
{
    // Each item first gets its own rule from state, panel and category; then the access areas and
    // the registered screens can only take away. Running the narrowing earlier would have no
    // effect, because the rules set the items outright.
    const TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    const int kategori = BrugerKategori();
    const int m = FTilstand;
    const int p = ValgtPanel();
    const bool aaben = system->aktueltMedlem() != nullptr;
    const bool ok = aaben && TjekPersonOplysninger(system->aktueltMedlem()->ejendomsNummer(), false);
    const bool a = OpdateringsAdgang();
    const int type = system->aktuelBrugertype();
    const bool opgoerelsesPanel = p == 4 || p == 6 || p == 10;

    // Items without rules of their own: only the access areas and their screens narrow them.
    for (QAction *punkt : {mniRegnemaskine, mniPelvar, mniRegnskaber, mniProduktionsgrenstal, Skatter1})
        punkt->setEnabled(true);
    mniNy->setEnabled(m == tiVis && opgoerelsesPanel && ok && aaben && kategori != 12 && a);
    const IOpgavevalg *valg = Valg();
    const bool sammensaetningAendret = valg
        && (valg->momsIBrug() != FGemtKopi->momsIBrug() || valg->skatIBrug() != FGemtKopi->skatIBrug()
            || valg->driftIBrug() != FGemtKopi->driftIBrug() || valg->likvIBrug() != FGemtKopi->likvIBrug());
    // If the parts in use differ from the saved copy, saving is possible with a valid period, or
    // in tiRet even without one. If they are unchanged it is possible only in tiRet. So ticking
    // tax in state tiVis with a valid period enables it, and unticking it disables it again.
    // mniRet below reads the result and has to follow.
    mniGem->setEnabled(sammensaetningAendret ? KontrollerPeriode() == 0 || m == tiRet : m == tiRet);
    mniFortryd->setEnabled(kategori != 12 && a);
    mniRet->setEnabled(m == tiVis && opgoerelsesPanel && !mniGem->isEnabled() && ok && a);
    const QList<QAction *> oversigter
        = {mniOpgaveOversigt, mniKontrolleroversigt, mniNotater, mniMomstilsvar, mniViskontokort, mniLogo};
    if (p != 9 && m == tiVis && ok && kategori != 12) {
        // For types from 400 up the items are left as they are in this branch; LaasIndtastning
        // closes most of them when it runs.
        if (type < 400) {
            const bool tilladt = aaben && !mniGem->isEnabled();
            for (QAction *punkt : oversigter)
                punkt->setEnabled(tilladt);
            mniTilvalgAfFordelingsbilleder->setEnabled(tilladt && cbDriftIBrug->isChecked());
        }
    } else {
        for (QAction *punkt :
            {mniOpgaveOversigt, mniKontrolleroversigt, mniNotater, mniViskontokort, mniTilvalgAfFordelingsbilleder})
            punkt->setEnabled(false);
        mniMomstilsvar->setEnabled(type >= 1 && type <= 98);
        mniLogo->setEnabled(kategori == 12);
    }
    const auto begraens = [](QAction *Punkt, bool Adgang) { Punkt->setEnabled(Punkt->isEnabled() && Adgang); };
    const bool regnskab = HarOmraade(false, false, false, true);
    for (QAction *punkt : {mniKontrolleroversigt, mniOpgaveOversigt, mniNy, mniFortryd})
        begraens(punkt, regnskab);
    // Categories 7 and up (the farmers) have no notes here, as the panels' set-up gave them.
    begraens(mniNotater, FuldAdgang() && kategori < 7);
    for (QAction *punkt : {mniRet, mniGem})
        begraens(punkt, HarOmraade(false, true, true, true));
    for (QAction *punkt : {mniLogo, mniPelvar, mniBilagPaaVej})
        begraens(punkt, HarOmraade(true, true, true, true));
    LukPunkterUdenSkaerm(*this);
    SaetShortcutLabels();
}

void TfrmOpgavevalg::SaetShortcutLabels()
{
    // Each label follows the item paired with it, so this has to run after the last change to the
    // items; callers run it at the end of their rules.
    const QList<QPair<QLabel *, QAction *>> labels = {{lbNyPostering, mniNy}, {lbGem, mniGem}, {lbFortryd, mniFortryd},
        {lbRet, mniRet}, {lbLogo, mniLogo}, {lbPelvar, mniPelvar}, {lbBilagPaaVej, mniBilagPaaVej},
        {lbNotater, mniNotater}, {lbOpgaveOversigt, mniOpgaveOversigt}, {lbKontrolleroversigt, mniKontrolleroversigt}};
    for (const auto &[label, punkt] : labels) {
        label->setEnabled(punkt->isEnabled());
    }
    // The tool buttons follow their items at once, not only at the next idle step.
    for (TKOVSpeedButton *knap : {tbNy, tbFortryd, tbRet, tbGem, tbOpgaveOversigt, tbKontrollerOversigt, tbNotater,
             spLogo, spPelvar, spBilagPaaVej})
        knap->setEnabled(knap->MenuItem() && knap->MenuItem()->isEnabled());
}

quint16 TfrmOpgavevalg::MenuMaske() const
{
    const TSystemKlasse *system = SystemKlasse();
    const bool aaben = system && system->aktueltMedlem();
    // The cast is needed because TjekPersonOplysninger is not a const method, while the mask is
    // asked for from one.
    const bool ok = aaben
        && const_cast<TfrmOpgavevalg *>(this)->TjekPersonOplysninger(system->aktueltMedlem()->ejendomsNummer(), false);
    // An open property that fails the check comes before everything else, also before a pending
    // save, which would otherwise give 0.
    if (aaben && !ok)
        return 0x1000;
    if (mniGem->isEnabled() && (OpdateringsAdgang() || !aaben))
        return 0;
    // The two remaining masks differ in one bit: 0xBFFF without 0x0800 is 0xB7FF, so panels 7 and
    // 8 take away just that bit.
    const int p = ValgtPanel();
    if (p == 7 || p == 8)
        return 0xB7FF;
    return 0xBFFF;
}

void TfrmOpgavevalg::OpdaterMenuMaske()
{
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->SaetMenuMaske(MenuMaske());
    const TSystemKlasse *system = SystemKlasse();
    const bool d = DatoerGyldige();
    const bool aaben = system && system->aktueltMedlem();
    // These items need valid dates and state tiVis, but no open property. The next group adds an
    // open property that passes the check. Using menuAction closes a whole submenu through its
    // entry.
    const bool perioden = d && FTilstand == tiVis;
    for (QAction *punkt : {mniStamdata->menuAction(), mniStamBerud, mniIsLandKreds, mniPeriodensData->menuAction(),
             mniPeriodeBerud, mniProdopldrift, mniSelvangivelse})
        punkt->setEnabled(perioden);
    const bool medEjendom
        = perioden && aaben && TjekPersonOplysninger(system->aktueltMedlem()->ejendomsNummer(), false);
    for (QAction *punkt : {mniAarsopgoerelsefraSKAT, mniHentKontroloplysninger, mniSidsteAarsTal->menuAction()})
        punkt->setEnabled(medEjendom);
    // Copies the state of mniStartOpgoerelse, so callers should have settled that item first.
    mniTilstandeOversigt->setEnabled(mniStartOpgoerelse->isEnabled());
}

void TfrmOpgavevalg::reqFocusIBilledeKOVExecute()
{
    // The order sets the priority: category 5 goes to the property number, a window without a
    // number to the first date, and otherwise the chosen panel takes the focus. Each target must
    // be both enabled and visible.
    if (BrugerKategori() == 5 && edEjendom->isEnabled() && edEjendom->isVisible()) {
        edEjendom->setFocus();
        return;
    }
    const int nummer = FeltEjendom();
    if ((nummer == IngenEjendom || nummer < 1) && edFradato->isEnabled() && edFradato->isVisible()) {
        edFradato->setFocus();
        return;
    }
    // ValgtPanel may be 0, and the null test below covers a number without a panel. edSkjultFelt
    // then takes the focus, so it does not stay on a control that has been closed.
    QWidget *panel = fmOpgaver->Panel(ValgtPanel());
    if (panel && panel->isEnabled() && panel->isVisible())
        panel->setFocus();
    else
        edSkjultFelt->setFocus();
}

void TfrmOpgavevalg::OpdaterOverskrift()
{
    TfrmMainForm *hoved = Hovedvindue();
    if (hoved)
        hoved->OpdaterCaption();
    QString caption = QStringLiteral("Opgavevalg");
    const int p = ValgtPanel();
    // The main window adds the task's period except for panels 1 to 3 and 11 to 15. With no panel
    // chosen, p is 0 and the period is added too.
    if (hoved && !((p >= 1 && p <= 3) || (p >= 11 && p <= 15)))
        hoved->TilfoejOpgavePeriode(caption);
    setWindowTitle(caption);
}
