// The document window against the stand-in with the fake composition tool, as DEMO on Østergård (10001):
// a DLF document opened in the tool, the member XML stored while it is open, the last XML and then the
// edited document stored when it closes (on a session of its own), two documents in turn, refused uploads
// tried again or kept for the next opening, the window without the background watch or without a tool,
// the ordering screen waiting for a save, and the overview opening the documents.

#include <memory>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "common/FakeDokumentvaerktoej.h"
#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/controlclasses/DialogueSaveThreadController.h"
#include "modules/udskrifter/controlclasses/Dokumentvaerktoej.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FBestilling.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/FVisUdskriftDialogueModal.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"
#include "modules/udskrifter/forms/frameVisUdskriftDialogue.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace VisUdskriftDialogueTest {

QByteArray Laes(const QString &Sti)
{
    QFile f(Sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class VisUdskriftDialogueTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FTemp.isValid());
        FGemtTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FTemp.path()));
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return int(KOVMessageBox::IDOK);
        });
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetPassWord(QStringLiteral("demo"));
        FSystem->SetLoggetPaa(true);
        FSystem->OpenMember(4, 10001, false);
        Vaerktoej(FakeDokumentvaerktoej());
        qputenv("Q27_FAKE_TOOL_XML", QFile::encodeName(TUdskriftsController::GetMemberXmlFile()));
        qputenv("Q27_FAKE_TOOL_LIVEOUTPUT", QFile::encodeName(TUdskriftsController::GetLiveOutputFile()));
    }

    void TearDown() override
    {
        FModal.reset();
        EXPECT_TRUE(TDialogueSaveThreadController::VentPaaAlle(30000));
        for (const char *navn :
            {"Q27_FAKE_TOOL_XML", "Q27_FAKE_TOOL_LIVEOUTPUT", "Q27_BACKGROUND_SAVE_DLF", "SAVE_DLF_DELAY"})
            qunsetenv(navn);
        SetMessageBoxHook(nullptr);
        qputenv("TMPDIR", FGemtTmp);
        StandinTest::TearDown();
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
        QTRY_VERIFY(FModal->fmVisUdskriftDialogue->Udskrift() || FModal->fmVisUdskriftDialogue->fmErrorPanel->LinjeAntal() > 0);
    }

    TfmVisUdskriftDialogue *Frame() const { return FModal->fmVisUdskriftDialogue; }

    QTemporaryDir FTemp;
    QByteArray FGemtTmp;
    QStringList FBeskeder;
    std::unique_ptr<TfrmVisUdskriftDialogueModal> FModal;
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
    QTRY_COMPARE_WITH_TIMEOUT(XmlUploads(700), 1, 3000);
    QTRY_VERIFY(!QFile::exists(xml));
    const int sessioner = int(FServer->Log().count(QLatin1String("createSession")));

    FModal->btnOk->click();
    EXPECT_FALSE(Frame()->Vaerktoej()->Koerer());
    EXPECT_EQ(XmlUploads(700), 2);
    ASSERT_TRUE(TDialogueSaveThreadController::VentPaaAlle(20000));
    EXPECT_EQ(Gemt(700), 1);
    // The edited document went up on a session opened for it, which the save thread released again.
    EXPECT_EQ(FServer->Log().count(QLatin1String("createSession")), sessioner + 1);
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
    QTRY_COMPARE_WITH_TIMEOUT(XmlUploads(700), 1, 3000);
    Frame()->AabnDokument(Id(710), nullptr);
    ASSERT_EQ(Frame()->Udskrift()->bstNr(), 710);
    EXPECT_TRUE(Frame()->Vaerktoej()->Koerer());
    QTRY_COMPARE_WITH_TIMEOUT(XmlUploads(710), 1, 3000);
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
    QTRY_COMPARE_WITH_TIMEOUT(XmlUploads(700), 1, 5000);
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
    QTRY_COMPARE(FBeskeder.size(), 2);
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
    QTRY_COMPARE_WITH_TIMEOUT(XmlUploads(700), 1, 3000);
}

TEST_F(VisUdskriftDialogueTest, WithoutTheBackgroundSaveNoWatchRunsAndClosingStillSaves)
{
    qputenv("Q27_BACKGROUND_SAVE_DLF", "NO");
    AabnModal(730);
    EXPECT_EQ(Frame()->XmlTraadId(), 0);
    QTRY_VERIFY(QFile::exists(TUdskriftsController::GetMemberXmlFile()));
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
        QTRY_VERIFY(D->fmVisUdskriftDialogue->Udskrift());
        vist = D->fmVisUdskriftDialogue->Udskrift()->bstNr();
        D->btnOk->click();
    });
    oversigt.show();
    oversigt.mniVisUdskriftClick();
    QTRY_VERIFY(!oversigt.isVisible());
    EXPECT_EQ(vist, 710);
    EXPECT_EQ(oversigt.result(), 1);
}

} // namespace VisUdskriftDialogueTest
} // namespace StandinTest
