// The keys of the chart of accounts and its dimensions on the stand-in: a new account, production
// branch, VAT rate, payment type or place under a key the level already holds (as when another session
// took it meanwhile) is refused with the code of the client's own check and stores nothing, while the
// stored object saved again is not; the national administrator keeps the national data; and the error
// texts of the chart-of-accounts screens are in the server's table.

#include <functional>

#include "StandinFixture.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_c.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace StandinKontoplanNoeglerTest {

constexpr int kKontoplan = 1;
constexpr int kKreds = 4;
constexpr int kEjendom = 5001;

// The outcome of one call as a plain value, so that code and text can be checked apart after the
// call has ended.
struct TRefusal
{
    int Code = 0; // -1 for another exception, 0 for none
    // Filled only together with a server code; empty for both -1 and 0.
    QString Text;
};

// Handlers are tried in order, so the one for EInvalidStateException stands first: behind the
// general one, a refusal derived from Exception would come out as -1 and lose its code and text.
TRefusal RefusalOf(const std::function<void()> &F)
{
    try {
        F();
    } catch (const EInvalidStateException &e) {
        return {e.errorCode(), e.errorText()};
    } catch (const Exception &) {
        // No test expects -1, so a failure of another kind makes the comparison fail and does not
        // pass for a refusal.
        return {-1, QString()};
    }
    return {};
}

class StandinKontoplanNoeglerTest : public StandinTest
{
protected:
    // The number is split into basic account and specification: 234500 gives 2345 and 0, and
    // 101005 would give 1010 and 5. The saves take the whole number as an argument too, so callers
    // pass the same number in both places.
    static kontoplan::KontoState NyKonto(int Nummer, const QString &Tekst)
    {
        auto k = std::make_shared<kontoplan::TKontoState>();
        k->setId(QStringLiteral("[NEW]7"));
        k->setKontoplanNummer(kKontoplan);
        k->setKontoGrundkonto(Nummer / 100);
        k->setKontoSpecifikation(Nummer % 100);
        k->setTekstKontoplan(Tekst);
        k->setTekstKontoplanNiv(QLatin1Char('*'));
        return k;
    }

    // A fresh, empty object for each save, so no supplementary lines pass from one save to the
    // next.
    static kontoplan::SupplerendeTeksterState IngenTekst()
    {
        return std::make_shared<kontoplan::TSupplerendeTeksterState>();
    }

    // Reads the account from the server on each call. District and property are passed for every
    // level and Niveau alone picks the one to read; the supplementary lines that come along are
    // dropped.
    kontoplan::KontoState Konto(QChar Niveau, int Nummer)
    {
        kontoplan::SupplerendeTeksterState tekst;
        return FKonti.hentKontoGennemlaest(kKreds, kEjendom, kKontoplan, Nummer, Niveau, tekst);
    }

    // Lists the branches of the district and picks one by number. Answers null when the number is
    // not there, and the callers use the result at once, so the branch must be saved before it is
    // read.
    kontoplanovrige::ProduktionsgrenState Gren(int Nummer)
    {
        auto s = std::make_shared<kontoplanovrige::TListProduktionsGreneSoegeParamState>();
        s->setKredsNummer(kKreds);
        s->setSystemNummer(-1);
        s->setFremad(true);
        // A branch just saved is used by no account yet, so a list of the used ones only could
        // miss it.
        s->setListType(kontoplanovrige::ListTyper::VIS_ALLE);
        for (const kontoplanovrige::ProduktionsgrenState &g : FOvrige.listProduktionsgrene(s)) {
            if (g->produktionsGrensNummer() == Nummer)
                return g;
        }
        return nullptr;
    }

    // Code and start date together make the key, as one code can have several periods. The
    // argument 0 lists ended rates as well as those in force.
    kontoplanovrige::MomsSatsState Moms(int Kode, int Fra)
    {
        for (const kontoplanovrige::MomsSatsState &m : FOvrige.listMomsSatser(0)) {
            if (m->momsKode() == Kode && m->datoFra() == Fra)
                return m;
        }
        return nullptr;
    }

