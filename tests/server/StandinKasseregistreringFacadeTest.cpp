// The cash-book facade object against the stand-in, as Østergård's (property 10001, system number 5001)
// consultant works: a posting saved, read again, changed and deleted; a posting the server refuses in a
// period whose states it asks about; and a property of 100,000 postings read page by page along the
// posting key, compared with the database itself.

#include <optional>
#include <tuple>

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSet>

#include <sqlite3.h>

#include "StandinKasseFixture.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace StandinKasseregistreringFacadeTest {

constexpr int kSystemNummer = 5001;
// A day of an open year without period states, and one of last year's December, which is reconciled,
// checked and checked in the statement.
const int kAabenDato = DemoDato(0, 305);
const int kSpoergsmaalsDato = DemoDato(1, 1215);
// A voucher number the demo data does not use.
constexpr int kBilag = 77001;
// The Yes/No style of a question.
constexpr int kSpoergsmaalsStil = 36;

class StandinKasseregistreringFacadeTest : public StandinKasseTest
{
protected:
    void SetUp() override
    {
        StandinKasseTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(FSystem->aktueltMedlem()->systemNummer(), kSystemNummer);
    }

    void TearDown() override
    {
        for (TEksternposteringStateCO *posting : std::as_const(FHeld))
            TKOVForretningsKlasse::Free(posting);
        StandinKasseTest::TearDown();
    }

    TKasseregistreringFacadeCO &Facade() { return *FSystem->kasseregistreringFacade(); }

    // As the grid sets it: the account number, which the posting splits into its two parts.
    static void SaetKonto(TEksternposteringStateCO *Posting, int Grundkonto)
    {
        TQ27KontoNr konto;
        konto.SetKonto(Grundkonto, 0);
        Posting->Setkontonummer(&konto);
    }

    TEksternposteringStateCO *NyPostering(int Dato, int Grundkonto)
    {
        auto *posting = CreateNew<TEksternposteringStateCO>();
        FHeld.append(posting);
        posting->SetsystemNummer(kSystemNummer);
        TKOVDate dato;
        dato.SetAsInteger(Dato);
        posting->SetposteringsDato(&dato);
        posting->SetposteringsType(QChar(u'E'));
        SaetKonto(posting, Grundkonto);
        posting->SetbilagPostering(kBilag);
        posting->SettekstPostering(QStringLiteral("Indkøbt foder"));
        posting->Setbelob(-1250.4);
        posting->SetbelobMoms(-250.08);
        posting->SetkodeMoms(1);
        return posting;
    }

    QList<TEksternposteringStateCO *> FHeld;
};

TEST_F(StandinKasseregistreringFacadeTest, APostingIsSavedReadAgainChangedAndDeleted)
{
    // The day's postings are numbered on: the new one comes after the demo's postings of that day.
    const qint64 dagensSidste
        = Count("SELECT coalesce(max(loebenummer), 0) FROM eksternpostering WHERE system_nummer = "
            + std::to_string(kSystemNummer) + " AND posterings_dato = " + std::to_string(kAabenDato)
            + " AND posterings_type = 'E'");
    TEksternposteringStateCO *posting = NyPostering(kAabenDato, 2010);
    Facade().savePostering(posting, false);
    ASSERT_EQ(posting->Error(), nullptr);
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(posting));
    const QString id = posting->ObjectID();
    EXPECT_EQ(posting->lobenummerPostering(), dagensSidste + 1);
    EXPECT_EQ(posting->ajourfoertInitialer(), QStringLiteral("DEMO"));
    EXPECT_EQ(Count("SELECT belob_oere FROM eksternpostering WHERE id = ?1", id), -125040);

    // What another user changed on the server comes with the posting read again.
    Execute("UPDATE eksternpostering SET tekst = 'Foder, rettet' WHERE id = ?1", id);
    Facade().genlaesPostering(posting);
    EXPECT_EQ(posting->tekstPostering(), QStringLiteral("Foder, rettet"));
    EXPECT_EQ(posting->ObjectID(), id);

    // A new date and amount: the same posting, stored under its new key.
    TKOVDate dato;
    dato.SetAsInteger(DemoDato(0, 310));
    posting->SetposteringsDato(&dato);
    posting->Setbelob(-980.25);
    posting->SetbelobMoms(-196.05);
    Facade().savePostering(posting, false);
    ASSERT_EQ(posting->Error(), nullptr);
    EXPECT_EQ(posting->ObjectID(), id);
    EXPECT_EQ(posting->gammelPosteringsDato()->AsInteger(), DemoDato(0, 310));
    EXPECT_EQ(Count("SELECT posterings_dato FROM eksternpostering WHERE id = ?1", id), DemoDato(0, 310));
    EXPECT_EQ(Count("SELECT belob_oere FROM eksternpostering WHERE id = ?1", id), -98025);
    Facade().genlaesPostering(posting);
    EXPECT_EQ(posting->belob(), -980.25);

    Facade().deletePostering(posting);
    EXPECT_EQ(posting->Error(), nullptr);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = ?1", id), 0);
}

