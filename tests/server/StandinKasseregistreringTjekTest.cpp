// The check and lock of Østergård's reconciliation periods (property 10001, system number 5001) through
// the cash-book facade against the stand-in: the twelve months of last year that its reconciliation
// covers, each action stored per kind of posting, every refusal with its code and nothing changed by a
// refused action, and an undone reconciliation that keeps the periods before it.

#include <memory>

#include <QDate>

#include "StandinFixture.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinKasseregistreringTjekTest {

// Drives the cash-book facade through check, lock and undo of monthly periods and compares what is
// stored afterwards with strings holding one letter per month. Udfoer fetches a fresh period list,
// sets marks on it by position, hands the same list back with the action and returns the refusal
// codes, so an empty list means the action was accepted. Perioder then reads the periods again,
// and Tilstande turns one kind's states into such a string. In the strings A stands for reconciled
// only, T for checked and L for locked. Steps within a test build on each other, since a lock
// needs an earlier check.
constexpr int kSystemNummer = 5001;
// These go to the facade through an unchecked cast in Aktivitet, so they must stay equal to the
// values of TjekLaasAktivitet; note the jump from 1 to 3.
enum { kTjek = 0, kLaas = 1, kOphaevLaas = 3 };

kasseregistrering::TjekLaasAktivitet Aktivitet(int Mode)
{
    return static_cast<kasseregistrering::TjekLaasAktivitet>(Mode);
}

// The state letters of one kind, one per period, from the first.
QString Tilstande(const TKOVObjectList *Perioder, QChar (TTjekOgLaasAfstemPeriodeStateCO::*Tilstand)() const)
{
    QString s;
    for (int i = 0; i < Perioder->Count(); ++i)
        s += (static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(Perioder->Items(i))->*Tilstand)();
    return s;
}

class StandinKasseregistreringTjekTest : public StandinDemoTest
{
protected:
    // The business classes are registered before the base SetUp runs.
    void SetUp() override
    {
        RegisterGenerelClasses();
        RegisterHovedmodulClasses();
        RegisterKasseregistreringClasses();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
    }

    TKasseregistreringFacadeCO &Facade() { return *FSystem->kasseregistreringFacade(); }

    // Listing uses the check activity whatever action comes next. The result is a snapshot, so a
    // test must call this again after an action to see its effect.
    TEjetObjektListe Perioder(int SystemNummer = kSystemNummer)
    {
        return TEjetObjektListe(Facade().listPosteringsTilstand(Aktivitet(kTjek), SystemNummer));
    }

    // Carries out Mode with the marks given per period as "KORI" letters (e.g. {"K", "KO"}); the codes of
    // the refusals, and their texts as the user reads them in Tekster when given.
    QList<int> Udfoer(int Mode, const QStringList &Marks, bool LaasRettelser = true, QStringList *Tekster = nullptr)
    {
        TEjetObjektListe perioder = Perioder();
        // Marks are matched by position, and an empty string skips a month: {"", "O"} marks only
        // February's re-postings. Marks must not be longer than the period list; periods past its
        // end are sent as they were listed.
        for (int i = 0; i < Marks.size(); ++i) {
            auto *p = static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(perioder->Items(i));
            p->SeterMarkeretKassePostering(Marks[i].contains(u'K'));
            p->SeterMarkeretOmPostering(Marks[i].contains(u'O'));
            p->SeterMarkeretRetPostering(Marks[i].contains(u'R'));
            p->SeterMarkeretInternPostering(Marks[i].contains(u'I'));
        }
        TPosteringError *fejl = nullptr;
        Facade().tjekPosteringTilstand(Aktivitet(Mode), fejl, LaasRettelser, kSystemNummer, perioder.get());
        // The facade hands errors back through the pointer, and the caller has to free them. It
        // may still be null here, which the loop below allows for.
        const std::unique_ptr<TPosteringError> ejet(fejl);
        QList<int> koder;
        for (int i = 0; fejl && i < fejl->Count(); ++i) {
            koder << fejl->GetError(i)->Code();
            if (Tekster) {
                // The text is filled in on a copy, leaving the facade's own error object as it was
                // returned.
                const std::unique_ptr<TKOVError> kopi(fejl->GetError(i)->Clone());
                FSystem->GetErrorText(kopi.get());
                *Tekster << kopi->Text();
            }
        }
        return koder;
    }
};

