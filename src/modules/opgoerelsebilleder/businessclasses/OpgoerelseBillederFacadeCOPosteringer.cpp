// TOpgoerelseBillederFacadeCO: the postings behind the statement, the livestock difference amounts, the
// depreciation, the production-branch results and the property valuations.

#include <QScopeGuard>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/opgoerelsebilleder/businessclasses/ForskelsBeloebStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCOCalls.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"

using namespace FacadeCalls;
using namespace opgoerelsebillederfacade;

namespace {

// Every failure but the server's refusal counts as a lost connection; the callers repeat once.
void Reconnecting(const std::exception &E)
{
    // With false the handler can return instead of re-raising. listProdgreneResultat depends on
    // this: its guarded call then gives false and it makes empty lists.
    TQ27CorbaFacade::HandleCallError(E, false);
}

// The posting reads share this one path, so they build the same class of object and treat failures
// alike; a change here reaches all of them.
template<class TCall>
TKOVObjectList *Posteringer(TCall Call)
{
    return ReadList<TPosteringStateCO>(Call, Reconnecting);
}

// The statement period the task choice gives.
int PeriodeFra()
{
    return System().opgaveValgFradato();
}

// Both ends of the period are read from the task choice at each call and are not stored, so a new
// choice takes effect with the next request.
int PeriodeTil()
{
    return System().opgaveValgTildato();
}

} // namespace

