// The task selection "Opgavevalg" against the stand-in, reached as the user reaches it: log on through
// the dialog, and the main window opens it as its start module. A consultant opens a property by its
// number, makes a new task, saves it and finds it again; a period the window refuses is not saved; a
// farmer sees only what his user type allows. The menu items open their dialogs (and "P&elvar..." the
// sister product's site), F4 chooses a property, and the logo choice is kept per property.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FVaelgEjendom.h"
#include "modules/main/forms/MainModule.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/main/forms/opgavevalg/frameOpgaver.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/status/FOpgoerelseStatusBillede.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"
#include "modules/sikkerhed/forms/SikkerhedModule.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "platform/Kalender.h"
#include "platform/Q27ConfigDefaults.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FOpgavevalgTest {

class OpgavevalgTest : public StandinTest
{
protected:
    OpgavevalgTest() { FProductionIsStandin = true; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterSikkerhedModule();
        RegisterOpgoerelseModule();
        RegisterBestillingsmodulModule();
        RegisterFaktureringModule();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
        // The ordering screen and the benchmark page make their panels active, the ones after "Opgørelse"
        // and "Moms alene" in the focus order, as in the whole program.
        RegisterUdskrifterModule();
        RegisterHovedmodulModule();
        // The tests type a new task's dates in the window; the test of the period dialog enters it itself.
        // The registration found here is given back afterwards, for the tests that run after these.
        FPeriode.Erstat(QStringLiteral("TfrmPeriode"), {});
        RegisterMainModule();
        RegistrerOpgavevalg();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetConnectHandler(nullptr);
        // Questions are answered Yes; the texts of every box are kept.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDYES;
        });
        // Dialogs that the window opens on its own (the refresh of touched outside data) are declined;
        // those a test waits for are left to it.
        FDialogLukker = new QTimer;
        QObject::connect(FDialogLukker, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog && !FVentedeDialoger.contains(QString::fromLatin1(dialog->metaObject()->className())))
                dialog->reject();
        });
        FDialogLukker->start(50);
    }

    void TearDown() override
    {
        delete FDialogLukker;
        if (FHovedvindue) {
            SetApplicationMainForm(nullptr);
            // The fixture frees the system object, not the window.
            SetSystemKlasse(nullptr);
            FHovedvindue.reset();
            SetSystemKlasse(FSystem);
        }
        SetMessageBoxHook(nullptr);
        FPeriode.Gendan();
        StandinTest::TearDown();
    }

    // Logs on through the dialog and waits for the main window's start module.
    TfrmOpgavevalg *LogInd(const QString &Bruger, const QString &Kode, const QString &Ejendom = QString())
    {
        TfrmLogon logon;
        logon.SetArgumenter({});
        logon.show();
        EXPECT_TRUE(VentPaa([&] { return logon.edUser->isEnabled(); }, 20000));
        QTest::keyClicks(logon.edUser, Bruger);
        QTest::keyClicks(logon.edPassword, Kode);
        if (!Ejendom.isEmpty())
            QTest::keyClicks(logon.edEjendom, Ejendom);
        QTest::mouseClick(logon.pbLogon, Qt::LeftButton);
        if (logon.result() != Q27ModalResult::mrOk)
            return nullptr;
        FHovedvindue = std::make_unique<TfrmMainForm>();
        SetApplicationMainForm(FHovedvindue.get());
        FHovedvindue->show();
        QApplication::setActiveWindow(FHovedvindue.get());
        FHovedvindue->StartOpgavevalg();
        EXPECT_TRUE(VentPaa([this] { return Vindue() != nullptr; }, 10000));
        QTest::qWait(50);
        return Vindue();
    }

    TfrmOpgavevalg *Vindue() const { return qobject_cast<TfrmOpgavevalg *>(FHovedvindue->AktueltModul()); }

    // Waits until the window's deferred requests have run, then runs the idle step that the waiting
    // event loop would run.
    static void Vent()
    {
        QTest::qWait(100);
        TKOVIdle::Instance()->Idle();
    }

    void Tast(QWidget *Felt, const QString &Tekst)
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        Felt->setFocus();
        ASSERT_TRUE(VentPaa([Felt] { return Felt->hasFocus(); }, 2000));
        if (auto *edit = qobject_cast<QLineEdit *>(Felt))
            edit->selectAll();
        QTest::keyClick(Felt, Qt::Key_Delete);
        QTest::keyClicks(Felt, Tekst);
    }

    // A key on the focused control, as the user presses it. A dialog the window opened and closed may
    // have taken the activation along.
    void Tryk(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        QWidget *fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        QTest::keyClick(fokus, Key, Modifiers);
        Vent();
    }

    // Checks a box as the user does: focus and space.
    void Kryds(QWidget *Boks)
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        Boks->setFocus();
        QTest::keyClick(Boks, Qt::Key_Space);
    }

    void AabnEjendom(TfrmOpgavevalg *Form, const QString &Nummer)
    {
        Tast(Form->edEjendom, Nummer);
        Tryk(Qt::Key_Return);
        ASSERT_TRUE(VentPaa(
            [Form, Nummer] {
                const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
                return medlem && QString::number(medlem->ejendomsNummer()) == Nummer
                    && !Form->laMedlemNavn->text().isEmpty();
            },
            10000));
        Vent();
    }

    // The stored task choice's member of property 10001 (system number 5001), as the server keeps it.
    qint64 Gemt(const char *Medlem)
    {
        return Count(std::string("SELECT json_extract(medlemmer, '$.") + Medlem
            + "') FROM opgavevalg WHERE system_nummer = 5001 UNION ALL SELECT 0 LIMIT 1");
    }

    static QString Tekst(int Aar, const char *DagMaaned)
    {
        return QString::fromLatin1(DagMaaned) + QString::number(Aar % 100).rightJustified(2, QLatin1Char('0'));
    }

    std::unique_ptr<TfrmMainForm> FHovedvindue;
    TStedfortraedere FPeriode;
    QTimer *FDialogLukker = nullptr;
    QStringList FVentedeDialoger;
    QStringList FBeskeder;
};

