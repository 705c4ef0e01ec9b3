// Rows to objects and back: user keys, GUID bytes, the field accessor's conversions, partial loads,
// related objects read from joined columns, extremes, counts and the SQL entry points, against SQLite.

#include <memory>

#include <QSqlQuery>

#include <gtest/gtest.h>

#include "KOVDBTestSupport.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDBForretningsKlasse.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVDatasetTest {

// The stored customer that most tests here read and write. Its two fields mirror the columns NAVN
// and NUMMER, and the setters pass SetField the property name that the class builder block below
// registers. Hints, sort orders and conditions use that same text, so a rename has to be made in
// the setter, the builder block and the tests together.
class TH7DsKunde : public TKOVDBForretningsKlasse
{
    KOV_CLASS(TH7DsKunde, TKOVDBForretningsKlasse)
public:
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    int Nummer() const { return FNummer; }
    void SetNummer(int V) { SetField(QStringLiteral("Nummer"), FNummer, V); }
    // Computed, so it has no column and is tested in memory.
    QString Kort() const { return FNavn.left(1); }

    // One method serves both directions: with Save true the fields go out to the current row,
    // otherwise the row comes in. Loading assigns the members directly instead of calling the
    // setters, so a load does not pass through SetField. A new stored field needs a line in both
    // branches, or it is written without being read back.
    void CopyState(bool Save) override
    {
        inherited::CopyState(Save);
        if (Save) {
            FieldByName(QStringLiteral("NAVN"))->SetAsString(FNavn);
            FieldByName(QStringLiteral("NUMMER"))->SetAsInteger(FNummer);
        } else {
            FNavn = FieldByName(QStringLiteral("NAVN"))->GetAsString();
            FNummer = FieldByName(QStringLiteral("NUMMER"))->GetAsInteger();
        }
    }

protected:
    // The destructor is protected, so a plain delete from a test does not compile. Tests give
    // objects up through Free or DestroyUnregistered.
    ~TH7DsKunde() override = default;

private:
    QString FNavn;
    // Starts at 0, which is also what the getter shows while a partial load has left NUMMER out.
    int FNummer = 0;
};

// Adds no state of its own. It shares the table Kunde with its base class, so the text in KOVCLASS
// is what decides which of the two a row becomes.
class TH7DsVip : public TH7DsKunde
{
    KOV_CLASS(TH7DsVip, TH7DsKunde)
protected:
    ~TH7DsVip() override = default;
};

// A posting with a relation to its customer, stored in the column KUNDEID.
class TH7DsPost : public TKOVDBForretningsKlasse
{
    KOV_CLASS(TH7DsPost, TKOVDBForretningsKlasse)
public:
    // The association gets its owner and the property name "Kunde". SetUp registers the target
    // class under the same name, and the builder block publishes the property under it, so the
    // three texts must agree.
    TH7DsPost()
        : FKunde(new TKOVAssociation(this, QStringLiteral("Kunde")))
    { }
    // The cast is unchecked. It relies on SetUp having registered TH7DsKunde as the target of this
    // association.
    TH7DsKunde *Kunde() const { return static_cast<TH7DsKunde *>(FKunde->AsObject()); }
    void SetKunde(TH7DsKunde *V) { FKunde->SetAsObject(V); }

    // The row holds just the customer's id. Loading sets that id and leaves the customer object to
    // the association, which delivers it when Kunde() is called. Saving goes through SetAsVariant
    // because a missing reference needs a conversion that depends on the owner's class; the
    // accessor test below shows both outcomes.
    void CopyState(bool Save) override
    {
        inherited::CopyState(Save);
        if (Save)
            FieldByName(QStringLiteral("KUNDEID"))->SetAsVariant(FKunde->AsID());
        else
            FKunde->SetAsID(FieldByName(QStringLiteral("KUNDEID"))->GetAsString());
    }

protected:
    // Called from this destructor, while FKunde and the rest of the object are still intact; a
    // base class destructor would run after this part is gone.
    ~TH7DsPost() override { ReleaseAssociations(); }

private:
    TKOVAssociation *FKunde;
};

