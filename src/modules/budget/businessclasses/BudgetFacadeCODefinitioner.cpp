// TBudgetFacadeCO: budget postings and account links, budget definitions and supplementary lines, task
// administration, column set-ups and automatic calculation.

#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetDetailKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/BudgetKonteringKontonummerStateCO.h"
#include "modules/budget/businessclasses/BudgetKonteringStateCO.h"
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
    return BudgetSave(
        Obj, [&](const auto &Value) { return Stub().saveKonteringKontoInterval(BudgetKonteringId, Value); });
}

void TBudgetFacadeCO::deleteKonteringKontoInterval(TKonteringKontoIntervalStateCO *Obj)
{
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteKonteringKontoInterval(Id); });
}

void TBudgetFacadeCO::deleteBudgetKonteringVerion(int VersionNr)
{
    BudgetPlainSave([&] { Stub().deleteBudgetKonteringVerion(VersionNr); });
}

TKOVObjectList *TBudgetFacadeCO::listBudgetMasterKtoKobl(TBudgetKtoKoblParamStateCO *Param)
{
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
    return BudgetSave(Obj, [&](const auto &Value) {
        return Stub().saveBudgetDetailKtoKobl(Param->GetState(), Value, AktuelBudgetVersionNr);
    });
}

void TBudgetFacadeCO::deleteBudgetDetailKtoKobl(TBudgetKtoKoblParamStateCO *Param, TBudgetDetailKtoKoblStateCO *Obj)
{
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteBudgetDetailKtoKobl(Param->GetState(), Id); });
}

void TBudgetFacadeCO::overfoerBudgetDetailKtoKobl(
    TBudgetKtoKoblParamStateCO *Param, TMultiError *&Spoergsmaal, int AktuelBudgetVersionNr)
{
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
    BudgetSave(Obj, [&](const auto &) { return Stub().listBudgetKontering(Obj->ObjectID()); });
}

TBudgetKonteringStateCO *TBudgetFacadeCO::saveBudgetKontering(TBudgetKonteringStateCO *Obj)
{
    return BudgetSave(Obj, [&](const auto &Value) { return Stub().saveBudgetKontering(Value); });
}

void TBudgetFacadeCO::deleteBudgetKontering(TBudgetKonteringStateCO *Obj)
{
    BudgetDeleteById(Obj, [&](const QString &Id) { Stub().deleteBudgetKontering(Id); });
}

void TBudgetFacadeCO::kopierBudgetKontoSammenhaengVersioner(
    TBudgetKopiVersionStateCO *Fra, TBudgetKopiVersionStateCO *Til, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates spoergsmaal;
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
    BudgetObjectSave([&] {
        Stub().markerKontoAnvendtHvisIndenforBudgetdefinition(
            SystemNummer, OmraadeKode, AktuelBudgetVersionNr, KontoNr);
    });
}

void TBudgetFacadeCO::listBudgetKonteringerVersioner(QList<int> &Versioner)
{
    Guarded(&HandleCallError, false, [&] { Versioner = Stub().listBudgetKonteringerVersioner(); });
}

void TBudgetFacadeCO::listBudgetVersionNumre(QList<int> &Versioner)
{
    Guarded(&HandleCallError, false, [&] { Versioner = Stub().listBudgetVersionNumre(); });
}

// Budget definitions.

TKOVObjectList *TBudgetFacadeCO::listBudgetDefRuder()
{
    return ReadList<TBudgetDefRudeStateCO>([&] { return Stub().listBudgetDefRuder(); });
}

TKOVObjectList *TBudgetFacadeCO::listBudgetDefRuderTilBilledKode(int BilledKode)
{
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
    budget::BudgetDefLinieStateArray linier;
    budget::BudgetDefLinieIntervalStateArray intervaller;
    BudgetRead([&] { Stub().listBudgetDefLinier(RudeId, AktuelBudgetVersionNr, linier, intervaller); });
    Linier = ListFromStates(TBudgetDefLinieStateCO::StaticClass(), ToStates(linier));
    Intervaller = ListFromStates(TBudgetDefLinieIntervalStateCO::StaticClass(), ToStates(intervaller));
}

TBudgetDefLinieStateCO *TBudgetFacadeCO::saveBudgetDefLinie(
    const QString &RudeId, int AktuelBudgetVersionNr, TBudgetDefLinieStateCO *Obj)
{
    return BudgetSave(
        Obj, [&](const auto &Value) { return Stub().saveBudgetDefLinie(RudeId, AktuelBudgetVersionNr, Value); });
}

void TBudgetFacadeCO::deleteBudgetDefLinie(const QString &RudeId, const QString &LinieId)
{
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
    return BudgetSave(
        Obj, [&](const auto &Value) { return Stub().deleteBudget5SupLinier(RudeId, SystemNummer, Value); });
}

// Budget tasks and column set-ups.

TKOVObjectList *TBudgetFacadeCO::saveBudgetOpgave(
    int SystemNummer, int VersionNr, TBudgetOpgaveStateCO *Obj, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    Obj->SaveObject();
    budget::BudgetOpgaveStateArray opgaver;
    generel::InvalidStateStates spoergsmaal;
    Guarded(&HandleObjectSaveError, Obj, [&] {
        opgaver = Stub().saveBudgetOpgave(SystemNummer, VersionNr, Obj->GetState(), Bekraeftet, spoergsmaal);
        if (!opgaver.isEmpty())
            TakeAnswer(Obj, opgaver.first());
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
    return ListFromStates(TBudgetOpgaveStateCO::StaticClass(), ToStates(opgaver));
}

TKOVObjectList *TBudgetFacadeCO::deleteBudgetOpgave(int SystemNummer, int AktuelBudgetVersionNr, const QString &Id)
{
    budget::BudgetOpgaveStateArray opgaver;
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
    return BudgetScalar<bool>(
        [&] { return Stub().kolonneOpsaetningIndeholderLaastBudgetOpgave(SystemNummer, KolonneOpsaetningId); });
}

void TBudgetFacadeCO::deleteKolonneOpsaetning(int SystemNummer, const QString &KolonneOpsaetningId)
{
    BudgetPlainSave([&] { Stub().deleteKolonneOpsaetning(SystemNummer, KolonneOpsaetningId); });
}

TKOVObjectList *TBudgetFacadeCO::listKolonneOpsaetning(int SystemNummer, int KolonneOpsType)
{
    return ReadList<TKolonneOpsaetningStateCO>([&] {
        return Stub().listKolonneOpsaetning(
            SystemNummer, static_cast<budget::KolonneOpsType>(KolonneOpsType), AktuelVersion());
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
    BudgetObjectSave([&] { Stub().danBudgetOpgaverSomFindesIRegnskabet(SystemNummer, Bekraeftet, advarsler); });
    SetErrors(Spoergsmaal, advarsler, true);
}

bool TBudgetFacadeCO::visBudgetKontrolForventet(int SystemNummer)
{
    return BudgetScalarSave<bool>([&] { return Stub().visBudgetKontrolForventet(SystemNummer); });
}

bool TBudgetFacadeCO::visBudgetKontrolRealiseret(int SystemNummer)
{
    return BudgetScalarSave<bool>([&] { return Stub().visBudgetKontrolRealiseret(SystemNummer); });
}

void TBudgetFacadeCO::listBudgetKopiOpgaver(int SystemNummer, TKOVObjectList *&Opgaver)
{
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
