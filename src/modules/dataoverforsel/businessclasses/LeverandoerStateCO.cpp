/*
 * Checks a supplier in two stages and converts its two limits between fractions and percentages.
 * ValidateProperty looks at the name and at negative values whichever property is asked about,
 * while Validate holds the rules that compare fields. Both stop at the first broken rule.
 */
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"

TLeverandoerStateCO::TLeverandoerStateCO() = default;

TLeverandoerStateCO::~TLeverandoerStateCO() = default;

double TLeverandoerStateCO::bPctMlAnvendIkke() const
{
    // A stored 0.25 reads as 25, and a null limit reads as 0.
    return FloatFromNull(mlAnvendIkke()) * 100.0;
}

void TLeverandoerStateCO::SetbPctMlAnvendIkke(double Value)
{
    // 25 is stored as 0.25; a null is stored as 0, not as null.
    SetmlAnvendIkke(FloatFromNull(Value) / 100.0);
}

double TLeverandoerStateCO::bPctMlAnvendAltid() const
{
    return FloatFromNull(mlAnvendAltid()) * 100.0;
}

void TLeverandoerStateCO::SetbPctMlAnvendAltid(double Value)
{
    SetmlAnvendAltid(FloatFromNull(Value) / 100.0);
}

bool TLeverandoerStateCO::ValidateProperty(const QString &Name)
{
    if (!inherited::ValidateProperty(Name))
        return false;
    if (navn().trimmed().isEmpty())
        return SetErrorFmt(QStringLiteral("navn"), ErrSkalUdfyldes, QString(), {QStringLiteral("navn")});
    const std::pair<const char *, bool> negative[] = {
        {"cvr", cvr() < 0},
        {"bilagsnr", bilagsnr() < 0},
        {"mlAnvendIkke", mlAnvendIkke() < 0},
        {"mlAnvendAltid", mlAnvendAltid() < 0},
    };
    for (const auto &[egenskab, negativ] : negative)
        if (negativ)
            return SetErrorFmt(
                QString::fromLatin1(egenskab), ErrIkkeNegativ, QString(), {QString::fromLatin1(egenskab)});
    return true;
}

bool TLeverandoerStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    const QString cvrNavn = QStringLiteral("cvr");
    // 0 is an answer and NullInt is none: a supplier known by its reference number has cvr 0, so
    // unfilled numbers are refused before the two are compared.
    if (cvr() == NullInt)
        return SetErrorFmt(cvrNavn, ErrSkalUdfyldes, QString(), {cvrNavn});
    if (bilagsnr() == NullInt)
        return SetErrorFmt(QStringLiteral("bilagsnr"), ErrSkalUdfyldes, QString(), {QStringLiteral("bilagsnr")});
    if (cvr() == 0 && bilagsnr() == 0)
        return SetErrorFmt(cvrNavn, ErrEnKraeves, QString(), {cvrNavn});
    if (cvr() > 0 && bilagsnr() > 0)
        return SetErrorFmt(cvrNavn, ErrKunEn, QString(), {cvrNavn});
    const double ikke = mlAnvendIkke();
    const double altid = mlAnvendAltid();
    // An ikke of 0.4 with an altid of 0.3 is refused; equal limits pass.
    if (ikke > 0 && altid > 0 && altid < ikke)
        return SetErrorFmt(QStringLiteral("mlAnvendIkke"), ErrAltidUnderIkke, QString(), {});
    // The error goes to the limit that is missing: altid 0.8 with ikke 0 marks mlAnvendIkke. Both
    // at 0 pass.
    if (altid > 0 && !(ikke > 0))
        return SetErrorFmt(QStringLiteral("mlAnvendIkke"), ErrBeggeEllerIngen, QString(), {});
    if (ikke > 0 && !(altid > 0))
        return SetErrorFmt(QStringLiteral("mlAnvendAltid"), ErrBeggeEllerIngen, QString(), {});
    return true;
}
