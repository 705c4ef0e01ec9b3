/*
 * Registers the properties of a grid row by name and copies them from one row to another.
 */
#include "modules/opgoerelse/forms/moms/MomsOpgoerelseParameter.h"

#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TMomsOpgoerelseParameter, TKOVForretningsKlasse)
    .Property("navn", &TMomsOpgoerelseParameter::navn, &TMomsOpgoerelseParameter::Setnavn)
    .Property("propName", &TMomsOpgoerelseParameter::propName, &TMomsOpgoerelseParameter::SetpropName)
    .Property("linienr", &TMomsOpgoerelseParameter::linienr, &TMomsOpgoerelseParameter::Setlinienr)
    .Property("linietype", &TMomsOpgoerelseParameter::linietype, &TMomsOpgoerelseParameter::Setlinietype)
    .Property("maaEditeres", &TMomsOpgoerelseParameter::maaEditeres, &TMomsOpgoerelseParameter::SetmaaEditeres);
KOV_END_CLASS

TMomsOpgoerelseParameter::TMomsOpgoerelseParameter() = default;

TMomsOpgoerelseParameter::~TMomsOpgoerelseParameter()
{
    ReleaseAssociations();
}

// A null source, one of another class or the row itself leaves the row unchanged. The copy goes
// through the setters, so each value passes SetField under its property name; a new property needs
// a line here as well as in the registration above.
void TMomsOpgoerelseParameter::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TMomsOpgoerelseParameter *>(Source);
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    Setnavn(kilde->navn());
    SetpropName(kilde->propName());
    Setlinienr(kilde->linienr());
    Setlinietype(kilde->linietype());
    SetmaaEditeres(kilde->maaEditeres());
}
