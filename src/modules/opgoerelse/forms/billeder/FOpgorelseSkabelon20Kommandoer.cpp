// The editing, view and dialog commands of the income-disposition picture: they act on the focused part
// below the lines (supplementary information, remarks of control outcomes, linked accounts, notes) or
// open the dialogs shared with the account pictures; a change on the server calculates the picture again.
// Accepting a note or a control outcome reads the picture's status again.

#include "modules/opgoerelse/forms/billeder/FOpgorelseSkabelon20.h"

#include <functional>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Memo.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"

namespace {

void Skabelon20Periode(TKOVDate &Fra, TKOVDate &Til)
{
    const TSystemKlasse *system = SystemKlasse();
    Fra.SetAsInteger(system->opgaveValgFradato());
    Til.SetAsInteger(system->opgaveValgTildato());
}

} // namespace

void TfrmSkabelon20::OpretRedigerOgVis()
{
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QString::fromUtf8("&Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(mniRediger)
                  .IFormen()
                  .Kald([this] {
                      if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(false);
                          frame && frame->mniSlet->isEnabled())
                          frame->mniSletClick();
                  });
    mniSletBemaerkning = Handling(this, "mniSletBemaerkning")
                             .Caption(QString::fromUtf8("&Slet bemærkning"))
                             .Menu(mniRediger)
                             .IFormen()
                             .Kald([this] { frameKontrolUdfald->SletBemaerkning(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QString::fromUtf8("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniRediger)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Caption(QString::fromUtf8("Vis &kontokort..."))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(mniVis)
                          .IFormen()
                          .Kald([this] { VisKontokort(); });
    mniVisOvenliggende = Handling(this, "mniVisOvenliggende")
                             .Caption(QString::fromUtf8("Vis &ovenliggende"))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                             .Menu(mniVis)
                             .IFormen()
                             .Kald([this] {
                                 if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(false);
                                     frame && frame->mniOvenliggende->isEnabled())
                                     frame->mniOvenliggendeClick();
                             });
    mniVisInitDato = Handling(this, "mniVisInitDato")
                         .Caption(QString::fromUtf8("Vis i&nit/dato"))
                         .Menu(mniVis)
                         .IFormen()
                         .Kald([this] {
                             if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(false);
                                 frame && frame->mniAjour->isEnabled())
                                 frame->mniAjourClick();
                         });
    mniIndtastPosteringer = Handling(this, "mniIndtastPosteringer")
                                .Caption(QString::fromUtf8("&Indtast posteringer..."))
                                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                                .Menu(mniFunktioner)
                                .IFormen()
                                .Kald([this] { IndtastPosteringer(false); });
    mniRetPrimo = Handling(this, "mniRetPrimo")
                      .Caption(QString::fromUtf8("Ret Prim&o..."))
                      .Menu(mniFunktioner)
                      .IFormen()
                      .Kald([this] {
                          const int type = SystemKlasse()->aktuelBrugertype();
                          if (type > 30) {
                              VisFejl(frameErrorPanel, TfrmOpgorelseBillede::FejlBrugertype, {QString::number(type)});
                              return;
                          }
                          IndtastPosteringer(true);
                      });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QString::fromUtf8("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(mniFunktioner)
                          .IFormen()
                          .Kald([] { TQ27Lommeregner::VisLommeregner(); });
}

void TfrmSkabelon20::OpretTilstandsKommandoer()
{
    connect(mniTilstandeOversigt, &QAction::triggered, this, [this] {
        const auto &vis = Tjeneste<TBilledTilstandeOversigt>();
        if (!vis)
            return;
        TKOVDate fra;
        TKOVDate til;
        Skabelon20Periode(fra, til);
        QString kode;
        vis(this, fra, til, true, kode);
        if (!kode.isEmpty())
            TBilledController::AabnBillede(kode);
    });
    connect(mniBilledtilstand, &QAction::triggered, this, [this] {
        const auto &vis = Tjeneste<TBilledTilstand>();
        if (!vis)
            return;
        TKOVDate fra;
        TKOVDate til;
        Skabelon20Periode(fra, til);
        vis(this, fra, til, BilledKode(), windowTitle(), nullptr);
    });
}

void TfrmSkabelon20::OpretNotatOgKontrolKommandoer()
{
    mniFunktioner->addSeparator();
    mniNotaterOversigt = Handling(this, "mniNotaterOversigt")
                             .Caption(QString::fromUtf8("&Notater oversigt..."))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                             .Menu(mniFunktioner)
                             .IFormen()
                             .Kald([this] {
                                 TModulDialoger::VisNotater(this, frameNotater->Parametre(), frameErrorPanel, -1, -1);
                                 if (BilledDele() & DelNotater)
                                     KaldOgVisFejl(frameErrorPanel,
                                         [this] { frameNotater->IndlaesNotater(notater::SoegeKriterier::RELEVANTE); });
                                 OpdaterStatus();
                             });
    // F3 and Ctrl+F3 are the control outcomes' keys, as on the account pictures; one key on two items
    // would fire neither.
    mniAccNotat = Handling(this, "mniAccNotat").Caption(QString::fromUtf8("&Acc. Notat")).Menu(mniFunktioner).IFormen();
    mniOphaevAccNotat
        = Handling(this, "mniOphaevAccNotat").Caption(QString::fromUtf8("Op&hæv acc.")).Menu(mniFunktioner).IFormen();
    mniKontrollerOversigt = Handling(this, "mniKontrollerOversigt")
                                .Caption(QString::fromUtf8("Kontroller oversigt (&Q)..."))
                                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q))
                                .Menu(mniFunktioner)
                                .IFormen()
                                .Kald([this] { VisKontrollerOversigt(); });
    mniAccKontroludslag = Handling(this, "mniAccKontroludslag")
                              .Caption(QString::fromUtf8("&Acc. kontroludslag"))
                              .Shortcut(QKeySequence(Qt::Key_F3))
                              .Menu(mniFunktioner)
                              .IFormen();
    mniOphaevAccKontrol = Handling(this, "mniOphaevAccKontrol")
                              .Caption(QString::fromUtf8("Op&hæv acc."))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F3))
                              .Menu(mniFunktioner)
                              .IFormen();
    mniFunktioner->addSeparator();
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QString::fromUtf8("&Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(mniFunktioner)
                       .IFormen()
                       .Kald([] {
                           const std::unique_ptr<TQ27KontoNr> konto(
                               TModulDialoger::Kontoplan().VaelgKontonummer(QString(), false));
                       });
    mniProduktionsgrene = Handling(this, "mniProduktionsgrene")
                              .Caption(QString::fromUtf8("&Produktionsgrene..."))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_G))
                              .Menu(mniFunktioner)
                              .IFormen()
                              .Kald([this] { TBilledFaellesKommandoer::VaelgProduktionsgren(VaerdiMaal(false)); });
    mniSteder = Handling(this, "mniSteder")
                    .Caption(QString::fromUtf8("&Steder..."))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                    .Menu(mniFunktioner)
                    .IFormen()
                    .Kald([this] { TBilledFaellesKommandoer::VaelgSted(this, VaerdiMaal(true)); });
    mniMomssatser = Handling(this, "mniMomssatser")
                        .Caption(QString::fromUtf8("&Momssatser..."))
                        .Menu(mniFunktioner)
                        .IFormen()
                        .Kald([this] {
                            int kode = 0;
                            TModulDialoger::VaelgMomsKode(this, false, 0, kode);
                        });

    // The popups show the keys; the main menu's items carry them.
    const auto popuppunkt
        = [](QMenu *Menu, QAction *&Punkt, const char *Navn, const char *Tekst, const QKeySequence &Genvej) {
              Punkt = Menu->addAction(QString::fromUtf8(Tekst));
              Punkt->setObjectName(QString::fromLatin1(Navn));
              Punkt->setShortcut(Genvej);
              Punkt->setShortcutContext(Qt::WidgetShortcut);
          };
    pmNotater = new QMenu(this);
    pmNotater->setObjectName(QStringLiteral("pmNotater"));
    popuppunkt(pmNotater, pmiAccNotat, "pmiAccNotat", "&Acc. Notat", QKeySequence(Qt::Key_F3));
    popuppunkt(pmNotater, pmiOphaevAccNotat, "pmiOphaevAccNotat", "Op&hæv acc.", QKeySequence(Qt::CTRL | Qt::Key_F3));
    pmKontroller = new QMenu(this);
    pmKontroller->setObjectName(QStringLiteral("pmKontroller"));
    popuppunkt(
        pmKontroller, pmiAccKontroludslag, "pmiAccKontroludslag", "&Acc. kontroludslag", QKeySequence(Qt::Key_F3));
    popuppunkt(
        pmKontroller, pmiOphaevAccKontrol, "pmiOphaevAccKontrol", "Op&hæv acc.", QKeySequence(Qt::CTRL | Qt::Key_F3));
    for (QMenu *menu : {pmNotater, pmKontroller})
        connect(menu, &QMenu::aboutToShow, this, [this] { OpdaterKommandoer(); });

    // The popup's item runs the same handler as the main menu's.
    const auto bind = [this](QAction *Punkt, QAction *Popup, const std::function<void()> &Handling) {
        connect(Punkt, &QAction::triggered, this, Handling);
        connect(Popup, &QAction::triggered, this, Handling);
    };
    bind(mniAccNotat, pmiAccNotat, [this] {
        if (TNotatStateCO *notat = frameNotater->AktuelNotat()) {
            frameNotater->GemNotat(notat, notater::Handlinger::ACCEPTER);
            OpdaterStatus();
        }
    });
    bind(mniOphaevAccNotat, pmiOphaevAccNotat, [this] {
        if (!frameNotater->AktuelNotat())
            return;
        TBilledFaellesKommandoer::OphaevAccNotat(frameNotater, frameErrorPanel);
        OpdaterStatus();
    });
    bind(mniAccKontroludslag, pmiAccKontroludslag, [this] {
        if (frameKontrolUdfald->ValgtUdfald()) {
            frameKontrolUdfald->AccepterKontrolUdfald();
            OpdaterStatus();
        }
    });
    bind(mniOphaevAccKontrol, pmiOphaevAccKontrol, [this] {
        if (TBilledFaellesKommandoer::OphaevAccKontrol(frameKontrolUdfald))
            OpdaterStatus();
    });
}

