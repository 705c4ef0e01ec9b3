#pragma once

// The fixture of the measurement of lost answers and the rows' type: each changing operation's valid call, made
// once on a fresh stand-in and once on another that loses its answer, after which the client's rule repeats it
// or the user's second "Gem" sends it again. The rows are grouped by module in files of their own; the test
// and the rows not measured are in StandinTabtSvarMaalingTest.cpp.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QCryptographicHash>
#include <QStringList>

#include <sqlite3.h>

#include "interfaces/bankdata/dk_kov_q27_bankdata_c.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_c.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_c.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_c.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_c.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_c.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_c.h"
#include "interfaces/notater/dk_kov_q27_notater_c.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_c.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_c.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_c.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_c.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/TabtSvar.h"
#include "platform/Kalender.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/TabelRaekker.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {

using TabtSvar::TArt;
using enum TabtSvar::TArt;

inline constexpr int kOestergaard = 5001;

// What the repeat did: nothing more (Harmloes), it stored or posted once more or was refused as a copy of what
// the first call stored (Dobbelt), or it was refused by the state the first call reached, changing nothing
// (Afvist).
enum class TUdfald { Harmloes, Dobbelt, Afvist };
using enum TUdfald;

class StandinTabtSvarMaalingTest;

// The call as the client makes it; answers the server's refusal, empty when it was carried out.
using TKald = QString (*)(StandinTabtSvarMaalingTest &T);
// What the stand-in holds outside its tables, as the wire shows it: one line a value.
using TTilstand = QString (*)(StandinTabtSvarMaalingTest &T);

struct TMaalt
{
    const char *Kald; // "Facade.operation"
    TArt Art;
    TUdfald Udfald;
    TKald Koer;
    TPaalogning Som = {};
    // Readies each stand-in once, before the call and outside what it is measured by.
    TKald Forbered = nullptr;
    // A call that changes what the stand-in keeps in memory (its sessions and their locks) is measured by that
    // too, compared as a table of its own.
    TTilstand Hukommelse = nullptr;
    // The call keeps nothing, in a table or in memory: only whether its repeat is accepted is measured.
    bool GemmerIntet = false;
    // A second case of an operation measured already, named so: other arguments that the client also sends, and
    // may settle apart by them.
    const char *Tilfaelde = nullptr;
    // Among the objects sent is a new one ("[NEW]..."), so that a change by key that inserts for a new id is seen.
    bool NytId = false;
    // Whether the client sends that case again after a lost answer; none: as the rule table's row says.
    bool (*Gentages)() = nullptr;
};

// The name of a row's test: its call, and its case where it has one.
inline std::string TestNavn(const TMaalt &R)
{
    std::string navn = QString::fromLatin1(R.Kald).replace(u'.', u'_').toStdString();
    if (R.Tilfaelde)
        navn += std::string("_") + R.Tilfaelde;
    return navn;
}

// The pseudo-table of what a row's Hukommelse reads.
inline const QString kHukommelse = QStringLiteral("(hukommelse)");

inline const TPaalogning kLandsadm{QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), std::nullopt, 0};
inline const TPaalogning kAdmin{QStringLiteral("ADMIN"), QStringLiteral("admin"), 1, 0};
inline const TPaalogning kLandmand{QStringLiteral("LANDMAND"), QStringLiteral("landmand"), std::nullopt, 0};

// The refusals a call answers in a list of its own.
inline QString Fejl(const generel::InvalidStateStates &Liste)
{
    QStringList tekster;
    for (const auto &fejl : Liste)
        if (fejl)
            tekster << QStringLiteral("%1 %2").arg(fejl->errorCode()).arg(fejl->errorText());
    return tekster.join(u'\n');
}

template<class T>
std::shared_ptr<T> Ny()
{
    auto obj = std::make_shared<T>();
    obj->setId(QStringLiteral("[NEW]1"));
    return obj;
}

