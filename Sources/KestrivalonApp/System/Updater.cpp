#include "System/Updater.h"

#include "System/UpdateConfiguration.h"

namespace kestrivalon {

std::optional<QString> Updater::feedHost()
{
    return UpdateConfiguration::ofBuild().feedHost();
}

} // namespace kestrivalon
