// The integration facade: the integration users, who log on with a password the stand-in keeps only as a
// hash and never answers, and who exchange files with a folder of their own beside the database (made
// with its demo files on first use); the server's status texts, users' work times, a company's consents
// and terms, and the operations that send a value of every wire type there and back. File kinds
// ("_type"): 0 a file, 1 a folder.

#include <algorithm>
#include <optional>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sqlite3.h>

#include "PasswordHash.h"
#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/integration/dk_kov_q27_integration_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Integration {

namespace {

using TFacade = integration::TIntegrationFacadeSkeleton;

// Both numbers go over the wire as IntegrationSvarType: FilAf and Download set them, and Upload
// reads them back. Upload compares only with kMappe, so a value other than 1 is handled as a file.
constexpr int kFil = 0;
constexpr int kMappe = 1;

// One refusal: the number a client can tell it by and the text shown with it. AfvisIntegration
// makes the fault from the pair.
struct TIntegrationFejl
{
    int Code;
    const char *Text;
};
// LogOn uses this one refusal both for an unknown user and for a wrong password, so the answer
// does not tell whether the user name exists.
constexpr TIntegrationFejl kLogonForkert{1801001, "Brugernavn eller kodeord er forkert."};
// Covers every path refusal: a relative path, a "." or ".." step, a place outside the folder, a
// link on the way, and an upload aimed at the folder itself.
constexpr TIntegrationFejl kStiUdenfor{1801002, "Stien ligger uden for brugerens egen mappe."};
constexpr TIntegrationFejl kStiFindesIkke{1801003, "Filen eller mappen findes ikke."};
constexpr TIntegrationFejl kIngenMappe{1801004, "Brugeren har ingen mappe."};
constexpr TIntegrationFejl kUploadFejl{1801005, "Filen kunne ikke gemmes."};

// Each statement has IF NOT EXISTS, so running them on a database that has the tables leaves the
// rows alone. It also means that a column changed here does not reach a table that is already
// made.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS integration_bruger (
        brugerid TEXT PRIMARY KEY,
        adgang_til INTEGER NOT NULL,
        password_salt BLOB NOT NULL,
        password_hash BLOB NOT NULL,
        password_iterationer INTEGER NOT NULL,
        mappe TEXT NOT NULL))",
    // The files a user's folder starts with.
    R"(CREATE TABLE IF NOT EXISTS integration_startfil (
        brugerid TEXT NOT NULL REFERENCES integration_bruger,
        navn TEXT NOT NULL,
        indhold BLOB NOT NULL,
        PRIMARY KEY (brugerid, navn)))",
    R"(CREATE TABLE IF NOT EXISTS integration_arbejdstid (
        bruger_id TEXT NOT NULL,
        ejendom INTEGER NOT NULL,
        metode TEXT NOT NULL,
        dato INTEGER NOT NULL,
        klok INTEGER NOT NULL,
        millisekunder INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS integration_vilkaar (
        system_nummer INTEGER PRIMARY KEY,
        underskrevet_dato INTEGER NOT NULL))",
};

// Returns the fault instead of throwing it, so each caller writes the throw itself and it is plain
// there that the path ends.
EStandinFault AfvisIntegration(const TIntegrationFejl &Fejl)
{
    return EStandinFault::InvalidState(QString::fromUtf8(Fejl.Text), Fejl.Code);
}

// What the rest of the code knows of a user after the lookup. It carries no password material: the
// hash leaves FindBruger through a separate pointer, so it cannot slip into an answer built from
// this type.
struct TIntegrationsbruger
{
    QString Brugerid;
    int AdgangTil = 0;
    // A folder name relative to "integration/" beside the database, not a full path. Empty means
    // the user has no folder, which EgenMappe refuses.
    QString Mappe;
};

