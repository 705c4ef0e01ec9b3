// "Overfør regnskaber" against the stand-in, opened from the main window's menu by DEMO on Østergård
// (10001): approving last year's tax return transfers it once and opens the tax statement; a warning the
// user cancels sends nothing and leaves the row unsent; the VAT row can be refused but not approved; the
// list's own warnings are asked once, and a server that warns again is answered with errors, not another
// round; an answer lost on the way is the connection's error, never a finished transfer, and the retry
// sends nothing twice. "Overførsel regnskabsdatabase": the reporting years from the server's date, the
// untransferred rows first, a repeat marked by a consultant saved, a district administrator seeing his own
// district only, and the accounts keeper (type 15) starting there.

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bestillingsmodul/businessclasses/OverfoertRegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/dataoverforsel/forms/regnskab/FOverfoerXBRLMedEmail.h"
#include "modules/dataoverforsel/forms/regnskab/FOverfoerselRegnskab.h"
#include "modules/dataoverforsel/forms/regnskab/FRegnskab.h"
#include "modules/dataoverforsel/forms/regnskab/FRegnskabSummer.h"
#include "modules/dataoverforsel/forms/regnskab/FSkatSvar.h"
#include "modules/main/forms/ModulTjenester.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FRegnskabTest {

// The demo's year on the tests' date, and the rows of Østergård the tests approve.
constexpr int kDemoAar = 2026;
const QString kSidsteAarsSkat = QStringLiteral("5001-1530-2025");
const QString kAarsSkat = QStringLiteral("5001-1530");
const QString kMoms = QStringLiteral("5001-1539");

class FRegnskabTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        if (HasFatalFailure())
            return;
        RegistrerTjeneste<TVisAarsOpgoerelseSkat>([this](int Fra, int Til) { FAarsopgoerelser.append({Fra, Til}); });
    }

    void TearDown() override
    {
        FGemt.Gendan();
        KasseModulTest::TearDown();
    }

    void AabnRegnskaber()
    {
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniOverfoerRegnskaber"))->trigger();
        ASSERT_TRUE(VentPaa([this] { return Skaerm() != nullptr; }, 10000));
        ASSERT_TRUE(VentPaa([this] { return Raekke(kAarsSkat) >= 0; }, 10000));
        Vent();
    }

    TfrmRegnskab *Skaerm() const { return qobject_cast<TfrmRegnskab *>(FHovedvindue->AktueltModul()); }
    TQ27Grid *Grid() const { return Skaerm()->grRegnskab; }

    // The grid's row of that id; -1 when it is not shown.
    int Raekke(const QString &Id) const
    {
        const TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i) {
            if (liste->Objects(i)->ObjectID() == Id)
                return i;
        }
        return -1;
    }

    TRegnskabStateCO *Regnskab(const QString &Id) const
    {
        const int raekke = Raekke(Id);
        return raekke < 0 ? nullptr : static_cast<TRegnskabStateCO *>(Grid()->GetObjectList()->Objects(raekke));
    }

    // Types the year over the one shown and presses Enter, as the user narrows the list.
    void SkrivAar(const QString &Aar)
    {
        TQ27NumEdit *felt = Skaerm()->oedAar;
        QApplication::setActiveWindow(FHovedvindue.get());
        felt->setFocus();
        felt->selectAll();
        QTest::keyClick(felt, Qt::Key_Backspace);
        QTest::keyClicks(felt, Aar);
        QTest::keyClick(felt, Qt::Key_Return);
        Vent();
    }

    // Ticks (Space) the cell of the grid column Kolonne in the row of Id, and leaves the row, which
    // commits it.
    bool Afkryds(const QString &Id, int Kolonne)
    {
        const int raekke = Raekke(Id);
        if (raekke < 0)
            return false;
        TQ27Grid *grid = Grid();
        QApplication::setActiveWindow(FHovedvindue.get());
        grid->setFocus();
        grid->FocusCell(Kolonne, grid->FixedRows() + raekke, true);
        if (!grid->Editor())
            return false;
        QTest::keyClick(grid->Editor(), Qt::Key_Space);
        grid->UpdateCurrentCell();
        const int videre = raekke + 1 < grid->GetObjectList()->Count() ? raekke + 1 : raekke - 1;
        grid->FocusCell(Kolonne, grid->FixedRows() + videre, true);
        Vent();
        return true;
    }

    // Runs Aabn, which shows a dialog of class Klasse modally; Laes reads the dialog while it is open, and the
    // dialog is then closed. Answers whether the dialog came.
    template<class TDialog>
    bool MensDialogen(const std::function<void()> &Aabn, const std::function<void(TDialog *)> &Laes)
    {
        FVentedeDialoger.append(QString::fromLatin1(TDialog::staticMetaObject.className()));
        bool kom = false;
        QTimer kig;
        QObject::connect(&kig, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<TDialog *>(QApplication::activeModalWidget())) {
                kom = true;
                Laes(dialog);
                dialog->reject();
            }
        });
        kig.start(20);
        Aabn();
        FVentedeDialoger.removeLast();
        return kom;
    }

    qint64 Overfoersler(const QString &Id) const
    {
        return Count("SELECT count(*) FROM regnskab_overfoersel WHERE regnskab_id = ?1", Id);
    }

    QList<int> PanelKoder() const
    {
        QList<int> koder;
        const TfmErrorPanel *panel = Skaerm()->fmErrorPanel;
        for (int i = 0; panel->HarLinier() && panel->LinjeFejl(i); ++i)
            koder.append(panel->LinjeFejl(i)->Code());
        return koder;
    }

    const TGemteTjenester<TVisAarsOpgoerelseSkat> FGemt;
    QList<std::pair<int, int>> FAarsopgoerelser;
};

