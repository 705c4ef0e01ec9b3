/*
 * Carries the calls about production branches, their headings, collective branches, payment types,
 * places and VAT rates between the client's objects and the server. The operations wrap a call on
 * one shared stub in a lambda and give it to a helper of FacadeCalls: ReadList and ReadOne make
 * objects of the answer, while Guarded and SaveOne run saves and deletes with an error handler.
 * The methods ending in Gemt are for a save whose answer was lost: they list again and look for
 * the object sent. Where an older object could be mistaken for it, a method ending in Foer must
 * collect the ids before the save.
 */
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_c.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ListProduktionsGreneSoegeParamStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "platform/Exception.h"

using namespace FacadeCalls;

namespace {

// A level the method has no operation for; raised inside the method's failure guard, so it ends like
// any other unexpected failure.
[[noreturn]] void ForkertNiveau(const QString &Niveau, const char *Metode)
{
    // Level 3 in SaveSted gives "Forkert niveau (3) i saveSted". Both places are filled by one arg
    // call, so a percent mark in the level text is not taken for a place of its own.
    throw Exception(QStringLiteral("Forkert niveau (%1) i %2").arg(Niveau, QLatin1String(Metode)));
}

// Neither form returns, so the code after a level choice runs only when a stub call was made, and
// an empty svar is not taken for an answer.
[[noreturn]] void ForkertNiveau(int Niveau, const char *Metode)
{
    ForkertNiveau(QString::number(Niveau), Metode);
}

} // namespace

KOV_BEGIN_CLASS(TKontoplanOvrigeFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TKontoplanOvrigeFacadeCO::TKontoplanOvrigeFacadeCO() = default;

TKontoplanOvrigeFacadeCO::~TKontoplanOvrigeFacadeCO() = default;

void TKontoplanOvrigeFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<kontoplanovrige::TKontoplanOvrigeFacadeStub>();
}

void TKontoplanOvrigeFacadeCO::Assign(TObject *Source)
{
    // A source of another class, or null, is passed over without an error. The stub is not taken
    // over here; the object keeps its own.
    if (dynamic_cast<TKontoplanOvrigeFacadeCO *>(Source))
        inherited::Assign(Source);
}

kontoplanovrige::TKontoplanOvrigeFacadeStub &TKontoplanOvrigeFacadeCO::Stub()
{
    // Covers an object that is called without having been through CreateNew. Calls go through here
    // rather than to FStub, so they need not test for null.
    if (!FStub)
        FStub = std::make_unique<kontoplanovrige::TKontoplanOvrigeFacadeStub>();
    return *FStub;
}

TKOVObjectList *TKontoplanOvrigeFacadeCO::listProduktionsgrenOverskrifter(int KredsNummer, int SystemNummer)
{
    // The list is handed to the caller, who frees it, as the heading tree does after building.
    return ReadList<TProduktionsgrenOverskriftStateCO>(
        [&] { return Stub().listProduktionsgrenOverskrifter(KredsNummer, SystemNummer); });
}

TKOVObjectList *TKontoplanOvrigeFacadeCO::listProduktionsgrene(TListProduktionsGreneSoegeParamStateCO *SoegeParam)
{
    // The search parameter carries the refresh choice with it: NoRefresh gives KeepLive, otherwise
    // Reload. SoegeParam must not be null, as it is read for both the call and the mode.
    return ReadList<TProduktionsgrenStateCO>([&] { return Stub().listProduktionsgrene(SoegeParam->GetState()); },
        SoegeParam->NoRefresh ? TRefresh::KeepLive : TRefresh::Reload);
}

TKOVObjectList *TKontoplanOvrigeFacadeCO::listProduktionsgreneUdfraSamleProduktionsgren(
    int KredsNummer, int SamleProduktionsGrensNummer, int SystemNummer)
{
    return ReadList<TProduktionsgrenStateCO>([&] {
        // The stub takes the system number before the collective branch, the method the other way
        // round. All three are int, so the compiler would not notice a swap.
        return Stub().listProduktionsgreneUdfraSamleProduktionsgren(
            KredsNummer, SystemNummer, SamleProduktionsGrensNummer);
    });
}

