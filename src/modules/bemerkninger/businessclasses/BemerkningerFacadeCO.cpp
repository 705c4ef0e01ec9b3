/*
 * Passes remark requests on to a server stub and turns the answers into client objects or lists of
 * them. The stub calls run as lambdas inside shared helpers such as ReadList, SaveOne, DeleteOne
 * and Guarded, which take care of failures. The methods ending in Gemt read the server's rows
 * again and compare them with an object, to tell whether its save got through. Parameter order
 * often differs between these methods and the stub, and many neighbours are plain ints, so a
 * swapped pair would still compile.
 */
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_c.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeFaelles.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

using namespace FacadeCalls;
using namespace BemerkningerFacadeFaelles;

KOV_BEGIN_CLASS(TBemerkningerFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TBemerkningerFacadeCO::TBemerkningerFacadeCO() = default;

// Destroying the stub through its unique_ptr needs the complete stub type, which this file
// includes.
TBemerkningerFacadeCO::~TBemerkningerFacadeCO() = default;

void TBemerkningerFacadeCO::CreateNew()
{
    // The base class is set up first; then a new stub replaces any that Stub() had already made.
    inherited::CreateNew();
    FStub = std::make_unique<bemerkninger::TBemerkningerFacadeStub>();
}

void TBemerkningerFacadeCO::Assign(TObject *Source)
{
    // A null Source or one of another class is ignored without an error. The stub is not copied
    // here; this object keeps its own.
    if (dynamic_cast<TBemerkningerFacadeCO *>(Source))
        inherited::Assign(Source);
}

bemerkninger::TBemerkningerFacadeStub &TBemerkningerFacadeCO::Stub()
{
    // Covers an object that is used without CreateNew having run. The returned reference holds
    // only until FStub is replaced, so fetch it anew for each call.
    if (!FStub)
        FStub = std::make_unique<bemerkninger::TBemerkningerFacadeStub>();
    return *FStub;
}

QString TBemerkningerFacadeCO::hentBestillingsTekst(int BestillingsNummer, int KredsNummer)
{
    // The stub wants KredsNummer first, the reverse of this method. The failure handler also
    // differs from the HandleCallError used when reading back saves.
    return Guarded(
        &PassUnlessConnectionLost, [&] { return Stub().hentBestillingsTekst(KredsNummer, BestillingsNummer); });
}

TKOVObjectList *TBemerkningerFacadeCO::listBemBestillinger()
{
    return ReadList<TBemerkningerBestillingStateCO>([&] { return Stub().listBemBestillinger(); });
}

TKOVObjectList *TBemerkningerFacadeCO::listBemIdenterAfsnit(int BestillingsNummer, int KredsNummer)
{
    return ReadList<TBemerkningerAfsnitStateCO>(
        [&] { return Stub().listBemIdenterAfsnit(KredsNummer, BestillingsNummer); });
}

TKOVObjectList *TBemerkningerFacadeCO::listBemIdenterPaaBestnr(int BestillingsNummer)
{
    return ReadList<TBemerkningerIdentStateCO>([&] { return Stub().listBemIdenterPaaBestnr(BestillingsNummer); });
}

TKOVObjectList *TBemerkningerFacadeCO::listBemIdenterPlaceringer(
    int Afsnit, int BestillingsNummer, int DelAfsnit, int KredsNummer)
{
    // Called with (3, 120, 1, 7), this sends the stub (7, 120, 3, 1): KredsNummer moves to the
    // front and Afsnit goes next to DelAfsnit.
    return ReadList<TBemerkningerPlaceringStateCO>(
        [&] { return Stub().listBemIdenterPlaceringer(KredsNummer, BestillingsNummer, Afsnit, DelAfsnit); });
}

void TBemerkningerFacadeCO::saveBemerkningerIdent(TBemerkningerIdentStateCO *Ident)
{
    SaveOne(Ident, [&](const auto &Value) { return Stub().saveBemerkningerIdent(Value); });
}

// Kendte must hold the placements read before the save. A list read afterwards would already
// contain the new row, which would then be passed over as known.
bool TBemerkningerFacadeCO::bemerkningerIdentGemt(TBemerkningerIdentStateCO *Ident, const TKOVObjectList *Kendte)
{
    // The server takes any number of placements alike, so only one the screen had not read is the one sent.
    bemerkninger::BemerkningerIdentStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listBemIdenterPaaBestnr(Ident->bestillingsNummer()); });
    // The order number is not compared, because the rows were requested for that number alone.
    return TagGemt(Ident, gemte, [&](const bemerkninger::TBemerkningerIdentState &Gemt) {
        return Gemt.afsnit() == Ident->afsnit() && Gemt.delAfsnit() == Ident->delAfsnit()
            && Gemt.note() == Ident->note() && Gemt.sekvens() == Ident->sekvens()
            && Gemt.placeringsTekst() == Ident->placeringsTekst() && Gemt.prodgrenTilladt() == Ident->prodgrenTilladt()
            && !ErKendt(Kendte, Gemt.id());
    });
}

