// Budget account relations and account couplings: each account member beside the account number the grids
// edit, what is sent taken from the account numbers (0 for an empty one), a setter of an account member
// that keeps its account number in step, the integer and float nulls of formulas and rates, and the
// defaults of new objects.

#include <memory>
#include <string>

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "modules/budget/businessclasses/BudgetDetailKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetKonteringKontonummerStateCO.h"
#include "modules/budget/businessclasses/BudgetKonteringStateCO.h"
#include "modules/budget/businessclasses/BudgetMasterKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/KonteringKontoIntervalStateCO.h"

namespace BudgetKonteringCOTest {

using namespace statecotests;
using TKontering = budget::TBudgetKonteringState;

// The account members of a relation with their account numbers, in property order.
const char *const kKonti[][2] = {
    {"konteringKontoFra", "tmpKonteringKontoFra"},
    {"konteringKontoTil", "tmpKonteringKontoTil"},
    {"navneKonto", "tmpNavneKonto"},
    {"kontoIntervalFra", "tmpKontoIntervalFra"},
    {"kontoIntervalTil", "tmpKontoIntervalTil"},
    {"konto1", "tmpKonto1"},
    {"konto2", "tmpKonto2"},
    {"konto3", "tmpKonto3"},
    {"konto4", "tmpKonto4"},
    {"konto5", "tmpKonto5"},
    {"konto6", "tmpKonto6"},
    {"konto7", "tmpKonto7"},
    {"konto8", "tmpKonto8"},
    {"konto9", "tmpKonto9"},
    {"konto10", "tmpKonto10"},
    {"konto11", "tmpKonto11"},
    {"konto12", "tmpKonto12"},
    {"konto13", "tmpKonto13"},
    {"konto14", "tmpKonto14"},
    {"konto15", "tmpKonto15"},
    {"konto16", "tmpKonto16"},
};
// An account added to the class without a row in the table stops the build here, so the loops
// below cannot silently skip it.
static_assert(std::size(kKonti) == TBudgetKonteringStateCO::KontoAntal);

// The property must hold a TQ27KontoNr, as those in the second column of kKonti do: for another
// kind of object the cast gives null, which is dereferenced at once.
int KontoNr(TKOVForretningsKlasse *Obj, const char *Egenskab)
{
    return dynamic_cast<TQ27KontoNr *>(VarToObjectRef(Obj->GetPropertyByName(QString::fromLatin1(Egenskab))))
        ->AsInteger();
}

template<class V>
boost::json::object Sent(TQ27CorbaObject *Obj)
{
    return boost::json::parse(Saved<V>(Obj)).as_object();
}

class BudgetKonteringCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBudgetClasses(); }
};