TKOVObjectList *TKontoplanOvrigeFacadeCO::listProduktionsgreneUdfraIntervaller(
    const QList<int> &FraNumre, int KredsNummer, int SystemNummer, const QList<int> &TilNumre)
{
    // The lists are read in pairs: 100, 300 with 199, 399 means 100 to 199 and 300 to 399. Lists
    // of different length have no such meaning and are refused before the server is called,
    // outside the guard, so the exception goes straight to the caller.
    if (FraNumre.size() != TilNumre.size())
        throw EKOVFrameworkError(QStringLiteral("listProduktionsgreneUdfraIntervaller: %1 first numbers for %2 last")
                                     .arg(FraNumre.size())
                                     .arg(TilNumre.size()));
    return ReadList<TProduktionsgrenStateCO>(
        [&] { return Stub().listProduktionsgreneUdfraIntervaller(KredsNummer, SystemNummer, FraNumre, TilNumre); });
}

TKOVObjectList *TKontoplanOvrigeFacadeCO::listSamleProduktionsgrene(
    int KredsNummer, int ProduktionsGrensNummer, TSamleProduktionsgrenStateCO *&SamleGren, int SystemNummer)
{
    kontoplanovrige::SamleProduktionsgrenState hoved;
    // One call gives two results: the intervals as its answer and the head through hoved. The head
    // can therefore be tested only after ReadList is done.
    TKOVObjectList *intervaller = ReadList<TSamleProduktionsgrensIntervalStateCO>(
        [&] { return Stub().listSamleProduktionsgrene(KredsNummer, SystemNummer, ProduktionsGrensNummer, hoved); });
    // Without an answer (a failure while the program closes) the caller keeps the head it had.
    if (!hoved)
        return intervaller;
    // The old head is given up only now that a new state is at hand. SamleGren is a reference, so
    // the caller's variable then points at the object for the new id, and the old pointer must not
    // be used through it.
    TKOVForretningsKlasse::Free(SamleGren);
    SamleGren = GetObjectFromState<TSamleProduktionsgrenStateCO>(hoved->id(), hoved);
    return intervaller;
}

void TKontoplanOvrigeFacadeCO::saveProduktionsgrenOverskrift(
    int KredsNummer, TProduktionsgrenOverskriftStateCO *Overskrift, int SystemNummer)
{
    // No answer is taken on, because the server call gives none; the heading controller reads the
    // list again to find what was stored. It also calls SaveObject before coming here.
    Guarded(&HandleObjectSaveError, Overskrift,
        [&] { Stub().saveProduktionsgrenOverskrift(KredsNummer, SystemNummer, Overskrift->GetState()); });
}

bool TKontoplanOvrigeFacadeCO::deleteProduktionsgrenOverskrift(
    int KredsNummer, TProduktionsgrenOverskriftStateCO *Overskrift, int SystemNummer)
{
    Guarded(&HandleSaveError, Overskrift, [&] {
        // Taking on the answer is part of the guarded step, so a delete that throws does not reach
        // the object, and an error while taking it on is handled like one from the call.
        TakeRemainingAnswer(
            Overskrift, Stub().deleteProduktionsgrenOverskrift(KredsNummer, SystemNummer, Overskrift->GetState()));
    });
    return true;
}

int TKontoplanOvrigeFacadeCO::SaveProduktionsgren(TProduktionsgrenStateCO *Produktionsgren)
{
    Guarded(&HandleObjectSaveError, Produktionsgren, [&] {
        kontoplanovrige::ProduktionsgrenState svar;
        // The branch's own letter picks the call, not an argument: L is national, K district and E
        // property. Any other letter, or none, ends in ForkertNiveau before anything is sent.
        const QChar niveau = Produktionsgren->ejerNiveau();
        if (niveau == u'L')
            svar = Stub().saveLandsProduktionsgren(Produktionsgren->GetState());
        else if (niveau == u'K')
            svar = Stub().saveKredsProduktionsgren(Produktionsgren->GetState());
        else if (niveau == u'E')
            svar = Stub().saveEjendomsProduktionsgren(Produktionsgren->GetState());
        else
            ForkertNiveau(QString(niveau), "saveProduktionsgren");
        TakeAnswer(Produktionsgren, svar);
    });
    // The number carries no result; a failed save shows through the error handling of Guarded.
    return 0;
}

