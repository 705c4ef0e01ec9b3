// The voucher search "Find bilag i arkiv" against the stand-in, opened from the cash-book screen on
// Østergård (10001) with its January postings: the search proposed from the current posting and what the
// archive holds for it, the link of a voucher stored on the posting, the walk to the previous and next
// posting without a voucher; and the cash book's "P&elvar..." with the address of q27.conf.

#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/PelvarWeb.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/FFindBilag.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/forms/Modules.h"
#include "platform/Kalender.h"
#include "platform/Q27Config.h"
#include "server/kasseregistrering/forms/DatoTastning.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FFindBilagTest {

constexpr int kVentMs = 20000;

class FFindBilagTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        RegisterModules();
        KasseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // The cash book reads the user's own settings under his name.
        FSystem->SetUserName(QStringLiteral("DEMO"));
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDOK;
        });
        Q27WebbrowserController::SetOpenUrlHook([this](const QUrl &Url) {
            FAabnet.append(Url.toString());
            return true;
        });
    }

    void TearDown() override
    {
        FDialog.reset();
        if (FSkaerm) {
            FSkaerm->framePosteringsGrid->VentPaaGemning();
            FSkaerm.reset();
        }
        Q27WebbrowserController::SetOpenUrlHook({});
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // The cash-book screen on the page from this year's first of January, where the demo's vouchers to
    // find are.
    void AabnSkaerm()
    {
        FSkaerm = std::make_unique<TfrmKasseregistrering>();
        FSkaerm->resize(1200, 800);
        FSkaerm->show();
        QApplication::setActiveWindow(FSkaerm.get());
        ASSERT_TRUE(VentPaa([this] { return FSkaerm->framePosteringsGrid->ListeStatus() == 1; }, kVentMs));
        ASSERT_TRUE(GaaTilDato(FSkaerm->framePosteringsGrid, DemoDato(0, 101)));
    }

    // The posting of this year with the voucher number.
    TEksternposteringStateCO *Postering(int Bilag) const
    {
        TKOVObjectList *liste = FSkaerm->framePosteringsGrid->grPosteringer->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *p = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
            if (p->bilagPostering() == Bilag && p->posteringsDato()->AsInteger() / 10000 == DemoDato(0, 101) / 10000)
                return p;
        }
        return nullptr;
    }

    // The dialog for the screen's posting with the voucher number, once its first search has run.
    TfrmFindBilag *AabnDialog(int Bilag)
    {
        TEksternposteringStateCO *postering = Postering(Bilag);
        EXPECT_NE(postering, nullptr) << Bilag;
        FSkaerm->GaaTilPostering(postering);
        QCoreApplication::processEvents();
        EXPECT_EQ(FSkaerm->AktuelPostering(), postering);
        FDialog.reset(TfrmQ27Dialog::Create<TfrmFindBilag>(FSkaerm.get()));
        FDialog->Initialiser(FSkaerm.get());
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        EXPECT_TRUE(VentPaa([this] { return !FDialog->timerFindBilag->isActive(); }, kVentMs));
        return FDialog.get();
    }

    static QStringList Afsendere(const TfrmFindBilag *Dialog)
    {
        QStringList afsendere;
        TKOVObjectList *liste = Dialog->grSoegresultat->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            afsendere.append(static_cast<TArkivBilagSoegeStateCO *>(liste->Objects(i))->afsenderComputed());
        return afsendere;
    }

    // The stand-in's vouchers of Østergård in the dialog's date range with the amount, by SQL.
    qint64 IArkivet(const TfrmFindBilag *Dialog, qint64 Oere, bool KunIkkeLinkede) const
    {
        const TArkivBilagSoegeParamStateCO *k = Dialog->Kriterier();
        return Count("SELECT count(*) FROM arkiv_bilag WHERE system_nummer = 5001 AND abs(belob_oere) = "
            + std::to_string(Oere) + " AND (CASE WHEN faktura_dato <> 0 THEN faktura_dato ELSE arkiv_dato END) "
            + "BETWEEN " + std::to_string(k->fraDato()->AsInteger()) + " AND "
            + std::to_string(k->tilDato()->AsInteger()) + (KunIkkeLinkede ? " AND linket = 0" : ""));
    }

    void SaetPelvar(const QString &Adresse)
    {
        QSettings conf(TQ27Config::FilePath(), QSettings::IniFormat);
        conf.setValue(QStringLiteral("pelvar/web"), Adresse);
        conf.sync();
        ASSERT_EQ(Q27Config().PelvarWeb, Adresse);
    }

    std::unique_ptr<TfrmKasseregistrering> FSkaerm;
    std::unique_ptr<TfrmFindBilag> FDialog;
    QStringList FBeskeder;
    QStringList FAabnet;
};

