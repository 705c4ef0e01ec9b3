// The I/S settlement against the stand-in: Østergård (10001) is a partnership of two whose agreement 12
// the user accepts before the calculation posts; Vestergård (10002) is none. Each call answers only the
// questions of the call before it.

#include <memory>

#include <QList>

#include "controls/Q27Form.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace BeregnISStandinTest {

// Runs the I/S settlement and its period proposal through the facade and checks both the answers
// and the rows posted. Beregn turns integer dates and a TSvar into one beregnIS call and returns a
// TUdfald that owns the lists handed back, so a test reads the codes from one call and answers
// them in the next. An acceptance does not carry over: a later call for the same period asks about
// the agreement again. The count below is not limited to a property or period, so it catches an
// I/S row posted anywhere.
constexpr const char *kISPosteringer = "SELECT count(*) FROM eksternpostering WHERE idfelt1 = 'IS'";

// The digit is the last one of the question's code: Ja5 and Nej5 answer 1610405 with agreement
// numbers, Ja4 and Nej4 answer 1610404 with a period's start date. Tests fill the lists by
// position, so {{12}, {}, {fra}, {}} says yes to both.
struct TSvar
{
    QList<int> Ja5, Nej5, Ja4, Nej4;
};

struct TUdfald
{
    bool Result = false;
    std::unique_ptr<TPosteringError> Fejl;
    std::unique_ptr<TPosteringError> Spoergsmaal;

    // A null list gives no codes, just as an empty one does, so tests need not tell the two apart.
    QList<int> Koder(const TPosteringError *Liste) const
    {
        QList<int> koder;
        for (int i = 0; Liste && i < Liste->Count(); ++i)
            koder.append(Liste->GetError(i)->Code());
        return koder;
    }
    QList<int> Fejlkoder() const { return Koder(Fejl.get()); }
    QList<int> Spoergsmaalskoder() const { return Koder(Spoergsmaal.get()); }
};

class BeregnISStandinTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    TUdfald Beregn(int Fra, int Til, TSvar Svar = {})
    {
        TKOVDate fra;
        TKOVDate til;
        fra.SetAsInteger(Fra);
        til.SetAsInteger(Til);
        TPosteringError *fejl = nullptr;
        TPosteringError *spoergsmaal = nullptr;
        TUdfald u;
        // beregnIS takes Nej4 before Ja4, the reverse of their order in TSvar. All four lists have
        // the same type, so a swap would compile and turn a yes into a no.
        u.Result = FSystem->kasseregistreringFacade()->beregnIS(
            Svar.Ja5, Svar.Nej5, Svar.Nej4, Svar.Ja4, fejl, &fra, 4, spoergsmaal, FSystemNummer.toInt(), &til);
        u.Fejl.reset(fejl);
        u.Spoergsmaal.reset(spoergsmaal);
        return u;
    }
};

TEST_F(BeregnISStandinTest, TheProposalIsTheFirstOpenYearOrARefusalForNoPartnership)
{
    TKOVDate *fra = nullptr;
    TKOVDate *til = nullptr;
    FSystem->kasseregistreringFacade()->foreslaaISPeriode(fra, FSystemNummer.toInt(), til);
    // The dates come back through the pointer arguments and belong to the caller; these two free
    // the first call's objects when the test ends.
    const std::unique_ptr<TKOVDate> ejetFra(fra);
    const std::unique_ptr<TKOVDate> ejetTil(til);
    EXPECT_EQ(fra->AsInteger(), DemoDato(1, 101));
    EXPECT_EQ(til->AsInteger(), DemoDato(1, 1231));

    // After a settlement of the first half year the proposal goes on from the day after it.
    ASSERT_TRUE(Beregn(DemoDato(1, 101), DemoDato(1, 630), {{12}, {}, {}, {}}).Result);
    FSystem->kasseregistreringFacade()->foreslaaISPeriode(fra, FSystemNummer.toInt(), til);
    EXPECT_EQ(fra->AsInteger(), DemoDato(1, 701));
    EXPECT_EQ(til->AsInteger(), DemoDato(1, 1231));

    FSystem->OpenMember(4, 10002, false);
    // FSystemNummer still names Østergård here, so the new member's number is read separately and
    // passed on.
    const int vestergaard = FSystem->aktueltMedlem()->systemNummer();
    try {
        FSystem->kasseregistreringFacade()->foreslaaISPeriode(fra, vestergaard, til);
        ADD_FAILURE() << "no refusal";
    } catch (const EKOVSaveException &E) {
        // The proposal throws its refusal, whereas beregnIS returns the same code 1610401 in its
        // error list.
        const TKOVError *fejl = TfrmQ27::KaldetsFejl(E);
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(fejl->Code(), 1610401);
        EXPECT_NE(fejl->Text().indexOf(QStringLiteral("drives ikke som I/S")), -1) << fejl->Text().toStdString();
    }
}