TEST_F(OpgavevalgTest, AConsultantOpensAPropertyMakesANewTaskAndFindsItAgain)
{
    // The property's accounts are reconciled, so its statement panels open.
    Execute("UPDATE opgavevalg SET medlemmer = json_set(medlemmer, '$.datoSidsteAfstemning', 20240101, '$.opgave', 2)"
            " WHERE system_nummer = 5001");
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().left(10), QStringLiteral("Opgavevalg"));
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;

    const int aar = Kalender::IDag().year();
    EXPECT_EQ(form->laMedlemNavn->text(), SystemKlasse()->aktueltMedlem()->medlemNavn().trimmed());
    EXPECT_TRUE(form->cbMomsIBrug->isChecked());
    EXPECT_TRUE(form->cbSkatIBrug->isChecked());
    EXPECT_TRUE(form->cbDriftIBrug->isChecked());
    EXPECT_FALSE(form->cbLikvIBrug->isChecked());
    EXPECT_EQ(form->ValgtPanel(), 6);
    EXPECT_EQ(form->edFradato->text(), Tekst(aar, "01-01-"));
    EXPECT_EQ(form->edSidsteTilDato->text(), Tekst(aar - 1, "31-12-"));
    EXPECT_EQ(SystemKlasse()->opgaveValgFradato(), aar * 10000 + 101);

    // A new task of VAT and operations for a half year.
    form->fmOpgaver->panOpgOpgoerelse->setFocus();
    Vent();
    ASSERT_TRUE(form->mniNy->isEnabled());
    Tryk(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(form->Tilstand(), TfrmOpgavevalg::tiNy);
    EXPECT_FALSE(form->cbMomsIBrug->isChecked());
    Kryds(form->cbMomsIBrug);
    Kryds(form->cbDriftIBrug);
    ASSERT_TRUE(form->cbMomsIBrug->isChecked());
    EXPECT_TRUE(form->Valg()->momsIBrug());
    Tast(form->edFradato, QStringLiteral("010725"));
    Tast(form->edTilDato, QStringLiteral("300626"));
    Tast(form->edSidsteFraDato, QStringLiteral("010724"));
    Tast(form->edSidsteTilDato, QStringLiteral("300625"));
    form->cbMomsIBrug->setFocus();
    Vent();
    ASSERT_TRUE(form->mniGem->isEnabled());
    Tryk(Qt::Key_M, Qt::ControlModifier);

    EXPECT_EQ(form->Tilstand(), TfrmOpgavevalg::tiVis);
    EXPECT_EQ(Gemt("momsIBrug"), 1);
    EXPECT_EQ(Gemt("skatIBrug"), 0);
    EXPECT_EQ(Gemt("driftIBrug"), 1);
    EXPECT_EQ(Gemt("opgoerelseFradato"), 20250701);
    EXPECT_EQ(Gemt("opgoerelseTildato"), 20260630);
    EXPECT_EQ(Gemt("opgoerelseSidsteTildato"), 20250630);

    // Opened again, the window shows the saved task.
    FHovedvindue->AabnModul(FormClass<TfrmOpgavevalg>(), false, true);
    Vent();
    form = Vindue();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(VentPaa([form] { return form->cbMomsIBrug->isChecked(); }, 5000));
    EXPECT_FALSE(form->cbSkatIBrug->isChecked());
    EXPECT_TRUE(form->cbDriftIBrug->isChecked());
    EXPECT_EQ(form->edFradato->text(), QStringLiteral("01-07-25"));
    EXPECT_EQ(form->edTilDato->text(), QStringLiteral("30-06-26"));
}

