// The goods-text rules of automatic posting against the stand-in: each kind saved reads back by its key and
// its list, a new rule whose key is held changes the stored one, a deleted rule is gone and deleting it again
// is an objection; a property's own rules come with the machine learning's prediction; a property's rule is
// deleted only with the right on the property it is stored for, whatever the object sent says.

#include <functional>

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/LandsVaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/MachinelearningKontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinDataoverforselVarereglerTest {

using dataoverforsel::KSKode;

// Catches the one exception type by which the stub refuses a call, and answers 0 when nothing is
// raised. Other exceptions pass through and fail the test.
int Afvist(const std::function<void()> &Call)
{
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    }
    return 0;
}

// Reads the first objection and ignores those after it, so a list used for several calls must be
// empty before a call whose code is to be checked.
int Objection(const generel::InvalidStateStates &Fejl)
{
    return Fejl.isEmpty() ? 0 : Fejl.first()->errorCode();
}

// The stub is the main way in here; the client objects are used where the test is about how they
// carry ids, questions and errors.
class StandinDataoverforselVarereglerTest : public FacadeStandinTest
{
protected:
    TDataoverforselFacadeCO *Facade() { return FSystem->DataoverforselFacade(); }

    dataoverforsel::TDataoverforselFacadeStub FStub;
};

// One kind of rule as the stub saves, finds, lists and deletes it by its text; each answers the rule's id
// (empty for none) or the number of rules listed.
struct TKind
{
    // Goes into the trace, so a failure in the shared loop tells which kind of rule it belongs to.
    const char *Name;
    // Joined into the SQL text, as a table name can't be bound as a parameter.
    const char *Table;
    // Takes the text and then the id: a [NEW] id for a rule that is not stored yet, or a stored
    // rule's own id to change that one.
    std::function<QString(
        dataoverforsel::TDataoverforselFacadeStub &, const QString &, const QString &, generel::InvalidStateStates &)>
        Save;
    // Takes the whole text; the rest of the key is fixed inside each lambda and must match what
    // its Save sets.
    std::function<QString(dataoverforsel::TDataoverforselFacadeStub &, const QString &)> Find;
    // Takes the beginning of a text, which is enough for a list though not for a find.
    std::function<int(dataoverforsel::TDataoverforselFacadeStub &, const QString &)> List;
    // The string is the rule's id here, not its text as in Find and List.
    std::function<void(dataoverforsel::TDataoverforselFacadeStub &, const QString &, generel::InvalidStateStates &)>
        Delete;
};

// Turns a null answer into an empty id, so that the lambdas can pass on a find without a match. It
// serves every kind of rule, as it asks nothing of the type but id().
template<class T>
QString IdOf(const std::shared_ptr<T> &Value)
{
    return Value ? Value->id() : QString();
}

