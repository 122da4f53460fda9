#pragma once

// The prayer-time calculation library: solar-position astronomy with the published
// calculation methods. It knows nothing of the rest of the system.
namespace prayertimes {
} // namespace prayertimes
