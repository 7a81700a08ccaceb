// Preloaded into build/varrolin by tools/bench/bench.sh to time a launch from outside the game:
// - first_picture: seconds from VARROLIN_LAUNCH_T0 (wall clock, ns, taken just before the launch) to the end
//   of the first SDL_GL_SwapWindow, the moment the first frame is presented;
// - touch_answered: from the first picture on, a left click on the hub's play button (VARROLIN_LAUNCH_TAP,
//   "X,Y" in window points; default the middle of the bottom bar of a 540x960 window) every quarter second;
//   the first click that a button takes (its button sound starts within three frames of the release) ends
//   the watch. The game is then asked to quit as the window's close button would.
// The figures go as one line to the file VARROLIN_LAUNCH_PROBE.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kFramesBetweenClicks = 15;
constexpr int kAnswerFrames = 3;
constexpr double kGiveUpSeconds = 40;

double Now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Probe {
    double t0 = Now();
    int tapX = 270, tapY = 870;
    long frames = 0;
    double firstPicture = -1, answered = -1;
    long lastRelease = -1000;  // frame of the last click's release
    int clicks = 0;
    int phase = 0;  // 0 idle, 1 press due, 2 release due
    bool quitSent = false, written = false;
    int strayPlays = 0;  // one-shot sounds that no click of ours preceded

    Probe() {
        if (const char* t = std::getenv("VARROLIN_LAUNCH_T0")) t0 = std::strtod(t, nullptr) * 1e-9;
        if (const char* p = std::getenv("VARROLIN_LAUNCH_TAP")) std::sscanf(p, "%d,%d", &tapX, &tapY);
    }

    void Write() {
        if (written) return;
        written = true;
        const char* path = std::getenv("VARROLIN_LAUNCH_PROBE");
        FILE* f = path ? std::fopen(path, "w") : stderr;
        if (!f) return;
        std::fprintf(f, "first_picture %.3f", firstPicture);
        if (answered >= 0)
            std::fprintf(f, " touch_answered %.3f", answered);
        else
            std::fprintf(f, " touch_answered none");
        std::fprintf(f, " clicks %d stray_sounds %d\n", clicks, strayPlays);
        if (f != stderr) std::fclose(f);
    }
};

Probe& P() {
    static Probe probe;
    return probe;
}

template <typename F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void Heard(int loops) {
    Probe& p = P();
    if (loops != 0 || p.answered >= 0) return;
    if (p.frames - p.lastRelease <= kAnswerFrames) {
        p.answered = Now() - p.t0;
        p.Write();
    } else {
        ++p.strayPlays;
    }
}

}  // namespace

extern "C" {

void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto real = Real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    real(window);
    Probe& p = P();
    if (p.firstPicture < 0) p.firstPicture = Now() - p.t0;
    ++p.frames;
    if (p.answered < 0 && p.phase == 0 && p.frames % kFramesBetweenClicks == 0) p.phase = 1;
    if (p.answered < 0 && Now() - p.t0 > kGiveUpSeconds) p.Write();
}

int SDL_PollEvent(SDL_Event* event) {
    static auto real = Real<int (*)(SDL_Event*)>("SDL_PollEvent");
    Probe& p = P();
    if (event && !p.quitSent && (p.written || p.answered >= 0)) {
        p.quitSent = true;
        *event = {};
        event->type = SDL_QUIT;
        return 1;
    }
    if (event && p.phase != 0) {
        // One event per frame: the press in one frame, the release in the next, as a quick tap.
        *event = {};
        event->type = p.phase == 1 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event->button.button = SDL_BUTTON_LEFT;
        event->button.state = p.phase == 1 ? SDL_PRESSED : SDL_RELEASED;
        event->button.clicks = 1;
        event->button.x = p.tapX;
        event->button.y = p.tapY;
        if (p.phase == 1) {
            p.phase = 3;  // the release waits for the next frame
        } else {
            p.phase = 0;
            p.lastRelease = p.frames;
            ++p.clicks;
        }
        return 1;
    }
    const int got = real(event);
    if (!got && p.phase == 3) p.phase = 2;  // the frame's events are done: release in the next frame
    return got;
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    static auto real = Real<int (*)(int, Mix_Chunk*, int)>("Mix_PlayChannel");
    Heard(loops);
    return real(channel, chunk, loops);
}

int Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
    static auto real = Real<int (*)(int, Mix_Chunk*, int, int)>("Mix_PlayChannelTimed");
    Heard(loops);
    return real(channel, chunk, loops, ticks);
}
}
