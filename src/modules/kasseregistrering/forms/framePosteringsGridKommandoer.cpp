// The commands of the posting grid: the posting search and its result view, the lists a host puts in,
// the jump to a date, the account-text option, the comment display, the voucher link of a line, the
// reference hint, the sister product's sales-invoice list and the posting of bank data.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>

#include "controls/FShowMessage.h"
#include "controls/FormUtil.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerSoegeParam.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "modules/kasseregistrering/controlclasses/BankdataImportController.h"
#include "modules/kasseregistrering/controlclasses/PosteringGridController.h"
#include "modules/kasseregistrering/forms/FFindPostering.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FPelvarSalgFakturaListe.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// Shown in lbMeddelse by mniFindClick once a search has found something; FrigivSoegning clears the
// label again.
const QString KSoegeresultat = QStringLiteral("S ø g e r e s u l t a t");
// The text of the date field that stands for no start date.
const QString KIngenStartDato = QStringLiteral("99-99-99");

// The key presses of one control, handed to its owner's handler first.
class TTaster : public QObject
{
public:
    // The filter makes itself a child of Kontrol, so a caller can create it with new and keep no
    // pointer: it lives exactly as long as the control it listens to.
    TTaster(QObject *Kontrol, std::function<bool(QKeyEvent *)> Handler)
        : QObject(Kontrol)
        , FHandler(std::move(Handler))
    {
        Kontrol->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // The handler's answer becomes the filter's answer: true stops the key press before the
        // control sees it, false lets it through. Other event types do not reach the handler.
        if (Event->type() == QEvent::KeyPress)
            return FHandler(static_cast<QKeyEvent *>(Event));
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<bool(QKeyEvent *)> FHandler;
};

const TQ27Kolonne KSumKolonner[] = {
    {"Kvantum 1", "", "kvantum1", tyDouble, 125, 10, 8, 1, taRightJustify, false, true, true},
    {"Kvantum 2", "", "kvantum2", tyDouble, 113, 10, 8, 1, taRightJustify, false, true, true},
    {"Beløb", "Brutto", "bruttoBeloeb", tyDouble, 137, 12, 9, 2, taRightJustify, false, true, true},
    {"-", "Moms", "momsBeloeb", tyDouble, 137, 12, 9, 2, taRightJustify, false, true, true},
    {"-", "Netto", "nettoBeloeb", tyDouble, 150, 12, 9, 2, taRightJustify, false, true, true},
};

} // namespace

// Meant to run once for a grid: the connections use lambdas, which Qt cannot recognise as
// duplicates, so a second call would run each command twice per click and put a second key filter
// on the date field.
void TfmPosteringsGrid::ForbindKommandoer()
{
    ByggSumKolonner();
    // The reference hint is a window of its own and would stay on screen over a dialog the command
    // opens, so it is hidden before the handler runs.
    const auto kommando = [this](QAction *Punkt, void (TfmPosteringsGrid::*Handling)()) {
        connect(Punkt, &QAction::triggered, this, [this, Handling] {
            LukHint(false);
            (this->*Handling)();
        });
    };
    kommando(mniFind, &TfmPosteringsGrid::mniFindClick);
    kommando(mniAfslutSoegning, &TfmPosteringsGrid::mniAfslutSoegningClick);
    kommando(mniVisKontotekst, &TfmPosteringsGrid::mniVisKontotekstClick);
    kommando(mniViskommentar, &TfmPosteringsGrid::VisKommentar);
    kommando(mniSumSalgFakturaliste, &TfmPosteringsGrid::VisPelvarSalgFakturaliste);
    kommando(mniFakturaliste, &TfmPosteringsGrid::VaelgFaktura);
    kommando(mniKonterBankdata, &TfmPosteringsGrid::KonterBankdata);
    // The service is looked up at the click and not here, so one registered after this connection
    // still works. With none registered the click only hides the hint.
    connect(mniKontokoblinger, &QAction::triggered, this, [this] {
        LukHint(false);
        if (const auto &vis = Tjeneste<TVisKontokoblinger>())
            vis(this);
    });

    grPosteringer->SetOnMouseUp(
        [this](QObject *, Qt::MouseButton, TShiftState, int X, int Y) { grPosteringerMouseUp(X, Y); });
    // The handler already on the grid is taken into the capture and called first, since setting a
    // new one replaces it. CanSelect is left to that earlier handler; this one only moves or hides
    // the hint.
    grPosteringer->SetOnSelectCell(
        [this, forrige = grPosteringer->OnSelectCell()](QObject *Sender, int Col, int Row, bool &CanSelect) {
            if (forrige)
                forrige(Sender, Col, Row, CanSelect);
            grPosteringerSelectCell(Col, Row);
        });
    // The fetch controller made at the first load keeps this handler and calls it first.
    grPosteringer->SetOnTopLeftChanged([this](QObject *) { LukHint(false); });
    new TTaster(edGaaTilDato, [this](QKeyEvent *Tast) { return edGaaTilDatoKeyDown(Tast); });
}

