// The statement-pictures facade object against the stand-in, as Østergård's (property 10001, system number
// 5001) consultant works on the statement of the task chosen for it: the grain picture's lines against
// SQL over the postings, changed by a cash-book posting and a status posting; the combined call whose
// answer serves the same reads without a call; a depreciation rate recalculated; the BBR units stepped
// through to their end; an analysis line saved through its confirmation; and a locked task's refusal.

#include <functional>
#include <map>
#include <set>

#include <QDate>

#include "StandinFacadeFixture.h"
#include "StandinKasseFixture.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederFacadeTest {

// The SQL strings further down carry 5001 as a literal, so a change of this constant has to be
// made there too.
constexpr int kSystemNummer = 5001;
// Six-digit account numbers join the basic account and its specification: 101000 is basic account
// 1010 with specification 00. Aflaest builds its keys in this form, and the konto column is
// compared in it.
constexpr int kKorn = 101000;
constexpr int kBank = 601000;
constexpr int kEgenkapital = 701000;
// A basic account of four digits, without the two digits of the specification that the constants
// above include. The harvester below is a specification under it.
constexpr int kMaskiner = 6410;
constexpr int kMejetaersker = 2;

qint64 Oere(double Kroner)
{
    // Rounding matters, since a decimal amount is seldom exact as a double: 123456.78 * 100 may
    // land just below 12345678, and a plain cast would then lose an øre. In whole øre the figures
    // can be compared for equality.
    return qRound64(Kroner * 100);
}

// A statement line's figures in øre.
struct TLinie
{
    qint64 Primo = 0;
    qint64 Omsaetning = 0;
    qint64 Intern = 0;
    qint64 Efterpostering = 0;
    qint64 Ultimo = 0;
    // Compares all five figures, which lets a single EXPECT_EQ compare whole maps of lines.
    bool operator==(const TLinie &) const = default;
};

using TLinier = std::map<int, TLinie>;

class StandinOpgoerelseBillederFacadeTest : public StandinKasseTest
{
protected:
    void SetUp() override
    {
        RegisterPosteringerClasses();
        RegisterOpgoerelseClasses();
        RegisterOpgoerelsebillederClasses();
        StandinKasseTest::SetUp();
        // A fatal failure in the base SetUp just returns from that function. Without this check
        // the lines below would go on to use FSystem after a failed start.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(FSystem->aktueltMedlem()->systemNummer(), kSystemNummer);
        // An ASSERT inside VaelgOpgave leaves that method alone, so the call stands last here.
        // GoogleTest then skips the test body, while TearDown still runs.
        VaelgOpgave();
    }

    void TearDown() override
    {
        // The two postings of a pair from NyPar point at each other. This pass cuts the links
        // while every held object still exists; the release waits for a loop of its own. The cast
        // picks the postings out of a list of mixed types.
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            if (auto *postering = dynamic_cast<TPosteringStateCO *>(obj))
                postering->SetModpostering(nullptr);
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            TKOVForretningsKlasse::Free(obj);
        StandinKasseTest::TearDown();
    }

    TOpgoerelseBillederFacadeCO &Facade() { return *FSystem->opgoerelseBillederFacade(); }

    // The property's saved task choice, as the task selection takes it over into the system object.
    void VaelgOpgave()
    {
        // Starts as null because the call may leave it untouched. It is deleted before the ASSERT,
        // so a failed lookup does not leak it.
        TMultiError *fejl = nullptr;
        TOpgavevalgStateCO *opgave = FSystem->opgoerelseFacade()->hentOpgave(fejl, kSystemNummer);
        delete fejl;
        ASSERT_NE(opgave, nullptr);
        // The four dates are taken over as plain integers of the form yyyymmdd, and this must be
        // done before the task object is released below.
        FSystem->SetopgaveValgFradato(opgave->opgoerelseFradato()->AsInteger());
        FSystem->SetopgaveValgTildato(opgave->opgoerelseTildato()->AsInteger());
        FSystem->SetopgaveValgSidsteFradato(opgave->opgoerelseSidsteFradato()->AsInteger());
        FSystem->SetopgaveValgSidsteTildato(opgave->opgoerelseSidsteTildato()->AsInteger());
        TKOVForretningsKlasse::Free(opgave);
        // The period of every SQL comparison and the date of new postings come from these dates,
        // so a zero here would make the tests meaningless.
        ASSERT_NE(FSystem->opgaveValgFradato(), 0);
    }

