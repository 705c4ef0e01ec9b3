#pragma once

// Declares the four analysis templates, which fix the grid columns and the summing and editing rules of
// the analysis form, and the eight analysis pictures, each naming its analysis: templates 1 and 4
// distribute the lines on the columns 2 to 5 with the undistributed rest in column 1 and post each typed
// distribution at once (template 1 also shows earlier periods); template 2 projects a base amount by a
// percentage; template 3 holds the typed changes of the sensitivity and target pictures. What they fix
// stands in two tables (FAnalyseSkabeloner.cpp): the templates' rules and the pictures' entries.

#include <QString>

#include "modules/opgoerelse/forms/analyse/FAnalyse.h"

// What an analysis template fixes besides its columns.
struct TAnalyseSkabelonRegler
{
    int SkabelonNr;
    bool SumRestIKol1;
    // Columns 1 to 6.
    bool Summer[6];
    // Columns 2 to 5.
    bool Rediger[4];
    bool RestIKol1;
    bool KanSletteLinie;
    bool HarTjekLinie;
    int KolonneForskydning;
    bool FordelingBogfoeres;
    bool GemLinieVedRettelse;
    bool LaasLinierFra7000;
    bool HarPeriodeskift;
};

// An analysis picture: its analysis, its name, its item of the statement menu, the user setting that leaves
// it out of the printout and its grid's help context.
struct TAnalyseBilledPost
{
    int AnalyseNr;
    const char *Navn;
    const char *MenuCaption;
    const char *UdskrivesIkkeNoegle;
    int GridHjaelpKontekst;
};

// The templates' common part: the rules of its template and the entry of its picture, from the tables.
class TfrmAnalyseSkabelon : public TfrmAnalyse
{
    Q_OBJECT

public:
    TfrmAnalyseSkabelon(QWidget *Owner, int SkabelonNr, int AnalyseNr);

    int SkabelonNr() const override { return FRegler.SkabelonNr; }
    bool SumRestIKol1() const override { return FRegler.SumRestIKol1; }
    bool SummerKol1() const override { return FRegler.Summer[0]; }
    bool SummerKol2() const override { return FRegler.Summer[1]; }
    bool SummerKol3() const override { return FRegler.Summer[2]; }
    bool SummerKol4() const override { return FRegler.Summer[3]; }
    bool SummerKol5() const override { return FRegler.Summer[4]; }
    bool SummerKol6() const override { return FRegler.Summer[5]; }
    bool RedigerKol2() const override { return FRegler.Rediger[0]; }
    bool RedigerKol3() const override { return FRegler.Rediger[1]; }
    bool RedigerKol4() const override { return FRegler.Rediger[2]; }
    bool RedigerKol5() const override { return FRegler.Rediger[3]; }
    bool RestIKol1() const override { return FRegler.RestIKol1; }
    bool KanSletteLinie() const override { return FRegler.KanSletteLinie; }
    bool HarTjekLinie() const override { return FRegler.HarTjekLinie; }
    int KolonneForskydning() const override { return FRegler.KolonneForskydning; }
    bool FordelingBogfoeres() const override { return FRegler.FordelingBogfoeres; }
    bool GemLinieVedRettelse() const override { return FRegler.GemLinieVedRettelse; }
    bool LaasLinierFra7000() const override { return FRegler.LaasLinierFra7000; }
    bool HarPeriodeskift() const override { return FRegler.HarPeriodeskift; }

    QString HjaelpTitel() const override { return QStringLiteral("Hjælp til ") + BilledNavn(); }
    QString BilledNavn() const override { return QString::fromUtf8(FPost.Navn); }
    int AnalyseNr() const override { return FPost.AnalyseNr; }
    QString UdskrivesIkkeNoegle() const override { return QString::fromLatin1(FPost.UdskrivesIkkeNoegle); }
    int GridHjaelpKontekst() const override { return FPost.GridHjaelpKontekst; }

private:
    const TAnalyseSkabelonRegler &FRegler;
    const TAnalyseBilledPost &FPost;
};

class TfrmAnalyseSkabelon1 : public TfrmAnalyseSkabelon
{
    Q_OBJECT

public:
    TfrmAnalyseSkabelon1(QWidget *Owner, int AnalyseNr);

protected:
    void TilfoejGridKolonner() override;
};

class TfrmAnalyseSkabelon2 : public TfrmAnalyseSkabelon
{
    Q_OBJECT

public:
    TfrmAnalyseSkabelon2(QWidget *Owner, int AnalyseNr);

protected:
    void TilfoejGridKolonner() override;
};

class TfrmAnalyseSkabelon3 : public TfrmAnalyseSkabelon
{
    Q_OBJECT

public:
    TfrmAnalyseSkabelon3(QWidget *Owner, int AnalyseNr);

protected:
    void TilfoejGridKolonner() override;
};

class TfrmAnalyseSkabelon4 : public TfrmAnalyseSkabelon
{
    Q_OBJECT

public:
    TfrmAnalyseSkabelon4(QWidget *Owner, int AnalyseNr);

protected:
    void TilfoejGridKolonner() override;
};

// An analysis picture: its code on its template, its analysis number naming its entry of the table; the
// object name is the class name without its "T".
#define Q27_ANALYSEBILLEDE(Klasse, Skabelon, Kode, Nr)                                                                 \
    class Klasse : public Skabelon                                                                                     \
    {                                                                                                                  \
        Q_OBJECT                                                                                                       \
        Q_CLASSINFO("BilledKode", Kode)                                                                                \
                                                                                                                       \
    public:                                                                                                            \
        Q_INVOKABLE explicit Klasse(QWidget *Owner = nullptr)                                                          \
            : Skabelon(Owner, Nr)                                                                                      \
        {                                                                                                              \
            setObjectName(QStringLiteral(#Klasse).mid(1));                                                             \
        }                                                                                                              \
    }

Q27_ANALYSEBILLEDE(TfrmAnalyseAktiviteter, TfrmAnalyseSkabelon4, "SA", 10);
Q27_ANALYSEBILLEDE(TfrmAnalyseDriftsgrene, TfrmAnalyseSkabelon1, "SD", 11);
Q27_ANALYSEBILLEDE(TfrmAnalyseKapaOmkostninger, TfrmAnalyseSkabelon1, "SK", 12);
Q27_ANALYSEBILLEDE(TfrmAnalyseDaekningsbidrag, TfrmAnalyseSkabelon1, "SÆ", 13);
Q27_ANALYSEBILLEDE(TfrmAnalyseStedopdelt, TfrmAnalyseSkabelon4, "SS", 30);
Q27_ANALYSEBILLEDE(TfrmAnalyseFremskrivning, TfrmAnalyseSkabelon2, "SF", 40);
Q27_ANALYSEBILLEDE(TfrmAnalyseFoelsomhed, TfrmAnalyseSkabelon3, "SØ", 50);
Q27_ANALYSEBILLEDE(TfrmAnalyseMaal, TfrmAnalyseSkabelon3, "SP", 51);

// Registers the analysis pictures with the statement picture registry under their codes and menu
// captions, and their form classes with the main window and the access registry.
void RegistrerAnalyseBilleder();
