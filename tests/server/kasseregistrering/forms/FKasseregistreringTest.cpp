// The cash-book screen "Kasseregistrering" against the stand-in, reached as the user reaches it: log on
// through the dialog with property 10001, and "&Kasseregistrering" of the main window's menu opens it.

#include <functional>
#include <memory>

#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <httplib.h>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/FStdTexboxDialog.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"
#include "modules/kasseregistrering/controlclasses/PosteringSaveThread.h"
#include "modules/kasseregistrering/forms/FBeregnIS.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FOpsplitPostering.h"
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"
#include "modules/kasseregistrering/forms/afstemning/FAfstem.h"
#include "modules/kasseregistrering/forms/afstemning/FTjekOgLaas.h"
#include "modules/kasseregistrering/forms/afstemning/frameTjekOgLaas.h"
#include "modules/kasseregistrering/forms/frameForvalg.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kasseregistrering/forms/frameSummer.h"
#include "modules/kontokoblinger/forms/FKontoKobOversigt.h"
#include "modules/kontokoblinger/forms/FRegKontoKobling.h"
#include "modules/kontokoblinger/forms/frameKontokobOversigt.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/ErrorLog.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/main/forms/Modules.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/bestilling/FBestillingLandmand.h"
#include "platform/KOVMessages.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"
#include "server/kasseregistrering/forms/DatoTastning.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"
#include "server/kasseregistrering/forms/OpsplitFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace StandinTest {
namespace FKasseregistreringTest {

class KasseregistreringTest : public KasseModulTest
{
protected:
    // "&Menu", "&Registrering", "&Kasseregistrering" by keyboard, as the user opens it.
    TfrmKasseregistrering *AabnKasseregistrering()
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        Vent();
        QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
        for (Qt::Key tast : {Qt::Key_R, Qt::Key_K}) {
            EXPECT_TRUE(VentPaa([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return nullptr;
            QTest::keyClick(popup, tast);
        }
        EXPECT_TRUE(VentPaa([this] { return Vindue() != nullptr; }, 10000));
        Vent();
        return Vindue();
    }

    // The consultant with property 10001 opens the screen.
    TfrmKasseregistrering *AabnSomDemo(const QString &Ejendom = QStringLiteral("10001"))
    {
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), Ejendom);
        return HasFatalFailure() ? nullptr : AabnKasseregistrering();
    }

    TfrmKasseregistrering *Vindue() const
    {
        return qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul());
    }
};

TEST_F(KasseregistreringTest, TheMainWindowOpensTheScreenOnceWithItsMenusMerged)
{
    TfrmKasseregistrering *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Kasseregistrering")));
    EXPECT_EQ(FHovedvindue->mdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(FHovedvindue->mdiArea->subWindowList().first()->isMaximized());
    // Østergård holds the archive consent.
    EXPECT_TRUE(form->HarSamtykke());

    // The screen's three menus stand in the main menu in place of the main window's own of their group.
    QStringList menuer;
    for (QAction *top : FHovedvindue->mainMenu->actions()) {
        if (top->isVisible())
            menuer.append(top->objectName());
    }
    const int rediger = menuer.indexOf(QStringLiteral("mniRediger"));
    ASSERT_GE(rediger, 0);
    EXPECT_EQ(menuer.count(QStringLiteral("mniRediger")), 1);
    EXPECT_EQ(FHovedvindue->mainMenu->actions()
                  .at(FHovedvindue->mainMenu->actions().indexOf(form->mniRediger->menuAction()))
                  ->menu(),
        form->mniRediger);
    EXPECT_EQ(menuer.mid(rediger, 3),
        (QStringList{QStringLiteral("mniRediger"), QStringLiteral("mniVis"), QStringLiteral("mniFunktioner")}));
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QStringLiteral("Hjælp til Kasseregistrering"));

    // Chosen again, the open screen stays the one.
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniKasseregistrering"))->trigger();
    Vent();
    EXPECT_EQ(Vindue(), form);
    EXPECT_EQ(FHovedvindue->mdiArea->subWindowList().size(), 1);
}

TEST_F(KasseregistreringTest, OnlyUserTypesUpTo90MayOpenTheScreen)
{
    const TfrmQ27Class klasse = FormClass<TfrmKasseregistrering>();
    for (const auto &[brugertype, adgang] : {std::pair{10, true}, {30, true}, {90, true}, {91, false}, {599, false}})
        EXPECT_EQ(klasse.HarAdgangForBrugertype(brugertype), adgang) << brugertype;
    EXPECT_EQ(klasse.FindAdgang()->GetSkriveAdgang(), 90);
}

TEST_F(KasseregistreringTest, AnItemCarriedOutByAnotherScreenIsEnabledOnlyOnceThatScreenRegistersIt)
{
    TfrmKasseregistrering *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    // "K&ursoversigt" has no enabling rule of its own: the quotes overview registered it at start.
    EXPECT_TRUE(form->mniKursoversigt->isEnabled());
    const auto gendan = qScopeGuard([] {
        RegistrerTjeneste<TKasseKursoversigt>(
            [](TfrmKasseregistrering &Form) { TFrmKursoversigt::VisKursoversigt(&Form, QString()); });
    });
    RegistrerTjeneste<TKasseKursoversigt>(nullptr);
    Vent();
    EXPECT_FALSE(form->mniKursoversigt->isEnabled());

    int koert = 0;
    RegistrerTjeneste<TKasseKursoversigt>([&koert](TfrmKasseregistrering &) { ++koert; });
    Vent();
    EXPECT_TRUE(form->mniKursoversigt->isEnabled());
    form->mniKursoversigt->trigger();
    EXPECT_EQ(koert, 1);

    RegistrerTjeneste<TKasseKursoversigt>(nullptr);
    Vent();
    EXPECT_FALSE(form->mniKursoversigt->isEnabled());
    form->mniKursoversigt->trigger();
    EXPECT_EQ(koert, 1);
}

TEST_F(KasseregistreringTest, TheEnablingRulesFollowTheCurrentPostingAndTheScreensState)
{
    using TTilstand = TfrmKasseregistrering::TKommandoTilstand;
    TEksternposteringStateCO *postering = CreateNew<TEksternposteringStateCO>();
    const auto frigiv = qScopeGuard([postering] { postering->Free(); });
    const auto gemt = [postering] {
        postering->SetObjectID(QStringLiteral("P1"));
        postering->SetkontoGrundkonto(2010);
        postering->SetkontoSpecifikation(0);
        postering->SetbilagPostering(10001);
        postering->Setidfelt1(QString());
        postering->Setidfelt2(TQ27CorbaObject::NullInt);
        postering->SetkodeBetalingsart(1);
        postering->Setposteringsundertype(QStringLiteral(" "));
        postering->posteringsDato()->SetAsInteger(20260310);
    };
    struct TCase
    {
        const char *Hvad;
        const char *Punkt;
        std::function<void(TTilstand &)> Aendring;
        bool Tilladt;
    };
    const TCase cases[] = {
        {"a saved posting", "mniOpsplitpostering", [](TTilstand &) {}, true},
        {"no current posting", "mniVisSum", [](TTilstand &T) { T.Postering = nullptr; }, false},
        {"no current posting", "mniIndsaetLinkTilBilag", [](TTilstand &T) { T.Postering = nullptr; }, false},
        {"the account for postings without a number", "mniOpsplitpostering",
            [postering](TTilstand &) {
                postering->SetkontoGrundkonto(7999);
                postering->SetkontoSpecifikation(65);
            },
            false},
        {"a read-only grid", "mniOpsplitpostering", [](TTilstand &T) { T.Skrivebeskyttet = true; }, false},
        {"a new posting", "mniLinktilarkivdokument",
            [postering](TTilstand &) { postering->SetObjectID(QStringLiteral("[NEW]1")); }, false},
        {"an archive voucher", "mniLinktilarkivdokument", [](TTilstand &) {}, true},
        {"no update right", "mniIndsaetLinkTilBilag", [](TTilstand &T) { T.Opdateringsret = false; }, false},
        {"a user type above 90", "mniKopierLinkFraOvenstaaendeLinie", [](TTilstand &T) { T.Brugertype = 91; }, false},
        {"a transfer posting without voucher", "mniDataoverforselVisFaktura",
            [postering](TTilstand &) {
                postering->Setidfelt1(QStringLiteral("DA"));
                postering->Setidfelt2(4711);
                postering->SetbilagPostering(TQ27CorbaObject::NullInt);
            },
            false},
        {"a transfer posting with voucher", "mniDataoverforselVisFaktura",
            [postering](TTilstand &) {
                postering->Setidfelt1(QStringLiteral("DA"));
                postering->Setidfelt2(4711);
            },
            true},
        {"a payment dated today", "mniSumSalgFakturaliste", [](TTilstand &) {}, true},
        {"a payment dated tomorrow", "mniSumSalgFakturaliste",
            [postering](TTilstand &) { postering->posteringsDato()->SetAsInteger(20260311); }, false},
        {"a search result", "mniFindAdvarsler", [](TTilstand &T) { T.NormalVisning = false; }, false},
        {"a search result", "mniPrimosaldi", [](TTilstand &T) { T.NormalVisning = false; }, true},
        {"no consent", "mniFindBilagIArkiv", [](TTilstand &T) { T.Samtykke = false; }, false},
    };
    for (const TCase &c : cases) {
        gemt();
        TTilstand tilstand;
        tilstand.Postering = postering;
        tilstand.Opdateringsret = true;
        tilstand.Redigerbar = true;
        tilstand.Samtykke = true;
        tilstand.Brugertype = 10;
        tilstand.IDag = 20260310;
        c.Aendring(tilstand);
        EXPECT_EQ(TfrmKasseregistrering::Regel(QString::fromLatin1(c.Punkt), tilstand), c.Tilladt)
            << c.Punkt << ", " << c.Hvad;
    }
}

TEST_F(KasseregistreringTest, QuestionsGoToTheSystemObjectAndOtherErrorsToThePanel)
{
    TfrmKasseregistrering *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    struct TCase
    {
        int Code;
        int Style;
        bool IPanelet;
    };
    for (const TCase &c : {TCase{1610001, 0, true}, {1610127, 0, true}, {1610001, 48, false}, {1610005, 0x20, false},
             {1610005, 0x04, false}, {1610184, 0, false}, {1610112, 0, false}, {1610113, 0, false}, {1610116, 0, false},
             {1501061, 0, false}}) {
        form->frameErrorPanel->RydAlt();
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), c.Code, QStringLiteral("Fejl")));
        fejl->SetStyle(c.Style);
        EXPECT_EQ(form->visFejlmeddelelse(fejl.get(), nullptr), c.IPanelet) << c.Code;
        EXPECT_EQ(form->frameErrorPanel->HarFejlkode(c.Code), c.IPanelet) << c.Code;
    }
    // The first line of the panel is selected once the deferred request has run, except after 1610127.
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1610001, QStringLiteral("Fejl")));
    form->VisPosteringsFejl(fejl.get());
    Vent();
    EXPECT_EQ(form->frameErrorPanel->listFejl->currentItem(), form->frameErrorPanel->listFejl->topLevelItem(0));
}

TEST_F(KasseregistreringTest, TheScreenAt1280x800ShowsEveryToolButtonWhole)
{
    FSystem->SetVisToolbar(true);
    TfrmKasseregistrering *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    Vent();
    // Under a virtual display (QT_QPA_PLATFORM=xcb) the window can be looked at.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        FHovedvindue->grab().save(sti);
    const QList<TQ27SpeedButton *> knapper = form->contolbarMain->findChildren<TQ27SpeedButton *>();
    EXPECT_EQ(knapper.size(), 18);
    for (TQ27SpeedButton *knap : knapper) {
        EXPECT_TRUE(knap->isVisible()) << knap->objectName().toStdString();
        EXPECT_GE(knap->width(), knap->sizeHint().width()) << knap->objectName().toStdString();
        EXPECT_EQ(knap->height(), 22) << knap->objectName().toStdString();
        EXPECT_TRUE(
            form->contolbarMain->rect().contains(QRect(knap->mapTo(form->contolbarMain, QPoint(0, 0)), knap->size())))
            << knap->objectName().toStdString();
        EXPECT_EQ(knap->isEnabled(), knap->MenuItem()->isEnabled()) << knap->objectName().toStdString();
    }
}

// ---------------------------------------------------------------------------------------------------
// The whole screen with its frames, typed by keyboard

const QColor kHimmelblaa(166, 202, 240);
const QColor kRoed(255, 0, 0);
constexpr int kBilag = 88001;
constexpr int kVentMs = 30000;

class KasseregistreringIndtastningTest : public KasseregistreringTest
{
protected:
    TQ27Grid *Grid() const { return FForm->framePosteringsGrid->grPosteringer; }
    TfmPosteringsGrid *Frame() const { return FForm->framePosteringsGrid; }

    void Aabn(const QString &Ejendom = QStringLiteral("10001"))
    {
        FForm = AabnSomDemo(Ejendom);
        ASSERT_NE(FForm, nullptr);
        ASSERT_TRUE(VentPaa([this] { return Frame()->ListeStatus() == 1; }, kVentMs));
        ASSERT_TRUE(VentPaaHentning(Frame(), kVentMs));
        Vent();
    }

    // The screen on the page from this year's first of January, where the demo's January postings are.
    void AabnIJanuar()
    {
        Aabn();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(GaaTilDato(Frame(), DemoDato(0, 101)));
        Vent();
    }