// A line identified by its voucher and line number (a composite user key).
class TH7DsLinje : public TKOVDBForretningsKlasse
{
    KOV_CLASS(TH7DsLinje, TKOVDBForretningsKlasse)
public:
    int Bilag() const { return FBilag; }
    void SetBilag(int V) { SetField(QStringLiteral("Bilag"), FBilag, V); }
    int Linje() const { return FLinje; }
    void SetLinje(int V) { SetField(QStringLiteral("Linje"), FLinje, V); }

    // BILAG and LINJE are written like ordinary columns although together they are the row's
    // identity. The table has no ID column, so a row that lacked one of them could not be found
    // again.
    void CopyState(bool Save) override
    {
        inherited::CopyState(Save);
        if (Save) {
            FieldByName(QStringLiteral("BILAG"))->SetAsInteger(FBilag);
            FieldByName(QStringLiteral("LINJE"))->SetAsInteger(FLinje);
        } else {
            FBilag = FieldByName(QStringLiteral("BILAG"))->GetAsInteger();
            FLinje = FieldByName(QStringLiteral("LINJE"))->GetAsInteger();
        }
    }

protected:
    ~TH7DsLinje() override = default;

private:
    int FBilag = 0;
    int FLinje = 0;
};

// Differs from the other classes just in its answer about the id 0. It has no properties, and
// SetUp maps it to the table Felt.
class TH7DsZero : public TKOVDBForretningsKlasse
{
    KOV_CLASS(TH7DsZero, TKOVDBForretningsKlasse)
public:
    // Static, so the answer belongs to the class and needs no object. Where 0 is a valid id it
    // can't also mean "no reference", which is why such a class stores NULL instead.
    static bool AcceptsZeroID(const TKOVClass *) { return true; }

protected:
    ~TH7DsZero() override = default;
};

// The names given here are what GetPropertyByName, hints and conditions look up as text. "Kort" is
// registered without a setter, since its value follows from Navn.
KOV_BEGIN_CLASS(TH7DsKunde, TKOVDBForretningsKlasse)
    .Property("Navn", &TH7DsKunde::Navn, &TH7DsKunde::SetNavn)
    .Property("Nummer", &TH7DsKunde::Nummer, &TH7DsKunde::SetNummer)
    .ReadOnly("Kort", &TH7DsKunde::Kort);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7DsVip, TH7DsKunde);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7DsPost, TKOVDBForretningsKlasse).Property("Kunde", &TH7DsPost::Kunde, &TH7DsPost::SetKunde);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7DsLinje, TKOVDBForretningsKlasse)
    .Property("Bilag", &TH7DsLinje::Bilag, &TH7DsLinje::SetBilag)
    .Property("Linje", &TH7DsLinje::Linje, &TH7DsLinje::SetLinje);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7DsZero, TKOVDBForretningsKlasse);
KOV_END_CLASS

