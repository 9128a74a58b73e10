/*
 * Turns a line of text into a call on the driver, and the outcome into a line of JSON. The first
 * word picks an entry from a table, the entry's usage text decides how many words may follow, and
 * the entry's function reads them through a small checking wrapper. A command reports failure by
 * throwing: a runtime error from any depth ends up in one catch, which makes it the answer. The
 * usage text is therefore both the help and the rule for the word count, and must match what the
 * function reads.
 */
#include "drive/Commands.h"

#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Inspection.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"

using nlohmann::json;

namespace {

// In seconds: a day of waiting at once, and about 95 years of calendar either way.
constexpr double LongestWait = 86400;
constexpr double LongestClockShift = 3e9;

// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string_view> words) : _words(std::move(words)) {}

    // The index is not checked here. Run has already compared the number of words with the usage.
    std::string Word(size_t index) const { return std::string(_words[index]); }

    // That word and all after it, for what may have spaces in it.
    std::string Rest(size_t index) const { return {_words[index].begin(), _words.back().end()}; }

    // Both limits are themselves allowed. Without limits of its own, a command takes -100000 to
    // 100000.
    double Number(size_t index, double least = -1e5, double most = 1e5) const {
        const std::optional<double> number = ParseNumber(_words[index]);
        if (!number || *number < least || *number > most) {
            throw DriveError(
                fmt::format("{} is not a number from {} to {}", _words[index], least, most));
        }
        return *number;
    }

    // The finger is the first argument in each command that has one. A word that is no whole
    // number becomes -1, and so meets the same refusal as a negative one.
    int Finger() const {
        const int finger = ParseInt(_words[0]).value_or(-1);
        if (finger < 0) {
            throw DriveError("a finger is a whole number from 0 up");
        }
        return finger;
    }

    bool IsOn() const { return ParseSwitch(Word(0), "on", "off"); }
    Vec2 Pair(size_t first) const { return {Number(first), Number(first + 1)}; }
    Vec3 Point() const { return {Pair(0), Number(2)}; }

private:
    // Views into the one line being answered, which must outlive this object. Rest reads on from
    // the start of one word to the end of the last, spaces between included, which works only
    // while all the words lie in the same text.
    std::vector<std::string_view> _words;
};

using Args = const Arguments&;

struct Command {
    // Its arguments; the last takes the rest of the line when it ends in "...".
    const char* Usage;
    // Its result becomes the answer, to which "ok" is added afterwards.
    std::function<json(Driver&, Args)> Run;
};
using CommandTable = std::map<std::string_view, Command>;

// As the consumables' bar does when one of its buttons is tapped.
void Hold(Driver&, Args arguments) {
    // The first word is the name of an enum value; the second is a number from 0 to 15.
    const std::optional<HandObjectsTypes> kind = EnumFromName<HandObjectsTypes>(arguments.Word(0));
    if (!kind) {
        throw DriveError(fmt::format("{} is not a kind of thing to hold", arguments.Word(0)));
    }
    events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(
        *kind, static_cast<int>(arguments.Number(1, 0, 15)));
}

void ShiftCalendar(Driver&, Args arguments) {
    Calendar::Get().Shift(arguments.Number(0, -LongestClockShift, LongestClockShift));
}

json DescribeRecord(Driver&, Args) {
    // Kept under a key of its own, so that the "ok" added to the answer does not mix with the
    // record's fields.
    return {{"record", json::parse(SaveSystem::GetSaveBytes())}};
}

json ProbeGround(Driver&, Args arguments) {
    return {{"solid", TheTerrain().Field().IsSolid(arguments.Point())}};
}

json TakeShot(Driver& driver, Args arguments) {
    // The frame is drawn before the file is tried, and drawMs does not include writing it.
    const Driver::Shot shot = driver.Draw();
    if (!shot.Frame.SavePng(arguments.Rest(0))) {
        throw DriveError("cannot write " + arguments.Rest(0));
    }
    return {{"drawCalls", shot.Stats.DrawCalls},
            {"triangles", shot.Stats.Triangles},
            {"drawMs", shot.DrawMs}};
}

