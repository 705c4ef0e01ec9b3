#pragma once

// Who last updated a field of a statement task and on which date (the task overview's "Ajourført af").

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TDatoOgInitialStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDatoOgInitialStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.DatoOgInitialState");

    TDatoOgInitialStateCO();

    // yyyymmdd; 0 or less: none.
    int dato() const { return Loaded(QStringLiteral("dato"), FDato); }
    void Setdato(int Value) { SetField(QStringLiteral("dato"), FDato, Value); }
    QString initial() const { return Loaded(QStringLiteral("initial"), FInitial); }
    void Setinitial(const QString &Value) { SetField(QStringLiteral("initial"), FInitial, Value); }

    // From another object of the class only: both properties.
    void Assign(TObject *Source) override;
    // Loads only: the client never sends the object.
    void CopyState(bool Save) override;

protected:
    ~TDatoOgInitialStateCO() override;

private:
    int FDato = 0;
    QString FInitial;
};
