#pragma once

// A department of a district, with its own SE number, self-service access and archive mail.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVSENumber;

namespace hovedmodul {
class TKredsAfdState;
}

class TKredsAfdStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsAfdStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.KredsAfdState");

    TKredsAfdStateCO();

    int kredsNr() const;
    void SetkredsNr(int Value);
    int afdNr() const;
    void SetafdNr(int Value);
    QString navn() const;
    void Setnavn(const QString &Value);
    // Any number of digits: neither the length nor the modulus-11 check applies.
    TKOVSENumber *seNr() const;
    // Takes the value of the number given.
    void SetseNr(TKOVSENumber *Value);
    QString tastselvId() const;
    void SettastselvId(const QString &Value);
    QString tastselvAdgang() const;
    void SettastselvAdgang(const QString &Value);
    // The ObjectID of the district record the department belongs to.
    QString kredsId() const;
    void SetkredsId(const QString &Value);
    QString arkivMail() const;
    void SetarkivMail(const QString &Value);
    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const;
    void SetajourfoertInitialer(const QString &Value);

    // From another department only, the date and the SE number by value; any other source is
    // ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are: no empty-value conversion.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TKredsAfdState> GetState();

protected:
    ~TKredsAfdStateCO() override;

private:
    int FKredsNr = 0;
    int FAfdNr = 0;
    QString FNavn;
    std::unique_ptr<TKOVSENumber> FSeNr;
    QString FTastselvId;
    QString FTastselvAdgang;
    QString FKredsId;
    QString FArkivMail;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
};
