// The deliveries against the stand-in: the status overview's days, a company's deliveries of a day with
// their counts and errors, a delivery's note and deletion, which only the national administrators make,
// and a company's frequency, which a new object saved twice stores once.

#include <set>

#include <sqlite3.h>

#include "interfaces/dataoverforsel/co/LeveranceFejllisteStateCO.h"
#include "interfaces/dataoverforsel/co/LeveranceStatusStateCO.h"
#include "interfaces/dataoverforsel/co/StatusOverblikStateCO.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTime.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/LeveringsfrekevensStateCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinDataoverforselLeveranceTest {

// Follows deliveries from the overview of days down to a single delivery's errors, note, deletion
// and status change, and then the companies' delivery frequencies. Reading goes mostly through the
// client facade, while changes go through the stub, so refusals come without the client's objects
// between. The dates are fixed numbers, year, month and day in one integer, and the seeded
// deliveries have to lie around the same today. Delivery numbers are looked up in the database and
// built into ids of company, date and number. Each test logs on by itself, and several do so
// twice, to show a refusal before the same change is allowed.
constexpr int kIdag = 20261230;
constexpr int kIgaar = 20261229;

// Gives the error code of a refusal and 0 when the call goes through, so comparing with a code
// also fails when nothing was refused. Exceptions of other kinds pass on to the test.
template<class F>
int Afvist(F &&Call)
{
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    } catch (const EKOVSaveException &) {
        // Fejlkode gets a call that raises the current exception again, which works just as long
        // as this handler is running.
        return Fejlkode([&] { throw; });
    }
    return 0;
}

// The cast is not checked: the caller must name the class the facade put in the list, and the list
// must not be null. The result holds the list's own pointers, not copies, so the list must outlive
// it.
template<class T>
QList<T *> Objekter(TKOVObjectList *Liste)
{
    QList<T *> objekter;
    for (int i = 0; i < Liste->Count(); ++i)
        objekter.append(static_cast<T *>(Liste->Items(i)));
    return objekter;
}

class StandinDataoverforselLeveranceTest : public FacadeStandinTest
{
protected:
    TDataoverforselFacadeCO *Facade() { return FSystem->DataoverforselFacade(); }

    static void Dag(TKOVDate &Dag, int Dato) { Dag.SetAsInteger(Dato); }

    // The overview's rows by company, each with its codes per day.
    QMap<QString, QList<int>> Overblik(int Visning, const QString &FakturaNr = QString())
    {
        // The same day is given for both dates, yet the answer covers the fourteen days that end
        // with it.
        TKOVDate idag;
        Dag(idag, kIdag);
        TStatusOverblikStateCO *titler = nullptr;
        TStatusOverblikStateCO *datoer = nullptr;
        // The rows are the return value; the column titles and the dates come back through the
        // last two pointers, as objects of the same class as a row.
        TKOVObjectList *raekker
            = Held(Facade()->listStatusOverblik(Visning, &idag, &idag, QString(), FakturaNr, 1, titler, datoer));
        Held(titler);
        Held(datoer);
        // Kept in the fixture because the return value has room for the rows alone. The next call
        // overwrites them, so a test reads them before it asks again.
        FDatoer = datoer ? datoer->tals() : QList<int>();
        FTitler = titler ? titler->strings() : QStringList();
        QMap<QString, QList<int>> koder;
        // Keyed by company, so a test can look up a row without knowing its place. A second row of
        // the same company would replace the first.
        for (TStatusOverblikStateCO *r : Objekter<TStatusOverblikStateCO>(raekker))
            koder.insert(r->virkid(), r->tals());
        return koder;
    }

    // The array is taken by reference with its size, so an array of another length does not
    // compile, and the facade writes the four counts straight into the caller's. The fetch date
    // and time are dropped here; a test that needs them calls the facade itself.
    TKOVObjectList *Leverancer(int Visning, int MaksLinier, int Dato, int (&Antal)[4])
    {
        TKOVDate dag;
        Dag(dag, Dato);
        TKOVDate hentet;
        TKOVTime klok;
        return Held(Facade()->listLeveranceStatusVirksomhedDag(Visning, MaksLinier, QStringLiteral("1502-1"), &dag,
            Antal[0], Antal[1], Antal[2], Antal[3], &hentet, &klok));
    }

    QList<int> FDatoer;
    QStringList FTitler;
    dataoverforsel::TDataoverforselFacadeStub FStub;
};

