#pragma once

// The keys of a list of headings: the chart, the district and the property.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace kontoplan {
class TListKontoOverskrifterParamState;
}

class TListKontoOverskrifterParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListKontoOverskrifterParamStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kontoplan.server.ListKontoOverskrifterParamState");

    TListKontoOverskrifterParamStateCO();

    int kontoplanNummer() const { return Loaded(QStringLiteral("kontoplanNummer"), FKontoplanNummer); }
    void SetkontoplanNummer(int Value) { SetField(QStringLiteral("kontoplanNummer"), FKontoplanNummer, Value); }
    int kredsNummer() const { return Loaded(QStringLiteral("kredsNummer"), FKredsNummer); }
    void SetkredsNummer(int Value) { SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value); }
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }

    // From other heading-list parameters only.
    void Assign(TObject *Source) override;
    // Values travel as they are: -1 stays -1.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplan::TListKontoOverskrifterParamState> GetState();

protected:
    ~TListKontoOverskrifterParamStateCO() override;

private:
    int FKontoplanNummer = 0;
    int FKredsNummer = 0;
    int FSystemNummer = 0;
};
