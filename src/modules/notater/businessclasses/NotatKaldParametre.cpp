/*
 * Registers the properties of the parameter object, creates it for a chosen task and copies it.
 * The account and the date are made once in the constructor and stay the same objects for its
 * whole life; setters and Assign only write new values into them.
 */
#include "modules/notater/businessclasses/NotatKaldParametre.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/main/SystemKlasse.h"

using TParametre = TNotatKaldParametreCO;

KOV_BEGIN_CLASS(TNotatKaldParametreCO, TKOVForretningsKlasse)
    .Property("billedUndertype", &TParametre::billedUndertype, &TParametre::SetbilledUndertype)
    .Property("kontonummer", &TParametre::kontonummer, &TParametre::Setkontonummer)
    .Property("opgavetype", &TParametre::opgavetype, &TParametre::Setopgavetype)
    .Type("Opgavetyper")
    .Property("visDato", &TParametre::visDato, &TParametre::SetvisDato);
KOV_END_CLASS

TNotatKaldParametreCO::TNotatKaldParametreCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
    , FVisDato(std::make_unique<TKOVDate>(this, QStringLiteral("visDato")))
{ }

TNotatKaldParametreCO *TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper Opgavetype)
{
    const TSystemKlasse *system = SystemKlasse();
    auto *parametre = ::CreateNew<TNotatKaldParametreCO>();
    parametre->Setopgavetype(Opgavetype);
    // Without a system object the number is 0, which is neither 1 nor 11, so the next test must
    // check system again before reading the date from it.
    const int opgave = system ? system->opgaveValgValgtOpgave() : 0;
    if (system && opgave != 1 && opgave != 11)
        parametre->FVisDato->SetAsInteger(system->opgaveValgTildato());
    return parametre;
}

TNotatKaldParametreCO::~TNotatKaldParametreCO()
{
    ReleaseAssociations();
}

void TNotatKaldParametreCO::Setkontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("kontonummer");
    // The account pointer stays the same and only its value changes, so the change is announced by
    // hand before and after the copy, under the registered property name.
    OnPreSetProperty(name);
    FKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

void TNotatKaldParametreCO::SetvisDato(TKOVDate *Value)
{
    const QString name = QStringLiteral("visDato");
    OnPreSetProperty(name);
    FVisDato->Assign(Value);
    OnPostSetProperty(name);
}

void TNotatKaldParametreCO::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TParametre *>(Source);
    // A null source or one of another class leaves the object unchanged.
    if (!kilde)
        return;
    SetbilledUndertype(kilde->billedUndertype());
    Setkontonummer(kilde->kontonummer());
    Setopgavetype(kilde->opgavetype());
    FVisDato->Assign(kilde->visDato());
}
