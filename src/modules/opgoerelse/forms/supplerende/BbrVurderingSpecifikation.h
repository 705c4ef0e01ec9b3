#pragma once

// One row of the valuation dialog's grid: its number (0-14), which picks the item of a valuation that the
// row shows, and its text. A client-only object.

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TBbrVurderingSpecifikationCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TBbrVurderingSpecifikationCO, TKOVForretningsKlasse)

public:
    TBbrVurderingSpecifikationCO();

    int nummer() const { return FNummer; }
    void Setnummer(int Value) { SetField(QStringLiteral("nummer"), FNummer, Value); }
    QString tekst() const { return FTekst; }
    void Settekst(const QString &Value) { SetField(QStringLiteral("tekst"), FTekst, Value); }

    // From another row only: the inherited state, then its number and text.
    void Assign(TObject *Source) override;

protected:
    ~TBbrVurderingSpecifikationCO() override;

private:
    int FNummer = 0;
    QString FTekst;
};
