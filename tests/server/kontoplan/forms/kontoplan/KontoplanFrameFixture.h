#pragma once

// Declares KontoplanFrameTest and KontoplanVaertTest: the chart-of-accounts screen tests' fixtures, logged
// on to the stand-in as the district consultant DEMO with Østergård (10001) open, the second with the
// frame in a plain host window. The demo's name account 6900-00 is made
// openable ("+") and given two supplementary text lines, so its members open below its text rows.

#include <functional>

#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {

class KontoplanFrameTest : public StandinPaaloggetTest
{
protected:
    static constexpr int kTidsgraenseMs = 20000;

    void SetUp() override
    {
        RegisterModules();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        Execute("INSERT INTO konto_tekst (tekst_id, linier) VALUES ('TEST690000', "
                "'[\"Ejernes mellemregning\",\"se specifikation\"]')");
        Execute("UPDATE konto_niveau SET medlemmer = json_set(medlemmer, '$.plusMinus', '+', "
                "'$.supplerendeTekstID', 'TEST690000') WHERE konto_nummer = 690000 AND kreds_nr = -1");
        // National accounts 7200-00 to 7399-00, so the chart runs to several pages.
        Execute("WITH RECURSIVE n(g) AS (SELECT 7200 UNION ALL SELECT g + 1 FROM n WHERE g < 7399) "
                "INSERT OR IGNORE INTO konto_niveau (kontoplan_nr, kreds_nr, system_nummer, konto_nummer, medlemmer, "
                "ajour_dato, ajour_init) SELECT k.kontoplan_nr, -1, -1, n.g * 100, json_set(k.medlemmer, "
                "'$.tekstKontoplan', 'Genereret konto ' || n.g), k.ajour_dato, k.ajour_init FROM n, konto_niveau k "
                "WHERE k.konto_nummer = 711000 AND k.kreds_nr = -1");
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDOK;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook({});
        StandinPaaloggetTest::TearDown();
    }

    // Runs the event loop until Done or the time limit; false on the limit.
    static bool VentTil(const std::function<bool()> &Done)
    {
        QElapsedTimer ur;
        ur.start();
        while (!Done()) {
            if (ur.elapsed() > kTidsgraenseMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        return true;
    }

    // The number of listKonti calls the stand-in has answered.
    int ListKontiKald() const { return int(FServer->Log().count(QStringLiteral("listKonti "))); }
    // Waits, without running the event loop, until the stand-in has answered Antal listKonti calls.
    bool VentPaaSvar(int Antal) const
    {
        const QString log
            = FServer->WaitForLog([Antal](const QString &L) { return L.count(QStringLiteral("listKonti ")) >= Antal; });
        return log.count(QStringLiteral("listKonti ")) >= Antal;
    }

    QStringList FBeskeder;
};

class KontoplanVaertTest : public KontoplanFrameTest
{
protected:
    void SetUp() override
    {
        KontoplanFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        FVindue = std::make_unique<QWidget>();
        FVindue->resize(1100, 600);
        FFrame = new TFmKontoplan(FVindue.get());
        (new QVBoxLayout(FVindue.get()))->addWidget(FFrame);
        FVindue->show();
    }

    void TearDown() override
    {
        FVindue.reset();
        KontoplanFrameTest::TearDown();
    }

    // Until the load with both neighbouring pages is over.
    bool VentPaaLoad() const
    {
        return VentTil([this] { return FFrame->faerdig() && !FFrame->henter(); });
    }

    // The loaded account of the number, made the current row; null when it is not loaded.
    TKontoStateCO *Vaelg(int Nummer)
    {
        TQ27Grid *grid = FFrame->grKonti;
        const TKOVObjectList *raekker = grid->GetObjectList();
        for (int i = 0; i < raekker->Count(); ++i) {
            auto *konto = dynamic_cast<TKontoStateCO *>(raekker->Items(i));
            if (konto && konto->kontoGrundkonto() * 100 + konto->kontoSpecifikation() == Nummer) {
                grid->setFocus();
                grid->GotoCell(-1, i + grid->FixedRows());
                FFrame->OpdaterKontroller();
                return konto;
            }
        }
        return nullptr;
    }

    std::unique_ptr<QWidget> FVindue;
    TFmKontoplan *FFrame = nullptr;
};

} // namespace StandinTest
