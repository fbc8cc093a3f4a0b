#include "ui/document/FilePath.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStringList>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "listings/Utf8Text.h"

namespace filepath {

namespace {

constexpr char16_t EscapeBase = 0xDC00;  // + a byte of 0x80 to 0xFF
constexpr QChar Replacement(0xFFFD);

// The length of the valid UTF-8 sequence at p (at most n bytes there), or 0.
std::size_t sequenceLength(const uint8_t* p, std::size_t n) {
    return orbitax::utf8CharacterLength(std::string_view(reinterpret_cast<const char*>(p), n));
}

bool isEscape(const QString& s, qsizetype i) {
    const char16_t c = s[i].unicode();
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF && (i == 0 || !s[i - 1].isHighSurrogate());
}

bool isValidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    const auto n = static_cast<std::size_t>(bytes.size());
    for (std::size_t i = 0; i < n;) {
        const std::size_t length = sequenceLength(p + i, n - i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// A dialog may give one U+FFFD for several bytes that are not UTF-8; runs of them compare as one.
QString collapsedReplacements(const QString& s) {
    QString out;
    for (const QChar c : s)
        if (c != Replacement || !out.endsWith(Replacement)) out += c;
    return out;
}

bool existsBytes(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// The one name in the folder that is not valid UTF-8 and that `part` stands for; empty when none or
// several are.
QByteArray matchingEntry(const QByteArray& folder, const QString& part, bool latin1Too) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.isEmpty() ? "/" : folder.constData()),
                                                  ::closedir);
    if (!dir) return {};
    const QString wanted = collapsedReplacements(part);
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (isValidUtf8(name)) continue;  // such a name is listed, and typed, as it is
        if (collapsedReplacements(readable(fromBytes(name))) == wanted ||
            (latin1Too && QString::fromLatin1(name) == part)) {
            found = name;
            ++matches;
        }
    }
    return matches == 1 ? found : QByteArray();
}

}  // namespace

QString fromBytes(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto n = static_cast<std::size_t>(bytes.size());
    QString out;
    out.reserve(bytes.size());
    std::size_t run = 0;  // where the valid run being read started
    const auto flush = [&](std::size_t end) {
        if (end > run) out += QString::fromUtf8(reinterpret_cast<const char*>(p + run), end - run);
    };
    for (std::size_t i = 0; i < n;) {
        const std::size_t length = sequenceLength(p + i, n - i);
        if (length) {
            i += length;
            continue;
        }
        flush(i);
        out += QChar(static_cast<char16_t>(EscapeBase + p[i]));
        run = ++i;
    }
    flush(n);
    return out;
}

QByteArray toBytes(const QString& path) {
    QByteArray out;
    out.reserve(path.size());
    qsizetype run = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isEscape(path, i)) continue;
        out += QStringView(path).mid(run, i - run).toUtf8();
        out += static_cast<char>(path[i].unicode() - EscapeBase);
        run = i + 1;
    }
    out += QStringView(path).mid(run).toUtf8();
    return out;
}

QString readable(const QString& path) {
    QString out = path;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (isEscape(path, i)) out[i] = Replacement;
    return out;
}

QString fileName(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }

QString absolute(const QString& path) {
    if (path.isEmpty() || path.startsWith('/')) return QDir::cleanPath(path);
    // Not QDir::currentPath: the working folder's name may not be UTF-8 either.
    const std::unique_ptr<char, void (*)(void*)> cwd(::getcwd(nullptr, 0), std::free);
    return QDir::cleanPath((cwd ? fromBytes(cwd.get()) : QString()) + '/' + path);
}

QString canonical(const QString& path) {
    const std::unique_ptr<char, void (*)(void*)> real(::realpath(toBytes(path).constData(), nullptr),
                                                      std::free);
    return real ? fromBytes(real.get()) : QString();
}

bool exists(const QString& path) { return !path.isEmpty() && existsBytes(toBytes(path)); }

QString resolveChosen(const QString& chosen, bool mustExist) {
    if (chosen.isEmpty() || exists(chosen)) return chosen;
    const QStringList parts = absolute(chosen).split('/', Qt::SkipEmptyParts);
    QByteArray at;  // the part resolved so far; empty for the root
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        QByteArray next = at + '/' + toBytes(parts[i]);
        if (!existsBytes(next)) {
            const QByteArray found = matchingEntry(at, parts[i], mustExist || !last);
            if (!found.isEmpty())
                next = at + '/' + found;
            else if (!last)
                return chosen;  // a folder that is not there: the save or open will say so
        }
        at = next;
    }
    return fromBytes(at);
}

}  // namespace filepath