TEST_F(BeregnISStandinTest, TheAgreementIsAskedFirstAndOnlyItsAcceptancePosts)
{
    const int fra = DemoDato(1, 101);
    const int til = DemoDato(1, 1231);
    TUdfald spurgt = Beregn(fra, til);
    EXPECT_FALSE(spurgt.Result);
    ASSERT_EQ(spurgt.Spoergsmaalskoder(), QList<int>{1610405});
    // The question's extra text carries the agreement number, the very value that Ja5 or Nej5 must
    // hold to answer it.
    const QStringList *tekster = spurgt.Spoergsmaal->GetError(0)->AdditionalText();
    ASSERT_TRUE(tekster && !tekster->isEmpty());
    EXPECT_EQ(tekster->first().trimmed(), QStringLiteral("12"));
    EXPECT_EQ(Count(kISPosteringer), 0);

    TUdfald afvist = Beregn(fra, til, {{}, {12}, {}, {}});
    EXPECT_FALSE(afvist.Result);
    EXPECT_EQ(afvist.Fejlkoder(), QList<int>{1610406});
    EXPECT_EQ(Count(kISPosteringer), 0);

    TUdfald accepteret = Beregn(fra, til, {{12}, {}, {}, {}});
    EXPECT_TRUE(accepteret.Result);
    EXPECT_TRUE(accepteret.Fejlkoder().isEmpty());
    EXPECT_TRUE(accepteret.Spoergsmaalskoder().isEmpty());
    EXPECT_EQ(Count(kISPosteringer), 2);
    // The partners' shares take the whole result of the period's operating accounts.
    EXPECT_EQ(Count(("SELECT 1 WHERE (SELECT sum(belob_oere) FROM eksternpostering WHERE idfelt1 = 'IS') = -(SELECT "
                     "sum(belob_oere) FROM eksternpostering WHERE system_nummer = ?1 AND konto < 600000 AND "
                     "posterings_dato BETWEEN "
                        + std::to_string(fra) + " AND " + std::to_string(til) + " AND idfelt1 <> 'IS')"),
                  FSystemNummer),
        1);

    // A period settled before is asked about again; declined, the earlier settlement stays.
    TUdfald igen = Beregn(fra, til);
    EXPECT_EQ(igen.Spoergsmaalskoder(), (QList<int>{1610404, 1610405}));
    // Here the extra text is the start date of the settled period as an integer, which is what Ja4
    // and Nej4 expect.
    EXPECT_EQ(igen.Spoergsmaal->GetError(0)->AdditionalText()->first().trimmed().toInt(), fra);
    TUdfald bevaret = Beregn(fra, til, {{12}, {}, {}, {fra}});
    EXPECT_FALSE(bevaret.Result);
    EXPECT_EQ(bevaret.Fejlkoder(), QList<int>{1610407});
    ASSERT_TRUE(Beregn(fra, til, {{12}, {}, {fra}, {}}).Result);
    // Still two rows, not four: the confirmed recalculation replaces the earlier settlement.
    EXPECT_EQ(Count(kISPosteringer), 2);
}

TEST_F(BeregnISStandinTest, AFaultyPeriodOrAPropertyWithoutPartnersIsRefusedWithoutPosting)
{
    // Agreement 12 is accepted in advance for each case, so the period alone is left to cause the
    // refusal.
    const struct
    {
        const char *Navn;
        int Fra, Til;
        int Kode;
    } cases[] = {
        {"from after to", DemoDato(1, 201), DemoDato(1, 131), 1610007},
        {"outside the accounting years", DemoDato(3, 101), DemoDato(3, 1231), 1610002},
        {"in the locked year", DemoDato(2, 101), DemoDato(2, 1231), 1610003},
        {"no date", 0, DemoDato(1, 1231), 1610002},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TUdfald u = Beregn(c.Fra, c.Til, {{12}, {}, {}, {}});
        EXPECT_FALSE(u.Result);
        EXPECT_EQ(u.Fejlkoder(), QList<int>{c.Kode});
    }
    FSystem->OpenMember(4, 10002, false);
    // Beregn reads FSystemNummer, so opening the other member is not enough; the number must
    // follow.
    FSystemNummer = QString::number(FSystem->aktueltMedlem()->systemNummer());
    TUdfald u = Beregn(DemoDato(1, 101), DemoDato(1, 1231), {{12}, {}, {}, {}});
    EXPECT_FALSE(u.Result);
    EXPECT_EQ(u.Fejlkoder(), QList<int>{1610401});
    EXPECT_EQ(Count(kISPosteringer), 0);
}

} // namespace BeregnISStandinTest
} // namespace StandinTest
