/*
 * Decides whether a satellite may be placed, added or deleted, and words the reason when it may
 * not. Nothing here changes the channel list or shows a message: readPosition() returns either a
 * magnitude in tenths of a degree or a refusal text, while addRefusal() and deleteRefusal() return
 * a null string when nothing stands in the way.
 */
#include "ui/satellites/SatelliteRefusals.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

#include "model/ReceiverRules.h"
#include "ui/grid/CountTexts.h"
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

}  // namespace

// Beyond 180.0 degrees the 16-bit field would wrap a far east position into a west one.
TypedPosition readPosition(const QString& typed) {
    TypedPosition read;
    double degrees = 0;
    if (!parseDegrees(typed, degrees)) {
        read.refusal =
            QCoreApplication::translate(
                "SatelliteRefusals",
                "\"%1\" is not a number of degrees.\n\nType the orbital position as a number such as "
                "19.2 (with \".\" or \",\" before the tenths) and choose E or W beside it. The "
                "satellite is unchanged.")
                .arg(typed);
        return read;
    }
    // The sign is dropped here, so "-19.2" and "19.2" both give 192; east or west has to come from
    // the caller.
    const double tenths = std::fabs(degrees * 10.0);
    // Compared before the fraction is cut off, so a value just past the limit is refused instead
    // of being truncated down to it.
    if (tenths > MaxPositionTenths) {
        read.refusal = QCoreApplication::translate(
                           "SatelliteRefusals",
                           "\"%1\" degrees is beyond the largest orbital position, 180.0 east or west.\n\n"
                           "The satellite is unchanged.")
                           .arg(typed);
        return read;
    }
    // Truncates rather than rounds: 19.29 becomes 192.9 and then 192.
    read.tenths = static_cast<int>(std::trunc(tenths));
    return read;
}

// A full table, or no Id left to give.
QString addRefusal(const TChannelDb& db, const QString& name) {
    // An empty table is refused too, and gets the second text below, since its count is under the
    // maximum.
    if (!db.Satellites.empty() && db.SatelliteCount() < MaxSatellites && db.NewSatelliteId() >= 0) return {};
    const QString why =
        db.SatelliteCount() >= MaxSatellites
            ? QCoreApplication::translate(
                  "SatelliteRefusals",
                  "the channel list already holds %1 satellites, as many as the receiver keeps")
                  .arg(MaxSatellites - 1)
            : QCoreApplication::translate("SatelliteRefusals",
                                          "the channel list has no free satellite number left");
    return QCoreApplication::translate(
               "SatelliteRefusals", "\"%1\" cannot be added: %2. Rename a satellite you do not use instead.")
        .arg(name, why);
}

// Transponders that no channel uses are kept by the channel list all the same.
QString deleteRefusal(const TChannelDb& db, unsigned s) {
    const QString name = nameToText(db.SatelliteName(s));
    // Channels are checked first, so a satellite with both channels and transponders is refused
    // with the channel count. The number is put in by translate() and the name only afterwards, so
    // a "%n" inside a name is left alone.
    if (const int channels = static_cast<int>(db.ChannelsOnSatellite(s)); channels > 0)
        return QCoreApplication::translate(
                   "SatelliteRefusals",
                   "\"%1\" cannot be deleted: %n channel(s) use(s) it.\n\nDelete those channels first.",
                   nullptr, channels)
            .arg(name);
    if (const int transponders = static_cast<int>(db.TranspondersOnSatellite(s)); transponders > 0)
        return QCoreApplication::translate(
                   "SatelliteRefusals",
                   "\"%1\" cannot be deleted: %n transponder(s) of the channel list name(s) it.", nullptr,
                   transponders)
            .arg(name);
    return {};
}

}  // namespace satelliterefusals
