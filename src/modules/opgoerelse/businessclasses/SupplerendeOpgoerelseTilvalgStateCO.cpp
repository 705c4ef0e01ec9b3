/*
 * Copies the chosen options from another object of the class by giving ClientMemberCopy this
 * object, the source and the class's AssignMembers.
 */
#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TSupplerendeOpgoerelseTilvalgStateCO::TSupplerendeOpgoerelseTilvalgStateCO() = default;

TSupplerendeOpgoerelseTilvalgStateCO::~TSupplerendeOpgoerelseTilvalgStateCO() = default;

void TSupplerendeOpgoerelseTilvalgStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TSupplerendeOpgoerelseTilvalgStateCO::AssignMembers);
}
