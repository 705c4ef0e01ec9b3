/*
 * Holds the static helpers the screens call for text, dates, settings, messages and connection
 * checks; most results come back through a reference parameter. OEM text becomes Unicode through a
 * 128-entry table and returns to the 8-bit code page through Win1252. RTF runs through a scanner
 * used for one document, which keeps a stack of group states. Messages start as an error built
 * from a code, and the message boxes let the system object form its text before showing it. A
 * connection probe that meets a re-created session is repeated once, as ErGenforbundet decides.
 */
#include "controls/Util.h"

#include <algorithm>
#include <memory>

#include <QSettings>
#include <QTime>

#include "controls/Q27FilDialog.h"
#include "controls/Q27StamoplysningerInterface.h"
#include "controls/Q27SystemInterface.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVRegistryClass.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"
#include "platform/Kalender.h"
#include "platform/Win1252.h"

using namespace KOVMessageBox;

namespace {

// The upper half of the OEM code page of Danish installations (850).
constexpr char16_t OemTegn[128] = {
    0x00C7,
    0x00FC,
    0x00E9,
    0x00E2,
    0x00E4,
    0x00E0,
    0x00E5,
    0x00E7,
    0x00EA,
    0x00EB,
    0x00E8,
    0x00EF,
    0x00EE,
    0x00EC,
    0x00C4,
    0x00C5,
    0x00C9,
    0x00E6,
    0x00C6,
    0x00F4,
    0x00F6,
    0x00F2,
    0x00FB,
    0x00F9,
    0x00FF,
    0x00D6,
    0x00DC,
    0x00F8,
    0x00A3,
    0x00D8,
    0x00D7,
    0x0192,
    0x00E1,
    0x00ED,
    0x00F3,
    0x00FA,
    0x00F1,
    0x00D1,
    0x00AA,
    0x00BA,
    0x00BF,
    0x00AE,
    0x00AC,
    0x00BD,
    0x00BC,
    0x00A1,
    0x00AB,
    0x00BB,
    0x2591,
    0x2592,
    0x2593,
    0x2502,
    0x2524,
    0x00C1,
    0x00C2,
    0x00C0,
    0x00A9,
    0x2563,
    0x2551,
    0x2557,
    0x255D,
    0x00A2,
    0x00A5,
    0x2510,
    0x2514,
    0x2534,
    0x252C,
    0x251C,
    0x2500,
    0x253C,
    0x00E3,
    0x00C3,
    0x255A,
    0x2554,
    0x2569,
    0x2566,
    0x2560,
    0x2550,
    0x256C,
    0x00A4,
    0x00F0,
    0x00D0,
    0x00CA,
    0x00CB,
    0x00C8,
    0x0131,
    0x00CD,
    0x00CE,
    0x00CF,
    0x2518,
    0x250C,
    0x2588,
    0x2584,
    0x00A6,
    0x00CC,
    0x2580,
    0x00D3,
    0x00DF,
    0x00D4,
    0x00D2,
    0x00F5,
    0x00D5,
    0x00B5,
    0x00FE,
    0x00DE,
    0x00DA,
    0x00DB,
    0x00D9,
    0x00FD,
    0x00DD,
    0x00AF,
    0x00B4,
    0x00AD,
    0x00B1,
    0x2017,
    0x00BE,
    0x00B6,
    0x00A7,
    0x00F7,
    0x00B8,
    0x00B0,
    0x00A8,
    0x00B7,
    0x00B9,
    0x00B3,
    0x00B2,
    0x25A0,
    0x00A0,
};

// Bytes below 0x80 are ASCII and keep their value; the rest index the table from 0x80, so byte
// 0x80 takes entry 0, U+00C7.
QString OemTilTekst(QByteArrayView Bytes)
{
    QString result;
    result.reserve(Bytes.size());
    for (const char b : Bytes) {
        // Where char is signed, a byte from 0x80 up is negative and would index outside the table
        // without this cast.
        const auto byte = static_cast<unsigned char>(b);
        result.append(byte < 0x80 ? QChar(byte) : QChar(OemTegn[byte - 0x80]));
    }
    return result;
}

// The 8-bit text of a string list's Text: every line followed by CR LF.
QByteArray ListeTekst(const QStringList &Liste)
{
    QByteArray result;
    for (const QString &line : Liste) {
        result += Win1252::FromUnicode(line);
        result += "\r\n";
    }
    return result;
}

// The error's text as the system object forms it from the code and the parameters.
QString FejlTekst(int Fejlkode, const QStringList &Parametre)
{
    // LavFejl hands over ownership, so the error is freed here; without a system object the text
    // is whatever the error itself holds.
    std::unique_ptr<TKOVError> error(TUtil::LavFejl(Fejlkode, Parametre));
    if (TKOVSystemKlasse *system = SystemObject())
        system->GetErrorText(error.get());
    return error->Text();
}

// ---------------------------------------------------------------------------------------------------
// The plain text of an RTF document: what a rich-text control shows of it.

class TRtfTekst
{
public:
    explicit TRtfTekst(const QString &Rtf)
        : FRtf(Rtf)
    { }