void AddActions(CommandTable& commands) {
    using enum ui::Screen::Phase;
    // Run must return JSON and the actions return nothing, so each is wrapped to give an empty
    // object.
    const auto add = [&](const char* name, const char* usage, auto action) {
        commands[name].Usage = usage;
        commands[name].Run = [action](Driver& game, Args arguments) {
            action(game, arguments);
            return json::object();
        };
    };
    add("boot", "", [](Driver& game, Args) { game.Boot(); });
    add("wait", "SECONDS", [](Driver& game, Args a) { game.Wait(a.Number(0, 0, LongestWait)); });
    add("tap", "NAME", [](Driver& game, Args a) { game.Tap(a.Word(0)); });
    add("down", "ID X Y", [](Driver& game, Args a) { game.Touch(Down, a.Finger(), a.Pair(1)); });
    add("move", "ID X Y", [](Driver& game, Args a) { game.Touch(Move, a.Finger(), a.Pair(1)); });
    add("up", "ID", [](Driver& game, Args a) { game.Lift(a.Finger()); });
    add("look", "X Y Z", [](Driver& game, Args a) { game.Look(a.Point()); });
    add("walk", "X Z", [](Driver& game, Args a) { game.Walk(a.Pair(0)); });
    add("place", "X Y Z", [](Driver& game, Args a) { game.Place(a.Point()); });
    add("carve", "X Y Z RADIUS", [](Driver& game, Args a) { game.Carve(a.Point(), a.Number(3)); });
    add("drop", "KEY X Y Z", [](Driver& game, Args a) {
        game.Drop(a.Word(0), {a.Number(1), a.Number(2), a.Number(3)});
    });
    add("hold", "KIND NUMBER", Hold);
    add("type", "TEXT...", [](Driver& game, Args a) { game.Type(a.Rest(0)); });
    add("erase", "", [](Driver& game, Args) { game.Erase(); });
    add("focus", "on|off", [](Driver& game, Args a) { game.SetFocus(a.IsOn()); });
    add("clock", "SECONDS", ShiftCalendar);
    // "set online off" passes "online" and "off"; a value of several words arrives whole.
    add("set", "KEY VALUE...", [](Driver& game, Args a) { game.Set(a.Word(0), a.Rest(1)); });
    add("quit", "", [](Driver& game, Args) { game.Quit(); });
}

void AddQuestions(CommandTable& commands) {
    // Unlike the actions, these return the answer themselves and need no wrapper.
    const auto add = [&](const char* name, const char* usage, auto answer) {
        commands[name] = {usage, answer};
    };
    add("ui", "", [](Driver&, Args) { return DescribeWidgets(); });
    add("world", "", [](Driver&, Args) { return DescribeWorld(); });
    add("record", "", DescribeRecord);
    add("ground", "X Y Z", ProbeGround);
    add("journal", "", [](Driver& game, Args) { return DescribeJournal(game.TakeJournal()); });
    add("stats", "", [](Driver& game, Args) { return DescribeStats(game.TakeTickTimes()); });
    add("shot", "FILE...", TakeShot);
}

const CommandTable& Commands() {
    // Filled on the first call and kept. The keys are views, which is sound because each name is a
    // string literal.
    static CommandTable commands;
    if (commands.empty()) {
        AddActions(commands);
        AddQuestions(commands);
    }
    return commands;
}

json Run(Driver& driver, const std::vector<std::string_view>& words) {
    // An empty line has no first word to look up, so it goes straight to the refusal below.
    const auto found = words.empty() ? Commands().end() : Commands().find(words.front());
    if (found == Commands().end()) {
        throw DriveError(
            fmt::format("there is no command \"{}\"", words.empty() ? "" : words.front()));
    }
    const std::string_view usage = found->second.Usage;
    // The command's name makes the one extra. "KEY VALUE..." has two words, so "set" needs at
    // least three and may have more, while "look" with "X Y Z" needs exactly four.
    const size_t wanted = SplitWords(usage).size() + 1;
    if (words.size() < wanted || (words.size() > wanted && !usage.ends_with("..."))) {
        throw DriveError(fmt::format("usage: {} {}", words.front(), usage));
    }
    // The name is dropped, so index 0 is the first argument.
    return found->second.Run(driver, Arguments({words.begin() + 1, words.end()}));
}

}  // namespace

std::string CommandLine::Answer(std::string_view line) {
    const std::vector<std::string_view> words = SplitWords(line);
    json answer;
    try {
        answer = Run(_driver, words);
        answer["ok"] = true;
        // Reached only when the command has succeeded, so a refused "quit" does not end the
        // session. An empty line has thrown by now, so there is a first word.
        _hasQuit = words.front() == "quit";
    } catch (const std::runtime_error& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // No indent keeps the answer on one line. An error may quote bytes from the input that are not
    // UTF-8; they are replaced, since dump would otherwise throw here, outside the try.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}
