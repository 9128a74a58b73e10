/*
 * Reads an enumeration's members from its source text, counting on from the last written value:
 * "A, B = 4, C" gives 0, 4 and 5.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    int next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(entry, '=');
        if (sides.size() == 2) {
            next = ParseInt(Trim(sides[1])).value();
        }
        members.push_back({Trim(sides[0]), next});
        ++next;
    }
    return members;
}
