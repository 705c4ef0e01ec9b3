/*
 * Carries the posting calls to the server and turns the answers into objects, errors and
 * questions. A save runs in three steps over one TPosteringSave: PrepareSave fills it from the
 * posting, SendSave makes the call, and ApplySave puts the answer or the errors on the posting.
 * For a save whose answer never came, posteringerFoer notes the rows before the save, and
 * posteringGemt or opsplitGemt compares what the server holds afterwards with what was sent. Calls
 * run inside Guarded, which hands exceptions to a failure mapping, and object lists are built
 * after the call has ended.
 */
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCOIntern.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QScopeGuard>
#include <QSet>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCOSave.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerExceptions.h"
#include "platform/Kalender.h"

using namespace FacadeCalls;
using namespace kasseregistreringfacade;

KOV_BEGIN_CLASS(TKasseregistreringFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

namespace {

// The reason of a failed save, for a posting that does not hold one yet.
TKOVError *SaveFailureError(const std::exception &E)
{
    // A refusal by the server brings its own reason. Other exceptions are sorted into a lost
    // connection or an unknown server error.
    if (const auto *invalid = dynamic_cast<const EInvalidStateException *>(&E))
        return TKOVCorbaFacade::ErrorFromException(*invalid);
    return TQ27CorbaFacade::NewError(TQ27CorbaFacade::IsConnectionLost(E) ? TQ27CorbaFacade::ErrConnectionLost
                                                                          : TQ27CorbaFacade::ErrUnknownServerError);
}

// While the program closes the failure mappings stay quiet; a save must still not pass for done.
[[noreturn]] void RaiseUnsaved(const std::exception &E, TEksternposteringStateCO *Postering)
{
    const auto *saveError = dynamic_cast<const EKOVSaveException *>(&E);
    // A save exception normally comes with an error already on the posting, and that more exact
    // reason is kept. It is replaced when the exception is of another kind or the posting holds no
    // error.
    if (!saveError || !Postering->Error())
        Postering->SetError(SaveFailureError(E));
    // A posting that still has a new id does not exist on the server; one saved earlier still
    // does, even though this save failed.
    Postering->SetStored(!TKOVCorbaObject::IsNewID(Postering));
    throw EKOVSaveException(Postering);
}

// The errors L on the posting, which shows what the server made of it but keeps its identity.
[[noreturn]] void RaiseSaveError(TEksternposteringStateCO *Postering,
    const kasseregistrering::EksternposteringState &Gemt, const generel::InvalidStateStates &L,
    const generel::InvalidStateStates &Meddelelser)
{
    // Read before the server's state is taken over, because that state brings an id of its own.
    // Both the id and the stored mark are put back afterwards, so a refused new posting remains
    // new.
    const QString id = Postering->ObjectID();
    const bool ny = TKOVCorbaObject::IsNewID(id);
    auto *fejl = TKasseregistreringFacadeCO::lavPosteringError(L, false);
    // Set before the values are copied: AfterLoad leaves gemtBelob alone while the posting holds
    // an error, so the last amount really stored is not replaced by a refused one.
    Postering->SetError(fejl);
    // The server may refuse without sending a posting back; the posting then keeps the values it
    // had.
    if (Gemt) {
        Postering->SetState(Gemt);
        Postering->RunCopyState(false);
        Postering->SetState(nullptr);
    }
    Postering->SetStored(!ny);
    Postering->SetObjectID(id);
    if (!Meddelelser.isEmpty()) {
        std::unique_ptr<TPosteringError> spoergsmaal(TKasseregistreringFacadeCO::lavPosteringError(Meddelelser, true));
        // The messages join the errors as questions. The object made for them is just a carrier
        // and is freed at the end of the block.
        if (auto *holdt = dynamic_cast<TPosteringError *>(Postering->Error()))
            holdt->AddErrors(spoergsmaal.get());
    }
    throw EKOVSaveException(Postering);
}

} // namespace

TKasseregistreringFacadeCO::TKasseregistreringFacadeCO() = default;

TKasseregistreringFacadeCO::~TKasseregistreringFacadeCO() = default;

void TKasseregistreringFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<kasseregistrering::TKasseregistreringFacadeStub>();
}