    // January's first demo posting given archive voucher 10005's number, whose document the archive holds; the
    // screen opened in January on that posting.
    TEksternposteringStateCO *AabnPaaArkivbilag()
    {
        Execute("UPDATE eksternpostering SET bilag = 10005 WHERE bilag = 1 AND posterings_dato = "
            + std::to_string(DemoDato(0, 102)));
        Execute("INSERT INTO arkiv_bilag (system_nummer, bilagsnr, arkiv_dato, afsender, belob_oere, url, kommentar) "
                "VALUES (5001, 10005, "
            + std::to_string(DemoDato(0, 102))
            + ", 'Slagteriet', 4850000, 'https://arkiv.example/10005', 'Afregning')");
        AabnIJanuar();
        TEksternposteringStateCO *postering = HasFatalFailure() ? nullptr : Find(10005);
        if (!postering)
            return nullptr;
        FForm->GaaTilPostering(postering);
        Vent();
        FForm->UpdateControlStates();
        return postering;
    }

    // The empty new line, then a posting: Tab to each field and its value typed, Return at the end.
    void TastLinie(int Dato, int Bilag, const QString &Konto, const QString &Beloeb, const QString &Be = {})
    {
        // After a page is read (the screen refreshed, say) the grid drops keys until the rows around it are in.
        ASSERT_TRUE(VentPaaHentning(Frame(), kVentMs));
        QApplication::setActiveWindow(FHovedvindue.get());
        Grid()->setFocus();
        // After Return the cursor is on a new line already; the empty line below it is clicked otherwise.
        if (!FKunReturn)
            Grid()->GotoCell(0, Grid()->RowCount() - 1);
        QTest::qWait(20);
        DatoOgBilag(Dato, Bilag);
        if (!Be.isEmpty())
            Felt(QString::number(Frame()->BeKolonne()), Be);
        Felt(QStringLiteral("kontonummer"), Konto);
        Felt(QStringLiteral("belob"), Beloeb);
        if (FFoerReturn)
            FFoerReturn();
        Tryk(Qt::Key_Return);
    }

    // The date as ddmmyy and the voucher, each in its column.
    void DatoOgBilag(int Dato, int Bilag)
    {
        Felt(QStringLiteral("posteringsDato"),
            QStringLiteral("%1%2%3")
                .arg(Dato % 100, 2, 10, QLatin1Char('0'))
                .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
                .arg(Dato / 10000 % 100, 2, 10, QLatin1Char('0')));
        Felt(QStringLiteral("bilagPostering"), QString::number(Bilag));
    }

    // The column of the cell cursor: its property, or its grid position for one without.
    QString Kolonne() const
    {
        const TObjectColumn *kolonne = Grid()->GetColumnByGridCol(Grid()->Col());
        return kolonne && !kolonne->PropertyName.isEmpty() ? kolonne->PropertyName : QString::number(Grid()->Col());
    }

    // Tab until the cursor is in the column, then the value.
    void Felt(const QString &Navn, const QString &Vaerdi)
    {
        for (int i = 0; i < 30 && Kolonne() != Navn; ++i)
            Tryk(Qt::Key_Tab);
        ASSERT_EQ(Kolonne(), Navn);
        Tast(Vaerdi);
    }

    // Keys as the user types them: what each posts runs before the next.
    static void Tast(const QString &Tekst)
    {
        for (const QChar tegn : Tekst) {
            QTest::keyClick(Fokus(), tegn.toLatin1());
            QApplication::processEvents();
        }
    }
    static void Tryk(Qt::Key Tast, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Fokus(), Tast, Modifiers);
        QApplication::processEvents();
    }
    // The widget the keys go to; a box that closed under the typist's hands gives the focus back a moment
    // later.
    static QWidget *Fokus()
    {
        if (!QApplication::focusWidget())
            static_cast<void>(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
        return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    }

    // The grid position of the amount column; -1 when the grid has none.
    int BeloebKolonne() const
    {
        for (int kolonne = 0; kolonne < Grid()->ColCount(); ++kolonne) {
            if (Grid()->ColPropName(Grid()->GetColumnByGridCol(kolonne)) == QLatin1String("belob"))
                return kolonne;
        }
        return -1;
    }

    TEksternposteringStateCO *Find(int Bilag) const
    {
        TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
            if (postering->bilagPostering() == Bilag)
                return postering;
        }
        return nullptr;
    }

    // The text colour the grid paints a posting's date cell with.
    QColor Tekstfarve(const TEksternposteringStateCO *Postering) const
    {
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        const int raekke = Grid()->RowOfObject(Postering);
        Grid()->CellColors(0, raekke, Grid()->GetColumnByGridCol(0), baggrund, tekst, skrift);
        return tekst;
    }

    // The postings stored with voucher numbers Fra to Til.
    qint64 Gemte(int Fra, int Til) const
    {
        return Count("SELECT count(*) FROM eksternpostering WHERE bilag BETWEEN " + std::to_string(Fra) + " AND "
            + std::to_string(Til));
    }

    // Closes the screen as the MDI window's close does; true when it went.
    bool Luk()
    {
        QPointer<TfrmKasseregistrering> form = FForm;
        FHovedvindue->mdiArea->subWindowList().first()->close();
        Vent();
        return !form || FHovedvindue->AktueltModul() != form;
    }

    // The next no-connection dialog: whether it came and whether the line with voucher kBilag was sky
    // blue then; the server is started again (after FoerStart) and the user connects again.
    void VedIngenForbindelse(bool &Vist, bool &Blaa, const std::function<void()> &FoerStart = {})
    {
        const int port = FServer->Port();
        FVentedeDialoger.append(QStringLiteral("TfrmNoConnection"));
        VedDialog<TfrmNoConnection>(FHovedvindue.get(), [this, &Vist, &Blaa, port, FoerStart](TfrmNoConnection *D) {
            Vist = true;
            const TEksternposteringStateCO *linie = Find(kBilag);
            Blaa = linie && Tekstfarve(linie) == kHimmelblaa;
            if (FoerStart)
                FoerStart();
            if (FServer->Start(ServerArgs(), port))
                D->etablerForbindelse();
            else
                D->reject();
        });
    }

    TfrmKasseregistrering *FForm = nullptr;
    // The lines after the first are typed with Return only.
    bool FKunReturn = false;
    // Runs when a line is typed, before its Return.
    std::function<void()> FFoerReturn;
};

TEST_F(KasseregistreringIndtastningTest, TypedPostingsAreEachStoredOnceAndClosingWaitsForTheSaves)
{
    Aabn();
    if (HasFatalFailure())
        return;
    const int dato = DemoDato(0, 310);
    bool himmelblaa = false;
    for (int i = 0; i < 200; ++i) {
        TastLinie(dato, kBilag + i, QStringLiteral("2010"), QStringLiteral("%1,25").arg(i + 1));
        if (HasFatalFailure())
            return;
        if (const TEksternposteringStateCO *ny = Find(kBilag + i); ny && Frame()->GemmeTraad()->IsQueued(ny))
            himmelblaa = himmelblaa || Tekstfarve(ny) == kHimmelblaa;
    }
    EXPECT_TRUE(himmelblaa);
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Gemte(kBilag, kBilag + 199), 200);
    EXPECT_EQ(Count("SELECT count(DISTINCT bilag) FROM eksternpostering WHERE bilag BETWEEN 88001 AND 88200"), 200);
    EXPECT_EQ(Count("SELECT sum(belob_oere) FROM eksternpostering WHERE bilag BETWEEN 88001 AND 88200"),
        qint64(200 * 201 / 2) * 100 + 200 * 25);
    EXPECT_EQ(
        Count("SELECT count(*) FROM eksternpostering WHERE bilag BETWEEN 88001 AND 88200 AND konto = 201000"), 200);
    const TEksternposteringStateCO *sidste = Find(kBilag + 199);
    ASSERT_NE(sidste, nullptr);
    EXPECT_NE(Tekstfarve(sidste), kHimmelblaa);
    EXPECT_NE(Tekstfarve(sidste), kRoed);

    // More lines, and the screen closed while they are still being saved.
    for (int i = 0; i < 5; ++i)
        TastLinie(dato, kBilag + 500 + i, QStringLiteral("2010"), QStringLiteral("10"));
    EXPECT_TRUE(Luk());
    EXPECT_EQ(Gemte(kBilag + 500, kBilag + 504), 5);
    EXPECT_EQ(Gemte(kBilag, kBilag + 199), 200);
}

TEST_F(KasseregistreringIndtastningTest, ALineOnAnAccountOutsideTheChartKeepsTheScreenOpenUntilCorrected)
{
    Aabn();
    if (HasFatalFailure())
        return;
    TastLinie(DemoDato(0, 310), kBilag, QStringLiteral("4444"), QStringLiteral("100"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Vent();
    TEksternposteringStateCO *afvist = Find(kBilag);
    ASSERT_NE(afvist, nullptr);
    EXPECT_EQ(Tekstfarve(afvist), kRoed);
    // Back on the line, its error shows in the panel.
    Tryk(Qt::Key_Up);
    Vent();
    ASSERT_EQ(FForm->AktuelPostering(), afvist);
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(1610001));
    EXPECT_EQ(Gemte(kBilag, kBilag), 0);

    // The general setup and closing are refused with the count of postings in error, and the cursor
    // goes to it.
    Grid()->GotoCell(0, Grid()->FixedRows());
    Vent();
    EXPECT_EQ(SendKOVMessage(FForm, MainFormMsg::GenereltMaaAendres), 1);
    Grid()->GotoCell(0, Grid()->FixedRows());
    Vent();
    FBeskeder.clear();
    EXPECT_FALSE(Luk());
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().contains(QLatin1Char('1'))) << FBeskeder.first().toStdString();
    EXPECT_EQ(FForm->AktuelPostering(), afvist);

    // Corrected, it is stored and the screen closes.
    Felt(QStringLiteral("kontonummer"), QStringLiteral("2010"));
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Vent();
    EXPECT_EQ(Gemte(kBilag, kBilag), 1);
    EXPECT_EQ(SendKOVMessage(FForm, MainFormMsg::GenereltMaaAendres), 0);
    EXPECT_TRUE(Luk());
}

TEST_F(KasseregistreringIndtastningTest, F12OpensTheAccountCardOfTheCurrentPostingsAccount)
{
    Aabn();
    if (HasFatalFailure())
        return;
    TastLinie(DemoDato(0, 310), kBilag, QStringLiteral("2010"), QStringLiteral("5"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    TEksternposteringStateCO *postering = Find(kBilag);
    ASSERT_NE(postering, nullptr);
    FForm->GaaTilPostering(postering);
    Vent();
    ASSERT_EQ(FForm->AktuelPostering(), postering);
    FVentedeDialoger.append(QStringLiteral("TfrmKontokort"));
    QString titel;
    int konto = 0;
    VedDialog<TfrmKontokort>(FHovedvindue.get(), [&](TfrmKontokort *Kort) {
        titel = Kort->windowTitle();
        if (const auto *vist = dynamic_cast<const TKontoStateCO *>(Kort->pocKontoState->CurrentObject()))
            konto = vist->kontoGrundkonto();
        Kort->reject();
    });
    ASSERT_TRUE(FForm->mniVisKontokort->isEnabled());
    Tryk(Qt::Key_F12);
    ASSERT_TRUE(VentPaa([&] { return !titel.isEmpty(); }, kVentMs));
    EXPECT_TRUE(titel.startsWith(QStringLiteral("Kontokort"))) << titel.toStdString();
    EXPECT_EQ(konto, 2010);
}

// January's first three demo postings: one with a typed voucher address, one from an invoice (whose
// voucher the outside source holds) and one without either.
TEST_F(KasseregistreringIndtastningTest, TheVoucherOfAPostingOpensFromItsAddressOrItsOutsideSource)
{
    const std::string iAar = " AND posterings_dato / 10000 = " + std::to_string(DemoDato(0, 101) / 10000);
    Execute("UPDATE eksternpostering SET url = 'https://bilag.example/1', url_oprindelse = 'B' WHERE bilag = 1" + iAar);
    Execute("UPDATE eksternpostering SET idfelt1 = 'FA', idfelt2 = 4711 WHERE bilag = 2" + iAar);
    Execute("UPDATE eksternpostering SET idfelt1 = '' WHERE bilag = 3" + iAar);
    QStringList aabnet;
    Q27WebbrowserController::SetOpenUrlHook([&aabnet](const QUrl &Url) {
        aabnet.append(Url.toString(QUrl::FullyEncoded));
        return true;
    });
    const auto udenHook = qScopeGuard([] { Q27WebbrowserController::SetOpenUrlHook({}); });
    AabnIJanuar();
    if (HasFatalFailure())
        return;
    const auto gaaTil = [this](int Bilag) {
        TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
            if (postering->bilagPostering() == Bilag && postering->posteringsDato()->AsInteger() > DemoDato(0, 100)) {
                FForm->GaaTilPostering(postering);
                Vent();
                FForm->UpdateControlStates();
                return FForm->AktuelPostering() == postering;
            }
        }
        return false;
    };

    ASSERT_TRUE(gaaTil(1));
    ASSERT_TRUE(FForm->mniVisBilag->isEnabled());
    FForm->mniVisBilag->trigger();
    EXPECT_EQ(aabnet, QStringList{QStringLiteral("https://bilag.example/1")});

    aabnet.clear();
    ASSERT_TRUE(gaaTil(2));
    EXPECT_FALSE(FForm->mniVisBilag->isEnabled());
    ASSERT_TRUE(FForm->mniFindbilageksternt->isEnabled());
    FForm->mniFindbilageksternt->trigger();
    ASSERT_EQ(aabnet.size(), 1);
    const QUrl side(aabnet.first());
    EXPECT_EQ(side.port(), FServer->Port());
    httplib::Client http(side.host().toStdString(), side.port());
    const auto bilag = http.Get((side.path() + QLatin1Char('?') + side.query()).toStdString());
    ASSERT_TRUE(bilag);
    EXPECT_EQ(bilag->status, 200);
    EXPECT_NE(bilag->body.find("Faktura 4711"), std::string::npos);
    EXPECT_NE(bilag->body.find("Foderstof"), std::string::npos);
    // Another invoice's page needs an address the server handed out.
    QString andenFaktura = side.query();
    andenFaktura.replace(QStringLiteral("faktura=4711"), QStringLiteral("faktura=4712"));
    const auto afvist = http.Get((side.path() + QLatin1Char('?') + andenFaktura).toStdString());
    ASSERT_TRUE(afvist);
    EXPECT_EQ(afvist->status, 404);

    aabnet.clear();
    ASSERT_TRUE(gaaTil(3));
    FForm->frameErrorPanel->RydAlt();
    FForm->mniFindbilageksternt->trigger();
    EXPECT_TRUE(aabnet.isEmpty());
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(1512124));
}

