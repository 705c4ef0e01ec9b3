/*
 * Builds the list request with its blank codes and copies it to and from the server's value, with
 * a special case for an infinite start date.
 */
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/main/ClientMemberCopy.h"

TListEksternposteringSoegeParamStateCO::TListEksternposteringSoegeParamStateCO()
{
    FSidstePosteringsType = QChar(u' ');
    FSidsteIndberetterKode = QChar(u' ');
    // Lets the start date hold the infinite value that CopyState tests for.
    FFraGivenDato->SetAllowInfinite(true);
}

TListEksternposteringSoegeParamStateCO::~TListEksternposteringSoegeParamStateCO() = default;

void TListEksternposteringSoegeParamStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kasseregistrering::TListEksternposteringSoegeParamState>();
        MembersToValue(*value);
        // Done on the finished value, after MembersToValue, so that -1 replaces the date copied
        // there while the object's own date stays infinite.
        if (FFraGivenDato->AsInteger() == TKOVDate::InfiniteInteger)
            value->setFraGivenDato(-1);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(*this, &TListEksternposteringSoegeParamStateCO::MembersFromValue,
        [](const kasseregistrering::TListEksternposteringSoegeParamState &) {});
}
