/*
 * Keeps the one installed facade for the whole program and lends it out by reference, retaining
 * ownership.
 */
#include "modules/main/OpgavevalgInterface.h"

#include <utility>

#include "platform/Exception.h"

namespace {

std::unique_ptr<IOpgavevalgFacade> &InstalleretFacade()
{
    static std::unique_ptr<IOpgavevalgFacade> facade;
    return facade;
}

} // namespace

void RegistrerOpgavevalgFacade(std::unique_ptr<IOpgavevalgFacade> Facade)
{
    // Destroys the facade installed before, which ends references handed out to it.
    InstalleretFacade() = std::move(Facade);
}

IOpgavevalgFacade &OpgavevalgFacade()
{
    if (!InstalleretFacade())
        throw EKOVFrameworkError(QStringLiteral("Opgørelsesmodulet er ikke registreret"));
    return *InstalleretFacade();
}
