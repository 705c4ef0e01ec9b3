// The stand-in's pages of a property's master data: what the demo gives Østergård (system number 5001),
// that every page reads back what was saved, the server's own refusals (CPR numbers, changed CVR and SE
// numbers, an unknown chart of accounts, a user without the right), the invalid state 1502002 of a save
// without the owner's CPR number, the check of the personal information and of a test property's SE number.

#include <functional>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinStamdataSiderTest {

// Exercises the pages of a property's master data by reading a page, changing the object and
// saving it back, then checking with a new read or an SQL count. A save can go wrong in two ways:
// a refusal, seen through RefusalCode, which stores nothing, or an invalid state in the error
// array, where the call still answers and the data is kept. Some values are shared between pages,
// so a save on one page can show on another. The tests change the demo's rows as they go, and
// later checks within a test count on those changes.
constexpr int kKreds = 4;
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;

class StandinStamdataSiderTest : public StandinDemoTest
{
protected:
    // Reads the current page first, so the save goes out with the server's own id, and then
    // replaces both numbers. An empty string for the spouse therefore clears the stored one. Fejl
    // is passed on without being emptied, so the caller must hand in an empty array to judge a
    // single save.
    hovedmodul::StamdataCprNumreState GemCpr(
        int SystemNummer, const QString &Ejer, const QString &Aegtefaelle, generel::InvalidStateStates &Fejl)
    {
        auto numre = FFacade.hentStamdataCprNumre(kKreds, SystemNummer);
        numre->setPersonnummerEjer(Ejer);
        numre->setPersonnummerAagtefaalle(Aegtefaelle);
        return FFacade.saveStamdataCprNumre(kKreds, SystemNummer, 0, 0, numre, Fejl);
    }

    hovedmodul::TStamoplysningerFacadeStub FFacade;
};

// Leaves out the ids, which the server gives to new lines, so that a comparison covers just the
// texts and their order.
QStringList Tekster(const hovedmodul::StamdataTekstStateArray &Linier)
{
    QStringList tekster;
    for (const hovedmodul::StamdataTekstState &l : Linier)
        tekster.append(l->tekst());
    return tekster;
}

TEST_F(StandinStamdataSiderTest, OestergaardsPagesComeWithTheDemo)
{
    const auto oplysninger = FFacade.hentStamdataEjendomsoplysninger(kKreds, kOestergaard, 0);
    EXPECT_EQ(oplysninger->id(), QStringLiteral("5001"));
    EXPECT_EQ(oplysninger->seNr(), 12345678);
    EXPECT_EQ(oplysninger->telefonNr1(), QStringLiteral("62241122"));
    // The two telephone numbers are written differently, one with spaces and one without, and come
    // back as they are, without a common format.
    EXPECT_EQ(oplysninger->telefonNr2(), QStringLiteral("40 11 22 33"));
    EXPECT_EQ(oplysninger->emailAdresse2(), QStringLiteral("mette@oestergaard.dk"));
    EXPECT_EQ(oplysninger->sysNr(), QStringLiteral("5001"));
    EXPECT_EQ(oplysninger->kontoplanNummer(), 1);

    const auto kontor = FFacade.hentStamdataKontorAftaler(kKreds, kOestergaard);
    EXPECT_EQ(kontor->holdNr(), QStringLiteral("03"));
    EXPECT_EQ(kontor->regnskabsAssistent(), QStringLiteral("Lise Dahl"));
    EXPECT_EQ(kontor->tilladMomsOpgoerelse(), QStringLiteral("J"));

    const auto cpr = FFacade.hentStamdataCprNumre(kKreds, kOestergaard);
    EXPECT_EQ(cpr->personnummerEjer(), QStringLiteral("1503621009"));
    EXPECT_EQ(cpr->personnummerAagtefaalle(), QStringLiteral("0207702005"));

    // The notice address is the property's first e-mail address, the assistant's the office page's.
    const auto faktura = FFacade.hentStamdataOpsaetninge_faktura(kOestergaard);
    EXPECT_EQ(faktura->emailAdresse1(), QStringLiteral("jens@oestergaard.dk"));
    EXPECT_EQ(faktura->emailRegnskabsAssistent(), QStringLiteral("lise.dahl@demolandbo.dk"));
    EXPECT_EQ(faktura->overfoeresTil(), 1);
    EXPECT_EQ(faktura->startDaKonto(), 700000);

    EXPECT_EQ(Tekster(FFacade.hentStamdataTekst(kKreds, kOestergaard)).size(), 3);
    // An answer of 0 means that nothing is missing from the personal information; without the
    // owner's CPR number it is something else.
    EXPECT_EQ(FFacade.checkPersonOpl(kOestergaard, 0), 0);
}

