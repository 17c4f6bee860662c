// Reads a 1,000-record array of the 33-field work-order record (29 scalars and four nested
// blocks) with the HTTP client's settings, and compares it with RapidJSON's DOM parse of the
// same text.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../support/WorkOrderPage.h"
#include "data/core/remote/models/workorder/WorkOrderRemote.h"
#include "qorsdk/json/Record.h"

namespace {

namespace j = qorsdk::json;
using Order = qorsdk::remote::WorkOrderRemote;

// One page as the service sends it.
std::string makePage(int count) { return j::httpClientJson().encode(qorsdk::bench::workOrderRows(count)); }

const std::string& page() {
    static const std::string text = makePage(1000);
    return text;
}

void BM_RapidJsonDomParse(benchmark::State& state) {
    const std::string& text = page();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.data(), text.size());
        if (doc.HasParseError() || doc.Size() != 1000) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonDomParse)->Unit(benchmark::kMicrosecond);

void BM_ReadTree(benchmark::State& state) {
    const std::string& text = page();
    std::size_t treeBytes = 0;
    for (auto _ : state) {
        auto doc = j::Document::parse(text, {true, 200});
        treeBytes = doc.memoryUsage();
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    // What the tree holds beside the body it reads, per byte of that body.
    state.counters["tree_bytes_per_body_byte"] = static_cast<double>(treeBytes) / static_cast<double>(text.size());
}
BENCHMARK(BM_ReadTree)->Unit(benchmark::kMicrosecond);

void BM_ReadRecords(benchmark::State& state) {
    const std::string& text = page();
    for (auto _ : state) {
        auto orders = j::httpClientJson().decode<std::vector<Order>>(text);
        if (orders.size() != 1000) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(orders);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMicrosecond);

void BM_WriteRecords(benchmark::State& state) {
    const auto orders = j::httpClientJson().decode<std::vector<Order>>(page());
    for (auto _ : state) {
        auto text = j::httpClientJson().encode(orders);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