// The year of the task period lists this year's rows, whose periods are not over: the list's warnings are
// asked once (Yes), then last year's tax return is approved, transferred once and its tax statement opened.
TEST_F(FRegnskabTest, LastYearsTaxReturnIsTransferredOnceAndItsStatementOpened)
{
    AabnRegnskaber();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Skaerm()->windowTitle().startsWith(QString::fromUtf8("Overfør regnskaber")));
    EXPECT_EQ(Skaerm()->oedAar->GetKOVValue(), kDemoAar);
    EXPECT_EQ(FBeskeder.size(), 3) << FBeskeder.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(Raekke(kAarsSkat), 0);
    EXPECT_LT(Raekke(kSidsteAarsSkat), 0);

    SkrivAar(QStringLiteral("2025"));
    ASSERT_GE(Raekke(kSidsteAarsSkat), 0);
    EXPECT_LT(Raekke(kAarsSkat), 0);
    ASSERT_TRUE(Afkryds(kSidsteAarsSkat, TfrmRegnskab::KolonneGodkend));
    ASSERT_TRUE(VentPaa([this] { return Overfoersler(kSidsteAarsSkat) == 1; }, 10000));
    ASSERT_TRUE(VentPaa([this] { return !FAarsopgoerelser.isEmpty(); }, 5000));
    EXPECT_EQ(FAarsopgoerelser.first(), std::make_pair(20250101, 20251231));
    EXPECT_GT(Regnskab(kSidsteAarsSkat)->afsendDato()->AsInteger(), 0);
    // A sent row is locked in every column and offers no copy.
    EXPECT_FALSE(Skaerm()->MaaRedigere(Regnskab(kSidsteAarsSkat), QString::number(TfrmRegnskab::KolonneIkke)));
    EXPECT_EQ(Overfoersler(kSidsteAarsSkat), 1);
}

// A warning of the transfer answered Cancel sends nothing, opens nothing and leaves the row unsent and
// unticked, ready for a new run.
TEST_F(FRegnskabTest, ACancelledWarningSendsNothing)
{
    AabnRegnskaber();
    ASSERT_FALSE(HasFatalFailure());
    FBeskeder.clear();
    FSvar = KOVMessageBox::IDCANCEL;
    ASSERT_TRUE(Afkryds(kAarsSkat, TfrmRegnskab::KolonneGodkend));
    ASSERT_TRUE(VentPaa([this] { return !FBeskeder.isEmpty(); }, 10000));
    Vent();
    EXPECT_TRUE(FBeskeder.first().contains(QStringLiteral("31-12-2026"))) << FBeskeder.first().toStdString();
    EXPECT_EQ(Overfoersler(kAarsSkat), 0);
    EXPECT_TRUE(FAarsopgoerelser.isEmpty());
    EXPECT_FALSE(Regnskab(kAarsSkat)->afsend());
    EXPECT_EQ(Regnskab(kAarsSkat)->afsendDato()->AsInteger(), 0);
}

