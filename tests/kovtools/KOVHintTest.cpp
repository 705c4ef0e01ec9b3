/*
 * Checks how search hints decide whether an in-memory object matches, how they are written to text
 * and read back, and how they copy and collect properties to load. Two small test classes, an
 * account and its postings, are registered with their properties and with a relation in both
 * directions, so that conditions can reach them by name. A typical test creates objects through
 * the fixture, builds a hint from conditions, operators and sub-hints, and then asks an object
 * whether it matches. Objects made through the fixture are collected and freed after each test,
 * while hints live in a unique_ptr or pass to the hint they are added to. Reference counts are
 * compared as well, because a condition on an object holds a count of its own for as long as it
 * lives.
 */
#include <memory>

#include <gtest/gtest.h>

#include "common/ExceptionText.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVHintTest {

// An account with many postings (the relation Poster, inverse Konto).
class THintKonto : public TKOVForretningsKlasse
{
    KOV_CLASS(THintKonto, TKOVForretningsKlasse)

public:
    QString Nummer() const { return FNummer; }
    void SetNummer(const QString &V) { SetField(QStringLiteral("Nummer"), FNummer, V); }
    // The getter stays const for the property table, while GetManyRelation is called on a
    // non-const object. The name has to be the one SetUpTestSuite registers as the inverse of
    // Konto.
    TKOVObjectList *Poster() const { return const_cast<THintKonto *>(this)->GetManyRelation(QStringLiteral("Poster")); }

protected:
    // Protected, so a test can neither delete an account directly nor put one on the stack; it has
    // to go through Free.
    ~THintKonto() override { ReleaseAssociations(); }

private:
    QString FNummer;
};

// A posting: plain values, a date, a relation to its account, a plain object reference without a
// declared relation (Modpost) and a plain list of postings it owns references to (Bilag).
class THintPost : public TKOVForretningsKlasse
{
    KOV_CLASS(THintPost, TKOVForretningsKlasse)

public:
    // The date and the association are both given this object and the name of the property they
    // stand for. The association only has a definition to work from once SetUpTestSuite has
    // registered "Konto" under the same name.
    THintPost()
        : FDato(std::make_unique<TKOVDate>(this, QStringLiteral("Dato")))
        , FKonto(new TKOVAssociation(this, QStringLiteral("Konto")))
    { }

    QString Tekst() const { return FTekst; }
    // The setters go through SetField with the property's name instead of assigning the member, so
    // the base class takes part in the change. The name must match the entry in the class table
    // below.
    void SetTekst(const QString &V) { SetField(QStringLiteral("Tekst"), FTekst, V); }
    int Beloeb() const { return FBeloeb; }
    void SetBeloeb(int V) { SetField(QStringLiteral("Beloeb"), FBeloeb, V); }
    bool Aktiv() const { return FAktiv; }
    void SetAktiv(bool V) { SetField(QStringLiteral("Aktiv"), FAktiv, V); }
    TKOVDate *Dato() const { return FDato.get(); }
    TKOVForretningsKlasse *Konto() const { return FKonto->AsObject(); }
    void SetKonto(TKOVForretningsKlasse *V) { FKonto->SetAsObject(V); }
    THintPost *Modpost() const { return FModpost; }
    // Setting Modpost does not raise the reference count of the target:
    // ObjectValuesHoldAReferenceOfTheirOwn still counts 1 for an object that a posting points to.
    // A test that sets it therefore clears it again before TearDown frees the objects.
    void SetModpost(THintPost *V) { SetField(QStringLiteral("Modpost"), FModpost, V); }
    TKOVObjectList *Bilag() const { return FBilag.get(); }
    // The text again, counting its reads: shows which conditions were evaluated.
    QString Spor() const
    {
        // The counter is static, so a const getter may change it and the postings share it. It has
        // to be set to 0 right before the match being measured, or earlier reads are counted too.
        ++SporReads;
        return FTekst;
    }

    static inline int SporReads = 0;

protected:
    ~THintPost() override
    {
        // The list is emptied while the object is still whole, before the associations are
        // released and the members are destroyed.
        FBilag->ClearItems();
        ReleaseAssociations();
    }

private:
    QString FTekst;
    int FBeloeb = 0;
    bool FAktiv = false;
    std::unique_ptr<TKOVDate> FDato;
    TKOVAssociation *FKonto;
    // A bare pointer that owns nothing; the object it points to must outlive it or be cleared from
    // here first.
    THintPost *FModpost = nullptr;
    std::unique_ptr<TKOVObjectList> FBilag = std::make_unique<TKOVObjectList>();
};

// The quoted names are what conditions, sort properties and load attributes look up. ReadOnly
// entries have no setter: Poster, Dato and Bilag hand out an object that is changed in place, and
// Spor is computed.
KOV_BEGIN_CLASS(THintKonto, TKOVForretningsKlasse)
    .Property("Nummer", &THintKonto::Nummer, &THintKonto::SetNummer)
    .ReadOnly("Poster", &THintKonto::Poster);
KOV_END_CLASS

KOV_BEGIN_CLASS(THintPost, TKOVForretningsKlasse)
    .Property("Tekst", &THintPost::Tekst, &THintPost::SetTekst)
    .Property("Beloeb", &THintPost::Beloeb, &THintPost::SetBeloeb)
    .Property("Aktiv", &THintPost::Aktiv, &THintPost::SetAktiv)
    .ReadOnly("Dato", &THintPost::Dato)
    .Property("Konto", &THintPost::Konto, &THintPost::SetKonto)
    .Property("Modpost", &THintPost::Modpost, &THintPost::SetModpost)
    .ReadOnly("Bilag", &THintPost::Bilag)
    .ReadOnly("Spor", &THintPost::Spor);
KOV_END_CLASS

class KOVHintTest : public ::testing::Test
{
protected:
    // Runs once per test suite, and the two parameterised fixtures below inherit it, so it can run
    // several times in one process. That is why the relation is looked up before it is registered.
    static void SetUpTestSuite()
    {
        RegisterClass(THintKonto::StaticClass());
        RegisterClass(THintPost::StaticClass());
        TKOVAssociationBroker *broker = AssociationBroker();
        // Looking up one direction is enough, because both are registered together here. Konto on
        // the posting leads to one account, and Poster on the account leads back to its postings.
        if (!broker->FindDefinition(THintPost::StaticClass(), QStringLiteral("Konto"))) {
            broker->RegisterAssociation(
                THintPost::StaticClass(), QStringLiteral("Konto"), THintKonto::StaticClass(), QStringLiteral("Poster"));
            broker->RegisterAssociation(
                THintKonto::StaticClass(), QStringLiteral("Poster"), THintPost::StaticClass(), QStringLiteral("Konto"));
        }
    }

    // The index is signed, so the countdown ends at -1, and a test that created nothing starts
    // there and frees nothing.
    void TearDown() override
    {
        // Newest first: postings let go of their accounts before the accounts go.
        for (qsizetype i = FObjects.size() - 1; i >= 0; --i)
            TKOVForretningsKlasse::Free(FObjects.at(i));
    }

