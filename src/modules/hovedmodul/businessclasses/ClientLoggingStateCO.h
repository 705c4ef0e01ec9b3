#pragma once

// One client-logging record of the master-data server. No client code fills one; the class is known by
// its server class name. Its "id" is the id property, not the object's id.

#include "interfaces/hovedmodul/co/ClientLoggingStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TClientLoggingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TClientLoggingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TClientLoggingStateCO)

public:
    TClientLoggingStateCO();

    // Three 64-bit counters of the wire, held here in their low 32 bits.
    int tatmsec() const { return Loaded(QStringLiteral("tatmsec"), FTatmsec); }
    void Settatmsec(int Value) { SetField(QStringLiteral("tatmsec"), FTatmsec, Value); }
    int memsize() const { return Loaded(QStringLiteral("memsize"), FMemsize); }
    void Setmemsize(int Value) { SetField(QStringLiteral("memsize"), FMemsize, Value); }
    int pagingsize() const { return Loaded(QStringLiteral("pagingsize"), FPagingsize); }
    void Setpagingsize(int Value) { SetField(QStringLiteral("pagingsize"), FPagingsize, Value); }

    // From another record only, through the getters and setters; any other source is ignored.
    void Assign(TObject *Source) override;
    // No empty-value conversion.
    void CopyState(bool Save) override;

protected:
    ~TClientLoggingStateCO() override;

private:
    int FTatmsec = 0;
    int FMemsize = 0;
    int FPagingsize = 0;
};
