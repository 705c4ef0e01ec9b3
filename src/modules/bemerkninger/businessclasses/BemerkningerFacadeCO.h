#pragma once

// The client's way to the first remarks facade: the orders, sections, placements and legal placements
// (idents) of remarks, the overview lines of the three levels with the warning exchange of their saves,
// the documents of the lines, and the national copy orders. Each method is named after the operation it
// calls; several take their parameters in another order than the wire. kredsNummer/kredsNr -1 works at
// national level, systemNummer -1 above the property. Lists are new TKOVObjectList the caller owns;
// while the program is closing a failed call returns the method's empty result.

#include <memory>

#include <QList>
#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace bemerkninger {
class TBemerkningerFacadeStub;
enum class TypeList : int;
} // namespace bemerkninger
namespace generel {
class TInvalidStateState;
}

class TKOVDate;
class TKOVObjectList;
class TMultiError;
class TBemerkningDialogueStateCO;
class TBemerkningerIdentStateCO;
class TBemerkningerOversigtStateCO;
class TLandsBemerkningerKopiStateCO;

class TBemerkningerFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TBemerkningerFacadeCO, TQ27CorbaFacade)

public:
    TBemerkningerFacadeCO();

    void CreateNew() override;
    // From another remarks facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Orders, sections, placements and idents. The order's text maps no failure.
    QString hentBestillingsTekst(int BestillingsNummer, int KredsNummer);
    TKOVObjectList *listBemBestillinger();
    TKOVObjectList *listBemIdenterAfsnit(int BestillingsNummer, int KredsNummer);
    TKOVObjectList *listBemIdenterPaaBestnr(int BestillingsNummer);
    TKOVObjectList *listBemIdenterPlaceringer(int Afsnit, int BestillingsNummer, int DelAfsnit, int KredsNummer);
    // The ident takes the stored ident's id and values.
    void saveBemerkningerIdent(TBemerkningerIdentStateCO *Ident);
    // After a lost answer: whether the new ident is stored under its printout, one not among Kendte (the idents
    // the screen had read), which the ident then takes.
    bool bemerkningerIdentGemt(TBemerkningerIdentStateCO *Ident, const TKOVObjectList *Kendte);
    // A stored ident is deleted on the server; either way it is deleted on the client.
    void sletBemerkningerIdent(TBemerkningerIdentStateCO *Ident);

    // Overview lines.
    TKOVObjectList *listBemOversigt(int BestillingsNummer, const TKOVDate *FraDato, int KredsNr, bool OnlineBruger,
        bemerkninger::TypeList Visning, int SystemNummer, const TKOVDate *TilDato);
    // Saves BemOversigt (a copy of KopiFra when given; otherwise a new line's defaults go as the copy
    // source). InvalidStates receives the server's warnings, which the caller may accept by saving again
    // with the code in AccepteretFejlkode. The line takes element 0 of the answer; KopiFra the further
    // element whose oldId is its id.
    TKOVObjectList *saveBemOversigt(QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates,
        TBemerkningerOversigtStateCO *BemOversigt, TBemerkningerOversigtStateCO *KopiFra, int FraDato, int KredsNr,
        bool OnlineBruger, bemerkninger::TypeList Visning, int SystemNummer, int AccepteretFejlkode, int TilDato);
    // After a lost answer: whether the level's lines hold the new line BemOversigt, one of its placement, name and
    // validity that is none of Kendte (the lines the screen had read), which BemOversigt then takes.
    bool bemOversigtGemt(TBemerkningerOversigtStateCO *BemOversigt, int FraDato, int KredsNr, bool OnlineBruger,
        int SystemNummer, int TilDato, const TKOVObjectList *Kendte);
    // The line becomes what the server left in its place, or is deleted on the client; always 0.
    int deleteBemOversigt(TBemerkningerOversigtStateCO *BemOversigt, int FraDato, int KredsNr, bool OnlineBruger,
        bemerkninger::TypeList Visning, int SystemNummer, int TilDato);

    // The document of a line of each level, through the work file of the document-composition tool;
    // null for an answer without id. The caller holds one reference.
    TBemerkningDialogueStateCO *listEjendomsBemBinaerDialogue(const QString &BemerkningId, bool Flag);
    TBemerkningDialogueStateCO *listKredsBemBinaerDialogue(const QString &BemerkningId, bool Flag);
    TBemerkningDialogueStateCO *listLandsBemBinaerDialogue(const QString &BemerkningId, bool Flag);

    // National copy orders, by ascending lbnr.
    TKOVObjectList *listLandsBemerkningerKopi();
    TKOVObjectList *listLandsBemerkningerKopiNotCopied();
    // The order takes the stored order's id and values; returned.
    TLandsBemerkningerKopiStateCO *saveLandsBemerkningerKopi(TLandsBemerkningerKopiStateCO *Kopi);
    // After a lost answer: whether the server holds the new order Kopi, which then takes it.
    bool landsBemerkningerKopiGemt(TLandsBemerkningerKopiStateCO *Kopi);
    void deleteLandsBemerkningerKopi(TLandsBemerkningerKopiStateCO *Kopi);
    // Carries out the pending orders. Errors (the caller's) receives the server's errors followed by
    // "Antal kopieret <n>" (code 9), unless an error of code 9 is among them.
    void kopier(TMultiError *&Errors);

protected:
    ~TBemerkningerFacadeCO() override;

private:
    bemerkninger::TBemerkningerFacadeStub &Stub();

    std::unique_ptr<bemerkninger::TBemerkningerFacadeStub> FStub;
};