    kontoplan::TKontoplanFacadeStub FKonti;
    kontoplanovrige::TKontoplanOvrigeFacadeStub FOvrige;
    // Gives the last test the server's table of error texts.
    hovedmodul::TStamoplysningerFacadeStub FStamopl;
};

// Each case saves a new object under Tekst, reads the stored object's text, and saves the stored object
// again with another text. The second new object under the same key is refused; the first stays.
TEST_F(StandinKontoplanNoeglerTest, ANewKeyTheLevelHoldsIsRefusedAndNothingIsStored)
{
    // One kind of object with the three steps of the check. The text passed to a save marks which
    // save is the stored one, so an overwritten object shows when Gemt reads it.
    struct TCase
    {
        const char *Name;
        const char *User;
        const char *Password;
        std::function<void(const QString &)> GemNy;
        std::function<QString()> Gemt;
        // Null where the key comes from the demo data; the loop then leaves out both the first
        // save and the save of the stored object.
        std::function<void(const QString &)> GemIgen;
        int Code;
    };
    // The lambdas run later, in the loop, and the cases share one server, so each case has a key
    // of its own.
    const TCase cases[] = {
        {"district account", "DEMO", "demo",
            [&](const QString &T) {
                FKonti.saveKredskonto(kKreds, kKontoplan, 234500, NyKonto(234500, T), IngenTekst());
            },
            [&] { return Konto(QLatin1Char('K'), 234500)->tekstKontoplan(); },
            [&](const QString &T) {
                kontoplan::KontoState k = Konto(QLatin1Char('K'), 234500);
                k->setTekstKontoplan(T);
                FKonti.saveKredskonto(kKreds, kKontoplan, 234500, k, IngenTekst());
            },
            1100020},
        {"property account over a national one", "DEMO", "demo",
            [&](const QString &T) {
                // Nothing is saved first here: account 101000 can already be read at level E from
                // the demo data, so the first new object is the one to be refused.
                kontoplan::SupplerendeTeksterState tekst = IngenTekst();
                generel::InvalidStateStates advarsler;
                FKonti.saveEjendomskonto(
                    kKontoplan, kKreds, kEjendom, 101000, NyKonto(101000, T), tekst, false, true, advarsler);
            },
            [&] { return Konto(QLatin1Char('E'), 101000)->tekstKontoplan(); }, nullptr, 1100020},
        {"national account", "LANDSADM", "landsadm",
            [&](const QString &T) { FKonti.saveLandskonto(kKontoplan, 234600, NyKonto(234600, T)); },
            [&] { return Konto(QLatin1Char('L'), 234600)->tekstKontoplan(); },
            [&](const QString &T) {
                kontoplan::KontoState k = Konto(QLatin1Char('L'), 234600);
                k->setTekstKontoplan(T);
                FKonti.saveLandskonto(kKontoplan, 234600, k);
            },
            1100020},
        {"production branch", "DEMO", "demo",
            [&](const QString &T) {
                auto g = std::make_shared<kontoplanovrige::TProduktionsgrenState>();
                g->setId(QStringLiteral("[NEW]3"));
                // The letter must fit the save method: a district save takes K.
                g->setEjerNiveau(QLatin1Char('K'));
                g->setKredsNummer(kKreds);
                g->setSystemNummer(-1);
                g->setProduktionsGrensNummer(70);
                g->setProduktionsGrensTekst(T);
                FOvrige.saveKredsProduktionsgren(g);
            },
            [&] { return Gren(70)->produktionsGrensTekst(); },
            [&](const QString &T) {
                kontoplanovrige::ProduktionsgrenState g = Gren(70);
                g->setEjerNiveau(QLatin1Char('K'));
                g->setProduktionsGrensTekst(T);
                FOvrige.saveKredsProduktionsgren(g);
            },
            1100049},
        {"VAT rate", "LANDSADM", "landsadm",
            [&](const QString &T) {
                auto m = std::make_shared<kontoplanovrige::TMomsSatsState>();
                m->setId(QStringLiteral("[NEW]4"));
                m->setMomsKode(4);
                m->setDatoFra(20240101);
                // A VAT rate has no text, so its shortcut carries the mark: "A første" is stored
                // as "A" and "B anden" as "B".
                m->setForvalg(T.left(1));
                m->setMomsSats(12.5);
                FOvrige.saveMomsSats(m);
            },
            [&] { return Moms(4, 20240101)->forvalg(); },
            [&](const QString &T) {
                kontoplanovrige::MomsSatsState m = Moms(4, 20240101);
                m->setForvalg(T.left(1));
                FOvrige.saveMomsSats(m);
            },
            1100046},
        {"payment type", "DEMO", "demo",
            [&](const QString &T) {
                auto b = std::make_shared<kontoplanovrige::TBetalingsArtState>();
                b->setId(QStringLiteral("[NEW]5"));
                b->setBetalingsArtNummer(7);
                // A payment type has no text of its own here, so the account carries the mark:
                // 6010 for a text starting with A, otherwise 6110.
                b->setGrundKontoNummer(T.startsWith(QLatin1Char('A')) ? 6010 : 6110);
                FOvrige.saveKredsBetalingsArt(kKontoplan, kKreds, b);
            },
            [&] {
                const int konto = FOvrige.hentBetalingsartEjendom(kKontoplan, kKreds, kEjendom, 7)->grundKontoNummer();
                // Turns the account back into the letter. Any other account gives C, which fails
                // the check for B at the end of the loop.
                return QString(QLatin1Char(konto == 6010 ? 'A' : konto == 6110 ? 'B' : 'C'));
            },
            [&](const QString &T) {
                // Relies on number 7 coming last in the district's list; the demo's own payment
                // types have lower numbers.
                kontoplanovrige::BetalingsArtState b = FOvrige.listBetalingsArter(kKontoplan, kKreds, -1).back();
                b->setGrundKontoNummer(T.startsWith(QLatin1Char('A')) ? 6010 : 6110);
                FOvrige.saveKredsBetalingsArt(kKontoplan, kKreds, b);
            },
            1100046},
        {"place", "DEMO", "demo",
            [&](const QString &T) {
                auto s = std::make_shared<kontoplanovrige::TStederState>();
                s->setId(QStringLiteral("[NEW]6"));
                s->setKodeSted(5);
                s->setDatoFra(20240101);
                s->setTekstSted(T);
                FOvrige.saveKredsSted(kKreds, s);
            },
            [&] { return FOvrige.hentStedGennemlaest(kKreds, -1, 5, 20240101)->tekstSted(); },
            [&](const QString &T) {
                kontoplanovrige::StederState s = FOvrige.hentStedGennemlaest(kKreds, -1, 5, 20240101);
                s->setTekstSted(T);
                FOvrige.saveKredsSted(kKreds, s);
            },
            1100048},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        LogOn(QString::fromLatin1(c.User), QString::fromLatin1(c.Password));
        // Without a change of the stored object the key is one of the demo data's.
        if (c.GemIgen)
            c.GemNy(QStringLiteral("A første"));
        // The text to compare with after the refusal. If it were empty, finding it unchanged would
        // prove little.
        const QString foer = c.Gemt();
        EXPECT_FALSE(foer.isEmpty());

        // The text differs from the stored one, so a save that was refused but still wrote would
        // be seen when Gemt is read again.
        const TRefusal refusal = RefusalOf([&] { c.GemNy(QStringLiteral("B anden")); });
        EXPECT_EQ(refusal.Code, c.Code);
        EXPECT_FALSE(refusal.Text.isEmpty());
        EXPECT_EQ(c.Gemt(), foer);

        if (c.GemIgen) {
            c.GemIgen(QStringLiteral("B ændret"));
            // Only the first letter is compared, because the VAT rate and the payment type keep no
            // more than that of the text.
            EXPECT_TRUE(c.Gemt().startsWith(QLatin1Char('B')));
        }
    }
}

