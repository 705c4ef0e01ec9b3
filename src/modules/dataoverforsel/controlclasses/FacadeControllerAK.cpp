/*
 * Passes the screens' searches, saves and deletes of transfer rules on to the data-transfer
 * facade. Searches and deletes go through Gentaget, saves through GemRegel and duplicate checks
 * through FindesDublet, each given lambdas that receive the facade as an argument. The methods
 * ending in MedFejl wrap an ordinary list or save in MedFejl, which takes the error to fill and a
 * fallback result. FejlAf turns a caught exception into an error object, and GetFacade finds the
 * facade through the system object.
 */
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"

#include "modules/dataoverforsel/businessclasses/BilagskonteringRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LandsVaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstDropStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstKontokoblingStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/Q27CorbaObject.h"

using dataoverforsel::KSKode;
using TFacade = TDataoverforselFacadeCO;

TFacadeControllerAK::TFacadeControllerAK() = default;

TFacadeControllerAK::~TFacadeControllerAK() = default;

// Looks the facade up at each call and keeps no pointer to it, so a changed system object or
// facade is picked up next time. The result is null while there is no system object.
TDataoverforselFacadeCO *TFacadeControllerAK::GetFacade()
{
    TSystemKlasse *system = SystemKlasse();
    return system ? system->DataoverforselFacade() : nullptr;
}

// Gives a newly made error for the caller to own, whatever the exception was; it does not return
// null. Undtagelse must hold an exception, since rethrowing an empty pointer is undefined.
TKOVError *TFacadeControllerAK::FejlAf(const std::exception_ptr &Undtagelse)
{
    // Rethrowing lets the catch clauses sort the exception by type, which an exception_ptr cannot
    // be asked for directly.
    try {
        std::rethrow_exception(Undtagelse);
    } catch (const EKOVSaveException &e) {
        // A delete's refusal is the exception's own; a save's is on its object.
        const TKOVError *fejl = e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr);
        // With no error on the exception or on its object, control leaves the handler and ends at
        // the unknown server error below.
        if (fejl) {
            // The error found belongs to the exception or to its object, so the caller gets a copy
            // that does not depend on how long either lives.
            auto *kopi = new TKOVError;
            kopi->Assign(fejl);
            return kopi;
        }
    } catch (const EReconnected &) {
        return TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrConnectionLost);
    } catch (const ENoConnection &) {
        return TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrConnectionLost);
    } catch (...) { }
    // Reached by an unrecognised exception and by a save exception that carried no error.
    return TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrUnknownServerError);
}

// The lambda takes the facade as its argument instead of capturing one, so it is not tied to a
// particular facade object. It captures Obj and Spoergsmaal by reference and is therefore valid
// only during this call. The other deletes follow the same pattern, each with the facade method of
// its own class.
void TFacadeControllerAK::deleteLeverandoer(TLeverandoerStateCO *Obj, TMultiError *&Spoergsmaal)
{
    Gentaget([&](TFacade *F) { F->deleteLeverandoer(Obj, Spoergsmaal); });
}

void TFacadeControllerAK::deleteMellemregningKonto(TMellemregningKontoStateCO *Obj, TMultiError *&Spoergsmaal)
{
    Gentaget([&](TFacade *F) { F->deleteMellemregningKonto(Obj, Spoergsmaal); });
}

void TFacadeControllerAK::deleteBilagskonteringRegel(TBilagskonteringRegelStateCO *Obj, TMultiError *&Spoergsmaal)
{
    Gentaget([&](TFacade *F) { F->deleteBilagskonteringRegel(Obj, Spoergsmaal); });
}

void TFacadeControllerAK::deleteVaretekstDrop(TVaretekstDropStateCO *Obj, TMultiError *&Spoergsmaal)
{
    Gentaget([&](TFacade *F) { F->deleteVaretekstDrop(Obj, Spoergsmaal); });
}

void TFacadeControllerAK::deleteVaretekstIndividuel(TVaretekstIndividuelStateCO *Obj, TMultiError *&Spoergsmaal)
{
    Gentaget([&](TFacade *F) { F->deleteVaretekstIndividuel(Obj, Spoergsmaal); });
}

