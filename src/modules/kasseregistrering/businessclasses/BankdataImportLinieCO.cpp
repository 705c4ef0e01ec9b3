/*
 * Splits one text line into fields by a separator and an optional quote character, and keeps the
 * fields together with the number of columns reached; DelLinje resets both, so an object can be
 * filled again.
 */
#include "modules/kasseregistrering/businessclasses/BankdataImportLinieCO.h"

#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TBankdataImportLinieCO, TKOVForretningsKlasse).ReadOnly("count", &TBankdataImportLinieCO::count);
KOV_END_CLASS

TBankdataImportLinieCO::TBankdataImportLinieCO() = default;
TBankdataImportLinieCO::~TBankdataImportLinieCO() = default;

QString TBankdataImportLinieCO::getFelter(int Index) const
{
    if (Index < 0 || Index >= FFelter.size())
        throw EKOVFrameworkError(
            QStringLiteral("TBankdataImportLinieCO.getFelter: Index out of range : ") + QString::number(Index));
    return FFelter.at(Index);
}

void TBankdataImportLinieCO::DelLinje(QStringView Linje, QChar Separator, QChar Citationstegn)
{
    FFelter.clear();
    FKolonneAntal = 1;
    const bool citeret = Citationstegn != u' ';
    bool iCitat = false;
    QString felt;
    // With ; as separator and " as quote, the line a;"b;c"; gives the two fields a and b;c but
    // three columns, since the last separator counts although nothing follows it.
    for (const QChar c : Linje) {
        if (c == Separator && !iCitat) {
            FFelter.append(felt);
            felt.clear();
            ++FKolonneAntal;
        } else if (citeret && c == Citationstegn) {
            iCitat = !iCitat;
        } else {
            felt.append(c);
        }
    }
    if (!felt.isEmpty())
        FFelter.append(felt);
}