    // The posting is entered in FObjects and freed by TearDown, so the caller only borrows the
    // pointer. A test that wants to free an object itself has to create it with CreateNew instead.
    THintPost *NewPost(const QString &Tekst, int Beloeb, bool Aktiv = true)
    {
        THintPost *p = CreateNew<THintPost>();
        p->SetTekst(Tekst);
        p->SetBeloeb(Beloeb);
        p->SetAktiv(Aktiv);
        FObjects.append(p);
        return p;
    }

    THintKonto *NewKonto(const QString &Nummer)
    {
        THintKonto *k = CreateNew<THintKonto>();
        k->SetNummer(Nummer);
        FObjects.append(k);
        return k;
    }

    // The caller owns the new hint. To use it as a sub-query a test calls release() and passes it
    // to AddSubHint, after which the outer hint has it and the test keeps only a borrowed pointer.
    static std::unique_ptr<TKOVHint> PostHint()
    {
        return std::unique_ptr<TKOVHint>(THintPost::StaticClass()->CreateHint());
    }
    // Returns a bare pointer, so the caller must either wrap it in a unique_ptr or hand it to
    // AddSubHint.
    static TKOVHint *NewKontoHint() { return THintKonto::StaticClass()->CreateHint(); }

    // An object fresh from NewPost counts 1; the tests below add one for each hint condition that
    // holds it.
    static int RefCount(TKOVForretningsKlasse *Obj) { return TaskBroker()->GetRefCount(Obj); }

    // Kept in order of creation, which TearDown relies on when it walks backwards.
    QList<TKOVForretningsKlasse *> FObjects;
};

// ---------------------------------------------------------------------------------------------------
// Evaluation order

// T and F hold and fail on the object; t and f do the same on the property Spor, which counts reads.
struct TEvaluationCase
{
    // Tokens are separated by spaces, brackets included, because the test splits the text at
    // spaces: "(T" would be taken as one unknown token.
    const char *Expression;
    bool Expected;
    // How often Spor is read during the match, that is, how many of the conditions t and f were
    // really evaluated.
    int Reads;
};

// "T OR F AND F" shows the order: (T OR F) is true, and true AND F is false, where the usual
// precedence would give true. "T F" has no operator between its conditions and behaves like AND.
// In "t OR f AND f" the first t already holds, yet OR still reads f, and the result so far is
// true, so the AND reads the last f as well: 3 reads and false.
const TEvaluationCase kEvaluationCases[] = {
    {"T", true, 0},
    {"F", false, 0},
    // No precedence: A OR B AND C is (A OR B) AND C.
    {"T OR F AND F", false, 0},
    {"F OR T AND T", true, 0},
    {"T F", false, 0},
    {"T OR ( F AND T )", true, 0},
    {"( T OR F ) AND ( F OR T )", true, 0},
    {"T AND ( F OR ( T AND T ) )", true, 0},
    {"( F ) OR T", true, 0},
    // A condition after a failed AND is skipped, and so is a whole bracket, nested ones included.
    {"f AND t", false, 1},
    {"F t", false, 0},
    {"F AND ( t OR t ) OR T", true, 0},
    {"F AND ( ( t ) OR t ) OR T", true, 0},
    {"F AND t OR t", true, 1},
    // OR does not cut short.
    {"T OR t", true, 1},
    {"t OR f AND f", false, 3},
};

class KOVHintEvaluationTest : public KOVHintTest, public ::testing::WithParamInterface<TEvaluationCase>
{ };

// Turns the expression into conditions and operators on one posting with Beloeb 10 and Tekst
// "Alfa", so that T and t hold and F and f fail, then compares both the result and the number of
// reads.
TEST_P(KOVHintEvaluationTest, LeftToRightWithoutPrecedence)
{
    THintPost *post = NewPost(QStringLiteral("Alfa"), 10);
    auto hint = PostHint();
    const QStringList tokens = QString::fromLatin1(GetParam().Expression).split(u' ', Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        // T and F test Beloeb and leave the counter alone; t and f test Spor and raise it by one
        // each time they are evaluated. Anything else must be an operator or a bracket that
        // KindFromText knows.
        if (token == u"T")
            hint->AddCondition(QStringLiteral("Beloeb"), 10, ctEqual);
        else if (token == u"F")
            hint->AddCondition(QStringLiteral("Beloeb"), 99, ctEqual);
        else if (token == u"t")
            hint->AddCondition(QStringLiteral("Spor"), QStringLiteral("Alfa"), ctEqual);
        else if (token == u"f")
            hint->AddCondition(QStringLiteral("Spor"), QStringLiteral("Beta"), ctEqual);
        else
            hint->AddOperator(TKOVOperatorNode::KindFromText(token));
    }
    // Set to 0 after the hint is built, so that only reads made by MatchesHint count.
    THintPost::SporReads = 0;
    EXPECT_EQ(post->MatchesHint(hint.get()), GetParam().Expected);
    EXPECT_EQ(THintPost::SporReads, GetParam().Reads);
}

INSTANTIATE_TEST_SUITE_P(Expressions, KOVHintEvaluationTest, ::testing::ValuesIn(kEvaluationCases));

// ---------------------------------------------------------------------------------------------------
// Compare types on simple values

struct TCompareCase
{
    // Looked up by name on the posting, so a row can also name a property the class does not have.
    const char *Property;
    QVariant Value;
    TCompareTypes CompareType;
    // Set on the hint before the condition is added, and expected to reach the condition's node.
    bool CaseSensitive;
    bool Expected;
};

// The posting has Beloeb 10, Tekst "Alfa Beta" and Aktiv true, and the property stands on the
// left: 11 with ctLess asks 10 < 11 and holds, 10 with ctLess asks 10 < 10 and fails. ctLike has
// to cover the whole text, so "Alfa" fails while "Alfa*" holds, and ? stands for one character. On
// a number ctLike acts like equality here. ctNone and an unknown property both give no match
// instead of an error.
const TCompareCase kCompareCases[] = {
    {"Beloeb", 10, ctEqual, true, true},
    {"Beloeb", QStringLiteral("10"), ctEqual, true, true},
    {"Beloeb", 11, ctLess, true, true},
    {"Beloeb", 10, ctLess, true, false},
    {"Beloeb", 10, ctLessOrEqual, true, true},
    {"Beloeb", 9, ctGreater, true, true},
    // A number read back from the text form still compares by value: 10 > "9".
    {"Beloeb", QStringLiteral("9"), ctGreater, true, true},
    {"Beloeb", 10, ctGreaterOrEqual, true, true},
    {"Beloeb", 10, ctNotEqual, true, false},
    {"Beloeb", 10, ctLike, true, true},
    {"Beloeb", 10, ctNone, true, false},
    {"Tekst", QStringLiteral("Alfa Beta"), ctEqual, true, true},
    {"Tekst", QStringLiteral("alfa beta"), ctEqual, true, false},
    {"Tekst", QStringLiteral("ALFA beta"), ctEqual, false, true},
    {"Tekst", QStringLiteral("Alfa*"), ctLike, true, true},
    {"Tekst", QStringLiteral("alfa*"), ctLike, true, false},
    {"Tekst", QStringLiteral("alfa*"), ctLike, false, true},
    {"Tekst", QStringLiteral("*Beta"), ctLike, true, true},
    {"Tekst", QStringLiteral("Alf? Beta"), ctLike, true, true},
    {"Tekst", QStringLiteral("Alfa"), ctLike, true, false},
    {"Tekst", QStringLiteral("Beta"), ctLess, true, true},
    // Texts order by character code: "A" comes before "a".
    {"Tekst", QStringLiteral("alfa"), ctLess, true, true},
    {"Tekst", QStringLiteral("Alfa Beta"), ctNotEqual, true, false},
    {"Aktiv", true, ctEqual, true, true},
    {"Aktiv", false, ctEqual, true, false},
    {"Aktiv", QStringLiteral("true"), ctEqual, true, true},
    {"Ukendt", 1, ctEqual, true, false},
};

