// Account editing in the chart-of-accounts frame: which cells may be edited, their colours, and saving an
// account when its row is left, with the server's warnings put to the user.

#include <algorithm>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/AdvarselFremviser.h"
#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontokoblinger/forms/FKontoKobOversigt.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanMarkerAnvendteKonti.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplan/forms/kontoplan/KontoListThread.h"
#include "modules/kontoplan/forms/opsaetning/FSupplerendeTeksterDialog.h"
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

constexpr int ErrKontonummerBrugt = 1100020;
constexpr int ErrMomskodeAendret = 1100086;
constexpr int ErrIngenOpgaveperiode = 1110021;

const QString kAnvendtKode = QStringLiteral("anvendtKode");
const QString kSlettet = QStringLiteral("slettet");

} // namespace

// Ties the grid, the edit session and the menu items together. A save takes two steps: the
// pre-commit handler notes the account being saved and stamps its keys, then the post-commit
// handler lets EfterCommit send it to the server. The error handler fills errPanel, and that panel
// in turn decides the error colour of the current row and whether the undo keys work.
void TFmKontoplan::OpsaetRedigering()
{
    grKonti->SetKOVEditable(true);
    grKonti->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    grKonti->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Forgrund) {
            // The background is settled before the error test returns, so a refused row still
            // shows which cells are closed. Its error colour then takes precedence over the level
            // colour below.
            if (!MaaRedigere(Obj, Egenskab))
                Baggrund = kIkkeRedigerbar;
            if (errPanel->HarFejl() && Obj == grKonti->ObjectOfRow(grKonti->Row())) {
                Forgrund = kFejlFarve;
                return;
            }
            TKontoStateCO *konto = KontoAf(Obj);
            if (!konto)
                return;
            const bool tekstRaekke = Obj != konto;
            if (tekstRaekke && konto->slettet())
                Baggrund = kIkkeRedigerbar;
            // The level of a value is kept in a sibling property with Niv added to the name:
            // kodeSted is looked up as kodeStedNiv. An empty name is taken as the chart text, and
            // a row that is not the account itself as its supplementary text.
            const QString niv = tekstRaekke ? QStringLiteral("supplerendeTekstNiv")
                : Egenskab.isEmpty()        ? QStringLiteral("tekstKontoplanNiv")
                                            : Egenskab + QStringLiteral("Niv");
            if (!konto->ClassType()->FindProperty(niv))
                return;
            const QString vaerdi = konto->GetPropertyByName(niv).toString();
            // Marks a value set at the level being edited, for example one whose level begins with
            // K while FNiveau is K. At L nothing is marked. The empty test comes first because
            // at(0) needs a character.
            if (!vaerdi.isEmpty() && vaerdi.at(0) == FNiveau && FNiveau != QLatin1Char('L'))
                Forgrund = kEgetNiveau;
        });
    grKonti->SetOnKOVSetValue([](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        // The text column is told by its number and written by hand. Input in another column, or
        // in a row that is not an account, passes through without effect.
        if (auto *konto = dynamic_cast<TKontoStateCO *>(Obj); konto && Col == TekstKolonne)
            konto->SettekstKontoplan(Value.toString());
    });
    pocGrid->SetOnKOVObjectChanged([this](const QString &Egenskab) {
        // A change of anvendtKode alone does not set FAendret. The flag is handed to SaveKonto,
        // and is cleared once a save or delete has gone through or the user has turned down the
        // warnings.
        if (Egenskab != kAnvendtKode)
            FAendret = true;
        if (Egenskab == kSlettet)
            grKonti->RedrawCurrentRow();
        OpdaterKontroller();
    });
    // The account saved is the one the session changed, not whatever row the grid moves on to.
    esMain->SetOnKOVPreCommit([this](QObject *) {
        FGemmesKonto = nullptr;
        TKOVList aendrede;
        // Only the first account among the changed objects is saved. If there is none,
        // FGemmesKonto stays null and EfterCommit returns at once.
        esMain->GatherChangedObjects(false, &aendrede);
        for (TObject *o : aendrede) {
            if (auto *konto = dynamic_cast<TKontoStateCO *>(o)) {
                FGemmesKonto = konto;
                break;
            }
        }
        aendrede.Clear();
        // Has to be read before the commit, as Stored() no longer tells a new account from an old
        // one afterwards.
        FGemmesNy = FGemmesKonto && !FGemmesKonto->Stored();
        if (FGemmesKonto)
            StemplNoegler(FGemmesKonto);
    });
    esMain->SetOnKOVPostCommit([this](QObject *) { EfterCommit(); });
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        // An error passed in directly wins over the one the object carries. With neither, the
        // panel is left alone, but the row is still redrawn and the error reported as handled.
        const TKOVError *fejl = Error ? Error : (Obj ? Obj->Error() : nullptr);
        if (fejl)
            errPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
        grKonti->RedrawCurrentRow();
        Handled = true;
    });
    connect(mniFortryd, &QAction::triggered, this, [this] { FortrydRettelser(); });
    // On a refused row Ctrl+Z and Esc undo it as "&Fortryd rettelser" does, also while a cell is being typed in.
    grKonti->SetOnKeyDown([this](QObject *, int &Key, TShiftState Shift) {
        // Keeps only Shift, Ctrl and Alt, so that other bits in the state do not disturb the
        // comparison. Ctrl+Shift+Z and Shift+Esc therefore do not match.
        const TShiftState skift = Shift & (ssShift | ssCtrl | ssAlt);
        const bool fortryd = (Key == Qt::Key_Z && skift == ssCtrl) || (Key == Qt::Key_Escape && skift == 0);
        // With no error shown, or nothing to undo, the keys keep their ordinary meaning.
        // CellModified is asked as well because text still being typed need not be a change in the
        // session yet.
        if (fortryd && errPanel->HarFejl() && (esMain->HasChanges() || grKonti->CellModified())) {
            Key = 0;
            FortrydRettelser();
        }
    });
    connect(mniNyKonto, &QAction::triggered, this, [this] { NyKonto(); });
    connect(sbNy, &QAbstractButton::clicked, this, [this] { NyKonto(); });
    connect(mniSletKonto, &QAction::triggered, this, [this] { SletKonto(); });
    connect(sbSletKonto, &QAbstractButton::clicked, this, [this] { SletKonto(); });
    connect(mniKontotekst, &QAction::triggered, this, [this] { RedigerKontotekst(); });
    connect(sbKontoTekst, &QAbstractButton::clicked, this, [this] { RedigerKontotekst(); });
    connect(mniMarkerAnvendte, &QAction::triggered, this, [this] { MarkerAnvendteKonti(); });
    connect(mniVisKontokort, &QAction::triggered, this, [this] { VisKontokort(); });
    connect(sbKontokoblinger, &QAbstractButton::clicked, this, [this] { VisKontokoblinger(); });
}

