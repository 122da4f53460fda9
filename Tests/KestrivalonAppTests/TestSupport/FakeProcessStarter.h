#pragma once

#include <vector>

#include "Localization/ProcessStarter.h"

namespace kestrivalon {

// Records every program it is asked to start; starts nothing.
class FakeProcessStarter final : public ProcessStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        starts.push_back({program, arguments});
        return startSucceeds;
    }

    std::vector<Start> starts;
    bool startSucceeds = true;
};

} // namespace kestrivalon
