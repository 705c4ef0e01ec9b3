// TBudgetFacadeCO: budget postings and account links, budget definitions and supplementary lines, task
// administration, column set-ups and automatic calculation.

#include <algorithm>

#include "interfaces/budget/c/BudgetFacadeStub.h"
#include "interfaces/budget/co/BudgetDefRudeStateCO.h"
#include "interfaces/budget/co/BudgetKopiTilAndenEjendomStateCO.h"
#include "interfaces/budget/co/BudgetKtoKoblParamStateCO.h"
#include "interfaces/budget/co/KolonneOpsaetningStateCO.h"
#include "interfaces/budget/i/Budget5SupLinierState.h"
#include "interfaces/budget/i/BudgetDefLinieIntervalState.h"
#include "interfaces/budget/i/BudgetDefLinieState.h"
#include "interfaces/budget/i/BudgetDefRudeState.h"
#include "interfaces/budget/i/BudgetDetailKtoKoblState.h"
#include "interfaces/budget/i/BudgetKonteringKontonummerState.h"
#include "interfaces/budget/i/BudgetKonteringState.h"
#include "interfaces/budget/i/BudgetKopiState.h"
#include "interfaces/budget/i/BudgetKopiTilAndenEjendomState.h"
#include "interfaces/budget/i/BudgetKopiVersionState.h"
#include "interfaces/budget/i/BudgetKtoKoblParamState.h"
#include "interfaces/budget/i/BudgetMasterKtoKoblState.h"
#include "interfaces/budget/i/BudgetOpgaveState.h"
#include "interfaces/budget/i/BudgetSupLinieState.h"
#include "interfaces/budget/i/KolonneOpsaetningState.h"
#include "interfaces/budget/i/KolonneOpstillingState.h"
#include "interfaces/budget/i/KonteringKontoIntervalState.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetDetailKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/BudgetKonteringKontonummerStateCO.h"
#include "modules/budget/businessclasses/BudgetKonteringStateCO.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/BudgetKopiVersionStateCO.h"
#include "modules/budget/businessclasses/BudgetMasterKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/BudgetSupLinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/businessclasses/KonteringKontoIntervalStateCO.h"

using namespace FacadeCalls;
using namespace budgetfacade;

// Budget postings and account links.

TKOVObjectList *TBudgetFacadeCO::listKonteringKontoIntervaller(const QString &BudgetKonteringId)
{
    return ReadList<TKonteringKontoIntervalStateCO>(
        [&] { return Stub().listKonteringKontoIntervaller(BudgetKonteringId); });
}

TKonteringKontoIntervalStateCO *TBudgetFacadeCO::saveKonteringKontoInterval(
    TKonteringKontoIntervalStateCO *Obj, const QString &BudgetKonteringId)
{
    // The parent id travels beside the value, since BudgetSave passes its lambda just the state of
    // Obj. The pointer returned is Obj itself, now holding the server's answer, so the caller need
    // not swap objects in its lists.
    return BudgetSave(
        Obj, [&](const auto &Value) { return Stub().saveKonteringKontoInterval(BudgetKonteringId, Value); });
}

// Looks for the stored twin of Obj among the intervals the server now lists under the posting.
// Kendte must hold the intervals known before the save was sent; a list read afterwards would
// contain the new one and rule it out.
bool TBudgetFacadeCO::konteringKontoIntervalGemt(
    TKonteringKontoIntervalStateCO *Obj, const QString &BudgetKonteringId, const TKOVObjectList *Kendte)
{
    // The server stores one interval of the same accounts beside another, so only one the screen did not have
    // is the one sent.
    budget::KonteringKontoIntervalStateArray gemte;
    // The array is declared outside the lambda so that it outlives the guarded call. If a failure
    // is swallowed there, it stays empty and gives the match below no candidates.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listKonteringKontoIntervaller(BudgetKonteringId); });
    return TagGemt(Obj, gemte, [&](const budget::TKonteringKontoIntervalState &Gemt) {
        // Both ends must be equal and the id unknown. If Kendte holds A for 1000-1999 and the
        // server lists A and B, both 1000-1999, A is ruled out by its id and B remains as the one
        // sent.
        return Gemt.kontoFra() == Obj->kontoFra() && Gemt.kontoTil() == Obj->kontoTil() && !ErKendt(Kendte, Gemt.id());
    });
}

void TBudgetFacadeCO::deleteKonteringKontoInterval(TKonteringKontoIntervalStateCO *Obj)
{
    // The lambda runs for a stored Obj, with the id it has at that moment. An Obj that was not
    // stored goes from the client without a server call.
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteKonteringKontoInterval(Id); });
}

void TBudgetFacadeCO::deleteBudgetKonteringVerion(int VersionNr)
{
    // No client object stands for a whole version, so failures take the plain save mapping without
    // an object. Client objects of that version are not touched here.
    BudgetPlainSave([&] { Stub().deleteBudgetKonteringVerion(VersionNr); });
}

TKOVObjectList *TBudgetFacadeCO::listBudgetMasterKtoKobl(TBudgetKtoKoblParamStateCO *Param)
{
    // Param is sent as its state stands: no SaveObject is called on it here, so the caller must
    // have taken any pending edits in Param beforehand.
    return ReadList<TBudgetMasterKtoKoblStateCO>([&] { return Stub().listBudgetMasterKtoKobl(Param->GetState()); });
}

TBudgetMasterKtoKoblStateCO *TBudgetFacadeCO::saveBudgetMasterKtoKobl(
    TBudgetKtoKoblParamStateCO *Param, TBudgetMasterKtoKoblStateCO *Obj)
{
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveBudgetMasterKtoKobl(Param->GetState(), Value); });
}

TBudgetDetailKtoKoblStateCO *TBudgetFacadeCO::saveBudgetDetailKtoKobl(
    TBudgetKtoKoblParamStateCO *Param, TBudgetDetailKtoKoblStateCO *Obj, int AktuelBudgetVersionNr)
{
    // Only Obj gets its pending edits taken and receives the answer. Param goes along as context,
    // and its own state is left without an update from the server.
    return BudgetSave(Obj, [&](const auto &Value) {
        return Stub().saveBudgetDetailKtoKobl(Param->GetState(), Value, AktuelBudgetVersionNr);
    });
}

