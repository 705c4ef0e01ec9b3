/*
 * Runs registry-backed objects against a real QSettings store and checks both sides: what the
 * objects report and what lies in the store. Two small classes share one base key, and the fixture
 * empties that part of the store before and after each test. Tests either plant keys by hand and
 * ask the class to list them or number the next one, or save objects and read the raw values back.
 * The group "RegistryTest" in the settings and the path in kBase must name the same place, or the
 * two sides would not meet.
 */
#include <QSettings>

#include <gtest/gtest.h>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVFormPlacement.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVRegistryClassTest {

// A registry class of the tests with one value of each kind.
class TRegTest : public TKOVRegistryClass
{
    KOV_CLASS(TRegTest, TKOVRegistryClass)

public:
    QString Tekst() const { return FTekst; }
    void SetTekst(const QString &V) { SetField(QStringLiteral("Tekst"), FTekst, V); }

    // One method serves both directions, so the value names in the two branches must match. Saving
    // writes the constants 2.5 and true instead of Tal and Flag. A loaded object showing them must
    // therefore have read them from the store, as the fields start at 0 and false.
    void CopyState(bool Save) override
    {
        TKOVRegistryClass::CopyState(Save);
        if (Save) {
            WriteAsString(QStringLiteral("Tekst"), FTekst);
            WriteAsFloat(QStringLiteral("Tal"), 2.5);
            WriteAsBoolean(QStringLiteral("Flag"), true);
        } else {
            SetTekst(ReadAsString(QStringLiteral("Tekst")));
            Tal = ReadAsFloat(QStringLiteral("Tal"));
            Flag = ReadAsBoolean(QStringLiteral("Flag"));
        }
    }

    double Tal = 0;
    bool Flag = false;

protected:
    // A protected destructor rules out stack objects and plain delete in the tests, which release
    // objects with Free instead.
    ~TRegTest() override = default;

private:
    QString FTekst;
};

// Tal and Flag are not declared as properties; they reach the store through CopyState alone.
KOV_BEGIN_CLASS(TRegTest, TKOVRegistryClass).Property("Tekst", &TRegTest::Tekst, &TRegTest::SetTekst);
KOV_END_CLASS

// A class outside TRegTest's family.
class TRegAnden : public TKOVRegistryClass
{
    KOV_CLASS(TRegAnden, TKOVRegistryClass)

protected:
    ~TRegAnden() override = default;
};

KOV_BEGIN_CLASS(TRegAnden, TKOVRegistryClass);
KOV_END_CLASS

const QString kBase = QStringLiteral("Software\\KOV\\Q27\\RegistryTest");

class KOVRegistryClassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Also cleared up front, because keys left by an aborted run would shift the ids and
        // counts the tests expect.
        Settings().remove(QStringLiteral("RegistryTest"));
        // Set again for each test, since one test clears the base key of TRegTest.
        TKOVRegistryClass::SetBaseKey(TRegTest::StaticClass(), kBase);
        TKOVRegistryClass::SetBaseKey(TRegAnden::StaticClass(), kBase);
        RegisterClass(TRegTest::StaticClass());
        RegisterClass(TRegAnden::StaticClass());
    }
    void TearDown() override
    {
        UnRegisterClass(TRegTest::StaticClass());
        UnRegisterClass(TRegAnden::StaticClass());
        Settings().remove(QStringLiteral("RegistryTest"));
    }

    static QSettings &Settings()
    {
        static QSettings settings(QStringLiteral("KOV"), QStringLiteral("Q27"));
        return settings;
    }
    // Plants a key without an object, so a test can use a class name that was never registered or
    // a key name that is no number.
    static void WriteKey(const QString &Id, const QString &ClassName, int Version)
    {
        Settings().setValue(QStringLiteral("RegistryTest/%1/ObjectID").arg(Id), Id);
        Settings().setValue(QStringLiteral("RegistryTest/%1/KOVClass").arg(Id), ClassName);
        Settings().setValue(QStringLiteral("RegistryTest/%1/KOVVersion").arg(Id), Version);
    }
    // Reads the store and not the object, so the two versions can be compared. A missing value
    // gives 0.
    static int StoredVersion(const QString &Id)
    {
        return Settings().value(QStringLiteral("RegistryTest/%1/KOVVersion").arg(Id)).toInt();
    }
};

