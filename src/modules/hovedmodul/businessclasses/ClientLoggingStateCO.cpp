/*
 * Carries three counters beside the macro-supplied members, so both copying and the exchange with
 * the server value handle them in an extra step.
 */
#include "modules/hovedmodul/businessclasses/ClientLoggingStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/main/ClientMemberCopy.h"

TClientLoggingStateCO::TClientLoggingStateCO() = default;

TClientLoggingStateCO::~TClientLoggingStateCO() = default;

void TClientLoggingStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TClientLoggingStateCO::AssignMembers);
    // A null result means there is no source to read, so the counters keep their values.
    if (!source)
        return;
    Settatmsec(source->tatmsec());
    Setmemsize(source->memsize());
    Setpagingsize(source->pagingsize());
}

void TClientLoggingStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TClientLoggingState>();
        MembersToValue(*value);
        value->setTatmsec(qint64(FTatmsec));
        value->setMemsize(qint64(FMemsize));
        value->setPagingsize(qint64(FPagingsize));
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TClientLoggingStateCO::MembersFromValue, [&](const hovedmodul::TClientLoggingState &Value) {
            // The quint32 step keeps the low 32 bits: 4294967301 is held as 5. The fields are
            // written directly, not through the setters.
            FTatmsec = int(quint32(Value.tatmsec()));
            FMemsize = int(quint32(Value.memsize()));
            FPagingsize = int(quint32(Value.pagingsize()));
        });
}
