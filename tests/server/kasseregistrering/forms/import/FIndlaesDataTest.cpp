// "Indlæs data" against the stand-in, opened from the main window's menu on Østergård (10001) by the
// district consultant: a cash-book file of 30 lines becomes 30 postings and the user is moved to the
// task choice; a malformed amount, a filter the server does not know, a zip that fails and a file the
// server refuses post nothing and leave the property chosen with the error; the server refuses an
// archive that climbs out of its folder or holds two entries; a chart-of-accounts file becomes the
// relations of "Kontorelation"; the wait for a transfer cannot be cancelled halfway. And the searches
// of "Kontorelation".

#include <csignal>
#include <memory>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "client/ZipTestUtil.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/import/FIndlaesData.h"
#include "modules/kasseregistrering/forms/import/FKontoRelation.h"
#include "modules/kasseregistrering/forms/import/FKopierKontorelationer.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerWait.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "platform/Win1252.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FIndlaesDataTest {

constexpr int kKontoplan = 1;
constexpr int kKreds = 4;
constexpr int kOestergaard = 5001;
const QString kKassefilter = QStringLiteral("Kassefil fra andet system");
const QString kKontoplanfilter = QStringLiteral("Kontoplan fra andet system");

QString Dato(int Dag)
{
    const int d = DemoDato(0, 301) + Dag;
    return QStringLiteral("%1-%2-%3")
        .arg(d % 100, 2, 10, QLatin1Char('0'))
        .arg(d / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(d / 10000);
}

// The relation of an outside account to an own account, saved through the facade.
void GemRelation(qint64 Ekstern, int Konto, int SystemNummer = kOestergaard)
{
    TKontorelationStateCO *r = CreateNew<TKontorelationStateCO>();
    const auto frigiv = qScopeGuard([r] { TKOVForretningsKlasse::Free(r); });
    r->SeteksternKonto(Ekstern);
    r->kontonummer()->SetAsInteger(Konto);
    SystemKlasse()->bankdataFacade()->saveKontorelation(kKontoplan, r, kKreds, SystemNummer);
}

class IndlaesDataTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FMappe.isValid());
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    }

    // "&Indlæs data" of the main window's administration menu.
    TfrmIndlaesData *Aabn()
    {
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniIndlaesData"))->trigger();
        EXPECT_TRUE(VentPaa([this] { return Skaerm() != nullptr; }, 10000));
        Vent();
        return Skaerm();
    }

    TfrmIndlaesData *Skaerm() const { return qobject_cast<TfrmIndlaesData *>(FHovedvindue->AktueltModul()); }

    QString Fil(const QString &Navn, const QStringList &Linier) const
    {
        const QString sti = FMappe.filePath(Navn);
        QFile fil(sti);
        fil.open(QIODevice::WriteOnly | QIODevice::Truncate);
        fil.write(Win1252::FromUnicode(Linier.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return sti;
    }

    // A cash-book file of the district's layout: Antal lines on the outside account Konto.
    QString Kassefil(
        const char *Navn, int Antal, qint64 Konto = 2000, const QString &Belob = QStringLiteral("-1.250,50")) const
    {
        QStringList linier{QString::fromUtf8("Dato;Bilag;Konto;Tekst;Beløb")};
        for (int i = 0; i < Antal; ++i)
            linier.append(QStringLiteral("%1;%2;%3;Foder %2;%4").arg(Dato(i % 20)).arg(700 + i).arg(Konto).arg(Belob));
        return Fil(QString::fromLatin1(Navn), linier);
    }

    static void Skriv(QLineEdit *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
    }

    void StartKasse(TfrmIndlaesData *Form, const QString &Filter, const QString &Sti)
    {
        Skriv(Form->oedImportfilternavnData, Filter);
        Skriv(Form->oedBetalingsart, QStringLiteral("1"));
        Form->edDatafilTilOverfoersel->setText(Sti);
        QTest::mouseClick(Form->btnOverfoerNu, Qt::LeftButton);
        Vent();
    }

    qint64 Posteringer() const { return Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001"); }

    QTemporaryDir FMappe;
};

TEST_F(IndlaesDataTest, ACashFileOfThirtyLinesBecomesThirtyPostingsAndTheTaskChoiceOpens)
{
    GemRelation(2000, 201000);
    TfrmIndlaesData *form = Aabn();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QString::fromUtf8("Indlæs data")));
    const qint64 foer = Posteringer();
    // Two pictures of the property visited before: "Billed &tilbage" must not lead back to them.
    const auto &tilfoejHistorik = Tjeneste<TTilfoejHistorik>();
    const auto &kanGaaTilbage = Tjeneste<TKanGaaTilbage>();
    ASSERT_TRUE(tilfoejHistorik && kanGaaTilbage);
    tilfoejHistorik(FormClass<TfrmIndlaesData>());
    tilfoejHistorik(FormClass<TfrmIndlaesData>());
    StartKasse(form, kKassefilter, Kassefil("kasse.csv", 30));
    ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, 10000));
    EXPECT_FALSE(kanGaaTilbage());
    EXPECT_FALSE(FHovedvindue->findChild<QAction *>(QStringLiteral("mniForrigeBillede"))->isEnabled());
    EXPECT_EQ(Posteringer(), foer + 30);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND konto = 201000 AND "
                    "belob_oere = -125050 AND kode_betalingsart = 1 AND bilag BETWEEN 700 AND 729"),
        30);
    // The set-up was saved before the transfer; the user picks the property again.
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_opsaetning WHERE system_nummer = 5001"), 1);
    EXPECT_EQ(FSystem->aktueltMedlem(), nullptr);
}

