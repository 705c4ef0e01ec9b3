// TBudgetFacadeCO: the calculations of a property received from the specialist modules, their import into
// a budget task, and the unit calculations.

#include <QScopeGuard>

#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTime.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/SOAFagmodulStateCO.h"

using namespace FacadeCalls;
using namespace budgetfacade;

void TBudgetFacadeCO::hentEjendomsKalkulerTilIndlaesning(int SystemNummer, int KredsNummer,
    const QString &BudgetOpgaveId, TIndlaesKalkuleEjendomStamdataStateCO *&Stamdata, TKOVObjectList *&Fagmoduler)
{
    BudgetRead([&] {
        budget::IndlaesKalkuleEjendomStamdataState stamdata;
        budget::SOAFagmodulStateArray fagmoduler;
        Stub().hentEjendomsKalkulerTilIndlaesning(SystemNummer, KredsNummer, BudgetOpgaveId, stamdata, fagmoduler);
        Stamdata = stamdata && !stamdata->id().isEmpty()
            ? GetObjectFromState<TIndlaesKalkuleEjendomStamdataStateCO>(stamdata->id(), stamdata)
            : nullptr;
        Fagmoduler
            = ListFromStates(TSOAFagmodulStateCO::StaticClass(), ToStates(fagmoduler), TRefresh::KeepLive);
    });
}

TKOVObjectList *TBudgetFacadeCO::importerEjendomsKalkuler(int SystemNummer, int AlternativNr,
    const QString &BudgetOpgaveId, const TKOVObjectList *Fagmoduler, TMultiError *&Fejl, int AktuelBudgetVersionNr)
{
    const auto fagmoduler = StatesOf<TSOAFagmodulStateCO>(Fagmoduler);
    budget::SOAFagmodulStateArray importerede;
    BudgetObjectSave([&] {
        generel::InvalidStateStates fejl;
        importerede = Stub().importerEjendomsKalkuler(
            SystemNummer, AlternativNr, BudgetOpgaveId, fagmoduler, fejl, AktuelBudgetVersionNr);
        SetErrors(Fejl, fejl, false);
    });
    return ListFromStates(TSOAFagmodulStateCO::StaticClass(), ToStates(importerede));
}

void TBudgetFacadeCO::sletEjendomsKalkuleBundter(
    int SystemNummer, const QString &BudgetOpgaveId, TKOVObjectList *Fagmoduler)
{
    // The server knows a bundle by its area and time of receipt, not by the delivery's id.
    QList<TKOVForretningsKlasse *> moduler;
    QList<TSOAKalkuleBundtStateCO *> bundter;
    const auto frigiv = qScopeGuard([&] {
        for (TSOAKalkuleBundtStateCO *bundt : std::as_const(bundter))
            TKOVForretningsKlasse::Free(bundt);
    });
    budget::SOAKalkuleBundtStateArray values;
    for (int i = 0; Fagmoduler && i < Fagmoduler->Count(); ++i) {
        auto *modul = static_cast<TSOAFagmodulStateCO *>(Fagmoduler->Objects(i));
        auto *bundt = ::CreateNew<TSOAKalkuleBundtStateCO>();
        bundter.append(bundt);
        bundt->Setfagomraade(modul->fagOmraade());
        bundt->SetmodtagetDato(modul->modtagetDato());
        bundt->SetmodtagetKlok(modul->modtagetKlok());
        values.append(bundt->GetState());
        moduler.append(modul);
    }
    bool svaret = false;
    BudgetRead([&] {
        Stub().sletEjendomsKalkuleBundter(SystemNummer, BudgetOpgaveId, values);
        svaret = true;
    });
    if (!svaret)
        return;
    for (auto modul = moduler.crbegin(); modul != moduler.crend(); ++modul)
        (*modul)->DeleteObject(nullptr);
}
