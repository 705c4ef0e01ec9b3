/*
 * Drives the broker that records which business objects are related, keeps both sides of a
 * relation in step and holds objects in memory while a loaded relation points at them. Small test
 * classes expose relations as named properties; RegisterTestAssociations tells the process-wide
 * broker how these pair up and has to run before they are used. A link is set on the line or text
 * side and read back from the other side, from the broker's nodes and from the Alive counters. The
 * fixture notes the broker's counts before a test and compares them afterwards. Tests of
 * definitions and of the broker's end use a local broker.
 */
#include <memory>

#include <QScopeGuard>

#include <gtest/gtest.h>

#include "KOVTestClasses.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVAssociationBrokerTest {

// A header with lines: the many-relation is a TKOVObjectList property read through GetManyRelation,
// the one-relation a business-object property read and written through the line's association.
class TAsHoved : public TKOVForretningsKlasse
{
    KOV_CLASS(TAsHoved, TKOVForretningsKlasse)

public:
    TAsHoved() { ++Alive; }
    // The property getter has to be const, but asking for the relation may load the list and
    // record it, hence the cast.
    TKOVObjectList *Linjer() const { return const_cast<TAsHoved *>(this)->GetManyRelation(QStringLiteral("Linjer")); }

    // Objects constructed minus objects destroyed. Tests compare it with an earlier reading, since
    // an object can outlive its last Free while a relation holds it.
    static inline int Alive = 0;

protected:
    // Protected, so a test cannot delete an object directly and bypass the reference handling in
    // Free.
    ~TAsHoved() override { --Alive; }
};

class TAsLinje : public TKOVForretningsKlasse
{
    KOV_CLASS(TAsLinje, TKOVForretningsKlasse)

public:
    TAsLinje()
    {
        ++Alive;
        // The pointer is not kept: the association attaches itself to the object given, and
        // FindAssociation gets it back by name.
        new TKOVAssociation(this, QStringLiteral("Hoved"));
    }
    TKOVForretningsKlasse *Hoved() const { return HovedAssociation()->AsObject(); }
    void SetHoved(TKOVForretningsKlasse *V) { HovedAssociation()->SetAsObject(V); }
    TKOVAssociation *HovedAssociation() const { return FindAssociation(QStringLiteral("Hoved")); }

    static inline int Alive = 0;

protected:
    ~TAsLinje() override { --Alive; }
};

// Inherits the relation: the definition made for TAsLinje serves it.
class TAsSaerligLinje : public TAsLinje
{
    KOV_CLASS(TAsSaerligLinje, TAsLinje)

protected:
    ~TAsSaerligLinje() override = default;
};

// An account with at most one text: the text holds the account's id; the account finds its text
// through the inverse (GetOneRelation), and its active text through a condition (topical).
class TAsKonto : public TKOVForretningsKlasse
{
    KOV_CLASS(TAsKonto, TKOVForretningsKlasse)

public:
    // This association has no setter behind it. Its object is found by the conditions in the
    // definition registered under the same name.
    TAsKonto() { new TKOVTopicalObjectAssociation(this, QStringLiteral("AktivTekst")); }
    TKOVForretningsKlasse *Tekst() const
    {
        return const_cast<TAsKonto *>(this)->GetOneRelation(QStringLiteral("Tekst"));
    }
    TKOVForretningsKlasse *AktivTekst() const { return FindAssociation(QStringLiteral("AktivTekst"))->AsObject(); }

protected:
    ~TAsKonto() override = default;
};

class TAsTekst : public TKOVForretningsKlasse
{
    KOV_CLASS(TAsTekst, TKOVForretningsKlasse)

public:
    TAsTekst() { new TKOVAssociation(this, QStringLiteral("Konto")); }
    TKOVForretningsKlasse *Konto() const { return FindAssociation(QStringLiteral("Konto"))->AsObject(); }
    void SetKonto(TKOVForretningsKlasse *V) { FindAssociation(QStringLiteral("Konto"))->SetAsObject(V); }
    bool Aktiv() const { return FAktiv; }
    // Goes through SetField with the property name rather than assigning the member, so that the
    // base class learns which property changes. The topical relation depends on this value.
    void SetAktiv(bool V) { SetField(QStringLiteral("Aktiv"), FAktiv, V); }

protected:
    ~TAsTekst() override = default;

private:
    bool FAktiv = false;
};

// A class that the tests lock in memory.
class TAsLaast : public TKOVForretningsKlasse
{
    KOV_CLASS(TAsLaast, TKOVForretningsKlasse)

public:
    TAsLaast()
    {
        ++Alive;
        new TKOVAssociation(this, QStringLiteral("Hoved"));
    }
    TKOVForretningsKlasse *Hoved() const { return FindAssociation(QStringLiteral("Hoved"))->AsObject(); }
    void SetHoved(TKOVForretningsKlasse *V) { FindAssociation(QStringLiteral("Hoved"))->SetAsObject(V); }

    static inline int Alive = 0;

protected:
    ~TAsLaast() override { --Alive; }
};

