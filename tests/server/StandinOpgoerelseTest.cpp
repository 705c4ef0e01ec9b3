// The statement facade object against the stand-in: the task choices of the demo properties loaded,
// saved, refused and amended, the statement tasks they open, the neutral master-data flags and status
// information, the master-data states of the areas, the start of a statement, and the status slips.

#include <functional>

#include <QDate>

#include "StandinFacadeFixture.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinOpgoerelseTest {

// Builds the whole-number date that AsInteger and the server calls use: year 2025, month 7, day 1
// gives 20250701. Such numbers compare in date order. Month and day are not checked.
int Dato(int Aar, int Maaned, int Dag)
{
    return Aar * 10000 + Maaned * 100 + Dag;
}

// Read once when the program starts, so every test of a run reckons with the same year. Being at
// namespace scope, it can be used in the lambdas of the case tables without a capture.
const int kAar = Kalender::IDag().year();

// Works with the live client objects, which the client keeps one of per stored object. Loading
// again therefore refreshes an object a test already holds, and a test that needs the old values
// must copy them first.
class StandinOpgoerelseTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        // The main module's classes are needed besides the statement's own, because ChooseMember
        // loads a property's master data as a client object.
        RegisterHovedmodulClasses();
        RegisterOpgoerelseClasses();
        FacadeStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        // The same number that ChooseMember passes when it looks a property up.
        FSystem->SetAktuelKredsnr(4);
    }

    // Frees the error list of the last Hent or Gem while the rest of the set-up still stands, and
    // then lets the base clear up.
    void TearDown() override
    {
        delete FFejl;
        FacadeStandinTest::TearDown();
    }

    TOpgoerelseFacadeCO &Facade() { return *FSystem->opgoerelseFacade(); }

    // Makes a demo property (10001: system number 5001, 10002: 5002) current.
    void ChooseMember(int EjendomsNummer)
    {
        // Loads the master data first and makes the result current. ASSERT needs a function that
        // returns void, so the outcome is checked here and not handed back.
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, EjendomsNummer, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    }

    // Loads a property's task choice and keeps its errors in FFejl, replacing those of the
    // previous call. When the same live object comes back again it goes into FHeld again, once for
    // each reference received.
    TOpgavevalgStateCO *Hent(int SystemNummer)
    {
        delete FFejl;
        TOpgavevalgStateCO *opgave = Facade().hentOpgave(FFejl, SystemNummer);
        // Each call hands the caller one reference.
        if (opgave)
            FHeld.append(opgave);
        return opgave;
    }

    // Saves a task choice. Unlike Hent it adds nothing to FHeld, so the object must already be
    // held by whoever passes it in.
    TOpgavevalgStateCO *Gem(TOpgavevalgStateCO *Opgave)
    {
        delete FFejl;
        return Facade().gemOpgave(FFejl, Opgave);
    }

    // Each task of a list as "from-to area state".
    QStringList Opgaver(TKOVObjectList *List)
    {
        // The list is handed to FLists here, so a caller must not free it or pass the same list
        // twice. Its objects stay valid for later comparisons in the test.
        FLists.append(List);
        QStringList result;
        for (int i = 0; i < List->Count(); ++i) {
            // An unchecked cast: only lists of statement tasks may be passed.
            auto *t = static_cast<TOpgoerelsesopgaveStateCO *>(List->Objects(i));
            result.append(QStringLiteral("%1-%2 %3 %4")
                              .arg(t->datoFra()->AsInteger())
                              .arg(t->datoTil()->AsInteger())
                              .arg(t->opgoerelsesomraade(), t->tilstandOpgoerelse()));
        }
        return result;
    }

    // The expected text of a task that covers a whole calendar year, in the form Opgaver builds:
    // "20250101-20251231 Moms L" for a locked one. An open task has an empty state, which leaves a
    // space at the end.
    static QString Opgave(int Aar, const char *Omraade, const char *Tilstand)
    {
        return QStringLiteral("%1-%2 %3 %4")
            .arg(Dato(Aar, 1, 1))
            .arg(Dato(Aar, 12, 31))
            .arg(QString::fromLatin1(Omraade), QString::fromLatin1(Tilstand));
    }

    // Errors of the latest call that filled it. The fixture owns it: Hent and Gem delete the old
    // list before asking again, and TearDown deletes the last.
    TMultiError *FFejl = nullptr;
};