TEST_F(FFindBilagTest, TheSearchIsProposedFromThePostingAndListsWhatTheArchiveHolds)
{
    AabnSkaerm();
    ASSERT_FALSE(HasFatalFailure());
    // Feed of 3 January, -12.500,00.
    TfrmFindBilag *dialog = AabnDialog(2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Find bilag i arkiv"));
    EXPECT_EQ(dialog->Postering(), Postering(2));
    EXPECT_EQ(dialog->grPostering->GetObjectList()->Count(), 1);

    // From the start of the operations year (a year earlier within its first 70 days) until today.
    const QDate idag = Kalender::IDag();
    QDate primo(idag.year(), 1, 1);
    if (idag.addDays(-70) < primo)
        primo = primo.addYears(-1);
    const TArkivBilagSoegeParamStateCO *k = dialog->Kriterier();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->fraDato()->AsInteger(), primo.year() * 10000 + 101);
    EXPECT_EQ(k->tilDato()->AsInteger(), idag.year() * 10000 + idag.month() * 100 + idag.day());
    EXPECT_EQ(k->fraBeloeb(), 12500.0) << "the amount without its sign, both bounds";
    EXPECT_EQ(k->tilBeloeb(), 12500.0);
    EXPECT_EQ(k->visRegnskabsBilag(), 1);
    EXPECT_TRUE(dialog->rbVisIkkeLinkede->isChecked());
    EXPECT_EQ(dialog->edFraBeloeb->text(), dialog->edNegativFraBeloeb->text());
    EXPECT_FALSE(dialog->edNegativFraBeloeb->isEnabled());

    EXPECT_EQ(Afsendere(dialog), QStringList({QStringLiteral("Foderstoffen")}));
    EXPECT_EQ(dialog->grSoegresultat->GetObjectList()->Count(), IArkivet(dialog, 1250000, true));

    // "Vis alle" searches at once, the linked vouchers too; a typed amount and F5 search again.
    dialog->rbVisAlle->click();
    EXPECT_EQ(dialog->Kriterier()->visRegnskabsBilag(), 0);
    EXPECT_EQ(dialog->grSoegresultat->GetObjectList()->Count(), IArkivet(dialog, 1250000, false));
    dialog->edFraBeloeb->setFocus();
    dialog->edFraBeloeb->selectAll();
    QTest::keyClicks(dialog->edFraBeloeb, QStringLiteral("1234,5"));
    dialog->edTilBeloeb->setFocus();
    dialog->edTilBeloeb->selectAll();
    QTest::keyClicks(dialog->edTilBeloeb, QStringLiteral("1234,5"));
    QTest::keyClick(dialog->edTilBeloeb, Qt::Key_F5);
    EXPECT_EQ(Afsendere(dialog), QStringList({QStringLiteral("Dyrlægehuset"), QStringLiteral("Energi Syd")}));
    EXPECT_EQ(dialog->grSoegresultat->GetObjectList()->Count(), IArkivet(dialog, 123450, false));

    // "Ryd søge felter": no posting, open amounts, unlinked only, and an empty result.
    dialog->mniRydSoegeFelter->trigger();
    EXPECT_EQ(dialog->Postering(), nullptr);
    EXPECT_EQ(dialog->Kriterier()->fraBeloeb(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(dialog->Kriterier()->tilBeloeb(), TQ27CorbaObject::NullFloat);
    EXPECT_TRUE(dialog->rbVisIkkeLinkede->isChecked());
    EXPECT_EQ(dialog->grSoegresultat->GetObjectList()->Count(), 0);
    TKOVIdle::Instance()->Idle();
    EXPECT_FALSE(dialog->btnOverfoer->isEnabled()) << "no posting, no result";

    // Esc is "L&uk".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(FFindBilagTest, LinkStoresTheVouchersDocumentOnThePostingAndTheScreenShowsIt)
{
    AabnSkaerm();
    ASSERT_FALSE(HasFatalFailure());
    TfrmFindBilag *dialog = AabnDialog(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(dialog->grSoegresultat->GetObjectList()->Count(), 1);
    TKOVIdle::Instance()->Idle();
    ASSERT_TRUE(dialog->btnOverfoer->isEnabled());
    EXPECT_TRUE(Postering(2)->bilagSymbol().isEmpty());

    // The voucher symbol opens the document; the title above it opens nothing.
    TQ27Grid *grid = dialog->grSoegresultat;
    int symbol = -1;
    for (int i = 0; i < grid->ColCount(); ++i)
        if (const TObjectColumn *k = grid->GetColumnByGridCol(i); k && k->PropertyName == QLatin1String("bilagSymbol"))
            symbol = i;
    ASSERT_GE(symbol, 0);
    for (const int raekke : {0, grid->FixedRows()}) {
        const QRect celle = grid->CellRect(symbol, raekke);
        ASSERT_FALSE(celle.isEmpty());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, celle.center());
        QApplication::processEvents();
    }
    // The feed supplier's document, at the address the archive handed out.
    const std::string foderBilag = "SELECT count(*) FROM arkiv_bilag WHERE afsender_computed = 'Foderstoffen' "
                                   "AND url = ?1";
    ASSERT_EQ(FAabnet.size(), 1);
    EXPECT_EQ(Count(foderBilag, FAabnet[0]), 1) << FAabnet[0].toStdString();

    // A posting in error is not linked.
    Postering(2)->SetError(TKOVError::CreateCode(QString(), 1610001, QString()));
    TKOVIdle::Instance()->Idle();
    EXPECT_FALSE(dialog->btnOverfoer->isEnabled());
    Postering(2)->SetError(nullptr);
    TKOVIdle::Instance()->Idle();
    ASSERT_TRUE(dialog->btnOverfoer->isEnabled());

    QTest::mouseClick(dialog->btnOverfoer, Qt::LeftButton);
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier());
    const std::string posteringen = "FROM eksternpostering WHERE system_nummer = 5001 AND bilag = 2 AND "
                                    "posterings_dato = "
        + std::to_string(DemoDato(0, 103));
    EXPECT_EQ(Count("SELECT count(*) " + posteringen + " AND url = ?1 AND url_oprindelse = 'A'", FAabnet[0]), 1);
    EXPECT_EQ(Count("SELECT linket FROM arkiv_bilag WHERE afsender_computed = 'Foderstoffen'"), 1);
    // The screen's posting was read again: it shows the voucher symbol now.
    EXPECT_EQ(Postering(2)->bilagSymbol(), QStringLiteral("i"));
    EXPECT_EQ(Postering(2)->url(), FAabnet[0]);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";

    // A voucher the archive no longer holds: the refusal as a warning, the posting read again.
    Execute("DELETE FROM arkiv_bilag WHERE afsender_computed = 'Foderstoffen'");
    QTest::mouseClick(dialog->btnOverfoer, Qt::LeftButton);
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1610901));
    EXPECT_FALSE(dialog->fmErrorPanel->HarFejl()) << "a warning, not an error";
}