// The first rule that applies decides, so the order matters. In standard-property mode only
// anvendtKode is open, even on a deleted account. On an account with kodeUgyldigKonto J only
// slettet is open, whatever the level, since that test comes before the one reserving slettet for
// L. An object that is not an account is closed altogether.
bool TFmKontoplan::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    auto *konto = dynamic_cast<TKontoStateCO *>(Obj);
    if (!konto || !HarOpdateringsret())
        return false;
    if (FStandardEjendom)
        return Egenskab == kAnvendtKode;
    if (konto->kodeUgyldigKonto() == QLatin1Char('J'))
        return Egenskab == kSlettet;
    // Answered before the slettet() test below, so that at L the mark can be taken off a deleted
    // account again, although its other cells are closed.
    if (Egenskab == kSlettet)
        return FNiveau == QLatin1Char('L');
    if (konto->slettet())
        return false;
    // The number is open only until the account is stored, which is why EfterCommit sets a refused
    // new account back to not stored.
    if (Egenskab == kKontonummer)
        return !konto->Stored();
    if (Egenskab.startsWith(QLatin1String("aflusningskode")) && FNiveau == QLatin1Char('E'))
        return false;
    return Egenskab != QLatin1String("ajourfoertInitialer") && Egenskab != QLatin1String("ajourfoertDato");
}