    // Hands an object over to TearDown for release and returns it, so that a call can be wrapped
    // in place. Null passes through without being listed, and the caller can assert on it
    // afterwards. An object given here must not also be freed by the test, unless the test holds a
    // further reference to it.
    template<class T>
    T *Held(T *Obj)
    {
        if (Obj)
            FHeld.append(Obj);
        return Obj;
    }

    // Turns a list of statement lines into figures by account and releases the list, leaving the
    // caller's pointer null. A null list gives an empty map. Should two lines have the same
    // account, the later one replaces the earlier.
    static TLinier Aflaest(TKOVObjectList *&Liste)
    {
        TLinier result;
        for (int i = 0; Liste && i < Liste->Count(); ++i) {
            const auto *l = static_cast<TOpgoerelseStateCO *>(Liste->Objects(i));
            // The values are matched to the fields of TLinie by position, so their order must
            // follow the declaration; two swapped qint64 values would still compile. Basic account
            // 1010 with specification 0 gets the key 1010 * 100 + 0 = 101000.
            result[l->kontoGrund() * 100 + l->kontoSpecifikation()]
                = {Oere(l->primoBelob()), Oere(l->omsaetningBelob()), Oere(l->internomsaetningBelob()),
                    Oere(l->efterposteringBelob()), Oere(l->ultimoBelob())};
        }
        if (Liste)
            FreeAndNilObjectList(Liste);
        return result;
    }

    // The picture's lines of both parts as the facade hands them out; the lists are released at once, so
    // that the next read gets fresh lines.
    std::pair<TLinier, TLinier> Billede(const QString &Kode, bool VisAlle = false)
    {
        TKOVError *meddelelser = nullptr;
        TKOVObjectList *notater = nullptr;
        TKOVObjectList *primaer = nullptr;
        TKOVObjectList *sekundaer = nullptr;
        TKOVObjectList *ingenSuppl = nullptr;
        Facade().beregnOpgoerelse(Kode,
            TOpgoerelseBillederFacadeCO::DelPrimaerKonti | TOpgoerelseBillederFacadeCO::DelSekundaerKonti, meddelelser,
            notater, primaer, ingenSuppl, false, sekundaer, ingenSuppl, false, VisAlle);
        // EXPECT is used since a GoogleTest ASSERT cannot stand in a function that returns a
        // value. The method therefore goes on after a missing list, which Aflaest reads as empty.
        EXPECT_EQ(meddelelser, nullptr);
        delete meddelelser;
        EXPECT_NE(primaer, nullptr);
        EXPECT_NE(sekundaer, nullptr);
        return {Aflaest(primaer), Aflaest(sekundaer)};
    }

