#pragma once

// The one reader of bank and import files: reads a file into raw lines through an import filter and
// converts raw lines into business objects through the filter's column map.

#include <QChar>
#include <QString>
#include <QStringList>

class TImportFilterStateCO;
class TKOVClass;
class TKOVObjectList;
class TKolonneKort;

class TBankdataController
{
public:
    // A file whose first line begins with it (in any case) carries a marker line.
    static inline const QString Markoer = QStringLiteral("##FENU");
    // The reader's one message box, shown when a file cannot be read.
    static inline const QString LaeseFejl
        = QString::fromUtf8("Filen kunne ikke læses. Check at filen ikke er åben i et andet program.");

    // The data lines of the file (TBankdataImportLinieCO, in file order) as a new list that the caller
    // owns with its objects. A missing file gives an empty list. A missing filter or a file that
    // cannot be read whole gives an empty list, the message box LaeseFejl (with the reason) and the
    // reason in Fejl(). MarkoerFundet tells whether the first line begins with Markoer; OemTest asks
    // for the test that decodes OEM text as code page 850.
    TKOVObjectList *HentBankdata(
        TImportFilterStateCO *Filter, const QString &Filnavn, bool &MarkoerFundet, bool OemTest);

    // One new object of Klasse per line, appended to Resultat (owned by the caller), its properties
    // filled from the columns that Kort names. A field that does not convert leaves its property as
    // it was and, when the object has no error yet, gives the object the field's conversion error
    // with the field's caption: 1613006 for numbers, texts and accounts, 1613007 for dates,
    // 1505103 or 1505104 for 64-bit numbers. A mapped number, date or account column that the line
    // does not reach counts as such a field. Any other failure raises EKOVFrameworkError
    // "TBankdataController.UdfoerImport. Uventet fejl: <message>", the objects made before it left in
    // Resultat.
    void UdfoerImport(const TKOVClass *Klasse, TImportFilterStateCO *Filter, TKOVObjectList *Resultat,
        const TKOVObjectList *Linjer, const TKolonneKort &Kort);

    // The number of a field: digits, the thousands separator (none when blank), at most one decimal
    // separator and a leading sign. Anything else raises EConvertError.
    static double StrToDouble(const QString &Tekst, QChar Tusindtal, QChar Decimal);
    // The date of a field as a date-time number, read with a pattern of day (D), month (M) and year
    // (Y or Å) letters such as DDMMYY or DD-MM-YYYY: with a separator in the pattern the value is split
    // at it, else taken at the pattern's positions. A two-digit year below 80 is in the 2000s. An
    // impossible date, a missing or non-numeric part or text beyond the date raises EConvertError.
    static double StrToDato(const QString &Tekst, const QString &Moenster);

    // The text lines of the file last read; none after a failed read.
    const QStringList &Linjer() const { return FLinjer; }
    // Why the last read failed; empty after a read that succeeded.
    const QString &Fejl() const { return FFejl; }

private:
    QStringList FLinjer;
    QString FFejl;
};
