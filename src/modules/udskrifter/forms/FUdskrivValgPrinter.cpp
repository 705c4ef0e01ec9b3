/*
 * Sends an existing file to a printer picked from a list. Udskriv runs the dialog modally and
 * answers true when it closed with mrOk, which btnUdskrivClick sets after UdskrivFil has
 * succeeded. A refused job is explained in a message and leaves the dialog open for another
 * printer.
 */
#include "modules/udskrifter/forms/FUdskrivValgPrinter.h"

#include <memory>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "controls/FShowMessage.h"
#include "controls/Q27Layout.h"
#include "platform/Udskrivning.h"

using namespace Q27Layout;

TfrmUdskrivValgPrinter::TfrmUdskrivValgPrinter(QWidget *Owner, const QString &Filnavn, const QString &Dokumentnavn)
    : TfrmQ27Dialog(Owner)
    , FFilnavn(Filnavn)
    , FDokumentnavn(Dokumentnavn)
{
    setObjectName(QStringLiteral("frmUdskrivValgPrinter"));
    setWindowTitle(QStringLiteral("Udskriv dokument"));
    Build(this,
        Column({
                   Q27_CONTROL(lblNavn).Caption("Udskriv dokumentet ").WordWrap(),
                   Form({Field("Til printer", Q27_CONTROL(cboPrinters).MinimumWidth(280))}),
                   Row({Stretch(), Q27_CONTROL(btnUdskriv).Caption("&Udskriv").Default(),
                       Q27_CONTROL(btnAnnuller).Caption("&Annuller").NoAutoDefault(),
                       Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
               })
            .KeepFixedSize());
    if (Dokumentnavn.isEmpty())
        lblNavn->hide();
    else
        lblNavn->setText(QStringLiteral("Udskriv dokumentet ") + Dokumentnavn);
    // Only an existing file can be printed.
    btnUdskriv->setEnabled(!Filnavn.isEmpty() && QFileInfo(Filnavn).isFile());
    cboPrinters->addItems(TUdskrivning::Printere());
    // findText gives -1 when the current printer is not in the list; the box then keeps the entry
    // it selected by itself.
    const int aktuel = cboPrinters->findText(TUdskrivning::AktuelPrinter());
    if (aktuel >= 0)
        cboPrinters->setCurrentIndex(aktuel);
    connect(btnUdskriv, &QPushButton::clicked, this, [this] { btnUdskrivClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [this] { acHjaelpExecute(); });
}

bool TfrmUdskrivValgPrinter::Udskriv(QWidget *Owner, const QString &Filnavn, const QString &Dokumentnavn)
{
    const std::unique_ptr<TfrmUdskrivValgPrinter> dialog(
        TfrmQ27Dialog::Create<TfrmUdskrivValgPrinter>(Owner, Filnavn, Dokumentnavn));
    return dialog->exec() == Q27ModalResult::mrOk;
}

void TfrmUdskrivValgPrinter::btnUdskrivClick()
{
    // The method can be called without the button, so the file test made in the constructor is
    // honoured here as well.
    if (!btnUdskriv->isEnabled())
        return;
    if (UdskrivFil())
        done(Q27ModalResult::mrOk);
}

bool TfrmUdskrivValgPrinter::UdskrivFil()
{
    const QString valgt = cboPrinters->currentText();
    // The choice becomes the current printer before the job is sent and stays so if the job is
    // refused. An empty list gives an empty name, which leaves the current printer alone.
    if (!valgt.isEmpty() && valgt != TUdskrivning::AktuelPrinter())
        TUdskrivning::SetAktuelPrinter(valgt);
    try {
        // Without a document name the job is called after the file, without its folder:
        // "c:/tmp/brev.pdf" becomes "brev.pdf".
        TUdskrivning::UdskrivFil(
            FFilnavn, FDokumentnavn.isEmpty() ? QFileInfo(FFilnavn).fileName() : FDokumentnavn, valgt);
    } catch (const EUdskrivningAfvist &E) {
        TfrmShowMessage::VisMeddelelse(QStringLiteral("OK"), windowTitle(), E.Message());
        return false;
    }
    return true;
}