// The nationwide rule has its own class and its own facade method, so it cannot be passed to the
// delete for a property's rule by mistake.
void TFacadeControllerAK::deleteVaretekstIndividuelLand(
    TLandsVaretekstIndividuelStateCO *Obj, TMultiError *&Spoergsmaal)
{
    Gentaget([&](TFacade *F) { F->deleteVaretekstIndividuelLand(Obj, Spoergsmaal); });
}

void TFacadeControllerAK::deleteVaretekstKontokobling(TVaretekstKontokoblingStateCO *Obj, TMultiError *&Spoergsmaal)
{
    Gentaget([&](TFacade *F) { F->deleteVaretekstKontokobling(Obj, Spoergsmaal); });
}

void TFacadeControllerAK::deleteVaretekstMoms(TVaretekstMomsStateCO *Obj, TMultiError *&Spoergsmaal)
{
    Gentaget([&](TFacade *F) { F->deleteVaretekstMoms(Obj, Spoergsmaal); });
}

void TFacadeControllerAK::deleteKundesegment(TKundesegmentStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    // The facade call for a customer segment takes neither list, so both are cleared here. Doing
    // it before the call leaves them null even if it throws; what they pointed to before is not
    // freed.
    Spoergsmaal = nullptr;
    Fejl = nullptr;
    Gentaget([&](TFacade *F) { F->deleteKundesegment(Obj); });
}

// Returns the object the facade gives for the prediction id, with Fejl handed on for the facade to
// use.
TMachinelearningKontoStateCO *TFacadeControllerAK::findMachineLearningKontoOnPredId(
    const QString &PredictionId, TMultiError *&Fejl)
{
    return Gentaget([&](TFacade *F) { return F->findMachineLearningKontoOnPredId(PredictionId, Fejl); });
}

void TFacadeControllerAK::findLeverandoer(int Bilagsnr, int Cvr, TMultiError *&Fejl, QString &Id)
{
    // Id is assigned after the search has returned, so an exception leaves the caller's old value
    // in it. The other searches that deliver an Id behave the same way.
    Id = Gentaget([&](TFacade *F) { return F->findLeverandoer(Bilagsnr, Cvr, Fejl); });
}

// These six values are the ones FindesDubletVaretekstMoms reads from a rule, in the same order. If
// the search gains or loses a value, both callers have to change together.
void TFacadeControllerAK::findVaretekstMoms(const QString &VareTekst, KSKode Kode, int KontoMomsLand,
    const QString &TekstType, const QString &VirkId, int Leverandorcvr, TMultiError *&Fejl, QString &Id)
{
    Id = Gentaget([&](TFacade *F) {
        return F->findVaretekstMoms(VareTekst, Kode, KontoMomsLand, TekstType, VirkId, Leverandorcvr, Fejl);
    });
}

// The property number is part of this search, so the same text, code, type and company can be
// looked up separately for each property.
void TFacadeControllerAK::findVaretekstIndividuel(int SystemNummer, const QString &VareTekst, KSKode Kode,
    const QString &TekstType, const QString &VirkId, TMultiError *&Fejl, QString &Id)
{
    Id = Gentaget(
        [&](TFacade *F) { return F->findVaretekstIndividuel(SystemNummer, VareTekst, Kode, TekstType, VirkId, Fejl); });
}

// Has no property number, unlike the search above, because the rule searched for applies
// nationwide.
void TFacadeControllerAK::findVaretekstIndividuelLand(const QString &VareTekst, KSKode Kode, const QString &TekstType,
    const QString &VirkId, TMultiError *&Fejl, QString &Id)
{
    Id = Gentaget([&](TFacade *F) { return F->findVaretekstIndividuelLand(VareTekst, Kode, TekstType, VirkId, Fejl); });
}