void TfrmSkabelon20::KoblPopupmenuer()
{
    for (const auto &[grid, menu] : {std::pair{static_cast<TQ27Grid *>(frameNotater->grNotater), pmNotater},
             std::pair{static_cast<TQ27Grid *>(frameKontrolUdfald->grKontrolUdfald), pmKontroller}}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
            [grid = grid, menu = menu](const QPoint &Punkt) { menu->exec(grid->mapToGlobal(Punkt)); });
    }
}

void TfrmSkabelon20::VisKontrollerOversigt()
{
    const TKontrolUdfaldStateCO *udfald = frameKontrolUdfald->ValgtUdfald();
    QString valgt;
    TfrmKontrolUdfald::VisKontrolleroversigt(
        this, false, BilledKode(), udfald ? udfald->kontrolnr() : 0, 0, 0, true, valgt, nullptr);
    if (!valgt.isEmpty())
        TBilledController::AabnBillede(valgt);
    frameKontrolUdfald->IndlaesKontrolUdfald(BilledKode(), false, TfmKontrolUdfald::lkRelevante);
    OpdaterStatus();
}

TBilledFaellesKommandoer::TVaerdiMaal TfrmSkabelon20::VaerdiMaal(bool Sted) const
{
    TBilledFaellesKommandoer::TVaerdiMaal maal;
    // Only the supplementary information takes a value here; the other grids show theirs.
    for (TfmSupplerendeOplysninger *frame : {frameSupplerende, frameTilknyttedeSupplerende}) {
        if (!frame || !TBilledFaellesKommandoer::HarFokus(frame->grSupplerendeOplysninger))
            continue;
        maal.Grid = frame->grSupplerendeOplysninger;
        maal.Objekt = maal.Grid->GetCurrentObject();
        maal.Egenskab = Sted ? QStringLiteral("sted") : QStringLiteral("produktionsGren");
        int kolonne = -1;
        maal.Redigerbar = maal.Objekt && maal.Grid->FindColumnByProperty(maal.Egenskab, false, kolonne) && kolonne >= 0
            && frame->MaaRedigere(maal.Objekt, maal.Egenskab);
        maal.Session = frame->esSupplerendeOplysninger;
        return maal;
    }
    for (TQ27Grid *grid :
        {static_cast<TQ27Grid *>(frameNotater->grNotater), static_cast<TQ27Grid *>(frameKontrolUdfald->grKontrolUdfald),
            static_cast<TQ27Grid *>(frameTilknyttedeKonti->grTilknyttedeKonti)}) {
        if (TBilledFaellesKommandoer::HarFokus(grid)) {
            maal.Grid = grid;
            maal.Objekt = grid->GetCurrentObject();
            maal.Egenskab = Sted ? QStringLiteral("kodeSted") : QStringLiteral("produktionsgren");
            break;
        }
    }
    return maal;
}

