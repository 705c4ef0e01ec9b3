#pragma once

// The criteria of the voucher search in the archive: the property, the voucher-date and archive-date
// ranges, the amount range, which vouchers to show, free text, tags and the order of the hits. A null
// amount goes to the server as 0; a value from the server is taken as it comes.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace arkiv {
enum class BilagSoegSortOrder : int;
class TArkivBilagSoegeParamState;
} // namespace arkiv

class TArkivBilagSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TArkivBilagSoegeParamStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.arkiv.server.ArkivBilagSoegeParamState");

    TArkivBilagSoegeParamStateCO();

    // The property whose archive is searched.
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    // The voucher-date range.
    TKOVDate *fraDato() const;
    void SetfraDato(TKOVDate *Value);
    TKOVDate *tilDato() const;
    void SettilDato(TKOVDate *Value);
    double fraBeloeb() const { return Loaded(QStringLiteral("fraBeloeb"), FFraBeloeb); }
    void SetfraBeloeb(double Value) { SetField(QStringLiteral("fraBeloeb"), FFraBeloeb, Value); }
    double tilBeloeb() const { return Loaded(QStringLiteral("tilBeloeb"), FTilBeloeb); }
    void SettilBeloeb(double Value) { SetField(QStringLiteral("tilBeloeb"), FTilBeloeb, Value); }
    // Which vouchers to show (linked and unlinked, or unlinked only), as the search screen sets it.
    int visRegnskabsBilag() const { return Loaded(QStringLiteral("visRegnskabsBilag"), FVisRegnskabsBilag); }
    void SetvisRegnskabsBilag(int Value) { SetField(QStringLiteral("visRegnskabsBilag"), FVisRegnskabsBilag, Value); }
    QString friTekst() const { return Loaded(QStringLiteral("friTekst"), FFriTekst); }
    void SetfriTekst(const QString &Value) { SetField(QStringLiteral("friTekst"), FFriTekst, Value); }
    QString tags() const { return Loaded(QStringLiteral("tags"), FTags); }
    void Settags(const QString &Value) { SetField(QStringLiteral("tags"), FTags, Value); }
    // The range of the date of archiving.
    TKOVDate *fraDatoArkiv() const;
    void SetfraDatoArkiv(TKOVDate *Value);
    TKOVDate *tilDatoArkiv() const;
    void SettilDatoArkiv(TKOVDate *Value);
    // Newest first (BILAG_DESC) unless set otherwise.
    arkiv::BilagSoegSortOrder sortOrder() const;
    void SetsortOrder(arkiv::BilagSoegSortOrder Value);

    // From another criteria object only.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<arkiv::TArkivBilagSoegeParamState> GetState();

protected:
    ~TArkivBilagSoegeParamStateCO() override;

private:
    int FSystemNummer = 0;
    std::unique_ptr<TKOVDate> FFraDato;
    std::unique_ptr<TKOVDate> FTilDato;
    double FFraBeloeb = 0.0;
    double FTilBeloeb = 0.0;
    int FVisRegnskabsBilag = 0;
    QString FFriTekst;
    QString FTags;
    std::unique_ptr<TKOVDate> FFraDatoArkiv;
    std::unique_ptr<TKOVDate> FTilDatoArkiv;
    int FSortOrder = 0;
};
