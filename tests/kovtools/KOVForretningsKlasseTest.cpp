/*
 * Checks the business-object framework through small person and employee classes: reference
 * counts, properties by name, validation, errors, notices, the identity map, and lists with their
 * sorting. Objects come from CreateNew with one reference, which a TRef, a fixture or the test
 * itself must give back through Free, while objects made with plain new end through
 * DestroyUnregistered. The tests share the task broker and static counters such as Alive, so they
 * compare with a count taken just before the step under test. Views and list classes registered
 * with the broker follow the same discipline, since the recorders and lists live on the stack. The
 * sorting tests hold the list's own sort against a reference quicksort written out here.
 */
#include <algorithm>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include "KOVTestClasses.h"
#include "common/ExceptionText.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVUtils.h"
#include "platform/Variants.h"

namespace KOVForretningsKlasseTest {

// Owns one reference of a business object for the length of a test.
struct TRef
{
    // Takes over the reference the caller already has and adds none, so a guarded object must not
    // also be freed by hand.
    explicit TRef(TKOVForretningsKlasse *O)
        : obj(O)
    { }
    // Runs at scope end, in reverse order of declaration. A null obj does no harm, because Free
    // accepts null.
    ~TRef() { TKOVForretningsKlasse::Free(obj); }
    TKOVForretningsKlasse *obj;
};

// The caller owns the single reference of the result. The name and the age are two separate
// property writes after creation, so a class view attached beforehand sees one creation followed
// by two changes.
TTestPerson *NewPerson(const QString &Navn, int Alder = 30)
{
    TTestPerson *p = CreateNew<TTestPerson>();
    p->SetNavn(Navn);
    p->SetAlder(Alder);
    return p;
}

TEST(KOVForretningsKlasse, NewObjectsGetDecimalIdsFromOneCounterAndAreRegistered)
{
    TTestPerson *a = CreateNew<TTestPerson>();
    TTestMedarbejder *b = CreateNew<TTestMedarbejder>();
    // Ids are decimal texts, so they are compared as numbers. The difference of exactly 1 holds
    // only because nothing else is created between a and b, and it shows that both classes draw on
    // the same counter.
    EXPECT_EQ(b->ObjectID().toLongLong(), a->ObjectID().toLongLong() + 1);
    EXPECT_EQ(TaskBroker()->GetRefCount(a), 1);
    EXPECT_EQ(a->KOVClass(), QStringLiteral("TTestPerson"));

    // A subclass object is found through its parent class; Find takes a reference of its own.
    TKOVForretningsKlasse *found = TTestPerson::StaticClass()->Find(b->ObjectID());
    EXPECT_EQ(found, b);
    EXPECT_EQ(TaskBroker()->GetRefCount(b), 2);
    TKOVForretningsKlasse::Free(found);
    // The search goes downwards only: asked through the subclass, an object of the parent class is
    // not found. Nothing is returned, so there is no reference to give back.
    EXPECT_EQ(TTestMedarbejder::StaticClass()->Find(a->ObjectID()), nullptr);

    // Both objects count in TTestPerson::Alive, the employee too since its class derives from the
    // person, hence the fall by 2.
    const int alive = TTestPerson::Alive;
    a->Free();
    b->Free();
    EXPECT_EQ(TTestPerson::Alive, alive - 2);
}

TEST(KOVForretningsKlasse, FreeOfNilAndReferenceCounting)
{
    TKOVForretningsKlasse::Free(nullptr);
    TTestPerson *p = NewPerson(QStringLiteral("Ole"));
    // The count is now 2: the first Free takes it to 1 and the object lives on, the second to 0
    // and destroys it. IsReferenced has to be asked between the two, while p still points to an
    // object.
    p->IncRefCount();
    const int alive = TTestPerson::Alive;
    p->Free();
    EXPECT_EQ(TTestPerson::Alive, alive);
    EXPECT_TRUE(p->IsReferenced());
    p->Free();
    EXPECT_EQ(TTestPerson::Alive, alive - 1);
}

TEST(KOVForretningsKlasse, UnregisteredObjectsAreDestroyedAtOnceAndRefuseWrites)
{
    // Plain new skips CreateNew, so the object has no ObjectID and the first property write throws
    // instead of changing anything.
    auto *p = new TTestPerson;
    EXPECT_EQ(MessageOf([&] { p->SetNavn(QStringLiteral("x")); }),
        QStringLiteral("TKOVForretningsKlasse.OnPreSetProperty: Cannot set properties (ObjectID not initialized)"));
    const int alive = TTestPerson::Alive;
    p->DestroyUnregistered();
    EXPECT_EQ(TTestPerson::Alive, alive - 1);
}

TEST(KOVForretningsKlasse, PropertiesByName)
{
    TTestPerson *p = NewPerson(QStringLiteral("Kirsten"), 41);
    TRef guard(p);
    p->SetAktiv(true);

    // The lower-case name finds the property Navn: reading by name ignores case.
    EXPECT_EQ(p->GetPropertyByName(QStringLiteral("navn")).toString(), QStringLiteral("Kirsten"));
    EXPECT_EQ(p->GetPropertyByName(QStringLiteral("Alder")).toInt(), 41);
    // Enumerations (Booleans among them) read as their ordinal value; characters as one-character texts.
    const QVariant aktiv = p->GetPropertyByName(QStringLiteral("Aktiv"));
    EXPECT_EQ(aktiv.metaType().id(), QMetaType::Int);
    EXPECT_EQ(aktiv.toInt(), 1);
    EXPECT_EQ(p->GetPropertyByName(QStringLiteral("Koen")).toString(), QStringLiteral("M"));
    EXPECT_DOUBLE_EQ(p->GetPropertyByName(QStringLiteral("Vaegt")).toDouble(), 70.5);
    // Reading an unknown name gives Null, whereas writing one throws, as checked further down.
    EXPECT_TRUE(VarIsNull(p->GetPropertyByName(QStringLiteral("Findes ikke"))));

    // A character property cannot hold an empty text, so the empty text is stored as a blank.
    p->SetPropertyByName(QStringLiteral("Koen"), QString());
    EXPECT_EQ(p->Koen(), QLatin1Char(' '));
    p->SetPropertyByName(QStringLiteral("Aktiv"), QStringLiteral("False"));
    EXPECT_FALSE(p->Aktiv());
    p->SetPropertyByName(QStringLiteral("Vaegt"), 80);
    EXPECT_DOUBLE_EQ(p->GetPropertyByName(QStringLiteral("Vaegt")).toDouble(), 80.0);
    // Objects travel in a variant through VarFromObject. The plain number 0 stands for no object
    // and clears the relation.
    p->SetPropertyByName(QStringLiteral("Partner"), VarFromObject(p));
    EXPECT_EQ(p->Partner(), p);
    p->SetPropertyByName(QStringLiteral("Partner"), 0);
    EXPECT_EQ(p->Partner(), nullptr);

    EXPECT_EQ(MessageOf([&] { p->SetPropertyByName(QStringLiteral("Xyz"), 1); }),
        QStringLiteral("TKOVForretningsKlasse.SetPropertyByName: property does not exist, Xyz in class [TTestPerson]"));
    EXPECT_EQ(MessageOf([&] { p->SetPropertyByName(QStringLiteral("Beskrivelse"), 1); }),
        QStringLiteral(
            "TKOVForretningsKlasse.SetPropertyByName: property is read only, Beskrivelse in class [TTestPerson]"));
    // A property without a setter and a path that leads nowhere both count as read-only, without
    // an exception. Partner is null by now, so the answer for Partner.Navn must come from the
    // class and not from a live partner.
    EXPECT_TRUE(p->IsPropertyReadOnly(QStringLiteral("Beskrivelse")));
    EXPECT_TRUE(p->IsPropertyReadOnly(QStringLiteral("Findes.ikke")));
    EXPECT_FALSE(p->IsPropertyReadOnly(QStringLiteral("Partner.Navn")));
}

// Both ways of writing a property by name: the business object's and the utilities' for any object.
class KOVPropertyByNameTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { FPerson = NewPerson(QStringLiteral("Kirsten"), 41); }
    void TearDown() override { FPerson->Free(); }

