#pragma once

// Declares TQ27Config and EQ27ConfigError.
//
// The configuration file q27.conf (INI): $Q27_CONFIG when set, else $XDG_CONFIG_HOME/q27/q27.conf;
// a missing file or a missing key gives the built-in value of Q27ConfigDefaults.h.
//
//   [endpoints] production, test, local   client API URLs
//   [transport] key, iv                   32 and 16 characters, taken as the AES-256 key and IV bytes
//   [credentials] key                     32 hexadecimal digits, the user-name and password key
//   [service] user, password              the service account
//   [efaktura] host                       host of the public e-invoicing service's pages
//   [pelvar] web                          address of the sister sales product's web site
//   [skat] momsTastSelv                   address of the tax authority's VAT self-service page
//   [update] publickey                    base64 Ed25519 public key (DER) that signs the update catalog
//   [dokumentvaerktoej] program           the document-composition tool's program; empty: none installed
//   [mail] program                        what hands a new mail to the user's mail program (xdg-email)

#include <QByteArray>
#include <QString>

#include "platform/Exception.h"

// A value of q27.conf that cannot be used; the message names the setting and the file.
class EQ27ConfigError : public Exception
{
    Q27_EXCEPTION_CLASS(EQ27ConfigError)
public:
    using Exception::Exception;
};

struct TQ27Config
{
    QString ProductionEndpoint;
    QString TestEndpoint;
    QString LocalEndpoint;
    QByteArray TransportKey;
    QByteArray TransportIv;
    QByteArray CredentialsKey;
    QString ServiceUser;
    QString ServicePassword;
    QString EfakturaHost;
    QString PelvarWeb;
    QString SkatMomsTastSelv;
    QByteArray UpdatePublicKey;
    QString DokumentvaerktoejProgram;
    QString MailProgram;

    // The built-in values.
    static TQ27Config Defaults();
    // The values of the file at Path, each missing key from the built-in values.
    static TQ27Config Read(const QString &Path);
    // The file the program reads: $Q27_CONFIG, else the user's configuration folder + "/q27/q27.conf".
    static QString FilePath();

    // Raise EQ27ConfigError when the transport key or IV, or the credentials key, has not the form the
    // file describes: a key of another form would only show as a server that cannot be reached or a
    // refused password.
    void CheckTransport() const;
    void CheckCredentials() const;
};

// The configuration in use. The file is read again when its path, size or modification time changed,
// so a test that writes a new q27.conf or points Q27_CONFIG elsewhere is seen at the next call.
// Thread-safe.
TQ27Config Q27Config();
