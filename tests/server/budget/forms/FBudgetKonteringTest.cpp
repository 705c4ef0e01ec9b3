// "Budgetkonto-sammenhænge", its version dialogs and "Data til faggrene" against the stand-in, opened from
// the main window's menu by the national administrator LANDSADM (type 12). The stand-in's links: version 0
// has one (1000 00 - 1999 99 "Omsætning"), version 1 two. A link typed in is saved when its row is left and
// Ctrl+K copies the current link; a link whose interval runs backwards is refused in the panel and not
// saved. "Kopier version..." hands the copy dialog the number of the version shown, not its place in the
// list, and copies from "Medio" into the version chosen. "Data til faggrene" sends the pig branch's flags.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetkontoSammenhaengVersionStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetKonteringStateCO.h"
#include "modules/budget/businessclasses/BudgetKopiVersionStateCO.h"
#include "modules/budget/forms/FBudgetKontering.h"
#include "modules/budget/forms/FBudgetSammenhaengVersioner.h"
#include "modules/budget/forms/kalkuler/FKonteringKontoInterval.h"
#include "modules/budget/forms/kopier/FKopiBudgetkontering.h"
#include "modules/budget/forms/opsaetning/FVaelgDataTilFaggrene.h"
#include "server/NytObjektUdenId.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FBudgetKonteringTest {

class FBudgetKonteringTest : public OmraadeSkaermTest
{
protected:
    QString Fejltekst(int Kode) const
    {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), Kode, QString()));
        FSystem->GetErrorText(fejl.get());
        return fejl->Text();
    }

    // Opens the dialog of class T from the main menu's item Punkt as LANDSADM and runs Trin in it.
    template<class T>
    void Vis(const char *Punkt, std::function<void(T *)> Trin)
    {
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QStringLiteral("10001"));
        ASSERT_FALSE(HasFatalFailure());
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(Punkt));
        ASSERT_NE(punkt, nullptr);
        // The national administrator changes links in the districts of his own (775 among them); in the
        // demo's district 4 he may only read them.
        FSystem->SetAktuelKredsnr(775);
        FHovedvindue->OpdaterMenuer();
        ASSERT_TRUE(punkt->isVisible()) << Punkt;
        ASSERT_TRUE(punkt->isEnabled()) << Punkt;
        bool vist = false;
        I<T>([&vist, Trin](T *Dialog) {
            vist = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(Dialog));
            Trin(Dialog);
        });
        punkt->trigger();
        EXPECT_TRUE(vist) << Punkt;
    }

    static int Linier(TQ27Grid *Grid) { return Grid->GetObjectList()->Count(); }

    static TBudgetKonteringStateCO *Kontering(TQ27Grid *Grid, int Linie)
    {
        return static_cast<TBudgetKonteringStateCO *>(Grid->GetObjectList()->Objects(Linie));
    }

    // Types Tekst into the cell of the account link screen's or a dialog's grid, as a user does.
    static void Skriv(TQ27Grid *Grid, int Kolonne, int Linie, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->FocusCell(Kolonne, Grid->FixedRows() + Linie, true);
        QWidget *felt = Grid->Editor();
        ASSERT_NE(felt, nullptr) << "column " << Kolonne << " of line " << Linie << " is editable";
        QTest::keyClicks(felt, Tekst);
        Grid->UpdateCurrentCell();
    }
    using OmraadeSkaermTest::Skriv;

    // A new link of version 0 typed into the empty last row, with its account interval.
    static void NyKontering(TfrmBudgetKontering *Skaerm, const QString &Fra, const QString &Til)
    {
        TQ27Grid *g = Skaerm->grMain;
        const int ny = Linier(g);
        Skriv(g, QStringLiteral("tekst"), ny, QStringLiteral("Maskiner"));
        Skriv(g, QStringLiteral("tmpKonteringKontoFra"), ny, Fra);
        Skriv(g, QStringLiteral("tmpKonteringKontoTil"), ny, Til);
    }

    // The index of the first shown link from that account.
    static int LinieAf(TQ27Grid *Grid, int KontoFra)
    {
        for (int i = 0; i < Linier(Grid); ++i) {
            if (Kontering(Grid, i)->konteringKontoFra() == KontoFra)
                return i;
        }
        return -1;
    }

    qint64 Konteringer(int Version) const
    {
        return Count("SELECT count(*) FROM budget_kontering WHERE version_nr = " + std::to_string(Version));
    }
};

