#pragma once

// The client's one way to the account-links server facade: links, their detail lines and the
// registrations a link derives from a posting. Each method that takes niveau (0 national, 1 district,
// 2 property) calls the operation of that level; any other level fails inside the method's failure
// handling: the lists raise it unchanged, the saves and deletes end with error 1003 on their object.
// The screens pass a district of -1 at national level and a system number of -1 above the property.
// Results: a list is a new TKOVObjectList the caller owns; a single object carries one reference for
// the caller. While the program is closing a failed call returns the method's empty result.

#include <memory>

#include <QChar>
#include <QSet>
#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace kontokoblinger {
class TKontoKoblingerFacadeStub;
}
namespace TabtSvar {
class TFoerGemning;
}

class TKOVDate;
class TKOVObjectList;
class TKoblingDetailStateCO;
class TKoblingRegistreringStateCO;
class TKontokoblingStateCO;

class TKontoKoblingerFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TKontoKoblingerFacadeCO, TQ27CorbaFacade)

public:
    TKontoKoblingerFacadeCO();

    void CreateNew() override;
    // From another account-links facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Links.
    TKOVObjectList *listKoblinger(const TKOVDate *FraDato, quint8 Niveau, int KontoplanNr, int KredsNr, bool OnlyActive,
        int SysNr, const TKOVDate *TilDato);
    // The link is saved on the client first, then deleted at the level; it becomes what the server
    // answered (the link of a level above that shows through), or is deleted for an answer without id.
    void deleteKobling(
        TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, bool OnlyActive, int SysNr);
    // The link becomes what the server answered; true when it returns. OnlyActive is not sent.
    bool saveKobling(
        TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, bool OnlyActive, int SysNr);
    // Whether the new link Kobling, whose save lost its answer, is stored at the level: a link of its account,
    // name and period, the one such, which Kobling then takes.
    // The ids of the links of the validity of the new link Kobling as its save begins, for KoblingGemt.
    QSet<QString> KoblingerFoer(
        const TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, int SysNr);
    bool KoblingGemt(TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, int SysNr,
        const QSet<QString> &Foer);
    // The link of the level NiveauTegn names for the link given; null for none or a failure.
    TKontokoblingStateCO *hentKontoKobling(
        TKontokoblingStateCO *Kobling, int KontoplanNr, int KredsNr, bool OnlyActive, QChar NiveauTegn, int SysNr);

    // Detail lines of a link.
    TKOVObjectList *listDetail(
        TKontokoblingStateCO *Kobling, quint8 Niveau, int KontoplanNr, int KredsNr, bool OnlyActive, int SysNr);
    void saveDetailKobling(TKoblingDetailStateCO *DetailLinie, TKontokoblingStateCO *Kobling, quint8 Niveau,
        int KontoplanNr, int KredsNr, bool OnlyActive, int SysNr);
    // Whether the new line DetailLinie, whose save lost its answer, is stored at the level: of the link's lines
    // the server stored after the save began (Foer), the one with the line's account, codes and
    // computations, which DetailLinie then takes.
    bool DetailLinieGemt(TKoblingDetailStateCO *DetailLinie, TKontokoblingStateCO *Kobling, quint8 Niveau,
        int KontoplanNr, int KredsNr, int SysNr, const TabtSvar::TFoerGemning &Foer);
    // At national level the server answers nothing and the line is deleted on the client; below it the
    // line becomes what the server answered.
    void deleteDetailKobling(TKoblingDetailStateCO *DetailLinie, TKontokoblingStateCO *Kobling, quint8 Niveau,
        int KontoplanNr, int KredsNr, bool OnlyActive, int SysNr);
    TKoblingDetailStateCO *hentDetailLinie(TKoblingDetailStateCO *DetailLinie, TKontokoblingStateCO *Kobling,
        int KontoplanNr, int KredsNr, bool OnlyActive, QChar NiveauTegn, int SysNr);

    // The registrations the link derives from Registrering.
    TKOVObjectList *listRegistreringer(TKoblingRegistreringStateCO *Registrering, TKontokoblingStateCO *Kobling,
        int KontoplanNr, int KredsNr, int SysNr);
    // Registrering recalculated by the server, taken into the object, which is returned.
    TKoblingRegistreringStateCO *genBeregnRegistrering(TKoblingRegistreringStateCO *Registrering);

protected:
    ~TKontoKoblingerFacadeCO() override;

private:
    kontokoblinger::TKontoKoblingerFacadeStub &Stub();

    std::unique_ptr<kontokoblinger::TKontoKoblingerFacadeStub> FStub;
};
