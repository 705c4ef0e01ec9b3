#pragma once

// The client's way to the postings server facade: postings saved with their counter-postings, status and
// opening status postings, postings the server generates for a statement line, the account card, voucher
// links, and the orders that move postings between accounts. Server message lists come back as
// TMultiError objects that the caller owns: an output is set only when its list is not empty (the caller
// sets it to null first), unless a method says otherwise; they are questions (severity 1) except the
// errors of createUrlOnPost. Confirmation is 0 on a first call and 64 after the user confirmed the
// questions (gemFlytning: 1). An answer that lacks the stored id of the object the caller holds (a saved
// posting or order, a posting whose voucher link changed) is a faulty answer, not a deletion: the call fails
// with error 1003 on the object, which stays as it was.

#include <memory>

#include <QChar>
#include <QList>
#include <QString>

#include "modules/main/Q27CorbaFacade.h"

class EKOVSaveException;
class TFlytningAfPosterStateCO;
class TForeslagEfterposteringStateCO;
class TForeslagStatusposteringStateCO;
class TKOVObjectList;
class TKontokortSummerStateCO;
class TMultiError;
class TPeriodeStateCO;
class TPosteringStateCO;
class TStatusposteringSkatOgDriftStateCO;

namespace generel {
class TInvalidStateState;
}
namespace posteringer {
class TPosteringerFacadeStub;
class TPosteringState;
} // namespace posteringer

class TPosteringerFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TPosteringerFacadeCO, TQ27CorbaFacade)

public:
    using TInvalidStates = QList<std::shared_ptr<generel::TInvalidStateState>>;

    TPosteringerFacadeCO();

    void CreateNew() override;
    // From another postings facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Postings the server generates for a statement line from the request's value; only the lists come
    // back. A failure raises EKOVSaveException with the reason on the request.
    void autoGenererEfterpostering(TMultiError *&Fejl1, TForeslagEfterposteringStateCO *Forslag, int Bekraeftelse,
        TMultiError *&Fejl2, TMultiError *&Fejl3, TMultiError *&Spoergsmaal);
    void autoGenererStatuspostering(TMultiError *&Fejl1, TForeslagStatusposteringStateCO *Forslag, int Bekraeftelse,
        TMultiError *&Fejl2, TMultiError *&Spoergsmaal);
    void genererStatusposteringSkatOgDrift(TMultiError *&Fejl1, int Bekraeftelse, TMultiError *&Fejl2,
        TStatusposteringSkatOgDriftStateCO *Statuspostering, TMultiError *&Spoergsmaal);

    // Deletes the posting (and its counter-posting) on the client once the server answers without errors
    // and questions; otherwise both stay and their being-deleted marks are cleared.
    void deletePostering(TMultiError *&Fejl, int Bekraeftelse, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal);
    void deleteStatusPostering(
        TMultiError *&Fejl, int Bekraeftelse, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal);

    // Saves the posting and its counter-posting (never null) in one call under the session's district and
    // chart of accounts. Errors raise EKOVSaveException for the posting they concern (the posting's
    // first) with both postings keeping their ids; questions come back in Spoergsmaal and leave both as
    // they were before the save, to be sent again with 64 or restored from their saved copies. An answer
    // without the id of either posting gives the posting error 1003 and leaves both as they were.
    void savePostering(
        int Bekraeftelse, TPosteringStateCO *ModPostering, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal);
    // The same for a status posting alone; the opening one also sends the period of the chosen task.
    void saveStatuspostering(int Bekraeftelse, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal);
    void saveStatusposteringPrimo(int Bekraeftelse, TPosteringStateCO *Postering, TMultiError *&Spoergsmaal);

    // Applies a save's answer to Postering. Without errors: the messages become its error (as
    // questions), it takes the server's id and is reloaded from State, keeping a fresh saved copy only
    // when NoErrors; the result is null (a State without id raises before the posting is touched). With
    // errors: they become its error, followed by the messages not already among them; it is reloaded from
    // State likewise; the result is the save exception for it, not raised.
    std::unique_ptr<EKOVSaveException> behandlGemResultat(TPosteringStateCO *Postering,
        const TInvalidStates &Meddelelser, const TInvalidStates &Fejl,
        const std::shared_ptr<posteringer::TPosteringState> &State, bool NoErrors);

    // The lines (TKontokortPosteringStateCO) of one account's card for the period, live ones refreshed;
    // Summer the card's sums with one reference for the caller (null when none came back). KontoSpec,
    // KodeSted and KodeProduktionsgren -1 and the character codes a blank narrow by nothing.
    TKOVObjectList *udtraekKontokort(int KontoGrund, TKontokortSummerStateCO *&Summer, int KontoSpec,
        TPeriodeStateCO *Periode, QChar KodePerson, int KodeProduktionsgren, int KodeSted, int SystemNummer,
        QChar KodeVirkprivat);

    // Voucher links: the posting is reloaded from the one the server returns. fjernUrlPaaPostering is
    // false when the link was not removed (or after a failure the mapping swallows); createUrlOnPost's
    // errors come back as errors (severity 0).
    bool fjernUrlPaaPostering(TPosteringStateCO *Postering);
    void createUrlOnPost(TPosteringStateCO *Postering, TMultiError *&Fejl);

    // Move orders. The orders (TFlytningAfPosterStateCO) of a level, live ones refreshed; Nummer is the
    // district on levels 'L' and 'K', the system number on 'E'. Fejl is always set, empty when the server
    // sent nothing.
    TKOVObjectList *hentFlytninger(
        QChar Niveau, bool &FlytningVenter, TMultiError *&Fejl, int Nummer, bool VisAlle, bool Flag);
    // The id of the property's next waiting order; empty when none. Orders are carried out per property.
    void hentNaesteFlytning(int Systemnr, QString &Id);
    // Saves the order and reloads it from the stored one; Fejl holds every error and warning of the answer
    // (null when there are none), which the screen puts to the user before it saves again with 1.
    void gemFlytning(TFlytningAfPosterStateCO *Flytning, TMultiError *&Fejl, int Bekraeftelse);
    // After a lost answer: whether the new order is stored on the level of Nummer (as hentFlytninger), one not
    // among Kendte (the orders the screen had read), which the order then takes.
    bool flytningGemt(TFlytningAfPosterStateCO *Flytning, QChar Niveau, int Nummer, const TKOVObjectList *Kendte);
    // Deletes a stored order on the server; the order is deleted on the client in every case.
    void sletFlytning(QChar Niveau, bool &FlytningVenter, TFlytningAfPosterStateCO *Flytning);
    // Carries out the property's next waiting order. Flytning is the order as carried out, with one
    // reference for the caller, or null when none came back; Id the id the server names.
    void flytPosteringerFraEenKonto(
        bool &FlytningVenter, TFlytningAfPosterStateCO *&Flytning, QString &Id, int Systemnr, bool VisAlle, bool Flag);

protected:
    ~TPosteringerFacadeCO() override;

private:
    posteringer::TPosteringerFacadeStub &Stub();
    // The status-posting saves share everything but the call.
    template<class TCall>
    void SaveStatus(TPosteringStateCO *Postering, TMultiError *&Spoergsmaal, TCall Call);

    std::unique_ptr<posteringer::TPosteringerFacadeStub> FStub;
};
