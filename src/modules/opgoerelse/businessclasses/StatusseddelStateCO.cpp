/*
 * Works out a slip's state from the dates of its steps, and copies slips through ClientMemberCopy.
 * The state is not stored: Tilstand derives it anew on each call.
 */
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"

#include "kovtools/KOVDate.h"
#include "modules/main/ClientMemberCopy.h"

TStatusseddelStateCO::TStatusseddelStateCO() = default;

TStatusseddelStateCO::~TStatusseddelStateCO() = default;

QString TStatusseddelStateCO::Tilstand(int &Dato, QString &Initialer) const
{
    // The row order decides, not which date is later: a slip saved on 20240105 but approved on
    // 20240103 gives "Godkendt" with 20240103, because the approval row comes first.
    const struct
    {
        const TKOVDate *Dato;
        const QString *Initialer;
        const char16_t *Navn;
    } trin[] = {
        {FAfvistDato.get(), &FAfvistIni, u"Afvist"},
        {FOverfortDato.get(), &FOverfoertIni, u"Overført"},
        {FGodkendtDato.get(), &FGodkentIni, u"Godkendt"},
        {FGemtDato.get(), &FGemtIni, u"Gemt"},
        {FDannetDato.get(), &FDannetIni, u"Dannet"},
    };
    for (const auto &t : trin) {
        if (t.Dato->AsInteger() != 0) {
            Dato = t.Dato->AsInteger();
            Initialer = *t.Initialer;
            return QString::fromUtf16(t.Navn);
        }
    }
    Dato = 0;
    Initialer.clear();
    return QString();
}

void TStatusseddelStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStatusseddelStateCO::AssignMembers);
}
