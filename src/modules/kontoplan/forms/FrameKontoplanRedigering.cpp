// Account editing in the chart-of-accounts frame: which cells may be edited, their colours, and saving an
// account when its row is left, with the server's warnings put to the user.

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
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/forms/FKontoplanMarkerAnvendteKonti.h"
#include "modules/kontoplan/forms/FSupplerendeTeksterDialog.h"
#include "modules/kontoplan/forms/FrameKontoplan.h"
#include "modules/kontoplan/forms/KontoListThread.h"
#include "modules/kontoplan/forms/SupplerendeTekstLinie.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// Grey marks cells that MaaRedigere refuses, green a value set at the level shown, and red the
// current row while the panel holds an error.
const QColor kIkkeRedigerbar(0xEA, 0xEA, 0xEA);
const QColor kEgetNiveau(0x00, 0x80, 0x00);
const QColor kFejlRaekke(0xFF, 0x00, 0x00);

// EfterCommit puts this code on the number when another loaded account already has it.
constexpr int ErrKontonummerBrugt = 1100020;
// GemKonto adds this code as a warning to be confirmed, not as a refusal.
constexpr int ErrMomskodeAendret = 1100086;

const QString kAnvendtKode = QStringLiteral("anvendtKode");
const QString kSlettet = QStringLiteral("slettet");
const QString kKontonummer = QStringLiteral("kontonummer");

} // namespace

// Hooks the grid, the object controller and the session to the rules below. A commit passes
// through two steps: the pre-commit handler picks out and stamps the changed account, and
// EfterCommit then saves it on the server.
void TFmKontoplan::OpsaetRedigering()
{
    grKonti->SetKOVEditable(true);
    grKonti->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    grKonti->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Forgrund) {
            // The colour asks the same rule as the edit permission, so a grey cell is always one
            // that cannot be edited.
            if (!MaaRedigere(Obj, Egenskab))
                Baggrund = kIkkeRedigerbar;
            // While an error is shown, the current row turns red and the level colours are
            // skipped; the grey background set above remains.
            if (errPanel->HarFejl() && Obj == grKonti->ObjectOfRow(grKonti->Row())) {
                Forgrund = kFejlRaekke;
                return;
            }
            TKontoStateCO *konto = KontoAf(Obj);
            if (!konto)
                return;
            // A row can also be a text line. KontoAf then gives the account it belongs to, which
            // differs from the row's own object.
            const bool tekstRaekke = Obj != konto;
            if (tekstRaekke && konto->slettet())
                Baggrund = kIkkeRedigerbar;
            // The level of a value is read from a sister property with the suffix "Niv": a column
            // on anvendtKode looks up anvendtKodeNiv. The text column has no property name and
            // uses tekstKontoplanNiv.
            const QString niv = tekstRaekke ? QStringLiteral("supplerendeTekstNiv")
                : Egenskab.isEmpty()        ? QStringLiteral("tekstKontoplanNiv")
                                            : Egenskab + QStringLiteral("Niv");
            // Columns without such a sister property keep the normal text colour.
            if (!konto->ClassType()->FindProperty(niv))
                return;
            const QString vaerdi = konto->GetPropertyByName(niv).toString();
            // Only the first character counts, hence the test for an empty value first. At level K
            // a value beginning with K turns green; at level L nothing does, even on a match.
            if (!vaerdi.isEmpty() && vaerdi.at(0) == FNiveau && FNiveau != QLatin1Char('L'))
                Forgrund = kEgetNiveau;
        });
    // The text column is recognised by its index, since it has no property to write through. Text
    // lines fail the cast and are left unchanged.
    grKonti->SetOnKOVSetValue([](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        if (auto *konto = dynamic_cast<TKontoStateCO *>(Obj); konto && Col == TekstKolonne)
            konto->SettekstKontoplan(Value.toString());
    });
    pocGrid->SetOnKOVObjectChanged([this](const QString &Egenskab) {
        // A change of anvendtKode alone does not raise FAendret, which GemKonto hands to the
        // server with the account.
        if (Egenskab != kAnvendtKode)
            FAendret = true;
        // The other cells' editability depends on slettet, so the whole row has to be redrawn.
        if (Egenskab == kSlettet)
            grKonti->RedrawCurrentRow();
        OpdaterKontroller();
    });
    // The account saved is the one the session changed, not whatever row the grid moves on to.
    esMain->SetOnKOVPreCommit([this](QObject *) {
        // Reset first, so that a commit without a changed account leaves null and EfterCommit does
        // nothing. The first changed account found is the one saved.
        FGemmesKonto = nullptr;
        TKOVList aendrede;
        esMain->GatherChangedObjects(false, &aendrede);
        for (TObject *o : aendrede) {
            if (auto *konto = dynamic_cast<TKontoStateCO *>(o)) {
                FGemmesKonto = konto;
                break;
            }
        }
        aendrede.Clear();
        // Must be read before the commit, which marks the account stored; afterwards a new account
        // could not be told from an old one.
        FGemmesNy = FGemmesKonto && !FGemmesKonto->Stored();
        if (FGemmesKonto)
            StemplNoegler(FGemmesKonto);
    });
    esMain->SetOnKOVPostCommit([this](QObject *) { EfterCommit(); });
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        const TKOVError *fejl = Error ? Error : (Obj ? Obj->Error() : nullptr);
        if (fejl)
            errPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
        grKonti->RedrawCurrentRow();
        Handled = true;
    });
    connect(mniFortryd, &QAction::triggered, this, [this] { FortrydRettelser(); });
    connect(mniNyKonto, &QAction::triggered, this, [this] { NyKonto(); });
    connect(sbNy, &QAbstractButton::clicked, this, [this] { NyKonto(); });
    connect(mniSletKonto, &QAction::triggered, this, [this] { SletKonto(); });
    connect(sbSletKonto, &QAbstractButton::clicked, this, [this] { SletKonto(); });
    connect(mniKontotekst, &QAction::triggered, this, [this] { RedigerKontotekst(); });
    connect(sbKontoTekst, &QAbstractButton::clicked, this, [this] { RedigerKontotekst(); });
    connect(mniMarkerAnvendte, &QAction::triggered, this, [this] { MarkerAnvendteKonti(); });
}

