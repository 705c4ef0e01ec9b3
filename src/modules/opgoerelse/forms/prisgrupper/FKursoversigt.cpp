/*
 * Searches securities by ISIN code, name and date range on the server and shows the hits with
 * their rates in a modal dialog. The static functions at the end are the way in: they create the
 * dialog, let Initialiser fill the fields and run a first search, and then read the current grid
 * row once exec returns. Soeg is the one path to the server, used by that first search, by F5 and
 * by the toolbar. The current grid row is the shared state: the transfer result and the calculator
 * both take their values from it through AktueltPapir.
 */
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"

#include <memory>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kurser/dk_kov_q27_kurser_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The order matters: the constructor fixes the first three columns, so ISIN code, name and type
// must stay in front, and a column inserted among them would push one of them out of the fixed
// part.
const TQ27Kolonne kKurslisteKolonner[] = {
    {"ISIN-kode", "", "Isinkode", tyString, 124, 12},
    {"Papirnavn", "", "Papirnavn", tyString, 240, 60},
    {"Papirtype", "", "Papirtypenavn", tyString, 96, 30},
    {"Kurs", "", "Kurs", tyNumeric, 160, 20, 9, 7, taRightJustify},
    {"Kurs pr. enhed", "", "KursPrStk", tyNumeric, 160, 20, 9, 9, taRightJustify},
    {"Kursdato", "", "Kursdato", tyDate, 76},
    {"Kurs gyldig til", "", "KursGyldigTil", tyDate, 76},
    {"Stykstørrelse", "", "Stykstoerrelse", tyNumeric, 65, 12, 9, 2, taRightJustify},
    {"Enhed", "", "Noteringsenhed", tyNumeric, 48, 10, 9, 0, taRightJustify},
    {"Valuta", "", "Valuta", tyString, 70, 10},
    {"Handelsenhed", "", "Handelsenhed", tyAutomatic, 76},
    {"Sluttermin", "", "Sluttermin", tyDate, 76},
    {"Nom. rente", "", "NominelRente", tyNumeric, 60, 10, 5, 3, taRightJustify},
    {"Farve", "", "Farve", tyAutomatic, 31},
    {"Forrentning", "", "Forrentning", tyAutomatic, 57},
    {"Låntype", "", "Laantype", tyNumeric, 42, 2, 2, 0, taRightJustify},
    {"Fys. lev.", "", "FysiskLevering", tyString, 90, 18},
    {"Generalforsamlingsdato", "", "Generalforsamlingsdato", tyDate, 117},
    {"Ajourført", "", "Ajourdato", tyDate, 76},
    {"Af", "", "Ajourini", tyString, 16},
};

} // namespace

// Carries a focus change that has to wait until the request handler runs it; Initialiser posts one
// before the dialog is on screen.
TFocusRequest::TFocusRequest(QWidget *Form, QWidget *Control)
    : FForm(Form)
    , FControl(Control)
{ }

void TFocusRequest::Execute()
{
    // The conditions are tested when the request runs, not when it is posted. A control that is
    // hidden, disabled or takes no focus by then leaves the focus where it is.
    if (FForm && FControl && FControl->isVisible() && FControl->isEnabled() && FControl->focusPolicy() != Qt::NoFocus)
        FControl->setFocus(Qt::OtherFocusReason);
}

TFrmKursoversigt::TFrmKursoversigt(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("FrmKursoversigt"));
    setWindowTitle(QStringLiteral("Kursoversigt"));
    setProperty("HelpContext", HelpContext);
    // Must come before Build, which places tbKurs in the layout and mmKurs as the menu bar. The
    // menu handlers use fields that Build creates, which works because they run when an action is
    // triggered, not here.
    OpretMenu();

    Build(this,
        Column({
                   Widget(tbKurs),
                   Group(Q27_CONTROL(gbSoegekriterier),
                       QString::fromUtf8("Søgekriterier (indtast papir-oplysninger i felterne og brug Find - F5)"),
                       Row({
                           Field("&ISIN-kode", Q27_CONTROL(edIsinkode).MinimumWidth(110)),
                           Field("P&apirnavn", Q27_CONTROL(edPapirnavn).MinimumWidth(200)),
                           Field("Fra &dato", Q27_CONTROL(deFraDato).MinimumWidth(80)),
                           Field("Til dato", Q27_CONTROL(deTilDato).MinimumWidth(80)),
                           Stretch(),
                       })),
                   Q27_CONTROL(grKursliste).MinimumSize(760, 300).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                       Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault()}),
               })
            .MenuBar(mmKurs),
        {Q27_CONTROLLER(pocKurs).Class<TPapirStateCO>()});
    // An ISIN code is 12 characters long, so longer input is stopped in the field.
    edIsinkode->setMaxLength(12);
    for (TQ27DateEdit *dato : {deFraDato, deTilDato})
        dato->KOVYearAttr()->SetFourDigits(false);
    fmErrorPanel->SkjulPanel();

    TilfoejKolonner(grKursliste, kKurslisteKolonner);
    grKursliste->Loaded();
    grKursliste->SetFixedCols(3);
    grKursliste->SetKOVEditable(false);
    grKursliste->SetKOVTitleSort(false);
    grKursliste->SetKOVLookupObjectController(pocKurs);

    reqFokus = new TKOVRequestHandler(this);
    reqFokus->setObjectName(QStringLiteral("reqFokus"));

    // The result code is how the static functions tell a choice from a cancel: they read the
    // selected row after mrOk and ignore it otherwise.
    connect(pbOverfoer, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(edIsinkode);
}

