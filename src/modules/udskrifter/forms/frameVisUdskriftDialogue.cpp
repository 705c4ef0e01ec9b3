/*
 * Shows one document at a time and gets the user's edits back to the server. AabnDokument fetches
 * a document to a file and branches on its type: a DLF document goes to the outside tool, with a
 * watch thread beside it, and any other goes to the embedded browser. FUdskrift, FFil and
 * FXmlTraadId describe what is open. AfslutRedigering must run before a DLF document is replaced
 * or the window goes, since it sends what the tool wrote; OnClose sees to that, while OnDestroy
 * only releases.
 */
#include "modules/udskrifter/forms/frameVisUdskriftDialogue.h"

#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "controls/Q27Form.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/DialogueSaveThreadController.h"
#include "modules/udskrifter/controlclasses/Dokumentvaerktoej.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// Null counts as not DLF, so callers may ask before a document is open. Case does not matter.
bool ErDLF(const TDialogueUdskriftStateCO *Udskrift)
{
    return Udskrift && Udskrift->udskriftsType().compare(QLatin1String("DLF"), Qt::CaseInsensitive) == 0;
}

// Nothing is shown when there is no system object; the caller goes on with its work either way.
void VisBesked(const QString &Tekst)
{
    if (TSystemKlasse *system = SystemKlasse()) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, Tekst));
        fejl->SetStyle(48);
        system->ShowMessageBox(fejl.get());
    }
}

} // namespace

TfmVisUdskriftDialogue::TfmVisUdskriftDialogue(QWidget *Parent)
    : QWidget(Parent)
    , FVaerktoej(new TDokumentvaerktoej(this))
{
    setObjectName(QStringLiteral("fmVisUdskriftDialogue"));
    panWebBrowser = new QWidget(this);
    panWebBrowser->setObjectName(QStringLiteral("panWebBrowser"));
    panWebBrowser->setProperty("HelpContext", BrowserHelpContext);
    auto *browserLayout = new QVBoxLayout(panWebBrowser);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    lblVaerktoej = new QLabel(panWebBrowser);
    lblVaerktoej->setObjectName(QStringLiteral("lblVaerktoej"));
    lblVaerktoej->setAlignment(Qt::AlignCenter);
    lblVaerktoej->setWordWrap(true);
    browserLayout->addWidget(lblVaerktoej);
    Build(this,
        Column({Widget(panWebBrowser).Stretch(1), Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext)})
            .Margins(0));
    // Last, because OnCreate clears lblVaerktoej and so needs the controls built.
    OnCreate();
}

TfmVisUdskriftDialogue::~TfmVisUdskriftDialogue()
{
    OnDestroy();
}

bool TfmVisUdskriftDialogue::BaggrundsGem()
{
    // On unless the variable is exactly "NO"; unset or "no" leaves it on. It governs the watch
    // thread, not the uploads in AfslutRedigering.
    return qEnvironmentVariable("Q27_BACKGROUND_SAVE_DLF") != QLatin1String("NO");
}

void TfmVisUdskriftDialogue::OnCreate()
{
    FUdskrift = nullptr;
    FXmlTraadId = 0;
    FFil.clear();
    lblVaerktoej->clear();
}

// Works in two halves. Up to the null check a failure drops the new document and its file and
// leaves the current one open. After it the old document is ended first, so a tool that fails to
// start leaves the frame empty.
void TfmVisUdskriftDialogue::AabnDokument(const QString &Id, TDialogueUdskriftStateCO *Udskrift)
{
    const TTimeglas timeglas;
    fmErrorPanel->RydFejl();
    // Declared outside the try so that the handler can release whichever of the two was set when
    // the exception came.
    TDialogueUdskriftStateCO *ny = nullptr;
    QString fil;
    try {
        ny = TUdskriftsController::SaveDialogueUdskriftToFile(Id, Udskrift, fil);
        if (ErDLF(ny)) {
            // Without a tool the document cannot be edited: nothing of the current one is touched.
            if (!TDokumentvaerktoej::ErInstalleret())
                throw Exception(QStringLiteral("Der er ikke installeret et dokumentværktøj på denne maskine"));
            // Edits that never reached the server go up first; if they still cannot, they are what the
            // user goes on editing.
            const QString gemt = TUdskriftsController::GetGemtDLFFil(ny->ObjectID());
            if (QFileInfo::exists(gemt) && !TUdskriftsController::GemDLFEgenSession(ny)) {
                // QFile::copy does not overwrite, so the fetched file has to go first.
                QFile::remove(fil);
                QFile::copy(gemt, fil);
            }
        }
    } catch (const std::exception &E) {
        if (ny)
            TKOVForretningsKlasse::Free(ny);
        if (!fil.isEmpty())
            QFile::remove(fil);
        TfrmQ27::VisFejl(fmErrorPanel, KanIkkeAabnes, {QString::fromUtf8(E.what())});
        return;
    }
    if (!ny)
        return;

    // The previous document's edits leave under a name of their own before the next one can write the
    // tool's output file.
    if (ErDLF(FUdskrift))
        AfslutRedigering();
    // Comes after AfslutRedigering has taken the old output; anything still here must not pass for
    // output of the new document.
    QFile::remove(TUdskriftsController::GetLiveOutputFile());
    FFil = fil;
    if (ErDLF(ny)) {
        try {
            FVaerktoej->Aabn(fil);
        } catch (const std::exception &E) {
            // Editing of the old document has already ended, so there is no going back to it: both
            // documents are freed.
            TKOVForretningsKlasse::Free(ny);
            QFile::remove(fil);
            FFil.clear();
            if (FUdskrift)
                TKOVForretningsKlasse::Free(FUdskrift);
            FUdskrift = nullptr;
            TfrmQ27::VisFejl(fmErrorPanel, KanIkkeAabnes, {QString::fromUtf8(E.what())});
            return;
        }
        lblVaerktoej->setText(QStringLiteral("Dokumentet redigeres i dokumentværktøjet. Luk vinduet, når du er "
                                             "færdig, så gemmes dokumentet."));
        lblVaerktoej->show();
        // Hidden and not deleted, so that the next document for the browser can use it again.
        if (webBrowser)
            webBrowser->hide();
        if (BaggrundsGem())
            FXmlTraadId
                = TDialogueSaveThreadController::StartXmlOvervaagning(true, TUdskriftsController::PollInterval(), ny);
    } else {
        VisIBrowser(fil);
    }
    // Kept until here because AfslutRedigering works on FUdskrift.
    if (FUdskrift)
        TKOVForretningsKlasse::Free(FUdskrift);
    FUdskrift = ny;
}