// Derives the level from the numbers, not from FNiveau; a negative number counts as not set.
// FSystemNummer 7 gives E whatever FKredsNummer is, -1 with FKredsNummer 12 gives K, and -1 in
// both gives L.
QChar TFmKontoplan::GemmeNiveau() const
{
    if (FSystemNummer >= 0)
        return QLatin1Char('E');
    return QLatin1Char(FKredsNummer >= 0 ? 'K' : 'L');
}

// Each level adds a key to those of the level above: L sets only the chart number, K also the
// district, E also the system number. Keys that do not belong to the level are left as they are,
// not cleared.
void TFmKontoplan::StemplNoegler(TKontoStateCO *Konto) const
{
    Konto->SetkontoplanNummer(FKontoplanNummer);
    if (FNiveau == QLatin1Char('L'))
        return;
    Konto->SetkredsNummer(FKredsNummer);
    if (FNiveau == QLatin1Char('E'))
        Konto->SetsystemNummer(FSystemNummer);
}

// Sends the committed account to the server in one of three ways: as a used mark in
// standard-property mode, as a delete at L, or through GemKonto. An exception skips the steps at
// the end that clear the panel and move the row.
void TFmKontoplan::EfterCommit()
{
    TKontoStateCO *konto = FGemmesKonto;
    const bool ny = FGemmesNy;
    // Cleared before anything below can throw, so that a failed save leaves no old pointer in the
    // frame.
    FGemmesKonto = nullptr;
    FGemmesNy = false;
    if (!konto || grKonti->RowOfObject(konto) < 0)
        return;
    // The commit marked the account stored; a refused new account keeps its number to be typed again.
    auto nyIgen = qScopeGuard([this, konto, ny] {
        // Runs on each way out before the dismissal, exceptions included. The row is looked up
        // before the account is touched, since undoing a new account may have taken it out of the
        // grid.
        if (ny && grKonti->RowOfObject(konto) >= 0)
            konto->SetStored(false);
    });
    ovenliggende->SkjulOgGlem();
    if (FStandardEjendom) {
        GemAnvendtMarkering(konto);
        return;
    }
    // Another loaded account of the same number: the number is to be typed again.
    const int nummer = Nummer(konto);
    const TKOVObjectList *raekker = grKonti->GetObjectList();
    for (TObject *o : *raekker) {
        auto *anden = dynamic_cast<TKontoStateCO *>(o);
        if (anden && anden != konto && Nummer(anden) == nummer) {
            // Refused here without a server call. Only the loaded rows are compared, so a
            // duplicate outside them is not found by this loop.
            konto->SetErrorText(kKontonummer, ErrKontonummerBrugt, QString());
            throw EKOVSaveException(konto);
        }
    }
    const QChar niveau = GemmeNiveau();
    {
        const TTimeglas timeglas;
        // At L the deletion mark is a cell of the row like the others, so leaving the row can call
        // for a delete instead of a save.
        if (niveau == QLatin1Char('L') && konto->kodeSlettet() == QLatin1Char('S')) {
            MedGenforsoeg([&] { SystemKlasse()->kontoplanFacade()->DeleteKonto(konto, niveau); });
            FAendret = false;
        } else if (!GemKonto(konto)) {
            return;
        }
    }
    // Reached only when the save or delete has gone through; from here on a new account remains
    // stored.
    nyIgen.dismiss();
    errPanel->RydFejl();
    // The save may have taken the account out of the grid; it is looked for again when the request runs.
    QTimer::singleShot(0, this, [this, konto, ny] {
        // Runs from the event loop, after the commit has finished, so rows are not moved in the
        // middle of it. With the frame as context object, the call is dropped if the frame is
        // destroyed first.
        if (grKonti->RowOfObject(konto) >= 0) {
            if (ny)
                FlytNyKonto(konto);
            // The index is looked up after FlytNyKonto, which may have moved the account or
            // started a reload.
            const int index = grKonti->GetObjectList()->IndexOf(konto);
            if (index >= 0)
                grKonti->RedrawRow(index);
        } else if (ny) {
            // The new account did not stay in the grid, so the selection goes back to the account
            // that was current when NyKonto was called.
            VaelgRaekke(IndexAfKonto(FNummerFoerNy));
            grKonti->setFocus();
        }
        OpdaterKontroller();
    });
}

