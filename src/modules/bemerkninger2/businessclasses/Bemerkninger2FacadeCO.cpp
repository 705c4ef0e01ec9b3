/*
 * Carries the second version's remark calls to the server through one stub and turns the answers
 * into client objects. Reads build new lists, while saves and deletions update the object passed
 * in and map a failed server call onto it. When a save has lost its answer, bemOversigtGemt and
 * landsBemerkningerKopiGemt read the server's lists afresh and look for the new object there.
 */
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"

#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_c.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeFaelles.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"

using namespace FacadeCalls;
using namespace BemerkningerFacadeFaelles;

KOV_BEGIN_CLASS(TBemerkninger2FacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TBemerkninger2FacadeCO::TBemerkninger2FacadeCO() = default;

TBemerkninger2FacadeCO::~TBemerkninger2FacadeCO() = default;

void TBemerkninger2FacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<bemerkninger2::TBemerkninger2FacadeStub>();
}

void TBemerkninger2FacadeCO::Assign(TObject *Source)
{
    // A null source or one of another class is passed over silently: the cast gives null and
    // nothing is copied.
    if (dynamic_cast<TBemerkninger2FacadeCO *>(Source))
        inherited::Assign(Source);
}

bemerkninger2::TBemerkninger2FacadeStub &TBemerkninger2FacadeCO::Stub()
{
    // Covers a facade used before CreateNew has run. The reference returned is valid until
    // CreateNew replaces the stub or the facade is destroyed.
    if (!FStub)
        FStub = std::make_unique<bemerkninger2::TBemerkninger2FacadeStub>();
    return *FStub;
}

TKOVObjectList *TBemerkninger2FacadeCO::listBemBestillinger()
{
    return ReadList<TBemerkninger2BestillingStateCO>([&] { return Stub().listBemBestillinger(); });
}

TKOVObjectList *TBemerkninger2FacadeCO::listBemOversigt(int BestillingsNummer, const TKOVDate *FraDato, int KredsNummer,
    bool OnlineBruger, bemerkninger2::TypeList Visning, int SystemNummer, const TKOVDate *TilDato)
{
    return ReadList<TBemerkninger2OversigtStateCO>([&] {
        // The wire order differs from this method's own. KredsNummer and SystemNummer are both
        // int, so swapping them would compile unnoticed.
        return Stub().listBemOversigt(
            OnlineBruger, BestillingsNummer, Visning, KredsNummer, SystemNummer, DatoTal(FraDato), DatoTal(TilDato));
    });
}

TKOVObjectList *TBemerkninger2FacadeCO::saveBemOversigt(generel::InvalidStateStates &Advarsler,
    TBemerkninger2OversigtStateCO *Bemerkning, TBemerkninger2OversigtStateCO *KopiFra, int FraDato, int KredsNummer,
    bool OnlineBruger, bemerkninger2::TypeList Visning, int SystemNummer, int BekraeftetKode, int TilDato)
{
    return GemOversigt(Bemerkning, KopiFra, [&](const auto &Linie, const auto &Kilde) {
        // Emptied just before the call, so that nothing from an earlier attempt with the same list
        // remains when the line is saved again with BekraeftetKode.
        Advarsler.clear();
        return Stub().saveBemOversigt(OnlineBruger, Visning, KredsNummer, SystemNummer, FraDato, TilDato, Linie, Kilde,
            BekraeftetKode, Advarsler);
    });
}

bool TBemerkninger2FacadeCO::bemOversigtGemt(TBemerkninger2OversigtStateCO *Bemerkning, int FraDato, int KredsNummer,
    bool OnlineBruger, int SystemNummer, int TilDato, const TKOVObjectList *Kendte)
{
    bemerkninger2::Bemerkninger2OversigtStateArray gemte;
    // Asks for ALLE, whatever kind the screen shows, but only for the line's own printout order.
    // If a failure is handled without throwing, gemte stays empty and no line can match.
    Guarded(&HandleCallError, true, [&] {
        gemte = Stub().listBemOversigt(OnlineBruger, Bemerkning->bestillingsNummer(), bemerkninger2::TypeList::ALLE,
            KredsNummer, SystemNummer, FraDato, TilDato);
    });
    return BemerkningerFacadeFaelles::OversigtGemt(Bemerkning, gemte, Kendte);
}

int TBemerkninger2FacadeCO::deleteBemOversigt(TBemerkninger2OversigtStateCO *Bemerkning, int FraDato, int KredsNummer,
    bool OnlineBruger, bemerkninger2::TypeList Visning, int SystemNummer, int TilDato)
{
    Guarded(&HandleSaveError, Bemerkning, [&] {
        // The server gets the line's whole state, not just its id. The answer is taken inside the
        // guard, so a failure while taking it is mapped onto Bemerkning too.
        TakeRemainingAnswer(Bemerkning,
            Stub().deleteBemOversigt(
                OnlineBruger, Visning, KredsNummer, SystemNummer, FraDato, TilDato, Bemerkning->GetState()));
    });
    // Also reached when a failure was handled without throwing, so 0 does not prove that the line
    // was deleted.
    return 0;
}

TKOVObjectList *TBemerkninger2FacadeCO::listLandsBemerkningerKopi()
{
    // EfterLbnr sorts in place and returns the list it was given, so the caller still has just one
    // list to free.
    return EfterLbnr(ReadList<TLandsBemerkninger2KopiStateCO>([&] { return Stub().listLandsBemerkningerKopi(); }));
}

TKOVObjectList *TBemerkninger2FacadeCO::listLandsBemerkningerKopiNotCopied()
{
    return EfterLbnr(
        ReadList<TLandsBemerkninger2KopiStateCO>([&] { return Stub().listLandsBemerkningerKopiNotCopied(); }));
}

TLandsBemerkninger2KopiStateCO *TBemerkninger2FacadeCO::saveLandsBemerkningerKopi(TLandsBemerkninger2KopiStateCO *Kopi)
{
    // Outside the failure mapping: a failure here passes unchanged.
    Kopi->SaveObject();
    return SaveOne(Kopi, [&](const auto &Value) { return Stub().saveLandsBemerkningerKopi(Value); });
}

bool TBemerkninger2FacadeCO::landsBemerkningerKopiGemt(TLandsBemerkninger2KopiStateCO *Kopi)
{
    // The call inside decltype is not evaluated; it only names the answer's type. The list stays
    // empty if the read below fails without throwing.
    decltype(Stub().listLandsBemerkningerKopi()) gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listLandsBemerkningerKopi(); });
    return KopiordreGemt(Kopi, gemte);
}

TLandsBemerkninger2KopiStateCO *TBemerkninger2FacadeCO::deleteLandsBemerkningerKopi(
    TLandsBemerkninger2KopiStateCO *Kopi)
{
    // An order that was never stored is deleted on the client without a server call. For a stored
    // one the server goes first: if that call throws, DeleteObject is skipped and the order
    // remains on the client.
    const bool deleted = Guarded(&HandleSaveError, Kopi, [&] {
        if (Kopi->Stored())
            Stub().deleteLandsBemerkningerKopi(Kopi->ObjectID());
        Kopi->DeleteObject(nullptr);
    });
    return deleted ? nullptr : Kopi;
}

void TBemerkninger2FacadeCO::kopier(TMultiError *&Fejl)
{
    // Kopier overwrites Fejl with a new list before the call, so Fejl must not hold the only
    // pointer to an earlier one. With 3 orders copied and no errors, the list holds the single
    // message "Antal kopieret 3".
    Kopier(Fejl, [&](generel::InvalidStateStates &Liste) { return Stub().kopier(Liste); });
}