TEST_F(FBudgetKonteringTest, ALinkTypedInIsSavedWhenLeftAndCtrlKCopiesTheCurrentLink)
{
    Vis<TfrmBudgetKontering>("mniBudgetKontering", [this](TfrmBudgetKontering *S) {
        EXPECT_EQ(S->windowTitle(), QString::fromUtf8("Budgetkonto-sammenhænge"));
        EXPECT_EQ(S->cmbVersioner->count(), 2);
        EXPECT_EQ(S->ValgtVersion(), 0) << "the current budget version";
        TQ27Grid *g = S->grMain;
        ASSERT_EQ(Linier(g), 1) << "version 0's link";
        if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
            S->grab().save(sti);

        NyKontering(S, QStringLiteral("300000"), QStringLiteral("399999"));
        QTest::keyClick(g, Qt::Key_Up);
        Vent();
        EXPECT_FALSE(S->frameErrorPanel->HarLinier()) << PanelTekst(S->frameErrorPanel).toStdString();
        EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering WHERE version_nr = 0 AND konto_fra = 300000 AND "
                        "konto_til = 399999 AND tekst = 'Maskiner'"),
            1);

        // Ctrl+K on the saved link: the copy goes below it and is saved when left; it keeps neither
        // text nor sequence number.
        g->setFocus();
        g->GotoCell(Kolonne(g, QStringLiteral("formel")), g->FixedRows() + LinieAf(g, 300000));
        Vent();
        S->UpdateControlStates();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
        Vent();
        ASSERT_EQ(Linier(g), 3) << "Ctrl+K runs \"&Kopi kontering\"";
        TBudgetKonteringStateCO *kopi = S->AktuelKontering();
        ASSERT_NE(kopi, nullptr);
        EXPECT_EQ(kopi->konteringKontoFra(), 300000);
        EXPECT_TRUE(kopi->tekst().isEmpty());
        EXPECT_EQ(kopi->kontoIntervalAntal(), 0);
        EXPECT_TRUE(g->UpdateCurrentRow());
        Vent();
        EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering WHERE version_nr = 0 AND konto_fra = 300000"), 2);
        EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering WHERE version_nr = 0 AND konto_fra = 300000 AND "
                        "tekst = ''"),
            1);
    });
}

// The stand-in stores the link and leaves the call unanswered.
class FBudgetKonteringTabtSvarTest : public FBudgetKonteringTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FBudgetKonteringTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("saveBudgetKontering:1");
    }
};

// The link the server stored is found among the version's links: the new row is the stored link, and a change
// to it stores no second one.
TEST_F(FBudgetKonteringTabtSvarTest, ANewLinkWhoseAnswerIsLostIsShownAsStored)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Vis<TfrmBudgetKontering>("mniBudgetKontering", [this](TfrmBudgetKontering *S) {
        TQ27Grid *g = S->grMain;
        NyKontering(S, QStringLiteral("300000"), QStringLiteral("399999"));
        QTest::keyClick(g, Qt::Key_Up);
        const std::string gemte = "SELECT count(*) FROM budget_kontering WHERE version_nr = 0 AND konto_fra = 300000";
        EXPECT_EQ(Count(gemte), 1);
        ASSERT_TRUE(VentPaa([&] {
            const int i = LinieAf(g, 300000);
            return i >= 0 && !TKOVCorbaObject::IsNewID(Kontering(g, i));
        })) << "the stored link read again";
        EXPECT_EQ(NyeUdenId(S), QStringList());
        EXPECT_EQ(FServer->Log().count(QStringLiteral("saveBudgetKontering")), 1) << "sent once";

        Skriv(g, QStringLiteral("tekst"), LinieAf(g, 300000), QStringLiteral(" og redskaber"));
        EXPECT_TRUE(g->UpdateCurrentRow());
        Vent();
        EXPECT_EQ(Count(gemte), 1);
    });
}