void TBemerkningerFacadeCO::sletBemerkningerIdent(TBemerkningerIdentStateCO *Ident)
{
    DeleteOne(Ident, false, [&] { Stub().sletBemerkningerIdent(Ident->GetState()); });
}

TKOVObjectList *TBemerkningerFacadeCO::listBemOversigt(int BestillingsNummer, const TKOVDate *FraDato, int KredsNr,
    bool OnlineBruger, bemerkninger::TypeList Visning, int SystemNummer, const TKOVDate *TilDato)
{
    // DatoTal converts the date objects to the numbers the stub takes; the save, read-back and
    // delete below receive theirs as ints already.
    return ReadList<TBemerkningerOversigtStateCO>([&] {
        return Stub().listBemOversigt(
            OnlineBruger, BestillingsNummer, Visning, KredsNr, SystemNummer, DatoTal(FraDato), DatoTal(TilDato));
    });
}

TKOVObjectList *TBemerkningerFacadeCO::saveBemOversigt(generel::InvalidStateStates &InvalidStates,
    TBemerkningerOversigtStateCO *BemOversigt, TBemerkningerOversigtStateCO *KopiFra, int FraDato, int KredsNr,
    bool OnlineBruger, bemerkninger::TypeList Visning, int SystemNummer, int AccepteretFejlkode, int TilDato)
{
    return GemOversigt(BemOversigt, KopiFra, [&](const auto &Linie, const auto &Kilde) {
        // Emptied just before the stub call, so entries left from an earlier save are not mistaken
        // for this one's. AccepteretFejlkode goes to the server unchanged.
        InvalidStates.clear();
        return Stub().saveBemOversigt(OnlineBruger, Visning, KredsNr, SystemNummer, FraDato, TilDato, Linie, Kilde,
            AccepteretFejlkode, InvalidStates);
    });
}

bool TBemerkningerFacadeCO::bemOversigtGemt(TBemerkningerOversigtStateCO *BemOversigt, int FraDato, int KredsNr,
    bool OnlineBruger, int SystemNummer, int TilDato, const TKOVObjectList *Kendte)
{
    bemerkninger::BemerkningerOversigtStateArray gemte;
    Guarded(&HandleCallError, true, [&] {
        // Reads with ALLE instead of a caller's Visning, so a saved row is found even if the
        // screen's current view would leave it out.
        gemte = Stub().listBemOversigt(OnlineBruger, BemOversigt->bestillingsNummer(), bemerkninger::TypeList::ALLE,
            KredsNr, SystemNummer, FraDato, TilDato);
    });
    return BemerkningerFacadeFaelles::OversigtGemt(BemOversigt, gemte, Kendte);
}