// An archived voucher not linked yet, numbered as January's fourth demo posting and of its amount; one of
// another amount under the fifth's number.
TEST_F(KasseregistreringIndtastningTest, MatchWithTheArchiveLinksTheVouchersOfTheirNumberAndAmountAndShowsThem)
{
    const int dato = DemoDato(0, 110);
    for (const auto &[bilagsnr, oere] : {std::pair{4, 312500}, std::pair{5, 1}}) {
        Execute("INSERT INTO arkiv_bilag (system_nummer, bilagsnr, arkiv_dato, afsender, belob_oere, url, kommentar) "
                "VALUES (5001, "
            + std::to_string(bilagsnr) + ", " + std::to_string(dato) + ", 'Dyrlægen', " + std::to_string(oere)
            + ", 'https://arkiv.example/" + std::to_string(bilagsnr) + "', 'Betalt')");
    }
    AabnIJanuar();
    if (HasFatalFailure())
        return;
    FForm->mniMatch->trigger();
    EXPECT_EQ(Count("SELECT 1 FROM eksternpostering WHERE system_nummer = 5001 AND bilag = 4 AND posterings_dato = "
                  + std::to_string(dato) + " AND url = 'https://arkiv.example/4' AND url_oprindelse = 'A'"),
        1);
    EXPECT_EQ(Count("SELECT 1 FROM eksternpostering WHERE url LIKE 'https://arkiv.example/%'"), 1);
    EXPECT_EQ(Count("SELECT 1 FROM arkiv_bilag WHERE linket = 1 AND bilagsnr = 4"), 1);
    ASSERT_TRUE(VentPaa([this] { return Frame()->ListeStatus() == 1; }, kVentMs));
    Vent();
    const TEksternposteringStateCO *vist = nullptr;
    TKOVObjectList *liste = Grid()->GetObjectList();
    for (int i = 0; i < liste->Count() && !vist; ++i) {
        auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
        if (postering->bilagPostering() == 4 && postering->posteringsDato()->AsInteger() == dato)
            vist = postering;
    }
    ASSERT_NE(vist, nullptr);
    EXPECT_EQ(vist->url(), QStringLiteral("https://arkiv.example/4"));
}

// January's first demo posting carries an archive voucher's number: its document is linked and removed,
// and a typed address is stored as typed.
TEST_F(KasseregistreringIndtastningTest, AVoucherLinkIsTakenFromTheArchiveRemovedAndTyped)
{
    const std::string posteringen
        = " FROM eksternpostering WHERE bilag = 10005 AND posterings_dato = " + std::to_string(DemoDato(0, 102));
    TEksternposteringStateCO *postering = AabnPaaArkivbilag();
    ASSERT_NE(postering, nullptr);

    ASSERT_TRUE(FForm->mniLinktilarkivdokument->isEnabled());
    FForm->mniLinktilarkivdokument->trigger();
    EXPECT_EQ(Count("SELECT 1" + posteringen + " AND url = 'https://arkiv.example/10005' AND url_oprindelse = 'A'"), 1);
    EXPECT_EQ(Count("SELECT 1 FROM arkiv_bilag WHERE bilagsnr = 10005 AND linket = 1"), 1);
    EXPECT_EQ(postering->url(), QStringLiteral("https://arkiv.example/10005"));

    FForm->mniFjernLinkTilBilag->trigger();
    EXPECT_EQ(Count("SELECT 1" + posteringen + " AND url = '' AND url_oprindelse = ' '"), 1);
    EXPECT_EQ(Count("SELECT 1 FROM arkiv_bilag WHERE bilagsnr = 10005 AND linket = 0"), 1);
    EXPECT_TRUE(postering->url().isEmpty());
    // Nothing is left to remove: the warning names the voucher.
    FForm->frameErrorPanel->RydAlt();
    FForm->mniFjernLinkTilBilag->trigger();
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(1610882));

    FVentedeDialoger.append(QStringLiteral("TfrmStdTexboxDialog"));
    VedDialog<TfrmStdTexboxDialog>(FHovedvindue.get(), [](TfrmStdTexboxDialog *D) {
        D->teTextBox->setText(QStringLiteral(" https://bilag.example/slagteri "));
        D->btnOk->click();
    });
    FForm->UpdateControlStates();
    ASSERT_TRUE(FForm->mniIndsaetLinkTilBilag->isEnabled());
    FForm->mniIndsaetLinkTilBilag->trigger();
    EXPECT_EQ(
        Count("SELECT 1" + posteringen + " AND trim(url) = 'https://bilag.example/slagteri' AND url_oprindelse = 'B'"),
        1);
}

