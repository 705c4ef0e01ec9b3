#pragma once

// Declares TKOVSQLForretningsKlasseAdm, TKOVSQLClassFunctions, TKOVSQLForretningsKlasse, TKOVTableNode and TKOVSQLHint.
//
// SQL persistence: turns query hints into SQL text for business objects stored one object per table
// row. It writes statements only; the dataset and database layers run them. The dialect hooks
// (join style, wildcards, name mapping) are class functions, so a subclass changes the dialect by
// overriding a few of them.

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "kovtools/KOVPersistentForretningsKlasse.h"

class TKOVAssociation;
class TKOVSQLHint;
class TKOVTableNode;

class TKOVSQLForretningsKlasseAdm : public TKOVForretningsKlasseAdm
{
public:
    explicit TKOVSQLForretningsKlasseAdm(const TKOVClass *Cls);
    ~TKOVSQLForretningsKlasseAdm() override;

    // -1 not decided, 0 maximum plus one, 1 id table, 2 high/low
    qint16 IDMode = -1;
    QString DatabaseName;
    QString IDStatement;
    QString TableName;
    std::unique_ptr<QStringList> FieldList;
    QString ReferenceSuffix = QStringLiteral("id");
    QString DriverName;
    // -1 not known yet, 0 no blob columns, 1 some
    qint16 BlobState = -1;

    virtual QString GetDriverName();
    virtual int HasBlobFields();
};

// Class functions added by the SQL layer.
struct TKOVSQLClassFunctions : TKOVPersistentClassFunctions
{
    QString (*GetDeleteListSQL)(const TKOVClass *Self, TKOVHint *Hint) = nullptr;
    QString (*GetCountSQL)(const TKOVClass *Self, TKOVHint *Hint) = nullptr;
    QString (*GetJoinCondition)(const TKOVClass *Self, const TKOVClass *ClassA, const TKOVClass *ClassB,
        const QString &Op, const QString &RelationName, const QString &AliasB, const QString &AliasA)
        = nullptr;
    QString (*GetRelationSQL)(const TKOVClass *Self, TKOVAssociation *Association) = nullptr;
    QString (*GetColumnName)(const TKOVClass *Self, const QString &PropertyName) = nullptr;
    QString (*FormatSQLValue)(const TKOVClass *Self, const QString &PropertyName, const QVariant &Value, TTypeKind Kind,
        TCompareTypes CompareType)
        = nullptr;
    QString (*BuildCondition)(const TKOVClass *Self, const QString &PropertyName, const QString &Column,
        bool CaseSensitive, TTypeKind Kind, TCompareTypes CompareType, const QVariant &Value, const QString &Alias)
        = nullptr;
    QString (*GetExtremeSQL)(const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint, bool Minimum)
        = nullptr;
    QString (*GetIDSQL)(const TKOVClass *Self) = nullptr;
    bool (*UseAccessWildcards)(const TKOVClass *Self) = nullptr;
    int (*GetJoinStyle)(const TKOVClass *Self) = nullptr;
    QString (*MapTableName)(const TKOVClass *Self, const QString &Name, bool ForRead) = nullptr;
    QString (*MapColumnName)(const TKOVClass *Self, const QString &Name) = nullptr;
    QStringList *(*GetFieldList)(const TKOVClass *Self) = nullptr;
    bool (*ObjectIDIsText)(const TKOVClass *Self) = nullptr;
    void (*SetIDMode)(const TKOVClass *Self, int Mode) = nullptr;
    bool (*PartialLoadTest)(const TKOVClass *Self, const QString &PropertyName) = nullptr;
};

// The SQL class functions of a class of this chain; EKOVFrameworkError for any other class.
const TKOVSQLClassFunctions &SQLFunctions(const TKOVClass *Cls);
TKOVSQLForretningsKlasseAdm *SQLAdm(const TKOVClass *Cls);

class TKOVSQLForretningsKlasse : public TKOVPersistentForretningsKlasse
{
    KOV_CLASS(TKOVSQLForretningsKlasse, TKOVPersistentForretningsKlasse)

public:
    using ClassFunctionsType = TKOVSQLClassFunctions;
    template<class T>
    static void FillClassFunctions(TKOVSQLClassFunctions &F);

    TKOVSQLForretningsKlasse();

    static TKOVForretningsKlasseAdm *CreateAdm(const TKOVClass *Self);
    static void BeforeList(const TKOVClass *Self, TKOVHint *Hint);
    static TKOVHint *CreateHint(const TKOVClass *Self);
    static TKOVObjectList *List(const TKOVClass *Self, TKOVHint *Hint);
    void CheckPartialLoad(const QString &Name) override;

    // Statements of one object.
    virtual QString GetDeleteSQL();
    virtual QString GetLoadSQL();
    virtual QString GetReadObjectSQL();
    // The condition on this object's id over the (mapped) table name.
    QString IDCondition(const QString &Alias);

