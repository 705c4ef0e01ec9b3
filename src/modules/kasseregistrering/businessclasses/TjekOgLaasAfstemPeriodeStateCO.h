#pragma once

// For one period the check-and-lock state of the four kinds of postings (cash, re-postings, corrections,
// internal): a state letter ('A' reconciled, 'L' locked, 'T' checked), the user's mark and a locked flag.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace kasseregistrering {
class TTjekOgLaasAfstemPeriodeState;
}

class TTjekOgLaasAfstemPeriodeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TTjekOgLaasAfstemPeriodeStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kasseregistrering.server.TjekOgLaasAfstemPeriodeState");

    TTjekOgLaasAfstemPeriodeStateCO();

    TKOVDate *fraDato() const;
    void SetfraDato(TKOVDate *Value);
    TKOVDate *tilDato() const;
    void SettilDato(TKOVDate *Value);
    QChar tilstandKassePostering() const
    {
        return Loaded(QStringLiteral("tilstandKassePostering"), FTilstandKassePostering);
    }
    void SettilstandKassePostering(QChar Value)
    {
        SetField(QStringLiteral("tilstandKassePostering"), FTilstandKassePostering, Value);
    }
    bool erMarkeretKassePostering() const
    {
        return Loaded(QStringLiteral("erMarkeretKassePostering"), FErMarkeretKassePostering);
    }
    void SeterMarkeretKassePostering(bool Value)
    {
        SetField(QStringLiteral("erMarkeretKassePostering"), FErMarkeretKassePostering, Value);
    }
    bool erLaastKassePostering() const
    {
        return Loaded(QStringLiteral("erLaastKassePostering"), FErLaastKassePostering);
    }
    void SeterLaastKassePostering(bool Value)
    {
        SetField(QStringLiteral("erLaastKassePostering"), FErLaastKassePostering, Value);
    }
    QChar tilstandOmPostering() const { return Loaded(QStringLiteral("tilstandOmPostering"), FTilstandOmPostering); }
    void SettilstandOmPostering(QChar Value)
    {
        SetField(QStringLiteral("tilstandOmPostering"), FTilstandOmPostering, Value);
    }
    bool erMarkeretOmPostering() const
    {
        return Loaded(QStringLiteral("erMarkeretOmPostering"), FErMarkeretOmPostering);
    }
    void SeterMarkeretOmPostering(bool Value)
    {
        SetField(QStringLiteral("erMarkeretOmPostering"), FErMarkeretOmPostering, Value);
    }
    bool erLaastOmPostering() const { return Loaded(QStringLiteral("erLaastOmPostering"), FErLaastOmPostering); }
    void SeterLaastOmPostering(bool Value)
    {
        SetField(QStringLiteral("erLaastOmPostering"), FErLaastOmPostering, Value);
    }
    QChar tilstandRetPostering() const { return Loaded(QStringLiteral("tilstandRetPostering"), FTilstandRetPostering); }
    void SettilstandRetPostering(QChar Value)
    {
        SetField(QStringLiteral("tilstandRetPostering"), FTilstandRetPostering, Value);
    }
    bool erMarkeretRetPostering() const
    {
        return Loaded(QStringLiteral("erMarkeretRetPostering"), FErMarkeretRetPostering);
    }
    void SeterMarkeretRetPostering(bool Value)
    {
        SetField(QStringLiteral("erMarkeretRetPostering"), FErMarkeretRetPostering, Value);
    }
    bool erLaastRetPostering() const { return Loaded(QStringLiteral("erLaastRetPostering"), FErLaastRetPostering); }
    void SeterLaastRetPostering(bool Value)
    {
        SetField(QStringLiteral("erLaastRetPostering"), FErLaastRetPostering, Value);
    }
    QChar tilstandInternPostering() const
    {
        return Loaded(QStringLiteral("tilstandInternPostering"), FTilstandInternPostering);
    }
    void SettilstandInternPostering(QChar Value)
    {
        SetField(QStringLiteral("tilstandInternPostering"), FTilstandInternPostering, Value);
    }
    bool erMarkeretInternPostering() const
    {
        return Loaded(QStringLiteral("erMarkeretInternPostering"), FErMarkeretInternPostering);
    }
    void SeterMarkeretInternPostering(bool Value)
    {
        SetField(QStringLiteral("erMarkeretInternPostering"), FErMarkeretInternPostering, Value);
    }
    bool erLaastInternPostering() const
    {
        return Loaded(QStringLiteral("erLaastInternPostering"), FErLaastInternPostering);
    }
    void SeterLaastInternPostering(bool Value)
    {
        SetField(QStringLiteral("erLaastInternPostering"), FErLaastInternPostering, Value);
    }
    // True when Other covers the same period with the same state letters and marks; the locked flags
    // are not compared.
    bool HasSameTilstand(TTjekOgLaasAfstemPeriodeStateCO *Other) const;

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kasseregistrering::TTjekOgLaasAfstemPeriodeState> GetState();

protected:
    ~TTjekOgLaasAfstemPeriodeStateCO() override;

private:
    std::unique_ptr<TKOVDate> FFraDato;
    std::unique_ptr<TKOVDate> FTilDato;
    QChar FTilstandKassePostering = QChar(u' ');
    bool FErMarkeretKassePostering = false;
    bool FErLaastKassePostering = false;
    QChar FTilstandOmPostering = QChar(u' ');
    bool FErMarkeretOmPostering = false;
    bool FErLaastOmPostering = false;
    QChar FTilstandRetPostering = QChar(u' ');
    bool FErMarkeretRetPostering = false;
    bool FErLaastRetPostering = false;
    QChar FTilstandInternPostering = QChar(u' ');
    bool FErMarkeretInternPostering = false;
    bool FErLaastInternPostering = false;
};