// The VAT receiver's row may be refused, never approved; any other ready, unsent row may be both.
TEST_F(FRegnskabTest, TheVatRowCanBeRefusedButNotApproved)
{
    AabnRegnskaber();
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        const QString &Id;
        int Kolonne;
        bool Tilladt;
    } tilfaelde[] = {
        {kMoms, TfrmRegnskab::KolonneGodkend, false},
        {kMoms, TfrmRegnskab::KolonneIkke, true},
        {kAarsSkat, TfrmRegnskab::KolonneGodkend, true},
        {kAarsSkat, 1, false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Id.toStdString() + " " + std::to_string(t.Kolonne));
        ASSERT_NE(Regnskab(t.Id), nullptr);
        EXPECT_EQ(Skaerm()->MaaRedigere(Regnskab(t.Id), QString::number(t.Kolonne)), t.Tilladt);
    }
    // No editor opens on the approval; the refusal ticks and sends nothing.
    EXPECT_FALSE(Afkryds(kMoms, TfrmRegnskab::KolonneGodkend));
    EXPECT_FALSE(Regnskab(kMoms)->afsend());
    ASSERT_TRUE(Afkryds(kMoms, TfrmRegnskab::KolonneIkke));
    EXPECT_TRUE(Regnskab(kMoms)->afsendIkke());
    EXPECT_FALSE(Regnskab(kMoms)->afsend());
    EXPECT_EQ(Overfoersler(kMoms), 0);
    EXPECT_EQ(Count("SELECT afsend_ikke FROM regnskab_levering WHERE id = ?1", kMoms), 1);
}

// Leaving the year edit unchanged, and pressing Enter in it, asks the server nothing new.
TEST_F(FRegnskabTest, EnterWithoutAChangedFilterDoesNotReload)
{
    AabnRegnskaber();
    ASSERT_FALSE(HasFatalFailure());
    FBeskeder.clear();
    TQ27NumEdit *felt = Skaerm()->oedAar;
    felt->setFocus();
    QTest::keyClick(felt, Qt::Key_Return);
    Vent();
    EXPECT_TRUE(FBeskeder.isEmpty());
}

// The annual report marked as given through the business portal: the server's warning confirmed (OK) once,
// the report delivered once; the menu items of a sent report are off.
TEST_F(FRegnskabTest, AnAnnualReportMarkedAsGivenThroughThePortalIsDeliveredOnce)
{
    const QString aarsrapport = QStringLiteral("5001-1550");
    AabnRegnskaber();
    ASSERT_FALSE(HasFatalFailure());
    const int raekke = Raekke(aarsrapport);
    ASSERT_GE(raekke, 0);
    QApplication::setActiveWindow(FHovedvindue.get());
    Grid()->setFocus();
    Grid()->FocusCell(1, Grid()->FixedRows() + raekke, true);
    Skaerm()->UpdateControlStates();
    ASSERT_EQ(Skaerm()->AktueltRegnskab(), Regnskab(aarsrapport));
    EXPECT_TRUE(Skaerm()->mnOverfoertilErhvervsstyrelsen->isEnabled());
    EXPECT_TRUE(Skaerm()->mniModtagKopi->isEnabled());
    FBeskeder.clear();
    FSvar = KOVMessageBox::IDOK;
    Skaerm()->mnOverfoertilErhvervsstyrelsen->trigger();
    ASSERT_TRUE(VentPaa([&] { return Overfoersler(aarsrapport) == 1; }, 10000));
    EXPECT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(Regnskab(aarsrapport)->kodeAccept(), QLatin1Char('V'));
    Skaerm()->UpdateControlStates();
    EXPECT_FALSE(Skaerm()->mnOverfoertilErhvervsstyrelsen->isEnabled());
    EXPECT_FALSE(Skaerm()->mniModtagKopi->isEnabled());
}

