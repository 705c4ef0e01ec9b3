#pragma once

// One production branch, the posting dimension that divides a farm's postings among the branches of
// its operation, at the national ('L'), district ('K') or property ('E') level that owns it.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace kontoplanovrige {
class TProduktionsgrenState;
}

class TProduktionsgrenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TProduktionsgrenStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontoplanovrige.server.ProduktionsgrenState");

    TProduktionsgrenStateCO();

    // Not in any collective production branch.
    void CreateNew() override;

    int produktionsGrensNummer() const
    {
        return Loaded(QStringLiteral("produktionsGrensNummer"), FProduktionsGrensNummer);
    }
    void SetproduktionsGrensNummer(int Value)
    {
        SetField(QStringLiteral("produktionsGrensNummer"), FProduktionsGrensNummer, Value);
    }
    QString produktionsGrensTekst() const
    {
        return Loaded(QStringLiteral("produktionsGrensTekst"), FProduktionsGrensTekst);
    }
    void SetproduktionsGrensTekst(const QString &Value)
    {
        SetField(QStringLiteral("produktionsGrensTekst"), FProduktionsGrensTekst, Value);
    }
    // The level letter of the text; "*" for a text changed at the level being saved.
    QChar produktionsGrensTekstNiv() const
    {
        return Loaded(QStringLiteral("produktionsGrensTekstNiv"), FProduktionsGrensTekstNiv);
    }
    void SetproduktionsGrensTekstNiv(QChar Value)
    {
        SetField(QStringLiteral("produktionsGrensTekstNiv"), FProduktionsGrensTekstNiv, Value);
    }
    // 'L', 'K' or 'E': chooses the save operation.
    QChar ejerNiveau() const { return Loaded(QStringLiteral("ejerNiveau"), FEjerNiveau); }
    void SetejerNiveau(QChar Value) { SetField(QStringLiteral("ejerNiveau"), FEjerNiveau, Value); }
    int kredsNummer() const { return Loaded(QStringLiteral("kredsNummer"), FKredsNummer); }
    void SetkredsNummer(int Value) { SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value); }
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    bool erSamleProduktionsGren() const
    {
        return Loaded(QStringLiteral("erSamleProduktionsGren"), FErSamleProduktionsGren);
    }
    void SeterSamleProduktionsGren(bool Value)
    {
        SetField(QStringLiteral("erSamleProduktionsGren"), FErSamleProduktionsGren, Value);
    }
    // -1 when the branch is in no collective production branch.
    int samleProduktionsGrensNummer() const
    {
        return Loaded(QStringLiteral("samleProduktionsGrensNummer"), FSamleProduktionsGrensNummer);
    }
    void SetsamleProduktionsGrensNummer(int Value)
    {
        SetField(QStringLiteral("samleProduktionsGrensNummer"), FSamleProduktionsGrensNummer, Value);
    }
    QString samleProduktionsGrensTekst() const
    {
        return Loaded(QStringLiteral("samleProduktionsGrensTekst"), FSamleProduktionsGrensTekst);
    }
    void SetsamleProduktionsGrensTekst(const QString &Value)
    {
        SetField(QStringLiteral("samleProduktionsGrensTekst"), FSamleProduktionsGrensTekst, Value);
    }
    // Client only: the collective branch's number as text, empty for none; set by each load.
    QString displaySamleProduktionsgrensNummer() const
    {
        return Loaded(QStringLiteral("displaySamleProduktionsgrensNummer"), FDisplaySamleProduktionsgrensNummer);
    }
    void SetdisplaySamleProduktionsgrensNummer(const QString &Value)
    {
        SetField(QStringLiteral("displaySamleProduktionsgrensNummer"), FDisplaySamleProduktionsgrensNummer, Value);
    }
    // ' ' none, 'A' active, 'P' passive.
    QChar kodeAktivPassiv() const { return Loaded(QStringLiteral("kodeAktivPassiv"), FKodeAktivPassiv); }
    void SetkodeAktivPassiv(QChar Value) { SetField(QStringLiteral("kodeAktivPassiv"), FKodeAktivPassiv, Value); }
    bool anvendtKode() const { return Loaded(QStringLiteral("anvendtKode"), FAnvendtKode); }
    void SetanvendtKode(bool Value) { SetField(QStringLiteral("anvendtKode"), FAnvendtKode, Value); }
    bool sletMarkeret() const { return Loaded(QStringLiteral("sletMarkeret"), FSletMarkeret); }
    void SetsletMarkeret(bool Value) { SetField(QStringLiteral("sletMarkeret"), FSletMarkeret, Value); }
    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }

    // From another production branch only; the shown collective number is not copied.
    void Assign(TObject *Source) override;
    // Numbers travel as they are, no empty-value conversion.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplanovrige::TProduktionsgrenState> GetState();

protected:
    ~TProduktionsgrenStateCO() override;

private:
    int FProduktionsGrensNummer = 0;
    QString FProduktionsGrensTekst;
    QChar FProduktionsGrensTekstNiv;
    QChar FEjerNiveau;
    int FKredsNummer = 0;
    int FSystemNummer = 0;
    bool FErSamleProduktionsGren = false;
    int FSamleProduktionsGrensNummer = 0;
    QString FSamleProduktionsGrensTekst;
    QString FDisplaySamleProduktionsgrensNummer;
    QChar FKodeAktivPassiv;
    bool FAnvendtKode = false;
    bool FSletMarkeret = false;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
};