TEST_F(FBudgetKonteringTest, ALinkWhoseIntervalRunsBackwardsIsRefusedAndNotSaved)
{
    Vis<TfrmBudgetKontering>("mniBudgetKontering", [this](TfrmBudgetKontering *S) {
        const qint64 foer = Konteringer(0);
        NyKontering(S, QStringLiteral("300000"), QStringLiteral("200000"));
        EXPECT_FALSE(S->grMain->UpdateCurrentRow()) << "the row is kept";
        Vent();
        EXPECT_TRUE(S->frameErrorPanel->HarFejlkode(1810508)) << PanelTekst(S->frameErrorPanel).toStdString();
        EXPECT_EQ(Konteringer(0), foer);
        ASSERT_NE(S->AktuelKontering(), nullptr);
        EXPECT_EQ(S->AktuelKontering()->konteringKontoTil(), 200000) << "the typed value stays";
    });
}

// "Sl&et kontering" asks first (No keeps the link); "Slet alle konteringer..." asks with OK/Cancel and
// deletes the shown version's links only.
TEST_F(FBudgetKonteringTest, DeletesAskFirstAndDeleteAllEmptiesOnlyTheShownVersion)
{
    Vis<TfrmBudgetKontering>("mniBudgetKontering", [this](TfrmBudgetKontering *S) {
        TQ27Grid *g = S->grMain;
        const qint64 version1 = Konteringer(1);
        ASSERT_GT(version1, 0);
        S->VaelgVersion(1);
        Vent();
        ASSERT_EQ(Linier(g), version1);
        S->UpdateControlStates();
        FSvar = KOVMessageBox::IDCANCEL;
        S->mniSletAlleClick();
        ASSERT_EQ(FBeskeder.size(), 1);
        EXPECT_TRUE(FBeskeder.constLast().startsWith(
            QString::fromUtf8("Du er igang med at slette alle konteringer i budgetkontosammenhænge versionsnr 1")));
        EXPECT_EQ(Konteringer(1), version1) << "Cancel deletes nothing";
        FSvar = KOVMessageBox::IDOK;
        S->mniSletAlleClick();
        Vent();
        EXPECT_EQ(Konteringer(1), 0);
        EXPECT_EQ(Konteringer(0), 1) << "the other version keeps its link";
        EXPECT_EQ(FBeskeder.constLast(),
            QString::fromUtf8("Alle konteringer i budgetkontosammenhænge versionsnr 1 er slettet"));

        S->VaelgVersion(0);
        Vent();
        ASSERT_EQ(Linier(g), 1);
        g->setFocus();
        g->GotoCell(Kolonne(g, QStringLiteral("formel")), g->FixedRows());
        Vent();
        const int spurgt = FBeskeder.size();
        FSvar = KOVMessageBox::IDNO;
        S->mniSletKonteringClick();
        EXPECT_EQ(FBeskeder.size(), spurgt + 1);
        EXPECT_EQ(Konteringer(0), 1) << "No keeps the link";
        FSvar = KOVMessageBox::IDYES;
        S->mniSletKonteringClick();
        Vent();
        EXPECT_EQ(Konteringer(0), 0);
        EXPECT_EQ(Linier(g), 0);
    });
}

// A click on the red marker of a link with more intervals opens them; a click beside it does not.
TEST_F(FBudgetKonteringTest, AClickOnTheMarkerOpensTheLinksIntervals)
{
    FVentedeDialoger << QStringLiteral("TfrmKonteringKontoInterval");
    // Version 0's link gets a second interval.
    Execute("INSERT INTO budget_kontering_interval (kontering_id, konto_fra, konto_til) "
            "SELECT id, 500000, 599999 FROM budget_kontering WHERE version_nr = 0");
    Vis<TfrmBudgetKontering>("mniBudgetKontering", [this](TfrmBudgetKontering *S) {
        TQ27Grid *g = S->grMain;
        int raekke = -1;
        for (int i = 0; i < Linier(g) && raekke < 0; ++i) {
            if (Kontering(g, i)->kontoIntervalAntal() > 1)
                raekke = g->FixedRows() + i;
        }
        ASSERT_GE(raekke, 0) << "a link with two intervals";
        int intervaller = 0;
        TModalDialogVenter<TfrmKonteringKontoInterval> vent;
        vent.Ved([&intervaller](TfrmKonteringKontoInterval *D) {
            intervaller = Linier(D->grKontoInterval);
            D->btnOK->click();
        });
        g->FocusCell(TfrmBudgetKontering::MarkoerKolonne, raekke, true);
        const QRect markoer = g->CellRect(TfrmBudgetKontering::MarkoerKolonne, raekke);
        ASSERT_FALSE(markoer.isEmpty());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, markoer.center());
        QTest::qWait(200);
        EXPECT_EQ(intervaller, 2);
        intervaller = -1;
        const QRect ved = g->CellRect(Kolonne(g, QStringLiteral("formel")), raekke);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, ved.center());
        QTest::qWait(200);
        EXPECT_EQ(intervaller, -1);
    });
}