// "Vis summer" counts the district's accounts of the filters; SKAT's receipt of the tax return sent shows in
// its dialog.
TEST_F(FRegnskabTest, TheSumsAndTheReceiptShowWhatTheServerHolds)
{
    AabnRegnskaber();
    ASSERT_FALSE(HasFatalFailure());
    double ialt = -1;
    double overfoerte = -1;
    ASSERT_TRUE(MensDialogen<TfrmRegnskabSummer>([this] { Skaerm()->mniSummerClick(); },
        [&](TfrmRegnskabSummer *Dialog) {
            ialt = Dialog->oeKredsIalt->GetKOVValue();
            overfoerte = Dialog->oeKredsOverfoerte->GetKOVValue();
        }));
    EXPECT_EQ(ialt, 5);
    EXPECT_EQ(overfoerte, 0);

    SkrivAar(QStringLiteral("2025"));
    ASSERT_TRUE(Afkryds(kSidsteAarsSkat, TfrmRegnskab::KolonneGodkend));
    ASSERT_TRUE(VentPaa([this] { return Overfoersler(kSidsteAarsSkat) == 1; }, 10000));
    Grid()->FocusCell(1, Grid()->FixedRows() + Raekke(kSidsteAarsSkat), true);
    Skaerm()->UpdateControlStates();
    EXPECT_TRUE(Skaerm()->mniKvittering->isEnabled());
    QString kvittering;
    ASSERT_TRUE(MensDialogen<TfrmSkatSvar>([this] { Skaerm()->mniKvitteringClick(); },
        [&](TfrmSkatSvar *Dialog) { kvittering = Dialog->memSkatSvar->toPlainText(); }));
    EXPECT_TRUE(kvittering.contains(QStringLiteral("Kvitteringsnummer 5001-"))) << kvittering.toStdString();
}

// "Godkend" on this year's annual report: the e-mail dialog's copy ticked and OK, the warning of the
// unfinished period confirmed, the report transferred once with the address, and the transfer reported.
TEST_F(FRegnskabTest, AnApprovedAnnualReportIsTransferredWithItsCopyAddress)
{
    const QString aarsrapport = QStringLiteral("5001-1550");
    AabnRegnskaber();
    ASSERT_FALSE(HasFatalFailure());
    FSvar = KOVMessageBox::IDOK;
    FVentedeDialoger.append(QStringLiteral("TfrmOverfoerXBRLMedEmail"));
    QTimer svar;
    QObject::connect(&svar, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<TfrmOverfoerXBRLMedEmail *>(QApplication::activeModalWidget())) {
            dialog->cbTilsend->setChecked(true);
            dialog->teEmailAdresse->setText(QStringLiteral("kopi@demolandbo.dk"));
            dialog->btnOK->click();
        }
    });
    svar.start(20);
    ASSERT_TRUE(Afkryds(aarsrapport, TfrmRegnskab::KolonneGodkend));
    ASSERT_TRUE(VentPaa([&] { return Overfoersler(aarsrapport) == 1; }, 10000));
    EXPECT_EQ(Count("SELECT count(*) FROM regnskab_overfoersel WHERE regnskab_id = ?1 AND email = 'kopi@demolandbo.dk'",
                  aarsrapport),
        1);
    ASSERT_TRUE(VentPaa([this] { return PanelKoder().contains(TfrmRegnskab::InfoAarsrapportOverfoert); }, 5000));
    EXPECT_TRUE(FAarsopgoerelser.isEmpty());
}

// The e-mail dialog: a report transferred now offers the copy as a choice; a copy asked for alone is fixed
// ticked, and the address is the typed one only while the copy is ticked.
TEST_F(FRegnskabTest, TheEmailDialogOffersTheCopyAsTheTransferNeedsIt)
{
    AabnRegnskaber();
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        bool Afsend;
        bool Afkrydset;
        bool Aktiv;
        const char *Titel;
    } tilfaelde[] = {
        {true, false, true, "Overfører digital årsrapport til Erhvervsstyrelsen"},
        {false, true, false, "Tilsend digital årsrapport til overførsel via Virk.dk"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Titel);
        TfrmOverfoerXBRLMedEmail dialog(Skaerm());
        dialog.SaetAfsend(t.Afsend);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(t.Titel));
        EXPECT_EQ(dialog.cbTilsend->isChecked(), t.Afkrydset);
        EXPECT_EQ(dialog.cbTilsend->isEnabled(), t.Aktiv);
        EXPECT_EQ(dialog.lbInfo1->isHidden(), !t.Afsend);
        dialog.teEmailAdresse->setText(QStringLiteral(" kopi@demolandbo.dk "));
        EXPECT_EQ(dialog.Adresse(), t.Afkrydset ? QStringLiteral("kopi@demolandbo.dk") : QString());
    }
}

// An answer to the transfer that is lost on the way: the connection's error on the screen, no tax statement,
// the row unticked; the server had sent it, so the retry is refused and one transfer stands in all.
class FRegnskabTabtSvarTest : public FRegnskabTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FRegnskabTest::ServerArgs() << QStringLiteral("--drop-answers") << QStringLiteral("saveRegnskab:1");
    }
};