// The server goes on posting a file whose answer does not come within the client's time-out; whatever
// the user answers then, and however often he starts the transfer again, the file is posted once.
TEST_F(IndlaesDataTest, AFileWhoseTransferRunsOutOfTimeIsPostedOnceWhateverTheUserDoes)
{
    constexpr int kLinier = 30000;
    GemRelation(2000, 201000);
    TfrmIndlaesData *form = Aabn();
    ASSERT_NE(form, nullptr);
    const QString sti = Kassefil("stor.csv", kLinier);
    const qint64 foer = Posteringer();
    const int normal = FSystem->GetJsonTimeout();
    const auto svar = [&](int Svar) {
        SetMessageBoxHook([this, Svar, normal](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            FSystem->SetJsonTimeout(normal);
            return Svar;
        });
    };

    // Declined: the user is told that the transfer may have gone through; started again, the file is
    // refused by name.
    FBeskeder.clear();
    svar(KOVMessageBox::IDNO);
    // Well below what the optimised stand-in takes for the file, well above its other calls.
    FSystem->SetJsonTimeout(300);
    StartKasse(form, kKassefilter, sti);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.front().contains(QStringLiteral("svarede ikke inden for 1 sekunder")))
        << FBeskeder.front().toStdString();
    EXPECT_EQ(Skaerm(), form);
    ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    StartKasse(form, kKassefilter, sti);
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmIndlaesData::FilAlleredeOverfoert));
    EXPECT_EQ(Posteringer(), foer + kLinier);

    // Asked again: the server's answer to the file sent again tells that it is posted, and the task
    // choice opens.
    Execute("DELETE FROM eksternpostering WHERE system_nummer = 5001 AND tekst LIKE 'Foder %'");
    Execute("DELETE FROM bankdata_overfoersel");
    FBeskeder.clear();
    svar(KOVMessageBox::IDYES);
    FSystem->SetJsonTimeout(300);
    StartKasse(form, kKassefilter, sti);
    ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, 60000));
    EXPECT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(Posteringer(), foer + kLinier);
}

