/*
 * Runs the dialog in which the user enters an expected balance for each account line of a period,
 * sees the difference and has the period reconciled. VisFraKasseregistrering checks the cash book
 * first, then creates the dialog, whose constructor already fetches the proposed period and its
 * lines, and after it closes acts on its flags. The controller's state steers the dialog: Lukkes
 * closes it, HarFejl blocks the reconciliation, and AfstemningForsoegt makes closing end with a
 * status check. Messages go to two panels: fmErrorPanel in the dialog for loading and searching,
 * and EjerPanel on the owner for what must outlive the dialog.
 */
#include "modules/kasseregistrering/forms/afstemning/FAfstem.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>

#include "controls/FormUtil.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/controlclasses/AfstemController.h"
#include "modules/kasseregistrering/controlclasses/FindFejlRamteController.h"
#include "modules/kasseregistrering/controlclasses/ValideringsController.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// Must match the property name given to the expected-balance column in OpretKolonner; the start
// column and the calculator test both find the column by it.
const QString kForventet = QStringLiteral("forventetSaldo");

// True bars both editing the grid and reconciling; without a system object the answer is false.
bool Laeseadgang()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->readAdgang();
}

// The embedded object is what loading and reconciling read back later, so it is set first and the
// field then shows it.
void SaetAfstemDato(TQ27DateEdit *Edit, const TKOVDate &Dato)
{
    Edit->GetEmbeddedObject()->SetAsInteger(Dato.AsInteger());
    Edit->ShowValue();
}

} // namespace