void TKasseregistreringFacadeCO::Assign(TObject *Source)
{
    // A null source or one of another class is ignored.
    if (dynamic_cast<TKasseregistreringFacadeCO *>(Source))
        inherited::Assign(Source);
}

kasseregistrering::TKasseregistreringFacadeStub &TKasseregistreringFacadeCO::Stub()
{
    // Covers a facade that is used without CreateNew having run.
    if (!FStub)
        FStub = std::make_unique<kasseregistrering::TKasseregistreringFacadeStub>();
    return *FStub;
}

TPosteringError *TKasseregistreringFacadeCO::lavPosteringError(
    const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions)
{
    return TPosteringError::Create(InvalidStates, AsQuestions);
}

// Guards sending and applying separately but with the same failure handling. ApplySaveFailure ends
// by throwing, so ApplySave is not reached after a failed send and normal return means the posting
// was saved.
void TKasseregistreringFacadeCO::savePostering(TEksternposteringStateCO *Postering, bool KontoChanged)
{
    TPosteringSave save;
    const auto failure = [&](const std::exception &E) { ApplySaveFailure(Postering, E); };
    Guarded(failure, [&] {
        PrepareSave(Postering, KontoChanged, save);
        SendSave(save);
    });
    ApplySave(Postering, save);
}

void TKasseregistreringFacadeCO::PrepareSave(
    TEksternposteringStateCO *Postering, bool KontoChanged, TPosteringSave &Save)
{
    Save.KontoplanNr = System().aktuelKontoplan();
    Save.KredsNr = System().aktuelKredsnr();
    Save.KontoChanged = KontoChanged;
    // Taking the state also changes the posting: nulls become 0 and a clearing code 'F' becomes a
    // blank.
    Save.Sent = Postering->GetState();
}

// Works on Save alone and leaves the posting untouched; errors and messages are collected for
// ApplySave.
void TKasseregistreringFacadeCO::SendSave(TPosteringSave &Save)
{
    Save.Saved = Stub().savePostering(
        Save.Sent, Save.KredsNr, Save.KontoplanNr, Save.KontoChanged, Save.Errors, Save.Messages, Save.MoreErrors);
}

void TKasseregistreringFacadeCO::ApplySave(TEksternposteringStateCO *Postering, const TPosteringSave &Save)
{
    const auto failure = [&](const std::exception &E) { ApplySaveFailure(Postering, E); };
    Guarded(failure, [&] {
        // RaiseSaveError throws, so one list at most is shown as errors: MoreErrors counts when
        // Errors is empty. The messages go along in both cases.
        if (!Save.Errors.isEmpty())
            RaiseSaveError(Postering, Save.Saved, Save.Errors, Save.Messages);
        if (!Save.MoreErrors.isEmpty())
            RaiseSaveError(Postering, Save.Saved, Save.MoreErrors, Save.Messages);
        const QString id = StoredId(Save.Saved, "savePostering");
        // Messages without errors mean that the posting was stored. They are put on it as
        // questions, and the save does not fail.
        if (!Save.Messages.isEmpty()) {
            Postering->SetError(lavPosteringError(Save.Messages, true));
            // The messages now stand as an error on the posting, which makes AfterLoad skip
            // gemtBelob, so the amount is noted here.
            Postering->gemtBelob = Postering->belob();
        }
        UpdateFromSavedState(Postering, id, Save.Saved);
        // After the update, so that the saved date and payment type are noted. LaesGemtPostering
        // looks the posting up under this date next time.
        Postering->SetgammelPosteringsDato(Postering->posteringsDato());
        Postering->gemtBetalingsart = Postering->kodeBetalingsart();
    });
}

void TKasseregistreringFacadeCO::ApplySaveFailure(TEksternposteringStateCO *Postering, const std::exception &E)
{
    // This mapping may return quietly while the program closes; the call after it throws
    // regardless, so the method does not return to its caller.
    HandleObjectSaveError(E, Postering);
    RaiseUnsaved(E, Postering);
}