TEST_F(StandinStamdataSiderTest, EveryPageReadsBackWhatWasSaved)
{
    generel::InvalidStateStates fejl;
    auto oplysninger = FFacade.hentStamdataEjendomsoplysninger(kKreds, kVestergaard, 0);
    oplysninger->setTelefonNr1(QStringLiteral("11 11 11 11"));
    oplysninger->setTelefonNr3(QStringLiteral("33 33 33 33"));
    // Thirteen digits do not fit in 32 bits, so this also checks that the number keeps its full
    // width on the way to the server and back.
    oplysninger->setEannr(5790000123456);
    const auto gemt = FFacade.saveStamdataEjendomsoplysninger(kKreds, kVestergaard, 0, 0, oplysninger, fejl);
    EXPECT_EQ(gemt->telefonNr3(), QStringLiteral("33 33 33 33"));
    EXPECT_TRUE(fejl.isEmpty());
    const auto igen = FFacade.hentStamdataEjendomsoplysninger(kKreds, kVestergaard, 0);
    EXPECT_EQ(igen->telefonNr1(), QStringLiteral("11 11 11 11"));
    EXPECT_EQ(igen->telefonNr3(), QStringLiteral("33 33 33 33"));
    EXPECT_EQ(igen->eannr(), 5790000123456);
    // Not touched by the test; a save of the page must leave the fields that were not changed as
    // they were.
    EXPECT_EQ(igen->seNr(), 23456789);

    auto kontor = FFacade.hentStamdataKontorAftaler(kKreds, kVestergaard);
    kontor->setHoldNr(QStringLiteral("09"));
    kontor->setOkonomiKonsulentDrift(QStringLiteral("Anna Holm"));
    FFacade.saveStamdataKontorAftaler(kKreds, kVestergaard, kontor, 0, 0);
    const auto kontorIgen = FFacade.hentStamdataKontorAftaler(kKreds, kVestergaard);
    EXPECT_EQ(kontorIgen->holdNr(), QStringLiteral("09"));
    EXPECT_EQ(kontorIgen->okonomiKonsulentDrift(), QStringLiteral("Anna Holm"));

    GemCpr(kVestergaard, QStringLiteral("1503621009"), QString(), fejl);
    EXPECT_TRUE(fejl.isEmpty());
    // Qt treats a null and an empty QString as equal, so it does not matter which of them the
    // server returns.
    EXPECT_EQ(FFacade.hentStamdataCprNumre(kKreds, kVestergaard)->personnummerAagtefaalle(), QString());

    auto faktura = FFacade.hentStamdataOpsaetninge_faktura(kVestergaard);
    faktura->setOverfoeresTil(2);
    faktura->setEmailEkstern(QStringLiteral("ekstern@system.dk"));
    faktura->setEmailAdresse1(QStringLiteral("advis@vestergaard.dk"));
    FFacade.saveStamdataOpsaetninge_faktura(kVestergaard, faktura, 0, {});
    const auto fakturaIgen = FFacade.hentStamdataOpsaetninge_faktura(kVestergaard);
    EXPECT_EQ(fakturaIgen->overfoeresTil(), 2);
    EXPECT_EQ(fakturaIgen->emailEkstern(), QStringLiteral("ekstern@system.dk"));
    // The address was saved on the invoice page and is read here on the property's information
    // page, as both show the same value.
    EXPECT_EQ(FFacade.hentStamdataEjendomsoplysninger(kKreds, kVestergaard, 0)->emailAdresse1(),
        QStringLiteral("advis@vestergaard.dk"));

    hovedmodul::StamdataTekstStateArray linier = FFacade.hentStamdataTekst(kKreds, kVestergaard);
    // The list is saved as a whole: the line taken out here disappears from the property, and the
    // one with the [NEW] id is added at the end.
    linier.removeFirst();
    auto ny = std::make_shared<hovedmodul::TStamdataTekstState>();
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setTekst(QString::fromUtf8("Ny linie med æøå"));
    linier.append(ny);
    FFacade.saveStamdataTekst(kKreds, kVestergaard, linier);
    EXPECT_EQ(Tekster(FFacade.hentStamdataTekst(kKreds, kVestergaard)),
        (QStringList{QStringLiteral("Forpagter 40 ha af naboen."), QString::fromUtf8("Ny linie med æøå")}));
}

