#pragma once

// One legalisation: the right of one user (district id and person id) to work on one property, with
// the user type the user has there.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

namespace sikkerhed {
class TBrugerLegaliseringState;
}

class TBrugerLegaliseringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBrugerLegaliseringStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.sikkerhed.server.BrugerLegaliseringState");

    TBrugerLegaliseringStateCO();

    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const;
    void SetajourfoertInitialer(const QString &Value);
    int kredsNummer() const;
    void SetkredsNummer(int Value);
    int brugerKredsNummer() const;
    void SetbrugerKredsNummer(int Value);
    QString brugerKredsID() const;
    void SetbrugerKredsID(const QString &Value);
    QString brugerKredsNavn() const;
    void SetbrugerKredsNavn(const QString &Value);
    QString brugerID() const;
    void SetbrugerID(const QString &Value);
    int brugerType() const;
    void SetbrugerType(int Value);
    int ejendomsNummer() const;
    void SetejendomsNummer(int Value);
    QString ejendomNavn() const;
    void SetejendomNavn(const QString &Value);
    QString brugerNavn() const;
    void SetbrugerNavn(const QString &Value);
    QString kredsNavn() const;
    void SetkredsNavn(const QString &Value);
    // False for a stored legalisation of a user that does not exist.
    bool brugerFindes() const;
    void SetbrugerFindes(bool Value);
    bool fraSikUser() const;
    void SetfraSikUser(bool Value);

    // From another legalisation only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<sikkerhed::TBrugerLegaliseringState> GetState();

protected:
    ~TBrugerLegaliseringStateCO() override;

private:
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
    int FKredsNummer = 0;
    int FBrugerKredsNummer = 0;
    QString FBrugerKredsID;
    QString FBrugerKredsNavn;
    QString FBrugerID;
    int FBrugerType = 0;
    int FEjendomsNummer = 0;
    QString FEjendomNavn;
    QString FBrugerNavn;
    QString FKredsNavn;
    bool FBrugerFindes = false;
    bool FFraSikUser = false;
};