// Detaches the controller from its object before the grid's list is cleared, and the grid from the
// controller last, so that neither still refers to the other's data while the child controls are
// destroyed.
TFrmKursoversigt::~TFrmKursoversigt()
{
    pocKurs->SetObject(nullptr);
    grKursliste->ClearList();
    grKursliste->SetKOVLookupObjectController(nullptr);
}

void TFrmKursoversigt::OpretMenu()
{
    mmKurs = new QMenuBar(this);
    mmKurs->setObjectName(QStringLiteral("mmKurs"));
    QAction *menu = nullptr;
    mniVis = TilfoejMenu(mmKurs, menu, "mniVis", QStringLiteral("&Vis"));
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(mniVis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    mniFunktioner = TilfoejMenu(mmKurs, menu, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniFind = Handling(this, "mniFind")
                  .Caption(QStringLiteral("F&ind"))
                  .Shortcut(Qt::Key_F5)
                  .Menu(mniFunktioner)
                  .Kald([this] { Soeg(); });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(mniFunktioner)
                          .Kald([this] { Regnemaskine(); });
    mniOpsaetning = TilfoejMenu(mmKurs, menu, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    mniHjaelp = TilfoejMenu(mmKurs, menu, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, mniOpsaetning, mniHjaelp,
        {.OverspringKasseregistrering
            = {"mniOverspringKasseregistrering", QString::fromUtf8("Overspring &kasseregistrering…")},
            .OverspringFakturering = {"mniOverspringFakturering", QString::fromUtf8("Overspring &fakturering…")},
            .HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til kursoversigt")},
            .HelpContext = HelpContext});

    tbKurs = new QToolBar(this);
    tbKurs->setObjectName(QStringLiteral("tbKurs"));
    QAction *find = tbKurs->addAction(QStringLiteral("Find"));
    find->setToolTip(QStringLiteral("F5"));
    // The button triggers the menu action instead of calling Soeg itself, so both share one
    // handler, and the button does nothing while mniFind is disabled.
    connect(find, &QAction::triggered, mniFind, &QAction::trigger);
    connect(mniVaerktoejslinie, &QAction::toggled, tbKurs, &QToolBar::setVisible);
}

// Prepares the dialog before exec. Vaelg decides whether the transfer button can be used; with
// false the dialog is for viewing.
void TFrmKursoversigt::Initialiser(const QString &Isinkode, bool Vaelg, int FraDato, int TilDato)
{
    pbOverfoer->setEnabled(Vaelg);
    edIsinkode->setText(Isinkode);
    const TSystemKlasse *system = SystemKlasse();
    // The period counts as given when both ends are non-zero. With FraDato set and TilDato 0, the
    // given FraDato is dropped too and both dates come from the system object, so the two sources
    // are never mixed.
    const bool periode = FraDato != 0 && TilDato != 0;
    deFraDato->GetDate()->SetAsInteger(periode ? FraDato : system->opgaveValgFradato());
    deTilDato->GetDate()->SetAsInteger(periode ? TilDato : system->opgaveValgTildato());
    // The fields must show the new dates before Soeg runs, because Dato calls StoreText on them
    // before it reads the date.
    deFraDato->ShowValue();
    deTilDato->ShowValue();
    Soeg();
    // Posted rather than set directly: the dialog is not shown until the caller runs exec, and
    // Execute skips a control that is not visible.
    reqFokus->PostRequest(new TFocusRequest(this, edIsinkode));
}

// Stores what is typed in the field and returns it as an integer date. Text that StoreText rejects
// with an exception gives 0, and the search then goes on with 0 for that end of the period.
int TFrmKursoversigt::Dato(TQ27DateEdit *Felt)
{
    try {
        Felt->StoreText();
    } catch (const Exception &) {
        return 0;
    }
    return Felt->GetDate()->AsInteger();
}

// Replaces the grid's rows with the server's answer. When the call fails the function returns
// early, so the rows of the previous search stay in the grid beside the error.
void TFrmKursoversigt::Soeg()
{
    fmErrorPanel->RydOgSkjul();
    const TTimeglas timeglas;
    TKOVDate fra;
    TKOVDate til;
    fra.SetAsInteger(Dato(deFraDato));
    til.SetAsInteger(Dato(deTilDato));
    TMultiError *modtaget = nullptr;
    TKOVObjectList *modtagetListe = nullptr;
    const bool hentet = KaldOgVisFejl(fmErrorPanel, [&] {
        MedGenforsoeg([&] {
            // The block can run more than once, so whatever an earlier attempt delivered is
            // released and reset first; otherwise it would leak when the out parameters are filled
            // again. On the first run both pointers are null and this does nothing.
            delete modtaget;
            modtaget = nullptr;
            FreeAndNilObjectList(modtagetListe);
            SystemKlasse()->KursFacade()->findPapirer(
                edPapirnavn->text().trimmed(), &fra, modtaget, modtagetListe, edIsinkode->text().trimmed(), &til);
        });
    });
    // Ownership is taken before hentet is tested, so that objects received before a failure are
    // also released on the early return.
    const std::unique_ptr<TMultiError> fejl(modtaget);
    const TEjetObjektListe papirer(modtagetListe);
    if (!hentet)
        return;
    // The controller lets go of its current object before the list is swapped, so it does not keep
    // pointing at a row of the old list.
    pocKurs->SetObject(nullptr);
    grKursliste->ShowList(papirer.get());
    // An answer can hold both rows and errors: the list is already shown, and the panel appears in
    // addition to it.
    if (fejl && fejl->Count() > 0)
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
    UpdateControlStates();
}

// Gives null when the grid has no current object or it is of another type, so callers must test
// the result.
TPapirStateCO *TFrmKursoversigt::AktueltPapir() const
{
    return dynamic_cast<TPapirStateCO *>(grKursliste->GetCurrentObject());
}

QString TFrmKursoversigt::ValgtIsinkode() const
{
    const TPapirStateCO *papir = AktueltPapir();
    return papir ? papir->Isinkode() : QString();
}

// Returns 0 without a current row, so a caller cannot tell that case from a rate of 0 by this
// value alone.
double TFrmKursoversigt::ValgtKurs() const
{
    const TPapirStateCO *papir = AktueltPapir();
    return papir ? papir->Kurs() : 0;
}

// Opens the calculator with the rate when the grid has focus and the current row has one: a row at
// 98.5 starts it with 98.5. With focus in a search field, or a rate equal to NullFloat, it opens
// without a value.
void TFrmKursoversigt::Regnemaskine()
{
    const TPapirStateCO *papir = AktueltPapir();
    if (grKursliste->HarFokus() && papir && papir->Kurs() != TQ27CorbaObject::NullFloat)
        TQ27Lommeregner::ShowCalculator(false, papir->Kurs());
    else
        TQ27Lommeregner::VisLommeregner();
}

// Clears the panel first, so an earlier error does not remain beside the new one.
bool TFrmKursoversigt::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    fmErrorPanel->RydOgSkjul();
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void TFrmKursoversigt::VisKursoversigt(QWidget *Owner, const QString &Isinkode)
{
    const std::unique_ptr<TFrmKursoversigt> dialog(TfrmQ27Dialog::Create<TFrmKursoversigt>(Owner));
    dialog->Initialiser(Isinkode, false, 0, 0);
    dialog->exec();
}

// Isinkode is always overwritten: cancelling gives an empty string, not the value it had before.
// The dialog object outlives exec, which is why the selected row can still be read after it has
// closed.
void TFrmKursoversigt::VaelgPapir(QWidget *Owner, const QString &Start, QString &Isinkode)
{
    const std::unique_ptr<TFrmKursoversigt> dialog(TfrmQ27Dialog::Create<TFrmKursoversigt>(Owner));
    dialog->Initialiser(Start, true, 0, 0);
    Isinkode = dialog->exec() == Q27ModalResult::mrOk ? dialog->ValgtIsinkode() : QString();
}

// Unlike VaelgPapir, a cancel returns false and leaves Isinkode and Kurs untouched. The search
// starts without an ISIN code, and passing 0 for either date gives the system's period.
bool TFrmKursoversigt::VaelgPapirMedKurs(QWidget *Owner, QString &Isinkode, double &Kurs, int FraDato, int TilDato)
{
    const std::unique_ptr<TFrmKursoversigt> dialog(TfrmQ27Dialog::Create<TFrmKursoversigt>(Owner));
    dialog->Initialiser(QString(), true, FraDato, TilDato);
    if (dialog->exec() != Q27ModalResult::mrOk)
        return false;
    Isinkode = dialog->ValgtIsinkode();
    Kurs = dialog->ValgtKurs();
    return true;
}
