/*
 * Gives depreciation dialogs their common working parts: a list of accounts to step through and a
 * grid of detail lines for the account in front. StartPaa stores the opener's list, HentDetaljer
 * fetches the details through the facade and ErstatLinier swaps them into the grid. Cell reads and
 * writes, change tests and restores go to the derived dialog's virtual methods. FGrid is set in
 * OpsaetGrid, which must run before the methods that use the grid, and RydGrid must run while the
 * derived dialog's controls and handlers still exist.
 */
#include "modules/opgoerelse/forms/afskrivning/FAfskrivningDialog.h"

#include <QRadioButton>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

namespace {

const QColor kAfskrivningFejlFarve(0xFF, 0x00, 0x00);

} // namespace

TfrmAfskrivningDialog::TfrmAfskrivningDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FDato(std::make_unique<TKOVDate>())
    , FBeregn(this)
{
    Q27_CONTROLLER(pocMain).Class<TOpgoerelseStateCO>().Session(Q27_SESSION(esMain)).Owner(this);
    // The lambdas read FGrid and edGaaTilKonto when the request runs. Neither is set at this
    // point, since the derived dialog builds its controls after this constructor.
    reqFokuserGrid = OpretFokus("reqFokuserGrid", [this] { return FGrid; });
    reqFokuserGaaTil = OpretFokus("reqFokuserGaaTil", [this] { return edGaaTilKonto; });
}

TfrmAfskrivningDialog::~TfrmAfskrivningDialog() = default;

TKOVRequestHandler *TfrmAfskrivningDialog::OpretFokus(const char *Navn, std::function<QWidget *()> Felt)
{
    // The handler is a child of the dialog, so Qt deletes it; callers keep a plain pointer.
    auto *handler = new TKOVRequestHandler(this);
    handler->setObjectName(QString::fromLatin1(Navn));
    handler->SetOnKOVExecute([Felt = std::move(Felt)](QObject *) {
        QWidget *felt = Felt();
        if (felt && felt->isVisible() && felt->isEnabled())
            felt->setFocus();
    });
    return handler;
}

void TfrmAfskrivningDialog::OpsaetGrid(TQ27Grid *Grid, std::span<const TQ27Kolonne> Kolonner, int Raekker)
{
    FGrid = Grid;
    TilfoejKolonner(Grid, Kolonner);
    Grid->BrugSkaermensSkrift();
    const QFontMetrics maal(Grid->font());
    const int tegn = maal.horizontalAdvance(QLatin1Char('0'));
    // ColWidth comes in as a number of characters and leaves as pixels: 8 characters at 7 pixels
    // each give 56. The font must be set before it is measured, and a second pass over the same
    // grid would multiply the widths again.
    for (int i = 0; i < Grid->KOVColumns()->Count(); ++i)
        Grid->KOVColumns()->GetItem(i)->ColWidth *= tegn;
    Grid->Loaded();
    Grid->SetKOVLookupObjectController(pocMain);
    Grid->SetKOVAutoCommit(true);
    Grid->SetKOVEditable(true);
    Grid->SetKOVMaintainEmptyLine(false);
    // Every column in sight.
    int bredde = 0;
    for (int c = 0; c < Grid->ColCount(); ++c)
        bredde += Grid->ColWidths(c) + Grid->GridLineWidth();
    Grid->setMinimumSize(bredde + 24, Grid->DefaultRowHeight() * Raekker);
    // Refuses every new row, so the grid edits just the lines that were fetched.
    Grid->SetOnKOVOkAtOpretteNytObjekt([](bool &Ok) { Ok = false; });
    Grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        if (auto *linie = dynamic_cast<TOpgoerelseStateCO *>(Obj))
            Vaerdi = CelleVaerdi(linie, Kolonne);
    });
    Grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl) {
        if (auto *linie = dynamic_cast<TOpgoerelseStateCO *>(Obj))
            SaetCelle(linie, Kolonne, Vaerdi, Fejl);
    });
    // Access is asked for when a row is about to be edited, not once at set-up.
    Grid->SetOnKOVRowEditAllowed(
        [](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = HarOpdateringsAdgang(QLatin1Char('E'), false); });
    Grid->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Forgrund) {
        if (Obj && Obj->Error())
            Forgrund = kAfskrivningFejlFarve;
    });
}