    // The same figures by SQL over the stand-in's postings in the task period, debit positive: the cash
    // book's movements (a receipt credits the posting's account), the statement's internal turnover and
    // adjusting postings, and the status postings of the day before it as the opening. The accounts Fra to
    // Til with any posting, none of them a payment type's.
    TLinier Databasen(int Fra, int Til) const
    {
        // BETWEEN includes both ends, so postings on the first and the last day of the task count.
        const std::string periode
            = std::to_string(FSystem->opgaveValgFradato()) + " AND " + std::to_string(FSystem->opgaveValgTildato());
        // The integer is split into year, month and day because the day before cannot be found by
        // subtracting 1: 20240101 has to become 20231231, not 20240100.
        const QDate fra(FSystem->opgaveValgFradato() / 10000, FSystem->opgaveValgFradato() / 100 % 100,
            FSystem->opgaveValgFradato() % 100);
        const QDate dagFoer = fra.addDays(-1);
        const std::string primo = std::to_string(dagFoer.year() * 10000 + dagFoer.month() * 100 + dagFoer.day());
        const std::string konti = " AND konto BETWEEN " + std::to_string(Fra) + " AND " + std::to_string(Til);
        // This fragment and the one for the postings end inside a WHERE clause, so that further
        // conditions can be appended with AND.
        const std::string kasse
            = " FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato BETWEEN " + periode + konti;
        const std::string postering = " FROM postering WHERE system_nummer = 5001" + konti;
        const std::string perioden = " AND dato BETWEEN " + periode;
        // SUM over no rows is NULL in SQL; COALESCE makes it 0, so an account found in one table
        // gets a zero from the other.
        const auto sum = [&](const std::string &Kilde, int Konto) {
            return Count("SELECT COALESCE(SUM(belob_oere), 0)" + Kilde + " AND konto = " + std::to_string(Konto));
        };
        // Collects the accounts of both tables, with an account that occurs in both kept once.
        std::set<int> alle;
        // The outer parentheses around the OR are needed: AND binds tighter, and without them the
        // opening postings would be taken from all properties and accounts.
        for (const std::string &sql : {"SELECT konto" + kasse,
                 "SELECT konto" + postering + " AND ((posterings_type IN ('I', 'E')" + perioden
                     + ") OR (posterings_type = 'U' AND dato = " + primo + "))"}) {
            // Count gives back a single number, so the accounts are fetched one at a time by a
            // growing offset. ORDER BY keeps the sequence the same from query to query, and a
            // negative result marks the end.
            for (qint64 offset = 0;; ++offset) {
                const qint64 konto = Count(
                    "SELECT DISTINCT konto FROM (" + sql + ") ORDER BY konto LIMIT 1 OFFSET " + std::to_string(offset));
                if (konto < 0)
                    break;
                alle.insert(int(konto));
            }
        }
        TLinier result;
        for (const int konto : alle) {
            TLinie &l = result[konto];
            // The internal and adjusting sums have to be found first, because the movements below
            // add them in.
            l.Intern = sum(postering + " AND posterings_type = 'I'" + perioden, konto);
            l.Efterpostering = sum(postering + " AND posterings_type = 'E'" + perioden, konto);
            // The movements are the cash book's, the internal and the adjusting postings together.
            l.Omsaetning = -sum(kasse, konto) + l.Intern + l.Efterpostering;
            // Status postings count here just as the opening, by their date on the day before the
            // period. One dated within the period does not enter these sums, so a line closed by
            // such a status cannot be checked against this method.
            l.Primo = sum(postering + " AND posterings_type = 'U' AND dato = " + primo, konto);
            l.Ultimo = l.Primo + l.Omsaetning;
        }
        return result;
    }

    // A posting of the statement of Type ("U" status, "E" adjusting) and its counter-posting, linked both
    // ways, on the task period's last day.
    std::pair<TPosteringStateCO *, TPosteringStateCO *> NyPar(QChar Type, int Konto, int Mod, double Belob)
    {
        // Both are held from the start, so a failing test still releases them. The caller must not
        // free them.
        TPosteringStateCO *postering = Held(CreateNew<TPosteringStateCO>());
        TPosteringStateCO *mod = Held(CreateNew<TPosteringStateCO>());
        // The counter-posting gets the opposite amount, so the pair sums to zero.
        const std::tuple<TPosteringStateCO *, int, double> dele[] = {{postering, Konto, Belob}, {mod, Mod, -Belob}};
        for (const auto &[p, konto, belob] : dele) {
            p->SetposteringsTypeKode(Type);
            TQ27KontoNr nummer;
            nummer.SetAsInteger(konto);
            p->Setkontonummer(&nummer);
            TKOVDate dato;
            // The last day still lies within the period, so an adjusting posting made here is
            // found by Databasen.
            dato.SetAsInteger(FSystem->opgaveValgTildato());
            p->Setdato(&dato);
            p->SetregnskabsType(QChar(u'F'));
            p->SettekstPostering(QStringLiteral("Optalt"));
            p->Setbelob(belob);
            // The sign decides the side: for 500 the posting gets D and its counter-posting, at
            // -500, gets K. Zero counts as D.
            p->SetdebetKredit(QChar(belob < 0 ? u'K' : u'D'));
        }
        // The links form a cycle, which TearDown has to break before it releases the objects.
        postering->SetModpostering(mod);
        mod->SetModpostering(postering);
        return {postering, mod};
    }

