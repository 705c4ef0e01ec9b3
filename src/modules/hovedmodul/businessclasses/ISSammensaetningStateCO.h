#pragma once

// The composition of one I/S (partnership) property for one period: its partnership line, its participant
// lines, and whether the property has no composition yet.

#include <memory>

#include <QList>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;
namespace hovedmodul {
class TISOplState;
class TISSammensaetningState;
} // namespace hovedmodul

class TISSammensaetningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TISSammensaetningStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.ISSammensaetningState");

    TISSammensaetningStateCO();

    // The composition's id as the server knows it: read with the value like ObjectID, but sent in
    // place of ObjectID, so a composition made on the client goes out with an empty id.
    QString id() const { return Loaded(QStringLiteral("id"), FId); }
    void Setid(const QString &Value) { SetField(QStringLiteral("id"), FId, Value); }
    // True when the property has no composition for the period yet and this is the frame of a new one.
    bool newPartnership() const { return Loaded(QStringLiteral("newPartnership"), FNewPartnership); }
    void SetnewPartnership(bool Value) { SetField(QStringLiteral("newPartnership"), FNewPartnership, Value); }
    // The partnership line as a server value; the screens read and change it in place.
    std::shared_ptr<hovedmodul::TISOplState> partnerShip() const
    {
        return Loaded(QStringLiteral("partnerShip"), FPartnerShip);
    }
    void SetpartnerShip(const std::shared_ptr<hovedmodul::TISOplState> &Value);
    // The participant lines as server values.
    QList<std::shared_ptr<hovedmodul::TISOplState>> partner() const
    {
        return Loaded(QStringLiteral("partner"), FPartner);
    }
    void Setpartner(const QList<std::shared_ptr<hovedmodul::TISOplState>> &Value);
    // The participant lines as TISOplStateCO objects, one reference each held by the list. The same
    // list lives as long as the composition; reading a value refills it.
    TKOVObjectList *partnerListe() const { return FPartnerListe.get(); }

    void Assign(TObject *Source) override;
    // Reading a value also rebuilds partnerListe through the identity map; a participant value that
    // cannot be taken over (a date the calendar does not know) fails the read with its error.
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy. Its partnership line is the held one.
    std::shared_ptr<hovedmodul::TISSammensaetningState> GetState();

protected:
    ~TISSammensaetningStateCO() override;

private:
    void RebuildPartnerListe();

    QString FId;
    bool FNewPartnership = false;
    std::shared_ptr<hovedmodul::TISOplState> FPartnerShip;
    QList<std::shared_ptr<hovedmodul::TISOplState>> FPartner;
    std::unique_ptr<TKOVObjectList> FPartnerListe;
};
