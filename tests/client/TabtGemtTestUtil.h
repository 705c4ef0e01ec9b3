#pragma once

// The server's rows as a read-back after a lost answer finds them: copies of the value a new object's save sent,
// under ids the server gave, some alike and some differing in one field the user typed, and the cases every such
// read-back must tell apart.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/StateCOTestUtil.h"
#include "modules/main/TabtSvar.h"

namespace tabtgemttest {

// The wire text of a copy of Sendt stored under Id, changed by Aendr (none: alike).
template<class V>
std::string Raekke(const std::shared_ptr<V> &Sendt, const char *Id, const std::function<void(V &)> &Aendr = nullptr)
{
    auto raekke = std::make_shared<V>(*Sendt);
    raekke->setId(QString::fromLatin1(Id));
    if (Aendr)
        Aendr(*raekke);
    return statecotests::Json(raekke);
}

// A row under the id given.
using TRaekke = std::function<std::string(const char *Id)>;

// Rows of Sendt changed by Aendr (none: alike).
template<class V>
TRaekke Som(const std::shared_ptr<V> &Sendt, const std::function<void(V &)> &Aendr = nullptr)
{
    return [Sendt, Aendr](const char *Id) { return Raekke(Sendt, Id, Aendr); };
}

// The four cases of a read-back, each answered with Svar of its rows (comma-joined): the row Gammel (id "11", there
// before the save began: held by the screen, or listed by the read before the save) alone; besides it a newer row of
// each of Anderledes (a field typed otherwise; "12", "13", ...); besides Gammel a newer row alike ("20") and newer
// ones of Anderledes ("21", ...); and besides Gammel two newer rows alike ("30", "31": another log-on stored one of
// them). Only "20" of the third case is the one sent: the new object Ny makes takes it through Gemt, no row in the
// first two cases, and in the last neither (EFlereGemte), for which of the two is the save's own cannot be told.
template<class TObj>
void ForventKunNyEns(TCannedExchange &Exchange, const std::string &Gammel, const TRaekke &Ens,
    const std::vector<TRaekke> &Anderledes, const std::function<TObj *()> &Ny, const std::function<bool(TObj *)> &Gemt,
    const std::function<std::string(const std::string &)> &Svar)
{
    const auto raekker = [&](int Foerste, int AntalEns) {
        std::string tekst = Gammel;
        for (int i = 0; i < AntalEns; ++i)
            tekst += "," + Ens(std::to_string(Foerste++).c_str());
        for (const TRaekke &r : Anderledes)
            tekst += "," + r(std::to_string(Foerste++).c_str());
        return tekst;
    };
    const struct
    {
        const char *Navn;
        std::string Raekker;
        QString Id;
        bool Flere = false;
    } cases[] = {
        {"only the row there before the save", Gammel, QString()},
        {"newer rows with a field typed otherwise", raekker(12, 0), QString()},
        {"the one alike stored after the save began", raekker(20, 1), QStringLiteral("20")},
        {"two alike stored after the save began", raekker(30, 2), QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TObj *obj = Ny();
        Exchange.Answers = {Svar(c.Raekker)};
        if (c.Flere) {
            EXPECT_THROW(Gemt(obj), TabtSvar::EFlereGemte);
            EXPECT_TRUE(obj->ObjectID().startsWith(QStringLiteral("[NEW]"))) << "a row alike was taken";
            continue;
        }
        EXPECT_EQ(Gemt(obj), !c.Id.isEmpty());
        EXPECT_EQ(obj->ObjectID() == c.Id, !c.Id.isEmpty());
    }
}

// The two cases of a read-back of a row whose key the server refuses twice, each answered with Svar of its row: an
// older row of the key with a field typed otherwise (Anderledes, id "11"), which a lost refusal left, is not the one
// sent, and the new object Ny makes stays new for its repeat; the row alike (Ens, "12") is taken through Gemt.
template<class TObj>
void ForventEnsAfNoeglen(TCannedExchange &Exchange, const TRaekke &Ens, const TRaekke &Anderledes,
    const std::function<TObj *()> &Ny, const std::function<bool(TObj *)> &Gemt,
    const std::function<std::string(const std::string &)> &Svar)
{
    const struct
    {
        const char *Navn;
        std::string Raekke;
        bool Taget;
    } cases[] = {
        {"an older row of the key with a field typed otherwise", Anderledes("11"), false},
        {"the row as sent", Ens("12"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TObj *obj = Ny();
        Exchange.Answers = {Svar(c.Raekke)};
        EXPECT_EQ(Gemt(obj), c.Taget);
        EXPECT_EQ(obj->ObjectID() == QStringLiteral("12"), c.Taget);
    }
}

} // namespace tabtgemttest
