/*
 * Plays a whole campaign through the game's hub and runs, by scripted touches, until everything is
 * open and found or a limit or a dead end stops it. Play forks one child process per sitting; the
 * child drives the game through a Sitting and sends its transcript and the player's notes back as
 * JSON, which the parent loads before the next fork. Within a sitting, hub chores and runs
 * alternate, and each hub step expects the overview (Level0) and goes back to it. Decisions rest
 * on member fields that Read fills from the save, so a step that changes the save is followed by a
 * Read before its result is judged.
 */
#include "Player.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "data/config/DataBalance.h"
#include "data/types/ThemeType.h"
#include "engine/assets/Resources.h"
#include "frame/util/NameTable.h"

namespace Campaign {
namespace {

constexpr int kRunIslands = 9;  // types 0 to 8; 9 is the hub's sunken island
constexpr int kCandy = 8;       // the island list opens on it (the "new island" button)

// The enumerator's name also forms the tap target of an island's machine in EnterMachine, so it
// has to match the scene's naming.
std::string ThemeName(int theme) {
    return std::string(CustomGame::EnumName(static_cast<CustomGame::ThemeType>(theme)));
}

nlohmann::json ReadConfig(const std::string& name) {
    std::ifstream in(Engine::Resources::Root() + "/DataConfig/" + name + ".json");
    if (!in) throw Stuck("cannot read the configuration " + name);
    return nlohmann::json::parse(in);
}

const CustomGame::DataBalance& Balance() {
    return CustomGame::DataBalance::Instance();
}

}  // namespace

// Ranks drive prices and the order of purchase; the UIOrder and Order values are list positions
// that EnterIsland and ShowInRoster count their taps from.
World World::Load() {
    World w;
    const auto islands = ReadConfig("Theme Data Config");
    for (const auto& island : islands["ConfigElementList"]) {
        const auto type = CustomGame::EnumFromName<CustomGame::ThemeType>(island["Type"].get<std::string>());
        w.islandRank[static_cast<int>(*type)] = island["Rank"];
        w.islandOrder[static_cast<int>(*type)] = island["UIOrder"];
    }
    const auto roster = ReadConfig("Character Data Config");
    for (const auto& type : roster["CharacterTypeList"]) {
        const int id = type["TypeId"];
        w.typeRank[id] = type["Rank"];
        w.typeOrder[id] = type["Order"];
        w.typeTheme[id] =
            static_cast<int>(*CustomGame::EnumFromName<CustomGame::ThemeType>(type["ThemeType"].get<std::string>()));
    }
    for (const auto& c : roster["CharacterList"]) w.characters.push_back({c["Id"], c["TypeId"]});
    return w;
}

// The world is loaded here, so an unreadable configuration throws Stuck out of the constructor,
// before any sitting starts.
Player::Player(std::uint64_t seed, std::string saveDir, Habits habits)
    : m_seed(seed), m_saveDir(std::move(saveDir)), m_habits(habits), m_world(World::Load()), m_random(seed) {}

bool Player::Play(std::vector<std::string>& transcript, std::string& why) {
    while (!Done()) {
        // Checked between sittings only, so the last sitting may run past the limit. With the
        // defaults, a first sitting of 5 runs (the one after the tutorial plus four) and 4 in each
        // later one, the count goes from 397 to 401 and stops there.
        if (m_runs >= m_habits.maxRuns) {
            why = fmt::format("out of runs after {}", m_runs);
            return false;
        }
        if (m_sittings > 0) transcript.emplace_back("# restart");
        ++m_sittings;
        // Each sitting is a launch of its own, in a process of its own, as when the player comes back: nothing
        // the last one kept in memory carries over. What the player knows and noted comes back through a pipe.
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            why = "cannot make a pipe";
            return false;
        }
        // The child works on a copy of this object. Whatever it changes is lost at its exit unless
        // Save puts it in the message and Load takes it out.
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            std::vector<std::string> lines;
            std::string error;
            // A stuck sitting still reports: the lines played so far and the reason travel in the
            // same message as a good sitting's.
            try {
                PlaySitting(lines);
            } catch (const Stuck& stuck) {
                error = stuck.what();
            }
            const std::string message = Save(lines, error).dump();
            // A pipe may take only part of a long message at once, so the rest is offered again
            // from where the last write ended.
            for (std::size_t done = 0; done < message.size();) {
                const ssize_t n = ::write(pipeEnds[1], message.data() + done, message.size() - done);
                if (n <= 0) break;
                done += std::size_t(n);
            }
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        // Read to the end before waiting for the child: a message larger than the pipe holds would
        // otherwise block the child in write and the parent in waitpid. The end is only seen
        // because the parent has closed its own writing end.
        std::string message;
        char buffer[65536];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, std::size_t(n));
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Even a stuck sitting sends a JSON object, so an empty message means the child died
        // before it could write. A failed fork lands here too, as nobody writes to the pipe.
        if (child < 0 || message.empty()) {
            why = fmt::format("sitting {} ended without a word (status {})", m_sittings, status);
            return false;
        }
        const auto state = nlohmann::json::parse(message);
        // The lines are kept before the error is looked at, so the transcript of a failed campaign
        // reaches up to the step that failed.
        for (const auto& line : state["lines"]) transcript.push_back(line);
        Load(state);
        if (!state["error"].get<std::string>().empty()) {
            why = state["error"];
            return false;
        }
    }
    return true;
}

