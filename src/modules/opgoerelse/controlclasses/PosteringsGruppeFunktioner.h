#pragma once

// Declares TPosteringsGruppeFunktioner: the amount fields of a statement line that a posting can change,
// five groups of an amount and two quantities, and how a picture tells which of them the user changed.

#include <array>

#include <QString>

class TKOVError;
class TKOVForretningsKlasse;

class TPosteringsGruppeFunktioner
{
public:
    static constexpr int Grupper = 5;
    static constexpr int Kvantiteter = 3;
    // One byte per group: bit 0 the amount, bit 1 quantity 1, bit 2 quantity 2.
    using TAendringer = std::array<quint8, Grupper>;

    TPosteringsGruppeFunktioner() = delete;

    // The property name of the field (group 0..4, quantity 0..2).
    static QString Felt(int Gruppe, int Kvantitet);
    // The field's computed companion: "beregnet" followed by the field's name.
    static QString Beregnet(const QString &Felt);
    // The line's class has the companion of the field and the two values differ.
    static bool ErAendret(TKOVForretningsKlasse *Linie, const QString &Felt);
    static TAendringer AendredeFelter(TKOVForretningsKlasse *Linie);
    // True when the name is one of the table's; Gruppe and Kvantitet receive its place.
    static bool FindFelt(const QString &Navn, int &Gruppe, int &Kvantitet);
    // Error 1702014 for every group other than Gruppe with a change; Fejl receives the last one made
    // (freeing one it held).
    static void TjekAndreGrupper(int Gruppe, const TAendringer &Aendringer, TKOVError *&Fejl);

    // Changes in more than one group.
    static constexpr int FlereGrupper = 1702014;
};