    QString Tekst()
    {
        while (FPos < FRtf.size() && !FSlut) {
            const QChar c = FRtf.at(FPos++);
            if (c == u'{')
                FGrupper.push_back(FGrupper.empty() ? TGruppe{} : FGrupper.back());
            else if (c == u'}')
                LukGruppe();
            else if (c == u'\\')
                Kontrol();
            else if (c != u'\r' && c != u'\n')
                Tilfoej(c);
        }
        // The paragraph mark that ends the document adds no empty line.
        if (FResultat.endsWith(QLatin1String("\r\n")))
            FResultat.chop(2);
        return FResultat;
    }

private:
    struct TGruppe
    {
        bool Spring = false;
        int UnicodeErstatning = 1;
    };

    // Closing the outermost group ends the document, so anything after it is ignored. A closing
    // brace with no open group ends it too.
    void LukGruppe()
    {
        if (!FGrupper.empty())
            FGrupper.pop_back();
        if (FGrupper.empty())
            FSlut = true;
    }

    bool Springer() const { return !FGrupper.empty() && FGrupper.back().Spring; }

    void Tilfoej(QChar C)
    {
        if (FErstatninger > 0) {
            --FErstatninger;
            return;
        }
        if (!Springer())
            FResultat.append(C);
    }

    void Kontrol()
    {
        if (FPos >= FRtf.size())
            return;
        const QChar c = FRtf.at(FPos);
        if (!c.isLetter() || c.unicode() > 0x7F) {
            // Step past the symbol first, because Symbol reads the hex digits of \' from FPos.
            ++FPos;
            Symbol(c);
            return;
        }
        const qsizetype start = FPos;
        while (FPos < FRtf.size() && FRtf.at(FPos).unicode() < 0x80 && FRtf.at(FPos).isLetter())
            ++FPos;
        const QString ord = FRtf.mid(start, FPos - start);
        bool harParameter = false;
        int parameter = 0;
        const qsizetype tal = FPos;
        if (FPos < FRtf.size() && FRtf.at(FPos) == u'-')
            ++FPos;
        while (FPos < FRtf.size() && FRtf.at(FPos).isDigit())
            ++FPos;
        if (FPos > tal) {
            // A minus without digits, or a number too large for int, is no parameter; going back
            // to its start lets it be read as ordinary text.
            parameter = FRtf.mid(tal, FPos - tal).toInt(&harParameter);
            if (!harParameter)
                FPos = tal;
        }
        // This blank only ends the control word. Just one is taken, so a second blank stays in the
        // text.
        if (FPos < FRtf.size() && FRtf.at(FPos) == u' ')
            ++FPos;
        Ord(ord, harParameter, parameter);
    }

