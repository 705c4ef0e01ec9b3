#pragma once

// The analysis numbers and what follows from them: their names, whether their columns are made up of
// production branches (10 to 19) or places (30 to 39), and the division code sent to the server with
// the calls of an analysis.

#include <QChar>
#include <QString>

class TAnalyseUtilController
{
public:
    TAnalyseUtilController() = delete;

    static bool ErProduktionsgrene(int AnalyseNr) { return AnalyseNr >= 10 && AnalyseNr <= 19; }
    static bool ErSteder(int AnalyseNr) { return AnalyseNr >= 30 && AnalyseNr <= 39; }
    static bool HarKolonneindhold(int AnalyseNr) { return ErProduktionsgrene(AnalyseNr) || ErSteder(AnalyseNr); }
    // "P", "S" or a blank.
    static QChar Fordelingsart(int AnalyseNr);
    // "Produktionsgrene", "Steder" or empty.
    static QString FordelingsartTekst(int AnalyseNr);
    // Empty for a number that is no analysis.
    static QString AnalyseNavn(int AnalyseNr);
};