    // How many requests of the operation the server answered during Call: a read of the task's pictures
    // after it marks where the log has to reach.
    qsizetype Kald(const QString &Operation, const std::function<void()> &Call)
    {
        // The spaces on both sides keep the name from matching as part of a longer one, and
        // Operation must be given the same way. This marker operation cannot itself be counted
        // here, as the method calls it once on its own account.
        const QString maerke = QStringLiteral(" OpgoerelseBillederFacade.hentBruttoraekkefolgeForAktuelleOpgave ");
        const QString foer = FServer->Log();
        Call();
        Facade().hentBruttoraekkefolgeForAktuelleOpgave();
        // The log may lag behind the calls. Once one more marker is in it than before, the
        // requests made by Call, which came earlier, are expected there too. Without the wait, a
        // request logged late would be taken for a read served without a call.
        const QString efter
            = FServer->WaitForLog([&](const QString &Log) { return Log.count(maerke) > foer.count(maerke); });
        // The log also holds what came before, so the difference is what Call caused.
        return efter.count(Operation) - foer.count(Operation);
    }

    // Objects to be released by TearDown, one entry for each reference handed to Held.
    QList<TKOVForretningsKlasse *> FHeld;
};

// The grain picture's own lines and its linked cost lines are the postings' sums; a cash-book sale of grain
// credits its movements, and a status posting on the bank is its closing.
TEST_F(StandinOpgoerelseBillederFacadeTest, ThePicturesLinesAreTheSumsOfThePostings)
{
    const auto [korn, omkostninger] = Billede(QStringLiteral("KK"));
    // Stops the test here, since at() below throws for an account that is not in the map.
    ASSERT_TRUE(korn.count(kKorn));
    // Whole maps are compared, so an account too many or too few fails as well as a wrong figure.
    EXPECT_EQ(korn, Databasen(101000, 101099));
    EXPECT_EQ(omkostninger, Databasen(211000, 239999));
    EXPECT_NE(korn.at(kKorn).Intern, 0) << "grain of the own harvest sown";

    TEksternposteringStateCO *kasse = Held(NyPostering(QStringLiteral("Salg af korn"), 77002, 1000, AabenDato()));
    TQ27KontoNr konto;
    konto.SetAsInteger(kKorn);
    kasse->Setkontonummer(&konto);
    FSystem->kasseregistreringFacade()->savePostering(kasse, false);
    ASSERT_EQ(kasse->Error(), nullptr);
    // A copy of the line as it was before the sale. A receipt of 1000 kroner is a credit of 100000
    // øre, so movements and closing both fall by that much while the opening, internal and
    // adjusting figures must stay.
    TLinie ventet = korn.at(kKorn);
    ventet.Omsaetning -= 100000;
    ventet.Ultimo -= 100000;
    const TLinier kornEfter = Billede(QStringLiteral("KK")).first;
    EXPECT_EQ(kornEfter.at(kKorn), ventet);
    EXPECT_EQ(kornEfter, Databasen(101000, 101099));

    // Read before the status is saved; the checks below need the old closing and the old
    // movements.
    const TLinie bank = Billede(QStringLiteral("FI")).first.at(kBank);
    const auto status = NyPar(QChar(u'U'), kBank, kEgenkapital, 123456.78);
    TMultiError *spoergsmaal = nullptr;
    // The counter-posting is passed before the posting itself, the reverse of the order in the
    // pair.
    FSystem->posteringerFacade()->savePostering(0, status.second, status.first, spoergsmaal);
    EXPECT_EQ(spoergsmaal, nullptr);
    ASSERT_EQ(status.first->Error(), nullptr);
    const TLinie optalt = Billede(QStringLiteral("FI")).first.at(kBank);
    // The status sets the closing to the counted amount instead of being added to it: 123456.78
    // kroner gives exactly 12345678 øre.
    EXPECT_EQ(optalt.Ultimo, 12345678);
    EXPECT_NE(bank.Ultimo, optalt.Ultimo);
    EXPECT_EQ(optalt.Omsaetning, bank.Omsaetning) << "the movements stay";

    // The proposal closes the line on its status; it is not stored yet.
    TOpgoerelseStateCO *linie = Held(Facade().danOpgoerelseStateObjekt(kBank / 100, 0, QStringLiteral("FI")));
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(Oere(linie->ultimoBelob()), optalt.Ultimo);
    TKOVObjectList *forslag = Facade().listForslagPosteringer(linie, QChar(u'E'), kSystemNummer);
    ASSERT_NE(forslag, nullptr);
    ASSERT_EQ(forslag->Count(), 1);
    const auto *p = static_cast<TPosteringStateCO *>(forslag->Objects(0));
    EXPECT_TRUE(p->ArrivedAsNew());
    // The proposal is the gap between the counted closing and what the postings explain. With an
    // opening of 20000, movements of 80000 and a count of 123456.78 it would be 23456.78.
    EXPECT_EQ(Oere(p->belob()), optalt.Ultimo - (bank.Primo + bank.Omsaetning));
    // p points into this list, so the list is released after the last use of p.
    FreeAndNilObjectList(forslag);
}

