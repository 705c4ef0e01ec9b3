/*
 * Copies an area through the shared helper; the class contributes only its AssignMembers and has
 * no state of its own.
 */
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TFejltekstDelopgaveStateCO::TFejltekstDelopgaveStateCO() = default;

TFejltekstDelopgaveStateCO::~TFejltekstDelopgaveStateCO() = default;

void TFejltekstDelopgaveStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TFejltekstDelopgaveStateCO::AssignMembers);
}
