#pragma once

// The in value of the combined save-and-recalculate call: the current property, district and chart of
// accounts, the picture and its settings, the function codes of the posting save and the calculations,
// and one flag per step the server is to run.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelsebilleder {
class TBundledCallsInState;
}

class TBundledCallsInStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBundledCallsInStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelsebilleder.server.BundledCallsInState");

    TBundledCallsInStateCO();

    int sysNummer() const { return Loaded(QStringLiteral("sysNummer"), FSysNummer); }
    void SetsysNummer(int Value) { SetField(QStringLiteral("sysNummer"), FSysNummer, Value); }
    int aktuelKredsnr() const { return Loaded(QStringLiteral("aktuelKredsnr"), FAktuelKredsnr); }
    void SetaktuelKredsnr(int Value) { SetField(QStringLiteral("aktuelKredsnr"), FAktuelKredsnr, Value); }
    int aktuelKontoplan() const { return Loaded(QStringLiteral("aktuelKontoplan"), FAktuelKontoplan); }
    void SetaktuelKontoplan(int Value) { SetField(QStringLiteral("aktuelKontoplan"), FAktuelKontoplan, Value); }
    QString billedUndertype() const { return Loaded(QStringLiteral("billedUndertype"), FBilledUndertype); }
    void SetbilledUndertype(const QString &Value)
    {
        SetField(QStringLiteral("billedUndertype"), FBilledUndertype, Value);
    }
    int funkSavePostering() const { return Loaded(QStringLiteral("funkSavePostering"), FFunkSavePostering); }
    void SetfunkSavePostering(int Value) { SetField(QStringLiteral("funkSavePostering"), FFunkSavePostering, Value); }
    int funkBeregnBillede() const { return Loaded(QStringLiteral("funkBeregnBillede"), FFunkBeregnBillede); }
    void SetfunkBeregnBillede(int Value) { SetField(QStringLiteral("funkBeregnBillede"), FFunkBeregnBillede, Value); }
    int funkBeregnOpgoerelse() const { return Loaded(QStringLiteral("funkBeregnOpgoerelse"), FFunkBeregnOpgoerelse); }
    void SetfunkBeregnOpgoerelse(int Value)
    {
        SetField(QStringLiteral("funkBeregnOpgoerelse"), FFunkBeregnOpgoerelse, Value);
    }
    bool visAlle() const { return Loaded(QStringLiteral("visAlle"), FVisAlle); }
    void SetvisAlle(bool Value) { SetField(QStringLiteral("visAlle"), FVisAlle, Value); }
    bool primaerSupplerendeStedOgPgrenKunNul() const
    {
        return Loaded(QStringLiteral("primaerSupplerendeStedOgPgrenKunNul"), FPrimaerSupplerendeStedOgPgrenKunNul);
    }
    void SetprimaerSupplerendeStedOgPgrenKunNul(bool Value)
    {
        SetField(QStringLiteral("primaerSupplerendeStedOgPgrenKunNul"), FPrimaerSupplerendeStedOgPgrenKunNul, Value);
    }
    bool sekundaerSupplerendeStedOgPgrenKunNul() const
    {
        return Loaded(QStringLiteral("sekundaerSupplerendeStedOgPgrenKunNul"), FSekundaerSupplerendeStedOgPgrenKunNul);
    }
    void SetsekundaerSupplerendeStedOgPgrenKunNul(bool Value)
    {
        SetField(
            QStringLiteral("sekundaerSupplerendeStedOgPgrenKunNul"), FSekundaerSupplerendeStedOgPgrenKunNul, Value);
    }
    bool udfoerSavePostering() const { return Loaded(QStringLiteral("udfoerSavePostering"), FUdfoerSavePostering); }
    void SetudfoerSavePostering(bool Value)
    {
        SetField(QStringLiteral("udfoerSavePostering"), FUdfoerSavePostering, Value);
    }
    bool udfoerErBilledeBerort() const
    {
        return Loaded(QStringLiteral("udfoerErBilledeBerort"), FUdfoerErBilledeBerort);
    }
    void SetudfoerErBilledeBerort(bool Value)
    {
        SetField(QStringLiteral("udfoerErBilledeBerort"), FUdfoerErBilledeBerort, Value);
    }
    bool udfoerBeregnBillede() const { return Loaded(QStringLiteral("udfoerBeregnBillede"), FUdfoerBeregnBillede); }
    void SetudfoerBeregnBillede(bool Value)
    {
        SetField(QStringLiteral("udfoerBeregnBillede"), FUdfoerBeregnBillede, Value);
    }
    bool udfoerUdforKontroller() const
    {
        return Loaded(QStringLiteral("udfoerUdforKontroller"), FUdfoerUdforKontroller);
    }
    void SetudfoerUdforKontroller(bool Value)
    {
        SetField(QStringLiteral("udfoerUdforKontroller"), FUdfoerUdforKontroller, Value);
    }
    bool udfoerBeregnOpgoerelse() const
    {
        return Loaded(QStringLiteral("udfoerBeregnOpgoerelse"), FUdfoerBeregnOpgoerelse);
    }
    void SetudfoerBeregnOpgoerelse(bool Value)
    {
        SetField(QStringLiteral("udfoerBeregnOpgoerelse"), FUdfoerBeregnOpgoerelse, Value);
    }
    bool udfoerHentKontrolUdfald() const
    {
        return Loaded(QStringLiteral("udfoerHentKontrolUdfald"), FUdfoerHentKontrolUdfald);
    }
    void SetudfoerHentKontrolUdfald(bool Value)
    {
        SetField(QStringLiteral("udfoerHentKontrolUdfald"), FUdfoerHentKontrolUdfald, Value);
    }
    bool udfoerHentStatusOplysninger() const
    {
        return Loaded(QStringLiteral("udfoerHentStatusOplysninger"), FUdfoerHentStatusOplysninger);
    }
    void SetudfoerHentStatusOplysninger(bool Value)
    {
        SetField(QStringLiteral("udfoerHentStatusOplysninger"), FUdfoerHentStatusOplysninger, Value);
    }

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opgoerelsebilleder::TBundledCallsInState> GetState();

protected:
    ~TBundledCallsInStateCO() override;

private:
    int FSysNummer = 0;
    int FAktuelKredsnr = 0;
    int FAktuelKontoplan = 0;
    QString FBilledUndertype;
    int FFunkSavePostering = 0;
    int FFunkBeregnBillede = 0;
    int FFunkBeregnOpgoerelse = 0;
    bool FVisAlle = false;
    bool FPrimaerSupplerendeStedOgPgrenKunNul = false;
    bool FSekundaerSupplerendeStedOgPgrenKunNul = false;
    bool FUdfoerSavePostering = false;
    bool FUdfoerErBilledeBerort = false;
    bool FUdfoerBeregnBillede = false;
    bool FUdfoerUdforKontroller = false;
    bool FUdfoerBeregnOpgoerelse = false;
    bool FUdfoerHentKontrolUdfald = false;
    bool FUdfoerHentStatusOplysninger = false;
};
