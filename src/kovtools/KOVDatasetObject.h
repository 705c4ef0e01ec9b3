#pragma once

// Declares TKOVDatasetObject with Adm, class functions and hint; TKOVField, TListInfo(Stack), TObjectIDFactory and kin.
//
// Dataset persistence: business objects read from the rows of a dataset and written back, related
// objects loaded from joined columns of the same rows, composite user keys, version checks, counting,
// deleting and finding by SQL, and new object ids. How a statement is opened, on which database and
// within which transaction is left to the database layer (KOVDBForretningsKlasse).

#include <memory>
#include <optional>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "kovtools/KOVSQLForretningsKlasse.h"

class TDataSet;
class TDatabase;
class TField;
class TKOVDatasetObject;
class TKOVObjectList;

class TKOVDatasetObjectAdm : public TKOVSQLForretningsKlasseAdm
{
public:
    explicit TKOVDatasetObjectAdm(const TKOVClass *Cls);
    ~TKOVDatasetObjectAdm() override;

    // Kept on the administration object of TKOVDatasetObject itself, shared by all classes.
    double LastLow = 0;
    QString AliasName;
    // Last number of temporary and deleted user-key ids, and the cached last id of id mode 0.
    int UserKeyCounter = 0;
    // Columns of a composite key; empty when the class uses the id column.
    QStringList KeyFields;
    // Per association property (names compared without case) the key columns holding the related key.
    QMap<QString, QStringList> AssociationFields;
    // Data types of the table's fields in field order (TFieldType values), when known.
    std::optional<QList<int>> FieldTypes;
    int HighDigits = 0;
    int LowDigits = 0;

    virtual QString GetAliasName();
    virtual void SetAliasName(const QString &Alias);
    // Supplied by the database layer; the base has no database to work on.
    virtual void CommitTransaction(TDatabase *Database);
    virtual bool InTransaction(TDatabase *Database);
    virtual void RollbackTransaction(TDatabase *Database);
    virtual void StartTransaction(TDatabase *Database);

    // The key columns of an association property; null when it has none.
    const QStringList *FindAssociationFields(const QString &PropertyName) const;
};

TKOVDatasetObjectAdm *DatasetAdm(const TKOVClass *Cls);

// Class functions added by the dataset layer.
struct TKOVDatasetClassFunctions : TKOVSQLClassFunctions
{
    TDataSet *(*OpenClassSQL)(const TKOVClass *Self, const QString &SQL, bool RequestLive) = nullptr;
    TDataSet *(*OpenSQL)(const TKOVClass *Self, const QString &SQL, bool RequestLive, bool Execute, TDatabase *Database)
        = nullptr;
    QString (*DecodeUserKey)(const TKOVClass *Self, const QString &Text, int N) = nullptr;
    TKOVForretningsKlasse *(*CreateFromRow)(
        const TKOVClass *Self, TDataSet *Dataset, int Offset, int Count, const QStringList *LoadList, const QString &Id)
        = nullptr;
    QString (*FindAssociationProperty)(const TKOVClass *Self, const QString &Column) = nullptr;
    TDatabase *(*GetClassDatabase)(const TKOVClass *Self) = nullptr;
    QString (*RowObjectID)(const TKOVClass *Self, TDataSet *Dataset, int Offset) = nullptr;
    TKOVForretningsKlasse *(*ObjectFromRow)(
        const TKOVClass *Self, TDataSet *Dataset, int Offset, TKOVHint *Hint, int Count)
        = nullptr;
    void (*TraceSQL)(const TKOVClass *Self, const QString &SQL) = nullptr;
    QString (*EncodeUserKeys)(const TKOVClass *Self, const QStringList &Values) = nullptr;
    TKOVForretningsKlasse *(*FindByProcedure)(const TKOVClass *Self, TDataSet *Row) = nullptr;
    void (*SetAliasName)(const TKOVClass *Self, const QString &Alias) = nullptr;
    void (*SetIDHighLow)(const TKOVClass *Self, int HighDigits, int LowDigits) = nullptr;
    TKOVObjectList *(*SQLList)(const TKOVClass *Self, const QString &SQL, TKOVHint *Hint) = nullptr;
};

