#pragma once

// The client's one way to the statement server facade: the task choice of a property, its statement
// tasks, the start of a statement and its pictures, checks, locks and closing, and the status slips.
// Screens ask the system object for it at each use (opgoerelseFacade) and never keep it.
//
// Error outputs (TMultiError) are null unless the server returned messages; then they hold them as
// questions and the caller owns them. A single object result carries one reference for the caller.
// While the program is closing a failed call returns the method's empty result.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace opgoerelse {
class TOpgoerelseFacadeStub;
}

class TKOVObjectList;
class TMedlemsoplysningerStateCO;
class TMultiError;
class TOpgavevalgStateCO;
class TOpgoerelsesopgaveStateCO;
class TStatusoplysningerStateCO;

class TOpgoerelseFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TOpgoerelseFacadeCO, TQ27CorbaFacade)

public:
    TOpgoerelseFacadeCO();

    void CreateNew() override;
    // From another statement facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The stored task choice of the property SystemNummer (the caller's, also without a current
    // member). Never null: a refusal gives a new task choice carrying the server's error; any other
    // failure reaches the caller unchanged.
    TOpgavevalgStateCO *hentOpgave(TMultiError *&Fejl, int SystemNummer);
    // Which areas' master data changed since the task choice of SystemNummer was saved; true when any
    // did. The flags come in the screen's order, operating first.
    bool erStamdataAendret(bool &Drift, bool &Likviditet, bool &Moms, bool &Skat, int SystemNummer);
    // Saves the task choice of the current property and reloads it from the answer, re-keyed to the
    // server's id. Without a current member nothing is sent.
    TOpgavevalgStateCO *gemOpgave(TMultiError *&Fejl, TOpgavevalgStateCO *Opgave);
    // Amends the task choice: Gammel as last loaded or saved, Opgave as edited; only Opgave is
    // reloaded. Without a current member nothing is sent.
    void retOpgave(TOpgavevalgStateCO *Gammel, TMultiError *&Fejl, TOpgavevalgStateCO *Opgave);

    // The statement tasks of the property SystemNummer, in the server's order; live tasks are reloaded.
    // Never null: after a failure the mapping swallows the list is empty.
    TKOVObjectList *listOpgoerelsesopgaver(int SystemNummer);
    // Its locked tasks.
    TKOVObjectList *listLaasteOpgoerelsesopgaver(int SystemNummer);
    // Its operating-statement tasks.
    TKOVObjectList *listOpgoerelsesDriftopgaver(int SystemNummer);
    // Makes Opgave the current task of the property; the task object is not changed.
    void skiftOpgoerelsesopgave(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);
    // Deletes the task on the server, then the task object; after a failure the object stays live.
    void sletOpgoerelsesopgave(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);

    // The status information of Medlem (the caller passes the current member) for the period of the
    // task selection; null without a member (nothing is sent) or for an answer without id.
    TStatusoplysningerStateCO *hentStatusoplysningerForStamdata(const TMedlemsoplysningerStateCO *Medlem);
    // Starts the statement of the current task and answers the code of the first picture; empty without
    // a current member or when the server asks first: Fejl then holds its questions, and the caller
    // calls again with the level of the accepted ones (BekraeftNiveau). With SletStatus the statement
    // starts with its status deleted, asks nothing, and the level is not sent.
    QString startOpgorelse(bool SletStatus, TMultiError *&Fejl, int BekraeftNiveau);
    // The code of the next picture of the current task; as startOpgorelse, the server may ask first
    // (Fejl) and the caller calls again with the level of the accepted questions. Empty without a
    // current member, nothing sent.
    QString naeste(TMultiError *&Fejl, int BekraeftNiveau);
    // Deletes the content of a picture, or undoes its calculation, for the property SystemNummer. The
    // three lists receive the server's messages that are not empty (errors, warnings the user may
    // accept with level 64, information); lists without messages are left as they were.
    void sletBilledindhold(const QString &BilledKode, TMultiError *&Fejl, int BekraeftNiveau, TMultiError *&Meddelelser,
        TMultiError *&Advarsler, int SystemNummer);
    void fortrydBeregning(const QString &BilledKode, TMultiError *&Fejl, int BekraeftNiveau, TMultiError *&Meddelelser,
        TMultiError *&Advarsler, int SystemNummer);
    // Whether the user is to confirm a recalculation of the picture; false while the program closes.
    bool skalBrugerBekraefteBeregning(int SystemNummer, const QString &BilledKode);
    // The user asked not to be asked again for the picture.
    void setBrugerBekraeftBeregningPassiv(int SystemNummer, const QString &BilledKode);
    // Starts the supplementary statement of the current property. Raises EKOVFrameworkError, sending
    // nothing, when no property is chosen.
    QString startSupplerendeOpgorelse();

protected:
    ~TOpgoerelseFacadeCO() override;

private:
    opgoerelse::TOpgoerelseFacadeStub &Stub();

    std::unique_ptr<opgoerelse::TOpgoerelseFacadeStub> FStub;
};