// The combined call saves an adjusting posting and recalculates the picture; its answer serves the reads of
// its property, picture and settings (statement, calculation, status, affected mark), and any other read
// asks the server.
TEST_F(StandinOpgoerelseBillederFacadeTest, TheCombinedCallsAnswerServesOnlyTheSameRead)
{
    const auto par = NyPar(QChar(u'E'), kKorn, kBank, 500);
    TMultiError *spoergsmaal = nullptr;
    // A caller of a name of its own asks for all seven steps.
    TBundledCallsController::ExecuteBundledCalls(QStringLiteral("TfrmStatusEfterposteringer.gem"), 0, 0,
        TOpgoerelseBillederFacadeCO::DelPrimaerKonti | TOpgoerelseBillederFacadeCO::DelSekundaerKonti, par.second,
        par.first, QStringLiteral("KK"), false, false, false, spoergsmaal);
    EXPECT_EQ(spoergsmaal, nullptr);
    // The cases expecting zero requests rest on this answer being ready, so there is no point in
    // going on without it.
    ASSERT_TRUE(TBundledCallsController::IsBundledCallsUsable());
    EXPECT_EQ(par.first->Error(), nullptr);
    // Both objects must have received their ids from the save; the id is used to find the stored
    // row just below.
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(par.first));
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(par.second));
    EXPECT_EQ(Count("SELECT belob_oere FROM postering WHERE id = ?1", par.first->ObjectID()), 50000);

    // The SQL runs after the save, so these lines must already include the adjusting posting of
    // 500 kroner.
    EXPECT_EQ(Billede(QStringLiteral("KK")).first, Databasen(101000, 101099)) << "the cached lines are the server's";

    // Each of these helpers returns a call to be run later, inside Kald. The call also checks its
    // result, so a read that sends no request but yields nothing cannot pass. Kode is captured as
    // a pointer, which holds for the string literals used in the table.
    const auto beregnOpgoerelse = [this](const char *Kode, bool VisAlle) {
        return [this, Kode, VisAlle] { EXPECT_FALSE(Billede(QString::fromLatin1(Kode), VisAlle).first.empty()); };
    };
    const auto beregnBillede = [this](const char *Kode) {
        return [this, Kode] {
            TMultiError *fejl = nullptr;
            TMultiError *meddelelser = nullptr;
            TMultiError *spoergsmaal = nullptr;
            TKontoNummer14CifretStateCO *konto = nullptr;
            Facade().beregnBillede(fejl, konto, 0, meddelelser, spoergsmaal, QString::fromLatin1(Kode));
            EXPECT_EQ(fejl, nullptr);
            EXPECT_EQ(konto, nullptr) << "no account in error";
            delete fejl;
            delete meddelelser;
            delete spoergsmaal;
        };
    };
    // The calculated picture's state; one never calculated has none.
    const auto status = [this](const char *Kode, const char *Tilstand) {
        // The ASSERT leaves just this inner call, so the remaining cases still run.
        return [this, Kode, Tilstand] {
            TStatusoplysningerStateCO *s = FSystem->opgoerelseFacade()->hentStatusoplysninger(
                FSystem->aktueltMedlem(), QString::fromLatin1(Kode));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->tilstandDrift(), QString::fromUtf8(Tilstand));
            TKOVForretningsKlasse::Free(s);
        };
    };
    const auto beroert = [this](const char *Kode) {
        return [this, Kode] {
            EXPECT_FALSE(
                FSystem->opgoerelseFacade()->erBilledeBeroertTidlBeregnet(QString::fromLatin1(Kode), kSystemNummer));
        };
    };
    struct TCase
    {
        const char *Navn;
        const char *Operation;
        std::function<void()> Call;
        // The number of requests expected in the server's log: 0 when the stored answer serves the
        // read, 1 when the server is asked.
        qsizetype Kald;
    };
    // The four reads that match come first, then five that differ in picture or in the setting for
    // all lines. The statement for KK was already read once above, so its 0 also shows that
    // reading does not use up the answer.
    const TCase cases[] = {
        {"the same statement", "OpgoerelseBillederFacade.beregnOpgoerelse", beregnOpgoerelse("KK", false), 0},
        {"the same calculation", "OpgoerelseBillederFacade.beregnBillede", beregnBillede("KK"), 0},
        {"the same status", "OpgoerelseFacade.hentStatusoplysninger", status("KK", "Beregnet"), 0},
        {"the same mark", "OpgoerelseFacade.erBilledeBeroertTidlBeregnet", beroert("KK"), 0},
        {"all lines", "OpgoerelseBillederFacade.beregnOpgoerelse", beregnOpgoerelse("KK", true), 1},
        {"another statement", "OpgoerelseBillederFacade.beregnOpgoerelse", beregnOpgoerelse("FI", false), 1},
        {"another status", "OpgoerelseFacade.hentStatusoplysninger", status("BS", ""), 1},
        {"another mark", "OpgoerelseFacade.erBilledeBeroertTidlBeregnet", beroert("FI"), 1},
        {"another calculation", "OpgoerelseBillederFacade.beregnBillede", beregnBillede("FI"), 1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The surrounding spaces make the operation match as a whole word in the log.
        EXPECT_EQ(Kald(QStringLiteral(" %1 ").arg(QString::fromLatin1(c.Operation)), c.Call), c.Kald);
    }
    EXPECT_TRUE(TBundledCallsController::IsBundledCallsUsable()) << "a read past the cache keeps it";
}

