/*
 * Shows the dialog that creates a property, from a server proposal to the server call that saves
 * the user's version of it. VisOpretNyEjendom builds the dialog, lets TilpasLayout fit it to demo
 * or normal use and runs it, while a posted request fetches the proposal through Init. The
 * proposal lives in pocMain, which the input fields are bound to by property name, and pocMain
 * belongs to the edit session esMain. OK copies the fields into that object and saves the session,
 * whose pre-commit hook calls Opret; errors come back through the session's error hook to VisFejl.
 */
#include "modules/main/FOpretNyEjendom.h"

#include <memory>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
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

namespace {

// The number the user typed is taken; the server proposes the next.
constexpr int kEjendomsNrOptaget = 1517002;
// The question before the dialog is left without creating.
constexpr int kAnnullerSpoergsmaal = 1517003;

// The text has Danish letters and is turned into a QString with fromUtf8; fromLatin1 would garble
// them. TilpasLayout hides its panel outside demo use.
const char kInformation[] = "Indtast nedenstående oplysninger. De bliver brugt til at oprette et regnskab og budget "
                            "med relevant kontoplan. Du får en mail fra Q27 efter 4 uger med varsel om sletning 2 "
                            "uger efter. I mailen får du information om hvordan du kan bevare regnskabet / budgettet.";

// Wraps a plain function as a request, so that TilpasLayout can hand Init to reqInit instead of
// calling it directly. The function captures the dialog's pointer, so the dialog must still exist
// when Execute runs.
class TInitRequest : public TKOVRequest
{
public:
    explicit TInitRequest(std::function<void()> Init)
        : FInit(std::move(Init))
    { }
    void Execute() override { FInit(); }

private:
    std::function<void()> FInit;
};

// The buddy is what makes the ampersand in a label work: Alt+N on "&Navn" moves the focus to
// edNavn. The label is owned by Parent, so a caller that wants it hidden along with a panel must
// pass that panel.
QLabel *Ledetekst(const QString &Tekst, QWidget *Felt, QWidget *Parent)
{
    auto *label = new QLabel(Tekst, Parent);
    label->setBuddy(Felt);
    return label;
}

} // namespace

