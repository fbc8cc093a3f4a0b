#include "ui/window/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>

#include "ui/document/FilePath.h"

namespace {

constexpr const char* RecentFilesKey = "RecentFiles";

// One spelling per file, so that the same file opened by another route is not listed twice.
QString absolutePath(const QString& path) { return filepath::absolute(path); }

// The stored entries: the bytes of each name; a store written before kept texts, which are read too. A
// list of one entry comes back from the store as that entry.
QStringList storedPaths(const QVariant& value) {
    const QVariantList entries =
        value.typeId() == QMetaType::QByteArray || value.typeId() == QMetaType::QString ? QVariantList{value}
                                                                                        : value.toList();
    QStringList paths;
    for (const QVariant& entry : entries)
        paths << (entry.typeId() == QMetaType::QByteArray ? filepath::fromBytes(entry.toByteArray())
                                                          : entry.toString());
    return paths;
}

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, std::function<void(const QString& path)> choose)
    : QObject(menu), Menu(menu), Choose(std::move(choose)) {
    Rebuild();
}

void RecentFiles::SetStore(QSettings* store) {
    Settings = store;
    if (!Settings) return;
    Paths.clear();
    for (const QString& path : storedPaths(Settings->value(RecentFilesKey)))
        if (!path.isEmpty() && !Paths.contains(absolutePath(path)) && Paths.size() < MaxFiles)
            Paths << absolutePath(path);
    Rebuild();
}

void RecentFiles::Add(const QString& path) {
    const QString file = absolutePath(path);
    Paths.removeAll(file);
    Paths.prepend(file);
    while (Paths.size() > MaxFiles) Paths.removeLast();
    Store();
    Rebuild();
}

void RecentFiles::Remove(const QString& path) {
    if (Paths.removeAll(absolutePath(path)) == 0) return;
    Store();
    Rebuild();
}

QString RecentFiles::ItemText(int index, const QString& path) {
    QString text = QDir::toNativeSeparators(filepath::readable(path));
    text.replace('&', "&&");
    return (index < 9 ? "&" : "") + QString::number(index + 1) + " " + text;
}

void RecentFiles::Store() {
    if (!Settings) return;
    QVariantList names;
    for (const QString& path : Paths) names << filepath::toBytes(path);
    Settings->setValue(RecentFilesKey, names);
}

// An item may be chosen and the list rebuilt within its own triggered signal, so old items go later.
void RecentFiles::Rebuild() {
    for (QAction* old : Menu->actions()) {
        Menu->removeAction(old);
        old->deleteLater();
    }
    for (int i = 0; i < Paths.size(); ++i) {
        const QString path = Paths[i];
        QAction* item = Menu->addAction(ItemText(i, path));
        item->setData(path);
        item->setStatusTip(QDir::toNativeSeparators(filepath::readable(path)));
        connect(item, &QAction::triggered, this, [this, path] { Choose(path); });
    }
    Menu->setEnabled(!Paths.isEmpty());
}
