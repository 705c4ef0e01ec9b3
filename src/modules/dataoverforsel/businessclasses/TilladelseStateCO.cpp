/*
 * Moves a consent between the client object and its server value and copies it to another client
 * object. The generated members go as a group, while the production branch is handled by hand
 * because its width differs on the two sides.
 */
#include "modules/dataoverforsel/businessclasses/TilladelseStateCO.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/main/ClientMemberCopy.h"

TTilladelseStateCO::TTilladelseStateCO() = default;

TTilladelseStateCO::~TTilladelseStateCO() = default;

void TTilladelseStateCO::SetvirksomhedsnavnTilSortering(const QString &Value)
{
    SetField(QStringLiteral("virksomhedsnavnTilSortering"), FVirksomhedsnavnTilSortering, Value);
}

void TTilladelseStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TTilladelseStateCO *>(Source);
    // Self-assignment has to stop here, because the last step would otherwise empty the object's
    // own sort key.
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
    Setprodgren(source->prodgren());
    SetvirksomhedsnavnTilSortering(QString());
}

void TTilladelseStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<dataoverforsel::TTilladelseState>();
        MembersToValue(*value);
        // 4294967301 (2^32 + 5) is sent as 5, and 4294967295 as -1.
        value->setProdgren(static_cast<qint32>(static_cast<quint32>(FProdgren & 0xFFFFFFFF)));
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(*this, &TTilladelseStateCO::MembersFromValue,
        [this](const dataoverforsel::TTilladelseState &Value) { FProdgren = Value.prodgren(); });
}
