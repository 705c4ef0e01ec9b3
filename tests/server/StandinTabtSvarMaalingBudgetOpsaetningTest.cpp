// The measured lost answers of the budget's set-up, transfers and printouts.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace BudgetOpsaetning { } // namespace BudgetOpsaetning

const std::vector<TMaalt> &MaalteBudgetOpsaetning()
{
    static const std::vector<TMaalt> raekker = {};
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