TStatusoplysningerStateCO *TfrmSkabelon20::Statusoplysninger() const
{
    return FStatusPanel->Status();
}

void TfrmSkabelon20::OpdaterStatus()
{
    if (FStatusPanel->Opdater(BilledKode(), frameErrorPanel))
        OpdaterNaeste();
}

void TfrmSkabelon20::OpdaterNaeste()
{
    if (!BilledeAktiveret() && FStatusPanel->HarTilstand())
        SetBilledeAktiveret(true);
    pbNaeste->setEnabled(BilledeAktiveret());
}

TfmSupplerendeOplysninger *TfrmSkabelon20::SupplerendeMedFokus(bool MedTilknyttet) const
{
    for (TfmSupplerendeOplysninger *frame : {frameSupplerende, MedTilknyttet ? frameTilknyttedeSupplerende : nullptr,
             MedTilknyttet ? frameSimullering : nullptr}) {
        if (frame && TBilledFaellesKommandoer::HarFokus(frame->grSupplerendeOplysninger))
            return frame;
    }
    return nullptr;
}

void TfrmSkabelon20::Fortryd()
{
    if (TBilledFaellesKommandoer::HarFokus(frameKontrolUdfald->memoBem)) {
        frameKontrolUdfald->FortrydBemaerkning(frameErrorPanel);
        return;
    }
    if (TfmSupplerendeOplysninger *frame = SupplerendeMedFokus(true))
        frame->mniFortrydClick();
    frameErrorPanel->RydOgSkjul();
}