// The side browser lies over the middle's groups and the logo: what it covers is hidden, not drawn over its
// page, without a property as with one whose logo is shown.
TEST_F(OpgavevalgTest, NothingOfTheMiddleIsDrawnOverTheSidePanel)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    const auto sidepanel
        = [form] { return form->panMiddleBrowser->isVisibleTo(form) && !form->panMiddleBrowser->geometry().isEmpty(); };
    const auto over = [form] {
        QStringList over;
        for (QWidget *w :
            std::initializer_list<QWidget *>{form->panSkat, form->panDrift, form->panMoms, form->panLikv, form->logo}) {
            if (w->isVisibleTo(form) && w->geometry().intersects(form->panMiddleBrowser->geometry()))
                over.append(w->objectName());
        }
        return over.join(u',').toStdString();
    };
    ASSERT_TRUE(VentPaa(sidepanel, 5000));
    EXPECT_EQ(over(), "");

    QApplication::setActiveWindow(FHovedvindue.get());
    form->edEjendom->setFocus();
    QTest::keyClicks(form->edEjendom, QStringLiteral("10001"));
    QTest::keyClick(form->edEjendom, Qt::Key_Return);
    ASSERT_TRUE(VentPaa([form, sidepanel] { return form->LogoIndlaest() && sidepanel(); }, 10000));
    EXPECT_EQ(over(), "");
}

TEST_F(OpgavevalgTest, ANewTasksPeriodComesFromTheServersProposal)
{
    // With the cash book's period dialog the dates of a new task are not typed in the window.
    const TStedfortraedere periode(QStringLiteral("TfrmPeriode"), FormClass<TfrmPeriode>());
    Execute("UPDATE opgavevalg SET medlemmer = json_set(medlemmer, '$.datoSidsteAfstemning', 20240101, '$.opgave', 2)"
            " WHERE system_nummer = 5001");
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    form->fmOpgaver->panOpgOpgoerelse->setFocus();
    Vent();
    Tryk(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(form->Tilstand(), TfrmOpgavevalg::tiNy);
    EXPECT_FALSE(form->edFradato->isEnabled());
    Kryds(form->cbMomsIBrug);

    const QDate idag = Kalender::IDag();
    const int forSent = idag.addYears(1).addDays(1).year() * 10000 + idag.addYears(1).addDays(1).month() * 100
        + idag.addYears(1).addDays(1).day();
    QString forslag;
    bool afvist = false;
    FVentedeDialoger = {QStringLiteral("TfrmPeriode")};
    VedDialog<TfrmPeriode>(form, [&](TfrmPeriode *Dialog) {
        forslag = Dialog->edFraDato->text() + QLatin1Char(' ') + Dialog->edTilDato->text() + QLatin1Char(' ')
            + Dialog->edSidsteFraDato->text() + QLatin1Char(' ') + Dialog->edSidsteTilDato->text();
        const int til = Dialog->edTilDato->GetEmbeddedObject()->AsInteger();
        Dialog->SaetDatoer(DemoDato(0, 101), forSent, DemoDato(1, 101), DemoDato(1, 1231));
        Dialog->btnOk->click();
        afvist = Dialog->isVisible() && Dialog->fmErrorPanel->HarFejlkode(TfrmPeriode::TilOverEtAar);
        Dialog->SaetDatoer(DemoDato(0, 101), til, DemoDato(1, 101), DemoDato(1, 1231));
        Dialog->btnOk->click();
    });
    // Enter on a composition box asks for the period.
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(VentPaa([form] { return form->fmErrorPanel->HarFejlkode(1501050); }, 10000))
        << forslag.toStdString() << FBeskeder.join(QLatin1Char(';')).toStdString();
    const int aar = idag.year();
    EXPECT_EQ(forslag,
        Tekst(aar, "01-01-") + QLatin1Char(' ') + Tekst(aar, "31-12-") + QLatin1Char(' ') + Tekst(aar - 1, "01-01-")
            + QLatin1Char(' ') + Tekst(aar - 1, "31-12-"));
    EXPECT_TRUE(afvist) << "a to-date more than a year ahead";
    EXPECT_EQ(form->edFradato->text(), Tekst(aar, "01-01-"));
    EXPECT_EQ(form->edSidsteTilDato->text(), Tekst(aar - 1, "31-12-"));
    EXPECT_EQ(form->Valg()->opgoerelseTildato()->AsInteger(), DemoDato(0, 1231));
    EXPECT_EQ(SystemKlasse()->opgaveValgFradato(), DemoDato(0, 101));
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1501050));
}

