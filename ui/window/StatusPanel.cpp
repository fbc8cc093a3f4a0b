/*
 * Turns a snapshot of counts into the texts of three permanent status bar labels. Show sets all
 * three from one StatusCounts on each call, using the static text functions, which need no panel
 * and can be called alone.
 */
#include "ui/window/StatusPanel.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// Permanent widgets sit at the right end of the bar, where temporary messages do not cover them.
// The bar owns the label.
QLabel* permanentLabel(QStatusBar* bar, const QString& tip) {
    auto* label = new QLabel(bar);
    label->setToolTip(tip);
    label->setContentsMargins(6, 0, 6, 0);
    bar->addPermanentWidget(label);
    return label;
}

}  // namespace

StatusPanel::StatusPanel(QStatusBar* bar) : QObject(bar) {
    ChannelsLabel = permanentLabel(bar, tr("Channels in the view the Channels page shows"));
    VersionLabel = permanentLabel(bar, tr("Version of the open database file"));
    SatelliteLabel =
        permanentLabel(bar, tr("Transponders of the satellite chosen on the Satellite Transponders page"));
}

void StatusPanel::Show(const StatusCounts& counts) {
    ChannelsLabel->setText(counts.loaded ? ChannelsText(counts.viewChannels) : QString());
    VersionLabel->setText(counts.loaded ? VersionText(counts.fileVersion, counts.savedVersion) : QString());
    SatelliteLabel->setText(counts.loaded && !counts.satellite.isEmpty()
                                ? SatelliteText(counts.satellite, counts.satelliteEntries)
                                : QString());
    // Runs after the texts are set, since an empty text is what hides a label and frees its room.
    // A count of 0 still shows, because its text is not empty.
    for (QLabel* label : {ChannelsLabel, VersionLabel, SatelliteLabel})
        label->setVisible(!label->text().isEmpty());
}

QString StatusPanel::ChannelsText(unsigned count) {
    return tr("%n channel(s) in view", nullptr, static_cast<int>(count));
}

// A version-1 file is read into the newer layout and written as that.
QString StatusPanel::VersionText(uint32_t fileVersion, uint32_t savedVersion) {
    // Versions 1 and 2 give "Version 1 file, saved as version 2"; 2 and 2 give "Version 2 file".
    if (savedVersion != fileVersion)
        return tr("Version %1 file, saved as version %2").arg(fileVersion).arg(savedVersion);
    return tr("Version %1 file").arg(fileVersion);
}

// The name is shown as stored and joined as text, never used as a format.
QString StatusPanel::SatelliteText(const QString& name, unsigned entries) {
    // tr() fills in the count before arg() inserts the name, so a "%n" inside a name stays as it
    // is.
    return tr("%1: %n transponder(s)", nullptr, static_cast<int>(entries)).arg(name);
}
