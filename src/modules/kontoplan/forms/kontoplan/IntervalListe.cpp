/*
 * Collects number intervals and merges them only when needed: adding one just marks the list as
 * unmerged, and the next request for its starts or ends does the merging. Both results follow the
 * same list order, so entry i in each belongs to the same interval.
 */
#include "modules/kontoplan/forms/kontoplan/IntervalListe.h"

#include <algorithm>
#include <optional>

void TIntervalList::Tilfoej(int Fra, int Til)
{
    FIntervaller.emplace_back(Fra, Til);
    FNormaliseret = false;
}

void TIntervalList::Ryd()
{
    FIntervaller.clear();
    FNormaliseret = true;
}

void TIntervalList::Normaliser()
{
    if (FNormaliseret)
        return;
    bool flettet = true;
    while (flettet) {
        flettet = false;
        std::vector<std::optional<std::pair<int, int>>> scan(FIntervaller.begin(), FIntervaller.end());
        for (size_t i = 0; i < scan.size(); ++i) {
            for (size_t j = i + 1; j < scan.size(); ++j) {
                if (!scan[j] || scan[j]->second < scan[i]->first || scan[i]->second < scan[j]->first)
                    continue;
                // With 1-5, 8-9 and 4-8, the first joins the third as 1-8, and 8-9 then joins that
                // as 1-9.
                scan[j]
                    = std::pair(std::min(scan[i]->first, scan[j]->first), std::max(scan[i]->second, scan[j]->second));
                // Only the slot at i is emptied, and the loop then moves on, so scan[i] holds a
                // value whenever it is read.
                scan[i].reset();
                flettet = true;
                break;
            }
        }
        FIntervaller.clear();
        for (const auto &interval : scan) {
            if (interval)
                FIntervaller.push_back(*interval);
        }
    }
    FNormaliseret = true;
}

QList<int> TIntervalList::FraTal()
{
    Normaliser();
    QList<int> tal;
    for (const auto &interval : FIntervaller)
        tal.append(interval.first);
    return tal;
}

QList<int> TIntervalList::TilTal()
{
    Normaliser();
    QList<int> tal;
    for (const auto &interval : FIntervaller)
        tal.append(interval.second);
    return tal;
}