// The server's error on the account comes first, then its four questions about December's states as
// Yes/No questions; the posting stays new. Corrected, it comes back with the questions alone, and with
// the user's Yes to all of them it is stored.
TEST_F(StandinKasseregistreringFacadeTest, ARefusedPostingInAPeriodWithStatesCarriesTheErrorAndTheQuestions)
{
    TEksternposteringStateCO *posting = NyPostering(kSpoergsmaalsDato, 9999);
    EXPECT_THROW(Facade().savePostering(posting, true), EKOVSaveException);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(posting));
    auto *fejl = dynamic_cast<TPosteringError *>(posting->Error());
    ASSERT_NE(fejl, nullptr);
    QList<int> koder, stil;
    for (int i = 0; i < fejl->Count(); ++i) {
        koder.append(fejl->GetError(i)->Code());
        stil.append(fejl->GetError(i)->Style());
    }
    EXPECT_EQ(koder, (QList<int>{1610001, 1501061, 1610112, 1610113, 1610116}));
    EXPECT_EQ(stil, (QList<int>{0, kSpoergsmaalsStil, kSpoergsmaalsStil, kSpoergsmaalsStil, kSpoergsmaalsStil}));
    EXPECT_EQ(fejl->GetError(0)->Severity(), 0);
    EXPECT_EQ(fejl->GetError(0)->PropertyName(), QStringLiteral("kontoGrundkonto"));
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE bilag = 77001"), 0);

    posting->SetError(nullptr);
    SaetKonto(posting, 2010);
    posting->SetkodeMoms(1);
    Facade().savePostering(posting, true);
    auto *spoergsmaal = dynamic_cast<TPosteringError *>(posting->Error());
    ASSERT_NE(spoergsmaal, nullptr);
    EXPECT_EQ(spoergsmaal->Count(), 4);
    EXPECT_TRUE(spoergsmaal->Contains(false, true));
    EXPECT_FALSE(spoergsmaal->Contains(true, false));
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(posting));

    posting->SetError(nullptr);
    posting->SetposteringsTilstandsaendring(8 + 1 + 2 + 4);
    Facade().savePostering(posting, true);
    EXPECT_EQ(posting->Error(), nullptr);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(posting));
    // December's states are lifted; the Control demo's checked May is another period.
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato < "
                  + std::to_string(DemoDato(0, 101))),
        0);
}

class StandinKasseregistreringFacadeMangePosteringerTest : public StandinKasseregistreringFacadeTest
{
protected:
    QStringList ServerArgs() const override
    {
        return StandinKasseregistreringFacadeTest::ServerArgs()
            + QStringList{QStringLiteral("--generate-postings"), QStringLiteral("10001:100000")};
    }

