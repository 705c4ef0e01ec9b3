/*
 * Sets the defaults of a VAT-correction rule, keeps its handling code from going negative and
 * checks that it has something to match on. The purchase/sale code is stored once and converted
 * when read or written as a number.
 */
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"

#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TVaretekstMomsStateCO::TVaretekstMomsStateCO() = default;

TVaretekstMomsStateCO::~TVaretekstMomsStateCO() = default;

void TVaretekstMomsStateCO::CreateNew()
{
    inherited::CreateNew();
    SetkoebsalgKode(dataoverforsel::KSKode::BLANK);
    SetkontoMomsLand(9);
    SettekstType(QStringLiteral("V"));
}

void TVaretekstMomsStateCO::SetkontoMomsLand(int Value)
{
    // Clamped before SetField, so -3 is compared and stored as 0.
    SetField(QStringLiteral("kontoMomsLand"), FKontoMomsLand, Value < 0 ? 0 : Value);
}

int TVaretekstMomsStateCO::KoebsalgKodeTal() const
{
    return TDataoverforselUtils::KoebSalgKodeTilInt(koebsalgKode());
}

void TVaretekstMomsStateCO::SetKoebsalgKodeTal(int Value)
{
    SetkoebsalgKode(TDataoverforselUtils::KoebSalgKodeFraInt(Value));
}

bool TVaretekstMomsStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    // A rule with neither text nor supplier says so rather than that its type is missing.
    if (vareTekst().trimmed().isEmpty() && leverandorcvr() == 0)
        return SetErrorFmt(QStringLiteral("varetekst"), ErrTekstEllerLeverandoer, QString(), {});
    // A rule with a supplier but a blank text passes the check above and still needs a type here.
    if (tekstType().trimmed().isEmpty())
        return SetErrorFmt(QStringLiteral("tekstType"), ErrSkalUdfyldes, QString(), {QStringLiteral("tekstType")});
    return true;
}
