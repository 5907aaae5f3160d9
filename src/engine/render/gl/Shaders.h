#pragma once

#include <cstdint>
#include <string>

namespace tuskwatch {

/// Its inputs are the members of `MeshVertex`, in order.
std::string VertexShaderSource();
/// Does only what `MeshBatch::features` asks for: a software rasteriser pays for every branch, taken or not.
std::string FragmentShaderSource(uint8_t features);

}  // namespace tuskwatch