void TFmKontoplan::NyKonto()
{
    // Rows are not touched until loading has ended. Events keep running during the wait and one of
    // them may destroy the frame, so self is tested before any member is read, both in the loop
    // and after it.
    const QPointer<TFmKontoplan> self(this);
    while (self && (FHenter || !FFaerdig))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (!self)
        return;
    TKontoStateCO *aktuel = AktuelKonto();
    FNummerFoerNy = Nummer(aktuel);
    auto *ny = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    // No number yet: the field is empty for the user to type one, not 0000 00.
    ny->kontonummer()->SetAsInteger(TQ27KontoNr::NullValue);
    const TKOVObjectList *raekker = grKonti->GetObjectList();
    // The new row goes below the current account and its text rows: with the account at index 5
    // and texts at 6 and 7, it is inserted at 8. Without a current account it goes to the top.
    const int index = aktuel ? SidsteTekstRaekke(raekker->IndexOf(aktuel)) + 1 : 0;
    grKonti->DoNewObjectCreated(ny);
    grKonti->InsertObject(ny, index, true, true);
    VaelgRaekke(index);
    grKonti->setFocus();
    OpdaterKontroller();
}

void TFmKontoplan::SletKonto()
{
    TKontoStateCO *konto = AktuelKonto();
    if (!konto)
        return;
    const TKOVObjectList *raekker = grKonti->GetObjectList();
    const int index = raekker->IndexOf(konto);
    const int nummer = Nummer(konto);
    // The extra reference keeps konto valid to the end of the function, as it is still looked up
    // after RemoveObject may have taken it out of the grid.
    konto->IncRefCount();
    const auto frigiv = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    {
        const TTimeglas timeglas;
        grKonti->DisablePaint();
        const auto maler = qScopeGuard([this] { grKonti->EnablePaint(); });
        const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
        // Only the account's own refusal is shown.
        if (!TfrmQ27::KaldOgVisFejl(nullptr,
                [&] { MedGenforsoeg([&] { SystemKlasse()->kontoplanFacade()->DeleteKonto(konto, FNiveau); }); },
                {.KastUdenFejl = false,
                    .Derefter = [&](const EKOVSaveException &) { TfrmQ27::VisFejl(errPanel, konto->Error()); }}))
            return;
        // Removed from the bottom up so that the remaining indexes do not shift: for an account at
        // 5 with texts at 6 and 7, first 7 goes, then 6.
        for (int i = SidsteTekstRaekke(index); i > index; --i)
            grKonti->RemoveObject(static_cast<TKOVForretningsKlasse *>(raekker->Items(i)));
        // When all accounts are shown, deleting one at E or K can uncover the account of the same
        // number from a level above. It is fetched and put in the same place with its text rows,
        // and the old row is removed only once a replacement has been found.
        if (rbVisAlle->isChecked() && FNiveau != QLatin1Char('L')) {
            TKontoStateCO *over = MedGenforsoeg([&] {
                return SystemKlasse()->kontoplanFacade()->hentKontoGennemlaest(
                    FNiveau, nummer, FKontoplanNummer, FKredsNummer, FSystemNummer);
            });
            if (over) {
                TKOVObjectList konti;
                konti.Add(over);
                const std::unique_ptr<TKOVObjectList> nye = FLoader->Raekker(&konti);
                grKonti->RemoveObject(konto);
                for (int i = 0; i < nye->Count(); ++i)
                    grKonti->InsertObject(static_cast<TKOVForretningsKlasse *>(nye->Items(i)), index + i, false, false);
                nye->ClearItems();
            }
        }
        if (FNiveau == QLatin1Char('L') && grKonti->RowOfObject(konto) >= 0)
            grKonti->RedrawRow(index);
    }
    // The reload waits until the block has ended, so that painting and FFlytterGrid are back to
    // their former state before it starts.
    Genindlaes();
    grKonti->setFocus();
}

