#pragma once

// The canned answers the printouts benchmarks share.

#include <string>

namespace UdskrifterDecodeBench {

// The answer of listOversigt with Raekker overview rows of Østergård.
std::string OversigtAnswer(int Raekker);

} // namespace UdskrifterDecodeBench