void TfrmAfskrivningDialog::RydGrid()
{
    // The handler goes first, so that no commit during the teardown reaches the derived dialog.
    // The grid then lets go of its lines before they are freed, as it would otherwise point at
    // deleted objects.
    esMain->SetOnKOVPostCommit(nullptr);
    FGrid->ClearList();
    FGrid->SetKOVLookupObjectController(nullptr);
    if (FDetaljer)
        FreeAndNilObjectList(FDetaljer);
}

bool TfrmAfskrivningDialog::VisAlle() const
{
    return rbVisAlle->isChecked();
}

void TfrmAfskrivningDialog::StartPaa(
    TKOVObjectList *Linier, const TKOVError *Besked, int StartKonto, const QString &Undertype)
{
    // Plain pointers are stored, so the caller must keep the list and the message alive for as
    // long as the dialog uses them.
    FLinier = Linier;
    FUndertype = Undertype;
    FBesked = Besked;
    TQ27KontoNr konto;
    konto.SetAsInteger(StartKonto);
    edGaaTilKonto->setText(konto.AsPresentation());
}

void TfrmAfskrivningDialog::VisStartBesked()
{
    reqFokuserGaaTil->PostRequest(nullptr);
    if (FBesked)
        fmErrorPanel->VisFejlOgPanel(FBesked, TfmErrorPanel::tyFejl, false);
}

TOpgoerelseStateCO *TfrmAfskrivningDialog::Linie(int Indeks) const
{
    // With three lines, indexes 0 to 2 give a line. A missing list, an index outside it and an
    // object of another class give null, which callers must test for.
    if (!FLinier || Indeks < 0 || Indeks >= FLinier->Count())
        return nullptr;
    return dynamic_cast<TOpgoerelseStateCO *>(FLinier->Items(Indeks));
}

TOpgoerelseStateCO *TfrmAfskrivningDialog::AktuelLinie() const
{
    return dynamic_cast<TOpgoerelseStateCO *>(FGrid->GetCurrentObject());
}

int TfrmAfskrivningDialog::GaaTilKontonummer() const
{
    TQ27KontoNr konto;
    try {
        konto.SetAsString(edGaaTilKonto->text().trimmed());
    } catch (const EKOVInvalidValue &) {
        // Invalid text gives 0, just as an empty field does, so a caller can't tell the two apart.
        return 0;
    }
    return konto.IsEmpty() ? 0 : konto.AsInteger();
}

void TfrmAfskrivningDialog::GlemSession()
{
    FGrid->CancelCellEdit();
    esMain->Rollback();
}

void TfrmAfskrivningDialog::HentDetaljer(
    int &Tilstand, const QString &Mode, int KontoGrund, int KontoSpecifikation, int Visning)
{
    try {
        KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                TKOVObjectList *linier = MedGenforsoeg([&] {
                    return SystemKlasse()->opgoerelseBillederFacade()->listAfskrivningSpecifikation(
                        Tilstand, Mode, KontoGrund, KontoSpecifikation, FUndertype, Visning);
                });
                // Reached only when the fetch has returned; if it throws, the lines already shown
                // stay in the grid and in FDetaljer.
                ErstatLinier(linier);
            },
            {.Ryd = true, .KastUdenFejl = false});
    } catch (const EKOVException &E) {
        VisHentFejl(fmErrorPanel, E);
    }
}

void TfrmAfskrivningDialog::ErstatLinier(TKOVObjectList *Linier)
{
    // Takes over Linier and frees the previous list, after the grid has released it. Linier must
    // not be the list already held, which would be freed before it is shown.
    FGrid->ClearList();
    if (FDetaljer)
        FreeAndNilObjectList(FDetaljer);
    FDetaljer = Linier;
    FGrid->ShowList(FDetaljer);
    FGrid->GenvisEditor();
}

