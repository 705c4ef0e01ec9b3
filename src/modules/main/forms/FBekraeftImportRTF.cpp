/*
 * Runs a modal dialog that waits while the user works in the outside editor, then reads the file
 * into the Qt document. Bekraeft creates the dialog, runs it and frees it; btnIndlaesClick does
 * the reading and accepts only afterwards. A failed read can therefore be tried again in the same
 * dialog, and cancelling leaves the document as it was.
 */
#include "modules/main/forms/FBekraeftImportRTF.h"

#include <memory>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

#include "controls/FShowMessage.h"
#include "controls/Q27Layout.h"
#include "platform/Rtf.h"
#include "platform/Win1252.h"

using namespace Q27Layout;

// The close button and system menu are masked out of the usual dialog flags. Editor is kept as a
// bare pointer that the dialog does not own, so it must outlive the dialog.
TfrmBekraeftImportRTF::TfrmBekraeftImportRTF(QWidget *Owner, QTextEdit *Editor, const QString &Filnavn)
    : TfrmQ27Dialog(Owner, DialogFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint))
    , FEditor(Editor)
    , FFilnavn(Filnavn)
{
    setObjectName(QStringLiteral("frmBekraeftImportRTF"));
    setWindowTitle(QString::fromUtf8("Indlæs ændringer foretaget i ekstern teksteditor"));
    Build(this,
        Column(
            {
                Row({Q27_CONTROL(lblIkon).Align(Qt::AlignTop),
                    Column({Q27_CONTROL(lblTekst1)
                                   .Caption(QString::fromUtf8("Teksten er gemt i fil i TEMP folder og kan nu tilrettes "
                                                              "i ekstern teksteditor. "))
                                   .WordWrap(),
                               Q27_CONTROL(lblTekst2)
                                   .Caption(QString::fromUtf8(
                                       "Når ændringer er gemt og dokumentet er lukket, kan filen indlæses i Q27."))
                                   .WordWrap()})
                        .Stretch(1)}),
                Row({Stretch(), Q27_CONTROL(btnIndlaes).Caption(QString::fromUtf8("&Indlæs")).Default(),
                    Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
            })
            .KeepFixedSize());
    lblIkon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    // A wrapping label can shrink to a narrow column; the minimum keeps its lines readable.
    lblTekst1->setMinimumWidth(360);
    connect(btnIndlaes, &QPushButton::clicked, this, [this] { btnIndlaesClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { reject(); });
}

bool TfrmBekraeftImportRTF::Bekraeft(QWidget *Owner, QTextEdit *Editor, const QString &Filnavn)
{
    const std::unique_ptr<TfrmBekraeftImportRTF> dialog(
        TfrmQ27Dialog::Create<TfrmBekraeftImportRTF>(Owner, Editor, Filnavn));
    return dialog->exec() == Q27ModalResult::mrOk;
}

void TfrmBekraeftImportRTF::btnIndlaesClick()
{
    QFile fil(FFilnavn);
    // An outside editor that still holds the file may have left it locked or half written.
    QByteArray indhold;
    if (fil.open(QIODevice::ReadOnly))
        indhold = fil.readAll();
    // A file that cannot be opened and one that yields no bytes both end here, so an empty file is
    // refused too and never clears the editor.
    if (indhold.isEmpty()) {
        TfrmShowMessage::VisMeddelelse(QStringLiteral("OK"), windowTitle(),
            QStringLiteral("Fejl i load af: ") + FFilnavn
                + QString::fromUtf8(". Fejlen kan skyldes, at filen stadig er åben i ekstern editor."));
        return;
    }
    // The bytes are decoded as Windows-1252 before the RTF reader gets them, and the editor's own
    // document is the target.
    Rtf::Laes(Win1252::ToUnicode(indhold), *FEditor->document());
    accept();
}