TEST_F(StandinOpgoerelseTest, TheDemoTaskChoiceIsLoadedChangedAndKept)
{
    ChooseMember(10001);
    TOpgavevalgStateCO *opgave = Hent(5001);
    ASSERT_NE(opgave, nullptr);
    EXPECT_EQ(opgave->Error(), nullptr);
    EXPECT_EQ(FFejl, nullptr);
    EXPECT_FALSE(opgave->ObjectID().isEmpty());
    // A "[NEW]" id is the client's temporary one; a stored choice has an id of the server's.
    EXPECT_FALSE(opgave->ObjectID().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(opgave->opgoerelseFradato()->AsInteger(), Dato(kAar, 1, 1));
    EXPECT_EQ(opgave->opgoerelseTildato()->AsInteger(), Dato(kAar, 12, 31));
    EXPECT_EQ(opgave->opgoerelseSidsteFradato()->AsInteger(), Dato(kAar - 1, 1, 1));
    EXPECT_TRUE(opgave->momsIBrug() && opgave->skatIBrug() && opgave->driftIBrug());
    EXPECT_FALSE(opgave->likvIBrug());
    const QString id = opgave->ObjectID();

    opgave->opgoerelseFradato()->SetAsInteger(Dato(kAar, 7, 1));
    opgave->opgoerelseTildato()->SetAsInteger(Dato(kAar + 1, 6, 30));
    // Members of each kind, lower-case keys among them.
    opgave->SetmomsSelskab(3);
    opgave->SetdriftopgaveID(QStringLiteral("D-7"));
    opgave->SetgenOpgoerelsestype(QLatin1Char('A'));
    opgave->SetdriftStatistik(true);
    // Saving works on the object itself: the same pointer comes back, free of errors and with its
    // id unchanged.
    EXPECT_EQ(Gem(opgave), opgave);
    EXPECT_EQ(opgave->Error(), nullptr);
    EXPECT_EQ(opgave->ObjectID(), id);

    // Loading reloads the live object from what the server kept.
    opgave->opgoerelseFradato()->SetAsInteger(Dato(kAar, 2, 1));
    // 1 February was set but not saved, so the reload must throw it away and bring 1 July back, in
    // the very object the test already holds.
    TOpgavevalgStateCO *igen = Hent(5001);
    EXPECT_EQ(igen, opgave);
    EXPECT_EQ(igen->ObjectID(), id);
    EXPECT_EQ(igen->opgoerelseFradato()->AsInteger(), Dato(kAar, 7, 1));
    EXPECT_EQ(igen->opgoerelseTildato()->AsInteger(), Dato(kAar + 1, 6, 30));
    EXPECT_TRUE(igen->driftIBrug());
    EXPECT_EQ(igen->momsSelskab(), 3);
    EXPECT_EQ(igen->driftopgaveID(), QStringLiteral("D-7"));
    EXPECT_EQ(igen->genOpgoerelsestype(), QLatin1Char('A'));
    EXPECT_TRUE(igen->driftStatistik());
    // The other property's task choice is untouched.
    EXPECT_EQ(Hent(5002)->opgoerelseFradato()->AsInteger(), Dato(kAar, 1, 1));
}

TEST_F(StandinOpgoerelseTest, ARefusedTaskChoiceKeepsTheStoredOne)
{
    struct TCase
    {
        const char *Name;
        // Spoils a freshly loaded, valid choice in one respect, so that the code can be traced to
        // that one change.
        std::function<void(TOpgavevalgStateCO &)> Change;
        int Code;
    };
    // Each case rests on what is stored. Liquidity collides because tax is already in use, and
    // switching off three areas leaves none because liquidity is off from the start. In the first
    // case the period would end on 31 December last year but begin on 1 January this year.
    const TCase cases[] = {
        {"Til before Fra", [](TOpgavevalgStateCO &O) { O.opgoerelseTildato()->SetAsInteger(Dato(kAar - 1, 12, 31)); },
            1501054},
        {"last year's Til before its Fra",
            [](TOpgavevalgStateCO &O) { O.opgoerelseSidsteTildato()->SetAsInteger(Dato(kAar - 2, 6, 30)); }, 1501054},
        {"no date", [](TOpgavevalgStateCO &O) { O.opgoerelseSidsteFradato()->SetAsInteger(0); }, 1501001},
        {"statement type", [](TOpgavevalgStateCO &O) { O.SetgenOpgoerelsestype(QLatin1Char('X')); }, 1501123},
        {"liquidity with tax", [](TOpgavevalgStateCO &O) { O.SetlikvIBrug(true); }, 1501011},
        {"no area",
            [](TOpgavevalgStateCO &O) {
                O.SetmomsIBrug(false);
                O.SetskatIBrug(false);
                O.SetdriftIBrug(false);
            },
            1501012},
    };
    ChooseMember(10001);
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TOpgavevalgStateCO *opgave = Hent(5001);
        c.Change(*opgave);
        // A refusal shows in two places: the save throws, and the object keeps the error with its
        // code.
        EXPECT_THROW(Gem(opgave), EKOVSaveException);
        ASSERT_NE(opgave->Error(), nullptr);
        EXPECT_EQ(opgave->Error()->Code(), c.Code);
        EXPECT_FALSE(opgave->Error()->Text().startsWith(QStringLiteral("Fejlkode"))) << "the code has a text";

        // The reload shows that nothing of the refused choice was stored. It also puts the live
        // object right again, so the next case starts from valid values.
        TOpgavevalgStateCO *igen = Hent(5001);
        EXPECT_EQ(igen->opgoerelseFradato()->AsInteger(), Dato(kAar, 1, 1));
        EXPECT_EQ(igen->opgoerelseTildato()->AsInteger(), Dato(kAar, 12, 31));
        EXPECT_EQ(igen->opgoerelseSidsteFradato()->AsInteger(), Dato(kAar - 1, 1, 1));
        EXPECT_EQ(igen->opgoerelseSidsteTildato()->AsInteger(), Dato(kAar - 1, 12, 31));
        EXPECT_FALSE(igen->likvIBrug());
        EXPECT_TRUE(igen->momsIBrug());
    }
}

