#pragma once

// A closed property of a district: restored by emptying its closing date and saving it.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

namespace hovedmodul {
class TNedlagtEjendomState;
}

class TNedlagtEjendomStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TNedlagtEjendomStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.NedlagtEjendomState");

    TNedlagtEjendomStateCO();

    // The server's key, held apart from the ObjectID: it is what goes to the server as "id".
    QString id() const;
    void Setid(const QString &Value);
    int systemNummer() const;
    void SetsystemNummer(int Value);
    int kredsNummer() const;
    void SetkredsNummer(int Value);
    int ejendomsNummer() const;
    void SetejendomsNummer(int Value);
    TKOVDate *datoSlet() const;
    // Takes the value of the date given.
    void SetdatoSlet(TKOVDate *Value);

    // id and the numbers from another closed property; datoSlet keeps its own value. Any other source
    // is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are; the value's "id" is the id property, not the ObjectID.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TNedlagtEjendomState> GetState();

protected:
    ~TNedlagtEjendomStateCO() override;

private:
    QString FId;
    int FSystemNummer = 0;
    int FKredsNummer = 0;
    int FEjendomsNummer = 0;
    std::unique_ptr<TKOVDate> FDatoSlet;
};