// The dataset class functions of a class of this chain; EKOVFrameworkError for any other class.
const TKOVDatasetClassFunctions &DatasetFunctions(const TKOVClass *Cls);

// The one accessor a dataset object hands out for a column: bound to a dataset field, to a value of
// the row source, or to nothing (reads give empty values, writes are ignored).
class TKOVField : public TObject
{
public:
    explicit TKOVField(TKOVDatasetObject *Owner);

    TField *Field() const { return FField; }
    void Bind(TField *Field) { FField = Field; }

    virtual bool GetAsBoolean();
    virtual void SetAsBoolean(bool Value);
    virtual int GetAsInteger();
    virtual void SetAsInteger(int Value);
    virtual QString GetAsString();
    virtual void SetAsString(const QString &Value);
    virtual double GetAsFloat();
    virtual void SetAsFloat(double Value);
    virtual QVariant GetAsVariant();
    virtual void SetAsVariant(const QVariant &Value);
    // A date as a day number of the date-time scale (0 = no date).
    virtual double GetAsDate();
    virtual void SetAsDate(double Value);
    // A time as a fraction of a day (-1 = no time).
    virtual double GetAsTime();
    virtual void SetAsTime(double Value);

private:
    TField *FField = nullptr;
    TKOVDatasetObject *FOwner;
};

// GUID text <-> the 16 bytes stored: the four 32-bit words, least significant byte first.
QByteArray GUIDToByteArray(const QString &Text);
QString ByteArrayToGUID(const QByteArray &Bytes);

// One list load in progress: the number of columns per object and the objects whose partly loaded
// relations are still being collected.
struct TListInfo
{
    int ColumnCount = -1;
    std::unique_ptr<TKOVObjectList> Objects;
};

class TListInfoStack
{
public:
    TListInfoStack();
    ~TListInfoStack();
    void Push(int ColumnCount, TKOVObjectList *Objects);
    void Pop();
    TListInfo *Top() const;
    bool IsEmpty() const { return FFrames.isEmpty(); }

private:
    QList<TListInfo *> FFrames;
};

TListInfoStack *ListInfoStack();

// A list-valued relation collected while the rows of a list load are read.
class TPartlyLoadedManyRelation : public TObject
{
public:
    TPartlyLoadedManyRelation(const QString &PropertyName, TKOVObjectList *List);
    ~TPartlyLoadedManyRelation() override;
    QString PropertyName;
    TKOVObjectList *List;
};

class TKOVDatasetObject : public TKOVSQLForretningsKlasse
{
    KOV_CLASS(TKOVDatasetObject, TKOVSQLForretningsKlasse)

public:
    using ClassFunctionsType = TKOVDatasetClassFunctions;
    template<class T>
    static void FillClassFunctions(TKOVDatasetClassFunctions &F);

    static constexpr const char *UserKeysPrefix = "[USERKEYS]";

    TKOVDatasetObject();