    void Symbol(QChar C)
    {
        switch (C.unicode()) {
        case u'\\':
        case u'{':
        case u'}':
            Tilfoej(C);
            break;
        // Two hex digits name one byte of the 8-bit code page: \'e5 is byte 229, the letter å. The
        // position moves on even when the digits are invalid, and may then pass the end, which is
        // why the loops test with less than.
        case u'\'': {
            bool ok = false;
            const int byte = FRtf.mid(FPos, 2).toInt(&ok, 16);
            FPos += 2;
            if (ok)
                Tilfoej(Win1252::ToUnicode(static_cast<unsigned char>(byte)));
            break;
        }
        // Marks a destination that a reader may ignore; the rest of the group is skipped, known or
        // not.
        case u'*':
            if (!FGrupper.empty())
                FGrupper.back().Spring = true;
            break;
        case u'~':
            Tilfoej(QChar(0x00A0));
            break;
        case u'_':
            Tilfoej(QLatin1Char('-'));
            break;
        // A backslash before a line break means a paragraph. With CR LF the CR makes the break and
        // the main loop drops the LF, so there is only one.
        case u'\r':
        case u'\n':
            Afsnit();
            break;
        default:
            break;
        }
    }

    void Afsnit()
    {
        if (!Springer())
            FResultat.append(QLatin1String("\r\n"));
    }

    // Words that are not handled here, such as font and layout commands, leave no trace in the
    // text.
    void Ord(const QString &Ord, bool HarParameter, int Parameter)
    {
        // Groups that begin with these words hold tables, pictures, headers or field codes rather
        // than body text.
        static const QStringList destinationer = {
            QStringLiteral("fonttbl"),
            QStringLiteral("colortbl"),
            QStringLiteral("stylesheet"),
            QStringLiteral("info"),
            QStringLiteral("pict"),
            QStringLiteral("object"),
            QStringLiteral("header"),
            QStringLiteral("headerl"),
            QStringLiteral("headerr"),
            QStringLiteral("headerf"),
            QStringLiteral("footer"),
            QStringLiteral("footerl"),
            QStringLiteral("footerr"),
            QStringLiteral("footerf"),
            QStringLiteral("listtable"),
            QStringLiteral("listoverridetable"),
            QStringLiteral("rsidtbl"),
            QStringLiteral("generator"),
            QStringLiteral("filetbl"),
            QStringLiteral("revtbl"),
            QStringLiteral("fldinst"),
            QStringLiteral("themedata"),
            QStringLiteral("colorschememapping"),
            QStringLiteral("latentstyles"),
            QStringLiteral("datastore"),
            QStringLiteral("xmlnstbl"),
            QStringLiteral("pgdsctbl"),
        };
        if (Ord == QLatin1String("par") || Ord == QLatin1String("line") || Ord == QLatin1String("sect")) {
            Afsnit();
        } else if (Ord == QLatin1String("tab")) {
            Tilfoej(QLatin1Char('\t'));
        } else if (Ord == QLatin1String("u") && HarParameter) {
            // RTF writes the code as a signed 16-bit number, so -8192 stands for 65536 - 8192 =
            // 57344.
            Tilfoej(QChar(char16_t(Parameter < 0 ? Parameter + 65536 : Parameter)));
            // Set after the character is appended; set earlier, the count would make Tilfoej
            // swallow the character itself.
            FErstatninger = FGrupper.empty() ? 1 : FGrupper.back().UnicodeErstatning;
        } else if (Ord == QLatin1String("uc") && HarParameter) {
            if (!FGrupper.empty())
                FGrupper.back().UnicodeErstatning = Parameter;
        } else if (Ord == QLatin1String("emdash")) {
            Tilfoej(QChar(0x2014));
        } else if (Ord == QLatin1String("endash")) {
            Tilfoej(QChar(0x2013));
        } else if (Ord == QLatin1String("bullet")) {
            Tilfoej(QChar(0x2022));
        } else if (Ord == QLatin1String("lquote")) {
            Tilfoej(QChar(0x2018));
        } else if (Ord == QLatin1String("rquote")) {
            Tilfoej(QChar(0x2019));
        } else if (Ord == QLatin1String("ldblquote")) {
            Tilfoej(QChar(0x201C));
        } else if (Ord == QLatin1String("rdblquote")) {
            Tilfoej(QChar(0x201D));
        } else if (destinationer.contains(Ord) && !FGrupper.empty()) {
            FGrupper.back().Spring = true;
        }
        // Only the character that a \u stands for replaces the characters after it.
        if (Ord != QLatin1String("u"))
            FErstatninger = 0;
    }