// Østergård's task holds the operations statement ("Drift" ticked as the task is loaded, never clicked):
// with "Suppl. opgørelse" chosen, "&Supplerende opgørelse" opens its analysis pictures, and with a picture in
// the task selection's place it is still there. "&Menu" is opened on the menu bar and chosen from by its
// keys, its rules applied as it opens; the waits run the event loop as the program's, idle steps and all.
TEST_F(OpgavevalgTest, TheSupplementaryStatementOpensItsAnalysesForATaskWithTheOperationsStatement)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(VentPaaLoekken([form] { return form->cbDriftIBrug->isChecked(); }, 10000));
    // The refresh question the window opened on its own took the activation along.
    FHovedvindue->activateWindow();
    ASSERT_TRUE(VentPaaLoekken([this] { return FHovedvindue->isActiveWindow(); }));
    QTest::mouseClick(form->fmOpgaver->panOpgSuplOpgoerelse, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoekken([form] { return form->ValgtPanel() == 10; }));

    QMenuBar *bar = FHovedvindue->mainMenu;
    QAction *hovedmenu = FHovedvindue->findChild<QMenu *>(QStringLiteral("mniHovedmenu"))->menuAction();
    QMenu *supplerende = FHovedvindue->findChild<QMenu *>(QStringLiteral("mniSupplerendeOpgoerelse"));
    // The task chosen goes to the server once the focus has come to its panel; then its menu opens.
    ASSERT_TRUE(VentPaaLoekken([supplerende] { return supplerende->menuAction()->isEnabled(); }));
    const auto aabnMenu = [&] {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(hovedmenu).center());
        return VentPaaLoekken([] { return QApplication::activePopupWidget() != nullptr; });
    };
    ASSERT_TRUE(aabnMenu());
    ASSERT_TRUE(supplerende->menuAction()->isEnabled());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
    ASSERT_TRUE(VentPaaLoekken([&] { return QApplication::activePopupWidget() == supplerende; }));
    QTest::keyClick(supplerende, Qt::Key_D);
    ASSERT_TRUE(VentPaaLoekken(
        [this] {
            const TfrmQ27 *modul = FHovedvindue->AktueltModul();
            return modul && QLatin1String(modul->metaObject()->className()) == QLatin1String("TfrmAnalyseDriftsgrene");
        },
        10000));

    ASSERT_TRUE(aabnMenu());
    EXPECT_TRUE(supplerende->menuAction()->isEnabled());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

// Chosen by its panel's key and started, the supplementary statement asks for its options the first time and opens
// the first analysis picture chosen there.
TEST_F(OpgavevalgTest, TheSupplementaryStatementStartsAtTheFirstAnalysisChosen)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(VentPaaLoekken([form] { return form->cbDriftIBrug->isChecked(); }, 10000));
    FHovedvindue->activateWindow();
    ASSERT_TRUE(VentPaaLoekken([this] { return FHovedvindue->isActiveWindow(); }));
    FVentedeDialoger = {QStringLiteral("TfrmSupplerendeOpgoerelseTilvalg")};
    bool spurgt = false;
    VedDialog<QDialog>(form, [&spurgt](QDialog *Dialog) {
        spurgt = true;
        Dialog->findChild<QAbstractButton *>(QStringLiteral("cbFordelingDriftsgrene"))->click();
        Dialog->findChild<QAbstractButton *>(QStringLiteral("pbOk"))->click();
    });
    QTest::keyClick(FHovedvindue.get(), Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(VentPaaLoekken([form] { return form->ValgtPanel() == 10; }));
    ASSERT_TRUE(VentPaaLoekken([form] { return form->btnStart->isEnabled(); }));
    QTest::mouseClick(form->btnStart, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoekken(
        [this] {
            const TfrmQ27 *modul = FHovedvindue->AktueltModul();
            return modul && QLatin1String(modul->metaObject()->className()) == QLatin1String("TfrmAnalyseDriftsgrene");
        },
        10000));
    EXPECT_TRUE(spurgt);
    EXPECT_EQ(Count("SELECT count(*) FROM supplerende_tilvalg WHERE fordeling_driftsgrene = 1"), 1);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

TEST_F(OpgavevalgTest, AnEditedTaskWithAnInvalidPeriodShowsTheErrorAndIsNotSaved)
{
    Execute("UPDATE opgavevalg SET medlemmer = json_set(medlemmer, '$.datoSidsteAfstemning', 20240101, '$.opgave', 2,"
            " '$.skatIBrug', json('false'), '$.driftIBrug', json('false')) WHERE system_nummer = 5001");
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    const qint64 sidsteTil = Gemt("opgoerelseSidsteTildato");
    // VAT alone: the "Moms alene" panel is the chosen one.
    ASSERT_EQ(form->ValgtPanel(), 4);
    form->fmOpgaver->panOpgMoms->setFocus();
    Vent();
    ASSERT_TRUE(form->mniRet->isEnabled());
    Tryk(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(form->Tilstand(), TfrmOpgavevalg::tiRet);
    EXPECT_FALSE(form->edFradato->isEnabled());
    EXPECT_TRUE(form->edSidsteTilDato->isEnabled());

    // Last year's period now ends after this year's.
    Tast(form->edSidsteTilDato, Tekst(Kalender::IDag().year() + 1, "31-12-"));
    form->edSidsteFraDato->setFocus();
    Vent();
    Tryk(Qt::Key_M, Qt::ControlModifier);

    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1501104));
    EXPECT_TRUE(form->fmErrorPanel->isVisible());
    EXPECT_EQ(form->Tilstand(), TfrmOpgavevalg::tiRet);
    EXPECT_EQ(Gemt("opgoerelseSidsteTildato"), sidsteTil);
}

