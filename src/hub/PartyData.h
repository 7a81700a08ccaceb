#pragma once
/// The party's state: when the last party was drawn, how many have been, today's first party, the three
/// racers and the winner (kept between app runs), and the sponsors and the bet (this app run only). Also
/// answers the hub's party questions: is one due, what a bet costs and wins, which sponsors are open.
#include "data/Data.h"
#include "data/config/DataConfigs.h"
#include "frame/text/SpeedString.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace CustomGame {

class CharacterData;

class PartyData : public Data {
public:
    explicit PartyData(PartyDataConfig config);

    void ChangeToNextParty(const std::vector<int>& newCharacterArray, bool canWinCharacter);
    void UpdateCharacterId(const std::vector<int>& newCharacterArray);
    void GenerateWinOrder();

    /// Ticks until the next party; zero or negative when one is due.
    std::int64_t GetPartyLastTime() const;
    bool CanRunParty() const { return GetPartyLastTime() <= 0; }
    /// Seconds until the next party, at least 120.
    int GetPartyLastSecond() const;
    int GetPartyLastSecond(std::int64_t now) const;
    int GetPartyNumber() const { return m_partyNumber; }
    int GetCurDayPartyNumber() const { return m_partyNumber - m_lastPartyDayFirstPartyNumber; }

    int GetCharacterId(int order) const { return m_characterIdArray.at(std::size_t(order)); }
    int GetWinCharacterId() const;
    int GetResultIndex(int index) const;
    int GetCharacterIdByIndex(int index) const { return GetCharacterId(GetResultIndex(index)); }
    void SetGuessOrder(int order) { m_guessOrder = order; }
    bool GuessRight() const { return WinOrder == m_guessOrder; }
    int GetGuessPrice() const;
    int GetGuessAchieveCoin() const;

    int GetAdId(int rank) const { return m_adIdArray.at(std::size_t(rank)); }
    int GetAdElementAchieve(int popularityLevel) const;
    int GetAdElementUnlockPopularityLevel(int rank) const;
    int GetAllUnlockAdElementNumber(int popularityLevel) const;
    int GetAdElementUnlockNumber(int popularityLevel) const;
    int GetSpecialAdAchieve(int popularityLevel) const;
    int GetAllAdAchieve(int popularityLevel) const;

    /// Racer ids that name no character become the starting dinosaur (a damaged store).
    void CheckCharacterIds(const CharacterData& characters);

    bool HasSpecialAd = false;
    int WinOrder = -1;
    bool CanWinCharacter = true;
    bool HasGuess = false;

    void Save() override;
    void Reset() override;

private:
    void UpdateAdList();

    int m_maxAdIdNumber = 9;
    std::int64_t m_lastPartyTime = 0;
    int m_partyNumber = 0;
    std::int64_t m_lastPartyDay = 0;
    int m_lastPartyDayFirstPartyNumber = 0;
    std::array<int, 6> m_adIdArray{-1, -1, -1, -1, -1, -1};
    std::array<int, 3> m_characterIdArray{-1, -1, -1};
    int m_guessOrder = -1;
    SpeedString m_lastPartyTimeStringValue{20};
    SpeedString m_lastPartyDayStringValue{20};
    SpeedString m_characterIdArrayStringValue{20};
    std::string m_lastPartyTimeKey = "LastPartyTime";
    std::string m_partyNumberKey = "PartyNumber";
    std::string m_characterIdArrayKey = "PartyCharacterIdArray";
    std::string m_winOrderKey = "PartyWinOrder";
    std::string m_lastPartyDayKey = "LastPartyDay";
    std::string m_lastPartyDayFirstPartyNumberKey = "LastPartyDayFirstPartyNumber";
    PartyDataConfig m_config;
};

}  // namespace CustomGame
