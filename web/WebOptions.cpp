/*
 * Turns the argument list into a WebOptions, checking every value before it is stored. The parser
 * walks the list once, taking flags alone and other options together with the argument after them,
 * and stops at the first error. Numbers all go through one strict digit reader, which is given the
 * largest value allowed.
 */
#include "web/WebOptions.h"

#include <cerrno>
#include <cstdlib>

#include "src/services/NoticeUrl.h"

namespace {

constexpr int kLastLevel = 250;

// Checks the digits first because strtoull would also accept leading spaces and signs. Ten
// characters are enough for 4294967295, the largest limit used; leading zeros count towards the
// ten.
bool wholeNumber(const std::string& text, unsigned long long limit, unsigned long long& value) {
    if (text.empty() || text.size() > 10) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    errno = 0;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0 && value <= limit;
}

// KEY=INT, the value a decimal int with an optional minus sign.
bool parseSet(const std::string& text, std::vector<std::pair<std::string, int>>& sets) {
    // The first equals sign splits the text, so "a=b=1" has the value "b=1" and is refused.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) return false;
    const std::string value = text.substr(equals + 1);
    const bool negative = !value.empty() && value[0] == '-';
    unsigned long long magnitude = 0;
    // An int reaches one further below zero: -2147483648 is accepted, 2147483648 is not. The sign
    // is put back in long long, which holds both.
    const unsigned long long limit = negative ? 2147483648ull : 2147483647ull;
    if (!wholeNumber(negative ? value.substr(1) : value, limit, magnitude)) return false;
    const long long signedValue = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    sets.emplace_back(text.substr(0, equals), static_cast<int>(signedValue));
    return true;
}

}  // namespace

bool WebOptions::parse(const std::vector<std::string>& arguments, WebOptions& out, std::string& error) {
    // Filled apart from out, which therefore stays as it was when any argument is refused.
    WebOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--manual") {
            options.manual = true;
            continue;
        }
        if (name == "--trace") {
            options.trace = true;
            continue;
        }
        if (name != "--level" && name != "--seed" && name != "--notice-url" && name != "--set") {
            error = "unknown option '" + name + "'";
            return false;
        }
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return false;
        }
        // Takes the next argument whatever it looks like: "--level --trace" fails on the level
        // "--trace".
        const std::string& value = arguments[++i];
        unsigned long long number = 0;
        if (name == "--level") {
            // Zero is refused because it is the default, meaning that no level was asked for.
            if (!wholeNumber(value, kLastLevel, number) || number == 0) {
                error = "--level takes a level from 1 to 250, not '" + value + "'";
                return false;
            }
            options.level = static_cast<int>(number);
        } else if (name == "--seed") {
            if (!wholeNumber(value, 0xffffffffull, number)) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + value + "'";
                return false;
            }
            // Zero is a valid seed, so a flag has to tell it from no seed.
            options.seedGiven = true;
            options.seed = static_cast<unsigned int>(number);
        } else if (name == "--set") {
            // Pairs add up in the order given, even for the same key, whereas a repeated --level
            // or --seed keeps the last value.
            if (!parseSet(value, options.sets)) {
                error = "--set takes KEY=INT, not '" + value + "'";
                return false;
            }
        } else {
            if (!NoticeUrl::isAcceptable(value)) {
                error = NoticeUrl::refusal(value);
                return false;
            }
            options.noticeUrl = value;
        }
    }
    out = options;
    return true;
}
