#pragma once

// One detail line of an account link: the coupled account kontonummer and how the coupled posting's
// amount and two quantities are worked out, each from a basis ("...A": " " none, "B" the amount, "1" or
// "2" a quantity), a value ("...B") and a divisor ("...C"), each with the marker of the level that set it.

#include <memory>

#include <QChar>
#include <QString>

#include "interfaces/kontokoblinger/co/KoblingDetailStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKoblingDetailStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKoblingDetailStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKoblingDetailStateCO)

public:
    TKoblingDetailStateCO();

    // A new line is active ("A"), its active code set at the level being edited ("*"), and every other
    // level marker, its level and its origin blank.
    void CreateNew() override;

    // The coupled account: basic account * 100 + sub-account. Assign leaves it as it is.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    // aktivKode and oprindelsesKode are stored upper-cased, the bases with a-z upper-cased and " " for an
    // empty text, typeKode with a-z upper-cased.
    void SetaktivKode(QChar Value);
    void SetoprindelsesKode(QChar Value);
    void SetberegnBelobA(const QString &Value);
    void SetberegnKvantum1A(const QString &Value);
    void SetberegnKvantum2A(const QString &Value);
    void SettypeKode(const QString &Value);

    // Saved by an edit session: every "Niv" marker whose value the session changed becomes "*".
    void SaveObject() override;

protected:
    ~TKoblingDetailStateCO() override;

private:
    // The text with a-z upper-cased; other characters stay.
    static QString UpCaseAscii(const QString &Text);

    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