// A voucher number typed over the posting's (10005 to 10460, another archived voucher) and "Link til
// arkivdokument" chosen on the line: the line is stored first, and the posting links to 10460's document.
TEST_F(KasseregistreringIndtastningTest, ALinkAskedWhileTheVoucherIsChangedStoresTheLineFirst)
{
    const int dato = DemoDato(0, 102);
    Execute("INSERT INTO arkiv_bilag (system_nummer, bilagsnr, arkiv_dato, afsender, belob_oere, url, kommentar) "
            "VALUES (5001, 10460, "
        + std::to_string(dato) + ", 'Revisor', 4850000, 'https://arkiv.example/10460', 'Revision')");
    TEksternposteringStateCO *postering = AabnPaaArkivbilag();
    ASSERT_NE(postering, nullptr);
    const std::string posteringen = " FROM eksternpostering WHERE posterings_dato = " + std::to_string(dato);
    const qint64 foer = Count("SELECT count(*)" + posteringen + " AND bilag = 10005");
    QApplication::setActiveWindow(FHovedvindue.get());
    Grid()->setFocus();
    Grid()->GotoCell(0, Grid()->Row());
    for (int i = 0; i < 30 && Kolonne() != QLatin1String("bilagPostering"); ++i)
        Tryk(Qt::Key_Tab);
    ASSERT_EQ(Kolonne(), QStringLiteral("bilagPostering"));
    if (auto *felt = qobject_cast<QLineEdit *>(Fokus()))
        felt->selectAll();
    Tast(QStringLiteral("10460"));
    Grid()->UpdateCurrentCell();
    ASSERT_EQ(postering->bilagPostering(), 10460);
    FForm->UpdateControlStates();
    ASSERT_TRUE(FForm->mniLinktilarkivdokument->isEnabled());
    FForm->mniLinktilarkivdokument->trigger();
    Vent();
    EXPECT_EQ(Count("SELECT count(*)" + posteringen + " AND bilag = 10460 AND url = 'https://arkiv.example/10460'"), 1);
    EXPECT_EQ(Count("SELECT count(*)" + posteringen + " AND bilag = 10005"), foer - 1);
    EXPECT_EQ(Count("SELECT count(*) FROM arkiv_bilag WHERE bilagsnr = 10460 AND linket = 1"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM arkiv_bilag WHERE bilagsnr = 10005 AND linket = 1"), 0);
    EXPECT_EQ(postering->url(), QStringLiteral("https://arkiv.example/10460"));

    // The stand-in links by the number it holds, not by one sent over it.
    FForm->mniFjernLinkTilBilag->trigger();
    ASSERT_EQ(Count("SELECT count(*)" + posteringen + " AND bilag = 10460 AND url = ''"), 1);
    postering->SetbilagPostering(10005);
    TMultiError *fejl = nullptr;
    FSystem->kasseregistreringFacade()->createUrlOnPost(postering, fejl);
    delete fejl;
    EXPECT_EQ(Count("SELECT count(*)" + posteringen + " AND bilag = 10460 AND url = 'https://arkiv.example/10460'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM arkiv_bilag WHERE bilagsnr = 10005 AND linket = 1"), 0);
}

TEST_F(KasseregistreringIndtastningTest, CheckLockAndUndoOpenTheirDialogsOnceThePostingsAreSaved)
{
    Aabn();
    if (HasFatalFailure())
        return;
    TastLinie(DemoDato(0, 310), kBilag, QStringLiteral("2010"), QStringLiteral("7"));
    FVentedeDialoger << QStringLiteral("TfrmTjek") << QStringLiteral("TfrmLaas") << QStringLiteral("TfrmOphaevAfstem");
    const struct
    {
        QAction *Punkt;
        QKeySequence Genvej;
        const char *Dialog;
    } tilfaelde[] = {{FForm->mniTjekAfstemningsPerioder, QKeySequence(Qt::CTRL | Qt::Key_T), "TfrmTjek"},
        {FForm->mniLaasAfstemningsPerioder, QKeySequence(Qt::CTRL | Qt::Key_L), "TfrmLaas"},
        {FForm->mniOphvafstemning, QKeySequence(Qt::CTRL | Qt::Key_H), "TfrmOphaevAfstem"}};
    for (const auto &t : tilfaelde) {
        EXPECT_EQ(t.Punkt->shortcut(), t.Genvej) << t.Dialog;
        ASSERT_TRUE(t.Punkt->isEnabled()) << t.Dialog;
        QString vist;
        VedDialog<TfrmTjekOgLaas>(FHovedvindue.get(), [&](TfrmTjekOgLaas *Dialog) {
            vist = QString::fromLatin1(Dialog->metaObject()->className());
            // The line typed before the command was saved before the dialog opened.
            EXPECT_EQ(Gemte(kBilag, kBilag), 1) << t.Dialog;
            Dialog->reject();
        });
        t.Punkt->trigger();
        ASSERT_TRUE(VentPaa([&] { return !vist.isEmpty(); }, kVentMs)) << t.Dialog;
        EXPECT_EQ(vist, QString::fromLatin1(t.Dialog));
    }
}

TEST_F(KasseregistreringIndtastningTest, F7OpensTheOnlineOrderOfTheProperty)
{
    Aabn();
    if (HasFatalFailure())
        return;
    FVentedeDialoger << QStringLiteral("TfrmOversigtDialogue") << QStringLiteral("TfrmBestillingLandmand");
    EXPECT_EQ(FForm->BestillingLanmand1->shortcut(), QKeySequence(Qt::Key_F7));
    ASSERT_TRUE(FForm->BestillingLanmand1->isEnabled());
    // The produced-documents overview opens, and the online order over it at once.
    int raekker = -1;
    bool overOversigt = false;
    VedDialog<TfrmBestillingLandmand>(FHovedvindue.get(), [&](TfrmBestillingLandmand *Dialog) {
        raekker = Dialog->grBestillingLandmand->GetObjectList()->Count();
        overOversigt = qobject_cast<TfrmOversigtDialogue *>(Dialog->parentWidget()) != nullptr;
        Dialog->reject();
        QTimer::singleShot(0, [] {
            if (auto *oversigt = qobject_cast<TfrmOversigtDialogue *>(QApplication::activeModalWidget()))
                oversigt->reject();
        });
    });
    Tryk(Qt::Key_F7);
    ASSERT_TRUE(VentPaa([&] { return raekker >= 0 && !QApplication::activeModalWidget(); }, kVentMs));
    EXPECT_GT(raekker, 0) << "the property's farmer printouts";
    EXPECT_TRUE(overOversigt);
}

TEST_F(KasseregistreringIndtastningTest, TheISSettlementOpensItsDialogFromTheCashBook)
{
    Aabn();
    if (HasFatalFailure())
        return;
    FVentedeDialoger << QStringLiteral("TfrmBeregnIS");
    EXPECT_EQ(FForm->mniBeregnIS->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    ASSERT_TRUE(FForm->mniBeregnIS->isEnabled());
    bool vist = false;
    VedDialog<TfrmBeregnIS>(FHovedvindue.get(), [&](TfrmBeregnIS *Dialog) {
        vist = true;
        Dialog->reject();
    });
    FForm->mniBeregnIS->trigger();
    ASSERT_TRUE(VentPaa([&] { return vist; }, kVentMs));
}

TEST_F(KasseregistreringIndtastningTest, TheAccountLinksOpenTheOverviewOfThePropertyOnceThePostingsAreSaved)
{
    Aabn();
    if (HasFatalFailure())
        return;
    TastLinie(DemoDato(0, 310), kBilag, QStringLiteral("2010"), QStringLiteral("7"));
    FVentedeDialoger << QStringLiteral("TfrmKontoKobOversigt");
    EXPECT_EQ(FForm->mniKontokoblinger->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_TRUE(FForm->mniKontokoblinger->isEnabled());
    QString periode;
    VedDialog<TfrmKontoKobOversigt>(FHovedvindue.get(), [&](TfrmKontoKobOversigt *Dialog) {
        EXPECT_EQ(Gemte(kBilag, kBilag), 1);
        EXPECT_TRUE(Dialog->fmKontokobOversigt->rbEjendom->isChecked());
        periode = Dialog->fmKontokobOversigt->lbPeriodeTxt->text();
        Dialog->reject();
    });
    FForm->mniKontokoblinger->trigger();
    ASSERT_TRUE(VentPaa([&] { return !periode.isEmpty(); }, kVentMs));
    EXPECT_TRUE(periode.contains(QString::number(DemoDato(0, 101) / 10000 % 100))) << periode.toStdString();
}

TEST_F(KasseregistreringIndtastningTest, AfstemReconcilesFromTheCashBookOnceThePostingsAreSaved)
{
    Aabn();
    if (HasFatalFailure())
        return;
    TastLinie(DemoDato(0, 120), kBilag, QStringLiteral("2010"), QStringLiteral("7"));
    FVentedeDialoger << QStringLiteral("TfrmAfstem");
    EXPECT_EQ(FForm->mniAfstem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    ASSERT_TRUE(FForm->mniAfstem->isEnabled());
    bool vist = false;
    VedDialog<TfrmAfstem>(FHovedvindue.get(), [&](TfrmAfstem *Dialog) {
        vist = true;
        // The line typed before the command was saved before the dialog listed January.
        EXPECT_EQ(Gemte(kBilag, kBilag), 1);
        Dialog->btnAfstem->click();
        Dialog->btnAnnuller->click();
    });
    FForm->mniAfstem->trigger();
    ASSERT_TRUE(VentPaa([&] { return vist; }, kVentMs));
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand = 'A' "
                    "AND fra_dato = ?1",
                  QString::number(DemoDato(0, 101))),
        1);
    // The status remark of the closing dialog stays on the screen.
    EXPECT_TRUE(FForm->ErrorPanel()->HarFejlkode(1610107));
}

// January holds the cash withdrawal with its I/S error: "Find fejlramte" of the reconciliation shows it in
// the grid's list view.
TEST_F(KasseregistreringIndtastningTest, TheFaultyPostingsTheReconciliationFindsAreShownInTheGrid)
{
    Aabn();
    if (HasFatalFailure())
        return;
    FVentedeDialoger << QStringLiteral("TfrmAfstem");
    bool vist = false;
    VedDialog<TfrmAfstem>(FHovedvindue.get(), [&](TfrmAfstem *Dialog) {
        vist = true;
        TKOVIdle::Instance()->Idle();
        EXPECT_TRUE(Dialog->btnFindFejlRamte->isEnabled());
        Dialog->btnFindFejlRamte->click();
    });
    FForm->mniAfstem->trigger();
    ASSERT_TRUE(VentPaa([&] { return vist; }, kVentMs));
    Vent();
    EXPECT_EQ(Frame()->Visning(), 2);
    EXPECT_EQ(Frame()->lbMeddelse->text(), QStringLiteral("V i s   a d v a r s l e r "));
    TKOVObjectList *fundne = Grid()->GetObjectList();
    ASSERT_EQ(fundne->Count(), 1);
    EXPECT_EQ(
        static_cast<TEksternposteringStateCO *>(fundne->Objects(0))->posteringsDato()->AsInteger(), DemoDato(0, 115));
}

TEST_F(KasseregistreringIndtastningTest, AChangeInTheReconciledDecemberAsksEachQuestionAndYesStoresIt)
{
    Aabn();
    if (HasFatalFailure())
        return;
    // No: nothing is stored and the line stays red, and the period keeps its states.
    FBeskeder.clear();
    FSvar = KOVMessageBox::IDNO;
    TastLinie(DemoDato(1, 1216), kBilag + 1, QStringLiteral("2010"), QStringLiteral("41"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Tryk(Qt::Key_Up);
    ASSERT_TRUE(VentPaa([this] { return !FBeskeder.isEmpty(); }, kVentMs));
    Vent();
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Gemte(kBilag + 1, kBilag + 1), 0);
    const TEksternposteringStateCO *nej = Find(kBilag + 1);
    ASSERT_NE(nej, nullptr);
    EXPECT_EQ(Tekstfarve(nej), kRoed);

    // Yes to all: the posting goes again with every state undone and is stored.
    FBeskeder.clear();
    FFlag.clear();
    FSvar = KOVMessageBox::IDYES;
    TastLinie(DemoDato(1, 1215), kBilag, QStringLiteral("2010"), QStringLiteral("40"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    // Back on the line, its questions are asked.
    Tryk(Qt::Key_Up);
    const bool gemt = QTest::qWaitFor([this] { return Gemte(kBilag, kBilag) == 1; }, kVentMs);
    ASSERT_TRUE(gemt) << FBeskeder.join(QLatin1Char('|')).toStdString() << " / "
                      << FForm->frameErrorPanel->LinjeTekst(0).toStdString();
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Vent();
    EXPECT_EQ(FBeskeder.size(), 4) << FBeskeder.join(QLatin1Char('|')).toStdString();
    for (int flag : std::as_const(FFlag))
        EXPECT_EQ(flag & 0x0F, 0x04) << flag;
    EXPECT_EQ(Gemte(kBilag, kBilag), 1);
}

// The current year reconciled up to today. A coupling's question whether to post into the period is
// answered Yes; the question whether to undo the reconciliation with FSvar. Every coupling dialog is
// accepted with "Ov&erfør" as it comes.
class KasseregistreringAfstemtTest : public KasseregistreringIndtastningTest
{
protected:
    void SetUp() override
    {
        KasseregistreringIndtastningTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return Request.Text.contains(QStringLiteral("kontokoblingen")) ? int(KOVMessageBox::IDYES) : FSvar;
        });
        FVentedeDialoger.append(QStringLiteral("TfrmFRegKontoKobling"));
        QObject::connect(&FOverfoer, &QTimer::timeout, [] {
            auto *d = qobject_cast<TfrmFRegKontoKobling *>(QApplication::activeModalWidget());
            if (d && d->isVisible() && !d->property("overfoert").toBool()) {
                d->setProperty("overfoert", true);
                d->btnOverfoer->click();
            }
        });
        FOverfoer.start(20);
    }

    void TearDown() override
    {
        FOverfoer.stop();
        RegistrerTjeneste<TKonterBankdata>(std::move(FBankdialog));
        KasseregistreringIndtastningTest::TearDown();
    }

    static int Idag()
    {
        return Kalender::IDag().year() * 10000 + Kalender::IDag().month() * 100 + Kalender::IDag().day();
    }

    void Afstem() const
    {
        Execute("INSERT INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) VALUES (5001, "
            + std::to_string(Idag() / 10000 * 10000 + 101) + ", " + std::to_string(Idag()) + ", 'A')");
    }
    qint64 Afstemt() const
    {
        return Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand = 'A' AND "
                     "til_dato = "
            + std::to_string(Idag()));
    }

    // "Konter bankdata (&W)" with the bank-data dialog answering one line of today on 3310-00, which the
    // account link splits, through the demo's bank link (6010-00, "O").
    void KonterBanklinie(int Bilag)
    {
        FBankdialog = RegistrerTjeneste<TKonterBankdata>([Bilag](QWidget *, TTilknytSammenhaengCO *&Kobling) {
            auto *linie = CreateNew<TBankdataKassepostCO>();
            linie->dato()->SetAsInteger(Idag());
            linie->Settekst(QStringLiteral("SEAS-NVE el aconto"));
            linie->Setbelob(-1000);
            linie->Setbilag(Bilag);
            linie->konto()->SetAsInteger(331000);
            auto *linier = new TKOVObjectList;
            linier->Add(linie);
            Kobling = CreateNew<TTilknytSammenhaengCO>();
            Kobling->kontonummer()->SetAsInteger(601000);
            Kobling->Setbetalingsart(QStringLiteral("O"));
            return linier;
        });
        Grid()->setFocus();
        FForm->UpdateControlStates();
        ASSERT_TRUE(FForm->mniKonterBankdata->isEnabled());
        FForm->mniKonterBankdata->trigger();
    }

    // The lines of the voucher in the grid, as "account amount", and how many of them carry an error.
    QStringList Linier(int Bilag, int &Fejlramte) const
    {
        QStringList linier;
        Fejlramte = 0;
        TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *p = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
            if (p->bilagPostering() != Bilag)
                continue;
            linier.append(QStringLiteral("%1 %2").arg(p->kontonummer()->AsInteger()).arg(p->belob()));
            Fejlramte += p->Error() && Tekstfarve(p) == kRoed ? 1 : 0;
        }
        linier.sort();
        return linier;
    }
    // The voucher's stored postings, as "account amount", by account.
    QStringList Gemt(int Bilag) const
    {
        QStringList gemt;
        const std::string hvor
            = " FROM eksternpostering WHERE system_nummer = 5001 AND bilag = " + std::to_string(Bilag);
        const qint64 antal = Count("SELECT count(*)" + hvor);
        for (qint64 i = 0; i < antal; ++i) {
            const std::string raekke = hvor + " ORDER BY konto, id LIMIT 1 OFFSET " + std::to_string(i);
            gemt.append(QStringLiteral("%1 %2")
                            .arg(Count("SELECT konto" + raekke))
                            .arg(Count("SELECT belob_oere" + raekke) / 100));
        }
        return gemt;
    }

    QTimer FOverfoer;
    TKonterBankdata::TFunktion FBankdialog;
};

// A line the account link splits in the reconciled period: each coupled line comes back with the question.
// No stores nothing and keeps the lines in the grid with their error; Yes (at once, or on the line the user
// goes back to after No) sends every line again with the answer, so the voucher is stored whole and balances.
TEST_F(KasseregistreringAfstemtTest, EveryLineOfAVoucherTheLinkSplitGoesWithTheAnswerAndNoKeepsThemAll)
{
    const struct
    {
        const char *Navn;
        int Bilag;
        bool FoerstNej;
        QStringList Linier; // account and amount, by account
        qint64 Sum; // of the voucher in SQL, in øre
    } tilfaelde[] = {
        {"bank line into three", 9221, true,
            {QStringLiteral("331000 -800"), QStringLiteral("601000 1000"), QStringLiteral("711000 -200")}, 0},
        {"typed line into two", 9301, false, {QStringLiteral("331000 -400"), QStringLiteral("711000 -100")}, -50000},
    };
    Aabn();
    if (HasFatalFailure())
        return;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        Afstem();
        FBeskeder.clear();
        FSvar = t.FoerstNej ? KOVMessageBox::IDNO : KOVMessageBox::IDYES;
        if (t.Bilag == 9221) {
            KonterBanklinie(t.Bilag);
            if (HasFatalFailure())
                return;
        } else {
            TastLinie(Idag(), t.Bilag, QStringLiteral("3310"), QStringLiteral("-500"));
        }
        const QString afstemt = QStringLiteral("Perioden er afstemt. Vil du ophæve afstemningen?");
        ASSERT_TRUE(VentPaa([&] { return FBeskeder.join(QLatin1Char('|')).contains(afstemt); }, kVentMs))
            << FBeskeder.join(QLatin1Char('|')).toStdString();
        int fejlramte = 0;
        if (t.FoerstNej) {
            ASSERT_TRUE(Frame()->VentPaaGemning());
            EXPECT_TRUE(Gemt(t.Bilag).isEmpty());
            EXPECT_EQ(Linier(t.Bilag, fejlramte), t.Linier);
            EXPECT_EQ(fejlramte, t.Linier.size());
            EXPECT_EQ(Afstemt(), 1);
            // On another line of the voucher its question is asked again.
            FSvar = KOVMessageBox::IDYES;
            FBeskeder.clear();
            TEksternposteringStateCO *anden = nullptr;
            TKOVObjectList *liste = Grid()->GetObjectList();
            for (int i = 0; i < liste->Count() && !anden; ++i) {
                auto *p = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
                if (p->bilagPostering() == t.Bilag && p != FForm->AktuelPostering())
                    anden = p;
            }
            ASSERT_NE(anden, nullptr);
            FForm->GaaTilPostering(anden);
            ASSERT_TRUE(VentPaa([&] { return FBeskeder.join(QLatin1Char('|')).contains(afstemt); }, kVentMs));
        }
        ASSERT_TRUE(VentPaa([&] { return Gemt(t.Bilag).size() == t.Linier.size(); }, kVentMs))
            << Gemt(t.Bilag).join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(Frame()->VentPaaGemning());
        EXPECT_EQ(Gemt(t.Bilag), t.Linier);
        EXPECT_EQ(Count("SELECT sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5001 AND bilag = "
                      + std::to_string(t.Bilag)),
            t.Sum);
        EXPECT_EQ(Afstemt(), 0);
        ASSERT_TRUE(VentPaa([&] { return Linier(t.Bilag, fejlramte) == t.Linier && fejlramte == 0; }, kVentMs))
            << Linier(t.Bilag, fejlramte).join(QLatin1Char('|')).toStdString() << " / " << fejlramte;
    }
}

// Yes to the question of a line in this year's reconciliation answers no other question: a line of last
// year's December, whose questions were answered No, stays in the grid with them and is not stored.
TEST_F(KasseregistreringAfstemtTest, ALineWithOtherQuestionsStaysWithThemWhenAnotherIsAnswered)
{
    Aabn();
    if (HasFatalFailure())
        return;
    Afstem();
    FSvar = KOVMessageBox::IDNO;
    // Each line's questions are asked once the cursor is back on it.
    TastLinie(DemoDato(1, 1216), kBilag + 1, QStringLiteral("2010"), QStringLiteral("41"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Tryk(Qt::Key_Up);
    ASSERT_TRUE(VentPaa([this] { return !FBeskeder.isEmpty(); }, kVentMs));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    FBeskeder.clear();
    FSvar = KOVMessageBox::IDYES;
    TastLinie(Idag(), kBilag + 2, QStringLiteral("2010"), QStringLiteral("42"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Tryk(Qt::Key_Up);
    ASSERT_TRUE(VentPaa([this] { return Gemte(kBilag + 2, kBilag + 2) == 1; }, kVentMs))
        << FBeskeder.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Afstemt(), 0);
    EXPECT_EQ(Gemte(kBilag + 1, kBilag + 1), 0);
    int fejlramte = 0;
    EXPECT_EQ(Linier(kBilag + 1, fejlramte), QStringList{QStringLiteral("201000 41")});
    EXPECT_EQ(fejlramte, 1);
}

TEST_F(KasseregistreringIndtastningTest, DefaultsFillANewRowAndAreKeptAndSumsFollowTheTyping)
{
    Aabn();
    if (HasFatalFailure())
        return;
    TfmForvalg *forvalg = FForm->frameForvalg;
    forvalg->cmbDag->SetItemIndex(forvalg->cmbDag->Items()->IndexOf(QString::fromUtf8("Sidste dag i måned")));
    forvalg->cmbMaaned->SetItemIndex(forvalg->cmbMaaned->Items()->IndexOf(QStringLiteral("02")));
    forvalg->cmbAar->SetItemIndex(forvalg->cmbAar->Items()->IndexOf(QStringLiteral("28")));
    Grid()->setFocus();
    Vent();
    ASSERT_TRUE(FForm->mniNyPostering->isEnabled());
    Tryk(Qt::Key_Y, Qt::ControlModifier);
    Vent();
    TEksternposteringStateCO *ny = FForm->AktuelPostering();
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(Grid()->Cells(0, Grid()->RowOfObject(ny)), QStringLiteral("29-02-28"));
    Tryk(Qt::Key_Z, Qt::ControlModifier);
    Vent();

    // Reopened, the screen keeps the defaults.
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
    Vent();
    FForm = AabnKasseregistrering();
    ASSERT_NE(FForm, nullptr);
    forvalg = FForm->frameForvalg;
    EXPECT_EQ(forvalg->cmbDag->text(), QString::fromUtf8("Sidste dag i måned"));
    EXPECT_EQ(forvalg->cmbMaaned->text(), QStringLiteral("02"));
    EXPECT_EQ(forvalg->cmbAar->text(), QStringLiteral("28"));
    for (TQ27ComboBox *combo : {forvalg->cmbDag, forvalg->cmbMaaned, forvalg->cmbAar})
        combo->SetItemIndex(0);
    ASSERT_TRUE(VentPaa([this] { return Frame()->ListeStatus() == 1; }, kVentMs));

    // An amount on payment type 1 moves its balance before the line is left; F11 shows the voucher's
    // sums.
    TQ27Grid *summer = FForm->frameSummer->grSummer;
    ASSERT_TRUE(VentPaa([summer] { return summer->GetObjectList()->Count() > 0; }, kVentMs));
    const int raekke = summer->FixedRows();
    const QString foer = summer->Cells(3, raekke);
    QApplication::setActiveWindow(FHovedvindue.get());
    Grid()->setFocus();
    Grid()->GotoCell(0, Grid()->RowCount() - 1);
    QTest::qWait(20);
    const int dato = DemoDato(0, 310);
    Felt(QStringLiteral("posteringsDato"),
        QStringLiteral("%1%2%3")
            .arg(dato % 100, 2, 10, QLatin1Char('0'))
            .arg(dato / 100 % 100, 2, 10, QLatin1Char('0'))
            .arg(dato / 10000 % 100, 2, 10, QLatin1Char('0')));
    Felt(QStringLiteral("bilagPostering"), QString::number(kBilag));
    Felt(QString::number(Frame()->BeKolonne()), QStringLiteral("1"));
    Felt(QStringLiteral("kontonummer"), QStringLiteral("2010"));
    Felt(QStringLiteral("belob"), QStringLiteral("250"));
    Tryk(Qt::Key_Tab);
    Vent();
    EXPECT_NE(summer->Cells(3, raekke), foer);
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(Frame()->VentPaaGemning());
    TEksternposteringStateCO *gemt = Find(kBilag);
    ASSERT_NE(gemt, nullptr);
    FForm->GaaTilPostering(gemt);
    Vent();
    ASSERT_TRUE(FForm->mniVisSum->isEnabled());
    Tryk(Qt::Key_F11);
    Vent();
    EXPECT_FALSE(FForm->frameSummer->oneSumBilagBrutto->text().trimmed().isEmpty());
}

TEST_F(KasseregistreringIndtastningTest, AmountsReadInDanishFormInThePostingGridAndTheSums)
{
    Aabn();
    if (HasFatalFailure())
        return;
    TQ27Grid *summer = FForm->frameSummer->grSummer;
    ASSERT_TRUE(VentPaa([summer] { return summer->GetObjectList()->Count() > 0; }, kVentMs));
    TastLinie(DemoDato(0, 310), kBilag, QStringLiteral("2010"), QStringLiteral("-12500"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    TEksternposteringStateCO *gemt = Find(kBilag);
    ASSERT_NE(gemt, nullptr);
    EXPECT_EQ(Grid()->Cells(BeloebKolonne(), Grid()->RowOfObject(gemt)), QStringLiteral("-12.500,00"));

    // Every balance in the sums' grid, and the voucher's sums after F11.
    const QRegularExpression dansk(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    Vent();
    int vist = 0;
    for (int raekke = summer->FixedRows(); raekke < summer->FixedRows() + summer->GetObjectList()->Count(); ++raekke) {
        const QString saldo = summer->Cells(3, raekke);
        if (saldo.isEmpty())
            continue;
        ++vist;
        EXPECT_TRUE(dansk.match(saldo).hasMatch()) << saldo.toStdString();
    }
    EXPECT_GT(vist, 0);
    FForm->GaaTilPostering(gemt);
    Vent();
    Tryk(Qt::Key_F11);
    Vent();
    EXPECT_EQ(FForm->frameSummer->oneSumBilagBrutto->text(), QStringLiteral("-12.500,00"));
}

TEST_F(KasseregistreringIndtastningTest, APropertyWithoutOpeningBalancesAsksForThemFirst)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10002"));
    if (HasFatalFailure())
        return;
    struct TCase
    {
        bool Gem;
        bool Skrivebeskyttet;
    };
    for (const TCase &c : {TCase{false, true}, TCase{true, false}}) {
        SCOPED_TRACE(c.Gem);
        QString titel;
        FVentedeDialoger = {QStringLiteral("TfrmPrimosaldi")};
        VedDialog<TfrmPrimosaldi>(FHovedvindue.get(), [&](TfrmPrimosaldi *Dialog) {
            titel = Dialog->windowTitle();
            if (c.Gem)
                Dialog->pbOpretClick();
            else
                Dialog->reject();
        });
        FForm = AabnKasseregistrering();
        ASSERT_NE(FForm, nullptr);
        ASSERT_TRUE(VentPaa([this] { return Frame()->ListeStatus() == 1; }, kVentMs));
        Vent();
        EXPECT_EQ(titel, QStringLiteral("Opret primosaldi til kasseregistrering"));
        EXPECT_EQ(Frame()->Skrivebeskyttet(), c.Skrivebeskyttet);
        EXPECT_EQ(FForm->frameErrorPanel->HarFejlkode(1610132), !c.Gem);
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
        Vent();
    }
}

TEST_F(KasseregistreringIndtastningTest, LinesTypedOneAfterAnotherWithReturnAreEachStoredOnceWithTheirValues)
{
    Aabn();
    if (HasFatalFailure())
        return;
    const int dato = DemoDato(0, 310);
    for (int i = 0; i < 4; ++i, FKunReturn = true) {
        TastLinie(dato, kBilag + i, QStringLiteral("2010"), QString::number(i + 1));
        if (HasFatalFailure())
            return;
        EXPECT_NE(FForm->AktuelPostering(), nullptr) << i;
    }
    ASSERT_TRUE(Frame()->VentPaaGemning());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE bilag = " + std::to_string(kBilag + i)
                      + " AND konto = 201000 AND belob_oere = " + std::to_string((i + 1) * 100)
                      + " AND posterings_dato = " + std::to_string(dato)),
            1)
            << i;
    }
    EXPECT_EQ(Gemte(kBilag, kBilag + 3), 4);
}

TEST_F(KasseregistreringIndtastningTest, OpretPrimosaldoCreatesTheOpeningBalancesAndLeavesTheReadOnlyState)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10002"));
    if (HasFatalFailure())
        return;
    // Declined when the screen opens, the grid stays read-only.
    FVentedeDialoger = {QStringLiteral("TfrmPrimosaldi")};
    VedDialog<TfrmPrimosaldi>(FHovedvindue.get(), [](TfrmPrimosaldi *Dialog) { Dialog->reject(); });
    FForm = AabnKasseregistrering();
    ASSERT_NE(FForm, nullptr);
    ASSERT_TRUE(VentPaa([this] { return Frame()->ListeStatus() == 1; }, kVentMs));
    Vent();
    ASSERT_TRUE(Frame()->Skrivebeskyttet());
    ASSERT_TRUE(FForm->frameErrorPanel->HarFejlkode(1610132));

    bool vist = false;
    VedDialog<TfrmPrimosaldi>(FHovedvindue.get(), [&vist](TfrmPrimosaldi *Dialog) {
        vist = true;
        Dialog->pbOpretClick();
    });
    ASSERT_TRUE(FForm->mniPrimosaldi->isEnabled());
    FForm->mniPrimosaldi->trigger();
    ASSERT_TRUE(VentPaa([this] { return Frame()->ListeStatus() == 1; }, kVentMs));
    Vent();
    EXPECT_TRUE(vist);
    EXPECT_FALSE(Frame()->Skrivebeskyttet());
    EXPECT_FALSE(FForm->frameErrorPanel->HarFejlkode(1610132));
}

TEST_F(KasseregistreringIndtastningTest, ALineTypedWhileTheServerIsKilledIsStoredOnceAfterItIsBack)
{
    TfrmNoConnection::Install();
    Aabn();
    if (HasFatalFailure())
        return;
    bool vist = false;
    bool blaa = false;
    VedIngenForbindelse(vist, blaa);
    // A line stored first, then the server dies while the next is typed.
    TastLinie(DemoDato(0, 310), kBilag + 1, QStringLiteral("2010"), QStringLiteral("11"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    FFoerReturn = [this] {
        ::kill(pid_t(FServer->Pid()), SIGKILL);
        FServer->Stop();
    };
    TastLinie(DemoDato(0, 310), kBilag, QStringLiteral("2010"), QStringLiteral("10"));
    FFoerReturn = nullptr;
    ASSERT_TRUE(VentPaa([&] { return vist; }, kVentMs));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Vent();
    EXPECT_TRUE(blaa);
    const TEksternposteringStateCO *linie = Find(kBilag);
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->Error(), nullptr) << linie->Error()->Text().toStdString();
    EXPECT_EQ(Gemte(kBilag, kBilag), 1);
    EXPECT_EQ(Gemte(kBilag + 1, kBilag + 1), 1);
}

// 200 lines typed, the server gone from the 80th on, and every "Ingen forbindelse" answered with Escape:
// Escape is the box's default, so once the server is back the session and the property are opened again
// and every line is stored once.
TEST_F(KasseregistreringIndtastningTest, EscapeAtTheNoConnectionBoxLosesNoLineOfTwoHundred)
{
    TfrmNoConnection::Install();
    Aabn();
    if (HasFatalFailure())
        return;
    const int port = FServer->Port();
    const int dato = DemoDato(0, 310);
    int bokse = 0;
    int escapes = 0;
    bool startet = false;
    qsizetype logFoer = 0;
    FVentedeDialoger.append(QStringLiteral("TfrmNoConnection"));
    std::function<void()> vedBoksen;
    vedBoksen = [&] {
        VedDialog<TfrmNoConnection>(FHovedvindue.get(), [&](TfrmNoConnection *D) {
            ++bokse;
            const QPointer<TfrmNoConnection> boks(D);
            // Escape while the server is still gone; the server is started, and Escape again while the box
            // is up.
            for (bool foerste = true; boks && boks->isVisible(); foerste = false) {
                if (!foerste && !startet) {
                    startet = FServer->Start(ServerArgs(), port);
                    logFoer = FServer->Log().size();
                }
                if (!foerste && escapes > 5) {
                    boks->etablerForbindelse();
                    break;
                }
                ++escapes;
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : D, Qt::Key_Escape);
                QApplication::processEvents();
            }
            if (!startet) {
                startet = FServer->Start(ServerArgs(), port);
                logFoer = FServer->Log().size();
            }
            // The user clicks back into the grid when the box left the focus nowhere.
            QTimer::singleShot(0, Grid(), [this] {
                if (!QApplication::focusWidget())
                    Grid()->setFocus();
            });
            vedBoksen();
        });
    };
    vedBoksen();
    for (int i = 0; i < 200; ++i) {
        // After a box the user goes back to the grid's empty line.
        const int bokseFoer = bokse;
        if (i == 79) {
            FFoerReturn = [this] {
                ::kill(pid_t(FServer->Pid()), SIGKILL);
                FServer->Stop();
            };
        }
        TastLinie(dato, kBilag + i, QStringLiteral("2010"), QStringLiteral("%1,50").arg(i + 1));
        FFoerReturn = nullptr;
        if (HasFatalFailure())
            return;
        // The user goes on once the box has gone.
        ASSERT_TRUE(
            VentPaa([] { return !qobject_cast<TfrmNoConnection *>(QApplication::activeModalWidget()); }, kVentMs));
        FKunReturn = bokse == bokseFoer && QApplication::focusWidget();
    }
    if (!startet) {
        ASSERT_TRUE(FServer->Start(ServerArgs(), port));
    }
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Vent();
    EXPECT_GE(bokse, 1);
    EXPECT_EQ(Gemte(kBilag, kBilag + 199), 200);
    EXPECT_EQ(Count("SELECT count(DISTINCT bilag) FROM eksternpostering WHERE bilag BETWEEN " + std::to_string(kBilag)
                  + " AND " + std::to_string(kBilag + 199)),
        200);
    int fejl = 0;
    for (int i = 0; i < 200; ++i) {
        if (const TEksternposteringStateCO *linie = Find(kBilag + i); !linie || linie->Error())
            ++fejl;
    }
    EXPECT_EQ(fejl, 0);
    // The new session registered the client and locked the property again.
    const QString efter = FServer->Log().mid(logFoer);
    EXPECT_TRUE(efter.contains(QStringLiteral("logPaa"))) << efter.left(2000).toStdString();
    EXPECT_TRUE(efter.contains(QStringLiteral("laasEjendom"))) << efter.left(2000).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

// The server restarted between two lines: the next save meets a session the server no longer knows, and
// is made again in a new one, with the client registered and the property locked there first.
TEST_F(KasseregistreringIndtastningTest, ASaveInASessionTheServerForgotIsMadeAgainWithThePropertyOpen)
{
    Aabn();
    if (HasFatalFailure())
        return;
    TastLinie(DemoDato(0, 310), kBilag, QStringLiteral("2010"), QStringLiteral("10"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    const int port = FServer->Port();
    FServer->Stop();
    ASSERT_TRUE(FServer->Start(ServerArgs(), port));
    const qsizetype logFoer = FServer->Log().size();
    TastLinie(DemoDato(0, 310), kBilag + 1, QStringLiteral("2010"), QStringLiteral("11"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Vent();
    const TEksternposteringStateCO *linie = Find(kBilag + 1);
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->Error(), nullptr) << linie->Error()->Text().toStdString();
    EXPECT_EQ(Gemte(kBilag, kBilag + 1), 2);
    const QString efter = FServer->Log().mid(logFoer);
    const qsizetype nySession = efter.indexOf(QStringLiteral("unknown session"));
    ASSERT_GE(nySession, 0) << efter.toStdString();
    const qsizetype laast = efter.indexOf(QStringLiteral("laasEjendom"), nySession);
    EXPECT_GT(efter.indexOf(QStringLiteral("logPaa"), nySession), nySession) << efter.toStdString();
    EXPECT_GT(laast, nySession) << efter.toStdString();
    EXPECT_GT(efter.indexOf(QStringLiteral("savePostering"), laast), laast) << efter.toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0) << efter.toStdString();
}

// The server dies before the next line is typed, the account's text fetched from the chart: leaving the
// line queues it as any other, and the box that comes up under the typist's hands names the postings not
// yet stored and keeps "Etabler forbindelse" through the Tabs and the Enter typed at it; "Afslut" asks
// first and No keeps the box. Once the server is back and the connection made, every posting is stored
// once.
TEST_F(KasseregistreringIndtastningTest, TypingAtTheNoConnectionBoxNeverEndsTheProgramAndLosesNoPosting)
{
    TfrmNoConnection::Install();
    Aabn();
    if (HasFatalFailure())
        return;
    Frame()->mniVisKontotekst->setChecked(true);
    TastLinie(DemoDato(0, 310), kBilag + 1, QStringLiteral("2010"), QStringLiteral("11"));
    ASSERT_TRUE(Frame()->VentPaaGemning());

    const int port = FServer->Port();
    bool vist = false;
    int ikkeGemte = 0;
    QString tekst;
    QString fokus; // the name of the widget with the focus: the box is gone when it is looked at
    bool oppeEfterTast = false;
    bool oppeEfterNej = false;
    QStringList spurgt;
    FVentedeDialoger.append(QStringLiteral("TfrmNoConnection"));
    QStringList foerBoksen;
    VedDialog<TfrmNoConnection>(FHovedvindue.get(), [&](TfrmNoConnection *D) {
        vist = true;
        foerBoksen = FBeskeder;
        QApplication::processEvents();
        // The Tabs and the Return of the next line.
        for (const Qt::Key tast : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : D, tast);
            QApplication::processEvents();
        }
        fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        oppeEfterTast = D->isVisible();
        ikkeGemte = TfrmNoConnection::IkkeGemte();
        tekst = D->stIkkeGemte->isVisibleTo(D) ? D->stIkkeGemte->text() : QString();
        FBeskeder.clear();
        FSvar = KOVMessageBox::IDNO;
        D->pbAfslut->click();
        spurgt = FBeskeder;
        oppeEfterNej = D->isVisible();
        FSvar = KOVMessageBox::IDYES;
        if (FServer->Start(ServerArgs(), port))
            D->etablerForbindelse();
        else
            D->reject();
    });
    ::kill(pid_t(FServer->Pid()), SIGKILL);
    FServer->Stop();
    FBeskeder.clear();
    TastLinie(DemoDato(0, 310), kBilag, QStringLiteral("2010"), QStringLiteral("10"));
    ASSERT_TRUE(VentPaa([&] { return vist; }, kVentMs));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Vent();

    EXPECT_TRUE(oppeEfterTast);
    EXPECT_EQ(fokus, QStringLiteral("pbEtabelerForbndelse"));
    EXPECT_GE(ikkeGemte, 1);
    EXPECT_EQ(tekst,
        ikkeGemte == 1
            ? QStringLiteral("1 postering er endnu ikke gemt. Den gemmes, når forbindelsen er etableret igen.")
            : QStringLiteral("%1 posteringer er endnu ikke gemt. De gemmes, når forbindelsen er etableret igen.")
                  .arg(ikkeGemte));
    ASSERT_EQ(spurgt.size(), 1);
    EXPECT_TRUE(spurgt.first().startsWith(QString::number(ikkeGemte) + QStringLiteral(" postering")))
        << spurgt.first().toStdString();
    EXPECT_TRUE(oppeEfterNej);
    EXPECT_TRUE(foerBoksen.isEmpty()) << foerBoksen.join(u'\n').toStdString();
    for (int i = 0; i < FForm->frameErrorPanel->LinjeAntal(); ++i)
        EXPECT_FALSE(FForm->frameErrorPanel->LinjeTekst(i).contains(QStringLiteral("ukendt fejl")))
            << FForm->frameErrorPanel->LinjeTekst(i).toStdString();
    const TEksternposteringStateCO *linie = Find(kBilag);
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->Error(), nullptr) << linie->Error()->Text().toStdString();
    EXPECT_EQ(Gemte(kBilag, kBilag), 1);
    EXPECT_EQ(Gemte(kBilag + 1, kBilag + 1), 1);
}

// The server's answer to the first save is lost: the save was stored, the connection closed.
class KasseregistreringForbindelseTest : public KasseregistreringIndtastningTest
{
protected:
    QStringList ServerArgs() const override { return KasseregistreringIndtastningTest::ServerArgs() + FEkstra; }

    QStringList FEkstra{QStringLiteral("--drop-save-answers"), QStringLiteral("1")};
};

TEST_F(KasseregistreringForbindelseTest, ALineWhoseSaveAnswerIsLostIsStoredOnceAfterTheServerIsBack)
{
    TfrmNoConnection::Install();
    Aabn();
    if (HasFatalFailure())
        return;
    bool vist = false;
    bool blaa = false;
    // The server goes and comes back without losing answers.
    VedIngenForbindelse(vist, blaa, [this] {
        FServer->Stop();
        FEkstra.clear();
    });
    TastLinie(DemoDato(0, 310), kBilag, QStringLiteral("2010"), QStringLiteral("10"));
    ASSERT_TRUE(VentPaa([&] { return vist; }, kVentMs));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Vent();
    EXPECT_TRUE(blaa);
    TEksternposteringStateCO *linie = Find(kBilag);
    ASSERT_NE(linie, nullptr);
    // A line the client could not see stored is committed again by the user.
    if (linie->Error()) {
        FForm->GaaTilPostering(linie);
        Vent();
        Felt(QStringLiteral("belob"), QStringLiteral("10"));
        Tryk(Qt::Key_Return);
        ASSERT_TRUE(Frame()->VentPaaGemning());
    }
    TastLinie(DemoDato(0, 310), kBilag + 1, QStringLiteral("2010"), QStringLiteral("11"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Gemte(kBilag, kBilag), 1);
    EXPECT_EQ(Gemte(kBilag + 1, kBilag + 1), 1);

    // With the server gone, an error whose text cannot be fetched is not raised out of the screen; the
    // no-connection box that its lookup brings up is closed.
    VedDialog<TfrmNoConnection>(FHovedvindue.get(), [](TfrmNoConnection *D) { D->reject(); });
    FServer->Stop();
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1999001, QString()));
    EXPECT_NO_THROW(FForm->VisPosteringsFejl(fejl.get()));
}

// The server links the voucher and its answer is lost: the application's handler tells that the change may
// have been kept, and the cash book reads its postings again, which then show the link the server made.
class KasseregistreringTabtSvarTest : public KasseregistreringIndtastningTest
{
protected:
    QStringList ServerArgs() const override
    {
        return KasseregistreringIndtastningTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("KasseregistreringFacade.createUrlOnPost:1");
    }
};

TEST_F(KasseregistreringTabtSvarTest, ALostVoucherLinkIsToldAndThePostingShowsTheLinkTheServerMade)
{
    TSystemKlasse::SetNoConnectionDialog({});
    TEksternposteringStateCO *postering = AabnPaaArkivbilag();
    ASSERT_NE(postering, nullptr);
    ASSERT_TRUE(FForm->mniLinktilarkivdokument->isEnabled());
    const auto fortalt = [this] {
        TfmErrorPanel *panel = FForm->frameErrorPanel;
        for (int i = 0; i < panel->LinjeAntal(); ++i)
            if (panel->LinjeTekst(i) == TabtSvar::MuligvisGemtTekst())
                return true;
        return false;
    };
    // As the application hands on what a menu command raises.
    try {
        FForm->mniLinktilarkivdokument->trigger();
    } catch (const std::exception &E) {
        HaandterUndtagelse(FHovedvindue.get(), E);
    }
    EXPECT_EQ(Count("SELECT 1 FROM arkiv_bilag WHERE bilagsnr = 10005 AND linket = 1"), 1);
    EXPECT_TRUE(fortalt());
    // The postings are read again: the posting is found anew.
    EXPECT_TRUE(VentPaa(
        [&] {
            const TEksternposteringStateCO *vist = Find(10005);
            return vist && vist->url() == QStringLiteral("https://arkiv.example/10005");
        },
        5000));
    EXPECT_TRUE(fortalt());
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0) << "no fault of the program is reported";
}

// The server undoes December's reconciliation and its answer is lost.
class KasseregistreringOphaevTabtSvarTest : public KasseregistreringIndtastningTest
{
protected:
    QStringList ServerArgs() const override
    {
        return KasseregistreringIndtastningTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("KasseregistreringFacade.ophaevAfstemOgTjek:1");
    }

    // Runs the menu item as the application does: what it raises goes to the application's handler.
    void Vaelg(QAction *Punkt)
    {
        try {
            Punkt->trigger();
        } catch (const std::exception &E) {
            HaandterUndtagelse(FHovedvindue.get(), E);
        }
    }
};

// Space on December, where the dialog starts, and "&Ophæv": the box "Ingen forbindelse" comes and "Etabler
// forbindelse" sends nothing again; the user is told that the undo may stand, no fault of the program is reported,
// and the cash book reads again: the undo, opened anew, lists the months up to November.
TEST_F(KasseregistreringOphaevTabtSvarTest, ALostUndoOfAReconciliationReachesTheNoConnectionBoxAndIsReadAgain)
{
    TfrmNoConnection::Install();
    Aabn();
    if (HasFatalFailure())
        return;
    const int december = (Kalender::IDag().year() - 1) * 10000 + 1201;
    const std::string fraDecember
        = " FROM kasse_periodetilstand WHERE system_nummer = 5001 AND til_dato >= " + std::to_string(december);
    ASSERT_GT(Count("SELECT count(*)" + fraDecember), 0);
    // A posting changed behind the screen shows the server's text once the screen reads again.
    ASSERT_GT(Grid()->GetObjectList()->Count(), 0);
    const auto *foerste = static_cast<const TEksternposteringStateCO *>(Grid()->GetObjectList()->Objects(0));
    const int bilag = foerste->bilagPostering();
    Execute("UPDATE eksternpostering SET tekst = 'Læst igen' WHERE id = ?1", foerste->ObjectID());

    FVentedeDialoger << QStringLiteral("TfrmOphaevAfstem") << QStringLiteral("TfrmNoConnection");
    QString markeret;
    VedDialog<TfrmTjekOgLaas>(FHovedvindue.get(), [&](TfrmTjekOgLaas *Dialog) {
        TfmTjekOgLaas *frame = Dialog->fmTjekOgLaas;
        TQ27Grid *grid = frame->grTjekOgLaas;
        const int sidste = grid->FixedRows() + frame->Antal() - 1;
        ASSERT_TRUE(VentPaa([&] { return grid->Row() == sidste && grid->Editor(); }, kVentMs))
            << "the cursor on the last period";
        QTest::keyClick(grid->Editor(), Qt::Key_Space);
        for (int i = 0; i < frame->Antal(); ++i)
            markeret += frame->Linie(i)->erMarkeretKassePostering() ? u'1' : u'0';
        QTest::keyClick(Dialog, Qt::Key_O, Qt::AltModifier);
    });
    int bokse = 0;
    VedDialog<TfrmNoConnection>(FHovedvindue.get(), [&](TfrmNoConnection *Boks) {
        ++bokse;
        Boks->etablerForbindelse();
    });
    Vaelg(FForm->mniOphvafstemning);
    EXPECT_EQ(markeret, QStringLiteral("000000000001"));
    EXPECT_EQ(bokse, 1) << "the lost connection reaches the no-connection box";
    EXPECT_EQ(Count("SELECT count(*)" + fraDecember), 0) << "the server undid December";

    ASSERT_TRUE(VentPaa(
        [&] {
            const TEksternposteringStateCO *igen = Find(bilag);
            return igen && igen->tekstPostering() == QString::fromUtf8("Læst igen");
        },
        kVentMs))
        << "the cash book reads again";
    ASSERT_TRUE(VentPaaHentning(Frame(), kVentMs));
    Vent();
    TfmErrorPanel *panel = FForm->frameErrorPanel;
    QStringList linier;
    for (int i = 0; i < panel->LinjeAntal(); ++i)
        linier << panel->LinjeTekst(i);
    EXPECT_EQ(linier, QStringList{TabtSvar::MuligvisGemtTekst()}) << "no refusal of an undo sent again";
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0) << "no fault of the program is reported";
    EXPECT_EQ(FServer->Log().count(QStringLiteral("ophaevAfstemOgTjek")), 1) << "the undo is not sent again";

    FVentedeDialoger << QStringLiteral("TfrmTjek");
    int sidsteFra = 0;
    VedDialog<TfrmTjekOgLaas>(FHovedvindue.get(), [&](TfrmTjekOgLaas *Dialog) {
        TfmTjekOgLaas *frame = Dialog->fmTjekOgLaas;
        if (frame->Antal() > 0)
            sidsteFra = frame->Linie(frame->Antal() - 1)->fraDato()->AsInteger();
        Dialog->reject();
    });
    Vaelg(FForm->mniTjekAfstemningsPerioder);
    EXPECT_EQ(sidsteFra, december - 100) << "November is the last period reconciled";
}

