#pragma once

// The one reader of bank and import files: reads a file into raw lines through an import filter and
// converts raw lines into business objects through the filter's column map.

#include <functional>
#include <memory>

#include <QChar>
#include <QString>
#include <QStringList>

class TBankdataImportLinieCO;
class TImportFilterStateCO;
class TKOVClass;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TKolonneKort;

struct TFrigivForretningsobjekt
{
    void operator()(TKOVForretningsKlasse *Objekt) const;
};
// A business object whose reference the holder owns.
using TEjetForretningsobjekt = std::unique_ptr<TKOVForretningsKlasse, TFrigivForretningsobjekt>;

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

    // HentBankdata and UdfoerImport in one, line by line: each data line is converted as soon as it is
    // read and its object handed to Modtag, which may take it over (else it is freed); neither the file's
    // text nor its raw lines are kept. False when the file cannot be read, with the message box and Fejl()
    // of HentBankdata (objects handed on before the fault came from a file that is no file read). A missing
    // file hands on nothing and is true. A failure of the conversion raises as UdfoerImport.
    bool KonverterFil(const TKOVClass *Klasse, TImportFilterStateCO *Filter, const QString &Filnavn,
        const TKolonneKort &Kort, bool &MarkoerFundet, bool OemTest,
        const std::function<void(TEjetForretningsobjekt &Objekt)> &Modtag);

    // The number of a field: digits, the thousands separator (none when blank), at most one decimal
    // separator and a leading sign. Anything else raises EConvertError.
    static double StrToDouble(const QString &Tekst, QChar Tusindtal, QChar Decimal);
    // The date of a field as a date-time number, read with a pattern of day (D), month (M) and year
    // (Y or Å) letters such as DDMMYY or DD-MM-YYYY: with a separator in the pattern the value is split
    // at it, else taken at the pattern's positions. A two-digit year below 80 is in the 2000s. An
    // impossible date, a missing or non-numeric part or text beyond the date raises EConvertError.
    static double StrToDato(const QString &Tekst, const QString &Moenster);

    // The number of text lines of the file last read; 0 after a failed read.
    qsizetype AntalLinjer() const { return FAntalLinjer; }
    // Why the last read failed; empty after a read that succeeded.
    const QString &Fejl() const { return FFejl; }

private:
    // Reads the file and hands on its data lines with their index in the file; false, after the message
    // box, when it cannot be read. A failure of Datalinje's conversion goes on to the caller.
    bool LaesDatalinjer(TImportFilterStateCO *Filter, const QString &Filnavn, bool &MarkoerFundet, bool OemTest,
        const std::function<void(int LinjeNr, const QString &Linje)> &Datalinje);

    qsizetype FAntalLinjer = 0;
    QString FFejl;
};
