#pragma once

// One account interval a formula may be used on, as a row of the accounts grid: basic account from and
// to, sub-account from and to. A client-only object.

#include "kovtools/KOVForretningsKlasse.h"

class TKontoIntervalTilFormel : public TKOVForretningsKlasse
{
    KOV_CLASS(TKontoIntervalTilFormel, TKOVForretningsKlasse)

public:
    TKontoIntervalTilFormel();

    int kontoGrundFra() const { return FKontoGrundFra; }
    void SetkontoGrundFra(int Value) { SetField(QStringLiteral("kontoGrundFra"), FKontoGrundFra, Value); }
    int kontoGrundTil() const { return FKontoGrundTil; }
    void SetkontoGrundTil(int Value) { SetField(QStringLiteral("kontoGrundTil"), FKontoGrundTil, Value); }
    int kontoSpecFra() const { return FKontoSpecFra; }
    void SetkontoSpecFra(int Value) { SetField(QStringLiteral("kontoSpecFra"), FKontoSpecFra, Value); }
    int kontoSpecTil() const { return FKontoSpecTil; }
    void SetkontoSpecTil(int Value) { SetField(QStringLiteral("kontoSpecTil"), FKontoSpecTil, Value); }

    // From another interval only: the four numbers.
    void Assign(TObject *Source) override;

protected:
    ~TKontoIntervalTilFormel() override;

private:
    int FKontoGrundFra = 0;
    int FKontoGrundTil = 0;
    int FKontoSpecFra = 0;
    int FKontoSpecTil = 0;
};