// The fortnight up to today: Foderstoffen's worst status of today and yesterday, its Mondays and Thursdays
// without a delivery, Demo Grovvarer expected today; only rows with errors when asked for them.
TEST_F(StandinDataoverforselLeveranceTest, TheOverviewShowsEachCompanysDays)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const QMap<QString, QList<int>> alle = Overblik(1);
    // The 17th to the 30th, both included, make fourteen columns, so index 13 is today and index i
    // is the day 17 + i.
    ASSERT_EQ(FDatoer.size(), 14);
    EXPECT_EQ(FDatoer.first(), 20261217);
    EXPECT_EQ(FDatoer.last(), kIdag);
    EXPECT_EQ(FTitler.last(), QStringLiteral("Ons"));

    const QList<int> foder = alle.value(QStringLiteral("1502-1"));
    ASSERT_EQ(foder.size(), 14);
    // One code stands for the whole day: the goods error's 1 is shown and not the posted
    // delivery's 5.
    EXPECT_EQ(foder[13], 1) << "today: goods error beside a posted delivery";
    EXPECT_EQ(foder[12], 2) << "yesterday: data error beside one not posted";
    EXPECT_EQ(foder[11], 6) << "Monday 28th: due, not delivered";
    // The 28th is one of the company's delivery days, Monday and Thursday, and has no delivery, so
    // the code comes from the frequency and not from a delivery's status.
    EXPECT_EQ(foder[10], 3) << "the 27th: the invoice whose fertiliser waits for a rule";
    EXPECT_EQ(foder[9], 0);
    EXPECT_EQ(alle.value(QStringLiteral("1502-3")).value(13), 7) << "Demo Grovvarer is expected today";

    // Gathers the codes of all rows and days: the seed must show each code from 0 to 7 at least
    // once, and nothing outside that range.
    std::set<int> koder;
    for (const QList<int> &raekke : alle)
        koder.insert(raekke.begin(), raekke.end());
    EXPECT_EQ(koder, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    const QMap<QString, QList<int>> fejl = Overblik(0);
    EXPECT_TRUE(fejl.contains(QStringLiteral("1502-1")));
    EXPECT_FALSE(fejl.contains(QStringLiteral("1502-2"))) << "Maskinstationen Vest delivered without errors";

    // The search must find the invoice however its number is hyphenated. The query strips the
    // hyphens and the test sets one after the fourth digit, so 12345678 would be asked for as
    // 1234-5678. The number passes through an integer, so a seeded number with a leading zero
    // would not come back whole.
    const QString faktura = QString::fromStdString(std::to_string(
        Count("SELECT CAST(replace(faktura_nr, '-', '') AS INTEGER) FROM leverance WHERE virk_id = '1502-3' AND dato "
              "= 20261226")));
    EXPECT_EQ(Overblik(1, faktura.left(4) + QLatin1Char('-') + faktura.mid(4)).keys(), QStringList{"1502-3"});
}

TEST_F(StandinDataoverforselLeveranceTest, ADaysDeliveriesCarryTheirCountsAndErrors)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The third row sets the limit to one line: one delivery is listed, but the counts are still
    // 1, 0, 1 and 1, as they cover the day and not the lines shown. Likewise the second row lists
    // two of the three deliveries with unchanged counts.
    const struct
    {
        int Visning;
        int MaksLinier;
        int Dato;
        int Linier;
        int Antal[4];
    } tilfaelde[] = {
        {1, 50, kIdag, 3, {1, 0, 1, 1}},
        {0, 50, kIdag, 2, {1, 0, 1, 1}},
        {1, 1, kIdag, 1, {1, 0, 1, 1}},
        {1, 50, kIgaar, 2, {0, 1, 1, 0}},
        {1, 50, 20261201, 0, {0, 0, 0, 0}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(testing::Message() << t.Visning << "/" << t.MaksLinier << "/" << t.Dato);
        // Starting at -1 shows that the call writes all four counts, also the zeros of a day
        // without deliveries.
        int antal[4] = {-1, -1, -1, -1};
        EXPECT_EQ(Leverancer(t.Visning, t.MaksLinier, t.Dato, antal)->Count(), t.Linier);
        EXPECT_TRUE(std::equal(std::begin(antal), std::end(antal), std::begin(t.Antal)));
    }

    TKOVDate idag;
    Dag(idag, kIdag);
    TKOVDate hentet;
    TKOVTime klok;
    int antal[4];
    // Called directly and not through Leverancer, which does not hand on the fetch date and time.
    TKOVObjectList *idagsLeverancer = Held(Facade()->listLeveranceStatusVirksomhedDag(
        1, 50, QStringLiteral("1502-1"), &idag, antal[0], antal[1], antal[2], antal[3], &hentet, &klok));
    EXPECT_EQ(hentet.AsInteger(), kIdag);
    // The time as an integer is hours, minutes and seconds, so 60000 is 06:00:00.
    EXPECT_EQ(klok.AsInteger(), 60000) << "the consents were fetched at 06:00";

    const QList<TLeveranceStatusStateCO *> leverancer = Objekter<TLeveranceStatusStateCO>(idagsLeverancer);
    ASSERT_EQ(leverancer[0]->status(), 1);
    // The error list is fetched with the delivery's id, so it depends on the first delivery being
    // the one with status 1, which is asserted above.
    const QList<TLeveranceFejllisteStateCO *> fejl = Objekter<TLeveranceFejllisteStateCO>(
        Held(Facade()->listLeveranceFejllistePaaStatus(leverancer[0]->ObjectID())));
    ASSERT_EQ(fejl.size(), 2);
    EXPECT_EQ(fejl[0]->fejlnr(), 108);
    EXPECT_EQ(fejl[0]->fejldata(), QStringLiteral("Kalkammonsalpeter 27 N"));
    EXPECT_EQ(fejl[1]->fejldata(), QStringLiteral("Bindegarn"));

    EXPECT_TRUE(Facade()->hentLeveranceSomXML(leverancer[0]->ObjectID()).contains(leverancer[0]->identifikation()));
    // An id that matches no delivery is refused with a code; it does not give an empty text.
    EXPECT_EQ(Afvist([&] { FStub.hentLeveranceSomXML(QStringLiteral("1502-1-0-99")); }), 1516008);
}