// The tests run from the most restrictive case down, and their order decides. An account with
// kodeUgyldigKonto J allows only slettet, at any level, because that test precedes the level test.
// A deleted account at level L still allows slettet, so the mark can be removed, but nothing else.
// The number is open only until the account is stored.
bool TFmKontoplan::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    auto *konto = dynamic_cast<TKontoStateCO *>(Obj);
    if (!konto || !HarOpdateringsret())
        return false;
    if (FStandardEjendom)
        return Egenskab == kAnvendtKode;
    if (konto->kodeUgyldigKonto() == QLatin1Char('J'))
        return Egenskab == kSlettet;
    if (Egenskab == kSlettet)
        return FNiveau == QLatin1Char('L');
    if (konto->slettet())
        return false;
    if (Egenskab == kKontonummer)
        return !konto->Stored();
    if (Egenskab.startsWith(QLatin1String("aflusningskode")) && FNiveau == QLatin1Char('E'))
        return false;
    return Egenskab != QLatin1String("ajourfoertInitialer") && Egenskab != QLatin1String("ajourfoertDato");
}

QChar TFmKontoplan::GemmeNiveau() const
{
    // The level follows from the keys and not from FNiveau: a system number of 0 or more gives E;
    // system -1 with district 5 gives K; both -1 give L.
    if (FSystemNummer >= 0)
        return QLatin1Char('E');
    return QLatin1Char(FKredsNummer >= 0 ? 'K' : 'L');
}

