// The "Open Recent" submenu: the last files opened or saved, newest first, kept in the settings store
// when the window has one, as the bytes of their names (FilePath.h).
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;
class QSettings;

class RecentFiles : public QObject {
    Q_OBJECT

  public:
    static constexpr int MaxFiles = 8;

    // `choose` runs with the path of the item the user picks.
    RecentFiles(QMenu* menu, std::function<void(const QString& path)> choose);

    // Reads the list from the store and writes every change back; without a store the list lasts as
    // long as the window.
    void SetStore(QSettings* store);
    // Puts the file first, once, and drops what falls beyond MaxFiles.
    void Add(const QString& path);
    void Remove(const QString& path);
    QStringList Files() const { return Paths; }

    // "&1 /path/to/name.bin": ampersands of the path are kept as text, not taken as shortcut marks.
    static QString ItemText(int index, const QString& path);

  private:
    void Store();
    void Rebuild();

    QMenu* Menu;
    std::function<void(const QString&)> Choose;
    QSettings* Settings = nullptr;
    QStringList Paths;
};