void TfmPosteringsGrid::ByggSumKolonner()
{
    TilfoejKolonner(grFindSum, KSumKolonner);
    grFindSum->Loaded();
    // The grid reads the bound columns' values through a controller of the sums' class.
    TKOVObjectController *summer = nullptr;
    // Fills summer through the reference, so the pointer can be used only after this line.
    // Owner(this) ties the controller to the frame.
    Q27Layout::ObjectController(summer, "ocFindSum").Class<TFindSumStateCO>().Owner(this);
    grFindSum->SetKOVLookupObjectController(summer);
    grFindSum->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Allowed) { Allowed = false; });
    grFindSum->SetKOVEditable(false);
}

// ---------------------------------------------------------------------------------------------------
// View modes

void TfmPosteringsGrid::SaetVisning(int Visning)
{
    FVisning = Visning;
    OpdaterMenuer();
}

// Stops the background fetch before other rows than the normal list's are put in the grid. The
// controller is made at the first load, so null is a normal state here: there is nothing to stop
// yet. Undone by GenoptagHentning.
void TfmPosteringsGrid::StopHentning()
{
    if (!FHentekontroller)
        return;
    FHentekontroller->SetingenHentning(true);
    FHentekontroller->Suspender();
}

void TfmPosteringsGrid::GenoptagHentning()
{
    if (!FHentekontroller)
        return;
    FHentekontroller->SetingenHentning(false);
    FHentekontroller->Genoptag();
}

// Puts a host's own list in the grid as view mode 2. The fetch is stopped before the list is
// swapped, so that it does not go on working on rows that are no longer shown.
// mniAfslutSoegningClick leads back to mode 0.
void TfmPosteringsGrid::VisEksternListe(const QString &Meddelelse, TKOVObjectList *Liste)
{
    lbMeddelse->setText(Meddelelse);
    StopHentning();
    grPosteringer->GenindlaesListe(Liste);
    SaetVisning(2);
}

// Shows a search result as view mode 1, with the sums panel below. A new search made from within a
// result finds FVisning at 1 already, so the fetch is stopped only on the way in from another
// mode. Sum may be null, which leaves the sums grid empty.
void TfmPosteringsGrid::VisSoegeListe(TKOVObjectList *Liste, TFindSumStateCO *Sum)
{
    if (FVisning != 1) {
        StopHentning();
        FVisning = 1;
    }
    grPosteringer->GenindlaesListe(Liste);
    panSummer->show();
    TKOVObjectList summer;
    if (Sum) {
        // The sum object comes from the search dialog, so a reference is counted for the local
        // list before it goes in.
        Sum->IncRefCount();
        summer.Add(Sum);
    }
    grFindSum->GenindlaesListe(&summer);
    summer.ClearItems();
    OpdaterMenuer();
}

// Goes back to the normal list by emptying the grid, resuming the fetch and asking it to read
// anew. Before the first load there is no fetch controller, and only the clearing and the change
// to mode 0 take place.
void TfmPosteringsGrid::GenstartNormalVisning()
{
    grPosteringer->ClearList();
    GenoptagHentning();
    if (FHentekontroller) {
        // At 0 mniFindClick returns at once and the date field beeps at each key press, so neither
        // command can start on a list that is being read again.
        FListeStatus = 0;
        FHentekontroller->genlaesLinie(TIntegerGKItem(-1));
    }
    SaetVisning(0);
}

TfrmFindPosteringer *TfmPosteringsGrid::SoegeDialog() const
{
    return FSoegeDialog;
}

void TfmPosteringsGrid::FrigivSoegning()
{
    lbMeddelse->clear();
    if (TfrmFindPosteringer *dialog = FSoegeDialog) {
        // The field is cleared before the delete, so anything that runs while the dialog is
        // destroyed gets null from SoegeDialog and not a half-destroyed object.
        FSoegeDialog = nullptr;
        delete dialog;
    }
}

