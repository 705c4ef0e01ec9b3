// The ordering facade object against the stand-in: Østergård's (10001) annual statement from the tax
// authority for its task period, with the headings' null amounts and the differences computed, none for
// another period, and the control information that only Østergård may fetch.

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinBestillingsmodulTest {

// Calls the facade directly on the object FSystem hands out and reduces each statement to one
// string per line, so that level, text and amounts are compared together. SetUp registers the
// module's classes ahead of the base set-up; Linier asks for a whole calendar year, flattens the
// list it gets and releases it. The tests pass system numbers, not property numbers: Østergård is
// 5001 here. The year is read once, when the program initializes.
const int kAar = Kalender::IDag().year();

class StandinBestillingsmodulTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterBestillingsmodulClasses();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
    }

    TBestillingsModulFacadeCO &Facade() { return *FSystem->bestillingsModulFacade(); }

    // Each line as "level text Q27/SKAT/difference", the amounts of a heading as "-".
    QStringList Linier(int SystemNummer, int Aar)
    {
        TKOVDate fra;
        TKOVDate til;
        // Dates are set as yyyymmdd integers: for 2025 the bounds are 20250101 and 20251231.
        fra.SetAsInteger(Aar * 10000 + 101);
        til.SetAsInteger(Aar * 10000 + 1231);
        TKOVObjectList *liste = Facade().listAarsOpgoerelseLinier(SystemNummer, &fra, &til);
        QStringList linier;
        for (int i = 0; i < liste->Count(); ++i) {
            const auto *l = static_cast<TAarsopgoerelseSkatStateCO *>(liste->Objects(i));
            // -1e125 is the null amount. The Q27 amount alone decides: where it is null, the line
            // shows "-" whatever the other two hold.
            const QString beloeb = l->vaerdiQ27() == -1e125
                ? QStringLiteral("-")
                : QStringLiteral("%1/%2/%3").arg(l->vaerdiQ27()).arg(l->vaerdiSKAT()).arg(l->vaerdiDiff());
            linier.append(QStringLiteral("%1%2 %3 %4")
                              .arg(l->niveau())
                              .arg(l->udfold() ? QStringLiteral("+") : QString(), l->linieTekst(), beloeb));
        }
        // The list is the caller's to release. The strings are built by now, and no state pointer
        // is used after this.
        FreeAndNilObjectList(liste);
        return linier;
    }
};

TEST_F(StandinBestillingsmodulTest, TheStatementOfTheTaskPeriodWithItsDifferences)
{
    const QStringList linier = Linier(5001, kAar);
    ASSERT_EQ(linier.size(), 14) << linier.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(linier[0], QStringLiteral("0+ Årsopgørelse -"));
    EXPECT_EQ(linier[1], QStringLiteral("1+ Personlig indkomst -"));
    EXPECT_EQ(linier[2], QStringLiteral("2 Overskud af virksomhed 412350/412350/0"));
    // The difference is Q27 less SKAT, sign included: -38760 - (-39120) = 360.
    EXPECT_EQ(linier[7], QStringLiteral("2 Renteudgifter, realkredit -38760/-39120/360"));
    EXPECT_EQ(linier[11], QStringLiteral("2+ Fagforening og a-kasse 6000/5700/300"));
    EXPECT_EQ(linier[13], QStringLiteral("3 A-kassebidrag 3000/2700/300"));
    EXPECT_TRUE(Linier(5001, kAar - 1).isEmpty()) << "no statement for last year";
    EXPECT_TRUE(Linier(5002, kAar).isEmpty()) << "none for Vestergård";
    // A known property without a statement gives an empty list, while an unknown one raises an
    // exception. The catch is written out because the code inside the exception is checked too.
    try {
        Linier(4711, kAar);
        ADD_FAILURE() << "an unknown property is refused";
    } catch (const EKOVSaveException &E) {
        ASSERT_NE(E.Error(), nullptr);
        EXPECT_EQ(E.Error()->Code(), 1101001);
    }
}

TEST_F(StandinBestillingsmodulTest, OnlyOestergaardMayFetchControlInformation)
{
    EXPECT_TRUE(Facade().maaKontrolOplysningerHentes(5001));
    EXPECT_FALSE(Facade().maaKontrolOplysningerHentes(5002));

    // Passed by reference and left null when the fetch is allowed. A refusal sets it to an error
    // object that the caller must delete.
    TMultiError *fejl = nullptr;
    Facade().hentKontrolOplysningerFraSkat(5001, fejl);
    EXPECT_EQ(fejl, nullptr);
    Facade().hentKontrolOplysningerFraSkat(5002, fejl);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 1);
    EXPECT_EQ(fejl->GetError(0)->Text(), QStringLiteral("Kontroloplysninger fra SKAT kan ikke hentes for ejendommen."));
    delete fejl;
}

} // namespace StandinBestillingsmodulTest
} // namespace StandinTest
