// The budget screen's menus: "&Rediger", "&Vis" and "&Funktioner", merged into the main window's menu bar,
// the popup menu pmBudget of the tabs and grids, and the rules that enable, show and hide their items.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/main/SystemKlasse.h"

namespace {

bool MenuLinieFlag(TKOVForretningsKlasse *Linie, const QString &Navn)
{
    return Linie && Linie->GetPropertyByName(Navn).toBool();
}

int MenuLinieTal(TKOVForretningsKlasse *Linie, const char *Navn)
{
    return Linie ? Linie->GetPropertyByName(QString::fromLatin1(Navn)).toInt() : 0;
}

} // namespace

void TfrmBudget::OpretMenuer()
{
    mnMain = new QMenuBar(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    mnMain->hide();
    const auto undermenu = [](QMenu *Menu, const char *Navn, const char *Caption) {
        auto *m = new QMenu(QString::fromUtf8(Caption), Menu);
        m->setObjectName(QString::fromLatin1(Navn));
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        Menu->addMenu(m);
        return m;
    };
    // The form holds the items too, so that their shortcuts work wherever its menu is shown.
    const auto punkt = [this](QMenu *Menu, const char *Navn, const char *Caption, const QKeySequence &Genvej = {},
                           void(TfrmBudget::*Klik)() = nullptr) {
        auto *a = new QAction(QString::fromUtf8(Caption), this);
        a->setObjectName(QString::fromLatin1(Navn));
        a->setShortcut(Genvej);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (Klik)
            connect(a, &QAction::triggered, this, Klik);
        Menu->addAction(a);
        addAction(a);
        return a;
    };
    const auto afkrydset = [](QAction *Punkt, bool Valgt) {
        Punkt->setCheckable(true);
        Punkt->setChecked(Valgt);
        return Punkt;
    };

    mniRediger = TilfoejGruppeMenu(mnMain, "mniRediger", "&Rediger", 1);
    mniSlet = undermenu(mniRediger, "mniSlet", "&Slet");
    mniSletUdvalgtKalkule
        = punkt(mniSlet, "mniSletUdvalgtKalkule", "Udvalgte kalkuler", {}, &TfrmBudget::mniSletUdvalgtKalkuleClick);
    mniSletKolonnensKalkuler
        = punkt(mniSlet, "mniSletKolonnensKalkuler", "Alle kalkuler", {}, &TfrmBudget::mniSletKolonnensKalkulerClick);
    mniSletUdvalgteKorrektioner = punkt(mniSlet, "mniSletUdvalgteKorrektioner", "Udvalgte korrektioner", {},
        &TfrmBudget::mniSletUdvalgteKorrektionerClick);
    mniSletKolonneKorrektioner = punkt(
        mniSlet, "mniSletKolonneKorrektioner", "Alle korrektioner", {}, &TfrmBudget::mniSletKolonneKorrektionerClick);
    mniKopier = undermenu(mniRediger, "mniKopier", "Kopier");
    mniKopierBudgetopgave
        = punkt(mniKopier, "mniKopierBudgetopgave", "Budgetopgave...", {}, &TfrmBudget::mniKopierBudgetopgaveClick);
    mniKopierBudgetopgavetilandenejendom = punkt(mniKopier, "mniKopierBudgetopgavetilandenejendom",
        "Budgetopgave til anden ejendom...", {}, &TfrmBudget::mniKopierBudgetopgavetilandenejendomClick);
    mniHentUltimoTilPrimo = punkt(mniKopier, "mniHentUltimoTilPrimo", "&Hent sidste års ultimo til primo", {},
        &TfrmBudget::mniHentUltimoTilPrimoClick);
    mniKopikasseregistrering = punkt(
        mniKopier, "mniKopikasseregistrering", "&Kasseregistrering...", {}, &TfrmBudget::mniKopikasseregistreringClick);
    // Ctrl+Alt+C and Ctrl+Alt+V reach the copy and paste through the form's keys; the items only show them.
    Udvalgteposteringer = punkt(mniKopier, "Udvalgteposteringer", "Udvalgte posteringer\tCtrl+Alt+C");
    mniUdvalgtekontokoblinger = punkt(mniKopier, "mniUdvalgtekontokoblinger", "Udvalgt kontokobling", {},
        &TfrmBudget::pmiKopierudvalgtekontokoblingerClick);
    mniRediger->addSeparator();
    mniOpfriskSammenhaeng
        = punkt(mniRediger, "mniOpfriskSammenhaeng", "Opfrisk sammenhæng mellem faner", QKeySequence(Qt::Key_F11));
    connect(mniOpfriskSammenhaeng, &QAction::triggered, this, [this] { beregn(false); });
    mniBeregnAutomatisk = afkrydset(punkt(mniRediger, "mniBeregnAutomatisk", "Beregn automatisk"), true);
    // The check mark is the screen's to set, after the server took the switch.
    connect(mniBeregnAutomatisk, &QAction::triggered, this, [this](bool Valgt) {
        mniBeregnAutomatisk->setChecked(!Valgt);
        mniBeregnAutomatiskClick();
    });
    mniBeregn = punkt(mniRediger, "mniBeregn", "Beregn", QKeySequence(Qt::CTRL | Qt::Key_F11));
    connect(mniBeregn, &QAction::triggered, this, [this] { beregn(true); });
    mniRediger->addSeparator();
    mniForrigeKonto = punkt(
        mniRediger, "mniForrigeKonto", "&Forrige konto", QKeySequence(Qt::Key_F7), &TfrmBudget::mniForrigeKontoClick);
    mniNaesteKonto = punkt(
        mniRediger, "mniNaesteKonto", "&Næste konto", QKeySequence(Qt::Key_F8), &TfrmBudget::mniNaesteKontoClick);
    IndsaetUdvalgteposteringer
        = punkt(mniRediger, "IndsaetUdvalgteposteringer", "Indsæt udvalgte posteringer    \tCtrl+Alt+V");
    mniIndstudvalgtekontokoblinger = punkt(mniRediger, "mniIndstudvalgtekontokoblinger", "Indsæt udvalgt kontokobling",
        {}, &TfrmBudget::pmiIndstudvalgtekontokoblingerClick);
    connect(mniRediger, &QMenu::aboutToShow, this, [this] { mniRedigerClick(); });
    connect(mniKopier, &QMenu::aboutToShow, this, [this] { mniKopierClick(); });

    mniVis = TilfoejGruppeMenu(mnMain, "mniVis", "&Vis", 2);
    mniVisallevisanvendte = punkt(mniVis, "mniVisallevisanvendte", "Vis &alle / Vis anvendte", QKeySequence(Qt::Key_F9),
        &TfrmBudget::mniVisallevisanvendteClick);
    mniUdfoldlinieSammenfoldlinie = punkt(mniVis, "mniUdfoldlinieSammenfoldlinie", "&Udfold linie/ Sammenfold linie",
        QKeySequence(Qt::CTRL | Qt::Key_F9), &TfrmBudget::udfoldSammenfoldLinie);
    mniUdfoldSammenfoldallelinier
        = punkt(mniVis, "mniUdfoldSammenfoldallelinier", "U&dfold alle linier/ Sammenfold alle linier",
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), &TfrmBudget::mniUdfoldSammenfoldallelinierClick);
    mniVisproduktionsgrennr = afkrydset(punkt(mniVis, "mniVisproduktionsgrennr", "Vis prod.&gren nr. / konto nr.", {},
                                            &TfrmBudget::mniVisproduktionsgrennrClick),
        true);
    mniVisalleKonti
        = afkrydset(punkt(mniVis, "mniVisalleKonti", "Vis alle k&onti", {}, &TfrmBudget::mniVisalleKontiClick), true);
    mniVis->addSeparator();
    mniVisOpstillingB
        = afkrydset(punkt(mniVis, "mniVisOpstillingB", "Vis &ekstern", {}, &TfrmBudget::mniVisOpstillingBClick), false);
    mniVisOpstillingA
        = afkrydset(punkt(mniVis, "mniVisOpstillingA", "Vis  &intern", {}, &TfrmBudget::mniVisOpstillingAClick), true);
    mniVis->addSeparator();
    mniPersonlig = afkrydset(punkt(mniVis, "mniPersonlig", "&Personlig", {}, &TfrmBudget::mniPersonligClick), true);
    mniSelskab = afkrydset(punkt(mniVis, "mniSelskab", "&Selskab", {}, &TfrmBudget::mniSelskabClick), false);
    mniVis->addSeparator();
    mniVisNavnekonto
        = punkt(mniVis, "mniVisNavnekonto", "Vis &Anlægsaktiv konto", {}, &TfrmBudget::mniVisNavnekontoClick);
    mniVis->addSeparator();
    mniVisBeskedVedBudgetStart = punkt(mniVis, "mniVisBeskedVedBudgetStart", "Vis besked ved budget start", {},
        &TfrmBudget::mniVisBeskedVedBudgetStartClick);

    mniFunktioner = TilfoejGruppeMenu(mnMain, "mniFunktioner", "&Funktioner", 3);
    mniOpsaetning
        = punkt(mniFunktioner, "mniOpsaetning", "K&olonne opsætning...", {}, &TfrmBudget::visKolonneopsaetning);
    mniBudgetopgaver
        = punkt(mniFunktioner, "mniBudgetopgaver", "&Budgetopgaver...", {}, &TfrmBudget::mniBudgetopgaverClick);
    mniRegnskabsopgaver
        = punkt(mniFunktioner, "mniRegnskabsopgaver", "Regnskabsopgaver...", {}, &TfrmBudget::mniRegnskabsopgaverClick);
    Produktionsgrene1 = punkt(mniFunktioner, "Produktionsgrene1", "&Produktionsgrene...",
        QKeySequence(Qt::CTRL | Qt::Key_G), &TfrmBudget::visProduktionsgrene);
    Alternativer1 = punkt(mniFunktioner, "Alternativer1", "Alternativ...", {}, &TfrmBudget::Alternativer1Click);
    Steder1
        = punkt(mniFunktioner, "Steder1", "Steder...", QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmBudget::Steder1Click);
    mniKontoplan = punkt(mniFunktioner, "mniKontoplan", "&Kontoplan...", QKeySequence(Qt::CTRL | Qt::Key_K),
        &TfrmBudget::mniKontoplanClick);
    mniKontokoblinger
        = punkt(mniFunktioner, "mniKontokoblinger", "Landsko&ntokoblinger...", {}, &TfrmBudget::mniKontokoblingerClick);
    mniFunktioner->addSeparator();
    mniEnhedskalkule = punkt(mniFunktioner, "mniEnhedskalkule", "&Landskalkule...", QKeySequence(Qt::CTRL | Qt::Key_L),
        &TfrmBudget::mniEnhedskalkuleClick);
    mniEjendomskalkule = punkt(mniFunktioner, "mniEjendomskalkule", "&Ejendomskalkule...",
        QKeySequence(Qt::CTRL | Qt::Key_E), &TfrmBudget::mniEjendomskalkuleClick);
    mniIndlaesFagkalkule = punkt(
        mniFunktioner, "mniIndlaesFagkalkule", "Indlæs &fagkalkule...", {}, &TfrmBudget::indlaesEjendomskalkuler);
    mnIndlsbudgetfraandenejd = punkt(mniFunktioner, "mnIndlsbudgetfraandenejd", "Indlæs budget fra anden ejd...", {},
        &TfrmBudget::mnIndlsbudgetfraandenejdClick);
    mniFunktioner->addSeparator();
    mniAfstem = punkt(mniFunktioner, "mniAfstem", "Afstem &Intern Omsætning", QKeySequence(Qt::CTRL | Qt::Key_I),
        &TfrmBudget::mniAfstemClick);
    mniFunktioner->addSeparator();
    mniVaelgNavnekonto = punkt(
        mniFunktioner, "mniVaelgNavnekonto", "Vælg &Anlægsaktiv konto...", {}, &TfrmBudget::mniVaelgNavnekontoClick);
    mniGaaTilBalance
        = punkt(mniFunktioner, "mniGaaTilBalance", "Gå til Balance", {}, &TfrmBudget::mniGaaTilBalanceClick);
    connect(mniFunktioner, &QMenu::aboutToShow, this, [this] { mniFunktionerClick(); });
    SaetMenuHjaelp(mnMain);

    pmBudget = new QMenu(this);
    pmBudget->setObjectName(QStringLiteral("pmBudget"));
    const auto pmi = [this](QMenu *Menu, const char *Navn, const char *Caption, void (TfrmBudget::*Klik)() = nullptr) {
        QAction *a = Menu->addAction(QString::fromUtf8(Caption));
        a->setObjectName(QString::fromLatin1(Navn));
        if (Klik)
            connect(a, &QAction::triggered, this, Klik);
        return a;
    };
    pmiProduktionsgren = pmi(pmBudget, "pmiProduktionsgren", "Produktions&grene...", &TfrmBudget::visProduktionsgrene);
    pmBudget->addSeparator();
    pmiEnhedskalkuleLand
        = pmi(pmBudget, "pmiEnhedskalkuleLand", "&Landskalkule...", &TfrmBudget::pmiEnhedskalkuleLandClick);
    pmiEnhedskalkuleEjendom
        = pmi(pmBudget, "pmiEnhedskalkuleEjendom", "&Ejendomskalkule...", &TfrmBudget::pmiEnhedskalkuleEjendomClick);
    pmBudget->addSeparator();
    pmiSlet = new QMenu(QStringLiteral("&Slet"), pmBudget);
    pmiSlet->setObjectName(QStringLiteral("pmiSlet"));
    pmiSlet->menuAction()->setObjectName(QStringLiteral("pmiSlet"));
    pmBudget->addMenu(pmiSlet);
    // The popup's calculation delete clicks the menu's item, so it runs only where that one is enabled.
    pmiSletUdvalgtejendomskalkule = pmi(pmiSlet, "pmiSletUdvalgtejendomskalkule", "Udvalgte kalkuler");
    connect(pmiSletUdvalgtejendomskalkule, &QAction::triggered, mniSletUdvalgtKalkule, &QAction::trigger);
    pmiSletkorrektioner
        = pmi(pmiSlet, "pmiSletkorrektioner", "Udvalgte korrektioner", &TfrmBudget::mniSletUdvalgteKorrektionerClick);
    pmBudget->addSeparator();
    pmiVisnavnekonto
        = pmi(pmBudget, "pmiVisnavnekonto", "Vis &Anlægsaktiv konto...", &TfrmBudget::mniVisNavnekontoClick);
    pmiGaaTilBalance = pmi(pmBudget, "pmiGaaTilBalance", "Gå til Balance", &TfrmBudget::mniGaaTilBalanceClick);
    pmiVlgAnlgsaktivkonto1
        = pmi(pmBudget, "pmiVlgAnlgsaktivkonto1", "Vælg Anlægsaktiv konto...", &TfrmBudget::mniVaelgNavnekontoClick);
    pmiKopierudvalgteposteringer
        = pmi(pmBudget, "pmiKopierudvalgteposteringer", "Kopier udvalgte posteringer\tCtrl+Alt+C");
    pmiIndsaetUdvalgteposteringer
        = pmi(pmBudget, "pmiIndsaetUdvalgteposteringer", "Indsæt udvalgte posteringer\tCtrl+Alt+V");
    pmiKopierudvalgtekontokoblinger = pmi(pmBudget, "pmiKopierudvalgtekontokoblinger", "Kopier udvalgt kontokobling",
        &TfrmBudget::pmiKopierudvalgtekontokoblingerClick);
    pmiIndstudvalgtekontokoblinger = pmi(pmBudget, "pmiIndstudvalgtekontokoblinger", "Indsæt udvalgt kontokobling",
        &TfrmBudget::pmiIndstudvalgtekontokoblingerClick);
    pmiKopierultimotiludvalgteprimo = pmi(pmBudget, "pmiKopierultimotiludvalgteprimo",
        "Hent udvalgte sidste års budget ultimo til primo", &TfrmBudget::KopierultimotiludvalgteprimoClick);
    connect(pmBudget, &QMenu::aboutToShow, this, [this] { pmBudgetPopup(); });

    for (QAction *kopi : {Udvalgteposteringer, pmiKopierudvalgteposteringer})
        connect(kopi, &QAction::triggered, this, [this] { gridKopiFra(); });
    for (QAction *indsaet : {IndsaetUdvalgteposteringer, pmiIndsaetUdvalgteposteringer})
        connect(indsaet, &QAction::triggered, this, [this] { gridKopiTil(); });
    for (QAction *a : {Udvalgteposteringer, mniUdvalgtekontokoblinger, IndsaetUdvalgteposteringer,
             mniIndstudvalgtekontokoblinger, pmiKopierudvalgteposteringer, pmiIndsaetUdvalgteposteringer,
             pmiKopierudvalgtekontokoblinger, pmiIndstudvalgtekontokoblinger, pmiKopierultimotiludvalgteprimo})
        a->setEnabled(false);
}