bool TBudgetFacadeCO::budgetDetailKtoKoblGemt(
    TBudgetKtoKoblParamStateCO *Param, TBudgetDetailKtoKoblStateCO *Obj, const TKOVObjectList *Kendte)
{
    // The server stores a link of the same accounts beside another, so only one the screen did not have is the one
    // sent. A link is stored as the property's whatever the screen shows, valid now or not.
    auto egne = std::make_shared<budget::TBudgetKtoKoblParamState>(*Param->GetState());
    // egne is a copy of the parameter's value, so widening these two choices for the search does
    // not alter what Param, and the screen using it, has selected.
    egne->setVisLand(false);
    egne->setVisAlle(true);
    const int fra = Obj->GetState()->gyldigFra();
    budget::BudgetDetailKtoKoblStateArray gemte;
    Guarded(&HandleCallError, true, [&] {
        // The call needs somewhere to put the master account and the errors, but the search uses
        // neither. They are local to the lambda and dropped with it.
        budget::BudgetMasterKtoKoblState hovedKonto;
        generel::InvalidStateStates fejl;
        gemte = Stub().listBudgetDetailKtoKobl(egne, hovedKonto, fejl);
    });
    return TagGemt(Obj, gemte, [&](const budget::TBudgetDetailKtoKoblState &Gemt) {
        // The same account may be linked for several periods, so the start of validity is compared
        // too. With a link to 5010 from day 100 known and one from day 200 just sent, the first
        // fails on its start and the second matches.
        return Gemt.tilkobletKonto() == Obj->tilkobletKonto() && Gemt.gyldigFra() == fra && !ErKendt(Kendte, Gemt.id());
    });
}

void TBudgetFacadeCO::deleteBudgetDetailKtoKobl(TBudgetKtoKoblParamStateCO *Param, TBudgetDetailKtoKoblStateCO *Obj)
{
    // The id comes from Obj while Param supplies the rest of the key the stub asks for. Param must
    // therefore stay alive until the call returns.
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteBudgetDetailKtoKobl(Param->GetState(), Id); });
}

void TBudgetFacadeCO::overfoerBudgetDetailKtoKobl(
    TBudgetKtoKoblParamStateCO *Param, TMultiError *&Spoergsmaal, int AktuelBudgetVersionNr)
{
    // The warnings are filled inside the guarded call but handed over after it, so they need a
    // place outside the lambda. They reach the caller through Spoergsmaal, as questions to answer
    // and not as a failed call.
    generel::InvalidStateStates advarsler;
    BudgetRead([&] { Stub().overfoerBudgetDetailKtoKobl(Param->GetState(), advarsler, AktuelBudgetVersionNr); });
    SetErrors(Spoergsmaal, advarsler, true);
}

TKOVObjectList *TBudgetFacadeCO::listBudgetKonteringer(int VersionNr)
{
    return ReadList<TBudgetKonteringStateCO>([&] { return Stub().listBudgetKonteringer(VersionNr); });
}

void TBudgetFacadeCO::listBudgetKontering(TBudgetKonteringStateCO *Obj)
{
    // Refreshes Obj in place by means of the save helper. The value passed to the lambda is
    // ignored and the server is asked by id. SaveObject still runs first, and the answer is then
    // taken over the state it produced, so edits pending in Obj are not what it ends up showing.
    BudgetSave(Obj, [&](const auto &) { return Stub().listBudgetKontering(Obj->ObjectID()); });
}

TBudgetKonteringStateCO *TBudgetFacadeCO::saveBudgetKontering(TBudgetKonteringStateCO *Obj)
{
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveBudgetKontering(Value); });
}

