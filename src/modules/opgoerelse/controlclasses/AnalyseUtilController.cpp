/*
 * Translates an analysis number into its division code, division text and name. Code and text
 * follow from number ranges, the name from exact numbers.
 */
#include "modules/opgoerelse/controlclasses/AnalyseUtilController.h"

QChar TAnalyseUtilController::Fordelingsart(int AnalyseNr)
{
    if (ErProduktionsgrene(AnalyseNr))
        return QLatin1Char('P');
    if (ErSteder(AnalyseNr))
        return QLatin1Char('S');
    // Outside both ranges the code is a blank character, not a null one: 12 gives P, 30 gives S
    // and 40 gives this blank.
    return QLatin1Char(' ');
}

QString TAnalyseUtilController::FordelingsartTekst(int AnalyseNr)
{
    if (ErProduktionsgrene(AnalyseNr))
        return QStringLiteral("Produktionsgrene");
    if (ErSteder(AnalyseNr))
        return QStringLiteral("Steder");
    return QString();
}

QString TAnalyseUtilController::AnalyseNavn(int AnalyseNr)
{
    // A number can have a division but no name: 14 lies in the branch range, yet falls to the
    // default here.
    switch (AnalyseNr) {
    case 10:
        return QStringLiteral("Fordel via Aktivitet");
    case 11:
        return QStringLiteral("Fordel via DG");
    case 12:
        return QStringLiteral("Fordel via DG 2");
    case 13:
        return QStringLiteral("Fordel DB");
    case 30:
        return QStringLiteral("Fordel via Steder");
    case 40:
        return QStringLiteral("Fremskrivning");
    case 50:
        return QString::fromUtf8("Følsomhed");
    case 51:
        return QString::fromUtf8("Mål og potentiale");
    default:
        return QString();
    }
}
