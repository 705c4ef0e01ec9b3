#include "modules/fakturering/businessclasses/Beloeb.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <QString>

namespace {

constexpr int kBeloebMaksDecimaler = 8;
constexpr double kBeloebTiPotenser[kBeloebMaksDecimaler + 1]
    = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
// An amount this far under the half is taken for the half: a Double cannot hold most decimal halves.
constexpr double kBeloebTolerance = 1e-9;

// Cuts off the fraction toward zero as a signed 64-bit integer; a value outside its range (or no number)
// is the run time's invalid operation.
std::int64_t HeltalDel(long double Vaerdi)
{
    // 2^63 is exact as a long double; the range is [-2^63, 2^63).
    constexpr long double graense = 9223372036854775808.0L;
    if (!(Vaerdi > -graense - 1 && Vaerdi < graense))
        throw EInvalidOp();
    return static_cast<std::int64_t>(std::trunc(Vaerdi));
}

} // namespace

EInvalidOp::EInvalidOp()
    : Exception(QStringLiteral("Invalid floating point operation"))
{ }

double TBeloeb::AfrundPositiv(int Decimaler, double Beloeb)
{
    if (Decimaler < 0)
        throw Exception(QString::fromUtf8("Antal decimaler må ikke være negativ. (modtaget:%1").arg(Decimaler));
    if (Decimaler > kBeloebMaksDecimaler)
        throw Exception(QString::fromUtf8("Antal decimaler må ikke være større end %1. (modtaget: %2")
                            .arg(kBeloebMaksDecimaler)
                            .arg(Decimaler));
    const double faktor = kBeloebTiPotenser[Decimaler];
    const double skaleret = Beloeb * faktor;
    double heltal = std::trunc(skaleret);
    const double broek = skaleret - heltal;
    if (broek + kBeloebTolerance >= 0.5)
        heltal = static_cast<double>(HeltalDel(heltal) + 1);
    return heltal / faktor;
}

double TBeloeb::Afrund(int Decimaler, double Beloeb)
{
    const double fortegn = Beloeb >= 0 ? 1 : -1;
    try {
        return fortegn * AfrundPositiv(Decimaler, fortegn * Beloeb);
    } catch (const Exception &) {
        // Outside 0 to 8 decimals: plain rounding in extended precision, without the tolerance.
        const long double faktor = std::pow(10.0L, -Decimaler);
        const long double skaleret = Beloeb / faktor + (Beloeb >= 0 ? 0.5L : -0.5L);
        return static_cast<double>(static_cast<long double>(HeltalDel(skaleret)) * faktor);
    }
}