// Enabling by upper tab -----------------------------------------------------------------------------------------

void TfrmBudget::menuEnablinger(TFane Fane)
{
    for (QAction *a : {mniEnhedskalkule, mniEjendomskalkule, Produktionsgrene1, mniKontoplan, pmiProduktionsgren,
             pmiEnhedskalkuleEjendom, pmiEnhedskalkuleLand, mniAfstem, mniHentUltimoTilPrimo, mniVisNavnekonto,
             mniVaelgNavnekonto, mniOpfriskSammenhaeng, mniKontokoblinger, pmiVisnavnekonto, mniGaaTilBalance,
             pmiGaaTilBalance})
        a->setEnabled(false);
    const auto slaaTil = [](std::initializer_list<QAction *> Punkter) {
        for (QAction *a : Punkter)
            a->setEnabled(true);
    };
    switch (Fane) {
    case fProduktion:
        slaaTil({Produktionsgrene1, pmiProduktionsgren, pmiEnhedskalkuleEjendom, pmiEnhedskalkuleLand,
            mniOpfriskSammenhaeng});
        break;
    case fResultat:
        slaaTil({mniKontoplan, mniAfstem, mniOpfriskSammenhaeng, mniKontokoblinger, pmiSletkorrektioner});
        break;
    case fBalance:
        slaaTil({mniKontoplan, mniHentUltimoTilPrimo, mniOpfriskSammenhaeng});
        break;
    case fEgenkapital:
        slaaTil({mniKontoplan, mniOpfriskSammenhaeng});
        break;
    case fFinansiering:
        slaaTil({mniKontoplan, mniAfstem, pmiSletkorrektioner, mniVisNavnekonto, mniVaelgNavnekonto,
            mniOpfriskSammenhaeng, pmiVisnavnekonto, mniGaaTilBalance, pmiGaaTilBalance, mniKontokoblinger});
        break;
    }
    // The dialogs that other units build are offered only once they are registered.
    if (!DialogFindes("TfrmBudgetKtoKobl"))
        mniKontokoblinger->setEnabled(false);
    if (!DialogFindes("TfrmEnhedsKalkuleEjendom"))
        pmiEnhedskalkuleEjendom->setEnabled(false);
    if (!DialogFindes("TfrmVaelgNavnekonto"))
        mniVaelgNavnekonto->setEnabled(false);
}