// Decides whether a stored row can be the one that was sent. Sent must have been through
// BeforeSend, since empty values are compared in their sent form. A voucher number the server gave
// is accepted if none was sent: with VoucherFromServer, sent 0 matches stored 57, but sent 12 does
// not. With TextFromChart the text may differ. Id and running number are not compared.
bool SameValues(const kasseregistrering::TEksternposteringState &Sent,
    const kasseregistrering::TEksternposteringState &Stored, bool TextFromChart, bool VoucherFromServer)
{
    // The server keeps amounts in øre.
    constexpr double kHalvOere = 0.005;
    return Sent.systemNummer() == Stored.systemNummer() && Sent.posteringsDato() == Stored.posteringsDato()
        && KodeTegn(Sent.posteringsType()) == KodeTegn(Stored.posteringsType())
        && KodeTegn(Sent.indberetterKode()) == KodeTegn(Stored.indberetterKode())
        && Sent.posteringsundertype() == Stored.posteringsundertype()
        && (Sent.bilagPostering() == Stored.bilagPostering() || (VoucherFromServer && Sent.bilagPostering() <= 0))
        && Sent.kontoGrundkonto() == Stored.kontoGrundkonto()
        && Sent.kontoSpecifikation() == Stored.kontoSpecifikation()
        && (TextFromChart || Sent.tekstPostering() == Stored.tekstPostering())
        && Sent.kvantum1Postering() == Stored.kvantum1Postering()
        && Sent.kvantum2Postering() == Stored.kvantum2Postering() && qAbs(Sent.belob() - Stored.belob()) < kHalvOere
        && Sent.kodeMoms() == Stored.kodeMoms() && Sent.kodeSted() == Stored.kodeSted()
        && Sent.kodeProduktionsgren() == Stored.kodeProduktionsgren()
        && Sent.kodeBetalingsart() == Stored.kodeBetalingsart() && Sent.idfelt1() == Stored.idfelt1()
        && Sent.idfelt2() == Stored.idfelt2() && Sent.tekstFraKontoplan() == Stored.tekstFraKontoplan();
}

// Looks among the rows of one key for the row a save left behind. It must be newer than those
// noted in Foer, not in Skip, not already held by the client, updated yesterday or later, and
// equal in its values. Both no match and several matches give an empty result; Flere tells the two
// apart.
kasseregistrering::EksternposteringState GemtPostering(const kasseregistrering::TEksternposteringState &Sent,
    bool KontoChanged, const QList<kasseregistrering::EksternposteringState> &UnderKey,
    const TabtSvar::TFoerGemning &Foer, const QSet<QString> &Skip, bool *Flere)
{
    // As a number in the form yyyyMMdd, dates compare in calendar order: on 20240301 the limit is
    // 20240229. Reaching back one day keeps a row saved just before midnight when the search runs
    // just after it.
    const int yesterday = Kalender::IDag().addDays(-1).toString(QStringLiteral("yyyyMMdd")).toInt();
    // The text is left out of the comparison only if the account changed and the text comes from
    // the chart of accounts.
    const bool textFromChart = KontoChanged && Sent.tekstFraKontoplan();
    const auto samme = [&](const kasseregistrering::EksternposteringState &P) {
        return P && Foer.Efter(P->id()) && !Skip.contains(P->id())
            && !TKOVCorbaObject::IsHeld(TEksternposteringStateCO::StaticClass(), P->id())
            && P->ajourfoertDato() >= yesterday && SameValues(Sent, *P, textFromChart, true);
    };
    // Another log-on of the user may have stored a posting alike meanwhile: which of two is the save's own cannot
    // be told, and taking the other's would make the next change of the line change it.
    if (std::count_if(UnderKey.cbegin(), UnderKey.cend(), samme) > 1) {
        // Only true is ever written, so the caller has to start with false; Flere may be null.
        if (Flere)
            *Flere = true;
        return {};
    }
    return TabtSvar::EnesteGemte(
        UnderKey, [](const kasseregistrering::EksternposteringState &P) { return P ? P->id() : QString(); }, samme);
}

