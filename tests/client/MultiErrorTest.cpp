/*
 * Exercises the multi-error, an error that itself holds a list of errors: filling it, copying it,
 * asking it for severities and spreading it over objects. Small helpers build the input, and the
 * checks mostly compare the codes of a list in order. Filling from server states keeps equal codes
 * while adding single errors keeps the first of a code, a difference that returns in the checks of
 * copying. The distribution tests use a fixture with three objects under fixed ids, because an
 * error finds its object through the object id it carries.
 */
#include <memory>

#include <gtest/gtest.h>

#include "CorbaTestObjects.h"
#include "controls/Q27ErrorList.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/MultiError.h"

namespace MultiErrorTest {

// Texts holds the values for the %s places in Text. They travel beside the text and are not filled
// in here.
generel::InvalidStateState MakeInvalidState(const QString &ObjectID, int Code, const QString &Text,
    const QStringList &Texts = {}, const QString &Property = QString())
{
    auto state = std::make_shared<generel::TInvalidStateState>();
    state->setCName(TTestVareStateCO::ServerName);
    state->setObjectID(ObjectID);
    state->setPropertyName(Property);
    state->setErrorCode(Code);
    state->setErrorText(Text);
    state->setAdditionalText(Texts);
    return state;
}

// The text follows from the code, so code 10 gives "tekst 10". Severity 0 makes an error; the
// tests below use 1 and 2 for questions.
std::unique_ptr<TKOVError> MakeError(int Code, const QString &ObjectID = QString(), int Severity = 0)
{
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), Code, QStringLiteral("tekst %1").arg(Code)));
    error->SetErrObjectID(ObjectID);
    error->SetSeverity(Severity);
    return error;
}

// Reduces a list to its codes, so one comparison covers count, order and duplicates.
QList<int> Codes(const TMultiError &Multi)
{
    QList<int> codes;
    for (int i = 0; i < Multi.Count(); ++i)
        codes.append(Multi.GetError(i)->Code());
    return codes;
}

TEST(MultiErrorTest, BuiltFromInvalidStatesOneErrorPerStateInOrder)
{
    // The first two states share code 1201001 but name different objects. A list that dropped
    // repeated codes would lose the second one.
    const QList<generel::InvalidStateState> states{
        MakeInvalidState(QStringLiteral("o1"), 1201001, QStringLiteral("Konto %s findes ikke i %s"),
            {QStringLiteral("1234"), QStringLiteral("kontoplanen")}, QStringLiteral("konto")),
        MakeInvalidState(QStringLiteral("o2"), 1201001, QStringLiteral("igen")),
        MakeInvalidState(QStringLiteral("o3"), 1201002, QStringLiteral("tredje")),
    };
    // Both modes must give the same list; what differs is the severity of the entries and the mark
    // on the list.
    for (const bool asQuestions : {false, true}) {
        SCOPED_TRACE(asQuestions);
        std::unique_ptr<TMultiError> multi(TMultiError::CreateFromStates(states, asQuestions));
        EXPECT_EQ(multi->AsQuestions(), asQuestions);
        // The container has code 0 of its own; the codes of the states sit on its entries.
        EXPECT_EQ(multi->Code(), 0);
        ASSERT_EQ(Codes(*multi), QList<int>({1201001, 1201001, 1201002})) << "equal codes are both kept";
        const TKOVError *first = multi->GetError(0);
        EXPECT_EQ(first->PropertyName(), QStringLiteral("konto"));
        // The text keeps its %s places, since the values stay apart in AdditionalText.
        EXPECT_EQ(first->Text(), QStringLiteral("Konto %s findes ikke i %s"));
        ASSERT_NE(first->AdditionalText(), nullptr);
        EXPECT_EQ(*first->AdditionalText(), QStringList({QStringLiteral("1234"), QStringLiteral("kontoplanen")}));
        EXPECT_EQ(first->ErrObjectID(), QStringLiteral("o1"));
        for (int i = 0; i < multi->Count(); ++i)
            EXPECT_EQ(multi->GetError(i)->Severity(), asQuestions ? 1 : 0);
        // With entries of one kind only, exactly one of the two questions to Contains can be true.
        EXPECT_EQ(multi->Contains(true, false), !asQuestions);
        EXPECT_EQ(multi->Contains(false, true), asQuestions);
    }
}

TEST(MultiErrorTest, TheErrorPanelSeesTheListThroughItsInterface)
{
    // The error made by MakeError dies at the end of this statement, so the list can be read below
    // only because it holds its own copy.
    std::unique_ptr<TKOVError> error(TMultiError::CreateFromError(MakeError(8).get()));
    auto *list = dynamic_cast<IQ27ErrorList *>(error.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->GetError(0)->Code(), 8);
}

