/*
 * Feeds the rendered tune to the default sound device through a QIODevice that never reaches an
 * end. The tune is rendered and the sink made at the first change to playing for which a device
 * exists, and both are then kept.
 */
#include "screens/common/music_player.hpp"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <cstring>

#include "screens/common/music.hpp"

namespace qingya {
namespace {

class endless_tune final : public QIODevice {
public:
    endless_tune() { open(ReadOnly); }

    bool isSequential() const override { return true; }
    // Reports a whole tune at any position, so the sink never takes the source for exhausted.
    qint64 bytesAvailable() const override { return length() + QIODevice::bytesAvailable(); }

private:
    qint64 length() const { return std::ssize(samples_) * qint64{sizeof(std::int16_t)}; }

    qint64 readData(char* out, qint64 wanted) override {
        // A read stops at the end of the tune and the next starts from the beginning: with 100
        // bytes left, a request for 400 gets 100.
        const qint64 given = std::min(wanted, length() - next_);
        std::memcpy(out, reinterpret_cast<const char*>(samples_.data()) + next_, given);
        next_ = (next_ + given) % length();
        return given;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    std::vector<std::int16_t> samples_ = music::render_loop();
    qint64 next_ = 0;
};

QAudioFormat tune_format() {
    QAudioFormat format;
    format.setSampleRate(music::sample_rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

struct music_player::output {
    explicit output(const QAudioDevice& device) : sink(device, tune_format()) {
        // Half a second, which outlasts the game's longest step.
        sink.setBufferSize(music::sample_rate);
    }

    // Declared before the sink, so it is destroyed after the sink that reads from it.
    endless_tune tune;
    QAudioSink sink;
};

music_player::music_player() = default;

// Defined here because unique_ptr needs the complete output type to delete it.
music_player::~music_player() = default;

void music_player::set_playing(bool playing) {
    if (std::exchange(playing_, playing) == playing) return;
    if (!output_) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        output_ = std::make_unique<output>(device);
    }
    playing ? output_->sink.start(&output_->tune) : output_->sink.stop();
}

}  // namespace qingya
