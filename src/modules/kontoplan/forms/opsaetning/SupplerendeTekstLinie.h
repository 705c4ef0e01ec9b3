#pragma once

// One supplementary text line of an account as a row of the chart-of-accounts grid and of the
// supplementary-text dialog. A client-only object: it holds no text of its own, only the line's number
// in the lines of its account's supplementary text.

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TKOVAssociation;
class TKontoStateCO;

class TSupplerendeTekstLinieCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TSupplerendeTekstLinieCO, TKOVForretningsKlasse)

public:
    // The association "konto" must be registered first (RegistrerSupplerendeTekstLinie).
    TSupplerendeTekstLinieCO();

    // From line 1.
    int linieNummer() const { return FLinieNummer; }
    void SetlinieNummer(int Value) { SetField(QStringLiteral("linieNummer"), FLinieNummer, Value); }
    TKontoStateCO *konto() const;
    void Setkonto(TKontoStateCO *Value);

    // Line linieNummer of the account's supplementary text; empty without account, text or such a line.
    QString tekst() const;

    // From another line only: its line number and account.
    void Assign(TObject *Source) override;

    // The id under which the frame's loader keeps the row of line Indeks (from 0) of a supplementary
    // text, so that reading the same page again finds the same row.
    static QString RaekkeID(const QString &TekstID, int Indeks);

protected:
    ~TSupplerendeTekstLinieCO() override;

private:
    int FLinieNummer = 0;
    // Owned by the object's associations.
    TKOVAssociation *FKonto;
};

// Registers the class and its association "konto"; once is enough, later calls do nothing.
void RegistrerSupplerendeTekstLinie();
