#pragma once

// A picture that recalculates through the combined call, which then carries the postings of "Slut postering":
// the bank's picture "FI", its primary part.

#include <QString>
#include <QWidget>

#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"

namespace StandinTest {

class TSlutTestBillede : public QWidget, public IBilledGenberegning
{
public:
    QString GenberegningBilledKode() const override { return QStringLiteral("FI"); }
    int GenberegningBilledDele() const override { return 1; }
    bool GenberegningVisAlle() const override { return false; }
    bool GenberegningPrimaerSupplerendeKunNul() const override { return false; }
    bool GenberegningSekundaerSupplerendeKunNul() const override { return false; }
};

} // namespace StandinTest
