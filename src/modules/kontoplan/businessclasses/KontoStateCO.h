#pragma once

// One account of a chart of accounts: number, text, owning level, posting defaults, check and opening
// codes, control values, quantity names, update stamp, deletion and used marks and its supplementary
// text, each value a lower level may override with its level marker ("...Niv"). An account is loaded from
// and sent as the server's KontoState.
//
// Empty values differ from the server's: on the account "kodeSted" and "kodeProduktionsgren" are null
// (TQ27CorbaObject::NullInt) for no code and 0 for a code cleared, where the server has 0 and -1; the
// control values read null for both null and 0, where the server has 0; the account number is -1 for
// none, sent as -1 for both basic account and sub-account number.

#include <memory>

#include <QString>

#include "interfaces/kontoplan/co/KontoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVRealEditSession;
class TQ27KontoNr;

class TKontoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontoStateCO)

public:
    // The error of a code that is not one of its letters; a server error text.
    static constexpr int ErrUgyldigKode = 1001001;

    TKontoStateCO();

    // The account of the current chart and district, with blank codes and no place or production branch.
    // Raises EKOVFrameworkError, registering nothing, without a system object.
    void CreateNew() override;

    // The basic account times 100 plus the sub-account number; -1 for none. Writes take the value of the
    // number given.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    // "kodeSlettet" is 'S'; writing stores 'S' or a blank there.
    bool slettet() const;
    void Setslettet(bool Value);

    // From another account, every property through its write, as an edit; the id stays.
    void Assign(TObject *Source) override;
    // False at the first code that is not one of its letters, with error 1001001 on that property.
    bool Validate() override;
    // Sets the level marker of every value changed in the current edit session to "*", then prepares the
    // account for sending.
    void SaveObject() override;

protected:
    ~TKontoStateCO() override;

private:
    // A code as the server sends it, on the account: -1 (cleared) is 0, 0 (none) is null.
    static int KodeFraServer(int Value);
    // The edit session the account is saved in, else the current one; null outside any.
    TKOVRealEditSession *EditSession() const;
    // The code sent for a place or production branch: 0 for none, -1 for a code the user cleared in the
    // current edit (unless there was none at the last load). The account keeps what is sent.
    int CodeForServer(const QString &Name, int &Field, int AtLoad);

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    // The place and production branch as the last load left them; a send compares with them.
    int FKodeStedVedLoad = 0;
    int FKodeProduktionsgrenVedLoad = 0;
};
