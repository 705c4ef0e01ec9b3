// "Opgaveoversigt" against the stand-in, as the demo consultant on Østergård (property 10001, system number
// 5001) with its six tasks (this year's VAT, tax and operating tasks, last year's locked): driven by the
// keyboard, Ctrl+T checks the tax task and Ctrl+L locks it, stored with the user's initials and shown in
// the row, the cursor staying on its cell, and the pictures then read the tax statement as locked; a lock
// by another session after the overview opened closes it at the next check with 1610033 in the caller's
// panel and nothing sent; "&Slet opgave" refuses a locked task and asks before it deletes a checked one;
// "L&uk" with every task out of use is refused; a refused command shows the server's error on the row; a
// check that fails without an error on the task (the server gone) says why and counts as nothing done.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/status/FOpgaveOversigt.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

namespace StandinTest {
namespace FOpgaveOversigtTest {

constexpr int kKreds = 4;
constexpr int kSystemNummer = 5001;

class OpgaveOversigtTest : public OpgoerelseSkaermTest
{
protected:
    void SetUp() override
    {
        OpgoerelseSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpoergsmaal.append(Request.Text);
            FStil = Request.Flags;
            return FSvar;
        });
        ASSERT_EQ(FSystem->aktueltMedlemSystemNummer(), kSystemNummer);
    }

    // Opens the overview through its show procedure and runs Trin once its list is in; answers the
    // show procedure's result. Trin leaves the dialog open or closed as it likes.
    bool IOversigten(const std::function<void(TfrmOpgaveOversigt *)> &Trin)
    {
        bool koert = false;
        QObject vaert;
        VedDialog<TfrmOpgaveOversigt>(&vaert, [&](TfrmOpgaveOversigt *Dialog) {
            Dialog->UpdateControlStates();
            Trin(Dialog);
            koert = true;
            if (Dialog->isVisible())
                Dialog->done(0);
        });
        const bool udfoert = TfrmOpgaveOversigt::VisOpgaveOversigt(nullptr, -1, &FKalderPanel);
        EXPECT_TRUE(koert);
        return udfoert;
    }

    // Opens the overview as the task selection does, on its window at top 20, and runs Trin once it is the
    // active window; the commands' states are left to the event loop's idle steps. Escape closes it
    // afterwards.
    void SomIOpgavevalg(const std::function<void(TfrmOpgaveOversigt *)> &Trin)
    {
        QWidget ejer;
        ejer.resize(1024, 700);
        ejer.show();
        bool koert = false;
        VedDialog<TfrmOpgaveOversigt>(&ejer, [&](TfrmOpgaveOversigt *Dialog) {
            Trin(Dialog);
            koert = true;
            if (Dialog->isVisible())
                QTest::keyClick(Dialog, Qt::Key_Escape);
        });
        TfrmOpgaveOversigt::VisOpgaveOversigt(&ejer, 20, &FKalderPanel);
        EXPECT_TRUE(koert);
    }

    // A press of the mouse on the task's row in the grid's column, as the user clicks.
    static void Klik(TfrmOpgaveOversigt *Dialog, int Indeks, int Kolonne)
    {
        const QRect celle = Dialog->grid->CellRect(Kolonne, Indeks + Dialog->grid->FixedRows());
        ASSERT_FALSE(celle.isEmpty()) << "column " << Kolonne << " out of view";
        QTest::mouseClick(Dialog->grid->viewport(), Qt::LeftButton, Qt::NoModifier, celle.center());
    }

    static TOpgoerelsesopgaveStateCO *Raekke(TfrmOpgaveOversigt *Dialog, int Indeks)
    {
        return static_cast<TOpgoerelsesopgaveStateCO *>(Dialog->grid->GetObjectList()->Items(Indeks));
    }

    // The list index of this year's (or last year's) task of the area.
    static int Indeks(TfrmOpgaveOversigt *Dialog, const char *Omraade, int AarTilbage = 0)
    {
        const int fra = DemoDato(AarTilbage, 101);
        for (int i = 0; i < Dialog->grid->GetObjectList()->Count(); ++i)
            if (Raekke(Dialog, i)->opgoerelsesomraade() == QLatin1String(Omraade)
                && Raekke(Dialog, i)->datoFra()->AsInteger() == fra)
                return i;
        return -1;
    }

