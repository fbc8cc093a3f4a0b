// The user guide as the editor carries it (":/guide/"): every link and picture leads to a file of the
// guide, every anchor to a place in its page, and each page is plain HTML that a QTextBrowser shows.
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString Root = ":/guide/";

QString read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList pages() {
    QStringList found;
    QDirIterator it(Root, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) found << it.next();
    found.sort();
    return found;
}

// The values of one attribute (href, src) in a page, in the order they stand.
QStringList attributes(const QString& html, const QString& name) {
    QStringList values;
    const QRegularExpression pattern("\\b" + name + "\\s*=\\s*\"([^\"]*)\"",
                                     QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& m : pattern.globalMatch(html)) values << m.captured(1);
    return values;
}

bool hasAnchor(const QString& html, const QString& anchor) {
    return html.contains("name=\"" + anchor + "\"") || html.contains("id=\"" + anchor + "\"");
}

// A link's file within the guide, or empty when it leaves the guide or names no file there.
QString target(const QString& page, const QString& link) {
    const QString file = link.section('#', 0, 0);
    if (file.isEmpty()) return page;
    if (file.contains(':') || file.startsWith('/')) return {};  // another scheme, or outside the guide
    const QString path = QDir::cleanPath(QFileInfo(page).path() + "/" + file);
    return path.startsWith(Root) && QFile::exists(path) ? path : QString();
}

}  // namespace

class UserGuideTest : public QObject {
    Q_OBJECT

  private slots:
    void theGuideIsBuiltIn() {
        QVERIFY(QFile::exists(Root + "index.html"));
        QVERIFY(read(Root + "index.html").contains("<title>"));
    }

    void everyLinkLeadsIntoTheGuide_data() {
        QTest::addColumn<QString>("page");
        for (const QString& page : pages()) QTest::newRow(qPrintable(page)) << page;
    }
    void everyLinkLeadsIntoTheGuide() {
        QFETCH(QString, page);
        const QString html = read(page);
        QStringList broken;
        for (const QString& link : attributes(html, "href")) {
            const QString file = target(page, link);
            if (file.isEmpty())
                broken << link;
            else if (link.contains('#') && !hasAnchor(read(file), link.section('#', 1)))
                broken << link + " (no such anchor)";
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(", ")));
    }

    void everyPictureIsAPictureOfTheGuide_data() { everyLinkLeadsIntoTheGuide_data(); }
    void everyPictureIsAPictureOfTheGuide() {
        QFETCH(QString, page);
        const QStringList sources = attributes(read(page), "src");
        QVERIFY(!sources.isEmpty() || !page.endsWith("index.html"));
        for (const QString& src : sources) {
            const QString file = target(page, src);
            QVERIFY2(!file.isEmpty(), qPrintable(src));
            QVERIFY2(!QImage(file).isNull(), qPrintable(src + " is no picture"));
        }
    }

    // A QTextBrowser runs no script and fetches nothing from the network.
    void pagesArePlainHtml_data() { everyLinkLeadsIntoTheGuide_data(); }
    void pagesArePlainHtml() {
        QFETCH(QString, page);
        const QString html = read(page).toLower();
        for (const char* tag : {"<script", "<iframe", "<object", "<embed", "<form", "javascript:"})
            QVERIFY2(!html.contains(tag), tag);
    }

    // The guide names the topics a user looks for; each is a section the contents link to.
    void theContentsNameEveryTopic_data() {
        QTest::addColumn<QString>("anchor");
        for (const char* a : {"opening", "pages", "editing", "favourites", "satellites", "rescan", "find",
                              "undo", "saving", "cli", "languages"})
            QTest::newRow(a) << a;
    }
    void theContentsNameEveryTopic() {
        QFETCH(QString, anchor);
        const QString html = read(Root + "index.html");
        QVERIFY(html.contains("href=\"#" + anchor + "\""));
        QVERIFY(hasAnchor(html, anchor));
    }
};

QTEST_GUILESS_MAIN(UserGuideTest)
#include "UserGuideTest.moc"