// The four kinds have different state types and stub methods; the lambdas hide that, so one test
// body can run through them all. No Save sets a buy or sell code while each Find asks for KOEB, so
// a fresh state must count as a purchase rule.
const TKind kKinds[] = {
    {"VAT correction", "varetekst_moms",
        [](auto &S, const QString &Tekst, const QString &Id, auto &Fejl) {
            auto r = std::make_shared<dataoverforsel::TVaretekstMomsState>();
            r->setId(Id);
            r->setVirkId(QStringLiteral("1502-1"));
            r->setVareTekst(Tekst);
            r->setTekstType(QStringLiteral("V"));
            // For this kind the supplier number and the 2 set next are part of the key: Find below
            // passes the same two values, and a change here must be made there too.
            r->setLeverandorcvr(29384762);
            r->setKontoMomsLand(2);
            // Warnings are received and dropped, so a save that merely warns counts as gone
            // through.
            generel::InvalidStateStates advarsler;
            return IdOf(S.saveVaretekstMoms(r, Fejl, advarsler));
        },
        [](auto &S, const QString &Tekst) {
            // The find's own objections are dropped as well; a find that is refused looks the same
            // to the test as one without a match, namely an empty id.
            generel::InvalidStateStates fejl;
            return IdOf(S.findVaretekstMoms(
                Tekst, KSKode::KOEB, 2, QStringLiteral("V"), QStringLiteral("1502-1"), 29384762, fejl));
        },
        [](auto &S, const QString &Tekst) {
            generel::InvalidStateStates fejl;
            // Apart from the text the filters are left open: BLANK lets the purchase rule through
            // and -1 does not shut out the rule saved with 2.
            return int(
                S.listVaretekstMoms(Tekst, KSKode::BLANK, -1, QString(), QString(), QString(), true, fejl).size());
        },
        [](auto &S, const QString &Id, auto &Fejl) {
            // The state carries nothing but the id, so the rule to delete must be found by that
            // alone.
            auto r = std::make_shared<dataoverforsel::TVaretekstMomsState>();
            r->setId(Id);
            r->setId(Id);
            S.deleteVaretekstMoms(r, Fejl);
        }},
    {"national", "varetekst_land",
        [](auto &S, const QString &Tekst, const QString &Id, auto &Fejl) {
            auto r = std::make_shared<dataoverforsel::TLandsVaretekstIndividuelState>();
            r->setId(Id);
            r->setVirkId(QStringLiteral("1502-1"));
            r->setVareTekst(Tekst);
            r->setTekstType(QStringLiteral("V"));
            // This is the one kind in the table whose rule is given an account; the others are
            // saved without.
            r->setKontoGrund(2110);
            generel::InvalidStateStates advarsler;
            return IdOf(S.saveVaretekstIndividuelLand(r, Fejl, advarsler));
        },
        [](auto &S, const QString &Tekst) {
            generel::InvalidStateStates fejl;
            return IdOf(S.findVaretekstIndividuelLand(
                Tekst, KSKode::KOEB, QStringLiteral("V"), QStringLiteral("1502-1"), fejl));
        },
        [](auto &S, const QString &Tekst) {
            generel::InvalidStateStates fejl;
            return int(
                S.listVaretekstIndividuelLand(Tekst, KSKode::BLANK, 0, 0, true, QString(), QString(), fejl).size());
        },
        [](auto &S, const QString &Id, auto &Fejl) {
            auto r = std::make_shared<dataoverforsel::TLandsVaretekstIndividuelState>();
            r->setId(Id);
            r->setId(Id);
            S.deleteVaretekstIndividuelLand(r, Fejl);
        }},
    {"account link", "varetekst_kontokobling",
        [](auto &S, const QString &Tekst, const QString &Id, auto &Fejl) {
            auto r = std::make_shared<dataoverforsel::TVaretekstKontokoblingState>();
            r->setId(Id);
            r->setVirkId(QStringLiteral("1502-1"));
            r->setVareTekst(Tekst);
            // Account links are saved under text type D where the two kinds above use V, and Find
            // has to ask for D as well.
            r->setTekstType(QStringLiteral("D"));
            generel::InvalidStateStates advarsler;
            return IdOf(S.saveVaretekstKontokobling(r, Fejl, advarsler));
        },
        [](auto &S, const QString &Tekst) {
            generel::InvalidStateStates fejl;
            return IdOf(
                S.findVaretekstKontokobling(Tekst, KSKode::KOEB, QStringLiteral("D"), QStringLiteral("1502-1"), fejl));
        },
        [](auto &S, const QString &Tekst) {
            generel::InvalidStateStates fejl;
            return int(S.listVaretekstKontokobling(Tekst, KSKode::BLANK, QString(), QString(), fejl).size());
        },
        [](auto &S, const QString &Id, auto &Fejl) {
            auto r = std::make_shared<dataoverforsel::TVaretekstKontokoblingState>();
            r->setId(Id);
            r->setId(Id);
            S.deleteVaretekstKontokobling(r, Fejl);
        }},
    {"drop", "varetekst_drop",
        [](auto &S, const QString &Tekst, const QString &Id, auto &Fejl) {
            auto r = std::make_shared<dataoverforsel::TVaretekstDropState>();
            r->setId(Id);
            r->setVirkId(QStringLiteral("1502-1"));
            // A drop rule has no text type, so its key is the text, the buy or sell code and the
            // company. The setter is spelt differently from the other kinds', but the column is
            // vare_tekst in all four tables.
            r->setVaretekst(Tekst);
            generel::InvalidStateStates advarsler;
            return IdOf(S.saveVaretekstDrop(r, Fejl, advarsler));
        },
        [](auto &S, const QString &Tekst) {
            generel::InvalidStateStates fejl;
            return IdOf(S.findVaretekstDrop(Tekst, KSKode::KOEB, QStringLiteral("1502-1"), fejl));
        },
        [](auto &S, const QString &Tekst) {
            generel::InvalidStateStates fejl;
            return int(S.listVaretekstDrop(Tekst, KSKode::BLANK, QString(), fejl).size());
        },
        [](auto &S, const QString &Id, auto &Fejl) {
            auto r = std::make_shared<dataoverforsel::TVaretekstDropState>();
            r->setId(Id);
            r->setId(Id);
            S.deleteVaretekstDrop(r, Fejl);
        }},
};

