// The master-data facade's moved, copied, closed and deleted properties, their jobs and receipts, and
// the production branches.

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

namespace {

// Sends a stored request's whole value; an unstored one has nothing to delete on the server.
template<class TCO, class TCall>
bool DeleteRequest(TCO *Obj, TCall Call)
{
    return TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleSaveError, Obj, [&]() -> bool {
        if (!Obj->Stored())
            return true;
        return Call(Obj->GetState());
    });
}

// The branch takes the server's answer, then the returned link becomes a client object.
template<class TLink, class TCall>
TLink *SaveLink(TDriftsgrenStateCO *Driftsgren, TCall Call)
{
    return TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Driftsgren, [&]() -> TLink * {
        hovedmodul::DriftsgrenState branch = Driftsgren->GetState();
        const auto link = Call(branch);
        TakeAnswer(Driftsgren, branch);
        if (!link)
            return nullptr;
        return TQ27CorbaFacade::GetObjectFromState<TLink>(link->id(), link);
    });
}

} // namespace

TKOVObjectList *TStamoplysningerFacadeCO::listKredsNedlagteEjendomme(int KredsNummer)
{
    return ReadList<TNedlagtEjendomStateCO>([&] { return Stub().listKredsNedlagteEjendomme(KredsNummer); });
}