class KOVDatasetTest : public KOVSqliteTest
{
protected:
    // Every test gets a new database file, but the class records and the association broker
    // outlive the fixture. The mapping to the database is therefore made again each time, while
    // settings that stay on those shared records are guarded below. The alias must exist before
    // the database is opened, and the tables come after that.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The list test stores the text 'TH7DsVip' in KOVCLASS, and that text has to lead to the
        // class when the row is read.
        RegisterClass(TH7DsVip::StaticClass());
        AddSqliteAlias(QStringLiteral("H7DS"), QStringLiteral("STANDARD"), FDir.filePath(QStringLiteral("h7ds.db")));
        // Two names are in play: the classes are mapped to the alias H7DS, while the tests' own
        // TQuery objects reach the connection by the database name H7Ds.
        OpenDatabase(QStringLiteral("H7DS"), QStringLiteral("H7Ds"));
        Exec(QStringLiteral(
            "CREATE TABLE KUNDE (ID INTEGER PRIMARY KEY, NAVN CHAR(10), NUMMER INTEGER, KOVVERSION INTEGER, "
            "KOVCLASS VARCHAR(40))"));
        Exec(QStringLiteral("CREATE TABLE POST (ID INTEGER PRIMARY KEY, KUNDEID INTEGER)"));
        // No ID column here: the object's id has to be put together from the two key columns.
        Exec(QStringLiteral("CREATE TABLE LINJE (BILAG INTEGER, LINJE INTEGER, PRIMARY KEY (BILAG, LINJE))"));
        // Dates and times are kept as plain integers, for example 20240131 for 31 January 2024 and
        // 134501 for 13:45:01, while STAMP holds a date and time in one text. One table thus gives
        // the field accessor a column for each conversion it is tested on.
        Exec(QStringLiteral("CREATE TABLE FELT (ID INTEGER PRIMARY KEY, DATO INTEGER, TID INTEGER, FLAG SMALLINT, "
                            "TEKST CHAR(10), G BINARY(16), REF INTEGER, STAMP DATETIME)"));
        const QList<std::pair<const TKOVClass *, QString>> tables = {
            {TH7DsKunde::StaticClass(), QStringLiteral("Kunde")}, {TH7DsVip::StaticClass(), QStringLiteral("Kunde")},
            {TH7DsPost::StaticClass(), QStringLiteral("Post")}, {TH7DsLinje::StaticClass(), QStringLiteral("Linje")},
            {TH7DsZero::StaticClass(), QStringLiteral("Felt")}};
        // The class records receive a bare pointer to the database, which FDb still owns. TearDown
        // has to clear it before the database goes.
        for (const auto &[cls, table] : tables) {
            TKOVDBForretningsKlasse::SetAliasName(cls, QStringLiteral("H7DS"));
            TKOVDBForretningsKlasse::SetDatabase(cls, FDb.get());
            TKOVDBForretningsKlasse::SetTableName(cls, table);
        }
        // Key fields stay on the class record, and ForgetDatabase does not clear them, so from the
        // second test in the same process on they are already there.
        if (DatasetAdm(TH7DsLinje::StaticClass())->KeyFields.isEmpty())
            TKOVDatasetObject::SetKeyFields(
                TH7DsLinje::StaticClass(), {QStringLiteral("Bilag"), QStringLiteral("Linje")});
        // The broker is shared by the tests in a process, so the definition is looked up first and
        // registered just when it is missing.
        if (!AssociationBroker()->FindDefinition(TH7DsPost::StaticClass(), QStringLiteral("Kunde")))
            AssociationBroker()->RegisterAssociation(
                TH7DsPost::StaticClass(), QStringLiteral("Kunde"), TH7DsKunde::StaticClass(), QString());
    }

    // The order matters. The classes still point at FDb after a test, so ForgetDatabase detaches
    // them before FDb is destroyed; the other way round they would hold a dangling pointer for a
    // moment and their cached tables would outlive the connection.
    void TearDown() override
    {
        AssociationBroker()->PurgeNodes();
        for (const TKOVClass *cls : {TH7DsKunde::StaticClass(), TH7DsVip::StaticClass(), TH7DsPost::StaticClass(),
                 TH7DsLinje::StaticClass(), TH7DsZero::StaticClass()})
            ForgetDatabase(cls);
        FDb.reset();
    }

    // Wraps the raw pointer from CreateHint, so a hint is freed even when an ASSERT leaves the
    // test early.
    std::unique_ptr<TKOVHint> Hint(const TKOVClass *Cls) { return std::unique_ptr<TKOVHint>(Cls->CreateHint()); }
};

// User keys and GUIDs ----------------------------------------------------------------------------------

TEST_F(KOVDatasetTest, UserKeysEncodeWithLengthPrefixes)
{
    const TKOVClass *cls = TH7DsLinje::StaticClass();
    // Each part is preceded by its length in three digits: "ab" becomes 002ab and "cd" becomes
    // 002cd. The lengths mark where a part ends, so a key may itself contain digits without being
    // misread.
    const QString encoded = TKOVDatasetObject::EncodeUserKeys(cls, {QStringLiteral("ab"), QStringLiteral("cd")});
    EXPECT_EQ(encoded, QStringLiteral("002ab002cd"));
    EXPECT_EQ(TKOVDatasetObject::DecodeUserKey(cls, encoded, 1), QStringLiteral("cd"));
    EXPECT_EQ(TKOVDatasetObject::DecodeUserKey(cls, encoded, 0), QStringLiteral("ab"));
    // An index past the last part gives an empty string and no exception.
    EXPECT_EQ(TKOVDatasetObject::DecodeUserKey(cls, encoded, 2), QString());
    // When all parts are empty the result is empty too, not "000000", so a missing key can be told
    // from a real one.
    EXPECT_EQ(TKOVDatasetObject::EncodeUserKeys(cls, {QString(), QString()}), QString());

    // A key still temporary belongs to an object never saved.
    EXPECT_THROW(TKOVDatasetObject::DecodeUserKey(cls, QStringLiteral("[USERKEYS]4"), 0), EKOVSaveException);
    ASSERT_NE(TKOVForretningsKlasse::GetClassError(cls), nullptr);
    // Decoding is static and has no object to put an error on, so it is left on the class. The
    // code 12 is the same one that an object gets when its key can't be built.
    EXPECT_EQ(TKOVForretningsKlasse::GetClassError(cls)->Code(), 12);
}