TEST_F(FFindBilagTest, TheWalkPassesPostingsWithAVoucherOrOfDataTransferAndStopsAtTheEnds)
{
    // Kontingent (3) has a voucher already; the cash withdrawal (5) came by data transfer.
    const std::string iAar = " AND posterings_dato BETWEEN " + std::to_string(DemoDato(0, 101)) + " AND "
        + std::to_string(DemoDato(0, 1231));
    Execute("UPDATE eksternpostering SET url = 'https://arkiv.demo.invalid/x.pdf', url_oprindelse = 'A' "
            "WHERE system_nummer = 5001 AND bilag = 3"
        + iAar);
    Execute("UPDATE eksternpostering SET idfelt1 = 'DA' WHERE system_nummer = 5001 AND bilag = 5" + iAar);
    // The walk ends with the year's last posting, January's voucher 6.
    Execute("DELETE FROM eksternpostering WHERE system_nummer = 5001 AND bilag > 6" + iAar);
    AabnSkaerm();
    ASSERT_FALSE(HasFatalFailure());
    TfrmFindBilag *dialog = AabnDialog(2);
    ASSERT_FALSE(HasFatalFailure());

    // The user's dates go with the walk; the amount is the next posting's.
    const int fra = DemoDato(0, 102);
    dialog->Kriterier()->fraDato()->SetAsInteger(fra);
    const struct
    {
        QPushButton *TfrmFindBilag::*Knap;
        int Bilag;
        bool Slut;
    } skridt[] = {
        {&TfrmFindBilag::btnNaeste, 4, false},
        {&TfrmFindBilag::btnNaeste, 6, false},
        {&TfrmFindBilag::btnNaeste, 6, true},
        {&TfrmFindBilag::btnForrige, 4, false},
        {&TfrmFindBilag::btnForrige, 2, false},
        {&TfrmFindBilag::btnForrige, 1, false},
    };
    for (const auto &s : skridt) {
        SCOPED_TRACE(s.Bilag);
        QTest::mouseClick(dialog->*s.Knap, Qt::LeftButton);
        EXPECT_EQ(dialog->Postering(), Postering(s.Bilag));
        EXPECT_EQ(FSkaerm->AktuelPostering(), Postering(s.Bilag)) << "the screen's grid follows";
        EXPECT_EQ(dialog->fmErrorPanel->HarFejlkode(TfrmFindBilag::IngenFlerePosteringer), s.Slut);
        EXPECT_EQ(dialog->Kriterier()->fraDato()->AsInteger(), fra);
        EXPECT_EQ(dialog->Kriterier()->fraBeloeb(), std::fabs(Postering(s.Bilag)->belob()));
        if (!s.Slut) {
            EXPECT_TRUE(dialog->timerFindBilag->isActive()) << "the search follows a new posting";
        }
    }
}