class KOVHintCompareTest : public KOVHintTest, public ::testing::WithParamInterface<TCompareCase>
{ };

// The hint's case setting comes first because a node carries its own: the new node is checked to
// have taken it over before the match is made.
TEST_P(KOVHintCompareTest, ComparesThePropertyWithTheValue)
{
    const TCompareCase &c = GetParam();
    THintPost *post = NewPost(QStringLiteral("Alfa Beta"), 10, true);
    auto hint = PostHint();
    hint->SetCaseSensitive(c.CaseSensitive);
    TKOVPropertySearchNode *node = hint->AddCondition(QString::fromLatin1(c.Property), c.Value, c.CompareType);
    EXPECT_EQ(node->CaseSensitive(), c.CaseSensitive);
    EXPECT_EQ(post->MatchesHint(hint.get()), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Values, KOVHintCompareTest, ::testing::ValuesIn(kCompareCases));

// With case ignored, "æBLE" still misses "Æble", because æ and Æ are compared as they are, while
// "ÆBLE" matches, because only B, L and E differ in case.
TEST_F(KOVHintTest, IgnoringCaseFoldsAsciiLettersOnly)
{
    THintPost *post = NewPost(QStringLiteral("Æble"), 1);
    EXPECT_FALSE(post->CompareProperty(QStringLiteral("Tekst"), QStringLiteral("æble"), ctEqual));
    auto hint = PostHint();
    hint->SetCaseSensitive(false);
    hint->AddCondition(QStringLiteral("Tekst"), QStringLiteral("æBLE"), ctEqual);
    EXPECT_FALSE(post->MatchesHint(hint.get()));
    // Without this the failed condition would stay and be joined to the next one as if by AND, so
    // the hint could not match. The case setting survives the clearing, as the last check depends
    // on it.
    hint->ClearConditions();
    hint->AddCondition(QStringLiteral("Tekst"), QStringLiteral("ÆBLE"), ctEqual);
    EXPECT_TRUE(post->MatchesHint(hint.get()));
}

// A bool given to AddCondition is stored in the node as an int, here 1 for true.
TEST_F(KOVHintTest, BooleanConditionsHoldTheIntegerForm)
{
    THintPost *aktiv = NewPost(QStringLiteral("a"), 1, true);
    THintPost *passiv = NewPost(QStringLiteral("p"), 1, false);
    auto hint = PostHint();
    TKOVPropertySearchNode *node = hint->AddCondition(QStringLiteral("Aktiv"), true, ctEqual);
    EXPECT_EQ(node->Value().metaType().id(), QMetaType::Int);
    EXPECT_EQ(node->Value().toInt(), 1);

    // False survives the text form too.
    auto read = PostHint();
    hint->ClearConditions();
    hint->AddCondition(QStringLiteral("Aktiv"), false, ctEqual);
    // The second hint is filled from the text alone, so the two checks show that a condition on
    // false still tells the active posting from the passive one after the round trip.
    read->SetAsString(hint->AsString());
    EXPECT_FALSE(aktiv->MatchesHint(read.get()));
    EXPECT_TRUE(passiv->MatchesHint(read.get()));
}

// ---------------------------------------------------------------------------------------------------
// Dates

TEST_F(KOVHintTest, DatesCompareByTheirIntegerForm)
{
    THintPost *post = NewPost(QStringLiteral("a"), 1);
    // The integer form puts the year first and the day last, so comparing integers gives calendar
    // order: 20240114 < 20240115 < 20240116.
    post->Dato()->SetAsInteger(20240115);

    // The posting's date is on the left: 20240116 with ctLess asks 20240115 < 20240116 and holds.
    // ctLike never matches a date here, not even an equal one.
    struct
    {
        int Date;
        TCompareTypes CompareType;
        bool Expected;
    } const cases[] = {
        {20240115, ctEqual, true},
        {20240116, ctLess, true},
        {20240115, ctLess, false},
        {20240114, ctGreater, true},
        {20240115, ctGreaterOrEqual, true},
        {20240115, ctNotEqual, false},
        {20240101, ctNotEqual, true},
        {20240115, ctLike, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Date << " " << int(c.CompareType));
        // A date on the stack, without an owning object or property name, that lives for one round
        // of the loop.
        TKOVDate value;
        value.SetAsInteger(c.Date);
        auto hint = PostHint();
        TKOVPropertySearchNode *node = hint->AddCondition(QStringLiteral("Dato"), VarFromObject(&value), c.CompareType);
        // The node keeps a date of its own: the caller's value may go.
        EXPECT_NE(VarToObject(node->Value()), &value);
        // Changing the caller's date after the condition was added proves that the node compares
        // with its own copy. If it kept the pointer, the rows expecting a match on equality would
        // now fail.
        value.SetAsInteger(0);
        EXPECT_EQ(post->MatchesHint(hint.get()), c.Expected);
        // An integer or text without a hint is read as a date as well.
        EXPECT_EQ(post->CompareProperty(QStringLiteral("Dato"), c.Date, c.CompareType), c.Expected);
        // The same row is tried without a hint, once with the integer and once with its digits as
        // text, and must give the same answer.
        EXPECT_EQ(post->CompareProperty(QStringLiteral("Dato"), QString::number(c.Date), c.CompareType), c.Expected);
    }
    // Text that is no date gives no match and does not throw.
    EXPECT_FALSE(post->CompareProperty(QStringLiteral("Dato"), QStringLiteral("ingen dato"), ctEqual));
}

// A date is written as its 8 digits with a length prefix, like any text, so the reader has to turn
// it back into a date object by itself.
TEST_F(KOVHintTest, DateConditionsSurviveTheTextForm)
{
    THintPost *post = NewPost(QStringLiteral("a"), 1);
    post->Dato()->SetAsInteger(20240115);
    TKOVDate value;
    value.SetAsInteger(20240110);
    auto hint = PostHint();
    hint->AddCondition(QStringLiteral("Dato"), VarFromObject(&value), ctGreaterOrEqual);
    const QString text = hint->AsString();
    // Only the end is compared, because the class name and the flags come first.
    EXPECT_TRUE(text.endsWith(QStringLiteral(" Dato >= String: 8 20240110"))) << text.toStdString();

    auto read = PostHint();
    read->SetAsString(text);
    // Shows that the value read back is a date object and not the plain text; the pointer belongs
    // to the node and is good only while the hint lives.
    auto *date = dynamic_cast<TKOVDate *>(VarToObject(read->FindCondition(QStringLiteral("Dato"))->Value()));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->AsInteger(), 20240110);
    // The condition asks for 20240115 >= 20240110, so it holds.
    EXPECT_TRUE(post->MatchesHint(read.get()));
}