    static TKOVForretningsKlasseAdm *CreateAdm(const TKOVClass *Self);
    static void ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List);
    static TKOVHint *CreateHint(const TKOVClass *Self);
    static TKOVForretningsKlasse *FindMinObject(const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint);
    static TKOVForretningsKlasse *FindMaxObject(const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint);
    static TKOVForretningsKlasse *FindTopicalObject(const TKOVClass *Self, TKOVAssociation *Association);
    static void DeleteObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List);
    static TKOVForretningsKlasse *Find(const TKOVClass *Self, const QString &ObjectID);
    static TKOVObjectList *List(const TKOVClass *Self, TKOVHint *Hint);
    static int ObjectCount(const TKOVClass *Self, TKOVHint *Hint);
    static void BeginSave(const TKOVClass *Self);
    static void EndSave(const TKOVClass *Self);
    static void AbortSave(const TKOVClass *Self);
    static QString GetJoinCondition(const TKOVClass *Self, const TKOVClass *ClassA, const TKOVClass *ClassB,
        const QString &Op, const QString &RelationName, const QString &AliasB, const QString &AliasA);
    static QString GetColumnName(const TKOVClass *Self, const QString &PropertyName);
    static QString BuildCondition(const TKOVClass *Self, const QString &PropertyName, const QString &Column,
        bool CaseSensitive, TTypeKind Kind, TCompareTypes CompareType, const QVariant &Value, const QString &Alias);

    void DoDeleteObject(QObject *Sender) override;
    bool PhysicalDelete() override;
    void UndoDelete() override;
    void DeleteObject(QObject *Sender) override;
    bool IsVersionCurrent() override;
    void BeforeStore() override;
    void CopyState(bool Save) override;
    bool LoadObject() override;

    // New instance operations.
    virtual TKOVField *CreateField();
    virtual void DeleteFromStore();
    // Opens SQL as the object's own statement and current dataset (executed when not live).
    virtual void ExecObjectSQL(const QString &SQL, bool RequestLive) = 0;
    virtual void CloseObjectSQL();
    virtual void BuildUserKeyID();

    // New class operations.
    static TDataSet *OpenClassSQL(const TKOVClass *Self, const QString &SQL, bool RequestLive);
    static TDataSet *OpenSQL(
        const TKOVClass *Self, const QString &SQL, bool RequestLive, bool Execute, TDatabase *Database);
    static QString DecodeUserKey(const TKOVClass *Self, const QString &Text, int N);
    static TKOVForretningsKlasse *CreateFromRow(const TKOVClass *Self, TDataSet *Dataset, int Offset, int Count,
        const QStringList *LoadList, const QString &Id);
    static QString FindAssociationProperty(const TKOVClass *Self, const QString &Column);
    static TDatabase *GetClassDatabase(const TKOVClass *Self);
    static QString RowObjectID(const TKOVClass *Self, TDataSet *Dataset, int Offset);
    static TKOVForretningsKlasse *ObjectFromRow(
        const TKOVClass *Self, TDataSet *Dataset, int Offset, TKOVHint *Hint, int Count);
    static void TraceSQL(const TKOVClass *Self, const QString &SQL);
    static QString EncodeUserKeys(const TKOVClass *Self, const QStringList &Values);
    static TKOVForretningsKlasse *FindByProcedure(const TKOVClass *Self, TDataSet *Row);
    static void SetAliasName(const TKOVClass *Self, const QString &Alias);
    static void SetIDHighLow(const TKOVClass *Self, int HighDigits, int LowDigits);
    static TKOVObjectList *SQLList(const TKOVClass *Self, const QString &SQL, TKOVHint *Hint);

    static void SetKeyFields(const TKOVClass *Self, const QStringList &Names);
    static void SetAssociationFields(const TKOVClass *Self, const QString &PropertyName, const QStringList &Names);

    // The accessor of a column of the current row (or of the row source).
    TKOVField *FieldByName(const QString &Column);

    TDataSet *CurrentDataset() const { return FCurrentDataset; }
    void SetCurrentDataset(TDataSet *Dataset) { FCurrentDataset = Dataset; }
    TDataSet *RowSource() const { return FRowSource; }
    bool IsNew() const { return FIsNew; }
    void SetRowOffset(int Offset) { FRowOffset = Offset; }
    int ColumnsRead() const { return FColumnsRead; }
    void SetDeletedBySQL(bool Value) { FDeletedBySQL = Value; }
    // The partly loaded relation of that property, made when missing.
    TPartlyLoadedManyRelation *PartlyLoadedRelation(const QString &PropertyName, bool Create);
    void ClearPartlyLoadedRelations();

protected:
    ~TKOVDatasetObject() override;

    // Finds a column among the object's columns of the current row; null when none.
    TField *FindColumn(const QString &Column);
    // The object's own statement becomes its current dataset; the object owns it until CloseObjectSQL.
    void SetOwnStatement(TDataSet *Statement);

    // Whether the current row (or the row source) has that column among the object's columns.
    bool HasColumn(const QString &Column) const;