// "&Rediger" ---------------------------------------------------------------------------------------------------

void TfrmBudget::mniRedigerClick()
{
    for (QAction *a : {mniSlet->menuAction(), mniKopikasseregistrering, mniSletKolonneKorrektioner,
             mniSletKolonnensKalkuler, mniSletUdvalgtKalkule, mniSletUdvalgteKorrektioner})
        a->setEnabled(false);
    const TFane fane = aktivFane();
    const bool produktion = fane == fProduktion;
    mniSletUdvalgtKalkule->setVisible(produktion);
    mniSletKolonnensKalkuler->setVisible(produktion);
    TQ27TreeGrid *grid = faneGrid(fane);
    const int n = KolonneNrPaaFane(fane);
    const bool iKolonne = n >= 1 && n <= 5;
    const bool budget = iKolonne && ErBudgetKolonne(n);
    const bool laast = IsKolonneLaast(n < 1 ? 0 : n);
    switch (fane) {
    case fProduktion: {
        TKOVForretningsKlasse *linie = grid->GetCurrentObject();
        if (!linie || !iKolonne)
            return;
        if (budget) {
            mniSlet->menuAction()->setEnabled(true);
            for (QAction *a : {mniSletKolonneKorrektioner, mniSletKolonnensKalkuler, mniSletUdvalgtKalkule,
                     mniSletUdvalgteKorrektioner})
                a->setEnabled(!laast);
        }
        if (ErVaerdiKolonne() && MenuLinieTal(linie, "produktionsgrensNr") != 0 && HarEjendomsKalkule(linie, n)) {
            mniSlet->menuAction()->setEnabled(true);
            mniSletUdvalgtKalkule->setEnabled(!laast);
        }
        break;
    }
    case fResultat:
    case fFinansiering:
        if (budget) {
            if (!FordelingsPanel(fane)->isVisibleTo(this))
                mniSletKolonneKorrektioner->setEnabled(!laast);
            mniSletUdvalgteKorrektioner->setEnabled(grid->Col() > 0 && !laast);
            mniSlet->menuAction()->setEnabled(true);
            mniKopikasseregistrering->setEnabled(!laast);
        }
        break;
    case fBalance:
        mniHentUltimoTilPrimo->setEnabled(!laast);
        if (budget) {
            if (!SidePanelVist())
                mniSletKolonneKorrektioner->setEnabled(!laast);
            mniSletUdvalgteKorrektioner->setEnabled(grid->Col() > 0 && !laast);
            if (MaanedsrammeKanSlette(fBalance))
                mniSletUdvalgteKorrektioner->setEnabled(!laast);
            mniSlet->menuAction()->setEnabled(true);
        }
        break;
    case fEgenkapital:
        if (MaanedsrammeKanSlette(fEgenkapital))
            mniSletUdvalgteKorrektioner->setEnabled(!laast);
        mniSlet->menuAction()->setEnabled(true);
        break;
    }
}