// The filter's look-up runs out of time while the server is held up: "Ingen forbindelse" comes, as for
// any call, and once it has made the session anew the look-up is made again and the filter's level shown.
TEST_F(IndlaesDataTest, ALookUpThatRunsOutOfTimeGoesOnAfterTheSessionIsMadeAnew)
{
    TfrmIndlaesData *form = Aabn();
    ASSERT_NE(form, nullptr);
    const pid_t server = pid_t(FServer->Pid());
    const int normal = FSystem->GetJsonTimeout();
    bool stoppet = false;
    const auto fortsaet = qScopeGuard([&] {
        ::kill(server, SIGCONT);
        FSystem->SetJsonTimeout(normal);
    });
    int vist = 0;
    // "Etabler forbindelse" once the server answers again.
    const auto etabler = [&](TSystemKlasse &System, QWidget *) {
        ++vist;
        EXPECT_TRUE(VentPaa([&] { return !stoppet; }, 10000));
        System.SetJsonTimeout(normal);
        System.SetversionTjekket(false);
        System.Connect(false);
        const std::unique_ptr<TKOVError> svar(System.sikkerhedFacade()->logPaa(10001, true));
        System.OpenMember(kKreds, 10001, false);
        return true;
    };
    TSystemKlasse::SetNoConnectionDialog({nullptr, etabler});
    form->oedDataNiveau->clear();
    Skriv(form->oedImportfilternavnData, kKassefilter);
    FSystem->SetJsonTimeout(300);
    ::kill(server, SIGSTOP);
    stoppet = true;
    QTimer::singleShot(1500, [&] {
        ::kill(server, SIGCONT);
        stoppet = false;
    });
    QTest::keyClick(form->oedImportfilternavnData, Qt::Key_Return);
    EXPECT_EQ(vist, 1);
    EXPECT_FALSE(form->oedDataNiveau->text().isEmpty());
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
    // Left while the server answers, not when the screen goes.
    form->edDatafilTilOverfoersel->setFocus();
    EXPECT_TRUE(VentPaa([form] { return form->edDatafilTilOverfoersel->hasFocus(); }, 5000));
}

// The call that clears the server's work files before a transfer answers later than the client waits.
class IndlaesDataSenOprydningTest : public IndlaesDataTest
{
protected:
    QStringList ServerArgs() const override
    {
        return IndlaesDataTest::ServerArgs()
            << QStringLiteral("--slow-answers") << QStringLiteral("cleanupK432Files:3000");
    }
};

// A time-out before the file is sent, with no new session to be had, is the connection's error as for any
// call: nothing is asked of a transfer that never started, nothing is posted and the screen stays.
TEST_F(IndlaesDataSenOprydningTest, ATimeOutBeforeTheFileIsSentIsNotTakenAsTheTransfers)
{
    GemRelation(2000, 201000);
    TfrmIndlaesData *form = Aabn();
    ASSERT_NE(form, nullptr);
    const QString sti = Kassefil("tidlig.csv", 30);
    const qint64 foer = Posteringer();
    const int normal = FSystem->GetJsonTimeout();
    const auto genskab = qScopeGuard([&] { FSystem->SetJsonTimeout(normal); });
    FBeskeder.clear();
    FSvar = KOVMessageBox::IDNO;
    FSystem->SetJsonTimeout(1000);
    StartKasse(form, kKassefilter, sti);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TQ27CorbaFacade::ErrConnectionLost))
        << form->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Skaerm(), form);
    EXPECT_EQ(Posteringer(), foer);
}