// December, which the demo's server runs left checked, is listed checked.
TEST_F(StandinKasseregistreringTjekTest, TheMonthsOfTheLastReconciliationAreListedReconciled)
{
    TEjetObjektListe perioder = Perioder();
    // Stops the test before Items(11) is read from a shorter list.
    ASSERT_EQ(perioder->Count(), 12);
    const int aar = Kalender::IDag().year() - 1;
    auto *december = static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(perioder->Items(11));
    // Dates as integers are yyyymmdd: for 2024 this is 20240000 + 1201 = 20241201.
    EXPECT_EQ(december->fraDato()->AsInteger(), aar * 10000 + 1201);
    EXPECT_EQ(december->tilDato()->AsInteger(), aar * 10000 + 1231);
    EXPECT_EQ(Tilstande(perioder.get(), &TTjekOgLaasAfstemPeriodeStateCO::tilstandInternPostering),
        QStringLiteral("AAAAAAAAAAAT"));
    EXPECT_FALSE(december->erLaastKassePostering());
    EXPECT_EQ(Perioder(5002)->Count(), 0) << "Vestergård has no reconciliation";
}

TEST_F(StandinKasseregistreringTjekTest, CheckThenLockStoresTheStatePerKindAndUndoingALockChecksAgain)
{
    // January gets all four kinds and February only K and O, so the re-postings read TT at the
    // start but the corrections TA. The final T is December's earlier check.
    ASSERT_EQ(Udfoer(kTjek, {"KORI", "KO"}), QList<int>());
    TEjetObjektListe perioder = Perioder();
    EXPECT_EQ(Tilstande(perioder.get(), &TTjekOgLaasAfstemPeriodeStateCO::tilstandOmPostering),
        QStringLiteral("TTAAAAAAAAAT"));
    EXPECT_EQ(Tilstande(perioder.get(), &TTjekOgLaasAfstemPeriodeStateCO::tilstandRetPostering),
        QStringLiteral("TAAAAAAAAAAT"));

    // With LaasRettelser false, the R mark is accepted but January's corrections stay at T while
    // its cash postings go to L.
    ASSERT_EQ(Udfoer(kLaas, {"KORI"}, false), QList<int>());
    perioder = Perioder();
    EXPECT_EQ(Tilstande(perioder.get(), &TTjekOgLaasAfstemPeriodeStateCO::tilstandKassePostering),
        QStringLiteral("LTAAAAAAAAAT"));
    EXPECT_EQ(Tilstande(perioder.get(), &TTjekOgLaasAfstemPeriodeStateCO::tilstandRetPostering),
        QStringLiteral("TAAAAAAAAAAT"))
        << "corrections stay open without the lock for new corrections";
    EXPECT_TRUE(static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(perioder->Items(0))->erLaastKassePostering());

    // Undoing a lock goes back one step, from L to T and not to A.
    ASSERT_EQ(Udfoer(kOphaevLaas, {"K"}), QList<int>());
    EXPECT_EQ(Tilstande(Perioder().get(), &TTjekOgLaasAfstemPeriodeStateCO::tilstandKassePostering),
        QStringLiteral("TTAAAAAAAAAT"));
}

