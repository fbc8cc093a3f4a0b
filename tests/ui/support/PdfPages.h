// A PDF read back as a reader sees it: the text of each page as `pdftotext -layout` lays it out, and the
// names on them in reading order, block by block across each page, page by page.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <vector>

namespace pdfpages {

inline bool canRead() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// One text per page; empty when the file is no PDF pdftotext reads.
inline QStringList pages(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The names that `name` matches, read as the printed blocks run: in a line the k-th match stands in the
// page's k-th block, so each page gives its first block top to bottom, then its second, and so on.
inline QStringList namesInOrder(const QStringList& pages, const QRegularExpression& name) {
    QStringList names;
    for (const QString& page : pages) {
        std::vector<QStringList> lines;
        qsizetype blocks = 0;
        for (const QString& line : page.split('\n')) {
            QStringList found;
            for (const QRegularExpressionMatch& m : name.globalMatch(line)) found << m.captured(0);
            if (found.isEmpty()) continue;
            blocks = std::max(blocks, found.size());
            lines.push_back(found);
        }
        for (qsizetype block = 0; block < blocks; ++block)
            for (const QStringList& line : lines)
                if (block < line.size()) names << line[block];
    }
    return names;
}

}  // namespace pdfpages