void TfrmBudget::mniKopierClick()
{
    const TFane fane = aktivFane();
    mniHentUltimoTilPrimo->setVisible(fane == fBalance);
    mniKopikasseregistrering->setVisible(fane == fResultat || fane == fFinansiering);
    const TKolonneOpstillingStateCO *kolonne = GetAktuelKolonne();
    mniKopierBudgetopgave->setEnabled(kolonne && !kolonne->budgetOpgaveID().isEmpty());
    const TSystemKlasse *system = SystemKlasse();
    const int type = system ? system->aktuelBrugertype() : 0;
    mniKopierBudgetopgavetilandenejendom->setEnabled(type == 10 || type == 12 || type == 20 || type == 21);
}

// "&Funktioner" ------------------------------------------------------------------------------------------------

void TfrmBudget::mniFunktionerClick()
{
    const TFane fane = aktivFane();
    if (fane == fProduktion) {
        mniEnhedskalkule->setEnabled(false);
        mniEjendomskalkule->setEnabled(false);
        TKOVForretningsKlasse *linie = gridProduktion->GetCurrentObject();
        if (!linie || !ErVaerdiKolonne() || MenuLinieTal(linie, "produktionsgrensNr") == 0)
            return;
        const int n = KolonneNrPaaFane(fProduktion);
        const TKolonneOpstillingStateCO *kolonne = Kolonne(n);
        if (kolonne && kolonne->opgType() != budget::OpgaveType::DEFAULTOPGAVE) {
            mniEjendomskalkule->setEnabled(HarEjendomsKalkule(linie, n) && DialogFindes("TfrmEnhedsKalkuleEjendom"));
            mniEnhedskalkule->setEnabled(true);
        }
    } else if (fane == fFinansiering) {
        const int n = KolonneNrPaaFane(fFinansiering);
        if (n <= 0) {
            mniVaelgNavnekonto->setEnabled(false);
            mniGaaTilBalance->setEnabled(false);
            return;
        }
        TKOVForretningsKlasse *linie = gridFinansiering->GetCurrentObject();
        TKolonneOpstillingStateCO *kolonne = Kolonne(n);
        opdaterVaelgAnlaegsaktivKontoMenu(n, linie, kolonne);
        opdaterGaaTilBalanceMenu(n, linie, kolonne);
        opdaterVisAnlaegsaktivKontoMenu(n, linie, kolonne);
    }
}

