#pragma once

// Ed25519 keys that sign the update tests' catalogs: the demo key, whose public half is the built-in
// [update] publickey and whose private half lives only here, and new keys of a stranger.

#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QByteArray>
#include <QFile>
#include <QString>

class TSigningKey
{
public:
    static TSigningKey Demo()
    {
        static const char pem[] = "-----BEGIN PRIVATE KEY-----\n"
                                  "MC4CAQAwBQYDK2VwBCIEIAV+CvhIvMKrFrbwgU5pm4jxKdypG9yI6QuX2Bgeowd8\n"
                                  "-----END PRIVATE KEY-----\n";
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem, -1), &BIO_free);
        return TSigningKey(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    }
    static TSigningKey Stranger()
    {
        EVP_PKEY *key = nullptr;
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
        if (ctx && EVP_PKEY_keygen_init(ctx.get()) == 1)
            EVP_PKEY_keygen(ctx.get(), &key);
        return TSigningKey(key);
    }

    QByteArray Sign(const QByteArray &Bytes) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        QByteArray signature(64, '\0');
        size_t length = size_t(signature.size());
        if (!FKey || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, FKey.get()) != 1
            || EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                   reinterpret_cast<const unsigned char *>(Bytes.constData()), size_t(Bytes.size()))
                != 1)
            return QByteArray();
        return signature.left(qsizetype(length));
    }
    // Writes Path + ".sig", the signature of the file at Path.
    bool SignFile(const QString &Path) const
    {
        QFile file(Path);
        QFile signature(Path + QStringLiteral(".sig"));
        return file.open(QIODevice::ReadOnly) && signature.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && signature.write(Sign(file.readAll())) == 64;
    }
    // The signature of a tool's file offered as Name, as the publisher makes it.
    QByteArray SignAs(const QString &Name, const QByteArray &Bytes) const
    {
        return Sign("q27-signed-file " + Name.toUtf8() + "\n" + Bytes);
    }
    // Writes Path + ".sig", the signature of the tool's file at Path offered as Name.
    bool SignFileAs(const QString &Path, const QString &Name) const
    {
        QFile file(Path);
        QFile signature(Path + QStringLiteral(".sig"));
        return file.open(QIODevice::ReadOnly) && signature.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && signature.write(SignAs(Name, file.readAll())) == 64;
    }
    // The public half as [update] publickey holds it.
    QByteArray PublicKey() const
    {
        unsigned char *der = nullptr;
        const int length = FKey ? i2d_PUBKEY(FKey.get(), &der) : 0;
        const QByteArray key = length > 0 ? QByteArray(reinterpret_cast<const char *>(der), length).toBase64() : "";
        OPENSSL_free(der);
        return key;
    }

private:
    explicit TSigningKey(EVP_PKEY *Key)
        : FKey(Key, &EVP_PKEY_free)
    { }

    std::shared_ptr<EVP_PKEY> FKey;
};