// A note and a deletion are the national administrators'; a delivery is deleted only under its own company,
// with its lines and errors.
TEST_F(StandinDataoverforselLeveranceTest, ANoteAndADeletionAreNational)
{
    const QString id = QStringLiteral("1502-1-20261229-%1")
                           .arg(Count("SELECT nummer FROM leverance WHERE virk_id = '1502-1' AND dato = 20261229 AND "
                                      "status = 2"));
    // Makes sure there are errors to remove, so that the zero after the deletion proves something.
    ASSERT_EQ(Count("SELECT count(*) FROM leverance_fejl WHERE leverance_id = ?1", id), 2);
    // Just the id and the note are set. The stored status must still be 2 after the save, so a
    // note must not carry this object's other fields into the row.
    auto status = std::make_shared<dataoverforsel::TLeveranceStatusState>();
    status->setId(id);
    status->setNote(QStringLiteral("Fakturadato rettet af afgiver"));

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(Afvist([&] { FStub.gemLeveranceStatus(status); }), 1005001);
    EXPECT_EQ(Afvist([&] { FStub.sletLeverance(id, QStringLiteral("1502-1")); }), 1005001);
    // No delivery has a note in the seed, so this one count covers the whole table after the
    // refusals.
    EXPECT_EQ(Count("SELECT count(*) FROM leverance WHERE note <> ''"), 0);

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    FStub.gemLeveranceStatus(status);
    EXPECT_EQ(Count("SELECT count(*) FROM leverance WHERE id = ?1 AND note = 'Fakturadato rettet af afgiver' AND "
                    "ajour_ini = 'LANDSADM' AND status = 2",
                  id),
        1);

    // The company is part of the request and must be the delivery's own. The refusal leaves the
    // delivery in place, as the next call can still delete it.
    EXPECT_EQ(Afvist([&] { FStub.sletLeverance(id, QStringLiteral("1502-3")); }), 1516008);
    FStub.sletLeverance(id, QStringLiteral("1502-1"));
    // The lines and errors are counted by the deleted id, so rows left without their delivery
    // would show.
    for (const char *sql :
        {"SELECT count(*) FROM leverance WHERE id = ?1", "SELECT count(*) FROM leverance_linie WHERE leverance_id = ?1",
            "SELECT count(*) FROM leverance_fejl WHERE leverance_id = ?1"})
        EXPECT_EQ(Count(sql, id), 0) << sql;
}

