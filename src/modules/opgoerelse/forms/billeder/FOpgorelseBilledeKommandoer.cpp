// The commands of the account-based statement picture: its main menu, popup menus and toolbar, their
// enabling, and what they run (recalculation and its undo, the checks, undo and new lines, the value
// choosers and the dialogs reached from a picture). Every command that changes data on the server ends
// with a reload of the picture.

#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>

#include "controls/OpfriskBeroertController.h"
#include "controls/PelvarWeb.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Memo.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/forms/FSkatteberegningData.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledFaellesKommandoer.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeFormler.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"

namespace {

bool KommandoNyLinie(const TOpgoerelseStateCO *Linie)
{
    return Linie && Linie->ObjectID().startsWith(QStringLiteral("[NEW]"));
}

int KommandoSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

} // namespace

void TfrmOpgorelseBillede::OpretKommandoer()
{
    mmOpgorelse = new QMenuBar(this);
    mmOpgorelse->setObjectName(QStringLiteral("mmOpgorelse"));
    mmOpgorelse->hide();
    // The short-cuts work while the picture is the active window, merged or not.
    mniRediger = TilfoejGruppeMenu(mmOpgorelse, "mniRediger", QString::fromUtf8("&Redigér"), 1);
    mniVis = TilfoejGruppeMenu(mmOpgorelse, "mniVis", QStringLiteral("&Vis"), 2);
    mniFunktioner = TilfoejGruppeMenu(mmOpgorelse, "mniFunktioner", QStringLiteral("&Funktioner"), 3);

    const auto supplerendeKald = [this](void (TfmSupplerendeOplysninger::*Kald)()) {
        return [this, Kald] {
            if (auto *frame = qobject_cast<TfmSupplerendeOplysninger *>(SupplerendeFrameMedFokus()))
                (frame->*Kald)();
        };
    };
    OpretBilledMenupunkter(this,
        {.Slet = supplerendeKald(&TfmSupplerendeOplysninger::mniSletClick),
            .Fortryd = [this] { Fortryd(); },
            .VisKontokort = [this] { VisKontokort(); },
            .VisOvenliggende = supplerendeKald(&TfmSupplerendeOplysninger::mniOvenliggendeClick),
            .VisInitDato = supplerendeKald(&TfmSupplerendeOplysninger::mniAjourClick),
            .IndtastPosteringer =
                [this] {
                    auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject());
                    if (!FFunktioner || (BekraeftBeregningFoerRet() && !FBeregn->BekraeftBeregning(BilledKode())))
                        return;
                    FFunktioner->IndtastEfterposteringer(linie, nullptr);
                },
            .RetPrimo = [this] { RetPrimo(); },
            .Regnemaskine = [this] { Regnemaskine(); },
            .Beregn = [this] { Beregn(); },
            .SletAlt = [this] { SletAlt(); },
            .TjekBillede =
                [this] {
                    QCoreApplication::processEvents();
                    TjekBillede();
                },
            .NotaterOversigt =
                [this] {
                    auto *notater = qobject_cast<TfmNotatListe *>(frameNotater);
                    if (!notater)
                        return;
                    TModulDialoger::VisNotater(this, notater->Parametre(), frameErrorPanel, -1, -1);
                    VisNotater(frameNotater, nullptr);
                    OpdaterStatus();
                },
            .KontrollerOversigt = [this] { VisKontrollerOversigt(); },
            .AccKontrol =
                [this] {
                    if (auto *kontrol = qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald)) {
                        kontrol->AccepterKontrolUdfald();
                        OpdaterStatus();
                    }
                },
            .Kontoplan = [this] { VaelgKonto(); },
            .Produktionsgren = [this] { VaelgProduktionsgren(); },
            .Sted = [this] { VaelgSted(); },
            .Notater = [this] { return qobject_cast<TfmNotatListe *>(frameNotater); },
            .Kontroller = [this] { return qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald); },
            .OpdaterStatus = [this] { OpdaterStatus(); },
            .OpdaterKommandoer = [this] { OpdaterKommandoer(); }});
    // The account pictures' own keys of the shared items: the notes' and the control outcomes' keys are
    // the same, and each item is enabled only while its grid has the focus.
    mniSletBemaerkning->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniBeregn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    mniAccNotat->setShortcut(QKeySequence(Qt::Key_F3));
    mniOphaevAccNotat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));

    mniNy = Handling(this, "mniNy")
                .Caption(QString::fromUtf8("N&y"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(mniRediger, mniSlet)
                .IFormen()
                .Kald([this] { NyLinie(); });
    mniVisResultatProdgrene = Handling(this, "mniVisResultatProdgrene")
                                  .Caption(QString::fromUtf8("Vis &resultat produktionsgrene"))
                                  .Menu(mniVis, mniVisOvenliggende)
                                  .IFormen()
                                  .Kald([this] { TModulDialoger::VisProdgreneResultat(this); });
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie")
                             .Caption(QString::fromUtf8("&Værktøjslinie"))
                             .Menu(mniVis)
                             .IFormen()
                             .Checkable(true)
                             .Skift([this](bool Vis) { controlbarMain->setVisible(Vis); });
    mniSorterPaaSted = Handling(this, "mniSorterPaaSted")
                           .Caption(QString::fromUtf8("&Sorter på sted"))
                           .Menu(mniVis)
                           .IFormen()
                           .Checkable()
                           .Skift([this](bool) { AnvendSortering(); });

    // The proposals of postings and of internal turnover.
    for (const auto &[punkt, navn, tekst, genvej, art] :
        {std::tuple{&mniPosteringsforslag, "mniPosteringsforslag", "Posterings&forslag...", Qt::Key_F, 1},
            std::tuple{&mniInternOmsaetning, "mniInternOmsaetning", "Intern omsætning, forslag...", Qt::Key_R, 2}}) {
        *punkt = Handling(this, navn)
                     .Caption(QString::fromUtf8(tekst))
                     .Shortcut(QKeySequence(Qt::CTRL | genvej))
                     .Menu(mniFunktioner, mniRetPrimo)
                     .IFormen()
                     .Kald([this, art = art] {
                         if (!FFunktioner)
                             return;
                         bool gemt = false;
                         KaldOgVisFejl(
                             frameErrorPanel, [&] { FFunktioner->ForeslaaEfterposteringer(art, true, gemt, nullptr); });
                     });
    }
    mniFortrydBeregning = Handling(this, "mniFortrydBeregning")
                              .Caption(QString::fromUtf8("Fortr&yd beregning"))
                              .Menu(mniFunktioner, mniSletAlt)
                              .IFormen()
                              .Kald([this] { FortrydBeregning(); });
    mniTjekLinie = Handling(this, "mniTjekLinie")
                       .Caption(QString::fromUtf8("T&jek Linie"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_J))
                       .Menu(mniFunktioner, mniTjekBillede)
                       .IFormen()
                       .Kald([this] { SkiftTjekLinie(); });
    mniGrundlag = mniFunktioner->addMenu(QStringLiteral("Grun&dlag"));
    mniGrundlag->setObjectName(QStringLiteral("mniGrundlag"));
    mniGrundlag->menuAction()->setObjectName(QStringLiteral("mniGrundlag"));
    mniPrisgrupper = Handling(this, "mniPrisgrupper")
                         .Caption(QString::fromUtf8("&Prisgrupper..."))
                         .Menu(mniGrundlag)
                         .IFormen()
                         .Kald([this] {
                             if (FFunktioner)
                                 FFunktioner->PrisgrupperDialog();
                         });
    mniKonteringAfPrisgrupper = Handling(this, "mniKonteringAfPrisgrupper")
                                    .Caption(QString::fromUtf8("&Kontering af prisgrupper..."))
                                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_U))
                                    .Menu(mniGrundlag)
                                    .IFormen()
                                    .Kald([this] {
                                        if (FFunktioner)
                                            FFunktioner->KonteringAfPrisgrupper();
                                    });
    mniFormler = Handling(this, "mniFormler")
                     .Dialog()
                     .Caption(QString::fromUtf8("Formler"))
                     .Menu(mniGrundlag)
                     .IFormen()
                     .Kald([this] {
                         const auto *linie
                             = dynamic_cast<const TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject());
                         const int konto = linie ? linie->kontoGrund() * 100 + linie->kontoSpecifikation() : 0;
                         TfrmVisMuligeFormler::VisMuligeFormler(this, konto, nullptr, 0, false);
                     });
    mniKursoversigt = Handling(this, "mniKursoversigt")
                          .Dialog()
                          .Caption(QString::fromUtf8("K&ursoversigt…"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_E))
                          .Menu(mniGrundlag)
                          .IFormen()
                          .Kald([this] { TFrmKursoversigt::VisKursoversigt(this, QString()); });
    mniTestSkatteberegning = Handling(this, "mniTestSkatteberegning")
                                 .Dialog()
                                 .Caption(QString::fromUtf8("Test Skatteberegning..."))
                                 .Menu(mniFunktioner)
                                 .IFormen()
                                 .Kald([this] { TfrmSkatteberegningData::Vis(this); });
    mniPelvar = Handling(this, "mniPelvar")
                    .Caption(QString::fromUtf8("P&elvar..."))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F12))
                    .Menu(mniFunktioner)
                    .IFormen()
                    .Kald([] { VisPelvarWeb(); });

    // The popups show their short-cuts; the main menu's items carry them.
    pmPrimaerGrid = new QMenu(this);
    pmPrimaerGrid->setObjectName(QStringLiteral("pmPrimaerGrid"));
    pmiNy = PopupPunkt(pmPrimaerGrid, "pmiNy", QString::fromUtf8("N&y"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    pmiFortryd
        = PopupPunkt(pmPrimaerGrid, "pmiFortryd", QString::fromUtf8("&Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    pmiTjekLinie = PopupPunkt(
        pmPrimaerGrid, "pmiTjekLinie", QString::fromUtf8("T&jek linie"), QKeySequence(Qt::CTRL | Qt::Key_J));
    pmBem = new QMenu(this);
    pmBem->setObjectName(QStringLiteral("pmBem"));
    pmiSletBem = PopupPunkt(pmBem, "pmiSletBem", QString::fromUtf8("&Slet"));
    pmiFortrydBem = PopupPunkt(pmBem, "pmiFortrydBem", QString::fromUtf8("&Fortryd"));

    connect(pmiNy, &QAction::triggered, this, [this] { NyLinie(); });
    connect(pmiSletBem, &QAction::triggered, this, [this] {
        if (auto *kontrol = qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald))
            kontrol->SletBemaerkning();
    });
    connect(pmiFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(pmiFortrydBem, &QAction::triggered, this, [this] {
        if (auto *kontrol = qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald))
            kontrol->FortrydBemaerkning(frameErrorPanel);
    });
    connect(pmiTjekLinie, &QAction::triggered, this, [this] { SkiftTjekLinie(); });

    // The toolbar's buttons run the menu items of the same name and follow their enabling.
    const struct
    {
        const char *Knap;
        QAction *Punkt;
    } knapper[] = {
        {"tbNy", mniNy},
        {"tbFortryd", mniFortryd},
        {"tbVisKontokort", mniVisKontokort},
        {"tbBeregn", mniBeregn},
        {"tbTjekLinie", mniTjekLinie},
        {"tbTjekBillede", mniTjekBillede},
        {"tbFortrydBeregning", mniFortrydBeregning},
        {"tbIndtastPosteringer", mniIndtastPosteringer},
        {"tbPosteringsforslag", mniPosteringsforslag},
        {"tbInternOmsaetning", mniInternOmsaetning},
    };
    for (const auto &k : knapper) {
        QAction *knap = controlbarMain->findChild<QAction *>(QString::fromLatin1(k.Knap));
        if (!knap)
            continue;
        connect(knap, &QAction::triggered, k.Punkt, &QAction::trigger);
        // The check-line button follows its own rule (update access as well).
        if (k.Punkt == mniTjekLinie)
            continue;
        connect(k.Punkt, &QAction::changed, knap, [knap, punkt = k.Punkt] { knap->setEnabled(punkt->isEnabled()); });
        knap->setEnabled(k.Punkt->isEnabled());
    }

    for (QMenu *m : {mniFunktioner, pmPrimaerGrid})
        connect(m, &QMenu::aboutToShow, this, [this] { OpdaterTjekLinieTilstand(); });
    for (QMenu *m : {pmPrimaerGrid, pmBem})
        connect(m, &QMenu::aboutToShow, this, [this] { OpdaterKommandoer(); });
    grPrimaerKonti->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grPrimaerKonti, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmPrimaerGrid->exec(grPrimaerKonti->mapToGlobal(Punkt)); });
    // The calculator of the primary grid for the amounts whose change makes a posting.
    grPrimaerKonti->SetOnKOVLommeregner([this](int Kolonne, bool &Aktiver) {
        const TObjectColumn *kolonne = grPrimaerKonti->GetColumnByGridCol(Kolonne);
        Aktiver = false;
        for (const auto &[felt, kalder] : FPosteringsfelter) {
            if (kolonne && felt.compare(kolonne->PropertyName, Qt::CaseInsensitive) == 0)
                Aktiver = true;
        }
    });
    // F4 in the columns of the value choosers.
    grPrimaerKonti->RegistrerVisMulighed(
        QStringLiteral("kontonummer"), [this](TVisMulighederController *) { VaelgKonto(); });
    grPrimaerKonti->RegistrerVisMulighed(
        QStringLiteral("produktionsgren"), [this](TVisMulighederController *) { VaelgProduktionsgren(); });
    grPrimaerKonti->RegistrerVisMulighed(
        QStringLiteral("kodeSted"), [this](TVisMulighederController *) { VaelgSted(); });
}