// ---------------------------------------------------------------------------------------------------
// Sub-queries on plain references and lists

TEST_F(KOVHintTest, SubQueriesOnAnObjectReference)
{
    THintPost *post = NewPost(QStringLiteral("hoved"), 1);
    THintPost *mod = NewPost(QStringLiteral("mod"), 5);

    // The referenced posting has Beloeb 5. Wanted 5 finds it, so the plain sub-query holds and
    // NotExists fails; wanted 6 finds nothing, and the two answers swap.
    struct
    {
        bool Set;
        int Wanted;
        bool NotExists;
        bool Expected;
    } const cases[] = {
        // An unset reference matches nothing, so NotExists holds.
        {false, 5, false, false},
        {false, 5, true, true},
        {true, 5, false, true},
        {true, 5, true, false},
        {true, 6, false, false},
        {true, 6, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Set << " " << c.Wanted << " " << c.NotExists);
        post->SetModpost(c.Set ? mod : nullptr);
        auto hint = PostHint();
        // Released because the outer hint takes the sub-hint over in AddSubHint; the condition and
        // NotExists are then set through the borrowed pointer.
        TKOVHint *sub = PostHint().release();
        sub->AddCondition(QStringLiteral("Beloeb"), c.Wanted, ctEqual);
        sub->SetNotExists(c.NotExists);
        hint->AddSubHint(QStringLiteral("Modpost"), sub);
        EXPECT_EQ(post->MatchesHint(hint.get()), c.Expected);
    }
    // TearDown frees the newest object first, so mod goes before post; clearing the reference
    // keeps post from pointing at an object that is gone.
    post->SetModpost(nullptr);
}

// A sub-query on a list holds as soon as one element matches, and with NotExists only if none
// does.
TEST_F(KOVHintTest, SubQueriesOnAList)
{
    THintPost *post = NewPost(QStringLiteral("hoved"), 1);
    THintPost *small = NewPost(QStringLiteral("lille"), 5);
    THintPost *large = NewPost(QStringLiteral("stor"), 500);

    // Builds a new hint on each call, so the answer depends only on what Bilag contains at that
    // moment. The sub-query asks for Beloeb > 100.
    auto matches = [&](bool NotExists) {
        auto hint = PostHint();
        TKOVHint *sub = PostHint().release();
        sub->AddCondition(QStringLiteral("Beloeb"), 100, ctGreater);
        sub->SetNotExists(NotExists);
        hint->AddSubHint(QStringLiteral("Bilag"), sub);
        return post->MatchesHint(hint.get());
    };
    // Empty list: nothing matches.
    EXPECT_FALSE(matches(false));
    EXPECT_TRUE(matches(true));
    // The caller takes a reference for the list before Add, so the posting has one count for the
    // fixture and one for Bilag. The same pair of calls is needed for each object added.
    small->IncRefCount();
    post->Bilag()->Add(small);
    // The only element has 5, and 5 > 100 fails, so a filled list without a match answers just
    // like an empty one.
    EXPECT_FALSE(matches(false));
    EXPECT_TRUE(matches(true));
    large->IncRefCount();
    post->Bilag()->Add(large);
    // Now 500 > 100 holds for one of the two elements, which is enough.
    EXPECT_TRUE(matches(false));
    EXPECT_FALSE(matches(true));
}

// A sub-hint without conditions is no criterion, not even with NotExists set. The posting has
// neither a Modpost nor any Bilag and still matches, although a sub-query with a condition would
// fail on both.
TEST_F(KOVHintTest, SubQueriesWithoutCriteriaOnlyNameRelationsToLoad)
{
    THintPost *post = NewPost(QStringLiteral("hoved"), 1);
    auto hint = PostHint();
    TKOVHint *sub = PostHint().release();
    sub->SetNotExists(true);
    hint->AddSubHint(QStringLiteral("Modpost"), sub);
    hint->AddSubHint(QStringLiteral("Bilag"), PostHint().release());
    EXPECT_TRUE(hint->HasNoSearchCriteria());
    EXPECT_TRUE(post->MatchesHint(hint.get()));

    // One condition inside the sub-hint is enough to make the outer hint a search, so the check
    // looks into sub-hints and not only at the outer nodes.
    sub->AddCondition(QStringLiteral("Beloeb"), 1, ctEqual);
    EXPECT_FALSE(hint->HasNoSearchCriteria());
    hint->AddOperator(TKOVOperatorNode::okAnd);
    EXPECT_FALSE(hint->HasNoSearchCriteria());
    EXPECT_TRUE(std::unique_ptr<TKOVHint>(PostHint())->HasNoSearchCriteria());
    // A null hint sets no condition, so the object matches.
    EXPECT_TRUE(post->MatchesHint(nullptr));
}

// ---------------------------------------------------------------------------------------------------
// Object values

TEST_F(KOVHintTest, ObjectValuesHoldAReferenceOfTheirOwn)
{
    THintPost *post = NewPost(QStringLiteral("a"), 1);
    THintPost *mod = NewPost(QStringLiteral("b"), 2);
    THintPost *other = NewPost(QStringLiteral("c"), 3);
    // The reference itself does not count, so mod stays at 1 until the condition below adds its
    // own.
    post->SetModpost(mod);
    {
        auto hint = PostHint();
        TKOVPropertySearchNode *node = hint->AddCondition(QStringLiteral("Modpost"), VarFromObject(mod), ctEqual);
        // One count from the fixture and one from the node.
        EXPECT_EQ(RefCount(mod), 2);
        EXPECT_TRUE(post->MatchesHint(hint.get()));
        // Replacing the value gives back the old object's count and takes one for the new object:
        // mod drops from 2 to 1 and other rises from 1 to 2.
        node->SetValue(VarFromObject(other));
        EXPECT_EQ(RefCount(mod), 1);
        EXPECT_EQ(RefCount(other), 2);
        EXPECT_FALSE(post->MatchesHint(hint.get()));
        node->SetCompareType(ctNotEqual);
        EXPECT_TRUE(post->MatchesHint(hint.get()));
        // Ordering compare types mean nothing for objects.
        node->SetCompareType(ctLess);
        EXPECT_FALSE(post->MatchesHint(hint.get()));
    }
    // The hint was destroyed at the end of the block, and its node gave the last extra count back.
    EXPECT_EQ(RefCount(other), 1);
    post->SetModpost(nullptr);
}