// With keys 1, 2 and 7 the answer is 8: the gap from 3 to 6 is not filled. With no keys the
// numbering starts at 1.
TEST_F(KOVRegistryClassTest, TheNextIdIsTheLargestKeyNumberPlusOne)
{
    EXPECT_EQ(TRegTest::StaticClass()->NewObjectID(), QStringLiteral("1"));
    for (const char *id : {"1", "2", "7"})
        WriteKey(QString::fromLatin1(id), QStringLiteral("TRegTest"), 1);
    EXPECT_EQ(TRegTest::StaticClass()->NewObjectID(), QStringLiteral("8"));
}

TEST_F(KOVRegistryClassTest, AKeyThatIsNoNumberMakesTheIdFail)
{
    WriteKey(QStringLiteral("abc"), QStringLiteral("TRegTest"), 1);
    // The bad key must stop the numbering; it is not skipped.
    EXPECT_ANY_THROW(TRegTest::StaticClass()->NewObjectID());
}

TEST_F(KOVRegistryClassTest, SavingRaisesTheVersionAndStoresTheValues)
{
    TRegTest *obj = CreateNew<TRegTest>();
    obj->SetTekst(QStringLiteral("hej"));
    obj->SaveObject();
    // Copied now because the store is still examined by id after the object has been freed.
    const QString id = obj->ObjectID();
    EXPECT_EQ(StoredVersion(id), 1);
    // Nothing changed since the first save, yet the version still goes from 1 to 2.
    obj->SaveObject();
    EXPECT_EQ(StoredVersion(id), 2);
    EXPECT_EQ(
        Settings().value(QStringLiteral("RegistryTest/%1/KOVClass").arg(id)).toString(), QStringLiteral("TRegTest"));
    EXPECT_EQ(Settings().value(QStringLiteral("RegistryTest/%1/Tekst").arg(id)).toString(), QStringLiteral("hej"));
    obj->Free();

    // Listed again from the store, with every kind of value.
    TKOVObjectList *list = TRegTest::StaticClass()->List(nullptr);
    // An assert, because Objects(0) below needs a list that is not empty.
    ASSERT_EQ(list->Count(), 1);
    auto *loaded = static_cast<TRegTest *>(list->Objects(0));
    EXPECT_EQ(loaded->Tekst(), QStringLiteral("hej"));
    EXPECT_EQ(loaded->Version(), 2);
    EXPECT_DOUBLE_EQ(loaded->Tal, 2.5);
    EXPECT_TRUE(loaded->Flag);
    FreeAndNilObjectList(list);
}

TEST_F(KOVRegistryClassTest, AStoredVersionThatDiffersMakesTheSaveFail)
{
    TRegTest *obj = CreateNew<TRegTest>();
    obj->SaveObject();
    obj->SaveObject();
    // Plays the part of another user's save: the object holds version 2 while the store now says
    // 3.
    Settings().setValue(QStringLiteral("RegistryTest/%1/KOVVersion").arg(obj->ObjectID()), 3);
    obj->SetTekst(QStringLiteral("ny"));
    try {
        obj->SaveObject();
        ADD_FAILURE() << "no exception";
    } catch (const EKOVMultiuserException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Wrong version-number"));
    }
    // The failed save leaves the object's own version alone. The text "ny" is also missing from
    // the store, so the versions are compared before any value is written.
    EXPECT_EQ(obj->Version(), 2);
    EXPECT_EQ(StoredVersion(obj->ObjectID()), 3);
    EXPECT_TRUE(Settings().value(QStringLiteral("RegistryTest/%1/Tekst").arg(obj->ObjectID())).toString().isEmpty());
    obj->Free();
}

// The three keys lie side by side under one base key. Key 2 names a registered class of another
// family and key 3 an unknown one; both are passed over without an exception.
TEST_F(KOVRegistryClassTest, AKeyOfAClassOutsideTheFamilyIsNotListed)
{
    WriteKey(QStringLiteral("1"), QStringLiteral("TRegTest"), 1);
    WriteKey(QStringLiteral("2"), QStringLiteral("TRegAnden"), 1);
    WriteKey(QStringLiteral("3"), QStringLiteral("TUkendtKlasse"), 1);
    TKOVObjectList *list = TRegTest::StaticClass()->List(nullptr);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Objects(0)->ObjectID(), QStringLiteral("1"));
    FreeAndNilObjectList(list);
}

