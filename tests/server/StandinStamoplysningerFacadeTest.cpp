// The system object and its master-data facade against the stand-in: the transport set up before
// log-on from the server's time-out setting, the failure report reaching the server, and member data,
// error texts and districts read and saved through the facade's client objects.

#include <sqlite3.h>

#include <QFile>
#include <QSettings>

#include "StandinFacadeFixture.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace StandinStamoplysningerFacadeTest {

class StandinStamoplysningerFacadeTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        FacadeStandinTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the lines below would go on to use FServer after a failed start.
        if (HasFatalFailure())
            return;
        // The transport set-up asks the production endpoint: here the stand-in.
        QSettings ini(FFolder.filePath(QStringLiteral("q27.conf")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("endpoints/production"), FServer->Url());
        // QSettings may keep a changed value in memory; sync writes it to q27.conf now, for
        // whoever reads the file next.
        ini.sync();
    }

    // The server's time-out setting differs from the demo's 50000, so that its reading shows.
    void PrepareDatabase(const QString &DatabasePath) override
    {
        sqlite3 *db = nullptr;
        const QByteArray path = QFile::encodeName(DatabasePath);
        ASSERT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
        char *error = nullptr;
        // The table is created without IF NOT EXISTS, so the script fails on a database that
        // already has it, and rc then carries the error to the assertion below.
        const int rc = sqlite3_exec(db,
            "CREATE TABLE indstilling (noegle TEXT PRIMARY KEY, vaerdi TEXT NOT NULL);"
            "INSERT INTO indstilling VALUES ('q27.client.mirta.timeoutms', '30000');",
            nullptr, nullptr, &error);
        // The message is copied before sqlite3_free releases it, and a null pointer, left when the
        // script succeeds, becomes an empty string. The result is asserted last because a failing
        // ASSERT returns at once and would skip both the free and the close.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    TStamoplysningerFacadeCO &Facade() { return *FSystem->stamoplysningerFacade(); }

    // Adds the list to the fixture's FLists and returns the same pointer, so a call can be wrapped
    // where it stands. Null is passed through without being added, which leaves the null check to
    // the test.
    TKOVObjectList *HeldList(TKOVObjectList *List)
    {
        if (List)
            FLists.append(List);
        return List;
    }
};

TEST_F(StandinStamoplysningerFacadeTest, TheTransportIsSetUpBeforeLogOnAndReportsFailuresAfterIt)
{
    // Both values start out different from the expected ones, an empty address and 50000, so the
    // checks for the server's address and 30000 pass only if InitJsonTransport replaced them.
    FSystem->SetJsonUrl(QString());
    FSystem->SetJsonTimeout(50000);
    FSystem->InitJsonTransport();
    EXPECT_EQ(FSystem->GetJsonUrl(), FServer->Url());
    EXPECT_EQ(FSystem->GetJsonTimeout(), 30000);
    EXPECT_TRUE(FSystem->GetSessionCookie().isEmpty()) << "asked without a session";

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The date is a yyyymmdd number, so comparing numbers compares dates; a lower bound alone
    // keeps the test independent of the day it runs.
    EXPECT_GT(Facade().getCurrentDate(), 20000101);

    // A refusal with its code reaches the caller as the server's answer to the user, without a report; a failure
    // of the call itself reaches the caller and its report reaches the server.
    const qint64 foer = Count("SELECT count(*) FROM klient_fejl");
    hovedmodul::TStamoplysningerFacadeStub stub;
    EXPECT_THROW(stub.hentStamoplysninger(4, 99999), EInvalidStateException);
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), foer);
    EXPECT_THROW(stub.getApplicationContext(QStringLiteral("ingen.saadan.indstilling")), EApplicationExceptionState);
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), foer + 1);
    // The count above shows that one report was added; this one shows whose it is, by matching the
    // user and the method name inside the stored JSON text.
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE bruger_id = 'DEMO' AND tekst LIKE ?1",
                  QStringLiteral("%\"methodName\":\"getApplicationContext\"%")),
        1);
}

// Task selection asks for the client logging at once: the answer is a completed call, not a failure
// to report.
TEST_F(StandinStamoplysningerFacadeTest, TheClientLoggingIsAnsweredOffWithoutAFailureReport)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const qint64 foer = Count("SELECT count(*) FROM klient_fejl");
    // The three arguments start non-empty, so finding them empty afterwards proves that the call
    // wrote to them. QString compares null and empty as equal, so either passes.
    QString foerste = QStringLiteral("INIT");
    QString anden = QStringLiteral("INIT");
    QString tredje = QStringLiteral("INIT");
    EXPECT_TRUE(Facade().isClientLoggingEnabled(foerste, anden, tredje));
    EXPECT_EQ(foerste, QString());
    EXPECT_EQ(anden, QString());
    EXPECT_EQ(tredje, QString());
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), foer);
}

TEST_F(StandinStamoplysningerFacadeTest, TheDemoMemberIsReadAsAClientObject)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    auto *medlem = Held(Facade().hentStamoplysninger(4, 10001, true));
    ASSERT_NE(medlem, nullptr);
    EXPECT_EQ(medlem->systemNummer(), 5001);
    EXPECT_EQ(medlem->kredsNummer(), 4);
    EXPECT_EQ(medlem->kontoplanNummer(), 1);
    // The server sends this name as Jens*Hansen; the client object gives it with a blank.
    EXPECT_EQ(medlem->medlemNavn(), QStringLiteral("Jens Hansen"));
    EXPECT_TRUE(medlem->adgangTilBogholderi());
    EXPECT_TRUE(FSystem->readAdgang());

    // By system number the identity map hands back the same object.
    auto *fundet = Held(Facade().findMedlemsoplysningerState(5001));
    EXPECT_EQ(fundet, medlem);
}

