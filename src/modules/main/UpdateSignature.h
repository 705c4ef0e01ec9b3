#pragma once

// Declares ESignatureError and TUpdateSignature.
//
// The authenticity of the outside tools the update catalog offers to install: beside each tool setup
// program (or tool package) lies "<file>.sig", the 64-byte Ed25519 signature, made with the publisher's
// private key, of the line "q27-signed-file <name>" and the file's bytes after it, where the name is
// where the catalog offers the file ("<tool>-<release>/<program>", or the package's name): a signed file
// offered under another name or for another release does not pass. The public key is "[update]
// publickey" of q27.conf. (The client's own releases are checked by the updater against their signed
// manifests.)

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
    // What the publisher signs of the file Bytes offered as SigneretNavn.
    static QByteArray SignedBytes(const QString &SigneretNavn, QByteArrayView Bytes);
    // Verify for the file at Sti, offered as SigneretNavn, with the key of q27.conf. Sti should be a copy
    // only the user can change, so that the bytes checked are those used afterwards.
    static void VerifyFile(
        const QString &Sti, QByteArrayView Signature, const QString &SigneretNavn, const QString &Navn);
};
