#pragma once

namespace floe {

// Of this process, in megabytes.

double residentMemory();
double peakResidentMemory();
/// What is allocated and not yet freed.
double heapMemory();

}  // namespace floe
