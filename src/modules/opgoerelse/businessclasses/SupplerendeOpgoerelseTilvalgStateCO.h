#pragma once

// Which distribution and analysis pictures a property's supplementary statement includes. The update
// date and initials of the server's record are neither kept nor sent: a value made of the object
// carries 0 and an empty text there.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TSupplerendeOpgoerelseTilvalgState;
}

class TSupplerendeOpgoerelseTilvalgStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSupplerendeOpgoerelseTilvalgStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.opgoerelse.server.SupplerendeOpgoerelseTilvalgState");

    TSupplerendeOpgoerelseTilvalgStateCO();

    bool fordelingDaekningsbidrag() const
    {
        return Loaded(QStringLiteral("fordelingDaekningsbidrag"), FFordelingDaekningsbidrag);
    }
    void SetfordelingDaekningsbidrag(bool Value)
    {
        SetField(QStringLiteral("fordelingDaekningsbidrag"), FFordelingDaekningsbidrag, Value);
    }
    bool fordelingKapacitetsomkostninger() const
    {
        return Loaded(QStringLiteral("fordelingKapacitetsomkostninger"), FFordelingKapacitetsomkostninger);
    }
    void SetfordelingKapacitetsomkostninger(bool Value)
    {
        SetField(QStringLiteral("fordelingKapacitetsomkostninger"), FFordelingKapacitetsomkostninger, Value);
    }
    bool fordelingDriftsgrene() const { return Loaded(QStringLiteral("fordelingDriftsgrene"), FFordelingDriftsgrene); }
    void SetfordelingDriftsgrene(bool Value)
    {
        SetField(QStringLiteral("fordelingDriftsgrene"), FFordelingDriftsgrene, Value);
    }
    bool fordelingAktiviteter() const { return Loaded(QStringLiteral("fordelingAktiviteter"), FFordelingAktiviteter); }
    void SetfordelingAktiviteter(bool Value)
    {
        SetField(QStringLiteral("fordelingAktiviteter"), FFordelingAktiviteter, Value);
    }
    bool fordelingSteder() const { return Loaded(QStringLiteral("fordelingSteder"), FFordelingSteder); }
    void SetfordelingSteder(bool Value) { SetField(QStringLiteral("fordelingSteder"), FFordelingSteder, Value); }
    bool foelsomhedUdbytterOgPris() const
    {
        return Loaded(QStringLiteral("foelsomhedUdbytterOgPris"), FFoelsomhedUdbytterOgPris);
    }
    void SetfoelsomhedUdbytterOgPris(bool Value)
    {
        SetField(QStringLiteral("foelsomhedUdbytterOgPris"), FFoelsomhedUdbytterOgPris, Value);
    }
    bool maalOgPotentiale() const { return Loaded(QStringLiteral("maalOgPotentiale"), FMaalOgPotentiale); }
    void SetmaalOgPotentiale(bool Value) { SetField(QStringLiteral("maalOgPotentiale"), FMaalOgPotentiale, Value); }
    bool fremskrivning() const { return Loaded(QStringLiteral("fremskrivning"), FFremskrivning); }
    void Setfremskrivning(bool Value) { SetField(QStringLiteral("fremskrivning"), FFremskrivning, Value); }

    // From another object of the class only: the eight options.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opgoerelse::TSupplerendeOpgoerelseTilvalgState> GetState();

protected:
    ~TSupplerendeOpgoerelseTilvalgStateCO() override;

private:
    bool FFordelingDaekningsbidrag = false;
    bool FFordelingKapacitetsomkostninger = false;
    bool FFordelingDriftsgrene = false;
    bool FFordelingAktiviteter = false;
    bool FFordelingSteder = false;
    bool FFoelsomhedUdbytterOgPris = false;
    bool FMaalOgPotentiale = false;
    bool FFremskrivning = false;
};
