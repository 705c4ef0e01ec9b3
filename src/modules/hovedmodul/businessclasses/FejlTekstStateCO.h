#pragma once

// One line of the text of a server error code: "fejlNummer" is the number within the area (0-999; an
// emptied number is the integer null and goes to the server as 0), "tekst" may hold "%s" places for the
// error's additional texts.

#include "interfaces/hovedmodul/co/FejlTekstStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TFejlTekstStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFejlTekstStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFejlTekstStateCO)

public:
    TFejlTekstStateCO();

    // The text of an error number: the tekst of every line of Lines with that fejlNummer, in list
    // order, separated by a carriage return; empty when no line has it. Lines holds error-text lines.
    static QString TextOfError(const TKOVObjectList &Lines, int FejlNummer);

    // From another line only; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TFejlTekstStateCO() override;
};
