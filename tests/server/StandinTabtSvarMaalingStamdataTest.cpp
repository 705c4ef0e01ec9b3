// The measured lost answers of stamoplysninger, sikkerhed, bankdata and bemerkninger.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Stamdata { } // namespace Stamdata

const std::vector<TMaalt> &MaalteStamdata()
{
    static const std::vector<TMaalt> raekker = {};
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
