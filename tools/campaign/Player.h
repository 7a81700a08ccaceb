#pragma once
// The campaign's player: what they do in a sitting, by touch alone, and the pace they keep.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "Sitting.h"

namespace Campaign {

struct Habits {
    int runsPerSitting = 4;
    double hoursAway = 4;                ///< between two sittings
    double playMin = 60, playMax = 120;  ///< seconds the player keeps a run going before it ends
    int maxRuns = 400;                   ///< gives up after this many runs
    int stopAfterIslands = 0;            ///< when above 0, the campaign is done once it has bought this many islands
};

/// One moment worth noting: an island opened, a count of dinosaurs found.
struct Milestone {
    std::string what;
    int runs, sittings;
    double playMinutes;
    int coins, earned;
};

/// The roster and the islands, as the configuration has them.
struct World {
    std::map<int, int> islandRank, islandOrder;  ///< theme -> rank, position in the hub's island list
    struct Character {
        int id, type;
    };
    std::vector<Character> characters;
    std::map<int, int> typeRank, typeTheme, typeOrder;
    static World Load();
};

class Player {
public:
    Player(std::uint64_t seed, std::string saveDir, Habits habits);
    /// Plays from an empty save until every island is open and every dinosaur but id 0 is found; false when
    /// it stopped early (stuck, or out of runs).
    bool Play(std::vector<std::string>& transcript, std::string& why);
    const std::vector<Milestone>& Milestones() const { return m_milestones; }
    int Runs() const { return m_runs; }
    int RunsGivenUp() const { return m_runsGivenUp; }
    int Sittings() const { return m_sittings; }
    double PlayMinutes() const { return m_playFrames / 3600.0; }
    double DaysPlayed() const { return m_clock / 86400.0; }
    /// What the coins went to: island levels and dinosaur type levels held, each of its most.
    std::string Holdings() const;
    /// The last `count` dinosaurs found, with the run each was found in.
    std::string LastFound(int count) const;

private:
    void PlaySitting(std::vector<std::string>& transcript);
    nlohmann::json Save(const std::vector<std::string>& lines, const std::string& error) const;
    void Load(const nlohmann::json& state);
    void Tutorial(Sitting& s);
    void HubChores(Sitting& s, bool sittingStart);
    void Run(Sitting& s);
    void Party(Sitting& s);
    void CollectAll(Sitting& s);
    void Spend(Sitting& s);
    void ChooseIsland(Sitting& s);
    void ChooseDinosaur(Sitting& s);
    bool Unlock(Sitting& s, int theme);
    bool LevelMachine(Sitting& s, int theme);
    bool LevelType(Sitting& s, int type);

    void EnterIsland(Sitting& s, int theme);
    bool EnterMachine(Sitting& s, int theme);
    void EnterRoster(Sitting& s);
    void ShowInRoster(Sitting& s, int type);
    void BackToOverview(Sitting& s);
    void Read(Sitting& s);
    void Note(const std::string& what);
    void NoteFound();
    bool Done() const;
    int NotFoundOn(int theme) const;
    int StartType() const;
    bool Found(int type) const;  ///< a character of this type is found

    std::uint64_t m_seed;
    std::string m_saveDir;
    Habits m_habits;
    World m_world;
    std::mt19937 m_random;

    // What the player knows of the save, read at each hub visit.
    int m_coins = 0, m_found = 0, m_startCharacter = 350, m_startTheme = 6;
    std::map<int, int> m_islandLevel, m_typeLevel;
    std::map<int, bool> m_characterFound;
    std::map<int, int> m_foundAt;  ///< character -> the run it was found in

    int m_runs = 0, m_runsGivenUp = 0, m_sittings = 0, m_spent = 0;
    std::uint64_t m_playFrames = 0;
    double m_clock = 0;
    std::vector<Milestone> m_milestones;
    std::vector<int> m_foundMarks{10, 20, 30, 40, 50, 59};
};

}  // namespace Campaign
