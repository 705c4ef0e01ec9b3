#pragma once

// The ground of the tests that store objects in SQLite: a database file in a fresh folder, plain SQL
// on its connection, and the clean-up that keeps one test's cached tables out of the next.

#include <memory>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include "kovtools/KOVDBForretningsKlasse.h"
#include "kovtools/KOVDatabase.h"

class KOVSqliteTest : public ::testing::Test
{
protected:
    // An alias of the session on the SQLite file; Driver chooses the dialect the layer speaks.
    static void AddSqliteAlias(const QString &Name, const QString &Driver, const QString &File)
    {
        TAliasDefinition alias;
        alias.DriverName = Driver;
        alias.QtDriver = QStringLiteral("QSQLITE");
        alias.Database = File;
        Session()->AddAlias(Name, alias);
    }

    void OpenDatabase(const QString &Alias, const QString &DatabaseName)
    {
        FDb = std::make_unique<TDatabase>();
        FDb->SetAliasName(Alias);
        FDb->SetDatabaseName(DatabaseName);
        FDb->Open();
    }

    void Exec(const QString &Sql)
    {
        QSqlQuery q(FDb->Connection());
        ASSERT_TRUE(q.exec(Sql)) << Sql.toStdString();
    }

    QVariant Scalar(const QString &Sql)
    {
        QSqlQuery q(FDb->Connection());
        if (!q.exec(Sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

    // Class records outlive the test, so what they cached about this database must go with it.
    static void ForgetDatabase(const TKOVClass *Cls)
    {
        TKOVDBForretningsKlasseAdm *adm = DBAdm(Cls);
        adm->ObjectTable.reset();
        adm->FieldList.reset();
        adm->UserKeyCounter = 0;
        TKOVDBForretningsKlasse::SetDatabase(Cls, nullptr);
    }

    QTemporaryDir FDir;
    std::unique_ptr<TDatabase> FDb;
};