void Player::PlaySitting(std::vector<std::string>& transcript) {
    Sitting s(m_seed, m_saveDir, m_clock, transcript);
    s.Do("until scene != AppLoaddingScene 1800");
    // Both branches leave the hub at Level0, where HubChores has to start. The tutorial branch
    // gets there through the Run it ends with, which does not count towards runsPerSitting.
    if (s.Read("scene") == "TutorialScene") {
        Tutorial(s);
    } else {
        s.Do("until scene == EduScene 1200\nuntil hub.state == Level0 600");
    }
    // Done is asked before each round, so a sitting ends early once the goal is met. Only the
    // first round collects from the machines.
    for (int r = 0; r < m_habits.runsPerSitting && !Done(); ++r) {
        HubChores(s, r == 0);
        Run(s);
    }
    Read(s);
    // The transcript checks where the sitting ended, so that a replay that strays is caught.
    transcript.push_back(fmt::format("expect found == {}\nexpect record.GlobalCoinNum == {}", m_found, m_coins));
    // Read takes a missing level as 1 for a rank 0 island and for the candy island, so their
    // preference may not exist and is not checked. Locked islands are left out as well.
    for (int t = 0; t < kRunIslands; ++t)
        if (m_islandLevel[t] > 0 && m_world.islandRank[t] != 0 && t != kCandy)
            transcript.push_back(fmt::format("expect pref.Theme{}Level == {}", t, m_islandLevel[t]));
    // The clock counts seconds: the default 4 hours away puts the next sitting 14400 seconds after
    // the end of this one. A stuck sitting does not get here and leaves the clock as it was.
    m_clock = s.Elapsed() + m_habits.hoursAway * 3600;
}

// Carries what the parent cannot learn otherwise. The sitting count is left out because the parent
// raises it before the fork; coins, found count and start choices are left out because each
// sitting reads them from the save. A field added to the player's notes has to be added both here
// and in Load.
nlohmann::json Player::Save(const std::vector<std::string>& lines, const std::string& error) const {
    // The generator's full state goes along as text. Without it, every sitting would start from
    // the parent's unchanged generator and repeat the same random picks.
    std::ostringstream random;
    random << m_random;
    // Milestones are stored as plain arrays, so the order of the values here must match the
    // indexes in Load.
    nlohmann::json milestones = nlohmann::json::array();
    for (const auto& m : m_milestones)
        milestones.push_back({m.what, m.runs, m.sittings, m.playMinutes, m.coins, m.earned});
    // JSON object keys are strings, so the numeric ids are written as text and turned back with
    // stoi in Load.
    nlohmann::json found = nlohmann::json::object();
    for (const auto& [id, f] : m_characterFound) found[std::to_string(id)] = f;
    nlohmann::json islands = nlohmann::json::object();
    for (const auto& [t, level] : m_islandLevel) islands[std::to_string(t)] = level;
    nlohmann::json foundAt = nlohmann::json::object();
    for (const auto& [id, run] : m_foundAt) foundAt[std::to_string(id)] = run;
    nlohmann::json types = nlohmann::json::object();
    for (const auto& [t, level] : m_typeLevel) types[std::to_string(t)] = level;
    return {{"givenUp", m_runsGivenUp},
            {"lines", lines},
            {"error", error},
            {"random", random.str()},
            {"runs", m_runs},
            {"spent", m_spent},
            {"playFrames", m_playFrames},
            {"clock", m_clock},
            {"found", found},
            {"islands", islands},
            {"milestones", milestones},
            {"foundMarks", m_foundMarks},
            {"types", types},
            {"foundAt", foundAt}};
}

