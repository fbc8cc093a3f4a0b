// Words of the user's in a message for the terminal, as orbitax quotes them.
#include "app/TerminalText.h"

namespace {

// The length of the well-formed UTF-8 character at the start of bytes, 0 when none starts there.
int utf8CharLength(const unsigned char* s, int left) {
    const unsigned char c = s[0];
    const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (c < 0xC2 || c > 0xF4) return 0;  // a continuation byte, an overlong lead, or beyond U+10FFFF
    char32_t cp = c & (0x7F >> n);
    if (left < n) return 0;
    for (int i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (cp >= 0x80 && cp <= 0x9F) return 0;  // a C1 control steers a terminal too
    return n;
}

}  // namespace

QByteArray forTerminal(const QByteArray& bytes) {
    constexpr int Longest = 60;
    QByteArray out;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int size = static_cast<int>(bytes.size());
    for (int i = 0; i < size;) {
        if (i >= Longest) return out + "\xE2\x80\xA6";  // "…"
        const int n = s[i] < 0x80 ? 1 : utf8CharLength(s + i, size - i);
        if (n == 0 || s[i] < 0x20 || s[i] == 0x7F) {
            out += QByteArray("\\x") + QByteArray::number(s[i], 16).rightJustified(2, '0');
            ++i;
        } else {
            out.append(bytes.constData() + i, n);
            i += n;
        }
    }
    return out;
}
