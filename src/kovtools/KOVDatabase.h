#pragma once

// Declares TSession, TDatabase, TField, TDataSet, TQuery, TTable, TIndexDef, TAliasDefinition and the database errors.
//
// The database layer under the database persistence: aliases in a session, connections, and datasets
// (queries and tables) whose rows are held in memory and written back through Qt SQL.
//
// An alias names a database and the driver the framework compares ("ORACLE", "MSACCESS", ...); the
// Qt SQL driver and the connection string behind it are the alias's own. A connection (TDatabase) is
// found by its DatabaseName, which queries and tables name. A live dataset writes an edited row with
// UPDATE ... WHERE over the old values (upWhereAll) or the key columns (upWhereKeyOnly); a row that
// another connection changed meanwhile makes the post fail with engine error 10259, a duplicate key
// on insert with 9729. Rows are written with bound parameters; table names must be plain identifiers
// and column names are the database's own.

#include <memory>
#include <vector>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/Exception.h"
#include "platform/TObject.h"

class QSqlDatabase;
class QSqlError;
class TDataSet;
class TDatabase;

enum TFieldType : unsigned char {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftAutoInc,
    ftBlob,
    ftMemo,
    ftGraphic,
    ftLargeint,
};

enum TUpdateMode : unsigned char { upWhereAll, upWhereChanged, upWhereKeyOnly };
enum TTransIsolation : unsigned char { tiDirtyRead, tiReadCommitted, tiRepeatableRead };
enum TDataSetState : unsigned char { dsInactive, dsBrowse, dsEdit, dsInsert };

// Engine error codes the persistence reacts to.
namespace DBIERR {
constexpr int KEYVIOL = 9729; // duplicate key on insert
constexpr int OPTRECLOCKFAILED = 10259; // the row was changed by another user since it was read
constexpr int KEYORRECDELETED = 8708; // the row to delete is gone
constexpr int GENERAL = 1;
} // namespace DBIERR

class EDatabaseError : public Exception
{
    Q27_EXCEPTION_CLASS(EDatabaseError)
public:
    using Exception::Exception;
};

// A failure reported by the database engine, with its error code.
class EDBEngineError : public EDatabaseError
{
    Q27_EXCEPTION_CLASS(EDBEngineError)
public:
    EDBEngineError(int ErrorCode, const QString &Message)
        : EDatabaseError(Message)
        , FErrorCode(ErrorCode)
    { }
    int ErrorCode() const { return FErrorCode; }

    // The engine error of a failed Qt SQL call; Context is the statement or operation that failed.
    static EDBEngineError FromSqlError(const QSqlError &Error, const QString &Context);

private:
    int FErrorCode;
};

// The data type of a declared column type name ("VARCHAR(40)", "INTEGER", "BINARY(16)", "BLOB", ...).
TFieldType FieldTypeFromTypeName(const QString &TypeName);
// The data type of a column as Qt SQL reports its values.
TFieldType FieldTypeFromMetaType(QMetaType Type);
bool IsBlobFieldType(TFieldType Type);

struct TIndexDef
{
    QString Name;
    QStringList Fields; // upper case
    bool Unique = false;
};

// One alias of the session.
struct TAliasDefinition
{
    QString DriverName; // the driver name the framework compares
    QString QtDriver; // the Qt SQL driver ("QSQLITE", ...)
    QString Database; // the driver's database name (a file, ":memory:", a service name)
    QString HostName;
    int Port = -1;
};

// The default session: the aliases and the open connections by DatabaseName.
class TSession
{
public:
    TSession();
    ~TSession();

    void AddAlias(const QString &Name, const TAliasDefinition &Definition);
    void DeleteAlias(const QString &Name);
    bool IsAlias(const QString &Name) const;
    // The alias's driver name; EDatabaseError for an unknown alias.
    QString GetAliasDriverName(const QString &Name) const;
    const TAliasDefinition *FindAlias(const QString &Name) const;

    // The connection of that DatabaseName (compared without case); null when none.
    TDatabase *FindDatabase(const QString &DatabaseName) const;

private:
    friend class TDatabase;
    QHash<QString, TAliasDefinition> FAliases; // keyed by upper-case name
    QList<TDatabase *> FDatabases;
};

TSession *Session();

// A database connection on an alias.
class TDatabase : public TObject
{
public:
    TDatabase();
    ~TDatabase() override;

    QString AliasName() const { return FAliasName; }
    void SetAliasName(const QString &Value);
    QString DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString &Value);
    bool LoginPrompt() const { return FLoginPrompt; }
    void SetLoginPrompt(bool Value) { FLoginPrompt = Value; }
    // "NAME=value" lines; "USER NAME" and "PASSWORD" are given to the connection.
    QStringList &Params() { return FParams; }
    const QStringList &Params() const { return FParams; }
    QString ParamValue(const QString &Name) const;
    void SetParamValue(const QString &Name, const QString &Value);
    TTransIsolation TransIsolation() const { return FTransIsolation; }
    void SetTransIsolation(TTransIsolation Value) { FTransIsolation = Value; }
    bool KeepConnection() const { return FKeepConnection; }
    void SetKeepConnection(bool Value) { FKeepConnection = Value; }

    bool Connected() const { return FConnected; }
    // Connecting opens the alias's database; a failure raises EDatabaseError and leaves it closed.
    void SetConnected(bool Value);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }

    bool InTransaction() const { return FInTransaction; }
    void StartTransaction();
    void Commit();
    void Rollback();

    // The user tables (without system tables); with Extensions false names come without any ".ext".
    QStringList GetTableNames(bool SystemTables = false);
    // Declared data types of a table's columns, keyed by upper-case column name.
    QHash<QString, TFieldType> ColumnTypes(const QString &TableName);
    // The table's unique indexes, the primary key first.
    QList<TIndexDef> UniqueIndexes(const QString &TableName);

    // The connection, opened on demand.
    QSqlDatabase Connection();