// A stored VAT rate may not take the key of another; both stay as they were.
TEST_F(StandinKontoplanNoeglerTest, AStoredVatRateCannotTakeAnothersKey)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    const kontoplanovrige::MomsSatsStateArray foer = FOvrige.listMomsSatser(0);
    ASSERT_GE(foer.size(), 2);
    kontoplanovrige::MomsSatsState flyttet = foer[1];
    // Read before the setters run: flyttet points to the same object as foer[1], so the old code
    // can't be fetched from there afterwards.
    const int kode = flyttet->momsKode();
    flyttet->setMomsKode(foer[0]->momsKode());
    flyttet->setDatoFra(foer[0]->datoFra());
    flyttet->setDatoTil(foer[0]->datoTil());
    EXPECT_EQ(RefusalOf([&] { FOvrige.saveMomsSats(flyttet); }).Code, 1100046);
    const kontoplanovrige::MomsSatsStateArray efter = FOvrige.listMomsSatser(0);
    ASSERT_EQ(efter.size(), foer.size());
    EXPECT_EQ(efter[1]->momsKode(), kode);
    // Read afresh from the server; foer[0] was never changed, so it still holds the rate from
    // before the attempt.
    EXPECT_EQ(efter[0]->momsSats(), foer[0]->momsSats());
}

