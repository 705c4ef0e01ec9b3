/*
 * Adds to the inherited checks that both periods begin before they end, and stops at the first
 * failure.
 */
#include "modules/bestillingsmodul/businessclasses/BestillingOpsaetningStateCO.h"

#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"

TBestillingOpsaetningStateCO::TBestillingOpsaetningStateCO() = default;

TBestillingOpsaetningStateCO::~TBestillingOpsaetningStateCO() = default;

bool TBestillingOpsaetningStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    const auto failsOn = [this](const TKOVDate *Fra, const TKOVDate *Til, const QString &Property) {
        // Equal days fail too, such as 20240101 to 20240101.
        if (Fra->AsInteger() < Til->AsInteger())
            return false;
        SetError(TKOVError::CreateCode(Property, ErrPeriode, QString()));
        return true;
    };
    // The && stops after a failure, so a second error never replaces the first.
    return !failsOn(periodeFra(), periodeTil(), QStringLiteral("periodeFra"))
        && !failsOn(sidsteAarFra(), sidsteAarTil(), QStringLiteral("sidsteAarFra"));
}