// The account-source rules: a line of a budget column with an investment account.
bool TfrmBudget::KontoKildeMulig(int N, TKOVForretningsKlasse *Linie, const TKolonneOpstillingStateCO *Kolonne)
{
    return N >= 1 && N <= 5 && Linie && Kolonne && Kolonne->opgType() == budget::OpgaveType::BUDGETOPGAVE
        && MenuLinieFlag(Linie, QStringLiteral("isInvesteringsKonto"));
}

void TfrmBudget::opdaterVaelgAnlaegsaktivKontoMenu(
    int N, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne)
{
    const bool mulig = KontoKildeMulig(N, Linie, Kolonne)
        && (MenuLinieTal(Linie, "kontoGrund") != 0 || MenuLinieTal(Linie, "kontoSpec") != 0) && !IsKolonneLaast(N)
        && DialogFindes("TfrmVaelgNavnekonto");
    mniVaelgNavnekonto->setEnabled(mulig);
    pmiVlgAnlgsaktivkonto1->setEnabled(mulig);
}

void TfrmBudget::opdaterVisAnlaegsaktivKontoMenu(
    int N, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne)
{
    pmiVisnavnekonto->setEnabled(KontoKildeMulig(N, Linie, Kolonne));
}

void TfrmBudget::opdaterGaaTilBalanceMenu(int N, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne)
{
    const bool mulig = KontoKildeMulig(N, Linie, Kolonne) && kontoKildeForKolonne(N, Linie) != 0;
    mniGaaTilBalance->setEnabled(mulig);
    pmiGaaTilBalance->setEnabled(mulig);
}

