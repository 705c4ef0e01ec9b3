#pragma once

// The client's one way to the cash-book server facade: saving, re-reading and deleting one posting, the
// posting lists, and the sums, states and VAT of vouchers and posting lines. The background save thread
// and the GUI thread call the same object, which the system object hands out shared: a caller holds it
// for the length of its call, so a reconnect that drops it never frees it under a call.
//
// Error outputs (TPosteringError) are left as they were unless the server returned messages; then the
// caller owns them. A save that fails always raises EKOVSaveException with the reason on the posting,
// also while the program is closing: a queued posting is never dropped as if saved.

#include <memory>

#include <QChar>
#include <QList>

#include "modules/main/Q27CorbaFacade.h"

namespace generel {
class TInvalidStateState;
}

namespace kasseregistrering {
class TKasseregistreringFacadeStub;
} // namespace kasseregistrering

class TEksternposteringStateCO;
class TKOVDate;
class TKOVObjectList;
class TListEksternposteringSoegeParamStateCO;
class TPosteringError;

class TKasseregistreringFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TKasseregistreringFacadeCO, TQ27CorbaFacade)

public:
    TKasseregistreringFacadeCO();

    void CreateNew() override;
    // From another cash-book facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Saves the posting under the session's district and chart of accounts and reloads it from the
    // stored value. Errors raise EKOVSaveException with a TPosteringError on the posting (a new posting
    // stays new); questions only are set on the posting as its error and raise nothing.
    void savePostering(TEksternposteringStateCO *Postering, bool KontoChanged);
    void savePosteringUdenKontoSkift(TEksternposteringStateCO *Postering);
    // Reads the posting again under the date the server holds it by, and clears its error.
    void genlaesPostering(TEksternposteringStateCO *Postering);
    // Deletes the posting on the server, then on the client; a posting of type 'L' is not sent.
    void deletePostering(TEksternposteringStateCO *Postering);

    // A page of postings from the search parameters of Param; live postings are reloaded. Never null.
    TKOVObjectList *listPosteringerFejlOgMedd(
        TListEksternposteringSoegeParamStateCO *Param, TPosteringError *&Errors, TPosteringError *&Messages);
    TKOVObjectList *listPosteringer(TListEksternposteringSoegeParamStateCO *Param);

    // The VAT of the posting line (Flag for a posting with VAT code 9); 0 after a failure the mapping
    // swallows. The posting's nulls become 0 as for a save.
    double beregnPostLinieMoms(TEksternposteringStateCO *Postering, bool Flag);
    // The total of voucher BilagNr on Dato (yyyymmdd); 0 after a failure the mapping swallows.
    double beregnSumAfBilag(int SystemNr, int BilagNr, int Dato);
    // The amount including VAT at the fixed rate of Dato (yyyymmdd) for an amount without VAT.
    double beregnMomsForFastMomsSats(int SystemNr, int Dato, double Beloeb);
    // The state of postings of PosteringsType on Dato; Tilstand stays as it was after a failure.
    void hentPosteringsTilstand(QChar PosteringsType, const TKOVDate *Dato, int SystemNr, QString &Tilstand);

    // The caller owns the result.
    static TPosteringError *lavPosteringError(
        const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions);

protected:
    ~TKasseregistreringFacadeCO() override;

private:
    kasseregistrering::TKasseregistreringFacadeStub &Stub();

    std::unique_ptr<kasseregistrering::TKasseregistreringFacadeStub> FStub;
};