bool TfrmAfskrivningDialog::HarAendringer() const
{
    // Looks at the grid's current line alone, not at the rest of FDetaljer.
    const TOpgoerelseStateCO *linie = AktuelLinie();
    return linie && ErAendret(linie);
}

void TfrmAfskrivningDialog::Fortryd()
{
    if (TOpgoerelseStateCO *linie = AktuelLinie())
        linie->SetError(nullptr);
    FGrid->setUpdatesEnabled(false);
    // Every detail line is restored, not just the current one, while the error above is cleared on
    // the current line only. Painting is off meanwhile, so half-restored rows are not drawn.
    for (int i = 0; FDetaljer && i < FDetaljer->Count(); ++i) {
        if (auto *linie = dynamic_cast<TOpgoerelseStateCO *>(FDetaljer->Items(i)))
            GendanBeregnet(linie);
    }
    FGrid->setUpdatesEnabled(true);
    FGrid->GenvisEditor();
    FGrid->CancelCellEdit();
    FGrid->InvalidateGrid();
    fmErrorPanel->RydFejl();
}

void TfrmAfskrivningDialog::Luk()
{
    // Moves a value still in the cell editor to its line first; otherwise HarAendringer would
    // compare the old value and the dialog could close on an unsaved change.
    FGrid->StoreCellValue();
    if (HarAendringer()) {
        TfrmQ27::VisFejl(fmErrorPanel, IkkeGemtKode);
        return;
    }
    if (KanLukkes())
        done(Q27ModalResult::mrOk);
}

void TfrmAfskrivningDialog::OpdaterTrinKnapper()
{
    // With three lines, index 0 allows only the next step, index 2 only the previous one, and -1
    // (nothing chosen) neither.
    btnNaeste->setEnabled(FLinier && FIndeks >= 0 && FIndeks < FLinier->Count() - 1);
    btnForegaaende->setEnabled(FIndeks > 0);
}

int TfrmAfskrivningDialog::FoersteLinieFra(const TKOVObjectList *Linier, int Konto)
{
    for (int i = 0; Linier && i < Linier->Count(); ++i) {
        const auto *linie = dynamic_cast<const TOpgoerelseStateCO *>(Linier->Items(i));
        // Account 9600 with sub-account 5 compares as 960005, so a search for 960001 stops there
        // if no earlier line qualifies. "First" means list order; it is the nearest account only
        // when the list is sorted ascending.
        if (linie && linie->kontoGrund() * 100 + linie->kontoSpecifikation() >= Konto)
            return i;
    }
    return -1;
}

void TfrmAfskrivningDialog::VisKontoIFelt(TQ27KontoNrEdit *Felt, const TOpgoerelseStateCO *Linie)
{
    TQ27KontoNr konto;
    konto.SetKonto(Linie->kontoGrund(), Linie->kontoSpecifikation());
    Felt->setText(konto.AsPresentation());
}

void TfrmAfskrivningDialog::VaelgKonto(TQ27KontoNrEdit *Felt)
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const std::unique_ptr<TQ27KontoNr> konto(TModulDialoger::Kontoplan().VaelgKontonummer(
        Felt->text().trimmed(), HarOpdateringsAdgang(QLatin1Char('E'), false)));
    // Null means that no account was chosen, and the field keeps its text. Validation is switched
    // off through a static call, not tied to this field, so it is turned back on right after the
    // text is set.
    if (konto) {
        TQ27KontoNr::SetIgnorerValidering(true);
        Felt->setText(konto->AsPresentation());
        TQ27KontoNr::SetIgnorerValidering(false);
    }
    Felt->setFocus();
}

void TfrmAfskrivningDialog::VisHentFejl(TfmErrorPanel *Panel, const EKOVException &E)
{
    // Uses a clone of the exception's own error or, where it has none, a new one with code 0 and
    // the exception's message. Either is owned here and freed after the panel has been given it.
    const std::unique_ptr<TKOVError> fejl(
        E.Error() ? E.Error()->Clone() : TKOVError::CreateCode(QString(), 0, E.Message()));
    TfrmQ27::VisFejl(Panel, fejl.get());
}
