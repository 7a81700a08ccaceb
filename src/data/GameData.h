#pragma once
/// The player's profile: the character and island selected in the hub and those a run starts with, the
/// tutorial flags, the last gift's time, and which of the five share posters have been shared.
#include "data/Data.h"
#include "data/config/DataConfigs.h"
#include "frame/text/SpeedString.h"

#include <bitset>
#include <cstdint>

namespace CustomGame {

class GameData : public Data {
public:
    explicit GameData(GameDataConfig config);

    int SelectCharacterId = 350;
    int SelectThemeId = 1;
    /// A negative id stands for a random found character.
    int StartCharacterId = 350;
    int StartThemeId = 6;
    bool HasTeach = false;
    bool HasScoreGame = false;
    std::int64_t LastShowGiftTime = 0;  ///< Ticks of 100 ns.
    bool HasFinishTutorial = false;
    bool HasFinishEduSelectTuturial = false;

    /// A poster 0 to 4, or 1000 for the share of a run's character.
    void PreSharePoster(int index) { m_preSharePosterIndex = index; }
    bool HasPreSharePoster() const { return m_preSharePosterIndex >= 0; }
    void FinishSharePoster();
    void CancelSharePoster() { m_preSharePosterIndex = -1; }
    void FinishShareCharacter() { m_preSharePosterIndex = -1; }
    bool HasUnsharePoster() const;
    /// 0 when all five are shared.
    int GetUnSharePoster() const;
    bool IsPosterShared(int index) const { return m_sharePosterStateArray.test(std::size_t(index)); }

    void Save() override;
    void Reset() override;

private:
    void SerializeMissionPosterhBitArray();

    int m_sharePosterCode = 0;
    std::bitset<32> m_sharePosterStateArray;
    int m_preSharePosterIndex = -1;
    SpeedString m_lastShowGiftTimeStringValue{20};
};

}  // namespace CustomGame