class StandinTabtSvarMaalingTest : public TOpretteSkaermeTabel<StandinPaaloggetTest, StandinTabtSvarMaalingTest>
{
public:
    // The first row of the call.
    static const TMaalt &Raekke(const char *Kald);
    // The row this test measures.
    const TMaalt &Maalt() const;
    // A value of the demo data, read once: the same call again names the same row.
    qint64 Demo(const std::string &Sql)
    {
        const auto fundet = FDemo.find(Sql);
        return fundet != FDemo.end() ? fundet->second : FDemo[Sql] = Count(Sql);
    }
    QString DemoId(const std::string &Sql) { return QString::number(Demo(Sql)); }
    // A value of the database as it stands now, read anew each time.
    qint64 Nu(const std::string &Sql) const { return Count(Sql); }
    int Kontoplan() { return int(Demo("SELECT kontoplan_nr FROM ejendom WHERE system_nummer = 5001")); }
    // Readies the database for a call, as an administrator would.
    void Saet(const std::string &Sql) const { Execute(Sql); }
    // What the first call read to send, read once: a repeat sends what the first call sent, not what its change
    // left to read.
    template<class T, class TLaes>
    T Foerste(const std::string &Navn, TLaes Laes)
    {
        std::shared_ptr<void> &vaerdi = FFoerste[Navn];
        if (!vaerdi)
            vaerdi = std::make_shared<T>(Laes());
        return *static_cast<T *>(vaerdi.get());
    }

    // The stand-in's sessions, as an administrator's session of its own reads them: how many are logged on and
    // who holds the locks of the district's properties. That session is opened once a stand-in, before the
    // first reading, and is counted in each.
    QString Sessioner()
    {
        if (!FTilsyn || FTilsynVed != FServer->Pid()) {
            FTilsyn = std::make_unique<TOtherSession>(FServer->Port(), kAdmin.Bruger, kAdmin.Kode);
            FTilsynVed = FServer->Pid();
        }
        int loggetPaa = 0;
        FTilsyn->Call(corbafw::Admin::WireInterface, "getNoOfSessionInUse", nullptr, &loggetPaa);
        QStringList linier{QStringLiteral("logget på: %1").arg(loggetPaa)};
        for (int ejendom : {10001, 10002, 10003}) {
            void *args[] = {&ejendom};
            QString holder;
            FTilsyn->Call(sikkerhed::SikkerhedFacade::WireInterface, "ejendomBruger", args, &holder);
            linier << QStringLiteral("%1 låst af: %2").arg(ejendom).arg(holder);
        }
        return linier.join(u'\n');
    }

protected:
    std::unique_ptr<TOtherSession> FTilsyn;
    qint64 FTilsynVed = 0;
    std::map<std::string, qint64> FDemo;
    std::map<std::string, std::shared_ptr<void>> FFoerste;
    // Runs between the answered run and the lost one.
    std::function<void()> FMellemKoerslerne;

    TPaalogning Paalogning() const override { return Maalt().Som; }

