#pragma once

// The field-skip setting of one entry field: which setting columns skip the field in cash-book or
// invoice entry ("J" skipped, "N" not, blank no value, "-" not applicable) and which of them the user set.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opsaetning {
class TFeltOverspringState;
}

class TFeltOverspringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFeltOverspringStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opsaetning.server.FeltOverspringState");

    TFeltOverspringStateCO();

    QString feltNavn() const { return Loaded(QStringLiteral("feltNavn"), FFeltNavn); }
    void SetfeltNavn(const QString &Value) { SetField(QStringLiteral("feltNavn"), FFeltNavn, Value); }
    QString feltNavnVis() const { return Loaded(QStringLiteral("feltNavnVis"), FFeltNavnVis); }
    void SetfeltNavnVis(const QString &Value) { SetField(QStringLiteral("feltNavnVis"), FFeltNavnVis, Value); }
    int feltNummer() const { return Loaded(QStringLiteral("feltNummer"), FFeltNummer); }
    void SetfeltNummer(int Value) { SetField(QStringLiteral("feltNummer"), FFeltNummer, Value); }
    QString maerker() const { return Loaded(QStringLiteral("maerker"), FMaerker); }
    void Setmaerker(const QString &Value) { SetField(QStringLiteral("maerker"), FMaerker, Value); }
    QString vaerdier() const { return Loaded(QStringLiteral("vaerdier"), FVaerdier); }
    void Setvaerdier(const QString &Value) { SetField(QStringLiteral("vaerdier"), FVaerdier, Value); }

    // The value or mark of setting column Index (from 0), read without completing a partial load; the
    // NUL character outside the text.
    QChar GetVaerdi(int Index) const { return CharAt(FVaerdier, Index); }
    QChar GetMaerke(int Index) const { return CharAt(FMaerker, Index); }
    // Replaces one character through the property's setter (logged and notified); an index outside the
    // text changes nothing.
    void SetVaerdi(int Index, QChar Value);
    void SetMaerke(int Index, QChar Value);

    // From another field-skip setting only; the ObjectID stays.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opsaetning::TFeltOverspringState> GetState();

protected:
    ~TFeltOverspringStateCO() override;

private:
    static QChar CharAt(const QString &Text, int Index)
    {
        return Index >= 0 && Index < Text.size() ? Text.at(Index) : QChar(u'\0');
    }

    QString FFeltNavn;
    QString FFeltNavnVis;
    int FFeltNummer = 0;
    QString FMaerker;
    QString FVaerdier;
};
