/*
 * Runs a modal dialog that creates one property from a proposal fetched from the server.
 * VisOpretNyEjendom builds the dialog and calls TilpasLayout, which fits it to demo or ordinary
 * use and queues Init; Init binds the proposal to pocMain. OK brings the object up to date and
 * saves the session esMain, whose pre-commit hook runs Opret to complete the object and send the
 * creation. A failed save comes back through the session's error hook to VisOprettelsesfejl, and
 * the dialog stays open. Until a proposal is bound, NyEjendom is null and OK does nothing.
 */
#include "modules/sikkerhed/forms/FOpretNyEjendom.h"

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "controls/FormUtil.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace Q27Layout;

namespace {

// The number the user typed is taken; the server proposes the next.
constexpr int kEjendomsNrOptaget = 1517002;
// The question before the dialog is left without creating.
constexpr int kAnnullerSpoergsmaal = 1517003;

const char kInformation[] = "Indtast nedenstående oplysninger. De bliver brugt til at oprette et regnskab og budget "
                            "med relevant kontoplan. Du får en mail fra Q27 efter 4 uger med varsel om sletning 2 "
                            "uger efter. I mailen får du information om hvordan du kan bevare regnskabet / budgettet.";

// The digits, decimals and thousands separator of a number field.
auto TalFelt(int Antal, int Decimaler = 0, bool Tusinder = false)
{
    // The settings are captured by value because the returned function runs after TalFelt has
    // returned. TalFelt(10, 2, true) gives ten digits, two decimals and a thousands separator;
    // TalFelt(4) gives four digits, no decimals and leaves the separator setting alone.
    return [Antal, Decimaler, Tusinder](TQ27ObjectNumEdit *Felt) {
        Felt->SetKOVCifre(Antal);
        Felt->SetKOVDecimaler(Decimaler);
        if (Tusinder)
            Felt->SetKOVThousandSeparator(true);
    };
}

// Whether Fejl, or an error of its list, refuses the number as taken.
bool EjendomsNrOptaget(const TKOVError *Fejl)
{
    // A multiple error is judged by its list alone: its own code is not looked at, and an empty
    // list answers false. A null Fejl fails the cast and gets false from the last line.
    if (const auto *flere = dynamic_cast<const TMultiError *>(Fejl)) {
        for (int i = 0; i < flere->Count(); ++i)
            if (flere->GetError(i)->Code() == kEjendomsNrOptaget)
                return true;
        return false;
    }
    return Fejl && Fejl->Code() == kEjendomsNrOptaget;
}

} // namespace