// A double-click on an invoice's status runs it through the transfer: the lines no rule places are its errors
// and it stays in error; once a rule places them every line and the total are posted, summing to 0, and it is
// posted, however often the change comes. A loan delivery is held and let go; only national staff change it.
TEST_F(StandinDataoverforselLeveranceTest, TheStatusChangeTransfersTheInvoiceOnce)
{
    const QString id = QStringLiteral("1502-1-20261230-%1")
                           .arg(Count("SELECT nummer FROM leverance WHERE virk_id = '1502-1' AND dato = 20261230 AND "
                                      "status = 1"));
    // The postings point to the delivery by its number in idfelt2, not by its id.
    const qint64 nummer = Count("SELECT nummer FROM leverance WHERE id = ?1", id);
    // Sends nothing but the id: the server decides the next status from what it has stored, not
    // from what the client believes.
    auto skift = [&](const QString &Id) {
        auto l = std::make_shared<dataoverforsel::TLeveranceStatusState>();
        l->setId(Id);
        return FStub.skiftStatusForLeveranceStatus(l);
    };
    const std::string posteringer = "SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND idfelt1 = "
                                    "'DA' AND idfelt2 = "
        + std::to_string(nummer);
    // A sum over no rows is NULL in SQL. Turning it into -1 keeps an invoice without postings
    // apart from one whose postings balance at 0.
    const std::string sum = "SELECT coalesce(sum(belob_oere), -1) FROM eksternpostering WHERE system_nummer = 5001 "
                            "AND idfelt1 = 'DA' AND idfelt2 = "
        + std::to_string(nummer);
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(Afvist([&] { skift(id); }), 1005001);

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    auto svar = skift(id);
    ASSERT_TRUE(svar);
    EXPECT_EQ(svar->id(), id);
    EXPECT_EQ(svar->status(), 1) << "neither line has a rule";
    EXPECT_EQ(svar->leverancedato(), kIdag);
    EXPECT_EQ(Count(posteringer), 0);
    // The seed already had two such errors on this delivery, so the run must renew them and not
    // add two more.
    EXPECT_EQ(Count("SELECT count(*) FROM leverance_fejl WHERE leverance_id = ?1 AND fejlnr = 108", id), 2);

    // Both goods texts linked to the fertiliser group, whose plan account is 2110 00: the fertiliser by the
    // company's own link, the twine by a link for every company, as "Kopier. Valgt gruppe" saves them.
    Execute("INSERT INTO vare_til_gruppe (id, nummer, virk_id, vare_tekst, deltekst, kskode, gruppe_id, ajour_dato, "
            "ajour_ini) VALUES ('VG-91', 91, '1502-1', 'Kalkammonsalpeter 27 N', '', 0, 'G-12-3', 0, ''), ('VG-92', "
            "92, NULL, 'Bindegarn', '', 0, 'G-12-3', 0, '')");
    // The first round posts, the second must leave everything as it was. A posted invoice keeps
    // status 5, so repeating the change does not take it back.
    for (int gang = 1; gang <= 2; ++gang) {
        svar = skift(id);
        EXPECT_EQ(svar->status(), 5) << gang;
        EXPECT_EQ(Count(posteringer), 3) << "two lines and the total, posted once: " << gang;
        EXPECT_EQ(Count(sum), 0) << gang;
        // Plan account 2110 00 is stored as 211000, and a purchase line of 1,234.56 kroner as
        // -123456 øre. The total has the opposite sign, which brings the sum to 0.
        EXPECT_EQ(Count(posteringer + " AND konto = 211000 AND belob_oere = -123456"), 1) << gang;
        // Lines placed by a rule lose their errors in the same run.
        EXPECT_EQ(Count("SELECT count(*) FROM leverance_fejl WHERE leverance_id = ?1 AND fejlnr = 108", id), 0);
    }

    // The query gives just the number; the date in the id is written out, so the seeded loan
    // delivery must lie on the 28th.
    const QString laan = QStringLiteral("1550-1-20261228-%1")
                             .arg(Count("SELECT nummer FROM leverance WHERE virk_id = '1550-1' AND status = 4"));
    // A loan delivery goes back and forth between 4 and 3, so here a repeated change does undo the
    // first, unlike an invoice's.
    EXPECT_EQ(skift(laan)->status(), 3);
    EXPECT_EQ(skift(laan)->status(), 4);
}

// Under --drop-answers the first status change is carried out and its answer lost; the change repeated, as the
// client repeats it on the lost connection, posts nothing again.
class StandinLeveranceTabtSvarTest : public StandinDataoverforselLeveranceTest
{
protected:
    // The drop is added to the arguments of the base class, so the server is otherwise started as
    // for the other delivery tests. The 1 limits it to the first call.
    QStringList ServerArgs() const override
    {
        return StandinDataoverforselLeveranceTest::ServerArgs()
            + QStringList{QStringLiteral("--drop-answers"), QStringLiteral("skiftStatusForLeveranceStatus:1")};
    }
};