    // A reference, not a copy: the string must outlive the scan.
    const QString &FRtf;
    qsizetype FPos = 0;
    std::vector<TGruppe> FGrupper;
    int FErstatninger = 0;
    bool FSlut = false;
    QString FResultat;
};

} // namespace

// ---------------------------------------------------------------------------------------------------

IQ27Stamoplysninger *Q27Stamoplysninger()
{
    // Null when there is no system object or it does not offer this interface, so callers must
    // test it.
    return dynamic_cast<IQ27Stamoplysninger *>(SystemObject());
}

// Recognises the exception by its class name. A system object that answers true to
// GentagetEfterGenforbindelse turns the result to false; without a system object the name alone
// decides.
bool ErGenforbundet(const Exception &E)
{
    const IQ27System *system = Q27System();
    return E.ClassName() == QLatin1String("EReconnected") && !(system && system->GentagetEfterGenforbindelse(E));
}

// ---------------------------------------------------------------------------------------------------
// TUtil

void TUtil::DatoStrengTilTekst(const QString &Dato, const QString &Separator, bool FireCifret, QString &Tekst)
{
    if (Dato.size() != 8) {
        Tekst.clear();
        return;
    }
    // "20240131" with "-" gives "31-01-2024", or "31-01-24" without FireCifret. Only the length is
    // checked, not that the characters are digits.
    Tekst = Dato.mid(6, 2) + Separator + Dato.mid(4, 2) + Separator + (FireCifret ? Dato.left(4) : Dato.mid(2, 2));
}

void TUtil::DatoTalTilTekst(int Dato, const QString &Separator, bool FireCifret, QString &Tekst)
{
    // A number without exactly eight digits, such as 0 for no date, ends as the empty text.
    DatoStrengTilTekst(QString::number(Dato), Separator, FireCifret, Tekst);
}

void TUtil::DatoTilTekst(const TKOVDate *Dato, QString &Tekst)
{
    Tekst = Dato ? Dato->FormatDate(false) : QString();
}

