#pragma once

// Declares TfrmBekraeftImportRTF, "Indlæs ændringer foretaget i ekstern teksteditor": while the RTF
// editor's text is open in an outside editor, "&Indlæs" reads the file back into the editor.

#include <QString>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class QTextEdit;

class TfrmBekraeftImportRTF : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    TfrmBekraeftImportRTF(QWidget *Owner, QTextEdit *Editor, const QString &Filnavn);

    // True when the file was read into the editor.
    static bool Bekraeft(QWidget *Owner, QTextEdit *Editor, const QString &Filnavn);

    // Reads the file into the editor and closes; a file that cannot be read is reported and the
    // dialog stays open.
    void btnIndlaesClick();

    QLabel *lblIkon = nullptr;
    QLabel *lblTekst1 = nullptr;
    QLabel *lblTekst2 = nullptr;
    QPushButton *btnIndlaes = nullptr;
    QPushButton *btnAnnuller = nullptr;

private:
    QTextEdit *FEditor;
    QString FFilnavn;
};
