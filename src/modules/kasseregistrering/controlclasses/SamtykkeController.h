#pragma once

// Whether the current property has given the consent that lets its postings be matched with vouchers
// of the archive. One instance for the program; it keeps no answer, every question asks the server.

class TSamtykkeController
{
public:
    // The archive consent's company code.
    static constexpr int ArkivSamtykke = 1510;

    // Made on first use, lives until the program ends.
    static TSamtykkeController &Instans();

    // True when the property that holds the archive consent for the current property's SE number is
    // the current property itself. Without a current member, master data or SE number, or when a call
    // fails, there is no consent.
    bool HarSamtykke();

private:
    TSamtykkeController() = default;
};
