#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"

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

QString Afkod(const QByteArray &Bytes, bool OemTest, const QString &Filnavn, TTekstKodning &Kodning)
{
    QByteArrayView rest(Bytes);
    if (rest.startsWith(Utf8Bom))
        Kodning = TTekstKodning::Utf8;
    else if (rest.startsWith(Utf16LEBom))
        Kodning = TTekstKodning::Utf16LE;
    else if (rest.startsWith(Utf16BEBom))
        Kodning = TTekstKodning::Utf16BE;
    else
        Kodning = TTekstKodning::Ansi;

    const QString nulTegn = QStringLiteral("Filen %1 indeholder NUL-tegn og er ikke en tekstfil, der kan læses "
                                           "(en UTF-16-fil skal begynde med et byte-order-mærke).")
                                .arg(Filnavn);
    if (Kodning == TTekstKodning::Ansi) {
        // Without a byte-order mark a NUL byte is no text: most likely UTF-16 that does not say so.
        if (rest.contains('\0'))
            throw EImportTekstfil(nulTegn);
        if (OemTest && TUtil::ErOEMBytes(Bytes)) {
            QByteArray ansi;
            TUtil::OEMBytesTilAnsi(Bytes, ansi);
            return Win1252::ToUnicode(ansi);
        }
        return Win1252::ToUnicode(rest);
    }

    const bool utf16 = Kodning != TTekstKodning::Utf8;
    rest = rest.sliced(utf16 ? 2 : 3);
    QStringDecoder decoder(Konverter(Kodning), QStringConverter::Flag::Stateless);
    const QString tekst = decoder.decode(rest);
    if (decoder.hasError() || (utf16 && (rest.size() % 2 != 0 || EnligSurrogat(tekst) >= 0)))
        throw EImportTekstfil(
            QString::fromUtf8("Filen %1 er ikke gyldig %2, som dens byte-order-mærke angiver, og er ikke læst.")
                .arg(Filnavn, KodningsNavn(Kodning)));
    if (tekst.contains(QChar(u'\0')))
        throw EImportTekstfil(nulTegn);
    return tekst;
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
    const QFileInfo info(Filnavn);
    if (!info.exists())
        throw EImportTekstfil(QStringLiteral("Filen %1 findes ikke.").arg(Filnavn));
    if (!info.isFile())
        throw EImportTekstfil(QString::fromUtf8("%1 er ikke en almindelig fil og kan ikke læses.").arg(Filnavn));
    const QString forStor
        = QString::fromUtf8("Filen %1 er større end %2 MB og læses ikke.").arg(Filnavn).arg(MaksStoerrelse >> 20);
    if (info.size() > MaksStoerrelse)
        throw EImportTekstfil(forStor);

    QFile fil(Filnavn);
    if (!fil.open(QIODevice::ReadOnly))
        throw EImportTekstfil(QString::fromUtf8("Filen %1 kan ikke åbnes: %2").arg(Filnavn, fil.errorString()));
    // One byte beyond the limit tells a file that grew since it was measured.
    const QByteArray bytes = fil.read(MaksStoerrelse + 1);
    if (fil.error() != QFileDevice::NoError)
        throw EImportTekstfil(QString::fromUtf8("Filen %1 kunne ikke læses: %2").arg(Filnavn, fil.errorString()));
    if (bytes.size() > MaksStoerrelse)
        throw EImportTekstfil(forStor);

    TImportTekst resultat;
    resultat.Linjer = DelLinjer(Afkod(bytes, OemTest, Filnavn, resultat.Kodning));
    return resultat;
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