TEST_F(StandinOpgoerelseTest, ANewTaskChoiceGetsTheServersId)
{
    ChooseMember(10002);
    // Noted before the new object is saved, to be compared with the id that one is given.
    const QString gemtId = Hent(5002)->ObjectID();

    auto *ny = CreateNew<TOpgavevalgStateCO>();
    FHeld.append(ny);
    ASSERT_TRUE(ny->ObjectID().startsWith(QStringLiteral("[NEW]")));
    ny->opgoerelseFradato()->SetAsInteger(Dato(kAar, 4, 1));
    ny->opgoerelseTildato()->SetAsInteger(Dato(kAar + 1, 3, 31));
    ny->opgoerelseSidsteFradato()->SetAsInteger(Dato(kAar - 1, 4, 1));
    ny->opgoerelseSidsteTildato()->SetAsInteger(Dato(kAar, 3, 31));
    ny->SetskatIBrug(true);
    // The new choice takes the place of the stored one instead of standing beside it, so the
    // temporary id is exchanged for the id noted above.
    Gem(ny);
    EXPECT_EQ(ny->Error(), nullptr);
    EXPECT_EQ(ny->ObjectID(), gemtId) << "the property keeps one task choice";

    TOpgavevalgStateCO *igen = Hent(5002);
    EXPECT_EQ(igen->opgoerelseFradato()->AsInteger(), Dato(kAar, 4, 1));
    EXPECT_TRUE(igen->skatIBrug());
    // The stored choice had liquidity in use. The new one did not set it, so it is off now and not
    // carried over.
    EXPECT_FALSE(igen->likvIBrug());
    // Replacing the choice does not remove the tasks it had opened: VAT and liquidity remain for
    // the calendar year, and tax is added from April to March. The last text ends in a space
    // because the task is open.
    EXPECT_EQ(Opgaver(Facade().listOpgoerelsesopgaver(5002)),
        (QStringList{Opgave(kAar, "Moms", ""), Opgave(kAar, "Likv", ""),
            QStringLiteral("%1-%2 Skat ").arg(Dato(kAar, 4, 1)).arg(Dato(kAar + 1, 3, 31))}));
}