// A node keeps the property name as it was given, and FindCondition compares it exactly, so
// "modpost" is not found as "Modpost". Matching looks the property up on the class without regard
// to case, so the same condition still holds.
TEST_F(KOVHintTest, FindConditionIsCaseSensitiveButPropertiesAreNot)
{
    THintPost *post = NewPost(QStringLiteral("a"), 1);
    THintPost *mod = NewPost(QStringLiteral("b"), 2);
    post->SetModpost(mod);
    auto hint = PostHint();
    TKOVPropertySearchNode *tekst = hint->AddCondition(QStringLiteral("Tekst"), QStringLiteral("a"), ctEqual);
    hint->AddCondition(QStringLiteral("modpost"), VarFromObject(mod), ctEqual);
    EXPECT_EQ(hint->FindCondition(QStringLiteral("Tekst")), tekst);
    EXPECT_EQ(hint->FindCondition(QStringLiteral("tekst")), nullptr);
    EXPECT_EQ(hint->FindCondition(QStringLiteral("Modpost")), nullptr);
    EXPECT_TRUE(post->MatchesHint(hint.get()));
    post->SetModpost(nullptr);
}

// One hint is used on an account, a posting and the account again, so a property found for one
// class must not be reused for the next. A class without the property gives no match, even though
// the posting holds the same text "1000" in Tekst.
TEST_F(KOVHintTest, OneHintServesObjectsOfDifferentClasses)
{
    THintKonto *konto = NewKonto(QStringLiteral("1000"));
    THintPost *post = NewPost(QStringLiteral("1000"), 1);
    auto hint = PostHint();
    hint->AddCondition(QStringLiteral("Nummer"), QStringLiteral("1000"), ctEqual);
    EXPECT_TRUE(konto->MatchesHint(hint.get()));
    EXPECT_FALSE(post->MatchesHint(hint.get()));
    EXPECT_TRUE(konto->MatchesHint(hint.get()));

    hint->ClearConditions();
    hint->AddCondition(QStringLiteral("Tekst"), QStringLiteral("1000"), ctEqual);
    EXPECT_TRUE(post->MatchesHint(hint.get()));
    EXPECT_FALSE(konto->MatchesHint(hint.get()));
    EXPECT_TRUE(post->MatchesHint(hint.get()));
}

// The postings exist in memory only, so the hint has to include memory objects. Beloeb >= 10 keeps
// 10 and 30 and drops 5, and the descending sort puts 30 ("c") before 10 ("a").
TEST_F(KOVHintTest, ListKeepsTheMatchingMemoryObjectsInSortOrder)
{
    NewPost(QStringLiteral("a"), 10);
    NewPost(QStringLiteral("b"), 5);
    NewPost(QStringLiteral("c"), 30);
    auto hint = PostHint();
    hint->SetIncludeMemObjects(true);
    hint->AddCondition(QStringLiteral("Beloeb"), 10, ctGreaterOrEqual);
    hint->AddSortProperty(QStringLiteral("Beloeb"), true);
    // The caller has to free the returned list, which FreeAndNilObjectList does at the end.
    TKOVObjectList *list = THintPost::StaticClass()->List(hint.get());
    // An assertion that stops the test, because the two index reads below need exactly these
    // elements.
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(static_cast<THintPost *>(list->Objects(0))->Tekst(), QStringLiteral("c"));
    EXPECT_EQ(static_cast<THintPost *>(list->Objects(1))->Tekst(), QStringLiteral("a"));
    FreeAndNilObjectList(list);
}

// ---------------------------------------------------------------------------------------------------
// Text form

TEST_F(KOVHintTest, TextFormPrefixesValuesWithTheirLength)
{
    auto hint = PostHint();
    hint->SetIncludeMemObjects(true);
    // The value looks like hint syntax on purpose. Its 11 characters are counted in the text form,
    // so the reader takes exactly those and does not stop at the bracket or read AND as an
    // operator.
    hint->AddCondition(QStringLiteral("Tekst"), QStringLiteral("a ] AND ( b"), ctEqual);
    hint->AddOperator(TKOVOperatorNode::okOr);
    hint->AddCondition(QStringLiteral("Beloeb"), 5, ctGreaterOrEqual);
    hint->AddSortProperty(QStringLiteral("Beloeb"), true);
    hint->AddSortProperty(QStringLiteral("Tekst"), false);
    const QString text = hint->AsString();
    EXPECT_EQ(text,
        QStringLiteral("THintPost Mem NoLoadAssociation NoDeleted CaseSensitive NormalSelect "
                       "Tekst = String: 11 a ] AND ( b OR Beloeb >= String: 1 5 DESC Beloeb ASC Tekst"));

    auto read = PostHint();
    read->SetAsString(text);
    // Condition, operator and condition, in the order they were added; the index reads below rely
    // on that.
    ASSERT_EQ(read->Nodes()->Count(), 3);
    auto *tekst = dynamic_cast<TKOVPropertySearchNode *>(read->Nodes()->Items(0));
    ASSERT_NE(tekst, nullptr);
    EXPECT_EQ(tekst->Value().toString(), QStringLiteral("a ] AND ( b"));
    EXPECT_EQ(tekst->CompareType(), ctEqual);
    auto *op = dynamic_cast<TKOVOperatorNode *>(read->Nodes()->Items(1));
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->Kind(), TKOVOperatorNode::okOr);
    EXPECT_EQ(read->SortProperties()->Count(), 2);
    EXPECT_TRUE(read->IncludeMemObjects());
    // Writing the hint that was read gives the same text again, so the parts that the text carries
    // survive the round trip.
    EXPECT_EQ(read->AsString(), text);
}

