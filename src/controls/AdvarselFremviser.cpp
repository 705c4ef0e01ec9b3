/*
 * Puts a list of warnings to the user as a chain of questions. VisAdvarsler walks the list, has
 * Spoergsmaal build a separate copy of each element, and shows it through the system object. The
 * first refusal ends the walk.
 */
#include "controls/AdvarselFremviser.h"

#include <memory>

#include "controls/Q27ErrorList.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"

namespace {

// A lone CR becomes CR LF; a CR LF already there stays as it is, so no empty line is added.
QString MedCrLf(const QString &Tekst)
{
    // "A\rB" comes out as "A\r\nB", and a CR that ends the text also gets its LF.
    QString ud;
    ud.reserve(Tekst.size());
    for (qsizetype i = 0; i < Tekst.size(); ++i) {
        ud += Tekst.at(i);
        if (Tekst.at(i) == QLatin1Char('\r') && (i + 1 == Tekst.size() || Tekst.at(i + 1) != QLatin1Char('\n')))
            ud += QLatin1Char('\n');
    }
    return ud;
}

} // namespace

TKOVError *TAdvarselFremviser::Spoergsmaal(const TKOVError *Fejl, int Stil, const QString &Titel)
{
    std::unique_ptr<TKOVError> spoergsmaal(Fejl->Clone());
    if (TKOVSystemKlasse *system = SystemObject())
        system->GetErrorText(spoergsmaal.get());
    // Runs after the error texts are filled in, so that the fetched text is converted too.
    spoergsmaal->SetText(MedCrLf(spoergsmaal->Text()));
    spoergsmaal->SetStyle(Stil);
    spoergsmaal->SetTitle(Titel);
    return spoergsmaal.release();
}

bool TAdvarselFremviser::VisAdvarsler(const IQ27ErrorList *Liste, int EkstraStil, const QString &Titel)
{
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        // Looked up inside the loop, so an empty list answers true even without a system object.
        TKOVSystemKlasse *system = SystemObject();
        if (!system)
            return false;
        const std::unique_ptr<TKOVError> spoergsmaal(
            Spoergsmaal(Liste->GetError(i), EkstraStil + TKOVError::QuestionStyle, Titel));
        if (system->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
            return false;
    }
    return true;
}
