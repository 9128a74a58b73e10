#pragma once

#include <deque>
#include <map>
#include <string>

namespace platform {

// What the stand-ins were asked to do, in place of doing it. It keeps only the latest calls.
class Journal {
public:
    static constexpr size_t Capacity = 4096;

    struct Call {
        std::string Service;
        std::string Name;
        std::map<std::string, std::string> Arguments;
    };

    void Record(Call call);
    // Those recorded since the last time.
    std::deque<Call> Take();

private:
    std::deque<Call> _calls;
};

}  // namespace platform