TEST_F(KOVHintTest, TextFormCarriesFlagsLoadListSubQueriesAndObjects)
{
    THintPost *mod = NewPost(QStringLiteral("mod"), 5);
    auto hint = PostHint();
    hint->SetLoadAssociation(true);
    hint->SetIncludeDeleted(true);
    hint->SetCaseSensitive(false);
    hint->SetSubSelect(true);
    hint->SetNotExists(true);
    // The load list gets ObjectID in front of the first attribute, which is why the text below
    // says Load:ObjectID;Tekst.
    hint->AddLoadAttribute(QStringLiteral("Tekst"), true);
    TKOVHint *sub = PostHint().release();
    sub->AddCondition(QStringLiteral("Tekst"), QStringLiteral("x ] y"), ctLike);
    sub->AddSortProperty(QStringLiteral("Tekst"), false);
    hint->AddSubHint(QStringLiteral("Modpost"), sub);
    hint->AddOperator(TKOVOperatorNode::okAnd);
    // Brackets are nodes like the other operators, so the list runs: 0 sub-query, 1 AND, 2 open, 3
    // condition on mod, 4 OR, 5 condition on nil, 6 close.
    hint->AddOperator(TKOVOperatorNode::okOpen);
    hint->AddCondition(QStringLiteral("Modpost"), VarFromObject(mod), ctEqual);
    hint->AddOperator(TKOVOperatorNode::okOr);
    hint->AddCondition(QStringLiteral("Modpost"), VarFromObject(nullptr), ctNotEqual);
    hint->AddOperator(TKOVOperatorNode::okClose);
    const QString text = hint->AsString();

    // The sub-hint's text is nested with its own length in front, so the ] in its value "x ] y"
    // does not end the outer bracket.
    const QString subText = sub->AsString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("THintPost NoMem LoadAssociation IncludeDeleted IgnoreCase SubSelect "
                                               "NotExists Load:ObjectID;Tekst Modpost  Hint: [ String: %1 %2 ] AND ( ")
                                    .arg(subText.size())
                                    .arg(subText)))
        << text.toStdString();
    // An object is written as its class name and its id, the id with a length prefix; a null
    // object is written as nil after the class name.
    EXPECT_TRUE(text.contains(QStringLiteral(" Modpost = Object: THintPost String: %1 %2 OR ")
                                  .arg(mod->ObjectID().size())
                                  .arg(mod->ObjectID())))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" Modpost <> Object: THintPost nil )"))) << text.toStdString();

    // Creates a hint for the class named at the start of the text; the caller owns it.
    std::unique_ptr<TKOVHint> read(HintFromString(text));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->HintClass(), THintPost::StaticClass());
    EXPECT_EQ(read->AsString(), text);
    EXPECT_TRUE(read->LoadAssociation());
    EXPECT_TRUE(read->IncludeDeleted());
    EXPECT_FALSE(read->CaseSensitive());
    EXPECT_TRUE(read->SubSelect());
    EXPECT_TRUE(read->NotExists());
    ASSERT_NE(read->LoadList(), nullptr);
    EXPECT_EQ(*read->LoadList(), QStringList({QStringLiteral("ObjectID"), QStringLiteral("Tekst")}));
    // Three nodes carry this name, and the sub-query is the one that comes first; the checks below
    // need that one, since it has the sub-hint.
    TKOVPropertySearchNode *subNode = read->FindCondition(QStringLiteral("Modpost"));
    ASSERT_NE(subNode->Hint(), nullptr);
    EXPECT_EQ(subNode->Hint()->FindCondition(QStringLiteral("Tekst"))->Value().toString(), QStringLiteral("x ] y"));
    EXPECT_EQ(subNode->Hint()->SortProperties()->Count(), 1);
    // The object is found again by its id and held with a reference of the node's own.
    auto *objectNode = dynamic_cast<TKOVPropertySearchNode *>(read->Nodes()->Items(3));
    ASSERT_NE(objectNode, nullptr);
    EXPECT_EQ(VarToObject(objectNode->Value()), mod);
    // One count each for the fixture, the node in the first hint and the node in the hint that was
    // read.
    EXPECT_EQ(RefCount(mod), 3);
}

TEST_F(KOVHintTest, TextFormOfAnObjectThatIsNoLongerLiveKeepsItsId)
{
    // Created without NewPost because the test frees it itself; in FObjects it would be freed a
    // second time by TearDown.
    THintPost *gone = CreateNew<THintPost>();
    const QString id = gone->ObjectID();
    auto hint = PostHint();
    hint->AddCondition(QStringLiteral("Modpost"), VarFromObject(gone), ctEqual);
    const QString text = hint->AsString();
    // The hint has to go first: its node holds a reference, and the object would otherwise stay
    // alive and be found again by its id.
    hint.reset();
    gone->Free();

    auto read = PostHint();
    read->SetAsString(text);
    const QVariant value = read->FindCondition(QStringLiteral("Modpost"))->Value();
    // When no live object has the id, the node keeps the id as text, and it still writes the
    // condition in the same object form as before.
    EXPECT_TRUE(VarIsText(value));
    EXPECT_EQ(value.toString(), id);
    EXPECT_EQ(read->AsString(), text);

    // Compared by id, the condition does not take an unset reference for the object.
    THintPost *post = NewPost(QStringLiteral("a"), 1);
    EXPECT_FALSE(post->MatchesHint(read.get()));
}

// An unknown class name leaves the hint exactly as it was, conditions included, while
// HintFromString has no class to create a hint for and returns null.
TEST_F(KOVHintTest, TextNamingNoRegisteredClassChangesNothing)
{
    auto hint = PostHint();
    hint->AddCondition(QStringLiteral("Tekst"), QStringLiteral("a"), ctEqual);
    const QString before = hint->AsString();
    hint->SetAsString(QStringLiteral("TUkendtKlasse Mem NoLoadAssociation NoDeleted CaseSensitive NormalSelect"));
    EXPECT_EQ(hint->AsString(), before);
    EXPECT_EQ(HintFromString(QStringLiteral("TUkendtKlasse Mem")), nullptr);

    // The class named in the text does not replace the hint's own.
    hint->SetAsString(QStringLiteral("THintKonto Mem NoLoadAssociation NoDeleted CaseSensitive NormalSelect"));
    EXPECT_EQ(hint->HintClass(), THintPost::StaticClass());
    // The name of a registered class lets the text be read, and since it holds no conditions, the
    // earlier one on Tekst is gone.
    EXPECT_EQ(hint->Nodes()->Count(), 0);
}

// Reads each prefix of one text, from the empty one up to the whole. The hint has a load list, a
// sub-query, an object, a text value and a sort property, so the cuts fall inside each of these
// forms.
TEST_F(KOVHintTest, CutOffTextsReadWithoutRunningPastTheEnd)
{
    THintPost *mod = NewPost(QStringLiteral("mod"), 5);
    auto hint = PostHint();
    hint->AddLoadAttribute(QStringLiteral("Tekst"), false);
    TKOVHint *sub = PostHint().release();
    sub->AddCondition(QStringLiteral("Tekst"), QStringLiteral("x ] y"), ctLike);
    hint->AddSubHint(QStringLiteral("Modpost"), sub);
    hint->AddCondition(QStringLiteral("Modpost"), VarFromObject(mod), ctEqual);
    hint->AddCondition(QStringLiteral("Tekst"), QStringLiteral("abc def"), ctNotEqual);
    hint->AddSortProperty(QStringLiteral("Beloeb"), true);
    const QString text = hint->AsString();
    for (qsizetype length = 0; length <= text.size(); ++length) {
        auto read = PostHint();
        // Only Exception is accepted; any other exception would escape and fail the test. The
        // content of the hint after a cut is not checked in this loop.
        try {
            read->SetAsString(text.left(length));
        } catch (const Exception &) {
            // A cut inside a length prefix is a conversion error, nothing worse.
        }
    }
    auto read = PostHint();
    // Cuts in the middle of the last value: the prefix still promises 7 characters for "abc def",
    // but only "abc " is left, and the reader takes what there is.
    read->SetAsString(text.left(text.size() - QStringLiteral("def DESC Beloeb").size()));
    EXPECT_EQ(read->FindCondition(QStringLiteral("Tekst"))->Value().toString(), QStringLiteral("abc "));
}

