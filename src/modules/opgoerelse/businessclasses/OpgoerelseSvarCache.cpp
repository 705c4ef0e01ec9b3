/*
 * Keeps one reader for the whole program; Install replaces all its functions together, and
 * references from Installed then see the new ones.
 */
#include "modules/opgoerelse/businessclasses/OpgoerelseSvarCache.h"

#include <utility>

namespace {

TOpgoerelseSvarCache &Reader()
{
    static TOpgoerelseSvarCache reader;
    return reader;
}

} // namespace

void TOpgoerelseSvarCache::Install(TOpgoerelseSvarCache Cache)
{
    Reader() = std::move(Cache);
}

const TOpgoerelseSvarCache &TOpgoerelseSvarCache::Installed()
{
    return Reader();
}
