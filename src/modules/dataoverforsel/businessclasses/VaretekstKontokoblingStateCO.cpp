/*
 * Gives a new linking rule its type, converts its purchase/sale code to and from a number, and
 * checks it before use. Validate stops at the first failure, so one error is set at a time.
 */
#include "modules/dataoverforsel/businessclasses/VaretekstKontokoblingStateCO.h"

#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TVaretekstKontokoblingStateCO::TVaretekstKontokoblingStateCO() = default;

TVaretekstKontokoblingStateCO::~TVaretekstKontokoblingStateCO() = default;

void TVaretekstKontokoblingStateCO::CreateNew()
{
    inherited::CreateNew();
    SettekstType(QStringLiteral("V"));
}

int TVaretekstKontokoblingStateCO::KoebsalgKodeNr() const
{
    return TDataoverforselUtils::KoebSalgKodeTilInt(koebsalgKode());
}

void TVaretekstKontokoblingStateCO::SetKoebsalgKodeNr(int Value)
{
    SetkoebsalgKode(TDataoverforselUtils::KoebSalgKodeFraInt(Value));
}

bool TVaretekstKontokoblingStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    // Trimming makes a type of only spaces count as missing; the letter itself is not checked
    // here.
    if (tekstType().trimmed().isEmpty())
        return SetErrorFmt(QStringLiteral("tekstType"), ErrSkalUdfyldes, QString(), {QStringLiteral("tekstType")});
    if (vareTekst().trimmed().isEmpty())
        return SetErrorFmt(QStringLiteral("vareTekst"), ErrSkalUdfyldes, QString(), {QStringLiteral("vareTekst")});
    return true;
}
