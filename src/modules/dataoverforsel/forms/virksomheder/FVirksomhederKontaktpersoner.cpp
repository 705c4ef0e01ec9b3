/*
 * Edits one data-transfer company in a modal dialog whose fields are bound to pocMain and whose
 * changes are collected in the session esMain. Closing goes through done() and FormCloseQuery,
 * which saves the session; its commit runs GemVirksomhed, which validates the company and sends it
 * to the server. A refusal is shown in the error panel and keeps the dialog open. The sort
 * frequency is the exception among the fields: its combo box is unbound, so VisSortering and
 * cmbSorteringExit carry the value between company and control by hand.
 */
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhederKontaktpersoner.h"

#include <memory>

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The frequency codes of the combo box's items, "Daglig" first.
constexpr int kVirksomhedSorteringMaanedlig = 4;

void SaetKontaktFeltLaengde(TQ27ObjectEdit *Felt, int Laengde)
{
    Felt->setMaxLength(Laengde);
}

} // namespace

TfrmVirksomhederKontaktpersoner::TfrmVirksomhederKontaktpersoner(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVirksomhederKontaktpersoner"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel virksomheder - kontaktpersoner"));
    setProperty("HelpContext", HelpContext);

    // Builds the four fields of one contact person. The letter picks the properties: "A" binds to
    // personANavn, personAFastnet, personAMobil and personAEmail, and "B" to the same four for the
    // second person.
    const auto person = [](auto Navn, auto Fastnet, auto Mobil, auto Email, const char *Bogstav) {
        const QByteArray b(Bogstav);
        return Form({
            Field("&Navn", Navn.Bind(QByteArray("person" + b + "Navn").constData()).MinimumWidth(220)),
            Field("Tlf., f&astnet", Fastnet.Bind(QByteArray("person" + b + "Fastnet").constData())),
            Field("Tlf.,mo&bil", Mobil.Bind(QByteArray("person" + b + "Mobil").constData())),
            Field("E-&mail", Email.Bind(QByteArray("person" + b + "Email").constData()).MinimumWidth(220)),
        });
    };
    Build(this,
        Column({
            Label(QStringLiteral("Virksomheder - kontaktpersoner")),
            Row({
                Group(QStringLiteral("Virksomhed"),
                    Form({
                        Field("&Projekt", Q27_CONTROL(edProjekt).Bind("projNr").MinimumWidth(50)),
                        Field("&VirkNr", Q27_CONTROL(edVirkNr).Bind("virknr").MinimumWidth(50)),
                        Field("Virksom&hedsnavn",
                            Q27_CONTROL(edVirksomhedsnavn).Bind("virksomhedsnavn").MinimumWidth(260)),
                        Field("&Ref.nr.", Q27_CONTROL(edRefNr).Bind("bilagnr").MinimumWidth(60)),
                        Field("Dato &fra", Q27_CONTROL(edDatoFra).Bind("datoFra")),
                        Field("Dato &til", Q27_CONTROL(edDatoTil).Bind("datoTil")),
                        Field("Ajour.dato", Q27_CONTROL(edAjourDato).Bind("ajourforingsdato")),
                        Field("Ajour.init", Q27_CONTROL(edAjourInit).Bind("ajourInit")),
                        Field("", Q27_CONTROL(cbSlet).Caption("S&let").Bind("sletmarkering")),
                        Field("", Q27_CONTROL(cbSpaerret).Caption("&Spærret").Bind("suspenderet")),
                        Field("",
                            Q27_CONTROL(rgPosteringerLaast)
                                .Caption(QString::fromUtf8(" Posteringer er låste "))
                                .Bind("posteringerLaasesIkke")
                                .With([](TQ27ObjectRadioGroup *G) {
                                    G->SetItems({QStringLiteral("Ja"), QStringLiteral("Nej")});
                                    G->SetColumns(2);
                                    G->KOVValues()->SetStandardValues(false);
                                    // A flag reads back from the object as 1 or 0.
                                    G->KOVValues()->SetCustomValues({QStringLiteral("1"), QStringLiteral("0")});
                                })),
                        Field("Sortering i Dataoverførsel Status", Q27_CONTROL(cmbSortering)),
                        Field("CVR", Q27_CONTROL(edCvr).Bind("cvr").MinimumWidth(80)),
                    })),
                Column({
                    Group(QStringLiteral("Kontaktpersoner"),
                        Column({
                            Q27_CONTROL(meTekst).Bind("tekst").MinimumSize(420, 60),
                            Row({person(Q27_CONTROL(edPersonANavn), Q27_CONTROL(edPersonAFastnet),
                                     Q27_CONTROL(edPersonAMobil), Q27_CONTROL(edPersonAEmail), "A"),
                                person(Q27_CONTROL(edPersonBNavn), Q27_CONTROL(edPersonBFastnet),
                                    Q27_CONTROL(edPersonBMobil), Q27_CONTROL(edPersonBEmail), "B")}),
                            Form({
                                Field("A&dresse", Q27_CONTROL(edAdresse1).Bind("adresse1").MinimumWidth(260)),
                                Field("", Q27_CONTROL(edAdresse2).Bind("adresse2")),
                                Field("", Q27_CONTROL(edAdresse3).Bind("adresse3")),
                                Field("", Q27_CONTROL(edAdresse4).Bind("adresse4")),
                            }),
                        })),
                    Group(Q27_CONTROL(gbWebservice), QStringLiteral(" Webservice "),
                        Form({
                            Field("Brugernavn.:", Q27_CONTROL(edBrugernavn).Bind("brugerNavn")),
                            Field("Password.:", Q27_CONTROL(edPassword).Bind("password")),
                        })),
                }),
            }),
            Group(QStringLiteral("Samtykke, tekstdel"),
                Column({Q27_CONTROL(meSamtykkeTekst).Bind("bekraftSamtykkeTekst").MinimumSize(700, 80)})),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(btnFortryd).Caption("Fortryd").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnOk).Caption("OK").Default()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TVirksomhedsTilladelseStateCO>().Session(Q27_SESSION(esMain))});

    edProjekt->SetKOVCifre(4);
    edVirkNr->SetKOVCifre(4);
    edRefNr->SetKOVCifre(5);
    edCvr->SetKOVCifre(8);
    SaetKontaktFeltLaengde(edVirksomhedsnavn, 45);
    SaetKontaktFeltLaengde(edBrugernavn, 12);
    SaetKontaktFeltLaengde(edPassword, 12);
    edPassword->setEchoMode(QLineEdit::Password);
    for (TQ27ObjectEdit *felt : {edPersonANavn, edPersonBNavn, edAdresse1, edAdresse2, edAdresse3, edAdresse4})
        SaetKontaktFeltLaengde(felt, 45);
    for (TQ27ObjectEdit *felt : {edPersonAFastnet, edPersonAMobil, edPersonBFastnet, edPersonBMobil})
        SaetKontaktFeltLaengde(felt, 18);
    for (TQ27ObjectEdit *felt : {edPersonAEmail, edPersonBEmail})
        SaetKontaktFeltLaengde(felt, 60);
    edAjourInit->setReadOnly(true);
    edAjourDato->setReadOnly(true);
    cmbSortering->addItems({QStringLiteral("Daglig"), QStringLiteral("Ugentlig"), QStringLiteral("14 dage"),
        QString::fromUtf8("Månedlig")});
    // The combo box has no binding to the controller, so its choice is written to the company when
    // the event filter sees it lose the focus.
    cmbSortering->installEventFilter(this);
    fmErrorPanel->SkjulPanel();

    Handling(this, "puFortryd").Caption("Fortryd").Genvej(Qt::CTRL | Qt::Key_Z).Kald([this] { puFortrydClick(); });
    connect(btnFortryd, &QPushButton::clicked, this, [this] { puFortrydClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });

    // Both handlers must be in place before the dialog can close: the commit handler is the only
    // thing here that sends the company to the server, and the error handler puts a refusal in the
    // panel.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemVirksomhed(); });
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(fmErrorPanel, Error, Obj, false);
        Handled = true;
    });

    // Read once here and kept. Without this access the data fields are disabled and closing
    // discards instead of saving.
    FOpdatering = HarOpdateringsAdgang(QLatin1Char('L'), false);
    SetFirstControl(edProjekt);
}