// The machinery account's combine harvester at a new rate: asked first, recalculated once confirmed.
TEST_F(StandinOpgoerelseBillederFacadeTest, AChangedDepreciationRateIsRecalculated)
{
    // Finds the harvester's line in a list and releases the rest. A null list or a missing line
    // gives null.
    const auto mejetaersker = [this](TKOVObjectList *Liste) -> TOpgoerelseStateCO * {
        TOpgoerelseStateCO *fundet = nullptr;
        for (int i = 0; Liste && i < Liste->Count(); ++i) {
            auto *l = static_cast<TOpgoerelseStateCO *>(Liste->Objects(i));
            if (l->kontoSpecifikation() == kMejetaersker) {
                fundet = l;
                // The extra reference keeps the line alive when the list that owns it is released
                // below; Held takes care of that reference.
                fundet->IncRefCount();
            }
        }
        if (Liste)
            FreeAndNilObjectList(Liste);
        return Held(fundet);
    };
    // Starts at a value other than the expected 0, so the check below shows that the call has set
    // it.
    int tilstand = 2;
    TOpgoerelseStateCO *linie = mejetaersker(
        Facade().listAfskrivningSpecifikation(tilstand, QString(), kMaskiner, 0, QStringLiteral("AOD"), 1));
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(tilstand, 0);
    EXPECT_EQ(linie->afskrivningsPct(), 25.0);
    const double foer = linie->periodensAfskrivning();
    // Changes the client's object; the new rate reaches the server when this line is passed to the
    // calculation.
    linie->SetafskrivningsPct(30);

    // One attempt at the calculation with the given confirmation. The result comes back in three
    // ways: the list returned, the flag, and the number of questions, which is 0 when no question
    // object was made.
    const auto beregn = [&](int Bekraeftelse, bool &Beregnet, int &Spoergsmaal) {
        TMultiError *fejl = nullptr;
        TMultiError *meddelelser = nullptr;
        TMultiError *spoergsmaal = nullptr;
        TKOVObjectList *linier = Facade().beregnAfskrivningsObjekt(
            Beregnet, QString(), fejl, Bekraeftelse, 0, meddelelser, linie, spoergsmaal, QStringLiteral("AOD"), 1);
        EXPECT_EQ(fejl, nullptr);
        Spoergsmaal = spoergsmaal ? spoergsmaal->Count() : 0;
        delete fejl;
        delete meddelelser;
        delete spoergsmaal;
        return linier;
    };
    // Starts as true so that the false expected after the unconfirmed attempt must come from the
    // call.
    bool beregnet = true;
    int spoergsmaal = 0;
    EXPECT_EQ(beregn(0, beregnet, spoergsmaal), nullptr);
    EXPECT_FALSE(beregnet);
    EXPECT_EQ(spoergsmaal, 1);

    // The same changed line is sent again, now with 64 as the confirmation, and this time new
    // lines come back without a question.
    TOpgoerelseStateCO *ny = mejetaersker(beregn(64, beregnet, spoergsmaal));
    EXPECT_TRUE(beregnet);
    EXPECT_EQ(spoergsmaal, 0);
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->afskrivningsPct(), 30.0);
    // On an unchanged basis the depreciation follows the rate: 25000 at 25 percent becomes 25000 *
    // 30 / 25 = 30000.
    EXPECT_DOUBLE_EQ(ny->periodensAfskrivning(), foer * 30 / 25);
    EXPECT_DOUBLE_EQ(ny->ultimoBelob(), ny->afskrivningsGrundlag() - ny->periodensAfskrivning());
}