void TfmVisUdskriftDialogue::VisIBrowser(const QString &Fil)
{
    if (!webBrowser) {
        // The engine is set up for the process (renderhost as its subprocess) before any browser may exist.
        if (qEnvironmentVariableIsEmpty("QTWEBENGINEPROCESS_PATH"))
            return;
        webBrowser = new QWebEngineView(panWebBrowser);
        webBrowser->setObjectName(QStringLiteral("webBrowser"));
        // Qt's built-in PDF viewer needs both settings; without them a PDF is not shown in the
        // page.
        webBrowser->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
        webBrowser->settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
        panWebBrowser->layout()->addWidget(webBrowser);
    }
    lblVaerktoej->hide();
    webBrowser->show();
    webBrowser->load(QUrl::fromLocalFile(Fil));
}

// Needs a current document: FUdskrift is used unchecked, and both callers test ErDLF first. Each
// upload step catches its own failure, so when the XML cannot be sent the edited document is still
// taken and sent.
void TfmVisUdskriftDialogue::AfslutRedigering()
{
    // The watch goes first, and its upload under way ends, so that it does not send the tool's last XML
    // beside the frame.
    if (FXmlTraadId != 0) {
        // A copy, because FXmlTraadId is overwritten by what StopTraad returns while the wait
        // still needs the old id.
        const int id = FXmlTraadId;
        FXmlTraadId = TDialogueSaveThreadController::StopTraad(id);
        TDialogueSaveThreadController::VentPaaTraad(id, 10000);
    }
    // The tool has to end before its files are read below, or it could still be writing them.
    FVaerktoej->Luk(TUdskriftsController::GetMemberXmlFile());
    try {
        TUdskriftsController::GemDialogueUdskrift(FUdskrift, true, false);
    } catch (const std::exception &E) {
        VisBesked(QStringLiteral("Dokumentets data kunne ikke gemmes: %1\nDe sendes igen, næste gang dokumentet "
                                 "åbnes og gemmes.")
                      .arg(QString::fromUtf8(E.what())));
    }
    try {
        TUdskriftsController::TagLiveOutput(FUdskrift->ObjectID());
    } catch (const std::exception &E) {
        VisBesked(QString::fromUtf8(E.what()));
    }
    // Looks on disk and not at the outcome above, so a file left from an earlier failed upload is
    // sent too, and no thread starts without a file.
    if (QFileInfo::exists(TUdskriftsController::GetGemtDLFFil(FUdskrift->ObjectID())))
        TDialogueSaveThreadController::StartDLFGem(TUdskriftsController::PollInterval(), FUdskrift);
}

void TfmVisUdskriftDialogue::OnClose()
{
    if (FLukket)
        return;
    // Set before the work, so that a second close arriving while a message box is open does
    // nothing.
    FLukket = true;
    const TTimeglas timeglas;
    if (ErDLF(FUdskrift))
        AfslutRedigering();
    if (webBrowser)
        webBrowser->stop();
    try {
        TUdskriftsController::DeleteTempFiles();
    } catch (const std::exception &E) {
        VisBesked(QString::fromUtf8(E.what()));
    }
}

// Uploads nothing, so OnClose must have run first if edits are to be sent. FUdskrift is set to
// null so that the destructor's call after an explicit one does not free it twice.
void TfmVisUdskriftDialogue::OnDestroy()
{
    if (FUdskrift) {
        TKOVForretningsKlasse::Free(FUdskrift);
        FUdskrift = nullptr;
    }
    if (BaggrundsGem() && FXmlTraadId != 0)
        FXmlTraadId = TDialogueSaveThreadController::StopTraad(FXmlTraadId);
}
