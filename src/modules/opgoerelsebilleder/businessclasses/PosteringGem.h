#pragma once

// Declares TPosteringGem: the save of a new statement posting, alone or with its counter-posting, whose lost
// answer is settled by reading back what the server holds.

#include <functional>

#include "modules/main/TabtSvar.h"

class TMultiError;
class TPosteringStateCO;

// As its first save goes, it notes the newest posting the server holds on each posting's account, so that a
// posting stored before the save began is never taken for this one; when the server cannot be read for it, the
// save fails as one that lost its connection, having sent nothing. After a lost answer the save is kept when
// the server holds a posting like it stored since: the postings then take in what the server stored (their
// ids, so that a later save changes them), else the save goes once more. A posting already stored is saved by
// its id, which stores nothing twice: it simply goes once more. A status posting alone is like it by its
// account's key and kind, as the server makes its figures and day the line's closing; a pair also by its day,
// text, voucher and amount.
class TPosteringGem
{
public:
    // Without Mod a status posting alone.
    explicit TPosteringGem(TPosteringStateCO *Postering, TPosteringStateCO *Mod = nullptr);

    // savePostering of the pair, or saveStatuspostering of the status posting, at the confirmation level
    // Niveau; the questions as the save gives them.
    void Gem(int Niveau, TMultiError *&Spoergsmaal);
    // Send saves the postings as its caller sends them: through the picture's combined call, or as the server's
    // status posting of a line's change, Postering then standing for it by its account's key.
    void Gem(const std::function<void()> &Send);

private:
    void NoterFoer();
    bool Gemt();

    TPosteringStateCO *FPostering;
    TPosteringStateCO *FMod;
    TabtSvar::TFoerGemning FFoer;
    TabtSvar::TFoerGemning FModFoer;
    bool FNoteret = false;
};
