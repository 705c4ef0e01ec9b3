/*
 * Finds which amount fields of a line differ from their computed counterparts. One table of
 * property names, indexed by group and quantity, serves both directions: Felt turns indexes into a
 * name, FindFelt a name into indexes. AendredeFelter tests each table entry with ErAendret and
 * packs the answers into one bit mask per group, and TjekAndreGrupper reads such masks to report
 * changes outside a given group.
 */
#include "modules/opgoerelse/controlclasses/PosteringsGruppeFunktioner.h"

#include "kovtools/KOVClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"

namespace {

// The position of a row is its group number and the position of a column its quantity number, so
// reordering either changes what the indexes and the mask bits mean.
constexpr const char
    *kPosteringsGruppeFelter[TPosteringsGruppeFunktioner::Grupper][TPosteringsGruppeFunktioner::Kvantiteter]
    = {
        {"efterposteringBelob", "efterposteringKvantum1", "efterposteringKvantum2"},
        {"omsaetningBelob", "omsaetningKvantum1", "omsaetningKvantum2"},
        {"ultimoBelob", "ultimoKvantum1", "ultimoKvantum2"},
        {"saldoBelob", "saldoKvantum1", "saldoKvantum2"},
        {"efterposteringExclBsbBelob", "efterposteringExclBsbKvantum1", "efterposteringExclBsbKvantum2"},
};

} // namespace

QString TPosteringsGruppeFunktioner::Felt(int Gruppe, int Kvantitet)
{
    if (Gruppe < 0 || Gruppe >= Grupper || Kvantitet < 0 || Kvantitet >= Kvantiteter)
        return QString();
    return QString::fromLatin1(kPosteringsGruppeFelter[Gruppe][Kvantitet]);
}

QString TPosteringsGruppeFunktioner::Beregnet(const QString &Felt)
{
    // The first letter of the field is not raised: ultimoBelob becomes beregnetultimoBelob.
    return QStringLiteral("beregnet") + Felt;
}

bool TPosteringsGruppeFunktioner::ErAendret(TKOVForretningsKlasse *Linie, const QString &Felt)
{
    if (!Linie)
        return false;
    const QString beregnet = Beregnet(Felt);
    // A line whose class lacks either property counts as unchanged, and neither value is then
    // read.
    if (!Linie->ClassType()->FindProperty(beregnet) || !Linie->ClassType()->FindProperty(Felt))
        return false;
    return Linie->GetPropertyByName(Felt) != Linie->GetPropertyByName(beregnet);
}

TPosteringsGruppeFunktioner::TAendringer TPosteringsGruppeFunktioner::AendredeFelter(TKOVForretningsKlasse *Linie)
{
    TAendringer aendringer{};
    for (int g = 0; g < Grupper; ++g) {
        for (int k = 0; k < Kvantiteter; ++k) {
            // Bit k stands for quantity k: if ultimoBelob and ultimoKvantum2 have changed, entry 2
            // becomes 1 | 4 = 5. An entry of 0 means the group is unchanged.
            if (ErAendret(Linie, Felt(g, k)))
                aendringer[std::size_t(g)] |= quint8(1U << k);
        }
    }
    return aendringer;
}

// Letter case is ignored. When the name is not in the table, Gruppe and Kvantitet keep their old
// values, so the result must be tested before they are used.
bool TPosteringsGruppeFunktioner::FindFelt(const QString &Navn, int &Gruppe, int &Kvantitet)
{
    for (int g = 0; g < Grupper; ++g) {
        for (int k = 0; k < Kvantiteter; ++k) {
            if (Navn.compare(QLatin1String(kPosteringsGruppeFelter[g][k]), Qt::CaseInsensitive) == 0) {
                Gruppe = g;
                Kvantitet = k;
                return true;
            }
        }
    }
    return false;
}

void TPosteringsGruppeFunktioner::TjekAndreGrupper(int Gruppe, const TAendringer &Aendringer, TKOVError *&Fejl)
{
    for (int g = 0; g < Grupper; ++g) {
        if (g == Gruppe || Aendringer[std::size_t(g)] == 0)
            continue;
        // Fejl must come in as null or as an error that may be deleted here. Replacing it each
        // time leaves a single error however many other groups have changed; when none has, Fejl
        // is left as it was.
        delete Fejl;
        Fejl = TKOVError::CreateCode(QString(), FlereGrupper, QString());
    }
}
