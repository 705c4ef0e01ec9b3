/*
 * Gathers the texts of all warnings into one string and asks about them in a single question, so
 * one answer covers the whole list.
 */
#include "controls/PosteringDialogUtil.h"

#include <memory>

#include <QApplication>

#include "controls/Q27ErrorList.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"

bool TPosteringDialogUtil::BekraeftAdvarsler(const IQ27ErrorList *Liste)
{
    TKOVSystemKlasse *system = SystemObject();
    QString tekst;
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        // A copy, so the server's list keeps its warnings as they came.
        const std::unique_ptr<TKOVError> advarsel(Liste->GetError(i)->Clone());
        if (system)
            system->GetErrorText(advarsel.get());
        // Warnings "A" and "B" give "A", CR LF, "B", CR LF. Even an element without text adds its
        // line break, so with a system object any element leads to a question.
        tekst += advarsel->Text() + QStringLiteral("\r\n");
    }
    if (tekst.isEmpty() || !system)
        return false;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), 0, tekst));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QStringLiteral("Bekræft"));
    QApplication::beep();
    return system->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES;
}
