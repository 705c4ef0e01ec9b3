#pragma once

// One display row of "Resultat produktionsgrene": a result line's text and its values in the ten branch
// columns of the page (-1e125 for an empty cell), with how the row is drawn. A client-only object.

#include <array>

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TVisProdgreneResultat : public TKOVForretningsKlasse
{
    KOV_CLASS(TVisProdgreneResultat, TKOVForretningsKlasse)

public:
    static constexpr int Kolonner = 10;
    static constexpr double Tom = -1e125;

    TVisProdgreneResultat();

    QString tekst() const { return FTekst; }
    void Settekst(const QString &Value) { SetField(QStringLiteral("tekst"), FTekst, Value); }
    // Column 1..10 of the page.
    double prEnhed(int Kolonne) const { return FPrEnhed.at(size_t(Kolonne - 1)); }
    void SetprEnhed(int Kolonne, double Value);
    // The published prEnhed1 .. prEnhed10.
    template<int K>
    double prEnhedKolonne() const
    {
        return prEnhed(K);
    }
    template<int K>
    void SetprEnhedKolonne(double Value)
    {
        SetprEnhed(K, Value);
    }
    bool fedSkrift() const { return FFedSkrift; }
    void SetfedSkrift(bool Value) { SetField(QStringLiteral("fedSkrift"), FFedSkrift, Value); }
    bool ingenThousandSep() const { return FIngenThousandSep; }
    void SetingenThousandSep(bool Value) { SetField(QStringLiteral("ingenThousandSep"), FIngenThousandSep, Value); }
    bool toDecimaler() const { return FToDecimaler; }
    void SettoDecimaler(bool Value) { SetField(QStringLiteral("toDecimaler"), FToDecimaler, Value); }

    // From another row only: the inherited state, then every property.
    void Assign(TObject *Source) override;

protected:
    ~TVisProdgreneResultat() override;

private:
    QString FTekst;
    std::array<double, Kolonner> FPrEnhed;
    bool FFedSkrift = false;
    bool FIngenThousandSep = false;
    bool FToDecimaler = false;
};