TEST(MultiErrorTest, AnEmptyListContainsNothing)
{
    // Asked for as questions, yet without entries: the mark on the list alone must not make
    // Contains(false, true) true.
    std::unique_ptr<TMultiError> multi(TMultiError::CreateFromStates({}, true));
    EXPECT_EQ(multi->Count(), 0);
    for (const bool errors : {false, true})
        for (const bool questions : {false, true})
            EXPECT_FALSE(multi->Contains(errors, questions));
}

TEST(MultiErrorTest, ContainsLooksAtSeverities)
{
    // Severity 0 counts as an error, 1 and 2 as questions. One match is enough: {1, 0} contains an
    // error although its first entry is a question. With both flags off nothing matches, whatever
    // the list holds.
    const struct
    {
        QList<int> Severities;
        bool Errors;
        bool Questions;
        bool Expected;
    } cases[] = {
        {{0}, true, false, true},
        {{0}, false, true, false},
        {{1}, false, true, true},
        {{2}, false, true, true},
        {{1, 2}, true, false, false},
        {{1, 0}, true, false, true},
        {{0, 1}, false, false, false},
    };
    for (const auto &c : cases) {
        TMultiError multi;
        // Codes run 1, 2 and so on, because AddError would turn down a second error with the same
        // code and the case would lose a severity.
        int code = 1;
        for (int severity : c.Severities)
            multi.AddError(MakeError(code++, QString(), severity).release());
        EXPECT_EQ(multi.Contains(c.Errors, c.Questions), c.Expected) << c.Severities.size();
    }
}

TEST(MultiErrorTest, AddErrorKeepsOneErrorPerCode)
{
    // AddError takes a raw pointer. The test gives up ownership through release(), also for an
    // error that is turned down, and so keeps nothing to delete.
    TMultiError multi;
    EXPECT_TRUE(multi.AddError(MakeError(10).release()));
    EXPECT_FALSE(multi.AddError(MakeError(10, QStringLiteral("andet")).release()));
    EXPECT_TRUE(multi.AddError(MakeError(11).release()));
    EXPECT_FALSE(multi.AddError(nullptr));
    EXPECT_EQ(Codes(multi), QList<int>({10, 11}));
    EXPECT_TRUE(multi.GetError(0)->ErrObjectID().isEmpty()) << "the first error of a code stays";

    TMultiError other;
    other.AddError(MakeError(11).release());
    other.AddError(MakeError(12).release());
    // From {11, 12} only 12 is new to {10, 11}, which gives {10, 11, 12}. The source list must
    // come out unchanged.
    multi.AddErrors(&other);
    EXPECT_EQ(Codes(multi), QList<int>({10, 11, 12}));
    EXPECT_EQ(Codes(other), QList<int>({11, 12}));
    EXPECT_NE(multi.GetError(2), other.GetError(1)) << "each list holds its own copies";

    // An index outside the list, above or below, is ignored. Index 1 then takes out code 11 and
    // the rest moves up.
    multi.DeleteError(5);
    multi.DeleteError(-1);
    EXPECT_EQ(multi.Count(), 3);
    multi.DeleteError(1);
    EXPECT_EQ(Codes(multi), QList<int>({10, 12}));
}

TEST(MultiErrorTest, CreateFromErrorHoldsACopy)
{
    // The original stays owned here, so a list that kept the pointer instead of a copy would
    // delete the error twice.
    const std::unique_ptr<TKOVError> error = MakeError(42, QStringLiteral("x"));
    std::unique_ptr<TMultiError> multi(TMultiError::CreateFromError(error.get()));
    ASSERT_EQ(multi->Count(), 1);
    EXPECT_NE(multi->GetError(0), error.get());
    EXPECT_EQ(multi->GetError(0)->Code(), 42);
    EXPECT_EQ(multi->GetError(0)->ErrObjectID(), QStringLiteral("x"));
    EXPECT_FALSE(multi->AsQuestions());
}

TEST(MultiErrorTest, AssignAndCloneCopyTheErrors)
{
    // Two errors with the same code 7 show the difference between the two ways of copying: Clone
    // keeps both, Assign keeps one.
    std::unique_ptr<TMultiError> source(
        TMultiError::CreateFromStates({MakeInvalidState(QStringLiteral("a"), 7, QStringLiteral("a")),
                                          MakeInvalidState(QStringLiteral("b"), 7, QStringLiteral("b"))},
            true));
    source->SetTitle(QStringLiteral("Titel"));

    std::unique_ptr<TKOVError> clone(source->Clone());
    auto *cloned = dynamic_cast<TMultiError *>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(Codes(*cloned), QList<int>({7, 7}));
    EXPECT_TRUE(cloned->AsQuestions());
    EXPECT_EQ(cloned->Title(), QStringLiteral("Titel"));

    TMultiError assigned;
    assigned.Assign(source.get());
    EXPECT_EQ(Codes(assigned), QList<int>({7})) << "Assign adds through AddError";
    EXPECT_TRUE(assigned.AsQuestions());
    EXPECT_EQ(assigned.Title(), QStringLiteral("Titel"));

    TMultiError plain;
    // Assigning a plain error takes over its code, here 99, and leaves the entries already in the
    // list alone.
    plain.AddError(MakeError(3).release());
    const std::unique_ptr<TKOVError> single = MakeError(99);
    plain.Assign(single.get());
    EXPECT_EQ(plain.Code(), 99);
    EXPECT_EQ(Codes(plain), QList<int>({3}));
}