// Looks a user up without checking a password; LogOn adds that check. Hash is filled only when the
// caller passes a pointer and the user exists, so it must not be read after an empty result.
std::optional<TIntegrationsbruger> FindBruger(sqlite3 *Db, const QString &Brugerid, TPasswordHash *Hash = nullptr)
{
    TSqlStatement q(Db,
        "SELECT brugerid, adgang_til, mappe, password_salt, password_hash, password_iterationer FROM "
        "integration_bruger WHERE brugerid = ?1");
    // The typed name is trimmed and put in upper case, so " integration " finds INTEGRATION. The
    // table must therefore hold its names in upper case, or they are not found.
    q.Bind(1, Brugerid.trimmed().toUpper());
    if (!q.Step())
        return std::nullopt;
    // The indexes follow the SELECT list above: 3 to 5 are salt, hash and iterations. A column put
    // in before them moves these and the three read below.
    if (Hash)
        *Hash = {q.Blob(3), q.Blob(4), int(q.Int(5))};
    return TIntegrationsbruger{q.Text(0), int(q.Int(1)), q.Text(2)};
}

// The user the arguments name, when his password is his own; the password is answered empty.
TIntegrationsbruger LogOn(sqlite3 *Db, const integration::IntegrationsbrugerState &Bruger)
{
    TPasswordHash hash;
    // A call without a user object takes the same way as an unknown name: no user, an empty
    // password, and the common refusal below. The argument Bruger and the local bruger differ only
    // in the first letter.
    const std::optional<TIntegrationsbruger> bruger = Bruger ? FindBruger(Db, Bruger->brugerid(), &hash) : std::nullopt;
    const QByteArray kodeord = Bruger ? Bruger->kodeord().toUtf8() : QByteArray();
    if (!bruger) {
        // The password is run through Burn before the refusal, so an unknown name does not skip
        // straight to the answer.
        TPasswordHash::Burn(kodeord);
        throw AfvisIntegration(kLogonForkert);
    }
    // Reached only with a user found, which is when FindBruger has filled hash.
    if (!hash.Matches(kodeord))
        throw AfvisIntegration(kLogonForkert);
    return *bruger;
}

// The password is left unset on purpose of the answer's contract: nothing in TIntegrationsbruger
// could supply it. Id and brugerid both carry the user name, as the table has no separate number.
integration::IntegrationsbrugerState SomSvar(const TIntegrationsbruger &Bruger)
{
    auto b = std::make_shared<integration::TIntegrationsbrugerState>();
    b->setId(Bruger.Brugerid);
    b->setBrugerid(Bruger.Brugerid);
    b->setAdgangTil(integration::AdgangTilType(Bruger.AdgangTil));
    return b;
}

// The user's own folder beside the database, made with its first files when it is not there yet.
QString EgenMappe(sqlite3 *Db, const TIntegrationsbruger &Bruger)
{
    // SQLite gives null or an empty name for a database in memory, which has no place on disk to
    // put a folder beside. Such a database is refused with kIngenMappe.
    const char *fil = sqlite3_db_filename(Db, "main");
    if (!fil || !*fil || Bruger.Mappe.isEmpty())
        throw AfvisIntegration(kIngenMappe);
    const QString sti
        = QFileInfo(QString::fromUtf8(fil)).absolutePath() + QStringLiteral("/integration/") + Bruger.Mappe;
    // The start files are written only in the call that makes the folder. A file the user later
    // deletes or replaces is therefore not put back, while removing the whole folder brings the
    // first set again at the next use.
    if (!QFileInfo::exists(sti)) {
        if (!QDir().mkpath(sti))
            throw AfvisIntegration(kIngenMappe);
        TSqlStatement q(Db, "SELECT navn, indhold FROM integration_startfil WHERE brugerid = ?1 ORDER BY navn");
        q.Bind(1, Bruger.Brugerid);
        while (q.Step()) {
            QFile f(sti + QLatin1Char('/') + q.Text(0));
            if (f.open(QIODevice::WriteOnly))
                f.write(q.Blob(1));
        }
    }
    // IMappen compares paths as text and rejects links only below the folder, so the folder itself
    // must come in its canonical form, with links higher up already resolved. The path must exist
    // for this, which the steps above see to.
    return QFileInfo(sti).canonicalFilePath();
}