// The list is read-only because it mirrors the lines: a line joins or leaves by its own Hoved
// property.
KOV_BEGIN_CLASS(TAsHoved, TKOVForretningsKlasse).ReadOnly("Linjer", &TAsHoved::Linjer);
KOV_END_CLASS

KOV_BEGIN_CLASS(TAsLinje, TKOVForretningsKlasse).Property("Hoved", &TAsLinje::Hoved, &TAsLinje::SetHoved);
KOV_END_CLASS

KOV_BEGIN_CLASS(TAsSaerligLinje, TAsLinje);
KOV_END_CLASS

KOV_BEGIN_CLASS(TAsKonto, TKOVForretningsKlasse)
    .ReadOnly("Tekst", &TAsKonto::Tekst)
    .ReadOnly("AktivTekst", &TAsKonto::AktivTekst);
KOV_END_CLASS

KOV_BEGIN_CLASS(TAsTekst, TKOVForretningsKlasse)
    .Property("Konto", &TAsTekst::Konto, &TAsTekst::SetKonto)
    .Property("Aktiv", &TAsTekst::Aktiv, &TAsTekst::SetAktiv);
KOV_END_CLASS

KOV_BEGIN_CLASS(TAsLaast, TKOVForretningsKlasse).Property("Hoved", &TAsLaast::Hoved, &TAsLaast::SetHoved);
KOV_END_CLASS

const QString kLinjer = QStringLiteral("Linjer");
const QString kHoved = QStringLiteral("Hoved");

// Set by RegisterTestAssociations and owned by the broker. Null until the definitions have been
// made.
TTopicalObjectAssociationNode *gAktivTekst = nullptr;

// The relations of the test classes, declared once for the process as client units do at start. The
// line side and the account side are registered in opposite orders.
void RegisterTestAssociations()
{
    // A static initialised by a lambda runs its body once per process. Each suite set-up can
    // therefore call this function without making the topical definition again.
    static const bool registered = [] {
        TKOVAssociationBroker *broker = AssociationBroker();
        broker->RegisterAssociation(TAsHoved::StaticClass(), kLinjer, TAsLinje::StaticClass(), kHoved);
        // The empty inverse name is enough here, because the definition above already names Hoved
        // as its counterpart.
        broker->RegisterAssociation(TAsLinje::StaticClass(), kHoved, TAsHoved::StaticClass(), QString());
        broker->RegisterAssociation(
            TAsTekst::StaticClass(), QStringLiteral("Konto"), TAsKonto::StaticClass(), QStringLiteral("Tekst"));
        broker->RegisterAssociation(
            TAsKonto::StaticClass(), QStringLiteral("Tekst"), TAsTekst::StaticClass(), QStringLiteral("Konto"));
        // No definition names this Hoved as its inverse, so a header has no list of these objects.
        broker->RegisterAssociation(TAsLaast::StaticClass(), kHoved, TAsHoved::StaticClass(), QString());
        // Owner property and conditions are filled in before the node is handed over. Together
        // they say: the text whose Konto is this account and whose Aktiv is true.
        auto topical = std::make_unique<TTopicalObjectAssociationNode>(
            TAsKonto::StaticClass(), QStringLiteral("AktivTekst"), TAsTekst::StaticClass(), QString());
        topical->OwnerPropertyName = QStringLiteral("Konto");
        topical->Conditions.append({QStringLiteral("Aktiv"), true});
        // The broker takes ownership; the raw pointer stays usable because the shared broker keeps
        // its definitions. The cast rests on getting back the node that was handed in.
        gAktivTekst = static_cast<TTopicalObjectAssociationNode *>(broker->AddDefinition(std::move(topical)));
        return true;
    }();
    Q_UNUSED(registered);
}

