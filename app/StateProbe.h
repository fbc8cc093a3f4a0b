// What the window shows, written as JSON for the acceptance suite (tests/acceptance), which drives the
// editor with real input on an X server and waits on these snapshots instead of fixed sleeps. Off unless
// ORBITAX_PROBE names the file. It only reads the widgets; it never drives them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class StateProbe : public QObject {
    Q_OBJECT

  public:
    // A probe writing to the file ORBITAX_PROBE names, or none when it is unset.
    static void StartFromEnvironment();

    explicit StateProbe(const QString& path, QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Write(const char* reason);

    QString Path;
    QTimer Settle;     // restarted by every event: fires once things are quiet
    QTimer Heartbeat;  // also while nothing happens, so a reader sees the window still answers
    qint64 Sequence = 0;
    qint64 Inputs = 0;  // input events that reached one of the program's windows
    qint64 LastEventMs = 0;
    QElapsedTimer Clock;
};
