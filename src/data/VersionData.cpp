/*
 * Loads the stored data version and raises it to the configured one, remembering the number it
 * replaced; nothing reaches the store until Save.
 */
#include "data/VersionData.h"

#include "data/store/SecurityPrefs.h"
#include "data/store/StoredValue.h"

namespace CustomGame {

VersionData::VersionData(VersionDataConfig config) : m_config(config) {
    m_lastVersion = StoredValue::ReadInt(kLastVersionKey).value_or(0);
    m_version = StoredValue::ReadInt(kVersionKey).value_or(0);
    m_firstHasCandy = StoredValue::ReadInt(kFirstHasCandyKey).value_or(m_config.FirstHaveCandy ? 1 : 0) > 0;
    // A version is only ever raised.
    if (m_version < m_config.Version) {
        // With 1 stored and 3 configured, the last version becomes 1 and the version 3. The change
        // flag is not stored, so once saved, the next start finds 3 and leaves it false.
        m_lastVersion = m_version;
        m_version = m_config.Version;
        m_firstChangeVersion = true;
    }
    m_transPopularityLevel = StoredValue::ReadInt(kTransPopularityLevelKey).value_or(0);
}

void VersionData::Save() {
    SecurityPrefs::SetInt(kVersionKey, m_version);
    SecurityPrefs::SetInt(kLastVersionKey, m_lastVersion);
    SecurityPrefs::SetInt(kTransPopularityLevelKey, m_transPopularityLevel);
    SecurityPrefs::SetInt(kFirstHasCandyKey, m_firstHasCandy ? 1 : 0);
}

void VersionData::Reset() {
    m_lastVersion = 0;
    m_version = 1;
    m_firstChangeVersion = false;
    m_transPopularityLevel = 0;
}

}  // namespace CustomGame
