// The national runs' facade calls against a canned transport: a new run whose save lost its answer is read back
// as one the server listed only after the save began.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/TabtGemtTestUtil.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVDate.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "platform/Kalender.h"

namespace SupplerendeOplysningerFacadeCOLandslogTest {

using tabtgemttest::Raekke;
using tabtgemttest::Som;
using TLog = supplerendeoplysninger::TLandslogState;

// The answer of hentLandslog: the runs, no lines and no errors.
std::string Koersler(const std::string &Raekker)
{
    return R"({"returnValue":null,"returnOutparameters":[[0,[)" + Raekker + "]],[0,[]],[0,[]]]}";
}

class SupplerendeOplysningerFacadeCOLandslogTest : public TFacadeTest<TSupplerendeOplysningerFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterSupplerendeoplysningerClasses(); }
};

// The server takes any number of runs of one number and date, and the screen holds only the run it shows: after a
// lost answer only a run stored today that the server did not list as the save began, holding every setting typed,
// is the one sent.
TEST_F(SupplerendeOplysningerFacadeCOLandslogTest, ALostNewRunIsOneListedAfterTheSaveBeganHoldingWhatWasTyped)
{
    TKOVDate dato;
    dato.SetAsInteger(20260301);
    const auto ny = [&] {
        auto *log = New<TLandslogStateCO>();
        log->SetrefNr(100200);
        log->Setkoerselsdato(&dato);
        log->SetskatDriftKode(QStringLiteral("A"));
        log->SetaarFra(2025);
        log->Setanvendt(true);
        return log;
    };
    const int idag = Kalender::IDag().toString(u"yyyyMMdd").toInt();
    // As the server lists a run: changed today, with its reference's text.
    const auto gemt = [idag](TLog &L) {
        L.setAjourfoertDato(idag);
        L.setRefTekst(QStringLiteral("Kvæg"));
    };
    const supplerendeoplysninger::LandslogState sendt = ny()->GetState();
    FExchange.Answers = {Koersler(Raekke<TLog>(sendt, "11", gemt))};
    const QSet<QString> foer = FFacade->landslogFoer(ny());
    EXPECT_EQ(Operation(), "hentLandslog");
    tabtgemttest::ForventKunNyEns<TLandslogStateCO>(
        FExchange, Raekke<TLog>(sendt, "11", gemt), Som<TLog>(sendt, gemt),
        {Som<TLog>(sendt,
            [&](TLog &L) {
                gemt(L);
                L.setAnvendt(false);
            })},
        ny, [&](TLandslogStateCO *L) { return FFacade->landslogGemt(L, nullptr, foer); }, Koersler);
}

} // namespace SupplerendeOplysningerFacadeCOLandslogTest
