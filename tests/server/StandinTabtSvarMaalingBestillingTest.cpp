// The measured lost answers of bestillingsmodul, udlaes and udskrifter.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Bestilling { } // namespace Bestilling

const std::vector<TMaalt> &MaalteBestilling()
{
    static const std::vector<TMaalt> raekker = {};
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
