/*
 * Formats texts and amounts as fields of a semicolon-separated file, amounts with two decimals and
 * the configured decimal separator.
 */
#include "modules/fakturering/businessclasses/CsvFelt.h"

#include "kovtools/KOVUtils.h"

QString CsvTekst(const QString &Tekst)
{
    QString felt = Tekst;
    // Spreadsheets take these leading characters for a formula; the apostrophe goes in before
    // quoting, so =A;1 becomes "'=A;1".
    if (!felt.isEmpty() && QStringView(u"=+-@").contains(felt.front()))
        felt.prepend(QLatin1Char('\''));
    if (felt.contains(QLatin1Char(';')) || felt.contains(QLatin1Char('"')) || felt.contains(QLatin1Char('\n'))
        || felt.contains(QLatin1Char('\r')))
        felt = QLatin1Char('"') + felt.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return felt;
}

QString CsvBeloeb(double Beloeb)
{
    return QString::number(Beloeb, 'f', 2).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
}
