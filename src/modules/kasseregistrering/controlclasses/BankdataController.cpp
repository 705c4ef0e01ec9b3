/*
 * Reads a delimited text file line by line and turns its data lines into business objects, either
 * in two steps (HentBankdata, then UdfoerImport) or in one streaming pass (KonverterFil). Both
 * ways of reading go through LaesDatalinjer, which picks the rows, and both conversions go through
 * KonverterLinje, which pairs columns with mapped fields and lets SaetFelt convert by field type.
 * A field that fails marks its own object, a read failure ends in a message box, and other
 * conversion failures leave as EKOVFrameworkError. The line count and the error text are reset at
 * the start of a read, so they describe the latest one.
 */
#include "modules/kasseregistrering/controlclasses/BankdataController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <exception>
#include <memory>

#include <QCoreApplication>
#include <QFileInfo>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataImportLinieCO.h"
#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"
#include "modules/main/EjetObjektListe.h"
#include "platform/Variants.h"

namespace {

// A field that does not convert, with the error code its object gets.
class EFeltKonvertering : public Exception
{
    Q27_EXCEPTION_CLASS(EFeltKonvertering)
public:
    explicit EFeltKonvertering(int Kode)
        : Exception(QString::number(Kode))
        , FKode(Kode)
    { }
    int Kode() const { return FKode; }

private:
    int FKode;
};

constexpr int TalFejl = 1613006;
constexpr int DatoFejl = 1613007;
constexpr int IkkeHeltal = 1505103;
constexpr int UdenforInterval = 1505104;
constexpr qint64 StoerstePositiveHeltal = 999'999'999'999'999;

// The error of a field of the type that does not convert.
int FejlForType(quint8 Felttype)
{
    switch (Felttype) {
    case 1:
        return IkkeHeltal;
    case 5:
        return DatoFejl;
    default:
        return TalFejl;
    }
}

bool ErTekstType(quint8 Felttype)
{
    // Text columns may be absent from a short line without an error; KonverterLinje asks this for
    // mapped columns that the line does not reach.
    return Felttype == 2 || Felttype == 4;
}

bool ErCiffer(QChar C)
{
    return C >= u'0' && C <= u'9';
}

bool ErCifre(QStringView Tekst)
{
    // The empty check matters because all_of is true for an empty range, and a lone sign would
    // then pass as a number.
    return !Tekst.isEmpty() && std::all_of(Tekst.begin(), Tekst.end(), ErCiffer);
}

bool ErBlankt(QChar C)
{
    return C.unicode() <= u' ';
}

// Blanks and control characters off both ends.
QString Trim(const QString &Tekst)
{
    qsizetype start = 0;
    qsizetype slut = Tekst.size();
    while (start < slut && ErBlankt(Tekst.at(start)))
        ++start;
    while (slut > start && ErBlankt(Tekst.at(slut - 1)))
        --slut;
    return Tekst.sliced(start, slut - start);
}

bool ErTomLinje(const QString &Linje)
{
    return std::all_of(Linje.begin(), Linje.end(), ErBlankt);
}

// A sign and digits, and nothing else; the value must fit in 64 bits.
bool LaesHeltal(QStringView Tekst, qint64 &Vaerdi)
{
    // After the digit check toLongLong can fail only on overflow, as with twenty nines; Vaerdi is
    // then 0 and must not be used.
    const bool fortegn = !Tekst.isEmpty() && (Tekst.front() == u'-' || Tekst.front() == u'+');
    if (!ErCifre(fortegn ? Tekst.sliced(1) : Tekst))
        return false;
    bool ok = false;
    Vaerdi = Tekst.toLongLong(&ok);
    return ok;
}

int LaesInt(QStringView Tekst)
{
    qint64 vaerdi = 0;
    if (!LaesHeltal(Tekst, vaerdi) || vaerdi < INT_MIN || vaerdi > INT_MAX)
        throw EFeltKonvertering(TalFejl);
    return int(vaerdi);
}

[[noreturn]] void DatoFejlen(const QString &Tekst, const QString &Moenster)
{
    throw EConvertError(
        QStringLiteral("TBankdataController.StrToDato: '%1' er ingen dato efter mønsteret '%2'").arg(Tekst, Moenster));
}

bool ErBogstav(QChar C)
{
    return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || QStringView(u"ÆØÅæøå").contains(C);
}

const QString IndbetalingskortNr = QStringLiteral("Indbetalingskort, nr.");

// Converts by felttype and sets the property last, so a conversion that throws leaves the property
// alone. Tekst must not be empty, since type 1 reads its first character unchecked.
void SaetFelt(TKOVForretningsKlasse *Objekt, const TKassefeltInfo &Felt, QString Tekst, TImportFilterStateCO *Filter)
{
    switch (Felt.felttype) {
    case 0:
        Objekt->SetPropertyByName(Felt.feltnavn, LaesInt(Tekst));
        return;
    case 1: {
        // Syntax and range give different codes: "12a" ends as 1505103, while "0", "-5" and a
        // 16-digit number end as 1505104.
        const bool fortegn = Tekst.front() == u'-' || Tekst.front() == u'+';
        if (!ErCifre(QStringView(Tekst).sliced(fortegn ? 1 : 0)))
            throw EFeltKonvertering(IkkeHeltal);
        qint64 vaerdi = 0;
        // A whole number too long for 64 bits lies outside the range as well.
        if (!LaesHeltal(Tekst, vaerdi) || vaerdi < 1 || vaerdi > StoerstePositiveHeltal)
            throw EFeltKonvertering(UdenforInterval);
        Objekt->SetPropertyByName(Felt.feltnavn, vaerdi);
        return;
    }
    case 3: {
        const double vaerdi
            = TBankdataController::StrToDouble(Tekst, Filter->tusindtalSeparator(), Filter->decimalSeparator());
        Objekt->SetPropertyByName(Felt.feltnavn, Filter->vendFortegn() ? -vaerdi : vaerdi);
        return;
    }
    case 4:
        // Cuts ", nr." out of the fixed prefix, which is 21 characters long: five go from index
        // 16, and "Indbetalingskort, nr. 77" becomes "Indbetalingskort 77". This comes before the
        // truncation, so the removed characters do not use up laengde.
        if (Felt.feltnavn == u"tekst" && Tekst.startsWith(IndbetalingskortNr))
            Tekst.remove(IndbetalingskortNr.size() - 5, 5);
        if (Felt.laengde > 0 && Tekst.size() > Felt.laengde)
            Tekst.truncate(Felt.laengde);
        Objekt->SetPropertyByName(Felt.feltnavn, Tekst);
        return;
    case 5: {
        TKOVDate dato;
        dato.SetAsDateTime(TBankdataController::StrToDato(Tekst, Filter->datoFormat()));
        Objekt->SetPropertyByName(Felt.feltnavn, VarFromObject(&dato));
        return;
    }
    case 6: {
        TQ27KontoNr konto;
        konto.SetAsInteger(LaesInt(Tekst));
        Objekt->SetPropertyByName(Felt.feltnavn, VarFromObject(&konto));
        return;
    }
    default:
        Objekt->SetPropertyByName(Felt.feltnavn, Tekst);
        return;
    }
}

// The first error of a line is the one it keeps.
void SaetFejl(TKOVForretningsKlasse *Objekt, const TKassefeltInfo &Felt, int Kode)
{
    if (!Objekt->Error())
        Objekt->SetErrorFmt(Felt.feltnavn, Kode, QString(), {Felt.overskrift});
}

QString Besked(const std::exception &E)
{
    const auto *egen = dynamic_cast<const Exception *>(&E);
    return egen ? egen->Message() : QString::fromUtf8(E.what());
}

// The highest file column the map names.
int HoejesteKolonne(const TKolonneKort &Kort)
{
    // The map's keys are column numbers as text, counted from 1. An empty map gives 0, and a key
    // that is no number counts as 0.
    int hoejeste = 0;
    for (int k = 0; k < Kort.Count(); ++k)
        hoejeste = std::max(hoejeste, Kort.Noegle(k).toInt());
    return hoejeste;
}

// One new object of Klasse with the fields of Linje that Kort names.
TEjetForretningsobjekt KonverterLinje(const TKOVClass *Klasse, TImportFilterStateCO *Filter,
    const TBankdataImportLinieCO *Linje, const TKolonneKort &Kort, int Hoejeste)
{
    TEjetForretningsobjekt objekt(Klasse->CreateNew());
    if (!objekt)
        throw EKOVFrameworkError(Klasse->ClassName() + QStringLiteral(" kan ikke oprettes"));

    const int felter = Linje->count();
    // Runs past the end of a short line up to the highest mapped column, so that missing mapped
    // columns are noticed. With 3 fields and a mapped column 5, k goes up to 4, which is looked up
    // as "5".
    for (int k = 0; k < std::max(felter, Hoejeste); ++k) {
        const TKassefeltInfo *felt = Kort.Find(QString::number(k + 1));
        if (!felt)
            continue;
        // Columns from count() up to kolonneAntal() are skipped silently; only from kolonneAntal()
        // on can a value be reported as missing.
        if (k >= felter) {
            // A column the line ends before has no value; a number, date or account needs one.
            if (k >= Linje->kolonneAntal() && !ErTekstType(felt->felttype))
                SaetFejl(objekt.get(), *felt, FejlForType(felt->felttype));
            continue;
        }
        const QString tekst = Trim(Linje->Felter().at(k));
        if (tekst.isEmpty())
            continue;
        // Each field is caught by itself, so one bad value does not stop the others. The specific
        // handler must stand first: EFeltKonvertering is a std::exception too, and the general one
        // would turn its 1505104 into 1505103.
        try {
            SaetFelt(objekt.get(), *felt, tekst, Filter);
        } catch (const EFeltKonvertering &e) {
            SaetFejl(objekt.get(), *felt, e.Kode());
        } catch (const std::exception &) {
            SaetFejl(objekt.get(), *felt, FejlForType(felt->felttype));
        }
    }
    return objekt;
}

[[noreturn]] void UventetFejl(const std::exception &E)
{
    throw EKOVFrameworkError(QStringLiteral("TBankdataController.UdfoerImport. Uventet fejl: ") + Besked(E));
}

// A failure of the conversion, carried out of the reader past its handling of read failures.
struct TKonverteringsfejl
{
    // Not derived from std::exception, so a handler for that type lets it pass; the exception_ptr
    // keeps the original with its type for KonverterFil to rethrow.
    std::exception_ptr Fejl;
};

} // namespace