QAction *TfrmOpgorelseBillede::TilfoejBilledkommando(
    QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej)
{
    // Two items with one shortcut make it ambiguous, and then neither fires.
    if (!Genvej.isEmpty()) {
        for (QAction *punkt : actions()) {
            if (punkt->shortcut() == Genvej)
                punkt->setShortcut(QKeySequence());
        }
    }
    QAction *punkt = Handling(this, Navn).Caption(Tekst).Shortcut(Genvej).Menu(Menu);
    addAction(punkt);
    return punkt;
}

void TfrmOpgorelseBillede::FletKommandoer()
{
    mniPrisgrupper->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (const auto &[frame, menu] :
        {std::pair{frameNotater, pmNotater}, std::pair{frameKontrolUdfald, pmKontroller}}) {
        TQ27Grid *grid = nullptr;
        if (auto *notater = qobject_cast<TfmNotatListe *>(frame))
            grid = notater->grNotater;
        else if (auto *kontrol = qobject_cast<TfmKontrolUdfald *>(frame))
            grid = kontrol->grKontrolUdfald;
        if (!grid || grid->contextMenuPolicy() != Qt::DefaultContextMenu)
            continue;
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
            [grid, menu = menu](const QPoint &Punkt) { menu->exec(grid->mapToGlobal(Punkt)); });
    }
    if (auto *kontrol = qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald)) {
        kontrol->memoBem->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(kontrol->memoBem, &QWidget::customContextMenuRequested, this,
            [this, memo = kontrol->memoBem](const QPoint &Punkt) { pmBem->exec(memo->mapToGlobal(Punkt)); });
    }
    // The linked supplementary information is read-only: its popup offers no "&Slet".
    if (auto *tilknyttet = qobject_cast<TfmSupplerendeOplysninger *>(frameTilknyttedeSupplerendeOplysninger)) {
        connect(tilknyttet->pmSupplerendeOplysninger, &QMenu::aboutToShow, this,
            [tilknyttet] { tilknyttet->mniSlet->setEnabled(false); });
    }
    OpdaterTjekLinieTilstand();
    TSystemKlasse *system = SystemKlasse();
    if (auto *hoved = system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr) {
        hoved->FletMenu(mmOpgorelse, HjaelpTitel());
        hoved->OvertagKonteringAfPrisgrupper(this, [this] { mniKonteringAfPrisgrupper->trigger(); });
    }
}

