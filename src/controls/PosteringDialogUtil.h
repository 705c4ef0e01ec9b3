#pragma once

// The server's warnings put to the user as one question that lists them all.

class IQ27ErrorList;

class TPosteringDialogUtil
{
public:
    TPosteringDialogUtil() = delete;

    // One Yes/No question titled "Bekræft" whose text is each element's text (filled from the error
    // texts) followed by CR LF, after a beep. True exactly when the user answered Yes; false at once,
    // showing nothing, when there is no text to ask (no list, or no elements).
    static bool BekraeftAdvarsler(const IQ27ErrorList *Liste);
};