TEST_F(StandinStamdataSiderTest, TheServerRefusesWhatItCannotStore)
{
    generel::InvalidStateStates fejl;
    using TRet = std::function<void(hovedmodul::TStamdataEjendomsoplysningerState &)>;
    // Turns a small edit into a complete read, edit and save that runs only when called. Each run
    // reads the page anew, so a refused edit does not follow along into the next case. Ret is
    // captured by value because the returned function outlives the parameter.
    const auto oplysninger = [this, &fejl](TRet Ret) {
        return std::function<void()>([this, &fejl, Ret] {
            auto o = FFacade.hentStamdataEjendomsoplysninger(kKreds, kOestergaard, 0);
            Ret(*o);
            FFacade.saveStamdataEjendomsoplysninger(kKreds, kOestergaard, 0, 0, o, fejl);
        });
    };
    // Keeps only the pointer, which is enough for the string literals used below. The spouse is
    // always sent empty.
    const auto cpr = [this, &fejl](const char *Ejer) {
        return std::function<void()>(
            [this, &fejl, Ejer] { GemCpr(kOestergaard, QString::fromLatin1(Ejer), QString(), fejl); });
    };
    // The weights for a CVR or SE number are 2, 7, 6, 5, 4, 3, 2, 1, and the sum must divide by
    // 11. 12345679 gives 115 and 11111111 gives 30, so both fail. The demo's 12345678 gives 114
    // and fails too, but is accepted as long as it is not changed. Code 0 marks the cases that
    // must go through.
    const struct
    {
        const char *Hvad;
        std::function<void()> Kald;
        int Kode;
    } tilfaelde[] = {
        {"nine CPR digits", cpr("150362100"), 1502050},
        {"CPR with day 32", cpr("3203621009"), 1502050},
        {"CPR with a letter", cpr("15036210A9"), 1502050},
        {"serial 5000-8999 puts yy 58 in 1858, which had no 29 February", cpr("2902585003"), 1502050},
        {"a changed CVR number failing modulus 11", oplysninger([](auto &O) { O.setSeNr(12345679); }), 1502006},
        {"a changed SE number failing modulus 11", oplysninger([](auto &O) { O.setSeNrSted0(11111111); }), 1502006},
        {"an unknown chart of accounts", oplysninger([](auto &O) { O.setKontoplanNummer(77); }), 1502011},
        {"the demo's own numbers, unchanged although they fail modulus 11",
            oplysninger([](auto &O) { O.setTelefonNr2(QStringLiteral("1")); }), 0},
        {"serial 4000-4999 puts yy 36 in 2036", cpr("2902364001"), 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        EXPECT_EQ(RefusalCode(t.Kald), t.Kode);
    }
    // The last case stored this number. Its weighted sum by the old CPR modulus 11 rule is 114,
    // which does not divide by 11, so the server does not demand that rule of CPR numbers.
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_cpr WHERE system_nummer = 5001 AND ejer = '2902364001'"), 1);
    // The refused changes left the number alone, and the accepted telephone save sent it back as
    // it was.
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_stamdata WHERE system_nummer = 5001 AND se_nr = 12345678"), 1);

    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    // An empty list would remove every line, so the count of three below shows that the refusal
    // came before anything was deleted.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveStamdataTekst(kKreds, kOestergaard, {}); }), 1001003);
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_tekst WHERE system_nummer = 5001"), 3);
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    // For a user with the right the same empty list is a valid save, and it leaves the property
    // without text.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveStamdataTekst(kKreds, kOestergaard, {}); }), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_tekst WHERE system_nummer = 5001"), 0);
}

TEST_F(StandinStamdataSiderTest, WithoutTheOwnersCprTheSaveAnswers1502002AndKeepsTheSpouses)
{
    generel::InvalidStateStates fejl;
    // Unlike the malformed numbers, a missing owner does not stop the save: the answer comes back,
    // the spouse's number is stored and the owner's is stored as empty.
    const auto svar = GemCpr(kVestergaard, QString(), QStringLiteral("0905753002"), fejl);
    // The checks below read element 0, so any other number of errors has to end the test here.
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl.at(0)->errorCode(), 1502002);
    EXPECT_EQ(fejl.at(0)->propertyName(), QStringLiteral("personnummerEjer"));
    EXPECT_FALSE(fejl.at(0)->errorText().isEmpty());
    EXPECT_EQ(svar->id(), QStringLiteral("5002"));
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_cpr WHERE system_nummer = 5002 AND ejer = '' AND "
                    "aegtefaelle = '0905753002'"),
        1);
    EXPECT_NE(FFacade.checkPersonOpl(kVestergaard, 0), 0);

    // A new array, because fejl still holds 1502002 from the first save.
    generel::InvalidStateStates ingen;
    GemCpr(kVestergaard, QStringLiteral("2811824006"), QString(), ingen);
    EXPECT_TRUE(ingen.isEmpty());
    // The spouse was cleared by the save above, so the check asks for the owner's number but not
    // for the spouse's.
    EXPECT_EQ(FFacade.checkPersonOpl(kVestergaard, 0), 0);
}

TEST_F(StandinStamdataSiderTest, APropertyIsMarkedAsTestOnlyWithItsOwnSeNumber)
{
    EXPECT_TRUE(FFacade.validSEnrAndDemo(kOestergaard, 12345678, true));
    EXPECT_TRUE(FFacade.validSEnrAndDemo(kOestergaard, 12345678, false));
    // This is Vestergård's number: one that exists but belongs to another property is turned down
    // just like 0.
    EXPECT_FALSE(FFacade.validSEnrAndDemo(kOestergaard, 23456789, true));
    EXPECT_FALSE(FFacade.validSEnrAndDemo(kOestergaard, 0, true));
    // An unknown property is a refusal with its own code, not the answer false.
    EXPECT_EQ(RefusalCode([&] { FFacade.validSEnrAndDemo(99999, 12345678, true); }), 1101001);
}

} // namespace StandinStamdataSiderTest

} // namespace StandinTest