bool TBudgetFacadeCO::budgetKonteringGemt(TBudgetKonteringStateCO *Obj)
{
    // A new link is known by every field given it among the links of its version; the server stores one beside
    // another alike, and the screen shows every link of the version, so one it holds is older. The account
    // intervals' count and first are the server's own.
    budget::BudgetKonteringStateArray gemte;
    // The version is taken from Obj itself, so the search covers the links of the version the new
    // link was made for, even if the screens now work in another.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listBudgetKonteringer(Obj->versionNr()); });
    // Keeps a reference to the sent value for the whole match, so each listed link is held against
    // the same state.
    const budget::BudgetKonteringState sendt = Obj->GetState();
    return TagGemt(Obj, gemte, [&](const budget::TBudgetKonteringState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

void TBudgetFacadeCO::deleteBudgetKontering(TBudgetKonteringStateCO *Obj)
{
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteBudgetKontering(Id); });
}

void TBudgetFacadeCO::kopierBudgetKontoSammenhaengVersioner(
    TBudgetKopiVersionStateCO *Fra, TBudgetKopiVersionStateCO *Til, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates spoergsmaal;
    // Questions from the server do not come as a failure: the call returns normally and fills
    // spoergsmaal. The caller must look at Spoergsmaal to learn whether it has to ask the user and
    // call again with Bekraeftet set.
    BudgetRead([&] {
        Stub().kopierBudgetKontoSammenhaengVersioner(Fra->GetState(), Til->GetState(), Bekraeftet, spoergsmaal);
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

TKOVObjectList *TBudgetFacadeCO::listKonteringIntervaller(
    int SystemNummer, int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr)
{
    return ReadList<TBudgetKonteringKontonummerStateCO>(
        [&] { return Stub().listKonteringIntervaller(SystemNummer, KontoGrund, KontoSpec, AktuelBudgetVersionNr); });
}

void TBudgetFacadeCO::markerKontoAnvendtHvisIndenforBudgetdefinition(
    int SystemNummer, const QString &OmraadeKode, int AktuelBudgetVersionNr, int KontoNr)
{
    // There is an account number but no client object to attach an error to, hence the object-save
    // mapping without object.
    BudgetObjectSave([&] {
        Stub().markerKontoAnvendtHvisIndenforBudgetdefinition(
            SystemNummer, OmraadeKode, AktuelBudgetVersionNr, KontoNr);
    });
}

void TBudgetFacadeCO::listBudgetKonteringerVersioner(QList<int> &Versioner)
{
    // Guarded is called directly because BudgetRead passes true as the second argument and this
    // call needs false. Versioner is assigned after the stub has returned, so a failing call
    // leaves the caller's numbers as they were.
    Guarded(&HandleCallError, false, [&] { Versioner = Stub().listBudgetKonteringerVersioner(); });
}

void TBudgetFacadeCO::listBudgetVersionNumre(QList<int> &Versioner)
{
    // Uses the same direct call with false as the version list above, and likewise leaves
    // Versioner unchanged when the stub does not return.
    Guarded(&HandleCallError, false, [&] { Versioner = Stub().listBudgetVersionNumre(); });
}

// Budget definitions.

TKOVObjectList *TBudgetFacadeCO::listBudgetDefRuder()
{
    return ReadList<TBudgetDefRudeStateCO>([&] { return Stub().listBudgetDefRuder(); });
}

TKOVObjectList *TBudgetFacadeCO::listBudgetDefRuderTilBilledKode(int BilledKode)
{
    // The code arrives as a plain int and is cast without a range check, so the caller must pass a
    // value that budget::BilledKode defines.
    return ReadList<TBudgetDefRudeStateCO>(
        [&] { return Stub().listBudgetDefRuderTilBilledKode(static_cast<budget::BilledKode>(BilledKode)); });
}

TKOVObjectList *TBudgetFacadeCO::listDefRuderOnBilledOmraade(int BilledOmraade)
{
    return ReadList<TBudgetDefRudeStateCO>(
        [&] { return Stub().listDefRuderOnBilledOmraade(static_cast<budget::BilledOmraade>(BilledOmraade)); });
}

void TBudgetFacadeCO::listBudgetDefLinier(
    const QString &RudeId, int AktuelBudgetVersionNr, TKOVObjectList *&Linier, TKOVObjectList *&Intervaller)
{
    // One server call fills both arrays, which keeps lines and intervals from the same reading.
    // Two separate calls could return intervals for lines that had changed in between.
    budget::BudgetDefLinieStateArray linier;
    budget::BudgetDefLinieIntervalStateArray intervaller;
    BudgetRead([&] { Stub().listBudgetDefLinier(RudeId, AktuelBudgetVersionNr, linier, intervaller); });
    // Both variables are set even after a swallowed failure, then from empty arrays. What they
    // held before is not freed here, so the caller must keep hold of it or have released it.
    Linier = ListFromStates(TBudgetDefLinieStateCO::StaticClass(), ToStates(linier));
    Intervaller = ListFromStates(TBudgetDefLinieIntervalStateCO::StaticClass(), ToStates(intervaller));
}

TBudgetDefLinieStateCO *TBudgetFacadeCO::saveBudgetDefLinie(
    const QString &RudeId, int AktuelBudgetVersionNr, TBudgetDefLinieStateCO *Obj)
{
    return BudgetSave(
        Obj, [&](const auto &Value) { return Stub().saveBudgetDefLinie(RudeId, AktuelBudgetVersionNr, Value); });
}

// Matches a new line with its stored counterpart, completes Obj from it and, on request, delivers
// the line's intervals. It returns true only when Obj has taken over a stored id; on false,
// neither Obj nor Intervaller has been changed.
bool TBudgetFacadeCO::budgetDefLinieGemt(const QString &RudeId, int AktuelBudgetVersionNr, TBudgetDefLinieStateCO *Obj,
    const TKOVObjectList *Kendte, TKOVObjectList **Intervaller)
{
    // A line that already has a server id cannot be recognised by being new in the list, so the
    // search is limited to lines without one. The test must come before TakeAnswer, which gives
    // Obj its stored id.
    if (!TKOVCorbaObject::IsNewID(Obj))
        return false;
    // The server refuses a second line of one number in a pane and version, so the line of that number the screen
    // did not have is the one sent.
    budget::BudgetDefLinieStateArray linier;
    budget::BudgetDefLinieIntervalStateArray intervaller;
    Guarded(&HandleCallError, true,
        [&] { Stub().listBudgetDefLinier(RudeId, AktuelBudgetVersionNr, linier, intervaller); });
    // EnesteGemte gets the list, a way to read an id and the test for a match. A null entry yields
    // an empty id instead of being dereferenced by the id reader.
    const auto gemt = TabtSvar::EnesteGemte(
        linier, [](const auto &Gemt) { return Gemt ? Gemt->id() : QString(); },
        [&](const auto &Gemt) {
            return Gemt->versionNr() == AktuelBudgetVersionNr && Gemt->linienr() == Obj->linienr()
                && !ErKendt(Kendte, Gemt->id());
        });
    if (!gemt)
        return false;
    // The list leaves out most of a line's settings, and the server stored every one the line carried: the line
    // as sent, under the stored id, is the stored line.
    const auto svar = Obj->GetState();
    // Three things come from the server's entry: the id, the date and the initials of the update.
    // Copying the whole entry instead would replace the settings Obj carries with the blanks of
    // the shortened list.
    svar->setId(gemt->id());
    svar->setAjourDato(gemt->ajourDato());
    svar->setAjourIni(gemt->ajourIni());
    // This must precede the interval filter below, which compares with Obj->ObjectID() and needs
    // the stored id there.
    TakeAnswer(Obj, svar);
    // Obj now stands for a stored line, so an error recorded on it from the save no longer
    // applies.
    TQ27CorbaObject::ClearError(Obj);
    // A null Intervaller means the caller does not want the intervals; the line is completed all
    // the same.
    if (Intervaller) {
        // The server answered with the intervals of the whole pane. Out of five intervals where
        // two carry this line's id, those two are kept, in the order received. as_const lets the
        // loop read the Qt list without detaching it.
        budget::BudgetDefLinieIntervalStateArray liniens;
        for (const auto &i : std::as_const(intervaller))
            if (i && i->budgetDefLinieID() == Obj->ObjectID())
                liniens.append(i);
        *Intervaller = ListFromStates(TBudgetDefLinieIntervalStateCO::StaticClass(), ToStates(liniens));
    }
    return true;
}

void TBudgetFacadeCO::deleteBudgetDefLinie(const QString &RudeId, const QString &LinieId)
{
    // Works on ids alone. A client object for the line, if the caller has one, stays alive and
    // must be removed by the caller.
    BudgetPlainSave([&] { Stub().deleteBudgetDefLinie(RudeId, LinieId); });
}

void TBudgetFacadeCO::deleteVersionBudgetDefLinier(const QString &RudeId, int VersionNr)
{
    BudgetPlainSave([&] { Stub().deleteVersionBudgetDefLinier(RudeId, VersionNr); });
}

TKOVObjectList *TBudgetFacadeCO::listBudgetSupTilRude(const QString &RudeId, int AktuelBudgetVersionNr,
    int SystemNummer, int AlternativNr, int StedNr, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, int Niveau)
{
    return ReadList<TBudgetSupLinieStateCO>([&] {
        // Dates cross to the server as numbers through DatoTal, while Niveau is cast unchecked and
        // must be a value of SupplOplNiveau.
        return Stub().listBudgetSupTilRude(RudeId, AktuelBudgetVersionNr, SystemNummer, AlternativNr, StedNr,
            DatoTal(PeriodeFra), DatoTal(PeriodeTil), static_cast<supplerendeoplysninger::SupplOplNiveau>(Niveau));
    });
}

TBudgetSupLinieStateCO *TBudgetFacadeCO::saveBudgetSup(int SystemNummer, int Niveau, TBudgetSupLinieStateCO *Obj)
{
    return BudgetSave(Obj, [&](const auto &Value) {
        return Stub().saveBudgetSup(SystemNummer, static_cast<supplerendeoplysninger::SupplOplNiveau>(Niveau), Value);
    });
}

TBudgetSupLinieStateCO *TBudgetFacadeCO::deleteBudgetSup(int SystemNummer, int Niveau, TBudgetSupLinieStateCO *Obj)
{
    // This delete follows the save pattern because the server answers with a value for the line.
    // Obj therefore stays alive on the client and shows that value afterwards, unlike the objects
    // given to BudgetDeleteById.
    return BudgetSave(Obj, [&](const auto &Value) {
        return Stub().deleteBudgetSup(SystemNummer, static_cast<supplerendeoplysninger::SupplOplNiveau>(Niveau), Value);
    });
}

TKOVObjectList *TBudgetFacadeCO::listBudget5SupLinier(
    const QString &RudeId, int SystemNummer, int AktuelBudgetVersionNr)
{
    return ReadList<TBudget5SupLinierStateCO>(
        [&] { return Stub().listBudget5SupLinier(RudeId, SystemNummer, AktuelBudgetVersionNr); });
}

TKOVObjectList *TBudgetFacadeCO::listBudgetSupLinier(
    const QString &RudeId, int SystemNummer, int AktuelBudgetVersionNr, int Modul)
{
    // Produces the same client class as listBudget5SupLinier, so the two lists can be shown and
    // saved by the same code. The difference is the module, cast unchecked from the int.
    return ReadList<TBudget5SupLinierStateCO>([&] {
        return Stub().listBudgetSupLinier(
            RudeId, SystemNummer, AktuelBudgetVersionNr, static_cast<budget::Modul>(Modul));
    });
}

TBudget5SupLinierStateCO *TBudgetFacadeCO::saveBudget5SupLinier(
    const QString &RudeId, int SystemNummer, TBudget5SupLinierStateCO *Obj)
{
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveBudget5SupLinier(RudeId, SystemNummer, Value); });
}

TBudget5SupLinierStateCO *TBudgetFacadeCO::deleteBudget5SupLinier(
    const QString &RudeId, int SystemNummer, TBudget5SupLinierStateCO *Obj)
{
    // As with deleteBudgetSup, the answer is taken into Obj and the object survives the delete.
    // The caller must not assume that its pointer has been released.
    return BudgetSave(
        Obj, [&](const auto &Value) { return Stub().deleteBudget5SupLinier(RudeId, SystemNummer, Value); });
}

// Budget tasks and column set-ups.

TKOVObjectList *TBudgetFacadeCO::saveBudgetOpgave(
    int SystemNummer, int VersionNr, TBudgetOpgaveStateCO *Obj, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    // BudgetSave does not fit here, since the answer is a list and there may be questions as well.
    // Its steps are repeated by hand: take the pending edits first, or GetState below would send
    // the task without them.
    Obj->SaveObject();
    budget::BudgetOpgaveStateArray opgaver;
    generel::InvalidStateStates spoergsmaal;
    Guarded(&HandleObjectSaveError, Obj, [&] {
        opgaver = Stub().saveBudgetOpgave(SystemNummer, VersionNr, Obj->GetState(), Bekraeftet, spoergsmaal);
        // The first task of the answer is the saved one and goes back into Obj. An empty answer
        // leaves Obj as it was sent; the test is needed because first() may not be called on an
        // empty list.
        if (!opgaver.isEmpty())
            TakeAnswer(Obj, opgaver.first());
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
    // The list is built after Obj has taken its value, and it covers the whole answer, not just
    // the saved task. With three tasks in the answer, Obj takes the first and the list is made
    // from all three.
    return ListFromStates(TBudgetOpgaveStateCO::StaticClass(), ToStates(opgaver));
}

TKOVObjectList *TBudgetFacadeCO::budgetOpgaveGemt(int SystemNummer, TBudgetOpgaveStateCO *Obj)
{
    // Null here means that nothing was established, which is different from a list without tasks.
    // Callers must test for null before using the result.
    if (!TKOVCorbaObject::IsNewID(Obj))
        return nullptr;
    budget::BudgetOpgaveStateArray opgaver;
    // listBudgetOpgaver fills three arrays, and the search reads the first. The other two exist
    // because the stub requires them.
    budget::BudgetOpgaveStateArray opgaver2;
    budget::BudgetOpgaveStateArray opgaver3;
    Guarded(&HandleCallError, true,
        [&] { Stub().listBudgetOpgaver(SystemNummer, AktuelVersion(), opgaver, opgaver2, opgaver3, true); });
    // The periods of an alternative and site do not overlap: the task of its kind and headings there, of its
    // first day when that was given, that the screen did not show as the save began is the one stored.
    const int fra = Obj->fraDato() ? Obj->fraDato()->AsInteger() : 0;
    // With no first day given, fra is 0 and the date test lets each candidate pass, so type,
    // alternative, site and the two headings decide. With a first day given, a task with the same
    // headings but another start is rejected.
    const bool gemt = TagGemt(Obj, opgaver, [&](const budget::TBudgetOpgaveState &Gemt) {
        return Gemt.opgType() == Obj->opgType() && Gemt.alternativNr() == Obj->alternativNr()
            && Gemt.stedNr() == Obj->stedNr() && Gemt.overskrift() == Obj->overskrift()
            && Gemt.underOverskrift() == Obj->underOverskrift() && (fra <= 0 || Gemt.fraDato() == fra);
    });
    // By now TagGemt has matched Obj, so a list made from its state alone stands in for the answer
    // of the save. It holds that one task, whereas saveBudgetOpgave may return several.
    return gemt
        ? ListFromStates(TBudgetOpgaveStateCO::StaticClass(), ToStates(budget::BudgetOpgaveStateArray{Obj->GetState()}))
        : nullptr;
}

TKOVObjectList *TBudgetFacadeCO::deleteBudgetOpgave(int SystemNummer, int AktuelBudgetVersionNr, const QString &Id)
{
    budget::BudgetOpgaveStateArray opgaver;
    // The server answers a delete with tasks, which become the returned list. After a swallowed
    // failure the array is empty, so an empty list does not prove that no tasks are left.
    BudgetPlainSave([&] { opgaver = Stub().deleteBudgetOpgave(SystemNummer, AktuelBudgetVersionNr, Id); });
    return ListFromStates(TBudgetOpgaveStateCO::StaticClass(), ToStates(opgaver));
}

void TBudgetFacadeCO::budgetKontrolBeregning(int SystemNummer, bool InternOpstilling, bool KasseOmsaetning)
{
    BudgetRead([&] { Stub().budgetKontrolBeregning(SystemNummer, InternOpstilling, KasseOmsaetning); });
}

TBudgetOpgaveStateCO *TBudgetFacadeCO::hentAktuelKontrolBudgetOpgave(int SystemNummer)
{
    return ReadOne<TBudgetOpgaveStateCO>([&] { return Stub().hentAktuelKontrolBudgetOpgave(SystemNummer); });
}

TKOVObjectList *TBudgetFacadeCO::listKolonneOpstillingTilKolonneOpsaetning(
    int SystemNummer, int KolonneOpsType, const QString &KolonneOpsaetningId)
{
    return ReadList<TKolonneOpstillingStateCO>([&] {
        return Stub().listKolonneOpstillingTilKolonneOpsaetning(
            SystemNummer, static_cast<budget::KolonneOpsType>(KolonneOpsType), KolonneOpsaetningId);
    });
}

bool TBudgetFacadeCO::kolonneOpsaetningIndeholderLaastBudgetOpgave(int SystemNummer, const QString &KolonneOpsaetningId)
{
    // False can also mean that no answer came, when a failure is swallowed as the program closes.
    return BudgetScalar<bool>(
        [&] { return Stub().kolonneOpsaetningIndeholderLaastBudgetOpgave(SystemNummer, KolonneOpsaetningId); });
}

void TBudgetFacadeCO::deleteKolonneOpsaetning(int SystemNummer, const QString &KolonneOpsaetningId)
{
    BudgetPlainSave([&] { Stub().deleteKolonneOpsaetning(SystemNummer, KolonneOpsaetningId); });
}

TKOVObjectList *TBudgetFacadeCO::listKolonneOpsaetning(int SystemNummer, int KolonneOpsType)
{
    // The version is read inside the lambda, when the call is made, and not taken from the caller.
    // The same request can thus list other set-ups once the screens have moved to another version.
    return ReadList<TKolonneOpsaetningStateCO>([&] {
        return Stub().listKolonneOpsaetning(
            SystemNummer, static_cast<budget::KolonneOpsType>(KolonneOpsType), AktuelVersion());
    });
}

// Records which set-ups exist before a save, for kolonneOpsaetningGemt to compare with later. It
// must run before the save is sent: an id collected afterwards would count as old and hide the
// very set-up being looked for.
QSet<QString> TBudgetFacadeCO::kolonneOpsaetningerFoer(int SystemNummer, int KolonneOpsType)
{
    budget::KolonneOpsaetningStateArray opsaetninger;
    Guarded(&HandleCallError, true, [&] {
        opsaetninger = Stub().listKolonneOpsaetning(
            SystemNummer, static_cast<budget::KolonneOpsType>(KolonneOpsType), AktuelVersion());
    });
    return IdsOf(opsaetninger);
}

bool TBudgetFacadeCO::kolonneOpsaetningGemt(
    int SystemNummer, int KolonneOpsType, TKolonneOpsaetningStateCO *Opsaetning, const QSet<QString> &Foer)
{
    // The screen keeps no set-ups, only their names: the one of the name the server did not list as the save began
    // is the one sent.
    budget::KolonneOpsaetningStateArray opsaetninger;
    // Asks with the same arguments as kolonneOpsaetningerFoer. System number and type must be the
    // ones used for Foer, or set-ups outside that first list would look new.
    Guarded(&HandleCallError, true, [&] {
        opsaetninger = Stub().listKolonneOpsaetning(
            SystemNummer, static_cast<budget::KolonneOpsType>(KolonneOpsType), AktuelVersion());
    });
    // The name alone is not enough, because an older set-up may share it. With Foer holding A and
    // the server now listing A and B under the same name, A is excluded and B is the match.
    return TagGemt(Opsaetning, opsaetninger, Foer, [&](const budget::TKolonneOpsaetningState &Gemt) {
        return Gemt.kolonneOpsNavn() == Opsaetning->kolonneOpsNavn();
    });
}

TKolonneOpsaetningStateCO *TBudgetFacadeCO::hentAktuelleKolonneOpsaetning(int SystemNummer, int KolonneOpsType)
{
    return ReadOne<TKolonneOpsaetningStateCO>([&] {
        return Stub().hentAktuelleKolonneOpsaetning(SystemNummer, static_cast<budget::KolonneOpsType>(KolonneOpsType));
    });
}

void TBudgetFacadeCO::danBudgetOpgaverSomFindesIRegnskabet(int SystemNummer, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates advarsler;
    // The server's warnings are passed on as questions; Bekraeftet tells it on a repeated call
    // that the user has accepted them.
    BudgetObjectSave([&] { Stub().danBudgetOpgaverSomFindesIRegnskabet(SystemNummer, Bekraeftet, advarsler); });
    SetErrors(Spoergsmaal, advarsler, true);
}

bool TBudgetFacadeCO::visBudgetKontrolForventet(int SystemNummer)
{
    // Although it just returns a bool, this call runs under the object-save mapping, so a failure
    // is reported differently from those of BudgetScalar.
    return BudgetScalarSave<bool>([&] { return Stub().visBudgetKontrolForventet(SystemNummer); });
}

bool TBudgetFacadeCO::visBudgetKontrolRealiseret(int SystemNummer)
{
    return BudgetScalarSave<bool>([&] { return Stub().visBudgetKontrolRealiseret(SystemNummer); });
}

void TBudgetFacadeCO::listBudgetKopiOpgaver(int SystemNummer, TKOVObjectList *&Opgaver)
{
    // ReadList expects a lambda that returns one array, while the stub fills three. The lambda
    // adapts between them by returning the first and dropping the other two.
    Opgaver = ReadList<TBudgetOpgaveStateCO>([&] {
        budget::BudgetOpgaveStateArray opgaver;
        budget::BudgetOpgaveStateArray opgaver2;
        budget::BudgetOpgaveStateArray opgaver3;
        Stub().listBudgetKopiOpgaver(SystemNummer, opgaver, opgaver2, opgaver3);
        return opgaver;
    });
}

void TBudgetFacadeCO::deleteBudgetKopiTilAndenEjendom(int SystemNummer)
{
    BudgetPlainSave([&] { Stub().deleteBudgetKopiTilAndenEjendom(SystemNummer); });
}

TBudgetKopiTilAndenEjendomStateCO *TBudgetFacadeCO::hentBudgetKopiOpgave(int SystemNummer)
{
    return ReadOne<TBudgetKopiTilAndenEjendomStateCO>([&] { return Stub().hentBudgetKopiOpgave(SystemNummer); });
}

bool TBudgetFacadeCO::findesBudgetKopiOpgave(int SystemNummer)
{
    return BudgetScalar<bool>([&] { return Stub().findesBudgetKopiOpgave(SystemNummer); });
}

void TBudgetFacadeCO::aktiverAutomatiskBeregning(int SystemNummer, int AktuelBudgetVersionNr, int Modul,
    TMultiError *&Fejl, bool Flag1, bool InternResultat, bool KasseOmsaetning, bool Flag4)
{
    generel::InvalidStateStates fejl;
    // The four bools and the module go to the stub in the order received. Swapping two of the
    // bools would still compile, so check positions, not types, when changing this call.
    BudgetObjectSave([&] {
        Stub().aktiverAutomatiskBeregning(SystemNummer, AktuelBudgetVersionNr, static_cast<budget::Modul>(Modul), fejl,
            Flag1, InternResultat, KasseOmsaetning, Flag4);
    });
    SetErrors(Fejl, fejl, false);
}

void TBudgetFacadeCO::inaktiverAutomatiskBeregning(int SystemNummer)
{
    BudgetObjectSave([&] { Stub().inaktiverAutomatiskBeregning(SystemNummer); });
}

bool TBudgetFacadeCO::isAutomatiskBeregningAktiveret(int SystemNummer)
{
    return BudgetScalarSave<bool>([&] { return Stub().isAutomatiskBeregningAktiveret(SystemNummer); });
}

// Copies of tasks.

void TBudgetFacadeCO::kopierBudgetOpgave(int SystemNummer, int AktuelBudgetVersionNr, TBudgetKopiStateCO *Fra,
    TBudgetKopiStateCO *Til, bool Samtykke, TMultiError *&Spoergsmaal)
{
    // The stub's messages land in a variable called fejl but leave through Spoergsmaal, so the
    // caller treats them as something to confirm with Samtykke.
    generel::InvalidStateStates fejl;
    // Til is the object a failure is tied to, as it describes what is to be created. Neither Fra
    // nor Til gets SaveObject here, so both are sent as their states stand.
    Guarded(&HandleObjectSaveError, Til, [&] {
        Stub().kopierBudgetOpgave(
            SystemNummer, AktuelBudgetVersionNr, Fra->GetState(), Til->GetState(), Samtykke, fejl);
    });
    SetErrors(Spoergsmaal, fejl, true);
}

void TBudgetFacadeCO::kopierBudgetAndenEjendom(int FraSystemNummer, int SystemNummer, int AktuelBudgetVersionNr,
    const TKOVObjectList *Kopier, bool Samtykke, TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates fejl;
    // Several copies are sent in one call, so there is no single object to tie a failure to, and
    // the mapping without object is used.
    BudgetObjectSave([&] {
        Stub().kopierBudgetAndenEjendom(
            FraSystemNummer, SystemNummer, AktuelBudgetVersionNr, StatesOf<TBudgetKopiStateCO>(Kopier), Samtykke, fejl);
    });
    SetErrors(Spoergsmaal, fejl, true);
}

bool TBudgetFacadeCO::budgetAndenEjendomGemt(int SystemNummer, const TKOVObjectList *Kopier, const QStringList &Foer)
{
    // The copies are read in together or not at all: the one new task in the place of a copy is all of them. Two
    // there in the place of one copy cannot be told from another log-on's read-in.
    budget::BudgetOpgaveStateArray opgaver;
    budget::BudgetOpgaveStateArray opgaver2;
    budget::BudgetOpgaveStateArray opgaver3;
    // The tasks are read for the receiving property in the version current now. Foer must come
    // from the same property before the copying began, or old tasks would pass for new ones.
    Guarded(&HandleCallError, true,
        [&] { Stub().listBudgetOpgaver(SystemNummer, AktuelVersion(), opgaver, opgaver2, opgaver3, true); });
    const budget::BudgetKopiStateArray kopier = StatesOf<TBudgetKopiStateCO>(Kopier);
    // One copy with a clear match is enough. If the first of two copies has two new tasks in its
    // place and the second has exactly one, the second settles it and the result is true. With no
    // copies the result is false.
    return std::ranges::any_of(kopier, [&](const budget::BudgetKopiState &Kopi) {
        return Kopi
            && TabtSvar::EnesteGemte(
                opgaver, [](const budget::BudgetOpgaveState &Opgave) { return Opgave ? Opgave->id() : QString(); },
                [&](const budget::BudgetOpgaveState &Opgave) {
                    // A task counts when it is not in Foer and agrees on alternative, site and
                    // both ends of the period. A task for the same site with another end date is
                    // taken as someone else's and ignored.
                    return !Foer.contains(Opgave->id()) && Kopi->alternativNr() == Opgave->alternativNr()
                        && Kopi->stedNr() == Opgave->stedNr() && Kopi->fraDato() == Opgave->fraDato()
                        && Kopi->tilDato() == Opgave->tilDato();
                });
    });
}

void TBudgetFacadeCO::kopierBudgetOpgaveFremITiden(int SystemNummer, int AktuelBudgetVersionNr, TBudgetKopiStateCO *Fra,
    TBudgetKopiStateCO *Til, bool Samtykke, TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates fejl;
    // Same arrangement as kopierBudgetOpgave: failures are tied to Til, and messages that need
    // consent are delivered after the guarded call.
    Guarded(&HandleObjectSaveError, Til, [&] {
        Stub().kopierBudgetOpgaveFremITiden(
            SystemNummer, AktuelBudgetVersionNr, Fra->GetState(), Til->GetState(), Samtykke, fejl);
    });
    SetErrors(Spoergsmaal, fejl, true);
}

void TBudgetFacadeCO::kopierAlternativOgSted(int SystemNummer, int AktuelBudgetVersionNr, TBudgetKopiStateCO *Fra,
    TBudgetKopiStateCO *Til, bool AlleBudgetter, bool Samtykke, TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates fejl;
    Guarded(&HandleObjectSaveError, Til, [&] {
        // AlleBudgetter and Samtykke are adjacent bools, so their order matters here: exchanged,
        // consent would be read as a choice of scope without any complaint from the compiler.
        Stub().kopierAlternativOgSted(
            SystemNummer, AktuelBudgetVersionNr, Fra->GetState(), Til->GetState(), AlleBudgetter, Samtykke, fejl);
    });
    SetErrors(Spoergsmaal, fejl, true);
}

void TBudgetFacadeCO::kopierBudgetOpgaveForventetResultat(int SystemNummer, int AktuelBudgetVersionNr,
    TBudgetKopiStateCO *Fra, TBudgetKopiStateCO *Til, bool BudgetBemaerkninger, bool ForventetResultat,
    bool SummerAnlaegsaktiver, bool Samtykke, TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates fejl;
    // Four bools follow the two states, with Samtykke last. The first three choose what is copied,
    // and the last answers questions from an earlier attempt.
    Guarded(&HandleObjectSaveError, Til, [&] {
        Stub().kopierBudgetOpgaveForventetResultat(SystemNummer, AktuelBudgetVersionNr, Fra->GetState(),
            Til->GetState(), BudgetBemaerkninger, ForventetResultat, SummerAnlaegsaktiver, Samtykke, fejl);
    });
    SetErrors(Spoergsmaal, fejl, true);
}

void TBudgetFacadeCO::saveBudgetKopiTilAndenEjendom(TBudgetKopiTilAndenEjendomStateCO *Kopi)
{
    // The state is sent without a preceding SaveObject and nothing is taken back, so Kopi is
    // unchanged by the call and must already contain the edits.
    BudgetObjectSave([&] { Stub().saveBudgetKopiTilAndenEjendom(Kopi->GetState()); });
}

void TBudgetFacadeCO::kopierRegistreringTilBudgetopgave(int SystemNummer, int AlternativNr, int StedNr,
    int BudgetPeriodeFra, int BudgetPeriodeTil, int KopieringFra, int KopieringTil, TMultiError *&Fejl,
    TMultiError *&Advarsler, TMultiError *&Spoergsmaal, bool Bekraeftet, int AktuelBudgetVersionNr)
{
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates advarsler;
    generel::InvalidStateStates spoergsmaal;
    // The stub separates errors, warnings and questions into three arrays of one type. Their order
    // in the call must match the stub's, since exchanged arrays would compile and show errors as
    // questions.
    BudgetObjectSave([&] {
        Stub().kopierRegistreringTilBudgetopgave(SystemNummer, AlternativNr, StedNr, BudgetPeriodeFra, BudgetPeriodeTil,
            KopieringFra, KopieringTil, fejl, advarsler, spoergsmaal, Bekraeftet, AktuelBudgetVersionNr);
    });
    // All three are handed over regardless of which were filled, so the caller has to look at
    // each. A copy may come back with warnings and no questions.
    SetErrors(Fejl, fejl, true);
    SetErrors(Advarsler, advarsler, true);
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

void TBudgetFacadeCO::kopierOgIndsaetKontokoblingerMasterKontoVis(int KopiSystemNummer, int IndsaetSystemNummer,
    int KopiAlternativNr, int KopiStedNr, int KopiBudgetPeriodeFra, int KopiBudgetPeriodeTil, int KopiKontoGrund,
    int KopiKontoSpec, int IndsaetAlternativNr, int IndsaetStedNr, int IndsaetBudgetPeriodeFra,
    int IndsaetBudgetPeriodeTil, int IndsaetKontoGrund, int IndsaetKontoSpec, bool Bekraeftet, TMultiError *&Fejl,
    int AktuelBudgetVersionNr)
{
    generel::InvalidStateStates fejl;
    BudgetObjectSave([&] {
        // The arguments are mostly ints, first those describing where to copy from and then those
        // for where to insert, except that both system numbers come first. Keep the order of the
        // signature; the compiler cannot catch two exchanged ints.
        Stub().kopierOgIndsaetKontokoblingerMasterKontoVis(KopiSystemNummer, IndsaetSystemNummer, KopiAlternativNr,
            KopiStedNr, KopiBudgetPeriodeFra, KopiBudgetPeriodeTil, KopiKontoGrund, KopiKontoSpec, IndsaetAlternativNr,
            IndsaetStedNr, IndsaetBudgetPeriodeFra, IndsaetBudgetPeriodeTil, IndsaetKontoGrund, IndsaetKontoSpec,
            Bekraeftet, fejl, AktuelBudgetVersionNr);
    });
    SetErrors(Fejl, fejl, false);
}

void TBudgetFacadeCO::saveBudgetOpfolgningTimeStampTilDato(int SystemNummer, const QString &Id,
    TMultiError *&Spoergsmaal, bool Bekraeftet, bool FoersteForsoeg, TMultiError *&Fejl, int AktuelBudgetVersionNr)
{
    generel::InvalidStateStates spoergsmaal;
    generel::InvalidStateStates fejl;
    BudgetObjectSave([&] {
        // Here the questions come before the errors in the stub's parameters, the reverse of
        // kopierRegistreringTilBudgetopgave. Both have the same type, so the order has to be kept
        // by hand.
        Stub().saveBudgetOpfolgningTimeStampTilDato(
            SystemNummer, Id, spoergsmaal, Bekraeftet, FoersteForsoeg, fejl, AktuelBudgetVersionNr);
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
    SetErrors(Fejl, fejl, false);
}

bool TBudgetFacadeCO::findesAktuelKontrolBudgetOpgave(int SystemNummer, int &NyTilDato, QString &OpgaveId,
    TMultiError *&Fejl, bool InternOpstilling, bool KasseOmsaetning, int AktuelBudgetVersionNr)
{
    generel::InvalidStateStates fejl;
    const bool findes = BudgetScalar<bool>([&] {
        // The id is received in a local and copied to OpgaveId once the stub has returned, so a
        // failing call leaves the caller's id alone. NyTilDato is given straight to the stub and
        // has no such protection.
        QString opgaveId;
        const bool svar = Stub().findesAktuelKontrolBudgetOpgave(
            SystemNummer, NyTilDato, opgaveId, fejl, InternOpstilling, KasseOmsaetning, AktuelBudgetVersionNr);
        OpgaveId = opgaveId;
        return svar;
    });
    // Runs after the guarded call, so the errors reach Fejl whether the answer was true or false.
    SetErrors(Fejl, fejl, false);
    return findes;
}

void TBudgetFacadeCO::saveKolonneOpsaetningMedOpstilling(int SystemNummer, TMultiError *&Spoergsmaal, bool Bekraeftet,
    int KolonneOpsType, TKolonneOpsaetningStateCO *Opsaetning, const TKOVObjectList *Kolonner,
    int AktuelBudgetVersionNr)
{
    // BudgetObjectSave knows nothing of Opsaetning, so its pending edits must be taken here before
    // GetState. The columns get no such step: StatesOf collects their states as they are.
    Opsaetning->SaveObject();
    generel::InvalidStateStates spoergsmaal;
    BudgetObjectSave([&] {
        Stub().saveKolonneOpsaetningMedOpstilling(SystemNummer, spoergsmaal, Bekraeftet,
            static_cast<budget::KolonneOpsType>(KolonneOpsType), Opsaetning->GetState(),
            StatesOf<TKolonneOpstillingStateCO>(Kolonner), AktuelBudgetVersionNr);
    });
    // The set-up receives no value back, so a new one does not learn its id from this call.
    // kolonneOpsaetningGemt can look it up by name afterwards.
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

void TBudgetFacadeCO::saveKolonneOpsaetning(int SystemNummer, int KolonneOpsType, TKolonneOpsaetningStateCO *Opsaetning)
{
    // Needed for the same reason as in saveKolonneOpsaetningMedOpstilling: without it the server
    // would receive the set-up as it was before the latest edits.
    Opsaetning->SaveObject();
    BudgetObjectSave([&] {
        Stub().saveKolonneOpsaetning(
            SystemNummer, static_cast<budget::KolonneOpsType>(KolonneOpsType), Opsaetning->GetState());
    });
}

// Definition lines with their intervals, versions and detail links.

TBudgetDefLinieStateCO *TBudgetFacadeCO::saveBudgetDefLinieUpdateInterval(
    const QString &RudeId, int AktuelBudgetVersionNr, TBudgetDefLinieStateCO *Obj, TKOVObjectList *&Intervaller)
{
    budget::BudgetDefLinieIntervalStateArray intervaller;
    // Tells an answer without intervals from no answer at all, as the array is empty in both
    // cases.
    bool svaret = false;
    BudgetSave(Obj, [&](const auto &Value) {
        // The answer is kept in a local so that the flag can be set after the stub has returned
        // and before BudgetSave takes the value into Obj.
        auto svar = Stub().saveBudgetDefLinieUpdateInterval(RudeId, AktuelBudgetVersionNr, Value, intervaller);
        svaret = true;
        return svar;
    });
    // Without an answer the caller keeps the list it had. With one, Intervaller is overwritten
    // even by an empty list, and the old list is not freed here.
    if (svaret)
        Intervaller = ListFromStates(TBudgetDefLinieIntervalStateCO::StaticClass(), ToStates(intervaller));
    return Obj;
}

TBudgetDefLinieIntervalStateCO *TBudgetFacadeCO::saveBudgetDefLinieIntv(const QString &RudeObjektId,
    const QString &LinieId, TBudgetDefLinieIntervalStateCO *Interval, TBudgetDefLinieStateCO *&Linie)
{
    // linie goes both ways: it carries the current line to the server, or null when there is none,
    // and comes back with the line as changed by the interval.
    budget::BudgetDefLinieState linie = Linie ? Linie->GetState() : budget::BudgetDefLinieState();
    bool svaret = false;
    BudgetSave(Interval, [&](const auto &Value) {
        auto svar = Stub().saveBudgetDefLinieIntv(RudeObjektId, LinieId, Value, linie);
        svaret = true;
        return svar;
    });
    // The old line is given up only once there is an answer to replace it. After a swallowed
    // failure Linie still points to the object the caller passed in.
    if (svaret) {
        TKOVForretningsKlasse::Free(Linie);
        // The new object is fetched by id from the returned value, which the local linie keeps
        // alive across Free. A missing value or an empty id gives null, so callers must be ready
        // for Linie to be null afterwards.
        Linie = linie && !linie->id().isEmpty() ? GetObjectFromState<TBudgetDefLinieStateCO>(linie->id(), linie)
                                                : nullptr;
    }
    return Interval;
}

bool TBudgetFacadeCO::budgetDefLinieIntvGemt(const QString &RudeId, int AktuelBudgetVersionNr, const QString &LinieId,
    TBudgetDefLinieIntervalStateCO *Interval, const TKOVObjectList *Kendte)
{
    // As for the definition lines, an interval that already has a stored id is not searched for,
    // and the test must precede TakeAnswer.
    if (!TKOVCorbaObject::IsNewID(Interval))
        return false;
    // The server stores one interval of the same range beside another, so only one the screen did not have is the
    // one sent.
    const auto sendt = Interval->GetState();
    budget::BudgetDefLinieStateArray linier;
    budget::BudgetDefLinieIntervalStateArray intervaller;
    // Intervals can only be listed for a whole pane and version, so the lines come along unused
    // and the test below narrows the result to LinieId.
    Guarded(&HandleCallError, true,
        [&] { Stub().listBudgetDefLinier(RudeId, AktuelBudgetVersionNr, linier, intervaller); });
    const auto gemt = TabtSvar::EnesteGemte(
        intervaller, [](const auto &Gemt) { return Gemt ? Gemt->id() : QString(); },
        [&](const auto &Gemt) {
            // Line, type and both ends must agree. If the line already had 100-199 of the same
            // type and the same range was sent again, the server lists two; the known id removes
            // the first and leaves the new one.
            return Gemt->budgetDefLinieID() == LinieId && Gemt->iType() == sendt->iType()
                && Gemt->fraInterval() == sendt->fraInterval() && Gemt->tilInterval() == sendt->tilInterval()
                && !ErKendt(Kendte, Gemt->id());
        });
    // Nothing has been written to Interval at this point, so the caller still has it as a new
    // interval and can save it again.
    if (!gemt)
        return false;
    // The list leaves out most of an interval's rules, and the server stored every one the interval carried: the
    // interval as sent, under the stored id, is the stored interval.
    sendt->setId(gemt->id());
    // The line id is taken from the stored entry too, so the interval points to its line even if
    // it was sent without that id.
    sendt->setBudgetDefLinieID(gemt->budgetDefLinieID());
    TakeAnswer(Interval, sendt);
    TQ27CorbaObject::ClearError(Interval);
    return true;
}

TBudgetDefLinieStateCO *TBudgetFacadeCO::deleteBudgetDefLinieIntv(
    const QString &RudeId, TBudgetDefLinieStateCO *Linie, const QString &IntervalId)
{
    // Removes an interval but saves through its line: pending edits in Linie are taken and sent
    // along, and the line as the server returns it is taken back into Linie.
    return BudgetSave(Linie, [&](const auto &Value) {
        // Value is const, while the stub wants a variable it can replace. The copy of the pointer
        // serves as that variable; if the stub leaves it alone, the value sent is what Linie takes
        // back.
        auto linie = Value;
        Stub().deleteBudgetDefLinieIntv(RudeId, Linie->ObjectID(), IntervalId, linie);
        return linie;
    });
}

void TBudgetFacadeCO::kopierBudgetVersion(
    TBudgetKopiVersionStateCO *Fra, TBudgetKopiVersionStateCO *Til, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates spoergsmaal;
    // A failure is tied to Til, the version being made, although both objects may receive values
    // from the answer.
    Guarded(&HandleObjectSaveError, Til, [&] {
        const auto kopier = Stub().kopierBudgetVersion(Fra->GetState(), Til->GetState(), Bekraeftet, spoergsmaal);
        // The answer is matched by position: the first value belongs to Fra and the second to Til.
        // Each is checked separately, so an answer of one value updates Fra alone and an empty one
        // changes neither.
        if (!kopier.isEmpty())
            TakeAnswer(Fra, kopier.at(0));
        if (kopier.size() > 1)
            TakeAnswer(Til, kopier.at(1));
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

TKOVObjectList *TBudgetFacadeCO::listBudgetDetailKtoKobl(
    TBudgetKtoKoblParamStateCO *Param, TBudgetMasterKtoKoblStateCO *&Master, TMultiError *&Fejl)
{
    // Cleared before the call, so that errors from an earlier listing cannot be mistaken for this
    // one's if no answer comes. An object Fejl pointed to is not freed here.
    Fejl = nullptr;
    budget::BudgetDetailKtoKoblStateArray koblinger;
    budget::BudgetMasterKtoKoblState master;
    generel::InvalidStateStates fejl;
    // Separates a real answer without a master account from a swallowed failure. In the first case
    // Master becomes null; in the second it keeps what it had.
    bool svaret = false;
    BudgetRead([&] {
        koblinger = Stub().listBudgetDetailKtoKobl(Param->GetState(), master, fejl);
        svaret = true;
    });
    if (svaret) {
        // A value without an id cannot be looked up as a client object, so it is treated like no
        // master account at all.
        Master = master && !master->id().isEmpty()
            ? GetObjectFromState<TBudgetMasterKtoKoblStateCO>(master->id(), master)
            : nullptr;
        SetErrors(Fejl, fejl, false);
    }
    // Runs with or without an answer, so the caller gets a list in both cases; after a swallowed
    // failure it is built from no links.
    return ListFromStates(TBudgetDetailKtoKoblStateCO::StaticClass(), ToStates(koblinger));
}