    // A number the database file holds, read apart from the server.
    qint64 Sql(const char *Query) const
    {
        sqlite3 *db = nullptr;
        const auto close = qScopeGuard([&db] { sqlite3_close(db); });
        if (sqlite3_open_v2(QFile::encodeName(FServer->DatabasePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK) {
            ADD_FAILURE() << "cannot open the database";
            return -1;
        }
        sqlite3_stmt *q = nullptr;
        sqlite3_prepare_v2(db, Query, -1, &q, nullptr);
        const qint64 n = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : -1;
        sqlite3_finalize(q);
        return n;
    }
};

// The key of a posting in page order: date, type, reporter code, subtype and running number.
using TNoegle = std::tuple<int, char16_t, char16_t, QString, int>;

// The first page of 85 from the beginning, then pages of 40 after the last posting of the page before:
// every posting once, in key order, with the amounts summing to what SQL sums.
TEST_F(StandinKasseregistreringFacadeMangePosteringerTest, OneHundredThousandPostingsArePagedAlongTheKey)
{
    const QString log = FServer->Log();
    const qsizetype genereret = log.indexOf(QStringLiteral("100000 postings generated"));
    ASSERT_GE(genereret, 0) << log.toStdString();
    RecordProperty(
        "generated", log.mid(genereret, log.indexOf(QLatin1Char('\n'), genereret) - genereret).toStdString());

    QElapsedTimer timer;
    timer.start();
    auto *param = CreateNew<TListEksternposteringSoegeParamStateCO>();
    const auto release = qScopeGuard([param] { param->Free(); });
    param->SetsystemNummer(kSystemNummer);
    param->SetsidenSidsteAfstemning(false);
    TKOVDate fra;
    fra.SetAsInteger(0);
    param->SetfraGivenDato(&fra);
    param->Setfremad(true);
    param->SetinkluderAngivnePostering(false);
    param->SetantalPosteringer(85);

    qint64 antal = 0, oere = 0;
    int sider = 0;
    QSet<QString> ids;
    std::optional<TNoegle> forrige;
    for (;;) {
        TKOVObjectList *side = Facade().listPosteringer(param);
        ASSERT_NE(side, nullptr);
        const auto free = qScopeGuard([&side] { FreeAndNilObjectList(side); });
        if (side->Count() == 0)
            break;
        ++sider;
        EXPECT_LE(side->Count(), sider == 1 ? 85 : 40);
        for (int i = 0; i < side->Count(); ++i) {
            const auto *p = static_cast<TEksternposteringStateCO *>(side->Objects(i));
            const TNoegle noegle{p->posteringsDato()->AsInteger(), p->posteringsType().unicode(),
                p->indberetterKode().unicode(), p->posteringsundertype(), p->lobenummerPostering()};
            ASSERT_TRUE(!forrige || *forrige < noegle) << "page " << sider << ", posting " << i;
            forrige = noegle;
            ASSERT_FALSE(ids.contains(p->ObjectID())) << p->ObjectID().toStdString();
            ids.insert(p->ObjectID());
            oere += qRound64(p->belob() * 100);
            ++antal;
        }
        const auto *sidste = static_cast<TEksternposteringStateCO *>(side->Objects(side->Count() - 1));
        param->SetsidstePosteringsDato(sidste->posteringsDato());
        param->SetsidstePosteringsType(sidste->posteringsType());
        param->SetsidsteIndberetterKode(sidste->indberetterKode());
        param->SetsidstePosteringsundertype(sidste->posteringsundertype());
        param->SetsidsteLoebenummer(sidste->lobenummerPostering());
        param->SetantalPosteringer(40);
    }
    RecordProperty("paging_ms", int(timer.elapsed()));
    RecordProperty("pages", sider);

    EXPECT_EQ(antal, Sql("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001"));
    EXPECT_GE(antal, 100000);
    EXPECT_EQ(oere, Sql("SELECT sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5001"));
}

} // namespace StandinKasseregistreringFacadeTest
} // namespace StandinTest