void TFacadeControllerAK::findVaretekstKontokobling(const QString &VareTekst, KSKode Kode, const QString &TekstType,
    const QString &VirkId, TMultiError *&Fejl, QString &Id)
{
    Id = Gentaget([&](TFacade *F) { return F->findVaretekstKontokobling(VareTekst, Kode, TekstType, VirkId, Fejl); });
}

// The text type is not part of this search, so it cannot tell a whole text from a part text.
void TFacadeControllerAK::findVaretekstDrop(
    const QString &VareTekst, KSKode Kode, const QString &VirkId, TMultiError *&Fejl, QString &Id)
{
    Id = Gentaget([&](TFacade *F) { return F->findVaretekstDrop(VareTekst, Kode, VirkId, Fejl); });
}

void TFacadeControllerAK::findBilagskonteringRegel(
    int SystemNummer, const QString &Tekst, const QString &VirkId, int CvrNummer, TMultiError *&Fejl, QString &Id)
{
    Id = Gentaget(
        [&](TFacade *F) { return F->findBilagskonteringRegel(SystemNummer, Tekst, VirkId, CvrNummer, Fejl); });
}

// Takes the whole rule rather than separate values and hands it to the facade, which returns a
// rule object and not just an id.
TVaretekstIndividuelStateCO *TFacadeControllerAK::findVaretekstIndividuelOnId(
    TVaretekstIndividuelStateCO *Regel, TMultiError *&Fejl)
{
    return Gentaget([&](TFacade *F) { return F->findVaretekstIndividuelOnId(Regel, Fejl); });
}

TKOVObjectList *TFacadeControllerAK::listLeverandoer(const QString &Navn, int Bilagsnr, int Cvr, TMultiError *&Fejl)
{
    return Gentaget([&](TFacade *F) { return F->listLeverandoer(Navn, Bilagsnr, Cvr, Fejl); });
}

// The district comes before the property here, while listMellemregningKontoMedFejl takes them the
// other way round. All five values are int, so the compiler does not catch a swap.
TKOVObjectList *TFacadeControllerAK::listMellemregningKonto(
    int KredsNr, int SystemNummer, int Bilagsnr, int Cvr, int Udvalg, TMultiError *&Fejl)
{
    return Gentaget(
        [&](TFacade *F) { return F->listMellemregningKonto(KredsNr, SystemNummer, Bilagsnr, Cvr, Udvalg, Fejl); });
}

// The supplier is a string in this list search, while findVaretekstMoms takes it as an int;
// callers have to convert when they go from one to the other.
TKOVObjectList *TFacadeControllerAK::listVaretekstMoms(const QString &VareTekst, KSKode Kode, int KontoMomsLand,
    const QString &TekstType, const QString &VirkId, const QString &Leverandorcvr, bool FraHovedmenu,
    TMultiError *&Fejl)
{
    return Gentaget([&](TFacade *F) {
        return F->listVaretekstMoms(
            VareTekst, Kode, KontoMomsLand, TekstType, VirkId, Leverandorcvr, FraHovedmenu, Fejl);
    });
}

// The account is given as its pair, basic account and sub-account, not as the whole number the
// rule object holds.
TKOVObjectList *TFacadeControllerAK::listVaretekstIndividuel(const QString &VareTekst, KSKode Kode, int KontoGrund,
    int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, int SystemNummer,
    TMultiError *&Fejl)
{
    return Gentaget([&](TFacade *F) {
        return F->listVaretekstIndividuel(
            VareTekst, Kode, KontoGrund, KontoSpec, VisBlanke, TekstType, VirkId, SystemNummer, Fejl);
    });
}

// Takes the same values as listVaretekstIndividuel in the same order, with the two dates added
// before Fejl. They go to a separate facade method, so a change to the common filters has to be
// made in both.
TKOVObjectList *TFacadeControllerAK::listVaretekstIndividuelPeriode(const QString &VareTekst, KSKode Kode,
    int KontoGrund, int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, int SystemNummer,
    int DatoFra, int DatoTil, TMultiError *&Fejl)
{
    return Gentaget([&](TFacade *F) {
        return F->listVaretekstIndividuelPeriode(
            VareTekst, Kode, KontoGrund, KontoSpec, VisBlanke, TekstType, VirkId, SystemNummer, DatoFra, DatoTil, Fejl);
    });
}