// Works on the process-wide broker, so each test has to leave it as it found it. SetUp takes the
// readings and TearDown checks them.
class AssociationBrokerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterTestAssociations(); }

    void SetUp() override
    {
        FBroker = AssociationBroker();
        // Purged before the counts are read; otherwise nodes left from earlier work would enter
        // the base and vanish during the test.
        FBroker->PurgeNodes();
        FBaseNodes = FBroker->NodeCount();
        FBaseLocked = FBroker->LockedNodeCount();
        FHovedAlive = TAsHoved::Alive;
        FLinjeAlive = TAsLinje::Alive;
    }

    void TearDown() override
    {
        // References go first and nodes after them. Loaded relations may still hold some of the
        // objects at this point, and the purge below lets these go before the counts are compared.
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            obj->Free();
        FHeld.clear();
        // Some tests lower the limit, and the broker is shared with the tests that follow.
        FBroker->SetLimit(200);
        FBroker->PurgeNodes();
        // Nothing of a test outlives it, and nothing went early.
        EXPECT_EQ(TAsHoved::Alive, FHovedAlive);
        EXPECT_EQ(TAsLinje::Alive, FLinjeAlive);
        EXPECT_EQ(FBroker->NodeCount(), FBaseNodes);
    }

    template<class T>
    T *New()
    {
        T *obj = CreateNew<T>();
        FHeld.append(obj);
        return obj;
    }

    void Release(TKOVForretningsKlasse *Obj)
    {
        // Taken off the list first, so that TearDown does not free it again. The object may live
        // on if a relation holds it.
        FHeld.removeOne(Obj);
        Obj->Free();
    }

    TAssociationNode *LinjerDefinition() { return FBroker->FindDefinition(TAsHoved::StaticClass(), kLinjer); }

    // Copies the pointers without taking references. A null list gives an empty result, so
    // comparing with Objects{} does not tell an empty list from one that is not loaded; tests that
    // care ask FindManyList.
    static QList<TKOVForretningsKlasse *> Elements(TKOVObjectList *List)
    {
        QList<TKOVForretningsKlasse *> elements;
        for (int i = 0; List && i < List->Count(); ++i)
            elements.append(List->Objects(i));
        return elements;
    }

    TKOVAssociationBroker *FBroker = nullptr;
    QList<TKOVForretningsKlasse *> FHeld;
    int FBaseNodes = 0;
    // The limit applies to nodes that are not locked, while NodeCount includes the locked ones.
    // Tests subtract this number when they turn a wanted node count into a limit.
    int FBaseLocked = 0;
    int FHovedAlive = 0;
    int FLinjeAlive = 0;
};

using Objects = QList<TKOVForretningsKlasse *>;

// ---------------------------------------------------------------------------------------------------
// Definitions

struct TPairingCase
{
    const char *name;
    bool manyFirst;
    // When false, the line side passes an empty inverse name, and the pair has to be found from
    // the header side's naming alone.
    bool oneSideNamesInverse;
};

class AssociationDefinitionTest : public ::testing::TestWithParam<TPairingCase>
{ };

TEST_P(AssociationDefinitionTest, BothSidesAreLinkedWhateverTheOrder)
{
    const TPairingCase &c = GetParam();
    // A broker of its own starts without definitions, so both orders can be tried although the
    // shared broker already knows these relations.
    TKOVAssociationBroker local;
    auto registerMany
        = [&] { local.RegisterAssociation(TAsHoved::StaticClass(), kLinjer, TAsLinje::StaticClass(), kHoved); };
    auto registerOne = [&] {
        local.RegisterAssociation(
            TAsLinje::StaticClass(), kHoved, TAsHoved::StaticClass(), c.oneSideNamesInverse ? kLinjer : QString());
    };
    if (c.manyFirst) {
        registerMany();
        registerOne();
    } else {
        registerOne();
        registerMany();
    }

    // Looked up after both registrations, as neither side can be linked before the second one
    // exists.
    TAssociationNode *many = local.FindDefinition(TAsHoved::StaticClass(), kLinjer);
    TAssociationNode *one = local.FindDefinition(TAsLinje::StaticClass(), kHoved);
    ASSERT_TRUE(many && one);
    EXPECT_EQ(many->Inverse, one);
    EXPECT_EQ(one->Inverse, many);
    EXPECT_EQ(local.TargetClassOf(TAsHoved::StaticClass(), kLinjer), TAsLinje::StaticClass());
    EXPECT_EQ(local.TargetClassOf(TAsLinje::StaticClass(), kHoved), TAsHoved::StaticClass());
    EXPECT_EQ(local.InversePropertyNameOf(TAsHoved::StaticClass(), kLinjer), kHoved);
}

INSTANTIATE_TEST_SUITE_P(Orders, AssociationDefinitionTest,
    ::testing::Values(TPairingCase{"ManyFirst", true, false}, TPairingCase{"OneFirst", false, false},
        TPairingCase{"ManyFirstBothNamed", true, true}, TPairingCase{"OneFirstBothNamed", false, true}),
    [](const auto &Info) { return std::string(Info.param.name); });

TEST(AssociationDefinitionLookupTest, SubclassesCaseAndUnknownProperties)
{
    TKOVAssociationBroker local;
    local.RegisterAssociation(TAsLinje::StaticClass(), kHoved, TAsHoved::StaticClass(), QString());
    TAssociationNode *one = local.FindDefinition(TAsLinje::StaticClass(), kHoved);
    ASSERT_NE(one, nullptr);

    // The subclass has no definition of its own, so the search goes on to its ancestor and returns
    // the very same node.
    EXPECT_EQ(local.FindDefinition(TAsSaerligLinje::StaticClass(), kHoved), one);
    EXPECT_EQ(local.FindDefinition(TAsLinje::StaticClass(), QStringLiteral("hoved")), one);
    EXPECT_EQ(local.FindDefinition(TAsLinje::StaticClass(), QStringLiteral("Findes")), nullptr);
    EXPECT_EQ(local.TargetClassOf(TAsLinje::StaticClass(), QStringLiteral("Findes")), nullptr);

    // A second registration under the same key does not replace the first.
    local.RegisterAssociation(TAsLinje::StaticClass(), kHoved, TAsLinje::StaticClass(), QString());
    EXPECT_EQ(local.FindDefinition(TAsLinje::StaticClass(), kHoved), one);
    // The same node pointer would not show whether the second call had overwritten its contents,
    // so the target class is checked too.
    EXPECT_EQ(one->TargetClass, TAsHoved::StaticClass());

    // The lookups above answer null for an unknown property. Asking for its inverse name is an
    // error instead, and the message names class and property.
    try {
        local.InversePropertyNameOf(TAsLinje::StaticClass(), QStringLiteral("Findes"));
        ADD_FAILURE() << "no exception";
    } catch (const EKOVFrameworkError &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral("TKOVAssociationBroker.InversePropertyNameOf: TAsLinje.Findes is no association"));
    }
}

