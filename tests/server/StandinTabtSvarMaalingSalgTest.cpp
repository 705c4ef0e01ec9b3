// The measured lost answers of fakturering, kasseregistrering and dataoverforsel.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Salg { } // namespace Salg

const std::vector<TMaalt> &MaalteSalg()
{
    static const std::vector<TMaalt> raekker = {};
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
