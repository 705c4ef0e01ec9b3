// The measured lost answers of the administration's keyed rows, which a reading of their handlers took to change
// a row by its key: a new row's save makes one.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Administration {

// An error-text area of a number the demo has none of.
QString FejltekstDelopgave(StandinTabtSvarMaalingTest &)
{
    auto d = Ny<hovedmodul::TFejltekstDelopgaveState>();
    d->setDelopgaveNummer(7);
    d->setNavn(QStringLiteral("Tabt svar"));
    hovedmodul::TStamoplysningerFacadeStub().saveFejltekstDelopgave(true, d);
    return {};
}

} // namespace Administration

const std::vector<TMaalt> &MaalteAdministration()
{
    using namespace Administration;
    static const std::vector<TMaalt> raekker = {
        {"StamoplysningerFacade.saveFejltekstDelopgave", Opretter, Dobbelt, FejltekstDelopgave, kLandsadm},
    };
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
