/*
 * Starts the four state letters as blanks and compares two period states field by field.
 */
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"

#include "kovtools/KOVDate.h"

TTjekOgLaasAfstemPeriodeStateCO::TTjekOgLaasAfstemPeriodeStateCO()
{
    // HasSameTilstand compares the characters as they stand, so a null character here would differ
    // from a blank.
    FTilstandKassePostering = QChar(u' ');
    FTilstandOmPostering = QChar(u' ');
    FTilstandRetPostering = QChar(u' ');
    FTilstandInternPostering = QChar(u' ');
}

TTjekOgLaasAfstemPeriodeStateCO::~TTjekOgLaasAfstemPeriodeStateCO() = default;

bool TTjekOgLaasAfstemPeriodeStateCO::HasSameTilstand(TTjekOgLaasAfstemPeriodeStateCO *Other) const
{
    // The dates are compared by their integer values, because the getters return pointers and two
    // equal periods have different date objects. Other must not be null. One difference is enough
    // for false, such as 'T' against 'L' for the re-postings.
    return fraDato()->AsInteger() == Other->fraDato()->AsInteger()
        && tilDato()->AsInteger() == Other->tilDato()->AsInteger()
        && tilstandKassePostering() == Other->tilstandKassePostering()
        && tilstandOmPostering() == Other->tilstandOmPostering()
        && tilstandRetPostering() == Other->tilstandRetPostering()
        && tilstandInternPostering() == Other->tilstandInternPostering()
        && erMarkeretKassePostering() == Other->erMarkeretKassePostering()
        && erMarkeretOmPostering() == Other->erMarkeretOmPostering()
        && erMarkeretRetPostering() == Other->erMarkeretRetPostering()
        && erMarkeretInternPostering() == Other->erMarkeretInternPostering();
}