void TFrigivForretningsobjekt::operator()(TKOVForretningsKlasse *Objekt) const
{
    TKOVForretningsKlasse::Free(Objekt);
}

// Datalinje runs while the file is still being read. A TKonverteringsfejl from it goes on to the
// caller, whereas a std::exception from it is handled like a read failure.
bool TBankdataController::LaesDatalinjer(TImportFilterStateCO *Filter, const QString &Filnavn, bool &MarkoerFundet,
    bool OemTest, const std::function<void(int LinjeNr, const QString &Linje)> &Datalinje)
{
    MarkoerFundet = false;
    FAntalLinjer = 0;
    FFejl.clear();
    try {
        if (!Filter)
            throw EKOVFrameworkError(QStringLiteral("TBankdataController.HentBankdata: importOpsaeting er nil"));
        const qsizetype foerste = qsizetype(Filter->begyndRaekke()) - 1;
        // The rows the filter leaves off the end: they are known only once the lines after them are read.
        const qsizetype tilbage = std::max(0, Filter->slutRaekke() - 1);
        const QChar separator = Filter->feltSeparator();
        std::deque<QString> venter;
        const auto behandl = [&](qsizetype I, const QString &Linje) {
            // Tested before the row filter, so the marker is seen even when begyndRaekke skips the
            // first line.
            if (I == 0 && Linje.size() > 5 && Linje.startsWith(Markoer, Qt::CaseInsensitive))
                MarkoerFundet = true;
            // ErTomLinje must come before front(), which needs a non-empty string. A line that
            // starts with the separator, and so has an empty first column, is no data line.
            if (I < foerste || ErTomLinje(Linje) || Linje.front() == separator)
                return;
            Datalinje(int(I), Linje);
        };
        TImportTekstfil::LaesLinjer(Filnavn, OemTest, [&](const QString &Linje) {
            const qsizetype i = FAntalLinjer++;
            if (tilbage == 0) {
                behandl(i, Linje);
                return;
            }
            // Lines wait in a queue until enough later ones have come. With tilbage 2, the line
            // with index 2 makes the queue three long and lets index 0 go; the two still waiting
            // at the end of the file are dropped.
            venter.push_back(Linje);
            if (qsizetype(venter.size()) > tilbage) {
                behandl(i - tilbage, venter.front());
                venter.pop_front();
            }
        });
    } catch (const TKonverteringsfejl &) {
        // The failure is not the file's, so there is no message box and FFejl stays empty; the
        // caller reports it.
        FAntalLinjer = 0;
        MarkoerFundet = false;
        throw;
    } catch (const std::exception &e) {
        // A file read in part is no file read: nothing of it is handed on.
        FAntalLinjer = 0;
        MarkoerFundet = false;
        FFejl = Besked(e);
        const bool grund = dynamic_cast<const EImportTekstfil *>(&e) != nullptr;
        ShowKOVMessageBox(grund ? LaeseFejl + QStringLiteral("\n\n") + FFejl : LaeseFejl,
            QCoreApplication::applicationName(), KOVMessageBox::MB_OK);
        return false;
    }
    return true;
}