    // The parameter picks the route: true calls the object's own method, false the free function
    // from the utilities. The fixture has no member called SetPropertyByName, which is why the
    // unqualified call reaches the free function; adding one would hide it.
    void Set(const QString &Name, const QVariant &Value)
    {
        if (GetParam())
            FPerson->SetPropertyByName(Name, Value);
        else
            SetPropertyByName(FPerson, Name, Value);
    }

    TTestPerson *FPerson = nullptr;
};

// Bool() yields false and true, so each TEST_P of the fixture runs once for either route.
INSTANTIATE_TEST_SUITE_P(BusinessObjectAndUtilities, KOVPropertyByNameTest, ::testing::Bool());

TEST_P(KOVPropertyByNameTest, NumbersAreReadWithTheDecimalCommaAndTextsThatAreNoNumberRefused)
{
    const struct
    {
        const char *Name;
        QVariant Value;
        // What reading by name must give after the write, in the property's own form: the text
        // True written to Aktiv reads back as the ordinal 1.
        QVariant Read;
    } accepted[] = {
        {"Vaegt", QStringLiteral("12,5"), 12.5},
        {"Vaegt", QStringLiteral("-0,25"), -0.25},
        {"Vaegt", QStringLiteral("12.5"), 12.5},
        {"Vaegt", 80, 80.0},
        {"Alder", QStringLiteral(" 42"), 42},
        {"Alder", 7.5, 8},
        {"Aktiv", QStringLiteral("True"), 1},
        {"Aktiv", QStringLiteral("0"), 0},
    };
    // Within one property no row expects the value the row before it left, so a write that
    // silently did nothing would be noticed. The number 7.5 is rounded to 8 for the integer Alder;
    // that fits rounding half up as well as half to even, so the row does not settle which
    // applies.
    for (const auto &c : accepted) {
        Set(QString::fromLatin1(c.Name), c.Value);
        EXPECT_TRUE(VarEquals(FPerson->GetPropertyByName(QString::fromLatin1(c.Name)), c.Read))
            << c.Name << " " << c.Value.toString().toStdString();
    }

    // A fraction given as text is refused for an integer property, although the number 7.5 is
    // taken above. An empty variant and an empty text are refused too and do not become 0, and
    // trailing text such as a unit spoils an otherwise readable number.
    const struct
    {
        const char *Name;
        QVariant Value;
    } refused[] = {
        {"Alder", QStringLiteral("abc")},
        {"Alder", QStringLiteral("12,5")},
        {"Alder", QVariant()},
        {"Vaegt", QStringLiteral("abc")},
        {"Vaegt", QStringLiteral("12,5 kg")},
        {"Vaegt", QString()},
        {"Aktiv", QStringLiteral("ja")},
    };
    for (const auto &c : refused) {
        const QString name = QString::fromLatin1(c.Name);
        // The old value is kept to show that a refused write leaves the property as it was and
        // does not, for instance, reset it to 0.
        const QVariant before = FPerson->GetPropertyByName(name);
        EXPECT_THROW(Set(name, c.Value), EConvertError) << c.Name << " " << c.Value.toString().toStdString();
        EXPECT_TRUE(VarEquals(FPerson->GetPropertyByName(name), before)) << c.Name;
    }
}

TEST_P(KOVPropertyByNameTest, ObjectsOfAnotherClassAreRefusedAndTheRelationKept)
{
    TTestPerson *partner = NewPerson(QStringLiteral("Ole"));
    TRef plain(CreateNew<TKOVForretningsKlasse>());
    TKOVDate date;
    // The relation is set before the refusals, so that a refused write which cleared or replaced
    // it would show.
    FPerson->SetPartner(partner);

    const struct
    {
        // The type is TObject because the second candidate, a date, is no business object at all;
        // the class check has to cope with both kinds.
        TObject *Given;
        const char *Message;
    } refused[] = {
        {plain.obj,
            "SetPropertyByName: property Partner of class [TTestPerson] takes a TTestPerson, not a "
            "TKOVForretningsKlasse"},
        {&date, "SetPropertyByName: property Partner of class [TTestPerson] takes a TTestPerson, not a TKOVDate"},
    };
    for (const auto &c : refused) {
        // The expected text is the same for both routes, so the object's method and the utility
        // have to raise the same exception class with the same message.
        EXPECT_EQ(ClassAndMessageOf([&] { Set(QStringLiteral("Partner"), VarFromObject(c.Given)); }),
            QStringLiteral("EKOVFrameworkError: ") + QString::fromLatin1(c.Message));
        EXPECT_EQ(FPerson->Partner(), partner);
    }

    // Objects of a subclass are taken; 0 and Null clear the relation.
    TRef medarbejder(CreateNew<TTestMedarbejder>());
    Set(QStringLiteral("Partner"), VarFromObject(medarbejder.obj));
    EXPECT_EQ(FPerson->Partner(), medarbejder.obj);
    Set(QStringLiteral("Partner"), 0);
    EXPECT_EQ(FPerson->Partner(), nullptr);
    Set(QStringLiteral("Partner"), VarFromObject(partner));
    // Null is written last so that FPerson has no partner when the objects made in this test are
    // given back; FPerson itself lives until TearDown, after the test body and its guards have
    // ended.
    Set(QStringLiteral("Partner"), VarNull());
    EXPECT_EQ(FPerson->Partner(), nullptr);
    partner->Free();
}