TQ27Grid *TfrmOpgorelseBillede::FokuseretGrid() const
{
    if (TBilledFaellesKommandoer::HarFokus(grPrimaerKonti))
        return grPrimaerKonti;
    for (QWidget *frame : {frameSupplerendeOplysninger, frameTilknyttedeSupplerendeOplysninger}) {
        if (auto *supplerende = qobject_cast<TfmSupplerendeOplysninger *>(frame);
            supplerende && TBilledFaellesKommandoer::HarFokus(supplerende->grSupplerendeOplysninger))
            return supplerende->grSupplerendeOplysninger;
    }
    if (TBilledFaellesKommandoer::HarFokus(frameTilknyttedeKonti->grTilknyttedeKonti))
        return frameTilknyttedeKonti->grTilknyttedeKonti;
    if (auto *kontrol = qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald);
        kontrol && TBilledFaellesKommandoer::HarFokus(kontrol->grKontrolUdfald))
        return kontrol->grKontrolUdfald;
    if (auto *notater = qobject_cast<TfmNotatListe *>(frameNotater);
        notater && TBilledFaellesKommandoer::HarFokus(notater->grNotater))
        return notater->grNotater;
    return nullptr;
}

QWidget *TfrmOpgorelseBillede::SupplerendeFrameMedFokus() const
{
    for (QWidget *frame : {frameSupplerendeOplysninger, frameTilknyttedeSupplerendeOplysninger}) {
        if (auto *supplerende = qobject_cast<TfmSupplerendeOplysninger *>(frame);
            supplerende && TBilledFaellesKommandoer::HarFokus(supplerende->grSupplerendeOplysninger))
            return supplerende;
    }
    return nullptr;
}