TKOVObjectList *TOpgoerelseBillederFacadeCO::udtraekAllePosteringer(int SystemNummer)
{
    return Posteringer([&] { return Stub().udtraekAllePosteringer(SystemNummer); });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::udtraekBilledPosteringer(int SystemNummer, const QString &BilledKode)
{
    return Posteringer([&] { return Stub().udtraekBilledPosteringer(SystemNummer, BilledKode); });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::udtraekKontoPosteringer(
    int KontoGrund, int KontoSpecifikation, int SystemNummer)
{
    // SystemNummer moves to the front: KontoGrund 1000, KontoSpecifikation 20 and system 7 are
    // sent as 7, 1000, 20. All three are ints, so only the order keeps them apart.
    return Posteringer([&] { return Stub().udtraekKontoPosteringer(SystemNummer, KontoGrund, KontoSpecifikation); });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::listForslagPosteringer(
    TOpgoerelseStateCO *Linie, QChar PosteringsArt, int SystemNummer)
{
    // A temporary account object that serves only to build the value sent to the server. The guard
    // below frees it on every way out, also when a read throws.
    TKontoNummer14CifretStateCO *konto = ::CreateNew<TKontoNummer14CifretStateCO>();
    auto release = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    konto->SetkontoGrundKonto(Linie->kontoGrund());
    konto->SetkontoSpecifikation(Linie->kontoSpecifikation());
    // The two classes name this code differently: kodeVirksomhed on the line fills kodeVirkPrivat
    // on the account.
    konto->SetkodeVirkPrivat(Linie->kodeVirksomhed());
    konto->SetkodePerson(Linie->kodePerson());
    konto->SetkodeSted(Linie->kodeSted());
    konto->SetkodeProduktionsGren(Linie->produktionsgren());
    TKOVObjectList *forslag = Posteringer([&] {
        // Must come before GetState, and stands inside the lambda so that a failure in it is
        // handled like a failed read.
        konto->SaveObject();
        return Stub().listForslagPosteringer(SystemNummer, PosteringsArt, konto->GetState());
    });
    for (int i = 0; i < forslag->Count(); ++i) {
        // The cast holds because Posteringer builds its list from TPosteringStateCO.
        auto *postering = static_cast<TPosteringStateCO *>(forslag->Items(i));
        // Notes whether the posting came with a new id. It is done straight after the read, while
        // the id is still the one the answer brought.
        postering->SetArrivedAsNew(TKOVCorbaObject::IsNewID(postering));
    }
    return forslag;
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::udtraekStatusPosterForrigePeriode(int SystemNummer)
{
    return Posteringer([&] { return Stub().udtraekStatusPosterForrigePeriode(SystemNummer); });
}

TForskelsBeloebStateCO *TOpgoerelseBillederFacadeCO::hentForskelsBeloeb(TKOVDate *Dato, int SystemNummer)
{
    // Dato is dereferenced when the call is made and must not be null.
    return ReadOne<TForskelsBeloebStateCO>([&] { return Stub().hentForskelsBeloeb(Dato->AsInteger(), SystemNummer); });
}

void TOpgoerelseBillederFacadeCO::gemForskelsBeloeb(TForskelsBeloebStateCO *ForskelsBeloeb, int SystemNummer)
{
    // The saved amounts come back into ForskelsBeloeb itself; any failure, an answer without id
    // included, leaves as an exception.
    SaveAndTake(ForskelsBeloeb, "gemForskelsBeloeb",
        [&](const auto &Value) { return Stub().gemForskelsBeloeb(SystemNummer, Value); });
}

TForskelsBeloebStateCO *TOpgoerelseBillederFacadeCO::opretPrimoForskelsBelob(int SystemNummer)
{
    // Handled as a read: no client object is sent or updated, and the answer becomes an object of
    // its own.
    return ReadOne<TForskelsBeloebStateCO>([&] { return Stub().opretPrimoForskelsBelob(SystemNummer); });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::listAfskrivningSpecifikation(int &SpecifikationsTilstand,
    const QString &Mode, int KontoGrund, int KontoSpecifikation, const QString &BilledKode, int Visning)
{
    // Fetched outside the guarded read, so a failure here goes straight to the caller and not
    // through Reconnecting.
    const int systemNummer = MedlemSystemNummer();
    // The server may change the state number, so it works on a copy. If the caller passes 1, the
    // server sets 2 and building the list then throws, the caller still has 1.
    int tilstand = SpecifikationsTilstand;
    TKOVObjectList *linier = ReadList<TOpgoerelseStateCO>(
        [&] {
            return Stub().listAfskrivningSpecifikation(systemNummer, KontoGrund, KontoSpecifikation, Visning,
                BilledKode, PeriodeFra(), PeriodeTil(), Mode, tilstand);
        },
        Reconnecting);
    // Handed back only after ReadList has returned, so the number and the lines belong to the same
    // call.
    SpecifikationsTilstand = tilstand;
    return linier;
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::listBevUltimoAfskStates(int KontoGrund, int KontoSpecifikation)
{
    const int systemNummer = MedlemSystemNummer();
    return ReadList<TBevUltimoAfskStateCO>(
        [&] {
            // The period is fetched inside the lambda, so an error in reading the task choice is
            // handled by Reconnecting, unlike one from MedlemSystemNummer above.
            return Stub().listBevUltimoAfskStates(
                systemNummer, KontoGrund, KontoSpecifikation, QStringLiteral("AOD"), PeriodeFra(), PeriodeTil());
        },
        Reconnecting);
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::beregnAfskrivningsObjekt(bool &Beregnet, const QString &Tekst,
    TMultiError *&Fejl, int Bekraeftelse, int SpecifikationsTilstand, TMultiError *&Meddelelser,
    TOpgoerelseStateCO *Linie, TMultiError *&Spoergsmaal, const QString &BilledKode, int Visning)
{
    const int systemNummer = MedlemSystemNummer();
    // The result and the three message lists are first gathered in locals. An exception from the
    // server or from building the list leaves all of the caller's variables unchanged.
    return Guarded(&HandleObjectSaveError, nullptr, [&] {
        bool beregnet = false;
        generel::InvalidStateStates fejl;
        generel::InvalidStateStates spoergsmaal;
        generel::InvalidStateStates meddelelser;
        const auto linier
            = Stub().beregnAfskrivningsObjekt(systemNummer, BilledKode, Linie->GetState(), Visning, PeriodeFra(),
                PeriodeTil(), Bekraeftelse, SpecifikationsTilstand, Tekst, beregnet, fejl, spoergsmaal, meddelelser);
        // When the server reports that nothing was calculated, its lines are dropped and the
        // result is null, not an empty list. The caller must test Beregnet or the pointer before
        // using it.
        TKOVObjectList *liste
            = beregnet ? ListFromStates(TOpgoerelseStateCO::StaticClass(), ToStates(linier)) : nullptr;
        // From here the caller's variables are set, after the step that builds objects. The
        // messages are passed on whether or not beregnet is true, since they can explain a missing
        // result.
        Beregnet = beregnet;
        SetErrors(Meddelelser, meddelelser, true);
        SetErrors(Fejl, fejl, false);
        SetErrors(Spoergsmaal, spoergsmaal, false);
        return liste;
    });
}

void TOpgoerelseBillederFacadeCO::listProdgreneResultat(int Kredsnr, int Omraade, int Kontoplan,
    TKOVObjectList *&ResultatLinier, TKOVObjectList *&Prodgrene, TKOVObjectList *&Vaerdier, int Sted, int SystemNummer)
{
    // The screen shows the results as it first read them.
    const auto keepLive = TRefresh::KeepLive;
    // The three lists reach the caller together or not at all. If building the third throws,
    // lister frees the first two and none of the out parameters has been set.
    const bool done = Guarded(&Reconnecting, [&] {
        opgoerelsebilleder::ProdgreneResultatProdgrenStateArray prodgrene;
        opgoerelsebilleder::ProdgreneResultatLinieStateArray linier;
        opgoerelsebilleder::ProdgreneResultatValueStateArray vaerdier;
        Stub().listProdgreneResultat(Kontoplan, Omraade, Sted, Kredsnr, SystemNummer, prodgrene, linier, vaerdier);
        TOwnedLists lister;
        TKOVObjectList *prodgrenListe = lister.Add(
            ListFromStates(TProdgreneResultatProdgrenStateCO::StaticClass(), ToStates(prodgrene), keepLive));
        TKOVObjectList *linieListe
            = lister.Add(ListFromStates(TProdgreneResultatLinieStateCO::StaticClass(), ToStates(linier), keepLive));
        TKOVObjectList *vaerdiListe
            = lister.Add(ListFromStates(TProdgreneResultatValueStateCO::StaticClass(), ToStates(vaerdier), keepLive));
        // Gives up ownership before the lists are handed out. Without it the destructor would free
        // them at the end of the block and leave the caller with dangling pointers.
        lister.Release();
        // The three parameters have the same pointer type and come in another order than the
        // server's answer, so the compiler would not catch a swap.
        Prodgrene = prodgrenListe;
        ResultatLinier = linieListe;
        Vaerdier = vaerdiListe;
    });
    if (done)
        return;
    // Reached when the failure was handled without re-raising. The caller gets three empty lists
    // and need not test for null.
    Prodgrene = ListFromStates(TProdgreneResultatProdgrenStateCO::StaticClass(), {}, keepLive);
    ResultatLinier = ListFromStates(TProdgreneResultatLinieStateCO::StaticClass(), {}, keepLive);
    Vaerdier = ListFromStates(TProdgreneResultatValueStateCO::StaticClass(), {}, keepLive);
}

namespace {

// Shared by the steps forwards and backwards through the valuations; Call decides the direction.
template<class TCall>
TKOVObjectList *Vurderinger(int &VurderingsNummer, TCall Call)
{
    const int systemNummer = MedlemSystemNummer();
    // A working copy for the server to change: starting at 5, an answer that sets 6 reaches the
    // caller only through the assignment after the read.
    int nummer = VurderingsNummer;
    TKOVObjectList *vurderinger
        = ReadList<TBbrVurderingStateCO>([&] { return Call(systemNummer, nummer); }, Reconnecting);
    VurderingsNummer = nummer;
    return vurderinger;
}

} // namespace

TKOVObjectList *TOpgoerelseBillederFacadeCO::hentNaesteBBRVurdering(int &VurderingsNummer)
{
    // Nummer must stay a reference in the lambda. Taken by value, the server's new number would be
    // lost and the next step would start from the old one.
    return Vurderinger(VurderingsNummer,
        [this](int SystemNummer, int &Nummer) { return Stub().hentNaesteBBRVurdering(SystemNummer, Nummer); });
}

TKOVObjectList *TOpgoerelseBillederFacadeCO::hentForrigeBBRVurdering(int &VurderingsNummer)
{
    // Captures this because Stub belongs to the facade, while Vurderinger is a free function.
    return Vurderinger(VurderingsNummer,
        [this](int SystemNummer, int &Nummer) { return Stub().hentForrigeBBRVurdering(SystemNummer, Nummer); });
}