TEST_F(StandinOpgoerelseTest, AnUnknownPropertyIsRefusedAndNoPropertyGivesANewTaskChoice)
{
    // An unknown property does not throw here. The call answers with an object that carries the
    // error, so a caller has to look at Error() before using it.
    TOpgavevalgStateCO *ukendt = Hent(987654);
    ASSERT_NE(ukendt, nullptr);
    ASSERT_NE(ukendt->Error(), nullptr);
    EXPECT_EQ(ukendt->Error()->Code(), 1101001);

    // Number 0 means no property and gives an empty choice under a temporary id, with no error.
    TOpgavevalgStateCO *ingen = Hent(0);
    ASSERT_NE(ingen, nullptr);
    EXPECT_EQ(ingen->Error(), nullptr);
    EXPECT_TRUE(ingen->ObjectID().startsWith(QStringLiteral("[NEW]")));
}

TEST_F(StandinOpgoerelseTest, AnAmendmentNeedsTheTaskChoiceAsLastLoaded)
{
    ChooseMember(10001);
    // A separate object for the values as loaded. A second pointer to the live object would not
    // do, since that object is changed and reloaded below.
    auto *gammel = CreateNew<TOpgavevalgStateCO>();
    FHeld.append(gammel);
    TOpgavevalgStateCO *opgave = Hent(5001);
    gammel->Assign(opgave);

    opgave->opgoerelseSidsteFradato()->SetAsInteger(Dato(kAar - 1, 2, 1));
    // The old copy is what the server compares with the stored choice before it takes the new
    // values.
    Facade().retOpgave(gammel, FFejl, opgave);
    EXPECT_EQ(opgave->Error(), nullptr);
    EXPECT_EQ(gammel->opgoerelseSidsteFradato()->AsInteger(), Dato(kAar - 1, 1, 1)) << "the kept copy is not changed";
    EXPECT_EQ(Hent(5001)->opgoerelseSidsteFradato()->AsInteger(), Dato(kAar - 1, 2, 1));

    // The kept copy is stale now.
    opgave->opgoerelseSidsteFradato()->SetAsInteger(Dato(kAar - 1, 3, 1));
    // The copy still says 1 January while 1 February is stored by now, so the amendment is refused
    // and 1 February stays.
    EXPECT_THROW(Facade().retOpgave(gammel, FFejl, opgave), EKOVSaveException);
    ASSERT_NE(opgave->Error(), nullptr);
    EXPECT_EQ(opgave->Error()->Code(), 1501122);
    EXPECT_EQ(Hent(5001)->opgoerelseSidsteFradato()->AsInteger(), Dato(kAar - 1, 2, 1));
}

