#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drive/Driver.h"

struct MonkeyOptions {
    uint32_t Seed = 1;
    double GameMinutes = 10;
    // Where the save lives across the restarts; a temporary folder when left out.
    std::string DataFolder;
    // Prints each action as it is done.
    bool IsTalkative = false;
};

// What a run of the monkey found.
struct MonkeyReport {
    int Actions = 0;
    int Restarts = 0;
    // Resident memory after the first boot, and at the end.
    double FirstMegabytes = 0;
    double LastMegabytes = 0;
    // Each a line: what was done, and what went wrong.
    std::vector<std::string> Faults;
};

// Plays the game the way nobody would: taps whatever is on the screen, drags, digs, walks, waits,
// loses the focus, jumps the calendar, turns ads, the store and the network every way, and
// restarts, cleanly or as a power cut. After each action it checks that nothing was logged as an
// error and that no balance went below zero; now and then, that the player can still get back to
// digging.
class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();

    MonkeyReport Play();

private:
    void Start();
    void Act();
    void Check(const std::string& action);
    bool CanGetBackToDigging();

    std::string TapSomething();
    std::string Dig();
    std::string Drag();
    std::string Stroll();
    std::string Rest();
    std::string VisitAStation();
    std::string LoseFocus();
    std::string ChangeTheWorld();
    std::string JumpTheCalendar();
    std::string Restart();

    int Between(int low, int high);
    double Between(double low, double high);
    template <class T>
    const T& OneOf(const std::vector<T>& choices);

    MonkeyOptions _options;
    std::optional<TemporaryFolder> _temporaryFolder;
    std::mt19937 _random;
    std::unique_ptr<Driver> _game;
    MonkeyReport _report;
};