// Enabling

void TfrmOpgorelseBillede::OpdaterTjekLinieTilstand()
{
    auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject());
    const bool tjekket = linie && linie->tjekKode();
    mniTjekLinie->setText(tjekket ? QString::fromUtf8("Oph&æv Tjek Linie") : QStringLiteral("T&jek Linie"));
    const bool aktiv = TjekLinieTilladt(linie);
    mniTjekLinie->setEnabled(aktiv);
    pmiTjekLinie->setText(mniTjekLinie->text());
    const bool adgang = aktiv && HarOpdateringsAdgang(u'E', false);
    pmiTjekLinie->setEnabled(adgang);
    if (QAction *knap = controlbarMain->findChild<QAction *>(QStringLiteral("tbTjekLinie"))) {
        knap->setText(tjekket ? QString::fromUtf8("Ophæv Tjek Linie") : QStringLiteral("Tjek Linie"));
        knap->setEnabled(adgang);
    }
}

bool TfrmOpgorelseBillede::TjekLinieTilladt(TOpgoerelseStateCO *Linie) const
{
    const TStatusoplysningerStateCO *status = Statusoplysninger();
    if (!status || !Linie || KommandoNyLinie(Linie) || !LinieMaaRettes(Linie))
        return false;
    const TSystemKlasse *system = SystemKlasse();
    const QString beroert = QString::fromUtf8("Berørt");
    return !((system->opgaveValgSpecifikationDrift() && status->tilstandDrift() == beroert)
        || (system->opgaveValgSpecifikationLikv() && status->tilstandLikv() == beroert)
        || (system->opgaveValgSpecifikationMoms() && status->tilstandMoms() == beroert)
        || (system->opgaveValgSpecifikationSkat() && status->tilstandSkat() == beroert));
}