TKOVObjectList *TBankdataController::HentBankdata(
    TImportFilterStateCO *Filter, const QString &Filnavn, bool &MarkoerFundet, bool OemTest)
{
    MarkoerFundet = false;
    FAntalLinjer = 0;
    FFejl.clear();
    TEjetObjektListe resultat(new TKOVObjectList);
    if (!QFileInfo::exists(Filnavn))
        return resultat.release();

    // A null filter is let through with null characters, since LaesDatalinjer reports it before
    // the callback can run.
    const QChar separator = Filter ? Filter->feltSeparator() : QChar();
    const QChar citationstegn = Filter ? Filter->citationstegn() : QChar();
    // On a failed read the lines collected so far are cleared, so the caller gets either the whole
    // file's data lines or an empty list.
    if (!LaesDatalinjer(Filter, Filnavn, MarkoerFundet, OemTest, [&](int LinjeNr, const QString &Linje) {
            auto *data = CreateNew<TBankdataImportLinieCO>();
            resultat->Add(data);
            data->SetlinjeNr(LinjeNr);
            data->DelLinje(Linje, separator, citationstegn);
        }))
        resultat->ClearItems();
    return resultat.release();
}

void TBankdataController::UdfoerImport(const TKOVClass *Klasse, TImportFilterStateCO *Filter, TKOVObjectList *Resultat,
    const TKOVObjectList *Linjer, const TKolonneKort &Kort)
{
    try {
        if (!Klasse || !Filter || !Resultat || !Linjer)
            throw EKOVFrameworkError(QStringLiteral("klasse, importOpsaeting, resultat eller linjer er nil"));
        const int hoejeste = HoejesteKolonne(Kort);
        for (int l = 0; l < Linjer->Count(); ++l) {
            const auto *linje = dynamic_cast<const TBankdataImportLinieCO *>(Linjer->Objects(l));
            if (!linje)
                throw EKOVFrameworkError(QStringLiteral("linje %1 er ingen TBankdataImportLinieCO").arg(l));
            Resultat->Add(KonverterLinje(Klasse, Filter, linje, Kort, hoejeste).release());
        }
    } catch (const std::exception &e) {
        UventetFejl(e);
    }
}

