// The stand-in's undoing of locks on a property's work: the statement and completion locks of its
// statement tasks, the steps of its status slips and the detail postings of a kind of re-posting. Every
// marked row is checked first and one refusal stores nothing; only users with the district's update
// right may undo anything.

#include <QDate>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinOphaevLaasTest {

// Undoes locks through two facade stubs and checks both the answer and the stored rows. For tasks
// and slips the helpers read the current list from the server, set a mark on its entries and hand
// it back for the undo call. A mark or period that does not fit is reported as codes in the fejl
// array, whereas a missing right refuses the whole call and is seen through RefusalCode. Steps
// within a test build on each other, since each undo changes what the next list contains and which
// marks still fit.
constexpr int kIngenAdgang = 1005001;
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;

// Keeps the order of the list, so comparing with a QList checks the number of errors as well as
// their codes; an empty result means none.
QList<int> Koder(const generel::InvalidStateStates &Liste)
{
    QList<int> koder;
    for (const generel::InvalidStateState &s : Liste)
        koder.append(s->errorCode());
    return koder;
}

class StandinOphaevLaasTest : public StandinDemoTest
{
protected:
    // Østergård's locked statement tasks of last year, the one of Area marked.
    opgoerelse::OpgoerelsesopgaveStateArray Opgaver(const QString &Omraade, const QString &Markering)
    {
        // Read anew on each call, so marks from an earlier call do not linger. Opgaver("Moms",
        // "1") gives the Moms task "1" and the others "0"; an area that is no longer listed leaves
        // every task at "0".
        opgoerelse::OpgoerelsesopgaveStateArray opgaver = FOpgoerelse.listLaasteOpgoerelsesopgaver(kOestergaard);
        for (const opgoerelse::OpgoerelsesopgaveState &o : opgaver)
            o->setLaasOpMarkering(o->opgoerelsesomraade() == Omraade ? Markering : QStringLiteral("0"));
        return opgaver;
    }

    // Gives all of Vestergård's slips the same mark. The property is fixed here, whichever one the
    // caller then names in the undo call.
    opgoerelse::StatusseddelStateArray Sedler(const QString &Markering)
    {
        opgoerelse::StatusseddelStateArray sedler;
        FOpgoerelse.hentStatusSedler(kVestergaard, sedler);
        for (const opgoerelse::StatusseddelState &s : sedler)
            s->setLaasOpMarkering(Markering);
        return sedler;
    }

    qint64 Tilstand(const char *Kolonne, const char *Omraade) const
    {
        // An SQL parameter can stand for a value but not for a column, so Kolonne is joined into
        // the text and must be a column name, while the area is bound as ?1. The result is 1 while
        // that lock is set and 0 once it is undone.
        return Count(std::string("SELECT count(*) FROM opgoerelsesopgave WHERE system_nummer = 5001 AND omraade = ?1 "
                                 "AND ")
                + Kolonne + " = 'L'",
            QString::fromLatin1(Omraade));
    }

    opgoerelse::TOpgoerelseFacadeStub FOpgoerelse;
    kasseregistrering::TKasseregistreringFacadeStub FKasse;
};

