#include "ui/satellites/SatelliteRefusals.h"

#include <QRegularExpression>
#include <cmath>

#include "model/ReceiverRules.h"
#include "ui/grid/Latin1.h"

namespace satelliterefusals {

namespace {

// A decimal number of degrees with "." or "," before the fraction and an optional sign.
bool parseDegrees(const QString& text, double& degrees) {
    static const QRegularExpression number("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$");
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch()) return false;
    bool ok = false;
    degrees = QString(trimmed).replace(',', '.').toDouble(&ok);
    return ok && std::isfinite(degrees);
}

QString channelsText(unsigned n) { return QString("%1 channel%2").arg(n).arg(n == 1 ? "" : "s"); }

}  // namespace

// Beyond 180.0 degrees the 16-bit field would wrap a far east position into a west one.
TypedPosition readPosition(const QString& typed) {
    TypedPosition read;
    double degrees = 0;
    if (!parseDegrees(typed, degrees)) {
        read.refusal =
            "\"" + typed +
            "\" is not a number of degrees.\n\nType the orbital position as a number such as 19.2 "
            "(with \".\" or \",\" before the tenths) and choose E or W beside it. The satellite is "
            "unchanged.";
        return read;
    }
    const double tenths = std::fabs(degrees * 10.0);
    if (tenths > MaxPositionTenths) {
        read.refusal = "\"" + typed +
                       "\" degrees is beyond the largest orbital position, 180.0 east or west.\n\nThe "
                       "satellite is unchanged.";
        return read;
    }
    read.tenths = static_cast<int>(std::trunc(tenths));
    return read;
}

// A full table, or no Id left to give.
QString addRefusal(const TChannelDb& db, const QString& name) {
    if (!db.Satellites.empty() && db.SatelliteCount() < MaxSatellites && db.NewSatelliteId() >= 0) return {};
    const QString why =
        db.SatelliteCount() >= MaxSatellites
            ? QString("the channel list already holds %1 satellites, as many as the receiver keeps")
                  .arg(MaxSatellites - 1)
            : QString("the channel list has no free satellite number left");
    return QString("\"%1\" cannot be added: %2. Rename a satellite you do not use instead.").arg(name, why);
}

// Transponders that no channel uses are kept by the channel list all the same.
QString deleteRefusal(const TChannelDb& db, unsigned s) {
    const QString name = nameToText(db.SatelliteName(s));
    if (const unsigned channels = db.ChannelsOnSatellite(s); channels > 0)
        return QString("\"%1\" cannot be deleted: %2 use%3 it.\n\nDelete those channels first.")
            .arg(name, channelsText(channels), channels == 1 ? "s" : "");
    if (const unsigned transponders = db.TranspondersOnSatellite(s); transponders > 0)
        return QString("\"%1\" cannot be deleted: %2 transponder%3 of the channel list name%4 it.")
            .arg(name)
            .arg(transponders)
            .arg(transponders == 1 ? "" : "s", transponders == 1 ? "s" : "");
    return {};
}

}  // namespace satelliterefusals