void Player::Load(const nlohmann::json& state) {
    std::istringstream random(state["random"].get<std::string>());
    random >> m_random;
    m_runs = state["runs"];
    m_runsGivenUp = state["givenUp"];
    m_spent = state["spent"];
    m_playFrames = state["playFrames"];
    m_clock = state["clock"];
    // The maps are overwritten key by key without clearing: the child began with a copy of them,
    // so every key the parent holds comes back.
    for (const auto& [id, f] : state["found"].items()) m_characterFound[std::stoi(id)] = f;
    for (const auto& [t, level] : state["islands"].items()) m_islandLevel[std::stoi(t)] = level;
    for (const auto& [t, level] : state["types"].items()) m_typeLevel[std::stoi(t)] = level;
    for (const auto& [id, run] : state["foundAt"].items()) m_foundAt[std::stoi(id)] = run;
    // The child's list already holds the earlier milestones; without the clear they would be
    // doubled at each sitting.
    m_milestones.clear();
    for (const auto& m : state["milestones"]) m_milestones.push_back({m[0], m[1], m[2], m[3], m[4], m[5]});
    m_foundMarks = state["foundMarks"].get<std::vector<int>>();
}

// The tutorial's own run adds neither to m_runs nor to the play time; only the Run at the end
// does.
void Player::Tutorial(Sitting& s) {
    // The tutorial's run: the bot catches its dinosaur; then the score, and the hub's guided first choice.
    s.Do(R"(until run.state == Play 3000
autopilot on
until layer.SharePauseLayer == 1 20000
autopilot off
tap SharePauseClosedButton
until layer.FirstScoreLayer == 1 20000
frames 60
back
until scene == EduScene 1200
until hub.state == TutorialLevel0 1200
frames 60
tap ThemeSeaSide
until hub.state == TutorialLevel1 120
frames 60
tap Slot350
until hub.state == TutorialLevel2 120
frames 60)");
    // Noted before the first counted run, so what the tutorial gave is recorded as found at run 0.
    Read(s);
    NoteFound();
    // The guided choice ends with the first run.
    Run(s);
}

// The order matters: takings are collected before they are spent, and the island and dinosaur are
// chosen after the purchases, so that a newly opened island or a raised type can be picked for the
// next run.
void Player::HubChores(Sitting& s, bool sittingStart) {
    Read(s);
    if (sittingStart) CollectAll(s);
    Party(s);
    Spend(s);
    ChooseIsland(s);
    ChooseDinosaur(s);
}

void Player::Run(Sitting& s) {
    const double play = std::uniform_real_distribution<double>(m_habits.playMin, m_habits.playMax)(m_random);
    s.Do("tap PlayButton\nuntil scene == RunScene 1800\nuntil run.rate == 0 1800\nback\nuntil run.state == Play 600");
    const std::uint64_t start = s.Frames();
    // The play time is drawn in seconds and passed in frames at 60 a second: 90.5 seconds become
    // 5430 frames.
    s.Do(fmt::format("autopilot on resume\nframes {}\nautopilot off", int(play * 60)));
    // The player stops steering; the run ends at the first fall, with the relive offer let go.
    bool quit = false;
    for (int step = 0;; ++step) {
        const std::string state = s.Read("run.state");
        if (state == "Score") break;
        // Steps 0 to 40 spent in Play wait 300 frames each, 12300 frames or 205 seconds, before
        // the player gives up.
        if (step > 40 && state == "Play") {
            // Over three minutes of random steering and the queue lives on: the player gives up through the
            // pause screen (the run's takings are kept).
            s.Do("tap PauseButton\nuntil run.state == Pause 300\ntap QuitButton");
            quit = true;
            ++m_runsGivenUp;
            break;
        }
        // Play is left by the branch above long before this, so the limit catches a run that keeps
        // moving between other states without reaching Score.
        if (step > 80) throw Stuck("the run does not end");
        if (state == "SharePause") {
            s.Do("tap SharePauseClosedButton\nuntil run.state != SharePause 300");
        } else if (state == "Play") {
            // Steered to places picked at random, the queue soon meets a hazard.
            const double to = std::uniform_real_distribution<double>(0.1, 0.9)(m_random);
            s.Do(fmt::format("drag 0.5 0.3 {:.2f} 0.3 20", to));
            s.Do("frames 300");
        } else {
            // Any state without a branch of its own is waited out; the relive offer lapses this
            // way.
            s.Do(fmt::format("until run.state != {} 3600", state));
        }
    }
    // Counted up before NoteFound, so a dinosaur caught in the first full run is recorded at run
    // 1. The frames cover the run from the start of steering and leave out the hub.
    m_playFrames += s.Frames() - start;
    ++m_runs;
    // Only a run that ended by itself stands at the score, which has to be left; quitting skips
    // it.
    if (!quit) s.Do("frames 120\nback");
    s.Do("until scene == EduScene 1800\nuntil hub.state == Level0 900");
    Read(s);
    NoteFound();
}