// ---------------------------------------------------------------------------------------------------
// One- and many-relations kept in step

TEST_F(AssociationBrokerTest, NewObjectsHaveEmptyRelationsLoaded)
{
    TAsHoved *h = New<TAsHoved>();
    // FindManyList reports what is already loaded and does not load. A list here means that the
    // broker recorded the relation when the object was made; Linjer then returns this same list.
    TKOVObjectList *list = FBroker->FindManyList(h, kLinjer);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(h->Linjer(), list);
    EXPECT_TRUE(list->IsRelationList());

    TAsLinje *l = New<TAsLinje>();
    // Starts as something other than null, to show that the call writes the answer. True together
    // with null means known to be empty, which differs from false, not known.
    TKOVForretningsKlasse *related = h;
    EXPECT_TRUE(FBroker->FindOneRelation(l, kHoved, related));
    EXPECT_EQ(related, nullptr);
    EXPECT_EQ(l->Hoved(), nullptr);
}

TEST_F(AssociationBrokerTest, RelinkingMovesTheOwnerBetweenLoadedInverseListsOnly)
{
    TAsHoved *x = New<TAsHoved>();
    TAsHoved *y = New<TAsHoved>();
    TAsHoved *notLoaded = New<TAsHoved>();
    // Drops the list, so that this header's lines count as not loaded.
    FBroker->UnregisterManyList(notLoaded, kLinjer);
    TAsLinje *l = New<TAsLinje>();

    l->SetHoved(x);
    EXPECT_EQ(Elements(x->Linjer()), Objects{l});
    TKOVForretningsKlasse *related = nullptr;
    ASSERT_TRUE(FBroker->FindOneRelation(l, kHoved, related));
    EXPECT_EQ(related, x);

    l->SetHoved(y);
    // FindManyList is used rather than the property: reading Linjer could load a fresh list and
    // hide that the old one had not been updated.
    EXPECT_EQ(Elements(FBroker->FindManyList(x, kLinjer)), Objects{});
    EXPECT_EQ(Elements(FBroker->FindManyList(y, kLinjer)), Objects{l});

    // The same target again, by object or by id, changes nothing.
    l->SetHoved(y);
    // The id path recognises the current target as well. Without that check the line could appear
    // in the list twice.
    l->HovedAssociation()->SetAsID(y->ObjectID());
    EXPECT_EQ(Elements(FBroker->FindManyList(y, kLinjer)), Objects{l});
    EXPECT_EQ(l->HovedAssociation()->AsID(), y->ObjectID());

    l->SetHoved(notLoaded);
    EXPECT_EQ(Elements(FBroker->FindManyList(y, kLinjer)), Objects{});
    // Linking does not load the new target's list. It is left unloaded until someone asks for it,
    // when a search can find the line.
    EXPECT_EQ(FBroker->FindManyList(notLoaded, kLinjer), nullptr);
    EXPECT_EQ(l->Hoved(), notLoaded);

    // An id alone is enough to find the object and update its loaded list.
    l->HovedAssociation()->SetAsID(x->ObjectID());
    EXPECT_EQ(Elements(FBroker->FindManyList(x, kLinjer)), Objects{l});
    EXPECT_EQ(VarToObject(l->GetPropertyByName(kHoved)), x);

    // "0" is no id unless the class accepts it.
    l->HovedAssociation()->SetAsID(QStringLiteral("0"));
    EXPECT_EQ(l->HovedAssociation()->AsID(), QString());
    EXPECT_EQ(l->Hoved(), nullptr);
    EXPECT_EQ(Elements(FBroker->FindManyList(x, kLinjer)), Objects{});
}

