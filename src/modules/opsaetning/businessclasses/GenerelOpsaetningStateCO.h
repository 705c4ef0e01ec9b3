#pragma once

// The general setup of the posting, invoicing, chart-of-accounts and production-branch screens of a
// district and a property. Each pair holds the district's value (...Kreds) and the property's own
// (...Ejendom); 0 means not set at that level, n > 0 the n-th choice of the setting, and a property
// whose own value is 0 takes the district's.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opsaetning {
class TGenerelOpsaetningState;
}

class TGenerelOpsaetningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TGenerelOpsaetningStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opsaetning.server.GenerelOpsaetningState");

    TGenerelOpsaetningStateCO();

    int kolonneSekvensKreds() const { return Loaded(QStringLiteral("kolonneSekvensKreds"), FKolonneSekvensKreds); }
    void SetkolonneSekvensKreds(int Value)
    {
        SetField(QStringLiteral("kolonneSekvensKreds"), FKolonneSekvensKreds, Value);
    }
    int kolonneSekvensEjendom() const
    {
        return Loaded(QStringLiteral("kolonneSekvensEjendom"), FKolonneSekvensEjendom);
    }
    void SetkolonneSekvensEjendom(int Value)
    {
        SetField(QStringLiteral("kolonneSekvensEjendom"), FKolonneSekvensEjendom, Value);
    }
    int visPosteringsTekstKreds() const
    {
        return Loaded(QStringLiteral("visPosteringsTekstKreds"), FVisPosteringsTekstKreds);
    }
    void SetvisPosteringsTekstKreds(int Value)
    {
        SetField(QStringLiteral("visPosteringsTekstKreds"), FVisPosteringsTekstKreds, Value);
    }
    int visPosteringsTekstEjendom() const
    {
        return Loaded(QStringLiteral("visPosteringsTekstEjendom"), FVisPosteringsTekstEjendom);
    }
    void SetvisPosteringsTekstEjendom(int Value)
    {
        SetField(QStringLiteral("visPosteringsTekstEjendom"), FVisPosteringsTekstEjendom, Value);
    }
    int visKontoplanKreds() const { return Loaded(QStringLiteral("visKontoplanKreds"), FVisKontoplanKreds); }
    void SetvisKontoplanKreds(int Value) { SetField(QStringLiteral("visKontoplanKreds"), FVisKontoplanKreds, Value); }
    int visKontoplanEjendom() const { return Loaded(QStringLiteral("visKontoplanEjendom"), FVisKontoplanEjendom); }
    void SetvisKontoplanEjendom(int Value)
    {
        SetField(QStringLiteral("visKontoplanEjendom"), FVisKontoplanEjendom, Value);
    }
    int visProduktionsgrenKreds() const
    {
        return Loaded(QStringLiteral("visProduktionsgrenKreds"), FVisProduktionsgrenKreds);
    }
    void SetvisProduktionsgrenKreds(int Value)
    {
        SetField(QStringLiteral("visProduktionsgrenKreds"), FVisProduktionsgrenKreds, Value);
    }
    int visProduktionsgrenEjendom() const
    {
        return Loaded(QStringLiteral("visProduktionsgrenEjendom"), FVisProduktionsgrenEjendom);
    }
    void SetvisProduktionsgrenEjendom(int Value)
    {
        SetField(QStringLiteral("visProduktionsgrenEjendom"), FVisProduktionsgrenEjendom, Value);
    }
    int visKolonneRaekkeFoelgeKreds() const
    {
        return Loaded(QStringLiteral("visKolonneRaekkeFoelgeKreds"), FVisKolonneRaekkeFoelgeKreds);
    }
    void SetvisKolonneRaekkeFoelgeKreds(int Value)
    {
        SetField(QStringLiteral("visKolonneRaekkeFoelgeKreds"), FVisKolonneRaekkeFoelgeKreds, Value);
    }
    int visKolonneRaekkeFoelgeEjendom() const
    {
        return Loaded(QStringLiteral("visKolonneRaekkeFoelgeEjendom"), FVisKolonneRaekkeFoelgeEjendom);
    }
    void SetvisKolonneRaekkeFoelgeEjendom(int Value)
    {
        SetField(QStringLiteral("visKolonneRaekkeFoelgeEjendom"), FVisKolonneRaekkeFoelgeEjendom, Value);
    }
    int visKolonnerKreds() const { return Loaded(QStringLiteral("visKolonnerKreds"), FVisKolonnerKreds); }
    void SetvisKolonnerKreds(int Value) { SetField(QStringLiteral("visKolonnerKreds"), FVisKolonnerKreds, Value); }
    int visKolonnerEjendom() const { return Loaded(QStringLiteral("visKolonnerEjendom"), FVisKolonnerEjendom); }
    void SetvisKolonnerEjendom(int Value)
    {
        SetField(QStringLiteral("visKolonnerEjendom"), FVisKolonnerEjendom, Value);
    }
    // District level only: the VAT default is used for adjusting postings. The value class spells it
    // momsAnvendelseKreds.
    bool momsanvendelseKreds() const { return Loaded(QStringLiteral("momsanvendelseKreds"), FMomsanvendelseKreds); }
    void SetmomsanvendelseKreds(bool Value)
    {
        SetField(QStringLiteral("momsanvendelseKreds"), FMomsanvendelseKreds, Value);
    }

    // From another general setup only.
    void Assign(TObject *Source) override;
    // Values travel as they are: 0 means "not set at this level".
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opsaetning::TGenerelOpsaetningState> GetState();

protected:
    ~TGenerelOpsaetningStateCO() override;

private:
    int FKolonneSekvensKreds = 0;
    int FKolonneSekvensEjendom = 0;
    int FVisPosteringsTekstKreds = 0;
    int FVisPosteringsTekstEjendom = 0;
    int FVisKontoplanKreds = 0;
    int FVisKontoplanEjendom = 0;
    int FVisProduktionsgrenKreds = 0;
    int FVisProduktionsgrenEjendom = 0;
    int FVisKolonneRaekkeFoelgeKreds = 0;
    int FVisKolonneRaekkeFoelgeEjendom = 0;
    int FVisKolonnerKreds = 0;
    int FVisKolonnerEjendom = 0;
    bool FMomsanvendelseKreds = false;
};
