#include "backend/headless/HeadlessRenderer.h"

namespace backend {

HeadlessRenderer::HeadlessRenderer(FontLibrary& fonts)
    : CanvasSurface(), SdlRenderer(detail::SoftwareRenderer(surface_), fonts) {}

HeadlessRenderer::~HeadlessRenderer() = default;

}  // namespace backend
