#include "backend/Backend.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <atomic>

#include "backend/art/PlaceholderArt.h"
#include "backend/headless/HeadlessRenderer.h"
#include "backend/headless/NullAudio.h"
#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/WindowRenderer.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "ui/TouchRouter.h"
#include "ui/LayoutPass.h"
#include "ui/UiScene.h"
#include "ui/UiServices.h"
#include "ui/driver/TestDriver.h"

namespace backend {

namespace {

// The library engine::Resources hands picture loads to while a backend lives.
std::atomic<SpriteLibrary*> resource_sprites{nullptr};

void RegisterSpriteResources() {
  engine::Resources::RegisterLoader<ui::Sprite>(
      {".png"}, [](const std::filesystem::path& file) -> std::shared_ptr<ui::Sprite> {
        SpriteLibrary* library = resource_sprites.load();
        if (library == nullptr) return nullptr;
        std::error_code ec;
        std::filesystem::path relative =
            std::filesystem::relative(file, engine::Application::assetsPath(), ec);
        if (ec || relative.empty()) return nullptr;
        relative.replace_extension();
        const std::u8string text = relative.generic_u8string();
        SpritePtr sprite = library->LoadSprite(
            std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        // The library keeps the picture; the engine's cache shares it.
        return std::const_pointer_cast<Sprite>(sprite);
      });
}

// Pixel buffers (the canvas, pictures scaled to their size on screen) come and go with screens.
// glibc raises its threshold for mapping a block of its own after each such block is freed, and
// from then on keeps them inside the heap, where the holes they leave stay resident; a fixed
// threshold keeps every buffer of 128 KB or more in a mapping of its own, given back when freed.
void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

Backend::Backend(const BackendOptions& options)
    : fonts_(std::make_unique<FontLibrary>(options.font)),
      art_(std::make_unique<PlaceholderArt>(*fonts_)),
      sprites_(std::make_unique<SpriteLibrary>(AssetLocator::Default(), art_.get())) {
  KeepLargeBlocksMapped();
  if (options.headless) {
    renderer_ = std::make_unique<HeadlessRenderer>(*fonts_);
  } else {
    auto window = WindowRenderer::Create(*fonts_, options.window);
    window_ = window.get();
    renderer_ = std::move(window);
  }
  if (options.headless || !options.sound) {
    audio_ = std::make_unique<NullAudio>(AssetLocator::Default());
  } else {
    audio_ = CreateAudio(AssetLocator::Default());
  }
  ui::UiServices::SetMeasurer(renderer_.get());
  ui::UiServices::SetSpriteSource(sprites_.get());
  resource_sprites.store(sprites_.get());
  RegisterSpriteResources();
}

Backend::~Backend() {
  if (screenshot_hook_) ui::DriverHooks::SetScreenshotHandler(nullptr);
  // Pictures already handed out stay valid: each keeps its own pixels.
  if (resource_sprites.load() == sprites_.get()) resource_sprites.store(nullptr);
  if (ui::UiServices::spriteSource() == sprites_.get()) ui::UiServices::SetSpriteSource(nullptr);
  if (&ui::UiServices::measurer() == renderer_.get()) ui::UiServices::SetMeasurer(nullptr);
  audio_.reset();
  renderer_.reset();
  sprites_.reset();
}

void Backend::Inject(const InputEvent& event) { injected_.push_back(event); }

std::vector<InputEvent> Backend::PollInput() {
  std::vector<InputEvent> events;
  if (window_ != nullptr) window_->PollInput(events);
  events.insert(events.end(), injected_.begin(), injected_.end());
  injected_.clear();
  return events;
}

std::vector<InputEvent> Backend::PumpInto(engine::Engine& engine) {
  std::vector<InputEvent> rest;
  std::vector<InputEvent> events = PollInput();
  if (!events.empty()) engine.MarkChanged();
  for (InputEvent& e : events) {
    switch (e.kind) {
      case InputKind::Back:
        engine.PressBack();
        break;
      case InputKind::Quit:
        engine.RequestQuit();
        break;
      case InputKind::FocusGained:
        engine.NotifyFocus(true);
        break;
      case InputKind::FocusLost:
        engine.NotifyFocus(false);
        break;
      default:
        rest.push_back(std::move(e));
        break;
    }
  }
  return rest;
}

void Backend::Route(const std::vector<InputEvent>& events, ui::TouchRouter& router) {
  for (const InputEvent& e : events) {
    const ui::Vec2 at{e.x, e.y};
    switch (e.kind) {
      case InputKind::TouchDown:
        router.PointerDown(at, e.pointer);
        break;
      case InputKind::TouchMove:
        router.PointerMove(at, e.pointer);
        break;
      case InputKind::TouchUp:
        router.PointerUp(at, e.pointer);
        break;
      case InputKind::Wheel:
        router.Wheel(at, ui::Vec2{e.wheel_x, e.wheel_y});
        break;
      case InputKind::TextInput:
        router.TypeText(e.text);
        break;
      case InputKind::Backspace:
        router.Backspace();
        break;
      case InputKind::Submit:
        router.Submit();
        break;
      default:
        break;
    }
  }
}

void Backend::Attach(ui::TouchRouter& router) {
  if (window_ == nullptr) return;
  window_->SetTextInput(router.focused() != nullptr);
  WindowRenderer* window = window_;
  router.onFocusChanged = [window](ui::InputField* field) { window->SetTextInput(field != nullptr); };
}

bool Backend::DrawDamage(engine::Engine& engine, bool all, bool show_all) {
  ui::RunLayout(engine);
  const std::vector<ui::SceneItem> items = ui::CollectScene(engine);
  engine::DamageList& damage = engine.damage();
  if (renderer_->canvasEpoch() != drawn_epoch_) drawn_.Forget();
  drawn_.Compare(items, damage);
  if (all) damage.AddAll();
  if (damage.empty() && !show_all) return false;
  const std::vector<engine::PixelRect> boxes = damage.boxes();
  renderer_->BeginUpdate();
  for (const engine::PixelRect& box : boxes) {
    ui::DrawRegion(items, drawn_.pixels(), box, ui::colors::kBlack, *renderer_);
  }
  renderer_->EndUpdate(show_all ? std::vector<engine::PixelRect>{damage.canvas()} : boxes);
  drawn_epoch_ = renderer_->canvasEpoch();
  if (!damage.empty()) {
    ++draw_stats_.frames;
    if (damage.all()) ++draw_stats_.full;
    // A new screen gives back at once (at most every ten seconds) what led to it; a screen that
    // only changes in places, once a minute.
    ReturnFreedMemory(damage.all() && !all ? 10000 : 60000);
    draw_stats_.pixels += static_cast<std::uint64_t>(damage.area());
  }
  damage.Clear();
  return true;
}

void Backend::ReturnFreedMemory(std::uint64_t interval_ms) {
  // What the screens, reads and texts before freed stays with the allocator otherwise and counts
  // as resident.
  const std::uint64_t now = SDL_GetTicks64();
  if (trimmed_at_ != 0 && now - trimmed_at_ < interval_ms) return;
  trimmed_at_ = now;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void Backend::DrawFrame(engine::Engine& engine) {
  DrawDamage(engine, true, true);
  engine.TakeChanged();
}

bool Backend::DrawChangedFrame(engine::Engine& engine) {
  const bool exposed = window_ != nullptr && window_->TakeExposed();
  if (!engine.TakeChanged() && !exposed) return false;
  const bool drew = DrawDamage(engine, false, exposed);
  // What the drawing's own layout pass moved is in the frame just drawn.
  engine.TakeChanged();
  return drew;
}

void Backend::InstallScreenshotHook(engine::Engine& engine) {
  engine::Engine* target = &engine;
  Renderer* renderer = renderer_.get();
  ui::DriverHooks::SetScreenshotHandler([this, target, renderer](const std::string& png_path) {
    DrawFrame(*target);
    return renderer->SaveScreenshot(png_path);
  });
  screenshot_hook_ = true;
}

}  // namespace backend