TEST_F(StandinOpgoerelseTest, TheTaskListsComeFromTheTaskChoices)
{
    // Last year's tasks are locked, state "L", and this year's are open. The order is by period
    // first and then VAT, tax, liquidity, operating, which the exact list comparisons below depend
    // on.
    EXPECT_EQ(Opgaver(Facade().listOpgoerelsesopgaver(5001)),
        (QStringList{Opgave(kAar - 1, "Moms", "L"), Opgave(kAar - 1, "Skat", "L"), Opgave(kAar - 1, "Drift", "L"),
            Opgave(kAar, "Moms", ""), Opgave(kAar, "Skat", ""), Opgave(kAar, "Drift", "")}));
    EXPECT_EQ(Opgaver(Facade().listLaasteOpgoerelsesopgaver(5001)),
        (QStringList{Opgave(kAar - 1, "Moms", "L"), Opgave(kAar - 1, "Skat", "L"), Opgave(kAar - 1, "Drift", "L")}));
    EXPECT_EQ(Opgaver(Facade().listOpgoerelsesDriftopgaver(5001)),
        (QStringList{Opgave(kAar - 1, "Drift", "L"), Opgave(kAar, "Drift", "")}));
    EXPECT_EQ(Opgaver(Facade().listOpgoerelsesopgaver(5002)),
        (QStringList{Opgave(kAar, "Moms", ""), Opgave(kAar, "Likv", "")}));
    EXPECT_TRUE(Opgaver(Facade().listLaasteOpgoerelsesopgaver(5002)).isEmpty());

    // A saved period opens its tasks beside the earlier ones; a task listed twice is the same object.
    ChooseMember(10001);
    TOpgavevalgStateCO *opgave = Hent(5001);
    opgave->opgoerelseFradato()->SetAsInteger(Dato(kAar + 1, 1, 1));
    opgave->opgoerelseTildato()->SetAsInteger(Dato(kAar + 1, 12, 31));
    // With tax switched off, next year opens two tasks, VAT and operating. The six earlier ones
    // and these two make the 8 counted below.
    opgave->SetskatIBrug(false);
    Gem(opgave);
    ASSERT_EQ(opgave->Error(), nullptr);
    TKOVObjectList *foer = Facade().listOpgoerelsesDriftopgaver(5001);
    EXPECT_EQ(Opgaver(foer),
        (QStringList{Opgave(kAar - 1, "Drift", "L"), Opgave(kAar, "Drift", ""), Opgave(kAar + 1, "Drift", "")}));
    TKOVObjectList *efter = Facade().listOpgoerelsesopgaver(5001);
    EXPECT_EQ(Opgaver(efter).size(), 8);
    // Compares pointers and not contents: the last of the eight tasks and the third operating task
    // are both next year's operating task, reached through two different lists.
    EXPECT_EQ(efter->Objects(7), foer->Objects(2));
}

// No client object calls it: the stub itself asks.
TEST_F(StandinOpgoerelseTest, TheTaskChoiceOfAnAreaIsFoundByADateOfItsPeriod)
{
    struct TCase
    {
        int SystemNummer;
        int Dato;
        const char *Omraade;
        bool Fundet;
    };
    // Both ends of the period count as inside it. The last day of last year finds nothing although
    // a locked operating task covers it, so the answer comes from the current task choice and not
    // from the list of tasks.
    const TCase cases[] = {
        {5001, Dato(kAar, 6, 15), "Drift", true},
        {5001, Dato(kAar, 1, 1), "Moms", true},
        {5001, Dato(kAar, 12, 31), "Skat", true},
        {5001, Dato(kAar, 6, 15), "Likv", false},
        {5001, Dato(kAar - 1, 12, 31), "Drift", false},
        {5002, Dato(kAar, 6, 15), "Likv", true},
    };
    opgoerelse::TOpgoerelseFacadeStub stub;
    for (const TCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.SystemNummer).arg(c.Dato).arg(c.Omraade).toStdString());
        const opgoerelse::OpgavevalgStateArray fundne
            = stub.hentOpgaverTilOmraadePaaDato(c.SystemNummer, c.Dato, QString::fromLatin1(c.Omraade));
        // Must stop the test on a wrong count, because front() of an empty array may not be read.
        ASSERT_EQ(fundne.size(), c.Fundet ? 1 : 0);
        if (c.Fundet) {
            EXPECT_EQ(fundne.front()->systemNummer(), c.SystemNummer);
            EXPECT_FALSE(fundne.front()->id().isEmpty());
        }
    }
}