// From the start the units come one by one; past the last one the server refuses and the number stays.
TEST_F(StandinOpgoerelseBillederFacadeTest, TheBbrUnitsEndInAnErrorPastTheLast)
{
    // Both input and output: each call reads the unit reached so far and moves the number on to
    // the next, beginning from 0.
    int nummer = 0;
    QList<int> enheder;
    QList<int> antal;
    int afvist = 0;
    // The limit of 10 ends the loop even if the server never refuses, and the checks below then
    // fail instead of the test hanging.
    while (enheder.size() < 10) {
        TKOVObjectList *vurderinger = nullptr;
        afvist = Fejlkode([&] { vurderinger = Facade().hentNaesteBBRVurdering(nummer); });
        // A refusal leaves no list to read, so the loop ends before the count and the number are
        // recorded.
        if (afvist != 0)
            break;
        ASSERT_NE(vurderinger, nullptr);
        antal.append(vurderinger->Count());
        FreeAndNilObjectList(vurderinger);
        enheder.append(nummer);
    }
    EXPECT_EQ(afvist, 1790021);
    EXPECT_EQ(enheder, QList<int>({24711, 24718, 24725}));
    EXPECT_EQ(antal, QList<int>({3, 2, 0})) << "the machine hall is not valued yet";
    // The refused call was given 24725 and must leave it as it was, not reset it or move it on.
    EXPECT_EQ(nummer, 24725);
}

