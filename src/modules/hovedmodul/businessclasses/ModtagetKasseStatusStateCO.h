#pragma once

// The cash-book or status-slip receipts of one property for one year: a flag per month.

#include <memory>

#include <QList>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

namespace hovedmodul {
class TModtagetKasseStatusState;
}

class TModtagetKasseStatusStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TModtagetKasseStatusStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.ModtagetKasseStatusState");
    // January to December.
    static constexpr int Maaneder = 12;

    TModtagetKasseStatusStateCO();

    // Every month not received.
    void CreateNew() override;

    int systemNummer() const;
    void SetsystemNummer(int Value);
    int ejendomsNummer() const;
    void SetejendomsNummer(int Value);
    QString ejendomsEjerNavn() const;
    void SetejendomsEjerNavn(const QString &Value);
    QString hold() const;
    void Sethold(const QString &Value);
    int aar() const;
    void Setaar(int Value);
    // 1 cash book, 2 status slip.
    int modtagetType() const;
    void SetmodtagetType(int Value);
    // The object's own flags, at least one per month: a write through the reference changes the
    // object at once, without a change notice (the screen records the change itself).
    QList<bool> &modtaget();
    // Replaces every flag, with the notice; a shorter list is filled up with months not received.
    void Setmodtaget(const QList<bool> &Value);
    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const;
    void SetajourfoertInitialer(const QString &Value);

    // From another receipt status only; the update date keeps its own value. Any other source is
    // ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are; afterwards the stored owner name holds blanks where it held stars.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TModtagetKasseStatusState> GetState();

protected:
    ~TModtagetKasseStatusStateCO() override;

private:
    void CopyFromState(const hovedmodul::TModtagetKasseStatusState &Value);

    int FSystemNummer = 0;
    int FEjendomsNummer = 0;
    QString FEjendomsEjerNavn;
    QString FHold;
    int FAar = 0;
    int FModtagetType = 0;
    QList<bool> FModtaget;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
};
