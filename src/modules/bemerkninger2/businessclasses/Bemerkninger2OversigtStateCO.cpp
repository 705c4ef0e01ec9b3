/*
 * Applies the shared rules in BemerkningerOversigtRegler when a line is created, validated or
 * converted to and from the server, and marks changed levels before a save.
 */
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"

#include "modules/bemerkninger/businessclasses/BemerkningerOversigtRegler.h"
#include "modules/main/LevelMarkers.h"

TBemerkninger2OversigtStateCO::TBemerkninger2OversigtStateCO() = default;

TBemerkninger2OversigtStateCO::~TBemerkninger2OversigtStateCO() = default;

void TBemerkninger2OversigtStateCO::CreateNew()
{
    inherited::CreateNew();
    // After the inherited set-up, so that it cannot overwrite what the rules set.
    BemerkningerOversigtRegler::SaetNyLinie(*this);
}

bool TBemerkninger2OversigtStateCO::ValidateProperty(const QString &Name)
{
    // The rules are asked only once the inherited check has passed.
    return inherited::ValidateProperty(Name) && BemerkningerOversigtRegler::AktivGyldig(*this, Name);
}

void TBemerkninger2OversigtStateCO::SaveObject()
{
    MarkChangedLevels(this);
    inherited::SaveObject();
}

QChar TBemerkninger2OversigtStateCO::AktivFraServer(QChar Value)
{
    return BemerkningerOversigtRegler::AktivFraServer(Value);
}

QChar TBemerkninger2OversigtStateCO::AktivTilServer(QChar Value)
{
    return BemerkningerOversigtRegler::AktivTilServer(Value);
}
