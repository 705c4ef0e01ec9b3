#pragma once

// One logo place of the country, a district or a property, with the picture that invoices and printouts
// carry. kredsNummer and systemNummer give the level (district 0 for the country, system number 0 above
// the property), nr the place within it; logo() holds the picture file's bytes (empty when the place
// holds no picture), fileExt its file type in capitals without the dot; aendret: changed on the client
// since it was read.

#include <QString>

#include "interfaces/fakturering/co/LogoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TLogoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLogoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLogoStateCO)

public:
    TLogoStateCO();

    // The file the picture was loaded from; never sent to the server.
    QString filnavn() const { return FFilnavn; }
    void Setfilnavn(const QString &Value) { FFilnavn = Value; }

    // What the logo screen shows: a picture is loaded, and the date and initials of its last change
    // (both empty without a picture).
    bool indlaest() const;
    QString ajourDatoBeregnet() const;
    QString ajourIniBeregnet() const;

    // From another logo only: the members of the server value, dates by value.
    void Assign(TObject *Source) override;

protected:
    ~TLogoStateCO() override;

private:
    QString FFilnavn;
};