// Reads the newest rows with the same system number, date, type, reporter code and subtype as the
// sent posting. Save.Sent must be set.
QList<std::shared_ptr<kasseregistrering::TEksternposteringState>> TKasseregistreringFacadeCO::ReadUnderKey(
    const TPosteringSave &Save, int Count)
{
    const kasseregistrering::TEksternposteringState &sendt = *Save.Sent;
    auto param = std::make_shared<kasseregistrering::TListEksternposteringSoegeParamState>();
    param->setId(QStringLiteral("[NEW]noegle"));
    param->setSystemNummer(sendt.systemNummer());
    param->setSidstePosteringsDato(sendt.posteringsDato());
    param->setSidstePosteringsType(KodeTegn(sendt.posteringsType()));
    param->setSidsteIndberetterKode(KodeTegn(sendt.indberetterKode()));
    param->setSidstePosteringsundertype(sendt.posteringsundertype());
    // Back from past the last running number of the key.
    param->setSidsteLoebenummer(std::numeric_limits<int>::max());
    // Together with the backward direction this fetches the last Count rows, not the first.
    param->setAntalPosteringer(Count);
    param->setFremad(false);
    param->setInkluderAngivnePostering(false);
    QList<std::shared_ptr<kasseregistrering::TEksternposteringState>> underNoegle;
    for (const auto &p : Stub().listPosteringer(param)) {
        // Rows of a neighbouring key are dropped, so fewer than Count can come back. Null entries
        // go too, which lets posteringerFoer read the ids without a test.
        if (p && p->systemNummer() == sendt.systemNummer() && p->posteringsDato() == sendt.posteringsDato()
            && KodeTegn(p->posteringsType()) == KodeTegn(sendt.posteringsType())
            && KodeTegn(p->indberetterKode()) == KodeTegn(sendt.indberetterKode())
            && p->posteringsundertype() == sendt.posteringsundertype())
            underNoegle.append(p);
    }
    return underNoegle;
}

void TKasseregistreringFacadeCO::savePosteringUdenKontoSkift(TEksternposteringStateCO *Postering)
{
    // States that the account did not change, whatever the posting's own kontoChanged says.
    savePostering(Postering, false);
}

namespace {

// The posting as the server holds it: the first of the answer, read under the key and the date it was last
// saved with; none when the server holds no posting there.
kasseregistrering::EksternposteringStateArray LaesGemtPostering(
    kasseregistrering::TKasseregistreringFacadeStub &Stub, const TEksternposteringStateCO *Postering)
{
    TListEksternposteringSoegeParamStateCO *param = ::CreateNew<TListEksternposteringSoegeParamStateCO>();
    // Frees the parameter object also when the call throws.
    const auto release = qScopeGuard([param] { param->Free(); });
    // The current member's number is used here, not the one on the posting.
    param->SetsystemNummer(MedlemSystemNummer());
    param->SetsidenSidsteAfstemning(false);
    param->SetsidstePosteringsType(Postering->posteringsType());
    param->SetsidsteIndberetterKode(Postering->indberetterKode());
    param->SetsidstePosteringsundertype(Postering->posteringsundertype());
    param->SetsidsteLoebenummer(Postering->lobenummerPostering());
    // One row, reading forward from the posting's own running number with that row included, so
    // the posting comes first if it is there.
    param->SetantalPosteringer(1);
    param->SetinkluderAngivnePostering(true);
    param->Setfremad(true);
    // The date as last stored, since the user may have changed posteringsDato without saving. The
    // other parts of the key are taken as they stand now.
    param->SetsidstePosteringsDato(Postering->gammelPosteringsDato());
    return Stub.listPosteringer(param->GetState());
}

} // namespace

// Replaces unsaved values by the stored ones. If the server has no such posting, the values stay.
void TKasseregistreringFacadeCO::genlaesPostering(TEksternposteringStateCO *Postering)
{
    Guarded(&HandleCallError, true, [&] {
        const auto svar = LaesGemtPostering(Stub(), Postering);
        if (!svar.isEmpty()) {
            const auto &foerste = svar.first();
            UpdateFromSavedState(Postering, StoredId(foerste, "listPosteringer"), foerste);
        }
    });
    // Clears the error even when nothing was found; an exception passed on from the call leaves it
    // in place.
    Postering->SetError(nullptr);
}

bool TKasseregistreringFacadeCO::posteringFindes(const TEksternposteringStateCO *Postering)
{
    kasseregistrering::EksternposteringStateArray svar;
    Guarded(&HandleCallError, true, [&] { svar = LaesGemtPostering(Stub(), Postering); });
    // Getting a row is not enough: it has to carry this posting's id, otherwise the posting counts
    // as gone.
    return !svar.isEmpty() && svar.first() && svar.first()->id() == Postering->ObjectID();
}

