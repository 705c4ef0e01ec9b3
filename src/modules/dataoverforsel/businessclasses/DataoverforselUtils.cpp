/*
 * Translates the purchase/sale code to and from the integers, texts and sort positions used around
 * it, puts texts to the VAT codes, and turns account numbers into integer pairs and back. The
 * functions hold no state and need no order of calls. KontoTilPar belongs with KontoFraPar, and
 * RegelKontoTilPar with RegelKontoFraPar: the two sets write and read a missing account
 * differently, so they must not be mixed.
 */
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

#include "controls/Q27KontoNr.h"

using dataoverforsel::KSKode;

KSKode TDataoverforselUtils::KoebSalgKodeFraInt(int Value)
{
    switch (Value) {
    case 0:
        return KSKode::KOEB;
    case 1:
        return KSKode::SALG;
    default:
        return KSKode::BLANK;
    }
}

int TDataoverforselUtils::KoebSalgKodeTilInt(KSKode Kode)
{
    return static_cast<int>(Kode);
}

QString TDataoverforselUtils::KoebSalgKodeTilStr(KSKode Kode)
{
    return QString::number(static_cast<int>(Kode));
}

int TDataoverforselUtils::KoebSalgSortering(KSKode Kode)
{
    switch (Kode) {
    case KSKode::BLANK:
        return 0;
    case KSKode::KOEB:
        return 1;
    case KSKode::SALG:
        return 2;
    }
    return -1;
}

// These digits are not the ordinals: purchase gives "1" here, while KoebSalgKodeFraInt reads 1 as
// sale, so this text must not be converted back through that function.
QString TDataoverforselUtils::KoebSalgTekst(KSKode Kode)
{
    switch (Kode) {
    case KSKode::BLANK:
        return QStringLiteral(" ");
    case KSKode::KOEB:
        return QStringLiteral("1");
    case KSKode::SALG:
        return QStringLiteral("2");
    }
    return {};
}

QString TDataoverforselUtils::KoebSalgBogstav(KSKode Kode)
{
    switch (Kode) {
    case KSKode::KOEB:
        return QStringLiteral("K");
    case KSKode::SALG:
        return QStringLiteral("S");
    default:
        return QStringLiteral(" ");
    }
}

QString TDataoverforselUtils::MomsKodeTekst(int Kode)
{
    switch (Kode) {
    case 0:
        return QStringLiteral("Normal moms");
    case 1:
        return QStringLiteral("Privat køb - momsbeløb tilbageføres fra moms af køb");
    case 2:
        return QStringLiteral("Erhvervsmæssigt køb - momsbeløb tillægges moms af køb");
    case 3:
        return QStringLiteral("Erhvervsmæssigt salg - momsbeløb tillægges moms af salg");
    case 9:
        return QStringLiteral("Ingen håndtering af moms");
    default:
        return QStringLiteral("n/a");
    }
}

QString TDataoverforselUtils::MomsKodeKortTekst(int Kode)
{
    switch (Kode) {
    case 1:
        return QStringLiteral("Privat køb");
    case 2:
        return QStringLiteral("Erhvervsmæssigt køb");
    case 3:
        return QStringLiteral("Erhvervsmæssigt salg");
    case 9:
        return QStringLiteral("Ingen håndtering");
    default:
        return QStringLiteral("n/a");
    }
}

void TDataoverforselUtils::KontoTilPar(const TQ27KontoNr &Konto, int &Grund, int &Underkonto)
{
    Grund = Konto.GetGrundkonto();
    Underkonto = Konto.GetSpecifikation();
}

void TDataoverforselUtils::KontoFraPar(TQ27KontoNr &Konto, int Grund, int Underkonto)
{
    Konto.SetKonto(Grund, Underkonto);
}

void TDataoverforselUtils::RegelKontoTilPar(const TQ27KontoNr &Konto, int &Grund, int &Underkonto)
{
    // An empty account leaves as 0 and 0, where KontoTilPar would give -1 and -1; RegelKontoFraPar
    // turns the 0 back into the empty account.
    if (Konto.IsEmpty()) {
        Grund = 0;
        Underkonto = 0;
        return;
    }
    Grund = Konto.GetGrundkonto();
    Underkonto = Konto.GetSpecifikation();
}

void TDataoverforselUtils::RegelKontoFraPar(TQ27KontoNr &Konto, int Grund, int Underkonto)
{
    // The last two digits are the sub-account: 1234 and 5 give 123405. With a basic account of 0
    // or less the sub-account is ignored and the result is -1, the empty account.
    Konto.SetAsInteger(Grund > 0 ? Grund * 100 + Underkonto : -1);
}

QString TDataoverforselUtils::StoreBogstaver(const QString &Tekst)
{
    QString result = Tekst;
    // Works on the copy, so the caller's text is unchanged. Danish letters fall outside the range:
    // "køb" becomes "KøB".
    for (QChar &c : result)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return result;
}