// The second line's answer is lost after the store; the saves before and after it are answered.
class KasseregistreringTvillingTest : public KasseregistreringIndtastningTest
{
protected:
    QStringList ServerArgs() const override { return KasseregistreringIndtastningTest::ServerArgs() + FEkstra; }

    QStringList FEkstra{QStringLiteral("--drop-answers"), QStringLiteral("KasseregistreringFacade.savePostering:1+1")};
};

// A line is typed twice on purpose; between the two another session stores a copy of it, which this cash book
// never shows. The second line's save is lost, its answer after the store or the save before it reached the
// server; after "Etabler forbindelse" the line is the server's own row of it, and the copy stays the other
// session's.
TEST_F(KasseregistreringTvillingTest, ACopyAnotherSessionStoredIsNotTakenForALineWhoseSaveWasLost)
{
    struct TCase
    {
        const char *Name;
        int Bilag;
        bool ServerenGaar;
    };
    const TCase cases[] = {
        {"the answer lost after the store", kBilag, false},
        {"the save reached no server", kBilag + 10, true},
    };
    TfrmNoConnection::Install();
    Aabn();
    if (HasFatalFailure())
        return;
    const int port = FServer->Port();
    const int dato = DemoDato(0, 310);
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string bilag = " FROM eksternpostering WHERE bilag = " + std::to_string(c.Bilag);
        TastLinie(dato, c.Bilag, QStringLiteral("2010"), QStringLiteral("10"));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Frame()->VentPaaGemning());
        const TEksternposteringStateCO *foerste = Find(c.Bilag);
        ASSERT_NE(foerste, nullptr);
        ASSERT_EQ(Count("SELECT count(*)" + bilag), 1);

        Execute("INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
                "posteringsundertype, loebenummer, bilag, konto, tekst, kvantum1, kvantum2, belob_oere, "
                "belob_moms_oere, kode_produktionsgren, kode_sted, kode_moms, kode_betalingsart, idfelt1, idfelt2, "
                "ajour_dato, ajour_ini, tekst_fra_kontoplan) "
                "SELECT system_nummer, posterings_dato, posterings_type, indberetter_kode, posteringsundertype, "
                "loebenummer + 1, bilag, konto, tekst, kvantum1, kvantum2, belob_oere, belob_moms_oere, "
                "kode_produktionsgren, kode_sted, kode_moms, kode_betalingsart, idfelt1, idfelt2, ajour_dato, "
                "'ANDEN', tekst_fra_kontoplan"
            + bilag);
        const qint64 kopi = Count("SELECT id" + bilag + " AND ajour_ini = 'ANDEN'");

        bool vist = false;
        FVentedeDialoger.append(QStringLiteral("TfrmNoConnection"));
        VedDialog<TfrmNoConnection>(FHovedvindue.get(), [this, &vist, port](TfrmNoConnection *D) {
            vist = true;
            if (FServer->Running() || FServer->Start(ServerArgs(), port))
                D->etablerForbindelse();
            else
                D->reject();
        });
        if (c.ServerenGaar) {
            FEkstra.clear();
            FFoerReturn = [this] {
                ::kill(pid_t(FServer->Pid()), SIGKILL);
                FServer->Stop();
            };
        }
        TastLinie(dato, c.Bilag, QStringLiteral("2010"), QStringLiteral("10"));
        FFoerReturn = nullptr;
        ASSERT_TRUE(VentPaa([&] { return vist; }, kVentMs));
        ASSERT_TRUE(Frame()->VentPaaGemning());
        Vent();

        const TEksternposteringStateCO *anden = nullptr;
        TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            const auto *p = static_cast<const TEksternposteringStateCO *>(liste->Objects(i));
            if (p->bilagPostering() == c.Bilag && p != foerste)
                anden = p;
        }
        ASSERT_NE(anden, nullptr);
        EXPECT_EQ(anden->Error(), nullptr) << anden->Error()->Text().toStdString();
        EXPECT_EQ(Count("SELECT count(*)" + bilag), 3) << "the first line, the copy and the second line";
        EXPECT_EQ(Count("SELECT count(*)" + bilag + " AND ajour_ini = 'ANDEN' AND id = " + std::to_string(kopi)), 1)
            << "the copy is left as the other session stored it";
        EXPECT_NE(anden->ObjectID().toStdString(), std::to_string(kopi));
        EXPECT_NE(anden->ObjectID().toStdString(), foerste->ObjectID().toStdString());
        const std::string egen = bilag + " AND id = ?1";
        EXPECT_EQ(Count("SELECT loebenummer" + egen, anden->ObjectID()), anden->lobenummerPostering());
        EXPECT_EQ(Count("SELECT belob_oere" + egen, anden->ObjectID()), 1000);
        EXPECT_EQ(Grid()->Cells(BeloebKolonne(), Grid()->RowOfObject(anden)), QStringLiteral("10,00"));
    }
}