// A changed figure of an analysis picture asks one question; the repeat with 64 stores it, and the
// picture read again shows it.
TEST_F(StandinOpgoerelseBillederFacadeTest, AnAnalysisLineSavesThroughItsConfirmation)
{
    TKOVDate fra;
    TKOVDate til;
    fra.SetAsInteger(DemoDato(1, 101));
    til.SetAsInteger(DemoDato(1, 1231));
    const auto linie210 = [&]() -> TAnalyseNrDataStateCO * {
        TKOVObjectList *billede
            = Facade().listAnalyseBillede(11, QChar(u'P'), &fra, kSystemNummer, &til, false, QStringLiteral("SA"));
        TAnalyseNrDataStateCO *fundet = nullptr;
        for (int i = 0; billede && i < billede->Count(); ++i) {
            auto *l = static_cast<TAnalyseNrDataStateCO *>(billede->Objects(i));
            if (l->linieNr() == 210) {
                fundet = l;
                fundet->IncRefCount();
            }
        }
        if (billede)
            FreeAndNilObjectList(billede);
        return fundet;
    };
    TAnalyseNrDataStateCO *linie = linie210();
    ASSERT_NE(linie, nullptr);
    ASSERT_TRUE(linie->udskrivLinie());
    const double beregnet = linie->kol1Data();
    linie->Setkol1Data(beregnet - 1000);
    linie->Setkol1DataNiv(QChar(u'*'));

    // Saves the same changed line with the given confirmation and returns the codes of the
    // questions asked, so an empty list means that nothing was left to confirm.
    const auto gem = [&](int Bekraeftelse) {
        TMultiError *fejl = nullptr;
        TMultiError *advarsler = nullptr;
        Facade().saveAnalyseBilleder(linie, 11, 4, fejl, &fra, Bekraeftelse, kSystemNummer, advarsler, &til, false,
            QStringLiteral("Berørt"), QStringLiteral("SA"));
        EXPECT_EQ(fejl, nullptr);
        QList<int> koder;
        for (int i = 0; advarsler && i < advarsler->Count(); ++i)
            koder.append(advarsler->GetError(i)->Code());
        delete fejl;
        delete advarsler;
        return koder;
    };
    EXPECT_EQ(gem(0), QList<int>({1780010}));
    // The count covers the whole table, so this check also establishes the starting point for the
    // single row expected after the confirmed save.
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_billede_linie"), 0) << "nothing stored yet";
    EXPECT_EQ(gem(64), QList<int>());
    EXPECT_EQ(linie->Error(), nullptr);
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_billede_linie"), 1);
    // The edited object is let go before the picture is read again; the figure checked below comes
    // from a new read.
    TKOVForretningsKlasse::Free(linie);

    TAnalyseNrDataStateCO *igen = Held(linie210());
    ASSERT_NE(igen, nullptr);
    EXPECT_DOUBLE_EQ(igen->kol1Data(), beregnet - 1000);
}

// A locked task refuses the picture's calculation; a picture outside the chosen task's pictures may not
// go on.
TEST_F(StandinOpgoerelseBillederFacadeTest, ALockedTaskAndAPictureOutsideTheTaskAreRefused)
{
    // The lock is set directly in the database after the task was chosen, so the refusal must come
    // from the state stored there.
    Execute("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L' WHERE system_nummer = 5001 AND dato_fra = "
        + std::to_string(FSystem->opgaveValgFradato()) + " AND omraade = 'Drift'");
    const auto beregnBillede = [this](const char *Kode) {
        return Fejlkode([&] {
            TMultiError *fejl = nullptr;
            TMultiError *meddelelser = nullptr;
            TMultiError *spoergsmaal = nullptr;
            TKontoNummer14CifretStateCO *konto = nullptr;
            Facade().beregnBillede(fejl, konto, 0, meddelelser, spoergsmaal, QString::fromLatin1(Kode));
            Held(konto);
            delete fejl;
            delete meddelelser;
            delete spoergsmaal;
        });
    };
    // Two refusals with different codes: KK belongs to the task and fails on the lock, while XX is
    // turned down as a picture outside the task even though the task is locked too.
    EXPECT_EQ(beregnBillede("KK"), 1702121);
    EXPECT_EQ(beregnBillede("XX"), 1702120);

    struct TCase
    {
        int Ejendom;
        const char *Kode;
        bool Aktiv;
    };
    // KK is accepted for 10001 and refused for 10002, so the answer depends on the property and
    // not on the code alone. The first case also shows that the lock set above stops the
    // calculation but not the activation.
    const TCase cases[] = {{10001, "KK", true}, {10001, "XX", false}, {10002, "KK", false}, {10002, "BN", true}};
    for (const TCase &c : cases) {
        // The call below takes no property number, so the current member has to be switched before
        // each case.
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, c.Ejendom, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        TMultiError *advarsler = nullptr;
        EXPECT_EQ(Facade().aktiverBillede(advarsler, 0, QString::fromLatin1(c.Kode)), c.Aktiv)
            << c.Ejendom << " " << c.Kode;
        EXPECT_EQ(advarsler, nullptr);
        delete advarsler;
    }
}

} // namespace StandinOpgoerelseBillederFacadeTest
} // namespace StandinTest
