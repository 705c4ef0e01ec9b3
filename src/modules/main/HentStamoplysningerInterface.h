#pragma once

// The master-data facade's fetch of a member, as the system object's OpenMember uses it. The
// master-data facade object implements it.

class TMedlemsoplysningerStateCO;

class IHentStamoplysninger
{
public:
    virtual ~IHentStamoplysninger() = default;

    // The member of a property number in a district with one reference for the caller, or null when
    // the server knows none. With LaesAdgang the system object's readAdgang is set before the call.
    // A failing call raises EKOVSaveException, or EReconnected after a new session.
    virtual TMedlemsoplysningerStateCO *hentStamoplysninger(int KredsNummer, int EjendomsNummer, bool LaesAdgang) = 0;
};
