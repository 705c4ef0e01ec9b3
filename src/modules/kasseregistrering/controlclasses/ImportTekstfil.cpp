#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "controls/Util.h"
#include "platform/Win1252.h"

namespace {

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
constexpr char Utf16LEBom[] = "\xFF\xFE";
constexpr char Utf16BEBom[] = "\xFE\xFF";

QString KodningsNavn(TTekstKodning Kodning)
{
    switch (Kodning) {
    case TTekstKodning::Utf8:
        return QStringLiteral("UTF-8");
    case TTekstKodning::Utf16LE:
    case TTekstKodning::Utf16BE:
        return QStringLiteral("UTF-16");
    case TTekstKodning::Ansi:
        break;
    }
    return QStringLiteral("Windows-1252");
}

QStringConverter::Encoding Konverter(TTekstKodning Kodning)
{
    switch (Kodning) {
    case TTekstKodning::Utf16LE:
        return QStringConverter::Utf16LE;
    case TTekstKodning::Utf16BE:
        return QStringConverter::Utf16BE;
    default:
        return QStringConverter::Utf8;
    }
}

// The position of the first surrogate without its partner; -1 when the text is well formed.
qsizetype EnligSurrogat(QStringView Tekst)
{
    for (qsizetype i = 0; i < Tekst.size(); ++i) {
        const QChar c = Tekst.at(i);
        if (c.isHighSurrogate() && i + 1 < Tekst.size() && Tekst.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return -1;
}

// The character at Pos (a surrogate pair as one) as the message shows it: the character and its code.
QString TegnTekst(QStringView Linje, qsizetype Pos)
{
    char32_t kode = Linje.at(Pos).unicode();
    QString tegn(Linje.at(Pos));
    if (Linje.at(Pos).isHighSurrogate() && Pos + 1 < Linje.size() && Linje.at(Pos + 1).isLowSurrogate()) {
        kode = QChar::surrogateToUcs4(Linje.at(Pos), Linje.at(Pos + 1));
        tegn = Linje.mid(Pos, 2).toString();
    }
    if (Linje.at(Pos).isSurrogate() && tegn.size() == 1)
        tegn.clear();
    return QStringLiteral("\"%1\" (U+%2)").arg(tegn, QString::number(kode, 16).toUpper().rightJustified(4, u'0'));
}

TTekstKodning BomKodning(QByteArrayView Bytes)
{
    if (Bytes.startsWith(Utf8Bom))
        return TTekstKodning::Utf8;
    if (Bytes.startsWith(Utf16LEBom))
        return TTekstKodning::Utf16LE;
    if (Bytes.startsWith(Utf16BEBom))
        return TTekstKodning::Utf16BE;
    return TTekstKodning::Ansi;
}

qsizetype BomLaengde(QByteArrayView Bytes)
{
    switch (BomKodning(Bytes)) {
    case TTekstKodning::Utf8:
        return 3;
    case TTekstKodning::Utf16LE:
    case TTekstKodning::Utf16BE:
        return 2;
    case TTekstKodning::Ansi:
        break;
    }
    return 0;
}

// A file without byte-order mark that is valid UTF-8 and holds a character beyond ASCII: banks export
// UTF-8 without the mark, and the code page's letters rarely form valid UTF-8 sequences by chance.
bool ErUtf8UdenBom(QByteArrayView Bytes)
{
    if (std::all_of(Bytes.begin(), Bytes.end(), [](char C) { return uchar(C) < 0x80; }))
        return false;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The bytes are decoded when the result becomes a text.
    const QString tekst = decoder.decode(Bytes);
    return !decoder.hasError() && !tekst.isEmpty();
}

// The file's encoding: its byte-order mark's, else UTF-8 for a file that is valid UTF-8 beyond ASCII,
// else the code page.
TTekstKodning FilKodning(QByteArrayView Bytes)
{
    const TTekstKodning kodning = BomKodning(Bytes);
    if (kodning == TTekstKodning::Ansi && !Bytes.contains('\0') && ErUtf8UdenBom(Bytes))
        return TTekstKodning::Utf8;
    return kodning;
}

EImportTekstfil NulTegn(const QString &Filnavn)
{
    return EImportTekstfil(QStringLiteral("Filen %1 indeholder NUL-tegn og er ikke en tekstfil, der kan læses "
                                          "(en UTF-16-fil skal begynde med et byte-order-mærke).")
                               .arg(Filnavn));
}

EImportTekstfil UgyldigKodning(const QString &Filnavn, TTekstKodning Kodning)
{
    return EImportTekstfil(
        QString::fromUtf8("Filen %1 er ikke gyldig %2, som dens byte-order-mærke angiver, og er ikke læst.")
            .arg(Filnavn, KodningsNavn(Kodning)));
}

QString Afkod(const QByteArray &Bytes, bool OemTest, const QString &Filnavn, TTekstKodning &Kodning)
{
    QByteArrayView rest(Bytes);
    Kodning = FilKodning(rest);
    if (Kodning == TTekstKodning::Ansi) {
        // Without a byte-order mark a NUL byte is no text: most likely UTF-16 that does not say so.
        if (rest.contains('\0'))
            throw NulTegn(Filnavn);
        if (OemTest && TUtil::ErOEMBytes(Bytes)) {
            QByteArray ansi;
            TUtil::OEMBytesTilAnsi(Bytes, ansi);
            return Win1252::ToUnicode(ansi);
        }
        return Win1252::ToUnicode(rest);
    }

    const bool utf16 = Kodning != TTekstKodning::Utf8;
    rest = rest.sliced(BomLaengde(rest));
    QStringDecoder decoder(Konverter(Kodning), QStringConverter::Flag::Stateless);
    const QString tekst = decoder.decode(rest);
    if (decoder.hasError() || (utf16 && (rest.size() % 2 != 0 || EnligSurrogat(tekst) >= 0)))
        throw UgyldigKodning(Filnavn, Kodning);
    if (tekst.contains(QChar(u'\0')))
        throw NulTegn(Filnavn);
    return tekst;
}

// Every file Laes reads, whole: what it refuses before it decodes anything is refused here.
QByteArray LaesBytes(const QString &Filnavn)
{
    const QFileInfo info(Filnavn);
    if (!info.exists())
        throw EImportTekstfil(QStringLiteral("Filen %1 findes ikke.").arg(Filnavn));
    if (!info.isFile())
        throw EImportTekstfil(QString::fromUtf8("%1 er ikke en almindelig fil og kan ikke læses.").arg(Filnavn));
    const QString forStor = QString::fromUtf8("Filen %1 er større end %2 MB og læses ikke.")
                                .arg(Filnavn)
                                .arg(TImportTekstfil::MaksStoerrelse >> 20);
    if (info.size() > TImportTekstfil::MaksStoerrelse)
        throw EImportTekstfil(forStor);

    QFile fil(Filnavn);
    if (!fil.open(QIODevice::ReadOnly))
        throw EImportTekstfil(QString::fromUtf8("Filen %1 kan ikke åbnes: %2").arg(Filnavn, fil.errorString()));
    // A buffer of the file's size, not of the limit's, read into at once (a read of the device grows its
    // own buffer past the size). One byte beyond tells a file that grew since it was measured, read on to
    // one byte beyond the limit.
    const qint64 maalt = std::min(info.size(), TImportTekstfil::MaksStoerrelse);
    QByteArray bytes(maalt + 1, Qt::Uninitialized);
    bytes.resize(std::max<qint64>(0, fil.read(bytes.data(), bytes.size())));
    if (bytes.size() > maalt && fil.error() == QFileDevice::NoError)
        bytes += fil.read(TImportTekstfil::MaksStoerrelse + 1 - bytes.size());
    if (fil.error() != QFileDevice::NoError)
        throw EImportTekstfil(QString::fromUtf8("Filen %1 kunne ikke læses: %2").arg(Filnavn, fil.errorString()));
    if (bytes.size() > TImportTekstfil::MaksStoerrelse)
        throw EImportTekstfil(forStor);
    return bytes;
}

// Hands Linje the pieces of Tekst between line ends, as DelLinjer splits a text: a line ends at the unit
// CR, LF or the pair CR LF, and what follows the last line end is a line when it is not empty. Enhed is the
// size of a unit in bytes; Kode reads the unit at a position.
template<class TKode, class TLinje>
void DelEnheder(QByteArrayView Tekst, qsizetype Enhed, TKode Kode, TLinje Linje)
{
    qsizetype start = 0;
    const qsizetype n = Tekst.size() - Tekst.size() % Enhed;
    for (qsizetype i = 0; i < n; i += Enhed) {
        const char16_t c = Kode(i);
        if (c != u'\r' && c != u'\n')
            continue;
        Linje(Tekst.sliced(start, i - start));
        if (c == u'\r' && i + Enhed < n && Kode(i + Enhed) == u'\n')
            i += Enhed;
        start = i + Enhed;
    }
    if (start < n)
        Linje(Tekst.sliced(start, n - start));
}

} // namespace

QStringList TImportTekstfil::DelLinjer(QStringView Tekst)
{
    QStringList linjer;
    qsizetype start = 0;
    const qsizetype n = Tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Tekst.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        linjer.append(Tekst.sliced(start, i - start).toString());
        if (c == u'\r' && i + 1 < n && Tekst.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        linjer.append(Tekst.sliced(start).toString());
    return linjer;
}

TImportTekst TImportTekstfil::Laes(const QString &Filnavn, bool OemTest)
{
    const QByteArray bytes = LaesBytes(Filnavn);
    TImportTekst resultat;
    resultat.Linjer = DelLinjer(Afkod(bytes, OemTest, Filnavn, resultat.Kodning));
    return resultat;
}

TTekstKodning TImportTekstfil::LaesLinjer(
    const QString &Filnavn, bool OemTest, const std::function<void(const QString &Linje)> &Linje)
{
    const QByteArray bytes = LaesBytes(Filnavn);
    const TTekstKodning kodning = FilKodning(bytes);
    if (kodning == TTekstKodning::Ansi) {
        if (bytes.contains('\0'))
            throw NulTegn(Filnavn);
        // Both code pages keep the line ends, and map every byte on its own.
        const bool oem = OemTest && TUtil::ErOEMBytes(bytes);
        QByteArray ansi;
        DelEnheder(
            bytes, 1, [&bytes](qsizetype I) { return char16_t(bytes.at(I)); },
            [&](QByteArrayView Bytes) {
                if (oem) {
                    TUtil::OEMBytesTilAnsi(Bytes.toByteArray(), ansi);
                    Linje(Win1252::ToUnicode(ansi));
                } else {
                    Linje(Win1252::ToUnicode(Bytes));
                }
            });
        return kodning;
    }

    const bool utf16 = kodning != TTekstKodning::Utf8;
    const QByteArrayView rest = QByteArrayView(bytes).sliced(BomLaengde(bytes));
    if (utf16 && rest.size() % 2 != 0)
        throw UgyldigKodning(Filnavn, kodning);
    QStringDecoder decoder(Konverter(kodning), QStringConverter::Flag::Stateless);
    bool nul = false;
    // Neither encoding has a line end inside a character: each line decodes on its own.
    const auto linje = [&](QByteArrayView Bytes) {
        const QString tekst = decoder.decode(Bytes);
        if (decoder.hasError() || (utf16 && EnligSurrogat(tekst) >= 0))
            throw UgyldigKodning(Filnavn, kodning);
        nul = nul || tekst.contains(QChar(u'\0'));
        Linje(tekst);
    };
    const auto *data = reinterpret_cast<const uchar *>(rest.data());
    if (!utf16)
        DelEnheder(
            rest, 1, [data](qsizetype I) { return char16_t(data[I]); }, linje);
    else if (kodning == TTekstKodning::Utf16LE)
        DelEnheder(
            rest, 2, [data](qsizetype I) { return char16_t(data[I] | data[I + 1] << 8); }, linje);
    else
        DelEnheder(
            rest, 2, [data](qsizetype I) { return char16_t(data[I] << 8 | data[I + 1]); }, linje);
    if (nul)
        throw NulTegn(Filnavn);
    return kodning;
}

void TImportTekstfil::Skriv(const QString &Filnavn, const QStringList &Linjer, TTekstKodning Kodning)
{
    const auto kanIkke = [&](qsizetype Linje, const QString &Tegn) {
        return EImportTekstfil(
            QString::fromUtf8("Linje %1 indeholder tegnet %2, som %3 ikke kan rumme; filen %4 er ikke gemt.")
                .arg(QString::number(Linje + 1), Tegn, KodningsNavn(Kodning), Filnavn));
    };

    QByteArray data;
    if (Kodning == TTekstKodning::Ansi) {
        for (qsizetype l = 0; l < Linjer.size(); ++l) {
            const QString &linje = Linjer.at(l);
            for (qsizetype i = 0; i < linje.size(); ++i)
                if (linje.at(i) != u'?' && Win1252::FromUnicode(linje.at(i).unicode()) == '?')
                    throw kanIkke(l, TegnTekst(linje, i));
            data += Win1252::FromUnicode(linje);
            data += "\r\n";
        }
    } else {
        data = Kodning == TTekstKodning::Utf8 ? QByteArray(Utf8Bom)
                                              : QByteArray(Kodning == TTekstKodning::Utf16LE ? Utf16LEBom : Utf16BEBom);
        QStringEncoder encoder(Konverter(Kodning), QStringConverter::Flag::Stateless);
        for (qsizetype l = 0; l < Linjer.size(); ++l) {
            const qsizetype enlig = EnligSurrogat(Linjer.at(l));
            if (enlig >= 0)
                throw kanIkke(l, TegnTekst(Linjer.at(l), enlig));
            data += encoder.encode(Linjer.at(l) + QStringLiteral("\r\n"));
        }
    }

    QSaveFile fil(Filnavn);
    if (!fil.open(QIODevice::WriteOnly))
        throw EImportTekstfil(QStringLiteral("Filen %1 kunne ikke gemmes: %2").arg(Filnavn, fil.errorString()));
    if (fil.write(data) != data.size() || !fil.flush()) {
        const QString grund = fil.errorString();
        fil.cancelWriting();
        throw EImportTekstfil(QStringLiteral("Filen %1 kunne ikke gemmes: %2").arg(Filnavn, grund));
    }
    if (!fil.commit())
        throw EImportTekstfil(QStringLiteral("Filen %1 kunne ikke gemmes: %2").arg(Filnavn, fil.errorString()));
}
