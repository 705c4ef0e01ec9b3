#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"

TSupplerendeOpgoerelseTilvalgStateCO::TSupplerendeOpgoerelseTilvalgStateCO() = default;

TSupplerendeOpgoerelseTilvalgStateCO::~TSupplerendeOpgoerelseTilvalgStateCO() = default;

void TSupplerendeOpgoerelseTilvalgStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSupplerendeOpgoerelseTilvalgStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
