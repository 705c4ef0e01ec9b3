#pragma once

// The master-data record of a district (an advisory office).

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVSENumber;

namespace hovedmodul {
class TKredsState;
}

class TKredsStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.KredsState");

    TKredsStateCO();

    int kredsNr() const;
    void SetkredsNr(int Value);
    QString navn() const;
    void Setnavn(const QString &Value);
    QString adresse1() const;
    void Setadresse1(const QString &Value);
    QString adresse2() const;
    void Setadresse2(const QString &Value);
    QString adresse3() const;
    void Setadresse3(const QString &Value);
    QString adresse4() const;
    void Setadresse4(const QString &Value);
    // Any number of digits: neither the length nor the modulus-11 check applies.
    TKOVSENumber *cvrNr() const;
    // Takes the value of the number given.
    void SetcvrNr(TKOVSENumber *Value);
    int tlfNr() const;
    void SettlfNr(int Value);
    int faxNr() const;
    void SetfaxNr(int Value);
    QString mailAdresse() const;
    void SetmailAdresse(const QString &Value);
    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const;
    void SetajourfoertInitialer(const QString &Value);

    // From another district record only, the date and the CVR number by value; any other source is
    // ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are: no empty-value conversion.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TKredsState> GetState();

protected:
    ~TKredsStateCO() override;

private:
    int FKredsNr = 0;
    QString FNavn;
    QString FAdresse1;
    QString FAdresse2;
    QString FAdresse3;
    QString FAdresse4;
    std::unique_ptr<TKOVSENumber> FCvrNr;
    int FTlfNr = 0;
    int FFaxNr = 0;
    QString FMailAdresse;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
};
