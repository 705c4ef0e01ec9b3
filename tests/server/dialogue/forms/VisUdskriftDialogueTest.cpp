// The document window against the stand-in with the fake composition tool, as DEMO on Østergård (10001):
// a DLF document opened in the tool, the member XML stored while it is open, the last XML and then the
// edited document stored when it closes (on a session of its own), two documents in turn, refused uploads
// tried again or kept for the next opening, the window without the background watch or without a tool,
// the ordering screen waiting for a save, and the overview opening the documents.

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/FakeDokumentvaerktoej.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/controlclasses/DialogueSaveThreadController.h"
#include "modules/udskrifter/controlclasses/Dokumentvaerktoej.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/FVisUdskriftDialogue.h"
#include "modules/udskrifter/forms/FVisUdskriftDialogueModal.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"
#include "modules/udskrifter/forms/frameVisUdskriftDialogue.h"
#include "server/StandinPaaloggetFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt class stays anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmDialogueTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmDialogueTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace VisUdskriftDialogueTest {

QByteArray Laes(const QString &Sti)
{
    QFile f(Sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class VisUdskriftDialogueTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Brugertype = std::nullopt, .BrugerNavn = true}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FTemp.isValid());
        FGemtTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FTemp.path()));
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return int(KOVMessageBox::IDOK);
        });
        FSystem->SetPassWord(QStringLiteral("demo"));
        Vaerktoej(FakeDokumentvaerktoej());
        qputenv("Q27_FAKE_TOOL_XML", QFile::encodeName(TUdskriftsController::GetMemberXmlFile()));
        qputenv("Q27_FAKE_TOOL_LIVEOUTPUT", QFile::encodeName(TUdskriftsController::GetLiveOutputFile()));
    }

    void TearDown() override
    {
        FModal.reset();
        FBestilling.reset();
        if (FHoved) {
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
            FStart.Gendan();
        }
        EXPECT_TRUE(TDialogueSaveThreadController::VentPaaAlle(30000));
        for (const char *navn :
            {"Q27_FAKE_TOOL_XML", "Q27_FAKE_TOOL_LIVEOUTPUT", "Q27_BACKGROUND_SAVE_DLF", "SAVE_DLF_DELAY"})
            qunsetenv(navn);
        SetMessageBoxHook(nullptr);
        qputenv("TMPDIR", FGemtTmp);
        StandinPaaloggetTest::TearDown();
    }

    void Vaerktoej(const QString &Program)
    {
        QSettings ini(qEnvironmentVariable("Q27_CONFIG"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("dokumentvaerktoej/program"), Program);
    }

    // The id of Østergård's document of the order number.
    QString Id(int Nummer) const
    {
        return QString::number(Count("SELECT id FROM udskrift_oversigt WHERE system_nummer = 5001 AND "
                                     "udskriftstype = 'DLF' AND udskrift_nr = "
            + std::to_string(Nummer)));
    }

    QByteArray Dokument(int Nummer) const
    {
        return QByteArray("DLF-dokument over Østergårds budget, bestilling ") + QByteArray::number(Nummer);
    }

    qint64 Uploads(const std::string &Hvor) const
    {
        return Count("SELECT count(*) FROM dialogue_upload WHERE " + Hvor);
    }

    qint64 XmlUploads(int Nummer) const
    {
        return Uploads("udskrift_id = " + Id(Nummer).toStdString() + " AND xml_tekst LIKE '%Grøn økonomi%' "
            + "AND xml_tekst LIKE '%bestilling " + std::to_string(Nummer) + "%' AND length(dokument) = 0");
    }

    qint64 Gemt(int Nummer) const
    {
        return Count("SELECT count(*) FROM udskrift_oversigt WHERE id = " + Id(Nummer).toStdString()
                + " AND dokument = CAST(?1 AS BLOB)",
            QStringLiteral("REDIGERET:") + QString::fromUtf8(Dokument(Nummer)));
    }

    // The modal window on the document of the order number, shown and left open.
    void AabnModal(int Nummer)
    {
        QString fil;
        TDialogueUdskriftStateCO *udskrift = TUdskriftsController::SaveDialogueUdskriftToFile(Id(Nummer), nullptr, fil);
        ASSERT_NE(udskrift, nullptr);
        QFile::remove(fil);
        FModal = std::make_unique<TfrmVisUdskriftDialogueModal>();
        FModal->SetUdskrift(udskrift);
        TKOVForretningsKlasse::Free(udskrift);
        FModal->show();
        ASSERT_TRUE(VentPaa([&] {
            return FModal->fmVisUdskriftDialogue->Udskrift()
                || FModal->fmVisUdskriftDialogue->fmErrorPanel->LinjeAntal() > 0;
        }));
    }

    TfmVisUdskriftDialogue *Frame() const { return FModal->fmVisUdskriftDialogue; }

    void AabnHovedvindue()
    {
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmDialogueTestStart>());
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        QCoreApplication::processEvents();
        FHoved->SetStartOp(false);
        FHoved->resize(1280, 800);
        FHoved->show();
        QCoreApplication::processEvents();
    }

    static void Tryk(QWidget *Modtager, QKeyCombination Taster)
    {
        Modtager->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(Modtager->window());
        QTest::keyClick(Modtager, Taster.key(), Taster.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    QTemporaryDir FTemp;
    QByteArray FGemtTmp;
    QStringList FBeskeder;
    std::unique_ptr<TfrmVisUdskriftDialogueModal> FModal;
    std::unique_ptr<TfrmBestilling> FBestilling;
    std::unique_ptr<TfrmMainForm> FHoved;
    // The task selection's stand-in, what was there before given back after the test.
    TStedfortraedere FStart;
};

// The whole road of one document: the tool started on it, the XML it saves stored within a poll interval
// and its file removed, and at the close the last XML and then the edited document, which the save thread
// sends on a session of its own.
TEST_F(VisUdskriftDialogueTest, ADocumentEditedInTheToolIsStoredWhileOpenAndWhenClosed)
{
    AabnModal(700);
    ASSERT_TRUE(Frame()->Vaerktoej()->Koerer()) << Frame()->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_NE(Frame()->XmlTraadId(), 0);
    EXPECT_EQ(Laes(Frame()->Fil()), Dokument(700));
    const QString xml = TUdskriftsController::GetMemberXmlFile();
    ASSERT_TRUE(VentPaa([&] { return XmlUploads(700) == 1; }, 3000));
    ASSERT_TRUE(VentPaa([&] { return !QFile::exists(xml); }));
    const int sessioner = int(FServer->Log().count(QLatin1String("createSession")));
    const QString cookie = FSystem->GetSessionCookie();

    FModal->btnOk->click();
    EXPECT_FALSE(Frame()->Vaerktoej()->Koerer());
    EXPECT_EQ(XmlUploads(700), 2);
    ASSERT_TRUE(TDialogueSaveThreadController::VentPaaAlle(20000));
    EXPECT_EQ(Gemt(700), 1);
    // The edited document went up on a session opened for it, which the save thread released again.
    EXPECT_EQ(FServer->Log().count(QLatin1String("createSession")), sessioner + 1);
    EXPECT_EQ(FSystem->GetSessionCookie(), cookie);
    EXPECT_EQ(
        Count("SELECT count(*) FROM udskrift_oversigt WHERE id = " + Id(700).toStdString() + " AND ajour_ini = 'DEMO'"),
        1);
    EXPECT_FALSE(QFile::exists(TUdskriftsController::GetLiveOutputFile()));
    EXPECT_FALSE(QFile::exists(TUdskriftsController::GetGemtDLFFil(Id(700))));
    EXPECT_TRUE(QDir(TUdskriftsController::GetDialogueFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

// The second document writes the tool's output file of the same name: the first one's edits must have
// left under a name of their own before, and each document gets its own bytes.
TEST_F(VisUdskriftDialogueTest, TwoDocumentsOpenedInTurnStoreEachItsOwnBytes)
{
    AabnModal(700);
    ASSERT_TRUE(VentPaa([&] { return XmlUploads(700) == 1; }, 3000));
    Frame()->AabnDokument(Id(710), nullptr);
    ASSERT_EQ(Frame()->Udskrift()->bstNr(), 710);
    EXPECT_TRUE(Frame()->Vaerktoej()->Koerer());
    ASSERT_TRUE(VentPaa([&] { return XmlUploads(710) == 1; }, 3000));
    FModal->btnOk->click();
    ASSERT_TRUE(TDialogueSaveThreadController::VentPaaAlle(20000));
    EXPECT_EQ(Gemt(700), 1);
    EXPECT_EQ(Gemt(710), 1);
    EXPECT_EQ(XmlUploads(700), 2);
    EXPECT_EQ(XmlUploads(710), 2);
}

// The server refuses one upload of the member XML: the user is told, the file stays, and the watch's
// next round stores it.
TEST_F(VisUdskriftDialogueTest, ARefusedXmlUploadIsToldAndStoredNextRound)
{
    Execute("INSERT INTO dialogue_afvis (antal) VALUES (1)");
    AabnModal(700);
    ASSERT_TRUE(VentPaa([&] { return XmlUploads(700) == 1; }, 5000));
    EXPECT_EQ(Count("SELECT antal FROM dialogue_afvis"), 0);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.at(0).contains(QStringLiteral("kan ikke gemme dokumentet"))) << FBeskeder.at(0).toStdString();
}

// Refused at the close, the last XML and the edited document stay where they are and the user learns
// that; the next opening of the document sends the edits first.
TEST_F(VisUdskriftDialogueTest, AFailedSaveIsToldAndItsEditsGoUpAtTheNextOpening)
{
    qputenv("Q27_FAKE_TOOL_XML_DELAY_MS", "-1");
    AabnModal(700);
    qunsetenv("Q27_FAKE_TOOL_XML_DELAY_MS");
    Execute("INSERT INTO dialogue_afvis (antal) VALUES (2)");
    FModal->btnOk->click();
    ASSERT_TRUE(TDialogueSaveThreadController::VentPaaAlle(20000));
    ASSERT_TRUE(VentPaa([&] { return FBeskeder.size() == 2; }));
    EXPECT_TRUE(FBeskeder.at(1).contains(TUdskriftsController::GetGemtDLFFil(Id(700))))
        << FBeskeder.at(1).toStdString();
    EXPECT_EQ(Gemt(700), 0);
    EXPECT_TRUE(QFile::exists(TUdskriftsController::GetMemberXmlFile()));
    ASSERT_TRUE(QFile::exists(TUdskriftsController::GetGemtDLFFil(Id(700))));

    FModal.reset();
    AabnModal(700);
    EXPECT_EQ(Gemt(700), 1) << FBeskeder.join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(TUdskriftsController::GetGemtDLFFil(Id(700))));
    // The kept XML goes with the watch's first round.
    ASSERT_TRUE(VentPaa([&] { return XmlUploads(700) == 1; }, 3000));
}

TEST_F(VisUdskriftDialogueTest, WithoutTheBackgroundSaveNoWatchRunsAndClosingStillSaves)
{
    qputenv("Q27_BACKGROUND_SAVE_DLF", "NO");
    AabnModal(730);
    EXPECT_EQ(Frame()->XmlTraadId(), 0);
    ASSERT_TRUE(VentPaa([&] { return QFile::exists(TUdskriftsController::GetMemberXmlFile()); }));
    QTest::qWait(800);
    EXPECT_EQ(Uploads("1"), 0);
    FModal->btnOk->click();
    ASSERT_TRUE(TDialogueSaveThreadController::VentPaaAlle(20000));
    EXPECT_EQ(XmlUploads(730), 1);
    EXPECT_EQ(Gemt(730), 1);
}

TEST_F(VisUdskriftDialogueTest, WithoutAToolTheDocumentIsNotOpenedAndNothingIsStored)
{
    Vaerktoej(QString());
    QFile live(TUdskriftsController::GetLiveOutputFile());
    ASSERT_TRUE(live.open(QIODevice::WriteOnly));
    live.write("en anden redigering");
    live.close();
    AabnModal(700);
    EXPECT_EQ(Frame()->Udskrift(), nullptr);
    EXPECT_TRUE(Frame()->fmErrorPanel->HarFejlkode(TfmVisUdskriftDialogue::KanIkkeAabnes));
    EXPECT_TRUE(Frame()->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("ikke installeret")))
        << Frame()->fmErrorPanel->LinjeTekst(0).toStdString();
    FModal->btnOk->click();
    ASSERT_TRUE(TDialogueSaveThreadController::VentPaaAlle(20000));
    EXPECT_EQ(Uploads("1"), 0);
    // The output file of an earlier editing is not this window's to delete.
    EXPECT_TRUE(QFile::exists(TUdskriftsController::GetLiveOutputFile()));
}

// The overview of a budget printout dialog opens its DLF row in the modal window and closes after it.
TEST_F(VisUdskriftDialogueTest, TheBudgetOverviewOpensItsDocumentInTheModalWindow)
{
    QDialog budgetDialog;
    budgetDialog.setObjectName(QStringLiteral("frmUdskriftsBestillingDialog"));
    TfrmOversigtDialogue oversigt(&budgetDialog);
    oversigt.Forbered(Id(710), nullptr);
    ASSERT_EQ(oversigt.fmOversigtDialogue->AktuelType(), QStringLiteral("DLF"));
    QStringList dlf;
    for (TObject *o : *oversigt.fmOversigtDialogue->grOversigt->GetObjectList()) {
        const auto *raekke = static_cast<TOversigtStateCO *>(o);
        if (raekke->udskriftsType() == QLatin1String("DLF"))
            dlf.append(QString::number(raekke->udskriftNr()));
    }
    dlf.sort();
    EXPECT_EQ(dlf, QStringList({"700", "710", "730"}));
    int vist = 0;
    VedDialog<TfrmVisUdskriftDialogueModal>(&budgetDialog, [&vist](TfrmVisUdskriftDialogueModal *D) {
        ASSERT_TRUE(VentPaa([&] { return D->fmVisUdskriftDialogue->Udskrift(); }));
        vist = D->fmVisUdskriftDialogue->Udskrift()->bstNr();
        D->btnOk->click();
    });
    oversigt.show();
    oversigt.mniVisUdskriftClick();
    ASSERT_TRUE(VentPaa([&] { return !oversigt.isVisible(); }));
    EXPECT_EQ(vist, 710);
    EXPECT_EQ(oversigt.result(), 1);
}

// Each watch waits on a wake-up of its own: stopping one leaves the other waiting.
TEST_F(VisUdskriftDialogueTest, StoppingOneWatchLeavesTheOtherWaiting)
{
    const int foerste = TDialogueSaveThreadController::StartXmlOvervaagning(true, 60000, nullptr);
    const int anden = TDialogueSaveThreadController::StartXmlOvervaagning(true, 60000, nullptr);
    EXPECT_EQ(TDialogueSaveThreadController::StartXmlOvervaagning(false, 60000, nullptr), 0);
    QTest::qWait(100);
    EXPECT_EQ(TDialogueSaveThreadController::StopTraad(foerste), 0);
    EXPECT_TRUE(TDialogueSaveThreadController::VentPaaTraad(foerste, 2000));
    EXPECT_FALSE(TDialogueSaveThreadController::VentPaaTraad(anden, 300));
    TDialogueSaveThreadController::StopTraad(anden);
    EXPECT_TRUE(TDialogueSaveThreadController::VentPaaTraad(anden, 2000));
}

// The overview's DLF row outside budget-only mode opens in the module window, which saves it when it closes.
TEST_F(VisUdskriftDialogueTest, ADLFRowOfTheOverviewOpensInTheModuleWindow)
{
    AabnHovedvindue();
    TfrmOversigtDialogue oversigt(FHoved.get());
    oversigt.Forbered(Id(570), nullptr);
    ASSERT_EQ(oversigt.fmOversigtDialogue->AktuelType(), QStringLiteral("DLF"));
    oversigt.show();
    oversigt.mniVisUdskriftClick();
    ASSERT_TRUE(VentPaa([&] { return !oversigt.isVisible(); }));
    auto *vindue = qobject_cast<TfrmVisUdskriftDialogue *>(FHoved->AktueltModul());
    ASSERT_NE(vindue, nullptr);
    EXPECT_TRUE(vindue->windowTitle().startsWith(QStringLiteral("Vis udskrift")));
    ASSERT_NE(vindue->fmVisUdskriftDialogue->Udskrift(), nullptr);
    EXPECT_EQ(vindue->fmVisUdskriftDialogue->Udskrift()->bstNr(), 570);
    EXPECT_TRUE(vindue->fmVisUdskriftDialogue->Vaerktoej()->Koerer());
    ASSERT_TRUE(VentPaa(
        [&] {
            return !QFile::exists(TUdskriftsController::GetMemberXmlFile())
                && Uploads("udskrift_id = " + Id(570).toStdString()) == 1;
        },
        3000));
    vindue->close();
    ASSERT_TRUE(TDialogueSaveThreadController::VentPaaAlle(20000));
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt WHERE id = " + Id(570).toStdString()
                      + " AND dokument = CAST(?1 AS BLOB)",
                  QStringLiteral("REDIGERET:DLF-dokument over Østergårds regnskab")),
        1);
}