TEST_F(StandinLeveranceTabtSvarTest, ALostAnswerOfTheStatusChangePostsOnce)
{
    const QString id = QStringLiteral("1502-1-20261230-%1")
                           .arg(Count("SELECT nummer FROM leverance WHERE virk_id = '1502-1' AND dato = 20261230 AND "
                                      "status = 1"));
    const std::string posteringer = "SELECT count(*) FROM eksternpostering WHERE idfelt1 = 'DA' AND idfelt2 = "
        + std::to_string(Count("SELECT nummer FROM leverance WHERE id = ?1", id));
    // The links are in place before the first change, so that one has everything it needs to post
    // the whole invoice.
    Execute("INSERT INTO vare_til_gruppe (id, nummer, virk_id, vare_tekst, deltekst, kskode, gruppe_id, ajour_dato, "
            "ajour_ini) VALUES ('VG-91', 91, '1502-1', 'Kalkammonsalpeter 27 N', '', 0, 'G-12-3', 0, ''), ('VG-92', "
            "92, '1502-1', 'Bindegarn', '', 0, 'G-12-3', 0, '')");
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    auto l = std::make_shared<dataoverforsel::TLeveranceStatusState>();
    l->setId(id);
    // Any exception will do: what counts is that the client got no answer, not how the lost
    // connection is reported.
    EXPECT_ANY_THROW(FStub.skiftStatusForLeveranceStatus(l));
    // Counted before the repeat: the three postings are there although the client saw a failure,
    // so the work was done and just the answer lost.
    EXPECT_EQ(Count(posteringer), 3);
    // The same object is sent again, as a client would that does not know the outcome. It must be
    // told status 5 with the number of postings unchanged.
    const auto svar = FStub.skiftStatusForLeveranceStatus(l);
    ASSERT_TRUE(svar);
    EXPECT_EQ(svar->status(), 5);
    EXPECT_EQ(Count(posteringer), 3);
}

// A frequency saved as new for a company that has one changes that one: saved twice it is still one, and
// the frequency screen finds exactly one to edit.
TEST_F(StandinDataoverforselLeveranceTest, ANewFrequencyOfACompanyIsItsOne)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const QList<TLeveringsfrekevensStateCO *> foder
        = Objekter<TLeveringsfrekevensStateCO>(Held(Facade()->findLeveringsfrekevens(QStringLiteral("1502-1"))));
    ASSERT_EQ(foder.size(), 1);
    // The same Mondays and Thursdays that the overview marks when no delivery came.
    EXPECT_TRUE(foder[0]->mandag() && foder[0]->torsdag() && !foder[0]->onsdag());

    auto ny = std::make_shared<dataoverforsel::TLeveringsfrekevensState>();
    // The id still says new at both saves below, so it cannot be what ties the second save to the
    // first; the company has to be.
    ny->setId(QStringLiteral("[NEW]7"));
    ny->setVirkid(QStringLiteral("1502-3"));
    ny->setTirsdag(true);
    ny->setFrequencyType(dataoverforsel::FrequencyTypes::Days);
    EXPECT_EQ(Afvist([&] { FStub.gemLeveringsfrekevens(ny); }), 1005001);

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    FStub.gemLeveringsfrekevens(ny);
    FStub.gemLeveringsfrekevens(ny);
    EXPECT_EQ(Count("SELECT count(*) FROM leveringsfrekvens WHERE virk_id = '1502-3'"), 1);
    // Read back through the client's facade, so the row also shows what the test never set: the
    // company's name and the initials of the user who saved.
    const QList<TLeveringsfrekevensStateCO *> grovvarer
        = Objekter<TLeveringsfrekevensStateCO>(Held(Facade()->findLeveringsfrekevens(QStringLiteral("1502-3"))));
    ASSERT_EQ(grovvarer.size(), 1);
    EXPECT_TRUE(grovvarer[0]->tirsdag());
    EXPECT_EQ(grovvarer[0]->frequencyType(), dataoverforsel::FrequencyTypes::Days);
    EXPECT_EQ(grovvarer[0]->afgiverVirksomhedsnavn(), QStringLiteral("Demo Grovvarer A/S"));
    EXPECT_EQ(grovvarer[0]->ajourInit(), QStringLiteral("LANDSADM"));

    // The same object is used again with another company, so the company is the one thing that
    // differs from the saves that went through.
    ny->setVirkid(QStringLiteral("1530-1"));
    EXPECT_EQ(Afvist([&] { FStub.gemLeveringsfrekevens(ny); }), 1516041) << "SKAT delivers nothing";
    EXPECT_EQ(Count("SELECT count(*) FROM leveringsfrekvens WHERE virk_id = '1530-1'"), 0);
}

} // namespace StandinDataoverforselLeveranceTest
} // namespace StandinTest