// With the server gone, every call the cash book makes while a line is typed or left, or while the screen
// refreshes, brings up the no-connection box, never the unknown error; once the server is back and the
// connection made, the call is made again and the line is stored once.
TEST_F(KasseregistreringIndtastningTest, CallsMadeWhileTheServerIsGoneTakeTheNoConnectionPath)
{
    TfrmNoConnection::Install();
    Aabn();
    if (HasFatalFailure())
        return;
    // A line stored first, so that the account links are read.
    TastLinie(DemoDato(0, 310), kBilag + 20, QStringLiteral("2010"), QStringLiteral("1"));
    ASSERT_TRUE(Frame()->VentPaaGemning());

    const struct
    {
        const char *Kald; // the call the server is gone for
        std::function<void(int Bilag)> Handling;
    } tilfaelde[] = {
        // The state of the line's period, asked for before the account's link is applied: the coupling
        // dialog that follows is declined and the line is stored as typed.
        {"hentPosteringsTilstand",
            [this](int Bilag) { TastLinie(DemoDato(0, 310), Bilag, QStringLiteral("3310"), QStringLiteral("100")); }},
        {"listSaldoPrBetArt", [this](int) { FForm->reqListSummer->PostRequest(nullptr); }},
        {"listPosteringerFejlOgMedd", [this](int) { FForm->Opfrisk(); }},
    };
    int bilag = kBilag;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Kald);
        ++bilag;
        bool vist = false;
        bool blaa = false;
        VedIngenForbindelse(vist, blaa);
        const qsizetype foer = FServer->Log().count(QLatin1String(t.Kald));
        FBeskeder.clear();
        ::kill(pid_t(FServer->Pid()), SIGKILL);
        FServer->Stop();
        t.Handling(bilag);
        ASSERT_TRUE(VentPaa([&] { return vist; }, kVentMs));
        ASSERT_TRUE(Frame()->VentPaaGemning());
        Vent();
        // The call was made again on the new connection.
        const QString kald = QString::fromLatin1(t.Kald);
        EXPECT_GT(FServer->WaitForLog([&](const QString &Log) { return Log.count(kald) > foer; }).count(kald), foer);
        if (!Find(bilag))
            TastLinie(DemoDato(0, 310), bilag, QStringLiteral("2010"), QStringLiteral("2"));
        ASSERT_TRUE(Frame()->VentPaaGemning());
        Vent();
        for (const QString &besked : std::as_const(FBeskeder))
            EXPECT_FALSE(besked.contains(QStringLiteral("ukendt fejl"))) << besked.toStdString();
        for (int i = 0; i < FForm->frameErrorPanel->LinjeAntal(); ++i)
            EXPECT_FALSE(FForm->frameErrorPanel->LinjeTekst(i).contains(QStringLiteral("ukendt fejl")))
                << FForm->frameErrorPanel->LinjeTekst(i).toStdString();
        const TEksternposteringStateCO *linie = Find(bilag);
        ASSERT_NE(linie, nullptr);
        EXPECT_EQ(linie->Error(), nullptr) << linie->Error()->Text().toStdString();
        EXPECT_EQ(Gemte(bilag, bilag), 1);
        FVentedeDialoger.removeAll(QStringLiteral("TfrmNoConnection"));
    }
}