// Builds and wires all controls but fetches nothing from the server. The calls start in
// TilpasLayout, which must run after construction and before the dialog is shown.
TfrmOpretNyEjendom::TfrmOpretNyEjendom(bool Demo, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FDemo(Demo)
    , FDriftsgrenLookup(std::make_unique<TKOVObjectController>())
{
    setObjectName(QStringLiteral("frmOpretNyEjendom"));
    setWindowTitle(QStringLiteral("Opret ny ejendom (minimumskrav)"));
    setProperty("HelpContext", HelpContext);

    esMain = new TQ27EditSession(this);
    esMain->setObjectName(QStringLiteral("esMain"));
    pocMain = new TKOVObjectController(this);
    pocMain->setObjectName(QStringLiteral("pocMain"));
    pocMain->SetKOVClassType(QStringLiteral("TNyEjendomStateCO"));
    // Ties the bound object to the session that pbOkClick saves, which is how a click on OK ends
    // up in the hooks set further down.
    pocMain->SetKOVEditSession(esMain);
    reqInit = new TKOVRequestHandler(this);
    reqInit->setObjectName(QStringLiteral("reqInit"));

    panInformation = new TQ27Panel(this);
    panInformation->setObjectName(QStringLiteral("panInformation"));
    lbInformation = new QLabel(QString::fromUtf8(kInformation), panInformation);
    lbInformation->setObjectName(QStringLiteral("lbInformation"));
    lbInformation->setWordWrap(true);
    (new QVBoxLayout(panInformation))->addWidget(lbInformation);

    rbLandbrug = new TQ27RadioButton(this);
    rbLandbrug->setObjectName(QStringLiteral("rbLandbrug"));
    rbLandbrug->setText(QStringLiteral("Opret &Landbrug"));
    // Set before the toggled signals are connected, so this first choice does not trigger a server
    // call. TilpasLayout loads the first list itself.
    rbLandbrug->setChecked(true);
    rbErhverv = new TQ27RadioButton(this);
    rbErhverv->setObjectName(QStringLiteral("rbErhverv"));
    rbErhverv->setText(QStringLiteral("Opret &Erhverv"));

    // Makes a text field bound to one property of the object in pocMain. The property name is a
    // plain string, so a misspelling is not caught when compiling.
    const auto tekstFelt = [this](const char *Navn, const char *Egenskab, int Laengde) {
        auto *felt = new TQ27ObjectEdit(this);
        felt->setObjectName(QString::fromLatin1(Navn));
        felt->SetMaxLength(Laengde);
        felt->SetKOVObjectController(pocMain);
        felt->SetKOVObjectProperty(QString::fromLatin1(Egenskab));
        return felt;
    };
    // The numeric counterpart of tekstFelt. Cifre and Decimaler limit what can be typed: 4 and 0
    // for the postal code give a whole number of up to four digits.
    const auto talFelt = [this](const char *Navn, const char *Egenskab, int Cifre, int Decimaler) {
        auto *felt = new TQ27ObjectNumEdit(this);
        felt->setObjectName(QString::fromLatin1(Navn));
        felt->SetKOVCifre(Cifre);
        felt->SetKOVDecimaler(Decimaler);
        felt->SetKOVObjectController(pocMain);
        felt->SetKOVObjectProperty(QString::fromLatin1(Egenskab));
        return felt;
    };
    edNavn = tekstFelt("edNavn", "navn", 60);
    edGadenavn = tekstFelt("edGadenavn", "gadenavn", 60);
    edGadenummer = tekstFelt("edGadenummer", "gadenummer", 12);
    edPostNummer = talFelt("edPostNummer", "postNummer", 4, 0);
    edBynavn = tekstFelt("edBynavn", "bynavn", 60);
    edMailAdresse = tekstFelt("edMailAdresse", "mailAdresse", 60);
    edMailAdresse->setReadOnly(true);
    lbMailHint = new QLabel(QStringLiteral("(mail-adresse for medarbejderen, der opretter ejendommen)"), this);
    lbMailHint->setObjectName(QStringLiteral("lbMailHint"));
    edKredsNr = talFelt("edKredsNr", "kredsNr", 3, 0);
    edKredsNr->setEnabled(false);
    edEjendomsNr = talFelt("edEjendomsNr", "ejendomsNr", 5, 0);
    edEjendomsNr->setEnabled(false);

    // Both overdraft fields and their labels have this panel as parent, so TilpasLayout can remove
    // the whole group with one hide call.
    panKassekredit = new TQ27Panel(this);
    panKassekredit->setObjectName(QStringLiteral("panKassekredit"));
    edStartDatoKassekredit = new TQ27ObjectDateEdit(panKassekredit);
    edStartDatoKassekredit->setObjectName(QStringLiteral("edStartDatoKassekredit"));
    edStartDatoKassekredit->SetKOVObjectController(pocMain);
    edStartDatoKassekredit->SetKOVObjectProperty(QStringLiteral("startDatoKassekredit"));
    edStartSaldoKassekredit = new TQ27ObjectNumEdit(panKassekredit);
    edStartSaldoKassekredit->setObjectName(QStringLiteral("edStartSaldoKassekredit"));
    edStartSaldoKassekredit->SetKOVCifre(10);
    edStartSaldoKassekredit->SetKOVDecimaler(2);
    edStartSaldoKassekredit->SetKOVThousandSeparator(true);
    edStartSaldoKassekredit->SetKOVObjectController(pocMain);
    edStartSaldoKassekredit->SetKOVObjectProperty(QStringLiteral("startSaldoKassekredit"));
    auto *kassekredit = new QGridLayout(panKassekredit);
    kassekredit->setContentsMargins(0, 0, 0, 0);
    kassekredit->addWidget(
        Ledetekst(QStringLiteral("Startdato for kassekredit"), edStartDatoKassekredit, panKassekredit), 0, 0);
    kassekredit->addWidget(edStartDatoKassekredit, 0, 1);
    kassekredit->addWidget(Ledetekst(QStringLiteral("Startsaldo for kassekredit (negativ saldo tastes med minus)"),
                               edStartSaldoKassekredit, panKassekredit),
        1, 0);
    kassekredit->addWidget(edStartSaldoKassekredit, 1, 1);

    grDriftsgrene = new TQ27Grid(this);
    grDriftsgrene->setObjectName(QStringLiteral("grDriftsgrene"));
    // The tick is stored in the row object's "selected" property, which Opret reads back when it
    // collects the chosen rows.
    TObjectColumn *valgt = grDriftsgrene->KOVColumns()->Add();
    valgt->ColName = QStringLiteral("Valgt");
    valgt->PropertyName = QStringLiteral("selected");
    valgt->ColType = tyBoolean;
    valgt->ColWidth = 40;
    TObjectColumn *tekst = grDriftsgrene->KOVColumns()->Add();
    tekst->ColName = QStringLiteral("Driftsgren");
    tekst->PropertyName = QStringLiteral("driftsgrenTekst");
    tekst->ColWidth = 220;
    // The grid as a whole is made editable below for the sake of the tick, so the text column has
    // to be locked on its own.
    tekst->Editable = false;
    tekst->ReadOnly = true;
    grDriftsgrene->Loaded();
    grDriftsgrene->SetKOVEditable(true);
    grDriftsgrene->setMinimumSize(280, 160);
    FDriftsgrenLookup->SetKOVClassType(QStringLiteral("TDriftsgrenStateCO"));
    // The grid gets a bare pointer, and the dialog keeps the ownership. The destructor has to
    // detach it again.
    grDriftsgrene->SetKOVLookupObjectController(FDriftsgrenLookup.get());

    fmErrorPanel = new TfmErrorPanel(this);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    pbOk = new QPushButton(QStringLiteral("&OK"), this);
    pbOk->setObjectName(QStringLiteral("pbOk"));
    pbOk->setDefault(true);
    pbAnnuller = new QPushButton(QStringLiteral("Ann&uller"), this);
    pbAnnuller->setObjectName(QStringLiteral("pbAnnuller"));
    pbHjaelp = new QPushButton(QString::fromUtf8("&Hjælp"), this);
    pbHjaelp->setObjectName(QStringLiteral("pbHjaelp"));
    // Buttons in a QDialog are auto-default at first, and Enter would press whichever of them has
    // the focus. With this off, pbOk stays the default button.
    for (QPushButton *knap : {pbAnnuller, pbHjaelp})
        knap->setAutoDefault(false);

    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { pbAnnullerClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    // A switch between the two buttons emits toggled twice, once for the one going off and once
    // for the one going on. Testing Valgt makes that one server call instead of two.
    connect(rbLandbrug, &QAbstractButton::toggled, this, [this](bool Valgt) {
        if (Valgt)
            VisDriftsgrene();
    });
    connect(rbErhverv, &QAbstractButton::toggled, this, [this](bool Valgt) {
        if (Valgt)
            VisDriftsgrene();
    });
    // The creation itself hangs on the session's commit, so pbOkClick never calls Opret directly.
    esMain->SetOnKOVPreCommit([this](QObject *) { Opret(); });
    // Prefers the error passed in, then the one stored on the object, and may end with null, which
    // VisFejl accepts. Handled is set in every case, since the dialog shows the error itself.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(Error ? Error : (Obj ? Obj->Error() : nullptr));
        Handled = true;
    });

    auto *felter = new QGridLayout;
    // The row number goes up with the last widget of each row. Name takes row 0, street and number
    // share row 1, postal code and town share row 2, and the overdraft panel ends up in row 7
    // across all four columns. A new field must keep the increment on its row's last widget.
    int raekke = 0;
    felter->addWidget(Ledetekst(QStringLiteral("&Navn"), edNavn, this), raekke, 0);
    felter->addWidget(edNavn, raekke++, 1, 1, 3);
    felter->addWidget(Ledetekst(QStringLiteral("&Gadenavn"), edGadenavn, this), raekke, 0);
    felter->addWidget(edGadenavn, raekke, 1);
    felter->addWidget(Ledetekst(QStringLiteral("Nr."), edGadenummer, this), raekke, 2);
    felter->addWidget(edGadenummer, raekke++, 3);
    felter->addWidget(Ledetekst(QStringLiteral("&Postnr."), edPostNummer, this), raekke, 0);
    felter->addWidget(edPostNummer, raekke, 1);
    felter->addWidget(Ledetekst(QStringLiteral("B&y"), edBynavn, this), raekke, 2);
    felter->addWidget(edBynavn, raekke++, 3);
    felter->addWidget(Ledetekst(QStringLiteral("&Mail-adresse"), edMailAdresse, this), raekke, 0);
    felter->addWidget(edMailAdresse, raekke++, 1, 1, 3);
    felter->addWidget(lbMailHint, raekke++, 1, 1, 3);
    // Kept as a member, unlike the other labels, because TilpasLayout hides it together with its
    // field.
    lbKredsNr = Ledetekst(QStringLiteral("Kredsnr."), edKredsNr, this);
    lbKredsNr->setObjectName(QStringLiteral("lbKredsNr"));
    felter->addWidget(lbKredsNr, raekke, 0);
    felter->addWidget(edKredsNr, raekke++, 1);
    felter->addWidget(Ledetekst(QStringLiteral("Ejendomsnr."), edEjendomsNr, this), raekke, 0);
    felter->addWidget(edEjendomsNr, raekke++, 1);
    felter->addWidget(panKassekredit, raekke++, 0, 1, 4);

    auto *art = new QHBoxLayout;
    art->addWidget(rbLandbrug);
    art->addWidget(rbErhverv);
    art->addStretch();
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    for (QPushButton *knap : {pbOk, pbAnnuller, pbHjaelp})
        knapper->addWidget(knap);
    auto *venstre = new QVBoxLayout;
    venstre->addWidget(panInformation);
    venstre->addLayout(art);
    venstre->addLayout(felter);
    venstre->addStretch();
    auto *midte = new QHBoxLayout;
    midte->addLayout(venstre, 1);
    midte->addWidget(grDriftsgrene);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(midte, 1);
    layout->addLayout(knapper);
    layout->addWidget(fmErrorPanel);
    SetFirstControl(edNavn);
}