// The control pointers have no initial value in the class, so nothing may use them before Build
// has run. FDriftsgrenLookup is made before the body because the grid is handed its plain pointer.
TfrmOpretNyEjendom::TfrmOpretNyEjendom(bool Demo, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FDemo(Demo)
    , FDriftsgrenLookup(std::make_unique<TKOVObjectController>())
{
    setObjectName(QStringLiteral("frmOpretNyEjendom"));
    setWindowTitle(QStringLiteral("Opret ny ejendom (minimumskrav)"));
    setProperty("HelpContext", HelpContext);

    reqInit = new TKOVRequestHandler(this);
    reqInit->setObjectName(QStringLiteral("reqInit"));

    Build(this,
        Column({
            Row({
                    Column(
                        {
                            Q27_CONTROL(panInformation)
                                .Layout(Column({Q27_CONTROL(lbInformation).Caption(kInformation).WordWrap()})),
                            Row({Q27_CONTROL(rbLandbrug).Caption("Opret &Landbrug"),
                                Q27_CONTROL(rbErhverv).Caption("Opret &Erhverv"), Stretch()}),
                            Grid({
                                {Field("&Navn", Q27_CONTROL(edNavn).Bind("navn").With(Laengde(60)).Span(1, 3))},
                                {Field("&Gadenavn", Q27_CONTROL(edGadenavn).Bind("gadenavn").With(Laengde(60))),
                                    Field("Nr.", Q27_CONTROL(edGadenummer).Bind("gadenummer").With(Laengde(12)))},
                                {Field("&Postnr.", Q27_CONTROL(edPostNummer).Bind("postNummer").With(TalFelt(4))),
                                    Field("B&y", Q27_CONTROL(edBynavn).Bind("bynavn").With(Laengde(60)))},
                                {Field("&Mail-adresse",
                                    Q27_CONTROL(edMailAdresse).Bind("mailAdresse").With(Laengde(60)).Span(1, 3))},
                                {Empty(),
                                    Q27_CONTROL(lbMailHint)
                                        .Caption("(mail-adresse for medarbejderen, der opretter ejendommen)")
                                        .Span(1, 3)},
                                {Field(Q27_CONTROL(lbKredsNr).Caption("Kredsnr."),
                                    Q27_CONTROL(edKredsNr).Bind("kredsNr").With(TalFelt(3)).Enabled(false))},
                                {Field("Ejendomsnr.",
                                    Q27_CONTROL(edEjendomsNr).Bind("ejendomsNr").With(TalFelt(5)).Enabled(false))},
                                {Q27_CONTROL(panKassekredit)
                                        .Layout(Grid(
                                            {
                                                {Field("Startdato for kassekredit",
                                                    Q27_CONTROL(edStartDatoKassekredit).Bind("startDatoKassekredit"))},
                                                {Field("Startsaldo for kassekredit (negativ saldo tastes med minus)",
                                                    Q27_CONTROL(edStartSaldoKassekredit)
                                                        .Bind("startSaldoKassekredit")
                                                        .With(TalFelt(10, 2, true)))},
                                            })
                                                    .Margins(0))
                                        .Span(1, 4)},
                            }),
                            Stretch(),
                        })
                        .Stretch(1),
                    Q27_CONTROL(grDriftsgrene).MinimumSize(280, 160),
                })
                .Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbOk).Caption("&OK").Default(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }),
        {Q27_CONTROLLER(pocMain).Class<TNyEjendomStateCO>().Session(Q27_SESSION(esMain))});
    // Ticked before the toggled signals are connected, so this does not load the operation types;
    // the first load is left to TilpasLayout.
    rbLandbrug->setChecked(true);
    edMailAdresse->setReadOnly(true);

    TObjectColumn *valgt = grDriftsgrene->KOVColumns()->Add();
    valgt->ColName = QStringLiteral("Valgt");
    // The tick is kept in "selected" on the row's object, which is where Opret reads it.
    valgt->PropertyName = QStringLiteral("selected");
    valgt->ColType = tyBoolean;
    valgt->ColWidth = 40;
    TObjectColumn *tekst = grDriftsgrene->KOVColumns()->Add();
    tekst->ColName = QStringLiteral("Driftsgren");
    tekst->PropertyName = QStringLiteral("driftsgrenTekst");
    tekst->ColWidth = 220;
    // The whole grid is made editable below, so the text column has to be locked by itself.
    tekst->Editable = false;
    tekst->ReadOnly = true;
    grDriftsgrene->Loaded();
    grDriftsgrene->SetKOVEditable(true);
    FDriftsgrenLookup->SetKOVClassType<TDriftsgrenStateCO>();
    grDriftsgrene->SetKOVLookupObjectController(FDriftsgrenLookup.get());

    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { pbAnnullerClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    // The toggled signal also comes when a button is switched off. Testing Valgt keeps that half
    // of a change from loading the list a second time.
    connect(rbLandbrug, &QAbstractButton::toggled, this, [this](bool Valgt) {
        if (Valgt)
            VisDriftsgrene();
    });
    connect(rbErhverv, &QAbstractButton::toggled, this, [this](bool Valgt) {
        if (Valgt)
            VisDriftsgrene();
    });
    // SaveChanges in pbOkClick gets to the creation through this hook; nothing else in the dialog
    // calls Opret.
    esMain->SetOnKOVPreCommit([this](QObject *) { Opret(); });
    // The session's error is preferred and the object's own is the fallback. Both may be missing,
    // so VisOprettelsesfejl has to accept null.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisOprettelsesfejl(Error ? Error : (Obj ? Obj->Error() : nullptr));
        Handled = true;
    });

    SetFirstControl(edNavn);
}

