/*
 * Signs a text with HMAC-SHA-256 under a random key of 32 bytes, made at the first call and kept
 * until the process ends.
 */
#include "StandinSignatur.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

QString StandinSignatur(const QByteArray &Tekst)
{
    static const QByteArray noegle = [] {
        QByteArray tal(32, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(tal.data()), tal.size() / 4);
        return tal;
    }();
    return QString::fromLatin1(QMessageAuthenticationCode::hash(Tekst, noegle, QCryptographicHash::Sha256).toHex());
}
