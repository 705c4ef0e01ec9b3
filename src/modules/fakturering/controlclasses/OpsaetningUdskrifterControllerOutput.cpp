// The output of the print-template controller: the check of the data lists, the preview, the print to a
// queue, the PDF files and their mail.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/controlclasses/Q27MapiMailController.h"
#include "modules/main/Q27FileUtils.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"
#include "platform/Udskrivning.h"

namespace {

// Holds one replaceable dialog for the whole process, created on first use. It is returned by
// reference so that SetPrintDialog can assign through it; while it is empty, UdskrivSider falls
// back to QtPrintDialog.
TOpsaetningUdskrifterController::TPrintDialog &PrintDialogHook()
{
    static TOpsaetningUdskrifterController::TPrintDialog dialog;
    return dialog;
}

// Valg is both input and output: it presets the dialog and is overwritten only on acceptance. A
// cancel returns false and leaves it as it came.
bool QtPrintDialog(QWidget *Owner, TPrintValg &Valg)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Valg.Printer.isEmpty())
        printer.setPrinterName(Valg.Printer);
    printer.setCopyCount(Valg.Kopier);
    printer.setDocName(Valg.Dokument);
    QPrintDialog dialog(&printer, Owner);
    // The pages go as one document, to a queue or a PDF file (the one target without a queue); a page range is
    // no choice here.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The PDF format alone is not enough; a file name must be set too. One of Fil and Printer is
    // then cleared, because UdskrivSider takes the file route whenever Fil is filled, and a file
    // name from an earlier choice would otherwise win over a newly chosen queue.
    const bool fil = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    Valg.Fil = fil ? printer.outputFileName() : QString();
    Valg.Printer = fil ? QString() : printer.printerName();
    Valg.Kopier = std::max(1, printer.copyCount());
    return true;
}

// One data list that a template type needs, with the message CheckData raises when the need is not
// met.
struct TUdskKrav
{
    TUdskDataListe Liste;
    // Present is enough; else at least one object.
    bool TomTilladt;
    const char *Tekst;
};

// The order of the entries decides which message the user sees, since CheckData stops at the first
// unmet one: an invoice lacking both property and customer data reports "Mangler ejendomsdata".
// Line lists are marked true, so an invoice without lines passes as long as the list itself is
// present.
std::vector<TUdskKrav> KravTilData(const QString &Skabelontype)
{
    using L = TUdskDataListe;
    if (Skabelontype == QLatin1String("UDSKTYPE_FAKTURA") || Skabelontype == QLatin1String("UDSKTYPE_GIRO")
        || Skabelontype == QLatin1String("UDSKTYPE_ORDRE"))
        return {{L::Ejendom, false, "Mangler ejendomsdata"}, {L::Fakturaer, false, "Mangler fakturadata"},
            {L::Kunder, false, "Mangler kundedata"},
            {L::Leveringsoplysninger, false, "Mangler leveringsoplysningerdata"},
            {L::Fakturalinier, true, "Mangler fakturaliniedata"},
            {L::Indbetalingsmaader, false, "Mangler indbetalingsmaadedata"},
            {L::Betalingsbetingelser, false, "Mangler betalingsbetingelserdata"}};
    if (Skabelontype == QLatin1String("UDSKTYPE_KONTOUDTOG"))
        return {{L::Kontoudtog, false, "Mangler kontoudtogdata"}, {L::Ejendom, false, "Mangler ejendomsdata"},
            {L::Kunder, false, "Mangler kundedata"}, {L::Kontolinier, true, "Mangler kontoliniedata"},
            {L::Indbetalingsmaader, false, "Mangler indbetalingsmaadedata"}};
    if (Skabelontype == QLatin1String("UDSKTYPE_KUNDELISTE"))
        return {{L::Ejendom, false, "Mangler ejendomsdata"}, {L::Kunder, false, "Mangler kundedata"}};
    if (Skabelontype == QLatin1String("UDSKTYPE_VARELISTE"))
        return {{L::Ejendom, false, "Mangler ejendomsdata"}, {L::Varer, true, "Mangler varedata"}};
    if (Skabelontype == QLatin1String("UDSKTYPE_TILBUD"))
        return {{L::Ejendom, false, "Mangler ejendomsdata"}, {L::Kunder, false, "Mangler kundedata"},
            {L::Fakturaer, false, "Mangler fakturadata"},
            {L::Indbetalingsmaader, false, "Mangler indbetalingsmaadedata"},
            {L::Betalingsbetingelser, false, "Mangler betalingsbetingelserdata"}};
    if (Skabelontype == QLatin1String("UDSKTYPE_DEBITORLISTE"))
        return {{L::Ejendom, false, "Mangler ejendomsdata"}, {L::Debitorliste, false, "Mangler debitorlistedata"},
            {L::Debitorlinier, true, "Mangler debitorliniedata"}};
    // A type not named above has no requirements, so CheckData lets it through.
    return {};
}

// Can still return null when the application has no active window; the dialog then opens without a
// parent.
QWidget *UdskriftEjer(QWidget *Owner)
{
    return Owner ? Owner : QApplication::activeWindow();
}

} // namespace