// Ctrl+I opens the link's account intervals; an interval added there is saved when its row is left, and the
// link, read again, shows the red marker of more than one interval.
TEST_F(FBudgetKonteringTest, AnIntervalAddedInKontointervalIsSavedAndMarksTheLink)
{
    FVentedeDialoger << QStringLiteral("TfrmKonteringKontoInterval");
    Vis<TfrmBudgetKontering>("mniBudgetKontering", [this](TfrmBudgetKontering *S) {
        TQ27Grid *g = S->grMain;
        ASSERT_EQ(Linier(g), 1);
        const QString id = Kontering(g, 0)->ObjectID();
        EXPECT_EQ(g->Cells(TfrmBudgetKontering::MarkoerKolonne, g->FixedRows()), QString());
        bool vist = false;
        TModalDialogVenter<TfrmKonteringKontoInterval> vent;
        const auto trin = [this, &vist](TfrmKonteringKontoInterval *D) {
            vist = true;
            EXPECT_EQ(D->windowTitle(), QStringLiteral("KontoInterval"));
            TQ27Grid *i = D->grKontoInterval;
            ASSERT_EQ(Linier(i), 1);
            Skriv(i, QStringLiteral("kontoNummerFra"), 1, QStringLiteral("300000"));
            Skriv(i, QStringLiteral("kontoNummerTil"), 1, QStringLiteral("399999"));
            EXPECT_TRUE(i->UpdateCurrentRow());
            Vent();
            EXPECT_FALSE(D->fmErrorPanel->HarLinier()) << PanelTekst(D->fmErrorPanel).toStdString();
            EXPECT_TRUE(D->Aendret());
        };
        vent.Ved([&trin](TfrmKonteringKontoInterval *D) {
            trin(D);
            if (D->isVisible())
                D->btnOK->click();
        });
        g->setFocus();
        g->GotoCell(0, g->FixedRows());
        Vent();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        ASSERT_TRUE(vist);
        EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering_interval WHERE kontering_id = ?1 AND konto_fra = "
                        "300000 AND konto_til = 399999",
                      id),
            1);
        EXPECT_EQ(Kontering(g, 0)->kontoIntervalAntal(), 2);
        EXPECT_EQ(g->Cells(TfrmBudgetKontering::MarkoerKolonne, g->FixedRows()), QString(QChar(0x25B6)));
    });
}

// "Kontointerval..." on a new link nothing was typed into: leaving the row drops the link, and no dialog opens
// for it (the link it asked about was once read after it was freed).
TEST_F(FBudgetKonteringTest, KontointervalOnANewEmptyLinkOpensNothing)
{
    FVentedeDialoger << QStringLiteral("TfrmKonteringKontoInterval");
    Vis<TfrmBudgetKontering>("mniBudgetKontering", [this](TfrmBudgetKontering *S) {
        TQ27Grid *g = S->grMain;
        const int foer = Linier(g);
        S->mniNyKontering->trigger();
        Vent();
        ASSERT_EQ(Linier(g), foer + 1);
        bool vist = false;
        TModalDialogVenter<TfrmKonteringKontoInterval> vent;
        vent.Ved([&vist](TfrmKonteringKontoInterval *D) {
            vist = true;
            D->btnOK->click();
        });
        S->mniKontointerval->trigger();
        Vent();
        EXPECT_FALSE(vist);
        EXPECT_EQ(Linier(g), foer);
        EXPECT_EQ(Konteringer(0), foer);
    });
}