TfrmVirksomhederKontaktpersoner::~TfrmVirksomhederKontaktpersoner()
{
    // The controller lets go of the company first, since the caller may still own it and use it
    // after the dialog is gone.
    pocMain->SetObject(nullptr);
}

int TfrmVirksomhederKontaktpersoner::Rediger(QWidget *Owner, TVirksomhedsTilladelseStateCO *Virksomhed)
{
    const std::unique_ptr<TfrmVirksomhederKontaktpersoner> dialog(
        TfrmQ27Dialog::Create<TfrmVirksomhederKontaktpersoner>(Owner));
    if (Virksomhed)
        dialog->pocMain->SetObject(Virksomhed);
    else
        dialog->pocMain->CreateNewObject();
    return dialog->exec();
}

TVirksomhedsTilladelseStateCO *TfrmVirksomhederKontaktpersoner::Virksomhed() const
{
    return dynamic_cast<TVirksomhedsTilladelseStateCO *>(pocMain->CurrentObject());
}

QList<QWidget *> TfrmVirksomhederKontaktpersoner::DataKontroller() const
{
    // The fields to disable for a user without update access. The two read-only fields edAjourDato
    // and edAjourInit are left out, as they cannot be edited in any case, and so are the buttons,
    // so that the dialog can still be closed.
    return {edProjekt, edVirkNr, edVirksomhedsnavn, edRefNr, edDatoFra, edDatoTil, cbSlet, cbSpaerret,
        rgPosteringerLaast, cmbSortering, edCvr, edBrugernavn, edPassword, meTekst, edPersonANavn, edPersonAFastnet,
        edPersonAMobil, edPersonAEmail, edPersonBNavn, edPersonBFastnet, edPersonBMobil, edPersonBEmail, edAdresse1,
        edAdresse2, edAdresse3, edAdresse4, meSamtykkeTekst};
}