// Null is kept as 0, and ForudfyldSoegning uses the period only when both ends are set. With a Fra
// but no Til, FSoegeTil is 0 and the default period is fetched from the server instead.
void TfmPosteringsGrid::SaetSoegePeriode(const TKOVDate *Fra, const TKOVDate *Til)
{
    FSoegeFra = Fra ? Fra->AsInteger() : 0;
    FSoegeTil = Til ? Til->AsInteger() : 0;
}

void TfmPosteringsGrid::mniMarkeringstilstandClick()
{
    // Turning editing off here also makes AktuelRaekkeKanRettes answer false, which the pickers
    // are told when they open.
    grPosteringer->SetKOVEditable(!grPosteringer->KOVEditable());
    OpdaterMenuer();
}

// ---------------------------------------------------------------------------------------------------
// The posting search

void TfmPosteringsGrid::mniFindClick()
{
    if (FListeStatus == 0)
        return;
    // The current line is saved first, and KanForlade is asked only if that succeeds; a refusal
    // from either leaves the grid as it is and opens no dialog.
    if (!GemAktuelLinie() || !KanForlade())
        return;
    // Only a new dialog is prefilled from the current cell. One kept from an earlier search opens
    // with the criteria the user left in it.
    if (!FSoegeDialog) {
        FSoegeDialog = TfrmQ27Dialog::Create<TfrmFindPosteringer>(this);
        ForudfyldSoegning(FSoegeDialog);
        FSoegeDialog->OverfoerForudfyldning();
    }
    FSoegeDialog->exec();
    // The dialog runs its own event loop, in which FrigivSoegning may be called, so the field is
    // tested again before it is used. A search that found nothing, started from mode 0, drops the
    // dialog, and the next one is prefilled afresh; in mode 1 the dialog stays with the result it
    // belongs to, except in the control variant.
    if (FSoegeDialog && FSoegeDialog->Fundet()) {
        lbMeddelse->setText(KSoegeresultat);
        VisSoegeListe(FSoegeDialog->Resultat(), FSoegeDialog->ResultatSum());
    } else if (FVisning != 1 || FControlVariant) {
        FrigivSoegning();
    }
    grPosteringer->setFocus();
}

// Sets the period first and then one criterion taken from the cell the cursor stands in. Without a
// current posting, or in a column not named below, the period is all that is filled in.
void TfmPosteringsGrid::ForudfyldSoegning(TfrmFindPosteringer *Dialog)
{
    TFindPosteringerSoegeParamCO *forud = Dialog->Forudfyldning();
    TSystemKlasse *system = SystemKlasse();
    const TObjectColumn *kolonne = grPosteringer->GetColumnByGridCol(grPosteringer->Col());
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    if (FSoegeFra != 0 && FSoegeTil != 0) {
        forud->anfordringFraDato()->SetAsInteger(FSoegeFra);
        forud->anfordringTilDato()->SetAsInteger(FSoegeTil);
    } else {
        // These point at the parameter's own date objects, so the call below fills the dialog's
        // period directly and nothing has to be copied back.
        TKOVDate *fra = forud->anfordringFraDato();
        TKOVDate *til = forud->anfordringTilDato();
        // The kind of default period depends on the column: 1 in posteringsDato, 2 in the others
        // and also when there is no column, as egenskab is then empty.
        const int art = egenskab == QLatin1String("posteringsDato") ? 1 : 2;
        MedGenforsoeg([&] {
            system->kasseregistreringFacade()->findDefaultSoegePeriode(
                fra, art, system->aktueltMedlemSystemNummer(), til);
        });
    }
    const TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering)
        return;
    // This column is recognised by its design index and not by a property name. It can stand for
    // two fields: a kodeBetalingsart of 12 gives "12", while NullInt gives the character in
    // kodeAjour.
    if (kolonne && kolonne->DesignIndex == BeKolonneDesign) {
        forud->SetbetalingsArt(postering->kodeBetalingsart() == NullInt
                ? QString(postering->kodeAjour())
                : QString::number(postering->kodeBetalingsart()));
    } else if (egenskab == QLatin1String("idfelt1")) {
        forud->SetidFelt1(postering->idfelt1());
    } else if (egenskab == QLatin1String("idfelt2")) {
        forud->SetidFelt2(postering->idfelt2());
    } else if (egenskab == QLatin1String("bilagPostering")) {
        forud->SetbilagPostering(postering->bilagPostering());
    } else if (egenskab == QLatin1String("kvantum2Postering")) {
        forud->Setkvantum2Postering(postering->kvantum2Postering());
    } else if (egenskab == QLatin1String("kontonummer")) {
        forud->SetkontoGrundkonto(postering->kontoGrundkonto());
        forud->SetkontoSpecifikation(postering->kontoSpecifikation());
    } else if (egenskab == QLatin1String("kodeSted")) {
        forud->SetkodeSted(postering->kodeSted());
    } else if (egenskab == QLatin1String("kodeProduktionsgren")) {
        forud->SetkodeProduktionsgrenFra(postering->kodeProduktionsgren());
    } else if (egenskab == QLatin1String("kodeGodkend")) {
        forud->SetkodeGodkend(QString(postering->kodeGodkend()));
    }
}

