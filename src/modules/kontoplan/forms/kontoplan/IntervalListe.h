#pragma once

// A list of intervals of production-branch numbers (first and last number of each) that can be merged
// so that no two of them overlap.

#include <utility>
#include <vector>

#include <QList>

class TIntervalList
{
public:
    // Appends the interval; the list may then overlap.
    void Tilfoej(int Fra, int Til);
    void Ryd();
    // Merges overlapping intervals (sharing at least one number; 1-5 and 6-9 only touch) until none
    // overlap. The merged interval takes the place of the later one.
    void Normaliser();

    int Antal() const { return int(FIntervaller.size()); }
    int Fra(int Index) const { return FIntervaller.at(Index).first; }
    int Til(int Index) const { return FIntervaller.at(Index).second; }
    // After Normaliser: the first, respectively the last, numbers in list order.
    QList<int> FraTal();
    QList<int> TilTal();
    bool Normaliseret() const { return FNormaliseret; }

private:
    std::vector<std::pair<int, int>> FIntervaller;
    bool FNormaliseret = true;
};