// A property number the district does not have: the server refuses it, the window is left with no property open
// and keeps the refusal in its panel for the user to read, and the refusal, an answer for the user, is no client
// error report. The next number opens as before.
TEST_F(OpgavevalgTest, AnUnknownPropertyIsRefusedInThePanelWithoutAClientErrorReport)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    Tast(form->edEjendom, QStringLiteral("99999"));
    QTest::keyClick(form->edEjendom, Qt::Key_Return);
    ASSERT_TRUE(
        VentPaa([&] { return FHovedvindue->windowTitle() == QStringLiteral(" Kreds 4 - [Opgavevalg]"); }, 10000))
        << FHovedvindue->windowTitle().toStdString();
    EXPECT_EQ(SystemKlasse()->aktueltMedlem(), nullptr);
    EXPECT_TRUE(form->laMedlemNavn->text().isEmpty());
    ASSERT_TRUE(VentPaa([&] { return form->fmErrorPanel->isVisible(); }));
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1101001))
        << (form->fmErrorPanel->HarLinier() ? form->fmErrorPanel->LinjeTekst(0).toStdString() : "no lines");
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);

    AabnEjendom(form, QStringLiteral("10002"));
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(1101001));
}

TEST_F(OpgavevalgTest, AFarmerSeesOnlyThePanelsAndItemsOfHisUserType)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("LANDMAND"), QStringLiteral("landmand"), QStringLiteral("10001"));
    ASSERT_NE(form, nullptr);
    Vent();
    ASSERT_EQ(SystemKlasse()->aktuelBrugertype(), 30);
    EXPECT_EQ(form->BrugerKategori(), 7);
    // One legalised property: no property field, no shared master data, no notes.
    EXPECT_EQ(form->edEjendom->isVisible(), SystemKlasse()->antalEjendomsLegaliseringer() > 1);
    EXPECT_FALSE(form->gbStamdata->isVisible());
    EXPECT_FALSE(form->mniNotater->isEnabled());
    EXPECT_FALSE(form->lbNotater->isEnabled());
    // Categories 2 and up work in the period of the task, not in the edits.
    EXPECT_FALSE(form->edFradato->isEnabled());
    // The property already has its general statement area: no opening balances to create.
    EXPECT_FALSE(form->fmOpgaver->panOpgOpretPrimo->isVisible());
}

TEST_F(OpgavevalgTest, EachDialogItemOpensItsDialog)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    struct TCase
    {
        QAction *Punkt;
        const char *Dialog;
    };
    const TCase cases[] = {
        {form->mniRegnemaskine, "TQ27Lommeregner"},
        {form->mniLogo, "TfrmIndlaesLogo"},
        // Østergård's task has operations in use.
        {form->mniTilvalgAfFordelingsbilleder, "TfrmSupplerendeOpgoerelseTilvalg"},
        {form->mniAarsopgoerelsefraSKAT, "TfrmAarsOpgoerelseSkat"},
        {form->mniViskontokort, "TfrmKontokort"},
        {form->mniKontrolleroversigt, "TfrmKontrolUdfald"},
        {form->mniNotater, "TfrmNotater"},
        {form->mniMomstilsvar, "TfrmMomsOpgoerelse"},
        {form->mniOpgaveOversigt, "TfrmOpgaveOversigt"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Dialog);
        Vent();
        ASSERT_TRUE(c.Punkt->isEnabled());
        FVentedeDialoger = {QString::fromLatin1(c.Dialog)};
        QString aabnet;
        VedDialog<QDialog>(form, [&aabnet](QDialog *Dialog) {
            aabnet = QString::fromLatin1(Dialog->metaObject()->className());
            Dialog->reject();
        });
        c.Punkt->trigger();
        EXPECT_EQ(aabnet, QString::fromLatin1(c.Dialog));
    }
    // The annual statement was asked for the window's period.
    EXPECT_EQ(SystemKlasse()->opgaveValgFradato(), Kalender::IDag().year() * 10000 + 101);
}