// Replaces the dialog for every controller, not just one. An empty function brings QtPrintDialog
// back.
void TOpsaetningUdskrifterController::SetPrintDialog(TPrintDialog Dialog)
{
    PrintDialogHook() = std::move(Dialog);
}

void TOpsaetningUdskrifterController::CheckData() const
{
    const QString type = GetSkabelontype();
    if (type.isEmpty())
        throw Exception(QStringLiteral("Controller er ikke korrekt initialiseret."));
    for (const TUdskKrav &krav : KravTilData(type)) {
        // A null pointer means the list was never supplied, which is refused for every entry. A
        // supplied list with 0 objects is refused only where TomTilladt is false: an empty Kunder
        // raises, an empty Fakturalinier does not.
        const TUdskObjekter *liste = DataListe(krav.Liste);
        if (!liste || (!krav.TomTilladt && liste->empty()))
            throw Exception(QString::fromLatin1(krav.Tekst));
    }
}

// Prints the pages FReport already holds, so the caller must have prepared the report. False means
// a cancelled dialog or a report without pages; failures to write or print are raised. FPrinted is
// only ever set to true here, so callers reset it first.
bool TOpsaetningUdskrifterController::UdskrivSider(bool ShowDialog, QWidget *Owner)
{
    TPrintValg valg;
    if (FGemtValg)
        valg = *FGemtValg;
    else
        valg.Printer = TUdskrivning::AktuelPrinter();
    // Set after the remembered choice is copied, so that a later print does not carry the previous
    // document's name.
    valg.Dokument = Dokumentnavn.isEmpty() ? FReport->Name : Dokumentnavn;
    // The dialog is skipped only when reuse is on and a choice exists. In a batch of three
    // starting without one, the first print asks and the other two follow its answer. With reuse
    // off, the remembered choice merely presets the dialog.
    const bool genbrug = ReusePrintOptions && FGemtValg;
    if (ShowDialog && !genbrug) {
        const TPrintDialog &dialog = PrintDialogHook();
        if (!(dialog ? dialog(UdskriftEjer(Owner), valg) : QtPrintDialog(UdskriftEjer(Owner), valg)))
            return false;
    }
    // The choice serves the batch's further prints, also when the queue refuses this one.
    FGemtValg = valg;
    if (FReport->PageCount() == 0)
        return false;
    if (!valg.Fil.isEmpty()) {
        QString fejl;
        if (!ReportOutput::WritePdf(*FReport, valg.Fil, &fejl))
            throw Exception(QStringLiteral("Filen %1 kan ikke skrives. Årsag: %2").arg(valg.Fil, fejl));
        FPrinted = true;
        return true;
    }
    // A queue receives the report as a temporary PDF, written once and used for all copies.
    const QString fil = TQ27FileUtils::MakeTempFileName(QStringLiteral("udskrift"), QStringLiteral("pdf"), QString());
    QString fejl;
    if (!ReportOutput::WritePdf(*FReport, fil, &fejl))
        throw Exception(QStringLiteral("Udskriften kunne ikke dannes: %1").arg(fejl));
    const QString titel = FReport->Name.isEmpty() ? QStringLiteral("Q27 - Udskrift") : FReport->Name;
    try {
        // Each copy is a separate hand-over: Kopier = 3 calls UdskrivFil three times. If the
        // second call raises, the first copy has already been handed over and FPrinted stays
        // unchanged.
        for (int kopi = 0; kopi < std::max(1, valg.Kopier); ++kopi)
            TUdskrivning::UdskrivFil(fil, titel, valg.Printer);
    } catch (...) {
        QFile::remove(fil);
        throw;
    }
    // Deleted as soon as the loop ends, so UdskrivFil must be finished with the file when it
    // returns.
    QFile::remove(fil);
    FPrinted = true;
    return true;
}

bool TOpsaetningUdskrifterController::Print(bool ShowDialog)
{
    FPrinted = false;
    // Checked before the layout, so a missing list raises its own message and no pages are
    // prepared.
    CheckData();
    PrepareReport();
    return UdskrivSider(ShowDialog, nullptr);
}

// The result tells whether something was printed from the window, not whether the preview was
// shown.
bool TOpsaetningUdskrifterController::Preview(QWidget *Owner)
{
    FPrinted = false;
    CheckData();
    PrepareReport();
    return VisSider(Owner, QStringLiteral("frmVisSkabelonUdskrift"),
        FReport->Name.isEmpty() ? QStringLiteral("Vis udskrift") : FReport->Name);
}