void TFmKontoplan::RedigerKontotekst()
{
    TKontoStateCO *konto = AktuelKonto();
    // The order of the tests counts: UpdateCurrentRow stores the row, which can fail or take the
    // account out of the grid, so its row is looked for only afterwards.
    if (!konto || !grKonti->UpdateCurrentRow() || grKonti->RowOfObject(konto) < 0)
        return;
    konto->IncRefCount();
    const auto frigiv = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    StemplNoegler(konto);
    int svar = 0;
    {
        grKonti->DisablePaint();
        const auto maler = qScopeGuard([this] { grKonti->EnablePaint(); });
        svar = TdlgSupplerendeTekster::Rediger(this, konto, FNiveau);
    }
    // Taken after the dialog, as an index from before it might no longer fit. A missing row does
    // not keep the account's error from being shown.
    const int index = grKonti->GetObjectList()->IndexOf(konto);
    if (svar != Q27ModalResult::mrOk) {
        if (konto->Error())
            errPanel->VisFejlOgPanel(konto->Error(), TfmErrorPanel::tyFejl, true);
        return;
    }
    if (index < 0)
        return;
    TKOVObjectList konti;
    // The list gets a reference of its own, besides the one that frigiv gives back.
    konto->IncRefCount();
    konti.Add(konto);
    const std::unique_ptr<TKOVObjectList> raekker = FLoader->Raekker(&konti);
    {
        const int top = grKonti->TopRow();
        grKonti->DisablePaint();
        const auto maler = qScopeGuard([this] { grKonti->EnablePaint(); });
        const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
        // Element 0 is the account itself, which is already in the grid, so insertion starts at 1:
        // with the account at index 5, two texts land at 6 and 7.
        for (int i = 1; i < raekker->Count(); ++i)
            grKonti->InsertObject(static_cast<TKOVForretningsKlasse *>(raekker->Items(i)), index + i, false, false);
        grKonti->RefillRows(false);
        grKonti->SetTopRow(top);
    }
    raekker->ClearItems();
    VaelgRaekke(index);
    grKonti->setFocus();
    OpdaterKontroller();
}

void TFmKontoplan::MarkerAnvendteKonti()
{
    const std::unique_ptr<TfrmKontoplanMarkerAnvendteKonti> dialog(
        TfrmQ27Dialog::Create<TfrmKontoplanMarkerAnvendteKonti>(this));
    if (dialog->exec() == Q27ModalResult::mrOk)
        Genindlaes();
}

// Stores on the server whether driftsgren uses the account, then brings anvendteKonti into line
// with the answer. If that list is not loaded, only the server is updated.
void TFmKontoplan::GemAnvendtMarkering(TKontoStateCO *Konto)
{
    const bool anvendt = Konto->anvendtKode();
    TDriftsgrenAnvendtKontoStateCO *tilknytning = nullptr;
    {
        const TTimeglas timeglas;
        tilknytning = MedGenforsoeg([&] {
            return SystemKlasse()->stamoplysningerFacade()->saveDriftsgrenKontotilknytning(
                driftsgren, Konto->kontoGrundkonto(), Konto->kontoSpecifikation(), anvendt);
        });
    }
    // The pointer is captured by reference on purpose: when the list takes over tilknytning below,
    // setting it to null also takes the release away from the guard. Captured by value, it would
    // be released while the list still held it. If the account is already listed, the guard keeps
    // it and releases it.
    const auto frigiv = qScopeGuard([&tilknytning] { TKOVForretningsKlasse::Free(tilknytning); });
    if (!tilknytning || !anvendteKonti)
        return;
    const auto sammeKonto = [Konto, tilknytning](TObject *O) {
        const auto *t = static_cast<TDriftsgrenAnvendtKontoStateCO *>(O);
        return t == tilknytning
            || (t->kontogrund() == Konto->kontoGrundkonto() && t->kontospec() == Konto->kontoSpecifikation());
    };
    if (anvendt) {
        if (std::none_of(anvendteKonti->begin(), anvendteKonti->end(), sammeKonto)) {
            anvendteKonti->Add(tilknytning);
            tilknytning = nullptr;
        }
        return;
    }
    // The list held one reference of its own; the answer brought another, which the guard gives back.
    for (int i = anvendteKonti->Count() - 1; i >= 0; --i) {
        // The loop runs backwards because Delete(i) moves the later entries down one place.
        TObject *t = anvendteKonti->Items(i);
        if (sammeKonto(t)) {
            anvendteKonti->Delete(i);
            static_cast<TKOVForretningsKlasse *>(t)->Free();
        }
    }
}

