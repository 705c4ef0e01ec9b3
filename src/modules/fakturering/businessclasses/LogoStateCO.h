#pragma once

// One logo place of the country, a district or a property, with the picture that invoices and printouts
// carry.

#include <memory>

#include <QByteArray>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

namespace fakturering {
class TLogoState;
}

class TLogoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLogoStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.fakturering.server.LogoState");

    TLogoStateCO();

    // The level: district 0 for the country, system number 0 above the property.
    int kredsNummer() const;
    void SetkredsNummer(int Value);
    int systemNummer() const;
    void SetsystemNummer(int Value);
    // The place within the level.
    int nr() const;
    void Setnr(int Value);
    QString navn() const;
    void Setnavn(const QString &Value);
    // The picture file's bytes; empty when the place holds no picture.
    QByteArray logo() const;
    void Setlogo(const QByteArray &Value);
    TKOVDate *sidstAnvendtDato() const;
    void SetsidstAnvendtDato(TKOVDate *Value);
    TKOVDate *ajourDato() const;
    void SetajourDato(TKOVDate *Value);
    QString ajourIni() const;
    void SetajourIni(const QString &Value);
    // Changed on the client since it was read.
    bool aendret() const;
    void Setaendret(bool Value);
    // The picture's file type in capitals, without the dot.
    QString fileExt() const;
    void SetfileExt(const QString &Value);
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
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<fakturering::TLogoState> GetState();

protected:
    ~TLogoStateCO() override;

private:
    int FKredsNummer = 0;
    int FSystemNummer = 0;
    int FNr = 0;
    QString FNavn;
    QByteArray FLogo;
    std::unique_ptr<TKOVDate> FSidstAnvendtDato;
    std::unique_ptr<TKOVDate> FAjourDato;
    QString FAjourIni;
    bool FAendret = false;
    QString FFileExt;
    QString FFilnavn;
};