// Takes each kind through a whole life: saved, found, listed, saved again, refused when blank,
// renamed and deleted twice. The steps build on each other, as the id from the first save is used
// to the end.
TEST_F(StandinDataoverforselVarereglerTest, EachKindReadsBackByItsKeyAndIsChangedUnderIt)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    const QString tekst = QStringLiteral("Kalksalpeter big bag");
    for (const TKind &k : kKinds) {
        SCOPED_TRACE(k.Name);
        const std::string gemte = std::string("SELECT count(*) FROM ") + k.Table + " WHERE vare_tekst = ?1";
        generel::InvalidStateStates fejl;
        const QString id = k.Save(FStub, tekst, QStringLiteral("[NEW]1"), fejl);
        // These two checks stop the test instead of going on, since all that follows needs a
        // stored id. The kinds later in the table are then not tried either.
        ASSERT_EQ(Objection(fejl), 0);
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(k.Find(FStub, tekst), id);
        // The same shortened text gives one hit in the list and none in the find on the next line,
        // which sets the two kinds of search apart.
        EXPECT_EQ(k.List(FStub, QStringLiteral("Kalksalpeter")), 1);
        EXPECT_TRUE(k.Find(FStub, QStringLiteral("Kalksalpeter")).isEmpty()) << "a find takes the whole text";

        // Sent as new once more, but the key is held, so the stored id must come back and the
        // table still have one row.
        EXPECT_EQ(k.Save(FStub, tekst, QStringLiteral("[NEW]1"), fejl), id);
        EXPECT_EQ(Count(gemte, tekst), 1);

        // Objection reads the first entry, so the list is emptied before a save that should fail.
        fejl.clear();
        // Two spaces are not empty as a string, yet the rule must be refused as if no text were
        // given.
        k.Save(FStub, QStringLiteral("  "), QStringLiteral("[NEW]2"), fejl);
        EXPECT_EQ(Objection(fejl), 1516009);

        fejl.clear();
        const QString omdoebt = QStringLiteral("Kalksalpeter 25 kg");
        // The id is the stored one while the key is new. The old text must then count 0 and the
        // new one 1; with a row added instead of changed, both would count 1.
        EXPECT_EQ(k.Save(FStub, omdoebt, id, fejl), id) << "a stored rule takes its new text";
        EXPECT_EQ(Count(gemte, tekst), 0);
        EXPECT_EQ(Count(gemte, omdoebt), 1);

        k.Delete(FStub, id, fejl);
        EXPECT_EQ(Objection(fejl), 0);
        EXPECT_EQ(Count(gemte, omdoebt), 0);
        // The list was just seen to be empty, so the code below belongs to this second delete. It
        // is an objection in the list and not an exception.
        k.Delete(FStub, id, fejl);
        EXPECT_EQ(Objection(fejl), 1516056);
    }
}

// Through the client's objects: the saved rule takes the server's id and is found and listed by it; the
// server's objection comes back as a question and stores nothing.
TEST_F(StandinDataoverforselVarereglerTest, ANationalRuleSavedByItsClientObjectTakesTheStoredId)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // Captures this because Held belongs to the fixture. Each call gives a separate object, so the
    // second save below does not start from the one that took the stored id.
    const auto ny = [this](const QString &Tekst) {
        // CreateNew is reached through the class object and answers a more general type, hence the
        // cast down to the rule class.
        auto *r = static_cast<TLandsVaretekstIndividuelStateCO *>(
            TLandsVaretekstIndividuelStateCO::StaticClass()->CreateNew());
        r->SetvirkId(QStringLiteral("1502-3"));
        r->SetvareTekst(Tekst);
        r->SettekstType(QStringLiteral("V"));
        TQ27KontoNr konto;
        // The account is written as one number: 221000 is 2210 followed by the two digits 00,
        // which is why the list further down finds the rule when asked for 2210.
        konto.SetAsInteger(221000);
        r->SetbKontonummer(&konto);
        return Held(r);
    };
    // Two separate ways out: objections that the user should see come as a question in the first,
    // errors in the second.
    TMultiError *spoergsmaal = nullptr;
    TMultiError *fejl = nullptr;
    TLandsVaretekstIndividuelStateCO *gemt
        = Facade()->saveVaretekstIndividuelLand(ny(QStringLiteral("Vinterhvede udsæd")), spoergsmaal, fejl);
    ASSERT_TRUE(gemt);
    EXPECT_FALSE(spoergsmaal);
    EXPECT_EQ(gemt->ObjectID(), QStringLiteral("VL-2"));
    EXPECT_EQ(Facade()->findVaretekstIndividuelLand(QStringLiteral("Vinterhvede udsæd"), KSKode::KOEB,
                  QStringLiteral("V"), QStringLiteral("1502-3"), fejl),
        gemt->ObjectID());
    EXPECT_EQ(Held(Facade()->listVaretekstIndividuelLand(
                       QStringLiteral("Vinter"), KSKode::BLANK, 2210, 0, true, QString(), QString(), fejl))
                  ->Count(),
        1);

    Facade()->saveVaretekstIndividuelLand(ny(QString()), spoergsmaal, fejl);
    // The result of the save is ignored; what counts is that the question is there and, by the
    // next line, that no row with an empty text was stored.
    ASSERT_TRUE(spoergsmaal);
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_land WHERE vare_tekst = ''"), 0);
    delete spoergsmaal;
    delete fejl;
}

