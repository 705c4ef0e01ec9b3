/*
 * Edits one company's delivery frequency and stores it when the dialog closes. The controls are
 * bound to the object in pocMain, and their changes gather in esMain. OK, reject and closeEvent
 * all ask KanLukke, which commits the session; the commit's event runs Gem, which validates and
 * calls the server. Gem answers from inside an event, so a failure travels back in FGemFejlet,
 * which KanLukke clears before the commit and reads after it. Fortryd is the way out without
 * saving: it rolls back and sets FLukker, so that closing does not ask KanLukke.
 */
#include "modules/dataoverforsel/forms/leverance/FDataoverforselFrekvens.h"

#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_decl.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/LeveringsfrekevensStateCO.h"
#include "modules/dataoverforsel/forms/leverance/LeveranceSkaerme.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;
using dataoverforsel::FrequencyTypes;

TfrmDataoverforselFrekvens::TfrmDataoverforselFrekvens(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselFrekvens"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel - Frekvens"));

    const auto dag = [](TControl<TQ27ObjectCheckBox> Boks, const char *Tekst, const char *Egenskab) {
        return Boks.Caption(QString::fromUtf8(Tekst)).Bind(Egenskab);
    };
    const auto tal = [](TControl<TQ27ObjectNumEdit> Felt, const char *Egenskab) {
        return Felt.Bind(Egenskab).MinimumWidth(40).With([](TQ27ObjectNumEdit *E) { E->SetKOVCifre(2); });
    };
    Build(this,
        Column({
            Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel - Frekvens")),
            Form({Field("Afgiver", Q27_CONTROL(edAfgiver).Bind("afgiverVirksomhedsnavn").MinimumWidth(300))}),
            Group(Q27_CONTROL(gbData), QStringLiteral("Leveringsfrekvens"),
                Column({
                    Q27_CONTROL(rbEnkelteDage).Caption("&En dag om ugen / enkelte dage"),
                    Row({Spacing(20), dag(Q27_CONTROL(cbMandag), "&Mandag", "mandag"),
                        dag(Q27_CONTROL(cbTirsdag), "T&irsdag", "tirsdag"),
                        dag(Q27_CONTROL(cbOnsdag), "&Onsdag", "onsdag"),
                        dag(Q27_CONTROL(cbTorsdag), "&Torsdag", "torsdag"),
                        dag(Q27_CONTROL(cbFredag), "&Fredag", "fredag"),
                        dag(Q27_CONTROL(cbLordag), "&Lørdag", "lordag"),
                        dag(Q27_CONTROL(cbSondag), "Søn&dag", "sondag"), Stretch()}),
                    Row({Q27_CONTROL(rbInterval).Caption("Inter&val"), Spacing(20),
                        Field(
                            "&Startdato", Q27_CONTROL(odIntervalStartdato).Bind("intervalStartdato").MinimumWidth(90)),
                        Field("&Antal dage", tal(Q27_CONTROL(onIntervalDage), "intervalDage")), Stretch()}),
                    Row({Q27_CONTROL(rbManedligtDen).Caption(QString::fromUtf8("Må&nedligt den")),
                        tal(Q27_CONTROL(onManedligeDage), "manedligeDage"), Stretch()}),
                })),
            Group(QStringLiteral("Opdatering"),
                Row({Field(QString::fromUtf8("Ajourføringsdato"),
                         Q27_CONTROL(odAjourDato).Bind("ajourDato").MinimumWidth(90)),
                    Field("Ajourinitialer", Q27_CONTROL(edAjourInit).Bind("ajourInit").MinimumWidth(80)), Stretch()})),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default(),
                Q27_CONTROL(btnFortryd).Caption("Fortryd").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TLeveringsfrekevensStateCO>().Session(Q27_SESSION(esMain))});
    DataoverforselStatus::Titel(lbTitel);
    fmErrorPanel->SkjulPanel();
    for (QWidget *felt :
        {static_cast<QWidget *>(edAfgiver), static_cast<QWidget *>(odAjourDato), static_cast<QWidget *>(edAjourInit)}) {
        // These three show who delivers and who last updated the frequency. They stay disabled
        // whatever the user's access, as UpdateControlStates switches gbData and the undo controls
        // but not these.
        felt->setEnabled(false);
        felt->setFocusPolicy(Qt::NoFocus);
    }
    odIntervalStartdato->KOVYearAttr()->SetFourDigits(false);
    rbEnkelteDage->setChecked(true);
    btnFortryd->setToolTip(QStringLiteral("Ctrl+Z"));

    puFortryd = Handling(this, "puFortryd").Caption("Fortryd").Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z)).Kald([this] {
        Fortryd();
    });
    // A new current object may have another type, so the buttons and the enabled fields are
    // derived from it again.
    pocMain->SetOnKOVChange([this](QObject *) { VisType(); });
    esMain->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    // Marks the error as handled once it is in the panel, and sets FGemFejlet so that KanLukke
    // keeps the dialog open.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(fmErrorPanel, Error, Obj);
        FGemFejlet = true;
        Handled = true;
    });
    const struct
    {
        TQ27RadioButton *Knap;
        FrequencyTypes Type;
    } knapper[] = {{rbEnkelteDage, FrequencyTypes::Days}, {rbInterval, FrequencyTypes::Interval},
        {rbManedligtDen, FrequencyTypes::Monthly}};
    for (const auto &k : knapper) {
        const int type = int(k.Type);
        // The signal is clicked and not toggled: VisType checks the buttons from code, which
        // raises toggled but not clicked, so showing a frequency does not write a type back to it.
        connect(k.Knap, &QRadioButton::clicked, this, [this, type] { VaelgType(type); });
    }
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (KanLukke())
            done(Q27ModalResult::mrOk);
    });
    // Goes through the action, so that the button and Ctrl+Z run the same Fortryd.
    connect(btnFortryd, &QPushButton::clicked, puFortryd, &QAction::trigger);
    SetFirstControl(rbEnkelteDage);
}

