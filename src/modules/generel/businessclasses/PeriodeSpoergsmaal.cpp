/*
 * Puts a posting's questions to the user one by one and adds up the values carried in the last
 * line of their additional texts. Bekraeft hands the sum back through Accepteret only after a Yes
 * to the last question, so a No leaves the caller's value as it was. BesvaresAf compares two lists
 * without asking, and leaves that value line out of the comparison.
 */
#include "modules/generel/businessclasses/PeriodeSpoergsmaal.h"

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/main/SystemKlasse.h"

namespace {

constexpr int kAfstemningUndo = 1610112;
// Yes/No with the question icon, and with No the default.
constexpr int kNejForvalgt = 256;

// The texts of a question but the server's value, which is the last line of its additional text.
QStringList UdenVaerdi(const TKOVError *Spoergsmaal)
{
    const QStringList *tillaeg = Spoergsmaal->AdditionalText();
    return tillaeg && !tillaeg->isEmpty() ? tillaeg->mid(0, tillaeg->size() - 1) : QStringList();
}

bool SammeSpoergsmaal(const TKOVError *A, const TKOVError *B)
{
    return A->Code() == B->Code() && A->Text() == B->Text() && UdenVaerdi(A) == UdenVaerdi(B);
}

} // namespace

bool TPeriodeSpoergsmaal::Bekraeft(
    TPosteringError *Liste, int &Accepteret, const std::function<bool(TKOVError *Spoergsmaal)> &Spoerg)
{
    if (!Liste)
        return false;
    // Goes through the whole list before asking, so that no question is shown when an entry of
    // severity 0 that is no question stops the posting anyway.
    for (int i = 0; i < Liste->Count(); ++i) {
        const TKOVError *fejl = Liste->GetError(i);
        if (!TPosteringError::IsQuestionCode(fejl->Code()) && fejl->Severity() == 0)
            return false;
    }
    int sum = 0;
    for (int i = 0; i < Liste->Count(); ++i) {
        TKOVError *fejl = Liste->GetError(i);
        if (!TPosteringError::IsQuestionCode(fejl->Code()))
            continue;
        QStringList &tillaeg = fejl->EnsureAdditionalText();
        bool tal = false;
        // A missing or non-numeric last line adds 0 to the sum.
        const int vaerdi = tillaeg.isEmpty() ? 0 : tillaeg.last().trimmed().toInt(&tal);
        sum += tal ? vaerdi : 0;
        const bool bemaerkning = fejl->Code() == kAfstemningUndo;
        fejl->SetTitle(bemaerkning ? QStringLiteral("Bemærkning") : QStringLiteral("Advarsel"));
        bool sidste = true;
        for (int j = i + 1; j < Liste->Count(); ++j) {
            if (TPosteringError::IsQuestionCode(Liste->GetError(j)->Code()))
                sidste = false;
        }
        // With values 1 and 4 and Accepteret 1, the first sum is 1 and its question is passed
        // over; the second sum is 5, so it is asked, and a Yes stores 5.
        if (sum == Accepteret)
            continue;
        // The value is the server's, not the user's: it is kept off the text while the question is asked.
        const QString vaerdiLinie = tillaeg.isEmpty() ? QString() : tillaeg.takeLast();
        fejl->SetStyle(bemaerkning ? TPosteringError::QuestionStyle : TPosteringError::QuestionStyle + kNejForvalgt);
        const bool ja = Spoerg ? Spoerg(fejl) : SystemKlasse()->ShowError(fejl, nullptr) == KOVMessageBox::IDYES;
        // Put back before the answer is looked at, so that after a No too the value is there for a
        // later call to add up.
        fejl->EnsureAdditionalText().append(vaerdiLinie);
        if (!ja)
            return false;
        if (sidste) {
            Accepteret = sum;
            return true;
        }
    }
    return false;
}

bool TPeriodeSpoergsmaal::BesvaresAf(const TPosteringError *Liste, const TPosteringError *Besvaret)
{
    if (!Liste || !Besvaret || Liste->Count() == 0)
        return false;
    for (int i = 0; i < Liste->Count(); ++i) {
        const TKOVError *spoergsmaal = Liste->GetError(i);
        // An earlier Yes covers questions only, so one other entry decides the whole list.
        if (!TPosteringError::IsQuestionCode(spoergsmaal->Code()))
            return false;
        bool besvaret = false;
        for (int j = 0; j < Besvaret->Count() && !besvaret; ++j)
            besvaret = SammeSpoergsmaal(spoergsmaal, Besvaret->GetError(j));
        if (!besvaret)
            return false;
    }
    return true;
}
