#pragma once

// The client's way to the notes facade: saves (and accepts), fetches, lists, deletes notes and withdraws
// their acceptance. Saves, deletions and withdrawals report a failure as the note's error and
// EKOVSaveException; fetches and lists map theirs as reads do (EKOVSaveException for a refusal,
// EReconnected or ENoConnection after a lost connection).

#include <memory>

#include <QSet>
#include <QString>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "modules/main/Q27CorbaFacade.h"

class TKOVDate;
class TKOVObjectList;
class TNotatKaldParametreCO;
class TNotatSoegeParamStateCO;
class TNotatStateCO;

namespace notater {
class TNotaterFacadeStub;
}

class TNotaterFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TNotaterFacadeCO, TQ27CorbaFacade)

public:
    TNotaterFacadeCO();

    void CreateNew() override;
    // From another notes facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Saves the note (Handling GEM) or accepts it (ACCEPTER) with the picture, task and date of
    // Parametre. Questions of the server become a TMultiError on the note, which then stays as it was
    // for the repeat with the answering action (GEM_BEKRAEFTET, ACCEPTER_BEKRAEFTET, GEM_ADVARSEL_AFVIST);
    // otherwise the note takes the stored note (a new one its id), its lines as the user typed them.
    void gemNotat(notater::Handlinger Handling, TNotatKaldParametreCO *Parametre, TNotatStateCO *Notat);
    // The ids of the property's notes before a new note's save: the screens hold only some of them.
    QSet<QString> notaterFoer(TNotatKaldParametreCO *Parametre, TNotatStateCO *Notat);
    // After a lost answer: whether the new note is stored (the one note of the property alike in account, text,
    // accounts kind and areas that is none of Foer), which the note then takes; false for a stored note, whose
    // repeat stores nothing twice.
    bool notatGemt(TNotatKaldParametreCO *Parametre, TNotatStateCO *Notat, const QSet<QString> &Foer);
    // Loads the stored note afresh, its lines made from its text.
    void findNotat(TNotatStateCO *Notat, generel::Opgavetyper Opgavetype, TKOVDate *Dato);
    // The notes the search finds, in the server's order; notes already shown are reloaded in place. The
    // caller owns the list.
    TKOVObjectList *listNotater(TNotatSoegeParamStateCO *SoegeParam);
    // Withdraws the acceptance; the note takes the server's note after it.
    void ophaevAccepterNotat(TNotatStateCO *Notat, generel::Opgavetyper Opgavetype, TKOVDate *Dato);
    // Whether the server holds the note's acceptance withdrawn, which refuses a second withdrawal: the note then
    // takes the server's note.
    bool acceptOphaevet(TNotatStateCO *Notat, generel::Opgavetyper Opgavetype, TKOVDate *Dato);
    // Deletes a stored note on the server, then the note on the client (a note never stored only there).
    void sletNotat(TNotatStateCO *Notat);

protected:
    ~TNotaterFacadeCO() override;

private:
    notater::TNotaterFacadeStub &Stub();

    std::unique_ptr<notater::TNotaterFacadeStub> FStub;
};