    // Moves the grid's cursor to the row with the arrow keys, from the first row.
    static void GaaTil(TfrmOpgaveOversigt *Dialog, int Indeks)
    {
        Dialog->grid->setFocus();
        QTest::keyClick(Dialog->grid, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < Indeks; ++i)
            QTest::keyClick(Dialog->grid, Qt::Key_Down);
        QTest::qWait(20);
        Dialog->UpdateControlStates();
    }

    static void Tast(TfrmOpgaveOversigt *Dialog, Qt::Key Tast, Qt::KeyboardModifiers Med = Qt::ControlModifier)
    {
        QTest::keyClick(Dialog->grid, Tast, Med);
        QTest::qWait(20);
        Dialog->UpdateControlStates();
    }

    QString Tilstand(const char *Omraade, const char *Kolonne = "tilstand_opgoerelse") const
    {
        for (const char *t : {"", "T", "L"})
            if (Count(std::string("SELECT COUNT(*) FROM opgoerelsesopgave WHERE system_nummer = 5001 AND dato_fra = ")
                        + std::to_string(DemoDato(0, 101)) + " AND omraade = '" + Omraade + "' AND " + Kolonne
                        + " = ?1",
                    QString::fromLatin1(t))
                == 1)
                return QString::fromLatin1(t);
        return QStringLiteral("<ingen>");
    }

    // Another session of the demo consultant runs a task command on this year's tax task.
    void AndenSession(const char *Kommando)
    {
        if (!FAnden)
            FAnden = std::make_unique<TOtherSession>(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
        int systemNummer = kSystemNummer;
        QString omraade = QStringLiteral("Skat");
        auto periode = std::make_shared<generel::TPeriodeState>();
        periode->setFraDato(DemoDato(0, 101));
        periode->setTilDato(DemoDato(0, 1231));
        generel::PeriodeState p = periode;
        void *args[] = {&systemNummer, &omraade, &p};
        FAnden->Call(opgoerelse::OpgoerelseFacade::WireInterface, Kommando, args, nullptr);
    }

    // Another session of the demo consultant opens the statement in a picture.
    void AndenSessionAabner()
    {
        if (!FAnden)
            FAnden = std::make_unique<TOtherSession>(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
        int systemNummer = kSystemNummer;
        bool iBrug = true;
        int fra = DemoDato(0, 101);
        int til = DemoDato(0, 1231);
        void *args[] = {&systemNummer, &iBrug, &fra, &til};
        FAnden->Call(
            opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    }

    TfmErrorPanel FKalderPanel;
    QStringList FSpoergsmaal;
    int FStil = 0;
    int FSvar = KOVMessageBox::IDCANCEL;
    std::unique_ptr<TOtherSession> FAnden;
};

TEST_F(OpgaveOversigtTest, CtrlTChecksAndCtrlLLocksTheTaxTaskAndThePicturesReadItLocked)
{
    const bool udfoert = IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        ASSERT_EQ(Dialog->grid->GetObjectList()->Count(), 6);
        // Newest period first; this year's tasks are open, last year's locked.
        EXPECT_EQ(Raekke(Dialog, 0)->datoFra()->AsInteger(), DemoDato(0, 101));
        EXPECT_EQ(Raekke(Dialog, 5)->datoFra()->AsInteger(), DemoDato(1, 101));
        const int skat = Indeks(Dialog, "Skat");
        ASSERT_GE(skat, 0);
        GaaTil(Dialog, skat);
        ASSERT_EQ(Dialog->AktuelOpgave(), Raekke(Dialog, skat));
        const int kolonne = Dialog->grid->Col();

        Tast(Dialog, Qt::Key_T);
        EXPECT_EQ(Tilstand("Skat"), QStringLiteral("T"));
        EXPECT_EQ(Tilstand("Moms"), QString());
        // Reloaded on the same cell, the row shows the new state.
        ASSERT_NE(Dialog->AktuelOpgave(), nullptr);
        EXPECT_EQ(Dialog->AktuelOpgave()->opgoerelsesomraade(), QStringLiteral("Skat"));
        EXPECT_EQ(Dialog->AktuelOpgave()->tilstandOpgoerelse(), QStringLiteral("T"));
        EXPECT_EQ(Dialog->grid->Col(), kolonne);
        EXPECT_TRUE(Dialog->AktuelOpgave()->ObjectID().endsWith(QLatin1Char('x')));

        Tast(Dialog, Qt::Key_L);
        EXPECT_EQ(Tilstand("Skat"), QStringLiteral("L"));
        EXPECT_EQ(Dialog->AktuelOpgave()->tilstandOpgoerelse(), QStringLiteral("L"));
        EXPECT_FALSE(Dialog->fmErrorPanel->HarLinier());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelsesopgave_ajour WHERE system_nummer = 5001 AND omraade = "
                        "'Skat' AND felt_art = 2 AND initialer = 'DEMO'"),
            1);

        // Who did it: the hint over the state column.
        Dialog->grid->FocusCell(10, Dialog->grid->Row(), true);
        Dialog->mniVisInitDato->trigger();
        EXPECT_TRUE(Dialog->AjourTekst().startsWith(QString::fromUtf8("Ajourført af:\r\nDEMO ")))
            << Dialog->AjourTekst().toStdString();
        Tast(Dialog, Qt::Key_Escape, Qt::NoModifier);
    });
    EXPECT_TRUE(udfoert);
    EXPECT_FALSE(FKalderPanel.HarLinier());

    TStatusoplysningerStateCO *status
        = FSystem->opgoerelseFacade()->hentStatusoplysninger(FSystem->aktueltMedlem(), QStringLiteral("FI"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->tilstandSkat(), QString::fromUtf8("Låst"));
    EXPECT_NE(status->tilstandMoms(), QString::fromUtf8("Låst"));
    status->Free();
}

