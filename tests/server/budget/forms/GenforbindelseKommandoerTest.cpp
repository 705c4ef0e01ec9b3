// The commands whose server read loses its answer, run as the user does through the main window as DEMO on
// Østergård (10001): after "Ingen forbindelse" and "Etabler forbindelse" the read goes once more on the new
// session, and the command ends as it does with the answer there: no failure reaches the program's handler, none
// is reported to the server, and the screen shows what it read.

#include <functional>
#include <ostream>

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27DateEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"
#include "modules/kasseregistrering/forms/FBeregnIS.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace GenforbindelseKommandoerTest {

class GenforbindelseKommandoerTest;

// One command: the operation whose answer is lost ("Facade.operation:[S+]N" of --drop-answers), and the user's
// steps from the task selection, which check what the screen shows.
struct TKommando
{
    const char *Navn;
    const char *Tabt;
    // The read that goes once more, and how often the stand-in then carried it out.
    const char *Laesning;
    int Gange;
    void (GenforbindelseKommandoerTest::*Koer)();

    friend void PrintTo(const TKommando &K, std::ostream *Os) { *Os << K.Navn; }
};

class GenforbindelseKommandoerTest : public KasseModulTest, public ::testing::WithParamInterface<TKommando>
{
protected:
    QStringList ServerArgs() const override
    {
        return KasseModulTest::ServerArgs() << QStringLiteral("--drop-answers") << QString::fromLatin1(GetParam().Tabt);
    }

    void SetUp() override
    {
        KasseModulTest::SetUp();
        if (HasFatalFailure())
            return;
        FVentedeDialoger << QStringLiteral("TfrmNoConnection") << QStringLiteral("TfrmKontrolUdfald")
                         << QStringLiteral("TfrmBeregnIS") << QStringLiteral("TfrmKolonneopsaetning");
        SetApplicationExceptionHandler([this](const std::exception &E) {
            const auto *fejl = dynamic_cast<const Exception *>(&E);
            FUndtagelser << (fejl ? fejl->ClassName() + QStringLiteral(": ") + fejl->Message()
                                  : QString::fromLocal8Bit(E.what()));
        });
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        FSystem->SetUserName(QStringLiteral("DEMO"));
        // The reconnect as the program makes it: the no-connection dialog, answered "Etabler forbindelse".
        FSystem->SetReconnectHandler({});
        TfrmNoConnection::Install();
        EtablerForbindelse();
    }

    void TearDown() override
    {
        SetApplicationExceptionHandler(nullptr);
        KasseModulTest::TearDown();
    }

    void EtablerForbindelse()
    {
        VedDialog<TfrmNoConnection>(FHovedvindue.get(), [this](TfrmNoConnection *D) {
            ++FIngenForbindelse;
            D->etablerForbindelse();
        });
    }

    // Runs the command; what it raises goes where the program's event loop hands it, to the application's handler.
    void Kommando(QAction *Punkt)
    {
        if (!Punkt)
            return;
        try {
            Punkt->trigger();
        } catch (const std::exception &E) {
            HandleApplicationException(E);
        }
    }

    int Kaldt(const char *Operation) const { return int(FServer->Log().count(QString::fromLatin1(Operation))); }

    QAction *Punkt(QObject *Ejer, const char *Navn) const
    {
        auto *punkt = Ejer->findChild<QAction *>(QString::fromLatin1(Navn));
        EXPECT_NE(punkt, nullptr) << Navn;
        if (punkt) {
            EXPECT_TRUE(punkt->isEnabled()) << Navn;
        }
        return punkt && punkt->isEnabled() ? punkt : nullptr;
    }

    template<class T>
    T *Aabn(const char *Menupunkt)
    {
        QAction *punkt = Punkt(FHovedvindue.get(), Menupunkt);
        if (!punkt)
            return nullptr;
        Kommando(punkt);
        EXPECT_TRUE(VentPaa([this] { return qobject_cast<T *>(FHovedvindue->AktueltModul()); }, 10000))
            << Menupunkt << " opens no " << T::staticMetaObject.className();
        return qobject_cast<T *>(FHovedvindue->AktueltModul());
    }

public:
    // "Kontroller oversigt" after the bank picture's controls, F11 "Opfrisk billede": the list is read again.
    void KontrollerOversigtOpfrisk()
    {
        const int systemNummer = FSystem->aktueltMedlemSystemNummer();
        FSystem->kontrolFacade()->udforKontroller(QStringLiteral("FI"), 4, systemNummer);
        bool koert = false;
        VedDialog<TfrmKontrolUdfald>(FHovedvindue.get(), [&](TfrmKontrolUdfald *Dialog) {
            koert = true;
            EXPECT_TRUE(VentPaa([Dialog] { return Dialog->fmKontrolUdfald1->AntalUdfald() > 0; }, 5000));
            const int laest = Kaldt("hentKontrolUdfald");
            Kommando(Dialog->mniOpfriskBillede);
            EXPECT_TRUE(VentPaa([&] { return Kaldt("hentKontrolUdfald") > laest; }, 10000)) << "the list is read again";
            EXPECT_TRUE(VentPaa([Dialog] { return Dialog->fmKontrolUdfald1->AntalUdfald() > 0; }, 5000));
            EXPECT_EQ(PanelTekst(Dialog->fmErrorPanel), QString());
            Dialog->done(Q27ModalResult::mrOk);
        });
        QString billede;
        TfrmKontrolUdfald::VisKontrolleroversigt(nullptr, true, QString(), 0, 0, 0, false, billede, nullptr);
        EXPECT_TRUE(koert);
    }