void TfrmVirksomhederKontaktpersoner::showEvent(QShowEvent *Event)
{
    VisSortering();
    TfrmQ27Dialog::showEvent(Event);
}

void TfrmVirksomhederKontaktpersoner::VisSortering()
{
    // Types count from 1 and items from 0, so type 1 shows item 0 and type 4 shows item 3. Any
    // value outside 1 to 4, as well as a missing company, shows item 3, monthly.
    const TVirksomhedsTilladelseStateCO *v = Virksomhed();
    const int type = v ? v->sorteringType() : 0;
    cmbSortering->setCurrentIndex(
        type >= 1 && type <= kVirksomhedSorteringMaanedlig ? type - 1 : kVirksomhedSorteringMaanedlig - 1);
}

// Moves the combo box's choice to the company, the opposite way of VisSortering. A company with
// type 0 is shown as monthly, so merely leaving the field gives it type 4, which is a real change.
void TfrmVirksomhederKontaktpersoner::cmbSorteringExit()
{
    TVirksomhedsTilladelseStateCO *v = Virksomhed();
    if (!v)
        return;
    const int valgt = cmbSortering->currentIndex();
    // An unchanged choice writes nothing: type 2 is shown as index 1, and 1 + 1 equals 2. An index
    // of -1, nothing chosen, never matches and is written as monthly below.
    if (valgt >= 0 && v->sorteringType() != 0 && valgt + 1 == v->sorteringType())
        return;
    // The bound fields reach the company through the controller; this write goes past it, so it
    // opens the scope of esMain itself.
    const TKOVSessionScope session(esMain);
    v->SetsorteringType(valgt >= 0 ? valgt + 1 : kVirksomhedSorteringMaanedlig);
}

