/*
 * Counts the open pictures in one counter shared by all instances and tells the server when the
 * statement comes into use and when it no longer is. The constructor raises the counter and the
 * destructor lowers it, so the mark is sent only at the first opening and the last closing.
 * Subclasses' picture codes are read from Qt class info, without an instance.
 */
#include "modules/opgoerelse/forms/FOpgorelseBilledeSuper.h"

#include <exception>

#include <QMetaClassInfo>

#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ErrorLog.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

namespace {

int &AabneBilledformer()
{
    static int antal = 0;
    return antal;
}

} // namespace

TfrmOpgorelseBilledeSuper::TfrmOpgorelseBilledeSuper(QWidget *Owner)
    : TfrmQ27(Owner)
{
    // With two pictures opened, the count goes 1, 2 and only the 1 marks; on closing it goes 1, 0
    // and only the 0 clears the mark.
    if (++AabneBilledformer() == 1)
        MarkerIBrug(true);
}

TfrmOpgorelseBilledeSuper::~TfrmOpgorelseBilledeSuper()
{
    if (--AabneBilledformer() <= 0) {
        AabneBilledformer() = 0;
        MarkerIBrug(false);
    }
}

int TfrmOpgorelseBilledeSuper::AabneBilleder()
{
    return AabneBilledformer();
}

QString TfrmOpgorelseBilledeSuper::BilledKode(TfrmQ27Class Klasse)
{
    // Answers an empty string when the class has no meta object or no "BilledKode" entry.
    const QMetaObject *meta = Klasse.MetaObject();
    const int indeks = meta ? meta->indexOfClassInfo("BilledKode") : -1;
    return indeks < 0 ? QString() : QString::fromUtf8(meta->classInfo(indeks).value());
}

void TfrmOpgorelseBilledeSuper::SaetHjaelpKontekster(int, const std::array<int, 6> &) { }

void TfrmOpgorelseBilledeSuper::MarkerIBrug(bool IBrug)
{
    // Without a current member there is no statement to mark, so nothing is sent.
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return;
    TKOVDate fra;
    fra.SetAsInteger(system->opgaveValgFradato());
    TKOVDate til;
    til.SetAsInteger(system->opgaveValgTildato());
    try {
        system->opgoerelseBillederFacade()->markerOpgoerelseIBrug(
            system->aktueltMedlem()->systemNummer(), IBrug, &fra, &til);
    } catch (const std::exception &E) {
        // The picture opens or closes all the same; the user learns that the mark failed.
        HaandterUndtagelse(system->Hovedvindue(), E);
    }
}