TEST(KOVForretningsKlasse, PropertyPathsOverClassesAndLiveObjects)
{
    // These queries walk classes only, with no object involved, so a path may pass through Partner
    // any number of times although no partner exists.
    const TKOVClass *cls = TTestPerson::StaticClass();
    EXPECT_EQ(
        TKOVForretningsKlasse::GetPropertyKind(cls, QStringLiteral("Partner.Partner.Alder")), TTypeKind::tkInteger);
    EXPECT_EQ(TKOVForretningsKlasse::GetPropertyType(cls, QStringLiteral("Aktiv")), QStringLiteral("Boolean"));
    EXPECT_EQ(TKOVForretningsKlasse::GetPropertyType(cls, QStringLiteral("Partner")), QStringLiteral("TTestPerson"));
    // A component that is no property leaves the class unchanged.
    EXPECT_EQ(TKOVForretningsKlasse::GetPropertyKind(cls, QStringLiteral("Alder.Navn")), TTypeKind::tkUString);
    // The message names the class in which the missing component was looked up and that component
    // alone: Partner leads to TTestPerson, so the text says TTestPerson.Hat and not Partner.Hat.
    EXPECT_EQ(MessageOf([&] { TKOVForretningsKlasse::GetPropertyKind(cls, QStringLiteral("Partner.Hat")); }),
        QStringLiteral("TKOVForretningsKlasse.GetPropertyKind: Property TTestPerson.Hat does not exist"));
    EXPECT_EQ(MessageOf([&] { TKOVForretningsKlasse::GetPropertyType(cls, QStringLiteral("Hat")); }),
        QStringLiteral("TKOVForretningsKlasse.GetPropertyType: Property TTestPerson.Hat does not exist"));

    TTestPerson *a = NewPerson(QStringLiteral("A"));
    TTestPerson *b = NewPerson(QStringLiteral("B"));
    TRef ga(a), gb(b);
    // A partner that is not set ends the path with Null instead of an exception.
    EXPECT_TRUE(VarIsNull(a->GetRelatedObjectProperty(QStringLiteral("Partner.Navn"))));
    a->SetPartner(b);
    EXPECT_EQ(a->GetRelatedObjectProperty(QStringLiteral("Partner.Navn")).toString(), QStringLiteral("B"));
    // GetRelatedObject shortens the text it is given: it returns the object the path leads to and
    // leaves the property to be read on it, here b and Navn. The path must therefore be a
    // variable, and its old content is lost.
    QString path = QStringLiteral("Partner.Navn");
    EXPECT_EQ(a->GetRelatedObject(path), b);
    EXPECT_EQ(path, QStringLiteral("Navn"));
    // Without a dot there is no related object to go to, so the result is null and not the object
    // itself.
    QString plain = QStringLiteral("Navn");
    EXPECT_EQ(a->GetRelatedObject(plain), nullptr);

    EXPECT_EQ(TKOVForretningsKlasse::DeclaringClass(TTestMedarbejder::StaticClass(), QStringLiteral("Navn")),
        TTestPerson::StaticClass());
    EXPECT_EQ(TKOVForretningsKlasse::DeclaringClass(TTestMedarbejder::StaticClass(), QStringLiteral("Loen")),
        TTestMedarbejder::StaticClass());
    // Property names run from the base class down to the subclass: ObjectID comes first and the
    // subclass's own Loen last.
    EXPECT_EQ(TTestMedarbejder::StaticClass()->GetPropertyNames().last(), QStringLiteral("Loen"));
    EXPECT_EQ(TTestMedarbejder::StaticClass()->GetPropertyNames().first(), QStringLiteral("ObjectID"));
}

TEST(KOVForretningsKlasse, ValidateStopsAtTheFirstFailingProperty)
{
    // Both the empty name and the age of -1 are invalid. Only error 101 for the name is reported
    // at first; once the name is given, the age comes up with 102, and an age of 3 makes the
    // object valid.
    TTestPerson *p = NewPerson(QString(), -1);
    TRef guard(p);
    // The counter is static and shared by the persons of all tests, so it is reset right before
    // the call it is to measure.
    TTestPerson::ValidatedProperties = 0;
    EXPECT_FALSE(p->Validate());
    ASSERT_NE(p->Error(), nullptr);
    EXPECT_EQ(p->Error()->Code(), 101);
    EXPECT_EQ(p->Error()->PropertyName(), QStringLiteral("Navn"));
    EXPECT_EQ(p->Error()->ErrObjectID(), p->ObjectID());
    EXPECT_EQ(p->Error()->ErrClass(), TTestPerson::StaticClass());
    const int stoppedAt = TTestPerson::ValidatedProperties;
    EXPECT_LT(stoppedAt, TTestPerson::StaticClass()->GetPropertyNames().size());

    p->SetNavn(QStringLiteral("Per"));
    EXPECT_FALSE(p->Validate());
    EXPECT_EQ(p->Error()->Code(), 102);
    p->SetAlder(3);
    EXPECT_TRUE(p->Validate());
    // A validation that succeeds also removes the error of the previous one.
    EXPECT_EQ(p->Error(), nullptr);
}

TEST(KOVForretningsKlasse, AskWarningAsksTheUserExceptDuringValidation)
{
    TTestSystemScope system;
    TTestPerson *p = NewPerson(QStringLiteral("Per"));
    TRef guard(p);

    // With the answer 6 AskWarning returns true and leaves no error. With 7 it returns false and
    // stores the question as the object's error, under the code it was called with.
    system.System->Answer = 6;
    EXPECT_TRUE(p->AskWarning(QStringLiteral("Alder"), 555, QStringLiteral("Sikker?")));
    EXPECT_EQ(p->Error(), nullptr);
    ASSERT_EQ(system.System->ShownStyles, QList<int>{36});

    system.System->Answer = 7;
    EXPECT_FALSE(p->AskWarning(QStringLiteral("Alder"), 556, QStringLiteral("Sikker?")));
    ASSERT_NE(p->Error(), nullptr);
    EXPECT_EQ(p->Error()->Code(), 556);
    EXPECT_EQ(p->Error()->Title(), QStringLiteral("Advarsel"));
    // This error is marked as not to be shown, in contrast to those made with SetErrorFmt.
    EXPECT_FALSE(p->Error()->Show());

    // A validator that asks gets Yes without a question while Validate runs.
    class TAsking : public TTestPerson
    {
    public:
        bool ValidateProperty(const QString &Name) override
        {
            // Only Alder asks. The system object still answers 7 at this point, so if the question
            // did reach it, AskWarning would return false and Validate would fail; success shows
            // that no one was asked.
            return Name != QLatin1String("Alder") || AskWarning(Name, 1, QStringLiteral("?"));
        }
    };
    auto *asking = new TAsking;
    // The id is set by hand without registering the object with the broker. That is enough for it
    // to take part in validation, and it is why it ends through DestroyUnregistered and not Free.
    asking->SetObjectID(QStringLiteral("asking"));
    system.System->ShownCodes.clear();
    EXPECT_TRUE(asking->Validate());
    EXPECT_TRUE(system.System->ShownCodes.isEmpty());
    asking->DestroyUnregistered();
}