void Player::Party(Sitting& s) {
    s.Do("tap PartyButton\nuntil hub.state == Party 120\nuntil party.state != Closed 60\nframes 30");
    // Not due yet: the last party's result and the time to the next; its button leaves.
    if (s.Read("party.state") != "Preview") {
        s.Do("tap ReceiveButton\nuntil party.state == Closed 120\nuntil hub.state == Level0 300");
        return;
    }
    s.Do("tap PartyOpenButton\nuntil party.state == Prepare 120\ntap PartyStartButton\nuntil party.state == Guess 120");
    const int number = s.ReadInt("pref.PartyNumber");
    const int coins = s.ReadInt("record.GlobalCoinNum");
    // A bet on a racer picked at random, when the balance allows it.
    if (coins > Balance().PartyGuessPrice(number)) {
        const int racer = std::uniform_int_distribution<int>(0, 2)(m_random);
        s.Do(fmt::format("tap GuessButton {}\nuntil party.state == Run 120", racer));
    } else {
        s.Do("tap GuessSkipButton\nuntil party.state == Run 120");
    }
    s.Do(
        "until party.state != Run 1200\nuntil party.state == Result 900\nframes 60\ntap ReceiveButton\n"
        "until party.state == Closed 120\nuntil hub.state == Level0 300");
    // A dinosaur that shows up as found after the party is credited to the number of runs played
    // so far.
    Read(s);
    NoteFound();
}

void Player::CollectAll(Sitting& s) {
    for (int t = 0; t < kRunIslands; ++t) {
        if (m_islandLevel[t] <= 0) continue;
        EnterIsland(s, t);
        if (EnterMachine(s, t)) s.Do("tap CollectThemeStoreButton\nframes 30");
        BackToOverview(s);
    }
    Read(s);
}

void Player::Spend(Sitting& s) {
    // The next island first; what is left over beyond its price goes to machines and the start dinosaur's
    // type, the cheapest first, and once those are all at the top, to the other found types. While popularity
    // holds the island back, everything is left over. A purchase that does not go through is not tried again
    // in this visit.
    std::set<int> failed;  // theme, or 100 + type
    // Each pass tries at most one purchase and decides afresh from the balance Read brought back;
    // the cap bounds a visit even when coins are plentiful.
    for (int purchase = 0; purchase < 12; ++purchase) {
        // The locked island of the lowest rank. If it cannot be opened, no other locked island is
        // tried in its place during this visit.
        int next = -1;
        for (int t = 0; t < kRunIslands; ++t)
            if (m_islandLevel[t] == 0 && (next < 0 || m_world.islandRank[t] < m_world.islandRank[next])) next = t;
        int reserve = 0;
        if (next >= 0 && !failed.contains(next)) {
            const int price = Balance().ThemeLevelUpPrice(m_world.islandRank[next], 1);
            if (m_coins >= price) {
                if (Unlock(s, next)) continue;
                // The reserve stays at 0 from here on, so the coins are free for levels for the
                // rest of the visit.
                failed.insert(next);
            } else {
                // Set only while the coins fall short of the price, so saving for an island holds
                // back every level purchase: with a price of 1000 and 700 coins, a level at 200
                // would leave 500, under the reserve, and the visit ends.
                reserve = price;
            }
        }
        // The cheapest level to buy: a machine or the start type; else another found type.
        int best = -1, bestPrice = 0;
        // Islands and types share one key space: 0 to 8 is an island's machine, 135 is type 35. On
        // equal prices the first one considered stays.
        const auto consider = [&](int key, int price) {
            if (!failed.contains(key) && (best < 0 || price < bestPrice)) best = key, bestPrice = price;
        };
        for (int t = 0; t < kRunIslands; ++t)
            if (m_islandLevel[t] > 0 && m_islandLevel[t] < 3)
                consider(t, Balance().ThemeLevelUpPrice(m_world.islandRank[t], m_islandLevel[t] + 1));
        // Gives -1 when there is nothing to buy: type 0, a type not found yet, or one at its top
        // level, which is rank + 3. A type of rank 2 stops at level 5.
        const auto typePrice = [&](int type) {
            if (type == 0 || !Found(type) || m_typeLevel[type] >= m_world.typeRank[type] + 3) return -1;
            return Balance().CharacterLevelUpPrice(m_world.typeRank[type], m_typeLevel[type] + 1);
        };
        if (typePrice(StartType()) >= 0) consider(100 + StartType(), typePrice(StartType()));
        // Reached when no machine and no start type is left to try, either because they are at the
        // top or because they failed in this visit.
        if (best < 0)
            for (const auto& [type, rank] : m_world.typeRank)
                if (typePrice(type) >= 0) consider(100 + type, typePrice(type));
        if (best < 0 || m_coins - bestPrice < reserve) return;
        if (!(best >= 100 ? LevelType(s, best - 100) : LevelMachine(s, best))) failed.insert(best);
    }
}

