// The stand-in's fixed part of a property's master data: what a save stores and stamps, and the saves it
// refuses.

#include <QDate>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinStamdataFasteDelTest {

// Reads the fixed part of a property's master data, changes the object and saves it, then reads it
// again so that the stored values are checked and not just the answer. The second test holds the
// property open in another session on the same server, and the saves are refused until that
// session lets go. The property number in the call, not the object sent, decides what is saved.
constexpr int kEjendomUkendt = 1101001;
constexpr int kEjendomAnvendes = 1101002;

// Packs the date as yyyymmdd, the form ajourDato has: 5 March 2031 gives 20310000 + 300 + 5 =
// 20310305.
int IDag()
{
    const QDate d = Kalender::IDag();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

class StandinStamdataFasteDelTest : public StandinTest
{
protected:
    hovedmodul::TStamoplysningerFacadeStub FFacade;
};

TEST_F(StandinStamdataFasteDelTest, ASaveIsReadBackWithTheAlternativeAddressAndStampedWithTheSaver)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    hovedmodul::StamdataFasteDelState fasteDel = FFacade.hentStamdataFasteDel(4, 5001);
    ASSERT_TRUE(fasteDel);
    // Remembered from before the save, because the creation date must survive it.
    const int opretDato = fasteDel->opretDato();
    fasteDel->setGade(QString::fromUtf8("Østergårdsvej 14"));
    fasteDel->setAltNavn(QStringLiteral("Jens Hansen"));
    fasteDel->setAltGade(QStringLiteral("Strandvej"));
    fasteDel->setAltGadeNr(7);
    // A Danish postcode has four digits; 0800 held as a number is 800.
    fasteDel->setAltPostNr(800);
    fasteDel->setAltByNavn(QStringLiteral("Høje-Taastrup"));

    const hovedmodul::StamdataFasteDelState svar = FFacade.saveStamdataFasteDel(4, 5001, fasteDel, 0, 0);
    ASSERT_TRUE(svar);
    // The same id in the answer means that the existing record was updated.
    EXPECT_EQ(svar->id(), fasteDel->id());

    const hovedmodul::StamdataFasteDelState igen = FFacade.hentStamdataFasteDel(4, 5001);
    EXPECT_EQ(igen->gade(), QString::fromUtf8("Østergårdsvej 14"));
    EXPECT_EQ(igen->navn(), QStringLiteral("Jens Hansen"));
    EXPECT_EQ(igen->altNavn(), QStringLiteral("Jens Hansen"));
    EXPECT_EQ(igen->altGade(), QStringLiteral("Strandvej"));
    EXPECT_EQ(igen->altGadeNr(), 7);
    EXPECT_EQ(igen->altPostNr(), 800);
    EXPECT_EQ(igen->altByNavn(), QStringLiteral("Høje-Taastrup"));
    EXPECT_EQ(igen->opretDato(), opretDato);
    // The test sets neither the date nor the initials, so both stamps come from the server and the
    // logged-on user.
    EXPECT_EQ(igen->ajourDato(), IDag());
    EXPECT_EQ(igen->ajourInit(), QStringLiteral("DEMO"));
    // The other property keeps its own.
    EXPECT_EQ(FFacade.hentStamdataFasteDel(4, 5002)->altNavn(), QString());
}

TEST_F(StandinStamdataFasteDelTest, ASaveOfAPropertyThatAnotherSessionHasOpenOrThatIsUnknownIsRefused)
{
    TOtherSession demo(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
    bool laast = false;
    // The first number is the property let go and the second the one taken, with 0 for none; the
    // call further down swaps them to release 5001.
    demo.Laas(0, 5001, laast);
    ASSERT_TRUE(laast);

    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    hovedmodul::StamdataFasteDelState fasteDel = FFacade.hentStamdataFasteDel(4, 5001);
    ASSERT_TRUE(fasteDel);
    const QString gade = fasteDel->gade();
    fasteDel->setGade(QStringLiteral("Andetsteds 1"));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveStamdataFasteDel(4, 5001, fasteDel, 0, 0); }), kEjendomAnvendes);
    // The object still belongs to 5001, but 9999 in the call is what gets looked up and found
    // unknown.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveStamdataFasteDel(4, 9999, fasteDel, 0, 0); }), kEjendomUkendt);
    // Neither refused save may have written the new street.
    EXPECT_EQ(FFacade.hentStamdataFasteDel(4, 5001)->gade(), gade);

    // Released, the property is saved by whoever opens it next.
    demo.Laas(5001, 0, laast);
    // The object refused above goes through unchanged, so only the other session's hold stood in
    // its way.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveStamdataFasteDel(4, 5001, fasteDel, 0, 0); }), 0);
    EXPECT_EQ(FFacade.hentStamdataFasteDel(4, 5001)->gade(), QStringLiteral("Andetsteds 1"));
}

} // namespace StandinStamdataFasteDelTest

} // namespace StandinTest