// The filters are those of the property's list without the property number.
TKOVObjectList *TFacadeControllerAK::listVaretekstIndividuelLand(const QString &VareTekst, KSKode Kode, int KontoGrund,
    int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, TMultiError *&Fejl)
{
    return Gentaget([&](TFacade *F) {
        return F->listVaretekstIndividuelLand(
            VareTekst, Kode, KontoGrund, KontoSpec, VisBlanke, TekstType, VirkId, Fejl);
    });
}

TKOVObjectList *TFacadeControllerAK::listVaretekstKontokobling(
    const QString &VareTekst, KSKode Kode, const QString &TekstType, const QString &VirkId, TMultiError *&Fejl)
{
    return Gentaget([&](TFacade *F) { return F->listVaretekstKontokobling(VareTekst, Kode, TekstType, VirkId, Fejl); });
}

TKOVObjectList *TFacadeControllerAK::listVaretekstDrop(
    const QString &VareTekst, KSKode Kode, const QString &VirkId, TMultiError *&Fejl)
{
    return Gentaget([&](TFacade *F) { return F->listVaretekstDrop(VareTekst, Kode, VirkId, Fejl); });
}

// Takes no error list, so the facade call has none to fill. The six trailing values from CvrNummer
// onward, less the company text before them, are plain ints whose order the compiler cannot check.
TKOVObjectList *TFacadeControllerAK::listBilagskonteringRegler(int SystemNummer, const QString &Tekst,
    const QString &VirkId, int CvrNummer, int KontoGrund, int KontoSpec, int Sted, int Prodgren)
{
    return Gentaget([&](TFacade *F) {
        return F->listBilagskonteringRegler(
            SystemNummer, Tekst, VirkId, CvrNummer, KontoGrund, KontoSpec, Sted, Prodgren);
    });
}

TKOVObjectList *TFacadeControllerAK::listAktiveVirksomheder()
{
    return Gentaget([&](TFacade *F) { return F->listAktiveVirksomheder(); });
}

// Hands GemRegel the object and two calls: one asking leverandoerGemt about it and one doing the
// save. Neither runs in this method itself; GemRegel decides on their use and its result is
// returned. The two must concern the same kind of object, and the saves below differ just in which
// pair of facade methods they name.
TLeverandoerStateCO *TFacadeControllerAK::saveLeverandoer(
    TLeverandoerStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return GemRegel(
        Obj, [&](TFacade *F) { return F->leverandoerGemt(Obj); },
        [&](TFacade *F) { return F->saveLeverandoer(Obj, Spoergsmaal, Fejl); });
}

TMellemregningKontoStateCO *TFacadeControllerAK::saveMellemregningKonto(
    TMellemregningKontoStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return GemRegel(
        Obj, [&](TFacade *F) { return F->mellemregningKontoGemt(Obj); },
        [&](TFacade *F) { return F->saveMellemregningKonto(Obj, Spoergsmaal, Fejl); });
}

TVaretekstMomsStateCO *TFacadeControllerAK::saveVaretekstMoms(
    TVaretekstMomsStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return GemRegel(
        Obj, [&](TFacade *F) { return F->varetekstMomsGemt(Obj); },
        [&](TFacade *F) { return F->saveVaretekstMoms(Obj, Spoergsmaal, Fejl); });
}

// Uses the nationwide pair of facade methods; mixing in varetekstIndividuelGemt would ask about
// another class of rule.
TLandsVaretekstIndividuelStateCO *TFacadeControllerAK::saveVaretekstIndividuelLand(
    TLandsVaretekstIndividuelStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return GemRegel(
        Obj, [&](TFacade *F) { return F->varetekstIndividuelLandGemt(Obj); },
        [&](TFacade *F) { return F->saveVaretekstIndividuelLand(Obj, Spoergsmaal, Fejl); });
}