void TfrmOpgorelseBillede::OpdaterKommandoer()
{
    if (!mniBeregn)
        return;
    const bool e = HarOpdateringsAdgang(u'E', false);
    const bool primaerFokus = TBilledFaellesKommandoer::HarFokus(grPrimaerKonti);
    auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject());
    auto *supplerende = qobject_cast<TfmSupplerendeOplysninger *>(SupplerendeFrameMedFokus());
    auto *kontrol = qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald);
    const bool bemaerkning = kontrol && TBilledFaellesKommandoer::HarFokus(kontrol->memoBem);
    AktiverBilledMenupunkter(kontrol, qobject_cast<TfmNotatListe *>(frameNotater), supplerende, e);

    const bool funktioner = FFunktioner != nullptr;
    const bool forslag = e && funktioner && primaerFokus && linie && linie->kontoGrund() > 0
        && !linie->kodePerson().isNull() && linie->kodePerson() != u' ' && !linie->kodeVirksomhed().isNull()
        && linie->kodeVirksomhed() != u' ' && linie->kodeSted() != KOVEmptyValue::Integer
        && linie->produktionsgren() != KOVEmptyValue::Integer;
    mniPosteringsforslag->setEnabled(forslag);
    mniInternOmsaetning->setEnabled(forslag);
    mniIndtastPosteringer->setEnabled(e && funktioner);
    mniRetPrimo->setEnabled(e && funktioner);
    for (QAction *a : {mniBeregn, mniTjekBillede, mniSletAlt, mniFortrydBeregning, pmiNy})
        a->setEnabled(e);
    for (QWidget *frame : {frameSupplerendeOplysninger, frameTilknyttedeSupplerendeOplysninger}) {
        if (auto *s = qobject_cast<TfmSupplerendeOplysninger *>(frame))
            s->mniRegnemaskine->setEnabled(e);
    }
    mniNy->setEnabled(e && (!supplerende || supplerende->mniNy->isEnabled()));
    for (QAction *a : {mniSlet})
        TBilledFaellesKommandoer::Aktiver(
            a, supplerende && supplerende->mniSlet->isEnabled(), QStringLiteral("&Slet"), QStringLiteral("Slet"));
    const bool fortryd = FLinieAendret || (supplerende && supplerende->grSupplerendeOplysninger->IsRowModified())
        || (KommandoNyLinie(linie) && primaerFokus) || bemaerkning;
    mniFortryd->setEnabled(fortryd);
    pmiFortryd->setEnabled(fortryd);
    mniSorterPaaSted->setEnabled(FSortering != nullptr);
    TBilledFaellesKommandoer::Aktiver(
        mniSletBemaerkning, bemaerkning, QString::fromUtf8("&Slet bemærkning"), QString::fromUtf8("Slet bemærkning"));
    TBilledFaellesKommandoer::Aktiver(pmiSletBem, bemaerkning, QStringLiteral("&Slet"), QStringLiteral("Slet"));
    pmiFortrydBem->setEnabled(bemaerkning);

    mniKontrollerOversigt->setEnabled(funktioner);
    mniPrisgrupper->setEnabled(funktioner);
    mniKonteringAfPrisgrupper->setEnabled(funktioner);
    mniVisResultatProdgrene->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::ProdgreneResultat));
    OpdaterTjekLinieTilstand();
}

// Recalculation

void TfrmOpgorelseBillede::Genberegn(int Art)
{
    TSystemKlasse *system = SystemKlasse();
    auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject());
    if ((linie && linie->Error()) || !HarOpdateringsAdgang(u'E', false)) {
        TBundledCallsController::DiscardBundledCalls();
        return;
    }
    if (ErOpgaveLaast()) {
        VisFejl(frameErrorPanel, FejlOpgaveLaast);
        OpdaterStatus();
        GenindlaesData();
        TBundledCallsController::DiscardBundledCalls();
        return;
    }
    const bool aendret = FLinieAendret;
    TTimeglas timeglas;
    frameErrorPanel->Ryd(true);
    const int systemNummer = KommandoSystemNummer();
    try {
        KaldOgVisFejl(frameErrorPanel,
            [&] {
                bool beregnet = false;
                const bool beregn = Art == 2 || (Art == 1 && MedGenforsoeg([&] {
                    return system->opgoerelseFacade()->erBilledeBeroertTidlBeregnet(BilledKode(), systemNummer);
                }));
                if (beregn) {
                    TKontoNummer14CifretStateCO *konto = nullptr;
                    beregnet = FBeregn->BeregnBillede(konto);
                    FrigivFoersteFejlKonto();
                    FFoersteFejlKonto = konto;
                    if (beregnet) {
                        const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
                        FBeregn->UdfoerKontroller(
                            BilledKode(), systemNummer, frameErrorPanel, medlem ? medlem->kredsNummer() : -1);
                    }
                    grPrimaerKonti->setFocus();
                }
                if (Art != 2 || beregnet) {
                    GenindlaesData();
                } else {
                    GaaTilFoersteFejlKonto();
                    FLinieAendret = aendret;
                }
            },
            {.KastUdenFejl = false,
                .Derefter = [](const EKOVSaveException &) { TBundledCallsController::DiscardBundledCalls(); }});
    } catch (...) {
        TBundledCallsController::DiscardBundledCalls();
        throw;
    }
}

