#pragma once
// Marks the priority mapping of the work-order local source, which copies rows and records itself.
namespace qorsdk {

class PriorityLocalMapper {};

}  // namespace qorsdk