void TFmKontoplan::StemplNoegler(TKontoStateCO *Konto) const
{
    // Each level adds one key: L sets the chart only, K also the district, E also the system
    // number. At the higher levels the narrower keys are left untouched.
    Konto->SetkontoplanNummer(FKontoplanNummer);
    if (FNiveau == QLatin1Char('L'))
        return;
    Konto->SetkredsNummer(FKredsNummer);
    if (FNiveau == QLatin1Char('E'))
        Konto->SetsystemNummer(FSystemNummer);
}

void TFmKontoplan::EfterCommit()
{
    TKontoStateCO *konto = FGemmesKonto;
    const bool ny = FGemmesNy;
    // The fields are emptied before anything can throw, so a later commit cannot pick up this
    // account again.
    FGemmesKonto = nullptr;
    FGemmesNy = false;
    if (!konto || grKonti->RowOfObject(konto) < 0)
        return;
    // The commit marked the account stored; a refused new account keeps its number to be typed again.
    auto nyIgen = qScopeGuard([this, konto, ny] {
        if (ny && grKonti->RowOfObject(konto) >= 0)
            konto->SetStored(false);
    });
    ovenliggende->SkjulHint();
    // Another loaded account of the same number: the number is to be typed again.
    const int nummer = Nummer(konto);
    const TKOVObjectList *raekker = grKonti->GetObjectList();
    // Only loaded rows are compared; text lines drop out at the cast.
    for (TObject *o : *raekker) {
        auto *anden = dynamic_cast<TKontoStateCO *>(o);
        if (anden && anden != konto && Nummer(anden) == nummer) {
            konto->SetErrorText(kKontonummer, ErrKontonummerBrugt, QString());
            throw EKOVSaveException(konto);
        }
    }
    const QChar niveau = GemmeNiveau();
    {
        const TTimeglas timeglas;
        // At level L an account marked S is sent as a delete instead of a save.
        if (niveau == QLatin1Char('L') && konto->kodeSlettet() == QLatin1Char('S')) {
            MedGenforsoeg([&] { SystemKlasse()->kontoplanFacade()->DeleteKonto(konto, niveau); });
            FAendret = false;
        } else if (!GemKonto(konto)) {
            // The user declined the warnings. The guard is still active here, so a new account
            // goes back to not stored.
            return;
        }
    }
    // Only now has the server accepted the account, so it may stay marked as stored.
    nyIgen.dismiss();
    errPanel->RydFejl();
    // The save may have taken the account out of the grid; it is looked for again when the request runs.
    QTimer::singleShot(0, this, [this, konto, ny] {
        if (grKonti->RowOfObject(konto) >= 0) {
            if (ny)
                FlytNyKonto(konto);
            const int index = grKonti->GetObjectList()->IndexOf(konto);
            if (index >= 0)
                grKonti->RedrawRow(index);
        } else if (ny) {
            // The new account is no longer in the grid, so the selection returns to the account
            // that was current when NyKonto was called.
            VaelgRaekke(IndexAfKonto(FNummerFoerNy));
            grKonti->setFocus();
        }
        OpdaterKontroller();
    });
}