// Path as a path inside Mappe (itself included): absolute, without "." or ".." steps and without a link
// on the way, since a link could lead anywhere. The file itself need not exist (an upload).
QString IMappen(const QString &Mappe, const QString &Path)
{
    const QString sti = QDir::fromNativeSeparators(Path);
    if (!QDir::isAbsolutePath(sti))
        throw AfvisIntegration(kStiUdenfor);
    // Dot steps are looked for before cleanPath, which would fold them away:
    // "/d/integration1/x/../y" would become "/d/integration1/y" and pass. Here such a path is
    // refused, not resolved.
    const QStringList dele = sti.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (std::any_of(dele.begin(), dele.end(), [](const QString &D) { return D == u"." || D == u".."; }))
        throw AfvisIntegration(kStiUdenfor);
    // Cleaning drops doubled and trailing slashes, so "/d/integration1/" becomes "/d/integration1"
    // and counts as the folder itself.
    const QString ren = QDir::cleanPath(sti);
    // The slash in the prefix matters: without it "/d/integration10/a.txt" would pass as lying in
    // "/d/integration1".
    if (ren != Mappe && !ren.startsWith(Mappe + QLatin1Char('/')))
        throw AfvisIntegration(kStiUdenfor);
    // Every step below the folder is no link.
    QString trin = Mappe;
    // With Mappe "/d/integration1" and the path "/d/integration1/ind/a.txt", the rest is
    // "/ind/a.txt", and the loop tests "/d/integration1/ind" and then "/d/integration1/ind/a.txt".
    // A step that does not exist is no link and passes, which lets an upload name a new file.
    for (const QString &del : ren.mid(Mappe.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        trin += QLatin1Char('/') + del;
        if (QFileInfo(trin).isSymLink())
            throw AfvisIntegration(kStiUdenfor);
    }
    return ren;
}

// Sti must already have passed IMappen, or come from a listing of a folder that has. Only a file
// gets its content read, whole into memory; a folder is answered with path and type alone.
integration::IntegrationFileState FilAf(const QString &Sti)
{
    auto f = std::make_shared<integration::TIntegrationFileState>();
    f->setAbsolutePath(Sti);
    const QFileInfo info(Sti);
    f->setType(integration::IntegrationSvarType(info.isDir() ? kMappe : kFil));
    if (info.isFile()) {
        QFile fil(Sti);
        if (fil.open(QIODevice::ReadOnly))
            f->setData(fil.readAll());
    }
    return f;
}

// Answers a file as a list of one, and a folder as a list of what lies directly in it. Subfolders
// appear as entries without content, so a client fetches a tree by asking again with each
// subfolder's path.
integration::IntegrationFileResponce Download(sqlite3 *Db, const QString &Path, const TIntegrationsbruger &Bruger)
{
    // EgenMappe runs before the path is checked, so a user's first download makes his folder and
    // its start files even when the path is then refused.
    const QString sti = IMappen(EgenMappe(Db, Bruger), Path);
    const QFileInfo info(sti);
    if (!info.exists())
        throw AfvisIntegration(kStiFindesIkke);
    auto svar = std::make_shared<integration::TIntegrationFileResponce>();
    svar->setAbsolutePath(sti);
    svar->setType(integration::IntegrationSvarType(info.isDir() ? kMappe : kFil));
    integration::IntegrationFileStateArray filer;
    if (info.isDir()) {
        for (const QFileInfo &i :
            QDir(sti).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            // Links are left out of the listing, in line with IMappen, which would refuse them if
            // asked for by name. FilAf would otherwise follow the link and read its target.
            if (!i.isSymLink())
                filer.append(FilAf(i.absoluteFilePath()));
        }
    } else {
        filer.append(FilAf(sti));
    }
    svar->setFiler(filer);
    return svar;
}

void Upload(sqlite3 *Db, const integration::IntegrationFileState &Fil, const TIntegrationsbruger &Bruger)
{
    const QString mappe = EgenMappe(Db, Bruger);
    // A missing file object becomes an empty path, which IMappen refuses as not absolute. That is
    // why Fil can be used below without another null check.
    const QString sti = IMappen(mappe, Fil ? Fil->absolutePath() : QString());
    if (sti == mappe)
        throw AfvisIntegration(kStiUdenfor);
    // mkpath makes missing parent folders too and succeeds when the folder is already there, so
    // sending the same folder twice is no error.
    if (Fil->type() == integration::IntegrationSvarType(kMappe)) {
        if (!QDir().mkpath(sti))
            throw AfvisIntegration(kUploadFejl);
        return;
    }
    // Unlike a folder, a file does not get its parents made: the folder it goes into must exist,
    // so a client sends the folder first. A file cannot take the place of a folder of the same
    // name.
    const QFileInfo info(sti);
    if (info.isDir() || !QFileInfo(info.absolutePath()).isDir())
        throw AfvisIntegration(kUploadFejl);
    QFile f(sti);
    // An existing file is emptied and replaced, not added to. A write that takes fewer bytes than
    // were sent counts as failed.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Fil->data()) != Fil->data().size())
        throw AfvisIntegration(kUploadFejl);
}

// The value sent back with every member changed: numbers one up, texts marked, flags turned, sequences
// reversed.
integration::AllSupportedTypesState Aendret(const integration::AllSupportedTypesState &V)
{
    auto u = std::make_shared<integration::TAllSupportedTypesState>();
    if (!V)
        return u;
    *u = *V;
    // The sum is an int and is cut back to 16 bits, so 'A' becomes 'B' and the highest code unit,
    // 0xFFFF, wraps to 0.
    u->setAChar(QChar(char16_t(V->aChar().unicode() + 1)));
    u->setAString(V->aString() + QLatin1Char('!'));
    u->setADouble(V->aDouble() + 1);
    u->setAInt(V->aInt() + 1);
    u->setALong(V->aLong() + 1);
    u->setABool(!V->aBool());
    u->setASpecialEnum(bemerkninger::TypeList(int(V->aSpecialEnum()) + 1));
    u->setAEnum(budget::OpgaveType(int(V->aEnum()) + 1));
    u->setANotherEnum(integration::AdgangTilType(int(V->aNotherEnum()) + 1));
    u->setABigEnum(supplerendeoplysninger::SupplOplDialogbetegnelse(int(V->aBigEnum()) + 1));
    // Takes the list by value, so the reversal works on a copy and not on the caller's list. Being
    // generic, it serves every sequence type below.
    const auto omvendt = [](auto Liste) {
        std::reverse(Liste.begin(), Liste.end());
        return Liste;
    };
    u->setLandsloglinieList(omvendt(V->landsloglinieList()));
    u->setAArray(omvendt(V->aArray()));
    u->setABoolArray(omvendt(V->aBoolArray()));
    u->setAStringArray(omvendt(V->aStringArray()));
    u->setAIntArray(omvendt(V->aIntArray()));
    u->setAWstrings(omvendt(V->aWstrings()));
    u->setADoubleArray(omvendt(V->aDoubleArray()));
    u->setAInterval(omvendt(V->aInterval()));
    u->setALongArray(omvendt(V->aLongArray()));
    u->setData(omvendt(V->data()));
    u->setAwString(V->awString() + QLatin1Char('!'));
    return u;
}

// Serves both a period and a single day. Both dates are yyyymmdd numbers and count as included, so
// the detailed call passes the same day twice; a Fra later than Til gives an empty list.
integration::UserWorkTimeStateArray Arbejdstider(
    sqlite3 *Db, const QString &Bruger, const QString &Metode, int Fra, int Til)
{
    // The method test falls away when ?2 is the empty text. The numbered parameters let ?2 stand
    // twice while it is bound once.
    TSqlStatement q(Db,
        "SELECT ejendom, metode, dato, klok, bruger_id, millisekunder FROM integration_arbejdstid WHERE bruger_id = "
        "?1 AND (?2 = '' OR metode = ?2) AND dato BETWEEN ?3 AND ?4 ORDER BY dato, klok");
    q.Bind(1, Bruger.trimmed().toUpper()).Bind(2, Metode).Bind(3, Fra).Bind(4, Til);
    integration::UserWorkTimeStateArray liste;
    while (q.Step()) {
        auto t = std::make_shared<integration::TUserWorktimeState>();
        t->setEjendom(int(q.Int(0)));
        t->setMethodName(q.Text(1));
        t->setDate(int(q.Int(2)));
        t->setClock(int(q.Int(3)));
        t->setUserId(q.Text(4));
        t->setMiliseconds(int(q.Int(5)));
        liste.append(t);
    }
    return liste;
}

// A user's first and last recorded call per property in the period (yyyymmdd texts; an empty property
// number or date: any).
struct TAdgang
{
    qint64 Ejendom;
    QString Fra;
    QString FraKlok;
    QString Til;
    QString TilKlok;
};

std::vector<TAdgang> Adgange(
    sqlite3 *Db, const QString &Bruger, const QString &Ejendom, const QString &FraDato, const QString &TilDato)
{
    // Date and time are joined into one number before min and max, so the first time belongs to
    // the first date. Taken apart, min(klok) could come from a later day. The number 20240305 with
    // 91512 becomes 20240305091512. This holds as long as klok stays below 1000000.
    TSqlStatement q(Db,
        "SELECT ejendom, min(dato * 1000000 + klok), max(dato * 1000000 + klok) FROM integration_arbejdstid WHERE "
        "bruger_id = ?1 AND (?2 = 0 OR ejendom = ?2) AND dato BETWEEN ?3 AND ?4 GROUP BY ejendom ORDER BY ejendom");
    // An empty property number or from-date turns into 0, which the query reads as any property
    // and as a lower bound below all dates. An empty to-date needs a value of its own, since 0
    // there would shut every row out.
    q.Bind(1, Bruger.trimmed().toUpper())
        .Bind(2, Ejendom.trimmed().toLongLong())
        .Bind(3, FraDato.trimmed().toLongLong())
        .Bind(4, TilDato.trimmed().isEmpty() ? 99991231LL : TilDato.trimmed().toLongLong());
    std::vector<TAdgang> adgange;
    // The remainder loses its leading zero as a number: 20240305091512 gives 91512, padded back to
    // "091512". The date comes from the division by the same 1000000.
    const auto klok = [](qint64 V) { return QStringLiteral("%1").arg(V % 1000000, 6, 10, QLatin1Char('0')); };
    while (q.Step())
        adgange.push_back({q.Int(0), QString::number(q.Int(1) / 1000000), klok(q.Int(1)),
            QString::number(q.Int(2) / 1000000), klok(q.Int(2))});
    return adgange;
}

// The common log-on information of a user: the properties he holds a legalisation on.
integration::FENULoginOplysningerState Delegeringer(sqlite3 *Db, const QString &NameId)
{
    auto o = std::make_shared<integration::TFENULoginOplysningerState>();
    o->setNameid(NameId);
    // The two LEFT JOINs keep a property that has no master data or no signed terms: its number is
    // then 0 and its terms unaccepted. With inner joins it would vanish from the user's list.
    TSqlStatement q(Db,
        "SELECT e.system_nummer, e.ejendoms_nummer, e.kreds_nr, e.kontoplan_nr, e.navn, coalesce(s.se_nr, 0), "
        "v.system_nummer IS NOT NULL, b.email FROM legalisering l JOIN ejendom e ON e.system_nummer = "
        "l.system_nummer JOIN bruger b ON b.bruger_id = l.bruger_id LEFT JOIN ejendom_stamdata s ON s.system_nummer "
        "= e.system_nummer LEFT JOIN integration_vilkaar v ON v.system_nummer = e.system_nummer WHERE l.bruger_id = "
        "?1 ORDER BY e.ejendoms_nummer");
    q.Bind(1, NameId.trimmed().toUpper());
    integration::VirksomhedItemsStateArray virksomheder;
    // Gathers one number per row in the order of the properties, so a number shared by two
    // properties stands twice.
    QStringList cvr;
    while (q.Step()) {
        auto v = std::make_shared<integration::TVirksomhedItemState>();
        v->setSysNr(int(q.Int(0)));
        v->setEjendNr(int(q.Int(1)));
        v->setKredsNr(int(q.Int(2)));
        v->setKontoplanNr(int(q.Int(3)));
        v->setEjendNavn(q.Text(4));
        v->setCvrNrLogin(int(q.Int(5)));
        // True when integration_vilkaar has a row for the property. The flags after it are the
        // same for each property and are not looked up.
        v->setTermsAccepted(q.Int(6) != 0);
        v->setTermsVerificationEnabled(true);
        v->setAdgangTilFaktura(true);
        v->setAdgangTilArkiv(true);
        v->setAdgangTilEBogfoering(true);
        virksomheder.append(v);
        cvr.append(QString::number(q.Int(5)));
        // Set again for each row, always to the same user's address. A user with no legalisation
        // gives no rows, so the address, like the own CVR value below, stays unset.
        o->setEmailAddress(q.Text(7));
    }
    o->setVirksomhedItems(virksomheder);
    o->setEInvoicesDelegations(cvr);
    o->setEBogfoeringDelegations(cvr);
    o->setAlleNogler(cvr);
    if (!cvr.isEmpty())
        o->setOwnCVRValue(cvr.first());
    return o;
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &f = D.Serve<TFacade>();
    // Shared by the log-on, the user lookup and the download. Upload names the same user group but
    // under Change, as it writes. This is about the calling session; the integration user in the
    // arguments is checked besides by LogOn.
    const TAccess system = TAccess::Secret(Right::Types(UserGroup::System));
    f.forsoegLogin(system, [](TCall &C, TFacade::TForsoegLogin &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return SomSvar(LogOn(Db, A.bruger)); });
    });
    // Finds a user without his password. An unknown user, or with flag set one whose access kind
    // differs from adgangTil, is answered with an empty object and not with a fault.
    f.hentIntegrationBruger(system, [](TCall &C, TFacade::THentIntegrationBruger &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            const std::optional<TIntegrationsbruger> bruger = FindBruger(Db, A.brugerid);
            if (!bruger || (A.flag && bruger->AdgangTil != int(A.adgangTil)))
                return std::make_shared<integration::TIntegrationsbrugerState>();
            return SomSvar(*bruger);
        });
    });
    f.downloadFileOrOrDirByAbsolutePath(system, [](TCall &C, TFacade::TDownloadFileOrOrDirByAbsolutePath &A) {
        // LogOn stands as an argument, so it has finished before Download begins: a wrong password
        // is refused before the folder is made or a path looked at.
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Download(Db, A.absolutePath, LogOn(Db, A.bruger)); });
    });
    f.upload(TAccess::Change(Right::Types(UserGroup::System)), [](TCall &C, TFacade::TUpload &A) {
        C.Server.Db.With([&](sqlite3 *Db) { Upload(Db, A.fil, LogOn(Db, A.bruger)); });
    });
    f.ping(TAccess::Read, [](TCall &, TFacade::TPing &A) { A.Result = A.tekst; });
    f.isKV7ConnectionAlive(TAccess::Read, [](TCall &C, TFacade::TIsKV7ConnectionAlive &A) {
        // Runs a real statement against the database; SELECT 1 always has one row, so a working
        // connection answers true.
        A.Result = C.Server.Db.With([](sqlite3 *Db) { return TSqlStatement(Db, "SELECT 1").Step(); });
    });
    f.perf(TAccess::Read, [](TCall &, TFacade::TPerf &A) { A.Result = QString::number(A.vaerdier.size()); });
    // Tries every direction of the wire: a result, an output value, a number changed in place and
    // a list of error objects. The error is returned as data and not thrown, so the other values
    // arrive with it.
    f.testSupportedTypes(TAccess::Read, [](TCall &, TFacade::TTestSupportedTypes &A) {
        A.Result = Aendret(A.vaerdi);
        A.ud = Aendret(A.vaerdi);
        ++A.tal;
        auto fejl = std::make_shared<generel::TInvalidStateState>();
        fejl->setCName(QStringLiteral("AllSupportedTypesState"));
        fejl->setPropertyName(QStringLiteral("aInt"));
        fejl->setErrorCode(1801100);
        fejl->setErrorText(QStringLiteral("Testfejl"));
        A.fejl = {fejl};
    });
    f.hentBrugerStatusPaaQ27(TAccess::Read, [](TCall &C, TFacade::THentBrugerStatusPaaQ27 &A) {
        A.Result = QStringLiteral("%1 brugere logget på").arg(C.Server.Sessions.LoggedOnCount());
    });
    // This and the next three operations answer fixed texts and read nothing.
    f.hentDialogUskriftStatusQ27(
        TAccess::Read, [](TCall &, TFacade::THentDialogUskriftStatusQ27 &A) { A.Result = QStringLiteral("OK"); });
    f.hentBatchJobsInErrorQ27(TAccess::Read,
        [](TCall &, TFacade::THentBatchJobsInErrorQ27 &A) { A.Result = QStringLiteral("Ingen kørsler i fejl"); });
    f.hentBatchJobsStartedQ27(TAccess::Read,
        [](TCall &, TFacade::THentBatchJobsStartedQ27 &A) { A.Result = QStringLiteral("Ingen kørsler i gang"); });
    f.hentJobsHistoryQ27(TAccess::Read, [](TCall &, TFacade::THentJobsHistoryQ27 &A) {
        A.Result = QStringLiteral("Natlig sikkerhedskopi: gennemført");
    });
    const TAccess arbejdstid = TAccess::Secret(Right::Types(UserGroup::System | UserGroup::National));
    f.getUserWorkTime(arbejdstid, [](TCall &C, TFacade::TGetUserWorkTime &A) {
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return Arbejdstider(Db, A.userId, A.methodName, A.fraDato, A.tilDato); });
    });
    f.getUserWorkTimeDetailed(arbejdstid, [](TCall &C, TFacade::TGetUserWorkTimeDetailed &A) {
        A.Result
            = C.Server.Db.With([&](sqlite3 *Db) { return Arbejdstider(Db, A.userId, A.methodName, A.dato, A.dato); });
    });
    f.getUserWorktimeStatistics(arbejdstid, [](TCall &C, TFacade::TGetUserWorktimeStatistics &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            integration::UserWorkTimeStatisticsStateArray liste;
            for (const TAdgang &a : Adgange(Db, A.userId, A.ejendomsNumber, A.fraDato, A.tilDato)) {
                auto s = std::make_shared<integration::TUserWorkTimeStatisticsState>();
                s->setEjendomsNumber(int(a.Ejendom));
                s->setAccessFromDate(a.Fra);
                s->setAccessFromClock(a.FraKlok);
                s->setAccessToDate(a.Til);
                s->setAccessToClock(a.TilKlok);
                liste.append(s);
            }
            return liste;
        });
    });
    // The same periods with the times of each kind of work (the operation called).
    f.getUserWorkTimeStatsHelp(arbejdstid, [](TCall &C, TFacade::TGetUserWorkTimeStatsHelp &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            integration::UserWorkTimeOverviewStateArray liste;
            for (const TAdgang &a : Adgange(Db, A.userId, A.ejendomsNumber, A.fraDato, A.tilDato)) {
                auto o = std::make_shared<integration::TUserWorkTimeOverviewState>();
                o->setUserId(A.userId.trimmed().toUpper());
                o->setEjendomsNumber(QString::number(a.Ejendom));
                o->setAccessFrom(a.Fra + a.FraKlok);
                o->setAccessTo(a.Til + a.TilKlok);
                integration::UserWorkTimeOverviewAreaStateArray omraader;
                // The dates are the first and last found by Adgange within the asked period, so
                // empty dates are already settled and no row of the period falls outside them.
                TSqlStatement q(Db,
                    "SELECT metode, group_concat(printf('%06d', klok), ',') FROM integration_arbejdstid WHERE "
                    "bruger_id = ?1 AND ejendom = ?2 AND dato BETWEEN ?3 AND ?4 GROUP BY metode ORDER BY metode");
                q.Bind(1, A.userId.trimmed().toUpper())
                    .Bind(2, a.Ejendom)
                    .Bind(3, a.Fra.toLongLong())
                    .Bind(4, a.Til.toLongLong());
                while (q.Step()) {
                    auto omraade = std::make_shared<integration::TUserWorkTimeOverviewAreaState>();
                    omraade->setWorktype(q.Text(0));
                    // The padded times come as one text, such as "091512,091530", and are split
                    // into a list. They carry no date, so calls from several days stand together
                    // under their kind of work.
                    omraade->setEnteredTime(q.Text(1).split(QLatin1Char(',')));
                    omraader.append(omraade);
                }
                o->setArbejdsOmraader(omraader);
                liste.append(o);
            }
            return liste;
        });
    });
    f.getUserDelegations(TAccess::Read, [](TCall &C, TFacade::TGetUserDelegations &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Delegeringer(Db, A.nameid); });
    });
    f.getWQSamtykkeOverblik(TAccess::Read, [](TCall &C, TFacade::TGetWQSamtykkeOverblik &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // Consents hang on the property and the question on the CVR number, so one consent on
            // any property with that number is enough. The same answer goes into both flags.
            TSqlStatement q(Db,
                "SELECT count(*) FROM samtykke s JOIN ejendom_stamdata e ON e.system_nummer = s.system_nummer WHERE "
                "e.se_nr = ?1");
            q.Bind(1, A.cvr);
            const bool samtykke = q.Step() && q.Int(0) > 0;
            auto o = std::make_shared<integration::TWQSamtykkeOverblikState>();
            o->setHarEfakturaSamtykke(samtykke);
            o->setHarEarkivSamtykke(samtykke);
            return o;
        });
    });
    // The one property of the CVR number; 0 when none has it or more than one.
    f.getSysNrFromCvrUniqueCheck(TAccess::Read, [](TCall &C, TFacade::TGetSysNrFromCvrUniqueCheck &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT min(system_nummer), count(*) FROM ejendom_stamdata WHERE se_nr = ?1");
            q.Bind(1, A.cvrNr);
            // An aggregate without GROUP BY always gives one row, so the count decides. With a
            // count of 1, min is that row's own number; with none it is null and is not used.
            return q.Step() && q.Int(1) == 1 ? int(q.Int(0)) : 0;
        });
    });
    f.checkTermsAndConditionsSigned(TAccess::Read, [](TCall &C, TFacade::TCheckTermsAndConditionsSigned &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT 1 FROM integration_vilkaar WHERE system_nummer = ?1");
            q.Bind(1, A.sysNr);
            return q.Step();
        });
    });
}

