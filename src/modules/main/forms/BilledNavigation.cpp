/*
 * Keeps one program-wide navigation object, created on first use, which registering replaces whole
 * and readers get by const reference.
 */
#include "modules/main/forms/BilledNavigation.h"

#include <utility>

namespace {

TBilledNavigation &RegistreretBilledNavigation()
{
    static TBilledNavigation navigation;
    return navigation;
}

} // namespace

void RegistrerBilledNavigation(TBilledNavigation Navigation)
{
    RegistreretBilledNavigation() = std::move(Navigation);
}

const TBilledNavigation &BilledNavigation()
{
    return RegistreretBilledNavigation();
}
