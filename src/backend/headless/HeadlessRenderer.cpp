/*
 * Creates the memory surface first, then hands SdlRenderer a software renderer drawing into it.
 */
#include "backend/headless/HeadlessRenderer.h"

namespace backend {

HeadlessRenderer::HeadlessRenderer(FontLibrary& fonts)
    : CanvasSurface(), SdlRenderer(detail::SoftwareRenderer(surface_), fonts, surface_) {}

HeadlessRenderer::~HeadlessRenderer() = default;

}  // namespace backend
