#pragma once

// Declares TfmVisUdskriftDialogue: one produced document shown in its window. A document of the
// composition tool ("DLF") is written to a file and edited in the tool, an outside program; while it is
// open a watch thread uploads each member XML file the tool writes, and when it is closed the last XML is
// uploaded and the edited document goes up on a save thread of its own. PDF, TXT and HTML documents are
// shown in an embedded browser, with nothing saved.

#include <QString>
#include <QWidget>

class QLabel;
class QWebEngineView;
class TDialogueUdskriftStateCO;
class TDokumentvaerktoej;
class TfmErrorPanel;

class TfmVisUdskriftDialogue : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BrowserHelpContext = 9010200;
    static constexpr int KanIkkeAabnes = 1901500;

    explicit TfmVisUdskriftDialogue(QWidget *Parent = nullptr);
    // OnDestroy.
    ~TfmVisUdskriftDialogue() override;

    // No current document.
    void OnCreate();
    // Opens the document of the id, or Udskrift when the id is blank. A failure is shown in the error
    // panel as 1901500 with its reason; the frame then holds no document.
    void AabnDokument(const QString &Id, TDialogueUdskriftStateCO *Udskrift);
    // The end of editing: the tool ended, its last member XML uploaded, the edited document's upload
    // started, the work files deleted.
    void OnClose();
    // Releases the document and stops the watch.
    void OnDestroy();

    TDialogueUdskriftStateCO *Udskrift() const { return FUdskrift; }
    int XmlTraadId() const { return FXmlTraadId; }
    TDokumentvaerktoej *Vaerktoej() const { return FVaerktoej; }
    // The file shown or edited; empty without a document.
    QString Fil() const { return FFil; }

    QWidget *panWebBrowser = nullptr;
    QLabel *lblVaerktoej = nullptr;
    // Made when the first document for the browser is shown.
    QWebEngineView *webBrowser = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    // Ends the tool on the current DLF document and sends what it wrote: the last member XML at once,
    // the edited document on a save thread.
    void AfslutRedigering();
    void VisIBrowser(const QString &Fil);
    static bool BaggrundsGem();

    TDialogueUdskriftStateCO *FUdskrift = nullptr;
    int FXmlTraadId = 0;
    TDokumentvaerktoej *FVaerktoej = nullptr;
    QString FFil;
    bool FLukket = false;
};
