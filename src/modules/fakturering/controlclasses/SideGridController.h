#pragma once

// The subject half of the invoicing lists' paging grids: pages read on the fetch thread from a copy of the
// screen's search (the screen binds the search itself, so the thread never changes it), each row of a search
// keyed by its place among the rows read, and the page continued from the boundary row's own paging value.

#include <functional>
#include <memory>
#include <utility>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include "controls/AbstraktGridController.h"
#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

class TQ27Grid;

template<class TSoeg, class TRaekke>
class TSideGridController : public TFagImplGridController
{
public:
    // The error of a page read that failed in an unforeseen way.
    static constexpr int FejlUventet = 1637900;
    // Called with every page read, on the fetch thread.
    using TListeHentet = std::function<void(TKOVObjectList *Liste)>;

    // Soeg is the screen's search; the pages are read from a copy of it (see Opdater). Operation names the
    // read in the text of an unforeseen failure.
    TSideGridController(TSoeg *Soeg, TfmErrorPanel *Panel, QString Uventet)
        : FSoeg(Soeg)
        , FKopi(CreateNew<TSoeg>())
        , FPanel(Panel)
        , FUventet(std::move(Uventet))
    { }
    ~TSideGridController() override
    {
        Slip(FNoegler);
        TKOVForretningsKlasse::Free(FKopi);
    }

    // Copies the screen's search for the next pages; on the GUI thread, before a read is started. The new
    // search keys its rows afresh: a row the last one read (which the identity map hands out again) keeps no
    // key or paging value of it.
    void Opdater()
    {
        QHash<TKOVForretningsKlasse *, int> forrige;
        {
            const QMutexLocker laas(&FLaas);
            forrige = std::exchange(FNoegler, {});
            FSideVaerdier.clear();
            if (FSoeg) {
                FKopi->Assign(FSoeg);
                KopierSoegning(FKopi, FSoeg);
                FKopi->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
                FStartOffset = FKopi->offset();
                FStartFremad = FKopi->fremad();
            }
        }
        Slip(forrige);
    }
    void SetOnListeHentet(TListeHentet Handler) { FOnListeHentet = std::move(Handler); }

    // Key -1 reads the first page of the search copied last; another negative key reads nothing; any other
    // is one step past a row of that search, whose paging value the page continues from (past a key of an
    // earlier search, nothing is read).
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override
    {
        TKOVObjectList *liste = nullptr;
        {
            const QMutexLocker laas(&FLaas);
            // The fetcher moved the boundary row's key one step on; the row itself is one step back.
            const int graense = Frem ? Noegle - 1 : Noegle + 1;
            if (Noegle < -1) {
                FKopi->Setfremad(true);
                liste = new TKOVObjectList;
            } else if (Noegle >= 0 && !FSideVaerdier.contains(graense)) {
                liste = new TKOVObjectList;
            } else {
                if (Noegle >= 0) {
                    FKopi->Setfremad(Frem);
                    FKopi->Setoffset(FSideVaerdier.value(graense));
                } else {
                    // A page read since the search was copied has moved the copy on: the first page starts
                    // where the search does.
                    FKopi->Setfremad(FStartFremad);
                    FKopi->Setoffset(FStartOffset);
                }
                FKopi->Setantal(Antal);
                try {
                    liste = MedGenforsoeg([this] { return LaesSide(FKopi); });
                } catch (const EKOVSaveException &e) {
                    TfrmQ27::VisFejlFraTraad(FPanel, TfrmQ27::KaldetsFejl(e));
                } catch (...) {
                    const std::unique_ptr<TKOVError> fejl(
                        TKOVError::CreateFmt(QString(), FejlUventet, QString(), {FUventet}));
                    TfrmQ27::VisFejlFraTraad(FPanel, fejl.get());
                }
                if (!liste)
                    liste = new TKOVObjectList;
                for (int i = 0; i < liste->Count(); ++i) {
                    const auto *raekke = dynamic_cast<const TRaekke *>(liste->Objects(i));
                    NoegleAf(liste->Objects(i), raekke ? SideVaerdi(raekke) : -1);
                }
                EfterSide(FKopi);
            }
        }
        if (FOnListeHentet)
            FOnListeHentet(liste);
        return liste;
    }
    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *) override { }
    using TFagImplGridController::sletPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *) override { }
    TKOVForretningsKlasse *nytObjekt() override { return nullptr; }
    bool maaSlette(TKOVObjectList *) override { return true; }
    // A row's key: its place in the order the rows were read, kept with its paging value.
    int KeyValue(TKOVForretningsKlasse *Obj) override
    {
        const QMutexLocker laas(&FLaas);
        const auto *raekke = dynamic_cast<const TRaekke *>(Obj);
        return NoegleAf(Obj, raekke ? SideVaerdi(raekke) : -1);
    }

    TSoeg *SoegeKopi() const { return FKopi; }

protected:
    // The page of the copy, from the server.
    virtual TKOVObjectList *LaesSide(TSoeg *Kopi) = 0;
    // The value of a row that the next page continues from.
    virtual qint64 SideVaerdi(const TRaekke *Raekke) const = 0;
    // What Assign leaves out of the copy.
    virtual void KopierSoegning(TSoeg *, const TSoeg *) { }
    // After each page read, under the lock.
    virtual void EfterSide(TSoeg *) { }

private:
    // A key holds its row, so that no other row comes to the row's address while the key stands.
    int NoegleAf(TKOVForretningsKlasse *Obj, qint64 Vaerdi)
    {
        auto fundet = FNoegler.constFind(Obj);
        if (fundet != FNoegler.constEnd())
            return *fundet;
        const int noegle = FNaesteNoegle++;
        if (Obj)
            Obj->IncRefCount();
        FNoegler.insert(Obj, noegle);
        FSideVaerdier.insert(noegle, Vaerdi);
        return noegle;
    }
    // Gives back the rows' references, outside the lock: a row may go with its last reference.
    static void Slip(const QHash<TKOVForretningsKlasse *, int> &Noegler)
    {
        for (auto it = Noegler.constBegin(); it != Noegler.constEnd(); ++it)
            TKOVForretningsKlasse::Free(it.key());
    }

    TSoeg *FSoeg;
    TSoeg *FKopi;
    TfmErrorPanel *FPanel;
    QString FUventet;
    TListeHentet FOnListeHentet;
    // Guards the copy and the keys, which both threads use.
    QMutex FLaas;
    // The rows of the current search, each with a reference.
    QHash<TKOVForretningsKlasse *, int> FNoegler;
    QHash<int, qint64> FSideVaerdier;
    // Where the search copied last starts its first page.
    qint64 FStartOffset = -1;
    bool FStartFremad = true;
    // From 1: a step back from the first key is no key of its own (-1 reads from the start). The keys go on
    // counting through every search, so that a key of the search before names no row of the next.
    int FNaesteNoegle = 1;
};