namespace {

// The branch of the number of Produktionsgren its level sees, as the server lists it.
kontoplanovrige::ProduktionsgrenStateArray GrenAfNummer(
    kontoplanovrige::TKontoplanOvrigeFacadeStub &Stub, const TProduktionsgrenStateCO *Produktionsgren)
{
    const QChar niveau = Produktionsgren->ejerNiveau();
    auto soeg = std::make_shared<kontoplanovrige::TListProduktionsGreneSoegeParamState>();
    // A number that does not belong to the level is sent as -1. A district branch in district 7
    // asks with 7 and -1, a national one with -1 and -1, and a property's with both numbers.
    soeg->setKredsNummer(niveau == u'L' ? -1 : Produktionsgren->kredsNummer());
    soeg->setSystemNummer(niveau == u'E' ? Produktionsgren->systemNummer() : -1);
    soeg->setListType(kontoplanovrige::ListTyper::VIS_ALLE);
    // Asks for one branch counting forward from the number, not for an exact match. The caller has
    // to compare the number itself, as ProduktionsgrenGemt does.
    soeg->setFraProduktionsGren(Produktionsgren->produktionsGrensNummer());
    soeg->setAntal(1);
    soeg->setFremad(true);
    return Stub.listProduktionsgrene(soeg);
}

} // namespace

QSet<QString> TKontoplanOvrigeFacadeCO::ProduktionsgreneFoer(const TProduktionsgrenStateCO *Produktionsgren)
{
    kontoplanovrige::ProduktionsgrenStateArray gemte;
    // Must run before SaveProduktionsgren, and the ids then go to ProduktionsgrenGemt as Foer.
    // Collected after the save, they could include the new branch, which would then be taken for
    // an old one.
    Guarded(&HandleCallError, true, [&] { gemte = GrenAfNummer(Stub(), Produktionsgren); });
    return IdsOf(gemte);
}

bool TKontoplanOvrigeFacadeCO::ProduktionsgrenGemt(TProduktionsgrenStateCO *Produktionsgren, const QSet<QString> &Foer)
{
    // The server refuses a new branch under a number its level sees already, so one of that number the level
    // owns is the one sent, unless it was there as the save began: a lost refusal leaves the older one, which the
    // frame, reading its branches a page at a time and of a kind, may not hold.
    const QChar niveau = Produktionsgren->ejerNiveau();
    kontoplanovrige::ProduktionsgrenStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = GrenAfNummer(Stub(), Produktionsgren); });
    // The level is compared as well as the number, because the search shows what the level sees.
    // If a property sends branch 120 and the list shows the district's 120, that is not the one
    // sent.
    return TagGemt(Produktionsgren, gemte, Foer, [&](const kontoplanovrige::TProduktionsgrenState &Gemt) {
        return Gemt.produktionsGrensNummer() == Produktionsgren->produktionsGrensNummer()
            && Gemt.ejerNiveau() == niveau;
    });
}

bool TKontoplanOvrigeFacadeCO::DeleteProduktionsgren(int Niveau, TProduktionsgrenStateCO *Produktionsgren)
{
    Guarded(&HandleSaveError, Produktionsgren, [&] {
        kontoplanovrige::ProduktionsgrenState svar;
        const int nummer = Produktionsgren->produktionsGrensNummer();
        // Here the level comes from the argument, unlike in SaveProduktionsgren. The call sends
        // keys and no state: the number alone for the national level, with the district for 1, and
        // with district and property for 2.
        switch (Niveau) {
        case 0:
            svar = Stub().deleteLandsProduktionsgren(nummer);
            break;
        case 1:
            svar = Stub().deleteKredsProduktionsgren(Produktionsgren->kredsNummer(), nummer);
            break;
        case 2:
            svar = Stub().deleteEjendomsProduktionsgren(
                Produktionsgren->kredsNummer(), Produktionsgren->systemNummer(), nummer);
            break;
        default:
            // The screens' message names the branch's own level letter.
            ForkertNiveau(QString(Produktionsgren->ejerNiveau()), "deleteProduktionsgren");
        }
        // Reached only after one of the three calls, since the default case throws.
        TakeRemainingAnswer(Produktionsgren, svar);
    });
    return true;
}

