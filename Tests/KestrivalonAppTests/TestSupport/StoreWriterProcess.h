#pragma once

#include <QString>

namespace kestrivalon::storeWriter {

// The test program runs as one copy of the application's store instead of its tests when this
// variable is set: it claims the single instance as the program does (on the session bus, else
// with the lock file), opens the user defaults of the configuration folder it is given, makes the
// application model over them and then follows commands, one a line on its input, answering each
// with a line:
//   settings <key> <JSON>         changes one setting, through the model as a settings pane does
//   mark <prayer> <yyyy-mm-dd> <answer>
//   tasbih <beads>                a session of the after-salah tasbih, counted that far
//   custom <target>               a custom session of SubhanAllah to that target
//   count <presses>               presses of the tasbih counter, each counted and saved by the model
//   notice                        what the user is told of the saved data: "none", or
//                                 "copies <keys or files> reset <settings>", comma-separated
//   quit
// The first line it writes says how the claim went: "claimed" (once the model is made), "already
// running" or "cannot claim".
inline constexpr const char* variable = "KESTRIVALON_TEST_STORE_WRITER";

// Runs the copy until "quit" or the end of its input; its exit status.
int run();

} // namespace kestrivalon::storeWriter