    static QString GetDeleteListSQL(const TKOVClass *Self, TKOVHint *Hint);
    static QString GetCountSQL(const TKOVClass *Self, TKOVHint *Hint);
    static QString GetJoinCondition(const TKOVClass *Self, const TKOVClass *ClassA, const TKOVClass *ClassB,
        const QString &Op, const QString &RelationName, const QString &AliasB, const QString &AliasA);
    static QString GetRelationSQL(const TKOVClass *Self, TKOVAssociation *Association);
    static QString GetColumnName(const TKOVClass *Self, const QString &PropertyName);
    static QString FormatSQLValue(const TKOVClass *Self, const QString &PropertyName, const QVariant &Value,
        TTypeKind Kind, TCompareTypes CompareType);
    static QString BuildCondition(const TKOVClass *Self, const QString &PropertyName, const QString &Column,
        bool CaseSensitive, TTypeKind Kind, TCompareTypes CompareType, const QVariant &Value, const QString &Alias);
    static QString GetExtremeSQL(const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint, bool Minimum);
    static QString GetIDSQL(const TKOVClass *Self);
    static bool UseAccessWildcards(const TKOVClass *Self);
    static int GetJoinStyle(const TKOVClass *Self);
    static QString MapTableName(const TKOVClass *Self, const QString &Name, bool ForRead);
    static QString MapColumnName(const TKOVClass *Self, const QString &Name);
    static QStringList *GetFieldList(const TKOVClass *Self);
    static bool ObjectIDIsText(const TKOVClass *Self);
    static void SetIDMode(const TKOVClass *Self, int Mode);
    // Whether a property may be read without completing a partially loaded object; none here.
    static bool PartialLoadTest(const TKOVClass *Self, const QString &PropertyName);

    static QString GetDatabaseName(const TKOVClass *Self);
    static void SetDatabaseName(const TKOVClass *Self, const QString &Name);
    static QString GetTableName(const TKOVClass *Self);
    static QString GetReadObjectTableName(const TKOVClass *Self);
    static void SetTableName(const TKOVClass *Self, const QString &Name);

    // The table nodes and where text of Hint (a sub-hint of TopHint, or TopHint itself).
    static TKOVTableNode *BuildTables(const TKOVClass *Self, TKOVHint *TopHint, TKOVHint *Hint);
    static QString BuildSelect(const TKOVClass *Self, TKOVHint *Hint, TKOVTableNode *ParentNode = nullptr);

protected:
    ~TKOVSQLForretningsKlasse() override;
};

// One table of a statement being built.
class TKOVTableNode : public TObject
{
public:
    TKOVTableNode();
    ~TKOVTableNode() override;

    QString TableName;
    QString Alias;
    QString JoinCondition;
    QString DatabaseName;
    bool LoadAssociation = false;
    const TKOVClass *Class = nullptr;
    bool OuterJoin = false;
    bool NotExists = false;
    TKOVTableNode *ParentNode = nullptr;
    TKOVHint *SubHint = nullptr;
    bool OrJoined = false;
    // The properties loaded; null when all columns are.
    std::unique_ptr<QStringList> LoadList;
    // Where this table's columns lie in a row of the statement (set when the rows are read).
    int ColumnOffset = 0;
    int ColumnCount = -1;
};

class TKOVSQLHint : public TKOVPersistentHint
{
    KOV_CLASS(TKOVSQLHint, TKOVPersistentHint)

public:
    explicit TKOVSQLHint(const TKOVClass *Class = nullptr);
    ~TKOVSQLHint() override;

    void AddObjectIDToLoadList() override;
    void Assign(TObject *Source) override;
    void AddLoadAttribute(const QString &Path, bool Flag) override;
    void Reset() override;

    bool Count = false;
    QString MinimumProperty;
    QString MaximumProperty;
    int TableCounter = 1;
    QString SelectPrefix;
    QString ExtraText;
    // Table nodes of the statement; the top hint owns them, a sub-hint only lists its own.
    QList<TKOVTableNode *> Tables;
    QString ExtraText2;
    QString WhereText;
    QString OrderText;
    bool MemoryCheck = false;
    bool CrossDatabase = false;
    bool ManyRelation = false;
    // The conditions hold an OR (set while the tables are built).
    bool HasOr = false;

private:
    void ClearSubHintTables();
};

template<class T>
void TKOVSQLForretningsKlasse::FillClassFunctions(TKOVSQLClassFunctions &F)
{
    TKOVPersistentForretningsKlasse::FillClassFunctions<T>(F);
    F.GetDeleteListSQL = &T::GetDeleteListSQL;
    F.GetCountSQL = &T::GetCountSQL;
    F.GetJoinCondition = &T::GetJoinCondition;
    F.GetRelationSQL = &T::GetRelationSQL;
    F.GetColumnName = &T::GetColumnName;
    F.FormatSQLValue = &T::FormatSQLValue;
    F.BuildCondition = &T::BuildCondition;
    F.GetExtremeSQL = &T::GetExtremeSQL;
    F.GetIDSQL = &T::GetIDSQL;
    F.UseAccessWildcards = &T::UseAccessWildcards;
    F.GetJoinStyle = &T::GetJoinStyle;
    F.MapTableName = &T::MapTableName;
    F.MapColumnName = &T::MapColumnName;
    F.GetFieldList = &T::GetFieldList;
    F.ObjectIDIsText = &T::ObjectIDIsText;
    F.SetIDMode = &T::SetIDMode;
    F.PartialLoadTest = &T::PartialLoadTest;
}
