// Plays the game at random for a while, and says what went wrong.

#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "drive/Monkey.h"

// Options left out keep the defaults of MonkeyOptions. Help and arguments that cannot be parsed
// end the program inside CLI11_PARSE, before any play.
int main(int argc, char** argv) {
    MonkeyOptions options;
    CLI::App commandLine(
        "Plays Trovenna at random, restarts included, and lists every logged error, negative "
        "balance and dead end it met.",
        "trovenna-monkey");
    commandLine.add_option("--seed", options.Seed, "Of the monkey and of the game")
        ->capture_default_str();
    commandLine.add_option("--minutes", options.GameMinutes, "Of play, in game time")
        ->capture_default_str();
    commandLine.add_option("--data-dir", options.DataFolder,
                           "Where the save lives; a temporary folder when left out");
    commandLine.add_flag("--talk", options.IsTalkative, "Prints each action");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const MonkeyReport report = Monkey(options).Play();
        fmt::print(
            "{} actions, {} restarts; resident memory {:.0f} MB at the start, {:.0f} MB at "
            "the end\n",
            report.Actions, report.Restarts, report.FirstMegabytes, report.LastMegabytes);
        // Each fault gets a line of its own with a fixed first word, so a script can pick them out
        // of the output.
        for (const std::string& fault : report.Faults) {
            fmt::print("FAULT {}\n", fault);
        }
        // A run that finishes but met a fault fails like one that threw. The two differ in where
        // they report: faults go to standard output, an exception to standard error.
        return report.Faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "trovenna-monkey: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