// A click anywhere on a task's row, in the fixed columns that stay in view too, makes it the task that the
// commands act on.
TEST_F(OpgaveOversigtTest, AClickAnywhereOnARowMakesItsTaskTheOneTheCommandsActOn)
{
    SomIOpgavevalg([&](TfrmOpgaveOversigt *Dialog) {
        // "Aktiv", "Opgave" and "On-Line" are fixed; "Opg." and "Nr. 1" scroll.
        const struct
        {
            int Kolonne;
            const char *Omraade;
            int AarTilbage;
        } klik[] = {{0, "Moms", 1}, {3, "Skat", 0}, {4, "Drift", 1}, {10, "Moms", 0}, {12, "Skat", 1}};
        for (const auto &k : klik) {
            const int indeks = Indeks(Dialog, k.Omraade, k.AarTilbage);
            ASSERT_GE(indeks, 0);
            Klik(Dialog, indeks, k.Kolonne);
            EXPECT_TRUE(VentPaaLoekken([&] { return Dialog->AktuelOpgave() == Raekke(Dialog, indeks); }, 2000))
                << "column " << k.Kolonne << ", " << k.Omraade << " " << k.AarTilbage;
        }

        // From last year's locked tax task, a click on this year's in "Opgave" and Ctrl+T check this year's.
        const int skat = Indeks(Dialog, "Skat");
        Klik(Dialog, skat, 3);
        ASSERT_TRUE(VentPaaLoekken(
            [&] { return Dialog->AktuelOpgave() == Raekke(Dialog, skat) && Dialog->mniTjekOpgoerelse->isEnabled(); },
            2000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(VentPaaLoekken([&] { return Tilstand("Skat") == QStringLiteral("T"); }, 5000));
        EXPECT_FALSE(Dialog->fmErrorPanel->HarLinier());
        EXPECT_EQ(Tilstand("Drift"), QString());
        EXPECT_EQ(Tilstand("Moms"), QString());
    });
}

TEST_F(OpgaveOversigtTest, ALockByAnotherSessionClosesTheOverviewAtTheNextCheckWith1610033)
{
    const bool udfoert = IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        GaaTil(Dialog, Indeks(Dialog, "Moms"));
        AndenSession("tjekOpgoerelse");
        AndenSession("laasOpgoerelse");
        Tast(Dialog, Qt::Key_T);
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_TRUE(Dialog->AendretAfAndreBrugere());
    });
    EXPECT_FALSE(udfoert);
    EXPECT_TRUE(FKalderPanel.HarFejlkode(TfrmOpgaveOversigt::AendretAfAndre));
    // The check was not sent.
    EXPECT_EQ(Tilstand("Moms"), QString());
    EXPECT_EQ(Tilstand("Skat"), QStringLiteral("L"));
}

