/*
 * Holds one invoice line and computes its discount, total and currency amounts from price,
 * quantity, discount percentage and rate. The computed amounts are not stored, so the setters must
 * announce them by name for the screens to read them again. BeforeSend replaces null values in the
 * line itself.
 */
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"

#include "controls/Util.h"
#include "modules/fakturering/businessclasses/Beloeb.h"

TBlanketLinieStateCO::TBlanketLinieStateCO()
{
    FAntal = NullFloat;
    FAntal2 = NullFloat;
    FSalgsPris = NullFloat;
    FRabatPct = NullFloat;
    FTillaegPct = NullFloat;
}

TBlanketLinieStateCO::~TBlanketLinieStateCO() = default;

void TBlanketLinieStateCO::Setantal(double Value)
{
    SetField(QStringLiteral("antal"), FAntal, Value);
    for (const char16_t *navn : {u"rabatIalt", u"prisIalt", u"omrSalgspris", u"omrSalgsprisIalt"})
        OnPostSetProperty(QString::fromUtf16(navn));
}

void TBlanketLinieStateCO::SetsalgsPris(double Value)
{
    SetField(QStringLiteral("salgsPris"), FSalgsPris, Value);
    for (const char16_t *navn : {u"rabatIalt", u"prisIalt", u"omrSalgspris", u"omrSalgsprisIalt"})
        OnPostSetProperty(QString::fromUtf16(navn));
}

void TBlanketLinieStateCO::SetrabatPct(double Value)
{
    SetField(QStringLiteral("rabatPct"), FRabatPct, Value);
    // omrSalgspris is left out because a unit price does not depend on the discount.
    for (const char16_t *navn : {u"rabatIalt", u"prisIalt", u"omrSalgsprisIalt"})
        OnPostSetProperty(QString::fromUtf16(navn));
}

void TBlanketLinieStateCO::SetvareNr(const QString &Value)
{
    SetField(QStringLiteral("vareNr"), FVareNr, Value);
    OnPostSetProperty(QStringLiteral("vareBetegnelseAsPlainText"));
}

double TBlanketLinieStateCO::Brutto() const
{
    const double pris = salgsPris();
    const double antal = this->antal();
    // The null value is an ordinary number to the processor, so it must be caught before the
    // multiplication.
    return pris == NullFloat || antal == NullFloat ? 0.0 : pris * antal;
}

double TBlanketLinieStateCO::rabatIalt() const
{
    const double pct = rabatPct();
    if (pct == 0.0 || pct == NullFloat || salgsPris() == 0.0)
        return 0.0;
    // A price of 19.99, quantity 3 and 10 percent give 59.97 / 100 * 10 = 5.997, rounded to 6.00.
    return TBeloeb::Afrund(2, Brutto() / 100 * pct);
}

double TBlanketLinieStateCO::prisIalt() const
{
    if (salgsPris() == NullFloat || antal() == NullFloat)
        return 0.0;
    // Subtracts the discount already rounded, so the total fits the discount shown: 59.97 - 6.00 =
    // 53.97.
    return TBeloeb::Afrund(2, Brutto() - rabatIalt());
}

double TBlanketLinieStateCO::omrSalgspris() const
{
    const double kurs = blanketKurs();
    if (salgsPris() == NullFloat || kurs == 0.0)
        return 0.0;
    // The rate is the price of 100 units of the currency: 1490 at rate 745 gives 200. The result
    // is not rounded.
    return salgsPris() / kurs * 100;
}

void TBlanketLinieStateCO::SetomrSalgspris(double Value)
{
    const double kurs = blanketKurs();
    // Without a rate the price stays as it was, but salgsPris is announced all the same.
    if (kurs != 0.0)
        SetsalgsPris(Value * kurs / 100);
    OnPostSetProperty(QStringLiteral("salgsPris"));
}

double TBlanketLinieStateCO::omrSalgsprisIalt() const
{
    const double kurs = blanketKurs();
    return kurs == 0.0 ? 0.0 : prisIalt() / kurs * 100;
}

bool TBlanketLinieStateCO::momsPligtig() const
{
    const QString forvalg = momsForvalg();
    return forvalg == u"I" || forvalg == u"U";
}

QString TBlanketLinieStateCO::vareBetegnelseAsPlainText() const
{
    const QString tekst = vareBetegnelse();
    if (!tekst.contains(QLatin1String("{\\rtf1"), Qt::CaseInsensitive))
        return tekst;
    QString plain;
    TUtil::RtfTilTekst(tekst, true, plain);
    return plain;
}

void TBlanketLinieStateCO::SetvareBetegnelseAsPlainText(const QString &Value)
{
    SetvareBetegnelse(Value);
}

// The empty amounts go as 0, then a price without a quantity is one of it.
void TBlanketLinieStateCO::BeforeSend()
{
    for (double *beloeb : {&FAntal, &FAntal2, &FSalgsPris, &FRabatPct, &FTillaegPct, &FMomsSats})
        *beloeb = FloatFromNull(*beloeb);
    // Must follow the loop: a null price would otherwise count as a price. A price of 250 without
    // quantity goes as 1 of it; with price 0 the quantity stays 0.
    if ((FAntal == 0.0 || FAntal == double(NullInt)) && FSalgsPris != 0.0)
        FAntal = 1.0;
    FLoebeNr = Int64FromNull(FLoebeNr);
    FMomsbeloeb = FloatFromNull(FMomsbeloeb);
    FMomsKode = IntFromNull(FMomsKode);
}
