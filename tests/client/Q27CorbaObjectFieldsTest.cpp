// A class record published from a table of fields (TClientField, as the generated members are) is the record
// the builder makes from the generated getters and setters: the same properties in the same order, kinds and
// type names, reading completing a partial load, writing through the change hooks and upper-casing, and
// Assign copying what it copies.

#include <gtest/gtest.h>

#include "kovtools/KOVClassBuilder.h"
#include "modules/main/Q27CorbaObject.h"
#include "platform/Exception.h"

namespace Q27CorbaObjectFieldsTest {

enum class TFarve : int { Roed, Groen, Blaa };

// The members with the getters and setters the generator writes; the record is each subclass's.
class TProbe : public TQ27CorbaObject
{
    KOV_CLASS(TProbe, TQ27CorbaObject)

public:
    int nr() const { return Loaded(QStringLiteral("nr"), FNr); }
    void Setnr(int Value) { SetField(QStringLiteral("nr"), FNr, Value); }
    qint64 loebenr() const { return Loaded(QStringLiteral("loebenr"), FLoebenr); }
    void Setloebenr(qint64 Value) { SetField(QStringLiteral("loebenr"), FLoebenr, Value); }
    double beloeb() const { return Loaded(QStringLiteral("beloeb"), FBeloeb); }
    void Setbeloeb(double Value) { SetField(QStringLiteral("beloeb"), FBeloeb, Value); }
    bool aktiv() const { return Loaded(QStringLiteral("aktiv"), FAktiv); }
    void Setaktiv(bool Value) { SetField(QStringLiteral("aktiv"), FAktiv, Value); }
    QString navn() const { return Loaded(QStringLiteral("navn"), FNavn); }
    void Setnavn(const QString &Value) { SetField(QStringLiteral("navn"), FNavn, UpCaseFirst(Value)); }
    QChar kode() const { return Loaded(QStringLiteral("kode"), FKode); }
    void Setkode(QChar Value)
    {
        UpCaseChar(Value);
        SetField(QStringLiteral("kode"), FKode, Value);
    }
    TFarve farve() const { return static_cast<TFarve>(Loaded(QStringLiteral("farve"), FFarve)); }
    void Setfarve(TFarve Value) { SetField(QStringLiteral("farve"), FFarve, static_cast<int>(Value)); }
    int laast() const { return Loaded(QStringLiteral("laast"), FLaast); }
    QString note() const { return Loaded(QStringLiteral("note"), FNote); }
    void Setnote(const QString &Value) { SetField(QStringLiteral("note"), FNote, Value); }
    // A getter of a class whose getters read plainly.
    int fri() const { return FFri; }
    void Setfri(int Value) { SetField(QStringLiteral("fri"), FFri, Value); }

    void CheckPartialLoad(const QString &Name) override { Loads.append(Name); }
    void OnPreSetProperty(const QString &Name) override
    {
        Writes.append(Name);
        TQ27CorbaObject::OnPreSetProperty(Name);
    }
    void AssignFrom(const TProbe &Source, const TClientField *Fields, std::size_t Count)
    {
        AssignFields(Source, Fields, Count);
    }