TEST(KOVForretningsKlasse, ErrorSettersStampTheObject)
{
    TTestPerson *p = NewPerson(QStringLiteral("Per"));
    TRef guard(p);
    // The setter returns false, so a validator can set the error and fail in a single return
    // statement. The format arguments are also kept one by one as additional text.
    EXPECT_FALSE(p->SetErrorFmt(
        QStringLiteral("Navn"), 7, QStringLiteral("%s og %s"), {QStringLiteral("en"), QStringLiteral("to")}));
    EXPECT_EQ(*p->Error()->AdditionalText(), (QStringList{QStringLiteral("en"), QStringLiteral("to")}));
    EXPECT_TRUE(p->Error()->Show());
    // The three bytes are single-byte characters, not UTF-8, and have to be converted on the way
    // in: e6, f8 and e5 become æ, ø and å.
    EXPECT_FALSE(p->SetErrorFmtAnsi(QString(), 8, QString(), {QByteArray("\xe6\xf8\xe5")}));
    EXPECT_EQ(p->Error()->AdditionalText()->first(), QStringLiteral("æøå"));

    // Null means that there is no error, and so the result is true.
    EXPECT_TRUE(p->SetErrorCode(nullptr));
    // The object stores a copy, so own stays with the unique_ptr. The copy is stamped with the id
    // of p, replacing the one set on the original.
    std::unique_ptr<TKOVError> own(TKOVError::CreateCode(QStringLiteral("Alder"), 9, QStringLiteral("t")));
    own->SetErrObjectID(QStringLiteral("other"));
    EXPECT_FALSE(p->SetErrorCode(own.get()));
    EXPECT_NE(p->Error(), own.get());
    EXPECT_EQ(p->Error()->Code(), 9);
    EXPECT_EQ(p->Error()->ErrObjectID(), p->ObjectID());
}

TEST(KOVError, CloneAssignAndExceptionsCopy)
{
    // An error made with plain new has no list of parameter lines at all, while one from
    // CreateCode has an empty list. Clone must keep the two apart, since callers see a null
    // pointer in the first case and a list in the second.
    std::unique_ptr<TKOVError> plain(new TKOVError);
    std::unique_ptr<TKOVError> plainClone(plain->Clone());
    EXPECT_EQ(plainClone->AdditionalText(), nullptr);
    EXPECT_FALSE(plainClone->Show());

    std::unique_ptr<TKOVError> coded(TKOVError::CreateCode(QStringLiteral("P"), 3, QStringLiteral("T")));
    std::unique_ptr<TKOVError> codedClone(coded->Clone());
    ASSERT_NE(codedClone->AdditionalText(), nullptr);
    EXPECT_TRUE(codedClone->AdditionalText()->isEmpty());
    EXPECT_EQ(codedClone->Code(), 3);
    EXPECT_TRUE(codedClone->Show());

    // Assigning from an error without parameter lines keeps the target's lines.
    std::unique_ptr<TKOVError> target(TKOVError::CreateFmt(QString(), 1, QString(), {QStringLiteral("x")}));
    target->Assign(plain.get());
    EXPECT_EQ(*target->AdditionalText(), QStringList{QStringLiteral("x")});
    EXPECT_EQ(target->Code(), 0);

    EKOVException none(QStringLiteral("m"), nullptr);
    EXPECT_EQ(none.Error(), nullptr);
    EKOVException carrying(QStringLiteral("m"), coded.get());
    // The original is destroyed before the exception is asked for its error, which works only
    // because the exception made its own copy.
    coded.reset();
    ASSERT_NE(carrying.Error(), nullptr);
    EXPECT_EQ(carrying.Error()->Code(), 3);
    // Copying the exception copies the error too. If both shared one pointer, the first of them to
    // be destroyed would leave the other with a dangling error.
    EKOVException copy = carrying;
    EXPECT_NE(copy.Error(), carrying.Error());
    EXPECT_EQ(copy.ClassName(), QStringLiteral("EKOVException"));
    try {
        throw EKOVPartialLoadException(QStringLiteral("gone"));
    } catch (const EKOVMultiuserException &e) {
        // Caught by reference to the base class, the exception still gives the name of the class
        // that was thrown.
        EXPECT_EQ(e.ClassName(), QStringLiteral("EKOVPartialLoadException"));
    }
}

// ---------------------------------------------------------------------------------------------------
// Notices

TEST(KOVNotices, KindsReachObjectAndClassViewsOnceExceptTheSender)
{
    // The recorders are declared before the guard, so they outlive the person they are attached
    // to.
    TNoticeRecorder classView, objectView, both, sender;
    // Class views have to be attached before the person is created, or they would miss the
    // creation notice 0 and the two writes made by NewPerson. The object views can only follow
    // afterwards and start with the change of age.
    TaskBroker()->AttachClassView(TTestPerson::StaticClass(), &classView);
    TaskBroker()->AttachClassView(TTestPerson::StaticClass(), &both);
    TTestPerson *p = NewPerson(QStringLiteral("Ida"));
    TRef guard(p);
    p->AttachView(&objectView);
    p->AttachView(&both);
    p->AttachView(&sender);

    p->SetAlder(5);
    // Naming a sender leaves that view out of this one notice. It is the 2 in the expected list,
    // and the only difference between what sender and objectView receive.
    p->Notify(&sender, KOVNotice::Saved, nullptr);
    p->SetLogicallyDeleted(true);
    p->SetLogicallyDeleted(false);
    p->DeleteObject(nullptr);
    p->UndoDelete();

    // In order: the age gives 1, Saved gives 2, the two writes of the deletion mark together give
    // 1, 8, 1, and DeleteObject and UndoDelete give 3 and 7.
    const QList<int> expected{1, 2, 1, 8, 1, 3, 7};
    EXPECT_EQ(objectView.Kinds(), expected);
    // Being a class view as well, it saw the creation and the first two writes, but each notice once.
    EXPECT_EQ(both.Kinds(), QList<int>({0, 1, 1}) + expected);
    EXPECT_EQ(sender.Kinds(), (QList<int>{1, 1, 8, 1, 3, 7}));
    // The class view saw the creation (and the two property writes that followed it) as well.
    EXPECT_EQ(classView.Kinds().mid(0, 3), (QList<int>{0, 1, 1}));
    EXPECT_EQ(objectView.Notices.first().PropertyName, QStringLiteral("Alder"));
    EXPECT_EQ(objectView.Notices.first().Object, p);

    // The recorders are local, so they are detached before they go out of scope; a later notice
    // for the class or the person would otherwise go to a view that no longer exists.
    TaskBroker()->DetachClassView(TTestPerson::StaticClass(), &classView);
    TaskBroker()->DetachClassView(TTestPerson::StaticClass(), &both);
    p->DetachView(&objectView);
    p->DetachView(&both);
    p->DetachView(&sender);
}

TEST(KOVNotices, HandlerReleasingTheLastReferenceDestroysAfterDelivery)
{
    TNoticeRecorder first, second;
    TTestPerson *p = NewPerson(QStringLiteral("Bo"));
    p->AttachView(&first);
    p->AttachView(&second);
    // The first handler detaches the second view and drops the last reference.
    first.OnNotice = [&](const TNoticeRecorder::TNotice &) {
        // The second view is detached while the notice is already under way and must not receive
        // it any more. The Free that follows drops the last reference inside the delivery, so the
        // broker may destroy the object only after its loop over the views has ended.
        p->DetachView(&second);
        p->Free();
    };
    const int alive = TTestPerson::Alive;
    const QString name = QStringLiteral("Alder");
    // When Notify returns, p is gone and must not be touched. That is also why neither view is
    // detached afterwards.
    p->Notify(nullptr, KOVNotice::Changed, &name);
    EXPECT_EQ(TTestPerson::Alive, alive - 1);
    EXPECT_EQ(first.Notices.size(), 1);
    EXPECT_TRUE(second.Notices.isEmpty());
}

// ---------------------------------------------------------------------------------------------------
// Identity map

