#pragma once

#include <functional>
#include <memory>
#include <string>

#include "System/AudioSnapshot.h"
#include "System/WaveFile.h"

namespace kestrivalon {

// A tone playing on the sound server: one playback stream (role "event").
class SoundServerStream {
public:
    // Stops the tone; `ended` is not called afterwards.
    virtual ~SoundServerStream() = default;
    // A linear amplitude, like a gain slider; a change before the server made the stream
    // follows once it has.
    virtual void setVolume(float volume) = 0;
};

// One connection to the sound server (PulseAudio, or PipeWire's server for its clients), in the
// sound module: the sound server's library and its codecs are loaded with the module, at the
// first try to reach a server. It makes asynchronous calls only, on the GLib main loop that Qt's
// event dispatcher runs, and keeps a copy of the devices and recordings current through the
// server's change events. Only this header is shared with the module, so it holds nothing but
// the interface. Everything happens on the main thread.
class SoundServerConnection {
public:
    struct Events {
        // Connected: the copy is being read.
        std::function<void()> ready;
        // The copy was read in full, or changed since.
        std::function<void()> snapshotChanged;
        // The connection failed or ended; the owner drops it (it may do so in this call).
        std::function<void()> lost;
    };

    // Disconnects; no event comes afterwards. Streams made on it must be gone before.
    virtual ~SoundServerConnection() = default;

    // Dials the server given (an empty address: the one the user's session names), never
    // starting one. False when that fails at once; `lost` may have come already.
    virtual bool connect(const std::string& server) = 0;
    // The copy, or nothing until it has been read in full.
    virtual const AudioSnapshot* snapshot() const = 0;
    // Plays the samples (which must outlive the stream) at a linear volume; `ended` comes when the
    // server has played them out or the stream failed, possibly inside this call. Nothing when
    // the stream cannot be made.
    virtual std::unique_ptr<SoundServerStream> play(
        const WaveFile& wave, const std::string& name, float volume, std::function<void()> ended)
        = 0;
};

// The sound module's entry point, named `soundServerEntry`: a connection, not yet dialled, that
// names the application to the server.
using MakeSoundServerConnection
    = std::unique_ptr<SoundServerConnection>(const std::string& applicationName, SoundServerConnection::Events events);
inline constexpr const char* soundServerEntry = "kestrivalonMakeSoundServerConnection";

} // namespace kestrivalon