bool TUtil::SandhedsTekst(const QString &Tekst)
{
    // " 0 " is false and "-1" true; "2.5" is no whole number and so is false.
    const QString t = Tekst.trimmed();
    bool tal = false;
    const int vaerdi = t.toInt(&tal);
    if (tal)
        return vaerdi != 0;
    return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

qint64 TUtil::MillisekunderSidenMidnat()
{
    // The clock is read once so that all parts belong to the same moment; 01:00:00.500 gives
    // 3600500.
    const QTime now = Kalender::Klokken();
    return (qint64(now.second()) + now.minute() * 60 + now.hour() * 3600) * 1000 + now.msec();
}

void TUtil::ErstatTegn(QChar Tegn, QChar Erstatning, const QString &Tekst, QString &Resultat)
{
    Resultat = Tekst;
    Resultat.replace(Tegn, Erstatning);
}

bool TUtil::ErOEMTekst(const QStringList &Liste)
{
    // The CR LF that ListeTekst adds lies below the counted ranges and does not affect the result.
    return ErOEMBytes(ListeTekst(Liste));
}

bool TUtil::ErOEMBytes(const QByteArray &Bytes)
{
    int oem = 0;
    int ansi = 0;
    for (const char b : Bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if ((byte >= 129 && byte <= 159) || (byte >= 161 && byte <= 190))
            ++oem;
        else if (byte >= 191)
            ++ansi;
    }
    // A tie is not OEM, so empty and pure ASCII texts give false.
    return oem > ansi;
}

// Does not check that the lines are OEM; a second run would convert the converted letters again,
// so test with ErOEMTekst first.
void TUtil::OEMTilAnsi(QStringList &Liste)
{
    // Line breaks are the same in both code pages, so each line converts on its own.
    for (QString &line : Liste)
        line = Win1252::Narrow(OemTilTekst(Win1252::FromUnicode(line)));
}

void TUtil::OEMBytesTilAnsi(const QByteArray &Bytes, QByteArray &Resultat)
{
    Resultat = Win1252::FromUnicode(OemTilTekst(Bytes));
}

bool TUtil::ErRTF(const QString &Tekst)
{
    // Finds the mark in any case and anywhere in the text, not just at the start.
    return Tekst.toUpper().contains(QLatin1String("{\\RTF1"));
}

void TUtil::SammenfoejBytes(const QByteArray &A, const QByteArray &B, QByteArray &Resultat)
{
    Resultat = A + B;
}

void TUtil::RtfTilTekst(const QString &Tekst, bool EnLinie, QString &Resultat)
{
    if (!ErRTF(Tekst)) {
        // Returned before EnLinie is looked at, so plain text keeps its line breaks.
        Resultat = Tekst;
        return;
    }
    // Drops what stands before the first brace, which would otherwise come out as text. The named
    // copy also stays alive while the scanner refers to it.
    const QString rtf = Tekst.mid(Tekst.indexOf(u'{'));
    Resultat = TRtfTekst(rtf).Tekst();
    if (EnLinie)
        Resultat.replace(QLatin1String("\r\n"), QLatin1String(" "));
}

bool TUtil::Bekraeft(int Fejlkode, const QStringList &Parametre)
{
    return ShowKOVMessageBox(FejlTekst(Fejlkode, Parametre), QStringLiteral("Bekræft"), MB_YESNO | MB_ICONQUESTION)
        == IDYES;
}

void TUtil::Information(int Fejlkode, const QStringList &Parametre)
{
    ShowKOVMessageBox(FejlTekst(Fejlkode, Parametre), QStringLiteral("Information"), MB_OK | MB_ICONASTERISK);
}

void TUtil::DelTekst(const QString &Tekst, QChar Separator, QStringList &Liste)
{
    // "a;;b;c" split at ";" adds a and b: the empty piece is passed over and c has no separator
    // after it. Liste is not cleared first.
    const QStringList dele = Tekst.split(Separator);
    // The last piece is what follows the last separator.
    for (qsizetype i = 0; i + 1 < dele.size(); ++i) {
        if (!dele.at(i).isEmpty())
            Liste.append(dele.at(i));
    }
}

void TUtil::VaelgMappe(const QString &Titel, int Flag, QString &Sti)
{
    // Callers may pass any value; it does not change the dialog.
    Q_UNUSED(Flag);
    Sti = TQ27FilDialog::VaelgMappe(ApplicationMainForm(), Titel, QString());
}

bool TUtil::SletRegistreringsVaerdier(quint32 RootKey, const QString &Key, const QString &Tekst)
{
    if (RootKey != Q27RegistryRoot::HKEY_CURRENT_USER)
        throw Exception(QStringLiteral("Ulovlig  rootkey \"%1\") ").arg(RootKey));
    // The comparison is exact, including upper and lower case.
    if (Key != ToolsKey)
        throw Exception(QStringLiteral("Ulovlig key \"%1\") ").arg(Key));

    // An empty text is found in no name.
    if (Tekst.isEmpty())
        return false;
    QSettings settings(QStringLiteral("Brovander"), QStringLiteral("Q27"));
    settings.beginGroup(QStringLiteral("tools"));
    bool slettet = false;
    // childKeys returns a finished list, so removing values does not disturb the loop.
    for (const QString &navn : settings.childKeys()) {
        // Case matters here. QString finds an empty text in every name, so without the earlier
        // return all values would be deleted.
        if (navn.contains(Tekst)) {
            settings.remove(navn);
            slettet = true;
        }
    }
    return slettet;
}

void TUtil::LaesRegistreringsTekst(quint32 RootKey, const QString &Key, QString &Tekst, const QString &VaerdiNavn)
{
    // Cleared first so that every way out without a value leaves the empty text.
    Tekst.clear();
    // Only the user's own registry exists here.
    if (RootKey != Q27RegistryRoot::HKEY_CURRENT_USER)
        return;
    TKOVRegistry registry;
    registry.SetRootKey(RootKey);
    if (registry.OpenKey(Key, false))
        Tekst = registry.ReadString(VaerdiNavn);
}

TKOVError *TUtil::LavFejl(int Fejlkode, const QStringList &Parametre)
{
    return TKOVError::CreateFmt(QString(), Fejlkode, QString(), Parametre);
}

QString TUtil::BytesTilAnsi(const QByteArray &Bytes)
{
    return Win1252::ToUnicode(Bytes);
}

QByteArray TUtil::AnsiTilBytes(const QString &Tekst)
{
    return Win1252::FromUnicode(Tekst);
}

void TUtil::TjekForbindelse()
{
    IQ27Stamoplysninger *server = Q27Stamoplysninger();
    if (!server)
        throw EKOVFrameworkError(QStringLiteral("TUtil.TjekForbindelse: no master-data facade"));
    try {
        // The date itself is not used; a call that returns is the proof.
        server->getCurrentDate();
    } catch (const Exception &E) {
        if (!ErGenforbundet(E))
            throw;
        // Runs outside the try block, so a second failure goes to the caller.
        server->getCurrentDate();
    }
}

void TUtil::AabnUrl(const QString &Adresse, TfmErrorPanel *Panel)
{
    if (Panel)
        Panel->RydFejl();
    bool aabnet = false;
    try {
        // OpenExternal is called only for an address that IsUrl accepts.
        aabnet = Q27WebbrowserController::IsUrl(Adresse) && Q27WebbrowserController::OpenExternal(Adresse);
    } catch (const std::exception &) {
        aabnet = false;
    }
    // Without a panel a failure passes silently.
    if (!aabnet && Panel) {
        std::unique_ptr<TKOVError> fejl(LavFejl(UgyldigUrlFejl));
        Panel->VisFejl(fejl.get(), TfmErrorPanel::tyAdvarsel, false);
    }
}

// ---------------------------------------------------------------------------------------------------
// TModulusCheck

bool TModulusCheck::Modulus10(const QString &Cifre)
{
    int sum = 0;
    // "130" gives 1*1 + 3*3 + 0*1 = 10 and passes. Weights count from the left, so a leading zero
    // shifts them: "0130" gives 6 and fails. The test for a sum above 0 turns away empty and
    // all-zero texts.
    for (qsizetype i = 0; i < Cifre.size(); ++i)
        sum += DigitsToInt(QString(Cifre.at(i))) * (i % 2 == 0 ? 1 : 3);
    return sum > 0 && sum % 10 == 0;
}

void TUtil::SaetFireCifretAar(TKOVObjectListCtrl *Grid, const QString &PropertyName)
{
    if (!Grid)
        return;
    // With an index outside the grid's columns only the year format changes, not a width.
    int gridCol = -1;
    if (TObjectColumn *column = Grid->FindColumnByProperty(PropertyName, true, gridCol)) {
        column->FourDigitsYear = true;
        // A column laid out for two digits gets the room the year's other two take in the grid's font.
        if (gridCol >= 0 && gridCol < Grid->ColCount())
            Grid->SetColWidths(gridCol, std::max(Grid->ColWidths(gridCol), Grid->LeastColumnWidth(column)));
    }
}
