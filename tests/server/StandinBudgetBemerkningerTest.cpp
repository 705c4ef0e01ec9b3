// The remarks of the budget printout orders' sections against the stand-in, as DEMO on Østergård
// (10001): read empty, saved, read back per section, deleted; keys of another order or property refused.

#include <string>

#include "StandinFixture.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"

namespace StandinTest {

namespace StandinBudgetBemerkningerTest {

// Exercises the remark calls of the budget facade, first for a section's text and then for its
// stored document. Hent() reads one remark under the key its order uses, and the object it returns
// is what a save sends back, so a save starts with a read. SetUp() looks up the task and the
// set-up that form those keys. Errors show in two ways: as an entry in the fejl list of the
// delete, or as a refusal caught by RefusalCode().
constexpr int kOestergaard = 5001;

class StandinBudgetBemerkningerTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        // Count() gives back a single number, so it can fetch an id too; it is kept as text
        // because the facade takes these keys as strings.
        FOpgave
            = QString::number(Count("SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1"));
        FOpsaetning
            = QString::number(Count("SELECT min(id) FROM budget_kolonne_opsaetning WHERE system_nummer = 5001"));
    }

    // Order 730 is keyed by the set-up and the other orders by the task, and the key not in use is
    // sent empty. Hent(700, 3) sends FOpgave alone, Hent(730, 3) FOpsaetning alone.
    budget::BudgetBemerkningState Hent(int BstNr, int Afsnit)
    {
        const bool opsaetning = BstNr == 730;
        return FBudget.hentBudgetBemerkning(
            kOestergaard, BstNr, opsaetning ? QString() : FOpgave, opsaetning ? FOpsaetning : QString(), Afsnit, 0, 0);
    }

    budget::TBudgetFacadeStub FBudget;
    QString FOpgave;
    QString FOpsaetning;
};

TEST_F(StandinBudgetBemerkningerTest, ASectionsRemarkIsSavedReadBackAndDeleted)
{
    auto bemerkning = Hent(700, 3);
    // A section without a remark must still come with an id, since the save gets this object alone
    // and has to find the section from it.
    ASSERT_FALSE(bemerkning->id().isEmpty());
    EXPECT_TRUE(bemerkning->tekst().isEmpty());
    bemerkning->setTekst(QStringLiteral("{\\rtf1 Høsten går til tørring}"));
    FBudget.saveBudgetBemerkning(bemerkning);

    EXPECT_EQ(Hent(700, 3)->tekst(), QStringLiteral("{\\rtf1 Høsten går til tørring}"));
    EXPECT_TRUE(Hent(700, 3)->isRTF());
    // A remark belongs to order and section together, so neither section 4 of the same order nor
    // section 3 of order 730 may show it.
    EXPECT_TRUE(Hent(700, 4)->tekst().isEmpty());
    EXPECT_TRUE(Hent(730, 3)->tekst().isEmpty());

    generel::InvalidStateStates fejl;
    FBudget.sletBudgetBemerkning(kOestergaard, 700, FOpgave, QString(), 3, 0, 0, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_TRUE(Hent(700, 3)->tekst().isEmpty());
    // Deleting what is already gone is reported in the list and not as a refusal.
    FBudget.sletBudgetBemerkning(kOestergaard, 700, FOpgave, QString(), 3, 0, 0, fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1820750);
}

TEST_F(StandinBudgetBemerkningerTest, ARemarkOfAnotherOrderOrOfAnotherPropertysTaskIsRefused)
{
    const QString fremmed = QString::number(Count("SELECT id FROM budget_opgave WHERE system_nummer = 5002 LIMIT 1"));
    // The demo's own remarks stay as they are.
    const qint64 foer = Count("SELECT count(*) FROM budget_bemerkning");
    struct TCase
    {
        QString Id;
        int Kode;
    };
    // The parts of an id are property, order, task, set-up and section, and a part not in use is
    // left empty, which gives the double dash. The first three cases spoil one part each; the last
    // does not have the form at all.
    const TCase cases[] = {
        {QStringLiteral("bem-5001-999-%1--1").arg(FOpgave), 1820751},
        {QStringLiteral("bem-5001-700-%1--1").arg(fremmed), 1820301},
        {QStringLiteral("bem-5001-730--999999-1"), 1820752},
        {QStringLiteral("anden"), 1820750},
    };
    for (const TCase &c : cases) {
        auto b = std::make_shared<budget::TBudgetBemerkningState>();
        b->setId(c.Id);
        b->setTekst(QStringLiteral("x"));
        EXPECT_EQ(RefusalCode([&] { FBudget.saveBudgetBemerkning(b); }), c.Kode) << c.Id.toStdString();
    }
    EXPECT_EQ(Count("SELECT count(*) FROM budget_bemerkning"), foer);
}

// The editor's document of a section: the bytes stored last under "opg:" and the task, or "kolops:" and the
// set-up for order 730 and section 61 of order 700; none when nothing is stored.
TEST_F(StandinBudgetBemerkningerTest, ASectionsDocumentIsTheLastOneStoredUnderItsTaskOrSetUp)
{
    // Adds a row each time, so a key can have several documents. "opgavens" is stored after
    // "gammel" under the same key and must be the one returned.
    const auto gemDokument = [&](const QString &Id, const char *Indhold) {
        Execute("INSERT INTO dlf_export (budget_bemerkning_id, indhold, tekst, ajour_dato, ajour_ini) VALUES ('"
            + Id.toStdString() + "', CAST('" + Indhold + "' AS BLOB), '', 0, 'DEMO')");
    };
    gemDokument(QStringLiteral("opg:") + FOpgave, "gammel");
    gemDokument(QStringLiteral("opg:") + FOpgave, "opgavens");
    gemDokument(QStringLiteral("kolops:") + FOpsaetning, "opsaetningens");
    struct TCase
    {
        int BstNr;
        int Afsnit;
        const char *Dokument;
    };
    // The calls below pass both keys, so order and section alone decide which document comes back.
    const TCase cases[] = {
        {700, 3, "opgavens"},
        {700, 61, "opsaetningens"},
        {710, 2, "opgavens"},
        {730, 1, "opsaetningens"},
    };
    for (const TCase &c : cases) {
        // Names the case in a failure message: order 700 and section 61 show as 70061.
        SCOPED_TRACE(c.BstNr * 100 + c.Afsnit);
        const auto d = FBudget.listBudgetBemBinaerDialogue(
            kOestergaard, c.BstNr, FOpgave, FOpsaetning, c.Afsnit, 0, 0, QStringLiteral("bemerkning.xml"), false);
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->id().isEmpty());
        EXPECT_EQ(d->bemerkning_binaer(), QByteArray(c.Dokument));
    }
    Execute("DELETE FROM dlf_export");
    // With no rows left the call still returns an object, holding an empty document and the key it
    // belongs under.
    const auto tom = FBudget.listBudgetBemBinaerDialogue(
        kOestergaard, 700, FOpgave, QString(), 3, 0, 0, QStringLiteral("bemerkning.xml"), true);
    EXPECT_EQ(tom->bemerkningId(), QStringLiteral("opg:") + FOpgave);
    EXPECT_TRUE(tom->bemerkning_binaer().isEmpty());
    // An order that has no budget remarks.
    EXPECT_EQ(RefusalCode([&] {
        FBudget.listBudgetBemBinaerDialogue(
            kOestergaard, 720, FOpgave, QString(), 3, 0, 0, QStringLiteral("bemerkning.xml"), true);
    }),
        1820751);
}

} // namespace StandinBudgetBemerkningerTest

} // namespace StandinTest