// A VAT code, place, production branch or payment type that the property does not have is refused by the
// grid when the line is left: the line turns red with the server's text for that code and nothing is sent
// for it. Corrected to one of the property's codes (or to none), the line is stored with it.
TEST_F(KasseregistreringIndtastningTest, ACodeThePropertyLacksTurnsTheLineRedBeforeAnythingIsSent)
{
    Aabn();
    if (HasFatalFailure())
        return;
    const struct
    {
        const char *Kolonne; // empty: the Be column
        const char *Ukendt; // null: the known code alone
        int Fejl;
        const char *Tekst;
        const char *Kendt;
        const char *Felt; // null: no code to look for in the stored posting
    } tilfaelde[] = {
        {"kodeMoms", "-2", 1610011, "Momskoden findes ikke.", "2", "kode_moms"},
        {"kodeSted", "39", 1610012, "Stedet findes ikke på ejendommen.", "3", "kode_sted"},
        {"kodeProduktionsgren", "4459", 1610013, "Produktionsgrenen findes ikke på ejendommen.", "110",
            "kode_produktionsgren"},
        {"", "9", 1610010, "Betalingsarten findes ikke på ejendommen.", "3", "kode_betalingsart"},
        {"kodeSted", nullptr, 0, nullptr, "0", nullptr},
    };
    int bilag = kBilag + 40;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Kolonne) + " " + (t.Ukendt ? t.Ukendt : t.Kendt));
        ++bilag;
        const QString kolonne = *t.Kolonne ? QString::fromLatin1(t.Kolonne) : QString::number(Frame()->BeKolonne());
        const qsizetype gemninger = FServer->Log().count(QStringLiteral("savePostering"));
        const QString kode = QString::fromLatin1(t.Ukendt ? t.Ukendt : t.Kendt);
        FFoerReturn = [&] {
            if (*t.Kolonne)
                Felt(kolonne, kode);
        };
        TastLinie(DemoDato(0, 310), bilag, QStringLiteral("2010"), QStringLiteral("10"), *t.Kolonne ? QString() : kode);
        FFoerReturn = nullptr;
        Vent();
        TEksternposteringStateCO *linie = Find(bilag);
        ASSERT_NE(linie, nullptr);
        if (t.Ukendt) {
            ASSERT_NE(linie->Error(), nullptr);
            EXPECT_EQ(linie->Error()->Code(), t.Fejl);
            EXPECT_EQ(Tekstfarve(linie), kRoed);
            EXPECT_FALSE(Frame()->GemmeTraad()->IsQueued(linie));
            ASSERT_GE(FForm->frameErrorPanel->LinjeAntal(), 1);
            EXPECT_TRUE(FForm->frameErrorPanel->LinjeTekst(0).contains(QString::fromUtf8(t.Tekst)))
                << FForm->frameErrorPanel->LinjeTekst(0).toStdString();
            ASSERT_TRUE(Frame()->VentPaaGemning());
            EXPECT_EQ(FServer->Log().count(QStringLiteral("savePostering")), gemninger);
            EXPECT_EQ(Gemte(bilag, bilag), 0);
            // Corrected, the line goes.
            ASSERT_EQ(FForm->AktuelPostering(), linie);
            Felt(kolonne, QString::fromLatin1(t.Kendt));
            Tryk(Qt::Key_Return);
        }
        ASSERT_TRUE(Frame()->VentPaaGemning());
        Vent();
        EXPECT_EQ(linie->Error(), nullptr) << linie->Error()->Text().toStdString();
        EXPECT_EQ(Gemte(bilag, bilag), 1);
        if (t.Felt) {
            EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE bilag = " + std::to_string(bilag) + " AND "
                          + t.Felt + " = " + t.Kendt),
                1);
        }
    }
}

