#pragma once

// One heading of a chart of accounts: a text standing above the accounts from "fraKontoNummer" on, at a
// depth of the heading tree. The first account is held twice, as the number and as the account-number
// object "kontonummer"; the object is the one that is sent, the number follows it.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

namespace kontoplan {
class TKontoOverskriftState;
enum class KontoNiveauer : int;
} // namespace kontoplan

class TKontoOverskriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontoOverskriftStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontoplan.server.KontoOverskriftState");

    TKontoOverskriftStateCO();

    TQ27KontoNr *kontonummer() const;
    // Takes the value of the number given.
    void Setkontonummer(TQ27KontoNr *Value);
    int fraKontoNummer() const { return Loaded(QStringLiteral("fraKontoNummer"), FFraKontoNummer); }
    void SetfraKontoNummer(int Value) { SetField(QStringLiteral("fraKontoNummer"), FFraKontoNummer, Value); }
    // Depth in the heading tree: 0 for the first heading of a list; a deeper heading is a child of the
    // nearest shallower one before it.
    int grenNiveau() const { return Loaded(QStringLiteral("grenNiveau"), FGrenNiveau); }
    void SetgrenNiveau(int Value) { SetField(QStringLiteral("grenNiveau"), FGrenNiveau, Value); }
    // The level whose chart owns the heading.
    kontoplan::KontoNiveauer kontoNiveau() const { return Loaded(QStringLiteral("kontoNiveau"), FKontoNiveau); }
    void SetkontoNiveau(kontoplan::KontoNiveauer Value)
    {
        SetField(QStringLiteral("kontoNiveau"), FKontoNiveau, Value);
    }
    QString overskriftsTekst() const { return Loaded(QStringLiteral("overskriftsTekst"), FOverskriftsTekst); }
    void SetoverskriftsTekst(const QString &Value)
    {
        SetField(QStringLiteral("overskriftsTekst"), FOverskriftsTekst, Value);
    }

    // From another heading only; the account-number object is not copied.
    void Assign(TObject *Source) override;
    // Sending: "fraKontoNummer" becomes the value of kontonummer first. Loading: kontonummer follows
    // "fraKontoNummer" (a number outside the account range raises the number's error).
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplan::TKontoOverskriftState> GetState();

protected:
    ~TKontoOverskriftStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
    int FFraKontoNummer = 0;
    int FGrenNiveau = 0;
    kontoplan::KontoNiveauer FKontoNiveau{};
    QString FOverskriftsTekst;
};
