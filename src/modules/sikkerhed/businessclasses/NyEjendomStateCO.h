#pragma once

// The data with which a new property (a new set of farm books) is created; the server proposes the
// property number.

#include <memory>

#include <QList>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

namespace sikkerhed {
class TNyEjendomState;
}

class TNyEjendomStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TNyEjendomStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.sikkerhed.server.NyEjendomState");

    TNyEjendomStateCO();

    bool demoEjendom() const;
    void SetdemoEjendom(bool Value);
    QString navn() const;
    void Setnavn(const QString &Value);
    QString gadenavn() const;
    void Setgadenavn(const QString &Value);
    QString gadenummer() const;
    void Setgadenummer(const QString &Value);
    int postNummer() const;
    void SetpostNummer(int Value);
    QString bynavn() const;
    void Setbynavn(const QString &Value);
    QString mailAdresse() const;
    void SetmailAdresse(const QString &Value);
    int kredsNr() const;
    void SetkredsNr(int Value);
    int ejendomsNr() const;
    void SetejendomsNr(int Value);
    int kontoplan() const;
    void Setkontoplan(int Value);
    // The running numbers of the chosen operation types, in the order set. Not in the class record:
    // the framework has no property type for a list of numbers.
    QList<int> driftsgrene() const;
    void Setdriftsgrene(const QList<int> &Value);
    TKOVDate *startDatoKassekredit() const;
    // Takes the value of the date given.
    void SetstartDatoKassekredit(TKOVDate *Value);
    double startSaldoKassekredit() const;
    void SetstartSaldoKassekredit(double Value);

    // From another new property only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<sikkerhed::TNyEjendomState> GetState();

protected:
    ~TNyEjendomStateCO() override;

private:
    bool FDemoEjendom = false;
    QString FNavn;
    QString FGadenavn;
    QString FGadenummer;
    int FPostNummer = 0;
    QString FBynavn;
    QString FMailAdresse;
    int FKredsNr = 0;
    int FEjendomsNr = 0;
    int FKontoplan = 0;
    QList<int> FDriftsgrene;
    std::unique_ptr<TKOVDate> FStartDatoKassekredit;
    double FStartSaldoKassekredit = 0.0;
};