// Versions numbered 0, 1 and 5: the screen shows version 5 at place 2 of its list, and the copy dialog must
// start from version 5 (not "2") and copy into the version chosen by its number.
TEST_F(FBudgetKonteringTest, KopierVersionCopiesFromMedioIntoTheChosenVersionByNumber)
{
    Execute("INSERT INTO budget_version (version_nr, tekst) VALUES (5, 'Fem')");
    Execute("INSERT INTO budget_kontering (version_nr, konto_fra, konto_til, tekst) VALUES (5, 500000, 599999, "
            "'Fem')");
    FVentedeDialoger << QStringLiteral("TfrmKopiBudgetKontering") << QStringLiteral("TfrmBudgetSammenhaengVersioner");
    Vis<TfrmBudgetKontering>("mniBudgetKontering", [this](TfrmBudgetKontering *S) {
        S->cmbVersioner->setFocus();
        QTest::keyClick(S->cmbVersioner, Qt::Key_End);
        Vent();
        ASSERT_EQ(S->ValgtVersion(), 5);
        EXPECT_EQ(Linier(S->grMain), 1);

        bool kopieret = false;
        TModalDialogVenter<TfrmKopiBudgetKontering> kopi;
        const auto kopiTrin = [this, &kopieret](TfrmKopiBudgetKontering *D) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(D));
            EXPECT_EQ(D->windowTitle(), QStringLiteral("Kopi budgetkonteringer"));
            ASSERT_NE(D->FraRaekke(), nullptr);
            EXPECT_EQ(D->FraRaekke()->versionNr(), 5) << "the number of the version shown, not its place";
            EXPECT_EQ(D->TilRaekke()->versionNr(), 5);
            EXPECT_EQ(D->FraRaekke()->miljoe(), u'2');
            TQ27Grid *g = D->grKopiVersion;
            Skriv(g, 1, 0, QStringLiteral("M"));
            EXPECT_EQ(D->FraRaekke()->miljoe(), u'1') << "Medio";
            g->setFocus();
            g->FocusCell(TfrmKopiBudgetKontering::VersionKolonne, g->FixedRows() + 1, true);
            ASSERT_NE(g->Editor(), nullptr);
            QTest::keyClicks(g->Editor(), QStringLiteral("1"));
            // "&Kopier" with the drop-down still open takes the number chosen in it.
            D->btnKopier->click();
            Vent();
            EXPECT_EQ(D->TilRaekke()->versionNr(), 1);
            EXPECT_TRUE(D->fmErrorPanel->HarFejlkode(TfrmKopiBudgetKontering::VersionKopieret))
                << PanelTekst(D->fmErrorPanel).toStdString();
            EXPECT_EQ(D->Resultat(), 1);
            kopieret = true;
        };
        kopi.Ved([&kopiTrin](TfrmKopiBudgetKontering *D) {
            kopiTrin(D);
            if (D->isVisible())
                D->btnLuk->click();
        });
        S->mniKopierVersion->trigger();
        ASSERT_TRUE(kopieret);
        EXPECT_TRUE(FBeskeder.join(QLatin1Char('\n')).contains(QStringLiteral("Budgetversion 1 har allerede linier")))
            << "version 1 had links: the server's warning was asked";
        EXPECT_EQ(Konteringer(1), 1);
        EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering WHERE version_nr = 1 AND konto_fra = 500000"), 1);
        EXPECT_EQ(Konteringer(5), 1) << "the source is unchanged";
        EXPECT_EQ(S->ValgtVersion(), 1) << "the screen shows the version copied into";
        EXPECT_EQ(Linier(S->grMain), 1);

        // The versions dialog shows where version 1 came from.
        bool versioner = false;
        TModalDialogVenter<TfrmBudgetSammenhaengVersioner> vent;
        const auto versionTrin = [&versioner](TfrmBudgetSammenhaengVersioner *V) {
            TQ27TreeGrid *g = V->grVersion;
            ASSERT_EQ(g->GetObjectList()->Count(), 3);
            EXPECT_EQ(g->Cells(0, g->FixedRows() + 1), QStringLiteral("1"));
            EXPECT_EQ(g->Cells(2, g->FixedRows() + 1), QStringLiteral("Medio"));
            EXPECT_EQ(g->Cells(3, g->FixedRows() + 1), QStringLiteral("5"));
            EXPECT_TRUE(V->pbKopier->isEnabled());
            versioner = true;
        };
        vent.Ved([&versionTrin](TfrmBudgetSammenhaengVersioner *V) {
            versionTrin(V);
            V->done(1);
        });
        S->mniVersioner->trigger();
        EXPECT_TRUE(versioner);
    });
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kontering_kopi WHERE version_nr = 1 AND fra_miljoe = '1' AND "
                    "fra_version_nr = 5 AND ajour_ini = 'LANDSADM'"),
        1);
}

