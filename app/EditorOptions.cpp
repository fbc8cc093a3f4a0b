#include "app/EditorOptions.h"

#include <cstring>

namespace {

int pageIndex(const char* name) {
    if (std::strcmp(name, "channels") == 0) return 0;
    if (std::strcmp(name, "satellites") == 0) return 1;
    if (std::strcmp(name, "favorites") == 0) return 3;
    return -1;
}

}  // namespace

EditorOptions parseEditorOptions(int argc, const char* const* argv) {
    EditorOptions o;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--screenshot") == 0 && i + 1 < argc) {
            o.screenshot = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(a, "--page") == 0 && i + 1 < argc) {
            o.page = pageIndex(argv[++i]);
            if (o.page < 0) o.ok = false;
        } else if (a[0] == '-' || !o.file.isEmpty()) {
            o.ok = false;
        } else {
            o.file = QByteArray(a);
        }
    }
    return o;
}
