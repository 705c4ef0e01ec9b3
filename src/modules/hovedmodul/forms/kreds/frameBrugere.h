#pragma once

// Declares TBrugerGridController and TfmBrugere: the users the current user may administer, with the
// new password, the user's tie to properties and his type; a row is saved when it is left, a new
// password of a stored user only once the question 1202004 is answered OK.

#include <memory>

#include <QString>

#include "controls/AbstraktGridController.h"
#include "controls/Q27Frame.h"

class QAction;
class QMenu;
class TBrugerStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TQ27Grid;
class TSimpleFetchGridController;
class TfmErrorPanel;

// Levels of the user administration.
inline constexpr int kTarvik = 10;
inline constexpr int kTolka = 12;
inline constexpr int kKredsAdministrator = 21;
inline constexpr int kDistriktsniveau = 22;

// The users as the server lets the current user administer them, in one call (once more after
// EReconnected), by district, district ID and person ID; the frame's edit session saves a row.
class TBrugerGridController : public TFagImplGridController
{
public:
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *) override { }
    using TFagImplGridController::sletPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;
    TKOVForretningsKlasse *nytObjekt() override;
    bool maaSlette(TKOVObjectList *) override { return true; }
    int KeyValue(TKOVForretningsKlasse *) override { return 0; }
    // The line object itself.
    std::unique_ptr<TGridKeyItem> noegle(TKOVForretningsKlasse *Obj) override;
};

class TfmBrugere : public TframeQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 2010200;
    // Questions and messages of the frame, texts of the server's.
    static constexpr int NyAdgangskodeFejl = 1202004;
    static constexpr int IngenInaktiveFejl = 1202047;
    static constexpr int IngenLegaliseringerFejl = 1202100;
    // The grid's columns without a property, named by their numbers: the new password, the user's
    // property and his type.
    static constexpr int KodeKolonne = 0;
    static constexpr int EjendomKolonne = 3;
    static constexpr int TypeKolonne = 4;
    // The user's property when his rights come from legalisations.
    static constexpr int Legaliseret = -1;

    explicit TfmBrugere(QWidget *Parent = nullptr);
    ~TfmBrugere() override;

    // Every error of the frame is shown in Panel, whose own beep goes off; the columns follow the level.
    void SaetFejlPanel(TfmErrorPanel *Panel);
    // Selects and focuses the first user tied to the property and clears Husk; false when none is.
    bool GaaTilEjendom(int EjendomsNummer, bool &Husk);
    // The legalisation dialog, filtered on the property with the list given, the current user or none.
    void AabnAdgangTilEjendomme(int EjendomsNummer, TKOVObjectList *Legaliseringer);
    // Shows only the inactive and failed users, or all again; false when there were none to show.
    bool VisInaktiveBrugere(bool Vis);
    // Stores the current row; false when it cannot be stored.
    bool GemAktuelLinie();
    // Whether the current user may be deleted, asking where a deletion takes legalisations along.
    bool BekraeftSletning();
    void OpdaterMenuer();
    void NyBruger();
    void SletBruger();
    void FortrydRettelser();
    // The users read again as the server holds them, what was typed undone; the inactive ones stay shown
    // alone when they were.
    void Genlaes();
    // "&Brugertyper..." and the option command of the type column.
    void VaelgBrugertype();

    TBrugerStateCO *AktuelBruger() const;
    bool InaktiveVises() const { return FInaktiveVises; }
    // The text that stands for a marker cell: the marker glyph where the symbol font is missing.
    static QString MarkoerTekst();

    TQ27Grid *grBrugere = nullptr;
    TKOVObjectController *pocBrugere = nullptr;
    TKOVEditSession *esBrugere = nullptr;
    TKOVRequestHandler *reqHentBrugere = nullptr;
    QMenu *pmBrugere = nullptr;
    QAction *pmiNyBruger = nullptr;
    QAction *pmiSletBruger = nullptr;
    QAction *pmiFortrydRettelser = nullptr;
    QMenu *pmFunktioner = nullptr;
    QAction *pmiBrugertyper = nullptr;
    QAction *pmiAdgangTilEjendomme = nullptr;

private:
    void OpretKolonner();
    void HentBrugere();
    bool MaaRedigere(TBrugerStateCO *Bruger, const QString &Kolonne) const;
    QVariant KolonneVaerdi(TBrugerStateCO *Bruger, int Kolonne) const;
    QVariant RedigeringsVaerdi(TBrugerStateCO *Bruger, int Kolonne) const;
    void SaetKolonne(TBrugerStateCO *Bruger, int Kolonne, const QVariant &Value);
    void NyVaerdi(TBrugerStateCO *Bruger, const QString &Kolonne);
    void BekraeftNyAdgangskode();
    void Gem();
    // Fejl, else Obj's error, at its own severity (a list as warnings), with a beep.
    void VisEfterAlvor(TKOVForretningsKlasse *Obj, const TKOVError *Fejl);
    void TitelSortering(int Kolonne);
    void RedrawBruger(TBrugerStateCO *Bruger);
    static int Niveau();

    std::unique_ptr<TBrugerGridController> FBrugere;
    std::unique_ptr<TSimpleFetchGridController> FHentning;
    TfmErrorPanel *FFejlPanel = nullptr;
    // The whole list as fetched and the inactive or failed users of it, each holding its references.
    std::unique_ptr<TKOVObjectList> FAlle;
    std::unique_ptr<TKOVObjectList> FInaktive;
    bool FInaktiveVises = false;
    // The current row's text is red while an error of it is shown.
    bool FFejl = false;
    int FSorteretKolonne = -1;
    bool FFaldende = false;
};