TEST_F(OpgavevalgTest, ItemsOfLaterScreensFollowTheirOwnRulesOnceTheirScreensRegister)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    // Vestergård is no partnership, Østergård is.
    AabnEjendom(form, QStringLiteral("10002"));
    if (HasFatalFailure())
        return;
    struct TCase
    {
        QAction *Punkt;
        const char *Skaerm;
        bool Regel; // its state by its own rule on Østergård, in view mode with the task's period
    };
    const TCase cases[] = {
        {form->mniOpgaveOversigt, "TfrmOpgaveOversigt", true},
        {form->mniKontrolleroversigt, "TfrmKontrolUdfald", true},
        {form->mniNotater, "TfrmNotater", true},
        {form->mniViskontokort, "TfrmKontokort", true},
        {form->mniMomstilsvar, "TfrmMomsOpgoerelse", true},
        // Follows "&Start opgørelse", which waits for the statement's pictures.
        {form->mniTilstandeOversigt, "TfrmOpgoerelseStatusBillede", false},
        {form->mniStamBerud, "TfrmSupplerendeOplysninger", true},
        {form->mniISfordeling, "TfrmSupplerendeOplysninger", true},
        {form->mniIsLandKreds, "TfrmSupplerendeOplysninger", true},
        {form->mniPeriodeBerud, "TfrmSupplerendeOplysninger", true},
        {form->mniProdopldrift, "TfrmSupplerendeOplysninger", true},
        {form->mniSelvangivelse, "TfrmSupplerendeOplysninger", true},
        {form->mniRegnskaber, "TfrmSupplerendeOplysninger", true},
        {form->mniProduktionsgrenstal, "TfrmSupplerendeOplysninger", true},
        {form->Skatter1, "TfrmSupplerendeOplysninger", true},
    };
    // The screens are gone for the first part and stood in for in the second; each gets back what it held.
    TStedfortraedere skaerme;
    for (const TCase &c : cases)
        skaerme.Erstat(QString::fromLatin1(c.Skaerm), {});
    Vent();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Skaerm);
        EXPECT_FALSE(c.Punkt->isEnabled()) << c.Punkt->objectName().toStdString();
    }
    for (const TCase &c : cases)
        skaerme.Erstat(QString::fromLatin1(c.Skaerm), FormClass<TfrmPeriode>());
    Vent();
    EXPECT_FALSE(form->mniISfordeling->isEnabled());
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(SystemKlasse()->aktueltMedlem()->erIS());
    for (const TCase &c : cases)
        EXPECT_EQ(c.Punkt->isEnabled(), c.Regel) << c.Punkt->objectName().toStdString();
    EXPECT_EQ(form->mniTilstandeOversigt->isEnabled(), form->mniStartOpgoerelse->isEnabled());
}

TEST_F(OpgavevalgTest, TheStatesOverviewItemOpensTheOverviewOfTheTasksPeriod)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    Vent();
    // The item follows "&Start opgørelse", which waits for the statement's picture forms.
    form->mniTilstandeOversigt->setEnabled(true);
    FVentedeDialoger = {QStringLiteral("TfrmOpgoerelseStatusBillede")};
    QString fra;
    QStringList billeder;
    bool gaaTil = false;
    VedDialog<TfrmOpgoerelseStatusBillede>(form, [&](TfrmOpgoerelseStatusBillede *Dialog) {
        EXPECT_TRUE(VentPaa(
            [Dialog] { return Dialog->grid->GetObjectList() && Dialog->grid->GetObjectList()->Count() > 0; }, 5000));
        fra = Dialog->edFraDato->text();
        for (int i = 0; i < Dialog->grid->GetObjectList()->Count(); ++i)
            billeder.append(
                static_cast<TStatusBilledeTilstandStateCO *>(Dialog->grid->GetObjectList()->Items(i))->billedNavn());
        gaaTil = Dialog->btnGaaTil->isEnabled();
        Dialog->btnLuk->click();
    });
    form->mniTilstandeOversigt->trigger();
    EXPECT_EQ(fra, Kalender::IDag().toString(QStringLiteral("01-01-yy")));
    EXPECT_TRUE(billeder.contains(QStringLiteral("Bank og kasse"))) << billeder.join(u',').toStdString();
    EXPECT_TRUE(gaaTil);
}

TEST_F(OpgavevalgTest, PelvarOpensTheSistersSiteOfTheSettingInTheBrowser)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    QStringList aabnet;
    Q27WebbrowserController::SetOpenUrlHook([&aabnet](const QUrl &Url) {
        aabnet.append(Url.toString());
        return true;
    });
    const auto nulstil = qScopeGuard([] { Q27WebbrowserController::SetOpenUrlHook({}); });
    Vent();
    EXPECT_EQ(form->mniPelvar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F12));
    ASSERT_TRUE(form->mniPelvar->isEnabled());
    form->mniPelvar->trigger();
    // q27.conf of the test leaves the address at its built-in value.
    EXPECT_EQ(aabnet, QStringList({QString::fromLatin1(Q27ConfigDefaults::PelvarWeb)}));
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();

    // Without a browser to take the site the user is told so.
    Q27WebbrowserController::SetOpenUrlHook([](const QUrl &) { return false; });
    form->mniPelvar->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().startsWith(QStringLiteral("Kunne ikke åbne Pelvars hjemmeside ")))
        << FBeskeder.first().toStdString();
}

// "&e-faktura (webside)" hands the server's address to the browser; when no browser takes it, the task
// selection's error panel says so.
TEST_F(OpgavevalgTest, TheEInvoiceSiteThatNoBrowserTakesIsToldOf)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    auto *efaktura = FHovedvindue->findChild<QAction *>(QStringLiteral("mniEfaktura"));
    ASSERT_NE(efaktura, nullptr);
    ASSERT_TRUE(VentPaa([&] { return efaktura->isEnabled(); }));
    for (const bool aabnes : {true, false}) {
        SCOPED_TRACE(aabnes);
        QStringList aabnet;
        Q27WebbrowserController::SetOpenUrlHook([&aabnet, aabnes](const QUrl &Url) {
            aabnet.append(Url.toString());
            return aabnes;
        });
        const auto nulstil = qScopeGuard([] { Q27WebbrowserController::SetOpenUrlHook({}); });
        form->fmErrorPanel->RydFejl();
        efaktura->trigger();
        ASSERT_EQ(aabnet.size(), 1);
        EXPECT_TRUE(aabnet.first().endsWith(QStringLiteral("/efaktura"))) << aabnet.first().toStdString();
        const QString vist = form->fmErrorPanel->LinjeAntal() > 0 ? form->fmErrorPanel->LinjeTekst(0) : QString();
        EXPECT_EQ(vist.contains(QStringLiteral("Kunne ikke åbne e-faktura-websiden ")), !aabnes) << vist.toStdString();
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
    }
}

