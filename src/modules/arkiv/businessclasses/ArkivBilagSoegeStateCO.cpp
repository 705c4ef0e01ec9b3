/*
 * Prepares a search hit for display: a number or amount of 0 becomes null after loading, and the
 * two symbols are worked out at each call from the texts and the voucher number.
 */
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"

#include <algorithm>

TArkivBilagSoegeStateCO::TArkivBilagSoegeStateCO() = default;

TArkivBilagSoegeStateCO::~TArkivBilagSoegeStateCO() = default;

void TArkivBilagSoegeStateCO::AfterLoad()
{
    FBilagsnr = IntToNull(FBilagsnr);
    FBelob = FloatToNull(FBelob);
}

namespace {

// Empty once leading and trailing blanks and control characters are gone.
bool IsBlankText(const QString &Text)
{
    // An empty text is blank too, as all_of holds for no characters; a no-break space (U+00A0)
    // counts as content.
    return std::all_of(Text.cbegin(), Text.cend(), [](QChar Ch) { return Ch.unicode() <= u' '; });
}

} // namespace

QString TArkivBilagSoegeStateCO::bilagSymbol() const
{
    return IsBlankText(url()) ? QString() : QStringLiteral("i");
}

QString TArkivBilagSoegeStateCO::kommentarSymbol() const
{
    const bool harNote = !IsBlankText(arkivKommentar()) || !IsBlankText(eFakturaNote());
    const bool harDokument = !IsBlankText(url());
    const int bilag = bilagsnr();
    // Given a note, a document with number 12 or no document with number 0 yields the symbol; the
    // two mixed cases yield none.
    if (harNote && (harDokument ? bilag > 0 : bilag <= 0))
        return QStringLiteral("3");
    return QString();
}