// The popup ----------------------------------------------------------------------------------------------------

void TfrmBudget::pmBudgetPopup()
{
    for (QAction *a : {pmiEnhedskalkuleLand, pmiEnhedskalkuleEjendom, pmiSlet->menuAction(), pmiSletkorrektioner,
             pmiSletUdvalgtejendomskalkule, pmiVlgAnlgsaktivkonto1, pmiGaaTilBalance})
        a->setEnabled(false);
    const TFane fane = aktivFane();
    pmiSletUdvalgtejendomskalkule->setVisible(fane == fProduktion);
    TQ27TreeGrid *grid = faneGrid(fane);
    const int n = KolonneNrPaaFane(fane);
    const bool iKolonne = n >= 1 && n <= 5;
    switch (fane) {
    case fProduktion: {
        TKOVForretningsKlasse *linie = grid->GetCurrentObject();
        if (!linie || !iKolonne)
            return;
        if (ErBudgetKolonne(n)) {
            pmiSlet->menuAction()->setEnabled(true);
            pmiSletkorrektioner->setEnabled(!IsKolonneLaast(n));
            pmiSletUdvalgtejendomskalkule->setEnabled(!IsKolonneLaast(n));
        }
        if (ErVaerdiKolonne() && MenuLinieTal(linie, "produktionsgrensNr") != 0) {
            pmiEnhedskalkuleEjendom->setEnabled(
                HarEjendomsKalkule(linie, n) && DialogFindes("TfrmEnhedsKalkuleEjendom"));
            pmiEnhedskalkuleLand->setEnabled(true);
        }
        break;
    }
    case fResultat:
    case fBalance:
    case fFinansiering:
        if (iKolonne && grid->Col() > 0 && ErBudgetKolonne(n)) {
            pmiSlet->menuAction()->setEnabled(true);
            pmiSletkorrektioner->setEnabled(!IsKolonneLaast(n));
        }
        if (fane == fFinansiering && iKolonne && grid->Col() > 0) {
            TKOVForretningsKlasse *linie = grid->GetCurrentObject();
            TKolonneOpstillingStateCO *kolonne = Kolonne(n);
            opdaterVaelgAnlaegsaktivKontoMenu(n, linie, kolonne);
            opdaterGaaTilBalanceMenu(n, linie, kolonne);
            opdaterVisAnlaegsaktivKontoMenu(n, linie, kolonne);
        }
        break;
    case fEgenkapital:
        break;
    }
}

// Terms of the rules -------------------------------------------------------------------------------------------

bool TfrmBudget::ErBudgetKolonne(int N) const
{
    const TKolonneOpstillingStateCO *kolonne = Kolonne(N);
    return kolonne && kolonne->opgType() == budget::OpgaveType::BUDGETOPGAVE && kolonne->stedNr() != -1;
}

bool TfrmBudget::ErVaerdiKolonne() const
{
    const QString navn = Celle(gridProduktion, gridProduktion->Col()).Underoverskrift;
    return navn == QLatin1String("DB") || navn == QLatin1String("Enheder");
}

bool TfrmBudget::HarEjendomsKalkule(TKOVForretningsKlasse *Linie, int N)
{
    return N >= 1 && N <= 5 && MenuLinieFlag(Linie, QStringLiteral("isEjdKalkulekol%1").arg(N));
}