int TKontoplanOvrigeFacadeCO::saveSamleProduktionsgrenInterval(
    TSamleProduktionsgrensIntervalStateCO *Interval, int KredsNummer, int SamleProduktionsGrensNummer, int SystemNummer)
{
    SaveOne(Interval, [&](const auto &Value) {
        // Value is the state SaveOne hands in, and the stub's answer goes back to SaveOne. The
        // system number again comes before the collective branch.
        return Stub().saveSamleProduktionsgrenInterval(KredsNummer, SystemNummer, SamleProduktionsGrensNummer, Value);
    });
    return 0;
}

bool TKontoplanOvrigeFacadeCO::SamleProduktionsgrenIntervalGemt(
    TSamleProduktionsgrensIntervalStateCO *Interval, int KredsNummer, int SamleProduktionsGrensNummer, int SystemNummer)
{
    // The server refuses a new interval that overlaps one of the collective branch's, so one of the same
    // numbers is the one sent.
    kontoplanovrige::SamleProduktionsgrensIntervalStateArray gemte;
    // The listing call requires a place for the head, but the comparison below uses the intervals
    // alone.
    kontoplanovrige::SamleProduktionsgrenState hoved;
    Guarded(&HandleCallError, true, [&] {
        gemte = Stub().listSamleProduktionsgrene(KredsNummer, SystemNummer, SamleProduktionsGrensNummer, hoved);
    });
    // Both ends must agree. If 100 to 199 was sent and 100 to 150 is found, that is an older
    // interval which the new one overlaps, so the save was refused and not lost.
    return TagGemt(Interval, gemte, [&](const kontoplanovrige::TSamleProduktionsgrensIntervalState &Gemt) {
        return Gemt.fraProduktionsGrensNummer() == Interval->fraProduktionsGrensNummer()
            && Gemt.tilProduktionsGrensNummer() == Interval->tilProduktionsGrensNummer();
    });
}

void TKontoplanOvrigeFacadeCO::deleteSamleProduktionsgrenInterval(
    TSamleProduktionsgrensIntervalStateCO *Interval, int SamleProduktionsGrensNummer, int SystemNummer)
{
    Guarded(&HandleSaveError, Interval, [&] {
        // The first number is enough to point out the interval: those of one collective branch do
        // not overlap, so no two of them start at the same number.
        Stub().deleteSamleProduktionsgrenInterval(
            SystemNummer, SamleProduktionsGrensNummer, Interval->fraProduktionsGrensNummer());
    });
}

int TKontoplanOvrigeFacadeCO::SaveBetalingsArt(
    TBetalingsArtStateCO *BetalingsArt, int Niveau, int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, BetalingsArt, [&] {
        kontoplanovrige::BetalingsArtState svar;
        // Payment types are saved for a district (1) or a property (2). There is no national call,
        // so level 0 ends in ForkertNiveau like any unknown level.
        if (Niveau == 1)
            svar = Stub().saveKredsBetalingsArt(KontoplanNummer, KredsNummer, BetalingsArt->GetState());
        else if (Niveau == 2)
            svar
                = Stub().saveEjendomsBetalingsArt(KontoplanNummer, KredsNummer, SystemNummer, BetalingsArt->GetState());
        else
            ForkertNiveau(Niveau, "saveBetalingsArt");
        TakeAnswer(BetalingsArt, svar);
    });
    return 0;
}

