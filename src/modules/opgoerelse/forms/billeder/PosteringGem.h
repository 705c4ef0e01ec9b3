#pragma once

// Declares TPosteringGem: the save of a new statement posting, alone or with its counter-posting, whose lost
// answer is settled by reading back what the server holds.

#include <QStringList>

class TMultiError;
class TPosteringStateCO;

// Made just before the save, it notes the postings like each new one that the server already holds (its
// account's postings of the same kind, day, text, voucher, amount, accounting type, branch and place), so that
// an earlier posting of the same figure is never taken for this one. After a lost answer the save is kept when
// the server holds one more like the posting than it did: the postings then take in what the server stored
// (their ids, so that a later save changes them), else the save goes once more. A posting already stored is
// saved by its id, which stores nothing twice: it simply goes once more.
class TPosteringGem
{
public:
    // Without Mod a status posting alone.
    explicit TPosteringGem(TPosteringStateCO *Postering, TPosteringStateCO *Mod = nullptr);

    // savePostering of the pair, or saveStatuspostering of the status posting, at the confirmation level
    // Niveau; the questions as the save gives them.
    void Gem(int Niveau, TMultiError *&Spoergsmaal);

private:
    bool Gemt();

    TPosteringStateCO *FPostering;
    TPosteringStateCO *FMod;
    // Ids of the postings like each that the server held before the save.
    QStringList FFoer;
    QStringList FModFoer;
};
