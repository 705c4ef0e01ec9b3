// A PDF document in the document window's browser (the engine's own PDF viewer): shown without a watch or
// a save thread, and nothing is sent when the window closes; the work files go all the same.

#ifdef Q27_RENDERHOST_PATH

#include <QBuffer>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWebEngineView>

#include "EngineTestSupport.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "modules/udskrifter/controlclasses/DialogueSaveThreadController.h"
#include "modules/udskrifter/controlclasses/Dokumentvaerktoej.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/frameVisUdskriftDialogue.h"

namespace {

QByteArray EnSidePdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and then the writer, the reverse of their
        // declaration. The PDF is complete only after that, so the buffer is read outside the
        // block.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter maler(&pdf);
        maler.drawText(100, 100, QStringLiteral("Budget 700"));
    }
    return buffer.data();
}

TEST_F(EngineTest, APdfDocumentShowsInTheBrowserWithNothingSaved)
{
    QTemporaryDir temp;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Sends the work files to a folder of this test, so the check for an empty folder at the end
    // is not disturbed by files of others.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    RegisterUdskrifterClasses();
    auto *udskrift = CreateNew<TDialogueUdskriftStateCO>();
    udskrift->SetudskriftsType(QStringLiteral("PDF"));
    udskrift->SetbstNr(700);
    udskrift->Setudskrift_binaer(EnSidePdf());
    {
        // The frame lives in an inner block, so it is gone before the document it shows is freed.
        TfmVisUdskriftDialogue frame;
        frame.resize(900, 700);
        frame.show();
        frame.AabnDokument(QString(), udskrift);
        ASSERT_NE(frame.Udskrift(), nullptr);
        ASSERT_NE(frame.webBrowser, nullptr);
        EXPECT_EQ(frame.XmlTraadId(), 0);
        EXPECT_FALSE(frame.Vaerktoej()->Koerer());
        bool indlaest = false;
        QObject::connect(frame.webBrowser, &QWebEngineView::loadFinished, [&indlaest](bool Ok) { indlaest = Ok; });
        EXPECT_TRUE(WaitFor([&] { return indlaest; }));
        EXPECT_EQ(frame.webBrowser->url(), QUrl::fromLocalFile(frame.Fil()));
        frame.OnClose();
        // With a wait of 0 this can only succeed when no save thread is running at all.
        EXPECT_TRUE(TDialogueSaveThreadController::VentPaaAlle(0));
        // 700 is the bstNr given to the document above.
        EXPECT_FALSE(TDialogueSaveThreadController::ErDLFGemIGang(700));
        // The frame still exists here, so the files must have been removed by the close and not by
        // its destructor.
        EXPECT_TRUE(QDir(TUdskriftsController::GetDialogueFolder()).entryList(QDir::Files).isEmpty());
    }
    TKOVForretningsKlasse::Free(udskrift);
    qputenv("TMPDIR", tmpdir);
}

} // namespace

#endif
