/*
 * Sets up the Qt application, the data folder and the random seed, then creates the game and
 * drives it from a repeating timer until the event loop ends.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <random>

#include "core/settings.hpp"
#include "platform/application.hpp"
#include "platform/random.hpp"
#include "screens/common/music_player.hpp"
#include "screens/common/shell.hpp"

namespace {

constexpr int frame_milliseconds = 16;
// After a stall the game goes on where it was; it does not race to catch up.
constexpr float longest_frame = 0.1f;

}  // namespace

int main(int argc, char** argv) {
    using namespace qingya;

    QApplication app(argc, argv);
    QApplication::setApplicationName("qingya");
    // Comes after the application name is set, because Qt builds this path from it.
    application::set_data_folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    rng::seed(std::random_device()());

    shell game;
    game.canvas().show();
    music_player music;

    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([&] {
        // Milliseconds become seconds: a 16 ms frame passes 0.016, while a stall of 2 seconds
        // passes only 0.1.
        game.run_frame(std::min(longest_frame, static_cast<float>(clock.restart()) / 1000));
        music.set_playing(settings().music);
    });
    timer.start(frame_milliseconds);
    return QApplication::exec();
}
