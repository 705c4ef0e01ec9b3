/*
 * Gives a new remark line its starting fields as four parallel lists, where one index stands for
 * the same field in each.
 */
#include "modules/bemerkninger/businessclasses/BemerkningerLinieStateCO.h"

namespace {
constexpr int kNyeFelter = 10;
constexpr int kNySkriftStoerrelse = 11;
} // namespace

TBemerkningerLinieStateCO::TBemerkningerLinieStateCO() = default;

TBemerkningerLinieStateCO::~TBemerkningerLinieStateCO() = default;

void TBemerkningerLinieStateCO::CreateNew()
{
    inherited::CreateNew();
    // The four lists share one length, so indexes 0 to 9 are valid in each.
    FFeltFedFormateringer = QList<bool>(kNyeFelter, false);
    FFeltUnderstregningFormateringer = QList<bool>(kNyeFelter, false);
    FFeltTekstStoerrelser = QList<int>(kNyeFelter, kNySkriftStoerrelse);
    FFeltTekster = QStringList(kNyeFelter, QString());
}
