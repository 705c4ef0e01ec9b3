/*
 * Binds the shared overview-line rules to the first version's line, from its defaults to the check
 * and marking before a save.
 */
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"

#include "modules/bemerkninger/businessclasses/BemerkningerOversigtRegler.h"
#include "modules/main/LevelMarkers.h"

TBemerkningerOversigtStateCO::TBemerkningerOversigtStateCO() = default;

TBemerkningerOversigtStateCO::~TBemerkningerOversigtStateCO() = default;

void TBemerkningerOversigtStateCO::CreateNew()
{
    inherited::CreateNew();
    BemerkningerOversigtRegler::SaetNyLinie(*this);
}

bool TBemerkningerOversigtStateCO::ValidateProperty(const QString &Name)
{
    // The shared check runs only after the inherited one has passed, so a refusal there causes no
    // beep here.
    return inherited::ValidateProperty(Name) && BemerkningerOversigtRegler::AktivGyldig(*this, Name);
}

void TBemerkningerOversigtStateCO::SaveObject()
{
    // Must precede the inherited save, so that the marks are in place when it runs.
    MarkChangedLevels(this);
    inherited::SaveObject();
}

QChar TBemerkningerOversigtStateCO::AktivFraServer(QChar Value)
{
    return BemerkningerOversigtRegler::AktivFraServer(Value);
}

QChar TBemerkningerOversigtStateCO::AktivTilServer(QChar Value)
{
    return BemerkningerOversigtRegler::AktivTilServer(Value);
}