TEST_F(StandinOpgoerelseTest, MasterDataFlagsAndStatusInformationAreNeutral)
{
    // All start as true, so the false values afterwards show that the call wrote each of them.
    bool drift = true, likviditet = true, moms = true, skat = true;
    EXPECT_FALSE(Facade().erStamdataAendret(drift, likviditet, moms, skat, 5001));
    EXPECT_FALSE(drift || likviditet || moms || skat);
    EXPECT_THROW(Facade().erStamdataAendret(drift, likviditet, moms, skat, 987654), EKOVSaveException);

    ChooseMember(10001);
    // The status information is asked for the period of the system object, which therefore has to
    // be set first. The end of this test turns the period round, and the same call is refused.
    FSystem->SetopgaveValgFradato(Dato(kAar, 1, 1));
    FSystem->SetopgaveValgTildato(Dato(kAar, 12, 31));
    TStatusoplysningerStateCO *status = Facade().hentStatusoplysningerForStamdata(FSystem->aktueltMedlem());
    ASSERT_NE(status, nullptr);
    FHeld.append(status);
    EXPECT_EQ(status->fejlKontroller(), 0);
    EXPECT_EQ(status->aabneKontroller(), 0);
    EXPECT_EQ(status->aabneNotater(), 0);
    EXPECT_TRUE(status->tilstandMoms().isEmpty());
    EXPECT_EQ(status->opgoerelsetilstandDrift(), 0);

    FSystem->SetopgaveValgTildato(Dato(kAar - 1, 12, 31));
    EXPECT_THROW(Facade().hentStatusoplysningerForStamdata(FSystem->aktueltMedlem()), EKOVSaveException);
}

TEST_F(StandinOpgoerelseTest, TheAreasStatesFollowTheirTasks)
{
    ChooseMember(10001);
    // A new choice with tax alone, to show what the call keeps of the caller's object and what it
    // fills in from the property.
    auto *opgave = CreateNew<TOpgavevalgStateCO>();
    FHeld.append(opgave);
    const QString id = opgave->ObjectID();
    opgave->opgoerelseFradato()->SetAsInteger(Dato(kAar - 1, 1, 1));
    opgave->opgoerelseTildato()->SetAsInteger(Dato(kAar - 1, 12, 31));
    opgave->SetskatIBrug(true);
    // -1 is none of the states expected below, so a variable the call left alone would be noticed.
    int drift = -1, likv = -1, moms = -1, skat = -1;
    // Last year's tasks are locked; liquidity has none.
    EXPECT_EQ(Facade().hentStamoplOgOpgaveTilstand(drift, likv, moms, opgave, skat), opgave);
    // 5 stands for an area whose task is locked and 0 for one without a task; the open tasks of
    // this year give 1 further down. VAT and operating get a state although the choice has only
    // tax in use.
    EXPECT_EQ((QList<int>{moms, skat, drift, likv}), (QList<int>{5, 5, 5, 0}));
    // The choice keeps its id and period and takes the property's settings.
    EXPECT_EQ(opgave->ObjectID(), id);
    EXPECT_EQ(opgave->opgoerelseFradato()->AsInteger(), Dato(kAar - 1, 1, 1));
    EXPECT_TRUE(opgave->skatIBrug());
    EXPECT_FALSE(opgave->momsIBrug());
    EXPECT_EQ(opgave->skatBeskatningsform(), 1);

    opgave->opgoerelseFradato()->SetAsInteger(Dato(kAar, 1, 1));
    opgave->opgoerelseTildato()->SetAsInteger(Dato(kAar, 12, 31));
    Facade().hentStamoplOgOpgaveTilstand(drift, likv, moms, opgave, skat);
    EXPECT_EQ((QList<int>{moms, skat, drift, likv}), (QList<int>{1, 1, 1, 0}));
    // There is no result to compare: the call must merely go through for a valid period. With the
    // reversed period below it throws.
    Facade().stamdataAendretUdfald(false, false, true, opgave, false, true);

    // A period that ends before it begins is refused.
    opgave->opgoerelseTildato()->SetAsInteger(Dato(kAar - 1, 12, 31));
    EXPECT_THROW(Facade().hentStamoplOgOpgaveTilstand(drift, likv, moms, opgave, skat), EKOVSaveException);
    EXPECT_EQ(opgave->Error()->Code(), 1501054);
    EXPECT_THROW(Facade().stamdataAendretUdfald(false, false, true, opgave, false, true), EKOVSaveException);
}