TEST_F(OpgaveOversigtTest, SletOpgaveRefusesALockedTaskAndAsksBeforeDeletingACheckedOne)
{
    IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        // Last year's locked tax task: refused without a question.
        GaaTil(Dialog, Indeks(Dialog, "Skat", 1));
        Tast(Dialog, Qt::Key_Delete);
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(TfrmOpgaveOversigt::SletLaast));
        EXPECT_TRUE(FSpoergsmaal.isEmpty());

        GaaTil(Dialog, Indeks(Dialog, "Skat"));
        Tast(Dialog, Qt::Key_T);
        ASSERT_EQ(Tilstand("Skat"), QStringLiteral("T"));
        // Cancel, the default, keeps the task.
        Tast(Dialog, Qt::Key_Delete);
        ASSERT_EQ(FSpoergsmaal.size(), 1);
        EXPECT_TRUE(FSpoergsmaal.at(0).contains(QStringLiteral("er tjekket"))) << FSpoergsmaal.at(0).toStdString();
        EXPECT_TRUE(FSpoergsmaal.at(0).contains(QStringLiteral("Skatteregnskab")));
        EXPECT_EQ(FStil & 0xF, KOVMessageBox::MB_OKCANCEL);
        EXPECT_EQ(FStil & 0xF00, KOVMessageBox::MB_DEFBUTTON2);
        EXPECT_EQ(Tilstand("Skat"), QStringLiteral("T"));

        FSvar = KOVMessageBox::IDOK;
        Tast(Dialog, Qt::Key_Delete);
        EXPECT_EQ(Tilstand("Skat"), QStringLiteral("<ingen>"));
        EXPECT_EQ(Dialog->grid->GetObjectList()->Count(), 5);
        EXPECT_EQ(Indeks(Dialog, "Skat"), -1);
        // Our own deletion is no change by others: the next check runs.
        GaaTil(Dialog, Indeks(Dialog, "Drift"));
        Tast(Dialog, Qt::Key_T);
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_EQ(Tilstand("Drift"), QStringLiteral("T"));
    });
    EXPECT_FALSE(FKalderPanel.HarFejlkode(TfrmOpgaveOversigt::AendretAfAndre));
}

TEST_F(OpgaveOversigtTest, LukWithEveryTaskOutOfUseIsRefusedWith1704016)
{
    Execute("UPDATE opgoerelsesopgave SET medlemmer = json_set(medlemmer, '$.iBrug', json('false')) "
            "WHERE system_nummer = 5001");
    IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        Tast(Dialog, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(TfrmOpgaveOversigt::IngenOpgaveIBrug));
    });

    Execute("UPDATE opgoerelsesopgave SET medlemmer = json_set(medlemmer, '$.iBrug', json('true')) "
            "WHERE system_nummer = 5001 AND omraade = 'Moms'");
    IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        Tast(Dialog, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_FALSE(Dialog->isVisible());
    });
}

TEST_F(OpgaveOversigtTest, ARefusedCommandShowsTheServersErrorOnTheRowAndCountsAsNothingDone)
{
    const bool udfoert = IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        // An open statement cannot be locked before it is checked.
        GaaTil(Dialog, Indeks(Dialog, "Moms"));
        Tast(Dialog, Qt::Key_L);
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(1501182));
        EXPECT_EQ(Tilstand("Moms"), QString());
        // Nor its completion checked.
        Tast(Dialog, Qt::Key_J);
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(1501183));
        EXPECT_EQ(Tilstand("Moms", "tilstand_faerdiggoerelse"), QString());
    });
    EXPECT_FALSE(udfoert);
}

TEST_F(OpgaveOversigtTest, AStatementOpenInAnotherSessionRefusesTheCommandsAndChangesNothing)
{
    AndenSessionAabner();
    const bool udfoert = IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        GaaTil(Dialog, Indeks(Dialog, "Skat"));
        Tast(Dialog, Qt::Key_T);
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(1702104));
        EXPECT_EQ(Tilstand("Skat"), QString());
        FSvar = KOVMessageBox::IDOK;
        Tast(Dialog, Qt::Key_Delete);
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(1702104));
        EXPECT_EQ(Tilstand("Skat"), QString());
    });
    EXPECT_FALSE(udfoert);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelsesopgave_ajour"), 0);
}

