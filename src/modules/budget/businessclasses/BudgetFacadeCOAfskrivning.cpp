// TBudgetFacadeCO: the asset register of the balance and the remarks of the budget printouts.

#include "interfaces/bemerkninger/co/BemerkningDialogueStateCO.h"
#include "interfaces/budget/c/BudgetFacadeStub.h"
#include "interfaces/budget/co/BudgetBemerkningStateCO.h"
#include "interfaces/budget/i/AfskrivningSpecifikationLinieState.h"
#include "interfaces/budget/i/AfskrivningVariableState.h"
#include "interfaces/budget/i/BudgetBemerkningState.h"
#include "interfaces/budget/i/KolonneOpstillingState.h"
#include "modules/budget/businessclasses/AfskrivningSpecifikationLinieStateCO.h"
#include "modules/budget/businessclasses/AfskrivningVariableStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

using namespace FacadeCalls;
using namespace budgetfacade;

// Gets five results from one stub call: the lines as return value, the other four through
// reference parameters. The stub writes to local states first, and the caller's pointers are
// touched only once the whole call has come back, so a failed read never leaves them half updated.
// Kolonne is dereferenced without a check and must not be null.
TKOVObjectList *TBudgetFacadeCO::listAfskrivningSpecifikation(int SystemNummer, TKolonneOpstillingStateCO *Kolonne,
    int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr, int Modul, TAfskrivningSpecifikationLinieStateCO *&Linie1,
    TAfskrivningSpecifikationLinieStateCO *&Linie2, TAfskrivningVariableStateCO *&Variable, TMultiError *&Spoergsmaal)
{
    budget::AfskrivningSpecifikationLinieStateArray linier;
    budget::AfskrivningSpecifikationLinieState linie1;
    budget::AfskrivningSpecifikationLinieState linie2;
    budget::AfskrivningVariableState variable;
    generel::InvalidStateStates spoergsmaal;
    // Tells a completed call from one that BudgetRead ended early. It is set as the last statement
    // of the lambda, so an exception from the stub leaves it false.
    bool svaret = false;
    BudgetRead([&] {
        // Modul is cast with no range check here, so the caller must pass a number that
        // budget::Modul knows.
        linier = Stub().listAfskrivningSpecifikation(SystemNummer, Kolonne->GetState(), KontoGrund, KontoSpec,
            AktuelBudgetVersionNr, static_cast<budget::Modul>(Modul), linie1, linie2, variable, spoergsmaal);
        svaret = true;
    });
    // Without this test a failed read would replace the caller's objects with the
    // default-constructed locals.
    if (svaret) {
        ReplaceObject(Linie1, linie1);
        ReplaceObject(Linie2, linie2);
        ReplaceObject(Variable, variable);
        SetErrors(Spoergsmaal, spoergsmaal, true);
    }
    // Stands outside the test, so if BudgetRead returns after a failure, the list is built from
    // linier as it was initialised.
    return ListFromStates(TAfskrivningSpecifikationLinieStateCO::StaticClass(), ToStates(linier));
}

