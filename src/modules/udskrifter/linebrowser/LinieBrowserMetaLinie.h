#pragma once

#include <QString>

// One print line read into its columns. A line shorter than 193 characters is padded with blanks; a
// longer one is kept whole.
class TLinieBrowserUdskriftsmetalinie
{
public:
    static constexpr int kLineLength = 193;

    explicit TLinieBrowserUdskriftsmetalinie(const QString &Text);

    // Columns counted from 1.
    QString Columns(int From, int Count) const { return Line.mid(From - 1, Count); }
    // Columns 10-14 hold the marker of a clickable line.
    bool IsMarker() const { return Line.mid(9, 5) == QLatin1String("Q2701"); }
    // Carriage control "1" starts a page unless the meta field holds "STOP".
    bool StartsPage() const { return CarriageControl == QLatin1String("1") && !Meta.contains(QLatin1String("STOP")); }

    QString Line;
    QString CarriageControl;
    QString Meta;
    QString Ident;
    QString SizeCode;
    QString StyleCode;
    QString Kind;
    QString Digit;
    QString Spacing;
    QString RecordFormat;
};