TEST(KOVTaskBroker, IdsAreCaseSensitiveAndCanBeChanged)
{
    TTestPerson *upper = NewPerson(QStringLiteral("U"));
    TTestPerson *lower = NewPerson(QStringLiteral("L"));
    TRef gu(upper), gl(lower);
    // While only ABC is registered, the search for abc has to fail. The second id is set after
    // that check, and then each spelling leads to its own object.
    TaskBroker()->ChangeObjectID(upper, QStringLiteral("ABC"));
    EXPECT_EQ(TTestPerson::StaticClass()->Find(QStringLiteral("abc")), nullptr);
    TaskBroker()->ChangeObjectID(lower, QStringLiteral("abc"));
    TKOVForretningsKlasse *found = TTestPerson::StaticClass()->Find(QStringLiteral("abc"));
    EXPECT_EQ(found, lower);
    TKOVForretningsKlasse::Free(found);
    found = TTestPerson::StaticClass()->Find(QStringLiteral("ABC"));
    EXPECT_EQ(found, upper);
    TKOVForretningsKlasse::Free(found);
}

TEST(KOVTaskBroker, DeletingObjectsAreFoundOnlyWhenAskedFor)
{
    TTestPerson *p = NewPerson(QStringLiteral("D"));
    TRef guard(p);
    // Deleting marks the object but does not use up the guard's reference, so p can still be used
    // and the deletion undone.
    p->DeleteObject(nullptr);
    EXPECT_TRUE(p->IsDeleting());
    EXPECT_EQ(TaskBroker()->FindObject(p->ObjectID(), TTestPerson::StaticClass(), false), nullptr);
    // A successful search hands out a reference even for an object being deleted, and it has to be
    // given back.
    TKOVForretningsKlasse *found = TaskBroker()->FindObject(p->ObjectID(), TTestPerson::StaticClass(), true);
    EXPECT_EQ(found, p);
    TKOVForretningsKlasse::Free(found);
    p->UndoDelete();
    EXPECT_FALSE(p->IsDeleting());
}

TEST(KOVTaskBroker, LockedClassesKeepUnreferencedObjectsUntilUnlocked)
{
    TKOVObjectList *none = nullptr;
    int first = 0;
    std::unique_ptr<TKOVHint> hint(TTestMedarbejder::StaticClass()->CreateHint());
    // LockInMemory returns a list, which the caller must free, and writes the id of the lock into
    // first. That id is the only means of unlocking later.
    none = TTestMedarbejder::StaticClass()->LockInMemory(hint.get(), first);
    FreeAndNilObjectList(none);

    TTestMedarbejder *m = CreateNew<TTestMedarbejder>();
    const QString id = m->ObjectID();
    const int alive = TTestPerson::Alive;
    // This gives back the last reference, yet the lock keeps the object registered. For that
    // reason m can still be compared with the result of Find below.
    m->Free();
    EXPECT_EQ(TTestPerson::Alive, alive);
    TKOVForretningsKlasse *found = TTestMedarbejder::StaticClass()->Find(id);
    EXPECT_EQ(found, m);
    // The count drops to zero a second time, and the object stays again: the lock holds until it
    // is released, not just for one Free.
    TKOVForretningsKlasse::Free(found);
    EXPECT_EQ(TTestPerson::Alive, alive);

    // Unlocking destroys what only the lock kept alive. The id is used up with that, so a second
    // unlock with the same id is refused.
    TTestMedarbejder::StaticClass()->UnlockFromMemory(first);
    EXPECT_EQ(TTestPerson::Alive, alive - 1);
    EXPECT_EQ(MessageOf([&] { TTestMedarbejder::StaticClass()->UnlockFromMemory(first); }),
        QStringLiteral("TKOVTaskBroker.UnlockFromMemory: LockID not found"));
}

TEST(KOVTaskBroker, DeletesLeaveListsOfTheirOwnClassOnly)
{
    TTestMedarbejder *m = CreateNew<TTestMedarbejder>();
    TRef guard(m);
    TKOVObjectList own, ancestor;
    own.Add(m);
    ancestor.Add(m);
    // Add takes no reference, so one is added here for each of the two lists, on top of the
    // guard's.
    m->IncRefCount();
    m->IncRefCount();
    // The class under which a list is registered decides what happens on a delete: the employee
    // leaves the list of employees but stays in the list of persons, although it is a person too.
    TaskBroker()->AddObjectList(&own, TTestMedarbejder::StaticClass());
    TaskBroker()->AddObjectList(&ancestor, TTestPerson::StaticClass());
    own.SetListClass(TTestMedarbejder::StaticClass());
    ancestor.SetListClass(TTestPerson::StaticClass());

    m->DeleteObject(nullptr);
    EXPECT_EQ(own.Count(), 0);
    EXPECT_EQ(ancestor.Count(), 1);
    // The object is still in this list, so the list is emptied here to let go of it before the
    // list and the guard go out of scope.
    ancestor.ClearItems();
}

TEST(KOVTaskBroker, AdjustObjectIdSkipsLiveIds)
{
    TTestPerson *a = NewPerson(QStringLiteral("a"));
    TTestPerson *b = NewPerson(QStringLiteral("b"));
    TRef ga(a), gb(b);
    // The live ids are 900005 and 900009. The proposal 900001 is itself free, but the answer is
    // one past the highest live id, 900010, and not the nearest gap. With nothing live from 900010
    // upwards, that proposal comes back unchanged.
    TaskBroker()->ChangeObjectID(a, QStringLiteral("900005"));
    TaskBroker()->ChangeObjectID(b, QStringLiteral("900009"));
    EXPECT_EQ(
        TaskBroker()->AdjustObjectID(QStringLiteral("900001"), TTestPerson::StaticClass()), QStringLiteral("900010"));
    EXPECT_EQ(
        TaskBroker()->AdjustObjectID(QStringLiteral("900010"), TTestPerson::StaticClass()), QStringLiteral("900010"));
}

// ---------------------------------------------------------------------------------------------------
// Class queries and object lists

class KOVObjectListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const struct
        {
            const char *navn;
            int alder;
            int partner; // index into FPeople, -1 for none
        } rows[] = {{"Eva", 40, 2}, {"Bo", 30, -1}, {"Asta", 40, 1}, {"Carl", 20, 0}};
        for (const auto &row : rows)
            FPeople.append(NewPerson(QString::fromLatin1(row.navn), row.alder));
        // A second pass is needed because partners may come later in the table: the partner of the
        // first row is the third. The result is Eva to Asta, Asta to Bo and Carl to Eva, with Bo
        // alone.
        for (int i = 0; i < 4; ++i) {
            if (rows[i].partner >= 0)
                FPeople[i]->SetPartner(FPeople[rows[i].partner]);
        }
        for (TTestPerson *p : FPeople)
            FList.Add(p);
        // Add takes no references, so the list gets its own here. Each person then has a count of
        // 2, one for FPeople and one for FList, and tests below rely on that number.
        FList.IncRefAll();
    }
    void TearDown() override
    {
        // The list gives up its references first, then the loop gives back those of the fixture. A
        // test may have shortened the list by then, so the two are kept apart.
        FList.ClearItems();
        for (TTestPerson *p : FPeople)
            p->Free();
    }
    QStringList Names() const
    {
        QStringList n;
        // The cast holds only because the fixture fills the list with persons and nothing else.
        for (int i = 0; i < FList.Count(); ++i)
            n.append(static_cast<TTestPerson *>(FList.Objects(i))->Navn());
        return n;
    }

    QList<TTestPerson *> FPeople;
    TKOVObjectList FList;
};

