#pragma once

// One account link: the rule by which a posting on the account kontonummer gives rise to coupled postings,
// valid from gyldigFra to gyldigTil, defined at the level koblingNiv ('L', 'K', 'E'). The end of validity,
// the name and the active code can be overridden below the defining level; their "Niv" markers tell at
// which level. No member has an empty-value conversion: what a property holds travels as it is.

#include <memory>

#include <QChar>
#include <QString>

#include "interfaces/kontokoblinger/co/KontokoblingStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKontokoblingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontokoblingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontokoblingStateCO)

public:
    TKontokoblingStateCO();

    // A new link is active ("A"), its active code set at the level being edited ("*"), and its level,
    // origin and name marker blank.
    void CreateNew() override;

    // The account the link couples: basic account * 100 + sub-account. Assign leaves it as it is.
    TQ27KontoNr *kontonummer() const;
    // Takes the value of the number given.
    void Setkontonummer(TQ27KontoNr *Value);
    // Stored upper-cased.
    void SetaktivKode(QChar Value);

    // Saved by an edit session: every "Niv" marker whose value the session changed becomes "*", so the
    // server stores the value at the level being saved.
    void SaveObject() override;

protected:
    ~TKontokoblingStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};

// Loading Obj: its account made from the two parts read, written like a field (no edit-log entry, no
// notice); one out of range raises. Shared by the link and its detail lines.
void LoadKontonummer(TQ27CorbaObject *Obj, TQ27KontoNr &Kontonummer, int Grundkonto, int Specifikation);

// Saving Obj in an edit session: each "...Niv" property (any case) whose value property the session
// changed is set to "*". Shared by the link and its detail lines.
void MarkChangedLevels(TQ27CorbaObject *Obj);