void TfmPosteringsGrid::mniAfslutSoegningClick()
{
    if (!VentPaaGemning())
        return;
    FListeStatus = 0;
    // Commits from the inside out: the cell being edited, then the row if it was changed, then the
    // wider KanForlade check. The first refusal ends the chain, so a row with an error keeps the
    // user in the result.
    const auto kanForlade = [this] {
        grPosteringer->UpdateCurrentCell();
        return (!grPosteringer->IsRowModified() || grPosteringer->UpdateCurrentRow()) && KanForlade();
    };
    if (FVisning != 1 && FVisning != 2) {
        grPosteringer->setFocus();
        return;
    }
    if (!kanForlade())
        return;
    RydFejlPaaAlle();
    // The two modes are left differently. A search result releases its dialog, which also clears
    // the label, and reads the list through the fetch controller; a host's list has no dialog, so
    // the label is cleared here and GenindlaesPosteringer brings the postings back.
    if (FVisning == 1) {
        FrigivSoegning();
        GenstartNormalVisning();
        panSummer->hide();
    } else {
        lbMeddelse->clear();
        SaetVisning(0);
        GenoptagHentning();
        GenindlaesPosteringer();
    }
    grPosteringer->setFocus();
}

// ---------------------------------------------------------------------------------------------------
// Jump to a date

bool TfmPosteringsGrid::edGaaTilDatoKeyDown(QKeyEvent *Tast)
{
    // While the list is not ready, each key is answered with a beep and swallowed, so nothing can
    // be typed in the field either.
    if (FListeStatus == 0) {
        QApplication::beep();
        return true;
    }
    // Enter is swallowed even if GaaTilDato refuses the date or may not leave the row; other keys
    // go on to the editor as usual.
    if (Tast->key() == Qt::Key_Return || Tast->key() == Qt::Key_Enter) {
        GaaTilDato();
        return true;
    }
    return false;
}

void TfmPosteringsGrid::GaaTilDato()
{
    // Stays in force when the field is empty or holds 99-99-99, so both ask for the list without a
    // start date. Any other text must parse as a date to replace it.
    int dato = TPosteringGridController::IngenStartDato;
    const QString tekst = edGaaTilDato->Text().trimmed();
    if (tekst.isEmpty() || edGaaTilDato->text() == KIngenStartDato) {
        edGaaTilDato->setText(KIngenStartDato);
    } else {
        try {
            // The text is converted here, and an invalid date throws before anything in the grid
            // has been touched: the user gets a beep and the error, and the list stays where it
            // was.
            edGaaTilDato->StoreText();
            dato = edGaaTilDato->GetDate()->AsInteger();
        } catch (const EKOVInvalidValue &E) {
            QApplication::beep();
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), E.Code, QString()));
            VisIPanelEllerBoks(fejl.get());
            return;
        }
    }
    if (!KanForlade() || !FSidekontroller)
        return;
    // The fetch has to stand still while the start date is changed, or it could go on with the old
    // one. Mode 1 is only a passing state: GenstartNormalVisning resumes the fetch, reads from the
    // new date and ends in mode 0.
    StopHentning();
    FVisning = 1;
    FGaaTilDato = dato;
    FSidekontroller->SetStartDato(dato);
    GenstartNormalVisning();
    grPosteringer->setFocus();
}

