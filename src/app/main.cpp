/*
 * Reads the command line, settles where the save lives, and turns an exception from the game into
 * a message and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/WindowedGame.h"
#include "platform/desktop/DesktopDevice.h"

namespace {

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG base directory rules ask.
    if (dataHome && *dataHome == '/') {
        return std::string(dataHome) + "/trovenna";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/trovenna";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Trovenna: dig a deep hole, free what is buried, and ride the rope out.",
                         "trovenna");
    commandLine.footer("The mouse is a finger. WASD walks, Space jumps, E acts and Escape pauses.");
    commandLine.set_version_flag("--version", "Trovenna " + platform::BuiltVersion());
    // Set before the option is added, because `capture_default_str` copies the value it has then
    // into the help text.
    std::string dataFolder = DefaultDataFolder();
    commandLine.add_option("--data-dir", dataFolder, "Where the save lives")
        ->type_name("DIR")
        ->capture_default_str();
    // Returns from `main` on a bad argument, `--help` or `--version`, so no window opens for
    // those.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        PlayInWindow(dataFolder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trovenna: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