TfrmAfstem::TfrmAfstem(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmAfstem"));
    setWindowTitle(QString::fromUtf8("Afstem kasseomsætning"));
    setProperty("HelpContext", HelpContext);
    // Taken before the dialog has a panel of its own.
    EjerPanel = Owner ? Owner->findChild<TfmErrorPanel *>() : nullptr;

    Build(this,
        Column({
            Q27_CONTROL(panTop).NoFrame().Layout(Row({Q27_CONTROL(laPeriode).Caption("Afstemning af perioden"),
                Q27_CONTROL(edfraDato), Q27_CONTROL(laTil).Caption("&til"), Q27_CONTROL(edtilDato), Stretch()})),
            Q27_CONTROL(ogAfstemningsLinie).MinimumSize(0, 300).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnFindFejlRamte).Caption("Find fejlramte").NoAutoDefault(),
                Q27_CONTROL(btnAfstem).Caption("&Afstem").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocAfstemningsLinie).Class<TAfstemningsLinieStateCO>().Session(Q27_SESSION(esMain))});
    for (TQ27DateEdit *edit : {edfraDato, edtilDato})
        edit->setMaxLength(8);
    // The start of the period comes from the proposal alone; the user can move only the end date.
    edfraDato->setReadOnly(true);
    edtilDato->SetKOVAutoskip(true);
    laPeriode->setBuddy(edfraDato);
    laTil->setBuddy(edtilDato);
    OpretKolonner();
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(943, 526)));

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // Ctrl+Enter, of either Enter key, shows the calculator from every field; the command is shown in no menu.
    mniFangCtrlEnter = Handling(this, "mniFangCtrlEnter")
                           .Caption(QStringLiteral("Fang Ctrl+Enter"))
                           .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Return))
                           .Kald([this] { mniFangCtrlEnterClick(); });
    mniFangCtrlEnter->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    ogAfstemningsLinie->SetPopupMenu(pmGrid);

    // These three work together: entering notes the date, a change empties the grid, and leaving
    // loads the lines for the new date.
    edtilDato->SetOnEnter([this](QObject *) { edtilDatoEnter(); });
    edtilDato->SetOnChange([this](QObject *) { edtilDatoChange(); });
    edtilDato->SetOnExit([this](QObject *) { edtilDatoExit(); });
    connect(btnAfstem, &QPushButton::clicked, this, [this] { btnAfstemClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { btnAnnullerClick(); });
    connect(btnFindFejlRamte, &QPushButton::clicked, this, [this] { btnFindFejlRamteClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { pbHjaelpClick(); });
    SetFirstControl(ogAfstemningsLinie);
    // Comes last because it loads data into the finished columns and sets the buttons. It may
    // already call done, before the dialog has been shown.
    FormCreate();
}

// FLinier is destroyed before the base class deletes the grid, so the grid must let go of the
// lines here or it would hold pointers to freed objects.
TfrmAfstem::~TfrmAfstem()
{
    ogAfstemningsLinie->SetKOVLookupObjectController(nullptr);
    ogAfstemningsLinie->ClearList();
}

void TfrmAfstem::VisFraKasseregistrering(TfrmKasseregistrering &Skaerm)
{
    TfmPosteringsGrid *grid = Skaerm.framePosteringsGrid;
    // Runs on every way out, the early returns included, so that listeners to the current posting
    // are notified whether or not the dialog was opened.
    const auto aktuelPosteringAendret = qScopeGuard([grid] {
        if (const auto &aendret = grid->pocMain->OnKOVChange())
            aendret(grid->pocMain);
    });
    if (!grid->KanForlade())
        return;
    TfmErrorPanel *panel = Skaerm.ErrorPanel();
    // This controller serves only the check below; the dialog makes its own in FormCreate.
    TAfstemController kontroller(SystemKlasse()->aktueltMedlemSystemNummer(), panel, &Skaerm);
    TKOVDate fra;
    TKOVDate til;
    kontroller.ForeslaaPeriode(kontroller.sysNummer, fra, til);
    // Replaces the proposed end by the last day of the current month: 20240215 / 100 * 100 gives
    // 20240200, and adding 29 days gives 20240229.
    til.SetAsInteger(Skaerm.IDag()->AsInteger() / 100 * 100 + Skaerm.IDag()->DaysInMonth());
    // Flagged postings between the two dates stop the reconciliation here: the warning names the
    // period and no dialog is created.
    if (grid->HarFejlramte(true, false, &fra, &til)) {
        const std::unique_ptr<TKOVError> advarsel(TKOVError::CreateFmt(
            QString(), TAfstemController::Fejlramte, QString(), {fra.AsPresentation(), til.AsPresentation()}));
        panel->SaetFasteFejl(advarsel.get(), TfmErrorPanel::tyAdvarsel, true);
        return;
    }
    grid->LukHint(false);
    // Must come before the dialog is created, since its constructor already hands the owner's
    // panel to the controller for new messages.
    panel->RydAlt();
    const std::unique_ptr<TfrmAfstem> dialog(TfrmQ27Dialog::Create<TfrmAfstem>(&Skaerm));
    // A done called during construction does not keep exec from showing the dialog, so Lukkes is
    // tested here as well.
    if (!dialog->Kontroller()->Lukkes)
        dialog->exec();
    TKOVObjectList *fejlramte = dialog->FindKontroller()->Fundne();
    // A search that found nothing falls through to the next test, so the screen is then reloaded
    // only if a reconciliation took place or the controller demanded closing.
    if (dialog->FindFejlramteValgt() && fejlramte->Count() > 0)
        grid->VisEksternListe(QStringLiteral("V i s   a d v a r s l e r "), fejlramte);
    else if (dialog->Afstemt() || dialog->Kontroller()->Lukkes)
        Skaerm.Opfrisk();
    grid->grPosteringer->setFocus();
    panel->RydFejl();
}

void TfrmAfstem::OpretKolonner()
{
    const auto kolonne
        = [this](const char *Titel, const char *Undertitel, const char *Egenskab, TColumnType Type, int Bredde) {
              TObjectColumn *k = ogAfstemningsLinie->TilfoejKolonne(
                  QString::fromUtf8(Titel), QString::fromUtf8(Undertitel), QString::fromLatin1(Egenskab), Type, Bredde);
              // Tab and Enter visit only the expected balance and the difference.
              k->Omit = true;
              if (Type == tyDouble) {
                  k->Digits = 11;
                  k->Decimals = 2;
                  k->ThousandSep = true;
                  k->ColAlignment = taRightJustify;
              }
              return k;
          };
    kolonne("Betalings", "art", "betalingsArt", tyInteger, 60)->ColAlignment = taRightJustify;
    kolonne("Konto", "Nr", "kontoNr", tyEmbedded, 80)->EmbeddedClassName = QStringLiteral("TQ27KontoNr");
    kolonne("-", "Tekst", "kontoTekst", tyString, 180);
    kolonne("Primosaldo", " ", "primoSaldo", tyDouble, 120);
    kolonne("Beregnet ultimosaldo", " ", "ultimoSaldo", tyDouble, 140);
    TObjectColumn *forventet = kolonne("Forventet", " ", "forventetSaldo", tyDouble, 120);
    // A full field does not move on by itself: the next Down or Enter would skip a line.
    forventet->AutoSkip = false;
    forventet->Editable = true;
    forventet->ReadOnly = false;
    forventet->Omit = false;
    kolonne("Difference", " ", "difference", tyDouble, 120)->Omit = false;

    // Only the expected balance offers the calculator; a grid column without a definition gives
    // null and so none.
    ogAfstemningsLinie->SetOnKOVLommeregner([this](int Col, bool &AktiverLommeregner) {
        const TObjectColumn *k = ogAfstemningsLinie->GetColumnByGridCol(Col);
        AktiverLommeregner = k && k->PropertyName == kForventet;
    });
    ogAfstemningsLinie->Loaded();
    ogAfstemningsLinie->setFont(QFont(QStringLiteral("Arial"), ogAfstemningsLinie->font().pointSize()));
    // Room for every column as the font widens it, so that no column is scrolled out of sight.
    int bredde = 0;
    for (int k = 0; k < ogAfstemningsLinie->ColCount(); ++k)
        bredde += ogAfstemningsLinie->ColWidths(k) + ogAfstemningsLinie->GridLineWidth();
    ogAfstemningsLinie->setMinimumWidth(
        bredde + 2 * ogAfstemningsLinie->frameWidth() + ogAfstemningsLinie->verticalScrollBar()->sizeHint().width());
    ogAfstemningsLinie->SetKOVVisitStrategy(vs_Omit);
    // The user fills in existing lines but adds none: ErGrundlagAendret compares the number of
    // lines, so an extra one would look like a changed basis.
    ogAfstemningsLinie->SetKOVMaintainEmptyLine(false);
    ogAfstemningsLinie->SetKOVMultipleNewObjects(false);
    ogAfstemningsLinie->SetKOVAutoCommit(true);
    // From the last difference Tab goes on to the buttons, so that a keyboard user reaches "&Afstem".
    ogAfstemningsLinie->SetTabForladerVedSlut(true);
    ogAfstemningsLinie->SetFyldKolonne(QStringLiteral("kontoTekst"));
    ogAfstemningsLinie->SetKOVLookupObjectController(pocAfstemningsLinie);
}

// The controller must exist before the proposal and the lines are fetched, as both go through it.
void TfrmAfstem::FormCreate()
{
    TSystemKlasse *system = SystemKlasse();
    FKontroller = std::make_unique<TAfstemController>(system->aktueltMedlemSystemNummer(), EjerPanel, this);
    HentForslag();
    IndlaesLinier(fmErrorPanel);
    FFindKontroller = std::make_unique<TFindFejlRamteController>();
    FFindKontroller->Fejltype = TFindFejlRamteController::ftFejlIS;
    ogAfstemningsLinie->GaaTilKolonne(kForventet);
}

// Taken from the grid, not from FLinier, and may be null; ErGrundlagAendret counts null as no
// lines.
TKOVObjectList *TfrmAfstem::Linier() const
{
    return ogAfstemningsLinie->GetObjectList();
}

// Null when no line is current or the object is of another class.
TAfstemningsLinieStateCO *TfrmAfstem::AktuelLinie() const
{
    return dynamic_cast<TAfstemningsLinieStateCO *>(ogAfstemningsLinie->GetCurrentObject());
}

void TfrmAfstem::HentForslag()
{
    const TTimeglas timeglas;
    TKOVDate fra;
    TKOVDate til;
    FKontroller->ForeslaaPeriode(FKontroller->sysNummer, fra, til);
    // This only asks the dialog to close; the method goes on and fills in both dates all the same.
    LukHvisAfsluttet();
    SaetAfstemDato(edfraDato, fra);
    SaetAfstemDato(edtilDato, til);
}

// The grid drops the list before the list is freed; in the reverse order it would briefly point at
// deleted lines.
void TfrmAfstem::TomGrid()
{
    ogAfstemningsLinie->ClearList();
    FLinier.reset();
}

void TfrmAfstem::IndlaesLinier(TfmErrorPanel *Panel)
{
    const TTimeglas timeglas;
    TomGrid();
    // Set on every way out, an exception included. This is also what enables "&Afstem" again after
    // a change of the end date has disabled it.
    const auto tilstande = qScopeGuard([this] {
        const bool laes = Laeseadgang();
        btnAfstem->setEnabled(!FKontroller->HarFejl && !laes);
        UpdateControlStates();
        // One of the two buttons gets Enter: the search when it can be used, otherwise "&Afstem".
        // UpdateControlStates has to run first, because it decides whether the search is enabled.
        btnFindFejlRamte->setDefault(btnFindFejlRamte->isEnabled());
        btnAfstem->setDefault(!btnFindFejlRamte->isEnabled());
        ogAfstemningsLinie->SetKOVEditable(!laes);
    });
    TKOVDate fra;
    TKOVDate til;
    fra.SetAsInteger(edfraDato->GetEmbeddedObject()->AsInteger());
    til.SetAsInteger(edtilDato->GetEmbeddedObject()->AsInteger());
    // FLinier owns the returned list; the grid is only given a pointer to it below.
    FLinier.reset(FKontroller->HentAfstemningsLinier(FKontroller->sysNummer, &fra, Panel, &til));
    LukHvisAfsluttet();
    ogAfstemningsLinie->ShowList(FLinier.get());
}

// The result mrCancel does not always stand: done turns it into mrOk once a reconciliation has
// been attempted.
void TfrmAfstem::LukHvisAfsluttet()
{
    if (FKontroller->Lukkes)
        done(Q27ModalResult::mrCancel);
}

// Reads both fields and validates them as a period. An unreadable date gives a message box with
// the focus on the end date; on false the two results must not be used, as one may have been
// assigned already.
bool TfrmAfstem::Periode(TKOVDate &Fra, TKOVDate &Til)
{
    try {
        Fra.Assign(edfraDato->GetDate());
        Til.Assign(edtilDato->GetDate());
    } catch (const EKOVInvalidValue &) {
        VisFejlIBoks(TValideringsController::UgyldigDato, {.Fokus = edtilDato});
        return false;
    }
    return TValideringsController::ValiderPeriode(&Fra, &Til, edfraDato, edtilDato);
}

void TfrmAfstem::btnAfstemClick()
{
    // The balance being typed is part of the lines.
    ogAfstemningsLinie->UpdateCurrentRow();
    TKOVDate fra;
    TKOVDate til;
    if (!Periode(fra, til))
        return;
    // Set before Afstem, which may itself close the dialog: done looks at this to decide on the
    // status check.
    FKontroller->AfstemningForsoegt = true;
    Afstem();
    // After a refusal the dialog is closed: nothing more is listed.
    if (!FAnnulleret && !FKontroller->Lukkes) {
        // The dialog stays open with a fresh proposal and its lines, ready for another round.
        HentForslag();
        IndlaesLinier(fmErrorPanel);
    }
}

// Fetches the basis anew before saving, so that expected balances are not reconciled against
// opening balances that have changed since they were shown.
void TfrmAfstem::Afstem()
{
    const TTimeglas timeglas;
    try {
        if (ErGrundlagAendret()) {
            const std::unique_ptr<TKOVError> fejl(
                TKOVError::CreateCode(QString(), TAfstemController::GrundlagAendret, QString()));
            if (EjerPanel)
                EjerPanel->SaetFasteFejl(fejl.get(), TfmErrorPanel::tyFejl, true);
            // Nothing was reconciled here, but the flag makes the cash-book screen reload.
            // FAnnulleret keeps btnAfstemClick from listing new lines and edtilDatoExit from
            // validating while the dialog closes.
            FAfstemt = true;
            FAnnulleret = true;
            done(Q27ModalResult::mrCancel);
        } else {
            TKOVDate fra;
            TKOVDate til;
            fra.SetAsInteger(edfraDato->GetEmbeddedObject()->AsInteger());
            til.SetAsInteger(edtilDato->GetEmbeddedObject()->AsInteger());
            // The lines come from the grid, with the balances the user typed; the line after this
            // is reached only when no exception was thrown.
            FKontroller->UdfoerAfstemning(FKontroller->sysNummer, &fra, Linier(), EjerPanel, &til);
            FAfstemt = true;
        }
    } catch (const EKOVSaveException &) {
        // What the server refused is on the cash-book screen already.
    }
    // Outside the try block, so that a demand to close is also met after a refused save.
    LukHvisAfsluttet();
}

// The basis counts as changed when the proposed start date, the number of lines or an opening
// balance differs. Lines are paired by position: if the second line showed 100.00 and now has
// 150.00, the answer is true. The proposed end date is not compared.
bool TfrmAfstem::ErGrundlagAendret()
{
    bool aendret = false;
    try {
        TKOVDate fra;
        TKOVDate til;
        FKontroller->ForeslaaPeriode(FKontroller->sysNummer, fra, til);
        aendret = fra.AsInteger() != edfraDato->GetEmbeddedObject()->AsInteger();
        if (aendret)
            return true;
        const TEjetObjektListe saldi(FKontroller->ListSaldi(FKontroller->sysNummer, &fra, &til));
        const TKOVObjectList *vist = Linier();
        const int antal = vist ? vist->Count() : 0;
        aendret = saldi->Count() != antal;
        // Reached with equal counts or with aendret already true, so the index is valid in both
        // lists; the loop stops at the first difference.
        for (int i = 0; !aendret && i < antal; ++i) {
            const auto *ny = static_cast<TAfstemningsLinieStateCO *>(saldi->Items(i));
            const auto *gammel = static_cast<TAfstemningsLinieStateCO *>(vist->Items(i));
            aendret = ny->primoSaldo() != gammel->primoSaldo();
        }
    } catch (const std::exception &) {
        // The answer stays as far as the check got.
    }
    return aendret;
}

// The caller ignores the result of exec and reads the flags, so cancelling may end with mrOk. The
// flag is set first so that edtilDatoExit does nothing from here on.
void TfrmAfstem::btnAnnullerClick()
{
    FAnnulleret = true;
    done(Q27ModalResult::mrOk);
}

void TfrmAfstem::btnFindFejlRamteClick()
{
    TSystemKlasse *system = SystemKlasse();
    const auto find = [&] {
        const TTimeglas timeglas;
        FFindKontroller->Find(system->aktuelKontoplan(), system->aktuelKredsnr(), EjerPanel,
            FKontroller->SenesteTildato.get(), FKontroller->FoersteFejldato.get(), FKontroller->sysNummer);
    };
    // A failed search shows its error in the dialog's panel and leaves the dialog open.
    if (!KaldOgVisFejl(fmErrorPanel, find, {.Ryd = true, .KastUdenFejl = false}))
        return;
    // The postings found stay in FFindKontroller; VisFraKasseregistrering fetches them after
    // closing, while the dialog object still exists.
    FFindFejlramteValgt = true;
    done(Q27ModalResult::mrOk);
}

void TfrmAfstem::pbHjaelpClick()
{
    SystemKlasse()->ShowHelp(HelpContext);
}

// Remembers the date so that leaving the field can tell whether it changed. An unreadable date is
// kept as 0, which equals no valid date.
void TfrmAfstem::edtilDatoEnter()
{
    try {
        FTilDatoVedIndgang = edtilDato->GetDate()->AsInteger();
    } catch (const EKOVInvalidValue &) {
        FTilDatoVedIndgang = 0;
    }
}

// The lines belong to the old end date, so the first edit removes them and blocks "&Afstem" until
// lines are loaded again.
void TfrmAfstem::edtilDatoChange()
{
    btnAfstem->setEnabled(false);
    // The first change is the proposal being filled in.
    if (FFoersteAendring) {
        FFoersteAendring = false;
        return;
    }
    FTilDatoAendret = true;
    TomGrid();
    // Forces a reload even when the old date is typed again: with 20240331 on entry, changed and
    // typed back, 20240331 is compared with 0 and the emptied grid is filled.
    FTilDatoVedIndgang = 0;
}

void TfrmAfstem::edtilDatoExit()
{
    if (FAnnulleret)
        return;
    TKOVDate fra;
    TKOVDate til;
    // After an edit, an invalid period leaves the grid empty and "&Afstem" disabled until the date
    // is corrected.
    if (!Periode(fra, til))
        return;
    if (FTilDatoAendret && til.AsInteger() != FTilDatoVedIndgang) {
        IndlaesLinier(fmErrorPanel);
        FTilDatoAendret = false;
    }
    // The controller is told the end date on each valid exit, also when no lines had to be loaded.
    FKontroller->NoterTildato(&til);
}

// In a grid cell that allows it, the grid's own calculator opens; anywhere else a free-standing
// one opens without a starting value.
void TfrmAfstem::mniFangCtrlEnterClick()
{
    if (ogAfstemningsLinie->HarFokus() && ogAfstemningsLinie->LommeregnerTilladt())
        ogAfstemningsLinie->VisLommeregner();
    else
        TQ27Lommeregner::ShowCalculator(false, TQ27Lommeregner::NullValue);
}

void TfrmAfstem::VisKontokort()
{
    const TAfstemningsLinieStateCO *linie = AktuelLinie();
    // Without a current line, or on a line with no positive account number, F12 does nothing.
    if (!linie || linie->kontoNummer() <= 0)
        return;
    TfrmKontokort::VisKontokortForKonto(this, linie->kontoNummer());
}

void TfrmAfstem::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The null test covers a call made before FormCreate has set up the controller.
    btnFindFejlRamte->setEnabled(FKontroller && FKontroller->KanFindeFejlramte());
}

bool TfrmAfstem::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmAfstem::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    // Only Shift, Alt and Ctrl count, so another modifier bit, such as the keypad's, does not keep
    // F12 from working.
    const Qt::KeyboardModifiers skift
        = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (Event->key() == Qt::Key_F12 && skift == Qt::NoModifier) {
        VisKontokort();
        return true;
    }
    return false;
}

void TfrmAfstem::done(int Result)
{
    // The server's remaining remarks land on the cash-book screen once, when the dialog closes.
    if (!FLukket && FKontroller && FKontroller->AfstemningForsoegt) {
        // Set before the status check, so that a further call to done, even one made during the
        // check, does not run it again.
        FLukket = true;
        TjekStatus();
        Result = Q27ModalResult::mrOk;
    }
    TfrmQ27Dialog::done(Result);
}

// Reports to the owner's panel, because the dialog's own disappears with it.
void TfrmAfstem::TjekStatus()
{
    const TTimeglas timeglas;
    FKontroller->CheckStatus(FKontroller->sysNummer, EjerPanel);
}
