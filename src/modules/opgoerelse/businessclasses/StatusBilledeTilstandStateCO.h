#pragma once

// The state of one statement picture in the status picture of a task: its name and picture code, the
// state text of each area (VAT, tax, operating, liquidity), its control counts, and its open and
// accepted notes as three counts each: [0] VAT and tax, [1] operating and liquidity, [2] all four.

#include <array>

#include <QList>

#include "interfaces/opgoerelse/co/StatusBilledeTilstandStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TStatusBilledeTilstandStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusBilledeTilstandStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStatusBilledeTilstandStateCO)

public:
    // The areas chosen on screen, in the order VAT, tax, operating, liquidity.
    using TValgte = std::array<bool, 4>;

    TStatusBilledeTilstandStateCO();

    // A new picture state with three zero counts in each note array.
    void CreateNew() override;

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

protected:
    ~TStatusBilledeTilstandStateCO() override;

private:
    int FBAccepteredeNotater = 0;
    int FBAabneNotater = 0;
};
