#pragma once

// The sums of an account card on the tax and on the operating basis, with the account's text: the one
// the account-card extract returns, and the one the account card adds the marked postings up in. The
// nulls pass unchanged.

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKontokortSummerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontokortSummerStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.posteringer.server.KontokortSummerState");

    TKontokortSummerStateCO();

    QString id() const { return Loaded(QStringLiteral("id"), FId); }
    void Setid(const QString &Value) { SetField(QStringLiteral("id"), FId, Value); }
    QString kontoTekst() const { return Loaded(QStringLiteral("kontoTekst"), FKontoTekst); }
    void SetkontoTekst(const QString &Value) { SetField(QStringLiteral("kontoTekst"), FKontoTekst, Value); }
    double skatBelob() const { return Loaded(QStringLiteral("skatBelob"), FSkatBelob); }
    void SetskatBelob(double Value) { SetField(QStringLiteral("skatBelob"), FSkatBelob, Value); }
    double skatKvantum1() const { return Loaded(QStringLiteral("skatKvantum1"), FSkatKvantum1); }
    void SetskatKvantum1(double Value) { SetField(QStringLiteral("skatKvantum1"), FSkatKvantum1, Value); }
    double skatKvantum2() const { return Loaded(QStringLiteral("skatKvantum2"), FSkatKvantum2); }
    void SetskatKvantum2(double Value) { SetField(QStringLiteral("skatKvantum2"), FSkatKvantum2, Value); }
    double driftBelob() const { return Loaded(QStringLiteral("driftBelob"), FDriftBelob); }
    void SetdriftBelob(double Value) { SetField(QStringLiteral("driftBelob"), FDriftBelob, Value); }
    double driftKvantum1() const { return Loaded(QStringLiteral("driftKvantum1"), FDriftKvantum1); }
    void SetdriftKvantum1(double Value) { SetField(QStringLiteral("driftKvantum1"), FDriftKvantum1, Value); }
    double driftKvantum2() const { return Loaded(QStringLiteral("driftKvantum2"), FDriftKvantum2); }
    void SetdriftKvantum2(double Value) { SetField(QStringLiteral("driftKvantum2"), FDriftKvantum2, Value); }

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    // The id property, not ObjectID, is written as the value's id.
    void CopyState(bool Save) override;

protected:
    ~TKontokortSummerStateCO() override;

private:
    QString FId;
    QString FKontoTekst;
    double FSkatBelob = 0.0;
    double FSkatKvantum1 = 0.0;
    double FSkatKvantum2 = 0.0;
    double FDriftBelob = 0.0;
    double FDriftKvantum1 = 0.0;
    double FDriftKvantum2 = 0.0;
};