    // Menu > Økonomistyring > "Budget": the screen opens.
    void Budget()
    {
        TfrmBudget *budget = Aabn<TfrmBudget>("mniBudget");
        ASSERT_NE(budget, nullptr);
        EXPECT_EQ(PanelTekst(budget->fmErrorPanel), QString());
    }

    // The budget's "Kolonne opsætning...": the dialog reads the follow-up task on its activation.
    void Kolonneopsaetning()
    {
        TfrmBudget *budget = Aabn<TfrmBudget>("mniBudget");
        ASSERT_NE(budget, nullptr);
        bool koert = false;
        VedDialog<TfrmKolonneopsaetning>(FHovedvindue.get(), [&](TfrmKolonneopsaetning *Dialog) {
            koert = true;
            EXPECT_TRUE(VentPaa([&] { return Kaldt("hentAktuelKontrolBudgetOpgave") >= 2; }, 10000));
            Dialog->done(Q27ModalResult::mrCancel);
        });
        Kommando(Punkt(budget, "mniOpsaetning"));
        EXPECT_TRUE(koert);
    }

    // The cash book's "Beregn I/S-mellemregning" (Ctrl+B): the dialog opens on the server's proposal of last year.
    void BeregnIS()
    {
        TfrmKasseregistrering *kasse = Aabn<TfrmKasseregistrering>("mniKasseregistrering");
        ASSERT_NE(kasse, nullptr);
        bool koert = false;
        VedDialog<TfrmBeregnIS>(FHovedvindue.get(), [&](TfrmBeregnIS *Dialog) {
            koert = true;
            EXPECT_EQ(Dialog->edfraDato->GetDate()->AsInteger(), DemoDato(1, 101));
            EXPECT_EQ(Dialog->edtilDato->GetDate()->AsInteger(), DemoDato(1, 1231));
            EXPECT_EQ(PanelTekst(Dialog->errorPanel), QString());
            QTest::mouseClick(Dialog->btnAnnuller, Qt::LeftButton);
        });
        Kommando(Punkt(kasse, "mniBeregnIS"));
        EXPECT_TRUE(koert);
        EXPECT_EQ(PanelTekst(kasse->frameErrorPanel), QString());
    }

    static QString PanelTekst(const TfmErrorPanel *Panel)
    {
        QString tekst;
        for (int i = 0; Panel && i < Panel->LinjeAntal(); ++i)
            tekst += Panel->LinjeTekst(i) + QLatin1Char('\n');
        return tekst;
    }

    int FIngenForbindelse = 0;
    QStringList FUndtagelser;
};

TEST_P(GenforbindelseKommandoerTest, TheReadGoesOnceMoreOnTheNewSessionAndTheCommandEndsAsAnswered)
{
    ASSERT_FALSE(HasFatalFailure());
    (this->*GetParam().Koer)();
    EXPECT_EQ(FIngenForbindelse, 1) << "the answer was lost";
    EXPECT_EQ(Kaldt(GetParam().Laesning), GetParam().Gange) << GetParam().Laesning;
    EXPECT_EQ(FUndtagelser.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

using T = GenforbindelseKommandoerTest;

INSTANTIATE_TEST_SUITE_P(Kommandoer, GenforbindelseKommandoerTest,
    ::testing::Values(TKommando{"KontrollerOversigtF11", "KontrolFacade.clearCacheKontroludfald:1",
                          "clearCacheKontroludfald", 2, &T::KontrollerOversigtOpfrisk},
        TKommando{"BudgetMenuensKopiopgave", "BudgetFacade.findesBudgetKopiOpgave:1", "findesBudgetKopiOpgave", 3,
            &T::Budget},
        TKommando{"BudgetSkaermensKopiopgave", "BudgetFacade.findesBudgetKopiOpgave:1+1", "findesBudgetKopiOpgave", 3,
            &T::Budget},
        TKommando{"BudgetSkaermensOpsaetning", "StamoplysningerFacade.readIntegerLConfig:1", "readIntegerLConfig", 2,
            &T::Budget},
        TKommando{"Kolonneopsaetning", "BudgetFacade.hentAktuelKontrolBudgetOpgave:1", "hentAktuelKontrolBudgetOpgave",
            3, &T::Kolonneopsaetning},
        TKommando{"BeregnIS", "KasseregistreringFacade.foreslaaISPeriode:1", "foreslaaISPeriode", 2, &T::BeregnIS}),
    [](const ::testing::TestParamInfo<TKommando> &Info) { return std::string(Info.param.Navn); });

} // namespace GenforbindelseKommandoerTest
} // namespace StandinTest
