#pragma once

// One grid line of supplementary information: one to twelve items of one reference number, the text the
// user typed into each and an edit state per item and for the line's text (0 unchanged, 1 typed, 2
// cleared). Committing the line saves the typed items and deletes the cleared ones, each in two passes
// with the server: a check (0) and, after a clean check or a Yes to the server's questions, the change
// (64). A No leaves the line unsaved with "SoOtSpørgsmålIkkeOK" set in the caller's confirmations.

#include <array>
#include <functional>

#include <QStringList>

#include "modules/main/Q27CorbaObject.h"
#include "platform/Exception.h"

class TKOVDate;
class TKOVObjectList;
class TMultiError;
class TOpdateringsTilstand;
class TSupplerendeOplysningStateCO;
class TSupplerendeOplysningerFacadeCO;
class TSupplerendeOplysningerParamStateCO;
class TSupplerendeOplysningBatchCO;

// Asked by maaRedigeres with the result so far, which it may change.
using TSupplOplRedigeringsTilladelse
    = std::function<void(TSupplerendeOplysningBatchCO *Batch, const QString &PropertyName, bool &Tilladt)>;

class TSupplerendeOplysningBatchCO : public TQ27CorbaObject
{
    KOV_CLASS(TSupplerendeOplysningBatchCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.supplerendeoplysninger.server.SupplerendeOplysningBatch");
    static constexpr int MaksOplysninger = 12;
    // A new line without a value; the fetched item is locked.
    static constexpr int ErrNyLinieUdenVaerdi = 1110015;
    static constexpr int ErrOplysningLaast = 1110025;

    enum TRedigering { Uaendret = 0, Indtastet = 1, Slettet = 2 };

    TSupplerendeOplysningBatchCO();

    // A line of the items of List (one reference each), keyed by the first item's ObjectID + "B".
    static TSupplerendeOplysningBatchCO *CreateFraListe(const QList<TSupplerendeOplysningStateCO *> &Oplysninger);
    static TSupplerendeOplysningBatchCO *CreateFraOplysning(TSupplerendeOplysningStateCO *Oplysning);
    // A new line of Antal new items.
    static TSupplerendeOplysningBatchCO *CreateTom(int Antal);

    void CreateNew() override;
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

    int antalOplysninger() const { return int(FOplysninger.size()); }
    TSupplerendeOplysningStateCO *singleOplysning(int Index) const;

    QString tekst() const;
    void Settekst(const QString &Value);
    int sorteringsGruppe() const;
    int referenceNummer() const;
    void SetreferenceNummer(int Value);
    int produktionsGren() const;
    void SetproduktionsGren(int Value);
    int sted() const;
    void Setsted(int Value);
    QChar datoKode() const;
    QString billedKode() const;

    // The text of item Index as the cell shows it.
    QString hentOplysning(int Index) const;
    void saetOplysning(int Index, const QString &Text);
    QString oplysning01() const { return hentOplysning(0); }
    void Setoplysning01(const QString &Value);
    // The columns oplysning02 .. oplysning12.
    template<int Index>
    QString oplysningNr() const
    {
        return hentOplysning(Index);
    }
    template<int Index>
    void SetoplysningNr(const QString &Value)
    {
        saetOplysning(Index, Value);
    }
    void SetantalOplysninger(int Value);
    QString ajourInit() const;
    TKOVDate *ajourDato() const;
    TKOVDate *fraDato() const;
    TKOVDate *tilDato() const;
    int defaultRaekkefoelge() const { return FDefaultRaekkefoelge; }
    void SetdefaultRaekkefoelge(int Value) { FDefaultRaekkefoelge = Value; }

    static int kolonneIndeks(const QString &PropertyName);
    static QString kolonneNavn(int Index);
    TSupplerendeOplysningStateCO *oplysningForKolonne(const QString &PropertyName) const;
    QString editTekst(const QString &PropertyName) const;
    bool erIndtastet(const QString &PropertyName) const;
    bool erSlettet(const QString &PropertyName) const;
    bool erNy() const;
    bool erOverskrift() const;
    bool erTilgaengelig(const QString &PropertyName) const;
    bool fraAndetNiveau(const QString &PropertyName, int Niveau) const;
    bool harNiveau(TSupplerendeOplysningerParamStateCO *Param) const;
    bool ingenEgneVaerdier(int Niveau) const;
    bool ingenLaaste() const;
    bool maaRedigeres(const QString &PropertyName);
    void nulstilFlag();
    void SetRedigeringsTilladelse(TSupplOplRedigeringsTilladelse Value) { FRedigeringsTilladelse = std::move(Value); }
    bool fjernesNaarTom() const { return FFjernesNaarTom; }
    void SetfjernesNaarTom(bool Value) { FFjernesNaarTom = Value; }

    // A fresh copy of the line from the server, with a reference for the caller.
    TSupplerendeOplysningBatchCO *hentFraServer(TSupplerendeOplysningerParamStateCO *Param);
    void markerTilSletning(TSupplerendeOplysningerParamStateCO *Param);
    void klargoerTilSave(TSupplerendeOplysningerParamStateCO *Param);
    // Saves what was typed and deletes what was cleared; a refusal raises EKOVSaveException on the line,
    // which keeps its edits, as it does when the user answers No to the server's questions.
    void commitTilServer(TSupplerendeOplysningerParamStateCO *Param, TOpdateringsTilstand *Tilstand);
    void sletOgCommit(TSupplerendeOplysningerParamStateCO *Param, TOpdateringsTilstand *Tilstand);
    void startForfra();

    // The user's answer to the server's questions (6 Yes); Cancel (2) without any text.
    static int spoergBruger(TMultiError *Fejl, int Style);

protected:
    ~TSupplerendeOplysningBatchCO() override;

private:
    TSupplerendeOplysningStateCO *Item(int Index) const { return FOplysninger.at(std::size_t(Index)); }
    void SaetOplysninger(const QList<TSupplerendeOplysningStateCO *> &Oplysninger);
    void GivOplysningerTilbage();
    // Sets an integer of the batch's one information (Setter names the call that is wrong on any other batch).
    void SaetPaaEneste(
        const char *Setter, const QString &Egenskab, void (TSupplerendeOplysningStateCO::*Saet)(int), int Value);
    // False when the user answered No to the server's questions: nothing was saved.
    bool GemOplysning(TSupplerendeOplysningStateCO *Oplysning, TSupplerendeOplysningerParamStateCO *Param,
        TOpdateringsTilstand *Tilstand);
    void SletOplysning(TSupplerendeOplysningStateCO *Oplysning, TSupplerendeOplysningerParamStateCO *Param,
        TOpdateringsTilstand *Tilstand);
    [[noreturn]] void FejlPaaLinien(const QString &PropertyName, int Code);
    static TSupplerendeOplysningerFacadeCO *Facade();

    std::vector<TSupplerendeOplysningStateCO *> FOplysninger;
    QStringList FIndtastet;
    // The items' edit states, then the text's.
    std::array<int, MaksOplysninger + 1> FRedigering{};
    TSupplOplRedigeringsTilladelse FRedigeringsTilladelse;
    QString FAktuelKolonne;
    int FDefaultRaekkefoelge = 0;
    bool FGemmerNy = false;
    bool FFjernesNaarTom = false;
};