int TBemerkningerFacadeCO::deleteBemOversigt(TBemerkningerOversigtStateCO *BemOversigt, int FraDato, int KredsNr,
    bool OnlineBruger, bemerkninger::TypeList Visning, int SystemNummer, int TilDato)
{
    // This delete brings back an answer, which TakeRemainingAnswer receives together with
    // BemOversigt; the DeleteOne lambdas return nothing.
    Guarded(&HandleSaveError, BemOversigt, [&] {
        TakeRemainingAnswer(BemOversigt,
            Stub().deleteBemOversigt(
                OnlineBruger, Visning, KredsNr, SystemNummer, FraDato, TilDato, BemOversigt->GetState()));
    });
    // Always 0, so the value tells a caller nothing about the outcome.
    return 0;
}

TBemerkningDialogueStateCO *TBemerkningerFacadeCO::listEjendomsBemBinaerDialogue(const QString &BemerkningId, bool Flag)
{
    // The XML file is fetched inside the lambda, so it is read anew on each call and a failure
    // there also passes through ReadOne. The two methods below differ only in the stub method they
    // call.
    return ReadOne<TBemerkningDialogueStateCO>([&] {
        return Stub().listEjendomsBemBinaerDialogue(BemerkningId, TUdskriftsController::GetBemerkningXmlFile(), Flag);
    });
}

TBemerkningDialogueStateCO *TBemerkningerFacadeCO::listKredsBemBinaerDialogue(const QString &BemerkningId, bool Flag)
{
    return ReadOne<TBemerkningDialogueStateCO>([&] {
        return Stub().listKredsBemBinaerDialogue(BemerkningId, TUdskriftsController::GetBemerkningXmlFile(), Flag);
    });
}

TBemerkningDialogueStateCO *TBemerkningerFacadeCO::listLandsBemBinaerDialogue(const QString &BemerkningId, bool Flag)
{
    return ReadOne<TBemerkningDialogueStateCO>([&] {
        return Stub().listLandsBemBinaerDialogue(BemerkningId, TUdskriftsController::GetBemerkningXmlFile(), Flag);
    });
}

TKOVObjectList *TBemerkningerFacadeCO::listLandsBemerkningerKopi()
{
    // Both copy lists pass through EfterLbnr, so they reach the caller arranged alike.
    return EfterLbnr(ReadList<TLandsBemerkningerKopiStateCO>([&] { return Stub().listLandsBemerkningerKopi(); }));
}

TKOVObjectList *TBemerkningerFacadeCO::listLandsBemerkningerKopiNotCopied()
{
    return EfterLbnr(
        ReadList<TLandsBemerkningerKopiStateCO>([&] { return Stub().listLandsBemerkningerKopiNotCopied(); }));
}

TLandsBemerkningerKopiStateCO *TBemerkningerFacadeCO::saveLandsBemerkningerKopi(TLandsBemerkningerKopiStateCO *Kopi)
{
    // Outside the failure mapping: a failure here passes unchanged.
    Kopi->SaveObject();
    // Reached only when SaveObject returned normally; if it throws, nothing is sent to the server.
    return SaveOne(Kopi, [&](const auto &Value) { return Stub().saveLandsBemerkningerKopi(Value); });
}

bool TBemerkningerFacadeCO::landsBemerkningerKopiGemt(TLandsBemerkningerKopiStateCO *Kopi)
{
    // decltype only takes the type of the answer and does not run the call; the server is asked
    // once, inside Guarded.
    decltype(Stub().listLandsBemerkningerKopi()) gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listLandsBemerkningerKopi(); });
    return KopiordreGemt(Kopi, gemte);
}

void TBemerkningerFacadeCO::deleteLandsBemerkningerKopi(TLandsBemerkningerKopiStateCO *Kopi)
{
    // Sends just the object's id, whereas sletBemerkningerIdent sends the whole state.
    DeleteOne(Kopi, false, [&] { Stub().deleteLandsBemerkningerKopi(Kopi->ObjectID()); });
}

void TBemerkningerFacadeCO::kopier(TMultiError *&Errors)
{
    // Errors is a reference to the caller's pointer, so the helper can set it. The helper also
    // supplies Fejl, the list handed to the stub for invalid states.
    Kopier(Errors, [&](generel::InvalidStateStates &Fejl) { return Stub().kopier(Fejl); });
}
