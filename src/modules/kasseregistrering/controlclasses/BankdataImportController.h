#pragma once

// The transfer of bank lines into the posting grid: every line becomes a cash-book posting, and unless
// the link's payment type is a number also a counter-posting on the link's account, inserted at the
// grid's cursor and stored through the grid's own save path. With the property's archive consent the
// postings are first matched with vouchers of the archive. Made for one transfer.

#include <functional>

#include <QStringList>

class TBankdataKassepostCO;
class TEksternposteringStateCO;
class TKOVObjectList;
class TQ27Grid;
class TTilknytSammenhaengCO;
class TfmErrorPanel;

class TBankdataImportController
{
public:
    // Kept in the panel after a transfer: every posting stored, or at least one was not.
    static constexpr int MsgOverfoert = 1611010;
    static constexpr int MsgIkkeAlleOverfoert = 1611011;
    // The object id of the placeholder of a line without counter-posting, followed by the line's index.
    static constexpr const char *TomModpostering = "=TomModPost";

    TBankdataImportController(TQ27Grid *Grid, TfmErrorPanel *Fejlpanel);

    // The lines (TBankdataKassepostCO) in the given order as postings of the grid; the caller keeps the
    // lines and the link. A failing archive match stops the transfer before anything is inserted.
    // VentPaaGemning, when given, waits for the grid's background saves (false when it could not), so
    // that the message after the transfer counts a posting the server refused as not stored and names it.
    void IndsaetPosteringer(
        TKOVObjectList *Linier, TTilknytSammenhaengCO *Kobling, const std::function<bool()> &VentPaaGemning = {});

    // The posting of one line and its counter-posting (null with a numeric payment type), each new with
    // one reference for the caller.
    static void LavPosteringer(TBankdataKassepostCO *Linie, TTilknytSammenhaengCO *Kobling,
        TEksternposteringStateCO *&Modpostering, TEksternposteringStateCO *&Postering);

    // The grid index the postings go to: the current row when it is the untouched new row (or there is
    // none), else below it.
    int IndsaetPosition() const;

    // A posting could not be stored by the last transfer.
    bool Fejlet() const { return FFejlet; }
    // The postings of the last transfer that are not stored, as its message names them.
    const QStringList &IkkeGemte() const { return FIkkeGemte; }

private:
    void IndsaetPostering(TEksternposteringStateCO *Postering, int Raekke);

    TQ27Grid *FGrid;
    TfmErrorPanel *FFejlpanel;
    int FPosition = 0;
    bool FFejlet = false;
    QStringList FIkkeGemte;
};