bool TKontoplanOvrigeFacadeCO::BetalingsArtGemt(
    TBetalingsArtStateCO *BetalingsArt, int Niveau, int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    // The server refuses a new payment type on a number the level has already, so the one of that number and
    // account at the level is the one sent.
    kontoplanovrige::BetalingsArtStateArray gemte;
    Guarded(
        &HandleCallError, true, [&] { gemte = Stub().listBetalingsArter(KontoplanNummer, KredsNummer, SystemNummer); });
    // The account is compared by basic account and sub-account, which the object's CopyState fills
    // from its account number when saving. Account 123405 is compared as 1234 and 5, and no
    // account as -1 and -1. With Niveau 1 a property's type does not match, and with 2 only a
    // property's does.
    return TagGemt(BetalingsArt, gemte, [&](const kontoplanovrige::TBetalingsArtState &Gemt) {
        return Gemt.betalingsArtNummer() == BetalingsArt->betalingsArtNummer()
            && Gemt.grundKontoNummer() == BetalingsArt->grundKontoNummer()
            && Gemt.specKontoNummer() == BetalingsArt->specKontoNummer() && Gemt.erEjendomsNiveau() == (Niveau == 2);
    });
}

void TKontoplanOvrigeFacadeCO::DeleteBetalingsArt(TBetalingsArtStateCO *BetalingsArt, int BetalingsArtNummer,
    int Niveau, int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    // The number deleted is the argument, not the one held by BetalingsArt; the object serves the
    // error handler and takes on the answer.
    Guarded(&HandleSaveError, BetalingsArt, [&] {
        kontoplanovrige::BetalingsArtState svar;
        if (Niveau == 1)
            svar = Stub().deleteKredsBetalingsArt(KontoplanNummer, KredsNummer, BetalingsArtNummer);
        else if (Niveau == 2)
            svar = Stub().deleteEjendomsBetalingsArt(KontoplanNummer, KredsNummer, SystemNummer, BetalingsArtNummer);
        else
            ForkertNiveau(Niveau, "deleteBetalingsArt");
        TakeRemainingAnswer(BetalingsArt, svar);
    });
}

TKOVObjectList *TKontoplanOvrigeFacadeCO::listBetalingsArter(int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    return ReadList<TBetalingsArtStateCO>(
        [&] { return Stub().listBetalingsArter(KontoplanNummer, KredsNummer, SystemNummer); });
}

TBetalingsArtStateCO *TKontoplanOvrigeFacadeCO::hentBetalingsartEjendom(
    int BetalingsArtNummer, int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    return ReadOne<TBetalingsArtStateCO>(
        [&] { return Stub().hentBetalingsartEjendom(KontoplanNummer, KredsNummer, SystemNummer, BetalingsArtNummer); });
}

TKOVIntegerList *TKontoplanOvrigeFacadeCO::listEjendomsBetalingsarter()
{
    const int systemNummer = MedlemSystemNummer();
    // Held by a smart pointer so that the list is freed if the call throws. Otherwise the caller
    // takes it over, and gets an empty list rather than null when there are no numbers.
    auto numre = std::make_unique<TKOVIntegerList>();
    Guarded(&HandleCallError, true, [&] {
        for (const int nummer : Stub().listEjendomsBetalingsarter(systemNummer))
            numre->Add(nummer);
    });
    return numre.release();
}

int TKontoplanOvrigeFacadeCO::SaveSted(
    [[maybe_unused]] const TKOVDate *Dato, int Niveau, int KredsNummer, TStederStateCO *Sted, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, Sted, [&] {
        kontoplanovrige::StederState svar;
        // The state goes along at all three levels, while the keys grow with the level: none for
        // 0, the district for 1, district and property for 2.
        switch (Niveau) {
        case 0:
            svar = Stub().saveLandsSted(Sted->GetState());
            break;
        case 1:
            svar = Stub().saveKredsSted(KredsNummer, Sted->GetState());
            break;
        case 2:
            svar = Stub().saveEjendomsSted(KredsNummer, SystemNummer, Sted->GetState());
            break;
        default:
            ForkertNiveau(Niveau, "saveSted");
        }
        TakeAnswer(Sted, svar);
    });
    return 0;
}

