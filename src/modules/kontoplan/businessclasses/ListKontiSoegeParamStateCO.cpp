#include "modules/kontoplan/businessclasses/ListKontiSoegeParamStateCO.h"

TListKontiSoegeParamStateCO::TListKontiSoegeParamStateCO() = default;

TListKontiSoegeParamStateCO::~TListKontiSoegeParamStateCO() = default;

void TListKontiSoegeParamStateCO::CreateNew()
{
    inherited::CreateNew();
    Setfremad(true);
    FKredsNummer = -1;
    FSystemNummer = -1;
    FVisAlle = true;
    FKodeSted = -1;
}

void TListKontiSoegeParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TListKontiSoegeParamStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
