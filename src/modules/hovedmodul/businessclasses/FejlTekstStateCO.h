#pragma once

// One line of the text of a server error code.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

namespace hovedmodul {
class TFejltekstState;
}

class TFejlTekstStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFejlTekstStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.FejlTekstState");

    TFejlTekstStateCO();

    int delopgaveNummer() const;
    void SetdelopgaveNummer(int Value);
    // The number within the area (0-999); an emptied number is the integer null.
    int fejlNummer() const;
    void SetfejlNummer(int Value);
    int linieNummer() const;
    void SetlinieNummer(int Value);
    // May hold "%s" places for the error's additional texts.
    QString tekst() const;
    void Settekst(const QString &Value);

    // The text of an error number: the tekst of every line of Lines with that fejlNummer, in list
    // order, separated by a carriage return; empty when no line has it. Lines holds error-text lines.
    static QString TextOfError(const TKOVObjectList &Lines, int FejlNummer);

    // From another line only; any other source is ignored.
    void Assign(TObject *Source) override;
    // An empty fejlNummer goes to the server as 0; everything else travels as it is.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TFejltekstState> GetState();

protected:
    ~TFejlTekstStateCO() override;

private:
    int FDelopgaveNummer = 0;
    int FFejlNummer = 0;
    int FLinieNummer = 0;
    QString FTekst;
};
