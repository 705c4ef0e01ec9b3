#pragma once

// The state of one statement picture in the status picture of a task: its name and picture code, the
// state text of each area (VAT, tax, operating, liquidity), its control counts, and its open and
// accepted notes as three counts each: [0] VAT and tax, [1] operating and liquidity, [2] all four.

#include <array>
#include <memory>

#include <QList>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TStatusBilledeTilstandState;
}

class TKOVObjectList;

class TStatusBilledeTilstandStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusBilledeTilstandStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.StatusBilledeTilstandState");
    // The areas chosen on screen, in the order VAT, tax, operating, liquidity.
    using TValgte = std::array<bool, 4>;

    TStatusBilledeTilstandStateCO();

    // A new picture state with three zero counts in each note array.
    void CreateNew() override;

    QString billedNavn() const { return Loaded(QStringLiteral("billedNavn"), FBilledNavn); }
    void SetbilledNavn(const QString &Value) { SetField(QStringLiteral("billedNavn"), FBilledNavn, Value); }
    QString billedUnderType() const { return Loaded(QStringLiteral("billedUnderType"), FBilledUnderType); }
    void SetbilledUnderType(const QString &Value)
    {
        SetField(QStringLiteral("billedUnderType"), FBilledUnderType, Value);
    }
    QString tilstandDrift() const { return Loaded(QStringLiteral("tilstandDrift"), FTilstandDrift); }
    void SettilstandDrift(const QString &Value) { SetField(QStringLiteral("tilstandDrift"), FTilstandDrift, Value); }
    QString tilstandLikv() const { return Loaded(QStringLiteral("tilstandLikv"), FTilstandLikv); }
    void SettilstandLikv(const QString &Value) { SetField(QStringLiteral("tilstandLikv"), FTilstandLikv, Value); }
    QString tilstandMoms() const { return Loaded(QStringLiteral("tilstandMoms"), FTilstandMoms); }
    void SettilstandMoms(const QString &Value) { SetField(QStringLiteral("tilstandMoms"), FTilstandMoms, Value); }
    QString tilstandSkat() const { return Loaded(QStringLiteral("tilstandSkat"), FTilstandSkat); }
    void SettilstandSkat(const QString &Value) { SetField(QStringLiteral("tilstandSkat"), FTilstandSkat, Value); }
    int aabneKontroller() const { return Loaded(QStringLiteral("aabneKontroller"), FAabneKontroller); }
    void SetaabneKontroller(int Value) { SetField(QStringLiteral("aabneKontroller"), FAabneKontroller, Value); }
    int accepteredeKontroller() const
    {
        return Loaded(QStringLiteral("accepteredeKontroller"), FAccepteredeKontroller);
    }
    void SetaccepteredeKontroller(int Value)
    {
        SetField(QStringLiteral("accepteredeKontroller"), FAccepteredeKontroller, Value);
    }
    const QList<int> &accepteredeNotater() const
    {
        return Loaded(QStringLiteral("accepteredeNotater"), FAccepteredeNotater);
    }
    void SetaccepteredeNotater(const QList<int> &Value)
    {
        SetField(QStringLiteral("accepteredeNotater"), FAccepteredeNotater, Value);
    }
    int fejlKontroller() const { return Loaded(QStringLiteral("fejlKontroller"), FFejlKontroller); }
    void SetfejlKontroller(int Value) { SetField(QStringLiteral("fejlKontroller"), FFejlKontroller, Value); }
    const QList<int> &aabneNotater() const { return Loaded(QStringLiteral("aabneNotater"), FAabneNotater); }
    void SetaabneNotater(const QList<int> &Value) { SetField(QStringLiteral("aabneNotater"), FAabneNotater, Value); }
    // The note counts of the areas chosen on screen (GenberegnOptaellinger); 0 until counted.
    int baccepteredeNotater() const { return FBAccepteredeNotater; }
    int baabneNotater() const { return FBAabneNotater; }

    // Counts the notes of the chosen areas and tells the views.
    void GenberegnOptaellinger(const TValgte &Valgte);
    // GenberegnOptaellinger on every picture state of Liste, in list order.
    static void GenberegnOptaellingerListe(const TValgte &Valgte, const TKOVObjectList *Liste);
    // The counting both note owners share: of the accepted (Accepterede) and open (Aabne) note counts,
    // those of the chosen areas. A count missing from a short array counts as 0.
    static void Optael(const TValgte &Valgte, const QList<int> &Accepterede, const QList<int> &Aabne,
        int &AntalAccepterede, int &AntalAabne);

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TStatusBilledeTilstandStateCO() override;

private:
    QString FBilledNavn;
    QString FBilledUnderType;
    QString FTilstandDrift;
    QString FTilstandLikv;
    QString FTilstandMoms;
    QString FTilstandSkat;
    int FAabneKontroller = 0;
    int FAccepteredeKontroller = 0;
    QList<int> FAccepteredeNotater;
    int FFejlKontroller = 0;
    QList<int> FAabneNotater;
    int FBAccepteredeNotater = 0;
    int FBAabneNotater = 0;
};