void TFmKontoplan::NyKonto()
{
    // Handling events while the list loads can let the frame be destroyed; the guarded pointer
    // then turns null, and no member may be touched after that.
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
    // The new row goes below the current account's text lines: an account at row 4 with texts at 5
    // and 6 gives index 7. Without a current account it goes to the top.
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
    // Position and number are noted now, since the rows around the account are about to change and
    // both are needed to put a replacement in its place.
    const int index = raekker->IndexOf(konto);
    const int nummer = Nummer(konto);
    // Keeps the account alive after the grid lets go of it; the guard drops the reference on every
    // return.
    konto->IncRefCount();
    const auto frigiv = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    {
        const TTimeglas timeglas;
        grKonti->DisablePaint();
        const auto maler = qScopeGuard([this] { grKonti->EnablePaint(); });
        // The flag marks that rows are being moved by code; it returns to its former value on
        // every way out of the block, just as painting is enabled again.
        const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
        try {
            MedGenforsoeg([&] { SystemKlasse()->kontoplanFacade()->DeleteKonto(konto, FNiveau); });
        } catch (const EKOVSaveException &) {
            if (konto->Error())
                errPanel->VisFejlOgPanel(konto->Error(), TfmErrorPanel::tyFejl, true);
            // A refused delete leaves all rows in place and skips the reload.
            return;
        }
        // Going backwards keeps the remaining indexes valid: with the account at 4 and its last
        // text at 6, row 6 goes first, then 5.
        for (int i = SidsteTekstRaekke(index); i > index; --i)
            grKonti->RemoveObject(static_cast<TKOVForretningsKlasse *>(raekker->Items(i)));
        // When all accounts are shown below level L, deleting the account's own version may
        // uncover one that is read through from a higher level. It is fetched by the same number
        // and takes the deleted account's place, with its text lines after it.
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
        // At level L the account can still be in the grid, and its row is redrawn.
        if (FNiveau == QLatin1Char('L') && grKonti->RowOfObject(konto) >= 0)
            grKonti->RedrawRow(index);
    }
    // Runs after the block, when painting is on and FFlytterGrid is restored.
    Genindlaes();
    grKonti->setFocus();
}

