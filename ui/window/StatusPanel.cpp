#include "ui/window/StatusPanel.h"

#include <QLabel>
#include <QStatusBar>

namespace {

QLabel* permanentLabel(QStatusBar* bar, const QString& tip) {
    auto* label = new QLabel(bar);
    label->setToolTip(tip);
    label->setContentsMargins(6, 0, 6, 0);
    bar->addPermanentWidget(label);
    return label;
}

QString plural(unsigned n, const char* one, const char* many) {
    return QString::number(n) + " " + (n == 1 ? one : many);
}

}  // namespace

StatusPanel::StatusPanel(QStatusBar* bar) : QObject(bar) {
    ChannelsLabel = permanentLabel(bar, "Channels in the view the Channels page shows");
    VersionLabel = permanentLabel(bar, "Version of the open database file");
    SatelliteLabel =
        permanentLabel(bar, "Transponders of the satellite chosen on the Satellite Transponders page");
}

void StatusPanel::Show(const StatusCounts& counts) {
    ChannelsLabel->setText(counts.loaded ? ChannelsText(counts.viewChannels) : QString());
    VersionLabel->setText(counts.loaded ? VersionText(counts.fileVersion, counts.savedVersion) : QString());
    SatelliteLabel->setText(counts.loaded && !counts.satellite.isEmpty()
                                ? SatelliteText(counts.satellite, counts.satelliteEntries)
                                : QString());
    for (QLabel* label : {ChannelsLabel, VersionLabel, SatelliteLabel})
        label->setVisible(!label->text().isEmpty());
}

QString StatusPanel::ChannelsText(unsigned count) {
    return plural(count, "channel", "channels") + " in view";
}

// A version-1 file is read into the newer layout and written as that.
QString StatusPanel::VersionText(uint32_t fileVersion, uint32_t savedVersion) {
    QString text = "Version " + QString::number(fileVersion) + " file";
    if (savedVersion != fileVersion) text += ", saved as version " + QString::number(savedVersion);
    return text;
}

// The name is shown as stored and joined as text, never used as a format.
QString StatusPanel::SatelliteText(const QString& name, unsigned entries) {
    return name + ": " + plural(entries, "transponder", "transponders");
}
