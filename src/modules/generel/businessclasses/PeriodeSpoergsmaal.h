#pragma once

// The server's questions whether to undo a state of the period a posting touches (checked, reconciled),
// put to the user as the cash book asks them.

#include <functional>

class TKOVError;
class TPosteringError;

class TPeriodeSpoergsmaal
{
public:
    TPeriodeSpoergsmaal() = delete;

    // Asks each question of Liste in order, titled "Bemærkning" (a reconciliation) or "Advarsel" (the others,
    // No the default), through Spoerg (the system object's message box when empty), which answers whether
    // the user said Yes. A question whose value was accepted before (the running sum of the values equals
    // Accepteret) is not asked again. False at the first No, or at once when Liste holds an error that is no
    // question; true once the last question was answered Yes, with Accepteret the sum of the values, which
    // the posting's next save sends as its posteringsTilstandsaendring. Each question keeps its texts.
    static bool Bekraeft(
        TPosteringError *Liste, int &Accepteret, const std::function<bool(TKOVError *Spoergsmaal)> &Spoerg = {});

    // Whether the answer accepted to the questions of Besvaret answers those of Liste as well: Liste holds
    // questions only, each of them one of Besvaret's, with its code and its texts but the value line.
    static bool BesvaresAf(const TPosteringError *Liste, const TPosteringError *Besvaret);
};
