#pragma once

// The server's warnings and questions put to the user one at a time, each as its own Yes/No question.

#include <QString>

class IQ27ErrorList;
class TKOVError;

class TAdvarselFremviser
{
public:
    TAdvarselFremviser() = delete;

    // Asks each element of Liste in order, its text filled from the error texts, with the style
    // EkstraStil + 36 (256 makes No the default) and Titel; stops at the first answer that is not Yes.
    // True when every element was answered Yes, also for an empty or missing list; false without a
    // system object to ask through. The elements of Liste are left as they came.
    static bool VisAdvarsler(const IQ27ErrorList *Liste, int EkstraStil, const QString &Titel);

    // A copy of Fejl ready to be asked: its text filled from the error texts with every line break a
    // CR LF, its style and title set. The caller owns the copy.
    static TKOVError *Spoergsmaal(const TKOVError *Fejl, int Stil, const QString &Titel);
};
