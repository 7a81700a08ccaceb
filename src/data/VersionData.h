#pragma once
/// The version of the player's stored data: once per change of version the popularity level is carried over
/// from the old level table. Also the one-time flag that can start a player on the candy island.
#include "data/Data.h"
#include "data/config/DataConfigs.h"

namespace CustomGame {

class VersionData : public Data {
public:
    explicit VersionData(VersionDataConfig config);

    int Version() const { return m_version; }
    int LastVersion() const { return m_lastVersion; }
    bool FirstChangeVersion() const { return m_firstChangeVersion; }
    int TransPopularityLevel() const { return m_transPopularityLevel; }
    bool FirstHasCandy() const { return m_firstHasCandy; }
    void SetFirstHasCandy(bool value) { m_firstHasCandy = value; }
    void SetTransPopularityLevel(int value) { m_transPopularityLevel = value; }

    void Save() override;
    void Reset() override;

    static constexpr const char* kVersionKey = "GameDataVersion";
    static constexpr const char* kLastVersionKey = "GameDataLastVersion";
    static constexpr const char* kTransPopularityLevelKey = "GameDataTransPopularityLevel";
    static constexpr const char* kFirstHasCandyKey = "FirstHasCandy";

private:
    int m_version = 0;
    int m_lastVersion = 0;
    bool m_firstChangeVersion = false;
    bool m_firstHasCandy = false;
    int m_transPopularityLevel = 0;
    VersionDataConfig m_config;
};

}  // namespace CustomGame
