#pragma once

#include <functional>

#include <QString>

#include "platform/Exception.h"

// The message of the Exception that F raises. A call that raises nothing answers a text no
// expected message equals, so a missing exception fails the comparison.
inline QString MessageOf(const std::function<void()> &F)
{
    try {
        F();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("<no exception>");
}
