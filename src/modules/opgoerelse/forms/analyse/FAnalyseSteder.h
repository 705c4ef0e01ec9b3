#pragma once

// "Steder": the intervals of places that make up the standard columns of an analysis.

#include "modules/opgoerelse/forms/analyse/AnalyseKolonneindhold.h"

class TfrmAnalyseSteder : public TfrmAnalyseKolonneindhold
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8450500;

    Q_INVOKABLE explicit TfrmAnalyseSteder(QWidget *Owner = nullptr, int AnalyseNr = 0,
        const QString &BilledKode = QString(), bool Skrivebeskyttet = false);

    // Shows the dialog modally, owned by the main window; true when an interval was saved or deleted.
    static bool VisKolonneindholdSteder(int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet);
};
