/*
 * Checks Ed25519 signatures with OpenSSL and reports a refusal as an ESignatureError. VerifyFile
 * maps the file, lets SignedBytes put the name line before its bytes, and hands the result to
 * Verify with the configured key. The signature is passed in by the caller, and ReadSignature can
 * fetch it. Verify returns no value: coming back without an exception means that the signature
 * matched.
 */
#include "modules/main/UpdateSignature.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QFile>
#include <QFileInfo>

#include "platform/Q27Config.h"

namespace {

struct TPKeyDeleter
{
    void operator()(EVP_PKEY *Key) const { EVP_PKEY_free(Key); }
};
struct TMdCtxDeleter
{
    void operator()(EVP_MD_CTX *Ctx) const { EVP_MD_CTX_free(Ctx); }
};

constexpr qsizetype kSignaturLaengde = 64;

// The Ed25519 key of its base64 DER form; null when it is none.
std::unique_ptr<EVP_PKEY, TPKeyDeleter> LaesNoegle(const QByteArray &PublicKey)
{
    const auto base64 = QByteArray::fromBase64Encoding(PublicKey.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray &der = base64.decoded;
    // Decoding is strict: one stray character inside the text refuses the whole key, while white
    // space around it is trimmed first.
    if (!base64 || der.isEmpty())
        return nullptr;
    const auto *start = reinterpret_cast<const unsigned char *>(der.constData());
    const unsigned char *slut = start;
    std::unique_ptr<EVP_PKEY, TPKeyDeleter> noegle(d2i_PUBKEY(nullptr, &slut, long(der.size())));
    // d2i_PUBKEY moves slut past what it parsed, so a key followed by extra bytes is refused here,
    // as is a key of another type, such as RSA.
    if (!noegle || slut != start + der.size() || EVP_PKEY_get_base_id(noegle.get()) != EVP_PKEY_ED25519)
        return nullptr;
    return noegle;
}

} // namespace

void TUpdateSignature::Verify(
    QByteArrayView Bytes, QByteArrayView Signature, const QByteArray &PublicKey, const QString &Navn)
{
    const auto noegle = LaesNoegle(PublicKey);
    std::unique_ptr<EVP_MD_CTX, TMdCtxDeleter> ctx(EVP_MD_CTX_new());
    // An empty file has no bytes to point at.
    static const unsigned char ingen = 0;
    // No digest is named because Ed25519 does its own hashing; for the same reason the message is
    // verified in one call, not in pieces.
    const bool kontrolleret
        = noegle && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, noegle.get()) == 1;
    // The extra byte that ReadSignature may return makes an overlong signature 65 bytes, which
    // fails this length test.
    const bool gyldig = kontrolleret && Signature.size() == kSignaturLaengde
        && EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(Signature.data()),
               size_t(Signature.size()),
               Bytes.isEmpty() ? &ingen : reinterpret_cast<const unsigned char *>(Bytes.data()), size_t(Bytes.size()))
            == 1;
    // Nothing of a refusal may stay behind for the next user of the library.
    ERR_clear_error();
    // Tested before gyldig, which is false in this case too, so that an unusable key is not
    // reported as a changed file.
    if (!kontrolleret)
        throw ESignatureError(
            QStringLiteral("%1 kan ikke kontrolleres: [update] publickey i q27.conf er ikke en gyldig Ed25519-nøgle")
                .arg(Navn));
    if (!gyldig)
        throw ESignatureError(
            QStringLiteral("Signaturen af %1 passer ikke: filen er ændret eller signeret med en anden nøgle")
                .arg(Navn));
}

QByteArray TUpdateSignature::ReadSignature(const QString &Sti)
{
    QFile signatur(Sti);
    if (!QFileInfo(Sti).isFile() || !signatur.open(QIODevice::ReadOnly))
        throw ESignatureError(QStringLiteral("Signaturen %1 mangler").arg(Sti));
    // One byte more than a signature is enough to tell a longer file.
    return signatur.read(kSignaturLaengde + 1);
}

QByteArray TUpdateSignature::SignedBytes(const QString &SigneretNavn, QByteArrayView Bytes)
{
    QByteArray signeret = "q27-signed-file " + SigneretNavn.toUtf8() + "\n";
    signeret.append(Bytes);
    return signeret;
}

void TUpdateSignature::VerifyFile(
    const QString &Sti, QByteArrayView Signature, const QString &SigneretNavn, const QString &Navn)
{
    QFile fil(Sti);
    if (!fil.open(QIODevice::ReadOnly))
        throw ESignatureError(QStringLiteral("%1 kan ikke læses: %2").arg(Navn, fil.errorString()));
    const qint64 stoerrelse = fil.size();
    // An empty file cannot be mapped; it goes on as a null pointer of length 0, and the name line
    // alone is verified.
    const uchar *bytes = stoerrelse > 0 ? fil.map(0, stoerrelse) : nullptr;
    if (stoerrelse > 0 && !bytes)
        throw ESignatureError(QStringLiteral("%1 kan ikke læses: %2").arg(Navn, fil.errorString()));
    Verify(SignedBytes(SigneretNavn, QByteArrayView(bytes, stoerrelse)), Signature, Q27Config().UpdatePublicKey, Navn);
}
