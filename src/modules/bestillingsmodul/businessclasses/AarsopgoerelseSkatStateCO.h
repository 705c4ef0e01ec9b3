#pragma once

// One line of the tax authority's annual statement beside this system's figure for it, as the
// comparison dialog shows it in its tree: the text, the three amounts and the line's place in the tree.
// Only ever read from the server; the amounts keep the null amount -1e125 as it came.

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TAarsopgoerelseSkatStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAarsopgoerelseSkatStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.bestillingsmodul.server.AarsopgoerelseSkatState");

    TAarsopgoerelseSkatStateCO();

    // The line's id as the server knows it, read with the value like ObjectID; a value built from the
    // object carries it, not ObjectID.
    QString id() const { return Loaded(QStringLiteral("id"), FId); }
    void Setid(const QString &Value) { SetField(QStringLiteral("id"), FId, Value); }
    QString linieTekst() const { return Loaded(QStringLiteral("linieTekst"), FLinieTekst); }
    void SetlinieTekst(const QString &Value) { SetField(QStringLiteral("linieTekst"), FLinieTekst, Value); }
    // The amount in this system's statement (column "Q27").
    double vaerdiQ27() const { return Loaded(QStringLiteral("vaerdiQ27"), FVaerdiQ27); }
    void SetvaerdiQ27(double Value) { SetField(QStringLiteral("vaerdiQ27"), FVaerdiQ27, Value); }
    // The amount of the tax authority's statement (column "SKAT").
    double vaerdiSKAT() const { return Loaded(QStringLiteral("vaerdiSKAT"), FVaerdiSKAT); }
    void SetvaerdiSKAT(double Value) { SetField(QStringLiteral("vaerdiSKAT"), FVaerdiSKAT, Value); }
    // The difference as the server computed it (column "Forskel").
    double vaerdiDiff() const { return Loaded(QStringLiteral("vaerdiDiff"), FVaerdiDiff); }
    void SetvaerdiDiff(double Value) { SetField(QStringLiteral("vaerdiDiff"), FVaerdiDiff, Value); }
    // The depth in the tree, 0 at the top.
    int niveau() const { return Loaded(QStringLiteral("niveau"), FNiveau); }
    void Setniveau(int Value) { SetField(QStringLiteral("niveau"), FNiveau, Value); }
    // The line has deeper lines under it.
    bool udfold() const { return Loaded(QStringLiteral("udfold"), FUdfold); }
    void Setudfold(bool Value) { SetField(QStringLiteral("udfold"), FUdfold, Value); }

    // From another line only: every property.
    void Assign(TObject *Source) override;
    // Loading a value with an empty id changes nothing but ObjectID.
    void CopyState(bool Save) override;

protected:
    ~TAarsopgoerelseSkatStateCO() override;

private:
    QString FId;
    QString FLinieTekst;
    double FVaerdiQ27 = 0.0;
    double FVaerdiSKAT = 0.0;
    double FVaerdiDiff = 0.0;
    int FNiveau = 0;
    bool FUdfold = false;
};
