// The signatures of what the update catalog offers: which signature and key a file is accepted with,
// the key taken from q27.conf, and the signature file beside a file.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "UpdateSigningKey.h"
#include "common/ExceptionText.h"
#include "modules/main/UpdateSignature.h"
#include "platform/Q27Config.h"
#include "platform/Q27ConfigDefaults.h"

namespace UpdateSignatureTest {

const QString kPasserIkke = QStringLiteral(
    "ESignatureError: Signaturen af setup passer ikke: filen er ændret eller signeret med en anden nøgle");
const QString kIngenNoegle = QStringLiteral(
    "ESignatureError: setup kan ikke kontrolleres: [update] publickey i q27.conf er ikke en gyldig Ed25519-nøgle");

TEST(UpdateSignature, TheBuiltInKeyIsTheDemoKey)
{
    EXPECT_EQ(QByteArray(Q27ConfigDefaults::UpdatePublicKey), TSigningKey::Demo().PublicKey());
    EXPECT_EQ(TQ27Config::Defaults().UpdatePublicKey, TSigningKey::Demo().PublicKey());
}

TEST(UpdateSignature, OnlyTheFilesOwnSignatureByTheKeyIsAccepted)
{
    const TSigningKey demo = TSigningKey::Demo();
    const TSigningKey stranger = TSigningKey::Stranger();
    const QByteArray setup = "#!/bin/sh\nexit 0\n";
    const QByteArray signature = demo.Sign(setup);
    QByteArray flipped = signature;
    flipped[10] = char(flipped[10] ^ 1);
    struct TCase
    {
        const char *Navn;
        QByteArray Bytes;
        QByteArray Signature;
        QByteArray Key;
        QString Message;
    };
    const TCase cases[] = {
        {"signed", setup, signature, demo.PublicKey(), kNoException},
        {"key with blanks around it", setup, signature, " " + demo.PublicKey() + "\n", kNoException},
        {"empty file signed", QByteArray(), demo.Sign(QByteArray()), demo.PublicKey(), kNoException},
        {"altered file", setup + "rm -rf ~\n", signature, demo.PublicKey(), kPasserIkke},
        {"signed by a stranger", setup, stranger.Sign(setup), demo.PublicKey(), kPasserIkke},
        {"stranger's key", setup, signature, stranger.PublicKey(), kPasserIkke},
        {"altered signature", setup, flipped, demo.PublicKey(), kPasserIkke},
        {"signature cut short", setup, signature.left(63), demo.PublicKey(), kPasserIkke},
        {"signature too long", setup, signature + "x", demo.PublicKey(), kPasserIkke},
        {"no signature", setup, QByteArray(), demo.PublicKey(), kPasserIkke},
        {"no key", setup, signature, QByteArray(), kIngenNoegle},
        {"key no base64", setup, signature, "ikke*base64", kIngenNoegle},
        {"key no DER", setup, signature, QByteArray("ingen nøgle").toBase64(), kIngenNoegle},
        {"key with bytes after it", setup, signature, (QByteArray::fromBase64(demo.PublicKey()) + "x").toBase64(),
            kIngenNoegle},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        EXPECT_EQ(
            ClassAndMessageOf([&] { TUpdateSignature::Verify(c.Bytes, c.Signature, c.Key, QStringLiteral("setup")); }),
            c.Message);
    }
}

TEST(UpdateSignature, FileIsCheckedWithTheKeyOfQ27Conf)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString setup = temp.filePath(QStringLiteral("setup"));
    QFile file(setup);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    const TSigningKey demo = TSigningKey::Demo();
    const TSigningKey stranger = TSigningKey::Stranger();
    const QString navn = QStringLiteral("Tool-2.1/setup");
    ASSERT_TRUE(demo.SignFileAs(setup, navn));

    const QByteArray signature = TUpdateSignature::ReadSignature(setup + QStringLiteral(".sig"));
    EXPECT_EQ(ClassAndMessageOf([&] { TUpdateSignature::VerifyFile(setup, signature, navn, QStringLiteral("setup")); }),
        kNoException);
    // The signature is the file's under its name only.
    EXPECT_EQ(ClassAndMessageOf([&] {
        TUpdateSignature::VerifyFile(setup, signature, QStringLiteral("Andet-2.1/setup"), QStringLiteral("setup"));
    }),
        kPasserIkke);
    EXPECT_EQ(ClassAndMessageOf([&] { TUpdateSignature::ReadSignature(setup + QStringLiteral(".mangler")); }),
        QStringLiteral("ESignatureError: Signaturen %1.mangler mangler").arg(setup));
    EXPECT_TRUE(ClassAndMessageOf([&] {
        TUpdateSignature::VerifyFile(temp.filePath(QStringLiteral("væk")), signature, navn, QStringLiteral("væk"));
    }).startsWith(QStringLiteral("ESignatureError: væk kan ikke læses: ")));

    // An installation with a key of its own no longer takes the demo key's signatures.
    const QString conf = temp.filePath(QStringLiteral("q27.conf"));
    QFile confFile(conf);
    ASSERT_TRUE(confFile.open(QIODevice::WriteOnly));
    confFile.write("[update]\npublickey=" + stranger.PublicKey() + "\n");
    confFile.close();
    const QByteArray saved = qgetenv("Q27_CONFIG");
    qputenv("Q27_CONFIG", QFile::encodeName(conf));
    EXPECT_EQ(ClassAndMessageOf([&] { TUpdateSignature::VerifyFile(setup, signature, navn, QStringLiteral("setup")); }),
        kPasserIkke);
    EXPECT_EQ(ClassAndMessageOf([&] {
        TUpdateSignature::VerifyFile(setup, stranger.SignAs(navn, "#!/bin/sh\n"), navn, QStringLiteral("setup"));
    }),
        kNoException);
    qputenv("Q27_CONFIG", saved);
}

} // namespace UpdateSignatureTest
