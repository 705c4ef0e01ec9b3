#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"

#include "kovtools/KOVDate.h"

TStatusseddelStateCO::TStatusseddelStateCO() = default;

TStatusseddelStateCO::~TStatusseddelStateCO() = default;

QString TStatusseddelStateCO::Tilstand(int &Dato, QString &Initialer) const
{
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
    auto *source = dynamic_cast<TStatusseddelStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
