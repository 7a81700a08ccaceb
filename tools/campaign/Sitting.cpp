/*
 * Feeds script text to one playtest driver and turns each failed run into a Stuck carrying the
 * driver's report. The driver prints into the shared m_out, which Do, Read and TryTap empty before
 * they run anything, so its content belongs to the latest run alone. Do and TryTap also append to
 * the caller's transcript.
 */
#include "Sitting.h"

#include <fmt/format.h>

namespace Campaign {

Sitting::Sitting(std::uint64_t seed, const std::string& saveDir, double clockAhead,
                 std::vector<std::string>& transcript)
    : m_transcript(transcript) {
    CustomGame::Playtest::Options options;
    options.seed = seed;
    options.saveDir = saveDir;
    // m_out is declared before m_driver, so it is already built here and outlives the driver.
    m_driver = std::make_unique<CustomGame::Playtest::Driver>(options, m_out);
    std::string error;
    if (!m_driver->Open(error)) throw Stuck("cannot launch the game: " + error);
    // Going through Do puts the clock step in the transcript too; the format rounds to whole
    // seconds.
    if (clockAhead > 0) Do(fmt::format("clock {:.0f}", clockAhead));
}

void Sitting::Do(const std::string& lines) {
    m_out.str("");
    // Recorded before the run, so a failing step is still the transcript's last entry.
    m_transcript.push_back(lines);
    if (m_driver->Run(lines) != 0) throw Stuck(m_out.str());
}

std::string Sitting::Read(const std::string& value) {
    // A print changes nothing in the play; the transcript leaves it out.
    m_out.str("");
    if (m_driver->Run("print " + value) != 0) throw Stuck(m_out.str());
    std::string line = m_out.str();
    const auto eq = line.find('=');
    if (eq == std::string::npos) throw Stuck("no value printed for " + value);
    line = line.substr(eq + 1);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

int Sitting::ReadInt(const std::string& value) {
    const std::string text = Read(value);
    try {
        // "none" counts as 0, and stoi stops at the first non-digit, so "12.7" gives 12.
        return text == "none" ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        throw Stuck(value + " is not a number: " + text);
    }
}

bool Sitting::TryTap(const std::string& object) {
    m_out.str("");
    const std::string line = "tap " + object;
    if (m_driver->Run(line) == 0) {
        m_transcript.push_back(line);
        return true;
    }
    // A tap that found nothing ran frames only; the transcript keeps them as waiting.
    if (m_out.str().find("on screen, at rest and uncovered") == std::string::npos) throw Stuck(m_out.str());
    m_transcript.push_back("frames 300  # " + object + " was not there to tap");
    return false;
}

double Sitting::Elapsed() const {
    return m_driver->clock() - CustomGame::Playtest::StartClock();
}

std::uint64_t Sitting::Frames() const {
    return m_driver->frames();
}

}  // namespace Campaign