TfrmDataoverforselFrekvens::~TfrmDataoverforselFrekvens()
{
    pocMain->SetObject(nullptr);
}

TLeveringsfrekevensStateCO *TfrmDataoverforselFrekvens::AktuelFrekvens() const
{
    return dynamic_cast<TLeveringsfrekevensStateCO *>(pocMain->CurrentObject());
}

void TfrmDataoverforselFrekvens::VisFrekvens(TLeveringsfrekevensStateCO *Frekvens)
{
    pocMain->SetObject(Frekvens);
    VisType();
}

// Derives the checked button and the enabled fields from the current object alone, so it can be
// called again at any time with the same outcome. With type Interval, the start date and number of
// days are open while the weekdays and the day of the month are closed.
void TfrmDataoverforselFrekvens::VisType()
{
    const TLeveringsfrekevensStateCO *frekvens = AktuelFrekvens();
    // With no frequency shown the type counts as Days, which matches the button the constructor
    // checks.
    const FrequencyTypes type = frekvens ? frekvens->frequencyType() : FrequencyTypes::Days;
    rbEnkelteDage->setChecked(type == FrequencyTypes::Days);
    rbInterval->setChecked(type == FrequencyTypes::Interval);
    rbManedligtDen->setChecked(type == FrequencyTypes::Monthly);
    for (QWidget *dag : {cbMandag, cbTirsdag, cbOnsdag, cbTorsdag, cbFredag, cbLordag, cbSondag})
        dag->setEnabled(type == FrequencyTypes::Days);
    odIntervalStartdato->setEnabled(type == FrequencyTypes::Interval);
    onIntervalDage->setEnabled(type == FrequencyTypes::Interval);
    onManedligeDage->setEnabled(type == FrequencyTypes::Monthly);
    // Who may change the frequency is known as soon as one is shown.
    UpdateControlStates();
}

void TfrmDataoverforselFrekvens::VaelgType(int Type)
{
    TLeveringsfrekevensStateCO *frekvens = AktuelFrekvens();
    // A click on the type already set is no change and opens no session scope. A real change
    // writes the type alone; the values entered for the former type stay on the object, though
    // their fields are disabled.
    if (frekvens && frekvens->frequencyType() != FrequencyTypes(Type)) {
        // The scope makes the new type part of esMain, so that KanLukke saves it and Fortryd takes
        // it back.
        const TKOVSessionScope session(esMain);
        frekvens->SetfrequencyType(FrequencyTypes(Type));
    }
    VisType();
}

