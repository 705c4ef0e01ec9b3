#pragma once

// The server's conventions for the codes of postings and statements: a blank character for no code,
// -1 for no numbered code, and digit codes held as one character.

#include <QChar>

#include "modules/main/Q27CorbaObject.h"

inline const QChar kBlank(u' ');

// The server's "no code" for the VAT code, place and production branch.
inline constexpr int kIngenKode = -1;

inline int CodeAsDigit(QChar Code)
{
    return Code == kBlank ? TQ27CorbaObject::NullInt : Code.unicode() - u'0';
}

inline QChar DigitAsCode(int Value)
{
    return Value == TQ27CorbaObject::NullInt ? kBlank : QChar(char16_t(Value + u'0'));
}
