#pragma once

// The refresh parameters of the Control screens: the period under review and whether, and from which
// day, the e-invoices are brought up to date. A business object without a server class.

#include <memory>

#include "kovtools/KOVForretningsKlasse.h"

class TKOVDate;

class TOpfriskParamCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TOpfriskParamCO, TKOVForretningsKlasse)

public:
    TOpfriskParamCO();

    TKOVDate *opfriskFraDato() const { return FOpfriskFraDato.get(); }
    void SetopfriskFraDato(TKOVDate *Value);
    TKOVDate *opfriskTilDato() const { return FOpfriskTilDato.get(); }
    void SetopfriskTilDato(TKOVDate *Value);
    TKOVDate *opfriskEFakturaDato() const { return FOpfriskEFakturaDato.get(); }
    void SetopfriskEFakturaDato(TKOVDate *Value);
    bool opfriskEFakturaBoolean() const { return FOpfriskEFakturaBoolean; }
    void SetopfriskEFakturaBoolean(bool Value)
    {
        SetField(QStringLiteral("opfriskEFakturaBoolean"), FOpfriskEFakturaBoolean, Value);
    }

    void Assign(TObject *Source) override;

protected:
    ~TOpfriskParamCO() override;

private:
    void SaetDato(const QString &Navn, TKOVDate &Dato, const TKOVDate *Value);

    std::unique_ptr<TKOVDate> FOpfriskFraDato;
    std::unique_ptr<TKOVDate> FOpfriskTilDato;
    std::unique_ptr<TKOVDate> FOpfriskEFakturaDato;
    bool FOpfriskEFakturaBoolean = false;
};
