#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"

TKontokortPosteringStateCO::TKontokortPosteringStateCO() = default;

TKontokortPosteringStateCO::~TKontokortPosteringStateCO() = default;

int TKontokortPosteringStateCO::modKontonummer() const
{
    const int konto = modKontoGrund() * 100 + modKontoSpec();
    return konto == 0 ? -1 : konto;
}
