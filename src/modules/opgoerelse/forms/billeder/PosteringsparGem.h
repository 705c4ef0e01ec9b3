#pragma once

// Declares TPosteringsparGem: the save of a new posting with its counter-posting in one call, whose lost
// answer is settled by reading back what the server holds.

#include <QStringList>

class TMultiError;
class TPosteringStateCO;

// Made just before the save, it notes the postings the server already holds like each new one of the pair (its
// account's postings of the same kind, side, day, text, voucher, amount, accounting type, branch and place), so
// that an earlier posting of the same figure is never taken for this one. After a lost answer the pair is stored
// when the server holds one more like the posting than it did; both then take in what the server stored (their
// ids, so that a later save changes them), else the pair goes once more. A pair already stored is saved by its
// ids, which stores nothing twice: it simply goes once more.
class TPosteringsparGem
{
public:
    TPosteringsparGem(TPosteringStateCO *Postering, TPosteringStateCO *Mod);

    // savePostering of the pair at the confirmation level Niveau; the questions as savePostering gives them.
    void Gem(int Niveau, TMultiError *&Spoergsmaal);

private:
    bool Gemt();

    TPosteringStateCO *FPostering;
    TPosteringStateCO *FMod;
    // Ids of the postings like each that the server held before the save.
    QStringList FFoer;
    QStringList FModFoer;
};