TEST_F(KOVObjectListTest, SortsByKeysAndDirections)
{
    // Without sort keys the list keeps the order in which it was filled.
    FList.Sort();
    EXPECT_EQ(Names(), (QStringList{"Eva", "Bo", "Asta", "Carl"}));

    FList.AddSortProperty(QStringLiteral("Alder"), true);
    // Eva and Asta are both 40, so the first key leaves them tied and the name decides, ascending
    // although the age is descending.
    FList.AddSortProperty(QStringLiteral("Navn"), false);
    FList.Sort();
    EXPECT_EQ(Names(), (QStringList{"Asta", "Eva", "Bo", "Carl"}));

    // A broken path (Bo has no partner) sorts first ascending and last descending.
    FList.ClearSortProperties();
    FList.AddSortProperty(QStringLiteral("Partner.Navn"), false);
    // The values compared are none for Bo, Asta for Eva, Bo for Asta and Eva for Carl, which gives
    // the order below.
    FList.Sort();
    EXPECT_EQ(Names(), (QStringList{"Bo", "Eva", "Asta", "Carl"}));
    FList.ClearSortProperties();
    FList.AddSortProperty(QStringLiteral("Partner.Navn"), true);
    FList.Sort();
    EXPECT_EQ(Names(), (QStringList{"Carl", "Asta", "Eva", "Bo"}));
    // Values the sort may keep on the objects must not outlive it, or a later comparison could use
    // old ones.
    for (TTestPerson *p : FPeople)
        EXPECT_EQ(p->SortCache(), nullptr);
}

