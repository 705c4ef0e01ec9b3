#include "modules/fakturering/controlclasses/Q27MapiMailController.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include "kovtools/KOVSystemClass.h"
#include "platform/Q27Config.h"

namespace {

// xdg-email starts the mail program and returns at once when it runs already, but stays with a program
// it had to start until that ends: a program still running by then has shown the new mail.
constexpr int kMailprogramSvarMs = 10000;

// The mail program takes the address into a mailto: address: a character that ends the address there, or a
// leading "-" that reads as an option, could add attachments or recipients the user never chose.
bool BrugbarMailadresse(const QString &Adresse)
{
    static const QRegularExpression adresse(
        QStringLiteral("^[^-\\s?&,;:<>\"'%/][^\\s?&,;:<>\"'%/]*@[^\\s?&,;:<>\"'%/@]+$"));
    return adresse.match(Adresse).hasMatch();
}

} // namespace

QString TQ27MapiMailController::Fejltekst(int Kode)
{
    switch (Kode) {
    case 1:
        return QString::fromUtf8(": Mailprogrammet forstod ikke kaldet; der blev ikke oprettet nogen mail.");
    case 2:
        return QString::fromUtf8(": En vedhæftet fil blev ikke fundet; der blev ikke oprettet nogen mail.");
    case IntetMailprogram:
        return QString::fromUtf8(
            ": Der er ikke noget mailprogram på denne computer; der blev ikke oprettet nogen mail.");
    case 4:
        return QString::fromUtf8(": Mailprogrammet kunne ikke oprette mailen.");
    case 5:
        return QString::fromUtf8(": Der er ikke adgang til en vedhæftet fil; der blev ikke oprettet nogen mail.");
    default:
        return QString::fromUtf8(": Mailprogrammet sluttede med en ukendt fejlkode.");
    }
}

TMailResultat TQ27MapiMailController::SendMail(const QString &Subject, const QString &Body, const QString &FromName,
    const QString &FromAdress, const QString &RecipientName, const QString &RecipientAddress,
    const QStringList &Attachments)
{
    Q_UNUSED(FromName)
    Q_UNUSED(FromAdress)
    Q_UNUSED(RecipientName)
    QStringList argumenter{
        QStringLiteral("--utf8"), QStringLiteral("--subject"), Subject, QStringLiteral("--body"), Body};
    for (const QString &fil : Attachments)
        argumenter << QStringLiteral("--attach") << fil;
    if (!RecipientAddress.trimmed().isEmpty())
        argumenter << RecipientAddress.trimmed();

    TMailResultat resultat;
    const QString program = Q27Config().MailProgram.trimmed();
    if (!RecipientAddress.trimmed().isEmpty() && !BrugbarMailadresse(RecipientAddress.trimmed())) {
        resultat.Kode = UbrugeligAdresse;
        resultat.Tekst = QString::number(resultat.Kode)
            + QString::fromUtf8(": Mailadressen \"%1\" kan ikke bruges; der blev ikke oprettet nogen mail.")
                  .arg(RecipientAddress.trimmed());
    } else if (program.isEmpty()) {
        resultat.Kode = IntetMailprogram;
    } else {
        // Owned by the application once it outlives the call: the mail program it started keeps running.
        auto *proces = new QProcess(QCoreApplication::instance());
        proces->setProcessChannelMode(QProcess::ForwardedChannels);
        proces->start(program, argumenter);
        if (!proces->waitForStarted()) {
            resultat.Kode = IntetMailprogram;
        } else if (!proces->waitForFinished(kMailprogramSvarMs)) {
            QObject::connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
            return resultat;
        } else if (proces->exitStatus() != QProcess::NormalExit) {
            resultat.Kode = -1;
        } else {
            resultat.Kode = proces->exitCode();
        }
        delete proces;
    }
    if (resultat.Afleveret())
        return resultat;
    if (resultat.Tekst.isEmpty())
        resultat.Tekst = QString::number(resultat.Kode) + Fejltekst(resultat.Kode);
    ShowKOVMessageBox(
        resultat.Tekst + QStringLiteral("\r\n\r\nTjek opsætning af mail program - kontakt eventuelt Rudsholm."),
        QStringLiteral("Q27"), KOVMessageBox::MB_OK);
    return resultat;
}
