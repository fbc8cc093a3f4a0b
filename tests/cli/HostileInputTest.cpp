// orbitax against hostile input: files that are no database file, headers that claim too much, scripts
// that cannot be read or never end, words a megabyte long, and targets the user may not write.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Commands.h"
#include "script/ScriptInput.h"
#include "tests/cli/CliTest.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DbFileBuilder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Runs the built tool with stdin from a file, in 512 MB of address space (except under AddressSanitizer,
// which reserves far more), and says how it ended.
struct ToolRun {
    int status = -1;  // exit status, or -1 when it did not exit
    std::string err;
};
constexpr rlim_t ToolAddressSpace = rlim_t{512} << 20;
ToolRun runTool(const std::vector<std::string>& args, const std::string& stdinPath,
                const std::string& errPath) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open(stdinPath.c_str(), O_RDONLY);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit limit{ToolAddressSpace, ToolAddressSpace};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(125);
#endif
        std::vector<char*> argv{const_cast<char*>(ORBITAX_EXECUTABLE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(ORBITAX_EXECUTABLE, argv.data());
        ::_exit(127);
    }
    ToolRun r;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(errPath);
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    return r;
}

class HostileInputTest : public CliTest {
  protected:
    ToolRun tool(const std::vector<std::string>& args, const std::string& stdinPath = "/dev/null") {
        return runTool(args, stdinPath, path("err.txt"));
    }
};

// --- Files that are no regular file -------------------------------------------------------------------

TEST_F(HostileInputTest, CheckRefusesFifoSocketAndDeviceAtOnce) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path("socket").size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path("socket").c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const std::string& file : {path("fifo"), path("socket"), std::string("/dev/zero")}) {
        const Result r = run({"check", file});
        EXPECT_EQ(r.status, 1) << file;
        EXPECT_EQ(r.err, "orbitax: cannot load " + file + ": it is not a regular file\n");
        EXPECT_EQ(run({"convert", file, "OUT"}).status, 1) << file;
        EXPECT_FALSE(fs::exists(out()));
    }
    ::close(sock);
}

// --- Headers that claim more than a database holds ----------------------------------------------------

struct SparseCase {
    const char* name;
    uint32_t channelSize, satelliteSize, scanTpSize;
    const char* reason;
};
class SparseFileTest : public HostileInputTest, public testing::WithParamInterface<SparseCase> {};

