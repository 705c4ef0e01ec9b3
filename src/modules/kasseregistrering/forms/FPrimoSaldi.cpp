/*
 * Lets the user type opening balances on lines proposed by the server and sends them back together
 * with the opening date. Vis loads the lines through LaesSaldi before the dialog is shown, and
 * pbOpretClick commits the row being typed, reads the date and saves. FLinier owns the line
 * objects, while the grid and pocMain only refer to them, so these must let go before the list is
 * freed. Messages of the dialog itself go to errPanel; warnings of a successful save go to the
 * caller's panel, since the dialog closes then.
 */
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "controls/FormUtil.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27ErrorList.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/PrimoSaldoStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QString kPrimoSaldo = QStringLiteral("primoSaldo");

// An invalid typed date, as the date edits report it.
constexpr int kUgyldigDatoFelt = 1;

} // namespace

TfrmPrimosaldi::TfrmPrimosaldi(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmPrimosaldi"));
    setWindowTitle(QStringLiteral("Opret primosaldi til kasseregistrering"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Field(Q27_CONTROL(laPrimoDato).Caption("Primo&dato:"), Q27_CONTROL(edPrimoDato)),
                Q27_CONTROL(laUsynlig).Caption("U&synlig label, der tilknytter Alt-S til griden...").Hidden(),
                Stretch()}),
            Q27_CONTROL(grPrimosaldi).MinimumSize(571, 220).Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbOpret).Caption("&Opret").Default(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
            Q27_CONTROL(errPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocMain).Class<TPrimoSaldoStateCO>().Session(Q27_SESSION(esMain))});
    laUsynlig->setBuddy(grPrimosaldi);
    // A hidden label's mnemonic does not fire, so Alt+S reaches the grid through a command of its own.
    Handling(this, "actTilGrid").Genvej(QKeySequence(Qt::ALT | Qt::Key_S)).Kald([this] { grPrimosaldi->setFocus(); });

    OpretKolonner();

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    mniRegnemaskine = pmGrid->addAction(QStringLiteral("Regnemaskine..."));
    mniRegnemaskine->setObjectName(QStringLiteral("mniRegnemaskine"));
    mniRegnemaskine->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    // The hidden entry is not what serves Ctrl+Return in this dialog; FormKeyDown handles that key
    // and calls the same method.
    mniRegnemaskine->setVisible(false);
    connect(mniRegnemaskine, &QAction::triggered, this, [this] { mniRegnemaskineClick(); });
    grPrimosaldi->SetPopupMenu(pmGrid);

    connect(pbOpret, &QPushButton::clicked, this, [this] { pbOpretClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { pbAnnullerClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { pbHjaelpClick(); });

    // After a save the server may have kept, the balances are read again; the shown ones are released first,
    // or the answer would hand them back as they were typed.
    SaetGenindlaesning([this] {
        grPrimosaldi->ClearList();
        FLinier.reset();
        KaldOgVisFejl(errPanel, [this] { LaesSaldi(); });
    });
    SetFirstControl(grPrimosaldi);
}

TfrmPrimosaldi::~TfrmPrimosaldi()
{
    // The body runs before FLinier is destroyed, while the grid and the controller live on until
    // the base class is torn down. Letting go of the lines here keeps them from pointing at freed
    // objects.
    pocMain->SetObject(nullptr);
    grPrimosaldi->ClearList();
}

void TfrmPrimosaldi::OpretKolonner()
{
    // Answers the new column, so the settings that apply to a single column can be added
    // afterwards.
    const auto kolonne
        = [this](const char *Titel, const char *Undertitel, const char *Egenskab, TColumnType Type, int Bredde) {
              return grPrimosaldi->TilfoejKolonne(
                  QString::fromUtf8(Titel), QString::fromUtf8(Undertitel), QString::fromLatin1(Egenskab), Type, Bredde);
          };
    kolonne("Betalingsart", "Nr.", "betalingsArtNummer", tyInteger, 80)->Digits = 2;
    TObjectColumn *konto = kolonne("-", "Konto", "kontonummer", tyEmbedded, 80);
    konto->EmbeddedClassName = QStringLiteral("TQ27KontoNr");
    kolonne("-", "Tekst", "kontoTekst", tyString, 260)->StringLength = 45;
    TObjectColumn *saldo = kolonne("Primosaldo", "", "primoSaldo", tyDouble, 120);
    saldo->Digits = 9;
    saldo->Decimals = 2;
    saldo->ThousandSep = true;
    // The balance is the one column opened for typing here; payment type, account and text come
    // from the server.
    saldo->Editable = true;
    saldo->ReadOnly = false;
    saldo->ColAlignment = taRightJustify;

    // The calculator is offered in the balance column alone; a grid column without a definition
    // gives false.
    grPrimosaldi->SetOnKOVLommeregner([this](int Col, bool &AktiverLommeregner) {
        const TObjectColumn *k = grPrimosaldi->GetColumnByGridCol(Col);
        AktiverLommeregner = k && k->PropertyName == kPrimoSaldo;
    });
    grPrimosaldi->Loaded();
    grPrimosaldi->SetKOVLookupObjectController(pocMain);
    grPrimosaldi->SetKOVAutoCommit(true);
    grPrimosaldi->SetKOVEditable(true);
}

TKOVObjectList *TfrmPrimosaldi::Linier() const
{
    return grPrimosaldi->GetObjectList();
}

TPrimoSaldoStateCO *TfrmPrimosaldi::AktuelLinie() const
{
    // Null when the controller has no current object or one of another type, so callers must test
    // it.
    return dynamic_cast<TPrimoSaldoStateCO *>(pocMain->CurrentObject());
}

void TfrmPrimosaldi::LaesSaldi()
{
    TSystemKlasse *system = SystemKlasse();
    TKOVDate primoDato;
    TPosteringError *advarsler = nullptr;
    TKOVObjectList *linier = nullptr;
    {
        const TTimeglas timeglas;
        // The call may be run again, so warnings left by an earlier attempt are deleted first;
        // otherwise they would leak when the pointer is overwritten.
        MedGenforsoeg([&] {
            delete advarsler;
            advarsler = nullptr;
            linier = system->kasseregistreringFacade()->listPrimoSaldi(advarsler, &primoDato);
        });
    }
    const std::unique_ptr<TPosteringError> meddelelser(advarsler);
    // From here the list is owned locally. Nothing on the screen has been touched yet, so an
    // exception from the call above leaves the date and the lines as they were.
    TEjetObjektListe nye(linier);
    nye->AddSortProperty(QStringLiteral("betalingsArtNummer"), false);
    nye->Sort();
    edPrimoDato->GetEmbeddedObject()->SetAsInteger(primoDato.AsInteger());
    edPrimoDato->ShowValue();
    // The grid changes to the new list before FLinier takes it over. The assignment frees the old
    // list, which the grid would still be showing if the order were reversed.
    grPrimosaldi->ShowList(nye.get());
    FLinier = std::move(nye);
    if (meddelelser)
        VisListe(meddelelser.get());
    grPrimosaldi->GaaTilKolonne(kPrimoSaldo);
}

bool TfrmPrimosaldi::Vis(TfmErrorPanel *Panel)
{
    const std::unique_ptr<TfrmPrimosaldi> dialog(TfrmQ27Dialog::Create<TfrmPrimosaldi>(ApplicationMainForm()));
    try {
        // Loading comes before exec, so a failed load ends with a message in the calling screen
        // and no empty dialog. Exceptions of other types pass through to the caller.
        dialog->LaesSaldi();
    } catch (const EKOVSaveException &E) {
        if (Panel) {
            if (const TKOVError *fejl = KaldetsFejl(E))
                Panel->SaetFasteFejl(fejl, TfmErrorPanel::tyFejl, true);
        }
        QApplication::beep();
        return false;
    }
    dialog->EjerPanel = Panel;
    return dialog->exec() == Q27ModalResult::mrOk;
}

void TfrmPrimosaldi::VisFraKasseregistrering(TfrmKasseregistrering &Skaerm)
{
    TfmPosteringsGrid *grid = Skaerm.framePosteringsGrid;
    // The order matters: pending postings are saved first, then the access is checked, and the
    // dialog opens last. If one step answers false, the later ones do not run and the screen is
    // not refreshed.
    if (!grid->VentPaaGemning() || !HarOpdateringsAdgang(QLatin1Char('E'), false) || !Vis(Skaerm.ErrorPanel()))
        return;
    grid->PrimosaldiOprettet();
    Skaerm.ErrorPanel()->RydAlt();
    Skaerm.Opfrisk();
}

void TfrmPrimosaldi::VisListe(const TKOVError *Fejl)
{
    errPanel->RydFejl();
    // A server answer may be one error or an object that also carries a list of them; the cast
    // tells the two apart. The panel is cleared before the loop and shown after it, so the errors
    // of one answer stand together.
    if (const auto *liste = dynamic_cast<const IQ27ErrorList *>(Fejl)) {
        for (int i = 0; i < liste->Count(); ++i)
            errPanel->VisFejl(liste->GetError(i), TfmErrorPanel::tyFejl, false);
    } else {
        errPanel->VisFejl(Fejl, TfmErrorPanel::tyFejl, false);
    }
    errPanel->VisPanel();
}

void TfrmPrimosaldi::pbOpretClick()
{
    errPanel->RydFejl();
    // The balance being typed belongs to the lines that are sent.
    if (!grPrimosaldi->UpdateCurrentRow())
        return;
    TKOVDate primoDato;
    // The date is copied into a local object for the call. An invalid text stops here, before
    // anything is sent, with the focus back on the date.
    try {
        edPrimoDato->StoreText();
        primoDato.SetAsInteger(edPrimoDato->GetEmbeddedObject()->AsInteger());
    } catch (const EKOVInvalidValue &) {
        VisFejl(errPanel, kUgyldigDatoFelt);
        edPrimoDato->setFocus();
        return;
    }
    TSystemKlasse *system = SystemKlasse();
    TPosteringError *advarsler = nullptr;
    // Unlike the read in LaesSaldi, the save is not wrapped in MedGenforsoeg. On a refusal the
    // errors are listed and the method returns without closing, so the typed balances stay in the
    // grid for another try.
    try {
        const TTimeglas timeglas;
        advarsler = system->kasseregistreringFacade()->savePrimoSaldi(&primoDato, Linier());
    } catch (const EKOVSaveException &E) {
        if (const TKOVError *fejl = KaldetsFejl(E))
            VisListe(fejl);
        return;
    }
    // Takes ownership, so the warnings are freed on return even when there is no panel to show
    // them in.
    const std::unique_ptr<TPosteringError> meddelelser(advarsler);
    if (meddelelser && EjerPanel)
        EjerPanel->SaetFasteFejl(meddelelser.get(), TfmErrorPanel::tyAdvarsel, true);
    // Warnings do not hold the dialog open: the save has gone through, and Vis reads mrOk as the
    // sign that the balances were created.
    done(Q27ModalResult::mrOk);
}

void TfrmPrimosaldi::pbAnnullerClick()
{
    done(Q27ModalResult::mrCancel);
}

void TfrmPrimosaldi::pbHjaelpClick()
{
    SystemKlasse()->ShowHelp(HelpContext);
}

void TfrmPrimosaldi::mniRegnemaskineClick()
{
    // Where the grid permits its own calculator, that one is opened; elsewhere a free-standing one
    // starts with no value.
    if (grPrimosaldi->LommeregnerTilladt())
        grPrimosaldi->VisLommeregner();
    else
        TQ27Lommeregner::ShowCalculator(false, TQ27Lommeregner::NullValue);
}

void TfrmPrimosaldi::VisKontokort()
{
    const TPrimoSaldoStateCO *linie = AktuelLinie();
    // A line without a positive main account number has no card to show.
    if (!linie || linie->grundKontoNummer() <= 0)
        return;
    // The two parts are joined into one number with the last two digits for the specification:
    // 1234 and 5 become 123405.
    TfrmKontokort::VisKontokortForKonto(this, linie->grundKontoNummer() * 100 + linie->specKontoNummer());
}

bool TfrmPrimosaldi::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Only these three modifiers are compared. The Enter key of the numeric keypad also carries a
    // keypad modifier, and without the mask Ctrl+Enter there would not equal Ctrl alone.
    const Qt::KeyboardModifiers skift
        = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (Event->key() == Qt::Key_F12 && skift == Qt::NoModifier) {
        VisKontokort();
        return true;
    }
    const bool ctrlAlene = skift == Qt::ControlModifier;
    if (ctrlAlene && (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)) {
        mniRegnemaskineClick();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

bool TfrmPrimosaldi::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(errPanel, Error, Control);
}
