#pragma once

// One bank-data link of a property: its name, the folder of its bank files (sti), the import filter that
// reads them (filterNavn at the level ejerNiveau), and the payment type and clearing account kontonummer
// of the postings made from them. One link of a property is active. The filter object itself is held
// only where the active link was fetched with it.

#include <memory>

#include "interfaces/bankdata/co/BankdataSammenhaengStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TImportFilterStateCO;
class TQ27KontoNr;

class TBankdataSammenhaengStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBankdataSammenhaengStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBankdataSammenhaengStateCO)

public:
    TBankdataSammenhaengStateCO();

    // A new link's owner level is blank.
    void CreateNew() override;
    // From another link: every member and kontonummer; filter stays as it is.
    void Assign(TObject *Source) override;

    // The import filter of the link; not sent. The link holds one reference to it: setting another
    // filter (or null) releases the one held, and the link's end releases it.
    TImportFilterStateCO *filter() const { return FFilter; }
    void Setfilter(TImportFilterStateCO *Value);

    // The clearing account: basic account * 100 + sub-account. Sent as the pair, which it also sets.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);

protected:
    ~TBankdataSammenhaengStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
    TImportFilterStateCO *FFilter = nullptr;
};