TEST_F(KOVDatasetTest, GuidBytesAreWordsLeastSignificantByteFirst)
{
    const QString guid = QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    const QByteArray bytes = GUIDToByteArray(guid);
    // The first three groups are turned round: 00112233 gives 33221100, 4455 gives 5544 and 6677
    // gives 7766. The last eight bytes keep the order in which they are written.
    EXPECT_EQ(bytes.toHex(), QByteArray("33221100554477668899aabbccddeeff"));
    EXPECT_EQ(ByteArrayToGUID(bytes), guid);
    // The two directions treat bad input differently: a text that is no GUID gives 16 zero bytes,
    // while a byte array of the wrong length throws.
    EXPECT_EQ(GUIDToByteArray(QStringLiteral("no guid")), QByteArray(16, '\0'));
    try {
        ByteArrayToGUID(QByteArray(15, '\1'));
        FAIL() << "short GUID";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("[ByteArrayToGUID] Input har ikke den forventede længde (16 bytes)"));
    }
}

// The field accessor ---------------------------------------------------------------------------------

TEST_F(KOVDatasetTest, FieldAccessorConvertsByColumnType)
{
    Exec(QStringLiteral(
        "INSERT INTO FELT VALUES (1, 20240131, 134501, 1, 'abc   ', NULL, NULL, '2024-01-31T12:00:00')"));
    // The second row holds the values that stand for nothing: date 0, time -1 and an empty text.
    // Its FLAG of 2 is neither of the usual 0 and 1.
    Exec(QStringLiteral("INSERT INTO FELT VALUES (2, 0, -1, 2, '', NULL, NULL, NULL)"));
    TQuery query;
    query.SetDatabaseName(QStringLiteral("H7Ds"));
    query.SetSQL(QStringLiteral("SELECT * FROM FELT ORDER BY ID"));
    // The same query is edited and posted further down, so it has to be opened for writing.
    query.SetRequestLive(true);
    query.Open();
    auto *owner = static_cast<TH7DsKunde *>(TH7DsKunde::StaticClass()->Create());
    TKOVField field(owner);
    // Rebinds the one accessor and returns a reference to it. A result must be used before the
    // next call, because that call moves the same accessor to another column.
    auto at = [&](const char *Name) -> TKOVField & {
        field.Bind(query.FieldByName(QString::fromLatin1(Name)));
        return field;
    };

    // The expected values are day numbers with the time as a fraction of a day. That is why noon
    // on the same date is expectedDate + 0.5 below.
    double expectedDate = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 1, 31, expectedDate));
    double expectedTime = 0;
    ASSERT_TRUE(TryEncodeTime(13, 45, 1, 0, expectedTime));
    EXPECT_EQ(at("DATO").GetAsDate(), expectedDate);
    EXPECT_DOUBLE_EQ(at("TID").GetAsTime(), expectedTime);
    EXPECT_TRUE(at("FLAG").GetAsBoolean());
    // The trailing blanks that a CHAR column can carry are cut off on reading.
    EXPECT_EQ(at("TEKST").GetAsString(), QStringLiteral("abc"));
    EXPECT_EQ(at("G").GetAsString(), QString());
    EXPECT_DOUBLE_EQ(at("STAMP").GetAsDate(), expectedDate + 0.5);

    query.Next();
    EXPECT_EQ(at("DATO").GetAsDate(), 0);
    // A missing time reads as -1, since 0 as a fraction of a day would be midnight. For dates 0 is
    // free to mean "none".
    EXPECT_EQ(at("TID").GetAsTime(), -1);
    // The stored 2 reads as false, so not every non-zero value counts as true.
    EXPECT_FALSE(at("FLAG").GetAsBoolean());

    query.Edit();
    at("DATO").SetAsDate(expectedDate);
    at("TID").SetAsTime(expectedTime);
    at("FLAG").SetAsBoolean(true);
    at("G").SetAsString(QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
    // An empty id becomes 0 in the column, because the owner's class does not accept 0 as an id.
    at("REF").SetAsVariant(QString());
    query.Post();
    // In SQL a NULL makes the whole concatenation NULL, so this one comparison also shows that all
    // five columns hold a value.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DATO || '/' || TID || '/' || FLAG || '/' || REF || '/' || hex(G) FROM FELT "
                                    "WHERE ID = 2"))
                  .toString(),
        QStringLiteral("20240131/134501/1/0/33221100554477668899AABBCCDDEEFF"));
    EXPECT_EQ(at("G").GetAsString(), QStringLiteral("{00112233-4455-6677-8899-AABBCCDDEEFF}"));

    // A class that accepts the id 0 stores a missing reference as NULL.
    auto *zero = static_cast<TH7DsZero *>(TH7DsZero::StaticClass()->Create());
    // A second accessor is needed because the conversion of a missing reference follows the class
    // of the object it was made with.
    TKOVField zeroField(zero);
    query.Edit();
    zeroField.Bind(query.FieldByName(QStringLiteral("REF")));
    zeroField.SetAsVariant(QVariant());
    query.Post();
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT REF FROM FELT WHERE ID = 2")).isNull());

    // Unbound, the accessor reads empty values and ignores writes.
    field.Bind(nullptr);
    EXPECT_EQ(field.GetAsString(), QString());
    EXPECT_EQ(field.GetAsInteger(), 0);
    EXPECT_EQ(field.GetAsTime(), -1);
    // The variant holds an empty string and is not a null variant; code that tests it with isNull
    // would be misled.
    EXPECT_EQ(field.GetAsVariant(), QVariant(QString()));
    field.SetAsInteger(5);
    // Both objects were made with Create instead of CreateNew, so they are ended here without
    // going through Free.
    owner->DestroyUnregistered();
    zero->DestroyUnregistered();
}