TEST_F(StandinDataoverforselVarereglerTest, APropertysRulesComeWithTheirPrediction)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    generel::InvalidStateStates fejl;
    const dataoverforsel::VaretekstIndividuelStateArray regler = FStub.listVaretekstIndividuel(
        QString(), KSKode::BLANK, 0, 0, true, QString(), QStringLiteral("1502-1"), 5001, fejl);
    // The rules are read by position below, so the number is settled first. They come in order of
    // their text: Diesel, Kalkammonsalpeter, Slagtesvinefoder.
    ASSERT_EQ(regler.size(), 3);
    const dataoverforsel::VaretekstIndividuelState foder = regler[2];
    EXPECT_EQ(foder->vareTekst(), QStringLiteral("Slagtesvinefoder 3-fase"));
    // The predicted account comes as text with the two parts set apart, 2010 and 00; the
    // prediction looked up further down must give the same 2010.
    EXPECT_EQ(foder->mlKontoGrundSpec(), QStringLiteral("2010 00"));
    EXPECT_DOUBLE_EQ(foder->predktoValue(), 0.94);
    EXPECT_EQ(regler[0]->vareTekst(), QStringLiteral("Diesel"));
    EXPECT_EQ(regler[0]->kontoGrund(), 3110);
    EXPECT_EQ(regler[1]->vareTekst(), QStringLiteral("Kalkammonsalpeter 27")) << "a waiting line's blank rule";
    // The filters work together: the Diesel rule matches by its text but lies on account 3110, so
    // asking for 2010 as well leaves nothing.
    EXPECT_EQ(FStub
                  .listVaretekstIndividuel(
                      QStringLiteral("Diesel"), KSKode::BLANK, 2010, 0, true, QString(), QString(), 5001, fejl)
                  .size(),
        0);
    // The same open filters found three rules above, so it is the period that leaves none.
    EXPECT_EQ(FStub
                  .listVaretekstIndividuelPeriode(
                      QString(), KSKode::BLANK, 0, 0, true, QString(), QString(), 5001, 20000101, 20001231, fejl)
                  .size(),
        0);
    EXPECT_EQ(FStub.findVaretekstIndividuelOnId(foder->id(), fejl)->vareTekst(), foder->vareTekst());

    // This is the listed object itself, not a copy, so the new text also shows in regler[0] from
    // here on.
    const dataoverforsel::VaretekstIndividuelState diesel = regler[0];
    diesel->setVareTekst(QStringLiteral("Diesel, farvet"));
    generel::InvalidStateStates advarsler;
    EXPECT_EQ(FStub.saveVaretekstIndividuelMedMoms(diesel, 0, fejl, advarsler)->id(), diesel->id())
        << "a stored rule takes its new text";
    // The pattern matches both the old text and the new one, so a count of 1 shows that the rule
    // was renamed and that no second one was added beside it.
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE system_nummer = 5001 AND vare_tekst LIKE "
                    "'Diesel%'"),
        1);

    TMultiError *mlFejl = nullptr;
    // The rule remembers the id of the prediction last used for it, and that id leads to the
    // prediction's own record.
    TMachinelearningKontoStateCO *ml
        = Held(Facade()->findMachineLearningKontoOnPredId(foder->sidstAnvendtPredictionId(), mlFejl));
    delete mlFejl;
    ASSERT_TRUE(ml);
    EXPECT_EQ(ml->kontoGrund(), 2010);
    EXPECT_EQ(ml->segmentNavn(), QStringLiteral("Planteavl"));
    // An unknown prediction id answers null, which Held must take and hand back.
    EXPECT_FALSE(Held(Facade()->findMachineLearningKontoOnPredId(QStringLiteral("PRED-UKENDT"), mlFejl)));
    delete mlFejl;

    TMultiError *landFejl = nullptr;
    EXPECT_TRUE(
        Facade()->landsVaretekstIndividelExists(QStringLiteral("mineralblanding svin"), 1, QString(), landFejl));
    EXPECT_FALSE(Facade()->landsVaretekstIndividelExists(QStringLiteral("Diesel"), 1, QString(), landFejl));
    delete landFejl;

    // The answer is a plain yes or no, and the row below must carry the mark against being
    // overwritten.
    EXPECT_TRUE(FStub.danVaretekstIndividuelPelvar(
        5001, QStringLiteral("Hestefoder"), 2010, 0, 0, true, QStringLiteral("1502-1")));
    EXPECT_EQ(
        Count("SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Hestefoder' AND ikke_overskriv = 1"), 1);
    // An account that can't be used gives false here, with neither an exception nor an objection,
    // so the caller has to look at the answer.
    EXPECT_FALSE(FStub.danVaretekstIndividuelPelvar(
        5001, QStringLiteral("Hestefoder"), 1234, 77, 0, true, QStringLiteral("1502-1")));
}

