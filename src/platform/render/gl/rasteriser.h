// What draws the frames that the GL is handed: a GPU, or a rasteriser in software on the CPU. The two want frames
// handed to them differently, and the GL's renderer name tells them apart.
#pragma once

#include <string_view>

enum class Rasteriser { Gpu, Software };

// Any name not known to be a software rasteriser's is a GPU's, as on every phone.
Rasteriser RasteriserNamed(std::string_view rendererName);
