#pragma once

// A stand-in fixture for the budget: the demo consultant logged on, the budget facade at hand, and
// Østergård (property 10001, system number 5001) with its task of alternative 1.

#include <cmath>
#include <string>

#include <QString>
#include <QtGlobal>

#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "server/StandinFixture.h"

namespace StandinTest {

inline constexpr int kOestergaard = 5001;
// The id of Østergård's task of alternative 1, as a subquery.
inline const std::string kOpgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1)";

inline qint64 Oere(double Kroner)
{
    return std::llround(Kroner * 100);
}

class StandinBudgetTest : public StandinDemoTest
{
protected:
    // The columns of Østergård's budget screen, as its result list gives them.
    budget::KolonneOpstillingStateArray Kolonner()
    {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatBudgetLinieStateArray linier;
        generel::InvalidStateStates fejl;
        FBudget.listResultatBudget(kOestergaard, 1, kolonner, linier, fejl, true, false, false, false,
            QStringLiteral("BRUG_CONFIG"), true, true);
        return kolonner;
    }

    budget::TBudgetFacadeStub FBudget;
};

} // namespace StandinTest