// BONDE works on Østergård and only reads Vestergård: a Vestergård rule sent as one of Østergård's is not
// deleted, and saved as Østergård's it leaves Vestergård's rule as it was.
TEST_F(StandinDataoverforselVarereglerTest, APropertysRuleIsDeletedWithTheRightOnItsStoredProperty)
{
    // Written straight into the table, so that the rule belongs to property 5002 under a known id
    // without a save by a user who has the right there.
    Execute("INSERT INTO varetekst_individuel (id, nummer, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, "
            "kskode, system_nummer, ajour_dato, ajour_ini) VALUES ('VI-90', 90, '1502-1', 'Smågrisefoder', 'V', 2010, "
            "0, 0, 5002, 20260105, 'DEMO')");
    const std::string vestergaard = "SELECT count(*) FROM varetekst_individuel WHERE id = 'VI-90'";
    // The id points at Vestergård's rule while the property number says 5001, where BONDE may
    // work. Were the number sent believed, the delete would go through; the refusal can only come
    // from the 5002 in the stored row.
    auto regel = std::make_shared<dataoverforsel::TVaretekstIndividuelState>();
    regel->setId(QStringLiteral("VI-90"));
    regel->setSystemNummer(5001);
    generel::InvalidStateStates fejl;
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    EXPECT_EQ(Afvist([&] { FStub.deleteVaretekstIndividuel(regel, fejl); }), 1005001);
    EXPECT_EQ(Count(vestergaard), 1);

    // The same state is filled out for a save, still with VI-90 as its id and 5001 as its
    // property.
    regel->setVirkId(QStringLiteral("1502-1"));
    regel->setVareTekst(QStringLiteral("Smågrisefoder, Østergård"));
    regel->setTekstType(QStringLiteral("V"));
    regel->setKontoGrund(2010);
    generel::InvalidStateStates advarsler;
    const dataoverforsel::VaretekstIndividuelState egen
        = FStub.saveVaretekstIndividuelMedMoms(regel, 0, fejl, advarsler);
    EXPECT_NE(egen->id(), QStringLiteral("VI-90")) << "Østergård's save makes its own rule";
    // Text and property are both in the condition: the row must not have taken the new text, nor
    // have been moved over to 5001.
    EXPECT_EQ(Count(vestergaard + " AND vare_tekst = 'Smågrisefoder' AND system_nummer = 5002"), 1);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The state still claims 5001, but DEMO has the right on the property the rule is stored for,
    // so this time the delete goes through and the row is gone.
    FStub.deleteVaretekstIndividuel(regel, fejl);
    EXPECT_EQ(Objection(fejl), 0);
    EXPECT_EQ(Count(vestergaard), 0);
}

} // namespace StandinDataoverforselVarereglerTest
} // namespace StandinTest
