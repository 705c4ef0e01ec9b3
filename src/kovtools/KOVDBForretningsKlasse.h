#pragma once

// Declares TKOVDBForretningsKlasseAdm, TKOVDBClassFunctions, TKOVDBForretningsKlasse, TKOVDBHint and TBDEIDFactory.
//
// Database persistence: the dataset layer's statements run as queries on a database connection that
// the system object hands out per alias (or one set on the class); single objects are read and
// written through SQL or through a cached table positioned on the id index; transactions (with a
// book-keeping of their own for the ACCESS driver); the SQL dialect follows the driver; new ids come
// from the id table.

#include <memory>

#include <QString>
#include <QStringList>

#include "kovtools/KOVDatasetObject.h"

class TDatabase;
class TTable;

class TKOVDBForretningsKlasseAdm : public TKOVDatasetObjectAdm
{
public:
    explicit TKOVDBForretningsKlasseAdm(const TKOVClass *Cls);
    ~TKOVDBForretningsKlasseAdm() override;

    // A connection set with SetDatabase (not owned); when null the system object's connection is used.
    TDatabase *ExplicitDatabase = nullptr;
    bool AccessDriver = false;
    bool AccessFamily = false;
    std::unique_ptr<TTable> ObjectTable;

    QString GetDriverName() override;
    int HasBlobFields() override;
    void SetAliasName(const QString &Alias) override;
    void CommitTransaction(TDatabase *Database) override;
    bool InTransaction(TDatabase *Database) override;
    void RollbackTransaction(TDatabase *Database) override;
    void StartTransaction(TDatabase *Database) override;

    // The class's table on its database, positioned by the unique index on the id column.
    TTable *GetObjectTable();
};

TKOVDBForretningsKlasseAdm *DBAdm(const TKOVClass *Cls);

struct TKOVDBClassFunctions : TKOVDatasetClassFunctions
{
    bool (*UseTableAccess)(const TKOVClass *Self, int Kind) = nullptr;
};

const TKOVDBClassFunctions &DBFunctions(const TKOVClass *Cls);

class TKOVDBForretningsKlasse : public TKOVDatasetObject
{
    KOV_CLASS(TKOVDBForretningsKlasse, TKOVDatasetObject)

public:
    using ClassFunctionsType = TKOVDBClassFunctions;
    template<class T>
    static void FillClassFunctions(TKOVDBClassFunctions &F);

    // Kinds of UseTableAccess.
    enum { taIDTable = 0, taLoad = 1, taSaveStored = 2, taDelete = 3, taSaveNew = 4 };

    TKOVDBForretningsKlasse();

    static QString NewObjectID(const TKOVClass *Self);
    static TKOVForretningsKlasseAdm *CreateAdm(const TKOVClass *Self);
    static TKOVHint *CreateHint(const TKOVClass *Self);
    bool LoadObject() override;
    bool RefreshObject() override;
    void SaveObject() override;

    static bool UseAccessWildcards(const TKOVClass *Self);
    static int GetJoinStyle(const TKOVClass *Self);
    static QStringList *GetFieldList(const TKOVClass *Self);
    void DeleteFromStore() override;
    static TDataSet *OpenClassSQL(const TKOVClass *Self, const QString &SQL, bool RequestLive);
    static TDataSet *OpenSQL(
        const TKOVClass *Self, const QString &SQL, bool RequestLive, bool Execute, TDatabase *Database);
    void ExecObjectSQL(const QString &SQL, bool RequestLive) override;
    static TDatabase *GetClassDatabase(const TKOVClass *Self);
    static void SetAliasName(const TKOVClass *Self, const QString &Alias);
    static void SetIDHighLow(const TKOVClass *Self, int HighDigits, int LowDigits);

    static bool UseTableAccess(const TKOVClass *Self, int Kind);
    static TDatabase *GetDatabase(const TKOVClass *Self);
    static void SetDatabase(const TKOVClass *Self, TDatabase *Database);

protected:
    ~TKOVDBForretningsKlasse() override;
};

class TKOVDBHint : public TKOVDatasetHint
{
    KOV_CLASS(TKOVDBHint, TKOVDatasetHint)

public:
    explicit TKOVDBHint(const TKOVClass *Class = nullptr);
};

class TBDEIDFactory : public TObjectIDFactory
{
public:
    int DetermineIDMode(const TKOVClass *Class) override;
    double GetNextHigh(const TKOVClass *Class) override;
};

// Shared state: database names with an open ACCESS transaction (duplicates kept), the shared table on
// the id table (null until first used) and the one id factory.
QStringList &AccessTransactionList();
TTable *IDTable();
TObjectIDFactory *IDFactory();
// Closes and frees the shared id table.
void ReleaseIDTable();

template<class T>
void TKOVDBForretningsKlasse::FillClassFunctions(TKOVDBClassFunctions &F)
{
    TKOVDatasetObject::FillClassFunctions<T>(F);
    F.UseTableAccess = &T::UseTableAccess;
}