// The integration user INTEGRATION (password "integration") exchanges files with the folder "integration1":
// a bank file waiting to be fetched and the receipt of the last one. DEMO's work on Østergård is recorded;
// Østergård signed the terms.
void SeedDemo(sqlite3 *Db)
{
    // Only salt, hash and iterations go into the table. The inserts below are plain, so seeding a
    // database that already holds this user fails on the primary key.
    const TPasswordHash hash = TPasswordHash::Make("integration");
    TSqlStatement(Db,
        "INSERT INTO integration_bruger (brugerid, adgang_til, password_salt, password_hash, password_iterationer, "
        "mappe) VALUES ('INTEGRATION', 0, ?1, ?2, ?3, 'integration1')")
        .BindBlob(1, hash.Salt)
        .BindBlob(2, hash.Hash)
        .Bind(3, hash.Iterations)
        .Run();
    // Read once, so the files, the work times and the signed terms all carry the same date.
    const int idag = Hovedmodul::Today();
    // The contents rest in the table until the user's first download or upload, when EgenMappe
    // writes them to disk.
    TSqlStatement(Db,
        "INSERT INTO integration_startfil (brugerid, navn, indhold) VALUES ('INTEGRATION', 'kontoudtog.csv', ?1), "
        "('INTEGRATION', 'kvittering.txt', ?2)")
        .BindBlob(
            1, QStringLiteral("Dato;Tekst;Beløb\n%1;Mælkeafregning;84512,40\n%1;Foder;-24375,00\n").arg(idag).toUtf8())
        .BindBlob(2, QStringLiteral("Modtaget %1: 2 posteringer\n").arg(idag).toUtf8())
        .Run();
    // Gives the statistics both cases: property 10001 runs from 091512 to 091530 with two kinds of
    // work, while 10002 has a single call, so its first and last time are both 103000.
    TSqlStatement(Db,
        "INSERT INTO integration_arbejdstid (bruger_id, ejendom, metode, dato, klok, millisekunder) VALUES "
        "('DEMO', 10001, 'savePostering', ?1, 91512, 184), ('DEMO', 10001, 'listPosteringer', ?1, 91530, 62), "
        "('DEMO', 10002, 'beregnBillede', ?1, 103000, 1240)")
        .Bind(1, idag)
        .Run();
    TSqlStatement(Db, "INSERT INTO integration_vilkaar (system_nummer, underskrevet_dato) VALUES (5001, ?1)")
        .Bind(1, idag)
        .Run();
}

} // namespace

} // namespace Integration

// A const at namespace scope is private to its source file in C++ unless declared extern first;
// without this line the module could not be linked to from elsewhere.
extern const TStandinModule IntegrationModule;
const TStandinModule IntegrationModule
    = {"integration", &Integration::RegisterHandlers, &Integration::CreateSchema, &Integration::SeedDemo};
