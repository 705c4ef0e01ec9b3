#pragma once

// The colours the screens share.

#include <QColor>

// Background of a field or cell that may not be edited.
inline const QColor kIkkeRedigerbar(0xEA, 0xEA, 0xEA);
// Background of a cell or field whose value is looked up.
inline const QColor kOpslag(0xD2, 0xE1, 0xF6);
// Text of a value set at the level shown.
inline const QColor kEgetNiveau(0x00, 0x80, 0x00);
// Text of a line or field in error.
inline const QColor kFejlFarve(0xFF, 0x00, 0x00);
// Text of a posting that has a voucher.
inline const QColor kBilagFarve(0xFF, 0xFF, 0x00);

inline const QColor kRoed(0xFF, 0x00, 0x00);
inline const QColor kGroen(0x00, 0x80, 0x00);
inline const QColor kGraa(0x80, 0x80, 0x80);
inline const QColor kHvid(0xFF, 0xFF, 0xFF);
