#pragma once

// The head of a collective production branch, read beside its intervals. Only read from the server.

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TSamleProduktionsgrenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSamleProduktionsgrenStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kontoplanovrige.server.SamleProduktionsgrenState");

    TSamleProduktionsgrenStateCO();

    int samleProduktionsGrensNummer() const
    {
        return Loaded(QStringLiteral("samleProduktionsGrensNummer"), FSamleProduktionsGrensNummer);
    }
    void SetsamleProduktionsGrensNummer(int Value)
    {
        SetField(QStringLiteral("samleProduktionsGrensNummer"), FSamleProduktionsGrensNummer, Value);
    }
    QString samleProduktionsGrensTekst() const
    {
        return Loaded(QStringLiteral("samleProduktionsGrensTekst"), FSamleProduktionsGrensTekst);
    }
    void SetsamleProduktionsGrensTekst(const QString &Value)
    {
        SetField(QStringLiteral("samleProduktionsGrensTekst"), FSamleProduktionsGrensTekst, Value);
    }
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }

    // From another head only.
    void Assign(TObject *Source) override;
    // Loads from the server's value; no operation takes a head, so nothing is built towards it.
    void CopyState(bool Save) override;

protected:
    ~TSamleProduktionsgrenStateCO() override;

private:
    int FSamleProduktionsGrensNummer = 0;
    QString FSamleProduktionsGrensTekst;
    int FSystemNummer = 0;
};
