#include "modules/main/forms/FBilagPaaVejViewer.h"

#include <QUrl>

#include "platform/Q27Config.h"

TfrmBilagPaaVejViewer::TfrmBilagPaaVejViewer(
    const QString &Url, int Height, int Width, int Left, int Top, TfrmQ27 *Ejer)
    : TfrmChromiumViewer(Ejer)
{
    setObjectName(QStringLiteral("frmBilagPaaVejViewer"));
    setWindowTitle(QString::fromUtf8("Bilag på vej"));
    SetNyUrl(Url);
    SetEjerForm(Ejer);
    setGeometry(Left, Top, Width, Height);
}

QString TfrmBilagPaaVejViewer::AdresseSkabelon()
{
    // The host is taken as a host only: a value with a scheme or path of its own keeps its host part.
    QString host = Q27Config().EfakturaHost.trimmed();
    const QUrl som(host.contains(QStringLiteral("://")) ? host : QStringLiteral("https://") + host);
    if (!som.host().isEmpty())
        host = som.host() + (som.port() > 0 ? QStringLiteral(":%1").arg(som.port()) : QString());
    return QStringLiteral("https://%1/bilagpaavej?cvr=%d").arg(host);
}

QString TfrmBilagPaaVejViewer::Adresse(int Cvr)
{
    return QString::asprintf(AdresseSkabelon().toUtf8().constData(), Cvr);
}