// The tap's outcome is not trusted; the level read back from the save decides. TryTap lets the
// visit go on when the button cannot be tapped.
bool Player::Unlock(Sitting& s, int theme) {
    EnterIsland(s, theme);
    s.Do("frames 30");
    s.TryTap("ThemeUnlockButton");
    s.Do("frames 30");
    BackToOverview(s);
    // Taken before Read replaces m_coins; the difference is what the purchase cost.
    const int before = m_coins;
    Read(s);
    if (m_islandLevel[theme] <= 0) return false;
    m_spent += before - m_coins;
    // Done counts milestones that start with "island ", so the wording is part of the
    // stopAfterIslands rule. The note comes after m_spent is raised, or the earned figure would
    // miss this price.
    Note("island " + ThemeName(theme) + " open");
    return true;
}

bool Player::LevelMachine(Sitting& s, int theme) {
    const int level = m_islandLevel[theme];
    EnterIsland(s, theme);
    if (EnterMachine(s, theme)) s.Do("tap ThemeLevelUpButton\nframes 30");
    BackToOverview(s);
    const int before = m_coins;
    Read(s);
    m_spent += before - m_coins;
    // When the machine could not be entered nothing was tapped, the level is unchanged and Spend
    // marks the island as failed.
    return m_islandLevel[theme] > level;
}

bool Player::LevelType(Sitting& s, int type) {
    const int level = m_typeLevel[type];
    EnterRoster(s);
    ShowInRoster(s, type);
    s.Do("tap CharacterLevelUpButton\nframes 30");
    BackToOverview(s);
    const int before = m_coins;
    Read(s);
    m_spent += before - m_coins;
    return m_typeLevel[type] > level;
}

void Player::ChooseIsland(Sitting& s) {
    // The open island with the most dinosaurs still to find; on a tie the higher rank.
    int best = m_startTheme;
    for (int t = 0; t < kRunIslands; ++t) {
        if (m_islandLevel[t] <= 0) continue;
        const int a = NotFoundOn(t), b = NotFoundOn(best);
        if (a > b || (a == b && m_world.islandRank[t] > m_world.islandRank[best])) best = t;
    }
    if (best == m_startTheme) return;
    EnterIsland(s, best);
    s.Do("frames 30\ntap SelectButton\nframes 30");
    BackToOverview(s);
    // Set by hand, because ChooseDinosaur returns without a Read when the dinosaur stays the same.
    m_startTheme = best;
}

