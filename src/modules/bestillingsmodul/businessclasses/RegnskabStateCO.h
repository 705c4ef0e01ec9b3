#pragma once

// One set of accounts data of a property prepared for delivery to a receiving authority. An SE number of
// 0 from the server reads as the empty integer. The run time is kept as the server last sent it (hhmmss,
// or hhmm below 10000, -1 for none) and goes back so, whatever the property was set to.

#include <memory>

#include "interfaces/bestillingsmodul/co/RegnskabStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TRegnskabStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TRegnskabStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TRegnskabStateCO)

public:
    TRegnskabStateCO();

    void CopyState(bool Save) override;

    // Takes the value the server saved into the object (identity map, change notices to its views); an
    // empty id means the server removed the accounts, and the object is deleted. The accounts-delivery
    // screen saves from its background thread: called there, the refresh runs on the GUI thread while
    // the caller waits, and what it raises is raised to the caller.
    void UpdateFromSavedState(const std::shared_ptr<bestillingsmodul::TRegnskabState> &Saved);

    static int SeNummerFromServer(int Value) { return Value == 0 ? NullInt : Value; }
    // The run time as hhmmss from the server's raw value; the empty time for -1 (no run time).
    static int KoerselsKlokFromServer(int Raw);

protected:
    ~TRegnskabStateCO() override;

private:
    // The generated members from a value of the server, the run time read as hhmmss.
    void MembersFromServerValue(const bestillingsmodul::TRegnskabState &Value);

    int FKoerselsKlokRaw = 0;
};
