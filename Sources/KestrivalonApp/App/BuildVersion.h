#pragma once

#include <QString>

namespace kestrivalon {

// The version this program was built as (cmake/KestrivalonVersion.cmake): the same the Debian
// package carries.
namespace BuildVersion {

// The project's version, "0.1.0"; `main()` makes it the application's version.
QString shortVersion();
// The build number, "42": the packaging's, else the commit count; empty when the build had none.
QString buildNumber();

} // namespace BuildVersion

} // namespace kestrivalon
