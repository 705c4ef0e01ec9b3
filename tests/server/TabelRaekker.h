#pragma once

// The rows of a table of the stand-in's database, read while the server runs, as sorted texts of what two runs
// of one job must agree on: the columns, and the keys of the JSON values held in them, that name ids, times,
// dates of change or users are left out, and those of keys the server hands out (sort keys, running numbers),
// of its signed links and of a password's salted hash, which a new salt makes anew each time.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace StandinTest {

inline bool ErUdeladt(const QString &Navn)
{
    static const QRegularExpression udeladt(QStringLiteral(
        "^(id|.*_id|.*Id|objectID|noegle|loebenummer|bilag|version|url|ajour.*|.*tidspunkt.*|.*Tidspunkt.*|"
        "oprettet.*|.*bruger.*|.*Bruger.*|sidst_anvendt_dato|sidstAnvendtDato|.*Klok|(.*_)?klok(ken)?|registreret|"
        "opdateret|"
        "password_salt|password_hash|.*time_stamp)$"));
    return udeladt.match(Navn).hasMatch();
}

// A JSON object's text without the left-out keys, at any depth; any other text as it stands.
inline QString UdenUdeladte(const QString &Tekst)
{
    if (!Tekst.startsWith(u'{'))
        return Tekst;
    const QJsonDocument json = QJsonDocument::fromJson(Tekst.toUtf8());
    if (!json.isObject())
        return Tekst;
    const auto renset = [](const auto &Selv, QJsonObject Objekt) -> QJsonObject {
        for (auto it = Objekt.begin(); it != Objekt.end();) {
            if (ErUdeladt(it.key())) {
                it = Objekt.erase(it);
                continue;
            }
            if (it.value().isObject())
                it.value() = Selv(Selv, it.value().toObject());
            ++it;
        }
        return Objekt;
    };
    return QString::fromUtf8(QJsonDocument(renset(renset, json.object())).toJson(QJsonDocument::Compact));
}

inline QStringList TabelRaekker(const QString &Database, const QString &Tabel)
{
    QStringList raekker;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(Database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << Database.toStdString();
        return raekker;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *sql = nullptr;
    const QByteArray tekst = (QStringLiteral("SELECT * FROM ") + Tabel).toUtf8();
    if (sqlite3_prepare_v2(db, tekst.constData(), -1, &sql, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(db);
    while (sql && sqlite3_step(sql) == SQLITE_ROW) {
        QStringList felter;
        for (int i = 0; i < sqlite3_column_count(sql); ++i) {
            const QString navn = QString::fromUtf8(sqlite3_column_name(sql, i));
            if (ErUdeladt(navn))
                continue;
            const auto *vaerdi = reinterpret_cast<const char *>(sqlite3_column_text(sql, i));
            felter << navn + u'=' + UdenUdeladte(vaerdi ? QString::fromUtf8(vaerdi) : QStringLiteral("NULL"));
        }
        raekker << Tabel + u':' + felter.join(u'|');
    }
    sqlite3_finalize(sql);
    sqlite3_close(db);
    raekker.sort();
    return raekker;
}

} // namespace StandinTest
