/*
 * Turns the extracts of either export into files in a folder. FilerAf reduces both kinds of
 * extract to one list of names and lines; GemUdtraekIMappe then takes each file through the name
 * check, the conversion to bytes and the write. A file that fails is noted in the result and the
 * rest go on, so one run can give both written paths and errors.
 */
#include "modules/udlaes/businessclasses/UdtraekFiler.h"

#include <algorithm>

#include <QDir>
#include <QSaveFile>

#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "kovtools/KOVList.h"
#include "platform/Win1252.h"

namespace UdtraekFiler {

namespace {

// The characters no file name may hold on the systems the files go to, besides the control characters.
constexpr QStringView kUlovligeTegn = u"<>:\"/\\|?*";

// The file's text: every line narrowed to the code page and ended by CR LF.
QByteArray FilTekst(const QStringList &Linier)
{
    // Room is counted as one byte for each UTF-16 unit and two for each line end: the lines "ab"
    // and "" get 4 + 2 = 6 bytes.
    qsizetype laengde = 0;
    for (const QString &linie : Linier)
        laengde += linie.size() + 2;
    QByteArray tekst(laengde, Qt::Uninitialized);
    char *ud = tekst.data();
    for (const QString &linie : Linier) {
        ud += Win1252::FromUnicode(linie, ud);
        *ud++ = '\r';
        *ud++ = '\n';
    }
    // Cuts the array to what was written, so that no uninitialized bytes reach the file if a line
    // narrowed to fewer bytes than counted.
    tekst.truncate(ud - tekst.constData());
    return tekst;
}

// Writes Tekst as the file Sti through a save file: the file is replaced only once the whole text is written.
// Unbuffered, because a buffered write that the disk cuts short would still be committed, shortened.
bool SkrivFil(const QString &Sti, const QByteArray &Tekst)
{
    QSaveFile fil(Sti);
    if (!fil.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    for (qsizetype skrevet = 0; skrevet < Tekst.size();) {
        // A write may take only part: if 6 of 10 bytes go first, the next round offers the other
        // 4. Zero counts as failure too, or the loop could run forever.
        const qint64 antal = fil.write(Tekst.constData() + skrevet, Tekst.size() - skrevet);
        if (antal <= 0) {
            fil.cancelWriting();
            return false;
        }
        skrevet += antal;
    }
    // Putting the finished file in place can fail as well, so success is known only from this
    // result.
    return fil.commit();
}

} // namespace

QList<TUdtraekFil> FilerAf(const TKOVObjectList *Udtraek)
{
    QList<TUdtraekFil> filer;
    // A null list gives no files, and an element of neither class is skipped.
    for (int i = 0; Udtraek && i < Udtraek->Count(); ++i) {
        TObject *item = Udtraek->Items(i);
        if (auto *udtraek = dynamic_cast<TUdtraekStateCO *>(item))
            filer.append({udtraek->filNavn(), udtraek->records()});
        else if (auto *debetKredit = dynamic_cast<TUdtraekDebetKreditStateCO *>(item))
            filer.append({debetKredit->filNavn(), debetKredit->records()});
    }
    return filer;
}

bool HarData(const QList<TUdtraekFil> &Filer)
{
    // Lines are counted, not their text: a file with one blank line has data.
    return std::any_of(Filer.cbegin(), Filer.cend(), [](const TUdtraekFil &Fil) { return !Fil.Linier.isEmpty(); });
}

// An empty result means the name is accepted. The first character that fails decides the text:
// "C:\x.txt" is refused for its colon, which comes before the backslash.
QString AfvistFilNavn(const QString &FilNavn)
{
    if (FilNavn.trimmed().isEmpty())
        return QStringLiteral("Udtrækket har intet filnavn.");
    if (FilNavn == u"." || FilNavn == u"..")
        return QStringLiteral("Filnavnet \"%1\" er ikke et filnavn.").arg(FilNavn);
    for (const QChar tegn : FilNavn) {
        if (tegn == u'/' || tegn == u'\\')
            return QStringLiteral("Filnavnet \"%1\" peger på en anden mappe.").arg(FilNavn);
        if (tegn == u':')
            return QStringLiteral("Filnavnet \"%1\" angiver et drev eller en strøm.").arg(FilNavn);
        if (tegn.unicode() < 0x20 || tegn.unicode() == 0x7f || kUlovligeTegn.contains(tegn))
            return QStringLiteral("Filnavnet \"%1\" indeholder et tegn, som ikke må stå i et filnavn.").arg(FilNavn);
    }
    return QString();
}

TSkrivResultat GemUdtraekIMappe(const QString &Mappe, const QList<TUdtraekFil> &Filer)
{
    TSkrivResultat resultat;
    // Returns neither paths nor errors; an empty path would make QDir stand for the current
    // directory.
    if (Mappe.isEmpty())
        return resultat;
    const QDir mappe(Mappe);
    for (const TUdtraekFil &fil : Filer) {
        if (fil.Linier.isEmpty())
            continue;
        if (const QString afvist = AfvistFilNavn(fil.FilNavn); !afvist.isEmpty()) {
            resultat.Fejl.append({fil.FilNavn, afvist + QStringLiteral(" Udtrækket er ikke gemt.")});
            continue;
        }
        // The name check has to come before this, because absoluteFilePath returns an absolute
        // name unchanged, which would lead out of Mappe.
        const QString sti = QDir::toNativeSeparators(mappe.absoluteFilePath(fil.FilNavn));
        if (!SkrivFil(sti, FilTekst(fil.Linier))) {
            resultat.Fejl.append({fil.FilNavn, QStringLiteral("Filen \"%1\" kunne ikke gemmes.").arg(sti)});
            continue;
        }
        resultat.Skrevet.append(sti);
    }
    return resultat;
}

} // namespace UdtraekFiler
