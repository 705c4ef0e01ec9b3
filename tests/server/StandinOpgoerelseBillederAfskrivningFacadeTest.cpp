// The statement-pictures facade object against the stand-in, end to end, as the depreciation
// lines dialog and the valuation dialog use it on Østergård (property 10001) in its task period: a changed
// rate is asked about, confirmed and recalculated into client objects, and the BBR units are stepped through
// to the server's refusal at their end.

#include <list>

#include "StandinFixture.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederAfskrivningFacadeTest {

// Sets the property and task period on the system object, because the facade calls below pass
// neither. Lists and error lists received are collected and freed in TearDown.
class StandinOpgoerelseBillederAfskrivningFacadeTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelsebillederClasses();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetAktuelKredsnr(4);
        // The member becomes the current one on the system object, which is why the next line
        // checks it there and not in a variable of its own.
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, 10001, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        // DemoDato takes the years back from the demo year and the day as month times 100 plus
        // day, so the period runs from 1 January to 31 December.
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    }

    void TearDown() override
    {
        for (TKOVObjectList *list : std::as_const(FLists)) {
            TKOVObjectList *owned = list;
            FreeAndNilObjectList(owned);
        }
        for (TMultiError *e : FFejl)
            delete e;
        StandinTest::TearDown();
    }

    TOpgoerelseBillederFacadeCO &Facade() { return *FSystem->opgoerelseBillederFacade(); }

    TKOVObjectList *Held(TKOVObjectList *List)
    {
        // Null is passed on but not collected, as an unanswered question gives no list.
        if (List)
            FLists.append(List);
        return List;
    }

    // Adds a new null slot per call and returns a reference to it, so the facade can fill it and
    // TearDown can delete it. A slot left null is harmless to delete.
    TMultiError *&Fejl()
    {
        FFejl.push_back(nullptr);
        return FFejl.back();
    }

    // Returns null for a missing list as well as for a missing line; the line stays owned by its
    // list.
    static TOpgoerelseStateCO *Linie(const TKOVObjectList *Liste, int Specifikation)
    {
        for (int i = 0; Liste && i < Liste->Count(); ++i) {
            auto *l = dynamic_cast<TOpgoerelseStateCO *>(Liste->Items(i));
            if (l && l->kontoSpecifikation() == Specifikation)
                return l;
        }
        return nullptr;
    }

    QList<TKOVObjectList *> FLists;
    // The error lists the facade hands out; a list keeps the places it gave out.
    std::list<TMultiError *> FFejl;
};

TEST_F(StandinOpgoerelseBillederAfskrivningFacadeTest, AChangedRateIsAskedAboutThenRecalculated)
{
    int tilstand = 0;
    TKOVObjectList *specifikation
        = Held(Facade().listAfskrivningSpecifikation(tilstand, QString(), 6410, 0, QStringLiteral("AOD"), 1));
    ASSERT_NE(specifikation, nullptr);
    EXPECT_EQ(specifikation->Count(), 4);
    TOpgoerelseStateCO *mejetaersker = Linie(specifikation, 2);
    ASSERT_NE(mejetaersker, nullptr);
    // 25 % of the basis 770,000, which is the figure before the rate is changed to 30 on the
    // client object.
    EXPECT_EQ(mejetaersker->periodensAfskrivning(), 192500.0);
    mejetaersker->SetafskrivningsPct(30);

    // Takes two fresh slots per call for the errors and messages, while the caller supplies the
    // slot for the question. Confirmation 0 makes the facade ask, 64 lets it calculate.
    const auto beregn = [&](int Bekraeftelse, bool &Beregnet, TMultiError *&Spoergsmaal) {
        return Held(Facade().beregnAfskrivningsObjekt(Beregnet, QString(), Fejl(), Bekraeftelse, tilstand, Fejl(),
            mejetaersker, Spoergsmaal, QStringLiteral("AOD"), 1));
    };
    // Starts as true, so the false expected below must have been written by the call.
    bool beregnet = true;
    TMultiError *&spoergsmaal = Fejl();
    EXPECT_EQ(beregn(0, beregnet, spoergsmaal), nullptr);
    EXPECT_FALSE(beregnet);
    ASSERT_NE(spoergsmaal, nullptr);
    EXPECT_EQ(spoergsmaal->Count(), 1);

    TMultiError *&ingen = Fejl();
    TKOVObjectList *ny = beregn(64, beregnet, ingen);
    EXPECT_TRUE(beregnet);
    EXPECT_EQ(ingen, nullptr);
    ASSERT_NE(ny, nullptr);
    // 30 % of 770,000 is 231,000, and 770,000 less 231,000 leaves 539,000 as the closing value.
    EXPECT_EQ(Linie(ny, 2)->periodensAfskrivning(), 231000.0);
    EXPECT_EQ(Linie(ny, 2)->ultimoBelob(), 539000.0);
}

TEST_F(StandinOpgoerelseBillederAfskrivningFacadeTest, TheValuationsAreSteppedToTheEnd)
{
    // Passed by reference and moved on by the facade. 24710 is no unit but the number just before
    // 24711, which is how a given unit is asked for.
    int nummer = 24710;
    TKOVObjectList *vurderinger = Held(Facade().hentNaesteBBRVurdering(nummer));
    EXPECT_EQ(nummer, 24711);
    ASSERT_NE(vurderinger, nullptr);
    ASSERT_EQ(vurderinger->Count(), 3);
    auto *nyeste = dynamic_cast<TBbrVurderingStateCO *>(vurderinger->Items(0));
    ASSERT_NE(nyeste, nullptr);
    EXPECT_EQ(nyeste->ejendomsvaerdi(), 8400000.0);
    EXPECT_EQ(nyeste->vurderingsDato()->AsInteger(), DemoDato(1, 1001));

    Held(Facade().hentNaesteBBRVurdering(nummer));
    EXPECT_EQ(nummer, 24718);
    Held(Facade().hentNaesteBBRVurdering(nummer));
    EXPECT_EQ(nummer, 24725);
    // The refusal at the last unit must leave the number alone, or the step back below would not
    // start from 24725 and land on 24718.
    EXPECT_ANY_THROW(Held(Facade().hentNaesteBBRVurdering(nummer)));
    EXPECT_EQ(nummer, 24725) << "the number stays after the refusal";
    Held(Facade().hentForrigeBBRVurdering(nummer));
    EXPECT_EQ(nummer, 24718);
}

} // namespace StandinOpgoerelseBillederAfskrivningFacadeTest
} // namespace StandinTest
