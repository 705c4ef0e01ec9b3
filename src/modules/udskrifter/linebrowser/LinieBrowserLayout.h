#pragma once

// Where the fields of each kind of print line go: one slot per field number, written in print units from
// the left margin. Declares TFeltPlads and TLinieLayout.

#include <optional>
#include <vector>

#include <QString>

struct TFeltPlads
{
    int Felt = 0;
    bool Hoejre = false;
    double X = 0;
    double Bredde = 0;
    // The rule a "V" line draws under the field when its column digit is this digit; 0 for none.
    int Regel = 0;
    // Width of the rule; the slot's width when 0.
    double RegelBredde = 0;
    // Font size replacing the size code's, and bold (1), normal (0) or the style code's (-1).
    int Stoerrelse = 0;
    int Fed = -1;
    // Placed one line height above the line's position.
    bool RaekkeOver = false;
    bool Courier = false;
};

struct TLinieLayout
{
    enum class TSammensat { Ingen, B00, B01 };

    std::vector<TFeltPlads> Pladser;
    // Column headings: the slot of each column digit from 1, for fields 3 and 4.
    std::vector<TFeltPlads> Kolonner;
    // The slot of a "U" line's one field when it is not field 3's; UIngen when such a line shows nothing.
    std::optional<TFeltPlads> UPlads;
    bool UIngen = false;
    TSammensat Sammensat = TSammensat::Ingen;

    // The slot of a field; null when the field is not shown.
    const TFeltPlads *Find(int Felt, bool ULinie, const QString &Digit) const;
};

// The layout of an ident, or of a heading variant's meta field; null for an unlisted one.
const TLinieLayout *FindIdentLayout(const QString &Ident);
const TLinieLayout *FindVariantLayout(const QString &Meta);
// The slot of a "T" line of the ident by its column digit; null when the digit has none.
const TFeltPlads *FindTLinePlads(const QString &Ident, const QString &Digit);
