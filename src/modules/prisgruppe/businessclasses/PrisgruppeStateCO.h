#pragma once

// One version of a price group at one level: four rates, a number of units, a yes/no code, three number
// codes and a text, valid from fraDato to tilDato (empty: open-ended), each value with the mark of the
// level that set it ('L', 'K', 'E', a blank for none). A value of 0 that no level has set is held as the
// empty value (NullFloat, NullInt), which the grids show blank and the server gets back as it stands.

#include <initializer_list>
#include <utility>

#include <QString>

#include "interfaces/prisgruppe/co/PrisgruppeStateCO.h"
#include "kovtools/KOVDate.h"
#include "modules/main/Q27CorbaObject.h"

class TPrisgruppeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPrisgruppeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPrisgruppeStateCO)

public:
    TPrisgruppeStateCO();

    // A new price group starts at the end of the chosen task period, open-ended, with blank codes and level
    // marks, an empty text and Diverse1 a blank.
    void CreateNew() override;
    // The defaults of a new price group on an object made with Create (a statement line's own version).
    void SetNewDefaults();

    // Each rate, the number of units and number code 3 of 0 with a blank level mark become NullFloat, number
    // codes 1 and 2 NullInt; through the setters, without change notices. Running it twice changes nothing.
    void BlankLevelsToNull();

    // Saved by an edit session: the level mark of every value the session changed becomes "*", so the server
    // sets it at the level being saved.
    void SaveObject() override;

protected:
    ~TPrisgruppeStateCO() override;
};

// What the price group and the posting rule share.

// A level mark that no level has set: a blank, or the unset character of a value without the member.
inline bool ErTomtNiveau(QChar Niv)
{
    return Niv == u' ' || Niv.isNull();
}

// Saving Obj in an edit session: each "...Niv" property (any case) whose value property the session changed
// is set to "*" through its setter. Navne maps a value's name to the property that holds it when they differ.
void MarkChangedLevels(TQ27CorbaObject *Obj, std::initializer_list<std::pair<const char *, const char *>> Navne);

// The end of the chosen task period, 0 without a system object.
int OpgaveperiodensSlut();

// A new price-group or posting line is valid from the end of the chosen task period on, without an end, and has
// been updated by nobody yet.
template<class TLinie>
void SaetNyLiniesGyldighed(TLinie *Linie)
{
    TKOVDate dato;
    dato.SetAsInteger(OpgaveperiodensSlut());
    Linie->SetfraDato(&dato);
    dato.SetAsInteger(99991231);
    Linie->SettilDato(&dato);
    Linie->SetajourfoertInitialer(QString());
}
