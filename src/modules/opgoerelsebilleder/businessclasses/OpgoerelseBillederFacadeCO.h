#pragma once

// Declares TOpgoerelseBillederFacadeCO, the client's way to the statement-pictures server facade, and
// PosteringSaveException, its refusal of a picture's recalculation for one account. Screens ask the system
// object for the facade at each use (opgoerelseBillederFacade).
//
// Shared rules of the methods:
// - Methods without a system number parameter send the current member's; those without a period send the
//   task period (opgaveValgFradato, opgaveValgTildato).
// - Lists, string lists and TMultiError outputs belong to the caller; client objects are released (Free).
//   An error output is set only when its list is not empty (the caller sets it to null first), unless a
//   method says otherwise; severity 1 marks messages, questions and warnings, 0 errors.
// - Confirmation (Bekraeftelse) is 0 on a first call and 64 after the user accepted the questions.
// - A read failure raises EKOVSaveException for a server refusal; "reconnecting" reads treat every other
//   failure as a lost connection (EReconnected or ENoConnection), the others raise it unchanged. While the
//   program closes reads give an empty list or null.
// - A save takes the server's answer into the object it sent, re-keyed under the answer's id. An answer
//   without id is a faulty answer, not a deletion: the save fails with error 1003 on the object, which
//   stays as it was. A failed save raises EKOVSaveException with its error on the object, also while the
//   program closes.
// - Variables the server answers (specification state, valuation number, the calculated flag) change only
//   after the whole answer was read.

#include <memory>

#include <QChar>
#include <QString>
#include <QStringList>

#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/Q27CorbaFacade.h"

namespace opgoerelsebilleder {
class TOpgoerelseBillederFacadeStub;
}

class TBundledCallsInOutStateCO;
class TBundledCallsInStateCO;
class TBundledCallsOutStateCO;
class TKOVObjectList;
class TKontoNummer14CifretStateCO;
class TMultiError;
class TOpgoerelseStateCO;

// The server refused a picture's recalculation for one account: the error carries its code, text,
// property and additional texts, Konto is that account (the exception holds one reference), and there is
// no business object.
class PosteringSaveException : public EKOVSaveException
{
    Q27_EXCEPTION_CLASS(PosteringSaveException)
public:
    explicit PosteringSaveException(TKontoNummer14CifretStateCO *Konto);
    PosteringSaveException(const PosteringSaveException &Other);
    PosteringSaveException &operator=(const PosteringSaveException &Other) = delete;
    ~PosteringSaveException() override;

    TKontoNummer14CifretStateCO *Konto() const { return FKonto; }

private:
    TKontoNummer14CifretStateCO *FKonto;
};

class TOpgoerelseBillederFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TOpgoerelseBillederFacadeCO, TQ27CorbaFacade)

public:
    // The parts of a picture beregnOpgoerelse is asked for.
    static constexpr int DelPrimaerKonti = 1;
    static constexpr int DelSekundaerKonti = 2;
    static constexpr int DelPrimaerSupplerende = 4;
    static constexpr int DelSekundaerSupplerende = 8;
    static constexpr int DelNotater = 16;

    TOpgoerelseBillederFacadeCO();

    void CreateNew() override;
    // From another statement-pictures facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The object-save mapping of the facade's saves, for the combined call's controller too.
    static void HandleObjectSaveError(const std::exception &E, TKOVCorbaObject *Obj);

    // Picture calculation.
    // The content of the picture BilledKode. The combined call's usable answer for the same property,
    // picture and settings (and holding the parts asked) gives it without a call. Each list output whose
    // part is in BilledDele receives the statement lines, live ones kept as they are; the others are left
    // alone. The supplementary information and notes (parts 4, 8, 16) are asked of the server but not
    // handed out. Meddelelser receives the messages. A failure empties the combined call's cache.
    void beregnOpgoerelse(const QString &BilledKode, int BilledDele, TKOVError *&Meddelelser,
        TKOVObjectList *&PrimaerKonti, bool PrimaerSupplerendeStedOgPgrenKunNul, TKOVObjectList *&SekundaerKonti,
        bool SekundaerSupplerendeStedOgPgrenKunNul, bool VisAlle);
    // Recalculates the picture, from the combined call's usable answer for the same property, picture and
    // confirmation when it ran that step. FoersteFejlKonto receives the first account in error (null
    // without id). Questions or errors empty the cache so that the repeat asks the server. The server's
    // posting refusal raises PosteringSaveException and keeps the cache; any other failure empties it.
    void beregnBillede(TMultiError *&Fejl, TKontoNummer14CifretStateCO *&FoersteFejlKonto, int FunkBeregnBillede,
        TMultiError *&Meddelelser, TMultiError *&Spoergsmaal, const QString &BilledKode);
    // The picture codes of the current task in the server's order; empty while the program closes.
    QStringList hentBruttoraekkefolgeForAktuelleOpgave();
    // Whether the picture may go on; Advarsler is set to null, then to the warnings. AccepteredeAdvarsler
    // sums the weights of the warnings the user accepted. False while the program closes.
    bool aktiverBillede(TMultiError *&Advarsler, int AccepteredeAdvarsler, const QString &BilledKode);
    // The statement line of one account for the picture and task period; null without id.
    TOpgoerelseStateCO *danOpgoerelseStateObjekt(int KontoGrund, int KontoSpecifikation, const QString &BilledKode);
    // Checks the reconciliation of the account's opening balance; Meddelelser receives its messages.
    void checkAfstemningPrimo(
        int KontoGrund, int KontoSpecifikation, const QString &BilledKode, TMultiError *&Meddelelser);
    // Sends the three objects' values in one call and replaces each variable by the live client object
    // of the value that comes back (the in value as sent; null for a value without id). The caller
    // holds one reference to each object it gets and gives up the one it passed in; a failure reaches
    // the caller unchanged, with the three variables as they were.
    void DoBundledCalls(
        TBundledCallsInStateCO *&InState, TBundledCallsInOutStateCO *&InOutState, TBundledCallsOutStateCO *&OutState);

protected:
    ~TOpgoerelseBillederFacadeCO() override;

private:
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub &Stub();

    std::unique_ptr<opgoerelsebilleder::TOpgoerelseBillederFacadeStub> FStub;
};