// To be called before the save. It notes the ids of the latest rows under the posting's key, and
// posteringGemt or opsplitGemt uses them afterwards to tell new rows from old ones.
TabtSvar::TFoerGemning TKasseregistreringFacadeCO::posteringerFoer(TEksternposteringStateCO *Postering)
{
    TPosteringSave save;
    save.Sent = Postering->GetState();
    QList<std::shared_ptr<kasseregistrering::TEksternposteringState>> sidste;
    Guarded(&HandleCallError, true, [&] { sidste = ReadUnderKey(save, SenesteUnderNoegle); });
    TabtSvar::TFoerGemning foer;
    for (const auto &p : sidste)
        foer.Noter(p->id());
    return foer;
}

// Settles whether a save without an answer reached the server. True means one matching row was
// found and the posting has become that row; false means none was found. The snapshot must come
// from posteringerFoer, taken before the save.
bool TKasseregistreringFacadeCO::posteringGemt(TEksternposteringStateCO *Postering, const TabtSvar::TFoerGemning &Foer)
{
    TPosteringSave save;
    save.Sent = Postering->GetState();
    QList<std::shared_ptr<kasseregistrering::TEksternposteringState>> underNoegle;
    Guarded(&HandleCallError, true, [&] { underNoegle = ReadUnderKey(save, SenesteUnderNoegle); });
    bool flere = false;
    // With false for the account change, the text always has to match.
    const auto gemt = GemtPostering(*save.Sent, false, underNoegle, Foer, {}, &flere);
    // Has to be tested first: the result is empty for several matches too, and returning false
    // would tell the caller that nothing was stored.
    if (flere)
        throw TabtSvar::EFlereGemte();
    if (!gemt)
        return false;
    UpdateFromSavedState(Postering, gemt->id(), gemt);
    return true;
}

void TKasseregistreringFacadeCO::deletePostering(TEksternposteringStateCO *Postering)
{
    // The call just fills the two lists; what they mean for the posting is left to
    // SletMedmindreAfvist.
    SletMedmindreAfvist(Postering,
        [&](auto &Fejl, auto &YderligereFejl) { Stub().deletePostering(Postering->GetState(), Fejl, YderligereFejl); });
}

TKOVObjectList *TKasseregistreringFacadeCO::listPosteringerFejlOgMedd(
    TListEksternposteringSoegeParamStateCO *Param, TPosteringError *&Errors, TPosteringError *&Messages)
{
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates meddelelser;
    QList<std::shared_ptr<TValueState>> states;
    Guarded(&HandleCallError, true,
        [&] { states = ToStates(Stub().listPosteringerFejlOgMedd(Param->GetState(), fejl, meddelelser)); });
    // The first list becomes errors, the second questions. Both are set after the call has filled
    // them.
    SetPosteringError(Errors, fejl, false);
    SetPosteringError(Messages, meddelelser, true);
    return ListFromStates(TEksternposteringStateCO::StaticClass(), std::move(states));
}

TKOVObjectList *TKasseregistreringFacadeCO::listPosteringer(TListEksternposteringSoegeParamStateCO *Param)
{
    return ReadList<TEksternposteringStateCO>([&] { return Stub().listPosteringer(Param->GetState()); });
}

double TKasseregistreringFacadeCO::beregnPostLinieMoms(TEksternposteringStateCO *Postering, bool Flag)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().beregnPostLinieMoms(Postering->GetState(), Flag); });
}

double TKasseregistreringFacadeCO::beregnSumAfBilag(int SystemNr, int BilagNr, int Dato)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().beregnSumAfBilag(SystemNr, BilagNr, Dato); });
}

double TKasseregistreringFacadeCO::beregnMomsForFastMomsSats(int SystemNr, int Dato, double Beloeb)
{
    return Guarded(&HandleCallError, true, [&] {
        auto del = std::make_shared<kasseregistrering::TOpsplitPosteringState>();
        // The amount goes in as the expense without VAT and the result is read from the expense
        // with VAT in the answer.
        del->setUdgiftUdenMoms(Beloeb);
        const auto svar = Stub().beregnMomsForFastMomsSats(SystemNr, Dato, del);
        // Thrown inside the guard, so an empty answer is handled like a failed call.
        if (!svar)
            throw Exception(QStringLiteral("beregnMomsForFastMomsSats: the answer holds no value"));
        return svar->udgiftMedMoms();
    });
}