// While the edited document of an order number is still on its way to the server, the ordering screen
// starts no order of that number.
TEST_F(VisUdskriftDialogueTest, TheOrderingScreenWaitsWhileADocumentOfItsNumberIsSaved)
{
    // The key figures (570), the order with a document of the tool, are passive in the demo: listed here.
    Execute("UPDATE bestilling SET visning = 0 WHERE nr = 570");
    FBestilling = std::make_unique<TfrmBestilling>();
    FBestilling->resize(1280, 800);
    FBestilling->show();
    TQ27Grid *numre = FBestilling->grBestilling;
    numre->setFocus();
    ASSERT_TRUE(VentPaa([&] { return FServer->Log().count(QLatin1String("listUdgaver")) > 0; }));
    for (TObject *o : *numre->GetObjectList()) {
        if (static_cast<TBestillingStateCO *>(o)->bestillingsNummer() == 570)
            numre->GotoCell(numre->Col(), numre->RowOfObject(static_cast<TKOVForretningsKlasse *>(o)));
    }
    // 570 may be the order the screen opened on; either way its editions follow once the cursor rests.
    const auto *hvile = FBestilling->findChild<QTimer *>(QStringLiteral("timerUdgaver"));
    ASSERT_TRUE(hvile);
    ASSERT_TRUE(VentPaa([&] { return !hvile->isActive() && FBestilling->grUdgaver->GetObjectList()->Count() > 0; }));
    TQ27Grid *udgaver = FBestilling->grUdgaver;
    udgaver->setFocus();
    udgaver->GotoCell(0, udgaver->FixedRows());
    QCoreApplication::processEvents();
    Tryk(QApplication::focusWidget(), Qt::Key_Space);
    Tryk(FBestilling.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(FBestilling->grValgteUdskrifter->GetObjectList()->Count(), 1);
    ASSERT_EQ(static_cast<TBestillingStateCO *>(FBestilling->grValgteUdskrifter->GetObjectList()->Objects(0))
                  ->bestillingsNummer(),
        570);

    // The save waits ten seconds before it sends, as SAVE_DLF_DELAY asks.
    qputenv("SAVE_DLF_DELAY", "YES");
    AabnModal(570);
    ASSERT_TRUE(VentPaa([&] { return Uploads("udskrift_id = " + Id(570).toStdString()) == 1; }, 3000));
    FModal->btnOk->click();
    ASSERT_TRUE(TDialogueSaveThreadController::ErDLFGemIGang(570));
    const int starter = int(FServer->Log().count(QLatin1String("startBestillinger")));
    Tryk(FBestilling.get(), Qt::CTRL | Qt::Key_B);
    EXPECT_TRUE(FBestilling->fmErrorPanel->HarFejlkode(TfrmBestilling::GemmesStadig));
    EXPECT_EQ(FServer->Log().count(QLatin1String("startBestillinger")), starter);
    ASSERT_TRUE(TDialogueSaveThreadController::VentPaaAlle(30000));
    EXPECT_FALSE(TDialogueSaveThreadController::ErDLFGemIGang(570));
}

} // namespace VisUdskriftDialogueTest
} // namespace StandinTest

#include "VisUdskriftDialogueTest.moc"
