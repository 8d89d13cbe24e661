/*
 * Runs ScriptRunner inside the test process against a host that does nothing but count frames, so
 * limits, error texts and stops can be checked without the game. A script travels through a real
 * pipe: a thread writes it, ScriptLineReader reads the other end, and the runner steps the host.
 * The host's stop flag is seen by both the runner and the reader, so a stop can end a running
 * command as well as a wait for input. The tests judge a run by its exit code and by the number of
 * frames stepped, and the refusals also by their stderr text.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

/// A game that only counts frames: each frame is `dt` of game time.
class CountingHost : public ScriptHost {
public:
    double dt = 1.0 / 60.0;
    long frames = 0;
    // The answer to whatever condition a wait_until asks about. Left false, it makes such a wait
    // run until its timeout or a stop.
    bool ready = false;
    // The default of -1 never matches, as frames counts up from 0.
    long stopAtFrame = -1; ///< the frame after which a stop is asked for
    // Atomic because a test may set it from another thread while the runner and reader are polling
    // it.
    std::atomic<bool> stop{false};

    void StepFrame() override {
        ++frames;
        if (frames == stopAtFrame) stop = true;
    }
    // Time is derived from the frame count, so it moves only when a frame is stepped: 60 frames at
    // the default dt make one second.
    double GameTime() const override { return static_cast<double>(frames) * dt; }
    double FrameSeconds() const override { return dt; }
    bool StopRequested() const override { return stop.load(); }
    std::string Click(const std::string&) override { return {}; }
    std::string Touch(const std::string&, float, float) override { return {}; }
    std::string Swipe(const std::string&) override { return {}; }
    std::string AnswerAd(const std::string&) override { return {}; }
    std::string Screenshot(const std::string&) override { return {}; }
    bool ConditionHolds(const nlohmann::json&, std::string&) override { return ready; }
    nlohmann::json Dump() override { return {{"frame", frames}}; }
};

/// A pipe whose write end the test feeds; the runner reads the other.
struct Pipe {
    // A value of -1 marks an end that is not open, which the destructor skips.
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe(fds), 0); }
    ~Pipe() {
        for (int fd : fds)
            if (fd >= 0) close(fd);
    }
    void Write(const std::string& text) {
        ASSERT_EQ(write(fds[1], text.data(), text.size()), ssize_t(text.size()));
    }
    // Closing the write end is what gives the reader its end of input. Resetting the descriptor to
    // -1 keeps the destructor from closing the same number twice.
    void CloseWriter() {
        close(fds[1]);
        fds[1] = -1;
    }
};

struct Outcome {
    int exitCode;
    std::string err;
};

Outcome RunScript(CountingHost& host, const std::string& script) {
    Pipe pipe;
    // The write needs its own thread: a script larger than the pipe's buffer, such as the one with
    // an overlong line, would block here with nobody reading yet.
    std::thread writer([&] {
        pipe.Write(script);
        pipe.CloseWriter();
    });
    ScriptLineReader reader(pipe.fds[0], [&] { return host.StopRequested(); });
    std::ostringstream out;
    testing::internal::CaptureStderr();
    // The name "s" becomes the prefix of error messages, as in "s:1:" for the first line.
    int code = ScriptRunner(host, reader, out, "s").Run();
    std::string err = testing::internal::GetCapturedStderr();
    // The thread uses pipe and script by reference and must be joined before they go out of scope;
    // destroying an unjoined thread would end the program.
    writer.join();
    return {code, err};
}

TEST(ScriptRunner, RefusesWaitsAndFrameCountsPastTheBoundsBeforeRunningAFrame) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"op":"wait","seconds":1e9})", "s:1: wait: \"seconds\" must be at most 3600 s"},
        {R"({"op":"wait","seconds":3601})", "s:1: wait: \"seconds\" must be at most 3600 s"},
        {R"({"op":"frames","n":10000000})", "s:1: frames: \"n\" must be a whole number from 0 to 360000"},
        {R"({"op":"frames","n":1e400})", "s:1: not valid JSON at column 20: number overflow parsing '1e400'"},
        {R"({"op":"wait_until","ready":true,"timeout":1e9})",
         "s:1: wait_until: \"timeout\" must be at most 3600 s"},
        {R"({"op":"wait","seconds":-1})", "s:1: wait: \"seconds\" must be a number of at least 0"},
    };
    for (const Case& c : cases) {
        CountingHost host;
        Outcome o = RunScript(host, std::string(c.line) + "\n");
        EXPECT_EQ(o.exitCode, 3) << c.line;
        // A match at position 0 means the message starts with the reason, so text after it is
        // allowed.
        EXPECT_EQ(o.err.rfind(c.reason, 0), 0u) << c.line << ": " << o.err;
        EXPECT_EQ(host.frames, 0) << c.line;
    }
    // At a tiny step, an hour is too many frames to run.
    CountingHost fine;
    // 3600 seconds is within the limit on seconds, but at this step it makes 36,000,000 frames. At
    // the default step it would be 216,000, under the 360,000 allowed.
    fine.dt = 0.0001;
    Outcome o = RunScript(fine, R"({"op":"wait","seconds":3600})"
                                "\n");
    EXPECT_EQ(o.exitCode, 3);
    EXPECT_NE(o.err.find("more than 360000 frames"), std::string::npos) << o.err;
    EXPECT_EQ(fine.frames, 0);
}

TEST(ScriptRunner, ALineLongerThanTheCapFailsNamingItsLine) {
    CountingHost host;
    // The middle line is 10 bytes over the cap. The first line has already run its one frame when
    // the second fails, and the third does not run, so the count stays at 1.
    std::string script = R"({"op":"frames","n":1})"
                         "\n" +
                         std::string(ScriptLineReader::kMaxLineBytes + 10, ' ') +
                         "\n"
                         R"({"op":"frames","n":1})"
                         "\n";
    Outcome o = RunScript(host, script);
    EXPECT_EQ(o.exitCode, 3);
    EXPECT_EQ(o.err.rfind("s:2: the line is longer than 1048576 bytes", 0), 0u) << o.err;
    EXPECT_EQ(host.frames, 1);
    // Just under the cap is a line like any other; the last line needs no end of line.
    CountingHost full;
    // The command is 21 characters long, so the line comes to 9 bytes under the cap. The leading
    // spaces are plain JSON whitespace.
    o = RunScript(full, std::string(ScriptLineReader::kMaxLineBytes - 30, ' ') + R"({"op":"frames","n":2})");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(full.frames, 2);
}

TEST(ScriptRunner, AStopEndsEveryLongCommandWithinAFrame) {
    // Left alone, each of these would run far past 10 frames; the 3000 second wait alone is
    // 180,000.
    for (const char* line : {R"({"op":"wait","seconds":3000})", R"({"op":"frames","n":300000})",
                             R"({"op":"wait_until","ready":true,"timeout":3000})"}) {
        CountingHost host;
        host.stopAtFrame = 10;
        Outcome o = RunScript(host, std::string(line) + "\n"
                                                        R"({"op":"frames","n":5})"
                                                        "\n");
        EXPECT_EQ(o.exitCode, 0) << line << ": " << o.err;
        // Exactly 10 also shows that the command on the next line was dropped, as it would have
        // brought the count to 15.
        EXPECT_EQ(host.frames, 10) << line;
    }
}

TEST(ScriptRunner, AStopEndsAWaitForTheNextLineOfASilentPipe) {
    CountingHost host;
    Pipe pipe;
    // The writer stays open after this line, so the reader gets no end of input and only the stop
    // can end the run. One short line fits in the pipe's buffer, so writing before anything reads
    // does not block.
    pipe.Write(R"({"op":"frames","n":3})"
               "\n");
    std::thread stopper([&] {
        // The delay gives the three frames time to run and the reader time to start waiting on the
        // empty pipe.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        host.stop = true;
    });
    ScriptLineReader reader(pipe.fds[0], [&] { return host.StopRequested(); });
    std::ostringstream out;
    EXPECT_EQ(ScriptRunner(host, reader, out, "stdin").Run(), 0);
    EXPECT_EQ(host.frames, 3);
    stopper.join();
}

} // namespace