class MultiErrorDistributeTest : public ::testing::Test
{
protected:
    // The objects get known ids in place of the ones they were made with, so that errors can name
    // them. Index 0 is p1, 1 is p2 and 2 is p3.
    void SetUp() override
    {
        RegisterCorbaTestClasses();
        for (const char *id : {"p1", "p2", "p3"}) {
            auto *obj = CreateNew<TTestVareStateCO>();
            TaskBroker()->ChangeObjectID(obj, QString::fromLatin1(id));
            FObjects.Add(obj);
        }
    }

    void TearDown() override { FObjects.ClearItems(); }

    TKOVForretningsKlasse *Object(int I) const { return FObjects.Objects(I); }

    TKOVObjectList FObjects;
};

TEST_F(MultiErrorDistributeTest, EachObjectGetsTheErrorsNamingItInReverseOrder)
{
    // Codes 1 and 3 name p1, code 2 names p2, and code 4 names an id that no object has.
    TMultiError multi;
    multi.AddError(MakeError(1, QStringLiteral("p1")).release());
    multi.AddError(MakeError(2, QStringLiteral("p2")).release());
    multi.AddError(MakeError(3, QStringLiteral("p1")).release());
    multi.AddError(MakeError(4, QStringLiteral("ingen")).release());

    multi.DistributeToObjects(&FObjects, false);
    auto *first = dynamic_cast<TMultiError *>(Object(0)->Error());
    ASSERT_NE(first, nullptr);
    // The list is walked from its end, so p1 meets code 3 before code 1.
    EXPECT_EQ(Codes(*first), QList<int>({3, 1}));
    auto *second = dynamic_cast<TMultiError *>(Object(1)->Error());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Codes(*second), QList<int>({2}));
    EXPECT_EQ(Object(2)->Error(), nullptr);
    EXPECT_EQ(multi.Count(), 4) << "without Remove the list keeps its errors";
    EXPECT_NE(first->GetError(0), multi.GetError(2)) << "objects get copies";
}

TEST_F(MultiErrorDistributeTest, RemoveTakesOutOnlyErrorsThatReachedAnObject)
{
    // Code 1 finds p2 and leaves the list. Code 2 names an unknown id and must stay, or the error
    // would be lost without having been shown on an object.
    TMultiError multi;
    multi.AddError(MakeError(1, QStringLiteral("p2")).release());
    multi.AddError(MakeError(2, QStringLiteral("ukendt")).release());
    multi.DistributeToObjects(&FObjects, true);
    EXPECT_EQ(Codes(multi), QList<int>({2}));
    ASSERT_NE(Object(1)->Error(), nullptr);
}

TEST_F(MultiErrorDistributeTest, AnExistingErrorIsExtendedOrReplaced)
{
    // p1 holds a multi-error with code 1 already; p2 a plain error.
    Object(0)->SetError(TMultiError::CreateFromError(MakeError(1, QStringLiteral("p1")).get()));
    // A plain error cannot take further entries, so it gives way to a new multi-error and code 50
    // is gone afterwards.
    Object(1)->SetErrorText(QString(), 50, QStringLiteral("gammel"));

    TMultiError multi;
    multi.AddError(MakeError(1, QStringLiteral("p1")).release());
    multi.AddError(MakeError(5, QStringLiteral("p1")).release());
    multi.AddError(MakeError(6, QStringLiteral("p2")).release());
    multi.DistributeToObjects(&FObjects, false);

    // Walking backwards adds 5 first; the incoming 1 is then turned down as a repeated code. The
    // result is {1, 5}, not {1, 5, 1}.
    EXPECT_EQ(Codes(*dynamic_cast<TMultiError *>(Object(0)->Error())), QList<int>({1, 5}));
    auto *replaced = dynamic_cast<TMultiError *>(Object(1)->Error());
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(Codes(*replaced), QList<int>({6}));
}

TEST_F(MultiErrorDistributeTest, NothingHappensWithoutAList)
{
    TMultiError multi;
    multi.AddError(MakeError(1, QStringLiteral("p1")).release());
    // Remove is on, yet the error stays, since without objects it has reached nobody.
    multi.DistributeToObjects(nullptr, true);
    EXPECT_EQ(multi.Count(), 1);
}

} // namespace MultiErrorTest