// The national administrator changes national data only; the consultant changes no VAT rate.
TEST_F(StandinKontoplanNoeglerTest, TheNationalAdministratorKeepsTheNationalData)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    EXPECT_EQ(FKonti.saveLandskonto(kKontoplan, 234700, NyKonto(234700, QStringLiteral("Landskonto")))->ejerNiveau(),
        QLatin1Char('L'));
    // Account 234800 is not taken, so the refusal comes from the user's rights and not from the
    // key.
    EXPECT_EQ(RefusalOf([&] {
        FKonti.saveKredskonto(kKreds, kKontoplan, 234800, NyKonto(234800, QStringLiteral("Kredskonto")), IngenTekst());
    }).Code,
        1006001);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    kontoplanovrige::MomsSatsState m = FOvrige.listMomsSatser(0).front();
    // Only the rate changes. The key stays the rate's own, which leaves the user as the reason for
    // the refusal.
    m->setMomsSats(20);
    EXPECT_EQ(RefusalOf([&] { FOvrige.saveMomsSats(m); }).Code, 1006001);
}

// Every code the chart-of-accounts screens show, and the stand-in's own refusals, have their text in
// the area of the code; a refusal's text is the table's.
TEST_F(StandinKontoplanNoeglerTest, TheCodesOfTheScreensHaveTheirTexts)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Splits a code into area and number: 1100020 less 1000000 is 100020, which gives area 100 and
    // number 20, and 1006001 gives area 6 and number 1. A text of several lines is joined with
    // carriage returns, the form in which a refusal's text is compared below. An unknown code
    // gives an empty text.
    const auto tekst = [&](int Code) {
        QStringList linier;
        for (const hovedmodul::FejltekstState &t : FStamopl.listFejltekster((Code - 1000000) / 1000)) {
            if (t->fejlNummer() == (Code - 1000000) % 1000)
                linier.append(t->tekst());
        }
        return linier.join(QLatin1Char('\r'));
    };
    for (const int code : {1100020, 1100043, 1100044, 1100046, 1100048, 1100049, 1100060, 1100083, 1100084, 1100086,
             1110021, 1610128, 1006001, 1006085}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(tekst(code).isEmpty());
    }
    const TRefusal refusal = RefusalOf([&] {
        FKonti.saveKredskonto(kKreds, kKontoplan, 111000, NyKonto(111000, QStringLiteral("Svin")), IngenTekst());
    });
    EXPECT_EQ(refusal.Code, 1100020);
    EXPECT_EQ(refusal.Text, tekst(1100020));
    // The table holds the text with its %s still unfilled.
    EXPECT_EQ(tekst(1006007), QStringLiteral("Ukendt niveau: %s."));
}

} // namespace StandinKontoplanNoeglerTest

} // namespace StandinTest