TEST_F(StandinStamoplysningerFacadeTest, TheErrorTextsOfAnAreaAreListed)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    TKOVObjectList *tekster = HeldList(Facade().listFejltekster(1));
    ASSERT_NE(tekster, nullptr);
    bool ugyldigVaerdi = false;
    int linjer4 = 0;
    for (int i = 0; i < tekster->Count(); ++i) {
        // The list hands out its entries by a general type; the cast gives null for an entry of
        // another class, and the assertion stops before it is used.
        const auto *tekst = dynamic_cast<TFejlTekstStateCO *>(tekster->Objects(i));
        ASSERT_NE(tekst, nullptr);
        EXPECT_EQ(tekst->delopgaveNummer(), 1);
        ugyldigVaerdi |= tekst->fejlNummer() == 1 && tekst->tekst() == QStringLiteral("Værdien er ugyldig.");
        linjer4 += tekst->fejlNummer() == 4 ? 1 : 0;
    }
    EXPECT_TRUE(ugyldigVaerdi);
    // A text of two lines is stored as two entries under one error number, so error 4 is counted
    // twice.
    EXPECT_EQ(linjer4, 2);
    // An area without texts gives an empty list rather than null; the count is read straight from
    // the result.
    EXPECT_EQ(HeldList(Facade().listFejltekster(55))->Count(), 0);
}

TEST_F(StandinStamoplysningerFacadeTest, ADistrictWithADepartmentAndAContactIsSavedAndListedBack)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    auto *kreds = Held(CreateNew<TKredsStateCO>());
    kreds->SetkredsNr(7);
    kreds->Setnavn(QStringLiteral("Sydfyns Landbrugsrådgivning"));
    kreds->SettlfNr(62201234);
    // The save returns the very object it was given, updated in place, so the id and initials
    // below are read from kreds.
    EXPECT_EQ(Facade().saveKreds(kreds), kreds);
    EXPECT_EQ(kreds->ObjectID(), QStringLiteral("7"));
    EXPECT_EQ(kreds->ajourfoertInitialer(), QStringLiteral("ADMIN"));

    auto *afdeling = Held(CreateNew<TKredsAfdStateCO>());
    afdeling->SetafdNr(3);
    afdeling->Setnavn(QStringLiteral("Afdeling Rudkøbing"));
    Facade().saveKredsAfd(afdeling, 7);
    // An object not yet saved has an id beginning with [NEW]; the prefix being gone shows that the
    // server's id was written back into this object.
    EXPECT_FALSE(afdeling->ObjectID().startsWith(QLatin1String("[NEW]"))) << afdeling->ObjectID().toStdString();
    EXPECT_EQ(afdeling->kredsId(), QStringLiteral("7"));

    auto *kontakt = Held(CreateNew<TKredsAfdKontaktStateCO>());
    // The contact refers to its department by the number pair 7 and 3, the district and department
    // saved above, not by the department's id.
    kontakt->SetkredsNr(7);
    kontakt->SetafdNr(3);
    kontakt->Setnavn(QStringLiteral("Birthe Holm"));
    kontakt->Setfunktion(QStringLiteral("Bogholder"));
    Facade().saveKredsAfdKontakt(kontakt, 7);
    EXPECT_FALSE(kontakt->ObjectID().startsWith(QLatin1String("[NEW]"))) << kontakt->ObjectID().toStdString();

    TKredsStateCO *listet = nullptr;
    TKOVObjectList *afdelinger = nullptr;
    TKOVObjectList *kontakter = nullptr;
    Facade().listKreds(7, listet, afdelinger, kontakter);
    // Results are handed over before the first assertion, so an early return cannot leave them
    // out.
    Held(listet);
    HeldList(afdelinger);
    HeldList(kontakter);
    // The identity map keeps one object per server object.
    EXPECT_EQ(listet, kreds);
    EXPECT_EQ(listet->navn(), QStringLiteral("Sydfyns Landbrugsrådgivning"));
    EXPECT_EQ(listet->tlfNr(), 62201234);
    ASSERT_NE(afdelinger, nullptr);
    ASSERT_EQ(afdelinger->Count(), 1);
    // This compares addresses, not contents: the listing must return the object saved earlier, so
    // the name read through afdeling below is its value after the listing.
    EXPECT_EQ(afdelinger->Objects(0), afdeling);
    EXPECT_EQ(afdeling->navn(), QStringLiteral("Afdeling Rudkøbing"));
    ASSERT_NE(kontakter, nullptr);
    ASSERT_EQ(kontakter->Count(), 1);
    EXPECT_EQ(kontakter->Objects(0), kontakt);
    EXPECT_EQ(kontakt->navn(), QStringLiteral("Birthe Holm"));
    EXPECT_EQ(kontakt->afdNr(), 3);
}

} // namespace StandinStamoplysningerFacadeTest

} // namespace StandinTest