TVaretekstKontokoblingStateCO *TFacadeControllerAK::saveVaretekstKontokobling(
    TVaretekstKontokoblingStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return GemRegel(
        Obj, [&](TFacade *F) { return F->varetekstKontokoblingGemt(Obj); },
        [&](TFacade *F) { return F->saveVaretekstKontokobling(Obj, Spoergsmaal, Fejl); });
}

TVaretekstDropStateCO *TFacadeControllerAK::saveVaretekstDrop(
    TVaretekstDropStateCO *Obj, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return GemRegel(
        Obj, [&](TFacade *F) { return F->varetekstDropGemt(Obj); },
        [&](TFacade *F) { return F->saveVaretekstDrop(Obj, Spoergsmaal, Fejl); });
}

namespace {

// Spreads a rule over the arguments of the search, so the property, text, code, type and company
// are picked in one place. Obj must not be null, as it is read at once. The result is the id that
// the search gives.
QString FindIndividuelSomRegel(TFacade *F, TVaretekstIndividuelStateCO *Obj, TMultiError *&E)
{
    return F->findVaretekstIndividuel(
        Obj->systemNummer(), Obj->vareTekst(), Obj->koebsalgKode(), Obj->tekstType(), Obj->virkId(), E);
}

} // namespace

// Shares varetekstIndividuelGemt with the save below, as both store the same class of rule. Only
// the saving facade method differs, and SeNr is passed to it unchanged.
TVaretekstIndividuelStateCO *TFacadeControllerAK::saveVaretekstIndividuelUdenMoms(
    TVaretekstIndividuelStateCO *Obj, int SeNr, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return GemRegel(
        Obj, [&](TFacade *F) { return F->varetekstIndividuelGemt(Obj); },
        [&](TFacade *F) { return F->saveVaretekstIndividuelUdenMoms(Obj, SeNr, Spoergsmaal, Fejl); });
}

// The counterpart of saveVaretekstIndividuelUdenMoms with the same arguments, so a caller can
// choose between them without preparing the rule differently.
TVaretekstIndividuelStateCO *TFacadeControllerAK::saveVaretekstIndividuelMedMoms(
    TVaretekstIndividuelStateCO *Obj, int SeNr, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return GemRegel(
        Obj, [&](TFacade *F) { return F->varetekstIndividuelGemt(Obj); },
        [&](TFacade *F) { return F->saveVaretekstIndividuelMedMoms(Obj, SeNr, Spoergsmaal, Fejl); });
}

// Has no Fejl argument, unlike the other saves; Spoergsmaal is the one list handed on.
TBilagskonteringRegelStateCO *TFacadeControllerAK::saveBilagskonteringRegel(
    TBilagskonteringRegelStateCO *Obj, TMultiError *&Spoergsmaal)
{
    return GemRegel(
        Obj, [&](TFacade *F) { return F->bilagskonteringRegelGemt(Obj); },
        [&](TFacade *F) { return F->saveBilagskonteringRegel(Obj, Spoergsmaal); });
}

TKOVObjectList *TFacadeControllerAK::listMellemregningKontoMedFejl(
    int SystemNummer, int KredsNr, TLeverandoerStateCO *Leverandoer, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    // The cast gives the fallback the same pointer type as the list, where a bare nullptr would be
    // deduced as std::nullptr_t.
    return MedFejl(Fejl, static_cast<TKOVObjectList *>(nullptr), [&] {
        // District and property are swapped back into the order listMellemregningKonto expects.
        // Leverandoer must not be null, since its two numbers are read here.
        return listMellemregningKonto(KredsNr, SystemNummer, Leverandoer->bilagsnr(), Leverandoer->cvr(), 1, Fejlliste);
    });
}

