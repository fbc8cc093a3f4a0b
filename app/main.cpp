// Program entry: the main window and the hidden "Move to" dialog, then the message loop; the options are
// in EditorOptions.h.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QSettings>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "app/EditorOptions.h"
#include "app/StateProbe.h"
#include "app/WindowShot.h"
#include "ui/document/FilePath.h"
#include "ui/document/Preferences.h"
#include "ui/window/DialogPrompts.h"
#include "ui/window/Languages.h"
#include "ui/window/VELOX9_Editor.h"

namespace {

// The window's dialogs, except that a message goes to stderr: a screenshot has no one to answer a box.
class StderrMessagePrompts : public DialogPrompts {
  public:
    StderrMessagePrompts() : DialogPrompts(nullptr) {}
    void ShowMessage(const QString& caption, const QString& text) override {
        std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    }
};

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// --lang, else the language chosen under Settings (a screenshot reads no settings), else the system's.
QString WindowLanguage(const EditorOptions& options) {
    if (!options.language.isEmpty()) return options.language;
    if (options.screenshot.isEmpty()) {
        const QString chosen = preferences::Load(QSettings()).language;
        if (!chosen.isEmpty()) return chosen;
    }
    return languages::SystemLanguage();
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display Qt would abort before the arguments are read, so --help, --version and a usage
    // error would never be answered; offscreen answers them, and a screenshot needs no more.
    const bool chosePlatform =
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || hasArgument(argc, argv, "-platform");
    const bool drawnOffscreen = !chosePlatform && !hasDisplay();
    if (drawnOffscreen) qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);  // takes Qt's own options out of argv
    const EditorOptions options = parseEditorOptions(argc, argv);
    switch (options.action) {
        case EditorOptions::Action::Help: std::fputs(editorHelpText(), stdout); return 0;
        case EditorOptions::Action::Version: std::fputs(editorVersionText(), stdout); return 0;
        case EditorOptions::Action::UsageError:
            std::fprintf(stderr, "orbitax-editor: %s\n%s", options.error.constData(), EditorTryHelp);
            return 2;
        case EditorOptions::Action::Run: break;
    }
    if (drawnOffscreen && options.screenshot.isEmpty()) {
        std::fputs(
            "orbitax-editor: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
            stderr);
        return 1;
    }
    StateProbe::StartFromEnvironment();  // for the acceptance suite; off unless ORBITAX_PROBE is set
    QApplication::setOrganizationName("ORBITA-X");
    QApplication::setApplicationName("ORBITA-X Editor");
    QApplication::setApplicationVersion(ORBITAX_VERSION);
    // The installed icon and desktop entry, so the window and the task bar match the menu entry.
    QApplication::setWindowIcon(QIcon::fromTheme("orbitax-editor"));
    QGuiApplication::setDesktopFileName("io.github.orbitax.editor");
    languages::UseLanguage(WindowLanguage(options));
    // In a screenshot no one answers a message box: its text goes to stderr.
    std::unique_ptr<Prompts> prompts;
    if (!options.screenshot.isEmpty()) prompts = std::make_unique<StderrMessagePrompts>();
    TEditorForm EditorForm(ChannelDb, std::move(prompts));
    // A screenshot shows the window as it first opens and leaves the user's settings alone.
    if (options.screenshot.isEmpty()) EditorForm.UseSettings(std::make_unique<QSettings>());
    bool opened = true;
    if (!options.file.isEmpty()) {
        opened = EditorForm.Files->OpenPath(filepath::fromBytes(options.file));
    }
    if (!options.screenshot.isEmpty()) {
        EditorForm.ShowPage(options.page);
        EditorForm.show();
        app.processEvents();
        if (!windowShot(EditorForm).save(options.screenshot, "PNG")) {
            std::fprintf(stderr, "cannot write the screenshot %s\n",
                         options.screenshot.toLocal8Bit().constData());
            return 1;
        }
        return opened ? 0 : 1;
    }
    EditorForm.show();
    return app.exec();
}
