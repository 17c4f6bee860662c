// Reads a 1,000-record array of the 33-field work-order record (29 scalars and four nested
// blocks) with the HTTP client's settings, and compares it with RapidJSON's DOM parse of the
// same text.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/workorder/WorkOrderRemote.h"
#include "qorsdk/json/Record.h"

namespace {

namespace j = qorsdk::json;
using Order = qorsdk::remote::WorkOrderRemote;

// One page as the service sends it: every key present, texts of typical lengths.
std::string makePage(int count) {
    std::vector<Order> orders;
    for (int i = 0; i < count; ++i) {
        Order o;
        const std::string n = std::to_string(i);
        o.assignee = "Technician " + n;
        o.callDate = "2024-03-0" + std::to_string(i % 9 + 1) + "T10:15:00.000Z";
        o.caller = "Store manager";
        o.categoryName = "Maintenance";
        o.completeDate = "2024-03-11T16:45:30.000Z";
        o.contractId = 1000 + i;
        o.createUserId = 77;
        o.createUserIdentity = "user" + n + "@example.com";
        o.id = 500000 + i;
        o.locationId = 9000 + i % 50;
        o.nte = Order::Nte{.currencyId = 1, .nteValue = 250.0f, .price = 199.99f, .tax = 8.25f, .tax2 = 0.0f,
                           .tax2Type = "VAT"};
        o.problem = Order::Problem{.code = "LEAK", .description = "Water leak under the \"sink\" in unit " + n,
                                   .source = "Phone"};
        o.projectId = 12;
        o.providerId = 3400 + i % 20;
        o.providerPriorityName = "P2 - 24 hours";
        o.purchaseOrderNumber = "PO-" + n;
        o.reassignDate = "2024-03-02T08:00:00.000Z";
        o.recordId = 700000 + i;
        o.scheduleDate = "2024-03-05T09:00:00.000Z";
        o.status = Order::Status{.extended = "On site", .id = 4, .primary = "IN PROGRESS"};
        o.subscriberId = 2014;
        o.subscriberPriorityName = "Urgent";
        o.trade = Order::Trade{.id = 8, .primaryTrade = "Plumbing", .trade = "Plumbing - general"};
        o.updateDate = "2024-03-10T12:00:00.000Z";
        o.updateUserId = 78;
        o.updateUserIdentity = "dispatcher@example.com";
        o.userIdentity = "owner@example.com";
        o.weatherEventId = i % 3;
        o.workOrderNumber = "WO" + std::to_string(100000 + i);
        o.resolution = "Replaced the trap and the supply line; tested for leaks.";
        o.expirationDate = "2024-04-01T00:00:00.000Z";
        o.approvalCode = "AC" + n;
        o.isInvoiced = i % 2 == 0;
        orders.push_back(std::move(o));
    }
    return j::httpClientJson().encode(orders);
}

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
