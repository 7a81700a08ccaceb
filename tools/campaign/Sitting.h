#pragma once
// One sitting of the campaign: one launch of the game on the playtest host, fed a few script lines at a time.
// Every line also goes to the transcript, so that the whole campaign can be played again as a plain script.
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/playtest/PlaytestDriver.h"

namespace Campaign {

/// A step the game did not take: the script's failure report.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Sitting {
public:
    /// Launches the game on `saveDir`; the wall clock starts `clockAhead` seconds after the playtest's start.
    Sitting(std::uint64_t seed, const std::string& saveDir, double clockAhead, std::vector<std::string>& transcript);

    /// Runs script lines (joined by newlines); throws Stuck with the report when one fails.
    void Do(const std::string& lines);
    /// A playtest value, read with `print`.
    std::string Read(const std::string& value);
    int ReadInt(const std::string& value);
    /// Whether `tap OBJECT` found the object; a miss is not a failure (the lines after it do not run).
    bool TryTap(const std::string& object);

    /// Seconds of wall clock since the playtest's start, and frames run in this launch.
    double Elapsed() const;
    std::uint64_t Frames() const;

private:
    std::ostringstream m_out;
    std::unique_ptr<CustomGame::Playtest::Driver> m_driver;
    std::vector<std::string>& m_transcript;
};

}  // namespace Campaign