void Player::ChooseDinosaur(Sitting& s) {
    // The found type at the highest level (its ability lasts longest); on a tie the rarer one.
    int best = StartType();
    for (const auto& [type, level] : m_typeLevel) {
        // Read gives types without a saved level a 1, found or not, so the level alone does not
        // show that a type can be chosen.
        if (type == 0 || level <= 0 || !Found(type)) continue;
        // Pairs compare the level first: level 4 at rank 1 beats level 3 at rank 3, and the rank
        // counts only between equal levels.
        const auto key = [&](int t) { return std::pair(m_typeLevel[t], m_world.typeRank[t]); };
        if (key(type) > key(best)) best = type;
    }
    if (best == StartType()) return;
    EnterRoster(s);
    ShowInRoster(s, best);
    s.Do("frames 30\ntap SelectButton\nframes 30");
    BackToOverview(s);
    // The save holds a character, not a type, so StartType only follows the new choice once it has
    // been read back.
    Read(s);
}

void Player::ShowInRoster(Sitting& s, int type) {
    // The roster opens on the start dinosaur's type; found types come first, in their configured order.
    std::vector<int> order;
    for (const auto& [t, o] : m_world.typeOrder) order.push_back(t);
    // With types A (order 1, not found), B (2, found) and C (3, found), the list is B, C, A. The
    // Dino number tapped is the place in this list, not the type id, so m_characterFound has to be
    // up to date.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (Found(a) != Found(b)) return Found(a);
        return m_world.typeOrder[a] < m_world.typeOrder[b];
    });
    const auto position = [&](int t) { return int(std::find(order.begin(), order.end(), t) - order.begin()); };
    const int target = position(type);
    for (int centre = position(StartType()); centre != target;) {
        // Moves two places at most per tap: from 1 to 6 the taps go to 3, 5 and 6. When the type
        // is already in the centre nothing is tapped.
        centre += std::clamp(target - centre, -2, 2);
        s.Do(fmt::format("tap Dino{}\nframes 20", centre));
    }
}

// Looks characters up with at(), so a Read must have filled the map first; otherwise it throws.
bool Player::Found(int type) const {
    for (const auto& c : m_world.characters)
        if (c.type == type && m_characterFound.at(c.id)) return true;
    return false;
}

// Leaves the hub at Level1 with the island in the centre; the caller goes back with
// BackToOverview.
void Player::EnterIsland(Sitting& s, int theme) {
    s.Do("tap NewIslandButton\nuntil hub.state == Level1 120\nframes 20");
    // The list opens on the candy island; a tap on an entry up to two away brings it to the centre.
    const int target = m_world.islandOrder[theme];
    for (int centre = m_world.islandOrder[kCandy]; centre != target;) {
        centre += std::clamp(target - centre, -2, 2);
        s.Do(fmt::format("tap Island{}\nframes 20", centre));
    }
}

// True only with the hub in VendingMachine, which the taps on the machine's buttons need. On false
// the hub may still be inside the island list, so callers go back to the overview either way.
bool Player::EnterMachine(Sitting& s, int theme) {
    // A dinosaur walking in front of the machine takes the tap; the player steps back and tries again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!s.TryTap(ThemeName(theme) + "/Machine")) return false;
        s.Do("frames 60");
        const std::string state = s.Read("hub.state");
        if (state == "VendingMachine") return true;
        // Still at Level1 means the tap opened nothing, so there is nothing to step back from.
        if (state != "Level1") s.Do(fmt::format("tap BackButton\nuntil hub.state == Level1 300\nframes 60"));
    }
    return false;
}

void Player::EnterRoster(Sitting& s) {
    s.Do("tap CharacterButton\nuntil hub.state == Level2 300\nframes 30");
}

void Player::BackToOverview(Sitting& s) {
    // The state is read before each tap, so Level0 has to be reached within three taps. From a
    // vending machine it takes two when the way leads through Level1.
    for (int step = 0; step < 4; ++step) {
        const std::string state = s.Read("hub.state");
        if (state == "Level0") return;
        s.Do(fmt::format("tap BackButton\nuntil hub.state != {} 300\nframes 20", state));
    }
    throw Stuck("the hub does not go back to the overview");
}