// Lists ------------------------------------------------------------------------------------------------

TEST_F(KOVDatasetTest, ListBuildsObjectsOfTheStoredClassAndRefreshesOnRequest)
{
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (1, 'Almindelig', 1, 1, 'TH7DsKunde')"));
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (2, 'Vigtig', 2, 1, 'TH7DsVip')"));
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (3, 'Fremmed', 3, 1, 'TUkendt')"));
    const TKOVClass *cls = TH7DsKunde::StaticClass();
    auto hint = Hint(cls);
    hint->AddSortProperty(QStringLiteral("Nummer"), false);
    TKOVObjectList *list = cls->List(hint.get());
    // Three rows, two objects: the row whose KOVCLASS names an unknown class is left out, and the
    // list does not fail because of it.
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Objects(0)->ClassType(), TH7DsKunde::StaticClass());
    EXPECT_EQ(list->Objects(1)->ClassType(), TH7DsVip::StaticClass());
    auto *first = static_cast<TH7DsKunde *>(list->Objects(0));

    // Changes the row behind the back of the living object. Without a refresh the next List finds
    // the object already in memory and leaves its values alone; with it, the row overwrites them.
    Exec(QStringLiteral("UPDATE KUNDE SET NAVN = 'Ny' WHERE ID = 1"));
    TKOVObjectList *again = cls->List(hint.get());
    EXPECT_EQ(first->Navn(), QStringLiteral("Almindelig"));
    FreeAndNilObjectList(again);
    // The refresh setting belongs to the persistent hint type, while CreateHint hands out the base
    // type. The cast holds because this class is stored in a database.
    static_cast<TKOVPersistentHint *>(hint.get())->SetRefresh(true);
    again = cls->List(hint.get());
    EXPECT_EQ(first->Navn(), QStringLiteral("Ny"));
    FreeAndNilObjectList(again);
    FreeAndNilObjectList(list);
}

