#pragma once

// One data line of an import file, split into its fields by the import filter's field separator and
// quote character. A business object without a server class.

#include <QString>
#include <QStringList>

#include "kovtools/KOVForretningsKlasse.h"

class TBankdataImportLinieCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TBankdataImportLinieCO, TKOVForretningsKlasse)

public:
    TBankdataImportLinieCO();

    // Index of the line in the file, from 0 at its first line (not at the first data row).
    int linjeNr() const { return FLinjeNr; }
    void SetlinjeNr(int Value) { FLinjeNr = Value; }

    // Published: the number of fields.
    int count() const { return int(FFelter.size()); }
    // The field at a 0-based index; outside 0..count-1 raises EKOVFrameworkError.
    QString getFelter(int Index) const;
    const QStringList &Felter() const { return FFelter; }
    // The columns the line reaches: one more than its field separators, so a line that ends with a
    // separator reaches an empty last column that is not among its fields.
    int kolonneAntal() const { return FKolonneAntal; }

    // Replaces the fields by those of Linje. A separator outside quotes ends a field; the quote
    // character (none when blank) flips quoting and is never kept; an empty last field is dropped.
    void DelLinje(QStringView Linje, QChar Separator, QChar Citationstegn);

protected:
    ~TBankdataImportLinieCO() override;

private:
    int FLinjeNr = 0;
    int FKolonneAntal = 0;
    QStringList FFelter;
};
