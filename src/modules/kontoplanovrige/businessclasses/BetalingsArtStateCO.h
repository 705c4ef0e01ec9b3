#pragma once

// One payment type: a numbered short-cut to an account, used when postings are entered. The account is
// held twice, as an account-number object that screens edit and as basic account and sub-account
// that travel; each copy to or from the server makes them one again.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TQ27KontoNr;
namespace kontoplanovrige {
class TBetalingsArtState;
}

class TBetalingsArtStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBetalingsArtStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontoplanovrige.server.BetalingsArtState");

    TBetalingsArtStateCO();

    int betalingsArtNummer() const { return Loaded(QStringLiteral("betalingsArtNummer"), FBetalingsArtNummer); }
    void SetbetalingsArtNummer(int Value)
    {
        SetField(QStringLiteral("betalingsArtNummer"), FBetalingsArtNummer, Value);
    }
    // Client only: the account as screens edit it.
    TQ27KontoNr *kontonummer() const;
    // Takes the value of the number given.
    void Setkontonummer(TQ27KontoNr *Value);
    int grundKontoNummer() const { return Loaded(QStringLiteral("grundKontoNummer"), FGrundKontoNummer); }
    void SetgrundKontoNummer(int Value) { SetField(QStringLiteral("grundKontoNummer"), FGrundKontoNummer, Value); }
    int specKontoNummer() const { return Loaded(QStringLiteral("specKontoNummer"), FSpecKontoNummer); }
    void SetspecKontoNummer(int Value) { SetField(QStringLiteral("specKontoNummer"), FSpecKontoNummer, Value); }
    QString kontoTekst() const { return Loaded(QStringLiteral("kontoTekst"), FKontoTekst); }
    void SetkontoTekst(const QString &Value) { SetField(QStringLiteral("kontoTekst"), FKontoTekst, Value); }
    // Taken by the current property.
    bool erEjendomsNiveau() const { return Loaded(QStringLiteral("erEjendomsNiveau"), FErEjendomsNiveau); }
    void SeterEjendomsNiveau(bool Value) { SetField(QStringLiteral("erEjendomsNiveau"), FErEjendomsNiveau, Value); }
    // Created by the property; there is no entry above it.
    bool findesKunPaaEjendomsNiveau() const
    {
        return Loaded(QStringLiteral("findesKunPaaEjendomsNiveau"), FFindesKunPaaEjendomsNiveau);
    }
    void SetfindesKunPaaEjendomsNiveau(bool Value)
    {
        SetField(QStringLiteral("findesKunPaaEjendomsNiveau"), FFindesKunPaaEjendomsNiveau, Value);
    }
    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }

    // From another payment type only; the account-number object is not copied.
    void Assign(TObject *Source) override;
    // Towards the server basic account and sub-account are first taken from kontonummer (-1 and -1
    // for no account); from the server kontonummer is made of them (no account when either is
    // negative).
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplanovrige::TBetalingsArtState> GetState();

protected:
    ~TBetalingsArtStateCO() override;

private:
    int FBetalingsArtNummer = 0;
    std::unique_ptr<TQ27KontoNr> FKontonummer;
    int FGrundKontoNummer = 0;
    int FSpecKontoNummer = 0;
    QString FKontoTekst;
    bool FErEjendomsNiveau = false;
    bool FFindesKunPaaEjendomsNiveau = false;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
};
