#pragma once

// The security facade's property lock, as the system object's OpenMember uses it. The security
// facade object implements it.

#include <QString>

class ILaasEjendom
{
public:
    virtual ~ILaasEjendom() = default;

    // Locks the property of LaasSystemNummer and releases that of FrigivSystemNummer (-1: none).
    // Sets the system object's readAdgang, and clears it again only when the lock was granted; when
    // it was refused, Tekst names the user who holds the property.
    virtual void laasEjendom(int LaasSystemNummer, int FrigivSystemNummer, QString &Tekst) = 0;
};