// Uses the hint's own property table instead of its methods: setting AsString by name has to fill
// flags and conditions just as SetAsString does.
TEST_F(KOVHintTest, HintIsReadAndWrittenByName)
{
    auto hint = PostHint();
    const TKOVPropInfo *asString = hint->ClassType()->FindProperty(u"AsString");
    ASSERT_NE(asString, nullptr);
    asString->Set(hint.get(),
        QStringLiteral("THintPost Mem NoLoadAssociation NoDeleted CaseSensitive NormalSelect "
                       "Beloeb < String: 2 10"));
    EXPECT_TRUE(hint->IncludeMemObjects());
    EXPECT_EQ(hint->FindCondition(QStringLiteral("Beloeb"))->CompareType(), ctLess);
    // The names are compared as a list, so a new, removed or moved property in the hint's class
    // table makes this fail.
    EXPECT_EQ(hint->ClassType()->PropertyNames(),
        QStringList({"PropSearchList", "IncludeMemObjects", "LoadAssociation", "NotExists", "IncludeDeleted",
            "SubSelect", "IgnoreLockInMemory", "AsString"}));
}

// ---------------------------------------------------------------------------------------------------
// Copies and resets

TEST_F(KOVHintTest, AssignMakesADeepCopy)
{
    THintPost *mod = NewPost(QStringLiteral("mod"), 5);
    auto hint = PostHint();
    hint->SetIncludeMemObjects(true);
    hint->SetNotExists(true);
    hint->AddLoadAttribute(QStringLiteral("Tekst"), false);
    TKOVHint *sub = PostHint().release();
    sub->AddCondition(QStringLiteral("Beloeb"), 5, ctEqual);
    sub->SetNotExists(true);
    // AddSubHint and AddCondition return the node, so these settings belong to that one node and
    // not to the hint. They are checked on the copy one by one below.
    hint->AddSubHint(QStringLiteral("Modpost"), sub)->SetLoadAssociation(true);
    hint->AddCondition(QStringLiteral("Modpost"), VarFromObject(mod), ctEqual)->SetCaseSensitive(false);
    hint->AddSortProperty(QStringLiteral("Beloeb"), true);
    int routineCalls = 0;
    // Captures the counter by reference, so a call made through the copy shows up in routineCalls.
    hint->SetCompareRoutine([&routineCalls](TKOVForretningsKlasse *, TKOVForretningsKlasse *, const QString &, int) {
        ++routineCalls;
        return 0;
    });

    // Starts as a hint for the other class, so that Assign is seen to take over the class as well.
    std::unique_ptr<TKOVHint> copy(NewKontoHint());
    copy->Assign(hint.get());
    EXPECT_EQ(copy->HintClass(), THintPost::StaticClass());
    EXPECT_EQ(copy->AsString(), hint->AsString());
    // One count each for the fixture, the source's node and the copied node, so the copy does not
    // share the source's reference.
    EXPECT_EQ(RefCount(mod), 3);
    auto *copiedSubNode = static_cast<TKOVPropertySearchNode *>(copy->Nodes()->Items(0));
    // The sub-hint is copied too. With a shared one, destroying the source would leave the copy
    // pointing at a freed hint.
    EXPECT_NE(copiedSubNode->Hint(), sub);
    EXPECT_TRUE(copiedSubNode->LoadAssociation());
    EXPECT_FALSE(static_cast<TKOVPropertySearchNode *>(copy->Nodes()->Items(1))->CaseSensitive());
    ASSERT_TRUE(copy->CompareRoutine());
    // The null arguments are fine because the routine uses none of them.
    copy->CompareRoutine()(nullptr, nullptr, QString(), 0);
    EXPECT_EQ(routineCalls, 1);

    // The copy lives on without its source.
    hint.reset();
    EXPECT_EQ(RefCount(mod), 2);
    THintPost *post = NewPost(QStringLiteral("a"), 1);
    post->SetModpost(mod);
    // Modpost is mod with Beloeb 5, so the sub-query finds it, and the copied NotExists turns that
    // into a failure.
    EXPECT_FALSE(post->MatchesHint(copy.get()));
    // Clearing the flag on the copied sub-hint alone makes both conditions hold. The NotExists
    // that the outer hint also carries does not change how the object itself is matched.
    copiedSubNode->Hint()->SetNotExists(false);
    EXPECT_TRUE(post->MatchesHint(copy.get()));
    post->SetModpost(nullptr);

    // A source without a load list leaves the copy's own; a non-hint cannot be assigned.
    auto plain = PostHint();
    // The conditions are replaced by the source's empty list, but the load list from the first
    // Assign stays.
    copy->Assign(plain.get());
    ASSERT_NE(copy->LoadList(), nullptr);
    EXPECT_EQ(copy->Nodes()->Count(), 0);
    // Assigning null throws; only the first 15 characters, the name of the method, are compared.
    EXPECT_EQ(MessageOf([&] { copy->Assign(nullptr); }).left(15), QStringLiteral("TKOVHint.Assign"));
}

TEST_F(KOVHintTest, AppendConditionsAndResetWorkOnCopies)
{
    auto hint = PostHint();
    TKOVHint *sub = PostHint().release();
    TKOVPropertySearchNode *inner = sub->AddCondition(QStringLiteral("Beloeb"), 1, ctEqual);
    TKOVPropertySearchNode *outer = hint->AddSubHint(QStringLiteral("Modpost"), sub);
    hint->AddOperator(TKOVOperatorNode::okOr);
    // Appending a hint to itself copies its nodes once.
    hint->AppendConditions(hint.get());
    // Two nodes, the sub-query and OR, become four. The nodes to copy have to be settled before
    // the list grows, or appending a hint to itself would not come to an end.
    EXPECT_EQ(hint->Nodes()->Count(), 4);

    // Marks are set on the outer hint, its node, the sub-hint and the node inside it, because
    // Reset has to clear them on both levels.
    inner->SetDone(true);
    outer->SetDone(true);
    hint->SetComplete(true);
    sub->SetPrepared(true);
    hint->Reset();
    EXPECT_FALSE(inner->Done());
    EXPECT_FALSE(outer->Done());
    EXPECT_FALSE(hint->Complete());
    EXPECT_FALSE(sub->Prepared());
}

// ---------------------------------------------------------------------------------------------------
// Properties to load

TEST_F(KOVHintTest, LoadAttributeRefusesAnExclamationMarkBeforeTheEnd)
{
    // The mark is refused in the middle of a path, at its start and inside a name. In "Modpost!!"
    // the first of the two marks is not the last character, so that is refused as well.
    for (const char *path : {"Konto!.Nummer", "!Tekst", "Te!kst", "Modpost!!"}) {
        SCOPED_TRACE(path);
        auto hint = PostHint();
        EXPECT_EQ(MessageOf([&] { hint->AddLoadAttribute(QString::fromLatin1(path), true); }),
            QStringLiteral("TKOVHint.AddLoadAttribute: \"!\" can only be last character"));
    }
}

