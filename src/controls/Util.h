#pragma once

// Small services that screens of many modules call: date texts, OEM and RTF text conversion, yes/no
// and information boxes built from error codes, a folder dialog, the modulus-10 check, the tool
// settings in the registry, the connection probe and opening a web address with the result reported
// in an error panel.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

class TKOVDate;
class TKOVError;
class TKOVObjectListCtrl;
class TfmErrorPanel;

// Registry root handles as the callers pass them.
namespace Q27RegistryRoot {
constexpr quint32 HKEY_CURRENT_USER = 0x80000001u;
constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;
} // namespace Q27RegistryRoot

class TUtil
{
public:
    // The one registry key whose values SletRegistreringsVaerdier may delete.
    static inline const QString ToolsKey = QStringLiteral("Software\\Brovander\\Q27\\tools");
    // The error shown by AabnUrl for an address it cannot open.
    static constexpr int UgyldigUrlFejl = 1512124;

    // yyyymmdd as day, separator, month, separator and year (four digits with FireCifret, else the
    // last two); any text that is not 8 characters long gives the empty text.
    static void DatoStrengTilTekst(const QString &Dato, const QString &Separator, bool FireCifret, QString &Tekst);
    static void DatoTalTilTekst(int Dato, const QString &Separator, bool FireCifret, QString &Tekst);
    // The date as a date edit shows it, with a two-digit year.
    static void DatoTilTekst(const TKOVDate *Dato, QString &Tekst);
    // A setting stored as text, as a truth value: a number is true unless 0, else only "True" (in any case)
    // is true; empty is false.
    static bool SandhedsTekst(const QString &Tekst);
    static qint64 MillisekunderSidenMidnat();
    static void ErstatTegn(QChar Tegn, QChar Erstatning, const QString &Tekst, QString &Resultat);

    // True when the text (read as the 8-bit code page) holds more OEM letters (codes 129-159 and
    // 161-190) than ANSI letters (191-255).
    static bool ErOEMTekst(const QStringList &Liste);
    static bool ErOEMBytes(const QByteArray &Bytes);
    // Converts text that was read from OEM bytes as if they were the 8-bit code page.
    static void OEMTilAnsi(QStringList &Liste);
    static void OEMBytesTilAnsi(const QByteArray &Bytes, QByteArray &Resultat);

    static bool ErRTF(const QString &Tekst);
    static void SammenfoejBytes(const QByteArray &A, const QByteArray &B, QByteArray &Resultat);
    // The plain text of an RTF text (paragraphs separated by CR LF, or by a blank with EnLinie); any
    // other text unchanged.
    static void RtfTilTekst(const QString &Tekst, bool EnLinie, QString &Resultat);

    // A question box with the error's text, caption "Bekræft", Yes and No; True for Yes.
    static bool Bekraeft(int Fejlkode, const QStringList &Parametre = {});
    // An information box with the error's text, caption "Information".
    static void Information(int Fejlkode, const QStringList &Parametre = {});

    // Appends every non-empty piece of Tekst that is followed by Separator; the rest after the last
    // separator is not added.
    static void DelTekst(const QString &Tekst, QChar Separator, QStringList &Liste);
    // The folder dialog owned by the main form; the chosen path, or empty.
    static void VaelgMappe(const QString &Titel, int Flag, QString &Sti);

    // Deletes from the tool settings key every value whose name contains Tekst; True when at least
    // one was deleted. Any other root or key raises.
    static bool SletRegistreringsVaerdier(quint32 RootKey, const QString &Key, const QString &Tekst);
    // The text value of a key of the user's registry; empty when the key or value does not exist.
    static void LaesRegistreringsTekst(quint32 RootKey, const QString &Key, QString &Tekst, const QString &VaerdiNavn);

    // A new error with the code and the parameters as its additional texts (the caller frees it).
    static TKOVError *LavFejl(int Fejlkode, const QStringList &Parametre = {});
    static QString BytesTilAnsi(const QByteArray &Bytes);
    static QByteArray AnsiTilBytes(const QString &Tekst);

    // Proves that the server answers (its current date); the call is repeated once after a
    // re-created session.
    static void TjekForbindelse();
    // Clears the panel's errors and opens a web address (http, https or "www.") in the user's
    // browser; anything else, a failure to open and any exception show error 1512124 in the panel
    // as a warning.
    static void AabnUrl(const QString &Adresse, TfmErrorPanel *Panel);
    // Gives the grid column of the property (visible or hidden) a four-digit year; nothing when the
    // grid has no such column.
    static void SaetFireCifretAar(TKOVObjectListCtrl *Grid, const QString &PropertyName);
};

class TModulusCheck
{
public:
    // Weights 1, 3, 1, 3 ... from the first digit; True when the weighted sum is above 0 and
    // divisible by 10. A character that is not a digit raises EConvertError.
    static bool Modulus10(const QString &Cifre);
};