TEST_F(StandinKasseregistreringTjekTest, ARefusedActionGivesItsCodesAndChangesNothing)
{
    // Leaves January with all four kinds checked and K also locked, the state every case below
    // starts from. The cases run in sequence without a reset, so one that changed something would
    // disturb the next.
    ASSERT_EQ(Udfoer(kTjek, {"KORI"}), QList<int>());
    ASSERT_EQ(Udfoer(kLaas, {"K"}), QList<int>());
    const struct
    {
        int Mode;
        QStringList Marks;
        QList<int> Koder;
    } tilfaelde[] = {
        {kTjek, {"K"}, {1610041}}, // January's cash postings are locked
        {kTjek, {"", "O"}, {1610042}}, // re-postings before the cash postings
        {kLaas, {"O", "KO"}, {1610043}}, // February is not checked, January's re-postings are
        {kOphaevLaas, {"", "K"}, {1610045}},
    };
    for (const auto &t : tilfaelde) {
        EXPECT_EQ(Udfoer(t.Mode, t.Marks), t.Koder)
            << "mode " << t.Mode << " marks " << t.Marks.join(u',').toStdString();
        // The query has no filter, so a row stored for February by a refused case would raise the
        // count above 4.
        EXPECT_EQ(Count("SELECT count(*) FROM kasse_tjeklaas"), 4) << "January's four kinds only";
    }
}

// A lock of kinds not checked is refused with one message that names each period with those kinds.
TEST_F(StandinKasseregistreringTjekTest, ALockOfUncheckedKindsNamesThemInOneMessage)
{
    ASSERT_EQ(Udfoer(kTjek, {"K"}), QList<int>());
    QStringList tekster;
    ASSERT_EQ(Udfoer(kLaas, {"KOI", "K"}, true, &tekster), QList<int>{1610043});
    const int aar = Kalender::IDag().year() - 1;
    // The month's last day is computed, as February ends on the 28th or 29th depending on the year
    // the test runs.
    const QString februar = QStringLiteral("01.02.%1-%2.02.%1").arg(aar).arg(QDate(aar, 2, 1).daysInMonth());
    EXPECT_EQ(tekster.value(0),
        QStringLiteral(
            "Perioden skal være tjekket, før den kan låses.\rIkke tjekket: 01.01.%1-31.01.%1 (omposteringer, "
            "interne posteringer); %2 (kasseposteringer).")
            .arg(aar)
            .arg(februar));
    // Even January's cash postings, which could have been locked alone, stay unlocked: the request
    // is carried out whole or not at all.
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_tjeklaas WHERE tilstand = 'L'"), 0);
}

TEST_F(StandinKasseregistreringTjekTest, UndoingAReconciliationKeepsThePeriodsBeforeItAndIsRefusedOverALock)
{
    const int aar = Kalender::IDag().year() - 1;
    // Checks January to May, so the undo from 1 April has checked months on both sides of its
    // boundary.
    ASSERT_EQ(Udfoer(kTjek, {"K", "K", "K", "K", "K"}), QList<int>());
    TKOVDate april;
    april.SetAsInteger(aar * 10000 + 401);
    // Takes away April and every later month, December included, which leaves three periods in the
    // list.
    Facade().ophaevAfstemOgTjek(&april, kSystemNummer);
    TEjetObjektListe perioder = Perioder();
    EXPECT_EQ(
        Tilstande(perioder.get(), &TTjekOgLaasAfstemPeriodeStateCO::tilstandKassePostering), QStringLiteral("TTT"));
    EXPECT_EQ(
        Count("SELECT count(*) FROM kasse_periodetilstand WHERE til_dato > " + std::to_string(aar * 10000 + 331)), 0)
        << "no state is left on the undone months";

    // Only K is checked in January so far, so locking all four kinds is refused until the next
    // line checks the rest. Checking K a second time is accepted because it is not locked yet.
    ASSERT_EQ(Udfoer(kLaas, {"KORI"}), QList<int>({1610043}));
    ASSERT_EQ(Udfoer(kTjek, {"KORI"}), QList<int>());
    ASSERT_EQ(Udfoer(kLaas, {"KORI"}), QList<int>());
    TKOVDate januar;
    januar.SetAsInteger(aar * 10000 + 101);
    // An undo from January would reach the locked month; here the refusal comes as an exception
    // and not as a list of codes.
    EXPECT_THROW(Facade().ophaevAfstemOgTjek(&januar, kSystemNummer), Exception);
    EXPECT_EQ(Perioder()->Count(), 3) << "nothing was undone";
}

} // namespace StandinKasseregistreringTjekTest
} // namespace StandinTest