TEST_F(FRegnskabTabtSvarTest, ALostAnswerIsTheConnectionsErrorNeverAFinishedTransfer)
{
    AabnRegnskaber();
    ASSERT_FALSE(HasFatalFailure());
    SkrivAar(QStringLiteral("2025"));
    ASSERT_TRUE(Afkryds(kSidsteAarsSkat, TfrmRegnskab::KolonneGodkend));
    ASSERT_TRUE(VentPaa([this] { return !PanelKoder().isEmpty(); }, 20000));
    EXPECT_TRUE(PanelKoder().contains(TQ27CorbaFacade::ErrConnectionLost)) << PanelKoder().size();
    EXPECT_FALSE(PanelKoder().contains(TfrmRegnskab::InfoAarsrapportOverfoert));
    EXPECT_TRUE(FAarsopgoerelser.isEmpty());
    EXPECT_FALSE(Regnskab(kSidsteAarsSkat)->afsend());

    // The retry is a new run, which the server refuses for the row it has sent meanwhile.
    ASSERT_TRUE(Afkryds(kSidsteAarsSkat, TfrmRegnskab::KolonneGodkend));
    ASSERT_TRUE(VentPaa([this] { return PanelKoder().contains(1522001); }, 10000)) << PanelKoder().size();
    EXPECT_TRUE(FAarsopgoerelser.isEmpty());
    EXPECT_EQ(Overfoersler(kSidsteAarsSkat), 1);
}

// ---------------------------------------------------------------------------------------------------
// Overførsel regnskabsdatabase

class FOverfoerselRegnskabTest : public KasseModulTest
{
protected:
    void Aabn(const QString &Bruger, const QString &Kode, const QString &Ejendom = QStringLiteral("10001"))
    {
        LogInd(Bruger, Kode, Ejendom);
        if (HasFatalFailure())
            return;
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniOverfoerselRegnskabsdatabase"))->trigger();
        ASSERT_TRUE(VentPaa([this] { return Skaerm() != nullptr; }, 10000));
        Vent();
    }

    TfrmOverfoerselRegnskab *Skaerm() const
    {
        return qobject_cast<TfrmOverfoerselRegnskab *>(FHovedvindue->AktueltModul());
    }

    QStringList Ejendomme() const
    {
        QStringList ejendomme;
        const TKOVObjectList *liste = Skaerm()->grOverfoerselRegnskab->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i)
            ejendomme.append(
                QString::number(static_cast<TOverfoertRegnskabStateCO *>(liste->Objects(i))->ejendomsNummer()));
        return ejendomme;
    }
};

TEST_F(FOverfoerselRegnskabTest, TheReportingYearsFollowTheServersDate)
{
    const struct
    {
        int Idag;
        QString Foerste;
        int FoersteAar;
        QString Anden;
        int AndenAar;
    } tilfaelde[] = {
        {20240315, QStringLiteral("2023 / 2024"), 2024, QStringLiteral("2022 / 2023"), 2023},
        {20261230, QStringLiteral("2025 / 2026"), 2026, QStringLiteral("2024 / 2025"), 2025},
    };
    for (const auto &t : tilfaelde) {
        const auto aar = TfrmOverfoerselRegnskab::Indberetningsaar(t.Idag);
        ASSERT_EQ(aar.size(), 2);
        EXPECT_EQ(aar[0], std::make_pair(t.Foerste, t.FoersteAar));
        EXPECT_EQ(aar[1], std::make_pair(t.Anden, t.AndenAar));
    }
}

