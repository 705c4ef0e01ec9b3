#pragma once

// One consent of a property: a company that may send data into the property's books, or receive data
// from them, on the terms given (production branch, place, customer number, period). The production
// branch is held in 64 bits and travels as its low 32. The upper-cased company name is the client's own
// sort key for the consents screen and never travels.

#include "interfaces/dataoverforsel/co/TilladelseStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TTilladelseStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TTilladelseStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TTilladelseStateCO)

public:
    TTilladelseStateCO();

    // Read without the partial-load hook: the key is the client's, no load completes it.
    QString virksomhedsnavnTilSortering() const { return FVirksomhedsnavnTilSortering; }
    void SetvirksomhedsnavnTilSortering(const QString &Value);
    qint64 prodgren() const { return Loaded(QStringLiteral("prodgren"), FProdgren); }
    void Setprodgren(qint64 Value) { SetField(QStringLiteral("prodgren"), FProdgren, Value); }

    // The copy leaves its sort key empty: the key belongs to the list the source was sorted in.
    void Assign(TObject *Source) override;
    // The production branch goes as its low 32 bits and comes back sign-extended.
    void CopyState(bool Save) override;

protected:
    ~TTilladelseStateCO() override;

private:
    QString FVirksomhedsnavnTilSortering;
    qint64 FProdgren = 0;
};