bool TBankdataController::KonverterFil(const TKOVClass *Klasse, TImportFilterStateCO *Filter, const QString &Filnavn,
    const TKolonneKort &Kort, bool &MarkoerFundet, bool OemTest,
    const std::function<void(TEjetForretningsobjekt &Objekt)> &Modtag)
{
    MarkoerFundet = false;
    FAntalLinjer = 0;
    FFejl.clear();
    if (!QFileInfo::exists(Filnavn))
        return true;
    if (!Klasse)
        UventetFejl(EKOVFrameworkError(QStringLiteral("klasse, importOpsaeting, resultat eller linjer er nil")));

    const QChar separator = Filter ? Filter->feltSeparator() : QChar();
    const QChar citationstegn = Filter ? Filter->citationstegn() : QChar();
    const int hoejeste = HoejesteKolonne(Kort);
    // One raw line at a time, split anew for each line of the file.
    const TEjetForretningsobjekt raa(CreateNew<TBankdataImportLinieCO>());
    auto *linje = static_cast<TBankdataImportLinieCO *>(raa.get());
    try {
        return LaesDatalinjer(Filter, Filnavn, MarkoerFundet, OemTest, [&](int LinjeNr, const QString &Tekst) {
            try {
                linje->SetlinjeNr(LinjeNr);
                linje->DelLinje(Tekst, separator, citationstegn);
                TEjetForretningsobjekt objekt = KonverterLinje(Klasse, Filter, linje, Kort, hoejeste);
                // Modtag is inside the try as well, so a std::exception from it is reported as a
                // conversion failure and ends the reading.
                Modtag(objekt);
            } catch (const std::exception &) {
                throw TKonverteringsfejl{std::current_exception()};
            }
        });
    } catch (const TKonverteringsfejl &f) {
        try {
            std::rethrow_exception(f.Fejl);
        } catch (const std::exception &e) {
            UventetFejl(e);
        }
    }
}