void TKasseregistreringFacadeCO::hentPosteringsTilstand(
    QChar PosteringsType, const TKOVDate *Dato, int SystemNr, QString &Tilstand)
{
    // Dato must not be null. Tilstand is assigned from the answer, so it keeps its old value if
    // the call fails.
    Guarded(&HandleCallError, true,
        [&] { Tilstand = Stub().hentPosteringsTilstand(SystemNr, PosteringsType, Dato->AsInteger()); });
}

namespace {

// The search form marks its composite from-account field, which the server names by its basic account.
// Quiet while the program closes, as the other mappings are.
void RaiseFilterRefused(const EInvalidStateException &E, TFindPosteringerStateCO *Filter)
{
    // Returning without an exception lets listPosteringerMedFilter end with an empty list while
    // the program closes.
    if (TQ27CorbaFacade::IsClosing())
        return;
    Filter->SetStored(!TKOVCorbaObject::IsNewID(Filter));
    std::unique_ptr<TKOVError> fejl(TKOVCorbaFacade::ErrorFromException(E));
    // Must happen before the error is handed to the filter, as the form finds the field to mark by
    // this name.
    if (fejl->PropertyName() == u"kontoIntervalFraGrundkonto")
        fejl->SetPropertyName(QStringLiteral("kontoIntervalFraKontonr"));
    // Ownership of the error passes to the filter.
    Filter->SetError(fejl.release());
    throw EKOVSaveException(Filter);
}

// The postings of one of the period lists; out 0 goes to Questions2 and out 1 to Questions1, both as
// questions.
template<class TQuestions2, class TCall>
TKOVObjectList *ListPeriodePosteringer(TPosteringError *&Questions1, TQuestions2 *&Questions2, bool Reraise, TCall Call)
{
    // Shared by the three period lists, which differ in the server call, the type of the second
    // question list and whether a failure is passed on. If it is not, states stays empty and the
    // caller receives a list without postings.
    generel::InvalidStateStates liste1;
    generel::InvalidStateStates liste2;
    QList<std::shared_ptr<TValueState>> states;
    TQ27CorbaFacade::Guarded(
        &TQ27CorbaFacade::HandleCallError, Reraise, [&] { states = ToStates(Call(liste1, liste2)); });
    SetPosteringError(Questions2, liste1, true);
    SetPosteringError(Questions1, liste2, true);
    return ListFromStates(TEksternposteringStateCO::StaticClass(), std::move(states));
}

} // namespace

TKOVObjectList *TKasseregistreringFacadeCO::listPosteringerMedFilter(
    TFindPosteringerStateCO *Filter, TFindSumStateCO *&Sum, int SystemNr)
{
    QList<std::shared_ptr<TValueState>> states;
    Guarded(
        [&](const std::exception &E) {
            // A refusal concerns the criteria the user typed and is therefore put on the filter.
            // Other failures are treated as a failed call.
            if (const auto *afvist = dynamic_cast<const EInvalidStateException *>(&E))
                RaiseFilterRefused(*afvist, Filter);
            else
                HandleCallError(E, true);
        },
        [&] {
            kasseregistrering::FindSumState sum;
            generel::InvalidStateStates fejl;
            states = ToStates(Stub().listPosteringerMedFilter(SystemNr, Filter->GetState(), sum, fejl));
            // An answer without sums gives a null Sum, so callers have to test it. If the call
            // fails, Sum is not touched.
            Sum = sum ? GetObjectFromState<TFindSumStateCO>(sum->id(), sum) : nullptr;
        });
    return ListFromStates(TEksternposteringStateCO::StaticClass(), std::move(states));
}

TKOVObjectList *TKasseregistreringFacadeCO::listFejlramtePosteringer(TPosteringError *&Questions1,
    const TKOVDate *FraDato, int KontoplanNr, int KredsNr, TMultiError *&Questions2, int SystemNr,
    const TKOVDate *TilDato)
{
    // A failed call is not passed on here, in contrast to listFakturaPosteringer.
    return ListPeriodePosteringer(Questions1, Questions2, false, [&](auto &Liste1, auto &Liste2) {
        return Stub().listFejlramtePosteringer(
            KontoplanNr, KredsNr, SystemNr, FraDato->AsInteger(), TilDato->AsInteger(), Liste1, Liste2);
    });
}