TEST_F(KOVDatasetTest, PartialLoadCompletesOnFirstUseOfAnotherProperty)
{
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (1, 'Delvis', 42, 1, 'TH7DsKunde')"));
    const TKOVClass *cls = TH7DsKunde::StaticClass();
    auto hint = Hint(cls);
    hint->AddLoadAttribute(QStringLiteral("Navn"), false);
    // BuildSelect is called here outside List, so the hint is prepared by hand, and it is reset
    // afterwards before List uses it.
    cls->BeforeList(hint.get());
    // Id, version and class are selected although just Navn was asked for: without them the row
    // could not be given an identity or a class. NUMMER is missing from the text.
    EXPECT_EQ(TKOVSQLForretningsKlasse::BuildSelect(cls, hint.get()),
        QStringLiteral("SELECT KUNDE1.ID, KUNDE1.KOVVERSION, KUNDE1.KOVCLASS, KUNDE1.NAVN FROM KUNDE KUNDE1"));
    hint->Reset();
    TKOVObjectList *list = cls->List(hint.get());
    ASSERT_EQ(list->Count(), 1);
    auto *kunde = static_cast<TH7DsKunde *>(list->Objects(0));
    EXPECT_TRUE(kunde->IsPartiallyLoaded());
    EXPECT_EQ(kunde->Navn(), QStringLiteral("Delvis"));
    // The plain getter returns the member as it stands and loads nothing, hence 0. Going through
    // GetPropertyByName is what brings in the rest of the object, and then 42 appears.
    EXPECT_EQ(kunde->Nummer(), 0);
    EXPECT_EQ(kunde->GetPropertyByName(QStringLiteral("Nummer")).toInt(), 42);
    EXPECT_FALSE(kunde->IsPartiallyLoaded());
    FreeAndNilObjectList(list);
}

TEST_F(KOVDatasetTest, RelatedObjectsAreReadFromTheJoinedColumns)
{
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (7, 'Kunden', 1, 1, 'TH7DsKunde')"));
    Exec(QStringLiteral("INSERT INTO POST VALUES (1, 7)"));
    Exec(QStringLiteral("INSERT INTO POST VALUES (2, 7)"));
    const TKOVClass *cls = TH7DsPost::StaticClass();
    auto hint = Hint(cls);
    TKOVHint *kunde = TH7DsKunde::StaticClass()->CreateHint();
    // Asks for the customer's columns in the same select as the postings. The sub-hint is passed
    // on as a bare pointer and is not freed by the test.
    kunde->SetLoadAssociation(true);
    hint->AddSubHint(QStringLiteral("Kunde"), kunde);
    TKOVObjectList *list = cls->List(hint.get());
    ASSERT_EQ(list->Count(), 2);
    // The customer came with the postings; nothing is read when it is asked for.
    Exec(QStringLiteral("DELETE FROM KUNDE"));
    auto *post = static_cast<TH7DsPost *>(list->Objects(0));
    ASSERT_NE(post->Kunde(), nullptr);
    EXPECT_EQ(post->Kunde()->Navn(), QStringLiteral("Kunden"));
    // Both postings refer to id 7 and share one customer object, although the join delivers its
    // columns twice.
    EXPECT_EQ(static_cast<TH7DsPost *>(list->Objects(1))->Kunde(), post->Kunde());
    FreeAndNilObjectList(list);
}

TEST_F(KOVDatasetTest, CountsAndExtremesHonourConditionsLeftToMemory)
{
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (1, 'Anne', 3, 1, 'TH7DsKunde')"));
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (2, 'Bo', 9, 1, 'TH7DsKunde')"));
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (3, 'Anton', 5, 1, 'TH7DsKunde')"));
    const TKOVClass *cls = TH7DsKunde::StaticClass();

    auto all = Hint(cls);
    EXPECT_EQ(cls->ObjectCount(all.get()), 3);
    TKOVForretningsKlasse *max = cls->FindMaxObject(QStringLiteral("Nummer"), all.get());
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->ObjectID(), QStringLiteral("2"));
    // The find methods hand out a reference that the caller has to give back.
    max->Free();

    // "Kort" has no column: a COUNT(*) or MAX without it would count Bo as well.
    auto byInitial = Hint(cls);
    byInitial->AddCondition(QStringLiteral("Kort"), QStringLiteral("A"), ctEqual);
    // Anne and Anton pass the condition and Bo does not. Among those two the highest Nummer is
    // Anton's 5, so the maximum is id 3, although Bo's 9 is the highest in the table.
    EXPECT_EQ(cls->ObjectCount(byInitial.get()), 2);
    max = cls->FindMaxObject(QStringLiteral("Nummer"), byInitial.get());
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->ObjectID(), QStringLiteral("3"));
    max->Free();

    // A new object in memory beats the stored ones.
    auto *ny = CreateNew<TH7DsKunde>();
    ny->SetNavn(QStringLiteral("Ny"));
    ny->SetNummer(20);
    auto withMemory = Hint(cls);
    withMemory->SetIncludeMemObjects(true);
    max = cls->FindMaxObject(QStringLiteral("Nummer"), withMemory.get());
    // The result is the very object made above, since 20 beats the stored 9. It now carries two
    // references, one from CreateNew and one from the search, so it is freed twice: through max
    // here and through ny at the end.
    EXPECT_EQ(max, ny);
    TKOVForretningsKlasse::Free(max);
    TKOVForretningsKlasse *min = cls->FindMinObject(QStringLiteral("Nummer"), withMemory.get());
    ASSERT_NE(min, nullptr);
    // The memory object is also a candidate for the minimum, but its 20 loses to Anne's stored 3.
    EXPECT_EQ(min->ObjectID(), QStringLiteral("1"));
    min->Free();
    ny->Free();
}