TEST_F(KOVHintTest, LoadAttributesOfPlainPropertiesGoToTheLoadList)
{
    auto hint = PostHint();
    // The load list does not exist until the first attribute needs it, so callers have to expect
    // null.
    EXPECT_EQ(hint->LoadList(), nullptr);
    hint->AddLoadAttribute(QStringLiteral("Tekst"), false);
    hint->AddLoadAttribute(QStringLiteral("Tekst"), false);
    // A relation with "!" is loaded as a plain value; a path through a non-relation is ignored.
    hint->AddLoadAttribute(QStringLiteral("Modpost!"), false);
    hint->AddLoadAttribute(QStringLiteral("Beloeb.Nummer"), false);
    ASSERT_NE(hint->LoadList(), nullptr);
    // ObjectID is added in front by itself, the repeated Tekst appears once, and Modpost is stored
    // without its mark.
    EXPECT_EQ(*hint->LoadList(), QStringList({"ObjectID", "Tekst", "Modpost"}));
    EXPECT_EQ(hint->Nodes()->Count(), 0);

    auto noId = PostHint();
    // Set before the first attribute is added, so that the list starts without ObjectID.
    noId->SetNoObjectID(true);
    noId->AddLoadAttribute(QStringLiteral("Beloeb"), false);
    EXPECT_EQ(*noId->LoadList(), QStringList({"Beloeb"}));
}

// ---------------------------------------------------------------------------------------------------
// Declared relations (association broker)

TEST_F(KOVHintTest, LoadAttributesThroughRelationsMakeSubQueries)
{
    auto hint = PostHint();
    // Set on the outer hint first, as the sub-hint created for Konto is expected to take it over.
    hint->SetNoObjectID(true);
    hint->AddLoadAttribute(QStringLiteral("Konto.Nummer"), false);
    // The path begins with a relation, so Nummer goes to the sub-hint's load list and the outer
    // hint gets none.
    EXPECT_EQ(hint->LoadList(), nullptr);
    ASSERT_EQ(hint->Nodes()->Count(), 1);
    TKOVPropertySearchNode *node = hint->FindCondition(QStringLiteral("Konto"));
    ASSERT_NE(node, nullptr);
    TKOVHint *sub = node->Hint();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->HintClass(), THintKonto::StaticClass());
    EXPECT_TRUE(node->LoadAssociation());
    EXPECT_TRUE(sub->LoadAssociation());
    EXPECT_TRUE(sub->IncludeMemObjects());
    // The flag comes from the second argument of AddLoadAttribute, false in this first call.
    EXPECT_FALSE(sub->LoadFlag());
    EXPECT_TRUE(sub->NoObjectID());
    EXPECT_EQ(*sub->LoadList(), QStringList({"Nummer"}));
    // Loading only relations is no search criterion.
    EXPECT_TRUE(hint->HasNoSearchCriteria());

    // The same relation reuses its sub-query and takes the new flag.
    hint->AddLoadAttribute(QStringLiteral("Konto"), true);
    EXPECT_EQ(hint->Nodes()->Count(), 1);
    // The pointer taken before the second call still shows the change, so the existing sub-hint
    // was updated and not replaced.
    EXPECT_TRUE(sub->LoadFlag());

    // Without a declared relation there is nothing to load through.
    hint->AddLoadAttribute(QStringLiteral("Modpost.Tekst"), true);
    EXPECT_EQ(hint->Nodes()->Count(), 1);
    // The node gives the name of the inverse relation: Konto on a posting is Poster on the
    // account. A plain property has no relation name.
    EXPECT_EQ(node->RelationName(), QStringLiteral("Poster"));
    EXPECT_EQ(hint->AddCondition(QStringLiteral("Tekst"), QStringLiteral("x"), ctEqual)->RelationName(), QString());
}

TEST_F(KOVHintTest, RelationsCompareByIdAndNameWithoutCase)
{
    THintKonto *konto = NewKonto(QStringLiteral("1000"));
    THintKonto *andenKonto = NewKonto(QStringLiteral("2000"));
    THintPost *post = NewPost(QStringLiteral("a"), 1);
    THintPost *uden = NewPost(QStringLiteral("b"), 1);
    // Only the first posting gets an account; the other keeps an unset relation for the null
    // cases.
    post->SetKonto(konto);

    // An unset relation differs from any given account, so ctNotEqual holds for both postings, and
    // it equals null, so only the posting without an account matches there. The last row passes
    // the account's id as text and gives the same answer as the account itself.
    struct
    {
        const char *Property;
        QVariant Value;
        TCompareTypes CompareType;
        bool ForPost;
        bool ForUden;
    } const cases[] = {
        {"Konto", VarFromObject(konto), ctEqual, true, false},
        {"konto", VarFromObject(konto), ctEqual, true, false},
        {"Konto", VarFromObject(andenKonto), ctEqual, false, false},
        {"Konto", VarFromObject(andenKonto), ctNotEqual, true, true},
        {"Konto", VarFromObject(nullptr), ctEqual, false, true},
        {"Konto", konto->ObjectID(), ctEqual, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Property);
        auto hint = PostHint();
        hint->AddCondition(QString::fromLatin1(c.Property), c.Value, c.CompareType);
        EXPECT_EQ(post->MatchesHint(hint.get()), c.ForPost);
        EXPECT_EQ(uden->MatchesHint(hint.get()), c.ForUden);
    }
}

// Follows the relation both ways: from a posting to its one account, and from an account to its
// many postings. SetKonto is called on the posting only, so the account finds it through the
// inverse.
TEST_F(KOVHintTest, SubQueriesThroughDeclaredRelations)
{
    THintKonto *konto = NewKonto(QStringLiteral("1000"));
    THintKonto *tom = NewKonto(QStringLiteral("2000"));
    THintPost *post = NewPost(QStringLiteral("a"), 500);
    THintPost *uden = NewPost(QStringLiteral("b"), 1);
    post->SetKonto(konto);

    // Each call returns a new hint; the temporary lives until the match it is passed to has
    // finished.
    auto kontoHint = [](bool NotExists) {
        auto hint = PostHint();
        TKOVHint *sub = NewKontoHint();
        sub->AddCondition(QStringLiteral("Nummer"), QStringLiteral("1000"), ctEqual);
        sub->SetNotExists(NotExists);
        hint->AddSubHint(QStringLiteral("Konto"), sub);
        return hint;
    };
    EXPECT_TRUE(post->MatchesHint(kontoHint(false).get()));
    EXPECT_FALSE(uden->MatchesHint(kontoHint(false).get()));
    EXPECT_FALSE(post->MatchesHint(kontoHint(true).get()));
    // Without an account there is nothing to match, so NotExists holds, just as it does for an
    // unset plain reference.
    EXPECT_TRUE(uden->MatchesHint(kontoHint(true).get()));

    // The opposite direction, asking for a posting with Beloeb > 100. The first account has one
    // with 500, and the second account has none, so the answers swap between the two.
    auto posterHint = [](bool NotExists) {
        std::unique_ptr<TKOVHint> hint(NewKontoHint());
        TKOVHint *sub = PostHint().release();
        sub->AddCondition(QStringLiteral("Beloeb"), 100, ctGreater);
        sub->SetNotExists(NotExists);
        hint->AddSubHint(QStringLiteral("Poster"), sub);
        return hint;
    };
    EXPECT_TRUE(konto->MatchesHint(posterHint(false).get()));
    EXPECT_FALSE(tom->MatchesHint(posterHint(false).get()));
    EXPECT_FALSE(konto->MatchesHint(posterHint(true).get()));
    EXPECT_TRUE(tom->MatchesHint(posterHint(true).get()));
    post->SetKonto(nullptr);
}

} // namespace KOVHintTest
