#pragma once

#include <memory>

namespace qingya {

// Plays the background music in a loop; silent where there is no sound device.
class music_player {
public:
    music_player();
    ~music_player();

    void set_playing(bool playing);

private:
    struct output;

    bool playing_ = false;
    std::unique_ptr<output> output_;
};

}  // namespace qingya