TEST_F(KOVDatasetTest, SqlListAndProcedureRows)
{
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (1, 'Et', 1, 1, 'TH7DsKunde')"));
    Exec(QStringLiteral("INSERT INTO KUNDE VALUES (2, 'To', 2, 1, 'TH7DsKunde')"));
    const TKOVClass *cls = TH7DsKunde::StaticClass();
    auto withCondition = Hint(cls);
    // A hint given along with ready-made SQL may carry a sort order, as further down, but a search
    // condition is refused before anything is listed.
    withCondition->AddCondition(QStringLiteral("Navn"), QStringLiteral("Et"), ctEqual);
    try {
        TKOVDatasetObject::SQLList(cls, QStringLiteral("SELECT * FROM KUNDE"), withCondition.get());
        FAIL() << "conditions with SQL";
    } catch (const EKOVFrameworkError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TKOVDatasetObject.SQLList: Hint must not contain search-criteria"));
    }
    try {
        // The table does not exist. The caller sees the framework's own error and message instead
        // of the driver's.
        TKOVDatasetObject::SQLList(cls, QStringLiteral("SELECT * FROM INGEN"), nullptr);
        FAIL() << "bad SQL";
    } catch (const EKOVFrameworkError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TKOVDatasetObject.SQLList: SQL cannot be interpreted"));
    }
    auto sorted = Hint(cls);
    // The SQL has no ORDER BY, so the order comes from the hint: descending on Nummer puts id 2
    // first.
    sorted->AddSortProperty(QStringLiteral("Nummer"), true);
    TKOVObjectList *list = TKOVDatasetObject::SQLList(cls, QStringLiteral("SELECT * FROM KUNDE"), sorted.get());
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Objects(0)->ObjectID(), QStringLiteral("2"));

    // A procedure row reloads the live object and makes the others.
    TQuery row;
    row.SetDatabaseName(QStringLiteral("H7Ds"));
    // A select of constants plays the part of a procedure's result. It has no KOVCLASS column, so
    // the class comes from the argument.
    row.SetSQL(QStringLiteral("SELECT 2 AS ID, 'Andet' AS NAVN, 5 AS NUMMER"));
    row.Open();
    TKOVForretningsKlasse *live = TKOVDatasetObject::FindByProcedure(cls, &row);
    // Id 2 is still held by the list, so the same object comes back with the row's values: Navn is
    // now "Andet" although the table still says "To".
    EXPECT_EQ(live, list->Objects(0));
    EXPECT_EQ(static_cast<TH7DsKunde *>(live)->Navn(), QStringLiteral("Andet"));
    TKOVForretningsKlasse::Free(live);
    row.SetSQL(QStringLiteral("SELECT 8 AS ID, 'Ny' AS NAVN, 6 AS NUMMER"));
    row.Open();
    TKOVForretningsKlasse *made = TKOVDatasetObject::FindByProcedure(cls, &row);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<TH7DsKunde *>(made)->Nummer(), 6);
    // A newly made object comes back with one reference, the caller's, so a single Free is enough.
    EXPECT_EQ(TaskBroker()->GetRefCount(made), 1);
    TKOVForretningsKlasse::Free(made);
    FreeAndNilObjectList(list);
}

// User-key objects -----------------------------------------------------------------------------------