// Returns a period that the caller must free, or null. With a member selected the server proposes
// it. Otherwise both dates of the task selection must be above 0; if just one is not, the error is
// shown and null returned, and the callers then stop.
TPeriodeStateCO *TFmKontoplan::HentPeriode()
{
    TSystemKlasse *system = SystemKlasse();
    if (system->aktueltMedlem()) {
        const TTimeglas timeglas;
        const TKOVDate ingen;
        return MedGenforsoeg(
            [&] { return system->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(&ingen, FSystemNummer); });
    }
    if (system->opgaveValgFradato() <= 0 || system->opgaveValgTildato() <= 0) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), ErrIngenOpgaveperiode, QString()));
        system->ShowError(fejl.get(), this);
        return nullptr;
    }
    auto *periode = CreateNew<TPeriodeStateCO>();
    periode->fraDato()->SetAsInteger(system->opgaveValgFradato());
    periode->tilDato()->SetAsInteger(system->opgaveValgTildato());
    return periode;
}

void TFmKontoplan::VisKontokort()
{
    TPeriodeStateCO *periode = HentPeriode();
    if (!periode)
        return;
    const auto frigivPeriode = qScopeGuard([periode] { periode->Free(); });
    // A separate account holding just the number and a few codes is passed on, not the one in the
    // grid. With no current account, or a basic number that is not above 0, it stays as created.
    auto *kort = CreateNew<TKontoStateCO>();
    const auto frigivKonto = qScopeGuard([kort] { TKOVForretningsKlasse::Free(kort); });
    const TKontoStateCO *konto = AktuelKonto();
    if (konto && konto->kontoGrundkonto() > 0) {
        kort->SetkontoGrundkonto(konto->kontoGrundkonto());
        kort->SetkontoSpecifikation(konto->kontoSpecifikation());
        kort->kontonummer()->SetAsInteger(Nummer(konto));
        kort->SetkodeVirkPrivat(konto->kodeVirkPrivat());
        kort->SetkodePerson(konto->kodePerson());
        kort->SetkodeSted(konto->kodeSted());
        kort->SetkodeProduktionsgren(konto->kodeProduktionsgren());
    }
    TfrmKontokort::VisKontokort(this, nullptr, false, kort, periode, -1, -1, true);
}

void TFmKontoplan::VisKontokoblinger()
{
    TPeriodeStateCO *periode = HentPeriode();
    if (!periode)
        return;
    const auto frigiv = qScopeGuard([periode] { periode->Free(); });
    VisKontoKobOversigt(this, periode->fraDato(), FNiveau, periode->tilDato());
}