void TfrmOpgorelseBillede::Beregn()
{
    if (!grPrimaerKonti->UpdateCurrentRow())
        return;
    if (BekraeftBeregningFoerRet() && !FBeregn->BekraeftBeregning(BilledKode()))
        return;
    FBeregner = true;
    UpdateControlStates();
    reqBeregn->PostRequest(new TKOVFunctionRequest([form = QPointer<TfrmOpgorelseBillede>(this)] {
        if (!form)
            return;
        const auto slut = qScopeGuard([form] {
            if (!form)
                return;
            form->FBeregner = false;
            form->UpdateControlStates();
        });
        form->Genberegn(2);
    }));
}

void TfrmOpgorelseBillede::FortrydBeregning()
{
    KoerFortrydEllerSlet(false);
}

void TfrmOpgorelseBillede::SletAlt()
{
    KoerFortrydEllerSlet(true);
}

void TfrmOpgorelseBillede::KoerFortrydEllerSlet(bool Slet)
{
    const bool naeste = pbNaeste->isEnabled();
    const auto gendan = qScopeGuard([this, naeste] { pbNaeste->setEnabled(naeste); });
    if (Slet) {
        if (!BekraeftKode(SpoergSletAlt, grPrimaerKonti))
            return;
    } else {
        pbNaeste->setEnabled(false);
        if (!grPrimaerKonti->UpdateCurrentRow())
            return;
    }
    if (BekraeftBeregningFoerRet() && !FBeregn->BekraeftBeregning(BilledKode()))
        return;
    std::unique_ptr<TMultiError> meddelelser;
    const TIndholdUdfald udfald = SletEllerFortrydIndhold(BilledKode(), Slet, frameErrorPanel, meddelelser);
    // A refused question ends the command as it stands.
    if (udfald == TIndholdUdfald::Afvist)
        return;
    if (udfald == TIndholdUdfald::Udfoert)
        Genberegn(1);
    if (meddelelser) {
        QApplication::beep();
        frameErrorPanel->VisFejl(meddelelser.get(), TfmErrorPanel::tyInformation, false);
    }
}

// Checks

void TfrmOpgorelseBillede::SkiftTjekLinie()
{
    auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject());
    if (!linie || !TjekLinieTilladt(linie))
        return;
    const bool foer = linie->tjekKode();
    {
        const TKOVSessionScope session(esPrimaerkonti);
        linie->SettjekKode(!foer);
    }
    FLinieAendret = true;
    grPrimaerKonti->SetRowModified();
    if (!grPrimaerKonti->UpdateCurrentRow()) {
        const TKOVSessionScope session(esPrimaerkonti);
        linie->SettjekKode(foer);
    }
    grPrimaerKonti->RedrawRow(grPrimaerKonti->Row());
    const QString tjekket = QStringLiteral("Tjekket");
    const TStatusoplysningerStateCO *status = Statusoplysninger();
    if (status && (status->tilstandDrift() == tjekket || status->tilstandSkat() == tjekket))
        OpdaterStatus();
    OpdaterTjekLinieTilstand();
}

// The check mark the server last stored for the line is the line's own; the server's questions are the
// affected-data confirmation, whose answer is the weight of the next call.
void TfrmOpgorelseBillede::TjekLinie()
{
    auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject());
    if (!linie || linie->tjekKode() == linie->gemtTjekKode())
        return;
    TTimeglas timeglas;
    int niveau = 0;
    for (;;) {
        TMultiError *spoergsmaal = nullptr;
        const auto frigiv = qScopeGuard([&] { delete spoergsmaal; });
        if (!KaldOgVisFejl(frameErrorPanel,
                [&] {
                    SystemKlasse()->opgoerelseFacade()->tjekLinie(
                        linie, linie->tjekKode(), linie->regnskabstype(), spoergsmaal, niveau, BilledKode());
                },
                {.Ryd = true, .Obj = linie, .KastUdenFejl = false})) {
            linie->SettjekKode(linie->gemtTjekKode());
            return;
        }
        if (!spoergsmaal || spoergsmaal->Count() == 0)
            break;
        niveau = TOpfriskBeroertController::BekraeftAdvarsel(spoergsmaal);
        if (niveau == 0) {
            linie->SettjekKode(linie->gemtTjekKode());
            return;
        }
    }
    linie->SetgemtTjekKode(linie->tjekKode());
    OpdaterStatus();
}

