// The measured lost answers of the statement pictures and postings.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Opgoerelse { } // namespace Opgoerelse

const std::vector<TMaalt> &MaalteOpgoerelse()
{
    static const std::vector<TMaalt> raekker = {};
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
