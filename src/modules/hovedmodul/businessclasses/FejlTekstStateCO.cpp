/*
 * Builds an error's full text from its separate lines, and copies a single line through the shared
 * helper.
 */
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"

#include <QStringList>

#include "kovtools/KOVList.h"
#include "modules/main/ClientMemberCopy.h"

TFejlTekstStateCO::TFejlTekstStateCO() = default;

TFejlTekstStateCO::~TFejlTekstStateCO() = default;

QString TFejlTekstStateCO::TextOfError(const TKOVObjectList &Lines, int FejlNummer)
{
    QStringList texts;
    for (TObject *item : Lines) {
        // An item of another class gives null and is skipped.
        const auto *linie = dynamic_cast<const TFejlTekstStateCO *>(item);
        if (linie && linie->fejlNummer() == FejlNummer)
            texts.append(linie->tekst());
    }
    // Texts "A" and "B" give "A\rB"; a single text gets no separator.
    return texts.join(QLatin1Char('\r'));
}

void TFejlTekstStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TFejlTekstStateCO::AssignMembers);
}