TEST_F(FBudgetKonteringTest, TheVersionsFoldKeysFoldAndUnfoldAVersionAndAllVersions)
{
    // Version 5 is kept under version 1, where the users only read it.
    Execute("INSERT INTO budget_version (version_nr, tekst, niveau) VALUES (5, 'Fem', 5)");
    Execute("INSERT INTO budget_kontering (version_nr, konto_fra, konto_til, tekst) VALUES (5, 500000, 599999, "
            "'Fem')");
    FVentedeDialoger << QStringLiteral("TfrmBudgetSammenhaengVersioner");
    Vis<TfrmBudgetKontering>("mniBudgetKontering", [](TfrmBudgetKontering *S) {
        bool koert = false;
        TModalDialogVenter<TfrmBudgetSammenhaengVersioner> vent;
        vent.Ved([&koert](TfrmBudgetSammenhaengVersioner *V) {
            koert = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(V));
            TQ27TreeGrid *g = V->grVersion;
            // The version numbers the grid shows, top to bottom; the read-only version shows none.
            const auto viste = [g] {
                QStringList numre;
                for (int r = g->FixedRows(); r < g->RowCount(); ++r)
                    numre.append(g->Cells(0, r).trimmed());
                return numre;
            };
            const auto tast = [g](Qt::KeyboardModifiers Med) {
                g->setFocus();
                g->FocusCell(1, g->FixedRows() + 1, true);
                Vent();
                QTest::keyClick(g->Editor() ? g->Editor() : static_cast<QWidget *>(g), Qt::Key_F9, Med);
                Vent();
            };
            EXPECT_EQ(viste(), (QStringList{QStringLiteral("0"), QStringLiteral("1")})) << "folded at opening";
            tast(Qt::ControlModifier);
            EXPECT_EQ(viste(), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QString()}));
            tast(Qt::ControlModifier);
            EXPECT_EQ(viste(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
            tast(Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(viste(), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QString()}));
            tast(Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(viste(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
            V->done(1);
        });
        S->mniVersioner->trigger();
        EXPECT_TRUE(koert);
    });
}

TEST_F(FBudgetKonteringTest, DataTilFaggreneSendsThePigBranchAndReportsItDone)
{
    Vis<TfrmVaelgDataTilFaggrene>("mniDataTilFaggrene", [this](TfrmVaelgDataTilFaggrene *D) {
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Data til faggrene"));
        EXPECT_TRUE(D->rbKalkuleDefMark->isChecked());
        QApplication::setActiveWindow(D);
        D->rbKalkuleDefMark->setFocus();
        QTest::keyClick(D->rbKalkuleDefMark, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_TRUE(D->rbKalkuleDefSvin->isChecked());
        // Return presses the default button, "&Start overførsel".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Vent();
        EXPECT_EQ(PanelTekst(D->fmErrorPanel), Fejltekst(TfrmVaelgDataTilFaggrene::OverfoerselFaerdig));
        EXPECT_FALSE(D->fmErrorPanel->HarFejlkode(TfrmVaelgDataTilFaggrene::OverfoerselIGang))
            << "the message of the transfer under way gives way to its end";
        EXPECT_EQ(Count("SELECT count(*) FROM budget_soa_overfoersel WHERE bruger_id = 'LANDSADM' AND "
                        "json_extract(parametre, '$.kalkulerSvin') AND json_extract(parametre, '$.prodGreneSvin') "
                        "AND json_extract(parametre, '$.produktNumreAlle') AND NOT json_extract(parametre, "
                        "'$.kalkulerMark') AND NOT json_extract(parametre, '$.kalkulerKvag') AND NOT "
                        "json_extract(parametre, '$.prodGreneMark') AND NOT json_extract(parametre, "
                        "'$.prodGreneKvag')"),
            1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(D->isVisible()) << "Escape closes as \"L&uk\"";
    });
}

// Both items are the national administrators' (types 10 and 12): a district administrator sees neither.
TEST_F(FBudgetKonteringTest, TheItemsAreHiddenFromADistrictAdministrator)
{
    LogInd(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), QString());
    ASSERT_FALSE(HasFatalFailure());
    FHovedvindue->OpdaterMenuer();
    for (const char *navn : {"mniBudgetKontering", "mniDataTilFaggrene"}) {
        SCOPED_TRACE(navn);
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(navn));
        ASSERT_NE(punkt, nullptr);
        EXPECT_FALSE(punkt->isVisible());
        EXPECT_FALSE(punkt->isEnabled());
    }
}

} // namespace FBudgetKonteringTest
} // namespace StandinTest
