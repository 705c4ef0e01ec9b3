#pragma once

// One user of the system, as the user administration lists, creates, saves and deletes it. The user
// and district ids travel enciphered and are held in clear. A user's password is never deciphered on
// the client: the object keeps the enciphered text the server sent and sends it back unchanged
// unless a new password was typed. kredsNummer and ejendomsNummer hold the integer null for none and
// travel as 0.

#include <QString>

#include "interfaces/sikkerhed/co/BrugerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBrugerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBrugerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBrugerStateCO)

public:
    TBrugerStateCO();

    // The user type follows the creating user's (a district administrator's new users are employees);
    // the property number starts as the integer null.
    void CreateNew() override;

    QString brugerID() const { return Loaded(QStringLiteral("brugerID"), FBrugerID); }
    void SetbrugerID(const QString &Value) { SetField(QStringLiteral("brugerID"), FBrugerID, Value); }
    QString kredsID() const { return Loaded(QStringLiteral("kredsID"), FKredsID); }
    void SetkredsID(const QString &Value) { SetField(QStringLiteral("kredsID"), FKredsID, Value); }
    // The new password typed since the object was loaded or saved; empty otherwise, so a stored
    // password is never shown. Writing the empty text drops a typed password again: the stored one
    // then goes back to the server unchanged.
    QString password() const { return Loaded(QStringLiteral("password"), FPassword); }
    void Setpassword(const QString &Value) { SetField(QStringLiteral("password"), FPassword, Value); }

    // From another user only: every property, the dates by value, and the stored password; not the
    // ObjectID. Any other source is ignored.
    void Assign(TObject *Source) override;
    // Towards a value: the ids enciphered, the null numbers as 0, the stored password or the
    // enciphered typed one. From a value: the ids deciphered (an empty or broken user id fails with
    // "Wrong message length." before anything changed), 0 numbers as the null, the password kept as
    // sent and a typed one dropped.
    void CopyState(bool Save) override;

protected:
    ~TBrugerStateCO() override;

private:
    QString FBrugerID;
    QString FKredsID;
    QString FPassword;
    // The password member as the server sent it, enciphered.
    QString FServerPassword;
};