// FDriftsgrenLookup is a member and is destroyed right after this body, while the grid is a child
// widget that lives until the base class deletes it. Without the detaching, the grid would hold a
// dangling pointer in between. The bound object is let go while the fields still exist.
TfrmOpretNyEjendom::~TfrmOpretNyEjendom()
{
    pocMain->SetObject(nullptr);
    grDriftsgrene->SetKOVLookupObjectController(nullptr);
}

// The cast is unchecked and relies on Init being the one place that gives pocMain an object. The
// result is null before Init has run, and also when the server returned no proposal, so callers
// have to test it.
TNyEjendomStateCO *TfrmOpretNyEjendom::NyEjendom() const
{
    return static_cast<TNyEjendomStateCO *>(pocMain->CurrentObject());
}

// Demo use keeps the information text and a locked property number. A consultant in demo loses the
// overdraft panel, other demo users lose the district number. In normal use the number can be
// typed and the information text is hidden.
void TfrmOpretNyEjendom::TilpasLayout()
{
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
    // A read-only field keeps its white background by default, so the grey is set by hand to show
    // that the address cannot be edited.
    farve.setColor(QPalette::Base, edMailAdresse->isReadOnly() ? QColor(0xEA, 0xEA, 0xEA) : QColor(Qt::white));
    edMailAdresse->setPalette(farve);
    VisDriftsgrene();
    reqInit->PostRequest(new TInitRequest([this] { Init(); }));
}