TfrmOpretNyEjendom::~TfrmOpretNyEjendom()
{
    pocMain->SetObject(nullptr);
    // The lookup controller is destroyed with the members, right after this body, while the child
    // widgets live on until the base destructors run. The grid must let go of it first or it would
    // hold a dangling pointer.
    grDriftsgrene->SetKOVLookupObjectController(nullptr);
}

TNyEjendomStateCO *TfrmOpretNyEjendom::NyEjendom() const
{
    // The cast relies on pocMain being set up for TNyEjendomStateCO in the constructor. With no
    // object bound the result is null, and callers test for that.
    return static_cast<TNyEjendomStateCO *>(pocMain->CurrentObject());
}

void TfrmOpretNyEjendom::TilpasLayout()
{
    // A demo made by a consultant loses the overdraft fields but keeps the district number; a demo
    // made by another user loses the district number but keeps the overdraft fields. An ordinary
    // creation shows both, opens the property number and drops the information text, which
    // concerns deletion after some weeks.
    if (FDemo) {
        if (SystemKlasse()->aktuelBrugerErFagkonsulent()) {
            panKassekredit->hide();
        } else {
            lbKredsNr->hide();
            edKredsNr->hide();
        }
    } else {
        edEjendomsNr->setEnabled(true);
        panInformation->hide();
    }
    lbMailHint->hide();
    QPalette farve = edMailAdresse->palette();
    farve.setColor(QPalette::Base, edMailAdresse->isReadOnly() ? QColor(0xEA, 0xEA, 0xEA) : QColor(Qt::white));
    edMailAdresse->setPalette(farve);
    VisDriftsgrene();
    // The proposal is fetched by a request handed to reqInit. Code that runs before Init must
    // expect NyEjendom to be null.
    reqInit->PostRequest(new TKOVFunctionRequest([this] { Init(); }));
}

void TfrmOpretNyEjendom::Init()
{
    // No number has been refused yet, so 0 is passed; VisOprettelsesfejl passes the refused number
    // in the same place.
    TNyEjendomStateCO *forslag
        = MedGenforsoeg([this] { return SystemKlasse()->sikkerhedFacade()->hentValgTilNyEjendom(FDemo, 0); });
    // The controller must have the object before Free below gives back this method's reference. A
    // null proposal leaves the dialog without an object, and OK then returns early.
    pocMain->SetObject(forslag);
    // Binding enables the fields: the district number stays fixed, and so does the demo's number.
    edKredsNr->setEnabled(false);
    edEjendomsNr->setEnabled(!FDemo);
    if (forslag) {
        // The name gets the value it already has. What counts is that the setter runs while the
        // scope makes esMain the current session.
        TKOVSessionScope session(esMain);
        forslag->Setnavn(forslag->navn());
        forslag->Free();
    }
    edNavn->setFocus();
}

void TfrmOpretNyEjendom::VisDriftsgrene()
{
    // Opret makes the same choice from the same button, so the operation types on screen and the
    // chart of accounts sent belong together: 1 for Landbrug, 5 for Erhverv.
    const int kontoplan = rbLandbrug->isChecked() ? LandbrugKontoplan : ErhvervKontoplan;
    TKOVObjectList *liste
        = MedGenforsoeg([kontoplan] { return SystemKlasse()->stamoplysningerFacade()->listDriftsgrene(kontoplan); });
    grDriftsgrene->ShowList(liste);
    FreeAndNilObjectList(liste);
}

void TfrmOpretNyEjendom::pbOkClick()
{
    TTimeglas timeglas;
    fmErrorPanel->RydOgSkjul();
    if (!NyEjendom())
        return;
    // The typed values must be in the object before the session is saved, since Opret sends the
    // object and not the controls. If SaveChanges answers false the dialog stays open, its errors
    // already shown by the error hook.
    pocMain->UpdateObject();
    TKOVForretningsKlasse *fejlObjekt = nullptr;
    if (esMain->SaveChanges(fejlObjekt))
        done(Q27ModalResult::mrOk);
}

