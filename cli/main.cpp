// `crystalkeep boot`: starts the game logic in the headless host, runs frames and
// tells what a player would have seen and heard; `walk` plays a player's steps;
// `play` plays a level to its end with an agent.
#include <algorithm>
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/play.h"
#include "headless/headless_host.h"
#include "headless/walk.h"
#include "logic/core/game.h"

namespace {

namespace fs = std::filesystem;

// Bounds of the options. A run of more frames than this (nine game hours at the
// default frame time) is a typo, not a test; a frame of more than a second is no
// frame a game would run.
constexpr double kMaxFrames = 1'000'000;
constexpr double kMaxFrameTime = 1;
constexpr double kMaxSeed = 4294967295.0;  // the host's seed is 32 bits
constexpr double kMaxLimitMinutes = 24 * 60;
// The --channel option of boot and walk and the "# channel:" line of a walk's header are checked
// against this one list, so a channel added here is accepted in all three places.
const std::vector<std::string> kChannels = {"ios_formal", "android", "android_kastrel"};

// Pads with zeros to 16 digits, so 255 gives 00000000000000ff and hashes line up when runs are
// compared. The 16 digits and the closing null fit in the 20 bytes.
std::string hex(uint64_t h) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// The separator goes in front of an item once something has been written, so {"a", "b"} gives "a,
// b" with no comma at either end. An empty list gives "none", which keeps the summary's lines from
// ending in nothing.
std::string joined(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

// The seconds are worked out from the arguments and not read from the host: 300 frames of 0.5 s
// print as 150 s. The caller must therefore pass the frame time the host was made with.
void printSummary(ck::headless::HeadlessHost& host, long frames, double frameTime) {
    std::cout << "frames: " << frames << " (" << ck::FormatNumber(frames * frameTime) << " s)\n";
    std::cout << "scenes loaded: " << joined(host.level().loaded) << "\n";
    std::cout << "windows visible: " << joined(host.windows().visibleWindows()) << "\n";
    const std::string& music = host.global().music();
    std::cout << "music: " << (music.empty() ? "none" : music) << "\n";
    std::cout << "saves: " << host.global().saves << "\n";
    std::cout << "journal hash: " << hex(host.journal().hash()) << "\n";
    for (const auto& e : host.journal().errors()) std::cout << "error: " << e << "\n";
}

// CLI11's own number checks print the whole range of a double; these say it plainly.
CLI::Validator NumberCheck(bool (*ok)(double), const std::string& want, const std::string& name) {
    // CLI11 takes an empty string from the check as acceptance and any other text as the error to
    // show. The text `want` is captured by copy because the validator is used after this call has
    // returned; `ok` is a plain function pointer, so only lambdas without captures can be passed.
    return CLI::Validator(
        [ok, want](std::string& in) -> std::string {
            char* end = nullptr;
            double v = std::strtod(in.c_str(), &end);
            // Each condition refuses a different input: an unmoved `end` means no number was read
            // (empty text or "abc"), a remaining character means trailing text ("12x"), and
            // isfinite refuses "inf", "nan" and overflow such as "1e999". The range test `ok` runs
            // only on a finite number. "1e3" passes as 1000.
            if (end != in.c_str() && *end == '\0' && std::isfinite(v) && ok(v)) return {};
            return "must be " + want + ", not " + in;
        },
        name);
}

// The store's notices (a record set aside, a previous generation used, a save that
// failed) reach the player on standard error as they come, each once.
void TellNotices(ck::headless::HeadlessHost& host) {
    // The callback outlives this function, so it shares ownership of the set. The set belongs to
    // one host: a host made by a walk's restart gets a new one and may tell the same notice again.
    auto told = std::make_shared<std::set<std::string>>();
    host.journal().onNotice = [told](const std::string& text) {
        if (told->insert(text).second) std::cerr << "crystalkeep: " << text << "\n";
    };
}

// A failed save makes the run fail, once it has told what it did.
int Status(ck::headless::HeadlessHost& host, int status) {
    return host.global().failedSaves > 0 ? 1 : status;
}

// The record a run saves into: a folder is refused, and one run at a time holds it.
std::unique_ptr<ck::headless::RecordLock> ClaimRecord(const std::string& path) {
    // Null has two meanings: no path was given, so there is nothing to hold, or the claim was
    // refused and the reason printed. Callers tell them apart by testing whether the path is
    // empty.
    if (path.empty()) return nullptr;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        std::cerr << "crystalkeep: --save " << path << " is a folder, not a record file\n";
        return nullptr;
    }
    // The caller owns the lock and must keep it as long as the host can save. In main it is
    // declared outside the try block that holds the host, so the host is destroyed first and the
    // lock is let go after it.
    auto lock = std::make_unique<ck::headless::RecordLock>(path);
    if (!lock->error().empty()) {
        std::cerr << "crystalkeep: " << lock->error() << "\n";
        return nullptr;
    }
    return lock;
}

// A name in a walk's header names a file beside it, never a path elsewhere.
bool PlainName(const std::string& name) {
    // Without a slash the name cannot step into another folder, and "." and ".." are refused
    // because they are folders themselves. So "b.walk" passes while "../b.walk" and "sub/b.walk"
    // do not.
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// A walk as it runs alone: on the prepared record its header names (copied to memory,
// or to --save), after the walks it comes after, each played as a run of its own.
// Given windowsOut, writes there the windows the walk itself reached, one a line.
int WalkFile(const std::string& file, const ck::headless::HeadlessOptions& opts, const std::string& windowsOut) {
    const fs::path dir = fs::path(file).parent_path();
    // Holds the walks in the order they are played, with the requested one last. The loop below
    // puts each predecessor at the front and then reads its header: if c comes after b and b after
    // a, it grows from [c] to [b, c] to [a, b, c].
    std::vector<std::string> chain{file};
    std::string record;
    for (std::set<std::string> seen{fs::path(file).filename().string()};;) {
        std::ifstream in(chain.front());
        const auto header = ck::headless::ReadWalkHeader(in);
        // The first record found while going back from the requested walk wins. If c names none, b
        // names r1 and a names r2, the chain starts on r1, and it is given to a, the first walk
        // played.
        if (record.empty()) record = header.record;
        if (header.after.empty()) break;
        if (!PlainName(header.after)) {
            std::cerr << "crystalkeep: # after: " << header.after << " must name a walk beside " << chain.front() << "\n";
            return 1;
        }
        // Names alone are enough to find a circle, since every walk of the chain lies in the same
        // folder. With a after b and b after a, the set starts as {a}, takes b, and then refuses
        // a; without this the loop would not end.
        if (!seen.insert(header.after).second) {
            std::cerr << "crystalkeep: the walks come after each other in a circle at " << header.after << "\n";
            return 1;
        }
        const fs::path before = dir / header.after;
        if (!fs::is_regular_file(before)) {
            std::cerr << "crystalkeep: " << chain.front() << " comes after " << before.string() << ", which is not there\n";
            return 1;
        }
        chain.insert(chain.begin(), before.string());
    }
    std::string text;
    if (!record.empty()) {
        const fs::path prepared = dir / "records" / record;
        std::error_code ec;
        // The order matters: the name is checked before the path built from it is looked up. If
        // the size cannot be read, file_size returns the largest uintmax_t, which is over the
        // limit, so that case is refused too.
        if (!PlainName(record) || !fs::is_regular_file(prepared, ec) ||
            fs::file_size(prepared, ec) > static_cast<uintmax_t>(ck::headless::Store::kMaxBytes)) {
            std::cerr << "crystalkeep: # record: " << record << " names no record in " << (dir / "records").string()
                      << "\n";
            return 1;
        }
        std::ifstream in(prepared, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    // This applies only when the walk brings a record of its own. Without one, a file already
    // under --save is left as it is and the first walk starts from it.
    if (!text.empty() && !opts.savePath.empty()) {
        // The walk's own record must not replace one the player already has.
        std::error_code ec;
        if (fs::exists(opts.savePath, ec)) {
            std::cerr << "crystalkeep: --save " << opts.savePath << " already holds a record; the walk starts from its "
                      << "own record " << record << ", so give --save a new file\n";
            return 1;
        }
        std::ofstream out(opts.savePath, std::ios::binary);
        out << text;
        // Closing writes out what is still buffered, so a full disk shows in the stream's state
        // before it is tested.
        out.close();
        if (!out) {
            std::cerr << "crystalkeep: cannot copy the walk's record " << record << " to " << opts.savePath << "\n";
            return 1;
        }
    }
    // Carries the record from one walk to the next when there is no --save. With --save the
    // prepared record has just been written to the file, so the first host is given nothing to
    // preload.
    std::string memory = opts.savePath.empty() ? text : std::string();
    std::set<std::string> reached;
    int status = 0;
    // The first walk that fails ends the chain, because the later ones build on what it saved.
    // `reached` then stays empty, and a --windows file is still written, with no lines.
    for (size_t i = 0; i < chain.size() && status == 0; ++i) {
        const bool last = i + 1 == chain.size();
        // A fresh copy for each walk: the seed and channel in a header override the command line
        // for that walk only and do not leak into the next.
        ck::headless::HeadlessOptions walkOpts = opts;
        {
            std::ifstream head(chain[i]);
            const auto header = ck::headless::ReadWalkHeader(head);
            if (!header.error.empty()) {
                std::cerr << "crystalkeep: " << chain[i] << ": " << header.error << "\n";
                return 1;
            }
            if (header.seed) walkOpts.seed = *header.seed;
            if (!header.channel.empty()) {
                if (std::find(kChannels.begin(), kChannels.end(), header.channel) == kChannels.end()) {
                    std::cerr << "crystalkeep: " << chain[i] << ": # channel: " << header.channel
                              << " names no channel of the game\n";
                    return 1;
                }
                walkOpts.channel = header.channel;
            }
        }
        // A restart drops the game as a killed program would, and boots on what it saved:
        // the file under --save, else the record it left in memory.
        std::unique_ptr<ck::headless::HeadlessHost> host;
        // Declared after the host so that it is destroyed before it: the game is built on what
        // host() returns.
        std::unique_ptr<ck::Game> game;
        int failedSaves = 0;
        // The parameter is the record's content and hides the outer `record`, which is its name.
        // The old host's failed saves are added up before it is replaced, and the game goes before
        // its host. The content is preloaded before Boot so that the game can start on it. The
        // returned pointer is good until the next call.
        const auto boot = [&](const std::string& record) {
            if (host) failedSaves += host->global().failedSaves;
            game.reset();
            host = std::make_unique<ck::headless::HeadlessHost>(walkOpts);
            TellNotices(*host);
            if (!record.empty()) host->store().preload(record);
            game = std::make_unique<ck::Game>(host->host());
            host->attach(*game);
            host->Boot();
            return host.get();
        };
        boot(memory);
        const ck::headless::WalkRestart restart = [&](ck::headless::HeadlessHost& dropped) {
            // The record must be copied out first, because boot destroys the dropped host; after
            // this call only the returned pointer may be used. With --save nothing is handed over,
            // since the new host reads the file.
            const std::string saved = opts.savePath.empty() ? dropped.store().memory() : std::string();
            return boot(saved);
        };
        // Opened anew, so that the walk is played from its first line; the stream used for the
        // header above has already been read from.
        std::ifstream in(chain[i]);
        // The walks played first show their screens only when they stop.
        std::ostringstream quiet;
        // A restart inside the walk replaces the host, so it is asked for its saves only after.
        const int walked = ck::headless::RunWalk(*host, in, last ? std::cout : quiet, restart, last ? &reached : nullptr);
        status = Status(*host, walked);
        // Status sees only the host that is alive at the end. Failed saves of hosts dropped by a
        // restart are counted here, so they fail the run as well.
        if (failedSaves > 0) status = 1;
        if (status != 0 && !last) std::cout << "(while playing " << chain[i] << " first)\n" << quiet.str();
        memory = host->store().memory();
    }
    if (!windowsOut.empty()) {
        std::ofstream out(windowsOut);
        for (const auto& w : reached) out << w << "\n";
        // As with the record's copy, the file is closed first so that a late write error is
        // noticed.
        out.close();
        if (!out) {
            std::cerr << "crystalkeep: cannot write the windows reached to " << windowsOut << "\n";
            return 1;
        }
    }
    return status;
}

}  // namespace

// Each subcommand has its own options object and seed, and the parsed values that need converting
// are copied into it only after CLI11_PARSE. The play and walk branches return by themselves; what
// follows them is boot.
int main(int argc, char** argv) {
    CLI::App app{"crystalkeep: the game logic played in the headless host"};
    app.require_subcommand(1);
    // Runs before CLI11 so that a mistyped subcommand gets a message listing the right ones. A
    // first argument starting with '-', such as --help, is left to CLI11.
    if (argc > 1 && argv[1][0] != '-') {
        const std::string sub = argv[1];
        if (sub != "boot" && sub != "walk" && sub != "play") {
            std::cerr << "crystalkeep: no subcommand " << sub << " (the subcommands are boot, play and walk)\n";
            return 1;
        }
    }
    ck::headless::HeadlessOptions opts;
    double frames = 300;
    int language = static_cast<int>(opts.language);
    // The count is parsed as a double, and comparing it with its floor keeps out fractions: 2.5
    // has the floor 2 and is refused, 300 passes. The later cast to long therefore loses nothing.
    const auto frameCount = NumberCheck([](double v) { return v >= 0 && v <= kMaxFrames && v == std::floor(v); },
                                        "a whole number from 0 to 1000000", "0..1000000");
    const auto frameTime = NumberCheck([](double v) { return v > 0 && v <= kMaxFrameTime; },
                                       "above 0 and at most 1 second", "(0,1]");
    const auto seedCheck = NumberCheck([](double v) { return v >= 0 && v <= kMaxSeed && v == std::floor(v); },
                                       "a whole number from 0 to 4294967295", "0..4294967295");
    const auto limitCheck = NumberCheck([](double v) { return v > 0 && v <= kMaxLimitMinutes; },
                                        "above 0 and at most 1440 minutes", "(0,1440]");
    const auto channel = CLI::IsMember(kChannels);
    // A double holds every whole number up to 4294967295 exactly, so the checked seed survives the
    // cast to uint64_t after parsing.
    double seed = static_cast<double>(opts.seed);
    const std::string seedDefault = std::to_string(opts.seed);
    bool trace = false, dev = false;
    auto* boot = app.add_subcommand("boot", "start the game, run frames, tell what a player saw");
    boot->add_option("--seed", seed, "seed of the host's random source")
        ->check(seedCheck)
        ->type_name("UINT")
        ->default_str(seedDefault);
    boot->add_option("--frames", frames, "frames to run")->check(frameCount)->type_name("INT")->default_str("300");
    boot->add_option("--frame-time", opts.frameTime, "seconds per frame")->check(frameTime)->capture_default_str();
    boot->add_option("--save", opts.savePath, "saved-record file (default: kept in memory)");
    boot->add_option("--channel", opts.channel, "app channel identifier")->check(channel)->capture_default_str();
    boot->add_option("--language", language, "language number, 0 to 8")
        ->check(CLI::Range(0, 8))
        ->capture_default_str();
    boot->add_flag("--trace", trace, "print every journal line instead of the summary");
    boot->add_flag("--dev", dev, "open the developer entries");
    ck::headless::HeadlessOptions walkOpts;
    std::string walkFile;
    std::string walkWindows;
    // Copies the default, as nothing has been parsed yet; boot's --seed has no effect on walk or
    // play.
    double walkSeed = seed;
    int walkLanguage = static_cast<int>(walkOpts.language);
    auto* walk = app.add_subcommand("walk", "start the game and play a walk: a player's steps and what they must show");
    walk->add_option("FILE", walkFile, "the walk")->required()->check(CLI::ExistingFile);
    walk->add_option("--save", walkOpts.savePath, "saved-record file to start from and to save into");
    walk->add_option("--seed", walkSeed, "seed of the host's random source")
        ->check(seedCheck)
        ->type_name("UINT")
        ->default_str(seedDefault);
    walk->add_option("--frame-time", walkOpts.frameTime, "seconds per frame")->check(frameTime)->capture_default_str();
    walk->add_option("--channel", walkOpts.channel, "app channel identifier")->check(channel)->capture_default_str();
    walk->add_option("--language", walkLanguage, "language number, 0 to 8")
        ->check(CLI::Range(0, 8))
        ->capture_default_str();
    walk->add_option("--windows", walkWindows, "file to write the windows the walk reached into, one a line");
    ck::headless::HeadlessOptions playOpts;
    ck::play::PlayOptions play;
    double playSeed = seed;
    // The option is in minutes and `play.limit` in seconds. A value of 30 is turned back into 1800
    // after parsing.
    double playMinutes = play.limit / 60;
    bool playTrace = false;
    auto* playCmd = app.add_subcommand("play", "play a level to its end with an agent, print one result line");
    playCmd->add_option("--scene", play.scene, "scene of the level (2 to 6 the battle maps, 0 the arena)")
        ->type_name("INT")
        ->default_str(ck::FormatNumber(play.scene));
    playCmd->add_option("--level", play.level, "level: 1 to 3 story, 0 challenge, -1 escape, -3 the camera show")
        ->type_name("INT")
        ->default_str(ck::FormatNumber(play.level));
    playCmd->add_option("--difficulty", play.difficulty, "0 normal, 1 nightmare, 2 hell")
        ->check(CLI::IsMember({0.0, 1.0, 2.0}))
        ->type_name("INT")
        ->default_str(ck::FormatNumber(play.difficulty));
    playCmd->add_option("--seed", playSeed, "seed of the host's random source")
        ->check(seedCheck)
        ->type_name("UINT")
        ->default_str(seedDefault);
    playCmd->add_option("--agent", play.agent,
                        "who plays: defender, idle, quitter, seeker, tutor or tutor-clear (every agent is idle in level -3)")
        ->check(CLI::IsMember({"defender", "idle", "quitter", "seeker", "tutor", "tutor-clear"}))
        ->capture_default_str();
    playCmd->add_option("--save", playOpts.savePath, "saved-record file to start from and to save into");
    playCmd->add_option("--limit", playMinutes, "game minutes before the run ends as a timeout")
        ->check(limitCheck)
        ->default_str(ck::FormatNumber(playMinutes));
    playCmd->add_flag("--trace", playTrace, "print every journal line before the result line");
    // On a parse error, and also for --help, this macro returns from main with CLI11's exit code,
    // so the code below sees only checked values.
    CLI11_PARSE(app, argc, argv);

    if (playCmd->parsed()) {
        play.limit = playMinutes * 60;
        // Depends on the parsed agent, level and scene and on whether --save was given, so it
        // cannot be set before the parse.
        play.record = ck::play::DefaultRecord(play.agent, !playOpts.savePath.empty(), play.level, play.scene);
        play.progress = &std::cerr;
        playOpts.seed = static_cast<uint64_t>(playSeed);
        if (playTrace) playOpts.journalLines = ck::headless::Journal::kDefaultBound;
        auto lock = ClaimRecord(playOpts.savePath);
        if (!playOpts.savePath.empty() && !lock) return 1;
        try {
            ck::headless::HeadlessHost host(playOpts);
            TellNotices(host);
            ck::Game game(host.host());
            host.attach(game);
            // Host, game and run are made in this order and destroyed in reverse, and the game is
            // attached before the run is made.
            ck::play::LevelPlay run(host, game, play);
            const ck::play::PlayResult result = run.Run();
            // A run that left for the arena follows it there: one line each.
            std::optional<ck::play::PlayResult> arena;
            if (result.outcome == ck::play::Outcome::LeftForArena && run.error().empty()) arena = run.FollowToArena();
            // Covers both the level and the arena that may have followed it. On an error neither
            // the trace nor a result line is printed.
            if (!run.error().empty()) {
                std::cerr << "crystalkeep: " << run.error() << "\n";
                return 1;
            }
            if (playTrace) {
                for (const auto& l : host.journal().lines()) std::cout << ck::headless::Journal::format(l) << "\n";
                if (host.journal().dropped())
                    std::cout << "(" << host.journal().dropped() << " more lines not kept)\n";
            }
            // Errors go to standard error, so the result lines stay the last thing on standard
            // output, after any trace.
            for (const auto& e : host.journal().errors()) std::cerr << "error: " << e << "\n";
            std::cout << ck::play::FormatResult(result) << "\n";
            if (arena) std::cout << ck::play::FormatResult(*arena) << "\n";
            return Status(host, host.journal().errors().empty() ? 0 : 1);
        } catch (const std::exception& e) {
            std::cerr << "crystalkeep: " << e.what() << "\n";
            return 1;
        }
    }
    opts.language = language;
    opts.seed = static_cast<uint64_t>(seed);
    if (trace) opts.journalLines = ck::headless::Journal::kDefaultBound;

    if (walk->parsed()) {
        walkOpts.language = walkLanguage;
        walkOpts.seed = static_cast<uint64_t>(walkSeed);
        walkOpts.journalLines = ck::headless::Journal::kDefaultBound;  // a refused step names its reason from the journal
        auto lock = ClaimRecord(walkOpts.savePath);
        if (!walkOpts.savePath.empty() && !lock) return 1;
        try {
            return WalkFile(walkFile, walkOpts, walkWindows);
        } catch (const std::exception& e) {
            std::cerr << "crystalkeep: " << e.what() << "\n";
            return 1;
        }
    }

    // Only boot gets here: the parse demands a subcommand, and the other two have returned.
    auto lock = ClaimRecord(opts.savePath);
    if (!opts.savePath.empty() && !lock) return 1;
    try {
        ck::headless::HeadlessHost host(opts);
        TellNotices(host);
        ck::Game game(host.host(), {.developer = dev});
        host.attach(game);
        host.Boot();
        host.Frames(static_cast<long>(frames));
        if (trace) {
            for (const auto& l : host.journal().lines()) std::cout << ck::headless::Journal::format(l) << "\n";
            if (host.journal().dropped())
                std::cout << "(" << host.journal().dropped() << " more lines not kept)\n";
            // Printed with the trace as well as in the summary, so two runs can be compared by
            // hash in either form, even when the journal did not keep all its lines.
            std::cout << "journal hash: " << hex(host.journal().hash()) << "\n";
        } else {
            printSummary(host, static_cast<long>(frames), opts.frameTime);
        }
        // Only a failed save turns this into 1. Errors in the journal are listed by the summary
        // but leave the status at 0, whereas play returns 1 for them.
        return Status(host, 0);
    } catch (const std::exception& e) {
        std::cerr << "crystalkeep: " << e.what() << "\n";
        return 1;
    }
}