void TBudgetFacadeCO::saveAfskrivningVariable(int SystemNummer, TKolonneOpstillingStateCO *Kolonne, int KontoGrund,
    int KontoSpec, int AktuelBudgetVersionNr, TMultiError *&Spoergsmaal, bool Bekraeftet,
    TAfskrivningVariableStateCO *Variable)
{
    // Must come before GetState below, so that the state sent is the one left by SaveObject. It
    // runs outside Guarded, so HandleObjectSaveError does not cover an exception thrown here.
    Variable->SaveObject();
    generel::InvalidStateStates spoergsmaal;
    Guarded(&HandleObjectSaveError, Variable, [&] {
        Stub().saveAfskrivningVariable(SystemNummer, Kolonne->GetState(), KontoGrund, KontoSpec, AktuelBudgetVersionNr,
            spoergsmaal, Bekraeftet, Variable->GetState());
    });
    // No success flag is used here, unlike in listAfskrivningSpecifikation: whenever Guarded
    // returns, Spoergsmaal is set from whatever the local holds.
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

// Hands nothing back, neither a result nor questions, so a caller that needs the new figures has
// to read them separately.
void TBudgetFacadeCO::beregnSolgtAndel(
    int SystemNummer, TKolonneOpstillingStateCO *Kolonne, int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr)
{
    BudgetObjectSave([&] {
        Stub().beregnSolgtAndel(SystemNummer, Kolonne->GetState(), KontoGrund, KontoSpec, AktuelBudgetVersionNr);
    });
}

void TBudgetFacadeCO::saveAfskrivningSpecifikationer(int SystemNummer, TKolonneOpstillingStateCO *Kolonne,
    int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr, const TKOVObjectList *Linier, TMultiError *&Spoergsmaal,
    bool Bekraeftet)
{
    // The states are collected before BudgetObjectSave starts, so a failure in the conversion is
    // not handled as a failed save.
    const auto linier = StatesOf<TAfskrivningSpecifikationLinieStateCO>(Linier);
    generel::InvalidStateStates spoergsmaal;
    BudgetObjectSave([&] {
        Stub().saveAfskrivningSpecifikationer(SystemNummer, Kolonne->GetState(), KontoGrund, KontoSpec,
            AktuelBudgetVersionNr, linier, spoergsmaal, Bekraeftet);
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

// Linie stands right after Kolonne here and in the stub call, while
// sletKorrektionSolgtAndelOgScrapVardiMaaned has it after KontoSpec.
void TBudgetFacadeCO::sletKorrektionPrimo(int SystemNummer, TKolonneOpstillingStateCO *Kolonne,
    TAfskrivningSpecifikationLinieStateCO *Linie, int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr)
{
    BudgetObjectSave([&] {
        Stub().sletKorrektionPrimo(
            SystemNummer, Kolonne->GetState(), Linie->GetState(), KontoGrund, KontoSpec, AktuelBudgetVersionNr);
    });
}

void TBudgetFacadeCO::sletKorrektionEfterpostering(int SystemNummer, TKolonneOpstillingStateCO *Kolonne,
    TAfskrivningSpecifikationLinieStateCO *Linie, int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr)
{
    BudgetObjectSave([&] {
        Stub().sletKorrektionEfterpostering(
            SystemNummer, Kolonne->GetState(), Linie->GetState(), KontoGrund, KontoSpec, AktuelBudgetVersionNr);
    });
}

// The six flags go on in the order they arrive, with AktuelBudgetVersionNr last. Since bool and
// int convert to each other silently, the compiler will not catch two swapped arguments, so keep
// the order equal to the stub's.
void TBudgetFacadeCO::sletStoppedeFelter(int SystemNummer, TKolonneOpstillingStateCO *Kolonne, int KontoGrund,
    int KontoSpec, bool SletRestlevetid, bool SletErhvervsandel, bool SletErhvervstype, bool SletScrapKostpris,
    bool SletScrapOpskrivning, bool SletInvesteringAktiv, int AktuelBudgetVersionNr)
{
    BudgetObjectSave([&] {
        Stub().sletStoppedeFelter(SystemNummer, Kolonne->GetState(), KontoGrund, KontoSpec, SletRestlevetid,
            SletErhvervsandel, SletErhvervstype, SletScrapKostpris, SletScrapOpskrivning, SletInvesteringAktiv,
            AktuelBudgetVersionNr);
    });
}

void TBudgetFacadeCO::sletKorrektionSolgtAndelOgScrapVardiMaaned(int SystemNummer, TKolonneOpstillingStateCO *Kolonne,
    int KontoGrund, int KontoSpec, TAfskrivningSpecifikationLinieStateCO *Linie, int AktuelBudgetVersionNr)
{
    BudgetObjectSave([&] {
        Stub().sletKorrektionSolgtAndelOgScrapVardiMaaned(
            SystemNummer, Kolonne->GetState(), KontoGrund, KontoSpec, Linie->GetState(), AktuelBudgetVersionNr);
    });
}

// Remarks.

void TBudgetFacadeCO::sletBudgetBemerkning(int SystemNummer, int BstNr, const QString &BudgetOpgaveId,
    const QString &KolonneOpsaetningId, int Afsnit, int Ekstra1, int Ekstra2, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    // This is the one write here that passes no state object, and it goes through BudgetPlainSave
    // instead of BudgetObjectSave.
    BudgetPlainSave([&] {
        Stub().sletBudgetBemerkning(
            SystemNummer, BstNr, BudgetOpgaveId, KolonneOpsaetningId, Afsnit, Ekstra1, Ekstra2, fejl);
    });
    // Passes false for Fejl, where the calls that fill Spoergsmaal pass true.
    SetErrors(Fejl, fejl, false);
}

// Looks the remark up by the same seven values that sletBudgetBemerkning takes; keep their order
// alike, as several neighbours share a type and could be swapped unnoticed.
TBudgetBemerkningStateCO *TBudgetFacadeCO::hentBudgetBemerkning(int SystemNummer, int BstNr,
    const QString &BudgetOpgaveId, const QString &KolonneOpsaetningId, int Afsnit, int Ekstra1, int Ekstra2)
{
    return ReadOne<TBudgetBemerkningStateCO>([&] {
        return Stub().hentBudgetBemerkning(
            SystemNummer, BstNr, BudgetOpgaveId, KolonneOpsaetningId, Afsnit, Ekstra1, Ekstra2);
    });
}

// Takes no separate key values, so whatever identifies the remark must already be in the state of
// Bemerkning. SaveObject is not called here, in contrast to saveAfskrivningVariable.
void TBudgetFacadeCO::saveBudgetBemerkning(TBudgetBemerkningStateCO *Bemerkning)
{
    BudgetObjectSave([&] { Stub().saveBudgetBemerkning(Bemerkning->GetState()); });
}

TBemerkningDialogueStateCO *TBudgetFacadeCO::listBudgetBemBinaerDialogue(int SystemNummer, int BstNr,
    const QString &BudgetOpgaveId, const QString &KolonneOpsaetningId, int Afsnit, int Ekstra1, int Ekstra2, bool Laast)
{
    return ReadOne<TBemerkningDialogueStateCO>([&] {
        // GetBemerkningXmlFile is called inside the lambda, so an exception from it takes the same
        // path through ReadOne as one from the stub.
        return Stub().listBudgetBemBinaerDialogue(SystemNummer, BstNr, BudgetOpgaveId, KolonneOpsaetningId, Afsnit,
            Ekstra1, Ekstra2, TUdskriftsController::GetBemerkningXmlFile(), Laast);
    });
}
