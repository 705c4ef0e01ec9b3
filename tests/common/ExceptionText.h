#pragma once

#include <functional>

#include <QString>

#include "platform/Exception.h"

// What the helpers below answer for a call that raises nothing: a text no expected message equals,
// so a missing exception fails the comparison.
inline const QString kNoException = QStringLiteral("(no exception)");

// The message of the Exception that F raises.
inline QString MessageOf(const std::function<void()> &F)
{
    try {
        F();
    } catch (const Exception &E) {
        return E.Message();
    }
    return kNoException;
}

// The class name and message of the Exception that F raises, as "Class: message".
inline QString ClassAndMessageOf(const std::function<void()> &F)
{
    try {
        F();
    } catch (const Exception &E) {
        return E.ClassName() + QStringLiteral(": ") + E.Message();
    }
    return kNoException;
}
