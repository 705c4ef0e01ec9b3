// The dialogs that read the server before the user can work them, each opened as the user opens it against a
// stand-in that answers that read slowly, with a second key typed with the one that opened it, while the read waits:
// "Opfrisk berørt" at log-on, "Generelt..." of Opsætning, "Momsfrister" of Administration and "Vælg periode" of
// Registrering's "Statusseddel". The key is dropped with one beep: the dialog stays open and nothing is sent; a key
// typed once it has been seen answers it.

#include <optional>
#include <ostream>
#include <string>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVTasterEfterVisning.h"
#include "modules/main/ServerWait.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace DialogEfterLaesningTest {

bool ErKlassen(const QObject *Objekt, const char *Klasse)
{
    return Objekt && qstrcmp(Objekt->metaObject()->className(), Klasse) == 0;
}

struct TRaekke
{
    const char *Navn;
    // The class of the dialog, and the read it waits for before the user can work it.
    const char *Dialog;
    const char *Laesning;
    // The main window's menu item that opens it; null for the one the log-on brings.
    const char *Punkt;
    // What the dialog sends when the key answers it; null where it sends nothing.
    const char *Svar;
};

// The slow read's answer.
constexpr int kLaesningMs = TServerWait::MomentMs + 1500;

void PrintTo(const TRaekke &R, std::ostream *Os)
{
    *Os << R.Navn;
}

const TRaekke kRaekker[] = {
    {"OpfriskBeroert", "TfrmOpfriskEksterneData", "listOpfriskBerortEksterneData", nullptr,
        "opfriskBeroertEksterneData"},
    {"Generelt", "TfrmGenerelOpsaetning", "hentGenerelOpsaetning", "mniGenerelt", "gemGenerelOpsaetning"},
    {"Momsfrister", "TfrmMomsfrister", "listMomsTerminer", "mniMomsfrister", nullptr},
    {"VaelgPeriode", "TfrmStatusseddelListe", "hentStatusSedler", "mniStatusSeddel", "hentStatusSeddelLinier"},
};

class DialogEfterLaesningTest : public KasseModulTest, public ::testing::WithParamInterface<TRaekke>
{
protected:
    QStringList ServerArgs() const override
    {
        return KasseModulTest::ServerArgs()
            + QStringList{QStringLiteral("--slow-answers"),
                QStringLiteral("%1:%2").arg(QLatin1String(GetParam().Laesning)).arg(kLaesningMs)};
    }

    void SetUp() override
    {
        KasseModulTest::SetUp();
        FVentevisning.emplace();
    }

    void TearDown() override
    {
        KasseModulTest::TearDown();
        FVentevisning.reset();
    }

    qint64 Kald(const char *Operation) const { return Operation ? FServer->Log().count(QLatin1String(Operation)) : 0; }

    std::optional<TServerWaitDisplay> FVentevisning;
};

TEST_P(DialogEfterLaesningTest, AKeyTypedWhileItsReadWaitsIsDroppedWithABeepAndOneTypedOnceSeenAnswersIt)
{
    const TRaekke &r = GetParam();
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    FVentedeDialoger << QString::fromLatin1(r.Dialog) << QStringLiteral("TfrmStatusSeddel");

    // The second key goes with the one that opens the dialog: typed then, it reaches the program while the read
    // waits, its wait on the screen longer than another call's on a busy machine.
    qint64 aabnet = 0;
    bool tastet = false;
    QTimer tast;
    QElapsedTimer ventVist;
    QObject::connect(&tast, &QTimer::timeout, [&] {
        const QDialog *vent = FVentevisning->Window();
        if (!vent || !vent->isVisible()) {
            ventVist.invalidate();
            return;
        }
        if (!ventVist.isValid())
            ventVist.start();
        if (tastet || ventVist.elapsed() < kLaesningMs - TServerWait::MomentMs - 500)
            return;
        tastet = true;
        const TKOVTasterEfterVisning::TTastetDa medDenFoerste(aabnet);
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : FHovedvindue.get(), Qt::Key_Return);
    });
    bool vist = false;
    int bipEfterTasten = 0;
    qint64 sendtFoerSvaret = -1;
    bool besvaret = false;
    // The dialog of the row, once the user could see it and answer it.
    QTimer svar;
    TDialogVent vent;
    QObject::connect(&svar, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (vist || !ErKlassen(dialog, r.Dialog) || !DialogKlarTilBrugeren(dialog, vent))
            return;
        vist = true;
        bipEfterTasten = bip;
        sendtFoerSvaret = Kald(r.Svar);
        QWidget *fokus = dialog->focusWidget();
        QTest::keyClick(fokus ? fokus : dialog, Qt::Key_Return);
        besvaret = VentPaa([dialog] { return !dialog->isVisible(); });
    });
    svar.start(20);
    aabnet = TKOVTasterEfterVisning::Nu();
    if (!r.Punkt)
        tast.start(10);
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    if (r.Punkt) {
        FHovedvindue->OpdaterMenuer();
        auto *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(r.Punkt));
        ASSERT_NE(punkt, nullptr);
        ASSERT_TRUE(punkt->isEnabled());
        // The slip's dialog stays once its period is chosen: it is closed as the user closes it.
        QTimer luk;
        QObject::connect(&luk, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if ((besvaret || Kald(r.Svar) > 0) && ErKlassen(dialog, "TfrmStatusSeddel") && !TKOVWaitLoop::Running())
                dialog->reject();
        });
        luk.start(50);
        aabnet = TKOVTasterEfterVisning::Nu();
        tast.start(10);
        punkt->trigger();
    } else {
        EXPECT_TRUE(VentPaa([&] { return besvaret || (!vist && Kald(r.Svar) > 0); }))
            << FServer->Log().right(3000).toStdString();
    }
    EXPECT_TRUE(tastet) << "the read did not wait past the moment";
    EXPECT_TRUE(vist) << "the key typed while the read waited answered the dialog";
    EXPECT_EQ(sendtFoerSvaret, 0);
    EXPECT_EQ(bipEfterTasten, 1) << "the key dropped beeps once";
    if (r.Svar) {
        EXPECT_EQ(Kald(r.Svar), 1) << "the key typed once the dialog was seen answered it";
    }
}

INSTANTIATE_TEST_SUITE_P(DialogEfterLaesning, DialogEfterLaesningTest, ::testing::ValuesIn(kRaekker),
    [](const ::testing::TestParamInfo<TRaekke> &Info) { return std::string(Info.param.Navn); });

} // namespace DialogEfterLaesningTest
} // namespace StandinTest
