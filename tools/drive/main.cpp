/*
 * Runs the game without a window and answers commands read from standard input, one line at a
 * time. The command line fills one set of options, the text ones are checked and parsed, and a
 * loop then hands each line to the command reader and prints its answer. The driver lives until a
 * command quits or the input ends.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Commands.h"

namespace {

// Text without exactly two parts becomes 0x0 and a side that is no number becomes 0, so the range
// check below refuses bad text as well as bad sizes.
Int2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const Int2 size = sides.size() == 2
                          ? Int2(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0))
                          : Int2(0);
    // Clamping changes a size with either side outside 16 to 8192: 10000x720 becomes 8192x720,
    // differs, and is refused.
    if (glm::clamp(size, 16, 8192) != size) {
        throw FatalError("--size takes a width and a height, such as 1280x720");
    }
    return size;
}

template <class T>
T Require(std::optional<T> value, const std::string& complaint) {
    if (!value) {
        throw FatalError(complaint);
    }
    return std::move(*value);
}

void Drive(const DriverOptions& options) {
    std::optional<Driver> driver(options);
    CommandLine commands(*driver);
    std::string line;
    // The driver is tested before the read, so after a quit no further line is waited for.
    while (driver && std::getline(std::cin, line)) {
        const std::string answer = commands.Answer(line);
        // Before the answer, so that whoever reads it may start again on the same folder.
        if (commands.HasQuit()) {
            driver.reset();
        }
        // The flush matters: a program at the other end of a pipe waits for this answer before it
        // sends more.
        std::cout << answer << std::endl;
    }
    // Still set only when the input ended without a quit.
    if (driver) {
        driver->Quit();
    }
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    EngineOptions& engine = options.App.Engine;
    std::string recordFile;
    std::string size = "1280x720";
    std::string now = engine.Now.ToString();

    CLI::App commandLine(
        "Plays Trovenna with no window. Commands come on standard input: see docs/driver.md.",
        "trovenna-drive");
    commandLine.add_option("--data-dir", engine.DataFolder,
                           "Where the save lives; a temporary folder when left out");
    commandLine.add_option("--record", recordFile,
                           "JSON to store as the saved record before the start");
    commandLine.add_option("--seed", engine.Seed, "Of every random draw")->capture_default_str();
    commandLine.add_option("--size", size, "Of the screen, in pixels")->capture_default_str();
    commandLine.add_option("--language", options.App.Locale.Language, "The device's language")
        ->capture_default_str();
    commandLine.add_option("--region", options.App.Locale.Region, "The device's region")
        ->capture_default_str();
    commandLine.add_option("--now", now, "The local calendar at the start")->capture_default_str();
    commandLine.add_option("--assets", engine.AssetsFolder, "Another assets folder");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        engine.Pixels = ParseSize(size);
        engine.Now =
            Require(DateTime::Parse(now), "--now takes a date such as 2026-01-15T12:00:00");
        if (!recordFile.empty()) {
            options.Record = Require(ReadFile(recordFile), "cannot read " + recordFile);
        }
        Drive(options);
    } catch (const std::exception& error) {
        std::cerr << "trovenna-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
