// The measured lost answers of budget.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Budget { } // namespace Budget

const std::vector<TMaalt> &MaalteBudget()
{
    static const std::vector<TMaalt> raekker = {};
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
