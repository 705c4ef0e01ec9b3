#pragma once

// The current member: the property the user works on, as the server supplies it. Read-only on the
// client: it is never sent back.

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TMedlemsoplysningerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMedlemsoplysningerStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.MedlemsoplysningerState");

    TMedlemsoplysningerStateCO();

    int systemNummer() const;
    void SetsystemNummer(int Value);
    int ejendomsNummer() const;
    void SetejendomsNummer(int Value);
    int kredsNummer() const;
    void SetkredsNummer(int Value);
    int kontoplanNummer() const;
    void SetkontoplanNummer(int Value);
    bool erIS() const;
    void SeterIS(bool Value);
    // The stored name with every "*" read as a blank; the stored value keeps its stars.
    QString medlemNavn() const;
    void SetmedlemNavn(const QString &Value);
    QString medlemSupAdresse() const;
    void SetmedlemSupAdresse(const QString &Value);
    int seNrSted0() const;
    void SetseNrSted0(int Value);
    bool adgangTilFakturering() const;
    void SetadgangTilFakturering(bool Value);
    bool adgangTilBogholderi() const;
    void SetadgangTilBogholderi(bool Value);
    bool adgangtilRegnskab() const;
    void SetadgangtilRegnskab(bool Value);
    bool adgangtilOkonomi() const;
    void SetadgangtilOkonomi(bool Value);

    // From another member only, through its getters: the copy holds blanks where the source's name
    // held stars.
    void Assign(TObject *Source) override;
    // Values are copied as the server sends them: no empty-value conversion.
    void CopyState(bool Save) override;

protected:
    ~TMedlemsoplysningerStateCO() override;

private:
    int FSystemNummer = 0;
    int FEjendomsNummer = 0;
    int FKredsNummer = 0;
    int FKontoplanNummer = 0;
    bool FErIS = false;
    QString FMedlemNavn;
    QString FMedlemSupAdresse;
    int FSeNrSted0 = 0;
    bool FAdgangTilFakturering = false;
    bool FAdgangTilBogholderi = false;
    bool FAdgangtilRegnskab = false;
    bool FAdgangtilOkonomi = false;
};