TEST_F(AssociationBrokerTest, OneRelationThroughTheInverseIsLoadedAndNotified)
{
    TAsKonto *k = New<TAsKonto>();
    // This read matters for what follows: the broker now has it on record that the account has no
    // text, and the link made below must not leave that answer standing.
    EXPECT_EQ(k->Tekst(), nullptr);

    TAsTekst *t = New<TAsTekst>();
    t->SetKonto(k);
    // The account's record that it has no text went with the link, so the text is found now.
    EXPECT_EQ(k->Tekst(), t);
    TKOVForretningsKlasse *related = nullptr;
    ASSERT_TRUE(FBroker->FindOneRelation(k, QStringLiteral("Tekst"), related));
    EXPECT_EQ(related, t);

    // The inverse is an object: both accounts hear that their text changed.
    TAsKonto *k2 = New<TAsKonto>();
    TNoticeRecorder before, after;
    k->AttachView(&before);
    k2->AttachView(&after);
    t->SetKonto(k2);
    // The recorders are local to the test, while the accounts live until TearDown. They have to be
    // detached here, or the accounts would be left with dangling views.
    k->DetachView(&before);
    k2->DetachView(&after);
    // Looks for one kind of notice under one name, as a relink may send others too.
    auto toldOfTekst = [](const TNoticeRecorder &R) {
        return std::any_of(R.Notices.cbegin(), R.Notices.cend(), [](const TNoticeRecorder::TNotice &N) {
            return N.Kind == KOVNotice::Changed && N.PropertyName == QLatin1String("Tekst");
        });
    };
    EXPECT_TRUE(toldOfTekst(before));
    EXPECT_TRUE(toldOfTekst(after));
    EXPECT_EQ(k2->Tekst(), t);
    EXPECT_EQ(k->Tekst(), nullptr);
}

TEST_F(AssociationBrokerTest, DeleteUnlinksAndUndoRelinks)
{
    TAsHoved *h = New<TAsHoved>();
    TAsLinje *l = New<TAsLinje>();
    l->SetHoved(h);

    // The object is marked as being deleted but still exists, which is what makes the undo
    // possible. It leaves the header's list at once, not when the deletion is completed.
    l->DeleteObject(nullptr);
    EXPECT_EQ(Elements(FBroker->FindManyList(h, kLinjer)), Objects{});
    l->UndoDelete();
    EXPECT_EQ(Elements(FBroker->FindManyList(h, kLinjer)), Objects{l});
    EXPECT_EQ(l->Hoved(), h);
}

// ---------------------------------------------------------------------------------------------------
// Keeping unreferenced objects

enum class LetGo { ByObject, ById, ByTrimmingTheReferrer };

// Joins the fixture with a parameter, so each way of letting go runs with the full set-up and the
// counts checked at the end.
class AssociationKeepAliveTest : public AssociationBrokerTest, public ::testing::WithParamInterface<LetGo>
{ };

