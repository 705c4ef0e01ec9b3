#pragma once

// The request and answer of the number of open cash-book notes of a date.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace kasseregistrering {
class TSumFelterNotaterState;
}

class TSumFelterNotaterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSumFelterNotaterStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kasseregistrering.server.SumFelterNotaterState");

    TSumFelterNotaterStateCO();

    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    // The date whose notes are counted as an integer yyyymmdd, or 0.
    int visDatoNotaterKasseregistrering() const
    {
        return Loaded(QStringLiteral("visDatoNotaterKasseregistrering"), FVisDatoNotaterKasseregistrering);
    }
    void SetvisDatoNotaterKasseregistrering(int Value)
    {
        SetField(QStringLiteral("visDatoNotaterKasseregistrering"), FVisDatoNotaterKasseregistrering, Value);
    }
    // Filled by the server.
    int antalNotaterKasseregistrering() const
    {
        return Loaded(QStringLiteral("antalNotaterKasseregistrering"), FAntalNotaterKasseregistrering);
    }
    void SetantalNotaterKasseregistrering(int Value)
    {
        SetField(QStringLiteral("antalNotaterKasseregistrering"), FAntalNotaterKasseregistrering, Value);
    }

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kasseregistrering::TSumFelterNotaterState> GetState();

protected:
    ~TSumFelterNotaterStateCO() override;

private:
    int FSystemNummer = 0;
    int FVisDatoNotaterKasseregistrering = 0;
    int FAntalNotaterKasseregistrering = 0;
};
