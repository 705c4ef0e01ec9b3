#pragma once

// The document-composition tool: an outside program, named by "[dokumentvaerktoej] program" in q27.conf,
// that edits a document file it is started with and writes its results as files ("LiveOutput.dlf", the
// member XML file, "bemerkning.xml"). The client writes the document, starts the program as its own child
// and, when editing ends, asks it to end and waits for the result it needs.

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>

class TDokumentvaerktoej : public QObject
{
    Q_OBJECT

public:
    explicit TDokumentvaerktoej(QObject *Parent = nullptr);
    // A tool still running is ended without waiting for its results.
    ~TDokumentvaerktoej() override;

    // The program as q27.conf names it, possibly with arguments of its own; empty when none is set.
    static QString Program();
    static bool ErInstalleret() { return !Program().trimmed().isEmpty(); }

    // Starts the tool on the document file Fil. Raises Exception with the reason when no tool is
    // installed or the program cannot be started. A tool started before is ended first.
    void Aabn(const QString &Fil);
    // Writes Indhold to Fil first (raising when it cannot), then Aabn.
    void Aabn(const QString &Fil, const QByteArray &Indhold);
    bool Koerer() const { return FProces.state() != QProcess::NotRunning; }
    // The end of editing: asks the tool to end (SIGTERM), waits for Resultatfil as
    // TUdskriftsController::VentPaaFil does (nothing when empty) and for the tool to end, killing it when
    // it does not. The event loop runs meanwhile.
    void Luk(const QString &Resultatfil);

private:
    void VentPaaAfslutning(int Ms);

    QProcess FProces;
};