// Help of a context hands the page of the link with the context's number to the browser; a context without a
// link shows nothing, and neither is a fault.
TEST_F(OpgavevalgTest, TheHelpOfAContextOpensItsLinkOrNothing)
{
    ASSERT_NE(LogInd(QStringLiteral("DEMO"), QStringLiteral("demo")), nullptr);
    Execute("INSERT INTO hjaelp_link (omraade_nr, ident, hyperlink, ajour_dato, ajour_ini) VALUES (61, 8000100, "
            "'https://hjaelp.q27.example/opgavevalg.html', 20260101, 'LANDSADM')");
    QStringList aabnet;
    Q27WebbrowserController::SetOpenUrlHook([&aabnet](const QUrl &Url) {
        aabnet.append(Url.toString());
        return true;
    });
    const auto nulstil = qScopeGuard([] { Q27WebbrowserController::SetOpenUrlHook({}); });
    SystemKlasse()->ShowHelp(8000100);
    SystemKlasse()->ShowHelp(8000101);
    EXPECT_EQ(aabnet, QStringList{QStringLiteral("https://hjaelp.q27.example/opgavevalg.html")});
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

// After "&Statusseddel" of the main window the task selection offers the status note again, with no fault.
TEST_F(OpgavevalgTest, TheStatusNoteItemLeavesTheTaskSelectionToCheckAgain)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    auto *statusseddel = FHovedvindue->findChild<QAction *>(QStringLiteral("mniStatusSeddel"));
    ASSERT_NE(statusseddel, nullptr);
    ASSERT_TRUE(VentPaa([&] { return statusseddel->isEnabled(); }));
    // The status slip opens on its list of slips; declined, the slip closes too.
    FVentedeDialoger = {QStringLiteral("TfrmStatusseddelListe")};
    QString aabnet;
    VedDialog<QDialog>(form, [&aabnet](QDialog *Dialog) {
        aabnet = QString::fromLatin1(Dialog->metaObject()->className());
        Dialog->reject();
    });
    statusseddel->trigger();
    EXPECT_EQ(aabnet, QStringLiteral("TfrmStatusseddelListe"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

// A status-note check that lasts past the wait's moment shows the program's wait, whose end gives the focus
// back to the task's panel, as the window's activation does. That focus is no new choice: the note is asked
// for a few times at most, not again and again, each call from inside the focus change of the one before.
class OpgavevalgLangsomStatusseddelTest : public OpgavevalgTest
{
protected:
    QStringList ServerArgs() const override
    {
        return OpgavevalgTest::ServerArgs()
            + QStringList{QStringLiteral("--slow-answers"),
                QStringLiteral("findesStatusSeddel:%1").arg(TServerWait::MomentMs + 300)};
    }
};

TEST_F(OpgavevalgLangsomStatusseddelTest, ASlowStatusNoteCheckIsNotMadeAgainByTheFocusItsWaitGivesBack)
{
    const std::optional<TServerWaitDisplay> ventevisning(std::in_place);
    // Østergård's task is the statement, whose status note the window checks.
    Execute("UPDATE opgavevalg SET medlemmer = json_set(medlemmer, '$.opgave', 2) WHERE system_nummer = 5001");
    TfrmOpgavevalg *form = LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_NE(form, nullptr);
    AabnEjendom(form, QStringLiteral("10001"));
    if (HasFatalFailure())
        return;
    const auto kald = [this] { return FServer->Log().count(QStringLiteral("findesStatusSeddel")); };
    ASSERT_TRUE(VentPaa([&] { return kald() > 0; }, 20000)) << FServer->Log().right(3000).toStdString();
    QTest::qWait(4 * (TServerWait::MomentMs + 300));
    EXPECT_LE(kald(), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

TEST_F(OpgavevalgTest, F4ChoosesALegalisedPropertyAndOpensIt)
{
    TfrmOpgavevalg *form = LogInd(QStringLiteral("LANDMAND"), QStringLiteral("landmand"), QStringLiteral("10001"));
    ASSERT_NE(form, nullptr);
    Vent();
    ASSERT_EQ(SystemKlasse()->antalEjendomsLegaliseringer(), 2);
    ASSERT_TRUE(form->mniVaelgEjendom->isEnabled());
    FVentedeDialoger = {QStringLiteral("TfrmVaelgEjendom")};
    VedDialog<TfrmVaelgEjendom>(form, [](TfrmVaelgEjendom *Dialog) {
        Dialog->grLegaliseringer->SetRow(Dialog->grLegaliseringer->FixedRows() + 1);
        Dialog->pbOverfoer->click();
    });
    QApplication::setActiveWindow(FHovedvindue.get());
    form->edEjendom->setFocus();
    Tryk(Qt::Key_F4);
    ASSERT_TRUE(VentPaa(
        [] { return SystemKlasse()->aktueltMedlem() && SystemKlasse()->aktueltMedlem()->ejendomsNummer() == 10002; },
        10000));
    Vent();
    EXPECT_EQ(form->edEjendom->text(), QStringLiteral("10002"));
    // The legalisation's user type comes along.
    EXPECT_EQ(SystemKlasse()->aktuelBrugertype(), 31);
    EXPECT_EQ(form->laMedlemNavn->text(), SystemKlasse()->aktueltMedlem()->medlemNavn().trimmed());
}

TEST_F(OpgavevalgTest, TheLogoChoiceIsKeptPerProperty)
{
    ASSERT_NE(LogInd(QStringLiteral("DEMO"), QStringLiteral("demo")), nullptr);
    TStamoplysningerFacadeCO *facade = SystemKlasse()->stamoplysningerFacade();
    const QString noegle = QStringLiteral("LOGO_OPGAVEVALG");
    const auto laes = [&](int SystemNummer) {
        QString vaerdi = QStringLiteral("?");
        facade->readStringConfig(SystemNummer, noegle, vaerdi);
        return vaerdi;
    };
    EXPECT_EQ(laes(5001), QString());
    facade->writeStringConfig(5001, noegle, QStringLiteral("E12"));
    facade->writeStringConfig(5001, noegle, QStringLiteral("K3"));
    EXPECT_EQ(laes(5001), QStringLiteral("K3"));
    EXPECT_EQ(laes(5002), QString());
    // Writing it empty takes the choice away.
    facade->writeStringConfig(5001, noegle, QString());
    EXPECT_EQ(laes(5001), QString());
}

// Each demo user's walk through the log-on and the task selection: a property opened, the VAT task chosen
// and "Ret opgave" begun where the user may. Every error text shown on the way (message
// boxes and the error panel) is one the demo data holds, none "ikke defineret".
struct TDemoVandring
{
    const char *Bruger;
    const char *Kode;
    const char *Ejendom; // given at log-on
    bool AabnIVinduet; // 10001 opened in the window
    int Vist; // a code the walk shows; 0: none in particular
};

class OpgavevalgDemoTest : public OpgavevalgTest, public ::testing::WithParamInterface<TDemoVandring>
{ };

TEST_P(OpgavevalgDemoTest, TheDemoShowsNoUndefinedErrorText)
{
    const TDemoVandring &v = GetParam();
    Execute("UPDATE opgavevalg SET medlemmer = json_set(medlemmer, '$.datoSidsteAfstemning', 20240101, '$.opgave', 2,"
            " '$.skatIBrug', json('false'), '$.driftIBrug', json('false')) WHERE system_nummer = 5001");
    QStringList sete;
    QList<int> koder;
    const auto saml = [&](TfrmOpgavevalg *Form) {
        Vent();
        for (int i = 0; i < Form->fmErrorPanel->LinjeAntal(); ++i) {
            sete.append(Form->fmErrorPanel->LinjeTekst(i));
            if (const TKOVError *fejl = Form->fmErrorPanel->LinjeFejl(i))
                koder.append(fejl->Code());
        }
        sete += FBeskeder;
        FBeskeder.clear();
    };
    TfrmOpgavevalg *form
        = LogInd(QString::fromLatin1(v.Bruger), QString::fromLatin1(v.Kode), QString::fromLatin1(v.Ejendom));
    ASSERT_NE(form, nullptr);
    saml(form);
    if (v.AabnIVinduet) {
        AabnEjendom(form, QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        saml(form);
    }
    form->fmOpgaver->panOpgMoms->setFocus();
    saml(form);
    if (form->mniRet->isEnabled()) {
        Tryk(Qt::Key_R, Qt::ControlModifier);
        saml(form);
    }
    if (v.Vist != 0) {
        EXPECT_TRUE(koder.contains(v.Vist));
    }
    for (const QString &tekst : sete)
        EXPECT_FALSE(tekst.contains(QStringLiteral("ikke defineret"))) << tekst.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, OpgavevalgDemoTest,
    ::testing::Values(TDemoVandring{"DEMO", "demo", "", true, 1501050},
        TDemoVandring{"BONDE", "bonde", "10001", false, 0},
        // A subject consultant is asked for the property number and left there.
        TDemoVandring{"LANDMAND", "landmand", "", false, 1501090},
        TDemoVandring{"KREDSADMIN", "kredsadm", "", false, 0}, TDemoVandring{"ADMIN", "admin", "", true, 0}),
    [](const ::testing::TestParamInfo<TDemoVandring> &Info) { return std::string(Info.param.Bruger); });

} // namespace FOpgavevalgTest
} // namespace StandinTest
