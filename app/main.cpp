/*
 * Runs the app on the parsed command line, or exits with the parser's code.
 */
#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto commandLine = CommandLine::Parse(argc, argv, exitCode);
    if (!commandLine) return exitCode;
    App app(std::move(*commandLine));
    return app.Run();
}
