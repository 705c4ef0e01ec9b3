#pragma once

// One user of the system, as the user administration lists, creates, saves and deletes it. The user
// and district ids travel enciphered and are held in clear. A user's password is never deciphered on
// the client: the object keeps the enciphered text the server sent and sends it back unchanged
// unless a new password was typed.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

namespace sikkerhed {
class TBrugerState;
}

class TBrugerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBrugerStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.sikkerhed.server.BrugerState");

    TBrugerStateCO();

    // The user type follows the creating user's (a district administrator's new users are employees);
    // the property number starts as the integer null.
    void CreateNew() override;

    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const;
    void SetajourfoertInitialer(const QString &Value);
    QString brugerID() const;
    void SetbrugerID(const QString &Value);
    int brugerType() const;
    void SetbrugerType(int Value);
    // The integer null when the user is tied to no property.
    int ejendomsNummer() const;
    void SetejendomsNummer(int Value);
    QString eMailAdr() const;
    void SeteMailAdr(const QString &Value);
    bool inaktivBruger() const;
    void SetinaktivBruger(bool Value);
    QString kredsID() const;
    void SetkredsID(const QString &Value);
    // The integer null when the server sent none.
    int kredsNummer() const;
    void SetkredsNummer(int Value);
    int logonForsoeg() const;
    void SetlogonForsoeg(int Value);
    QString navn() const;
    void Setnavn(const QString &Value);
    // The new password typed since the object was loaded or saved; empty otherwise, so a stored
    // password is never shown. Writing the empty text drops a typed password again: the stored one
    // then goes back to the server unchanged.
    QString password() const;
    void Setpassword(const QString &Value);
    bool passwordMidlertidigt() const;
    void SetpasswordMidlertidigt(bool Value);
    TKOVDate *sidsteLogonDato() const;
    // Takes the value of the date given.
    void SetsidsteLogonDato(TKOVDate *Value);
    TKOVDate *skiftKodeSenest() const;
    // Takes the value of the date given.
    void SetskiftKodeSenest(TKOVDate *Value);
    bool demoBruger() const;
    void SetdemoBruger(bool Value);

    // From another user only: every property, the dates by value, and the stored password; not the
    // ObjectID. Any other source is ignored.
    void Assign(TObject *Source) override;
    // Towards a value: the ids enciphered, the null numbers as 0, the stored password or the
    // enciphered typed one. From a value: the ids deciphered (an empty or broken user id fails with
    // "Wrong message length." before anything changed), 0 numbers as the null, the password kept as
    // sent and a typed one dropped.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<sikkerhed::TBrugerState> GetState();

protected:
    ~TBrugerStateCO() override;

private:
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
    QString FBrugerID;
    int FBrugerType = 0;
    int FEjendomsNummer = 0;
    QString FEMailAdr;
    bool FInaktivBruger = false;
    QString FKredsID;
    int FKredsNummer = 0;
    int FLogonForsoeg = 0;
    QString FNavn;
    QString FPassword;
    // The password member as the server sent it, enciphered.
    QString FServerPassword;
    bool FPasswordMidlertidigt = false;
    std::unique_ptr<TKOVDate> FSidsteLogonDato;
    std::unique_ptr<TKOVDate> FSkiftKodeSenest;
    bool FDemoBruger = false;
};