private:
    static void LoadList(const TKOVClass *Self, const QString &SQL, TKOVHint *Hint, TKOVObjectList *List);
    static void LoadRelations(TKOVForretningsKlasse *Object, TKOVHint *Hint, TDataSet *Dataset);
    static void ResolveRelations();
    // Sets the column ranges of the hint's tables for a statement of FieldCount columns; answers the
    // listed class's column count (-1: all the columns).
    static int PrepareRowColumns(TKOVHint *Hint, int FieldCount);
    static TKOVForretningsKlasse *FindExtreme(
        const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint, bool Minimum);
    static TKOVForretningsKlasse *LoadFromRow(const TKOVClass *Self, TDataSet *Dataset, int Offset,
        const QStringList *LoadList, const QString &Id, TDataSet *RowSource, bool CheckClass);
    // Loads a live object again from a row (or the row source).
    void ReloadFromRow(TDataSet *Dataset, int Offset, TDataSet *RowSource);
    void ColumnRange(int &First, int &End) const;

    TDataSet *FCurrentDataset = nullptr;
    std::unique_ptr<TDataSet> FOwnStatement;
    TDataSet *FRowSource = nullptr;
    bool FIsNew = false;
    std::unique_ptr<TKOVField> FField;
    int FRowOffset = 0;
    int FColumnCursor = -1;
    int FColumnsRead = 0;
    bool FDeletedBySQL = false;
    std::unique_ptr<TKOVList> FPartlyLoadedRelations;
};

class TKOVDatasetHint : public TKOVSQLHint
{
    KOV_CLASS(TKOVDatasetHint, TKOVSQLHint)

public:
    explicit TKOVDatasetHint(const TKOVClass *Class = nullptr);
    ~TKOVDatasetHint() override;

    void AddObjectIDToLoadList() override;
    // Every live object of the hint's class that is not stored yet, each with a reference.
    TKOVObjectList *NewObjects();

private:
    std::unique_ptr<TKOVObjectList> FNewObjects;
};

// Makes new object ids per class by the class's id mode.
class TObjectIDFactory : public TObject
{
public:
    TObjectIDFactory();
    ~TObjectIDFactory() override;

    QString GetNextID(const TKOVClass *Class);
    virtual int DetermineIDMode(const TKOVClass *Class) = 0;
    virtual double GetNextHigh(const TKOVClass *Class) = 0;

    int LowDigits() const { return FLowDigits; }
    int HighDigits() const { return FHighDigits; }

protected:
    QString GetMaxID(const TKOVClass *Class);
    QString GetTableID(const TKOVClass *Class);
    QString GetHighLowID(const TKOVClass *Class);

    double FCurrentHigh = -1;
    int FLowDigits = 4;
    int FHighDigits = 15;
    double FLowRange = 10000;
};

template<class T>
void TKOVDatasetObject::FillClassFunctions(TKOVDatasetClassFunctions &F)
{
    TKOVSQLForretningsKlasse::FillClassFunctions<T>(F);
    F.OpenClassSQL = &T::OpenClassSQL;
    F.OpenSQL = &T::OpenSQL;
    F.DecodeUserKey = &T::DecodeUserKey;
    F.CreateFromRow = &T::CreateFromRow;
    F.FindAssociationProperty = &T::FindAssociationProperty;
    F.GetClassDatabase = &T::GetClassDatabase;
    F.RowObjectID = &T::RowObjectID;
    F.ObjectFromRow = &T::ObjectFromRow;
    F.TraceSQL = &T::TraceSQL;
    F.EncodeUserKeys = &T::EncodeUserKeys;
    F.FindByProcedure = &T::FindByProcedure;
    F.SetAliasName = &T::SetAliasName;
    F.SetIDHighLow = &T::SetIDHighLow;
    F.SQLList = &T::SQLList;
}
