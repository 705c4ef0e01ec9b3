#pragma once

// One account link: the rule by which a posting on the account kontonummer gives rise to coupled postings,
// valid from gyldigFra to gyldigTil, defined at the level koblingNiv ('L', 'K', 'E'). The end of validity,
// the name and the active code can be overridden below the defining level; their "Niv" markers tell at
// which level. No member has an empty-value conversion: what a property holds travels as it is.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TQ27KontoNr;
namespace kontokoblinger {
class TKontokoblingState;
}

class TKontokoblingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontokoblingStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontokoblinger.server.KontokoblingState");

    TKontokoblingStateCO();

    // A new link is active ("A"), its active code set at the level being edited ("*"), and its level,
    // origin and name marker blank.
    void CreateNew() override;

    // The account the link couples: basic account * 100 + sub-account.
    TQ27KontoNr *kontonummer() const;
    // Takes the value of the number given.
    void Setkontonummer(TQ27KontoNr *Value);
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }
    // Stored upper-cased.
    QChar aktivKode() const { return Loaded(QStringLiteral("aktivKode"), FAktivKode); }
    void SetaktivKode(QChar Value);
    QChar aktivKodeNiv() const { return Loaded(QStringLiteral("aktivKodeNiv"), FAktivKodeNiv); }
    void SetaktivKodeNiv(QChar Value) { SetField(QStringLiteral("aktivKodeNiv"), FAktivKodeNiv, Value); }
    TKOVDate *gyldigFra() const;
    void SetgyldigFra(TKOVDate *Value);
    TKOVDate *gyldigTil() const;
    void SetgyldigTil(TKOVDate *Value);
    QChar gyldigTilNiv() const { return Loaded(QStringLiteral("gyldigTilNiv"), FGyldigTilNiv); }
    void SetgyldigTilNiv(QChar Value) { SetField(QStringLiteral("gyldigTilNiv"), FGyldigTilNiv, Value); }
    QString koblingNavn() const { return Loaded(QStringLiteral("koblingNavn"), FKoblingNavn); }
    void SetkoblingNavn(const QString &Value) { SetField(QStringLiteral("koblingNavn"), FKoblingNavn, Value); }
    QChar koblingNavnNiv() const { return Loaded(QStringLiteral("koblingNavnNiv"), FKoblingNavnNiv); }
    void SetkoblingNavnNiv(QChar Value) { SetField(QStringLiteral("koblingNavnNiv"), FKoblingNavnNiv, Value); }
    QChar koblingNiv() const { return Loaded(QStringLiteral("koblingNiv"), FKoblingNiv); }
    void SetkoblingNiv(QChar Value) { SetField(QStringLiteral("koblingNiv"), FKoblingNiv, Value); }
    // The two parts of kontonummer as last sent or read.
    int kontoGrundkonto() const { return Loaded(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto); }
    void SetkontoGrundkonto(int Value) { SetField(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto, Value); }
    int kontoSpecifikation() const { return Loaded(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation); }
    void SetkontoSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, Value);
    }
    QString kontoTekst() const { return Loaded(QStringLiteral("kontoTekst"), FKontoTekst); }
    void SetkontoTekst(const QString &Value) { SetField(QStringLiteral("kontoTekst"), FKontoTekst, Value); }
    int loebeNr() const { return Loaded(QStringLiteral("loebeNr"), FLoebeNr); }
    void SetloebeNr(int Value) { SetField(QStringLiteral("loebeNr"), FLoebeNr, Value); }
    QChar oprindelsesKode() const { return Loaded(QStringLiteral("oprindelsesKode"), FOprindelsesKode); }
    void SetoprindelsesKode(QChar Value) { SetField(QStringLiteral("oprindelsesKode"), FOprindelsesKode, Value); }

    // From another link only: every property but kontonummer, the dates by value.
    void Assign(TObject *Source) override;
    // Saved by an edit session: every "Niv" marker whose value the session changed becomes "*", so the
    // server stores the value at the level being saved.
    void SaveObject() override;
    // Towards the server the two account parts are first taken from kontonummer; from the server
    // kontonummer is made from them.
    void CopyState(bool Save) override;
    // A new value of the link for the server; the caller holds the only reference.
    std::shared_ptr<kontokoblinger::TKontokoblingState> GetState();

protected:
    ~TKontokoblingStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    std::unique_ptr<TKOVDate> FGyldigFra;
    std::unique_ptr<TKOVDate> FGyldigTil;
    QString FAjourfoertInitialer;
    QChar FAktivKode;
    QChar FAktivKodeNiv;
    QChar FGyldigTilNiv;
    QString FKoblingNavn;
    QChar FKoblingNavnNiv;
    QChar FKoblingNiv;
    int FKontoGrundkonto = 0;
    int FKontoSpecifikation = 0;
    QString FKontoTekst;
    int FLoebeNr = 0;
    QChar FOprindelsesKode;
};

// Saving Obj in an edit session: each "...Niv" property (any case) whose value property the session
// changed is set to "*". Shared by the link and its detail lines.
void MarkChangedLevels(TQ27CorbaObject *Obj);
