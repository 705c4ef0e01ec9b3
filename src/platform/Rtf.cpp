#include "platform/Rtf.h"

#include <map>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QStringView>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "platform/Win1252.h"

namespace {

enum class TRtfMaal { Tekst, Fonttabel, Farvetabel, Punkttabel, Spring };

// What a group carries and gives back at its end.
struct TRtfGruppe
{
    TRtfMaal Maal = TRtfMaal::Tekst;
    int Font = -1;
    int Halvpunkter = 0;
    bool Fed = false;
    bool Kursiv = false;
    bool Understreg = false;
    int Farve = 0;
    int UnicodeSpring = 1;
    bool Stjerne = false;
};

// Destinations whose text is not part of the document.
bool ErSprungetMaal(QStringView Ord)
{
    static const char *const kMaal[] = {"info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "fldinst", "pntext", "listtext", "listtable", "listoverridetable",
        "object", "footnote", "xe", "tc", "rsidtbl", "revtbl", "filetbl", "generator", "themedata",
        "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "bkmkstart", "bkmkend", "annotation", "atnid",
        "atnauthor", "nonshppict", "shp", "shpinst"};
    for (const char *maal : kMaal) {
        if (Ord == QLatin1String(maal))
            return true;
    }
    return false;
}

// The character a symbol word stands for; null when the word is no symbol.
QChar RtfSymbol(QStringView Ord)
{
    static const std::pair<const char *, char16_t> kSymboler[] = {{"emdash", u'\u2014'}, {"endash", u'\u2013'},
        {"bullet", u'\u2022'}, {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'}, {"emspace", u' '}, {"enspace", u' '}, {"qmspace", u' '}};
    for (const auto &[ord, tegn] : kSymboler) {
        if (Ord == QLatin1String(ord))
            return QChar(tegn);
    }
    return QChar();
}

class TRtfLaeser
{
public:
    TRtfLaeser(const QString &Tekst, QTextDocument &Dokument)
        : FTekst(Tekst)
        , FMarkoer(&Dokument)
    { }

    void Laes()
    {
        while (FPos < FTekst.size()) {
            const QChar c = FTekst.at(FPos++);
            if (c == u'{') {
                Afslut();
                FStak.push_back(FGruppe);
                FGruppe.Stjerne = false;
                FSpringOver = 0;
            } else if (c == u'}') {
                Afslut();
                FSpringOver = 0;
                if (FStak.empty())
                    break;
                const TRtfMaal maal = FGruppe.Maal;
                FGruppe = FStak.back();
                FStak.pop_back();
                if (maal == TRtfMaal::Fonttabel && FGruppe.Maal != TRtfMaal::Fonttabel)
                    GemFontnavn();
            } else if (c == u'\\') {
                Kontrol();
            } else if (c != u'\r' && c != u'\n') {
                Tegn(c);
            }
        }
        Afslut();
        AfslutAfsnit();
    }

private:
    void Kontrol()
    {
        if (FPos >= FTekst.size())
            return;
        const QChar c = FTekst.at(FPos);
        if (!(c.unicode() < 0x80 && c.isLetter())) {
            ++FPos;
            Symbol(c);
            return;
        }
        const qsizetype start = FPos;
        while (FPos < FTekst.size() && FTekst.at(FPos).unicode() < 0x80 && FTekst.at(FPos).isLetter())
            ++FPos;
        const QStringView ord = QStringView(FTekst).mid(start, FPos - start);
        const qsizetype tal = FPos;
        if (FPos < FTekst.size() && FTekst.at(FPos) == u'-')
            ++FPos;
        const qsizetype cifre = FPos;
        while (FPos < FTekst.size() && FTekst.at(FPos).isDigit())
            ++FPos;
        const bool harParameter = FPos > cifre;
        if (!harParameter)
            FPos = tal;
        // A number out of range counts as nought.
        const int parameter = harParameter ? QStringView(FTekst).mid(tal, FPos - tal).toInt() : 0;
        if (FPos < FTekst.size() && FTekst.at(FPos) == u' ')
            ++FPos;
        if (FSpringOver > 0 && ord != u"u") {
            --FSpringOver;
            return;
        }
        Ord(ord, harParameter, harParameter ? parameter : 1);
    }

    void Symbol(QChar C)
    {
        if (C == u'\'') {
            bool ok = false;
            const int byte = QStringView(FTekst).mid(FPos, 2).toInt(&ok, 16);
            FPos = qMin(FPos + 2, FTekst.size());
            if (ok)
                Tegn(Win1252::ToUnicode(static_cast<unsigned char>(byte)));
            return;
        }
        if (C == u'*') {
            FGruppe.Stjerne = true;
            return;
        }
        if (FSpringOver > 0) {
            --FSpringOver;
            return;
        }
        if (C == u'~')
            Tegn(QChar(0x00A0), false);
        else if (C == u'_')
            Tegn(QChar(u'-'), false);
        else if (C == u'\\' || C == u'{' || C == u'}')
            Tegn(C, false);
        else if (C == u'\r' || C == u'\n')
            Afsnit();
    }

    void Ord(QStringView Ord, bool HarParameter, int Parameter)
    {
        if (FGruppe.Stjerne) {
            FGruppe.Stjerne = false;
            if (Ord == u"pn") {
                FGruppe.Maal = TRtfMaal::Punkttabel;
            } else {
                FGruppe.Maal = TRtfMaal::Spring;
            }
            return;
        }
        if (FGruppe.Maal == TRtfMaal::Spring)
            return;
        if (Ord == u"fonttbl") {
            FGruppe.Maal = TRtfMaal::Fonttabel;
        } else if (Ord == u"colortbl") {
            FGruppe.Maal = TRtfMaal::Farvetabel;
        } else if (Ord == u"pn") {
            FGruppe.Maal = TRtfMaal::Punkttabel;
        } else if (ErSprungetMaal(Ord)) {
            FGruppe.Maal = TRtfMaal::Spring;
        } else if (FGruppe.Maal == TRtfMaal::Fonttabel) {
            if (Ord == u"f") {
                GemFontnavn();
                FFontNummer = Parameter;
            }
        } else if (FGruppe.Maal == TRtfMaal::Farvetabel) {
            if (Ord == u"red")
                FFarve.setRed(qBound(0, Parameter, 255));
            else if (Ord == u"green")
                FFarve.setGreen(qBound(0, Parameter, 255));
            else if (Ord == u"blue")
                FFarve.setBlue(qBound(0, Parameter, 255));
        } else if (FGruppe.Maal == TRtfMaal::Punkttabel) {
            if (Ord == u"pnlvlblt")
                FPunkt = true;
        } else {
            Formatering(Ord, HarParameter, Parameter);
        }
    }

    void Formatering(QStringView Ord, bool HarParameter, int Parameter)
    {
        const bool til = !HarParameter || Parameter != 0;
        if (Ord == u"par") {
            Afsnit();
        } else if (Ord == u"line") {
            Tegn(QChar(QChar::LineSeparator), false);
        } else if (Ord == u"tab") {
            Tegn(QChar(u'\t'), false);
        } else if (Ord == u"u") {
            const auto tegn = static_cast<char16_t>(Parameter < 0 ? Parameter + 65536 : Parameter);
            if (tegn >= 0x20)
                Tegn(QChar(tegn), false);
            FSpringOver = FGruppe.UnicodeSpring;
        } else if (Ord == u"uc") {
            FGruppe.UnicodeSpring = qBound(0, Parameter, 8);
        } else if (Ord == u"pard") {
            FJustering = Qt::AlignLeft;
            FPunkt = false;
        } else if (Ord == u"ql") {
            FJustering = Qt::AlignLeft;
        } else if (Ord == u"qc") {
            FJustering = Qt::AlignHCenter;
        } else if (Ord == u"qr") {
            FJustering = Qt::AlignRight;
        } else if (Ord == u"qj") {
            FJustering = Qt::AlignJustify;
        } else if (Ord == u"ls") {
            FPunkt = true;
        } else if (Ord == u"deff") {
            FStandardFont = Parameter;
        } else if (Ord == u"plain") {
            Afslut();
            FGruppe.Font = -1;
            FGruppe.Halvpunkter = 0;
            FGruppe.Fed = FGruppe.Kursiv = FGruppe.Understreg = false;
            FGruppe.Farve = 0;
        } else if (Ord == u"f") {
            Afslut();
            FGruppe.Font = Parameter;
        } else if (Ord == u"fs") {
            Afslut();
            FGruppe.Halvpunkter = qBound(0, Parameter, 3276);
        } else if (Ord == u"b") {
            Afslut();
            FGruppe.Fed = til;
        } else if (Ord == u"i") {
            Afslut();
            FGruppe.Kursiv = til;
        } else if (Ord == u"ul" || Ord == u"ulw" || Ord == u"uld" || Ord == u"uldb" || Ord == u"ulth") {
            Afslut();
            FGruppe.Understreg = til;
        } else if (Ord == u"ulnone") {
            Afslut();
            FGruppe.Understreg = false;
        } else if (Ord == u"cf") {
            Afslut();
            FGruppe.Farve = Parameter;
        } else if (const QChar symbol = RtfSymbol(Ord); !symbol.isNull()) {
            Tegn(symbol, false);
        }
    }

    void Tegn(QChar C, bool Springbar = true)
    {
        if (Springbar && FSpringOver > 0) {
            --FSpringOver;
            return;
        }
        switch (FGruppe.Maal) {
        case TRtfMaal::Tekst:
            if (FVenterAfsnit) {
                Afslut();
                FMarkoer.insertBlock(QTextBlockFormat(), Format());
                FVenterAfsnit = false;
            }
            FLoebende += C;
            break;
        case TRtfMaal::Fonttabel:
            if (C == u';')
                GemFontnavn();
            else
                FFontnavn += C;
            break;
        case TRtfMaal::Farvetabel:
            if (C == u';') {
                FFarver.push_back(FFarve);
                FFarve = QColor();
            }
            break;
        case TRtfMaal::Punkttabel:
        case TRtfMaal::Spring:
            break;
        }
    }

    void GemFontnavn()
    {
        const QString navn = FFontnavn.trimmed();
        if (FFontNummer >= 0 && !navn.isEmpty())
            FFonte[FFontNummer] = navn;
        FFontnavn.clear();
    }

    QTextCharFormat Format() const
    {
        QTextCharFormat format;
        const int font = FGruppe.Font >= 0 ? FGruppe.Font : FStandardFont;
        if (const auto navn = FFonte.find(font); navn != FFonte.end())
            format.setFontFamilies({navn->second});
        if (FGruppe.Halvpunkter > 0)
            format.setFontPointSize(FGruppe.Halvpunkter / 2.0);
        format.setFontWeight(FGruppe.Fed ? QFont::Bold : QFont::Normal);
        format.setFontItalic(FGruppe.Kursiv);
        format.setFontUnderline(FGruppe.Understreg);
        if (FGruppe.Farve > 0 && FGruppe.Farve < int(FFarver.size()) && FFarver[FGruppe.Farve].isValid())
            format.setForeground(FFarver[FGruppe.Farve]);
        return format;
    }

    // Writes the text gathered under the current format.
    void Afslut()
    {
        if (FLoebende.isEmpty())
            return;
        FMarkoer.insertText(FLoebende, Format());
        FLoebende.clear();
        FTomtAfsnit = false;
    }

    void Afsnit()
    {
        if (FGruppe.Maal != TRtfMaal::Tekst)
            return;
        if (FVenterAfsnit) {
            FMarkoer.insertBlock(QTextBlockFormat(), Format());
            FVenterAfsnit = false;
        }
        Afslut();
        if (FTomtAfsnit)
            FMarkoer.setBlockCharFormat(Format());
        AfslutAfsnit();
        // The next paragraph begins only when something follows: a closing paragraph mark adds no line.
        FVenterAfsnit = true;
        FTomtAfsnit = true;
    }

    void AfslutAfsnit()
    {
        if (FVenterAfsnit)
            return;
        QTextBlockFormat format;
        format.setAlignment(FJustering);
        FMarkoer.setBlockFormat(format);
        if (!FPunkt) {
            FListe = nullptr;
        } else if (FListe) {
            FListe->add(FMarkoer.block());
        } else {
            FListe = FMarkoer.createList(QTextListFormat::ListDisc);
        }
    }

    const QString &FTekst;
    QTextCursor FMarkoer;
    qsizetype FPos = 0;
    TRtfGruppe FGruppe;
    std::vector<TRtfGruppe> FStak;
    int FSpringOver = 0;
    QString FLoebende;
    std::map<int, QString> FFonte;
    int FFontNummer = -1;
    QString FFontnavn;
    int FStandardFont = 0;
    std::vector<QColor> FFarver;
    QColor FFarve;
    Qt::Alignment FJustering = Qt::AlignLeft;
    bool FPunkt = false;
    QTextList *FListe = nullptr;
    bool FVenterAfsnit = false;
    bool FTomtAfsnit = true;
};

// The character format of a run as the writer states it.
struct TRtfTegnformat
{
    int Font = -1;
    int Halvpunkter = -1;
    int Fed = -1;
    int Kursiv = -1;
    int Understreg = -1;
    int Farve = -1;
};

class TRtfSkriver
{
public:
    explicit TRtfSkriver(const QTextDocument &Dokument)
        : FDokument(Dokument)
    { }

    QString Skriv()
    {
        FFonte.append(FDokument.defaultFont().family());
        for (QTextBlock blok = FDokument.begin(); blok.isValid(); blok = blok.next()) {
            Tabeller(blok.charFormat());
            for (auto it = blok.begin(); !it.atEnd(); ++it)
                Tabeller(it.fragment().charFormat());
        }
        QString krop;
        for (QTextBlock blok = FDokument.begin(); blok.isValid(); blok = blok.next()) {
            if (blok != FDokument.begin())
                krop += QStringLiteral("\\par\r\n");
            Afsnit(blok, krop);
        }
        QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
        for (int i = 0; i < FFonte.size(); ++i)
            rtf += QStringLiteral("{\\f%1\\fnil ").arg(i) + Tekst(FFonte.at(i)) + QStringLiteral(";}");
        rtf += QStringLiteral("}\r\n");
        if (!FFarver.isEmpty()) {
            rtf += QStringLiteral("{\\colortbl ;");
            for (const QColor &farve : std::as_const(FFarver))
                rtf += QStringLiteral("\\red%1\\green%2\\blue%3;")
                           .arg(farve.red())
                           .arg(farve.green())
                           .arg(farve.blue());
            rtf += QStringLiteral("}\r\n");
        }
        return rtf + krop + u'}';
    }

private:
    QFont Skrift(const QTextCharFormat &Format) const { return Format.font().resolve(FDokument.defaultFont()); }

    void Tabeller(const QTextCharFormat &Format)
    {
        const QString familie = Skrift(Format).family();
        if (!FFonte.contains(familie))
            FFonte.append(familie);
        if (Format.hasProperty(QTextFormat::ForegroundBrush) && Format.foreground().style() != Qt::NoBrush) {
            const QColor farve = Format.foreground().color();
            if (!FFarver.contains(farve))
                FFarver.append(farve);
        }
    }

    void Afsnit(const QTextBlock &Blok, QString &Ud)
    {
        Ud += QStringLiteral("\\pard");
        const Qt::Alignment justering = Blok.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (justering & Qt::AlignJustify)
            Ud += QStringLiteral("\\qj");
        else if (justering & Qt::AlignHCenter)
            Ud += QStringLiteral("\\qc");
        else if (justering & Qt::AlignRight)
            Ud += QStringLiteral("\\qr");
        else
            Ud += QStringLiteral("\\ql");
        // Every list is written as bullets, the one kind the editor makes.
        if (Blok.textList())
            Ud += QStringLiteral("{\\pntext\\f0\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'95}}"
                                 "\\fi-360\\li720");
        Ud += u' ';
        auto it = Blok.begin();
        if (it.atEnd()) {
            Tegnformat(Blok.charFormat(), Ud);
            return;
        }
        for (; !it.atEnd(); ++it) {
            Tegnformat(it.fragment().charFormat(), Ud);
            Ud += Tekst(it.fragment().text());
        }
    }

    void Tegnformat(const QTextCharFormat &Format, QString &Ud)
    {
        const QFont skrift = Skrift(Format);
        TRtfTegnformat ny;
        ny.Font = int(FFonte.indexOf(skrift.family()));
        ny.Halvpunkter = qRound(skrift.pointSizeF() * 2);
        ny.Fed = Format.fontWeight() >= QFont::DemiBold ? 1 : 0;
        ny.Kursiv = Format.fontItalic() ? 1 : 0;
        ny.Understreg = Format.fontUnderline() ? 1 : 0;
        ny.Farve = 0;
        if (Format.hasProperty(QTextFormat::ForegroundBrush) && Format.foreground().style() != Qt::NoBrush)
            ny.Farve = int(FFarver.indexOf(Format.foreground().color())) + 1;
        QString ord;
        if (ny.Font != FAktuel.Font)
            ord += QStringLiteral("\\f%1").arg(ny.Font);
        if (ny.Halvpunkter != FAktuel.Halvpunkter)
            ord += QStringLiteral("\\fs%1").arg(ny.Halvpunkter);
        if (ny.Fed != FAktuel.Fed)
            ord += ny.Fed ? QStringLiteral("\\b") : QStringLiteral("\\b0");
        if (ny.Kursiv != FAktuel.Kursiv)
            ord += ny.Kursiv ? QStringLiteral("\\i") : QStringLiteral("\\i0");
        if (ny.Understreg != FAktuel.Understreg)
            ord += ny.Understreg ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone");
        if (ny.Farve != FAktuel.Farve)
            ord += QStringLiteral("\\cf%1").arg(ny.Farve);
        FAktuel = ny;
        if (!ord.isEmpty())
            Ud += ord + u' ';
    }

    // Text with the characters RTF gives a meaning escaped; outside the code page as Unicode escapes.
    static QString Tekst(const QString &Tekst)
    {
        QString ud;
        ud.reserve(Tekst.size());
        for (const QChar c : Tekst) {
            const char16_t u = c.unicode();
            if (u == u'\\' || u == u'{' || u == u'}') {
                ud += u'\\';
                ud += c;
            } else if (u == u'\t') {
                ud += QStringLiteral("\\tab ");
            } else if (u == QChar::LineSeparator) {
                ud += QStringLiteral("\\line ");
            } else if (u == 0x00A0) {
                ud += QStringLiteral("\\~");
            } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
                continue;
            } else if (u < 0x7F) {
                ud += c;
            } else if (const char byte = Win1252::FromUnicode(u); byte != '?') {
                ud += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(byte), 2, 16, QChar(u'0'));
            } else {
                ud += QStringLiteral("\\u%1?").arg(u > 32767 ? int(u) - 65536 : int(u));
            }
        }
        return ud;
    }

    const QTextDocument &FDokument;
    QStringList FFonte;
    QList<QColor> FFarver;
    TRtfTegnformat FAktuel;
};

} // namespace

bool Rtf::ErRtf(const QString &Tekst)
{
    return Tekst.trimmed().startsWith(QLatin1String("{\\rtf"));
}

void Rtf::Laes(const QString &Tekst, QTextDocument &Dokument)
{
    Dokument.clear();
    if (!ErRtf(Tekst)) {
        Dokument.setPlainText(Tekst);
        return;
    }
    const QString rtf = Tekst.mid(Tekst.indexOf(u'{') + 1);
    TRtfLaeser(rtf, Dokument).Laes();
}

QString Rtf::Skriv(const QTextDocument &Dokument)
{
    return TRtfSkriver(Dokument).Skriv();
}