bool TOpsaetningUdskrifterController::VisSider(QWidget *Owner, const QString &Navn, const QString &Titel)
{
    FPrinted = false;
    // The window lives on the stack and owns the widgets created below, so they are deleted with
    // it.
    QDialog vindue(UdskriftEjer(Owner));
    vindue.setObjectName(Navn);
    vindue.setWindowTitle(Titel);
    vindue.resize(900, 700);
    auto *preview = new TQ27frxPreview(&vindue);
    preview->setObjectName(QStringLiteral("frxPreview"));
    // The window keeps the pages it shows, whatever a print from it lays out anew.
    const std::shared_ptr<TReport> sider = FReport;
    preview->SetReport(sider.get());
    auto *udskriv = new QPushButton(QStringLiteral("&Udskriv..."), &vindue);
    udskriv->setObjectName(QStringLiteral("btnUdskriv"));
    auto *luk = new QPushButton(QStringLiteral("&Luk"), &vindue);
    luk->setObjectName(QStringLiteral("btnLuk"));
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(udskriv);
    knapper->addStretch();
    knapper->addWidget(luk);
    auto *layout = new QVBoxLayout(&vindue);
    layout->addLayout(knapper);
    layout->addWidget(preview, 1);
    QObject::connect(luk, &QPushButton::clicked, &vindue, &QDialog::reject);
    // Capturing the local window by reference works because exec() below blocks until it closes.
    // Exceptions are caught inside the handler, as they must not travel through Qt's event loop. A
    // cancelled dialog gives false and keeps the preview open.
    QObject::connect(udskriv, &QPushButton::clicked, &vindue, [this, &vindue] {
        try {
            if (UdskrivSider(true, &vindue))
                vindue.accept();
        } catch (const std::exception &E) {
            // A refused job leaves the preview open, so the user can choose another printer.
            ShowKOVMessageBox(FailureText(E), QStringLiteral("Q27"), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
        }
    });
    preview->setFocus();
    vindue.exec();
    return FPrinted;
}

QString TOpsaetningUdskrifterController::PdfFolder()
{
    return TQ27FileUtils::GetTempSubDir(QStringLiteral("fakturering"));
}

// A bad name raises, whereas a failed write returns false with the reason in FSidsteFejl.
// CheckData is not called here.
bool TOpsaetningUdskrifterController::ExportPdf(const QString &FileName)
{
    FSidsteFejl.clear();
    // Only a bare name is accepted, which keeps the file inside PdfFolder: "a/b.pdf" has the file
    // name "b.pdf" and is refused. "." and ".." equal their own file names, so they need separate
    // tests.
    if (FileName.isEmpty() || QFileInfo(FileName).fileName() != FileName || FileName == QLatin1String("..")
        || FileName == QLatin1String("."))
        throw Exception(QStringLiteral("Ugyldigt filnavn til PDF-filen: %1").arg(FileName));
    const QString fil = PdfFolder() + QLatin1Char('/') + FileName;
    PrepareReport();
    if (!ReportOutput::WritePdf(*FReport, fil, &FSidsteFejl))
        return false;
    // Only files that were written join the list that SendPdfMail attaches.
    FPdfFiles << fil;
    return true;
}

// Goes by the folder's contents rather than the list, so PDF files from earlier exports are
// removed too. Files recorded in FMailedeFiler stay on disk.
void TOpsaetningUdskrifterController::ClearPdfFiles()
{
    FPdfFiles.clear();
    const QDir mappe(PdfFolder());
    for (const QFileInfo &fil : mappe.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
        if (FMailedeFiler.count(fil.absoluteFilePath()) == 0)
            QFile::remove(fil.absoluteFilePath());
    }
}

// Art ends the first sentence directly before the line break, so any closing punctuation must come
// with it.
QString TOpsaetningUdskrifterController::MailTekst(const QString &Art)
{
    return QString::fromUtf8("Din meddelelse er klar til at blive sendt med vedhæftet ") + Art
        + QStringLiteral("\r\n\r\n")
        + QString::fromUtf8("Hvis der er problemer med at åbne det vedhæftede dokument eller hvis vareteksten ikke "
                            "vises på fakturaen, skal du vælge Adobe Reader til at åbne vedhæftede fil med.")
        + QStringLiteral("\r\n\r\n") + QStringLiteral("Den nyeste Adobe Reader kan hentes gratis på ")
        + QStringLiteral("https://get.adobe.com/reader/");
}

// A refused mail and an exception end alike: false, the reason in FSidsteFejl, and FPdfFiles
// untouched, so the same files can be sent again.
bool TOpsaetningUdskrifterController::SendPdfMail(const QString &Subject, const QString &Body, const QString &FromName,
    const QString &FromAdress, const QString &RecipientName, const QString &RecipientAddress)
{
    FSidsteFejl.clear();
    try {
        const TMailResultat svar = TQ27MapiMailController::SendMail(
            Subject, Body, FromName, FromAdress, RecipientName, RecipientAddress, FPdfFiles);
        if (!svar.Afleveret()) {
            FSidsteFejl = svar.Tekst;
            return false;
        }
    } catch (const std::exception &E) {
        FSidsteFejl = FailureText(E);
        return false;
    }
    // Must come before ClearPdfFiles, which empties FPdfFiles and would delete the attachments
    // just handed over. The absolute path is the form ClearPdfFiles looks up.
    for (const QString &fil : FPdfFiles)
        FMailedeFiler.insert(QFileInfo(fil).absoluteFilePath());
    ClearPdfFiles();
    return true;
}