// The wait for a transfer under way offers no cancel and says why; Escape or a cancel of the wait does
// not stop it, and the file is posted once.
TEST_F(IndlaesDataTest, TheWaitForATransferCannotBeCancelledHalfwayAndTheFileIsPosted)
{
    constexpr int kLinier = 30000;
    GemRelation(2000, 201000);
    TfrmIndlaesData *form = Aabn();
    ASSERT_NE(form, nullptr);
    const QString sti = Kassefil("vent.csv", kLinier);
    const qint64 foer = Posteringer();
    // On a quiet machine the optimised server posts the file within the moment before the wait window
    // shows: each posted line is made to take some 40 microseconds longer (about a second for the file).
    Execute("CREATE TRIGGER vent_paa_overfoersel AFTER INSERT ON eksternpostering BEGIN SELECT count(*) FROM "
            "(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 250) SELECT x FROM c); END");
    TServerWaitDisplay visning;
    bool vist = false;
    bool afbryd = true;
    QString note;
    QTimer kig;
    QObject::connect(&kig, &QTimer::timeout, [&] {
        QDialog *vindue = visning.Window();
        const auto *tekst = vindue ? vindue->findChild<QLabel *>(QStringLiteral("lbIkkeAfbryd")) : nullptr;
        if (vist || !vindue || !vindue->isVisible() || !tekst->isVisible())
            return;
        vist = true;
        note = tekst->text();
        afbryd = vindue->findChild<QPushButton *>(QStringLiteral("pbAfbryd"))->isVisible();
        QTest::keyClick(vindue, Qt::Key_Escape);
        TServerWait::DefaultScope()->Cancel();
    });
    kig.start(10);
    StartKasse(form, kKassefilter, sti);
    ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, 60000));
    EXPECT_TRUE(vist);
    EXPECT_FALSE(afbryd);
    EXPECT_TRUE(note.contains(QStringLiteral("kan ikke afbrydes"))) << note.toStdString();
    EXPECT_EQ(Posteringer(), foer + kLinier);
}

TEST_F(IndlaesDataTest, AFileThatFailsItsCheckOrIsRefusedPostsNothingAndLeavesThePropertyChosen)
{
    GemRelation(2000, 201000);
    TfrmIndlaesData *form = Aabn();
    ASSERT_NE(form, nullptr);
    QTemporaryDir temp;
    // A file where the zip's working folder should be makes the zip fail.
    QFile(temp.filePath(QStringLiteral("q27tmpzip"))).open(QIODevice::WriteOnly);
    const struct
    {
        const char *Name;
        QString Filter;
        QString Sti;
        bool ZipFejler;
        int Code; // shown in the panel; 0: the zip's message box
    } cases[] = {
        {"a malformed amount", kKassefilter, Kassefil("beloeb.csv", 5, 2000, QStringLiteral("12,3x")), false, 1613006},
        {"a filter the server does not know", QStringLiteral("Findes ikke"), Kassefil("filter.csv", 5), false, 1505101},
        {"a missing file", kKassefilter, FMappe.filePath(QStringLiteral("ingen.csv")), false, 1506015},
        {"a failed zip", kKassefilter, Kassefil("zip.csv", 5), true, 0},
        {"an outside account without relation", kKassefilter, Kassefil("relation.csv", 5, 9999), false, 1613054},
    };
    const qint64 foer = Posteringer();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        FBeskeder.clear();
        const QByteArray tmpdir = qgetenv("TMPDIR");
        if (c.ZipFejler)
            qputenv("TMPDIR", QFile::encodeName(temp.path()));
        StartKasse(form, c.Filter, c.Sti);
        qputenv("TMPDIR", tmpdir);
        EXPECT_EQ(Skaerm(), form);
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        EXPECT_EQ(FSystem->aktueltMedlem()->ejendomsNummer(), 10001);
        if (c.Code != 0) {
            EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(c.Code));
        } else {
            EXPECT_EQ(FBeskeder.size(), 1);
            // An empty archive sent would come back refused.
            EXPECT_FALSE(form->fmErrorPanel->HarFejl());
        }
        EXPECT_EQ(Posteringer(), foer);
    }
}