// Runs from the commit in KanLukke. The event handler there drops the return value, so each
// failure is also recorded in FGemFejlet.
bool TfrmDataoverforselFrekvens::Gem()
{
    fmErrorPanel->RydFejl();
    TLeveringsfrekevensStateCO *frekvens = AktuelFrekvens();
    if (!frekvens)
        return true;
    // The controls are stored by the commit that runs this.
    if (!frekvens->Validate()) {
        VisFejl(fmErrorPanel, nullptr, {.Obj = frekvens});
        FGemFejlet = true;
        return false;
    }
    const bool gemt = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] { SystemKlasse()->DataoverforselFacade()->gemLeveringsfrekevens(frekvens); });
    });
    // A failure already recorded is kept: a later success gives true || false, still true. Only
    // KanLukke clears the flag.
    FGemFejlet = FGemFejlet || !gemt;
    return gemt;
}

bool TfrmDataoverforselFrekvens::KanLukke()
{
    // Cleared for each attempt, or one refused save would keep the dialog open even after the user
    // had corrected the value.
    FGemFejlet = false;
    if (esMain->HasChanges())
        esMain->Commit();
    // Both are needed: the flag tells of a save that was refused, HasChanges of a commit that left
    // something unsaved.
    return !FGemFejlet && !esMain->HasChanges();
}

// The rollback comes first, so that VisType shows the restored type. FLukker is set before done,
// so that a reject or closeEvent that follows does not ask KanLukke.
void TfrmDataoverforselFrekvens::Fortryd()
{
    esMain->Rollback();
    VisType();
    FLukker = true;
    done(Q27ModalResult::mrCancel);
}

// Leaving this way saves too. The result is mrCancel even when a change was just stored, so a
// caller cannot read from it whether the frequency changed.
void TfrmDataoverforselFrekvens::reject()
{
    if (FLukker || KanLukke())
        done(Q27ModalResult::mrCancel);
}

void TfrmDataoverforselFrekvens::closeEvent(QCloseEvent *Event)
{
    // Ignoring the event keeps the window open, with the error in the panel and the typed values
    // still in the controls.
    if (!FLukker && !KanLukke()) {
        Event->ignore();
        return;
    }
    TfrmQ27Dialog::closeEvent(Event);
}

void TfrmDataoverforselFrekvens::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // Without this access the frequency can be read but not changed. OK is left enabled, so the
    // dialog can still be closed with it.
    const bool ret = HarOpdateringsAdgang(QLatin1Char('L'), false);
    gbData->setEnabled(ret);
    puFortryd->setEnabled(ret);
    btnFortryd->setEnabled(ret);
}

int TfrmDataoverforselFrekvens::VisLeveringsfrekvens(QWidget *Owner, const QString &VirkId, const QString &VirkNavn)
{
    const std::unique_ptr<TfrmDataoverforselFrekvens> dialog(TfrmQ27Dialog::Create<TfrmDataoverforselFrekvens>(Owner));
    TKOVObjectList *fundne = nullptr;
    // Declared after the dialog, so the list is freed first, while the dialog still exists. The
    // frequency shown lasts through that because pocMain holds a reference of its own.
    const auto frigiv = qScopeGuard([&fundne] { FreeAndNilObjectList(fundne); });
    if (!LaesOgVisFejl(dialog->fmErrorPanel,
            [&] { fundne = SystemKlasse()->DataoverforselFacade()->findLeveringsfrekevens(VirkId); }))
        fundne = nullptr;
    if (fundne && fundne->Count() == 1) {
        dialog->VisFrekvens(static_cast<TLeveringsfrekevensStateCO *>(fundne->Objects(0)));
    } else {
        // A company with none, or more than one, is given a new frequency of its own.
        dialog->pocMain->CreateNewObject();
        if (TLeveringsfrekevensStateCO *ny = dialog->AktuelFrekvens()) {
            // The company's id and name are set inside the session, so they belong to the same
            // edit as what the user enters and are undone with it.
            const TKOVSessionScope session(dialog->esMain);
            ny->Setvirkid(VirkId);
            ny->SetafgiverVirksomhedsnavn(VirkNavn);
        }
        dialog->VisType();
    }
    return dialog->exec();
}
