#include "server/StandinKasseFixture.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {

void StandinKasseTest::SetUp()
{
    RegisterGenerelClasses();
    RegisterHovedmodulClasses();
    RegisterKasseregistreringClasses();
    StandinTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be asked for here
    // before logging on.
    if (HasFatalFailure())
        return;
    LogOnMedlem();
}

void StandinKasseTest::LogOnMedlem()
{
    // The old session's cookie is dropped before the new log-on.
    FSystem->SetSessionCookie(QString());
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    FSystem->SetAktuelKredsnr(kKreds);
    FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, kEjendom, false));
    // Stops before the next line reads the chart number through a null member.
    ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
}

TEksternposteringStateCO *StandinKasseTest::NyPostering(const QString &Tekst, int Bilag, double Belob, int Dato) const
{
    auto *p = CreateNew<TEksternposteringStateCO>();
    p->SetsystemNummer(FSystem->aktueltMedlem()->systemNummer());
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    p->SetposteringsDato(&dato);
    p->SetposteringsType(QChar(u'E'));
    TQ27KontoNr konto;
    konto.SetKonto(kGrundkonto, 0);
    p->Setkontonummer(&konto);
    p->SetbilagPostering(Bilag);
    p->SettekstPostering(Tekst);
    p->Setbelob(Belob);
    return p;
}

} // namespace StandinTest