// The consultant sees every district, the untransferred rows of the report year first; "Genoverf." of FØI
// ticked on a row is saved on the server when the row is left.
TEST_F(FOverfoerselRegnskabTest, TheConsultantMarksAnFoiRepeatThatIsSaved)
{
    Aabn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    TfrmOverfoerselRegnskab *skaerm = Skaerm();
    EXPECT_EQ(skaerm->cmbKreds->itemText(0), QStringLiteral("Alle"));
    EXPECT_TRUE(skaerm->cmbKreds->isEnabled());
    EXPECT_EQ(skaerm->Aar(), kDemoAar);

    // Last year's rows, the transferred ones after the one never transferred.
    skaerm->cmbIndberetningsAar->setCurrentIndex(1);
    Vent();
    ASSERT_EQ(skaerm->Aar(), kDemoAar - 1);
    const QStringList ejendomme = Ejendomme();
    ASSERT_FALSE(ejendomme.isEmpty());
    const TKOVObjectList *liste = skaerm->grOverfoerselRegnskab->GetObjectList();
    const auto *foerste = static_cast<TOverfoertRegnskabStateCO *>(liste->Objects(0));
    EXPECT_EQ(foerste->beretningOverfoertDato()->AsInteger(), 0) << ejendomme.join(u' ').toStdString();
    for (int i = 1; i < liste->Count(); ++i) {
        const auto *a = static_cast<TOverfoertRegnskabStateCO *>(liste->Objects(i - 1));
        const auto *b = static_cast<TOverfoertRegnskabStateCO *>(liste->Objects(i));
        EXPECT_LE(std::max(a->beretningOverfoertDato()->AsInteger(), 0), b->beretningOverfoertDato()->AsInteger());
    }

    TQ27Grid *grid = skaerm->grOverfoerselRegnskab;
    int kolonne = 0;
    while (kolonne < grid->ColCount()
        && grid->GetColumnByGridCol(kolonne)->PropertyName != QLatin1String("foiGenoverfoer"))
        ++kolonne;
    ASSERT_LT(kolonne, grid->ColCount());
    auto *raekke = static_cast<TOverfoertRegnskabStateCO *>(liste->Objects(0));
    const QString id = raekke->ObjectID();
    QApplication::setActiveWindow(FHovedvindue.get());
    grid->setFocus();
    grid->FocusCell(kolonne, grid->FixedRows(), true);
    ASSERT_NE(grid->Editor(), nullptr);
    QTest::keyClick(grid->Editor(), Qt::Key_Space);
    grid->UpdateCurrentCell();
    grid->FocusCell(kolonne, grid->FixedRows() + 1, true);
    Vent();
    ASSERT_TRUE(VentPaa(
        [&] {
            return Count("SELECT count(*) FROM overfoert_regnskab WHERE system_nummer || '-' || (dato_slut / 10000) "
                         "= ?1 AND foi_genoverfoer = 1",
                       id)
                == 1;
        },
        10000))
        << skaerm->fmErrorPanel->LinjeTekst(0).toStdString();
}

// The district administrator sees his own district only, cannot choose another and changes no row.
TEST_F(FOverfoerselRegnskabTest, TheDistrictAdministratorSeesHisDistrictOnly)
{
    // Without a property, and so without a task period, from the main window's menu.
    Aabn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), QString());
    ASSERT_FALSE(HasFatalFailure());
    TfrmOverfoerselRegnskab *skaerm = Skaerm();
    ASSERT_EQ(skaerm->cmbKreds->count(), 1);
    EXPECT_EQ(skaerm->cmbKreds->itemText(0), QStringLiteral("4"));
    EXPECT_FALSE(skaerm->cmbKreds->isEnabled());
    EXPECT_EQ(skaerm->Kreds(), 4);
    EXPECT_TRUE(skaerm->oedEjendom->isEnabled());
    EXPECT_FALSE(TfrmOverfoerselRegnskab::MaaRette());
    const TKOVObjectList *liste = skaerm->grOverfoerselRegnskab->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i)
        EXPECT_EQ(static_cast<TOverfoertRegnskabStateCO *>(liste->Objects(i))->kredsNummer(), 4);
}

// The accounts keeper (type 15) starts in the screen instead of the task choice.
TEST_F(FOverfoerselRegnskabTest, TheAccountsKeeperStartsThere)
{
    TfrmLogon logon;
    logon.SetArgumenter({});
    logon.show();
    ASSERT_TRUE(VentPaa([&] { return logon.edUser->isEnabled(); }, 20000));
    QTest::keyClicks(logon.edUser, QStringLiteral("REGNSKABER"));
    QTest::keyClicks(logon.edPassword, QStringLiteral("regnskab"));
    QTest::mouseClick(logon.pbLogon, Qt::LeftButton);
    ASSERT_EQ(logon.result(), Q27ModalResult::mrOk) << logon.frameErrorpanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(FSystem->aktuelBrugertype(), 15);
    FHovedvindue = std::make_unique<TfrmMainForm>();
    SetApplicationMainForm(FHovedvindue.get());
    FHovedvindue->resize(1280, 800);
    FHovedvindue->show();
    FHovedvindue->StartOpgavevalg();
    ASSERT_TRUE(VentPaa([this] { return Skaerm() != nullptr; }, 10000));
    Vent();
    EXPECT_FALSE(Skaerm()->cmbKreds->isEnabled());
    EXPECT_FALSE(TfrmOverfoerselRegnskab::MaaRette());
}

} // namespace FRegnskabTest
} // namespace StandinTest