TEST_F(StandinOpgoerelseTest, AStatementStartsAtItsFirstPictureAndGoesOnInTheTasksOrder)
{
    TMultiError *fejl = nullptr;
    ChooseMember(10001);
    // Starting sets the current picture, and each call of naeste moves on from there. The calls
    // therefore depend on each other and cannot be reordered.
    EXPECT_EQ(Facade().startOpgorelse(false, fejl, 0), QStringLiteral("FI"));
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(Facade().naeste(fejl, 0), QStringLiteral("KK"));
    EXPECT_EQ(Facade().naeste(fejl, 0), QStringLiteral("BS"));
    EXPECT_EQ(fejl, nullptr);
    // A new start begins again at the first.
    EXPECT_EQ(Facade().startOpgorelse(true, fejl, 0), QStringLiteral("FI"));
    EXPECT_EQ(Facade().naeste(fejl, 0), QStringLiteral("KK"));
    // The last picture of the task has no next one.
    QString kode;
    // Twenty steps run past the end of the task. From there naeste answers the last picture's code
    // again, without an error, so one more call must give the same code.
    for (int i = 0; i < 20; ++i)
        kode = Facade().naeste(fejl, 0);
    EXPECT_EQ(Facade().naeste(fejl, 0), kode);
    EXPECT_EQ(fejl, nullptr);
}

// Vestergård's approved slip of the current year waits; Østergård has none.
TEST_F(StandinOpgoerelseTest, AWaitingStatusSlipIsTransferredOnceTheWarningIsAccepted)
{
    const int fra = Dato(kAar, 1, 1), til = Dato(kAar, 12, 31);
    TMultiError *meddelelser = nullptr;
    EXPECT_FALSE(Facade().findesStatusSeddel(fra, meddelelser, 5001, til));
    EXPECT_EQ(meddelelser, nullptr);
    // The waiting slip is announced in the message list as well as by the result. Without a slip
    // the list stays null.
    ASSERT_TRUE(Facade().findesStatusSeddel(fra, meddelelser, 5002, til));
    ASSERT_NE(meddelelser, nullptr);
    // Takes over the first message list, as the same variable is used for a further call below.
    const std::unique_ptr<TMultiError> notits(meddelelser);
    EXPECT_EQ(notits->GetError(0)->Code(), 1501065);
    EXPECT_TRUE(notits->GetError(0)->Text().contains(QStringLiteral("statusseddel")));

    // A slip and its lines as the slip window reads them.
    TKOVObjectList *sedler = nullptr;
    Facade().hentStatusSedler(sedler, 5002);
    FLists.append(sedler);
    ASSERT_EQ(sedler->Count(), 1);
    auto *seddel = static_cast<TStatusseddelStateCO *>(sedler->Objects(0));
    int dato = 0;
    QString initialer;
    // The state is the result, while the date and the initials of whoever decided come back
    // through the two arguments.
    EXPECT_EQ(seddel->Tilstand(dato, initialer), QStringLiteral("Godkendt"));
    EXPECT_EQ(initialer, QStringLiteral("DEMO"));
    EXPECT_EQ(seddel->datoTil()->AsInteger(), til);
    TKOVObjectList *linier = nullptr;
    Facade().hentStatusSeddelLinier(seddel->ObjectID(), linier);
    FLists.append(linier);
    // Stops the test on a shorter list, as the lines at index 0 and 5 are read next.
    ASSERT_EQ(linier->Count(), 7);
    EXPECT_EQ(static_cast<TStatusseddelLinieStateCO *>(linier->Objects(0))->dataType(), 11);
    EXPECT_EQ(
        static_cast<TStatusseddelLinieStateCO *>(linier->Objects(5))->tekst(), QStringLiteral("Malkekøer, årsdyr"));

    // The first call only warns; the accepted level transfers.
    TMultiError *fejl = nullptr, *advarsler = nullptr;
    // Level 0 brings the warning 1501067 and transfers nothing, which is why the slip is found
    // waiting again below. Level 64 accepts the warning and makes the transfer.
    Facade().overfoerStatusSeddel(fejl, fra, 0, advarsler, 5002, til);
    EXPECT_EQ(fejl, nullptr);
    ASSERT_NE(advarsler, nullptr);
    // The temporary pointer frees the list at the end of this statement. The variable is set to
    // null right after, so the next call does not start from a freed list.
    EXPECT_EQ(std::unique_ptr<TMultiError>(advarsler)->GetError(0)->Code(), 1501067);
    advarsler = nullptr;
    EXPECT_TRUE(Facade().findesStatusSeddel(fra, meddelelser, 5002, til));
    delete meddelelser;
    meddelelser = nullptr;
    Facade().overfoerStatusSeddel(fejl, fra, 64, advarsler, 5002, til);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(advarsler, nullptr);
    EXPECT_FALSE(Facade().findesStatusSeddel(fra, meddelelser, 5002, til));
    EXPECT_EQ(meddelelser, nullptr);

    // Nothing waits any more: a further transfer answers an error, a rejection is refused.
    Facade().overfoerStatusSeddel(fejl, fra, 64, advarsler, 5002, til);
    ASSERT_NE(fejl, nullptr);
    // A transfer with nothing waiting reports through the error list, while the rejection below
    // throws. A caller has to handle both ways.
    EXPECT_EQ(std::unique_ptr<TMultiError>(fejl)->GetError(0)->Code(), 1501068);
    EXPECT_THROW(Facade().afvisStatusSeddel(fra, 5002, til), EKOVSaveException);
    // A slip still live is listed as it is: let the first list go before reading again.
    FLists.removeOne(sedler);
    // The list was taken out of FLists first, as it would otherwise be freed a second time there.
    // Freeing it lets the old slip go, so the next reading shows the server's state and not the
    // one held before the transfer.
    FreeAndNilObjectList(sedler);
    TKOVObjectList *efter = nullptr;
    Facade().hentStatusSedler(efter, 5002);
    FLists.append(efter);
    ASSERT_EQ(efter->Count(), 1);
    // A transfer date other than 0 marks the slip as transferred; it stays in the list.
    EXPECT_NE(static_cast<TStatusseddelStateCO *>(efter->Objects(0))->overfortDato()->AsInteger(), 0);
}