void TfrmOpgorelseBillede::TjekBillede()
{
    if (!grPrimaerKonti->UpdateCurrentRow())
        return;
    frameErrorPanel->Ryd(true);
    if (Statusoplysninger() && Statusoplysninger()->aabneNotater() > 0
        && !BekraeftKode(SpoergAabneNotater, grPrimaerKonti))
        return;
    if (!FBeregn->TjekBillede(grPrimaerKonti->GetObjectList()))
        return;
    GenindlaesData();
    FBeregner = false;
    Naeste();
}

void TfrmOpgorelseBillede::Naeste()
{
    if (FFunktioner && FFunktioner->ErOptaget())
        return;
    grPrimaerKonti->UpdateCurrentCell();
    if (KanForlade())
        TBilledController::VisNaesteBillede();
}

// Editing

void TfrmOpgorelseBillede::Fortryd()
{
    const QScopedValueRollback<bool> fortryder(FFortryder, true);
    auto *kontrol = qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald);
    if (kontrol && TBilledFaellesKommandoer::HarFokus(kontrol->memoBem)) {
        kontrol->FortrydBemaerkning(frameErrorPanel);
        return;
    }
    if (auto *supplerende = qobject_cast<TfmSupplerendeOplysninger *>(SupplerendeFrameMedFokus())) {
        supplerende->mniFortrydClick();
    } else {
        if (auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject())) {
            linie->SetError(nullptr);
            grPrimaerKonti->CancelCellEdit();
            if (KommandoNyLinie(linie)) {
                // A new line goes, also from the edit session.
                linie->IncRefCount();
                esPrimaerkonti->RemoveObject(linie);
                grPrimaerKonti->RemoveObject(linie);
                grPrimaerKonti->RefillRows(false);
                linie->Free();
            } else {
                esPrimaerkonti->Rollback();
                grPrimaerKonti->RedrawRow(grPrimaerKonti->Row());
            }
        }
        if (grPrimaerKonti->isVisible())
            grPrimaerKonti->setFocus();
        FLinieAendret = false;
    }
    frameErrorPanel->Ryd(true);
}

void TfrmOpgorelseBillede::NyLinie()
{
    if (auto *supplerende = qobject_cast<TfmSupplerendeOplysninger *>(SupplerendeFrameMedFokus())) {
        if (supplerende->mniNy->isEnabled())
            supplerende->mniNyClick();
        return;
    }
    FNyLinieVenter = false;
    if (!grPrimaerKonti->UpdateCurrentRow())
        return;
    // A line its commit stored is reloaded and gone back to after the current message; a new line inserted now
    // would go with the reload.
    if (!grPrimaerKonti->tasterAktive()) {
        FNyLinieVenter = true;
        return;
    }
    auto *ny = CreateNew<TOpgoerelseStateCO>();
    InitierNyLinie(ny);
    const int antal = grPrimaerKonti->GetObjectList()->Count();
    const int aktuel = std::max(0, grPrimaerKonti->Row() - grPrimaerKonti->FixedRows());
    const int indeks = antal == 0 ? 0 : aktuel >= antal - 1 ? aktuel : aktuel + 1;
    grPrimaerKonti->DoNewObjectCreated(ny);
    grPrimaerKonti->InsertObject(ny, indeks, true, true);
    TKOVForretningsKlasse::Free(ny);
    if (grPrimaerKonti->isVisible())
        grPrimaerKonti->setFocus();
    FLinieAendret = true;
}

void TfrmOpgorelseBillede::RetPrimo()
{
    const int type = SystemKlasse()->aktuelBrugertype();
    if (type > 30) {
        VisFejl(frameErrorPanel, FejlBrugertype, {QString::number(type)});
        return;
    }
    if (!FFunktioner || (BekraeftBeregningFoerRet() && !FBeregn->BekraeftBeregning(BilledKode())))
        return;
    FFunktioner->RetPrimo();
}

void TfrmOpgorelseBillede::Regnemaskine()
{
    if (auto *frame = qobject_cast<TfmSupplerendeOplysninger *>(SupplerendeFrameMedFokus());
        frame && frame->mniRegnemaskine->isEnabled()) {
        frame->mniRegnemaskineClick();
        return;
    }
    if (TBilledFaellesKommandoer::HarFokus(grPrimaerKonti) && grPrimaerKonti->LommeregnerTilladt()) {
        // A result goes into the cell as a typed figure: it changes the line only where it differs from the
        // figure the server gave, and a cancelled calculator changes nothing.
        grPrimaerKonti->VisLommeregner();
        return;
    }
    TQ27Lommeregner::VisLommeregner();
}

