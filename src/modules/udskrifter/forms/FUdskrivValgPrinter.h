#pragma once

// Declares TfrmUdskrivValgPrinter, "Udskriv dokument": the user chooses a printer and a document file is
// printed on it. A printer other than the current one becomes the current printer for the rest of the run.

#include <QString>

#include "controls/Q27Dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

class TfrmUdskrivValgPrinter : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    TfrmUdskrivValgPrinter(QWidget *Owner, const QString &Filnavn, const QString &Dokumentnavn);

    // True when the file was sent to a printer and its queue took it.
    static bool Udskriv(QWidget *Owner, const QString &Filnavn, const QString &Dokumentnavn);

    // Prints on the chosen printer and closes; a refused job shows the queue's reason and the dialog
    // stays open.
    void btnUdskrivClick();

    QLabel *lblNavn = nullptr;
    QComboBox *cboPrinters = nullptr;
    QPushButton *btnUdskriv = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHjaelp = nullptr;

private:
    bool UdskrivFil();

    QString FFilnavn;
    QString FDokumentnavn;
};
