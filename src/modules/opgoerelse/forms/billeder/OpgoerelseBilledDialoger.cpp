/*
 * Keeps one shared set of dialog registrations, created on first use, and can overwrite it with a
 * saved copy.
 */
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"

TOpgoerelseBilledDialoger::TRegistreringer &TOpgoerelseBilledDialoger::Registreringer()
{
    static TRegistreringer registreringer;
    return registreringer;
}

void TOpgoerelseBilledDialoger::Gendan(const TRegistreringer &Registreringer)
{
    TOpgoerelseBilledDialoger::Registreringer() = Registreringer;
}