TEST_P(AssociationKeepAliveTest, TargetStaysUntilTheRelationGoes)
{
    // Made before the header on purpose: the trimming case needs the line's node to be the older
    // one. Do not swap these two.
    TAsLinje *l = New<TAsLinje>();
    TAsHoved *h = New<TAsHoved>();
    // Recording the same relation twice must not leave a second hold behind.
    l->SetHoved(h);
    l->SetHoved(h);
    const int alive = TAsHoved::Alive;

    // Gives up the test's own reference. From here on the relation from the line is all that holds
    // the header, and the pointer is valid just as long as that relation is recorded.
    Release(h);
    EXPECT_EQ(TAsHoved::Alive, alive) << "a loaded relation points at it";
    EXPECT_EQ(l->Hoved(), h);
    EXPECT_FALSE(FBroker->CanFree(h));

    switch (GetParam()) {
    case LetGo::ByObject:
        l->SetHoved(nullptr);
        break;
    case LetGo::ById:
        l->HovedAssociation()->SetAsID(QString());
        break;
    // The limit is set to one less than the number of unlocked nodes, so one node has to go.
    // Losing the line's node also loses the record of its relation, and with it the hold on the
    // header.
    case LetGo::ByTrimmingTheReferrer:
        // The line's node is the oldest of the two.
        FBroker->SetLimit(FBroker->NodeCount() - FBaseLocked - 1);
        EXPECT_EQ(l->AssociationNode(), nullptr);
        break;
    }
    // One fewer shows that a single hold existed although the relation was set twice. A second
    // hold would have kept the header alive.
    EXPECT_EQ(TAsHoved::Alive, alive - 1);
    EXPECT_EQ(l->Hoved(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, AssociationKeepAliveTest,
    ::testing::Values(LetGo::ByObject, LetGo::ById, LetGo::ByTrimmingTheReferrer), [](const auto &Info) {
        switch (Info.param) {
        case LetGo::ByObject:
            return std::string("ByObject");
        case LetGo::ById:
            return std::string("ById");
        case LetGo::ByTrimmingTheReferrer:
            return std::string("ByTrimmingTheReferrer");
        }
        return std::string();
    });

TEST_F(AssociationBrokerTest, DroppingOneElementReferenceDropsTheWholeList)
{
    TAsHoved *h = New<TAsHoved>();
    TAsLinje *kept = New<TAsLinje>();
    TAsLinje *listOnly = New<TAsLinje>();
    kept->SetHoved(h);
    listOnly->SetHoved(h);
    ASSERT_EQ(h->Linjer()->Count(), 2);
    Release(listOnly);
    EXPECT_EQ(TAsLinje::Alive, FLinjeAlive + 2) << "the loaded list keeps its elements";

    // A list that lacks one of its elements would give wrong answers, so the broker forgets the
    // list as a whole rather than keeping a part of it. The element given here survives because
    // the test still holds it.
    FBroker->RemoveReference(LinjerDefinition(), h, kept);
    EXPECT_EQ(FBroker->FindManyList(h, kLinjer), nullptr);
    EXPECT_EQ(TAsLinje::Alive, FLinjeAlive + 1) << "an element held only by the list goes with it";

    // Loaded again when next asked for.
    EXPECT_EQ(Elements(h->Linjer()), Objects{kept});
}

TEST_F(AssociationBrokerTest, LoadingWithAHintTakesOnlyHintsWithoutSearchCriteria)
{
    TAsHoved *h = New<TAsHoved>();
    TAsLinje *l = New<TAsLinje>();
    l->SetHoved(h);
    // Kept to compare pointers: the next call passes no hint and still gets this list, because
    // hints matter only when something has to be loaded.
    TKOVObjectList *loaded = h->Linjer();
    EXPECT_EQ(h->GetManyRelation(kLinjer, nullptr), loaded) << "a loaded list is answered whatever the hint";

    FBroker->UnregisterManyList(h, kLinjer);
    // Returns the message of the framework error, or an empty text if the call went through.
    auto message = [&](TKOVHint *Hint) {
        try {
            h->GetManyRelation(kLinjer, Hint);
        } catch (const EKOVFrameworkError &e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message(nullptr), QStringLiteral("TKOVForretningsKlasse.GetManyRelation: Hint must not be nil"));
    // The caller owns a hint made by CreateHint, hence the unique_ptr.
    std::unique_ptr<TKOVHint> searching(TAsLinje::StaticClass()->CreateHint());
    // A condition would narrow the search, and the list would then be recorded as the full
    // relation although lines were missing.
    searching->AddCondition(kHoved, VarFromObject(h), ctEqual);
    EXPECT_EQ(message(searching.get()),
        QStringLiteral("TKOVForretningsKlasse.GetManyRelation: Hint must not contain search-criteria"));
    // A refused call leaves no half-loaded list behind.
    EXPECT_EQ(FBroker->FindManyList(h, kLinjer), nullptr);

    std::unique_ptr<TKOVHint> plain(TAsLinje::StaticClass()->CreateHint());
    TKOVObjectList *list = h->GetManyRelation(kLinjer, plain.get());
    EXPECT_EQ(Elements(list), Objects{l});
    EXPECT_EQ(FBroker->FindManyList(h, kLinjer), list);
}

TEST_F(AssociationBrokerTest, ElementHeldOnlyByItsListSurvivesItsOwnChangeUntilNothingKeepsIt)
{
    TAsHoved *from = New<TAsHoved>();
    TAsHoved *to = New<TAsHoved>();
    TAsHoved *notLoaded = New<TAsHoved>();
    FBroker->UnregisterManyList(notLoaded, kLinjer);
    TAsLinje *l = New<TAsLinje>();
    l->SetHoved(from);
    // From now on the line is held by the loaded list of the first header alone.
    Release(l);

    // The move takes the line out of the one list that holds it before the change is complete. It
    // has to survive that gap, as its own setter is still running.
    l->SetHoved(to);
    EXPECT_EQ(TAsLinje::Alive, FLinjeAlive + 1);
    EXPECT_EQ(Elements(FBroker->FindManyList(to, kLinjer)), Objects{l});

    // Out of every loaded list, nothing keeps it: it goes once its change is complete.
    l->SetHoved(notLoaded);
    // The pointer is no longer valid here; just the counter and the list are looked at.
    EXPECT_EQ(TAsLinje::Alive, FLinjeAlive);
    EXPECT_EQ(Elements(FBroker->FindManyList(to, kLinjer)), Objects{});
}

// ---------------------------------------------------------------------------------------------------
// Bounds

TEST_F(AssociationBrokerTest, SuspendDefersTrimmingToTheLimit)
{
    // Leaves room for three nodes above the base. With 10 base nodes of which 4 are locked the
    // limit is 9, and trimming stops at 13 nodes in all.
    FBroker->SetLimit(FBaseNodes - FBaseLocked + 3);
    // Mind the argument: false suspends trimming and true resumes it.
    FBroker->Suspend(false);
    QList<TAsHoved *> headers;
    for (int i = 0; i < 8; ++i)
        headers.append(New<TAsHoved>());
    EXPECT_EQ(FBroker->NodeCount(), FBaseNodes + 8);

    // Eight new nodes with room for three: the five oldest go, so headers 0 to 4 lose their lists
    // and 5 to 7 keep theirs.
    FBroker->Suspend(true);
    EXPECT_EQ(FBroker->NodeCount(), FBaseNodes + 3);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(FBroker->FindManyList(headers[i], kLinjer) != nullptr, i >= 5) << "oldest trimmed first, #" << i;
    EXPECT_EQ(TAsHoved::Alive, FHovedAlive + 8) << "referenced objects only lose their nodes";

    // A resume without a suspend is ignored; nested suspends need as many resumes.
    FBroker->Suspend(true);
    FBroker->Suspend(false);
    FBroker->Suspend(false);
    for (int i = 0; i < 2; ++i)
        New<TAsHoved>();
    // Three kept nodes and two new ones make five. The first resume still leaves one suspend open,
    // so nothing is trimmed until the second. Had the stray resume above been counted, trimming
    // would have begun too early.
    EXPECT_EQ(FBroker->NodeCount(), FBaseNodes + 5);
    FBroker->Suspend(true);
    EXPECT_EQ(FBroker->NodeCount(), FBaseNodes + 5);
    FBroker->Suspend(true);
    EXPECT_EQ(FBroker->NodeCount(), FBaseNodes + 3);
}

TEST_F(AssociationBrokerTest, LockedClassNodesAreNeitherTrimmedNorCounted)
{
    const int lockID = TaskBroker()->LockInMemory(TAsLaast::StaticClass(), nullptr);
    bool locked = true;
    // Gives the lock back if the test ends early, since a lock left on the class would reach into
    // later tests. The flag keeps it from being returned twice.
    auto unlock = qScopeGuard([&] {
        if (locked)
            TaskBroker()->UnlockFromMemory(lockID);
    });
    const int laastAlive = TAsLaast::Alive;
    QList<TAsLaast *> laaste;
    for (int i = 0; i < 3; ++i)
        laaste.append(CreateNew<TAsLaast>());
    EXPECT_EQ(FBroker->LockedNodeCount(), FBaseLocked + 3);
    FBroker->PurgeNodes();
    EXPECT_EQ(FBroker->NodeCount(), FBaseNodes + 3) << "only their empty-relation records went";
    // Counts the locked nodes afresh. The result has to equal the number that was kept up to date
    // along the way.
    FBroker->RecountLocked();
    EXPECT_EQ(FBroker->LockedNodeCount(), FBaseLocked + 3);

    TAsHoved *older = New<TAsHoved>();
    TAsHoved *newer = New<TAsHoved>();
    // Room for one unlocked node above the base. The three locked ones come on top of that, which
    // gives base + 4, and the older header is the one to lose its node.
    FBroker->SetLimit(FBaseNodes - FBaseLocked + 1);
    EXPECT_EQ(FBroker->NodeCount(), FBaseNodes + 4);
    EXPECT_EQ(FBroker->FindManyList(older, kLinjer), nullptr);
    EXPECT_NE(FBroker->FindManyList(newer, kLinjer), nullptr);
    for (TAsLaast *obj : laaste)
        EXPECT_NE(obj->AssociationNode(), nullptr);

    // Released objects of a locked class stay until the lock goes.
    for (TAsLaast *obj : laaste)
        obj->Free();
    EXPECT_EQ(TAsLaast::Alive, laastAlive + 3);
    // Cleared before the call, so that the guard does not unlock a second time. Unlocking is also
    // what finally lets the three freed objects go.
    locked = false;
    TaskBroker()->UnlockFromMemory(lockID);
    EXPECT_EQ(FBroker->LockedNodeCount(), FBaseLocked);
    EXPECT_EQ(TAsLaast::Alive, laastAlive);
}

// ---------------------------------------------------------------------------------------------------
// Ids

TEST_F(AssociationBrokerTest, ReferringIdsFollowANewIdAndNothingElseMayChangeThem)
{
    TAsHoved *h = New<TAsHoved>();
    TAsHoved *other = New<TAsHoved>();
    TAsLinje *a = New<TAsLinje>();
    TAsLinje *b = New<TAsLinje>();
    TAsLinje *c = New<TAsLinje>();
    a->SetHoved(h);
    b->SetHoved(h);
    // Points at another header, to show that the new id reaches just the associations that refer
    // to the changed object.
    c->SetHoved(other);
    const QString otherID = other->ObjectID();

    // True when IDChange is refused with exactly this message. It is tried before and after the
    // re-keying, as the call is permitted only in between.
    auto refused = [](TKOVAssociation *Association) {
        try {
            Association->IDChange(QStringLiteral("x"));
        } catch (const EKOVFrameworkError &e) {
            return e.Message() == QLatin1String("TKOVAssociation.IDChange: You are not allowed to call this method");
        }
        return false;
    };
    EXPECT_TRUE(refused(a->HovedAssociation()));

    // The one way by which a new id reaches the referring associations. Both lines follow, and
    // their relation still leads to the same object.
    TaskBroker()->ChangeObjectID(h, QStringLiteral("H9000"));
    EXPECT_EQ(a->HovedAssociation()->AsID(), QStringLiteral("H9000"));
    EXPECT_EQ(b->HovedAssociation()->AsID(), QStringLiteral("H9000"));
    EXPECT_EQ(c->HovedAssociation()->AsID(), otherID);
    EXPECT_EQ(a->Hoved(), h);
    EXPECT_TRUE(refused(b->HovedAssociation())) << "the permission ends with the re-keying";

    // The relation still works under the new id.
    a->SetHoved(nullptr);
    EXPECT_EQ(Elements(FBroker->FindManyList(h, kLinjer)), Objects{b});
}

// ---------------------------------------------------------------------------------------------------
// Cascades, topical relations, the broker's own end

TEST_F(AssociationBrokerTest, CascadeDeletesOnlyWhereTheDefinitionSaysSo)
{
    TAsHoved *plain = New<TAsHoved>();
    TAsLinje *kept = New<TAsLinje>();
    kept->SetHoved(plain);
    plain->DeleteObject(nullptr);
    EXPECT_FALSE(kept->IsDeleting());

    // Changes the definition that all tests in the process share. The guard below puts it back
    // however the test ends; otherwise deleting a header elsewhere would take its lines along.
    LinjerDefinition()->Cascade = true;
    auto reset = qScopeGuard([this] { LinjerDefinition()->Cascade = false; });
    TAsHoved *h = New<TAsHoved>();
    TAsLinje *l1 = New<TAsLinje>();
    TAsLinje *l2 = New<TAsLinje>();
    l1->SetHoved(h);
    l2->SetHoved(h);
    h->DeleteObject(nullptr);
    EXPECT_TRUE(l1->IsDeleting());
    EXPECT_TRUE(l2->IsDeleting());
}

TEST_F(AssociationBrokerTest, TopicalRelationIsFoundByItsConditionAndResetByItsDependants)
{
    TAsKonto *k = New<TAsKonto>();
    TAsKonto *k2 = New<TAsKonto>();
    TAsTekst *inactive = New<TAsTekst>();
    TAsTekst *active = New<TAsTekst>();
    // Belongs to the same account but is not active, so the lookup has to pass over it.
    inactive->SetKonto(k);
    active->SetKonto(k);
    active->SetAktiv(true);

    EXPECT_EQ(k->AktivTekst(), active);
    EXPECT_EQ(k->FindAssociation(QStringLiteral("AktivTekst"))->AsID(), active->ObjectID());

    // Moving the active text resets the topical relation of the account it leaves.
    QList<TTopicalDependant> &dependants = TAsTekst::StaticClass()->Adm()->TopicalDependants;
    // Says that a change of Konto on a text resets the topical relation of the account concerned.
    // The list belongs to the class and outlives the test, hence the guard that empties it.
    dependants.append({gAktivTekst, QStringLiteral("Konto")});
    auto removeDependant = qScopeGuard([&dependants] { dependants.clear(); });
    TNoticeRecorder recorder;
    k->AttachView(&recorder);
    active->SetKonto(k2);
    k->DetachView(&recorder);
    EXPECT_TRUE(std::any_of(recorder.Notices.cbegin(), recorder.Notices.cend(),
        [](const auto &N) { return N.PropertyName == QLatin1String("AktivTekst"); }));
    // The id is checked before the property is read, because reading starts a new search. The text
    // left with this account is inactive, so that search finds nothing.
    EXPECT_EQ(k->FindAssociation(QStringLiteral("AktivTekst"))->AsID(), QString());
    EXPECT_EQ(k->AktivTekst(), nullptr);
    EXPECT_EQ(k2->AktivTekst(), active);

    // Two candidates are an error, not a guess.
    TAsKonto *k3 = New<TAsKonto>();
    // Both texts fulfil the conditions. The error comes when the relation is read, not when the
    // second text is made active.
    for (int i = 0; i < 2; ++i) {
        TAsTekst *t = New<TAsTekst>();
        t->SetKonto(k3);
        t->SetAktiv(true);
    }
    try {
        k3->AktivTekst();
        ADD_FAILURE() << "no exception";
    } catch (const EKOVFrameworkError &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral("TKOVTaskBroker.FindTopicalObject: More than one object for a topical object association"));
    }
}

TEST(AssociationBrokerLifeTest, DestroyingTheBrokerReleasesWhatOnlyItKept)
{
    // Held by pointer so that the test can choose the moment at which the broker ends.
    auto local = std::make_unique<TKOVAssociationBroker>();
    local->RegisterAssociation(
        TTestPerson::StaticClass(), QStringLiteral("Partner"), TTestPerson::StaticClass(), QString());
    TAssociationNode *definition = local->FindDefinition(TTestPerson::StaticClass(), QStringLiteral("Partner"));
    TTestPerson *a = CreateNew<TTestPerson>();
    TTestPerson *b = CreateNew<TTestPerson>();
    const int alive = TTestPerson::Alive;
    // Records the relation directly, without a property on the class. The first person now refers
    // to the second and keeps it in memory.
    local->AddReference(definition, a, b);

    // The reference of the test is gone, but the broker's record still holds the person.
    b->Free();
    EXPECT_EQ(TTestPerson::Alive, alive);
    local.reset();
    EXPECT_EQ(TTestPerson::Alive, alive - 1);
    // The survivor must not go on pointing at a node of a broker that no longer exists; freeing it
    // on the next line would otherwise reach into freed memory.
    EXPECT_EQ(a->AssociationNode(), nullptr);
    a->Free();
}

} // namespace KOVAssociationBrokerTest