TEST_F(IndlaesDataTest, TheScreenIsNotLeftWithTheSetUpUnsavedAndGemSavesIt)
{
    TfrmIndlaesData *form = Aabn();
    ASSERT_NE(form, nullptr);
    // Another name than the one the demo's set-up holds.
    Skriv(form->oedImportfilternavnData, QStringLiteral("Kasse fra revisor"));
    QAction *opgavevalg = FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"));
    opgavevalg->trigger();
    Vent();
    EXPECT_EQ(Skaerm(), form);
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmIndlaesData::FejlIkkeGemt));

    form->mniGem->trigger();
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_opsaetning WHERE system_nummer = 5001"), 1);
    opgavevalg->trigger();
    EXPECT_TRUE(VentPaa([this] { return Opgavevalg(); }, 10000));
}

TEST_F(IndlaesDataTest, TheServerRefusesAnArchiveThatClimbsOutOrHoldsTwoEntries)
{
    GemRelation(2000, 201000);
    const QByteArray fil = QByteArray("SYSTEMNUMMER=05001;EKSTERN OMS\xC6TNING\r\nDato;Bilag;Konto;Tekst;Bel\xF8")
        + "b\r\n" + Dato(1).toLatin1() + ";801;2000;Foder;-10,00\r\n";
    const struct
    {
        const char *Name;
        TArchiveEntries Entries;
    } cases[] = {
        {"a name out of the folder", {{"../x", fil}}},
        {"two entries", {{"q27tmpzip.bin", fil}, {"andet.bin", fil}}},
    };
    const qint64 foer = Posteringer();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString sti = FMappe.filePath(QStringLiteral("a.zip"));
        ASSERT_TRUE(MakeArchive(sti, c.Entries));
        QFile arkiv(sti);
        ASSERT_TRUE(arkiv.open(QIODevice::ReadOnly));
        TZippedFileByteArrayStateCO *zip = CreateNew<TZippedFileByteArrayStateCO>();
        const auto frigiv = qScopeGuard([zip] { TKOVForretningsKlasse::Free(zip); });
        zip->SetzippedFileByteArray(arkiv.readAll());
        int kode = 0;
        try {
            FSystem->bankdataFacade()->overfoerIndlaesDataZipped(zip, kOestergaard);
        } catch (const EKOVSaveException &E) {
            const TKOVError *fejl = TfrmQ27::KaldetsFejl(E);
            kode = fejl ? fejl->Code() : -1;
        }
        EXPECT_EQ(kode, 1613050);
        EXPECT_EQ(Posteringer(), foer);
    }
}

TEST_F(IndlaesDataTest, AChartFileBecomesRelationsInKontorelation)
{
    TfrmIndlaesData *form = Aabn();
    ASSERT_NE(form, nullptr);
    const QString sti = Fil(QStringLiteral("kontoplan.csv"),
        {QStringLiteral("Konto;Tekst"), QStringLiteral("1000;Salg af korn"), QString::fromUtf8("1200;Salg af mælk"),
            QStringLiteral("2000;Foder")});
    Skriv(form->oedImportfilternavnKontoplan, kKontoplanfilter);
    form->edKontoplanFilTilOverfoersel->setText(sti);
    QStringList vist;
    bool udenKonto = false;
    FVentedeDialoger.append(QStringLiteral("TfrmKontoRelation"));
    TModalDialogVenter<TfrmKontoRelation> venter;
    venter.Ved([&](TfrmKontoRelation *Dialog) {
        const TKOVObjectList *liste = Dialog->grKontorelation->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            const auto *r = static_cast<TKontorelationStateCO *>(liste->Items(i));
            vist.append(QStringLiteral("%1 %2").arg(r->eksternKonto()).arg(r->eksternKontoTekst()));
        }
        udenKonto = Dialog->fmErrorPanel->HarFejlkode(TfrmKontoRelation::FejlUdenKonto);
        Dialog->reject();
    });
    QTest::mouseClick(form->btnOverfoerNu, Qt::LeftButton);
    Vent();
    EXPECT_EQ(vist,
        QStringList({QStringLiteral("1000 Salg af korn"), QString::fromUtf8("1200 Salg af mælk"),
            QStringLiteral("2000 Foder")}));
    EXPECT_TRUE(udenKonto);
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_kontorelation WHERE system_nummer = 5001"), 3);
}

class KontoRelationTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }
};

TEST_F(KontoRelationTest, TheSearchesFindByEitherNumberAndGoOnWithEnter)
{
    for (const auto &[ekstern, konto] : {std::pair{1000, 101000}, std::pair{1200, 121000}, std::pair{1500, 280000},
             std::pair{1700, 280000}, std::pair{1900, 331000}})
        GemRelation(ekstern, konto);
    TfrmKontoRelation dialog;
    dialog.LaesRelationer();
    dialog.show();
    const auto soeg = [&](QLineEdit *Felt, const char *Tekst, bool Enter) {
        Felt->setText(QString::fromLatin1(Tekst));
        if (Enter) {
            QTest::keyClick(Felt, Qt::Key_Return);
        } else {
            QFocusEvent ud(QEvent::FocusOut);
            QApplication::sendEvent(Felt, &ud);
        }
    };
    QLineEdit *ekstern = dialog.edEksternKonto;
    QLineEdit *q27 = dialog.edQ27Konto;
    const struct
    {
        const char *Name;
        QLineEdit *Felt;
        const char *Ekstern;
        const char *Q27;
        bool Enter;
        qint64 Valgt; // the outside account of the relation selected afterwards
        int Code; // shown afterwards; 0 none
    } cases[] = {
        {"an outside number between two selects the next", ekstern, "1100", "", true, 1200, 0},
        {"above every outside number", ekstern, "2000", "", true, 1200, TfrmKontoRelation::IngenEksternKonto},
        {"the own account found twice selects the first", q27, "", "280000", false, 1500,
            TfrmKontoRelation::FlereMedKonto},
        {"Enter goes on to the second", q27, "", "280000", true, 1700, 0},
        {"Enter once more finds none", q27, "", "280000", true, 1700, TfrmKontoRelation::IngenMedKonto},
        {"and the next Enter starts from the top", q27, "", "280000", true, 1500, TfrmKontoRelation::FlereMedKonto},
        {"an own account between two selects the next", q27, "", "300000", false, 1900, 0},
        {"both filled, leaving the outside number", ekstern, "1000", "280000", false, 1900,
            TfrmKontoRelation::FejlBeggeSoegEkstern},
        {"both filled, leaving the own account", q27, "1000", "280000", false, 1900,
            TfrmKontoRelation::FejlBeggeSoegKonto},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        (c.Felt == ekstern ? q27 : ekstern)->setText(QString::fromLatin1(c.Felt == ekstern ? c.Q27 : c.Ekstern));
        soeg(c.Felt, c.Felt == ekstern ? c.Ekstern : c.Q27, c.Enter);
        const auto *valgt = static_cast<TKontorelationStateCO *>(dialog.grKontorelation->GetCurrentObject());
        ASSERT_NE(valgt, nullptr);
        EXPECT_EQ(valgt->eksternKonto(), c.Valgt);
        for (int kode :
            {TfrmKontoRelation::IngenEksternKonto, TfrmKontoRelation::FlereMedKonto, TfrmKontoRelation::IngenMedKonto,
                TfrmKontoRelation::FejlBeggeSoegEkstern, TfrmKontoRelation::FejlBeggeSoegKonto})
            EXPECT_EQ(dialog.fmErrorPanel->HarFejlkode(kode), kode == c.Code) << kode;
    }
}

