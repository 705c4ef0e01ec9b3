#pragma once

// Declares ESignatureError and TUpdateSignature.
//
// The authenticity of what the update catalog offers to install: beside each client release file and
// tool setup program (or tool package) lies "<file>.sig", the 64-byte Ed25519 signature of the file's
// bytes, made with the publisher's private key. The public key is "[update] publickey" of q27.conf.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/Exception.h"

// A file that is not installed: its signature is missing or does not match, or there is no valid key to
// check it with.
class ESignatureError : public Exception
{
    Q27_EXCEPTION_CLASS(ESignatureError)
public:
    using Exception::Exception;
};

class TUpdateSignature
{
public:
    TUpdateSignature() = delete;

    static inline const QString Endelse = QStringLiteral(".sig");

    // Raises ESignatureError unless Signature is the Ed25519 signature of Bytes by PublicKey (base64 of
    // the key's DER form). Navn names the file in the message.
    static void Verify(
        QByteArrayView Bytes, QByteArrayView Signature, const QByteArray &PublicKey, const QString &Navn);
    // The signature file at Sti; raises ESignatureError when there is none.
    static QByteArray ReadSignature(const QString &Sti);
    // Verify for the bytes of the file at Sti with the key of q27.conf. Sti should be a copy only the
    // user can change, so that the bytes checked are those used afterwards.
    static void VerifyFile(const QString &Sti, QByteArrayView Signature, const QString &Navn);
};