void TfrmSkabelon20::SletAlt()
{
    if (!FUd || IndlaesningVenter() || !BekraeftKode(TfrmOpgorelseBillede::SpoergSletAlt, this))
        return;
    frameErrorPanel->RydOgSkjul();
    std::unique_ptr<TMultiError> meddelelser;
    if (SletEllerFortrydIndhold(BilledKode(), true, frameErrorPanel, meddelelser) != TIndholdUdfald::Udfoert) {
        if (frameErrorPanel->HarLinier())
            frameErrorPanel->VisPanel();
        return;
    }
    FEfterMeddelelser = std::move(meddelelser);
    Beregn(true);
}

void TfrmSkabelon20::IndtastPosteringer(bool Primo)
{
    bool aendret = false;
    if (Primo && Tjeneste<TBilledRetPrimoposteringer>())
        aendret
            = Tjeneste<TBilledRetPrimoposteringer>()(this, nullptr, GetSkriveAdgang(), 5, 20, nullptr, BilledKode());
    else if (!Primo && Tjeneste<TBilledIndtastPosteringer>())
        aendret = Tjeneste<TBilledIndtastPosteringer>()(
            this, nullptr, GetSkriveAdgang(), 5, 20, nullptr, nullptr, nullptr, BilledKode());
    if (aendret)
        Beregn(true);
}