TKOVObjectList *TKasseregistreringFacadeCO::listAdvarselsramtePosteringer(TPosteringError *&Questions1,
    const TKOVDate *FraDato, int KontoplanNr, int KredsNr, TMultiError *&Questions2, int SystemNr,
    const TKOVDate *TilDato)
{
    return ListPeriodePosteringer(Questions1, Questions2, false, [&](auto &Liste1, auto &Liste2) {
        return Stub().listAdvarselsramtePosteringer(
            KontoplanNr, KredsNr, SystemNr, FraDato->AsInteger(), TilDato->AsInteger(), Liste1, Liste2);
    });
}

TKOVObjectList *TKasseregistreringFacadeCO::listFakturaPosteringer(TPosteringError *&Questions1,
    const TKOVDate *FraDato, bool Accepted, int KontoplanNr, int KredsNr, TPosteringError *&Questions2, int SystemNr,
    const TKOVDate *TilDato)
{
    // Passes a failed call on, so the caller can tell it from a period without invoice postings.
    return ListPeriodePosteringer(Questions1, Questions2, true, [&](auto &Liste1, auto &Liste2) {
        return Stub().listFakturaPosteringer(
            KontoplanNr, KredsNr, SystemNr, FraDato->AsInteger(), TilDato->AsInteger(), Accepted, Liste1, Liste2);
    });
}

TKOVObjectList *TKasseregistreringFacadeCO::saveOpsplittedePosteringerDelphi(TKOVObjectList *Postings, int SystemNr,
    int KredsNr, int KontoplanNr, TPosteringError *&List1, TPosteringError *&List2, TPosteringError *&List3)
{
    // The first line is read by index below and its state is taken with first(), so an empty list
    // has to stop here, before the call.
    if (!Postings || Postings->IsEmpty())
        throw EKOVFrameworkError(QStringLiteral("saveOpsplittedePosteringerDelphi: there is no posting to save"));
    generel::InvalidStateStates liste1;
    generel::InvalidStateStates liste2;
    generel::InvalidStateStates liste3;
    QList<std::shared_ptr<TValueState>> states;
    Guarded(&HandleCallError, false, [&] {
        // Taking the value turns the code 'F' into a blank; the server needs the first line's own code.
        const QChar aflusning = static_cast<TEksternposteringStateCO *>(Postings->Items(0))->kodeAflusning();
        auto faelles = std::make_shared<kasseregistrering::TOpsplittedePosteringerVO>();
        faelles->setSysnr(SystemNr);
        faelles->setKredsnr(KredsNr);
        faelles->setKontoplannr(KontoplanNr);
        auto posteringer = StatesOf<TEksternposteringStateCO>(Postings);
        // The type is set on the states that are sent; the posting objects in the list keep their
        // own.
        for (const auto &postering : std::as_const(posteringer))
            postering->setKodeAjour(QChar(u'O'));
        // Puts back the code read before StatesOf, and on the first line only.
        posteringer.first()->setKodeAflusning(aflusning);
        states = ToStates(Stub().saveOpsplittedePosteringerDelphi(posteringer, faelles, liste1, liste2, liste3));
    });
    SetPosteringError(List1, liste1, true);
    SetPosteringError(List2, liste2, true);
    SetPosteringError(List3, liste3, true);
    return ListFromStates(TEksternposteringStateCO::StaticClass(), std::move(states));
}