TEST_F(KOVDatasetTest, UserKeyObjectsTakeTheirKeyWhenSaved)
{
    const TKOVClass *cls = TH7DsLinje::StaticClass();
    auto *linje = CreateNew<TH7DsLinje>();
    // Until it is saved the object has a temporary id with this prefix, because its real key
    // depends on values not yet set.
    EXPECT_TRUE(linje->ObjectID().startsWith(QStringLiteral("[USERKEYS]")));
    linje->SetBilag(5);
    linje->SetLinje(12);
    linje->SaveObject();
    // Bilag 5 gives 001 and 5, Linje 12 gives 002 and 12, together 001500212. The same text finds
    // the object again below.
    EXPECT_EQ(linje->ObjectID(),
        QStringLiteral("0015002"
                       "12"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT BILAG || '/' || LINJE FROM LINJE")).toString(), QStringLiteral("5/12"));
    linje->Free();

    TKOVForretningsKlasse *found = cls->Find(QStringLiteral("001500212"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(static_cast<TH7DsLinje *>(found)->Linje(), 12);
    found->Free();
}

TEST_F(KOVDatasetTest, UserKeyObjectWithoutKeysCannotBeSaved)
{
    auto *linje = CreateNew<TH7DsLinje>();
    // Integer keys always have a value; only text keys can be empty, so the check is made directly.
    TKOVDatasetObjectAdm *adm = DatasetAdm(TH7DsLinje::StaticClass());
    const QStringList keys = adm->KeyFields;
    // No property has this name, so no key value can be collected from it.
    adm->KeyFields = {QStringLiteral("Ukendt")};
    EXPECT_THROW(linje->BuildUserKeyID(), EKOVSaveException);
    // The key fields sit on the class record shared by all the tests. SetUp sets them just when
    // they are empty, so a list left changed here would stay wrong for the tests that follow.
    adm->KeyFields = keys;
    ASSERT_NE(linje->Error(), nullptr);
    EXPECT_EQ(linje->Error()->Code(), 12);
    linje->Free();
}

TEST_F(KOVDatasetTest, DeletedUserKeyComesBackUnlessTheKeyWasTaken)
{
    Exec(QStringLiteral("INSERT INTO LINJE VALUES (1, 1)"));
    Exec(QStringLiteral("INSERT INTO LINJE VALUES (1, 2)"));
    const TKOVClass *cls = TH7DsLinje::StaticClass();
    // Both keys follow the length rule: 1 and 1 give 001 1 001 1, and 1 and 2 give 001 1 001 2,
    // written without the blanks.
    const QString key1 = QStringLiteral("00110011");
    const QString key2 = QStringLiteral("00110012");
    auto *first = static_cast<TH7DsLinje *>(cls->Find(key1));
    auto *second = static_cast<TH7DsLinje *>(cls->Find(key2));
    ASSERT_TRUE(first && second);

    TKOVEditSession session;
    session.Start();
    first->DeleteObject(nullptr);
    second->DeleteObject(nullptr);
    // Stop ends the recording but carries nothing out. The deletes wait in the session, which is
    // why they can still be rolled back.
    session.Stop();
    // A deleted object gives up its key by taking an id that wraps it. The old key stays at the
    // end of the text, from where it can be recovered.
    EXPECT_TRUE(first->ObjectID().startsWith(QStringLiteral("[DELETED")));
    EXPECT_TRUE(first->ObjectID().endsWith(key1));

    // A new line takes the second key while the old one waits for its delete.
    auto *replacement = CreateNew<TH7DsLinje>();
    replacement->SetBilag(1);
    replacement->SetLinje(2);
    // Builds the key without saving, so the key is taken in memory while the table still holds the
    // old row.
    replacement->BuildUserKeyID();
    EXPECT_EQ(replacement->ObjectID(), key2);

    session.Rollback();
    // The first key is still free, so its object gets it back. The second now belongs to the
    // replacement, and two living objects can't share an id, so the old line falls back to a
    // temporary one.
    EXPECT_EQ(first->ObjectID(), key1);
    EXPECT_TRUE(second->ObjectID().startsWith(QStringLiteral("[USERKEYS]")));
    // Both rows remain: the deletes were never carried out and the replacement was never saved.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LINJE")).toInt(), 2);
    first->Free();
    second->Free();
    replacement->Free();
}

} // namespace KOVDatasetTest
