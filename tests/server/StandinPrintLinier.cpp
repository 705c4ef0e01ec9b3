#include "StandinPrintLinier.h"

#include <zip.h>

#include <gtest/gtest.h>

namespace StandinTest {

TZip Udpak(const QByteArray &Bytes)
{
    TZip ud;
    zip_error_t fejl;
    zip_error_init(&fejl);
    zip_source_t *kilde = zip_source_buffer_create(Bytes.constData(), zip_uint64_t(Bytes.size()), 0, &fejl);
    zip_t *zip = zip_open_from_source(kilde, ZIP_RDONLY, &fejl);
    zip_error_fini(&fejl);
    if (!zip) {
        zip_source_free(kilde);
        ADD_FAILURE() << "not a zip";
        return ud;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        const QString navn = QString::fromLatin1(zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_RAW));
        ud.Navne.append(navn);
        if (navn != QLatin1String("Q27zip.dat"))
            continue;
        zip_file_t *fil = zip_fopen_index(zip, zip_uint64_t(i), 0);
        QByteArray data;
        char buffer[4096];
        zip_int64_t laest = 0;
        while ((laest = zip_fread(fil, buffer, sizeof buffer)) > 0)
            data.append(buffer, qsizetype(laest));
        zip_fclose(fil);
        ud.Data = data;
    }
    zip_discard(zip);
    return ud;
}

namespace {

// The three-digit number at Fra; -1 when there is none.
int TreCifre(const QByteArray &Tekst, qsizetype Fra)
{
    bool ok = false;
    const int tal = Tekst.mid(Fra, 3).toInt(&ok);
    return ok && Tekst.mid(Fra, 3).size() == 3 ? tal : -1;
}

} // namespace

// The records of packed text, each decoded to exactly 193 characters; none when the text is not packed,
// a record decodes to another length, or the records do not end where the text does.
std::optional<QStringList> Udpakket(const QByteArray &Tekst)
{
    if (Tekst.isEmpty() || Tekst[0] != char(30))
        return std::nullopt;
    const int antal = TreCifre(Tekst, 1);
    qsizetype i = 4;
    QStringList linier;
    for (int n = 0; n < antal; ++n) {
        const int laengde = TreCifre(Tekst, i);
        if (laengde < 0 || i + 3 + laengde > Tekst.size())
            return std::nullopt;
        const QByteArray kodet = Tekst.mid(i + 3, laengde);
        i += 3 + laengde;
        QByteArray linie;
        for (qsizetype j = 0; j < kodet.size(); ++j) {
            if (kodet[j] == char(31)) {
                linie.append(TreCifre(kodet, j + 1), ' ');
                j += 3;
            } else {
                linie.append(kodet[j]);
            }
        }
        if (linie.size() != kPrintLinieBredde)
            return std::nullopt;
        linier.append(QString::fromLatin1(linie));
    }
    if (antal < 0 || i != Tekst.size())
        return std::nullopt;
    return linier;
}

// Kroner as the printouts show them: rounded half away from zero, "." between thousands.
QString Kroner(qint64 Oere)
{
    const qint64 kroner = (Oere < 0 ? Oere - 50 : Oere + 50) / 100;
    QString cifre = QString::number(kroner < 0 ? -kroner : kroner);
    for (qsizetype i = cifre.size() - 3; i > 0; i -= 3)
        cifre.insert(i, QLatin1Char('.'));
    return kroner < 0 ? QStringLiteral("-") + cifre : cifre;
}

} // namespace StandinTest
