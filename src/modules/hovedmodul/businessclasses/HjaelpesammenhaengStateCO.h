#pragma once

// A help link: the hyperlink of one help context ("ident") of a help area.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

namespace hovedmodul {
class THjaelpesammenhaengState;
}

class THjaelpesammenhaengStateCO : public TQ27CorbaObject
{
    KOV_CLASS(THjaelpesammenhaengStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.HjaelpesammenhaengState");

    THjaelpesammenhaengStateCO();

    int omraadenr() const;
    void Setomraadenr(int Value);
    // An emptied number cell holds the integer null.
    int ident() const;
    void Setident(int Value);
    QString hyperlink() const;
    void Sethyperlink(const QString &Value);
    TKOVDate *ajourdato() const;
    // Takes the value of the date given.
    void Setajourdato(TKOVDate *Value);
    QString ajourIni() const;
    void SetajourIni(const QString &Value);

    // From another help link only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;
    // An empty ident goes to the server as 0; everything else travels as it is, both ways.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::THjaelpesammenhaengState> GetState();

protected:
    ~THjaelpesammenhaengStateCO() override;

private:
    int FOmraadenr = 0;
    int FIdent = 0;
    QString FHyperlink;
    std::unique_ptr<TKOVDate> FAjourdato;
    QString FAjourIni;
};