TEST_F(KOVRegistryClassTest, MissingValuesReadAsEmptyOrZeroAndLoadingAMissingKeyAnswersFalse)
{
    TRegTest *obj = CreateNew<TRegTest>();
    obj->SaveObject();
    // Opened by hand because the reads below take place outside LoadObject.
    EXPECT_TRUE(obj->Registry()->OpenKey(QLatin1Char('\\') + kBase + QLatin1Char('\\') + obj->ObjectID(), false));
    EXPECT_EQ(obj->ReadAsString(QStringLiteral("Mangler")), QString());
    EXPECT_EQ(obj->ReadAsInteger(QStringLiteral("Mangler")), 0);
    EXPECT_EQ(obj->ReadAsFloat(QStringLiteral("Mangler")), 0.0);
    EXPECT_FALSE(obj->ReadAsBoolean(QStringLiteral("Mangler")));
    EXPECT_TRUE(obj->LoadObject());

    Settings().remove(QStringLiteral("RegistryTest/") + obj->ObjectID());
    // Set after the key is gone. Had the load gone on to CopyState, the missing value would have
    // replaced this text with an empty one.
    obj->SetTekst(QStringLiteral("uændret"));
    EXPECT_FALSE(obj->LoadObject());
    EXPECT_EQ(obj->Tekst(), QStringLiteral("uændret"));
    obj->Free();
}

TEST_F(KOVRegistryClassTest, DeletingWithoutAnEditSessionRemovesTheKey)
{
    TRegTest *obj = CreateNew<TRegTest>();
    obj->SaveObject();
    const QString id = obj->ObjectID();
    ASSERT_TRUE(Settings().childGroups().contains(QStringLiteral("RegistryTest")));
    obj->DeleteObject(nullptr);
    // Moves childGroups down to the object keys. The matching endGroup is needed because the
    // settings object is shared, and an open group would prefix the paths of later tests.
    Settings().beginGroup(QStringLiteral("RegistryTest"));
    EXPECT_FALSE(Settings().childGroups().contains(id));
    Settings().endGroup();
    // Deleting removed the stored key; the object in memory still has to be freed.
    obj->Free();
}

TEST_F(KOVRegistryClassTest, AClassWithoutBaseKeyCannotMakeOrListObjects)
{
    TKOVRegistryClass::SetBaseKey(TRegTest::StaticClass(), QString());
    try {
        CreateNew<TRegTest>();
        ADD_FAILURE() << "no exception";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("BaseKey not set for ClassType [TRegTest]"));
    }
    EXPECT_THROW(TRegTest::StaticClass()->List(nullptr), Exception);
    EXPECT_THROW(TRegTest::StaticClass()->NewObjectID(), Exception);
}

TEST_F(KOVRegistryClassTest, APlacementCopiesOnlyFromAnotherPlacement)
{
    // The fixture does not cover this class, and without a base key CreateNew would throw.
    TKOVRegistryClass::SetBaseKey(TKOVFormPlacement::StaticClass(), kBase);
    auto *a = CreateNew<TKOVFormPlacement>();
    auto *b = CreateNew<TKOVFormPlacement>();
    a->SetFormName(QStringLiteral("TfrmA"));
    a->SetLeft(1);
    a->SetTop(2);
    a->SetWidth(3);
    a->SetHeight(4);
    b->Assign(a);
    EXPECT_EQ(b->FormName(), QStringLiteral("TfrmA"));
    EXPECT_EQ(b->Height(), 4);
    TRegTest *other = CreateNew<TRegTest>();
    // A source of another class is ignored silently: no exception, and b keeps what it got from a.
    b->Assign(other);
    EXPECT_EQ(b->FormName(), QStringLiteral("TfrmA"));
    other->Free();
    a->Free();
    b->Free();
}

} // namespace KOVRegistryClassTest
