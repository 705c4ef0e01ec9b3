#pragma once

// What a screen opens the notes with, and what a saved note is filed under: the picture code, the
// account, the work area and the date whose notes are shown. A plain object the server never sees
// whole; the account and the date are the object's own and only their values are copied.

#include <memory>

#include <QString>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVForretningsKlasse.h"

class TKOVDate;
class TQ27KontoNr;

class TNotatKaldParametreCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TNotatKaldParametreCO, TKOVForretningsKlasse)

public:
    TNotatKaldParametreCO();

    // New parameters (one reference for the caller) for the task type, dated the chosen task's end date
    // unless the task chosen (opgaveValgValgtOpgave) is 1 or 11, which have no period of their own.
    static TNotatKaldParametreCO *ForOpgavevalget(generel::Opgavetyper Opgavetype);

    QString billedUndertype() const { return FBilledUndertype; }
    void SetbilledUndertype(const QString &Value)
    {
        SetField(QStringLiteral("billedUndertype"), FBilledUndertype, Value);
    }
    TQ27KontoNr *kontonummer() const { return FKontonummer.get(); }
    void Setkontonummer(TQ27KontoNr *Value);
    generel::Opgavetyper opgavetype() const { return static_cast<generel::Opgavetyper>(FOpgavetype); }
    void Setopgavetype(generel::Opgavetyper Value)
    {
        SetField(QStringLiteral("opgavetype"), FOpgavetype, static_cast<int>(Value));
    }
    // Empty: no date given.
    TKOVDate *visDato() const { return FVisDato.get(); }
    void SetvisDato(TKOVDate *Value);

    void Assign(TObject *Source) override;

protected:
    ~TNotatKaldParametreCO() override;

private:
    QString FBilledUndertype;
    std::unique_ptr<TQ27KontoNr> FKontonummer;
    std::unique_ptr<TKOVDate> FVisDato;
    int FOpgavetype = static_cast<int>(generel::Opgavetyper::KASSEREGISTRERING);
};
