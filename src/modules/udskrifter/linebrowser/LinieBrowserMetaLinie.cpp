/*
 * Pads the text to its full length first and cuts the other members from the padded Line, which
 * must therefore stay declared first.
 */
#include "modules/udskrifter/linebrowser/LinieBrowserMetaLinie.h"

TLinieBrowserUdskriftsmetalinie::TLinieBrowserUdskriftsmetalinie(const QString &Text)
    : Line(Text.size() < kLineLength ? Text.leftJustified(kLineLength, QLatin1Char(' ')) : Text)
    , CarriageControl(Line.mid(0, 1))
    , Meta(Line.mid(1, 10))
    , Ident(Line.mid(1, 3))
    , SizeCode(Line.mid(4, 1))
    , StyleCode(Line.mid(5, 1))
    , Kind(Line.mid(6, 1))
    , Digit(Line.mid(7, 1))
    , Spacing(Line.mid(10, 1))
    , RecordFormat(Line.mid(179, 4))
{ }