    // Of each table, a digest of its rows as they stand.
    std::map<QString, QByteArray> Aftryk() const
    {
        std::map<QString, QByteArray> aftryk;
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(FServer->DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK) {
            sqlite3_close(db);
            ADD_FAILURE() << "cannot open the database";
            return aftryk;
        }
        sqlite3_busy_timeout(db, 5000);
        QStringList tabeller;
        sqlite3_stmt *sql = nullptr;
        sqlite3_prepare_v2(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", -1, &sql, nullptr);
        while (sql && sqlite3_step(sql) == SQLITE_ROW)
            tabeller << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(sql, 0)));
        sqlite3_finalize(sql);
        for (const QString &tabel : tabeller) {
            QCryptographicHash hash(QCryptographicHash::Md5);
            sqlite3_prepare_v2(db, ("SELECT * FROM " + tabel).toUtf8().constData(), -1, &sql, nullptr);
            while (sql && sqlite3_step(sql) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(sql); ++i) {
                    const auto *vaerdi = static_cast<const char *>(sqlite3_column_blob(sql, i));
                    hash.addData(QByteArrayView(vaerdi, sqlite3_column_bytes(sql, i)));
                    hash.addData("|");
                }
            sqlite3_finalize(sql);
            aftryk[tabel] = hash.result();
        }
        sqlite3_close(db);
        return aftryk;
    }

    // The tables whose rows differ between two digests.
    static QStringList Aendrede(const std::map<QString, QByteArray> &Foer, const std::map<QString, QByteArray> &Efter)
    {
        QStringList aendrede;
        for (const auto &[tabel, aftryk] : Efter)
            if (!Foer.contains(tabel) || Foer.at(tabel) != aftryk)
                aendrede << tabel;
        return aendrede;
    }

    // The digests of the tables, with what the row reads of the stand-in's memory.
    std::map<QString, QByteArray> Aftryk(const TMaalt &R)
    {
        std::map<QString, QByteArray> aftryk = Aftryk();
        if (R.Hukommelse)
            aftryk[kHukommelse] = QCryptographicHash::hash(R.Hukommelse(*this).toUtf8(), QCryptographicHash::Md5);
        return aftryk;
    }

    QStringList RaekkerAf(const TMaalt &R, const QStringList &Tabeller)
    {
        QStringList raekker;
        for (const QString &tabel : Tabeller) {
            if (tabel == kHukommelse) {
                for (const QString &linie : R.Hukommelse(*this).split(u'\n'))
                    raekker << tabel + u':' + linie;
                continue;
            }
            raekker << TabelRaekker(FServer->DatabasePath(), tabel);
        }
        return raekker;
    }

    // The call once; its refusal, or the text of what it raised.
    QString Svar(const TMaalt &R)
    {
        try {
            return R.Koer(*this);
        } catch (const EInvalidStateException &e) {
            return QStringLiteral("%1 %2").arg(e.errorCode()).arg(e.errorText());
        } catch (const Exception &e) {
            return e.Message();
        }
    }

    void Forbered(const TMaalt &R)
    {
        if (R.Forbered) {
            EXPECT_EQ(R.Forbered(*this).toStdString(), "") << R.Kald << ": the preparation is not valid";
        }
    }

    // The row measured: answered, then lost and sent again; Hvad says what the repeat did.
    TUdfald Maal(const TMaalt &R, std::string &Hvad)
    {
        Forbered(R);
        const std::map<QString, QByteArray> foer = Aftryk(R);
        const QString besvaretSvar = Svar(R);
        EXPECT_EQ(besvaretSvar.toStdString(), "") << R.Kald << ": the call is not valid";
        const QStringList besvaredeTabeller = Aendrede(foer, Aftryk(R));
        EXPECT_EQ(besvaredeTabeller.isEmpty(), R.GemmerIntet)
            << R.Kald
            << (R.GemmerIntet ? ": the call stored " + besvaredeTabeller.join(u' ').toStdString()
                              : ": the call stored nothing");
        const QStringList besvaret = RaekkerAf(R, besvaredeTabeller);
        if (FMellemKoerslerne)
            FMellemKoerslerne();

        NyStandin({QStringLiteral("--drop-answers"), QString::fromLatin1(R.Kald) + QStringLiteral(":1")});
        if (HasFatalFailure())
            return Harmloes;
        Forbered(R);
        const std::map<QString, QByteArray> tabtFoer = Aftryk(R);
        // The stub's call fails on the lost answer, and is sent again in the same session, as the client's rule
        // repeats it or the user's second "Gem" sends it.
        EXPECT_NE(Svar(R).toStdString(), "") << R.Kald << ": the answer was not lost";
        const QString igen = Svar(R);
        QStringList forskel = Forskel(besvaret, RaekkerAf(R, besvaredeTabeller));
        // A table only the lost run changed held in the answered run what it holds on a fresh stand-in. (Each
        // stand-in signs its documents' addresses anew: its rows are compared with its own start.)
        for (const QString &tabel : Aendrede(tabtFoer, Aftryk(R)))
            if (!besvaredeTabeller.contains(tabel))
                forskel << QStringLiteral("+ ") + tabel + QStringLiteral(": changed by the lost run only");
        const bool afvist = !igen.isEmpty() && (R.Art == Opretter || R.Art == Bogfoerer);
        if (forskel.isEmpty() && igen.isEmpty())
            return Harmloes;
        Hvad = "the repeat answered \"" + igen.toStdString() + "\"; the rows (- answered only, + lost only):\n"
            + forskel.join(u'\n').toStdString();
        return forskel.isEmpty() && !afvist ? Afvist : Dobbelt;
    }
};

// The measured rows of each group of modules.
const std::vector<TMaalt> &MaalteBudget();
const std::vector<TMaalt> &MaalteBudgetOpsaetning();
const std::vector<TMaalt> &MaalteBestilling();
const std::vector<TMaalt> &MaalteOpgoerelse();
const std::vector<TMaalt> &MaalteStamdata();
const std::vector<TMaalt> &MaalteSalg();
const std::vector<TMaalt> &MaalteAdministration();
const std::vector<TMaalt> &MaalteGentag();

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