// The farmer BONDE only reads Vestergård (10002, system number 5002): the server refuses his commands.
TEST_F(OpgaveOversigtTest, AFarmerWhoOnlyReadsThePropertyIsRefusedEveryCommand)
{
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    FSystem->SetLoggetPaa(true);
    FSystem->OpenMember(kKreds, 10002, false);
    TOpgoerelseFacadeCO *facade = FSystem->opgoerelseFacade();
    TKOVObjectList *opgaver = facade->listOpgoerelsesopgaver(5002);
    ASSERT_GT(opgaver->Count(), 0);
    auto *opgave = static_cast<TOpgoerelsesopgaveStateCO *>(opgaver->Objects(0));
    const std::function<void()> kommandoer[] = {
        [&] { facade->tjekOpgoerelse(opgave, 5002); },
        [&] { facade->toggleOnlineKode(opgave, 5002); },
        [&] { facade->skiftOpgoerelsesopgave(opgave, 5002); },
        [&] { facade->sletOpgoerelsesopgave(opgave, 5002); },
    };
    for (const auto &kommando : kommandoer) {
        opgave->SetError(nullptr);
        EXPECT_THROW(kommando(), EKOVSaveException);
        ASSERT_NE(opgave->Error(), nullptr);
        EXPECT_EQ(opgave->Error()->Code(), 1005001);
    }
    FreeAndNilObjectList(opgaver);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM opgoerelsesopgave WHERE system_nummer = 5002 AND tilstand_opgoerelse = ''"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelsesopgave_ajour"), 0);
}

TEST_F(OpgaveOversigtTest, ACheckThatFailsWithoutAnErrorOnTheTaskSaysWhyAndIsNotDone)
{
    TSystemKlasse::SetNoConnectionDialog({});
    const bool udfoert = IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        GaaTil(Dialog, Indeks(Dialog, "Skat"));
        FServer->Stop();
        Tast(Dialog, Qt::Key_T);
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_TRUE(Dialog->fmErrorPanel->HarLinier());
        EXPECT_FALSE(Dialog->Udfoert());
    });
    EXPECT_FALSE(udfoert);
}

TEST_F(OpgaveOversigtTest, TheLockOfTheCompletionAsksFirstAndFinishingIsUndone)
{
    Execute("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L', tilstand_faerdiggoerelse = 'T' "
            "WHERE system_nummer = 5001 AND omraade = 'Drift' AND dato_fra = "
        + std::to_string(DemoDato(0, 101)));
    FSvar = KOVMessageBox::IDYES;
    const bool udfoert = IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        GaaTil(Dialog, Indeks(Dialog, "Drift"));
        Tast(Dialog, Qt::Key_I);
        ASSERT_EQ(FSpoergsmaal.size(), 1);
        EXPECT_EQ(Tilstand("Drift", "tilstand_faerdiggoerelse"), QStringLiteral("L"));
        Tast(Dialog, Qt::Key_F);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelsesopgave_afsluttet WHERE system_nummer = 5001"), 1);
        Tast(Dialog, Qt::Key_O);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelsesopgave_afsluttet WHERE system_nummer = 5001"), 0);
        EXPECT_FALSE(Dialog->fmErrorPanel->HarLinier());
    });
    EXPECT_TRUE(udfoert);
}

// The state overview and the VAT returns are other units' dialogs: their items wait for them, then open
// them for the current task.
TEST_F(OpgaveOversigtTest, TheStateOverviewAndTheVatReturnsOpenOnceRegistered)
{
    const TGemteBilledDialoger foer;
    RegistrerTjeneste<TBilledTilstandeOversigt>(nullptr);
    RegistrerTjeneste<TBilledMomsOpgoerelse>(nullptr);
    IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        EXPECT_FALSE(Dialog->mniTilstandeOversigt->isEnabled());
        EXPECT_FALSE(Dialog->mniMomsopgrelse->isEnabled());
    });

    QStringList kald;
    RegistrerTjeneste<TBilledTilstandeOversigt>(
        [&kald](QWidget *, const TKOVDate &Fra, const TKOVDate &Til, bool, QString &) {
            kald.append(QStringLiteral("Tilstande %1-%2").arg(Fra.AsInteger()).arg(Til.AsInteger()));
            return true;
        });
    RegistrerTjeneste<TBilledMomsOpgoerelse>([&kald](QWidget *) { kald.append(QStringLiteral("Moms")); });
    IOversigten([&](TfrmOpgaveOversigt *Dialog) {
        GaaTil(Dialog, Indeks(Dialog, "Skat", 1));
        ASSERT_TRUE(Dialog->mniTilstandeOversigt->isEnabled());
        Dialog->mniTilstandeOversigt->trigger();
        Tast(Dialog, Qt::Key_X);
    });
    foer.Gendan();
    EXPECT_EQ(kald,
        (QStringList{
            QStringLiteral("Tilstande %1-%2").arg(DemoDato(1, 101)).arg(DemoDato(1, 1231)), QStringLiteral("Moms")}));
}

} // namespace FOpgaveOversigtTest
} // namespace StandinTest