// The account card of the focused line, outcome or note.
void TfrmOpgorelseBillede::VisKontokort()
{
    if (BekraeftBeregningFoerRet() && !FBeregn->BekraeftBeregning(BilledKode()))
        return;
    TQ27Grid *grid = FokuseretGrid();
    if (!grid)
        grid = grPrimaerKonti;
    TKOVForretningsKlasse *objekt = grid->GetCurrentObject();
    if (!objekt)
        return;
    auto *kontrol = qobject_cast<TfmKontrolUdfald *>(frameKontrolUdfald);
    int nummer = -1;
    bool posteringer = false;
    if (const auto *linie = dynamic_cast<const TOpgoerelseStateCO *>(objekt)) {
        nummer = linie->kontoGrund() * 100 + linie->kontoSpecifikation();
        posteringer = mniIndtastPosteringer->isEnabled();
    } else if (kontrol && grid == kontrol->grKontrolUdfald) {
        const TKontrolUdfaldStateCO *udfald = kontrol->ValgtUdfald();
        if (!udfald)
            return;
        nummer = udfald->kontonrGrund() * 100 + udfald->kontonrSpec();
    } else if (const auto *notat = dynamic_cast<const TNotatStateCO *>(objekt)) {
        nummer = notat->kontonummer() ? notat->kontonummer()->AsInteger() : -1;
    }
    TBilledFaellesKommandoer::VisKontokort(this, objekt, nummer, posteringer);
}

void TfrmOpgorelseBillede::VisKontrollerOversigt()
{
    if (!FFunktioner)
        return;
    FFunktioner->SaetValgtBilledKode(QString());
    FFunktioner->KontrollerOversigt();
    const QString kode = FFunktioner->ValgtBilledKode();
    if (!kode.isEmpty())
        TBilledController::AabnBillede(kode);
}

// Value choosers

void TfrmOpgorelseBillede::VaelgKonto()
{
    TQ27Grid *grid = FokuseretGrid();
    auto *linie = grid == grPrimaerKonti ? dynamic_cast<TOpgoerelseStateCO *>(grid->GetCurrentObject()) : nullptr;
    bool redigerbar = false;
    int kolonne = -1;
    if (linie && grid->FindColumnByProperty(QStringLiteral("kontonummer"), false, kolonne) && kolonne >= 0)
        FeltRedigerbar(linie, QStringLiteral("kontonummer"), redigerbar);
    QString start;
    if (linie && linie->kontonummer() && linie->kontonummer()->AsInteger() > 0)
        start = QString::number(linie->kontonummer()->AsInteger());
    const std::unique_ptr<TQ27KontoNr> valgt(TModulDialoger::Kontoplan().VaelgKontonummer(start, redigerbar));
    if (!redigerbar || !valgt || valgt->AsInteger() <= 0)
        return;
    TKOVError *fejl = nullptr;
    grPrimaerKonti->SaetValgtVaerdi(esPrimaerkonti, QStringLiteral("kontonummer"), [&] {
        TQ27KontoNr kopi;
        kopi.Assign(valgt.get());
        linie->Setkontonummer(&kopi);
        NyVaerdi(linie, QStringLiteral("kontonummer"), fejl);
        if (fejl) {
            TQ27KontoNr tom;
            linie->Setkontonummer(&tom);
        }
    });
    delete fejl;
}

TBilledFaellesKommandoer::TVaerdiMaal TfrmOpgorelseBillede::VaerdiMaal(
    const QString &Egenskab, const QString &SupplerendeEgenskab)
{
    TBilledFaellesKommandoer::TVaerdiMaal maal;
    maal.Grid = FokuseretGrid();
    maal.Objekt = maal.Grid ? maal.Grid->GetCurrentObject() : nullptr;
    auto *supplerende = qobject_cast<TfmSupplerendeOplysninger *>(SupplerendeFrameMedFokus());
    maal.Egenskab = supplerende ? SupplerendeEgenskab : Egenskab;
    int kolonne = -1;
    if (maal.Objekt && maal.Grid->FindColumnByProperty(maal.Egenskab, false, kolonne) && kolonne >= 0) {
        if (maal.Grid == grPrimaerKonti)
            FeltRedigerbar(dynamic_cast<TOpgoerelseStateCO *>(maal.Objekt), maal.Egenskab, maal.Redigerbar);
        else if (supplerende)
            maal.Redigerbar = supplerende->MaaRedigere(maal.Objekt, maal.Egenskab);
    }
    maal.Session
        = supplerende ? static_cast<TKOVRealEditSession *>(supplerende->esSupplerendeOplysninger) : esPrimaerkonti;
    return maal;
}

void TfrmOpgorelseBillede::VaelgProduktionsgren()
{
    TBilledFaellesKommandoer::VaelgProduktionsgren(
        VaerdiMaal(QStringLiteral("produktionsgren"), QStringLiteral("produktionsGren")));
}

void TfrmOpgorelseBillede::VaelgSted()
{
    TBilledFaellesKommandoer::VaelgSted(this, VaerdiMaal(QStringLiteral("kodeSted"), QStringLiteral("sted")));
}
