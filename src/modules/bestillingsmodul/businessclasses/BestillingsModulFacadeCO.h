#pragma once

// The client's one way to the ordering server facade. So far it carries what task selection, the
// annual-statement dialog, the voucher search and the text and sum lines dialog ask of it: whether
// control information may be fetched from the tax authority, the order of it, the tax authority's
// annual statement beside this system's figures, the start of a property's operations year, and the
// text and sum lines of printout orders with the names of orders and editions, and the run types with
// the runs ordered of them.
// Screens ask the system object for it at each use (bestillingsModulFacade) and never keep it.
//
// A refusal of the server raises EKOVSaveException with its error; a lost connection reconnects and
// raises EReconnected (the caller calls once more) or ENoConnection. While the program is closing a
// failed read returns the method's empty result; a failed save or delete raises EKOVSaveException with
// the error on the line all the same, so that it never looks done.

#include <memory>

#include "modules/main/Q27CorbaFacade.h"

namespace bestillingsmodul {
class TBestillingsModulFacadeStub;
}

class QChar;
class QString;
class TKOVDate;
class TKoerselsBestillingStateCO;
class TKoerselsTypeStateCO;
class TTekstSumLinierStateCO;
class TKOVObjectList;
class TMultiError;

class TBestillingsModulFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TBestillingsModulFacadeCO, TQ27CorbaFacade)

public:
    TBestillingsModulFacadeCO();

    void CreateNew() override;
    // From another ordering facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The first day (yyyymmdd) of the property's operations year; 0 after a failure swallowed while the
    // program closes.
    int hentPrimoDrift(int SystemNummer);
    // The lines of the tax authority's annual statement of the property SystemNummer for the period, in
    // statement order, as TAarsopgoerelseSkatStateCO; live lines are reloaded. The caller owns the list,
    // which is empty (never null) after a failure swallowed while the program closes.
    TKOVObjectList *listAarsOpgoerelseLinier(int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil);
    // Whether control information from the tax authority may be fetched for the property; false after
    // a failure swallowed while the program closes.
    bool maaKontrolOplysningerHentes(int SystemNummer);
    // Orders the control information of the property from the tax authority. Fejl receives what the
    // server had to say as questions, and is left as the caller set it when it said nothing.
    void hentKontrolOplysningerFraSkat(int SystemNummer, TMultiError *&Fejl);

    // The text and sum lines (TTekstSumLinierStateCO) of an order's edition at land, district or
    // property level; the caller owns the list.
    TKOVObjectList *listTekstSumLinierLand(int BestillingsNummer, QChar Udgave);
    TKOVObjectList *listTekstSumLinierKreds(int BestillingsNummer, int KredsNummer, QChar Udgave);
    TKOVObjectList *listTekstSumLinierEjendom(int BestillingsNummer, int KredsNummer, int SystemNummer, QChar Udgave);
    // Saves the line's values at the level; the line takes the stored values (and its new id).
    void saveTekstSumLinieLand(int BestillingsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave);
    void saveTekstSumLinieKreds(int BestillingsNummer, int KredsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave);
    void saveTekstSumLinieEjendom(
        int BestillingsNummer, int KredsNummer, int SystemNummer, TTekstSumLinierStateCO *Linie, QChar Udgave);
    // Deletes the line of the order; the line object is deleted once the server has.
    void deleteTekstSumLinieLand(int BestillingsNummer, TTekstSumLinierStateCO *Linie);
    // The name of the order's printout, and of its edition (KredsNummer -1 at land level); Navn is set
    // only when the call succeeded.
    void hentUdskriftNavn(int BestillingsNummer, QString &Navn);
    void hentUdgaveNavn(int BestillingsNummer, int KredsNummer, QChar Udgave, QString &Navn);
    // The printouts (TLandmandsUdskriftStateCO) that farmers of the user type may order.
    TKOVObjectList *findLandmandsBestNumre(int Brugertype);

    // The run types (TKoerselsTypeStateCO) and the runs ordered (TKoerselsBestillingStateCO); the caller
    // owns the list. A failure is reported as for every call but raised only as EReconnected or
    // EKOVSaveException; otherwise the list is empty.
    TKOVObjectList *listKoerselsTyper();
    TKOVObjectList *listKoerselsBestillinger();
    // Saves the run type, which takes the stored values (and its new id).
    void saveKoerselsType(TKoerselsTypeStateCO *KoerselsType);
    void sletKoerselsType(TKoerselsTypeStateCO *KoerselsType);
    // Orders one run of each run type of the list whose bestil is set; a refusal lands on the first.
    void bestilKoersel(const TKOVObjectList *KoerselsTyper);
    void sletKoerselBestilling(TKoerselsBestillingStateCO *Bestilling);

protected:
    ~TBestillingsModulFacadeCO() override;

private:
    bestillingsmodul::TBestillingsModulFacadeStub &Stub();

    std::unique_ptr<bestillingsmodul::TBestillingsModulFacadeStub> FStub;
};