TMellemregningKontoStateCO *TFacadeControllerAK::saveMellemregningKontoMedFejl(TLeverandoerStateCO *Leverandoer,
    TMellemregningKontoStateCO *Konto, TMultiError *&Spoergsmaal, TMultiError *&Fejlliste, TKOVError *&Fejl)
{
    // The account is tied to its supplier before the save, so the values sent are the supplier's
    // and not what Konto held. Both setters run outside MedFejl and their effect stays on Konto
    // even when the save fails.
    Konto->Setcvrnr(Leverandoer->cvr());
    Konto->Setbilagsnr(Leverandoer->bilagsnr());
    // The inner call is this class's own save, so the object still goes through GemRegel, with
    // MedFejl as an outer layer.
    return MedFejl(Fejl, static_cast<TMellemregningKontoStateCO *>(nullptr),
        [&] { return saveMellemregningKonto(Konto, Spoergsmaal, Fejlliste); });
}

// Gives FindesDublet the rule, the error to fill and a search by the rule's own key, here its
// bilagsnr and cvr. The search yields an id rather than a yes or no, and FindesDublet makes the
// answer from it. The checks below differ in the key they search by.
bool TFacadeControllerAK::FindesDubletLeverandoer(TLeverandoerStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    return FindesDublet(
        Regel, Fejl, [&](TFacade *F) { return F->findLeverandoer(Regel->bilagsnr(), Regel->cvr(), Fejlliste); });
}

bool TFacadeControllerAK::FindesDubletVaretekstMoms(
    TVaretekstMomsStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    return FindesDublet(Regel, Fejl, [&](TFacade *F) {
        // The handling code kontoMomsLand is part of the key, so two rules for the same text but
        // with codes 0 and 9 are searched for under different keys.
        return F->findVaretekstMoms(Regel->vareTekst(), Regel->koebsalgKode(), Regel->kontoMomsLand(),
            Regel->tekstType(), Regel->virkId(), Regel->leverandorcvr(), Fejlliste);
    });
}

bool TFacadeControllerAK::FindesDubletVaretekstIndividuel(
    TVaretekstIndividuelStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    // The key is read from the rule when the lambda runs, so it reflects the values on the rule at
    // that moment.
    return FindesDublet(Regel, Fejl, [&](TFacade *F) { return FindIndividuelSomRegel(F, Regel, Fejlliste); });
}

bool TFacadeControllerAK::FindesDubletVaretekstIndividuelLand(
    TLandsVaretekstIndividuelStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    return FindesDublet(Regel, Fejl, [&](TFacade *F) {
        // Four values make the key, without a property number, matching
        // findVaretekstIndividuelLand.
        return F->findVaretekstIndividuelLand(
            Regel->vareTekst(), Regel->koebsalgKode(), Regel->tekstType(), Regel->virkId(), Fejlliste);
    });
}

bool TFacadeControllerAK::FindesDubletVaretekstKontokobling(
    TVaretekstKontokoblingStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    return FindesDublet(Regel, Fejl, [&](TFacade *F) {
        // The purchase/sale code is part of the key, so a purchase rule and a sale rule for the
        // same text are searched for separately.
        return F->findVaretekstKontokobling(
            Regel->vareTekst(), Regel->koebsalgKode(), Regel->tekstType(), Regel->virkId(), Fejlliste);
    });
}

bool TFacadeControllerAK::FindesDubletVaretekstDrop(
    TVaretekstDropStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    return FindesDublet(Regel, Fejl, [&](TFacade *F) {
        // Three values make the key; a dropped text is searched for without a text type.
        return F->findVaretekstDrop(Regel->vareTekst(), Regel->koebsalgKode(), Regel->virkId(), Fejlliste);
    });
}

bool TFacadeControllerAK::FindesDubletBilagskonteringRegel(
    TBilagskonteringRegelStateCO *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    return FindesDublet(Regel, Fejl, [&](TFacade *F) {
        // The company number passes through IntFromNull first, the one value of this key that is
        // not sent just as the rule holds it. A caller using findBilagskonteringRegel directly has
        // to do that conversion itself to search by the same key.
        return F->findBilagskonteringRegel(Regel->systemNummer(), Regel->tekst(), Regel->virkId(),
            TQ27CorbaObject::IntFromNull(Regel->cvrNummer()), Fejlliste);
    });
}