void TFmKontoplan::FlytNyKonto(TKontoStateCO *Konto)
{
    const int nummer = Nummer(Konto);
    const int grundkonto = Konto->kontoGrundkonto() * 100;
    // Rounds the first loaded number up to a whole basic account: 120050 becomes 120100, while
    // 120000 stays. A basic account that the loaded range cuts into thus counts as not loaded, and
    // the rows are read anew from its first number.
    const int fra = (FFoersteKonto + 99) / 100 * 100;
    if (nummer < fra || nummer > FSidsteKonto) {
        FFokusEfterLaes = true;
        IndlaesFra(grundkonto);
        return;
    }
    const TKOVObjectList *raekker = grKonti->GetObjectList();
    const auto nummerAf
        = [raekker](int I) { return Nummer(KontoAf(static_cast<TKOVForretningsKlasse *>(raekker->Items(I)))); };
    const int index = raekker->IndexOf(Konto);
    // Nothing is moved if the neighbours' numbers lie strictly on either side. A text row counts
    // with the number of its account, since nummerAf goes through KontoAf.
    if ((index == 0 || nummerAf(index - 1) < nummer) && (index + 1 >= raekker->Count() || nummerAf(index + 1) > nummer))
        return;
    // Holds the account over the gap between being removed from the grid and being inserted again.
    Konto->IncRefCount();
    const auto frigiv = qScopeGuard([Konto] { TKOVForretningsKlasse::Free(Konto); });
    int maal = 0;
    {
        grKonti->DisablePaint();
        const auto maler = qScopeGuard([this] { grKonti->EnablePaint(); });
        const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
        grKonti->RemoveObject(Konto);
        // Stops at the first row whose number is not lower. With rows 120000, a text of 120000,
        // 120100 and 120300, the new 120200 gets index 3 and does not split an account from its
        // text.
        while (maal < raekker->Count() && nummerAf(maal) < nummer)
            ++maal;
        grKonti->InsertObject(Konto, maal, false, true);
    }
    int top = maal;
    // Walks up to the row of the basic account so that it opens the view: for 120250 the walk
    // passes 120210 and stops at 120200. If that account is not loaded, it stops at the nearest
    // lower one or at the top.
    while (top > 0 && nummerAf(top) > grundkonto)
        --top;
    QTimer::singleShot(0, this, [this, top, Konto] {
        grKonti->SetTopRow(top + grKonti->FixedRows());
        Bladring();
        // Looked up after Bladring, as the row may have changed since the move.
        const int raekke = grKonti->RowOfObject(Konto);
        if (raekke >= 0)
            grKonti->GotoCell(-1, raekke);
        grKonti->setFocus();
    });
}

// At E the account is first saved unconfirmed, and no warnings in return means that it is stored;
// otherwise the user is asked and it is saved again as confirmed. At K and L nothing is sent
// first: the list is built here, goes through VisAdvarsler even when empty, and the single save is
// sent as confirmed. False means that the user declined.
bool TFmKontoplan::GemKonto(TKontoStateCO *Konto)
{
    const QChar niveau = GemmeNiveau();
    Konto->SaveObject();
    TKontoplanFacadeCO *facade = SystemKlasse()->kontoplanFacade();
    // A new account whose answer was lost is looked for before the save goes again: its repeat would be refused
    // as an account of the same number. The account of its number the level sees is read first, as the chart
    // shown may not hold it, and is not taken for it.
    const auto gem = [&](bool Bekraeftet, TMultiError *&Fejl) {
        GemEnGang(
            Konto, [&] { return facade->KontiFoer(niveau, Konto); },
            [&] { facade->SaveKonto(niveau, Konto, Bekraeftet, FAendret, Fejl); },
            [&](const QSet<QString> &Foer) { return facade->KontoGemt(niveau, Konto, Foer); });
    };
    std::unique_ptr<TMultiError> advarsler;
    if (niveau == QLatin1Char('E')) {
        TMultiError *fejl = nullptr;
        gem(false, fejl);
        advarsler.reset(fejl);
    } else {
        advarsler = std::make_unique<TMultiError>();
        if (Konto->kodeMomsIUNiv() == QLatin1Char('*')) {
            const std::unique_ptr<TKOVError> momskode(
                TKOVError::CreateCode(QStringLiteral("kodeMomsIU"), ErrMomskodeAendret, QString()));
            // The list gets a clone because momskode frees its own error at the end of the block.
            advarsler->AddError(momskode->Clone());
        }
    }
    if (advarsler) {
        if (!TAdvarselFremviser::VisAdvarsler(advarsler.get(), 0, QString::fromUtf8("Bekræft"))) {
            FortrydRettelser();
            FAendret = false;
            return false;
        }
        TMultiError *fejl = nullptr;
        // Whatever comes back from the confirmed save is discarded, as the user has already
        // answered.
        gem(true, fejl);
        delete fejl;
    }
    // Cleared only after the last save, which takes it as an argument. A save that throws leaves
    // it set for the next attempt.
    FAendret = false;
    return true;
}

void TFmKontoplan::FortrydRettelser()
{
    // The open cell is cancelled before the rollback, so that half-typed text does not end up in
    // the account after it has been restored.
    grKonti->CancelCellEdit();
    esMain->Rollback();
    grKonti->RedrawCurrentRow();
    errPanel->RydFejl();
    OpdaterKontroller();
}