TEST_F(KasseregistreringIndtastningTest, SplitPostingAsksForAReconciledPostingAndReadsThePartsAfterTheSplit)
{
    // Østergård's "Foderstof" of 3 January (voucher 2) as a reconciled posting.
    Execute("UPDATE eksternpostering SET kode_godkend_o = 'A' WHERE system_nummer = 5001 AND bilag = 2 AND "
            "posterings_dato = "
        + std::to_string(DemoDato(0, 103)));
    AabnIJanuar();
    if (HasFatalFailure())
        return;
    TEksternposteringStateCO *postering = Find(2);
    ASSERT_NE(postering, nullptr);
    FForm->GaaTilPostering(postering);
    Vent();
    ASSERT_EQ(FForm->AktuelPostering(), postering);
    ASSERT_TRUE(FForm->mniOpsplitpostering->isEnabled());
    EXPECT_EQ(FForm->mniOpsplitpostering->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    FVentedeDialoger << QStringLiteral("TfrmOpsplitPostering");
    bool vist = false;
    // The waiter stays behind after No; from then on the dialog is the next waiter's.
    auto nej = std::make_shared<bool>(true);
    VedDialog<TfrmOpsplitPostering>(FHovedvindue.get(), [&vist, nej](TfrmOpsplitPostering *Skaerm) {
        if (!*nej)
            return;
        vist = true;
        Skaerm->reject();
    });

    // No to the question: the screen does not open.
    FBeskeder.clear();
    FSvar = KOVMessageBox::IDNO;
    FForm->mniOpsplitpostering->trigger();
    Vent();
    EXPECT_EQ(FBeskeder, QStringList{QStringLiteral("Perioden er afstemt. Vil du ophæve afstemningen?")});
    EXPECT_FALSE(vist);
    *nej = false;

    // Yes: the split of the posting into two parts, after which the cash book shows the parts.
    FSvar = KOVMessageBox::IDYES;
    bool gemt = false;
    VedDialog<TfrmOpsplitPostering>(FHovedvindue.get(), [&](TfrmOpsplitPostering *Skaerm) {
        EXPECT_EQ(Skaerm->Hovedpostering(), postering);
        SkrivDel(Skaerm, 1, QStringLiteral("Foder"), QStringLiteral("-7000"), QStringLiteral("2010"));
        SkrivDel(Skaerm, 2, QStringLiteral("Kalk"), QStringLiteral("-5500"), QStringLiteral("2110"));
        TKOVIdle::Instance()->Idle();
        Skaerm->btnOverfoer->click();
        gemt = !Skaerm->isVisible();
    });
    FForm->mniOpsplitpostering->trigger();
    ASSERT_TRUE(VentPaa([&] { return gemt; }, kVentMs));
    const auto dele = [this] {
        int antal = 0;
        TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            antal += static_cast<TEksternposteringStateCO *>(liste->Objects(i))->bilagPostering() == 2 ? 1 : 0;
        return antal;
    };
    EXPECT_TRUE(VentPaa([&] { return Frame()->ListeStatus() == 1 && dele() == 2; }, kVentMs));
    EXPECT_EQ(Count("SELECT sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5001 AND bilag = 2 AND "
                    "posterings_dato = "
                  + std::to_string(DemoDato(0, 103))),
        -1250000);
}

TEST_F(KasseregistreringIndtastningTest, F4OnATypedAccountOpensTheChartOfAccountsThereAndOverfoerFillsTheCell)
{
    Aabn();
    if (HasFatalFailure())
        return;
    QApplication::setActiveWindow(FHovedvindue.get());
    Grid()->setFocus();
    Grid()->GotoCell(0, Grid()->RowCount() - 1);
    QTest::qWait(20);
    DatoOgBilag(DemoDato(0, 310), kBilag);
    Felt(QStringLiteral("kontonummer"), QStringLiteral("1234"));
    int vist = 0;
    FVentedeDialoger.append(QStringLiteral("TfrmKontoplanDialog"));
    VedDialog<TfrmKontoplanDialog>(FHovedvindue.get(), [&vist](TfrmKontoplanDialog *Dialog) {
        TFmKontoplan *frame = Dialog->frameKontoplan;
        ASSERT_TRUE(VentPaa([frame] { return frame->faerdig() && !frame->henter(); }, kVentMs));
        const TKontoStateCO *konto = frame->AktuelKonto();
        vist = konto ? konto->kontoGrundkonto() * 100 + konto->kontoSpecifikation() : -1;
        // The user steps down to 1234 56, the next account, and takes it over.
        frame->grKonti->setFocus();
        QTest::keyClick(frame->grKonti, Qt::Key_Down);
        konto = frame->AktuelKonto();
        EXPECT_EQ(konto ? konto->kontonummer()->AsInteger() : -1, 123456);
        Dialog->UpdateControlStates();
        Dialog->pbOverfoer->click();
    });
    Tryk(Qt::Key_F4);
    ASSERT_TRUE(VentPaa([&vist] { return vist != 0; }, kVentMs));
    Vent();
    EXPECT_EQ(vist, 123400);
    TEksternposteringStateCO *linie = FForm->AktuelPostering();
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->kontonummer()->AsInteger(), 123456);
    EXPECT_EQ(Kolonne(), QStringLiteral("kontonummer"));
}

// ---------------------------------------------------------------------------------------------------
// The pickers, as their modules register them

class KasseregistreringVaelgerTest : public KasseregistreringIndtastningTest
{
protected:
    // The pickers the module registered give way to the test's (the fixture puts them back).
    void SetUp() override
    {
        KasseregistreringIndtastningTest::SetUp();
        IngenVaelgere();
    }

    static void IngenVaelgere()
    {
        TModulDialoger::RegistrerKontoplanVaelger(nullptr);
        TModulDialoger::RegistrerMomssatsVaelger(nullptr);
        TModulDialoger::RegistrerStedVaelger(nullptr);
        TModulDialoger::RegistrerProduktionsgrenVaelger(nullptr);
    }

    // A new line with date and voucher, the cursor left in the column.
    void NyLinieTil(const QString &Navn)
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        Grid()->setFocus();
        Grid()->GotoCell(0, Grid()->RowCount() - 1);
        QTest::qWait(20);
        DatoOgBilag(DemoDato(0, 310), kBilag);
        for (int i = 0; i < 30 && Kolonne() != Navn; ++i)
            Tryk(Qt::Key_Tab);
        ASSERT_EQ(Kolonne(), Navn);
    }
};

TEST_F(KasseregistreringVaelgerTest, F4AndCtrlKInTheAccountColumnPutTheChosenAccountInTheCell)
{
    TTestKontoplanVaelger::Kald.clear();
    TModulDialoger::RegistrerKontoplanVaelger(
        std::make_unique<TTestKontoplanVaelger>(123456, QStringLiteral("Testkonto")));
    Aabn();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(Frame()->mniKontoplan->isEnabled());
    EXPECT_TRUE(FForm->mniKontoplan->isEnabled());
    for (const Qt::KeyboardModifiers modifiers :
        {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        NyLinieTil(QStringLiteral("kontonummer"));
        if (HasFatalFailure())
            return;
        Tast(QStringLiteral("1234"));
        Tryk(modifiers == Qt::NoModifier ? Qt::Key_F4 : Qt::Key_K, modifiers);
        Vent();
        ASSERT_EQ(TTestKontoplanVaelger::Kald, QStringList{QStringLiteral("OgTekst:1234")});
        TTestKontoplanVaelger::Kald.clear();
        EXPECT_TRUE(TTestKontoplanVaelger::SidsteOverfoer);
        TEksternposteringStateCO *linie = Frame()->AktuelPostering();
        ASSERT_NE(linie, nullptr);
        EXPECT_EQ(linie->kontonummer()->AsInteger(), 123456);
        EXPECT_EQ(Kolonne(), QStringLiteral("kontonummer"));
        EXPECT_TRUE(Grid()->IsRowModified());
        Frame()->FortrydPostering(linie);
        Vent();
    }
}

TEST_F(KasseregistreringVaelgerTest, TheCodePickersPutTheirChoiceInTheirColumn)
{
    QString prodgrenNummer;
    QChar stedNiveau;
    TModulDialoger::RegistrerMomssatsVaelger([](QWidget *, bool, int, TKOVForretningsKlasse *&Sats) {
        auto *sats = CreateNew<TMomsSatsStateCO>();
        sats->SetmomsKode(2);
        Sats = sats;
        return true;
    });
    TModulDialoger::RegistrerStedVaelger(
        [&stedNiveau](QWidget *, const TKOVDate *, bool, bool, QChar Niveau, TKOVForretningsKlasse *&Sted, bool &) {
            stedNiveau = Niveau;
            auto *sted = CreateNew<TStederStateCO>();
            sted->SetkodeSted(7);
            Sted = sted;
            return true;
        });
    TModulDialoger::RegistrerProduktionsgrenVaelger([&prodgrenNummer](const QString &Nummer, QChar, bool, bool &) {
        prodgrenNummer = Nummer;
        return 1210;
    });
    Aabn();
    if (HasFatalFailure())
        return;
    const struct
    {
        const char *Kolonne;
        QAction *TfmPosteringsGrid::*Punkt;
        int Vaerdi;
    } tilfaelde[] = {
        {"kodeMoms", &TfmPosteringsGrid::mniMomsSatser, 2},
        {"kodeSted", &TfmPosteringsGrid::mniSteder, 7},
        {"kodeProduktionsgren", &TfmPosteringsGrid::mniProduktionsgrene, 1210},
    };
    for (const auto &c : tilfaelde) {
        const QString kolonne = QString::fromLatin1(c.Kolonne);
        EXPECT_TRUE((Frame()->*c.Punkt)->isEnabled()) << c.Kolonne;
        NyLinieTil(kolonne);
        if (HasFatalFailure())
            return;
        Tryk(Qt::Key_F4);
        Vent();
        TEksternposteringStateCO *linie = Frame()->AktuelPostering();
        ASSERT_NE(linie, nullptr);
        EXPECT_EQ(linie->GetPropertyByName(kolonne).toInt(), c.Vaerdi) << c.Kolonne;
        EXPECT_EQ(Kolonne(), kolonne);
        Frame()->FortrydPostering(linie);
        Vent();
    }
    EXPECT_EQ(prodgrenNummer, QStringLiteral("0"));
    EXPECT_EQ(stedNiveau, QLatin1Char('E'));
}

TEST_F(KasseregistreringVaelgerTest, WithoutRegisteredPickersTheirCommandsAreDisabledAndF4DoesNothing)
{
    Aabn();
    if (HasFatalFailure())
        return;
    for (QAction *punkt : {Frame()->mniKontoplan, Frame()->mniMomsSatser, Frame()->mniSteder,
             Frame()->mniProduktionsgrene, FForm->mniKontoplan, FForm->mniSteder, FForm->mniProduktionsgrene})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();
    NyLinieTil(QStringLiteral("kontonummer"));
    if (HasFatalFailure())
        return;
    Tast(QStringLiteral("1234"));
    Tryk(Qt::Key_F4);
    Vent();
    EXPECT_EQ(Kolonne(), QStringLiteral("kontonummer"));
    EXPECT_EQ(Grid()->GetKolonneTekst(QStringLiteral("kontonummer")), QStringLiteral("1234"));
}

} // namespace FKasseregistreringTest
} // namespace StandinTest
