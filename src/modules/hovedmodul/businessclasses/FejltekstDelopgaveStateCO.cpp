#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"

TFejltekstDelopgaveStateCO::TFejltekstDelopgaveStateCO() = default;

TFejltekstDelopgaveStateCO::~TFejltekstDelopgaveStateCO() = default;

void TFejltekstDelopgaveStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TFejltekstDelopgaveStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
