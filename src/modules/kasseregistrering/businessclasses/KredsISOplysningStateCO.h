#pragma once

// One share of a partnership (I/S) that a property takes part in; only read from the server.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace kasseregistrering {
class TKredsISOplysningState;
}

class TKredsISOplysningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsISOplysningStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kasseregistrering.server.KredsISOplysningState");

    TKredsISOplysningStateCO();

    int ejendom() const { return Loaded(QStringLiteral("ejendom"), FEjendom); }
    void Setejendom(int Value) { SetField(QStringLiteral("ejendom"), FEjendom, Value); }
    int kontoplannr() const { return Loaded(QStringLiteral("kontoplannr"), FKontoplannr); }
    void Setkontoplannr(int Value) { SetField(QStringLiteral("kontoplannr"), FKontoplannr, Value); }
    QString ejendomNavn() const { return Loaded(QStringLiteral("ejendomNavn"), FEjendomNavn); }
    void SetejendomNavn(const QString &Value) { SetField(QStringLiteral("ejendomNavn"), FEjendomNavn, Value); }
    // The number of the share within the partnership (1, 2, ...).
    int kontospec() const { return Loaded(QStringLiteral("kontospec"), FKontospec); }
    void Setkontospec(int Value) { SetField(QStringLiteral("kontospec"), FKontospec, Value); }
    double pctAndel() const { return Loaded(QStringLiteral("pctAndel"), FPctAndel); }
    void SetpctAndel(double Value) { SetField(QStringLiteral("pctAndel"), FPctAndel, Value); }
    double antalDele() const { return Loaded(QStringLiteral("antalDele"), FAntalDele); }
    void SetantalDele(double Value) { SetField(QStringLiteral("antalDele"), FAntalDele, Value); }
    double andel() const { return Loaded(QStringLiteral("andel"), FAndel); }
    void Setandel(double Value) { SetField(QStringLiteral("andel"), FAndel, Value); }

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kasseregistrering::TKredsISOplysningState> GetState();

protected:
    ~TKredsISOplysningStateCO() override;

private:
    int FEjendom = 0;
    int FKontoplannr = 0;
    QString FEjendomNavn;
    int FKontospec = 0;
    double FPctAndel = 0.0;
    double FAntalDele = 0.0;
    double FAndel = 0.0;
};