TEST_F(StandinOpgoerelseTest, ARejectedStatusSlipNoLongerWaits)
{
    const int fra = Dato(kAar, 1, 1), til = Dato(kAar, 12, 31);
    // Cancelling puts the decision off.
    Facade().annullerStatusSeddel(fra, 5002, til);
    TMultiError *meddelelser = nullptr;
    // After a cancellation the slip is still found waiting, so the user will be asked again.
    EXPECT_TRUE(Facade().findesStatusSeddel(fra, meddelelser, 5002, til));
    delete meddelelser;
    meddelelser = nullptr;

    // Rejecting is final: the slip no longer waits, its state becomes "Afvist" under the user's
    // initials, and a later cancellation is refused because there is nothing left to put off.
    Facade().afvisStatusSeddel(fra, 5002, til);
    EXPECT_FALSE(Facade().findesStatusSeddel(fra, meddelelser, 5002, til));
    TKOVObjectList *sedler = nullptr;
    Facade().hentStatusSedler(sedler, 5002);
    FLists.append(sedler);
    int dato = 0;
    QString initialer;
    EXPECT_EQ(
        static_cast<TStatusseddelStateCO *>(sedler->Objects(0))->Tilstand(dato, initialer), QStringLiteral("Afvist"));
    EXPECT_EQ(initialer, QStringLiteral("DEMO"));
    EXPECT_THROW(Facade().annullerStatusSeddel(fra, 5002, til), EKOVSaveException);
    // An unknown property throws and is thereby kept apart from a known one without a waiting
    // slip, which answers false.
    EXPECT_THROW(Facade().findesStatusSeddel(fra, meddelelser, 987654, til), EKOVSaveException);
}

} // namespace StandinOpgoerelseTest
} // namespace StandinTest
