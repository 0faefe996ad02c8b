#pragma once

#include <string>
#include <unordered_map>

namespace qingya::playtest {

// How often each thing has been tried, in this life and in all. A thing is a caption in a context, such as a screen or
// an event; captions that differ only in their digits are the same.
class novelty {
public:
    // 1 for what was never tried, and less with every try, most of all with those of this life.
    double of(const std::string& context, const std::string& caption) const;
    void note(const std::string& context, const std::string& caption);
    void begin_life();

private:
    struct tries {
        int this_life = 0;
        int ever = 0;
    };

    std::unordered_map<std::string, tries> tried_;
};

}  // namespace qingya::playtest