TEST_F(FFindBilagTest, TheWalkWaitsWhileTheCashBookFetchesInsteadOfReportingTheEnd)
{
    AabnSkaerm();
    ASSERT_FALSE(HasFatalFailure());
    TfrmFindBilag *dialog = AabnDialog(2);
    ASSERT_FALSE(HasFatalFailure());
    // The grid refuses keys while its rows are fetched; here the fetch gives them back a moment after the
    // click.
    TQ27Grid *grid = FSkaerm->framePosteringsGrid->grPosteringer;
    grid->SettasterAktive(false);
    QTimer::singleShot(300, grid, [grid] { grid->SettasterAktive(true); });
    QTest::mouseClick(dialog->btnNaeste, Qt::LeftButton);
    EXPECT_FALSE(dialog->fmErrorPanel->HarFejlkode(TfrmFindBilag::IngenFlerePosteringer));
    EXPECT_EQ(dialog->Postering(), Postering(3));
}

TEST_F(FFindBilagTest, TheCashBooksCommandOpensTheDialogForTheCurrentPosting)
{
    AabnSkaerm();
    ASSERT_FALSE(HasFatalFailure());
    FSkaerm->GaaTilPostering(Postering(4));
    TKOVIdle::Instance()->Idle();
    ASSERT_TRUE(FSkaerm->mniFindBilagIArkiv->isEnabled());
    TEksternposteringStateCO *vist = nullptr;
    VedDialog<TfrmFindBilag>(FSkaerm.get(), [&vist](TfrmFindBilag *Dialog) {
        vist = Dialog->Postering();
        QTest::mouseClick(Dialog->btnLuk, Qt::LeftButton);
    });
    FSkaerm->mniFindBilagIArkiv->trigger();
    EXPECT_EQ(vist, Postering(4));
}

TEST_F(FFindBilagTest, PelvarOpensTheAddressOfTheSettingAndRefusesAnyOtherThanTheWeb)
{
    const struct
    {
        const char *Adresse;
        const char *Aabnet;
    } cases[] = {
        {"https://pelvar.test/start", "https://pelvar.test/start"},
        {"www.pelvar.test", "http://www.pelvar.test"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Adresse);
        FAabnet.clear();
        FBeskeder.clear();
        SaetPelvar(QString::fromLatin1(c.Adresse));
        EXPECT_EQ(VisPelvarWeb(), c.Aabnet != nullptr);
        if (c.Aabnet) {
            EXPECT_EQ(FAabnet, QStringList({QString::fromLatin1(c.Aabnet)}));
            EXPECT_TRUE(FBeskeder.isEmpty());
        } else {
            EXPECT_TRUE(FAabnet.isEmpty());
            ASSERT_EQ(FBeskeder.size(), 1);
            EXPECT_NE(FBeskeder.first().indexOf(QStringLiteral("[pelvar] web")), -1) << FBeskeder.first().toStdString();
        }
    }

    // The cash book's "P&elvar..." (Ctrl+F12) runs it.
    SaetPelvar(QStringLiteral("https://pelvar.test/kasse"));
    AabnSkaerm();
    ASSERT_FALSE(HasFatalFailure());
    FAabnet.clear();
    TKOVIdle::Instance()->Idle();
    EXPECT_EQ(FSkaerm->mniPelvar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F12));
    ASSERT_TRUE(FSkaerm->mniPelvar->isEnabled());
    FSkaerm->mniPelvar->trigger();
    EXPECT_EQ(FAabnet, QStringList({QStringLiteral("https://pelvar.test/kasse")}));
}

} // namespace FFindBilagTest
} // namespace StandinTest
