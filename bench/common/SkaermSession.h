#pragma once

// The session of the screen benchmarks: the stand-in started with the benchmark's arguments, the rows a
// benchmark writes straight into its database, every module's screens registered, and the demo consultant
// working at Østergård.

#include <QString>
#include <QStringList>

#include "BenchSession.h"
#include "BenchSql.h"
#include "modules/main/forms/Modules.h"

namespace StandinBench {

class TSkaermSession : public TSession
{
public:
    // Whether the consultant has every access right, as the screens that check rights need.
    enum class TAdgang { Demo, Fuld };

    // Ekstra: the server's arguments after the demo data; Sql: the rows written before the log-on.
    explicit TSkaermSession(const QStringList &Ekstra, const QString &Sql = {}, TAdgang Adgang = TAdgang::Fuld)
        : TSession(Ekstra)
    {
        RegisterModules();
        if (!Sql.isEmpty())
            KoerSql(DatabasePath(), Sql);
        VaelgDemoEjendom();
        if (Adgang == TAdgang::Fuld)
            System().SetFuldAdgang(true);
    }
};

} // namespace StandinBench
