#pragma once

// One line of a status slip: its kind (dataType, which decides how the slip window lays it out and what
// it lets the user edit), its text and its values of this year and the year before. The texts are wide
// text and lose no character. The server's "kv1kv2belkode" is not kept: a line sent carries 0 there.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TStatusseddelLinieState;
}

class TStatusseddelLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusseddelLinieStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.StatusseddelLinieState");

    TStatusseddelLinieStateCO();

    QString benaevnelse() const { return Loaded(QStringLiteral("benaevnelse"), FBenaevnelse); }
    void Setbenaevnelse(const QString &Value) { SetField(QStringLiteral("benaevnelse"), FBenaevnelse, Value); }
    int dataType() const { return Loaded(QStringLiteral("dataType"), FDataType); }
    void SetdataType(int Value) { SetField(QStringLiteral("dataType"), FDataType, Value); }
    QString oplysning() const { return Loaded(QStringLiteral("oplysning"), FOplysning); }
    void Setoplysning(const QString &Value) { SetField(QStringLiteral("oplysning"), FOplysning, Value); }
    QString oplysningSidsteAar() const { return Loaded(QStringLiteral("oplysningSidsteAar"), FOplysningSidsteAar); }
    void SetoplysningSidsteAar(const QString &Value)
    {
        SetField(QStringLiteral("oplysningSidsteAar"), FOplysningSidsteAar, Value);
    }
    QString oplysningSidsteAar2() const { return Loaded(QStringLiteral("oplysningSidsteAar2"), FOplysningSidsteAar2); }
    void SetoplysningSidsteAar2(const QString &Value)
    {
        SetField(QStringLiteral("oplysningSidsteAar2"), FOplysningSidsteAar2, Value);
    }
    QString oplysning2() const { return Loaded(QStringLiteral("oplysning2"), FOplysning2); }
    void Setoplysning2(const QString &Value) { SetField(QStringLiteral("oplysning2"), FOplysning2, Value); }
    QString tekst() const { return Loaded(QStringLiteral("tekst"), FTekst); }
    void Settekst(const QString &Value) { SetField(QStringLiteral("tekst"), FTekst, Value); }

    // From another line only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opgoerelse::TStatusseddelLinieState> GetState();

protected:
    ~TStatusseddelLinieStateCO() override;

private:
    int FDataType = 0;
    QString FTekst;
    QString FBenaevnelse;
    QString FOplysning;
    QString FOplysning2;
    QString FOplysningSidsteAar;
    QString FOplysningSidsteAar2;
};
