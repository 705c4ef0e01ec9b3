#pragma once

// The rules both versions' overview lines share: the active code as the server and the client spell it,
// the defaults of a new line and the check of the active code.

#include <QApplication>
#include <QChar>

#include "kovtools/KOVDate.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"

namespace BemerkningerOversigtRegler {

// The server says "J" (active) and "N" (not active), the client shows "A" and "P".
inline QChar AktivFraServer(QChar Value)
{
    if (Value == u'J')
        return QChar(u'A');
    if (Value == u'N')
        return QChar(u'P');
    return Value;
}

inline QChar AktivTilServer(QChar Value)
{
    if (Value == u'A')
        return QChar(u'J');
    if (Value == u'P')
        return QChar(u'N');
    return Value;
}

// A new line: active and valid for twelve months, both changed here; blank levels and origin; no place
// or production branch; valid from the end of the chosen task period.
template<class TLinie>
void SaetNyLinie(TLinie &Linie)
{
    const QChar blank(u' ');
    const QChar aendret(u'*');
    Linie.Setaktiv(QChar(u'A'));
    Linie.SetaktivNiv(aendret);
    Linie.SetbemerkningNiveau(blank);
    Linie.SetgyldigTilNiv(blank);
    Linie.SetnavnNiv(blank);
    Linie.SetoprindelsesKode(blank);
    Linie.SetproduktionsGren(TQ27CorbaObject::NullInt);
    Linie.SetrekkeFoelgeNiv(blank);
    Linie.Setsted(TQ27CorbaObject::NullInt);
    Linie.SettekstType(blank);
    Linie.SettekstTypeNiv(blank);
    Linie.SettolvMaaneders(QChar(u'A'));
    Linie.SettolvMaanedersNiv(aendret);
    if (const TSystemKlasse *system = SystemKlasse())
        Linie.gyldigFra()->SetAsInteger(system->opgaveValgTildato());
}

// "aktiv" (exactly that name) must be "A" or "P"; a refusal beeps and sets no error of its own.
template<class TLinie>
bool AktivGyldig(const TLinie &Linie, const QString &Name)
{
    if (Name != QLatin1String("aktiv") || Linie.aktiv() == u'A' || Linie.aktiv() == u'P')
        return true;
    QApplication::beep();
    return false;
}

} // namespace BemerkningerOversigtRegler