// Asks for a proposal with number 0, as the user has not typed one yet; VisFejl later makes the
// same call with the number that was taken.
void TfrmOpretNyEjendom::Init()
{
    TNyEjendomStateCO *forslag
        = MedGenforsoeg([this] { return SystemKlasse()->sikkerhedFacade()->hentValgTilNyEjendom(FDemo, 0); });
    pocMain->SetObject(forslag);
    // Binding enables the fields: the district number stays fixed, and so does the demo's number.
    edKredsNr->setEnabled(false);
    edEjendomsNr->setEnabled(!FDemo);
    if (forslag) {
        // The name is assigned to itself, so its value does not change. The setter just has to run
        // inside the scope of esMain, the session that OK saves.
        TKOVSessionScope session(esMain);
        forslag->Setnavn(forslag->navn());
        // Gives up this method's hold on the proposal. The dialog goes on using the object through
        // pocMain.
        forslag->Free();
    }
    edNavn->setFocus();
}

// Fills the grid for the chart of accounts that the radio buttons select, on opening and at each
// switch. Nothing here carries ticks over from the list that is replaced.
void TfrmOpretNyEjendom::VisDriftsgrene()
{
    const int kontoplan = rbLandbrug->isChecked() ? LandbrugKontoplan : ErhvervKontoplan;
    TKOVObjectList *liste
        = MedGenforsoeg([kontoplan] { return SystemKlasse()->stamoplysningerFacade()->listDriftsgrene(kontoplan); });
    grDriftsgrene->ShowList(liste);
    // The fetched list is released once shown. Opret reads the rows from the grid's own list, not
    // from this one.
    FreeAndNilObjectList(liste);
}