// Taking the state of a new relation does more than read it: empty accounts and codes go out as 0,
// and the null codes become 0 in the object as well. The checks for the nulls therefore have to
// come before GetState.
TEST_F(BudgetKonteringCOTest, ANewRelationSendsZeroInEveryAccountAndCode)
{
    auto kontering = MakeNew<TBudgetKonteringStateCO>();
    for (const auto &konto : kKonti)
        EXPECT_EQ(KontoNr(kontering.get(), konto[1]), TQ27KontoNr::NullValue) << konto[1];
    EXPECT_EQ(kontering->formel(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(kontering->talkode2(), TQ27CorbaObject::NullInt);

    const boost::json::object sent = boost::json::parse(Json(kontering->GetState())).as_object();
    for (const auto &konto : kKonti) {
        EXPECT_EQ(sent.at(konto[0]).as_int64(), 0) << konto[0];
        EXPECT_EQ(kontering->GetPropertyByName(QString::fromLatin1(konto[0])).toInt(), 0) << konto[0];
    }
    for (const char *kode : {"formel", "talkode1", "talkode2"}) {
        EXPECT_EQ(sent.at(kode).as_int64(), 0) << kode;
        EXPECT_EQ(kontering->GetPropertyByName(QString::fromLatin1(kode)).toInt(), 0) << kode << " afterwards";
    }
    EXPECT_EQ(sent.at("ajourDato").as_int64(), 0);
}

// A loaded 0 means empty for the account number and for the formula, but the account member itself
// keeps the 0; it is tmpNavneKonto that becomes the null. 123405 and 7 pass through unchanged.
TEST_F(BudgetKonteringCOTest, ALoadedRelationShowsItsAccountsAndNulls)
{
    const struct
    {
        const char *Navn;
        std::string Json;
        int NavneKonto, TmpNavneKonto, Formel;
    } cases[] = {
        {"no name account, no formula", R"({"id":"r1","navneKonto":0,"formel":0})", 0, TQ27KontoNr::NullValue,
            TQ27CorbaObject::NullInt},
        {"1234 05 and formula 7", R"({"id":"r1","navneKonto":123405,"formel":7})", 123405, 123405, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const auto kontering = Loaded<TBudgetKonteringStateCO>(FromJson<TKontering>(c.Json));
        EXPECT_EQ(kontering->navneKonto(), c.NavneKonto);
        EXPECT_EQ(kontering->tmpNavneKonto()->AsInteger(), c.TmpNavneKonto);
        EXPECT_EQ(kontering->formel(), c.Formel);
        const boost::json::object sent = Sent<TKontering>(kontering.get());
        EXPECT_EQ(sent.at("navneKonto").as_int64(), c.NavneKonto);
        // NullInt goes back as 0, so loading and saving an untouched relation returns the value
        // that came in.
        EXPECT_EQ(sent.at("formel").as_int64(), c.Formel == TQ27CorbaObject::NullInt ? 0 : c.Formel);
    }
}

// Each account member written through its setter is the one saved, and its account number follows.
TEST_F(BudgetKonteringCOTest, AnAccountWrittenThroughItsSetterIsSaved)
{
    const auto kontering = Loaded<TBudgetKonteringStateCO>(FromJson<TKontering>(R"({"id":"r1","konto3":110000})"));
    int nr = 0;
    // Each member gets a number of its own, 150000 plus its row in kKonti counted from 0, so a
    // setter that writes to the wrong member is noticed. konto3 stands in row 7 and gets 150007.
    for (const auto &konto : kKonti)
        kontering->SetPropertyByName(QString::fromLatin1(konto[0]), 150000 + nr++);
    // Must follow the loop, which gives konto5 the number 150009. The 0 has to empty its account
    // number too, not just change the member.
    kontering->Setkonto5(0);
    const boost::json::object sent = Sent<TKontering>(kontering.get());
    nr = 0;
    for (const auto &konto : kKonti) {
        // The std::string makes this a comparison of text; two plain character pointers would be
        // compared by address.
        const int ventet = konto[0] == std::string("konto5") ? 0 : 150000 + nr;
        // Counts konto5 as well, so that the rows after it still match the numbers handed out
        // above.
        ++nr;
        EXPECT_EQ(sent.at(konto[0]).as_int64(), ventet) << konto[0];
        EXPECT_EQ(KontoNr(kontering.get(), konto[1]), ventet == 0 ? TQ27KontoNr::NullValue : ventet) << konto[1];
    }

    // One its account number refuses changes neither.
    EXPECT_THROW(kontering->Setkonto3(1000000), EKOVInvalidValue);
    // 150007 is the number from the loop. A setter that changed the member first and only then had
    // 1000000 refused by the account number would leave the two out of step and fail here.
    EXPECT_EQ(kontering->konto3(), 150007);
    EXPECT_EQ(kontering->tmpKonto3()->AsInteger(), 150007);
}

TEST_F(BudgetKonteringCOTest, TheAccountNumberDecidesWhatIsSent)
{
    const auto kontering = Loaded<TBudgetKonteringStateCO>(FromJson<TKontering>(R"({"id":"r1","konto3":110000})"));
    TQ27KontoNr ny;
    ny.SetAsInteger(150000);
    // Bypasses the setter of konto3 and changes the account number directly. The save has to take
    // 150000 from there and not the 110000 the member was loaded with.
    kontering->SettmpKonto3(&ny);
    EXPECT_EQ(Sent<TKontering>(kontering.get()).at("konto3").as_int64(), 150000);
    EXPECT_EQ(kontering->konto3(), 150000) << "the member follows what was sent";
}

// These classes do not translate 0 to empty as a relation does: 0 is an account like others, and
// the empty account travels as -1. Applying the relation's rule here would lose account 0.
TEST_F(BudgetKonteringCOTest, AnIntervalKeepsItsAccountsAsTheyStand)
{
    using TInterval = budget::TKonteringKontoIntervalState;
    const auto interval
        = Loaded<TKonteringKontoIntervalStateCO>(FromJson<TInterval>(R"({"id":"i1","kontoFra":0,"kontoTil":1299})"));
    EXPECT_EQ(interval->kontoNummerFra()->AsInteger(), 0) << "0 is no empty account here";
    EXPECT_EQ(interval->kontoNummerTil()->AsInteger(), 1299);

    TQ27KontoNr tom;
    tom.SetAsInteger(TQ27KontoNr::NullValue);
    interval->SetkontoNummerFra(&tom);
    // This end is set through the member and the other through its account number; both ways must
    // reach what is sent.
    interval->SetkontoTil(459900);
    const boost::json::object sent = Sent<TInterval>(interval.get());
    EXPECT_EQ(sent.at("kontoFra").as_int64(), -1);
    EXPECT_EQ(sent.at("kontoTil").as_int64(), 459900);

    using TKontonummer = budget::TBudgetKonteringKontonummerState;
    const auto valg = Loaded<TBudgetKonteringKontonummerStateCO>(
        FromJson<TKontonummer>(R"({"id":"n1","kontoNummer":0,"kontoTekst":"Privat"})"));
    EXPECT_EQ(valg->tmpKontoNummer()->AsInteger(), 0);
}

// Follows the relation's rule: 0 loads as the empty account and goes back as 0. The setter must
// update the account number at once, which is why that is checked before the next save.
TEST_F(BudgetKonteringCOTest, AMainAccountOfZeroIsEmpty)
{
    using TMaster = budget::TBudgetMasterKtoKoblState;
    const auto master
        = Loaded<TBudgetMasterKtoKoblStateCO>(FromJson<TMaster>(R"({"id":"h1","hovedKonto":0,"ajourDato":20250105})"));
    EXPECT_EQ(master->tmpHovedKonto()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_EQ(Sent<TMaster>(master.get()).at("hovedKonto").as_int64(), 0);
    master->SethovedKonto(123405);
    EXPECT_EQ(master->tmpHovedKonto()->AsInteger(), 123405);
    EXPECT_EQ(Sent<TMaster>(master.get()).at("hovedKonto").as_int64(), 123405);

    auto ny = MakeNew<TBudgetMasterKtoKoblStateCO>();
    EXPECT_EQ(ny->tmpHovedKonto()->AsInteger(), TQ27KontoNr::NullValue);
}

// The rates of a new coupling start as the null and become 0 in the object when its state is
// taken, unlike the shown figures of a month row, which stay empty after a save. The null check
// therefore has to precede GetState.
TEST_F(BudgetKonteringCOTest, ACoupledAccountHoldsItsRatesAndMethods)
{
    using TDetail = budget::TBudgetDetailKtoKoblState;
    auto ny = MakeNew<TBudgetDetailKtoKoblStateCO>();
    EXPECT_EQ(ny->satsKvantum(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(ny->tmpTilkobletKonto()->AsInteger(), TQ27KontoNr::NullValue);
    const boost::json::object sent = boost::json::parse(Json(ny->GetState())).as_object();
    EXPECT_EQ(sent.at("tilkobletKonto").as_int64(), 0);
    // The methods travel as text: as_string would throw if one went out as the number 0.
    for (const char *metode : {"beregner", "beregnKvantum", "beregnBelob"})
        EXPECT_EQ(sent.at(metode).as_string(), "0") << metode;
    EXPECT_EQ(sent.at("satsKvantum").to_number<double>(), 0.0);
    EXPECT_EQ(sent.at("satsBelob").to_number<double>(), 0.0);
    EXPECT_EQ(ny->satsKvantum(), 0.0) << "the rates keep what was sent";
    EXPECT_EQ(ny->satsBelob(), 0.0);

    const auto detail = Loaded<TBudgetDetailKtoKoblStateCO>(
        FromJson<TDetail>(R"({"id":"d1","tilkobletKonto":0,"satsKvantum":0,"satsBelob":2.5,"gyldigFra":20250101})"));
    // A loaded rate of 0 shows as empty while 2.5 stays; the save below turns the null into 0
    // again.
    EXPECT_EQ(detail->satsKvantum(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(detail->satsBelob(), 2.5);
    EXPECT_EQ(detail->tmpTilkobletKonto()->AsInteger(), TQ27KontoNr::NullValue);
    detail->SettilkobletKonto(123405);
    const boost::json::object saved = Sent<TDetail>(detail.get());
    EXPECT_EQ(saved.at("tilkobletKonto").as_int64(), 123405);
    EXPECT_EQ(saved.at("satsKvantum").to_number<double>(), 0.0);
    EXPECT_EQ(saved.at("satsBelob").to_number<double>(), 2.5);
    EXPECT_EQ(saved.at("gyldigFra").as_int64(), 20250101);
}

// 1000000 is one more than the largest six-digit number, and 20251301 read as year, month and day
// has month 13. Each case expects the error code of the class that refuses the value, account
// number or date.
TEST_F(BudgetKonteringCOTest, AnAccountOrDateTheClassRefusesFailsTheLoad)
{
    const struct
    {
        const char *Navn;
        std::string Json;
        int Kode;
    } cases[] = {
        {"an account out of range", R"({"id":"r1","konto2":1000000})", TQ27KontoNr::ErrorCode},
        {"month 13", R"({"id":"r1","ajourDato":20251301})", KOVInvalidValueCode::Date},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const auto kontering = MakeLoose<TBudgetKonteringStateCO>();
        try {
            Load(kontering.get(), FromJson<TKontering>(c.Json));
            // Records the failure and goes on, so the remaining case still runs; FAIL would leave
            // the whole test.
            ADD_FAILURE() << "loaded";
        } catch (const EKOVInvalidValue &E) {
            EXPECT_EQ(E.Code, c.Kode);
        }
    }
}

TEST_F(BudgetKonteringCOTest, AValueWithoutIdChangesOnlyTheId)
{
    // The samples hold values other than 0, because an emptied account or formula is sent as 0 too
    // and its loss could go unnoticed.
    ExpectEmptyIdChangesOnlyTheId<TBudgetKonteringStateCO, TKontering>(
        R"({"id":"r1","navneKonto":123405,"formel":3,"konto16":990000,"tekst":"Maskiner"})");
    ExpectEmptyIdChangesOnlyTheId<TBudgetDetailKtoKoblStateCO, budget::TBudgetDetailKtoKoblState>(
        R"({"id":"d1","tilkobletKonto":123405,"satsKvantum":1.5})");
}

} // namespace BudgetKonteringCOTest