// ---------------------------------------------------------------------------------------------------
// Account text, comments, voucher links and the reference hint

void TfmPosteringsGrid::mniVisKontotekstClick()
{
    // Qt toggles a checkable action before it sends triggered, so this is already the new state.
    // It is stored under the user's name as 1 or 0; SaetKonto reads the menu item itself and
    // follows the change at once.
    const int vaerdi = mniVisKontotekst->isChecked() ? 1 : 0;
    TSystemKlasse *system = SystemKlasse();
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->writeIntegerLConfig(
            system->UserName(), QStringLiteral("HENT_KONTOTEKST"), vaerdi);
    });
}

void TfmPosteringsGrid::VisKommentar()
{
    const TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering)
        return;
    TfrmShowMessage::VisMeddelelse(QStringLiteral("&Ok"), QStringLiteral("Kommentar"),
        TfrmKontokort::KommentarTekst(
            postering->bilagPostering(), postering->arkivKommentar(), postering->eFakturaNote()));
}

void TfmPosteringsGrid::grPosteringerMouseUp(int X, int Y)
{
    int kol = 0;
    int raekke = 0;
    grPosteringer->MouseToCell(X, Y, kol, raekke);
    const TObjectColumn *kolonne = grPosteringer->GetColumnByGridCol(kol);
    const TEksternposteringStateCO *postering = AktuelPostering();
    // The symbols are read from the current posting, so a click counts only when it lands on the
    // current row. Headings, empty space and other rows are ignored.
    if (!kolonne || !postering || raekke != grPosteringer->Row())
        return;
    if (kolonne->PropertyName == QLatin1String("bilagSymbol") && !postering->bilagSymbol().isEmpty())
        TUtil::AabnUrl(TfrmKontokort::BilagsAdresse(postering->url()), FFejlpanel);
    else if (kolonne->PropertyName == QLatin1String("kommentarSymbol") && !postering->kommentarSymbol().isEmpty())
        VisKommentar();
}

void TfmPosteringsGrid::grPosteringerSelectCell(int Col, int Row)
{
    const TObjectColumn *kolonne = grPosteringer->GetColumnByGridCol(Col);
    // Row is the cell being selected, so its posting is looked up directly and not through
    // AktuelPostering. Row counts the fixed rows and the list does not: with one fixed row, grid
    // row 3 is list row 2.
    const TEksternposteringStateCO *postering = PosteringIRaekke(Row - grPosteringer->FixedRows());
    if (!kolonne || kolonne->PropertyName != QLatin1String("idfelt2") || !postering
        || postering->idfeltBeskrivelse().isEmpty()) {
        LukHint(false);
        return;
    }
    // Made at the first description to show and reused afterwards; the frame is its parent and
    // deletes it.
    if (!FHint) {
        // A window of its own, so that the cell editor taking the focus leaves it shown.
        FHint = new QLabel(this, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
        FHint->setObjectName(QStringLiteral("HintWindow"));
        FHint->setAttribute(Qt::WA_ShowWithoutActivating);
        FHint->setForegroundRole(QPalette::ToolTipText);
        FHint->setBackgroundRole(QPalette::ToolTipBase);
        FHint->setAutoFillBackground(true);
        FHint->setMargin(2);
    }
    const QRect celle = grPosteringer->CellRect(Col, Row);
    FHint->setText(postering->idfeltBeskrivelse());
    FHint->adjustSize();
    // A top-level window needs screen coordinates. The hint goes 10 pixels right of and 26 above
    // the cell's corner: a cell at 100, 60 in the viewport gives 110, 34 before the mapping.
    FHint->move(grPosteringer->viewport()->mapToGlobal(QPoint(celle.left() + 10, celle.top() - 26)));
    FHint->show();
}

// With Behold true the hint stays. FHint is null until a description has been shown, so a call
// before that does nothing.
void TfmPosteringsGrid::LukHint(bool Behold)
{
    if (!Behold && FHint)
        FHint->hide();
}

// ---------------------------------------------------------------------------------------------------
// Links

void TfmPosteringsGrid::OpretUrlPaaPostering(TEksternposteringStateCO *Postering, TMultiError *&Fejl)
{
    MedGenforsoeg([&] {
        // Each run of the lambda first deletes the error it finds, so a repeated call neither
        // leaks nor reports the result of an earlier one. Fejl must therefore come in as null or
        // as an object that may be deleted; what is left in it afterwards is the caller's.
        delete Fejl;
        Fejl = nullptr;
        SystemKlasse()->kasseregistreringFacade()->createUrlOnPost(Postering, Fejl);
    });
}

void TfmPosteringsGrid::VisPelvarSalgFakturaliste()
{
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering)
        return;
    if (!TfmPelvarSalgFakturaListe::VisPelvarSalgFakturaListe(this, postering))
        return;
    pocMain->RefreshObject();
    // The refresh may have changed the list, so the posting is looked up again and the row is
    // redrawn only if it is still there.
    const int index = grPosteringer->GetObjectList()->IndexOf(postering);
    if (index >= 0)
        grPosteringer->RedrawRow(index);
}

