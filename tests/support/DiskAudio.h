#pragma once
// The audio device as SDL's disk driver: what the game mixes is written to a file in real time, so a test can
// hear it. Made before the audio system opens its device; the driver in use before comes back afterwards.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

class DiskAudio {
public:
    explicit DiskAudio(const std::string& name)
        : m_file((std::filesystem::temp_directory_path() /
                  ("varrolin-" + name + "-" + std::to_string(::getpid()) + ".raw"))
                     .string()) {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        m_oldDriver = old ? old : "";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
    }
    ~DiskAudio() {
        if (m_oldDriver.empty())
            ::unsetenv("SDL_AUDIODRIVER");
        else
            ::setenv("SDL_AUDIODRIVER", m_oldDriver.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove(m_file, ec);
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    /// The level (root mean square of the 16-bit samples) of what is mixed over the next ms milliseconds, after
    /// waiting settleMs for a change of volume to be heard.
    double Level(int ms, int settleMs = 150) const {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        const auto from = std::filesystem::file_size(m_file);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        const auto to = std::filesystem::file_size(m_file);
        std::ifstream in(m_file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from & ~std::uintmax_t(3)));
        std::vector<std::int16_t> samples((to - from) / 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        double sum = 0;
        for (std::int16_t s : samples) sum += double(s) * s;
        return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
    }

private:
    std::string m_file;
    std::string m_oldDriver;
};

}  // namespace Testing