    QStringList Loads;
    QStringList Writes;
    int FNr = 0;
    qint64 FLoebenr = 0;
    double FBeloeb = 0.0;
    bool FAktiv = false;
    QString FNavn;
    QChar FKode;
    int FFarve = 0;
    int FLaast = 0;
    QString FNote; // Assign leaves it alone
    int FFri = 0;
};

KOV_BEGIN_CLASS(TProbe, TProbe::inherited);
KOV_END_CLASS

class TByBuilder : public TProbe
{
    KOV_CLASS(TByBuilder, TProbe)
};

KOV_BEGIN_CLASS(TByBuilder, TByBuilder::inherited)
    .Property("nr", &TByBuilder::nr, &TByBuilder::Setnr)
    .Property("loebenr", &TByBuilder::loebenr, &TByBuilder::Setloebenr)
    .Property("beloeb", &TByBuilder::beloeb, &TByBuilder::Setbeloeb)
    .Property("aktiv", &TByBuilder::aktiv, &TByBuilder::Setaktiv)
    .Property("navn", &TByBuilder::navn, &TByBuilder::Setnavn)
    .Property("kode", &TByBuilder::kode, &TByBuilder::Setkode)
    .Property("farve", &TByBuilder::farve, &TByBuilder::Setfarve)
    .Type("Farve")
    .ReadOnly("laast", &TByBuilder::laast)
    .Property("note", &TByBuilder::note, &TByBuilder::Setnote)
    .Property("fri", &TByBuilder::fri, &TByBuilder::Setfri);
KOV_END_CLASS

class TByTable : public TProbe
{
    KOV_CLASS(TByTable, TProbe)

public:
    static const TClientField Fields[];
};

constinit const TClientField TByTable::Fields[] = {
    {u"nr", &TByTable::FNr},
    {u"loebenr", &TByTable::FLoebenr},
    {u"beloeb", &TByTable::FBeloeb},
    {u"aktiv", &TByTable::FAktiv},
    {u"navn", &TByTable::FNavn, TClientField::UpCase},
    {u"kode", &TByTable::FKode, TClientField::UpCase},
    {u"farve", &TByTable::FFarve, TClientField::Enum, "Farve"},
    {u"laast", &TByTable::FLaast, TClientField::ReadOnly},
    {u"note", &TByTable::FNote, TClientField::NotAssigned},
    {u"fri", &TByTable::FFri, TClientField::PlainGetter},
};

// The table in two runs, as the generator writes it around a property of another kind.
KOV_BEGIN_CLASS(TByTable, TByTable::inherited)
    .Properties(&AddClientFields, Fields, 4)
    .Properties(&AddClientFields, Fields + 4, 6);
KOV_END_CLASS

// A probe as a store makes it, never registered.
template<class P>
struct TLoose
{
    TLoose()
        : Obj(static_cast<P *>(P::StaticClass()->Create()))
    {
        Obj->SetTracking(false);
        Obj->SetObjectID(QStringLiteral("P1"));
    }
    ~TLoose() { Obj->DestroyUnregistered(); }
    TLoose(const TLoose &) = delete;
    TLoose &operator=(const TLoose &) = delete;
    P *operator->() const { return Obj; }
    P *Obj;
};

TEST(Q27CorbaObjectFields, TheTableGivesTheRecordTheBuilderGives)
{
    const QList<const TKOVPropInfo *> &built = TByBuilder::StaticClass()->Properties();
    const QList<const TKOVPropInfo *> &table = TByTable::StaticClass()->Properties();
    ASSERT_EQ(table.size(), built.size());
    ASSERT_GE(built.size(), 10);
    for (qsizetype k = 0; k < built.size(); ++k) {
        SCOPED_TRACE(built[k]->Name.toStdString());
        EXPECT_EQ(table[k]->Name, built[k]->Name);
        EXPECT_EQ(table[k]->Kind, built[k]->Kind);
        EXPECT_EQ(table[k]->TypeName(), built[k]->TypeName());
        EXPECT_EQ(table[k]->IsReadOnly(), built[k]->IsReadOnly());
        EXPECT_EQ(bool(table[k]->GetText), bool(built[k]->GetText));
        EXPECT_EQ(bool(table[k]->GetDouble), bool(built[k]->GetDouble));
        EXPECT_EQ(bool(table[k]->GetInt), bool(built[k]->GetInt));
    }
    EXPECT_EQ(TByTable::StaticClass()->FindProperty(u"Farve")->TypeName(), QStringLiteral("Farve"));
}

// Each property written by name as a screen writes it, then read by name: the loads it completed, the
// writes the hooks saw and the values read are the builder's.
TEST(Q27CorbaObjectFields, PropertiesReadAndWriteAsTheGeneratedAccessors)
{
    const struct
    {
        const char *Name;
        QVariant Written;
    } writes[] = {
        {"nr", QStringLiteral("12")},
        {"loebenr", qint64(10000000007LL)},
        {"beloeb", QStringLiteral("2,5")},
        {"aktiv", true},
        {"navn", QStringLiteral("ødegaard")},
        {"kode", QStringLiteral("åb")},
        {"farve", 2},
        {"note", QStringLiteral("x")},
        {"fri", 3},
    };
    TLoose<TByBuilder> built;
    TLoose<TByTable> table;
    for (const auto &w : writes) {
        const QString name = QString::fromLatin1(w.Name);
        built->SetPropertyByName(name, w.Written);
        table->SetPropertyByName(name, w.Written);
        EXPECT_EQ(table->GetPropertyByName(name), built->GetPropertyByName(name)) << w.Name;
    }
    EXPECT_EQ(table->GetPropertyByName(QStringLiteral("laast")), built->GetPropertyByName(QStringLiteral("laast")));
    EXPECT_THROW(table->SetPropertyByName(QStringLiteral("nr"), QStringLiteral("tolv")), Exception);
    EXPECT_EQ(table->FNavn, QStringLiteral("Ødegaard"));
    EXPECT_EQ(table->FKode, QChar(u'Å'));
    EXPECT_EQ(table->FFarve, static_cast<int>(TFarve::Blaa));
    // The readers without a variant answer what Get answers and complete the same loads.
    for (TProbe *probe : {static_cast<TProbe *>(built.Obj), static_cast<TProbe *>(table.Obj)}) {
        for (const TKOVPropInfo *prop : probe->ClassType()->Properties()) {
            SCOPED_TRACE(prop->Name.toStdString());
            const qsizetype before = probe->Loads.size();
            QVariant typed;
            if (prop->GetText)
                typed = prop->GetText(probe);
            else if (prop->GetDouble)
                typed = prop->GetDouble(probe);
            else if (prop->GetInt)
                typed = prop->GetInt(probe);
            else
                continue;
            const QStringList typedLoads = probe->Loads.mid(before);
            const qsizetype between = probe->Loads.size();
            EXPECT_EQ(typed, prop->Get(probe));
            EXPECT_EQ(typedLoads, probe->Loads.mid(between));
        }
    }
    EXPECT_EQ(table->Writes, built->Writes);
    EXPECT_EQ(table->Loads, built->Loads);
    EXPECT_TRUE(table->Loads.contains(QStringLiteral("beloeb")));
    EXPECT_TRUE(table->Writes.contains(QStringLiteral("kode")));
}

// Assign copies the fields that Assign copies, completing the source's partial load and upper-casing as
// the setters do; a read-only field and one Assign leaves alone keep their values.
TEST(Q27CorbaObjectFields, AssignCopiesWhatTheTableSays)
{
    TLoose<TByTable> source;
    source->FNr = 4;
    source->FLoebenr = 5;
    source->FBeloeb = 6.5;
    source->FAktiv = true;
    source->FNavn = QStringLiteral("æble");
    source->FKode = QChar(u'x');
    source->FFarve = 1;
    source->FLaast = 7;
    source->FNote = QStringLiteral("n");
    source->FFri = 8;
    TLoose<TByTable> copy;
    copy->AssignFrom(*source.Obj, TByTable::Fields, 10);
    EXPECT_EQ(copy->FNr, 4);
    EXPECT_EQ(copy->FLoebenr, 5);
    EXPECT_EQ(copy->FBeloeb, 6.5);
    EXPECT_TRUE(copy->FAktiv);
    EXPECT_EQ(copy->FNavn, QStringLiteral("Æble"));
    EXPECT_EQ(copy->FKode, QChar(u'X'));
    EXPECT_EQ(copy->FFarve, 1);
    EXPECT_EQ(copy->FLaast, 0);
    EXPECT_TRUE(copy->FNote.isEmpty());
    EXPECT_EQ(copy->FFri, 8);
    const QStringList assigned{QStringLiteral("nr"), QStringLiteral("loebenr"), QStringLiteral("beloeb"),
        QStringLiteral("aktiv"), QStringLiteral("navn"), QStringLiteral("kode"), QStringLiteral("farve")};
    EXPECT_EQ(source->Loads, assigned);
    EXPECT_EQ(copy->Writes, assigned + QStringList{QStringLiteral("fri")});
}

} // namespace Q27CorbaObjectFieldsTest