bool TfrmVirksomhederKontaktpersoner::eventFilter(QObject *Watched, QEvent *Event)
{
    // The event is only observed here. It still goes on to the base class, so the combo box
    // handles its loss of focus as usual.
    if (Watched == cmbSortering && Event->type() == QEvent::FocusOut)
        cmbSorteringExit();
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

void TfrmVirksomhederKontaktpersoner::puFortrydClick()
{
    // The order matters: the field being edited is dealt with before the rollback, so that its
    // text is undone with the rest. ShowObject then refreshes the bound controls, and VisSortering
    // is needed for the unbound combo box.
    OpdaterAktivtFelt(pocMain);
    esMain->Rollback();
    pocMain->ShowObject();
    VisSortering();
    fmErrorPanel->RydFejl();
}

void TfrmVirksomhederKontaktpersoner::GemVirksomhed()
{
    fmErrorPanel->RydFejl();
    TVirksomhedsTilladelseStateCO *v = Virksomhed();
    if (!v)
        return;
    // A company that fails here never reaches the server. The exception tells the session that the
    // save did not succeed, after the reason has been put in the panel.
    if (!pocMain->UpdateObject()) {
        VisFejl(fmErrorPanel, pocMain->Error(), v);
        throw EKOVSaveException(v);
    }
    const TTimeglas timeglas;
    TDataoverforselFacadeCO *facade = SystemKlasse()->DataoverforselFacade();
    try {
        // The first call passes false, meaning that the user has confirmed nothing yet. Only after
        // a Yes to the warning is the same company sent again with true.
        MedGenforsoeg([&] { facade->gemVirksomhedstilladelse(v, false); });
    } catch (const EKOVSaveException &e) {
        const TKOVError *fejl = KaldetsFejl(e);
        // Deleting a company that still has consents is the user's choice; any other refusal stands.
        if (!fejl || fejl->Code() != AdvarselSletVirksomhed || !v->sletmarkering())
            throw;
        // A separate error object is made from the server's code and text, so that the question
        // style and the title can be set without altering the one that came with the exception.
        const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), fejl->Code(), fejl->Text()));
        spoergsmaal->SetStyle(TKOVError::QuestionStyle);
        spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
        if (SystemKlasse()->ShowMessageBox(spoergsmaal.get()) == KOVMessageBox::IDYES) {
            // This call stands outside the try block, so a refusal of the confirmed save is not
            // asked about again but leaves the method as an exception.
            MedGenforsoeg([&] { facade->gemVirksomhedstilladelse(v, true); });
            return;
        }
        // After a No the deletion mark and the other unsaved edits are rolled back together, and
        // the controls are shown again from the restored company. The method then returns
        // normally, without an exception.
        esMain->Rollback();
        pocMain->ShowObject();
        VisSortering();
    }
}

// Decides whether the dialog may close, saving on the way. A user without update access gets a
// rollback and may always leave, and a session without changes closes at once.
bool TfrmVirksomhederKontaktpersoner::FormCloseQuery()
{
    fmErrorPanel->RydFejl();
    // Must come before HasChanges is asked, or an edit still standing in the active field could be
    // missed.
    OpdaterAktivtFelt(pocMain);
    if (!FOpdatering) {
        esMain->Rollback();
        return true;
    }
    if (!esMain->HasChanges())
        return true;
    TKOVForretningsKlasse *fejlObjekt = nullptr;
    esMain->SaveChanges(fejlObjekt);
    // SaveChanges is judged by its effects: changes that remain or an error in the panel mean that
    // the save failed, and the dialog stays open.
    return !esMain->HasChanges() && !fmErrorPanel->HarFejl();
}

// The save hangs on closing and not on the result, so a cancelling result that comes through here
// saves as well. Undoing is the task of btnFortryd.
void TfrmVirksomhederKontaktpersoner::done(int Result)
{
    if (!SkaermMaaLukkes([this] { return FormCloseQuery(); }))
        return;
    TfrmQ27Dialog::done(Result);
}

void TfrmVirksomhederKontaktpersoner::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The company may be put into the controller after the dialog is shown; a choice being made is left alone.
    if (!cmbSortering->hasFocus())
        VisSortering();
    if (!FOpdatering) {
        for (QWidget *kontrol : DataKontroller())
            kontrol->setEnabled(false);
        return;
    }
    // Project number, company number and start date can be entered only while the company is new.
    // Once it is stored, or when there is no company at all, they are disabled; the other fields
    // are left as they are.
    const TVirksomhedsTilladelseStateCO *v = Virksomhed();
    const bool ny = v && !v->Stored();
    for (QWidget *kontrol :
        {static_cast<QWidget *>(edProjekt), static_cast<QWidget *>(edVirkNr), static_cast<QWidget *>(edDatoFra)})
        kontrol->setEnabled(ny);
}

bool TfrmVirksomhederKontaktpersoner::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
