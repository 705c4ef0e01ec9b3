#pragma once

// The sums beside cash-book entry: the balance of each payment type as the server computes it, kept
// current on the client while the user types, and the sums of the current posting's voucher, reference
// and payment type and the number of open notes, each read from the server on request.

#include <QList>

class TAfstemningsLinieStateCO;
class TEksternposteringStateCO;
class TKOVObjectList;
class TSumFelterNotaterStateCO;
class TSumFelterStateCO;

class TSumFeltController
{
public:
    // The error of a posting that the server holds with another amount or payment type than the row.
    static constexpr int ErrGemtAfvigende = 1100044;

    // SysNummer: the member's system number, kept for the controller's life.
    explicit TSumFeltController(int SysNummer);
    ~TSumFeltController();
    TSumFeltController(const TSumFeltController &) = delete;
    TSumFeltController &operator=(const TSumFeltController &) = delete;

    int sysNummer() const { return FSysNummer; }

    // The balance lines (TAfstemningsLinieStateCO) of the member; the caller frees the list.
    TKOVObjectList *ListSaldi() const;
    // The first line of the payment type, or null.
    static TAfstemningsLinieStateCO *FindLinie(int Betalingsart, const TKOVObjectList *Linier);
    // Corrects the server's balances for the shown postings that carry an error: a saved posting whose
    // stored copy differs (an error list with ErrGemtAfvigende) leaves its stored payment type, an
    // unsaved one (a single error) joins its current one.
    static void KorrigerForFejlramte(const QList<TEksternposteringStateCO *> &Posteringer, TKOVObjectList *Linier);

    // The copy of the current posting the balances follow; null resets it to an empty posting.
    void HuskPostering(const TEksternposteringStateCO *Postering);
    const TEksternposteringStateCO *HuskedePostering() const { return FHusket; }
    // After a typed value of Postering (the current posting, or null): its amount moves between the
    // balance lines of its old and new payment type.
    void JusterSaldo(const TEksternposteringStateCO *Postering, TKOVObjectList *Linier);
    // After a committed row: true when the posting's payment type has no line yet (a full reload).
    static bool KontrollerBetalingsart(const TEksternposteringStateCO *Postering, const TKOVObjectList *Linier);

    // The sums of the posting's voucher, reference and payment type, the sums that do not apply made
    // null; the server's answer in Resultat. The caller frees Sums.
    TSumFelterStateCO *VisSummerForPostering(const TEksternposteringStateCO *Postering, bool &Resultat) const;
    // The number of open notes; null for a farmer (user type 30 and above), who never sees it. The
    // caller frees it.
    TSumFelterNotaterStateCO *VisNotatAntal(const TEksternposteringStateCO *Postering) const;

    static bool HarBetalingsartSum(const TEksternposteringStateCO *Postering);
    static bool HarBilagSum(const TEksternposteringStateCO *Postering);
    static bool HarReferenceSum(const TEksternposteringStateCO *Postering);
    // Any of the three: the sums may be shown.
    static bool HarSummer(const TEksternposteringStateCO *Postering);

private:
    // The kept copy's amount leaves its payment type's line.
    void FjernHusketBeloeb(TKOVObjectList *Linier) const;

    int FSysNummer;
    TEksternposteringStateCO *FHusket;
};