QSet<QString> TKontoplanOvrigeFacadeCO::StederFoer(int KredsNummer, int SystemNummer)
{
    kontoplanovrige::StederStateArray gemte;
    // StedGemt asks with the same two zeros. The two listings must ask the same question, or a
    // place that was there before the save could be missing from the ids and pass for the new one.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listSteder(KredsNummer, SystemNummer, 0, 0); });
    return IdsOf(gemte);
}

bool TKontoplanOvrigeFacadeCO::StedGemt(
    int Niveau, int KredsNummer, TStederStateCO *Sted, int SystemNummer, const QSet<QString> &Foer)
{
    // The server refuses a new place on a number and first day the level sees already, so one it owns there is
    // the one sent, unless it was there as the save began: a lost refusal leaves the older one, which the screen,
    // showing a property's places valid on a day, may not hold.
    kontoplanovrige::StederStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listSteder(KredsNummer, SystemNummer, 0, 0); });
    // The stored place holds its first day as a number, so the date is converted once before the
    // comparison. The same place number from another day, or at another level, is a different
    // place and does not match.
    const int fra = DatoTal(Sted->datoFra());
    return TagGemt(Sted, gemte, Foer, [&](const kontoplanovrige::TStederState &Gemt) {
        return Gemt.kodeSted() == Sted->kodeSted() && Gemt.datoFra() == fra && int(Gemt.kontoNiveau()) == Niveau;
    });
}

void TKontoplanOvrigeFacadeCO::DeleteSted(const TKOVDate *Dato, int KodeSted, int Niveau, int KredsNummer,
    [[maybe_unused]] TStederStateCO *Sted, int SystemNummer)
{
    // The handler gets no object here, unlike in the other deletes. The place is pointed out by
    // its number and day from the arguments.
    Guarded(&HandleSaveError, nullptr, [&] {
        const int dato = DatoTal(Dato);
        switch (Niveau) {
        case 0:
            Stub().deleteLandsSted(KodeSted, dato);
            break;
        case 1:
            Stub().deleteKredsSted(KredsNummer, KodeSted, dato);
            break;
        case 2:
            // A property's place is deleted by system number without the district, although saving
            // one sends both.
            Stub().deleteEjendomsSted(SystemNummer, KodeSted, dato);
            break;
        default:
            ForkertNiveau(Niveau, "deleteSted");
        }
    });
}

TKOVObjectList *TKontoplanOvrigeFacadeCO::listSteder(
    const TKOVDate *Dato, int KredsNummer, int VisMode, int SystemNummer)
{
    // The caller's day and mode are sent on here, where StederFoer and StedGemt send zeros.
    return ReadList<TStederStateCO>(
        [&] { return Stub().listSteder(KredsNummer, SystemNummer, DatoTal(Dato), VisMode); });
}

TStederStateCO *TKontoplanOvrigeFacadeCO::hentStedGennemlaest(
    const TKOVDate *Dato, int KodeSted, int KredsNummer, int SystemNummer)
{
    return ReadOne<TStederStateCO>(
        [&] { return Stub().hentStedGennemlaest(KredsNummer, SystemNummer, KodeSted, DatoTal(Dato)); });
}

void TKontoplanOvrigeFacadeCO::saveMomsSats(TMomsSatsStateCO *MomsSats)
{
    SaveOne(MomsSats, [&](const auto &Value) { return Stub().saveMomsSats(Value); });
}

void TKontoplanOvrigeFacadeCO::deleteMomsSats(TMomsSatsStateCO *MomsSats)
{
    Guarded(&HandleSaveError, MomsSats, [&] {
        // The delete sends the whole state and not a key, so SaveObject comes first. It stands
        // inside the guard, so an error from it is handled like one from the server.
        MomsSats->SaveObject();
        Stub().deleteMomsSats(MomsSats->GetState());
    });
}

TKOVObjectList *TKontoplanOvrigeFacadeCO::listMomsSatser(int VisMode)
{
    return ReadList<TMomsSatsStateCO>([&] { return Stub().listMomsSatser(VisMode); });
}
