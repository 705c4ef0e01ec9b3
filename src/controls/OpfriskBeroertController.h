#pragma once

// The first of the server's warnings put to the user, answered with the acceptance value that the
// repeated call carries.

class IQ27ErrorList;

class TOpfriskBeroertController
{
public:
    TOpfriskBeroertController() = delete;

    // The value a repeated call sends when the user accepted.
    static constexpr int Accepteret = 64;

    // Asks the first element of Liste alone, as a Yes/No question titled "Advarsel": Accepteret when
    // answered Yes, else 0 (also for an empty list or without a system object).
    static int BekraeftAdvarsel(const IQ27ErrorList *Liste);
};
