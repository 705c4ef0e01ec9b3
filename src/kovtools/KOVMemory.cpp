#include "kovtools/KOVMemory.h"

#include <atomic>
#include <cstdlib>

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A block this large is taken from the system whole and given back when freed: the highest the allocator would
// rise to, so that the large blocks below it (a grid's million rows) are reused from the arenas as before.
constexpr int kMmapThreshold = 32 << 20;
// An arena's free top beyond this goes back to the system at the free that makes it.
constexpr int kTrimThreshold = 1 << 20;
constexpr int kTrimDelayMs = 250;
// Arenas the program's threads share. Each thread that allocates gets one of its own up to eight per core, and
// a trim gives back only the free pages inside an arena, never the free top of a thread's arena: at a million
// postings the card of the busiest account left 43 arenas holding 114 MB free (22 MB in use). Four serve the
// decoder's threads of a large answer with no time to see on that card.
constexpr int kArenaMax = 4;
// No chunks kept aside unmerged: a small block freed next to an arena's free top joins it at once, and a thread's
// arena gives back its top from the threshold above. Kept aside, such blocks joined the top only when the trim
// merged them, which gives back a thread's arena top never: the decoder's arenas held 12-25 MB after a card.
constexpr int kFastBlocks = 0;

} // namespace

void TKOVMemory::FixAllocatorThresholds()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_ARENA_MAX, kArenaMax);
    mallopt(M_MXFAST, kFastBlocks);
#endif
}

void TKOVMemory::TrimSoon()
{
#if defined(__GLIBC__)
    static std::atomic<bool> pending{false};
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || pending.exchange(true))
        return;
    QTimer::singleShot(kTrimDelayMs, app, [] {
        QThreadPool::globalInstance()->start([] {
            pending = false;
            malloc_trim(0);
        });
    });
#endif
}

void TKOVMemory::TrimNow()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
