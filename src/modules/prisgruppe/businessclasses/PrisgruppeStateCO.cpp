/*
 * Sets up, loads and saves a price-group version around one rule: a zero with a blank level mark
 * is an empty value. CreateNew fills the defaults, AfterLoad turns such zeros into nulls, and
 * SaveObject marks the changed values before the base class saves. MarkChangedLevels and
 * OpgaveperiodensSlut are free functions that depend on no price-group member.
 */
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/SystemKlasse.h"

void MarkChangedLevels(TQ27CorbaObject *Obj, std::initializer_list<std::pair<const char *, const char *>> Navne)
{
    TKOVEditSession *session = Obj->SaveSession();
    if (!session)
        return;
    for (const QString &name : Obj->ClassType()->GetPropertyNames()) {
        if (name.size() <= 3 || !name.endsWith(QLatin1String("Niv"), Qt::CaseInsensitive))
            continue;
        // Cutting the last three characters gives the value's name: "sats1Niv" becomes "sats1",
        // which Navne may then replace.
        QString vaerdi = name.chopped(3);
        for (const auto &[fra, til] : Navne) {
            if (vaerdi == QLatin1String(fra))
                vaerdi = QLatin1String(til);
        }
        if (session->IsPropertyChanged(Obj, vaerdi))
            Obj->SetPropertyByName(name, QStringLiteral("*"));
    }
}

int OpgaveperiodensSlut()
{
    const TSystemKlasse *system = SystemKlasse();
    return system ? system->opgaveValgTildato() : 0;
}

TPrisgruppeStateCO::TPrisgruppeStateCO() = default;

TPrisgruppeStateCO::~TPrisgruppeStateCO() = default;

void TPrisgruppeStateCO::CreateNew()
{
    inherited::CreateNew();
    SetNewDefaults();
}

void TPrisgruppeStateCO::SetNewDefaults()
{
    SaetNyLiniesGyldighed(this);
    const QChar blank(u' ');
    Setaktiv(blank);
    SetjanejKode(blank);
    // ErTomtNiveau reads these blanks as set by no level; a new level property needs its setter in
    // this list.
    for (void (TPrisgruppeStateCO::*setter)(QChar) :
        {&TPrisgruppeStateCO::SetaktivNiv, &TPrisgruppeStateCO::SetantalEnhederNiv, &TPrisgruppeStateCO::SetfraDatoNiv,
            &TPrisgruppeStateCO::SetjanejKodeNiv, &TPrisgruppeStateCO::SetprisgruppeTekstNiv,
            &TPrisgruppeStateCO::Setsats1Niv, &TPrisgruppeStateCO::Setsats2Niv, &TPrisgruppeStateCO::Setsats3Niv,
            &TPrisgruppeStateCO::Setsats4Niv, &TPrisgruppeStateCO::SettalKode1Niv, &TPrisgruppeStateCO::SettalKode2Niv,
            &TPrisgruppeStateCO::SettalKode3Niv, &TPrisgruppeStateCO::SettilDatoNiv})
        (this->*setter)(blank);
    SetprisgruppeTekst(QString());
    SetDiverse1(QStringLiteral(" "));
}

void TPrisgruppeStateCO::BlankLevelsToNull()
{
    // The guard must stay a named local: it covers the setters until the method ends.
    const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
    const auto tomt = ErTomtNiveau;
    // A rate of 0 marked ' ' becomes NullFloat, while 0 marked 'K' stays a real 0.
    if (FSats1 == 0.0 && tomt(FSats1Niv))
        Setsats1(NullFloat);
    if (FSats2 == 0.0 && tomt(FSats2Niv))
        Setsats2(NullFloat);
    if (FSats3 == 0.0 && tomt(FSats3Niv))
        Setsats3(NullFloat);
    if (FSats4 == 0.0 && tomt(FSats4Niv))
        Setsats4(NullFloat);
    if (FAntalEnheder == 0.0 && tomt(FAntalEnhederNiv))
        SetantalEnheder(NullFloat);
    if (FTalKode3 == 0.0 && tomt(FTalKode3Niv))
        SettalKode3(NullFloat);
    if (FTalKode1 == 0 && tomt(FTalKode1Niv))
        SettalKode1(NullInt);
    if (FTalKode2 == 0 && tomt(FTalKode2Niv))
        SettalKode2(NullInt);
}

void TPrisgruppeStateCO::AfterLoad()
{
    BlankLevelsToNull();
}

void TPrisgruppeStateCO::SaveObject()
{
    // Must run before the inherited save, so that the "*" marks are part of what is saved.
    MarkChangedLevels(this, {});
    inherited::SaveObject();
}
