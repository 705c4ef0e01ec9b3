#pragma once

// What the program's allocator gives back to the system. It keeps freed memory in the arena of the thread that
// allocated it, and the objects of a large answer are made on the decoder's threads: a day of account cards
// opened and closed at a million postings left the program a hundred megabytes larger, held free in those arenas
// (in use stayed at 10 MB), and growing with every card.
class TKOVMemory
{
public:
    // Fixes the allocator's thresholds before the program's threads start. Left to themselves they rise with each
    // large block freed (to 32 MB for a block taken whole from the system, twice that for an arena's free top
    // given back), and then an answer's megabytes stay in the arenas after use; the free top goes back from 1 MB.
    // The threads share a few arenas, whose free tops a trim cannot reach: a block freed next to one joins it at
    // once, so that the top goes back as it grows.
    static void FixAllocatorThresholds();
    // Gives back what the allocator holds free, a moment after a screen has gone (its deferred frees run first),
    // on a thread of the pool so that no screen waits for it; screens closed meanwhile share the one trim.
    static void TrimSoon();
    // Gives back what the allocator holds free at once, on the calling thread: for a screen that has just let
    // go of a large answer and would otherwise hold it until the trim a moment later.
    static void TrimNow();
};