// The order a list's sort must give: the classic quicksort with the middle element as pivot over the
// comparison of the keys' values, so that equal elements land where that quicksort puts them.
std::vector<TKOVForretningsKlasse *> QuickSortedByKeys(const TKOVObjectList &List)
{
    // The elements are copied, so the list keeps its order and can still be sorted itself. It must
    // not be empty: with no elements R would be -1 and the pivot would be read outside the vector.
    std::vector<TKOVForretningsKlasse *> items;
    for (int i = 0; i < List.Count(); ++i)
        items.push_back(List.Objects(i));
    auto compare = [&](TKOVForretningsKlasse *A, TKOVForretningsKlasse *B) {
        // There is no compare routine, and the cache is switched off, so values are read afresh
        // for each comparison and nothing is left on the objects.
        return CompareBySortProperties(A, B, {}, false, List.SortProperties());
    };
    // A std::function, because a lambda held in an auto variable could not call itself by name
    // here.
    std::function<void(int, int)> quickSort = [&](int L, int R) {
        int i;
        do {
            i = L;
            int j = R;
            // The pivot is remembered as an object and not as a position, since the swaps may move
            // it. For L = 0 and R = 3 it is the element at 1.
            TKOVForretningsKlasse *pivot = items[size_t(L + R) >> 1];
            do {
                // Both scans stop at elements equal to the pivot, so ties are swapped as well.
                // This makes the sort unstable and gives tied elements their particular places;
                // with <= or >= here the result would differ and the scans could run past the
                // ends.
                while (compare(items[size_t(i)], pivot) < 0)
                    ++i;
                while (compare(items[size_t(j)], pivot) > 0)
                    --j;
                // Equality is included so that i and j pass each other when they meet; with < the
                // loop would never end at i == j.
                if (i <= j) {
                    std::swap(items[size_t(i)], items[size_t(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (L < j)
                quickSort(L, j);
            // Only the left part is handled by recursion. The right part becomes the next round of
            // the outer loop.
            L = i;
        } while (i < R);
    };
    quickSort(0, int(items.size()) - 1);
    return items;
}

TEST(KOVObjectListSort, TiesNullsAndSignedZerosLandWhereTheClassicQuickSortPutsThem)
{
    // Few distinct values per key, so that most elements tie; names that differ only in case, weights
    // of both zeros, and entries without a partner (a missing value).
    const QStringList names{"Eva", "eva", "Bo", "Asta", "asta", ""};
    const double weights[] = {0.0, -0.0, 1.5, -2.5, 1e300, -1e-300};
    std::vector<TTestPerson *> people;
    // Names and weights repeat after 6 persons and ages after 5, so the combination repeats after
    // 30: among the 240 persons, 8 at a time agree in name, age and weight and stay tied even with
    // all three keys.
    for (int i = 0; i < 240; ++i) {
        TTestPerson *p = NewPerson(names[(i * 7) % names.size()], (i * 13) % 5);
        p->SetPropertyByName(QStringLiteral("Vaegt"), weights[(i * 11) % 6]);
        people.push_back(p);
    }
    for (size_t i = 0; i < people.size(); ++i) {
        // Every fourth person, 60 in total, has no partner. Nobody becomes their own partner: i *
        // 37 % 240 equals i only for multiples of 20, and those are skipped here.
        if (i % 4 != 0)
            people[i]->SetPartner(people[(i * 37) % people.size()]);
    }
    const struct
    {
        std::vector<std::pair<const char *, bool>> Keys; // property path, descending
    } cases[] = {
        {{{"Alder", true}, {"Navn", false}}},
        {{{"Vaegt", false}}},
        {{{"Vaegt", true}, {"Alder", false}}},
        {{{"Partner.Navn", false}, {"Vaegt", true}}},
        {{{"Partner.Alder", true}}},
        {{{"Navn", true}, {"Alder", false}, {"Vaegt", false}}},
        // A text made afresh at each read, alone and through a path.
        {{{"Beskrivelse", false}, {"Vaegt", false}}},
        {{{"Partner.Beskrivelse", true}, {"Alder", false}}},
        // Values that compare as variants, and numbers beside the missing ones, through a path.
        {{{"Partner.Aktiv", false}, {"Partner.Koen", true}, {"Navn", false}}},
        {{{"Partner.Vaegt", false}, {"Alder", true}}},
    };
    // The fixed seed gives the same shuffles on each run with the same standard library, so a
    // failing case can be repeated.
    std::mt19937 random(5);
    for (const auto &c : cases) {
        // Where ties land depends on the starting order, so each case starts from a new one.
        std::shuffle(people.begin(), people.end(), random);
        TKOVObjectList list;
        for (TTestPerson *p : people)
            list.Add(p);
        QString keys;
        for (const auto &[path, descending] : c.Keys) {
            list.AddSortProperty(QString::fromLatin1(path), descending);
            keys += QString::fromLatin1(path) + (descending ? QStringLiteral(" desc ") : QStringLiteral(" "));
        }
        // Must be worked out before the list is sorted, because both sorts have to start from the
        // same order.
        const std::vector<TKOVForretningsKlasse *> expected = QuickSortedByKeys(list);
        list.Sort();
        std::vector<TKOVForretningsKlasse *> sorted;
        for (int i = 0; i < list.Count(); ++i)
            sorted.push_back(list.Objects(i));
        // The objects themselves are compared and not their keys, so a sort that is correct but
        // places ties differently, a stable one for instance, fails here.
        EXPECT_EQ(sorted, expected) << keys.toStdString();
        // This list never took references, so it is simply emptied; the persons are given back
        // once, after the last case.
        list.Clear();
    }
    for (TTestPerson *p : people)
        p->Free();
}

// A class of its own with two of a person's property names, declared in the other order.
class TSortHund : public TKOVForretningsKlasse
{
    KOV_CLASS(TSortHund, TKOVForretningsKlasse)

public:
    int Alder() const { return FAlder; }
    void SetAlder(int V) { FAlder = V; }
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { FNavn = V; }

protected:
    ~TSortHund() override = default;

private:
    int FAlder = 0;
    QString FNavn;
};

// A person whose age read by name counts down from 100.
class TSortBaglaens : public TTestPerson
{
    KOV_CLASS(TSortBaglaens, TTestPerson)

public:
    QVariant GetPropertyByName(const QString &Name) override
    {
        // Only reading by name is reversed: for an age of 90 this returns 10, while Alder() still
        // returns 90. The two answers tell which way a sort has read the value.
        if (Name == QLatin1String("Alder"))
            return 100 - Alder();
        return TTestPerson::GetPropertyByName(Name);
    }
    // Belongs with the override above: reading by name does not give what the declared getter
    // returns, and this is where the class says so. Removing one without the other would make the
    // class contradict itself.
    bool ReadsPropertiesAsDeclared() const override { return false; }

protected:
    ~TSortBaglaens() override = default;
};

// Alder is declared before Navn here, so the place of a property found in one class cannot be used
// for objects of another, even where the names agree.
KOV_BEGIN_CLASS(TSortHund, TKOVForretningsKlasse)
    .Property("Alder", &TSortHund::Alder, &TSortHund::SetAlder)
    .Property("Navn", &TSortHund::Navn, &TSortHund::SetNavn);
KOV_END_CLASS

KOV_BEGIN_CLASS(TSortBaglaens, TTestPerson);
KOV_END_CLASS

TEST(KOVObjectListSort, ObjectsOfSeveralClassesSortByWhatEachAnswersByName)
{
    // Persons, dogs and persons counted backwards, mixed so that the class changes from one element to the
    // next; each links to the next as its partner where it is a person.
    const struct
    {
        char Kind; // 'p' person, 'h' dog, 'b' person counted backwards
        const char *Navn;
        int Alder;
    } rows[]
        = {{'p', "Eva", 40}, {'h', "Fido", 3}, {'b', "Bo", 30}, {'p', "Asta", 75}, {'h', "Ali", 12}, {'b', "Carl", 90}};
    std::vector<TKOVForretningsKlasse *> objects;
    for (const auto &row : rows) {
        const QString navn = QString::fromLatin1(row.Navn);
        if (row.Kind == 'h') {
            TSortHund *hund = CreateNew<TSortHund>();
            hund->SetNavn(navn);
            hund->SetAlder(row.Alder);
            objects.push_back(hund);
        } else {
            TTestPerson *p = row.Kind == 'p' ? CreateNew<TTestPerson>() : CreateNew<TSortBaglaens>();
            p->SetNavn(navn);
            p->SetAlder(row.Alder);
            objects.push_back(p);
        }
    }
    auto *eva = static_cast<TTestPerson *>(objects[0]);
    auto *asta = static_cast<TTestPerson *>(objects[3]);
    // The partners form a ring: Eva to Bo, Bo to Asta, Asta to Carl and Carl to Eva. The indexes
    // follow the table above, where 1 and 4 are dogs and must not be cast to persons.
    eva->SetPartner(static_cast<TTestPerson *>(objects[2])); // Bo, 70 by name
    asta->SetPartner(static_cast<TTestPerson *>(objects[5])); // Carl, 10 by name
    static_cast<TTestPerson *>(objects[2])->SetPartner(asta);
    static_cast<TTestPerson *>(objects[5])->SetPartner(eva);
    const struct
    {
        std::vector<std::pair<const char *, bool>> Keys; // property path, descending
        // Read by name, the ages are Fido 3, Carl 10, Ali 12, Eva 40, Bo 70 and Asta 75. Through
        // the getters Bo would count as 30 and Carl as 90. The partner ages are 10 for Asta, 40
        // for Carl, 70 for Eva and 75 for Bo, after the two dogs, which tie and go by name.
        QStringList Expected;
    } cases[] = {
        {{{"Alder", false}}, {"Fido", "Carl", "Ali", "Eva", "Bo", "Asta"}},
        {{{"Navn", true}}, {"Fido", "Eva", "Carl", "Bo", "Asta", "Ali"}},
        // The dogs have no partner property: no value, first.
        {{{"Partner.Alder", false}, {"Navn", false}}, {"Ali", "Fido", "Asta", "Carl", "Eva", "Bo"}},
    };
    for (const auto &c : cases) {
        TKOVObjectList list;
        for (TKOVForretningsKlasse *obj : objects)
            list.Add(obj);
        for (const auto &[path, descending] : c.Keys)
            list.AddSortProperty(QString::fromLatin1(path), descending);
        list.Sort();
        QStringList names;
        // The name is read through the property, since the dogs are not persons and have only this
        // way in common with them.
        for (int i = 0; i < list.Count(); ++i)
            names.append(list.Objects(i)->GetPropertyByName(QStringLiteral("Navn")).toString());
        EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), c.Expected.join(QLatin1Char(' ')).toStdString())
            << c.Keys.front().first;
        list.Clear();
    }
    // The ring is cut before the first object is freed, so no person is left pointing at a partner
    // that is already gone. The dynamic_cast passes over the dogs.
    for (TKOVForretningsKlasse *obj : objects) {
        if (auto *person = dynamic_cast<TTestPerson *>(obj))
            person->SetPartner(nullptr);
    }
    for (TKOVForretningsKlasse *obj : objects)
        obj->Free();
}

TEST_F(KOVObjectListTest, KeysThatAreNoPropertiesGoToTheCompareRoutine)
{
    // No person has this property, so the list cannot read a value and leaves the key to the
    // routine, which answers with a negative number, zero or a positive one like any comparison.
    FList.AddSortProperty(QStringLiteral("Laengde"), false);
    QStringList keys;
    FList.Sort([&](TKOVForretningsKlasse *A, TKOVForretningsKlasse *B, const QString &Key, int) {
        keys.append(Key);
        return static_cast<TTestPerson *>(A)->Navn().size() - static_cast<TTestPerson *>(B)->Navn().size();
    });
    // Only the first name is certain: Bo has 2 letters and Eva 3, but Asta and Carl tie at 4.
    EXPECT_EQ(Names().first().size(), 2);
    EXPECT_EQ(keys.first(), QStringLiteral("Laengde"));
}

TEST_F(KOVObjectListTest, ACompareRoutineThatSortsAnotherListLeavesTheOuterSortIntact)
{
    std::vector<TTestPerson *> others;
    TKOVObjectList inner;
    for (int i = 0; i < 50; ++i) {
        // The ages run from 99 down to 50 without repeats, so the first inner sort has to turn the
        // whole list round, and the second key never decides.
        others.push_back(NewPerson(QStringLiteral("Ole %1").arg(i % 7), 99 - i));
        inner.Add(others.back());
    }
    inner.AddSortProperty(QStringLiteral("Alder"), false);
    inner.AddSortProperty(QStringLiteral("Navn"), true);
    FList.AddSortProperty(QStringLiteral("Laengde"), false);
    FList.AddSortProperty(QStringLiteral("Navn"), false);
    FList.Sort([&](TKOVForretningsKlasse *, TKOVForretningsKlasse *, const QString &, int) {
        // A complete sort with other keys runs in the middle of each comparison of the outer one.
        // Any working state shared between two sorts would be overwritten here and spoil the outer
        // order.
        inner.Sort();
        // Calls every pair equal on the first key, so the outer order comes from Navn alone.
        return 0;
    });
    EXPECT_EQ(Names(), (QStringList{"Asta", "Bo", "Carl", "Eva"}));
    for (int i = 1; i < inner.Count(); ++i)
        EXPECT_LT(static_cast<TTestPerson *>(inner.Objects(i - 1))->Alder(),
            static_cast<TTestPerson *>(inner.Objects(i))->Alder());
    inner.Clear();
    for (TTestPerson *p : others)
        p->Free();
}

TEST_F(KOVObjectListTest, CompareBySortPropertiesCachesDottedValues)
{
    TKOVPropertyList keys;
    auto *key = new TKOVPropertySortNode;
    key->SetPropertyName(QStringLiteral("Partner.Alder"));
    key->SetValue(0);
    keys.AddNode(key);
    // Carl's partner is 40; Bo has none, and a missing value comes first.
    EXPECT_EQ(CompareBySortProperties(FPeople[3], FPeople[1], {}, true, &keys), 1);
    ASSERT_NE(FPeople[3]->SortCache(), nullptr);
    EXPECT_EQ(FPeople[3]->SortCache()->Values.at(0).toInt(), 40);
    FPeople[3]->SetAlder(99); // the cache answers until it is cleared
    // Eva's partner Asta is 40 as well, the same as the value cached for Carl, hence 0.
    EXPECT_EQ(CompareBySortProperties(FPeople[0], FPeople[3], {}, true, &keys), 0);
    EXPECT_EQ(CompareBySortProperties(FPeople[0], FPeople[0], {}, false, &keys), 0);
    EXPECT_EQ(CompareBySortProperties(FPeople[1], FPeople[3], {}, false, &keys), -1);
    // Unlike Sort, a direct comparison leaves the cache on the objects, so it has to be cleared by
    // whoever asked for it.
    for (TTestPerson *p : FPeople)
        p->SetSortCache(nullptr);
}

TEST_F(KOVObjectListTest, ListsOfClassesMatchHintsAndReleaseWhatTheyDrop)
{
    std::unique_ptr<TKOVHint> hint(TTestPerson::StaticClass()->CreateHint());
    hint->SetIncludeMemObjects(true);
    // Eva and Asta are the two persons aged 40; the sort key then puts Asta first.
    hint->AddCondition(QStringLiteral("Alder"), 40, ctEqual);
    hint->AddSortProperty(QStringLiteral("Navn"), false);
    TKOVObjectList *found = TTestPerson::StaticClass()->List(hint.get());
    QStringList n;
    for (int i = 0; i < found->Count(); ++i)
        n.append(static_cast<TTestPerson *>(found->Objects(i))->Navn());
    EXPECT_EQ(n, (QStringList{"Asta", "Eva"}));
    EXPECT_EQ(found->ListClass(), TTestPerson::StaticClass());
    // FPeople[2] is Asta, with one reference for the fixture, one for FList and one for the list
    // just returned. Freeing that list takes the count back to 2.
    EXPECT_EQ(TaskBroker()->GetRefCount(FPeople[2]), 3);
    FreeAndNilObjectList(found);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(TaskBroker()->GetRefCount(FPeople[2]), 2);

    EXPECT_EQ(TTestPerson::StaticClass()->ObjectCount(hint.get()), 2);
    TKOVForretningsKlasse *oldest = TTestPerson::StaticClass()->FindMaxObject(QStringLiteral("Alder"), hint.get());
    // Both matching persons are 40, so either may be returned and only the age is checked. The
    // object comes with a reference of its own.
    EXPECT_EQ(static_cast<TTestPerson *>(oldest)->Alder(), 40);
    TKOVForretningsKlasse::Free(oldest);

    // Filters the list in place. Bo and Carl drop out and the list's references go with them,
    // which leaves Bo with just the fixture's one; TearDown then releases only what is still in
    // the list.
    FList.MatchesHint(hint.get());
    EXPECT_EQ(FList.Count(), 2);
    EXPECT_EQ(TaskBroker()->GetRefCount(FPeople[1]), 1);
    // MatchesHint also accepts objects of other classes at compile time, so the wrong kind is only
    // noticed when it runs and is answered with an exception.
    TKOVError notAHint;
    EXPECT_EQ(MessageOf([&] { FList.MatchesHint(&notAHint); }),
        QStringLiteral("MatchesHint can only be called with TKOVHint object"));
}

TEST_F(KOVObjectListTest, DeleteAllDeletesEveryElement)
{
    FList.DeleteAll(nullptr);
    for (TTestPerson *p : FPeople)
        EXPECT_TRUE(p->IsDeleting());
    // Deleting leaves the fixture's references in place, so the persons are still there to be
    // restored before TearDown gives them back.
    for (TTestPerson *p : FPeople)
        p->UndoDelete();
}

TEST(KOVForretningsKlasse, AChangeOnAWorkerThreadReachesTheViewsOnTheGuiThread)
{
    // The view is a widget in the program: it may only be told on the GUI thread.
    TTestPerson *person = CreateNew<TTestPerson>();
    // Id and class are noted while the person exists. Once the notice is delivered the person is
    // gone, and these two are all that may be used for the last check.
    const QString id = person->ObjectID();
    const TKOVClass *klasse = person->ClassType();
    TNoticeRecorder view;
    QList<QThread *> threads;
    view.OnNotice = [&threads](const TNoticeRecorder::TNotice &) { threads.append(QThread::currentThread()); };
    person->AttachView(&view);

    // The worker changes the object and gives up the last reference before the notice is delivered.
    std::thread worker([person] {
        person->SetNavn(QStringLiteral("Ny"));
        // This is the reference from CreateNew, so the test must not free the person again.
        TKOVForretningsKlasse::Free(person);
    });
    // Waiting here makes the order certain: the worker has finished, but no event has been
    // processed on this thread yet, so the view cannot have been told.
    worker.join();
    EXPECT_TRUE(threads.isEmpty());
    // The person has no owner left among the tests, and only the waiting notice still holds it.
    // After processEvents the pointer must not be used.
    EXPECT_TRUE(person->IsLive()) << "kept alive for the notice";
    QCoreApplication::processEvents();
    ASSERT_FALSE(threads.isEmpty());
    for (QThread *thread : std::as_const(threads))
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(view.Notices.last().PropertyName, QStringLiteral("Navn"));
    EXPECT_EQ(TaskBroker()->FindObject(id, klasse, false), nullptr) << "released once delivered";
}

} // namespace KOVForretningsKlasseTest
