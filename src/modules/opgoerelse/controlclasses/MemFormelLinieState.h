#pragma once

// One row of the possible-formulas grid: a line of a formula's description, or the separator row after a
// formula. A client-only object; the formula it comes from is its association "muligformel".

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TKOVAssociation;
class TMuligeFormlerStateCO;

class TMemFormelLinieStateCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TMemFormelLinieStateCO, TKOVForretningsKlasse)

public:
    // The association "muligformel" must be registered first (RegistrerMuligeFormlerKlasser).
    TMemFormelLinieStateCO();

    int formelNummer() const { return FFormelNummer; }
    void SetformelNummer(int Value) { SetField(QStringLiteral("formelNummer"), FFormelNummer, Value); }
    QString beskrivelse() const { return FBeskrivelse; }
    void Setbeskrivelse(const QString &Value) { SetField(QStringLiteral("beskrivelse"), FBeskrivelse, Value); }
    // The number as text; underscores on a separator row.
    QString formelNummerAsString() const;
    // True on the first line of a formula only.
    bool formelVisible() const { return FFormelVisible; }
    void SetformelVisible(bool Value) { SetField(QStringLiteral("formelVisible"), FFormelVisible, Value); }
    bool SkilleObjekt() const { return FSkilleObjekt; }
    void SetSkilleObjekt(bool Value) { FSkilleObjekt = Value; }
    TMuligeFormlerStateCO *muligformel() const;
    void Setmuligformel(TMuligeFormlerStateCO *Value);

    // From another line only; the separator mark is not copied.
    void Assign(TObject *Source) override;

    // What a separator row shows in the description and number columns.
    static QString SkilleBeskrivelse();
    static QString SkilleNummer();

protected:
    ~TMemFormelLinieStateCO() override;

private:
    int FFormelNummer = 0;
    QString FBeskrivelse;
    bool FFormelVisible = false;
    bool FSkilleObjekt = false;
    // Owned by the object's associations.
    TKOVAssociation *FMuligformel;
};

// Registers the formula lines, their association "muligformel" and the account intervals of a formula;
// once is enough, later calls do nothing.
void RegistrerMuligeFormlerKlasser();