void TfmPosteringsGrid::VaelgFaktura()
{
    const auto &vaelg = Tjeneste<TVaelgFakturaer>();
    if (!vaelg)
        return;
    auto *soeg = CreateNew<TFakturaListeSoegeParamStateCO>();
    const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    soeg->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    TKOVObjectList *valgte = nullptr;
    // The guard holds valgte by reference, because the picker fills it only later; a copy taken
    // here would be null and the list would leak.
    const auto frigiv = qScopeGuard([&valgte] { FreeAndNilObjectList(valgte); });
    if (!vaelg(this, soeg, true, false, AktuelRaekkeKanRettes(), valgte) || !valgte || valgte->Count() == 0)
        return;
    // Read after the picker has closed, so the link below goes to the posting that is current at
    // that point.
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering)
        return;
    const auto *foerste = static_cast<const TFakturaListeStateCO *>(valgte->Objects(0));
    const bool enFaktura = valgte->Count() == 1;
    // Several invoices share one line only by account: with three chosen, the account is the first
    // one's, idfelt1 becomes FA and idfelt2 is left as it was. With one, idfelt2 gets its invoice
    // number.
    SaetVaerdi(QStringLiteral("kontonummer"), [&](TEksternposteringStateCO *P) {
        TQ27KontoNr konto;
        konto.Assign(foerste->kontonummer());
        P->Setkontonummer(&konto);
        P->Setidfelt1(QStringLiteral("FA"));
        if (enFaktura)
            P->Setidfelt2(foerste->fakturaNr());
    });
    // One invoice is the posting's voucher too: linked to the posting and the archive.
    if (enFaktura)
        TfrmQ27::KaldOgVisFejl(FFejlpanel, [&] {
            // The retry lies inside the error display, so an error reaches the panel only when
            // MedGenforsoeg lets it out. The values set in the row above are not taken back by it.
            MedGenforsoeg([&] {
                SystemKlasse()->kasseregistreringFacade()->linkMatchedFakturaToPosteringAndArkiv(
                    postering, foerste->ObjectID());
            });
        });
    pocMain->RefreshObject();
}

// ---------------------------------------------------------------------------------------------------
// Bank data

void TfmPosteringsGrid::KonterBankdata()
{
    const auto &konter = Tjeneste<TKonterBankdata>();
    if (!konter || !KanForlade())
        return;
    TTilknytSammenhaengCO *kobling = nullptr;
    const TEjetObjektListe linier(konter(this, kobling));
    // Captures kobling by value, so it must come after the service call that fills it; placed
    // earlier it would free null and leak the object.
    const auto frigiv = qScopeGuard([kobling] { TKOVForretningsKlasse::Free(kobling); });
    if (!linier || !kobling)
        return;
    // The grid controller is a temporary that lasts for this call only. It gets VentPaaGemning as
    // a callback, so that it can wait for a save in progress while it inserts the lines.
    TBankdataImportController(grPosteringer, FFejlpanel).IndsaetPosteringer(linier.get(), kobling, [this] {
        return VentPaaGemning();
    });
    // The request for new sums is found by its object name in the host's window; a host without it
    // is skipped.
    if (auto *summer = window()->findChild<TKOVRequestHandler *>(QStringLiteral("reqListSummer")))
        summer->PostRequest(nullptr);
    int kolonne = -1;
    grPosteringer->FindColumnByProperty(QStringLiteral("kontonummer"), false, kolonne);
    // The target cell is kept in fields, set before the request goes out, since the request itself
    // carries no position.
    FFokusKolonne = kolonne;
    FFokusRaekke = grPosteringer->Row();
    reqFocusColRow->PostRequest(nullptr);
}