// Old errors are cleared before the attempt. With no object bound there is nothing to save, and
// the click ends there with the dialog open.
void TfrmOpretNyEjendom::pbOkClick()
{
    TTimeglas timeglas;
    fmErrorPanel->RydOgSkjul();
    if (!NyEjendom())
        return;
    // Must come before the save, because Opret sends the object and not the contents of the
    // fields.
    pocMain->UpdateObject();
    TKOVForretningsKlasse *fejlObjekt = nullptr;
    // A failed save leaves the dialog open with the input intact, so the user can correct it and
    // press OK again.
    if (esMain->SaveChanges(fejlObjekt))
        done(Q27ModalResult::mrOk);
}

// Runs inside SaveChanges and relies on pbOkClick having checked that an object is bound. The
// chosen rows and the chart of accounts have no bound field, so they are put on the object here.
// With rows 3, 7 and 9 where 3 and 9 are ticked, the list becomes 3, 9; with no ticks it is sent
// empty.
void TfrmOpretNyEjendom::Opret()
{
    TNyEjendomStateCO *ejendom = NyEjendom();
    QList<int> driftsgrene;
    for (TObject *item : *grDriftsgrene->GetObjectList()) {
        const auto *driftsgren = static_cast<const TDriftsgrenStateCO *>(item);
        if (driftsgren->selected())
            driftsgrene.append(driftsgren->loebenr());
    }
    ejendom->Setdriftsgrene(driftsgrene);
    ejendom->Setkontoplan(rbLandbrug->isChecked() ? LandbrugKontoplan : ErhvervKontoplan);
    // Not wrapped in MedGenforsoeg as the fetches are, so a lost session does not make this method
    // send the creation twice.
    SystemKlasse()->sikkerhedFacade()->opretNyEjendom(ejendom);
}

// The question is an error object used purely as a message box text. Any answer but yes leaves the
// dialog as it was.
void TfrmOpretNyEjendom::pbAnnullerClick()
{
    std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), kAnnullerSpoergsmaal, QString()));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES)
        done(Q27ModalResult::mrCancel);
}

// Opens the panel, fills it and moves the focus to the field at fault. Fejl may be null; the panel
// is then opened without a text and the beep still sounds.
void TfrmOpretNyEjendom::VisFejl(const TKOVError *Fejl)
{
    fmErrorPanel->VisPanel();
    // The object already holds the typed number, since pbOkClick updated it before saving. If 120
    // is taken, the server is asked with 120 and the number it answers with replaces 120 in the
    // field. The rest of that second proposal is dropped, so the user's other input stays.
    if (Fejl && Fejl->Code() == kEjendomsNrOptaget && NyEjendom()) {
        TNyEjendomStateCO *forslag = MedGenforsoeg([this] {
            return SystemKlasse()->sikkerhedFacade()->hentValgTilNyEjendom(FDemo, NyEjendom()->ejendomsNr());
        });
        if (forslag) {
            edEjendomsNr->setText(QString::number(forslag->ejendomsNr()));
            forslag->Free();
        }
    }
    // A collected error is unpacked so that each entry appears with its own severity. A single
    // error is shown only when its severity lies from sevError to sevInformation.
    if (const auto *flere = dynamic_cast<const TMultiError *>(Fejl)) {
        for (int i = 0; i < flere->Count(); ++i)
            fmErrorPanel->SaetFasteFejl(flere->GetError(i), flere->GetError(i)->Severity(), false);
    } else if (Fejl && Fejl->Severity() >= TKOVError::sevError && Fejl->Severity() <= TKOVError::sevInformation) {
        fmErrorPanel->VisFejl(Fejl, Fejl->Severity(), false);
    }
    if (Fejl && !Fejl->PropertyName().isEmpty() && NyEjendom())
        pocMain->FocusErrorField(NyEjendom(), Fejl->PropertyName());
    QApplication::beep();
}

bool TfrmOpretNyEjendom::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Returns true only when the property was created. EjendomsNummer is written after a cancel too,
// so callers should look at the result first; an empty field gives 0.
bool VisOpretNyEjendom(QWidget *Owner, bool Demo, int &EjendomsNummer)
{
    std::unique_ptr<TfrmOpretNyEjendom> dialog(TfrmQ27Dialog::Create<TfrmOpretNyEjendom>(Demo, Owner));
    dialog->TilpasLayout();
    dialog->fmErrorPanel->SkjulPanel();
    const int resultat = dialog->exec();
    // Read while the dialog still exists, and from the field, because VisFejl may have put a new
    // number there.
    EjendomsNummer = dialog->edEjendomsNr->text().toInt();
    return resultat == Q27ModalResult::mrOk;
}