double TBankdataController::StrToDouble(const QString &Tekst, QChar Tusindtal, QChar Decimal)
{
    QString tal;
    tal.reserve(Tekst.size());
    bool gyldig = !Tekst.isEmpty();
    int decimaler = 0;
    bool cifre = false;
    for (qsizetype i = 0; i < Tekst.size() && gyldig; ++i) {
        const QChar c = Tekst.at(i);
        if (ErCiffer(c)) {
            tal.append(c);
            cifre = true;
        } else if (Tusindtal != u' ' && c == Tusindtal) {
            // Thousands separators are dropped wherever they stand, without a check of the group
            // size: "1.23.4" reads as 1234 when '.' is the separator. This test precedes the
            // decimal one, so it wins if both are the same character.
            continue;
        } else if (c == Decimal) {
            tal.append(u'.');
            ++decimaler;
        } else if (i == 0 && (c == u'-' || c == u'+')) {
            tal.append(c);
        } else {
            gyldig = false;
        }
    }
    bool ok = gyldig && cifre && decimaler <= 1;
    const double vaerdi = ok ? tal.toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(vaerdi))
        throw EConvertError(QStringLiteral("TBankdataController.StrToDouble: Fejl i talkonvertering : ") + Tekst
            + QStringLiteral(" er intet tal med tusindtalsseparator '%1' og decimalseparator '%2'")
                  .arg(QString(Tusindtal), QString(Decimal)));
    return vaerdi;
}

// The pattern is walked once to find the order of its groups and to cut the value at the same
// positions. With DDMMYY and "311299" the parts are "31", "12" and "99", and dag, maaned and aar
// become 0, 1 and 2.
double TBankdataController::StrToDato(const QString &Tekst, const QString &Moenster)
{
    const QString moenster = Moenster + u'#';
    const QString vaerdi = Tekst + u'#';
    int dag = -1;
    int maaned = -1;
    int aar = -1;
    int gruppe = 0;
    // Positions from 1; the first group takes nothing before it.
    qsizetype start = 99;
    QChar forrige;
    bool harForrige = false;
    QChar separator;
    bool harSeparator = false;
    QStringList dele;
    for (qsizetype i = 0; i < moenster.size(); ++i) {
        const qsizetype p = i + 1;
        const QChar c = moenster.at(i);
        int *del = nullptr;
        if (c == u'D' || c == u'd')
            del = &dag;
        else if (c == u'M' || c == u'm')
            del = &maaned;
        else if (c == u'Y' || c == u'y' || c == u'Å' || c == u'å')
            del = &aar;
        if (del) {
            // A change of letter opens a new group; its number is the index of its part in dele,
            // and the part before it ends here.
            if (!harForrige || c != forrige) {
                *del = gruppe++;
                if (p > start)
                    dele.append(vaerdi.mid(start - 1, p - start));
                start = p;
            }
        } else if (c == u'#') {
            if (p > start)
                dele.append(vaerdi.mid(start - 1, p - start));
            start = p;
        } else if (!ErCiffer(c) && !ErBogstav(c)) {
            separator = c;
            harSeparator = true;
        }
        forrige = c;
        harForrige = true;
    }

    if (harSeparator) {
        // A separator in the pattern discards the cut by position and keeps only the group order
        // found above. Parts may then be shorter than their letters: "1-2-2024" fits DD-MM-YYYY.
        dele.clear();
        QString rest = vaerdi;
        for (int n = 0; n < 3; ++n) {
            const qsizetype pos = rest.indexOf(separator);
            QString del = pos >= 0 ? rest.left(pos) : rest;
            const qsizetype slut = del.indexOf(u'#');
            if (slut >= 0)
                del.truncate(slut);
            // Drops the part and the character after it. A missing part becomes an empty string,
            // which tal refuses; a trailing separator leaves just "#" and is accepted.
            rest = rest.mid(del.size() + 1);
            dele.append(del);
        }
        // Text after the third part is no part of a date.
        if (!rest.isEmpty() && rest != u"#")
            DatoFejlen(Tekst, Moenster);
    } else if (Tekst.size() != Moenster.size()) {
        // Without a separator the positions hold only if the lengths match: "1122024" is refused
        // for DDMMYYYY.
        DatoFejlen(Tekst, Moenster);
    }

    const auto tal = [&](int Index) {
        // An index of -1 means that the pattern lacks that letter. The limit of four digits keeps
        // toInt from overflowing.
        if (Index < 0 || Index >= dele.size() || !ErCifre(dele.at(Index)) || dele.at(Index).size() > 4)
            DatoFejlen(Tekst, Moenster);
        return dele.at(Index).toInt();
    };
    const int d = tal(dag);
    const int m = tal(maaned);
    int y = tal(aar);
    // 79 becomes 2079 and 80 becomes 1980; from 100 up the year is taken as written.
    if (y < 80)
        y += 2000;
    else if (y < 100)
        y += 1900;
    double resultat = 0;
    // The digit checks let 31-02-2024 through; it is stopped here.
    if (!TryEncodeDate(y, m, d, resultat))
        DatoFejlen(Tekst, Moenster);
    return resultat;
}
