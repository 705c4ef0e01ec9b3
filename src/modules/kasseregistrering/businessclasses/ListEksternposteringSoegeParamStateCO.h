#pragma once

// The page request of the cash-book posting list: whose postings, where the page starts (after the latest
// reconciliation, at a date or at the key of a posting shown), how many and in which direction.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace kasseregistrering {
class TListEksternposteringSoegeParamState;
}

class TListEksternposteringSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListEksternposteringSoegeParamStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kasseregistrering.server.ListEksternposteringSoegeParamState");

    TListEksternposteringSoegeParamStateCO();

    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    bool sidenSidsteAfstemning() const
    {
        return Loaded(QStringLiteral("sidenSidsteAfstemning"), FSidenSidsteAfstemning);
    }
    void SetsidenSidsteAfstemning(bool Value)
    {
        SetField(QStringLiteral("sidenSidsteAfstemning"), FSidenSidsteAfstemning, Value);
    }
    // May hold the infinite date, which is sent as -1.
    TKOVDate *fraGivenDato() const;
    void SetfraGivenDato(TKOVDate *Value);
    TKOVDate *sidstePosteringsDato() const;
    void SetsidstePosteringsDato(TKOVDate *Value);
    QChar sidstePosteringsType() const { return Loaded(QStringLiteral("sidstePosteringsType"), FSidstePosteringsType); }
    void SetsidstePosteringsType(QChar Value)
    {
        SetField(QStringLiteral("sidstePosteringsType"), FSidstePosteringsType, Value);
    }
    QChar sidsteIndberetterKode() const
    {
        return Loaded(QStringLiteral("sidsteIndberetterKode"), FSidsteIndberetterKode);
    }
    void SetsidsteIndberetterKode(QChar Value)
    {
        SetField(QStringLiteral("sidsteIndberetterKode"), FSidsteIndberetterKode, Value);
    }
    QString sidstePosteringsundertype() const
    {
        return Loaded(QStringLiteral("sidstePosteringsundertype"), FSidstePosteringsundertype);
    }
    void SetsidstePosteringsundertype(const QString &Value)
    {
        SetField(QStringLiteral("sidstePosteringsundertype"), FSidstePosteringsundertype, Value);
    }
    int sidsteLoebenummer() const { return Loaded(QStringLiteral("sidsteLoebenummer"), FSidsteLoebenummer); }
    void SetsidsteLoebenummer(int Value) { SetField(QStringLiteral("sidsteLoebenummer"), FSidsteLoebenummer, Value); }
    int antalPosteringer() const { return Loaded(QStringLiteral("antalPosteringer"), FAntalPosteringer); }
    void SetantalPosteringer(int Value) { SetField(QStringLiteral("antalPosteringer"), FAntalPosteringer, Value); }
    bool fremad() const { return Loaded(QStringLiteral("fremad"), FFremad); }
    void Setfremad(bool Value) { SetField(QStringLiteral("fremad"), FFremad, Value); }
    bool inkluderAngivnePostering() const
    {
        return Loaded(QStringLiteral("inkluderAngivnePostering"), FInkluderAngivnePostering);
    }
    void SetinkluderAngivnePostering(bool Value)
    {
        SetField(QStringLiteral("inkluderAngivnePostering"), FInkluderAngivnePostering, Value);
    }

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    // The posting-interval members are not carried and go as 0.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kasseregistrering::TListEksternposteringSoegeParamState> GetState();

protected:
    ~TListEksternposteringSoegeParamStateCO() override;

private:
    int FSystemNummer = 0;
    bool FSidenSidsteAfstemning = false;
    std::unique_ptr<TKOVDate> FFraGivenDato;
    std::unique_ptr<TKOVDate> FSidstePosteringsDato;
    QChar FSidstePosteringsType = QChar(u' ');
    QChar FSidsteIndberetterKode = QChar(u' ');
    QString FSidstePosteringsundertype;
    int FSidsteLoebenummer = 0;
    int FAntalPosteringer = 0;
    bool FFremad = false;
    bool FInkluderAngivnePostering = false;
};
