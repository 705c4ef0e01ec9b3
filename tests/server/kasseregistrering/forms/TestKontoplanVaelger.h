/*
 * Answers account look-ups with a fixed account and text given at construction. The methods that
 * return an account number record the call in static fields, pass the text back where there is a
 * parameter for it, and get their result from Nummer(). The prefix or search text only ends up in
 * the record and never changes the answer.
 */
#pragma once

// Declares TTestKontoplanVaelger: a chart-of-accounts picker registered through the module-dialog seam
// that shows nothing and hands back one account, noting each call.

#include <utility>

#include <QString>
#include <QStringList>

#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"

namespace StandinTest {

// The chart-of-accounts picker that hands back FKonto with FTekst, noting what it was asked.
class TTestKontoplanVaelger : public IKontoplanVaelger
{
public:
    TTestKontoplanVaelger(int Konto, QString Tekst)
        : FKonto(Konto)
        , FTekst(std::move(Tekst))
    { }

    // The two variants that return a business object give null and leave no trace in Kald.
    TKOVForretningsKlasse *VaelgKonto(const QString &, bool) override { return nullptr; }
    TKOVForretningsKlasse *VaelgKontoMedTekst(const QString &, bool) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerOgTekst(const QString &Prefix, bool Overfoer, QString &Tekst) override
    {
        Kald.append(QStringLiteral("OgTekst:") + Prefix);
        SidsteOverfoer = Overfoer;
        Tekst = FTekst;
        return Nummer();
    }
    TQ27KontoNr *VaelgKontonummer(const QString &Prefix, bool Overfoer) override
    {
        SidsteOverfoer = Overfoer;
        Kald.append(QStringLiteral("Nummer:") + Prefix);
        return Nummer();
    }
    TQ27KontoNr *VaelgKontonummerRec(const QString &Prefix, bool Overfoer, TKontoplanRec &Rec) override
    {
        SidsteOverfoer = Overfoer;
        Kald.append(QStringLiteral("Rec:") + Prefix);
        // Only the text of the record is set; its other fields stay as the caller left them.
        Rec.tekst = FTekst;
        return Nummer();
    }
    TQ27KontoNr *VaelgKontonummerMedTekst(const QString &Soegetekst, bool Overfoer, QString &Tekst) override
    {
        SidsteOverfoer = Overfoer;
        Kald.append(QStringLiteral("MedTekst:") + Soegetekst);
        Tekst = FTekst;
        return Nummer();
    }
    TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &Soegetekst, bool Overfoer, TKontoplanRec &Rec) override
    {
        SidsteOverfoer = Overfoer;
        Kald.append(QStringLiteral("MedTekstRec:") + Soegetekst);
        Rec.tekst = FTekst;
        return Nummer();
    }

    // Shared by all instances and never cleared here, so entries from one test remain for the next
    // unless the test empties the list. An entry is the method's label and its argument, such as
    // "Rec:" followed by the prefix.
    static inline QStringList Kald;
    static inline bool SidsteOverfoer = false;

private:
    // Makes a new object on each call and keeps no pointer to it.
    TQ27KontoNr *Nummer() const
    {
        auto *nummer = new TQ27KontoNr;
        nummer->SetAsInteger(FKonto);
        return nummer;
    }

    int FKonto;
    QString FTekst;
};

} // namespace StandinTest
