/*
 * Copies one edition into another, with the user's choice set separately from the generated
 * members.
 */
#include "modules/bestillingsmodul/businessclasses/UdgaveStateCO.h"

TUdgaveStateCO::TUdgaveStateCO() = default;

TUdgaveStateCO::~TUdgaveStateCO() = default;

void TUdgaveStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TUdgaveStateCO *>(Source);
    // A null source, another class or the object itself changes nothing.
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setvalgt(source->valgt());
    AssignMembers(*source);
}
