// Opening the devotional pages of the app window on the shipped content, from the page's creation
// to its cards laid out and painted once: the adhkar page on its opening category and with every
// entry listed, and the feelings page on a chosen feeling. Offscreen, on fake platform services.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "AppWindow/AdhkarView.h"
#include "AppWindow/FeelingsView.h"
#include "Views/SystemSearchField.h"
#include "TestSupport/DevotionalFixtures.h"

using namespace kestrivalon;
using namespace kestrivalon::devotionalFixtures;

namespace {

DevotionalModel& loadedModel()
{
    static DevotionalModel* setup = [] {
        auto* model = new DevotionalModel(shippedLibrary("en"));
        model->load();
        model->model().defaults().set(Json("anxious"), "feelings.selected");
        return model;
    }();
    return *setup;
}

// Shows the page at the app window's page size, lets it lay out and paint, and closes it.
void open(QWidget& page)
{
    page.resize(1000, 800);
    page.show();
    QCoreApplication::processEvents();
    page.hide();
}

void adhkarPage(benchmark::State& state, bool everyEntry)
{
    DevotionalModel& setup = loadedModel();
    std::size_t cards = 0;
    for (auto _ : state) {
        AdhkarView page(setup.model(), {}, false);
        if (everyEntry) {
            // A query without words lists every entry of every category.
            page.searchField()->setText(QStringLiteral("?"));
        }
        open(page);
        // The cards of the page as measured: with every entry, all of them, not the opening category's.
        cards = page.entryIDs().size();
    }
    state.counters["cards"] = static_cast<double>(cards);
}

void openAdhkarPage(benchmark::State& state)
{
    adhkarPage(state, false);
}

void openAdhkarPageWithEveryEntry(benchmark::State& state)
{
    adhkarPage(state, true);
}

void openFeelingsPage(benchmark::State& state)
{
    DevotionalModel& setup = loadedModel();
    for (auto _ : state) {
        FeelingsView page(setup.model(), false);
        open(page);
        benchmark::DoNotOptimize(page.counterText());
    }
}

} // namespace

BENCHMARK(openAdhkarPage)->Unit(benchmark::kMillisecond);
BENCHMARK(openAdhkarPageWithEveryEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(openFeelingsPage)->Unit(benchmark::kMillisecond);