TEST_F(KontoRelationTest, ARelationIsSavedOnCommitCheckedForItsOwnAccountAndDeleted)
{
    GemRelation(1000, 0);
    GemRelation(1500, 101000);
    TfrmKontoRelation dialog;
    dialog.LaesRelationer();
    dialog.show();
    const auto relationer
        = [this] { return Count("SELECT count(*) FROM bankdata_kontorelation WHERE system_nummer = 5001"); };
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(TfrmKontoRelation::FejlUdenKonto));

    dialog.mniNy->trigger();
    TKontorelationStateCO *ny = dialog.AktuelRelation();
    ASSERT_NE(ny, nullptr);
    // Below the current first row.
    EXPECT_EQ(dialog.grKontorelation->GetObjectList()->IndexOf(ny), 1);
    dialog.mniNy->trigger();
    EXPECT_EQ(dialog.grKontorelation->GetObjectList()->Count(), 3) << "an untouched new row stays the only one";

    dialog.esMain->Start();
    ny->SeteksternKonto(2000);
    ny->kontonummer()->SetAsInteger(999900);
    dialog.esMain->Stop();
    dialog.grKontorelation->SetRowModified();
    ASSERT_TRUE(dialog.grKontorelation->UpdateCurrentRow());
    EXPECT_EQ(relationer(), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM bankdata_kontorelation WHERE ekstern_konto = 2000 AND konto = 999900"), 1);
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(TfrmKontoRelation::FejlKontoFindesIkke));

    dialog.UpdateControlStates();
    ASSERT_TRUE(dialog.mniSlet->isEnabled());
    // The saved relation is still the current one.
    dialog.mniSlet->trigger();
    EXPECT_EQ(relationer(), 2);
    EXPECT_EQ(dialog.grKontorelation->GetObjectList()->Count(), 2);
    EXPECT_FALSE(dialog.fmErrorPanel->HarFejlkode(TfrmKontoRelation::FejlKontoFindesIkke));
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(TfrmKontoRelation::FejlUdenKonto));
}

class KopierKontorelationerTest : public KasseSkaermTest
{
protected:
    int Ejendom() const override { return 10001; }

    QList<qint64> Relationer() const
    {
        const TEjetObjektListe liste(FSystem->bankdataFacade()->listKontorelationer(kKontoplan, kKreds, kOestergaard));
        QList<qint64> konti;
        for (int i = 0; i < liste->Count(); ++i)
            konti.append(static_cast<TKontorelationStateCO *>(liste->Items(i))->eksternKonto());
        return konti;
    }
};

TEST_F(KopierKontorelationerTest, TheNumberIsCheckedAndTheServersQuestionConfirmedBeforeTheCopy)
{
    GemRelation(1000, 101000);
    GemRelation(5500, 201000, 5002);
    const struct
    {
        const char *Name;
        const char *Ejendom;
        int Svar;
        int Code; // shown in the panel; 0 none
        int Spurgt;
        bool Kopieret;
        QList<qint64> Relationer;
    } cases[] = {
        {"the property's own number", "10001", KOVMessageBox::IDOK, TfrmKopierKontorelationer::FejlSammeEjendom, 0,
            false, {1000}},
        {"no property of that number", "99999", KOVMessageBox::IDOK, TfrmKopierKontorelationer::FejlUkendtEjendom, 0,
            false, {1000}},
        {"the question declined", "10002", KOVMessageBox::IDCANCEL, 0, 1, false, {1000}},
        {"the question confirmed", "10002", KOVMessageBox::IDOK, 0, 1, true, {5500}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        FSpurgt.clear();
        FSvar = c.Svar;
        TfrmKopierKontorelationer dialog;
        dialog.show();
        dialog.edEjendom->setText(QString::fromLatin1(c.Ejendom));
        QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
        EXPECT_EQ(dialog.result() == Q27ModalResult::mrOk, c.Kopieret);
        for (int kode : {TfrmKopierKontorelationer::FejlSammeEjendom, TfrmKopierKontorelationer::FejlUkendtEjendom})
            EXPECT_EQ(dialog.fmErrorPanel->HarFejlkode(kode), kode == c.Code) << kode;
        EXPECT_EQ(FSpurgt.size(), c.Spurgt);
        EXPECT_EQ(Relationer(), c.Relationer);
    }
    EXPECT_TRUE(FSpurgt.value(0).contains(QStringLiteral("erstattes af kontorelationerne fra ejendom 10002")));
}

} // namespace FIndlaesDataTest
} // namespace StandinTest