void TfrmOpretNyEjendom::Opret()
{
    // Not null here: pbOkClick returns before SaveChanges when there is no object.
    TNyEjendomStateCO *ejendom = NyEjendom();
    QList<int> driftsgrene;
    // The rows come from listDriftsgrene, which the cast relies on. Ticked rows with loebenr 3 and
    // 7 give the list 3, 7; no ticks give an empty list, which is sent as it is.
    for (TObject *item : *grDriftsgrene->GetObjectList()) {
        const auto *driftsgren = static_cast<const TDriftsgrenStateCO *>(item);
        if (driftsgren->selected())
            driftsgrene.append(driftsgren->loebenr());
    }
    // Both values must be set before GemEnGang, because its functions work on this same object.
    // What nyEjendomFoer finds before the creation is what nyEjendomGemt later gets as Foer, to
    // tell a new property from those already there.
    ejendom->Setdriftsgrene(driftsgrene);
    ejendom->Setkontoplan(rbLandbrug->isChecked() ? LandbrugKontoplan : ErhvervKontoplan);
    // Found after a lost answer, the property is made: OK again would meet it as a taken number and the
    // next number would make a second one.
    GemEnGang(
        ejendom, [ejendom] { return SystemKlasse()->sikkerhedFacade()->nyEjendomFoer(ejendom); },
        [ejendom] { SystemKlasse()->sikkerhedFacade()->opretNyEjendom(ejendom); },
        [ejendom](
            const QSet<QString> &Foer) { return SystemKlasse()->sikkerhedFacade()->nyEjendomGemt(ejendom, Foer); });
}

void TfrmOpretNyEjendom::pbAnnullerClick()
{
    std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), kAnnullerSpoergsmaal, QString()));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    // An answer other than yes leaves the dialog open with what was typed.
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES)
        done(Q27ModalResult::mrCancel);
}

void TfrmOpretNyEjendom::VisOprettelsesfejl(const TKOVError *Fejl)
{
    fmErrorPanel->VisPanel();
    // The object holds the refused number, since pbOkClick updated it before the save. The new
    // number is put in the field, and the next OK updates the object again before saving.
    if (EjendomsNrOptaget(Fejl) && NyEjendom()) {
        TNyEjendomStateCO *forslag = MedGenforsoeg([this] {
            return SystemKlasse()->sikkerhedFacade()->hentValgTilNyEjendom(FDemo, NyEjendom()->ejendomsNr());
        });
        if (forslag) {
            edEjendomsNr->setText(QString::number(forslag->ejendomsNr()));
            forslag->Free();
        }
    }
    // The errors of a list go in one by one, each with its own severity. A single error is shown
    // only when its severity lies from sevError to sevInformation; otherwise the panel gets no
    // text from it.
    if (const auto *flere = dynamic_cast<const TMultiError *>(Fejl)) {
        for (int i = 0; i < flere->Count(); ++i)
            fmErrorPanel->SaetFasteFejl(flere->GetError(i), flere->GetError(i)->Severity(), false);
    } else if (Fejl && Fejl->Severity() >= TKOVError::sevError && Fejl->Severity() <= TKOVError::sevInformation) {
        fmErrorPanel->VisFejl(Fejl, Fejl->Severity(), false);
    }
    // The property name is taken from Fejl itself, also for a multiple error, whose listed errors
    // do not move the focus.
    if (Fejl && !Fejl->PropertyName().isEmpty() && NyEjendom())
        pocMain->FocusErrorField(NyEjendom(), Fejl->PropertyName());
    QApplication::beep();
}

bool TfrmOpretNyEjendom::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool VisOpretNyEjendom(QWidget *Owner, bool Demo, int &EjendomsNummer)
{
    // The dialog is destroyed on return even though it has an owner; Qt then takes it off the
    // owner's list of children, so it is not deleted twice.
    std::unique_ptr<TfrmOpretNyEjendom> dialog(TfrmQ27Dialog::Create<TfrmOpretNyEjendom>(Demo, Owner));
    dialog->TilpasLayout();
    dialog->fmErrorPanel->SkjulPanel();
    const int resultat = dialog->exec();
    // Read while the dialog still exists. An empty or unreadable field gives 0.
    EjendomsNummer = dialog->edEjendomsNr->text().toInt();
    return resultat == Q27ModalResult::mrOk;
}
