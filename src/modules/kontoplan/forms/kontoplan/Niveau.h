#pragma once

// Conversions between the levels of master data (0 national, 1 district, 2 property, 3 best
// available), their letters ('L', 'K', 'E') and the other-chart module's KontoNiveauer.

#include <QChar>

namespace kontoplanovrige {
enum class KontoNiveauer : int;
}

class TNiveau
{
public:
    // Levels 0..3; ERangeError "Ulovlig værdi for kontoniveau (%d)" for any other.
    static kontoplanovrige::KontoNiveauer TilKontoNiveau(int Niveau);
    static int FraKontoNiveau(kontoplanovrige::KontoNiveauer KontoNiveau);
    // 'L' 0, 'K' 1, 'E' 2, any other character 3.
    static int FraNiveauTegn(QChar Tegn);
};