// A 40 GB file of holes: orbitax reads at most what the largest valid database holds (about 17 MB), so
// it refuses the file for its header's reason within its address space, not for want of memory.
TEST_P(SparseFileTest, IsRefusedWithBoundedMemory) {
    std::vector<uint8_t> head(128, 0xFF);
    const SparseCase& c = GetParam();
    if (c.channelSize != 0xFFFFFFFF) {
        head.assign(128, 0);
        dbfile::writeLe(head, 0, 3);
        const uint32_t sizes[] = {600 * 88, c.channelSize,   4502,        196, 8000,
                                  48,       c.satelliteSize, c.scanTpSize};
        for (unsigned i = 0; i < std::size(sizes); ++i) dbfile::writeLe(head, 8 + 4 * i, sizes[i]);
        dbfile::writeLe(head, 40, 500, 2);
        dbfile::writeLe(head, 42, 500, 2);
        head[44] = 12;
    } else {
        dbfile::writeLe(head, 0, 3);
    }
    const std::string file = path("sparse.bin");
    writeBytes(file, std::string(head.begin(), head.end()));
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(uint64_t{40} << 30)), 0);
    const ToolRun r = tool({"check", file});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("cannot load " + file + ": " + c.reason), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, SparseFileTest,
    testing::Values(
        SparseCase{"EverySizeAtItsMost", 0xFFFFFFFF, 0, 0, "transponder section of 4294967295 bytes"},
        SparseCase{"LargestValidSizes", 4000 * 72, 8 + 256 * 40, 12 + 8 * TChannelDb::MaxScanTps,
                   "satellite section says 0 satellites but holds 256"},
        SparseCase{"ScanTpsBeyondTheirBound", 4000 * 72, 8 + 256 * 40, 12 + 8 * (TChannelDb::MaxScanTps + 1),
                   "scan-transponder section holds 2096897 entries, more than the 2096896"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Scripts that cannot be read whole ----------------------------------------------------------------

struct StdinCase {
    const char* name;
    std::vector<std::string> scriptArgs;  // after "edit FILE OUT"
    std::string stdinPath;                // "" for the test's folder
    std::string reason;
};
class ScriptReadTest : public HostileInputTest, public testing::WithParamInterface<StdinCase> {};

TEST_P(ScriptReadTest, IsABadUsageWithTheReasonAndNoOutput) {
    const StdinCase& c = GetParam();
    std::vector<std::string> args{"edit", fixture(), out()};
    args.insert(args.end(), c.scriptArgs.begin(), c.scriptArgs.end());
    const ToolRun r = tool(args, c.stdinPath.empty() ? path("") : c.stdinPath);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.err, "orbitax: " + c.reason + "\n");
    EXPECT_FALSE(fs::exists(out()));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ScriptReadTest,
    testing::Values(
        StdinCase{"FolderOnStdin", {}, "", "cannot read the script from standard input: Is a directory"},
        StdinCase{
            "FolderOnStdinDash", {"-"}, "", "cannot read the script from standard input: Is a directory"},
        StdinCase{
            "EndlessStdin",
            {},
            "/dev/zero",
            "cannot read the script from standard input: it is larger than 64 MB, the most a script may be"},
        StdinCase{"EndlessFile",
                  {"/dev/zero"},
                  "/dev/null",
                  "cannot read the script /dev/zero: it is larger than 64 MB, the most a script may be"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileInputTest, ScriptFileLargerThanTheLimitIsRefusedBeforeItIsRead) {
    const std::string script = path("huge.txt");
    writeBytes(script, "AddFavList\n");
    ASSERT_EQ(::truncate(script.c_str(), static_cast<off_t>(orbitax::MaxScriptBytes + 1)), 0);
    const Result r = run({"edit", "FILE", "OUT", script});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "orbitax: cannot read the script " + script +
                         ": it is larger than 64 MB, the most a script may be\n");
    EXPECT_FALSE(fs::exists(out()));
}

// Delivers the first 11 bytes, then fails as a disk does.
std::size_t readsDone = 0;
ssize_t failSecondRead(int fd, void* to, std::size_t size) {
    if (readsDone++ == 0) return ::read(fd, to, std::min<std::size_t>(size, 11));
    errno = EIO;
    return -1;
}

TEST_F(HostileInputTest, ReadErrorPartWayThroughTheScriptStopsTheEdit) {
    const std::string script = path("script.txt");
    writeBytes(script, "AddFavList\nAddFavList\n");
    readsDone = 0;
    orbitax::setScriptReadFunction(failSecondRead);
    const Result r = run({"edit", "FILE", "OUT", script});
    orbitax::setScriptReadFunction(nullptr);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "orbitax: cannot read the script " + script + ": Input/output error\n");
    EXPECT_FALSE(fs::exists(out()));
}

// A stream that fails part-way as the standard streams do: with an exception from its buffer.
class FailingBuffer : public std::streambuf {
  protected:
    int_type underflow() override {
        if (served_) throw std::ios_base::failure("the stream broke");
        served_ = true;
        setg(text_, text_, text_ + 11);
        return traits_type::to_int_type(text_[0]);
    }

  private:
    char text_[12] = "AddFavList\n";
    bool served_ = false;
};

TEST_F(HostileInputTest, StreamThatBreaksPartWayStopsTheEdit) {
    FailingBuffer buffer;
    std::istream in(&buffer);
    std::ostringstream outText, errText;
    const int status = orbitax::runOrbitax({"edit", fixture(), out()}, {in, outText, errText});
    EXPECT_EQ(status, 2);
    EXPECT_EQ(errText.str().rfind("orbitax: cannot read the script from standard input: reading failed", 0),
              0u)
        << errText.str();
    EXPECT_FALSE(fs::exists(out()));
}

// --- A megabyte-long word comes back as its first ten bytes ---------------------------------------------

const std::string LongWord = "1234567890" + std::string(1 << 20, '7');

struct LongWordCase {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    std::string message;
};
class LongWordTest : public HostileInputTest, public testing::WithParamInterface<LongWordCase> {};

TEST_P(LongWordTest, IsQuotedShort) {
    const Result r = run(GetParam().args, GetParam().script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err.substr(0, 300);
    EXPECT_EQ(r.err.find("12345678907"), std::string::npos);
    EXPECT_EQ(r.err.find("00000000000"), std::string::npos);
    EXPECT_LT(r.err.size(), 200u);  // one line, and after a usage error the pointer to --help
}

const Lines Edit{"edit", "FILE", "OUT", "-"};
INSTANTIATE_TEST_SUITE_P(
    Words, LongWordTest,
    testing::Values(
        LongWordCase{"Operation", Edit, "x" + LongWord, "unknown operation 'x123456789…'"},
        LongWordCase{"NotANumber", Edit, "SetChannelNumber 0 x" + LongWord,
                     "'x123456789…' is not a whole number"},
        LongWordCase{"TooLarge", Edit, "SetChannelNumber 0 " + std::string(1 << 20, '0') + "70000",
                     "N: 0000000000… does not fit a uint16"},
        LongWordCase{"QuoteInside", Edit, "RenameFavList 0 a\"" + LongWord,
                     "a quote inside the word a\"12345678…; quote the whole word"},
        LongWordCase{"Command", {LongWord}, "", "unknown command '1234567890…'"},
        LongWordCase{"Option", {"list", "FILE", "--" + LongWord}, "", "unknown option --12345678…"},
        LongWordCase{"View", {"list", "FILE", "--view", LongWord}, "", "not '1234567890…'"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- What an edit saves loads back as it was saved ------------------------------------------------------

// A lowered channel count takes the favourite places of the channels it drops, so that the saved lists
// name only channels the file has (a load would drop the others, and the next save would differ).
TEST_F(HostileInputTest, LoweredChannelCountTakesItsFavouritesAlong) {
    const Result r = run({"edit", "FILE", "OUT", "-"}, "SetChannelCount 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto db = load(out());
    EXPECT_EQ(db->FavCount(0), 1u);
    EXPECT_EQ(uint16_t{db->Fav.Slots[0][0]}, 0u);
    ASSERT_EQ(run({"convert", "OUT", path("again.bin")}).status, 0);
    EXPECT_TRUE(readBytes(path("again.bin")) == readBytes(out()));
}

// --- A target the user may not write ------------------------------------------------------------------

TEST_F(HostileInputTest, ConvertAndEditRefuseATargetTheUserMayNotWrite) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to own the target as another user";
    writeBytes(out(), "an earlier output");
    fs::permissions(out(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(path(""), fs::perms::all);
    const int answer = runAsOrdinaryUser([&] {
        for (const Lines& args : {Lines{"convert", "FILE", "OUT"}, Lines{"edit", "FILE", "OUT", "-"}}) {
            const Result r = run(args, "AddFavList\n");
            if (r.status != 1 ||
                r.err != "orbitax: cannot save " + out() + ": cannot write the file: Permission denied\n")
                return false;
        }
        return true;
    });
    EXPECT_EQ(answer, 0) << "1: a save over the file was not refused with the reason; 3: no user to drop to";
    EXPECT_EQ(readBytes(out()), "an earlier output");
    EXPECT_EQ(files(), (Lines{"bad.bin", "fixture.bin", "out.bin"}));
}

}  // namespace
