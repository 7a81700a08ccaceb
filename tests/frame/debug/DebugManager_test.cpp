/*
 * Adds the same two log lines outside the editor and then inside it, and checks that only the
 * second pass writes Debug.txt to the save folder. A small host supplies the folder and the editor
 * flag.
 */
#include "frame/debug/DebugManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Host.h"
#include "engine/platform/LocalPhoneServices.h"

namespace CustomGame {
namespace {

class EditorHost : public Engine::Host {
public:
    // m_folder is declared before m_phone and so is initialised first. That order matters, because
    // m_phone is built from m_folder after the parameter has been moved away.
    EditorHost(std::string folder, bool editor)
        : m_folder(std::move(folder)), m_editor(editor), m_phone(m_folder, Engine::SystemLanguage::Other, {}) {}
    std::uint64_t RandomSeed() const override { return 1; }
    double LocalWallClock() const override { return 0; }
    void NextFrame(Engine::HostFrame&) override {}
    void EndFrame(const Engine::HostFrame&) override {}
    Engine::PhoneServices& Phone() override { return m_phone; }
    void RequestQuit() override {}
    const std::string& SaveFolder() const override { return m_folder; }
    bool InsideEditor() const override { return m_editor; }

private:
    std::string m_folder;
    bool m_editor;
    Engine::LocalPhoneServices m_phone;
};

TEST(DebugManager, KeepsAndWritesLinesOnlyInsideTheEditor) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("varrolin-debug-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Debug.txt";
    // The pass outside the editor must come first, since a file left by the other pass would make
    // its check fail.
    for (bool editor : {false, true}) {
        EditorHost host(folder.string(), editor);
        Engine::Host::SetCurrent(&host);
        DebugManager::AddLog("first", 3);
        DebugManager::AddLog("second", 4);
        DebugManager::Log();
        // The host lives only for this pass of the loop, so the global pointer is cleared before
        // it is destroyed.
        Engine::Host::SetCurrent(nullptr);
        EXPECT_EQ(std::filesystem::exists(file), editor);
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Each line appears once, so the ones added outside the editor were dropped and not held back
    // for the later write.
    EXPECT_EQ(text.str(), "(3)first\n(4)second\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace CustomGame