void TStamoplysningerFacadeCO::saveNedlagtEjendom(TNedlagtEjendomStateCO *Obj)
{
    Guarded(&HandleObjectSaveError, Obj, [&] { Stub().saveNedlagtEjendom(Obj->GetState()); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listFlytNedlaegEjendomme(int KredsNummer)
{
    return ReadList<TFlytNedlaegEjendomStateCO>([&] { return Stub().listFlytNedlaegEjendomme(KredsNummer); });
}

TFlytNedlaegEjendomStateCO *TStamoplysningerFacadeCO::saveFlytNedlaegEjendom(TFlytNedlaegEjendomStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveFlytNedlaegEjendom(Value); });
}

bool TStamoplysningerFacadeCO::flytNedlaegEjendomGemt(TFlytNedlaegEjendomStateCO *Obj, const TKOVObjectList *Kendte)
{
    // Closing orders of one property are taken twice, so only one the screen had not read is the one sent; a closing
    // is stored without a target.
    hovedmodul::FlytNedlaegEjendomStateArray ordrer;
    Guarded(&HandleCallError, true, [&] { ordrer = Stub().listFlytNedlaegEjendomme(Obj->kredsNummer()); });
    const bool nedlaeg = Obj->kodeFlytSlet() == QLatin1String("S");
    return TagGemt(Obj, ordrer, [&](const hovedmodul::TFlytNedlaegEjendomState &Gemt) {
        return Gemt.ejendomFraNummer() == Obj->ejendomFraNummer() && Gemt.kodeFlytSlet() == Obj->kodeFlytSlet()
            && (nedlaeg || Gemt.ejendomTilNummer() == Obj->ejendomTilNummer()) && !ErKendt(Kendte, Gemt.id());
    });
}

bool TStamoplysningerFacadeCO::deleteFlytNedlaegEjendom(TFlytNedlaegEjendomStateCO *Obj)
{
    return DeleteRequest(Obj, [&](const auto &Value) { return Stub().deleteFlytNedlaegEjendom(Value); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listFlytningKopiEjendomme()
{
    return ReadList<TFlytningKopiEjendomStateCO>([&] { return Stub().listFlytningKopiEjendomme(); });
}

TFlytningKopiEjendomStateCO *TStamoplysningerFacadeCO::saveFlytningKopiEjendom(TFlytningKopiEjendomStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveFlytningKopiEjendom(Value); });
}

bool TStamoplysningerFacadeCO::flytningKopiEjendomGemt(TFlytningKopiEjendomStateCO *Obj, const TKOVObjectList *Kendte)
{
    // The server keeps the targets only of the actions chosen.
    hovedmodul::FlytningKopiEjendomStateArray ordrer;
    Guarded(&HandleCallError, true, [&] { ordrer = Stub().listFlytningKopiEjendomme(); });
    const QString handling = Obj->flytningKopi().trimmed();
    const bool medio = Obj->kopiTilMedio().trimmed() == QLatin1String("K");
    return TagGemt(Obj, ordrer, [&](const hovedmodul::TFlytningKopiEjendomState &Gemt) {
        return Gemt.kredsFra() == Obj->kredsFra() && Gemt.ejendomFra() == Obj->ejendomFra()
            && Gemt.flytningKopi() == handling
            && (handling.isEmpty() || (Gemt.kredsTil() == Obj->kredsTil() && Gemt.ejendomTil() == Obj->ejendomTil()))
            && (Gemt.kopiTilMedio() == QLatin1String("K")) == medio
            && (!medio
                || (Gemt.kredsTilMedio() == Obj->kredsTilMedio() && Gemt.ejendomTilMedio() == Obj->ejendomTilMedio()))
            && !ErKendt(Kendte, Gemt.id());
    });
}

bool TStamoplysningerFacadeCO::deleteFlytningKopiEjendom(TFlytningKopiEjendomStateCO *Obj)
{
    return DeleteRequest(Obj, [&](const auto &Value) { return Stub().deleteFlytningKopiEjendom(Value); });
}

namespace {

// A job's start answers whether it began, and a failure is no start. A lost connection goes to the reconnect first:
// when the start's answer was lost the job may have begun, which the user is told (EKOVSaveException); a start that
// got no further, or a server the box could not reach again, is no start.
template<class TCall>
bool StartJob(TCall Call)
{
    try {
        return TQ27CorbaFacade::Guarded(
            [](const std::exception &E) {
                if (TQ27CorbaFacade::IsConnectionLost(E))
                    TQ27CorbaFacade::PassUnlessConnectionLost(E);
            },
            Call);
    } catch (const EReconnected &) {
        return false;
    } catch (const ENoConnection &) {
        return false;
    }
}

} // namespace

bool TStamoplysningerFacadeCO::triggerNedlaegEjendomJob(int KredsNummer)
{
    return StartJob([&] { return Stub().triggerNedlaegEjendomJob(KredsNummer); });
}

bool TStamoplysningerFacadeCO::triggerFlytningKopiJob()
{
    return StartJob([&] { return Stub().triggerFlytningKopiJob(); });
}

TKOVObjectList *TStamoplysningerFacadeCO::hentAlleKvitteringerKredsNiveau(int KredsNummer)
{
    return ReadList<TFlytEjendomOgEjendomSletningArkivStateCO>(
        [&] { return Stub().hentAlleKvitteringerKredsNiveau(KredsNummer); });
}

TKOVObjectList *TStamoplysningerFacadeCO::hentAlleKvitteringerLandsNiveau()
{
    return ReadList<TFlytEjendomOgEjendomSletningArkivStateCO>(
        [&] { return Stub().hentAlleKvitteringerLandsNiveau(); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listJobsHistory(TJobsHistoryFilterParamStateCO *Filter)
{
    // The filter's pending edits are taken into it before its value is sent.
    Filter->SaveObject();
    return ReadList<TJobHistoryStateCO>([&] { return Stub().listJobsHistory(Filter->GetState()); });
}

void TStamoplysningerFacadeCO::saveJobHistory(TJobHistoryStateCO *Obj)
{
    Guarded(&HandleObjectSaveError, Obj, [&] { Stub().saveJobHistory(Obj->GetState()); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listDriftsgrene(int Kontoplan)
{
    return ReadList<TDriftsgrenStateCO>([&] { return Stub().listDriftsgrene(Kontoplan); });
}

TDriftsgrenStateCO *TStamoplysningerFacadeCO::saveDriftsgren(TDriftsgrenStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveDriftsgren(Value); });
}

bool TStamoplysningerFacadeCO::driftsgrenGemt(TDriftsgrenStateCO *Obj)
{
    // The server refuses a running number its chart has already, so the one of that number holding every field sent
    // (the text it stores trimmed) is the one sent, and an older one a lost refusal left is not.
    hovedmodul::DriftsgrenStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listDriftsgrene(Obj->kontoplan()); });
    const hovedmodul::DriftsgrenState sendt = Obj->GetState();
    return TagGemt(Obj, gemte, [&](const hovedmodul::TDriftsgrenState &Gemt) {
        return Gemt.driftsgrenTekst() == sendt->driftsgrenTekst().trimmed()
            && HolderSendte(Gemt, *sendt, {"driftsgrenTekst"});
    });
}

void TStamoplysningerFacadeCO::deleteDriftsgren(TDriftsgrenStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().deleteDriftsgren(Obj->GetState()); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listAnvendteKonti(TDriftsgrenStateCO *Driftsgren)
{
    return ReadList<TDriftsgrenAnvendtKontoStateCO>([&] { return Stub().listAnvendteKonti(Driftsgren->GetState()); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listAnvendtePgrene(TDriftsgrenStateCO *Driftsgren)
{
    return ReadList<TDriftsgrenAnvendtPgrenStateCO>([&] { return Stub().listAnvendtePgrene(Driftsgren->GetState()); });
}

TDriftsgrenAnvendtKontoStateCO *TStamoplysningerFacadeCO::saveDriftsgrenKontotilknytning(
    TDriftsgrenStateCO *Driftsgren, int Grundkonto, int Kontospec, bool Anvendt)
{
    return SaveLink<TDriftsgrenAnvendtKontoStateCO>(Driftsgren, [&](hovedmodul::DriftsgrenState &Branch) {
        return Stub().saveDriftsgrenKontotilknytning(Branch, Grundkonto, Kontospec, Anvendt);
    });
}

TDriftsgrenAnvendtPgrenStateCO *TStamoplysningerFacadeCO::saveDriftsgrenPgrentilknytning(
    TDriftsgrenStateCO *Driftsgren, int Produktionsgren, bool Anvendt)
{
    return SaveLink<TDriftsgrenAnvendtPgrenStateCO>(Driftsgren, [&](hovedmodul::DriftsgrenState &Branch) {
        return Stub().saveDriftsgrenPgrentilknytning(Branch, Produktionsgren, Anvendt);
    });
}
