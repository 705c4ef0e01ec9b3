#pragma once

// The output of the invoice entry's current form through its print template: previewed or printed, and as
// PDF mailed to the customer; and the mail of a posted invoice from the account card.

#include <QString>

class TBlanketStateCO;
class TfmErrorPanel;
class TfrmFakturering;

class TFaktureringUdskriv
{
public:
    // Window: the invoice entry whose current form is output, and whose panel shows how it went.
    explicit TFaktureringUdskriv(TfrmFakturering &Vindue);

    void Udskriv(bool Preview);
    void SendPdf();

    // The account card's mail of a posted invoice by its number in the card's period.
    static void SendFakturaPdf(TfmErrorPanel *Panel, int FakturaNr, int FraDato, int TilDato);

private:
    // The current form with its errors cleared and its current line stored, as an output starts.
    TBlanketStateCO *BlanketTilUdskrift();

    TfrmFakturering &FVindue;
};
