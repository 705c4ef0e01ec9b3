#pragma once

// How many decimals to show for values within a range, and how values in it are treated. Made by
// class name only (it is registered at start).

#include "kovtools/KOVForretningsKlasse.h"

class TDecimalConfiguration : public TKOVForretningsKlasse
{
    KOV_CLASS(TDecimalConfiguration, TKOVForretningsKlasse)

public:
    // The undefined floating-point value: an open range end.
    static constexpr double UndefinedValue = -1e125;

    TDecimalConfiguration() = default;

    double fromValue() const { return FFromValue; }
    void SetfromValue(double Value) { SetField(QStringLiteral("fromValue"), FFromValue, Value); }
    double toValue() const { return FToValue; }
    void SettoValue(double Value) { SetField(QStringLiteral("toValue"), FToValue, Value); }
    int numberOfDecimals() const { return FNumberOfDecimals; }
    void SetnumberOfDecimals(int Value) { SetField(QStringLiteral("numberOfDecimals"), FNumberOfDecimals, Value); }
    int handling() const { return FHandling; }
    void Sethandling(int Value) { SetField(QStringLiteral("handling"), FHandling, Value); }

    // Copies the four properties, through their setters, from another decimal configuration; any
    // other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TDecimalConfiguration() override = default;

private:
    double FFromValue = UndefinedValue;
    double FToValue = UndefinedValue;
    int FNumberOfDecimals = 0;
    int FHandling = 0;
};