// Settles whether a split without an answer was carried out. Item 0 is the posting that was split
// and the rest are its parts, so Postings must not be empty. True needs the original gone and a
// stored row for each part looked for; too many alike rows raise EFlereGemte.
bool TKasseregistreringFacadeCO::opsplitGemt(TKOVObjectList *Postings, const TabtSvar::TFoerGemning &Foer)
{
    auto *hoved = static_cast<TEksternposteringStateCO *>(Postings->Items(0));
    constexpr double kHalvOere = 0.005;
    // Account and amount are what a row is recognised by here, amounts being alike within half an
    // øre. Text, VAT code and voucher number play no part.
    const auto sammeKontoOgBeloeb
        = [](const kasseregistrering::TEksternposteringState &A, const kasseregistrering::TEksternposteringState &B) {
              return A.kontoGrundkonto() == B.kontoGrundkonto() && A.kontoSpecifikation() == B.kontoSpecifikation()
                  && qAbs(A.belob() - B.belob()) < kHalvOere;
          };
    TPosteringSave save;
    save.Sent = hoved->GetState();
    // Once the posting is gone the server may give its id to a part: the row under that id holding another account
    // or amount is a part.
    kasseregistrering::EksternposteringStateArray egen;
    Guarded(&HandleCallError, true, [&] { egen = LaesGemtPostering(Stub(), hoved); });
    const QString hovedId = hoved->ObjectID();
    // The original still stands with its account and amount, so the split did not happen and there
    // is no need to look for parts.
    if (!egen.isEmpty() && egen.first() && egen.first()->id() == hovedId
        && sammeKontoOgBeloeb(*save.Sent, *egen.first()))
        return false;
    QList<std::shared_ptr<kasseregistrering::TEksternposteringState>> underNoegle;
    Guarded(&HandleCallError, true, [&] { underNoegle = ReadUnderKey(save, SenesteUnderNoegle); });
    QList<kasseregistrering::EksternposteringState> dele;
    for (int i = 1; i < Postings->Count(); ++i) {
        auto del = static_cast<TEksternposteringStateCO *>(Postings->Items(i))->GetState();
        // ReadUnderKey returns rows with the first line's subtype only; parts carrying a subtype
        // are not looked for.
        if (del->posteringsundertype().trimmed().isEmpty())
            dele.append(std::move(del));
    }
    // Parts alike are one another's equals, so each takes any stored row like it; more rows like a part than parts
    // like it were stored since the save began by another log-on too, and which are the split's cannot be told.
    QSet<QString> fundne;
    for (qsizetype i = 0; i < dele.size(); ++i) {
        const auto ledig = [&](const kasseregistrering::EksternposteringState &P) {
            // A row qualifies if it is new since the snapshot or has taken over the original's id,
            // and no earlier part has claimed it.
            return P && (Foer.Efter(P->id()) || P->id() == hovedId) && !fundne.contains(P->id())
                && sammeKontoOgBeloeb(*dele[i], *P);
        };
        const auto ens
            = [&](const kasseregistrering::EksternposteringState &D) { return sammeKontoOgBeloeb(*dele[i], *D); };
        const auto gemt = std::find_if(underNoegle.cbegin(), underNoegle.cend(), ledig);
        if (gemt == underNoegle.cend())
            return false;
        // Free rows are weighed against the alike parts not yet placed, this one included. Two
        // parts of 50 and two such rows: 2 against 2, then 1 against 1, and both are placed. With
        // three rows 3 exceeds 2 and the method throws; with one row the second part finds none
        // and the answer is false.
        if (std::count_if(underNoegle.cbegin(), underNoegle.cend(), ledig)
            > std::count_if(dele.cbegin() + i, dele.cend(), ens))
            throw TabtSvar::EFlereGemte();
        // Claims the row after the count, so the next alike part sees one row and one part fewer.
        fundne.insert((*gemt)->id());
    }
    // Also reached when there was no part to look for; then the missing original alone decides.
    return true;
}

bool TKasseregistreringFacadeCO::findSummerForBilag(TSumFelterStateCO *&Sums)
{
    return Guarded(&HandleCallError, true, [&] {
        // The call writes its sums into this value, which is then copied back into the same
        // object: Sums has to point to one beforehand and is not replaced.
        auto value = Sums->GetState();
        Stub().findSummerForBilag(value);
        UpdateFromSavedState(Sums, StoredId(value, "findSummerForBilag"), value);
        return true;
    });
}

void TKasseregistreringFacadeCO::findSummerForNotater(TSumFelterNotaterStateCO *&Sums)
{
    Guarded(&HandleCallError, true, [&] {
        // Works like findSummerForBilag, but reports success by returning at all.
        auto value = Sums->GetState();
        Stub().findSummerForNotater(value);
        UpdateFromSavedState(Sums, StoredId(value, "findSummerForNotater"), value);
    });
}