TEST_F(StandinOphaevLaasTest, AStatementAndThenItsCompletionAreUnlockedAndAMarkThatFitsNoLockIsRefused)
{
    generel::InvalidStateStates fejl;
    // Mark "1" undoes the statement lock and "2" the completion lock of the same task.
    FOpgoerelse.ophaevLaasPaaOpgoerelser(kOestergaard, Opgaver(QStringLiteral("Moms"), QStringLiteral("1")), fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(Tilstand("tilstand_opgoerelse", "Moms"), 0);
    EXPECT_EQ(Tilstand("tilstand_faerdiggoerelse", "Moms"), 1) << "the completion stays locked";
    EXPECT_EQ(Tilstand("tilstand_opgoerelse", "Skat"), 1) << "an unmarked task keeps its lock";

    // The statement is no longer locked; with it, a mark that fits is refused too and nothing changes.
    auto opgaver = Opgaver(QStringLiteral("Moms"), QStringLiteral("1"));
    // Moms keeps mark "1", which no longer fits, and Skat gets "2", which would fit alone. Only
    // the Moms error comes back, yet the Skat lock must stay.
    for (const opgoerelse::OpgoerelsesopgaveState &o : opgaver) {
        if (o->opgoerelsesomraade() == QLatin1String("Skat"))
            o->setLaasOpMarkering(QStringLiteral("2"));
    }
    FOpgoerelse.ophaevLaasPaaOpgoerelser(kOestergaard, opgaver, fejl);
    EXPECT_EQ(Koder(fejl), QList<int>{1501161});
    EXPECT_EQ(Tilstand("tilstand_faerdiggoerelse", "Skat"), 1);

    // The array still holds 1501161 from the refused call; emptied, it speaks for the next call
    // alone.
    fejl.clear();
    FOpgoerelse.ophaevLaasPaaOpgoerelser(kOestergaard, Opgaver(QStringLiteral("Moms"), QStringLiteral("2")), fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(Tilstand("tilstand_faerdiggoerelse", "Moms"), 0);
    // With only its statement unlocked Moms was still listed, which the call above relied on. It
    // leaves the list when both locks are gone.
    for (const opgoerelse::OpgoerelsesopgaveState &o : FOpgoerelse.listLaasteOpgoerelsesopgaver(kOestergaard))
        EXPECT_NE(o->opgoerelsesomraade(), QStringLiteral("Moms")) << "an unlocked task is no longer listed";

    fejl.clear();
    FOpgoerelse.ophaevLaasPaaOpgoerelser(kOestergaard, Opgaver(QStringLiteral("Drift"), QStringLiteral("7")), fejl);
    ASSERT_EQ(Koder(fejl), QList<int>{1501163});
    EXPECT_EQ(fejl.first()->errorText(), QStringLiteral("Markeringen \"7\" kendes ikke."));
}

TEST_F(StandinOphaevLaasTest, EachMarkOfAStatusSlipUndoesItsStepOrIsRefused)
{
    // Counts the property's slips that have taken a step, where a date of 0 means not taken:
    // trin("godkendt") tests godkendt_dato <> 0.
    const auto trin = [this](const char *Kolonne) {
        return Count(
            std::string("SELECT count(*) FROM statusseddel WHERE system_nummer = 5002 AND ") + Kolonne + "_dato <> 0");
    };
    generel::InvalidStateStates meddelelser;
    generel::InvalidStateStates fejl;
    struct TTilfaelde
    {
        const char *Markering;
        QList<int> Fejl;
    };
    // Vestergård's slip is approved and waits: neither rejected nor transferred.
    for (const TTilfaelde &t : {TTilfaelde{"2", {1501167}}, TTilfaelde{"3", {1501168}}, TTilfaelde{"4", {1501168}},
             TTilfaelde{"x", {1501163}}}) {
        SCOPED_TRACE(t.Markering);
        fejl.clear();
        FOpgoerelse.ophaevLaasPaaStatusSedler(
            kVestergaard, Sedler(QString::fromLatin1(t.Markering)), meddelelser, fejl);
        EXPECT_EQ(Koder(fejl), t.Fejl);
        // Checked after every refused mark, so each round starts from the same approved slip.
        EXPECT_EQ(trin("godkendt"), 1);
    }

    // Sets the transfer directly in the table; trin counts any date other than 0 as a step taken.
    Execute("UPDATE statusseddel SET overfoert_dato = 20000101 WHERE system_nummer = 5002");
    fejl.clear();
    FOpgoerelse.ophaevLaasPaaStatusSedler(kVestergaard, Sedler(QStringLiteral("1")), meddelelser, fejl);
    EXPECT_EQ(Koder(fejl), QList<int>{1501166}) << "a transferred slip keeps its approval";

    fejl.clear();
    // The steps are undone in reverse: the transfer with "4" first, after which "1" can take back
    // the approval that was refused above.
    FOpgoerelse.ophaevLaasPaaStatusSedler(kVestergaard, Sedler(QStringLiteral("4")), meddelelser, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(trin("overfoert"), 0);
    // The undo succeeds and still has something to tell, so the code comes in meddelelser and not
    // in fejl.
    ASSERT_EQ(Koder(meddelelser), QList<int>{1501169});
    // The message names the first and last day of the current calendar year; in 2031 they would be
    // 01-01-2031 and 31-12-2031. Taking the year from Kalender keeps the expectation from being
    // tied to one year.
    const int aar = Kalender::IDag().year();
    EXPECT_EQ(meddelelser.first()->additionalText(),
        (QStringList{QStringLiteral("01-01-%1").arg(aar), QStringLiteral("31-12-%1").arg(aar)}));

    meddelelser.clear();
    FOpgoerelse.ophaevLaasPaaStatusSedler(kVestergaard, Sedler(QStringLiteral("1")), meddelelser, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_TRUE(meddelelser.isEmpty());
    EXPECT_EQ(trin("godkendt"), 0);

    // A slip of another property is none of this one's.
    FOpgoerelse.ophaevLaasPaaStatusSedler(kOestergaard, Sedler(QStringLiteral("2")), meddelelser, fejl);
    EXPECT_EQ(Koder(fejl), QList<int>{1501164});
}

TEST_F(StandinOphaevLaasTest, DetailPostingsAreReleasedOnlyInALockedPeriodOfTheOpenYears)
{
    // The first argument counts years back and the second is month and day, so this is 1 January
    // of last year.
    const int fra = DemoDato(1, 101);
    Execute("INSERT INTO kasse_tjeklaas (system_nummer, fra_dato, til_dato, art, tilstand) VALUES (5001, ?1, 0, 'O', "
            "'L')",
        QString::number(fra));
    struct TTilfaelde
    {
        int Fra;
        int Til;
        const char *Type;
        QList<int> Fejl;
    };
    // The first period ends before it begins, 1 February to 31 January. The second ends a year
    // after DemoDato(0, 1231), as adding 10000 to a yyyymmdd number raises the year by one. The
    // third begins in the year before last. The fourth has a plain January period, so its refusal
    // comes from the type.
    const TTilfaelde tilfaelde[] = {
        {DemoDato(1, 201), DemoDato(1, 131), "Omposteringer Faktura FA", {1610007}},
        {DemoDato(1, 101), DemoDato(0, 1231) + 10000, "Omposteringer Faktura FA", {1610002}},
        {DemoDato(2, 601), DemoDato(1, 131), "Omposteringer Faktura FA", {1610003}},
        {DemoDato(1, 101), DemoDato(1, 131), "Omposteringer Renter RE", {1610046}},
        {DemoDato(1, 201), DemoDato(1, 331), "Omposteringer Faktura FA", {1610047}},
        {DemoDato(1, 115), DemoDato(1, 215), "Omposteringer Løn LN", {}},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Type);
        auto periode = std::make_shared<generel::TPeriodeState>();
        periode->setFraDato(t.Fra);
        periode->setTilDato(t.Til);
        generel::InvalidStateStates fejl;
        // The type holds an "ø" in one case, so it is decoded as UTF-8; read as Latin-1 the letter
        // would become two characters.
        FKasse.changePosteringDetail(
            kasseregistrering::TjekLaasAktivitet(3), kOestergaard, false, periode, QString::fromUtf8(t.Type), {}, fejl);
        EXPECT_EQ(Koder(fejl), t.Fejl);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_detailfrigivelse WHERE system_nummer = 5001 AND posteringstype = 'LN' "
                    "AND ajour_ini = 'DEMO'"),
        1);
    // Together with the count above this shows that the accepted case stored the only row and the
    // five refused ones none.
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_detailfrigivelse"), 1);
}

TEST_F(StandinOphaevLaasTest, OnlyUsersWithTheDistrictsUpdateRightUndoLocks)
{
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    const auto periode = std::make_shared<generel::TPeriodeState>();
    generel::InvalidStateStates meddelelser;
    generel::InvalidStateStates fejl;
    // The empty lists and the period without dates hold nothing to find fault with or undo, so the
    // refusals rest on the user alone.
    EXPECT_EQ(RefusalCode([&] { FOpgoerelse.ophaevLaasPaaOpgoerelser(kOestergaard, {}, fejl); }), kIngenAdgang);
    EXPECT_EQ(
        RefusalCode([&] { FOpgoerelse.ophaevLaasPaaStatusSedler(kVestergaard, {}, meddelelser, fejl); }), kIngenAdgang);
    EXPECT_EQ(RefusalCode([&] {
        FKasse.changePosteringDetail(kasseregistrering::TjekLaasAktivitet(3), kOestergaard, false, periode,
            QStringLiteral("Omposteringer Faktura FA"), {}, fejl);
    }),
        kIngenAdgang);
    EXPECT_EQ(RefusalCode([&] {
        FKasse.tjekPosteringTilstand(kasseregistrering::TjekLaasAktivitet(3), kOestergaard, false, {}, fejl);
    }),
        kIngenAdgang);
    // Differs from the call before only in the activity, 0 instead of 3, and that decides whether
    // the farmer may make it.
    EXPECT_EQ(RefusalCode([&] {
        FKasse.tjekPosteringTilstand(kasseregistrering::TjekLaasAktivitet(0), kOestergaard, false, {}, fejl);
    }),
        0)
        << "checking is the cash book's, which the farmer keeps";

    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    // The same empty call passes for a user with the right, so an empty list is not refused in
    // itself.
    EXPECT_EQ(RefusalCode([&] { FOpgoerelse.ophaevLaasPaaOpgoerelser(kOestergaard, {}, fejl); }), 0);
}

} // namespace StandinOphaevLaasTest

} // namespace StandinTest