private:
    QString FAliasName;
    QString FDatabaseName;
    bool FLoginPrompt = true;
    QStringList FParams;
    TTransIsolation FTransIsolation = tiReadCommitted;
    bool FKeepConnection = true;
    bool FConnected = false;
    bool FInTransaction = false;
    QString FConnectionName;
    QHash<QString, QHash<QString, TFieldType>> FColumnTypeCache;
};

// One column of a dataset's current row.
class TField
{
public:
    TField(TDataSet *DataSet, int Index, QString FieldName, TFieldType DataType);

    const QString &FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    int Index() const { return FIndex; }
    TDataSet *DataSet() const { return FDataSet; }
    bool IsBlob() const { return IsBlobFieldType(FDataType); }

    bool IsNull() const;
    QVariant Value() const;
    void SetValue(const QVariant &Value);
    void Clear() { SetValue(QVariant()); }

    QString AsString() const;
    void SetAsString(const QString &Value) { SetValue(Value); }
    int AsInteger() const;
    void SetAsInteger(int Value) { SetValue(Value); }
    double AsFloat() const;
    void SetAsFloat(double Value) { SetValue(Value); }
    bool AsBoolean() const;
    void SetAsBoolean(bool Value);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray &Value) { SetValue(Value); }
    // Date-time as a day number from 30 December 1899 with the time as fraction.
    double AsDateTime() const;
    void SetAsDateTime(double Value);

private:
    TDataSet *FDataSet;
    int FIndex;
    QString FFieldName;
    TFieldType FDataType;
};

// Rows read into memory, a current row, and (when live) writing back into one table.
class TDataSet : public TObject
{
public:
    TDataSet();
    ~TDataSet() override;

    void Open();
    void Close();
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool Value) { Value ? Open() : Close(); }
    TDataSetState State() const { return FState; }

    QString DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString &Value);
    void SetUpdateMode(TUpdateMode Value) { FUpdateMode = Value; }

    int FieldCount() const { return int(FFields.size()); }
    TField *Fields(int Index) const { return FFields.at(Index).get(); }
    // The field of that name (without case); EDatabaseError when none.
    TField *FieldByName(const QString &Name) const;
    TField *FindField(const QString &Name) const;
    QStringList GetFieldNames() const;

    int RecordCount() const { return int(FRows.size()); }
    bool IsEmpty() const { return FRows.empty(); }
    bool Eof() const { return FEof; }
    void First();
    void Next();
    // Moves to the first row whose field equals Value; false (position kept) when none.
    bool Locate(const QString &FieldName, const QVariant &Value);

    bool CanModify() const { return Active() && !FUpdateTable.isEmpty(); }
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Reads the rows again, staying on the row with the same key when it still exists.
    void Refresh();

    // The values of the current row (the edit buffer while editing).
    QVariant FieldValue(int Index) const;
    void SetFieldValue(int Index, const QVariant &Value);

protected:
    // The statement that reads the rows.
    virtual QString SelectStatement() const = 0;
    // The table written by a live dataset; empty for a read-only one.
    virtual QString DetermineUpdateTable() const = 0;
    // The key columns written in WHERE under upWhereKeyOnly and used to find the row again.
    virtual QStringList KeyColumns() const;
    TDatabase *Database() const;
    void CheckInactive(const char *Operation) const;
    void ReadRows();

    std::vector<QVariantList> FRows;
    std::vector<std::unique_ptr<TField>> FFields;
    int FRecNo = -1;
    bool FEof = true;

private:
    QString WhereClause(const QVariantList &Original, QVariantList &Binds) const;
    void ExecWrite(const QString &Sql, const QVariantList &Binds, bool RequireRow);

    QString FDatabaseName;
    TUpdateMode FUpdateMode = upWhereAll;
    TDataSetState FState = dsInactive;
    QString FUpdateTable;
    QVariantList FEditBuffer;
    QVariantList FOriginal;
    std::vector<bool> FModified;
};

class TQuery : public TDataSet
{
public:
    QString SQL() const { return FSQL; }
    void SetSQL(const QString &Value);
    bool RequestLive() const { return FRequestLive; }
    void SetRequestLive(bool Value) { FRequestLive = Value; }
    // Runs the statement as a command.
    void ExecSQL();

protected:
    QString SelectStatement() const override { return FSQL; }
    QString DetermineUpdateTable() const override;
    QStringList KeyColumns() const override;

private:
    QString FSQL;
    bool FRequestLive = false;
};

class TTable : public TDataSet
{
public:
    QString TableName() const { return FTableName; }
    void SetTableName(const QString &Value);
    // Reads the table's unique indexes from the database.
    void UpdateIndexDefs();
    const QList<TIndexDef> &IndexDefs() const { return FIndexDefs; }
    // The index rows are ordered and searched by (its fields); empty for none.
    void SetIndexFields(const QStringList &Fields);
    // Positions on the row whose index fields equal Values; false when none.
    bool FindKey(const QVariantList &Values);

protected:
    QString SelectStatement() const override;
    QString DetermineUpdateTable() const override { return FTableName; }
    QStringList KeyColumns() const override;

private:
    QString FTableName;
    QList<TIndexDef> FIndexDefs;
    QStringList FIndexFields;
};