// Refreshes everything the choices rest on. A preference never written reads as "none" and gets
// the value of a new save: character 350 found and chosen, types at level 1, rank 0 and candy
// islands open, the others locked.
void Player::Read(Sitting& s) {
    m_coins = s.ReadInt("record.GlobalCoinNum");
    m_found = s.ReadInt("found");
    m_startCharacter = s.ReadInt("pref.StartCharacter");
    if (s.Read("pref.StartCharacter") == "none") m_startCharacter = 350;
    // Without a saved theme the last known one stays, which is 6 at the start.
    if (s.Read("pref.StartTheme") != "none") m_startTheme = s.ReadInt("pref.StartTheme");
    for (int t = 0; t < kRunIslands; ++t) {
        const std::string v = s.Read(fmt::format("pref.Theme{}Level", t));
        m_islandLevel[t] = v == "none" ? (m_world.islandRank[t] == 0 || t == kCandy ? 1 : 0) : std::stoi(v);
    }
    for (const auto& [type, rank] : m_world.typeRank) {
        const std::string v = s.Read(fmt::format("pref.CharacterType{}Level", type));
        m_typeLevel[type] = v == "none" ? 1 : std::stoi(v);
    }
    for (const auto& c : m_world.characters) {
        const std::string v = s.Read(fmt::format("pref.CharacterData{}Finded", c.id));
        m_characterFound[c.id] = v == "none" ? c.id == 350 : v == "1";
    }
}

void Player::Note(const std::string& what) {
    // Earned is what is held plus what was spent: 300 coins in hand after purchases of 1200 make
    // 1500.
    m_milestones.push_back({what, m_runs, m_sittings, PlayMinutes(), m_coins, m_coins + m_spent});
}

void Player::NoteFound() {
    // Only the first sighting is recorded, so later calls do not move a dinosaur to a later run.
    for (const auto& [id, found] : m_characterFound)
        if (found && !m_foundAt.contains(id)) m_foundAt[id] = m_runs;
    // One call can pass several marks: going from 9 to 21 found notes both 10 and 20. Each mark is
    // erased once noted, so it appears a single time.
    while (!m_foundMarks.empty() && m_found >= m_foundMarks.front()) {
        Note(fmt::format("{} found", m_foundMarks.front()));
        m_foundMarks.erase(m_foundMarks.begin());
    }
}

bool Player::Done() const {
    // Before the first sitting the maps are empty and the at() lookups below would throw.
    if (m_sittings == 0) return false;
    if (m_habits.stopAfterIslands > 0) {
        int bought = 0;
        // rfind with position 0 tests for the prefix, and each match adds 1. With this limit set,
        // dinosaurs still to be found do not matter.
        for (const auto& m : m_milestones) bought += m.what.rfind("island ", 0) == 0;
        return bought >= m_habits.stopAfterIslands;
    }
    for (int t = 0; t < kRunIslands; ++t)
        if (m_islandLevel.at(t) <= 0) return false;
    for (const auto& c : m_world.characters)
        if (c.id != 0 && !m_characterFound.at(c.id)) return false;
    return true;
}

// Id 0 is left out here as in Done, so an island does not attract the player for a dinosaur the
// campaign does not require.
int Player::NotFoundOn(int theme) const {
    int n = 0;
    for (const auto& c : m_world.characters)
        if (c.id != 0 && m_world.typeTheme.at(c.type) == theme && !m_characterFound.at(c.id)) ++n;
    return n;
}

std::string Player::LastFound(int count) const {
    std::vector<std::pair<int, int>> byRun;
    for (const auto& [id, run] : m_foundAt) byRun.emplace_back(run, id);
    // Sorted by run, then by id, so the latest finds come last.
    std::sort(byRun.begin(), byRun.end());
    std::string line = "last found (id at run):";
    // Starts count entries before the end: 59 found with a count of 10 starts at index 49. A count
    // above the number found starts at 0, which also keeps the unsigned subtraction from wrapping.
    for (std::size_t i = byRun.size() > std::size_t(count) ? byRun.size() - std::size_t(count) : 0; i < byRun.size();
         ++i)
        line += fmt::format(" {}@{}", byRun[i].second, byRun[i].first);
    return line;
}

std::string Player::Holdings() const {
    int islands = 0, types = 0, typesMost = 0;
    for (int t = 0; t < kRunIslands; ++t) islands += m_islandLevel.at(t);
    for (const auto& [type, rank] : m_world.typeRank) {
        if (type == 0) continue;
        types += m_typeLevel.at(type);
        // The same top level as in Spend, so the two have to change together.
        typesMost += rank + 3;
    }
    return fmt::format("island levels {} of {}, dinosaur type levels {} of {}", islands, 3 * kRunIslands, types,
                       typesMost);
}

int Player::StartType() const {
    for (const auto& c : m_world.characters)
        if (c.id == m_startCharacter) return c.type;
    // The fallback is used when the saved start character is not in the roster.
    return 35;
}

}  // namespace Campaign
