// Cash-book receipts: the list parameters and the receipt status of one property: values as they
// travel, the twelve month flags, the owner name's stars, Assign and the embedded update date.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/ListModtagetKassebogParamStateCO.h"
#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"

namespace ModtagetKasseStatusStateCOTest {

using namespace statecotests;
using hovedmodul::TListModtagetKassebogParamState;
using hovedmodul::TModtagetKasseStatusState;

// The integer null among the values: neither class converts an empty value.
const std::string kParam = R"({"id":"P1","kredsNummer":4,"aar":2024,"holdNrFra":"","holdNrTil":"07",)"
                           R"("modtagetType":-2147483647})";

// The flags are true at index 0, 2 and 11, that is January, March and December. With both ends
// set, a list shifted by one place would show.
const std::string kStatus = R"({"id":"S1","systemNummer":-2147483647,"modtagetType":2,"aar":2024,)"
                            R"("ejendomsNummer":10001,"ejendomsEjerNavn":"Hansen*Jens","hold":"05",)"
                            R"("modtaget":[true,false,true,false,false,false,false,false,false,false,false,true],)"
                            R"("ajourfoertDato":20240131,"ajourfoertInitialer":"AB"})";

// Gives a new value on each call, so a test can change one as input and another as the expected
// result.
std::shared_ptr<TModtagetKasseStatusState> Status()
{
    return FromJson<TModtagetKasseStatusState>(kStatus);
}

TEST(ListModtagetKassebogParamStateCO, SendsTheParametersAsTheyAre)
{
    auto param = Loaded<TListModtagetKassebogParamStateCO>(FromJson<TListModtagetKassebogParamState>(kParam));
    EXPECT_EQ(param->kredsNummer(), 4);
    EXPECT_EQ(param->holdNrTil(), QStringLiteral("07"));
    EXPECT_EQ(param->modtagetType(), TQ27CorbaObject::NullInt);
    // GetState has to run before the check of State() below, which asks what the object still
    // holds after sending.
    EXPECT_EQ(Json(param->GetState()), Json(FromJson<TListModtagetKassebogParamState>(kParam)));
    EXPECT_EQ(param->State(), nullptr) << "the value is handed out, not kept";
    ExpectEmptyIdChangesOnlyTheId<TListModtagetKassebogParamStateCO, TListModtagetKassebogParamState>(kParam);
}

TEST(ListModtagetKassebogParamStateCO, AssignCopiesEveryParameterFromItsOwnClassOnly)
{
    auto kilde = Loaded<TListModtagetKassebogParamStateCO>(FromJson<TListModtagetKassebogParamState>(kParam));
    auto kopi = MakeNew<TListModtagetKassebogParamStateCO>();
    kopi->Assign(kilde.get());
    const auto sent = kopi->GetState();
    // Assign does not take over the source's id; the copy sends its own until the test replaces it
    // with P1.
    EXPECT_EQ(sent->id(), kopi->ObjectID());
    sent->setId(QStringLiteral("P1"));
    EXPECT_EQ(Json(sent), Json(FromJson<TListModtagetKassebogParamState>(kParam)));

    auto andet = MakeNew<TFejltekstDelopgaveStateCO>();
    // Assign from another class is ignored without an error, so aar keeps the 2024 copied before.
    kopi->Assign(andet.get());
    EXPECT_EQ(kopi->aar(), 2024);
}

TEST(ModtagetKasseStatusStateCO, ANewStatusHasTwelveMonthsNotReceived)
{
    auto status = MakeNew<TModtagetKasseStatusStateCO>();
    // The parentheses matter: they make twelve elements, while braces would be read as the
    // elements themselves.
    EXPECT_EQ(status->modtaget(), QList<bool>(12, false));
    EXPECT_EQ(status->GetState()->modtaget(), QList<bool>(12, false));
}

TEST(ModtagetKasseStatusStateCO, KeepsTheValuesAndShowsTheOwnerNameWithBlanks)
{
    auto status = Loaded<TModtagetKasseStatusStateCO>(Status());
    EXPECT_EQ(status->ObjectID(), QStringLiteral("S1"));
    EXPECT_EQ(status->systemNummer(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(status->ejendomsEjerNavn(), QStringLiteral("Hansen Jens"));
    EXPECT_EQ(status->modtaget().size(), 12);
    // Index 11 is December; the months count from 0.
    EXPECT_TRUE(status->modtaget().at(11));
    EXPECT_EQ(status->ajourfoertDato()->AsInteger(), 20240131);

    // Back to the server everything is as it came, but the name, which now holds a blank.
    auto expected = Status();
    // Unlike the member class, which saves its stars, this one sends the name with blanks after a
    // load, so the expected value is changed to match.
    expected->setEjendomsEjerNavn(QStringLiteral("Hansen Jens"));
    EXPECT_EQ(Json(status->GetState()), Json(expected));
    ExpectEmptyIdChangesOnlyTheId<TModtagetKasseStatusStateCO, TModtagetKasseStatusState>(kStatus);
}

TEST(ModtagetKasseStatusStateCO, ANameWithStarsIsSentWithThemAndHeldWithBlanksAfterwards)
{
    auto status = MakeNew<TModtagetKasseStatusStateCO>();
    status->SetejendomsEjerNavn(QStringLiteral("*Hansen**Jens"));
    // The order of the two checks counts. GetState runs before the name is read and sends it as
    // the setter got it; the getter is asked afterwards and shows a blank for each star, one in
    // front and two in the middle.
    EXPECT_EQ(status->GetState()->ejendomsEjerNavn(), QStringLiteral("*Hansen**Jens"));
    EXPECT_EQ(status->ejendomsEjerNavn(), QStringLiteral(" Hansen  Jens"));
}

TEST(ModtagetKasseStatusStateCO, AFlagWrittenThroughTheGetterChangesTheObjectWithoutANotice)
{
    auto status = MakeNew<TModtagetKasseStatusStateCO>();
    TKOVEditSession session;
    // Started after the object is made, so only what follows can count as a change. The session is
    // also declared after status and so is destroyed before it.
    session.Start();
    // The getter hands out the object's own list, so this write goes past the setter. Code that
    // wants the change noticed by an edit session has to use Setmodtaget.
    status->modtaget()[2] = true;
    EXPECT_FALSE(session.HasChanges()) << "no change notice";
    EXPECT_TRUE(status->modtaget().at(2)) << "March is set on the object itself";
    EXPECT_TRUE(status->GetState()->modtaget().at(2));

    status->Setmodtaget(QList<bool>(12, true));
    EXPECT_TRUE(session.IsPropertyChanged(status.get(), QStringLiteral("modtaget"))) << "the setter tells";
    session.Stop();
    // The setter has left a change in the session, which is dropped here instead of being kept.
    session.Rollback();
}

// A list shorter than twelve is filled up with false: two flags given become those two and ten
// more. A longer one is not cut, so 13 stay 13 and callers cannot count on exactly twelve. Loading
// and the setter follow the same rule.
TEST(ModtagetKasseStatusStateCO, TheMonthsMissingFromAShortListCountAsNotReceived)
{
    const struct
    {
        // The list as it comes in, from the server or through the setter.
        QList<bool> Given;
        // The list the object must hold afterwards.
        QList<bool> Held;
    } cases[] = {
        {{}, QList<bool>(12, false)},
        {{true, true}, QList<bool>{true, true} + QList<bool>(10, false)},
        {QList<bool>(13, true), QList<bool>(13, true)},
    };
    for (const auto &c : cases) {
        auto value = Status();
        value->setModtaget(c.Given);
        auto loaded = Loaded<TModtagetKasseStatusStateCO>(value);
        EXPECT_EQ(loaded->modtaget(), c.Held) << c.Given.size() << " from the server";

        auto set = MakeNew<TModtagetKasseStatusStateCO>();
        set->Setmodtaget(c.Given);
        EXPECT_EQ(set->modtaget(), c.Held) << c.Given.size() << " through the setter";
    }
}

TEST(ModtagetKasseStatusStateCO, AssignCopiesAllButTheUpdateDate)
{
    auto kilde = Loaded<TModtagetKasseStatusStateCO>(Status());
    auto kopi = MakeNew<TModtagetKasseStatusStateCO>();
    // A date of its own is set first, so that one taken over from the source, 20240131, would
    // show.
    kopi->ajourfoertDato()->SetAsInteger(20230101);
    kopi->Assign(kilde.get());

    EXPECT_EQ(kopi->ajourfoertDato()->AsInteger(), 20230101);
    EXPECT_EQ(kopi->modtaget(), kilde->modtaget());
    // Written into the copy's own list; the source's January flag must stay true. It also makes
    // the two differ, so the flags are put back in the sent value below.
    kopi->modtaget()[0] = false;
    EXPECT_TRUE(kilde->modtaget().at(0)) << "the flags are copied, not shared";
    const auto sent = kopi->GetState();
    sent->setId(QStringLiteral("S1"));
    // The date is not copied, so it is set by hand before the whole values are compared.
    sent->setAjourfoertDato(20240131);
    sent->setModtaget(kilde->modtaget());
    auto expected = Status();
    expected->setEjendomsEjerNavn(QStringLiteral("Hansen Jens"));
    EXPECT_EQ(Json(sent), Json(expected));
}

TEST(ModtagetKasseStatusStateCO, TheDateSetterTakesTheValueOfTheDateGiven)
{
    auto status = MakeNew<TModtagetKasseStatusStateCO>();
    TKOVDate dato;
    dato.SetAsInteger(20241224);
    status->SetajourfoertDato(&dato);
    // The setter copies the value into the object's own date and does not keep the pointer, so a
    // date on the stack may be passed.
    EXPECT_NE(status->ajourfoertDato(), &dato);
    EXPECT_EQ(status->ajourfoertDato()->AsInteger(), 20241224);
    // Null is refused with an error and is not a way to empty the date.
    EXPECT_THROW(status->SetajourfoertDato(nullptr), EKOVFrameworkError);
}

TEST(ModtagetKasseStatusStateCO, ADateTheCalendarDoesNotKnowStopsTheLoadAndChangesNothing)
{
    auto status = Loaded<TModtagetKasseStatusStateCO>(Status());
    auto bad = Status();
    // The year is changed along with the bad date, to show that a refused load is refused whole:
    // 2025 would be left behind if the plain members were stored before the date was checked.
    bad->setAar(2025);
    // The null integer passes in the integer members but is no valid date.
    bad->setAjourfoertDato(TQ27CorbaObject::NullInt);
    try {
        Load(status.get(), bad);
        FAIL() << "no error";
    } catch (const EKOVInvalidValue &E) {
        EXPECT_EQ(E.Code, KOVInvalidValueCode::Date);
        // The message has to name the member, so that the bad value can be found among the others.
        EXPECT_TRUE(E.Message().contains(QStringLiteral("ajourfoertDato"))) << E.Message().toStdString();
    }
    EXPECT_EQ(status->aar(), 2024);
    EXPECT_EQ(status->ajourfoertDato()->AsInteger(), 20240131);
}

TEST(ModtagetKasseStatusStateCO, AListRefreshInsideAnEditSessionLeavesNothingToSave)
{
    RegisterHovedmodulClasses();
    const TKOVClass *cls = TKOVCorbaObject::ClassForServerName(TModtagetKasseStatusStateCO::ServerName);
    ASSERT_EQ(cls, TModtagetKasseStatusStateCO::StaticClass());
    // Lists the same status, id S1, with another update date. As each call returns a reference,
    // the caller owes one Free for each.
    auto list = [cls](int Dato) {
        std::unique_ptr<TKOVHint> hint(cls->CreateHint());
        auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
        corbaHint->SetRefresh(true);
        auto value = Status();
        value->setAjourfoertDato(Dato);
        corbaHint->SetState(value);
        std::unique_ptr<TKOVObjectList> found(cls->List(hint.get()));
        EXPECT_EQ(found->Count(), 1);
        auto *status = static_cast<TModtagetKasseStatusStateCO *>(found->Objects(0));
        found->Clear();
        return status;
    };
    // Listed before the session starts, so the call inside it refreshes an existing object and
    // does not make a new one.
    TModtagetKasseStatusStateCO *first = list(20240131);
    TKOVEditSession session;
    session.Start();
    TModtagetKasseStatusStateCO *second = list(20240229);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->ajourfoertDato()->AsInteger(), 20240229);
    // The date did change, but as a value from the server and not as an edit, so the session has
    // nothing to record.
    EXPECT_FALSE(session.HasChanges());
    session.Stop();
    // Two calls of list, two references to the same object, so both pointers are freed although
    // they are equal.
    first->Free();
    second->Free();
}

} // namespace ModtagetKasseStatusStateCOTest