void TfrmSkabelon20::VisKontokort()
{
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    TKOVForretningsKlasse *objekt = nullptr;
    int nummer = -1;
    bool posteringer = false;
    if (TBilledFaellesKommandoer::HarFokus(frameTilknyttedeKonti->grTilknyttedeKonti)) {
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(frameTilknyttedeKonti->grTilknyttedeKonti->GetCurrentObject());
        if (linie && linie->kontoGrund() > 0) {
            objekt = linie;
            nummer = linie->kontoGrund() * 100 + linie->kontoSpecifikation();
            konto->SetkodeVirkPrivat(linie->kodeVirksomhed());
            konto->SetkodePerson(linie->kodePerson());
            konto->SetkodeSted(linie->kodeSted());
            konto->SetkodeProduktionsgren(linie->produktionsgren());
            posteringer = mniIndtastPosteringer->isEnabled();
        }
    } else if (TBilledFaellesKommandoer::HarFokus(frameKontrolUdfald->grKontrolUdfald)) {
        TKontrolUdfaldStateCO *udfald = frameKontrolUdfald->ValgtUdfald();
        if (udfald && udfald->kontonrGrund() > 0) {
            objekt = udfald;
            nummer = udfald->kontonrGrund() * 100 + qMax(0, udfald->kontonrSpec());
        }
    } else if (TBilledFaellesKommandoer::HarFokus(frameNotater->grNotater)) {
        TNotatStateCO *notat = frameNotater->AktuelNotat();
        if (notat && notat->kontonummer() && notat->kontonummer()->AsInteger() > 0) {
            objekt = notat;
            nummer = notat->kontonummer()->AsInteger();
        }
    }
    if (!objekt || nummer <= 0)
        return;
    konto->SetkontoGrundkonto(nummer / 100);
    konto->SetkontoSpecifikation(nummer % 100);
    konto->kontonummer()->SetAsInteger(nummer);
    TfrmKontokort::VisKontokort(this, objekt, posteringer, konto, nullptr, -1, -1, true);
}

void TfrmSkabelon20::OpdaterKommandoer()
{
    const bool svar = FUd != nullptr && !FIndlaeser;
    mniBeregn->setEnabled(svar);
    mniSletAlt->setEnabled(svar && HarOpdateringsAdgang(u'E', false));
    mniTjekBillede->setEnabled(FUd != nullptr && HarOpdateringsAdgang(u'E', false));
    OpdaterNaeste();
    TBilledFaellesKommandoer::AktiverAccept(
        {{mniAccKontroludslag, pmiAccKontroludslag}, {mniOphaevAccKontrol, pmiOphaevAccKontrol},
            {mniAccNotat, pmiAccNotat}, {mniOphaevAccNotat, pmiOphaevAccNotat}},
        frameKontrolUdfald, frameNotater, HarOpdateringsAdgang(u'E', false));

    const bool bemaerkning = TBilledFaellesKommandoer::HarFokus(frameKontrolUdfald->memoBem);
    TfmSupplerendeOplysninger *supplerende = SupplerendeMedFokus(false);
    TfmSupplerendeOplysninger *fortrydbar = SupplerendeMedFokus(true);
    mniFortryd->setEnabled(bemaerkning || (fortrydbar && fortrydbar->grSupplerendeOplysninger->IsRowModified()));
    mniSlet->setEnabled(supplerende && supplerende->mniSlet->isEnabled());
    mniSletBemaerkning->setEnabled(frameKontrolUdfald->ValgtUdfald() != nullptr);
    mniVisOvenliggende->setEnabled(supplerende && supplerende->mniOvenliggende->isEnabled());
    mniVisInitDato->setEnabled(supplerende && supplerende->mniAjour->isEnabled());
    mniIndtastPosteringer->setEnabled(svar && bool(Tjeneste<TBilledIndtastPosteringer>()));
    mniRetPrimo->setEnabled(svar && bool(Tjeneste<TBilledRetPrimoposteringer>()));
    mniTilstandeOversigt->setEnabled(bool(Tjeneste<TBilledTilstandeOversigt>()));
    mniBilledtilstand->setEnabled(bool(Tjeneste<TBilledTilstand>()));
    mniNotaterOversigt->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Notater));
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    mniProduktionsgrene->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene));
    mniSteder->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Steder));
    mniMomssatser->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Momssatser));
}