void TFmKontoplan::RedigerKontotekst()
{
    TKontoStateCO *konto = AktuelKonto();
    // The order matters: the row is committed first, and that save may remove the account from the
    // grid, so its presence is tested afterwards.
    if (!konto || !grKonti->UpdateCurrentRow() || grKonti->RowOfObject(konto) < 0)
        return;
    konto->IncRefCount();
    const auto frigiv = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    // The keys are set before the dialog opens, so the text is edited under the chart, district
    // and system shown.
    StemplNoegler(konto);
    int svar = 0;
    {
        grKonti->DisablePaint();
        const auto maler = qScopeGuard([this] { grKonti->EnablePaint(); });
        svar = TdlgSupplerendeTekster::Rediger(this, konto, FNiveau);
    }
    const int index = grKonti->GetObjectList()->IndexOf(konto);
    if (svar != Q27ModalResult::mrOk) {
        if (konto->Error())
            errPanel->VisFejlOgPanel(konto->Error(), TfmErrorPanel::tyFejl, true);
        return;
    }
    if (index < 0)
        return;
    TKOVObjectList konti;
    // This reference is for the list konti and is separate from the one frigiv drops.
    konto->IncRefCount();
    konti.Add(konto);
    const std::unique_ptr<TKOVObjectList> raekker = FLoader->Raekker(&konti);
    {
        // The first visible row is remembered and set again after RefillRows, so the view does not
        // jump.
        const int top = grKonti->TopRow();
        grKonti->DisablePaint();
        const auto maler = qScopeGuard([this] { grKonti->EnablePaint(); });
        const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
        // Row 0 is the account itself, already in the grid, so insertion starts at 1: with the
        // account at 4 and three rows, the texts land at 5 and 6.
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

// Moves a newly saved account to its place in number order, or reloads the list around it when its
// number is outside the part loaded.
void TFmKontoplan::FlytNyKonto(TKontoStateCO *Konto)
{
    const int nummer = Nummer(Konto);
    const int grundkonto = Konto->kontoGrundkonto() * 100;
    // Rounds the first loaded number up to a whole hundred, so a base account loaded only in part
    // counts as outside: 123401 gives 123500, while 123400 stays. A new 123450 then causes a
    // reload from 123400.
    const int fra = (FFoersteKonto + 99) / 100 * 100;
    if (nummer < fra || nummer > FSidsteKonto) {
        // Set before the load starts, so the load finds it.
        FFokusEfterLaes = true;
        IndlaesFra(grundkonto);
        return;
    }
    const TKOVObjectList *raekker = grKonti->GetObjectList();
    // A text line counts with its account's number, so the sorted order holds over all rows.
    const auto nummerAf
        = [raekker](int I) { return Nummer(KontoAf(static_cast<TKOVForretningsKlasse *>(raekker->Items(I)))); };
    const int index = raekker->IndexOf(Konto);
    // Already between a lower and a higher number, or at an end of the list: nothing needs to
    // move.
    if ((index == 0 || nummerAf(index - 1) < nummer) && (index + 1 >= raekker->Count() || nummerAf(index + 1) > nummer))
        return;
    Konto->IncRefCount();
    const auto frigiv = qScopeGuard([Konto] { TKOVForretningsKlasse::Free(Konto); });
    int maal = 0;
    {
        grKonti->DisablePaint();
        const auto maler = qScopeGuard([this] { grKonti->EnablePaint(); });
        const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
        grKonti->RemoveObject(Konto);
        // The search runs after the removal, so the index fits the shortened list: among 100, 200
        // and 300, number 250 gets index 2.
        while (maal < raekker->Count() && nummerAf(maal) < nummer)
            ++maal;
        grKonti->InsertObject(Konto, maal, false, true);
    }
    int top = maal;
    // Walks back to the first number not above the base account, to show the new one together with
    // its base. For rows 123300, 123400, 123410 and 123450 it stops at 123400.
    while (top > 0 && nummerAf(top) > grundkonto)
        --top;
    // The scrolling waits for the event loop, and the account's row is looked up again then, since
    // the list may have changed. FixedRows turns a list index into a grid row.
    QTimer::singleShot(0, this, [this, top, Konto] {
        grKonti->SetTopRow(top + grKonti->FixedRows());
        Bladring();
        const int raekke = grKonti->RowOfObject(Konto);
        if (raekke >= 0)
            grKonti->GotoCell(-1, raekke);
        grKonti->setFocus();
    });
}

// Saves in up to two calls. At level E the first call asks without confirmation, and a null error
// list means the account is saved. At K and L the warnings are made here, and only the confirmed
// call is sent. False means that the user declined and the changes were undone.
bool TFmKontoplan::GemKonto(TKontoStateCO *Konto)
{
    const QChar niveau = GemmeNiveau();
    Konto->SaveObject();
    TKontoplanFacadeCO *facade = SystemKlasse()->kontoplanFacade();
    std::unique_ptr<TMultiError> advarsler;
    if (niveau == QLatin1Char('E')) {
        TMultiError *fejl = nullptr;
        facade->SaveKonto(niveau, Konto, false, FAendret, fejl);
        advarsler.reset(fejl);
    } else {
        advarsler = std::make_unique<TMultiError>();
        // The value * in kodeMomsIUNiv makes the user confirm the VAT code change before the
        // account is stored.
        if (Konto->kodeMomsIUNiv() == QLatin1Char('*')) {
            const std::unique_ptr<TKOVError> momskode(
                TKOVError::CreateCode(QStringLiteral("kodeMomsIU"), ErrMomskodeAendret, QString()));
            advarsler->AddError(momskode->Clone());
        }
    }
    if (advarsler) {
        if (!TAdvarselFremviser::VisAdvarsler(advarsler.get(), 0, QString::fromUtf8("Bekræft"))) {
            FortrydRettelser();
            FAendret = false;
            return false;
        }
        // The true argument sends the account as confirmed. The list handed back belongs to this
        // method and is deleted without being shown.
        TMultiError *fejl = nullptr;
        facade->SaveKonto(niveau, Konto, true, FAendret, fejl);
        delete fejl;
    }
    FAendret = false;
    return true;
}

void TFmKontoplan::FortrydRettelser()
{
    // The open cell is dropped before the rollback, so its typed value cannot be written to the
    // restored account.
    grKonti->CancelCellEdit();
    esMain->Rollback();
    grKonti->RedrawCurrentRow();
    errPanel->RydFejl();
    OpdaterKontroller();
}
